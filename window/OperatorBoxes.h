#pragma once

#include "machine/OperatorPrompt.h"

class QMessageBox;
class QWidget;

// The machine's notices as the window's boxes: the speed warning box the window owns, and the
// over-speed pop-up, made beside it on first use. The pressure diagnosis shares the speed
// warning's box.
class OperatorBoxes : public OperatorPrompt {
public:
    // speedWarningBox: not owned.
    explicit OperatorBoxes(QMessageBox *speedWarningBox);
    ~OperatorBoxes() override;
    OperatorBoxes(const OperatorBoxes &) = delete;
    OperatorBoxes &operator=(const OperatorBoxes &) = delete;

    void showNotice(Notice notice, const QString &text) override;
    void setNoticeText(Notice notice, const QString &text) override;
    bool noticeShown(Notice notice) const override;
    // A question box over the speed warning box's window.
    bool confirm(const QString &title, const QString &text) override;
    void tell(Box icon, const QString &title, const QString &text) override;
    bool ask(Box icon, const QString &title, const QString &text) override;

    QMessageBox *speedWarningBox() const { return m_speedWarning; }
    // Null until the first pop-up.
    QMessageBox *overSpeedPopup() const { return m_popup; }

private:
    QMessageBox *box(Notice notice);
    QWidget *boxParent() const;

    QMessageBox *m_speedWarning;
    QMessageBox *m_popup = nullptr;
};
