#pragma once

#include <QString>

// What the machine shows the operator in a box; the boxes live in the view. A notice does not
// wait: it opens beside the screen and the tick goes on. The base shows nothing.
class OperatorPrompt {
public:
    enum class Notice {
        SpeedWarning,        // the FPGA reports printing too fast
        PressureDiagnosis,   // the two-point pressure control's diagnosis, in the speed warning's box
        OverSpeed,           // builds that pause on over-speed: the over-speed pop-up
    };

    virtual ~OperatorPrompt() = default;

    // Shows the notice with text; a shown one takes the new text.
    virtual void showNotice(Notice, const QString &) {}
    // Gives the notice its text without showing it.
    virtual void setNoticeText(Notice, const QString &) {}
    virtual bool noticeShown(Notice) const { return false; }
};
