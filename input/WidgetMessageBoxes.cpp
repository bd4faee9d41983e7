/*
 * Shows a message-box request as a modal QMessageBox and returns the answer as a number. A request
 * without button texts of its own gets the toolkit's standard buttons, and the result is the value
 * of the standard button; a request with such texts gets one button for each, and the result is a
 * position in that list. The static checks tie the service's icon and button values to the
 * toolkit's, which is what allows the plain casts between the two.
 */
#include "input/WidgetMessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
// The toolkit's texts of the standard buttons the program's boxes and dialogs show: named
// here so that every language file carries them.
[[maybe_unused]] const char *const StandardButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),  QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),  QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"), QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
};

using S = MessageBoxService;
static_assert(int(S::Information) == int(QMessageBox::Information) && int(S::Warning) == int(QMessageBox::Warning) &&
              int(S::Critical) == int(QMessageBox::Critical) && int(S::Question) == int(QMessageBox::Question));
static_assert(int(S::Ok) == int(QMessageBox::Ok) && int(S::Save) == int(QMessageBox::Save) &&
              int(S::Yes) == int(QMessageBox::Yes) && int(S::No) == int(QMessageBox::No) &&
              int(S::Close) == int(QMessageBox::Close) && int(S::Cancel) == int(QMessageBox::Cancel) &&
              int(S::Discard) == int(QMessageBox::Discard) && int(S::Apply) == int(QMessageBox::Apply));

// The window of the object a box belongs to.
QWidget *windowOf(QObject *parent)
{
    // The search starts at the object itself, so a widget is its own answer; an object with no
    // widget above it gives null and a box without a parent.
    for (QObject *o = parent; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<QWidget *>(o);
    return nullptr;
}
} // namespace

int WidgetMessageBoxes::present(QObject *parent, const MessageBoxService::Request &req)
{
    QMessageBox box(QMessageBox::Icon(req.icon), req.title, req.text,
                    QMessageBox::StandardButtons(int(req.buttons)), windowOf(parent));
    if (req.customButtons.isEmpty()) {
        box.setDefaultButton(QMessageBox::StandardButton(int(req.defaultButton)));
        return box.exec();
    }
    QList<QPushButton *> buttons;
    for (const QString &t : req.customButtons)
        buttons << box.addButton(t, QMessageBox::ActionRole);
    // An index outside the list, such as -1, leaves the default button to the toolkit.
    if (req.defaultIndex >= 0 && req.defaultIndex < buttons.size())
        box.setDefaultButton(buttons[req.defaultIndex]);
    box.exec();
    // With three texts, a press on the second returns 1. A clicked button that is not in the list,
    // such as a standard one from req.buttons, returns -1.
    return buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
}
