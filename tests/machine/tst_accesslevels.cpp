// Access codes typed at the print page's access button: the access word, the window's
// protected tabs, the page's protected widgets, wrong codes and the wait after five of them.
// The codes are made up per run and provisioned into the test root (ProvisionedCodes.h).

#include "ProvisionedCodes.h"
#include "ScreenWindowRig.h"
#include "WindowRig.h"

#include "core/AccessCodeStore.h"
#include "window/SystemManage.h"
#include "window/DlgInputAddr.h"
#include "net/VpnEdge.h"
#include "platform/SystemRunner.h"
#include "platform/MessageBoxService.h"
#include "settings/DialogAuthorization.h"
#include "settings/PrintAccessCodes.h"
#include "settings/PrintSetting.h"
#include "settings/PrintSettingParts.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// Tab titles as the window shows them. protectedTabs() filters by them and the expected lists are
// built from them, so both follow a change made here.
const QString Sys = "系统设置", Mgr = "系统管理", Other = "其他信息", Log = "日志信息", Net = "网络管理";

using ProvisionedCodes::codes;
using ProvisionedCodes::provision;

// A window whose root already holds the codes, logged out, with each message box answered Ok. The
// codes go in through the prepare callback because that runs before the window is created; files
// from extra follow them.
struct AccessRig : WindowRig {
    // extra: more files for the root before the window starts.
    explicit AccessRig(std::function<void(const TestRoot &)> extra = {})
        : WindowRig({}, QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)),
                    [extra](const TestRoot &r) {
                        provision(r);
                        if (extra)
                            extra(r);
                    })
    {
        // Boxes from the window's start are dropped, so the history a test reads begins with its
        // own steps.
        MessageBoxService::clearHistory();
        MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
        addStandInPages();
        page = w->printSetting();
        w->onAuthChanged(0);
    }
    ~AccessRig() { MessageBoxService::clearResponder(); }

    // The access button, then the typed text confirmed with OK.
    void type(const QString &text)
    {
        // With somebody logged in, the button logs out instead of opening the prompt, so a second
        // press is needed. That log-out emits authChanged(0) too, which matters to a test counting
        // the signal.
        if (page->parts()->access->authLevel != 0)
            page->on_pushButtonAuth_pressed();   // log out first
        page->on_pushButtonAuth_pressed();
        page->parts()->access->dialogAuthorization->ui->lineEditAuth->setText(text);
        // The wait after this click keeps the event loop running. On a timeout the macro returns
        // from type() only, so the calling test carries on to its own checks.
        page->parts()->access->dialogAuthorization->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        // The code is checked on a thread of its own; the prompt says so until the answer.
        QTRY_VERIFY_WITH_TIMEOUT(!page->parts()->access->dialogAuthorization->isChecking(), 10000);
    }
    template <class W = QWidget>
    W *child(const char *name) const { return page->findChild<W *>(name); }
    // A page taken out of a QTabWidget is not deleted, so the test is whether the tab widget still
    // has an index for it. A tab name that matches no widget also reads as not shown.
    bool tabShown(const char *tabs, const char *tab) const
    {
        return child<QTabWidget>(tabs)->indexOf(child(tab)) >= 0;
    }

    // The protected tabs shown, in their order (the open tabs before them vary by build).
    QStringList protectedTabs() const
    {
        QStringList out;
        for (const QString &t : tabTitles())
            if (QStringList{Sys, Mgr, Other, Log, Net}.contains(t))
                out << t;
        return out;
    }

    PrintSetting *page = nullptr;
};

} // namespace

// Each test builds its own rig, so the access word does not carry over from one to the next. Qt
// Test calls a slot ending in _data first and then runs the matching test once per row.
class TstAccessLevels : public QObject {
    Q_OBJECT
private slots:
    void levels_data();
    void levels();
    void wrongCodeAndWait();
    void logOutHidesAgain();
    void storeHoldsNoCodeInClear();
    void vpnDialog();
    void updateUnlockAfterCodeEntry_data();
    void updateUnlockAfterCodeEntry();
    void checkLeavesTheGuiThreadFree_data();
    void checkLeavesTheGuiThreadFree();
};

