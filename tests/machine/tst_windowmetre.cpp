// The whole window in real time, its control tick and the simulated panel's serial peers
// running: the metre display with its restart question and first cycle range, the variable-length
// dialog behind its gate and the VPN dialog, reached through the print page's buttons.

#include "FreePorts.h"
#include "ProvisionedCodes.h"
#include "TestRoot.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "window/InkJetPrinter.h"
#include "window/DlgInputAddr.h"
#include "platform/ClockService.h"
#include "platform/ClockTimer.h"
#include "platform/MessageBoxService.h"
#include "platform/SimPanel.h"
#include "settings/DialogAuthorization.h"
#include "settings/DialogShowCounter.h"
#include "settings/DlgVarLength.h"
#include "settings/FieldSpinBox.h"
#include "settings/PrintAccessCodes.h"
#include "settings/PrintMetreDisplay.h"
#include "settings/PrintSetting.h"
#include "settings/PrintSettingParts.h"
#include "settings/PrintVarLength.h"
#include "settings/Ui_PrintSetting.h"

#include <QDialogButtonBox>
#include <QLCDNumber>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

class TstWindowMetre : public QObject {
    Q_OBJECT
private slots:
    void realTime();
};

void TstWindowMetre::realTime()
{
    ClockService::instance().setReal();
    TestRoot root;
    ProvisionedCodes::provision(root);
    const InkJetPrinter::Config windowPorts = freeWindowPorts();
    int restartQuestions = 0;
    // Answers Ok to every box but counts only the restart question. The wait inside keeps the
    // event loop running, so a refresh that asked again while the box is open would raise the
    // count to 2.
    MessageBoxService::setResponder([&](const MessageBoxService::Request &r) {
        if (r.text == QString("是否立即重新计米?")) {
            ++restartQuestions;
            QTest::qWait(1200);   // refresh ticks run while the box is open
        }
        return int(MessageBoxService::Ok);
    });
    auto *w = new InkJetPrinter(nullptr, nullptr, windowPorts);
    SysPara *sp = w->sysPara;
    PrintSetting *page = w->printSetting();
    w->show();
    w->setCurrentWidget(page);
    // Fills in an authorization prompt and waits until its check is over, which happens some time
    // after the click. A failed check in here leaves only the lambda by default; the test itself
    // goes on.
    auto type = [](DialogAuthorization *prompt, const QString &text) {
        QTRY_VERIFY(prompt->isVisible());
        prompt->ui->lineEditAuth->setText(text);
        QTest::mouseClick(prompt->ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!prompt->isChecking(), 10000);
    };

    // Full level: the metre tab is there.
    QTest::mouseClick(page->ui->pushButtonAuth, Qt::LeftButton);
    type(page->parts()->access->dialogAuthorization, ProvisionedCodes::codes().value("fullLevelCode"));
    QCOMPARE(page->parts()->access->authLevel, int(PrintSetting::AUTH_LEVEL_FULL));
    // indexOf() gives -1 for a page that is not in the tab widget, so this shows that the tab was
    // really added for this level.
    QVERIFY(page->ui->tabWidget_2->indexOf(page->ui->tab_9) >= 0);
    page->ui->tabWidget_2->setCurrentWidget(page->ui->tab_9);

    DialogShowCounter *display = page->parts()->metre->dialogShowCounter;
    // A value unlike 80, so that the check after the opening proves the range was overwritten and
    // not merely left as it was.
    sp->para.counter1.end = 5000;
    QTest::mouseClick(page->ui->metreCountButton, Qt::LeftButton);
    QVERIFY(display->isVisible());
    // The display counts from 1 and the read-back from 0: a read-back of 0 shows as 1. It is
    // filled by the refresh, hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(display->ui->lcdCycleTimeNumber->intValue(), int(sp->status.cnt1GroupReadBack) + 1,
                              2000);
    // The first opening gives counter 1 the first cycle-range end.
    QCOMPARE(sp->para.counter1.end, 80);
    QCOMPARE(page->ui->cnt[0].start->value(), 0);
    QCOMPARE(page->ui->cnt[0].end->value(), 80);

    // Leaves only the restart's own writes to be counted below.
    sp->devOp->simPanel()->clearJournal();
    QTest::mouseClick(display->ui->pushButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(restartQuestions, 1, 2000);
    // Time for another refresh after the answer, which must not bring the question back.
    QTest::qWait(1100);
    QCOMPARE(restartQuestions, 1);
    int clears = 0;
    // Only writes of the single byte 19 are counted; other writes to this register are ignored.
    // Exactly one must come from one restart.
    for (const SimPanel::Entry &e : sp->devOp->simPanel()->writes(DevOp::RegClearCnt))
        clears += e.data == QByteArray(1, char(19));
    QCOMPARE(clears, 1);
    QCOMPARE(sp->para.planCounter, 0);

    QTest::mouseClick(display->ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!display->isVisible());
    // Closing the display must also stop its timer, or it would go on refreshing a hidden dialog.
    QVERIFY(!page->parts()->metre->refreshTimer->isActive());

    // Variable length behind its gate.
    page->ui->tabWidget_2->setCurrentIndex(0);
    QTest::mouseClick(page->ui->pushButtonVAR, Qt::LeftButton);
    type(page->parts()->varLength->dialogAuthVarSet, ProvisionedCodes::codes().value("varLengthCode"));
    QTRY_VERIFY(page->parts()->varLength->dlgVarLength->isVisible());
    page->parts()->varLength->dlgVarLength->ui->spinVarLen->setValue(2);
    QTest::mouseClick(page->parts()->varLength->dlgVarLength->ui->pushButtonOK, Qt::LeftButton);
    QVERIFY(!page->parts()->varLength->dlgVarLength->isVisible());
    QCOMPARE(int(sp->para.varLenHeadAdjust), 2);

    // Log out, then the VPN dialog.
    QTest::mouseClick(page->ui->pushButtonAuth, Qt::LeftButton);
    QCOMPARE(page->parts()->access->authLevel, 0);
    QTest::mouseClick(page->ui->pushButtonAuth, Qt::LeftButton);
    type(page->parts()->access->dialogAuthorization, ProvisionedCodes::codes().value("vpnDialogCode"));
    QTRY_VERIFY(page->parts()->access->vpnAddressDialog->isVisible());
    QTest::mouseClick(page->parts()->access->vpnAddressDialog->ui->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(!page->parts()->access->vpnAddressDialog->isVisible());

    QTest::qWait(300);
    // The responder holds a reference to the local restartQuestions, so it is removed before the
    // function ends. The window goes before root, which was built first.
    MessageBoxService::clearResponder();
    delete w;
}

QTEST_MAIN(TstWindowMetre)
#include "tst_windowmetre.moc"
