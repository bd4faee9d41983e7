/*
 * Checks the main window on its own: the widgets of its form, their sizes and order on the screen,
 * and how it reacts to edit mode, an opened message, language, text width and cursor moves. Most
 * tests build a fresh MainWindow, bind a rig's store to it where one is needed, call a slot or
 * change the text, then read the widgets, signals, store fields or panel writes that result. Start
 * and stop button pictures are replaced once, before the tests, by plain colours, so a test can
 * tell which file was chosen. The last test covers MySleep in virtual and in real time.
 */
#include "PrintRig.h"
#include "ResourceOverlay.h"

#include "core/Public.h"
#include "print/MainWindow.h"
#include "platform/MySleep.h"
#include "print/MyTextEdit.h"
#include "print/PrintTextDisplay.h"

#include <QCheckBox>
#include <QDir>
#include <QGraphicsView>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QPushButton>
#include <QResource>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

namespace {
// Gives null unless a child has both this name and type T. The callers use the result directly, so
// a renamed widget has to be renamed here too; form() is the test that reports a missing one by
// name.
template <typename T = QWidget>
T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

// Keeps only the bytes of the writes to one address, so a test can compare their number, order and
// contents with a single list.
QList<QByteArray> writesTo(SimPanel *sim, int addr)
{
    QList<QByteArray> out;
    for (const SimPanel::Entry &e : sim->writes(addr))
        out << e.data;
    return out;
}

// Button faces as a resource built at run time: each face a picture of its own colour.
const QList<QPair<QString, QColor>> kFaces = {
    {"startprint2", Qt::darkGreen}, {"Estartprint2", Qt::blue}, {"Estartprint3", Qt::magenta},
    {"stopprint2", Qt::darkRed},    {"EstopPrint2", Qt::cyan},  {"EstopPrint3", Qt::yellow},
};

// Reads one pixel near the middle of the 16 x 16 face. A button without an icon gives an invalid
// colour, which equals none of the expected ones, so a missing picture fails the comparison.
QColor faceColour(QPushButton *b)
{
    const QPixmap pm = b->icon().pixmap(QSize(16, 16));
    return pm.isNull() ? QColor() : QColor(pm.toImage().pixel(8, 8));
}
} // namespace

// Qt Test calls initTestCase once before the other slots, and each _data slot supplies the rows
// for the test of the same name.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void form_data();
    void form();
    void geometry();
    void editMode_data();
    void editMode();
    void withoutStore();
    void messageOpened();
    void buttonFaces_data();
    void buttonFaces();
    void sizeLabelAndFontWidthUpdate();
    void columnLimit_data();
    void columnLimit();
    void fontControlsFollowCursor();
    void screenshot();
    void sleepKeepsEventsRunning();

private:
    // Holds the pictures and the compiled resource file for as long as the test object lives, and
    // removes the folder with it.
    QTemporaryDir m_resources;
};

