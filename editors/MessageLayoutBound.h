#pragma once

#include <QString>

// What laying out a message's HTML may cost. A print shows a line or a few of at most
// MaxColumns columns and MaxPictureRows rows; deeper nesting, more elements or larger
// pictures than a print can show are refused before the document is laid out, since their
// layout can hold the GUI thread (and with it the control tick) for seconds or minutes.
// A plain scan of the tags, with the implicit ends of HTML's paragraph, list and table
// elements.
class MessageLayoutBound {
public:
    enum {
        MaxNesting = 32,          // open elements inside each other
        MaxTableNesting = 3,      // tables inside tables (each level multiplies the layout)
        MaxTables = 64,           // tables in all
        MaxTableCells = 256,      // cells of all tables together
        MaxElements = 8000,       // about one for each column of the longest print buffer
        MaxPictureRows = 52,      // the height of the drawn print
        MaxColumns = 7999,        // the longest print buffer
    };

    // Why the HTML is refused ("" when it may be laid out). Pictures named by a panel path
    // of the document folders without a size of their own are measured in their files.
    static QString refusal(const QString &html);
    static bool allowed(const QString &html) { return refusal(html).isEmpty(); }
};
