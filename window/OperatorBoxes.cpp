/*
 * Shows the machine's notices and questions as message boxes. Notices go through box(), which
 * picks the speed warning box or the over-speed pop-up and makes the latter on demand. Questions
 * and plain messages go to MessageBoxService instead, with the speed warning box's parent as
 * theirs.
 */
#include "window/OperatorBoxes.h"

#include "platform/MessageBoxService.h"

#include <QMessageBox>

OperatorBoxes::OperatorBoxes(QMessageBox *speedWarningBox) : m_speedWarning(speedWarningBox) {}

OperatorBoxes::~OperatorBoxes()
{
    // A pop-up made with a parent is deleted by that parent, so only a parentless one is deleted
    // here.
    if (m_popup && !m_popup->parent())
        delete m_popup;
}

QMessageBox *OperatorBoxes::box(Notice notice)
{
    if (notice != Notice::OverSpeed)
        return m_speedWarning;
    if (!m_popup) {
        m_popup = new QMessageBox(m_speedWarning ? m_speedWarning->parentWidget() : nullptr);
        QObject::connect(m_popup, &QMessageBox::finished, m_popup, &QWidget::hide);
    }
    return m_popup;
}

void OperatorBoxes::showNotice(Notice notice, const QString &text)
{
    if (QMessageBox *b = box(notice)) {
        b->setText(text);
        // The diagnosis keeps the box as it was made.
        if (notice != Notice::PressureDiagnosis)
            b->setModal(false);
        b->show();
    }
}

void OperatorBoxes::setNoticeText(Notice notice, const QString &text)
{
    // For the over-speed notice this also makes the pop-up, but leaves it hidden. box() gives null
    // for the other notices when no speed warning box was passed in.
    if (QMessageBox *b = box(notice))
        b->setText(text);
}

bool OperatorBoxes::noticeShown(Notice notice) const
{
    // Reads the pointers without box(), so that asking does not create the pop-up; before its
    // first use the answer is false.
    const QMessageBox *b = notice == Notice::OverSpeed ? m_popup : m_speedWarning;
    return b && b->isVisible();
}

QWidget *OperatorBoxes::boxParent() const { return m_speedWarning ? m_speedWarning->parentWidget() : nullptr; }

bool OperatorBoxes::confirm(const QString &title, const QString &text)
{
    // Any answer other than Ok counts as a refusal.
    return MessageBoxService::question(boxParent(), title, text, MessageBoxService::Ok | MessageBoxService::Cancel,
                                       MessageBoxService::NoButton)
           == MessageBoxService::Ok;
}

namespace {
MessageBoxService::Icon icon(OperatorPrompt::Box box)
{
    switch (box) {
    case OperatorPrompt::Box::Information: return MessageBoxService::Information;
    case OperatorPrompt::Box::Warning: return MessageBoxService::Warning;
    case OperatorPrompt::Box::Critical: break;
    }
    return MessageBoxService::Critical;
}
} // namespace

void OperatorBoxes::tell(Box box, const QString &title, const QString &text)
{
    MessageBoxService::show(boxParent(), icon(box), title, text, MessageBoxService::Ok, MessageBoxService::NoButton);
}

bool OperatorBoxes::ask(Box box, const QString &title, const QString &text)
{
    return MessageBoxService::show(boxParent(), icon(box), title, text,
                                   MessageBoxService::Ok | MessageBoxService::Cancel, MessageBoxService::NoButton)
           == MessageBoxService::Ok;
}