// Paints one picture per face, lists them under the /icon prefix and has rcc pack them into a
// binary resource. It is registered ahead of the built-in one, so a path such as
// :/icon/startprint2.png finds the coloured picture first.
void TestMainWindow::initTestCase()
{
    QString qrc = "<RCC><qresource prefix=\"/icon\">";
    for (const auto &face : kFaces) {
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(face.second);
        QVERIFY(img.save(m_resources.filePath(face.first + ".png")));
        qrc += "<file>" + face.first + ".png</file>";
    }
    qrc += "</qresource></RCC>";
    QFile f(m_resources.filePath("faces.qrc"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(qrc.toUtf8());
    // Closed before rcc starts, so the whole list is on disk when the other process reads it.
    f.close();
    const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
    QProcess p;
    // The list names the pictures by bare file name, and the arguments are relative too, so rcc
    // has to run inside this folder.
    p.setWorkingDirectory(m_resources.path());
    p.start(rcc, {"-binary", "faces.qrc", "-o", "faces.rcc"});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(registerAheadOfBuiltIn(m_resources.filePath("faces.rcc")));
}

// One row per widget, named after the widget, so a failure shows which one is wrong. An empty text
// means "must be empty" for a button or label; for other classes it is not looked at.
void TestMainWindow::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    const char *B = "QPushButton";
    const char *L = "QLabel";
    const char *C = "ClickLabel";
    const struct { const char *name, *cls, *text; } rows[] = {
        {"stackedWidgetOption", "QStackedWidget", ""}, {"textEditOption", "TextEditOption", ""},
        {"senceEditOption", "SceneEditOption", ""}, {"pageOption", "QWidget", ""},
        {"bottonEditText", B, "编辑"}, {"pushButtonTXTOpen", B, "打开文件"}, {"pushButtonQREnCode", B, "二维码"},
        {"pushButtonEditBarCode", B, "条形码"}, {"pushButtonReduceTextDisplay", B, "缩小"},
        {"pushButtonEnlargeTextDisplay", B, "放大"}, {"pushButtonGetData", B, "获取数据"},
        {"labelXFileName", L, "交替打印文件名"},
        {"labelTextWidthHeight", L, ""}, {"labelOpenedFileName", L, ""}, {"labelSynColDelay", L, ""},
        {"labelSynRate", L, ""}, {"line", "QFrame", ""}, {"labelCurrentTime", L, ""},
        {"stackedWidgetText", "QStackedWidget", ""}, {"pageTextEdit", "QWidget", ""}, {"textEdit", "MyTextEdit", ""},
        {"pagePrintTextDisplay", "QWidget", ""}, {"scrollArea", "QScrollArea", ""},
        {"widgetPrintTextDisplay", "PrintTextDisplay", ""}, {"PicWidgetDisp", "PicWidget", ""},
        {"fileSceneViewer", "SceneViewWidget", ""}, {"graphicsView", "MyView", ""},
        {"labelStatusInkSwint", C, ""}, {"labelStatusHDINT", C, ""}, {"labelStatusInkLeak", C, ""},
        {"labelStatusInkWaterLevel", C, ""}, {"labelStatusSolvLevelWarn", C, ""},
        {"labelStatusRecycleWarn", C, ""}, {"labelStatusViscosityWarn", C, ""},
        {"labelStatusChargefault", C, ""}, {"labelStatusHighVoltageFault", C, ""}, {"labelFaultResume", C, ""},
        {"label_14", L, "墨线开关"}, {"label_16", L, "喷头盖开"}, {"label_19", L, "墨水缸满"},
        {"label_7", L, "墨水液位"}, {"label_20", L, "溶剂液位"}, {"label_25", L, "回收故障"},
        {"label_21", L, "粘度故障"}, {"label_22", L, "相位故障"}, {"label_23", L, "高压故障"},
        {"label_24", L, "故障恢复"},
        {"widget", "QWidget", ""}, {"pushButtonCNTResetNow", B, "立即重新计米"}, {"clickLabel", C, "产品计数"},
        {"labelProductCnt", C, "0"}, {"clickLabel_2", C, "产品总计数"}, {"labelTotalProductCnt", C, "0"},
        {"pushButtonPowerOff", B, "关机"}, {"labelRunStatus", L, ""}, {"labDate", L, "2014-08-23"},
        {"label_9", L, "压力"}, {"labPress", L, ""}, {"label_11", L, "隔膜位置"}, {"labPosition", L, ""},
        {"label_10", L, "粘度"}, {"labViso", L, ""}, {"label_OscVolName", L, "高压包"}, {"labOscVol", L, ""},
        {"labelFpgaVersionNum", L, ""}, {"pushButtonReclaimTanOpen", B, "开"}, {"labelReclaimStatus", L, ""},
        {"pushButtonReclaimTankClose", B, "关"}, {"pushButtonStartPrint", B, ""}, {"pushButtonStopPrint", B, ""},
        {"pushButtonPausePrint", B, "暂停打印\n停止高压"}, {"pushButtonCleanUP", B, "喷嘴逆清洗"},
        {"pushButtonStart", B, "紧急停机"},
    };
    // The captions are UTF-8 in the source, hence fromUtf8.
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString(r.name) << QString(r.cls) << QString::fromUtf8(r.text);
}

void TestMainWindow::form()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    TestRoot root;
    MainWindow page;
    QWidget *w = page.findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name + " missing"));
    // The class name must match exactly: a subclass does not pass for its base, nor a plain
    // QWidget for a promoted one.
    QCOMPARE(QString(w->metaObject()->className()), className);
    if (auto *b = qobject_cast<QPushButton *>(w))
        QCOMPARE(b->text(), text);
    else if (auto *l = qobject_cast<QLabel *>(w))
        QCOMPARE(l->text(), text);
}

