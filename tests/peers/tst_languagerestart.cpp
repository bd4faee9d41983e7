// The interface language chosen in the tuning page's language dialog takes effect when the program starts
// next: English is picked, the program (build 6.2.01, real time, the simulated panel playing its
// serial peers) starts in English; Chinese is picked, the next start is Chinese again. What the
// running program says is read from its run-status log.
#include "FreePorts.h"
#include "ProgramRun.h"

#include "input/dlgmutilanguage.h"
#include "window/InkJetPrinter.h"
#include "window/Ui_InkJetPrinter.h"
#include "window/SystemSetting.h"
#include "platform/ClockService.h"
#include "platform/PanelPaths.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <QtTest>

namespace {

const char *const SelfCheckText = "开始自检,请等待60秒...............";

// The day's run-status log of the program's root.
QString runStatus(const ProgramRun &program)
{
    QFile f(program.path("/home/dov/loginfo/" + QDate::currentDate().toString("yyyyMMdd") + ".txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Start-up names the language before the diagnostic log exists: on the console.
QString console(const ProgramRun &program)
{
    QFile f(program.path("/console.txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool waitForCount(const ProgramRun &program, const QString &text, int count, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (!program.running())
            return false;
        if (runStatus(program).count(text) >= count)
            return true;
        QTest::qWait(200);
    }
    return false;
}

// As the operator does it, in a window on the program's root: the tuning page's language
// button opens the dialog on the current language; a button, OK.
void choose(const char *button, const char *expectChecked)
{
    auto *window = new InkJetPrinter(nullptr, nullptr, freeWindowPorts());
    window->stopControlTick();
    SystemSetting *page = window->form->systemSetting();
    QVERIFY(page);
    emit page->findChild<QPushButton *>("pushButtonInterFace")->pressed();
    DlgMutiLanguage *dialog = page->languageDialogWidget();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->findChild<QRadioButton *>(expectChecked)->isChecked());
    dialog->findChild<QRadioButton *>(button)->click();
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog->isVisible());
    delete window;
}

} // namespace

class TstLanguageRestart : public QObject {
    Q_OBJECT
private slots:
    void chosenLanguageAfterRestart();
};

void TstLanguageRestart::chosenLanguageAfterRestart()
{
    ClockService::instance().setReal();
    ProgramRun program("6.2.01");
    QDir().mkpath(program.path("/home/dov"));
    PanelPaths::setRoot(program.path(""), PanelPaths::Panel::Sim);
    const QString bin = QString(TARVEL_BIN_DIR) + "/6.2.01/";
    for (const QString &qm : QDir(bin).entryList({"*.qm"}))
        QVERIFY(QFile::copy(bin + qm, program.path("/home/dov/") + qm));
    QTranslator english;
    QVERIFY(english.load(bin + "english.qm"));
    const QString englishText = english.translate("InkJetPrinter", SelfCheckText);
    const QString chineseText = QString::fromUtf8(SelfCheckText);
    QVERIFY(!englishText.isEmpty() && englishText != chineseText);

    choose("radioButton_2", "radioButton");   // no language file yet: Chinese is checked
    QFile useEn(program.path("/home/dov/UseEn"));
    QVERIFY(useEn.open(QIODevice::ReadOnly));
    QCOMPARE(useEn.readAll(), QByteArray("English\r\nWINPY_utf8.txt\r\n"));
    useEn.close();

    QVERIFY(program.start(freePorts(3)));
    QVERIFY2(waitForCount(program, englishText, 1, 60000), qPrintable(program.exitText() + "\n" + runStatus(program)));
    QVERIFY(!runStatus(program).contains(chineseText));
    QVERIFY(console(program).contains("La: \"English\""));
    program.stop();

    choose("radioButton", "radioButton_2");   // English is checked now
    QVERIFY(useEn.open(QIODevice::ReadOnly));
    QCOMPARE(useEn.readAll(), QByteArray("Chinese\r\nWINPY_utf8.txt\r\n"));
    useEn.close();
    QVERIFY(QFile::exists(program.path("/home/dov/chinese")));

    QVERIFY(program.start(freePorts(3)));
    QVERIFY2(waitForCount(program, chineseText, 1, 60000), qPrintable(program.exitText() + "\n" + runStatus(program)));
    QCOMPARE(runStatus(program).count(englishText), 1);   // the first run's line, no new one
    QVERIFY(console(program).contains("La: \"Chinese\""));
    program.stop();
}

QTEST_MAIN(TstLanguageRestart)
#include "tst_languagerestart.moc"