// The code column holds the name of a code, which levels() looks up in codes(), because the codes
// themselves differ from run to run. engineeringShown is expected only with the full level, not
// with the row called engineering.
void TstAccessLevels::levels_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("word");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<bool>("engineeringShown");
    QTest::addColumn<bool>("specialShown");
    QTest::addColumn<QString>("button");

    // Read against the expected tabs, bits 0 and 1 go with the two system tabs, bit 2 with the log
    // and bit 3 with the other information. 0x3000B has bits 0, 1 and 3 set and so lacks the log
    // tab, while 0x10007 has bits 0 to 2 and lacks the other information. The network tab is in
    // each row with a level.
    QTest::newRow("engineering") << "engineeringLevelCode" << 0x3000B << QStringList{Sys, Mgr, Other, Net}
                                 << false << false << "取消授权";
    QTest::newRow("maintenance") << "maintenanceLevelCode" << 0x10007 << QStringList{Sys, Mgr, Log, Net}
                                 << false << false << "取消授权";
    QTest::newRow("service") << "serviceLevelCode" << 0x30004 << QStringList{Log, Net} << false << false
                             << "取消授权";
    QTest::newRow("full") << "fullLevelCode" << 0x3000F << QStringList{Sys, Mgr, Other, Log, Net} << true
                          << true << "取消授权";
    // This code switches a display only: the word stays 0, no protected tab appears and the button
    // still asks for a code.
    QTest::newRow("special settings, not a level") << "specialSettingsCode" << 0 << QStringList{} << false
                                                   << true << "输入密码";
}

void TstAccessLevels::levels()
{
    QFETCH(QString, code);
    QFETCH(int, word);
    QFETCH(QStringList, tabs);
    QFETCH(bool, engineeringShown);
    QFETCH(bool, specialShown);
    QFETCH(QString, button);

    AccessRig rig;
    QVERIFY(rig.page);
    // The rig starts logged out, so type() does not log out first and exactly one signal is due.
    // The special-settings code emits it as well, with 0.
    QSignalSpy words(rig.page, &PrintSetting::authChanged);
    rig.type(codes().value(code));
    QCOMPARE(rig.page->parts()->access->authLevel, word);
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.at(0).at(0).toInt(), word);
    QCOMPARE(rig.protectedTabs(), tabs);
    QVERIFY(MessageBoxService::history().isEmpty());
    QCOMPARE(rig.child<QPushButton>("pushButtonAuth")->text(), button);
    // The log page is reachable behind its tab.
    const int logTab = rig.w->indexOf(rig.w->logInfo());
    // indexOf() gives -1 while the log page is not among the tabs.
    QCOMPARE(logTab >= 0, tabs.contains(Log));
    if (logTab >= 0) {
        QCOMPARE(rig.w->tabText(logTab), Log);
        rig.w->setCurrentIndex(logTab);
        QCOMPARE(rig.w->currentWidget(), static_cast<QWidget *>(rig.w->logInfo()));
    }
    // isHidden() reads the widget's own flag. isVisible() would also depend on each parent being
    // on screen.
    QCOMPARE(!rig.child("checkBoxSpeedOver")->isHidden(), engineeringShown);
    QCOMPARE(rig.tabShown("tabWidget", "tab_8"), engineeringShown);
    QCOMPARE(!rig.child("comboBoxIndustry")->isHidden(), specialShown);
    QCOMPARE(rig.tabShown("tabWidget_2", "tab_11"), specialShown);
    // Bit 16 opens the page's advanced widgets.
    QCOMPARE(rig.child("spinBoxReducedPixelNum")->isEnabled(), bool(word & 0x10000));
    // Bit 16 is not enough for this box: the other levels have it set too, and the box still has
    // to stay disabled for them.
    QCOMPARE(rig.child("checkBox_ReclaimPumpEnable")->isEnabled(), code == "fullLevelCode");

    // Logged out (or the next code for a display switch), every protected tab goes again.
    if (word != 0) {
        // With the word at 0 the same press would open the prompt instead of logging out, hence
        // the condition.
        rig.page->on_pushButtonAuth_pressed();
        QCOMPARE(rig.protectedTabs(), (QStringList{}));
        QCOMPARE(rig.w->indexOf(rig.w->logInfo()), -1);
    }
}

