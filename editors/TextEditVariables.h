#pragma once

#include "editors/TextEditOption.h"

#include <QFont>
#include <QTextCharFormat>

// The variables of the text editor's option panel: the insertion of counters, dates, shift
// codes, 2-D codes and barcodes as placeholders at the cursor, and what the two code dialogs
// insert when they close.
class TextEditVariables {
public:
    explicit TextEditVariables(TextEditOption &owner) : panel(owner) {}

    void insertVariable();
    void onQRCodeClose();
    void onBarCodeClose();
    void InsertBarCodeToEdit(const QString &path, int width, int height);

private:
    QFont insertionFont() const;

    TextEditOption &panel;
    QTextCharFormat m_savedFormat;
    int m_barNumberHeight = 0;     // of the last barcode insertion
    int m_barDigitWidth = 0;
};