// Looks at a window with no store bound, so the pages and sizes are those it has right after
// construction. Positions are compared only after it has been shown.
void TestMainWindow::geometry()
{
    TestRoot root;
    MainWindow page;
    QCOMPARE(page.objectName(), QString("MainWindow"));
    QCOMPARE(page.windowTitle(), QString("InkJet"));
    QCOMPARE(page.size(), QSize(800, 600));

    auto *option = child<QStackedWidget>(&page, "stackedWidgetOption");
    auto *text = child<QStackedWidget>(&page, "stackedWidgetText");
    QCOMPARE(option->minimumHeight(), 50);
    QCOMPARE(option->maximumHeight(), 50);
    QCOMPARE(option->count(), 3);
    // The starting pages are the middle option page and the last text page, the same ones
    // withoutStore() expects to find unchanged.
    QCOMPARE(option->currentIndex(), 1);
    QCOMPARE(text->maximumSize(), QSize(800, 150));
    QCOMPARE(text->count(), 4);
    QCOMPARE(text->currentIndex(), 3);
    QCOMPARE(option->widget(0)->objectName(), QString("textEditOption"));
    QCOMPARE(option->widget(2)->objectName(), QString("pageOption"));
    QCOMPARE(text->widget(1)->objectName(), QString("pagePrintTextDisplay"));
    QCOMPARE(text->widget(2)->objectName(), QString("PicWidgetDisp"));

    auto *edit = child<MyTextEdit>(&page, "textEdit");
    QCOMPARE(edit->minimumSize(), QSize(610, 95));
    QCOMPARE(edit->maximumSize(), QSize(800, 120));
    QCOMPARE(edit->frameShape(), QFrame::StyledPanel);
    QCOMPARE(edit->lineWidth(), 0);
    QVERIFY(!edit->isReadOnly());
    QCOMPARE(edit->font().pixelSize(), 12);
    QVERIFY(edit->toPlainText().isEmpty());
    // Reads the family from the format of the first block, as the document is still empty.
    // value(0) gives an empty string for an empty list, so a missing family fails the comparison
    // instead of stopping the program.
    QCOMPARE(edit->document()->begin().charFormat().fontFamilies().toStringList().value(0), QString("wenquanyi"));

    auto *scroll = child<QScrollArea>(&page, "scrollArea");
    QVERIFY(!scroll->widgetResizable());
    QCOMPARE(scroll->minimumSize(), QSize(620, 100));
    QCOMPARE(scroll->maximumHeight(), 120);
    QCOMPARE(scroll->widget(), child(&page, "widgetPrintTextDisplay"));
    QCOMPARE(child(&page, "graphicsView")->size(), QSize(780, 150));
    QCOMPARE(child(&page, "widget")->minimumWidth(), 110);
    QCOMPARE(child(&page, "widget")->maximumWidth(), 110);
    QCOMPARE(child(&page, "labelReclaimStatus")->minimumWidth(), 60);
    QCOMPARE(child(&page, "labelReclaimStatus")->maximumSize(), QSize(70, 60));
    QCOMPARE(child(&page, "labelRunStatus")->width(), 300);
    QVERIFY(child<QLabel>(&page, "labelRunStatus")->wordWrap());
    for (const char *name : {"pushButtonStartPrint", "pushButtonStopPrint", "pushButtonPausePrint", "pushButtonCleanUP"}) {
        QWidget *b = child(&page, name);
        QCOMPARE(b->minimumHeight(), 50);
        QCOMPARE(b->maximumHeight(), 63);
        QCOMPARE(b->maximumWidth(), 98);
    }
    QCOMPARE(child(&page, "pushButtonStart")->styleSheet(), QString("background-color: rgb(0, 255, 0);"));
    QCOMPARE(child(&page, "pushButtonPausePrint")->styleSheet(),
             QString("background-image:url(:/icon/pauseprint2.png)"));
    QCOMPARE(child(&page, "labelTextWidthHeight")->toolTip(), QString("最大:[40行x 2048列] "));
    QCOMPARE(child(&page, "labelSynRate")->toolTip(), QString("同步器速度"));
    QCOMPARE(child(&page, "labelCurrentTime")->toolTip(), QString("当前时间"));
    QCOMPARE(child(&page, "labelStatusInkSwint")->maximumWidth(), 60);
    QCOMPARE(child(&page, "labelFaultResume")->maximumWidth(), 60);

    // The ink-line start button never shows.
    page.show();
    // The layouts place the widgets when the window is shown, so the order checks below have to
    // wait for this.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(!child(&page, "pushButtonStart")->isVisible());

    // Top to bottom: options, labels, editors, lamps, captions, bottom area.
    auto y = [&](const char *name) { return child(&page, name)->mapTo(&page, QPoint(0, 0)).y(); };
    QVERIFY(y("stackedWidgetOption") < y("labelOpenedFileName"));
    QVERIFY(y("labelOpenedFileName") < y("stackedWidgetText"));
    QVERIFY(y("stackedWidgetText") < y("labelStatusInkSwint"));
    QVERIFY(y("labelStatusInkSwint") < y("label_14"));
    QVERIFY(y("label_14") < y("pushButtonCNTResetNow"));
    QVERIFY(y("labelRunStatus") < y("labPress"));
    QVERIFY(y("labPress") < y("pushButtonStartPrint"));
    auto x = [&](const char *name) { return child(&page, name)->mapTo(&page, QPoint(0, 0)).x(); };
    QVERIFY(x("labelStatusInkSwint") < x("labelStatusHDINT"));
    QVERIFY(x("labelStatusHighVoltageFault") < x("labelFaultResume"));
    QVERIFY(x("widget") < x("labelRunStatus"));
    QVERIFY(x("pushButtonReclaimTanOpen") < x("labelReclaimStatus"));
    QVERIFY(x("labelReclaimStatus") < x("pushButtonReclaimTankClose"));
    QVERIFY(x("pushButtonStartPrint") < x("pushButtonStopPrint"));
    QVERIFY(x("pushButtonPausePrint") < x("pushButtonCleanUP"));
    QVERIFY(child(&page, "pushButtonCleanUP")->geometry().right() < 800);
    QVERIFY(child(&page, "pushButtonPowerOff")->mapTo(&page, QPoint(0, 0)).y() < 600);
}