// Uses up the permitted failures, shows that the right code is then refused, and that it works
// again after the wait. Virtual time moves only by the advance() call, so the tries all fall into
// the same moment however long the checks take.
void TstAccessLevels::wrongCodeAndWait()
{
    AccessRig rig;
    const QString good = codes().value("fullLevelCode");
    const QString wrong = good + "x";   // no trimming, no prefix match
    for (int i = 0; i < AccessCodeStore::FailuresBeforeWait; ++i) {
        MessageBoxService::clearHistory();
        // The first try is the code with one character too many, the others only its first four
        // characters.
        rig.type(i == 0 ? wrong : good.left(4));
        QCOMPARE(rig.page->parts()->access->authLevel, 0);
        const auto boxes = MessageBoxService::history();
        // The history is emptied before each try, so this counts the boxes of one try.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].icon, MessageBoxService::Critical);
        QCOMPARE(boxes[0].title, QString("错误"));
        QCOMPARE(boxes[0].text, QString("密码： 不存在"));
    }
    QCOMPARE(rig.protectedTabs(), (QStringList{}));

    // The sixth try within 30 s is refused without a comparison: even the right code.
    MessageBoxService::clearHistory();
    rig.type(good);
    QCOMPARE(rig.page->parts()->access->authLevel, 0);
    QCOMPARE(MessageBoxService::history().size(), 1);
    // The refusal must not repeat the text that was typed.
    QVERIFY(!MessageBoxService::history()[0].text.contains(good));
    QCOMPARE(rig.protectedTabs(), (QStringList{}));

    // The wait passes at once in virtual time. The same code succeeding now shows that the wait,
    // not the code, caused the refusal above.
    ClockService::instance().advance(AccessCodeStore::WaitMs);
    MessageBoxService::clearHistory();
    rig.type(good);
    QCOMPARE(rig.page->parts()->access->authLevel, 0x3000F);
    QVERIFY(MessageBoxService::history().isEmpty());
}

void TstAccessLevels::logOutHidesAgain()
{
    AccessRig rig;
    rig.type(codes().value("fullLevelCode"));
    QVERIFY(rig.tabShown("tabWidget_2", "tab_9"));
    // Created after the login, so that only the log-out's signal is counted.
    QSignalSpy words(rig.page, &PrintSetting::authChanged);
    rig.page->on_pushButtonAuth_pressed();
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.at(0).at(0).toInt(), 0);
    QCOMPARE(rig.page->parts()->access->authLevel, 0);
    QCOMPARE(rig.protectedTabs(), (QStringList{}));
    QVERIFY(!rig.tabShown("tabWidget_2", "tab_11"));
    QVERIFY(!rig.tabShown("tabWidget", "tab_8"));
    QVERIFY(!rig.tabShown("tabWidget", "tab_6"));
    QVERIFY(!rig.child("checkBox_ReclaimPumpEnable")->isEnabled());
    QCOMPARE(rig.child<QPushButton>("pushButtonAuth")->text(), QString("输入密码"));
    // The busy state of the button ends by itself after 5 s, no nested wait.
    QCOMPARE(int(rig.page->parts()->access->authBusy), 1);
    // The 5 s run on the virtual clock, so advancing it ends the busy state without a real delay.
    ClockService::instance().advance(5000);
    QCOMPARE(int(rig.page->parts()->access->authBusy), 0);
}

