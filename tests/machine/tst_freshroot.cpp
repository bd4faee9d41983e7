// The program on a fresh simulated root in real time, the panel's serial peers present, as a
// new operator meets it: save, new, open and an Apply of the untouched print page go through
// without a warning box, and the editing buttons bring the editor back after a preview.

#include "ScreenWindowRig.h"

#include "editors/TextEditOption.h"
#include "settings/PrintSetting.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

namespace {
void shot(QWidget *w, const QString &name)
{
    const QString folder = qEnvironmentVariable("TARVEL_SHOTS");
    if (!folder.isEmpty())
        w->grab().save(folder + "/" + name);
}

QStringList boxesBut(const QString &text)
{
    QStringList out;
    for (const MessageBoxService::Request &r : MessageBoxService::history())
        if (r.text != text)
            out << r.title + "|" + r.text;
    return out;
}
} // namespace

class TestFreshRoot : public QObject {
    Q_OBJECT
private slots:
    void operatorRoundWithoutBoxes();
};

void TestFreshRoot::operatorRoundWithoutBoxes()
{
    ScreenWindowRig rig(ScreenWindowRig::Shown | ScreenWindowRig::RealTime);
    rig.window->resize(800, 600);
    QVERIFY(QTest::qWaitForWindowExposed(rig.window));
    QTest::qWait(300);
    auto *panel = qobject_cast<TextEditOption *>(rig.screen->getTexteditOption());
    QVERIFY(panel);
    auto *texts = rig.screen->findChild<QStackedWidget *>("stackedWidgetText");
    auto button = [&](const char *name) { return panel->findChild<QPushButton *>(name); };
    MessageBoxService::clearHistory();

    // The reclaim tank's position bar, drawn while the tank moves: both ends inside its label.
    auto *bar = rig.screen->findChild<QLabel *>("labelReclaimStatus");
    QVERIFY(bar);
    rig.screen->onReclainTankPositionChanged(75);
    QVERIFY2(bar->text().endsWith('|') && bar->fontMetrics().horizontalAdvance(bar->text()) <= bar->contentsRect().width(),
             qPrintable(QString("\"%1\": %2 px in %3").arg(bar->text()).arg(bar->fontMetrics().horizontalAdvance(bar->text()))
                            .arg(bar->contentsRect().width())));

    // Type, preview, then an editing button: the editor is back.
    QTest::keyClicks(rig.screen->textEditor(), "LOT 42");
    QTest::mouseClick(button("pushButtonPreview"), Qt::LeftButton);
    QTest::qWait(100);
    QCOMPARE(texts->currentWidget()->objectName(), QString("pagePrintTextDisplay"));
    QTest::mouseClick(panel->findChild<QAbstractButton *>("checkBoxBold"), Qt::LeftButton);
    QCOMPARE(texts->currentWidget()->objectName(), QString("pageTextEdit"));

    // Save, new, open: no box on the way.
    panel->onSaveASFile("/home/dov/doc/lot42", false);
    QTest::qWait(100);
    shot(rig.window, "36-freshroot-saved.png");
    QTest::mouseClick(button("bottonNew"), Qt::LeftButton);
    QTest::qWait(100);
    QVERIFY(rig.screen->textEditor()->toPlainText().isEmpty());
    panel->onFileOpen("/home/dov/doc/lot42.html", false);
    QTest::qWait(100);
    QCOMPARE(rig.screen->textEditor()->toPlainText(), QString("LOT 42"));

    // The print page as it comes, applied.
    PrintSetting *page = rig.window->printSetting();
    rig.window->setCurrentWidget(page);
    QTest::qWait(100);
    page->on_pushButtonApply_pressed();
    QTest::qWait(100);
    shot(rig.window, "36-freshroot-applied.png");
    QCOMPARE(boxesBut("应用成功"), QStringList());
    QCOMPARE(int(rig.store->para.dacScaled), 100);
}

QTEST_MAIN(TestFreshRoot)
#include "tst_freshroot.moc"