void TestMainWindow::editMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("textPage");
    QTest::addColumn<QString>("optionPage");
    QTest::addColumn<bool>("openShown");
    QTest::addColumn<bool>("hiddenByteWritten");
    QTest::newRow("text") << 0 << "pageTextEdit" << "textEditOption" << false << true;
    QTest::newRow("dot picture") << 1 << "pagePrintTextDisplay" << "pageOption" << true << true;
    QTest::newRow("scene") << 2 << "fileSceneViewer" << "senceEditOption" << false << false;
    // A mode outside 0 to 2 ends up on the scene pages, but unlike mode 2 it shows the open button
    // and writes the byte.
    QTest::newRow("unknown mode") << 7 << "fileSceneViewer" << "senceEditOption" << true << true;
}

void TestMainWindow::editMode()
{
    QFETCH(int, mode);
    QFETCH(QString, textPage);
    QFETCH(QString, optionPage);
    QFETCH(bool, openShown);
    QFETCH(bool, hiddenByteWritten);
    PrintRig rig;
    MainWindow page;
    page.bindSysPara(rig.store);
    page.show();
    rig.store->para.editMode = mode;
    // Cleared after binding and showing, so the journal holds only what the mode change writes.
    rig.sim->clearJournal();
    // The argument is deliberately out of range: the pages must follow para.editMode in the store,
    // not the number passed in.
    page.changeEditMode(12345);
    QCOMPARE(child<QStackedWidget>(&page, "stackedWidgetText")->currentWidget()->objectName(), textPage);
    QCOMPARE(child<QStackedWidget>(&page, "stackedWidgetOption")->currentWidget()->objectName(), optionPage);
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false when
    // a parent, such as a stacked page that is not current, is not shown.
    QCOMPARE(!child(&page, "pushButtonTXTOpen")->isHidden(), openShown);
    QCOMPARE(writesTo(rig.sim, 0xA4B0), hiddenByteWritten ? QList<QByteArray>{QByteArray(1, '\0')}
                                                         : QList<QByteArray>{});
}

