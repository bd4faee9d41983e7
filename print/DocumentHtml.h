#pragma once

#include <QFont>
#include <QObject>
#include <QString>

class QTextDocument;

// The HTML of a message document as QTextDocument::toHtml() gives it, kept with the document
// until its content or its default font changes (a new code picture under the same name is
// no change). GUI thread only.
class DocumentHtml : public QObject {
    Q_OBJECT
public:
    static QString of(QTextDocument *doc);

private:
    explicit DocumentHtml(QTextDocument *doc);

    QTextDocument *m_doc;
    QString m_html;
    QFont m_font;
    bool m_valid = false;
};
