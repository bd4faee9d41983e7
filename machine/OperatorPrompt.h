#pragma once

#include <QString>

// What the machine shows the operator and asks of them; the boxes live in the view. A notice
// does not wait: it opens beside the screen and the tick goes on. A question waits for the
// answer and is asked only from a command, never inside the tick. The base shows nothing and
// answers no.
class OperatorPrompt {
public:
    enum class Notice {
        SpeedWarning,        // the FPGA reports printing too fast
        PressureDiagnosis,   // the two-point pressure control's diagnosis, in the speed warning's box
        OverSpeed,           // builds that pause on over-speed: the over-speed pop-up
    };

    // The icon of a box that waits for the operator.
    enum class Box { Information, Warning, Critical };

    virtual ~OperatorPrompt() = default;

    // Shows the notice with text; a shown one takes the new text.
    virtual void showNotice(Notice, const QString &) {}
    // Gives the notice its text without showing it.
    virtual void setNoticeText(Notice, const QString &) {}
    virtual bool noticeShown(Notice) const { return false; }

    // OK and Cancel; true for OK.
    virtual bool confirm(const QString & /*title*/, const QString & /*text*/) { return false; }
    // A box with OK that waits for it.
    virtual void tell(Box, const QString & /*title*/, const QString & /*text*/) {}
    // A box with OK and Cancel; true for OK.
    virtual bool ask(Box, const QString & /*title*/, const QString & /*text*/) { return false; }
};