// Without a store these slots must leave the pages, the flag and the signal alone, while the
// cleaning button must still emit its signal.
void TestMainWindow::withoutStore()
{
    TestRoot root;
    MainWindow page;
    QSignalSpy opened(&page, &MainWindow::openFileChange);
    // The flag starts out true, as messageOpened() shows, so it is cleared first to make an
    // unwanted change visible.
    page.messageChanged = false;
    page.changeEditMode(0);
    page.changeTxtMode("/home/dov/doc/a.html");
    page.updateSysParaToUI();
    QCOMPARE(child<QStackedWidget>(&page, "stackedWidgetText")->currentIndex(), 3);
    QCOMPARE(child<QStackedWidget>(&page, "stackedWidgetOption")->currentIndex(), 1);
    QCOMPARE(opened.count(), 0);
    QVERIFY(!page.messageChanged);

    QSignalSpy clean(&page, &MainWindow::InkjetCleanUP);
    // A press with no release is enough: the signal has to come on the press, not on the completed
    // click.
    QTest::mousePress(child(&page, "pushButtonCleanUP"), Qt::LeftButton);
    QCOMPARE(clean.count(), 1);
}

void TestMainWindow::messageOpened()
{
    PrintRig rig;
    MainWindow page;
    QVERIFY(page.messageChanged);
    page.bindSysPara(rig.store);
    QCOMPARE(page.printTextDisplay()->sysPara, rig.store);
    page.messageChanged = false;
    // A bit already set must survive. Opening a message adds 0x04, so 0x01 becomes 0x05; a plain
    // assignment would lose the first bit.
    rig.status().pendingBits = 0x01;
    QSignalSpy opened(&page, &MainWindow::openFileChange);
    page.changeTxtMode("ignored");
    QVERIFY(page.messageChanged);
    QCOMPARE(int(rig.status().pendingBits), 0x05);
    QCOMPARE(opened.count(), 1);
    // The journal is not cleared in this test, so the single zero byte also requires that binding
    // the store wrote nothing to this address.
    QCOMPARE(writesTo(rig.sim, 0xA4B0), QList<QByteArray>{QByteArray(1, '\0')});
}

void TestMainWindow::buttonFaces_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QColor>("start");
    QTest::addColumn<QColor>("stop");
    // The first row writes no language file at all and expects the same faces as Chinese, which
    // makes these the default.
    QTest::newRow("no language file") << "" << QColor(Qt::darkGreen) << QColor(Qt::darkRed);
    QTest::newRow("Chinese") << "Chinese" << QColor(Qt::darkGreen) << QColor(Qt::darkRed);
    QTest::newRow("English") << "English" << QColor(Qt::blue) << QColor(Qt::cyan);
    QTest::newRow("Turkish") << "Turkish" << QColor(Qt::blue) << QColor(Qt::cyan);
    QTest::newRow("Thai") << "Thai" << QColor(Qt::magenta) << QColor(Qt::yellow);
}

void TestMainWindow::buttonFaces()
{
    QFETCH(QString, language);
    QFETCH(QColor, start);
    QFETCH(QColor, stop);
    TestRoot root;
    // Written before the window is built, because the faces are chosen during construction. The
    // language stands on the first line, with CR LF line ends and a second line after it.
    if (!language.isEmpty())
        QVERIFY(root.writeFile("/home/dov/UseEn", (language + "\r\nWINPY_utf8.txt\r\n").toUtf8()));
    MainWindow page;
    QCOMPARE(faceColour(child<QPushButton>(&page, "pushButtonStartPrint")), start);
    QCOMPARE(faceColour(child<QPushButton>(&page, "pushButtonStopPrint")), stop);
}

// The window counts text changes and sends a font width update on the eleventh, then starts again
// from 0. The update carries the document's width, which must also have reached status.textWidth.
void TestMainWindow::sizeLabelAndFontWidthUpdate()
{
    PrintRig rig;
    MainWindow page;
    page.bindSysPara(rig.store);
    // The counter is static and keeps its value from one window to the next, so it is reset before
    // any counting.
    MainWindow::numOfTextChange = 0;
    QSignalSpy widthUpdate(&page, &MainWindow::autoUpdateFontWidthByMainWindow);
    MyTextEdit *edit = page.textEditor();
    // The first character takes the text panel's font (a change of its own); count from there.
    edit->insertPlainText("8");
    MainWindow::numOfTextChange = 0;
    // Ten changes must not send the update; the next one does.
    for (int i = 1; i <= 10; ++i)
        edit->insertPlainText("8");
    QCOMPARE(widthUpdate.count(), 0);
    edit->insertPlainText("8");
    QCOMPARE(widthUpdate.count(), 1);
    const unsigned width = widthUpdate.first().at(0).toUInt();
    // The document's size is in fractions of a pixel and the signal carries whole ones, so the
    // expected value is cut off in the same way.
    QCOMPARE(width, unsigned(edit->document()->size().width()));
    QCOMPARE(rig.status().textWidth, quint32(width));
    QCOMPARE(MainWindow::numOfTextChange, 0);
    const QString label = child<QLabel>(&page, "labelTextWidthHeight")->text();
    QCOMPARE(label, QString("[ %1行 x %2列 ]").arg(edit->document()->size().height())
                        .arg(edit->document()->size().width()));
    // An empty document does not count.
    edit->clear();
    QCOMPARE(MainWindow::numOfTextChange, 0);
}

