// The on-screen panels over the window's own dialogs and pages, in real time with the
// simulated panel and its serial peers running: the keyboard or keypad that comes up for a
// field covers neither the field nor the buttons that finish its task, Enter in a one-line
// field accepts, a drop-down list opens no panel.
#include "ScreenWindowRig.h"

#include "ProvisionedCodes.h"

#include "input/DigitalInput.h"
#include "input/InputMethod.h"
#include "input/InsertSpaceNumDialog.h"
#include "input/MyInputMethod.h"
#include "input/Ui_DigitalInput.h"
#include "input/Ui_InputMethod.h"
#include "window/NetworkManager.h"
#include "window/Ui_InkJetPrinter.h"
#include "settings/DialogAuthorization.h"
#include "settings/PrintAccessCodes.h"
#include "settings/PrintSetting.h"
#include "settings/PrintSettingParts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

QRect globalRect(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Brings every page that holds w to the front, tab by tab.
void bringForward(QWidget *w)
{
    for (QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(p->parentWidget());
        if (!stack)
            continue;
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(p);
        else
            stack->setCurrentWidget(p);
    }
}

} // namespace

class TstInputPanels : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void panelLeavesFieldAndButtonsFree_data();
    void panelLeavesFieldAndButtonsFree();
    void enterAcceptsThePrompt();
    void keypadCanBeClosed();
    void dropDownListOpensNoPanel();

private:
    // Shows the window (or the dialog named owner) and gives the field the focus the way a
    // touch does; returns the field.
    QWidget *focusField(const QString &owner, const QString &field);
    QWidget *topLevelNamed(const QString &name) const;

    std::unique_ptr<ScreenWindowRig> rig;
    std::unique_ptr<MyInputMethod> im;
};

void TstInputPanels::init()
{
    rig = std::make_unique<ScreenWindowRig>(ScreenWindowRig::RealTime,
                                            [](TestRoot &root) { ProvisionedCodes::provision(root); });
    im = std::make_unique<MyInputMethod>();
    rig->window->setGeometry(QGuiApplication::primaryScreen()->geometry());
    rig->window->show();
    rig->window->setInputMethod(im.get());
    // The production-server fields show with their access right.
    rig->window->findChild<NetworkManager *>()->updateAuthorization(~0);
    // The service page, with its fields and time dialog, is built when first asked for.
    QVERIFY(rig->window->form->systemManage());
    QVERIFY(QTest::qWaitForWindowExposed(rig->window));
}

void TstInputPanels::cleanup()
{
    im.reset();
    rig.reset();
}

QWidget *TstInputPanels::topLevelNamed(const QString &name) const
{
    // Two prompts share that name: the access prompt is the print page's own.
    if (name == "DialogAuthorization")
        return rig->window->printSetting()->parts()->access->dialogAuthorization;
    // The space-count dialog is the keyboard's own, built with it.
    if (name == "InsertSpaceNumDialog")
        return im->getInputMethod()->spaceDialog();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name)
            return top;
    return nullptr;
}

QWidget *TstInputPanels::focusField(const QString &owner, const QString &fieldName)
{
    QWidget *top = owner.isEmpty() ? rig->window : topLevelNamed(owner);
    if (!top)
        return nullptr;
    auto *field = top->findChild<QWidget *>(fieldName);
    if (!field)
        return nullptr;
    if (owner.isEmpty())
        bringForward(field);
    else
        top->show();
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top))
        return nullptr;
    field->setEnabled(true);
    QTest::qWait(50);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
    QTest::qWait(50);
    return field;
}

void TstInputPanels::panelLeavesFieldAndButtonsFree_data()
{
    QTest::addColumn<QString>("owner");   // a dialog's object name; empty: a page of the window
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("buttons");   // empty: every push button of the dialog
    QTest::addColumn<bool>("keypad");
    QTest::newRow("access prompt") << "DialogAuthorization" << "lineEditAuth" << QStringList() << false;
    QTest::newRow("barcode dialog") << "QBarCode" << "lineEditModule" << QStringList() << false;
    QTest::newRow("time dialog") << "TimeSettingDialog" << "spinBoxHour" << QStringList() << true;
    QTest::newRow("insert spaces") << "InsertSpaceNumDialog" << "spinBoxSpaceNum" << QStringList() << true;
    QTest::newRow("network address") << "" << "spinBoxLanIP3"
                                     << QStringList{"pushButtonSetIP", "pushButtonSetCancel"} << true;
    QTest::newRow("device code") << "" << "deviceID_lineEdit" << QStringList{"applicate_pushButton"} << false;
    QTest::newRow("gear pump value") << "" << "spinBoxGearPumpValue"
                                     << QStringList{"pushButtonGearPump", "pushButtonGearPumpOff"} << true;
}