// Looks for the codes in the two places they could leak to, the store's file and the program
// itself, and checks that the file is closed to other users.
void TstAccessLevels::storeHoldsNoCodeInClear()
{
    AccessRig rig;
    const QString file = rig.root.path(AccessCodeStore::CodeFile);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray stored = f.readAll();
    // Only the group and other bits are masked in, and none of them may be set; the owner's bits
    // are left out of the comparison.
    QCOMPARE(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    // The codes arrive in this file, so it has to be gone once the window has taken them over.
    QVERIFY(!QFile::exists(rig.root.path(AccessCodeStore::ProvisionFile)));
    QFile program(QCoreApplication::applicationFilePath());
    QVERIFY(program.open(QIODevice::ReadOnly));
    const QByteArray binary = program.readAll();
    for (const QString &code : codes()) {
        QVERIFY(!stored.contains(code.toUtf8()));
        // toHex() writes lower-case digits, so this catches a code that was merely hex-encoded.
        QVERIFY(!stored.contains(code.toUtf8().toHex()));
        // Shorter texts turn up in any large binary by chance.
        if (code.size() >= 8)
            QVERIFY(!binary.contains(code.toUtf8()));
    }
    // Without this an empty store would pass the loop above. Each name has to be there, followed
    // by a colon.
    for (const QString &name : PrintSetting::accessCodeNames())
        QVERIFY2(stored.contains(name.toUtf8() + ':'), qPrintable(name));
}

// The VPN code opens the address dialog without granting a level. The test follows the stored
// settings through OK and Cancel and counts how often the client is started.
void TstAccessLevels::vpnDialog()
{
    // Both texts begin with "stored", so a single search for that word finds either of them in the
    // dialog.
    const VpnEdge::Settings stored{"storedcommunity", "storedvpnkey", 0x0A010203, 0xC0000207};
    // Cleared before the rig is built, because the client's first start happens while the window
    // is being created.
    SystemRunner::instance().clearRecords();
    // Saved from the callback, when the root exists but the window does not yet, so that the
    // window starts with these settings.
    AccessRig rig([&](const TestRoot &) { QVERIFY(VpnEdge::save(stored)); });
    auto edgeStarts = [] {
        int n = 0;
        // Counts starts, not running clients: after the restart below the total is 2. The
        // comparison adds 1 or 0 for each record.
        for (const auto &r : SystemRunner::instance().records())
            n += r.program == "edge" && !r.stopped;
        return n;
    };
    QCOMPARE(edgeStarts(), 1);   // the window's one client
    DlgInputAddr *dlg = rig.page->parts()->access->vpnAddressDialog;
    QVERIFY(!dlg->isVisible());

    QSignalSpy words(rig.page, &PrintSetting::authChanged);
    rig.type(codes().value("vpnDialogCode"));
    QVERIFY(dlg->isVisible());
    QCOMPARE(rig.page->parts()->access->authLevel, 0);
    // The signal is emitted although the word stays 0.
    QCOMPARE(words.size(), 1);
    QCOMPARE(words.at(0).at(0).toInt(), 0);
    QVERIFY(MessageBoxService::history().isEmpty());
    for (QSpinBox *octet : {dlg->ui->superNodeIp[3], dlg->ui->edgeIp[0]}) {
        QVERIFY(octet->isHidden());
        QVERIFY(!octet->isEnabled());
    }
    QVERIFY(dlg->ui->labelSuperNode->isHidden());
    QVERIFY(dlg->ui->labelEdge->isHidden());
    // Neither stored text shows anywhere in the dialog.
    for (QLineEdit *edit : dlg->findChildren<QLineEdit *>()) {
        QVERIFY(!edit->text().contains("stored"));
        if (edit == dlg->ui->lineEditKey || edit == dlg->ui->lineEditCommunity)
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
    }
    for (QLabel *label : dlg->findChildren<QLabel *>())
        QVERIFY(!label->text().contains("stored"));

    // A new key; the community left empty stays as stored, the addresses too.
    dlg->ui->lineEditKey->setText("newvpnkey");
    dlg->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dlg->isVisible());
    // The typed key must not linger in the field after the dialog has closed.
    QVERIFY(dlg->ui->lineEditKey->text().isEmpty());
    const VpnEdge::Settings now = VpnEdge::load();
    QCOMPARE(now.key, QString("newvpnkey"));
    QCOMPARE(now.community, stored.community);
    QCOMPARE(now.edgeIp, stored.edgeIp);
    QCOMPARE(now.superNodeIp, stored.superNodeIp);
    QCOMPARE(edgeStarts(), 2);   // the same client started again
    // Arguments can be read in the system's process list, so neither the old key, the new one nor
    // the community may be passed there.
    for (const auto &r : SystemRunner::instance().records())
        QVERIFY(!r.args.contains("newvpnkey") && !r.args.contains("storedvpnkey")
                && !r.args.contains(stored.community));

    // Cancel stores nothing.
    rig.type(codes().value("vpnDialogCode"));
    // A text is typed first, so that Cancel has something to discard; the stored community and the
    // number of starts both stay as they were.
    dlg->ui->lineEditCommunity->setText("othercommunity");
    dlg->ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(VpnEdge::load().community, stored.community);
    QCOMPARE(edgeStarts(), 2);
}