void TestMainWindow::columnLimit_data()
{
    QTest::addColumn<bool>("shortBuffer");
    QTest::addColumn<int>("chars");
    QTest::addColumn<bool>("limited");
    // 4500 columns fit the long buffer but not the short one; 8500 are too many for the long one
    // too.
    QTest::newRow("long buffer, 4500 wide") << false << 4500 << false;
    QTest::newRow("short buffer, 4500 wide") << true << 4500 << true;
    QTest::newRow("long buffer, 8500 wide") << false << 8500 << true;
}

// Text wider than the buffer must call the key repeat stop once and wait 300 ms on the clock; text
// that fits must do neither.
void TestMainWindow::columnLimit()
{
    QFETCH(bool, shortBuffer);
    QFETCH(int, chars);
    QFETCH(bool, limited);
    PrintRig rig;
    // The chip number decides which limit applies here: 1 gives the short buffer, 2 the long one.
    // It is set before the store is bound.
    rig.status().fpgaChip = shortBuffer ? 1 : 2;
    MainWindow page;
    page.bindSysPara(rig.store);
    int stops = 0;
    page.setKeyRepeatStop([&] { ++stops; });
    MyTextEdit *edit = page.textEditor();
    // One column per pixel of the document: grow the text until it is as wide as asked.
    edit->setPlainText("x");
    const double charWidth = edit->document()->size().width();
    QVERIFY(charWidth > 0);
    const qint64 before = ClockService::instance().elapsedMs();
    // Setting the single "x" was a text change as well, so the count starts over just before the
    // wide text.
    stops = 0;
    // The + 1 makes up for the fraction that int() cuts off. With an "x" 7 pixels wide, 4500 / 7
    // gives 642, and 643 characters make 4501. The check below confirms that the width was really
    // reached.
    edit->setPlainText(QString(int(chars / charWidth) + 1, QLatin1Char('x')));
    QVERIFY(edit->document()->size().width() >= chars);
    QCOMPARE(stops, limited ? 1 : 0);
    // An exact 300 can be asked for because the clock is the program's own, not a measured time.
    QCOMPARE(ClockService::instance().elapsedMs() - before, limited ? 300 : 0);
}

