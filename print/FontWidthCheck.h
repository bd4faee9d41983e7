#pragma once

#include <QCoreApplication>
#include <QtGlobal>

class QWidget;
class SysPara;

// Checks the font width (column delay) against the print interval that the trigger settings
// leave per message column; shrinks a width too large for models 67 and 72 and saves it, and
// warns when the interval is too small, the width is 0 or below the model's minimum.
// Only the builds with the automatic check do anything; the others return unchanged.
class FontWidthCheck {
    Q_DECLARE_TR_FUNCTIONS(PrintSetting)

public:
    struct Result {
        bool adjusted = false;   // the font width was lowered and the record saved
        quint32 width = 0;       // the font width after the check
    };

    // columns: the message width in columns. Boxes are modal and waited on.
    static Result run(SysPara *sysPara, unsigned columns, QWidget *parent = nullptr);
};