// Here the typed column holds the text itself, not a code's name. boxes is the number of message
// boxes due afterwards: one for a wrong code, none for an accepted one.
void TstAccessLevels::checkLeavesTheGuiThreadFree_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("boxes");
    // Eight digits: the form of six codes, the most one text is compared with.
    QTest::newRow("wrong, eight digits") << QString("00000000") << 0 << 1;
    QTest::newRow("full level") << codes().value("fullLevelCode") << 0x3000F << 0;
}

// The whole window in real time with the simulated panel's serial peers: while the typed code
// is checked the prompt says so, and a 5 ms timer on the GUI thread is never held 50 ms.
void TstAccessLevels::checkLeavesTheGuiThreadFree()
{
    QFETCH(QString, typed);
    QFETCH(int, word);
    QFETCH(int, boxes);
    ScreenWindowRig rig(ScreenWindowRig::Shown | ScreenWindowRig::RealTime, [](TestRoot &r) { provision(r); });
    PrintSetting *page = rig.window->printSetting();
    QVERIFY(page);
    rig.window->setCurrentWidget(page);
    // Lets the start-up events run before anything is timed.
    QTest::qWait(300);
    DialogAuthorization *prompt = page->parts()->access->dialogAuthorization;
    QTest::mouseClick(page->findChild<QPushButton *>("pushButtonAuth"), Qt::LeftButton);
    QTRY_VERIFY(prompt->isVisible());
    prompt->ui->lineEditAuth->setText(typed);

    QElapsedTimer since;
    qint64 longest = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(5);
    // restart() returns the time since the previous beat and begins anew, so longest keeps the
    // widest gap. Beats at 5, 10 and 47 ms give gaps of 5, 5 and 37, and longest is 37.
    connect(&beat, &QTimer::timeout, [&] { longest = qMax(longest, since.restart()); });
    MessageBoxService::clearHistory();
    since.start();
    beat.start();
    QTest::mouseClick(prompt->ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(prompt->isVisible());
    // Checked straight after the click, before the test starts waiting for the answer: the prompt
    // stays open, shows its notice and locks its buttons.
    QVERIFY(prompt->isChecking());
    QVERIFY(!prompt->ui->labelChecking->isHidden());
    QCOMPARE(prompt->ui->labelChecking->text(), QString("正在校验…"));
    QVERIFY(!prompt->ui->buttonBox->isEnabled());
    // With the variable set to a directory a picture of the prompt is saved there; otherwise the
    // step is skipped.
    const QString shots = qEnvironmentVariable("TARVEL_SHOTS");
    if (!shots.isEmpty())
        prompt->grab().save(shots + "/access-prompt-checking.png");
    QTRY_VERIFY_WITH_TIMEOUT(!prompt->isChecking(), 10000);
    // The stretch since the last beat has not been measured yet, so a hold right at the end would
    // be missed without this.
    longest = qMax(longest, since.elapsed());
    beat.stop();
    QVERIFY2(longest < 50, qPrintable(QString("the GUI thread was held %1 ms").arg(longest)));
    QVERIFY(!prompt->isVisible());
    QCOMPARE(page->parts()->access->authLevel, word);
    QCOMPARE(MessageBoxService::history().size(), boxes);
}

QTEST_MAIN(TstAccessLevels)
#include "tst_accesslevels.moc"

// The service page's software-update unlock lasts while somebody is logged in: every code
// entry that leaves the access word at 0 takes it away again.
void TstAccessLevels::updateUnlockAfterCodeEntry_data()
{
    // path is either one of three named routes or, for the remaining rows, the name of a code to
    // enter. asks tells whether the update button has to demand its password again afterwards.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("asks");
    QTest::newRow("log-out") << "log-out" << true;
    QTest::newRow("unknown code") << "unknown" << true;
    QTest::newRow("lock-out") << "lock-out" << true;
    // The one row that ends with a nonzero access word, so the unlock has to survive.
    QTest::newRow("level code") << "engineeringLevelCode" << false;
    QTest::newRow("VPN code") << "vpnDialogCode" << true;
}

void TstAccessLevels::updateUnlockAfterCodeEntry()
{
    QFETCH(QString, path);
    QFETCH(bool, asks);
    AccessRig rig;
    SystemManage *service = rig.w->form->systemManage();
    QVERIFY(service);
    QVERIFY(service->codes.setCode(SystemManage::ServiceCodeName, "12345"));
    // The password is the service code plus the day of the month in two digits: on the rig's day 5
    // it is "1234505".
    const QString password = "12345" + QString::asprintf("%02d", ClockService::instance().today().day());
    // Replaces the rig's responder. Cancel at the confirmation keeps the update from being agreed
    // to; other boxes still get Ok.
    MessageBoxService::setResponder([](const MessageBoxService::Request &r) {
        return int(r.text == "是否确认更新软件?" ? MessageBoxService::Cancel : MessageBoxService::Ok);
    });
    auto unlock = [&] {
        service->on_pushButtonUpdateSoftware_pressed();
        QVERIFY(service->softwareUpdatePrompt->isVisible());
        service->softwareUpdatePrompt->ui->lineEditAuth->setText(password);
        service->softwareUpdatePrompt->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!service->softwareUpdatePrompt->isChecking(), 10000);
        // The lowest pending bit stands for the unlock, so this makes sure there is something to
        // take away.
        QVERIFY(rig.w->store->status.pendingBits & 0x01);
    };
    // The code typed into the open prompt, the unlock given while the prompt is up.
    auto enter = [&](const QString &text) {
        // rig.type() opens and confirms in one go and leaves no room for the unlock in between, so
        // the steps are written out here.
        rig.page->on_pushButtonAuth_pressed();
        unlock();
        rig.page->parts()->access->dialogAuthorization->ui->lineEditAuth->setText(text);
        rig.page->parts()->access->dialogAuthorization->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!rig.page->parts()->access->dialogAuthorization->isChecking(), 10000);
    };

    if (path == "log-out") {
        rig.type(codes().value("fullLevelCode"));
        unlock();
        rig.page->on_pushButtonAuth_pressed();
    } else if (path == "unknown") {
        enter(codes().value("fullLevelCode") + "x");
    } else if (path == "lock-out") {
        // With the failures used up, even the right code entered next is refused and the word
        // stays 0.
        for (int i = 0; i < AccessCodeStore::FailuresBeforeWait; ++i)
            rig.type("wrong");
        MessageBoxService::clearHistory();
        enter(codes().value("fullLevelCode"));
        // The number in the text tells the refusal for the wait from the box for an unknown code.
        QVERIFY(MessageBoxService::history().last().text.contains("30"));
    } else {
        enter(codes().value(path));
    }
    // Makes sure the route ended with the word it was meant to before the unlock is judged.
    QCOMPARE(rig.page->parts()->access->authLevel != 0, !asks);

    MessageBoxService::clearHistory();
    // Hidden first, so that its visibility afterwards shows what this press did and not what an
    // earlier one left.
    service->softwareUpdatePrompt->hide();
    service->on_pushButtonUpdateSoftware_pressed();
    QCOMPARE(service->softwareUpdatePrompt->isVisible(), asks);
    QCOMPARE(MessageBoxService::history().isEmpty(), asks);   // else straight to the confirmation
    if (!asks)
        QCOMPARE(MessageBoxService::history().last().text, QString("是否确认更新软件?"));
}