void TstInputPanels::panelLeavesFieldAndButtonsFree()
{
    QFETCH(QString, owner);
    QFETCH(QString, field);
    QFETCH(QStringList, buttons);
    QFETCH(bool, keypad);
    QWidget *f = focusField(owner, field);
    QVERIFY2(f, qPrintable("no field " + field));
    QCOMPARE(QApplication::focusWidget(), f);
    QWidget *panel = keypad ? static_cast<QWidget *>(im->getDigitalInput()) : im->getInputMethod();
    QVERIFY(panel->isVisible());
    const QRect p = panel->geometry();
    QVERIFY2(QGuiApplication::primaryScreen()->geometry().contains(p), "panel off the screen");
    QVERIFY2(!p.intersects(globalRect(f)), qPrintable(QString("panel %1,%2 %3x%4 covers the field")
                                                         .arg(p.x()).arg(p.y()).arg(p.width()).arg(p.height())));
    QList<QPushButton *> keep;
    if (buttons.isEmpty())
        keep = f->window()->findChildren<QPushButton *>();
    else
        for (const QString &name : buttons)
            keep << rig->window->findChild<QPushButton *>(name);
    for (QPushButton *b : keep) {
        QVERIFY(b);
        if (b->isVisible())
            QVERIFY2(!p.intersects(globalRect(b)), qPrintable("panel covers \"" + b->text() + "\""));
    }
    // TARVEL_SHOTS=<folder>: the screen with its panel, one picture a row.
    const QString shots = qEnvironmentVariable("TARVEL_SHOTS");
    if (!shots.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            shots + "/36-panel-" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') + ".png");
    if (!owner.isEmpty())
        f->window()->hide();
}

// The keyboard's Enter in the access prompt's hidden text ends the edit: the dialog takes
// the code as typed, with no line feed in it.
void TstInputPanels::enterAcceptsThePrompt()
{
    QWidget *f = focusField("DialogAuthorization", "lineEditAuth");
    QVERIFY(f);
    auto *dialog = qobject_cast<QDialog *>(f->window());
    QSignalSpy accepted(dialog, &QDialog::accepted);
    Ui_InputMethod *keys = im->getInputMethod()->form();
    // The letter keys carry their caption as their name.
    const QString code = ProvisionedCodes::codes().value("engineeringLevelCode");
    for (QChar c : code)
        QTest::mouseClick(im->getInputMethod()->findChild<QPushButton *>(QString(c)), Qt::LeftButton);
    QCOMPARE(qobject_cast<QLineEdit *>(f)->text(), code);
    MessageBoxService::clearHistory();
    QTest::mouseClick(keys->Key_Enter, Qt::LeftButton);
    QTRY_COMPARE(accepted.size(), 1);
    // The code is checked off the GUI thread; the prompt stays up, saying so, until it is done.
    auto *prompt = qobject_cast<DialogAuthorization *>(dialog);
    QVERIFY(prompt);
    QTRY_VERIFY_WITH_TIMEOUT(!prompt->isChecking(), 10000);
    QVERIFY(!dialog->isVisible());
    for (const auto &box : MessageBoxService::history())
        QVERIFY2(box.title != "错误", qPrintable(box.text));   // "密码： 不存在"
    QCOMPARE(rig->window->printSetting()->parts()->access->authLevel, int(PrintSetting::AUTH_LEVEL_ENGINEERING));
}

void TstInputPanels::keypadCanBeClosed()
{
    QWidget *f = focusField("TimeSettingDialog", "spinBoxHour");
    QVERIFY(f);
    DigitalInput *keypad = im->getDigitalInput();
    QVERIFY(keypad->isVisible());
    QTest::mouseClick(keypad->form()->Key_hide, Qt::LeftButton);
    QVERIFY(!keypad->isVisible());
    QCOMPARE(QApplication::focusWidget(), f);
    // The dialog's own buttons are there to be pressed; a touch on the field brings it back.
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(keypad->isVisible());
    f->window()->hide();
}

void TstInputPanels::dropDownListOpensNoPanel()
{
    auto *combo = rig->window->findChild<QComboBox *>("networkSelect");
    QVERIFY(combo);
    bringForward(combo);
    combo->setEnabled(true);
    combo->addItems({"0: one", "1: two"});
    QTest::qWait(50);
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    QTest::qWait(50);
    combo->view()->setFocus(Qt::PopupFocusReason);
    QTest::qWait(50);
    QVERIFY(!im->getInputMethod()->isVisible());
    QVERIFY(!im->getDigitalInput()->isVisible());
    combo->hidePopup();
}

QTEST_MAIN(TstInputPanels)
#include "tst_inputpanels.moc"