// Plain widgets and lambdas take the place of the text panel, so the test sees what the window
// reads from the cursor and when it asks for the panel's font. A usable size goes from cursor to
// controls; an unusable one makes the panel's font go to the text first.
void TestMainWindow::fontControlsFollowCursor()
{
    PrintRig rig;
    MainWindow page;
    page.bindSysPara(rig.store);
    QLabel size, family;
    QCheckBox bold;
    int applied = 0, barcodeSize = 0;
    MyTextEdit *edit = page.textEditor();
    MainWindow::FontControls controls;
    controls.fontSize = &size;
    controls.fontFamily = &family;
    controls.bold = &bold;
    controls.barcodeFontSize = [&](int s) { barcodeSize = s; };
    controls.setFontFormat = [&] {
        ++applied;
        QTextCharFormat f;
        f.setFontPointSize(12);   // 16 pixels at 96 dpi
        f.setFontWeight(QFont::Bold);
        f.setFontFamilies({"osmert"});
        QTextCursor all(edit->document());
        all.select(QTextCursor::Document);
        all.mergeCharFormat(f);
        // An empty document has no characters to carry the format, so it is also merged into the
        // block, and below into the editor's current format for the next typed text.
        all.mergeBlockCharFormat(f);
        edit->mergeCurrentCharFormat(f);
    };
    page.setFontControls(controls);

    // A usable size at the cursor is shown as it is.
    QTextCharFormat f;
    f.setFontPointSize(9);   // 12 pixels
    f.setFontFamilies({"wenquanyi"});
    edit->setCurrentCharFormat(f);
    edit->insertPlainText("ab");
    page.onTextEditCursorPositionChanged();
    // Points become pixels as points * dpi / 72: at 96 dpi 9 points are 12 pixels. The same
    // adjustment as in the program is then applied, so the expected text holds at other
    // resolutions too.
    QCOMPARE(size.text(), QString::number(Public::getAdjustedPixelSize(9 * size.logicalDpiX() / 72)));
    QCOMPARE(family.text(), QString("wenquanyi"));
    QVERIFY(!bold.isChecked());
    QCOMPARE(applied, 0);

    // No usable size: the panel's font is applied and the controls follow it.
    edit->clear();
    QTextCharFormat tiny;
    // One point is about one pixel at 96 dpi, too small to be taken as a size.
    tiny.setFontPointSize(1);
    edit->setCurrentCharFormat(tiny);
    page.onTextEditCursorPositionChanged();
    // More than one call is accepted; what counts is that the panel's font was applied and that
    // the controls then show it.
    QVERIFY(applied >= 1);
    QCOMPARE(size.text(), QString::number(Public::getAdjustedPixelSize(12 * size.logicalDpiX() / 72)));
    QVERIFY(bold.isChecked());
    // The barcode size callback must receive the same number that the size label shows.
    QCOMPARE(barcodeSize, size.text().toInt());
}

void TestMainWindow::screenshot()
{
    PrintRig rig(true);
    MainWindow page;
    page.bindSysPara(rig.store);
    for (int mode : {0, 1}) {
        // The mode goes into the store first, since changeEditMode takes it from there and not
        // from its argument.
        rig.store->para.editMode = mode;
        page.changeEditMode(0);
        if (mode == 1) {
            quint8 *buf = PrintData::current(rig.status());
            for (int c = 0; c < 120; ++c)
                for (int r = 0; r < 16; ++r)
                    if ((c / 6 + r / 4) % 2 == 0)
                        PrintData::setDot(buf, PrintData::LongCols, c, r);
            page.printTextDisplay()->setDisplaySize(120, 16);
        } else {
            page.textEditor()->setPlainText("ABC 123");
        }
        page.show();
        // The grab waits until the window is on the screen, so that the layout is done and the
        // picture has its full 800 x 600.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QImage shot = page.grab().toImage();
        QCOMPARE(shot.size(), QSize(800, 600));
        const QString file = QString(TARVEL_BIN_DIR) + QString("/../print-mainwindow-mode%1.png").arg(mode);
        QVERIFY(shot.save(file));
        qInfo() << "screenshot" << QFileInfo(file).absoluteFilePath();
    }
}

// Checks that MySleep lets timers run while it waits, first on the virtual clock, where 5 seconds
// pass without a real wait, then on the real one.
void TestMainWindow::sleepKeepsEventsRunning()
{
    ClockService &clock = ClockService::instance();
    clock.setVirtual(QDateTime(QDate(2026, 2, 27), QTime(23, 59, 58)));
    bool fired = false;
    QObject context;
    clock.singleShot(2500, &context, [&] { fired = true; });
    // A sleep of 0 must not move the virtual clock.
    MySleep(0);
    QCOMPARE(clock.elapsedMs(), 0);
    MySleep(5000);
    QVERIFY(fired);
    QCOMPARE(clock.elapsedMs(), 5000);
    // Starting at 23:59:58, five seconds lead past midnight to 00:00:03, so the date has to move
    // on as well.
    QCOMPARE(clock.now(), QDateTime(QDate(2026, 2, 28), QTime(0, 0, 3)));
    // The clock is one shared instance, so it is put back to real time here; the second half needs
    // real time to pass.
    clock.setReal();

    // Real time: the wait lasts its length and delivers queued events.
    bool delivered = false;
    // A zero timer fires only when events are processed, so the flag can become true only if
    // MySleep runs the event loop during its wait.
    QTimer::singleShot(0, &context, [&] { delivered = true; });
    QElapsedTimer t;
    t.start();
    MySleep(120);
    QVERIFY(t.elapsed() >= 120);
    QVERIFY(delivered);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
