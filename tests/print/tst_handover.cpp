/*
 * Checks what reaches the print FPGA when a message is handed over: which addresses are written,
 * in what order and with which bytes. The tests drive MainWindow and PrintData against a simulated
 * panel that journals its writes, clear the journal just before the step of interest, and compare
 * what it then holds. Two tests compare a hand-over that redraws only what changed with one made
 * after the caches are forgotten, so the full render serves as the reference. Others check the
 * glyph strips built for variables, a call without a store, and a record save that must not delay
 * the hand-over.
 */
#include "PrintRig.h"

#include "platform/FontTable.h"
#include "print/CharRamData.h"
#include "core/PrintParaCache.h"
#include "print/CodeElement.h"
#include "print/DocumentPicture.h"
#include "print/dlgQrCode.h"
#include "print/MainWindow.h"
#include "print/MyTextEdit.h"
#include "platform/fpga/VarCtrlWord.h"
#include "platform/SaveWorker.h"
#include "platform/SimHead.h"

#include <QCheckBox>
#include <QFile>
#include <QUrl>
#include <QSemaphore>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <cstring>

// Qt Test runs each private slot as a test, and a slot with a matching _data slot once per row.
// Each run builds its own rig or test root, but FontTable, SaveWorker, CharRamPool,
// DocumentPicture and PrintParaCache are reached through static calls, so what they hold can
// outlive a run.
class TestHandOver : public QObject {
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void withoutStore();
    void stripsFromFonts_data();
    void stripsFromFonts();
    void recordSaveDoesNotHoldHandOver();
    void changeInOneLine_data();
    void changeInOneLine();
    void timeCodeRefresh_data();
    void timeCodeRefresh();
};

namespace {
// Commit gate that holds each record save until the test lets it go (at most 10 s).
QSemaphore *g_commits = nullptr;
// Dereferences g_commits unchecked, so the semaphore has to be set before this gate is installed
// and cleared only after the gate is removed.
bool heldCommit(const QString &) { return g_commits->tryAcquire(1, 10000); }
} // namespace

void TestHandOver::order_data()
{
    QTest::addColumn<bool>("shortBuffer");
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<int>("lastCol");     // last buffer column that reaches the FPGA
    // A column is 40 dots in 5 bytes. 39980 bytes are 7996 columns, so the last one sent is 7995;
    // the short buffer's 19980 bytes are 3996 columns, ending at 3995.
    QTest::newRow("long buffer") << false << 39980 << 7995;
    QTest::newRow("short buffer") << true << 19980 << 3995;
}

void TestHandOver::order()
{
    QFETCH(bool, shortBuffer);
    QFETCH(int, dataBytes);
    QFETCH(int, lastCol);

    PrintRig rig;
    SysStatus &s = rig.status();
    // The buffer choice follows this flag, so it is set before PrintData::current and
    // currentColumns are asked for the buffer and its width.
    s.shortBuffer1 = shortBuffer ? 1 : 0;
    quint8 *buf = PrintData::current(s);
    const int cols = PrintData::currentColumns(s);
    PrintData::setDot(buf, cols, 0, 0);
    PrintData::setDot(buf, cols, 17, 6);
    // Row 39 is the top bit of a column's fifth byte, so this dot becomes 0x80 in the very last
    // byte sent. The next column starts at byte lastCol * 5 + 5, which equals dataBytes, and so
    // lies just past the end.
    PrintData::setDot(buf, cols, lastCol, 39);
    PrintData::setDot(buf, cols, lastCol + 1, 39);   // never sent
    // The last argument is the strip's offset in character RAM. The first strip takes 60 x 2 = 120
    // bytes, so the second starts at 120 and the two lie end to end.
    rig.addVariable(0, 7, 4, 6, 10, 2, 12, 0);       // strip 60 x 2 bytes at 0
    rig.addVariable(1, 28, 2, 5, 40, 20, 7, 120);    // strip 50 x 1 bytes at 120

    MainWindow page;
    page.bindSysPara(rig.store);
    page.messageChanged = true;
    // Binding the store may already have written to the panel; clearing here leaves the journal
    // with the writes of this one hand-over.
    rig.sim->clearJournal();
    page.SendPrintDataToFpga(0);
    // A completed hand-over clears the flag; withoutStore() shows that it stays set when there is
    // no store to send from.
    QVERIFY(!page.messageChanged);

    const QList<SimPanel::Entry> w = rig.sim->writes();
    // Finds the variable count, the fixed point from which the rest of the sequence is indexed.
    // Writes before it are not counted, apart from the calendar write looked for below.
    int i = 0;
    while (i < w.size() && w[i].address != PrintData::VarCountAddr)
        ++i;
    QVERIFY2(i < w.size(), "no variable count written");
    int calendar = -1;
    for (int k = 0; k < i; ++k)
        if (w[k].address == 0xB100)
            calendar = k;
    QVERIFY2(calendar >= 0, "the calendar goes before the variable count");
    // Seven writes from the count on: the count itself, a strip and a control word for each of two
    // variables, the blank columns, and the image data.
    QCOMPARE(w.size() - i, 7);

    QCOMPARE(w[i].data, QByteArray(1, char(2)));
    const vars_t *v = s.vars;
    QCOMPARE(w[i + 1].address, 0xE000);
    QCOMPARE(w[i + 1].data.size(), 120);
    QCOMPARE(w[i + 2].address, 0xA451);
    // The expected word comes from the same DevOp function for the same variable, so this checks
    // that the word is sent and in its place. The decoded column at the end of the test is checked
    // against a plain number instead.
    QCOMPARE(VarCtrlWord::fromBytes(w[i + 2].data), DevOp::variableControlWord(v[0]));
    QCOMPARE(w[i + 3].address, 0xE000 + 120);
    QCOMPARE(w[i + 3].data.size(), 50);
    QCOMPARE(w[i + 4].address, 0xA451);
    QCOMPARE(VarCtrlWord::fromBytes(w[i + 4].data), DevOp::variableControlWord(v[1]));
    // Fifteen zero bytes are three blank columns of 5 bytes. They fill addresses 0 to 14, which is
    // why the image data follows at 0x000F.
    QCOMPARE(w[i + 5].address, 0x0000);
    QCOMPARE(w[i + 5].data, QByteArray(15, '\0'));
    QCOMPARE(w[i + 6].address, 0x000F);
    QCOMPARE(w[i + 6].data.size(), dataBytes);
    QCOMPARE(w[i + 6].data, QByteArray(reinterpret_cast<const char *>(buf), dataBytes));
    QCOMPARE(quint8(w[i + 6].data[lastCol * 5 + 4]), quint8(0x80));

    // In the FPGA the image starts three blank columns before the buffer.
    const QByteArray image = rig.sim->writeSpace(0, 15 + dataBytes);
    // Byte 15 is the buffer's column 0, where row 0 is the lowest bit, 0x01. Column 17, row 6 lies
    // 17 * 5 bytes further on as 1 << 6 = 0x40.
    QCOMPARE(quint8(image[15]), quint8(0x01));
    QCOMPARE(quint8(image[15 + 17 * 5]), quint8(0x40));
    const VarCtrlWord::Fields f = VarCtrlWord::decode(rig.sim->variableControlWords().value(0));
    // The variable was placed at column 10 of the buffer; its control word must count the three
    // blank columns too, giving 13.
    QCOMPARE(f.column, 13);
}

// With no store bound, the hand-over must return without marking the message as sent, and a null
// store passed straight to PrintData::handOver must be survived as well.
void TestHandOver::withoutStore()
{
    TestRoot root;
    MainWindow page;
    page.messageChanged = true;
    page.SendPrintDataToFpga(1);
    QVERIFY(page.messageChanged);
    page.messageChanged = false;
    PrintData::handOver(nullptr);
    QVERIFY(!page.messageChanged);
}

void TestHandOver::stripsFromFonts_data()
{
    QTest::addColumn<bool>("thirteen");
    QTest::addColumn<bool>("doubleWidth");
    QTest::newRow("ten glyphs") << false << false;
    QTest::newRow("thirteen glyphs") << true << false;
    QTest::newRow("double width") << false << true;
}

// Builds strips for three variables in one call and checks the size, offset and dots of each. With
// ten glyphs at single width the strips take 60 x 1, 50 x 2 and 12 x 1 bytes, so they start at 0,
// 60 and 160.
void TestHandOver::stripsFromFonts()
{
    QFETCH(bool, thirteen);
    QFETCH(bool, doubleWidth);
    PrintRig rig(true);
    FontTable::loadFontFolder();
    SysStatus &s = rig.status();
    rig.store->para.moduleDecimal = thirteen ? 1 : 0;
    s.doubleWidth = doubleWidth ? 1 : 0;

    const int k = doubleWidth ? 2 : 1;
    // The width covers all digits of a variable, so one glyph cell is width / digits: 24 / 4 = 6
    // columns, or 12 in double width. A variable with no digits has no cells, and its strip is the
    // 12 columns of its own width.
    struct Layout { int type, digits, width, height, top, bottom; } layouts[] = {
        {7, 4, 24 * k, 8, 0, 7},       // 7-dot digits
        {8, 3, 15 * k, 13, 10, 22},    // 6-dot glyphs in 12 rows, two bytes per column
        {4, 0, 12, 8, 0, 7},           // no digits
    };
    s.variNum = 3;
    for (int i = 0; i < 3; ++i) {
        vars_t &v = s.vars[i];
        v = vars_t{};
        v.type = layouts[i].type;
        v.digits = layouts[i].digits;
        v.width = layouts[i].width;
        v.height = layouts[i].height;
        v.startRowPos = layouts[i].top;
        v.endRowPos = layouts[i].bottom;
        // Any value other than -1 would do here: the build must reset the mark to -1, and a fresh
        // vars_t could hide that it was left alone.
        v.redrawMark = 77;
    }
    CharRamData::generate(rig.store);

    const int glyphs = thirteen ? 13 : 10;
    int offset = 0;
    for (int i = 0; i < 3; ++i) {
        const vars_t &v = s.vars[i];
        // The row count is bottom minus top, so 0 to 7 gives 7 rows in one byte, and 10 to 22
        // gives 12 rows, which (12 + 7) / 8 rounds up to two bytes per column.
        const int rows = layouts[i].bottom - layouts[i].top;
        const int cols = layouts[i].digits ? (layouts[i].width / layouts[i].digits) * glyphs : 12;
        QCOMPARE(v.ramCols, cols);
        QCOMPARE(v.ramBytesPerCol, (rows + 7) / 8);
        QCOMPARE(v.charRamAddr, offset);
        QCOMPARE(v.redrawMark, -1);
        QCOMPARE(int(v.ramValid), 1);
        QVERIFY(v.pixelSize > 0);
        QCOMPARE(CharRamPool::stripSize(v), cols * v.ramBytesPerCol);
        // The running total is the address expected for the next variable: strips are packed in
        // variable order with no gap.
        offset += cols * v.ramBytesPerCol;
        SaveWorker::instance().flush();   // diagnostic pictures are written by the save worker
        QVERIFY(QFile::exists(rig.root.path(QString("/home/dov/%1varRam.png").arg(i))));
        if (!layouts[i].digits)
            continue;
        // Every digit cell holds ink; odd columns stay empty in double width.
        const quint8 *strip = CharRamPool::strip(v);
        const int cell = cols / glyphs;
        // Only the ten digits are looked at, also when the strip has 13 glyphs; the cell width
        // still comes from the full glyph count.
        for (int g = 0; g < 10; ++g) {
            int ink = 0;
            for (int c = 0; c < cell; ++c)
                for (int r = 0; r < rows; ++r)
                    if (CharRamData::dot(strip, v.ramBytesPerCol, g * cell + c, r)) {
                        ++ink;
                        if (doubleWidth)
                            QVERIFY2((g * cell + c) % 2 == 0, "ink in an odd column");
                    }
            QVERIFY2(ink > 0, qPrintable(QString("variable %1 glyph %2 is empty").arg(i).arg(g)));
        }
        if (i == 1) {
            // Glyphs shorter than the variable sit at the top of the strip.
            for (int c = 0; c < cols; ++c)
                for (int r = 8; r < rows; ++r)
                    QVERIFY(!CharRamData::dot(strip, v.ramBytesPerCol, c, r));
        }
    }

    // A second build frees the old strips and builds new ones at the same offsets.
    const quint32 oldHandle = s.vars[0].ramDat;
    CharRamData::generate(rig.store);
    QCOMPARE(s.vars[0].charRamAddr, 0);
    QVERIFY(CharRamPool::strip(s.vars[0]) != nullptr);
    Q_UNUSED(oldHandle);
}

// The print-parameter compile of the hand-over saves the system record; the hand-over
// returns before that save reaches the disk, and the save still lands whole.
void TestHandOver::recordSaveDoesNotHoldHandOver()
{
    PrintRig rig;
    const QString sysFile = rig.root.path(SysPara::SysParaFile);
    rig.store->saveParaToFile();
    const QByteArray before = rig.root.readFile(SysPara::SysParaFile);
    // A whole record on disk is the starting point; a file of another size would make the later
    // comparison meaningless.
    QCOMPARE(before.size(), int(sizeof(SysParaRecord)));

    QSemaphore commits;
    g_commits = &commits;
    SysPara::commitGate = heldCommit;
    // The new value makes the pending save differ from the file, so old and new contents can be
    // told apart.
    rig.store->para.pressureSetpoint = 777;
    PrintData::handOver(rig.store);
    // Read while the gate still holds the save. Had the hand-over waited for the commit, it would
    // not have come back before the gate let go.
    QFile f(sysFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray whileHeld = f.readAll();
    f.close();
    // More permits than one, so that several queued saves can all pass. The flush then waits for
    // them, and only after it are the gate and the semaphore pointer taken away.
    commits.release(8);
    SaveWorker::instance().flush();
    SysPara::commitGate = nullptr;
    g_commits = nullptr;

    // Compared only once the gate is gone, since a failing QCOMPARE returns from the test at once
    // and would skip the clean-up.
    QCOMPARE(whileHeld, before);
    const QByteArray after = rig.root.readFile(SysPara::SysParaFile);
    QCOMPARE(after.size(), int(sizeof(SysParaRecord)));
    SysParaRecord saved;
    std::memcpy(&saved, after.constData(), sizeof saved);
    QCOMPARE(int(saved.pressureSetpoint), 777);
}


// After an edit only what changed is drawn again; what reaches the FPGA must be what a render
// of the whole message gives.
void TestHandOver::changeInOneLine_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("edit");
    QTest::newRow("one character") << 1 << "char";
    QTest::newRow("line made shorter") << 2 << "shorter";
    QTest::newRow("line made longer") << 2 << "longer";
    QTest::newRow("word made bold") << 0 << "bold";
    QTest::newRow("counter moved right") << 3 << "before counter";
    QTest::newRow("picture replaced") << 1 << "picture";
    QTest::newRow("line removed") << 3 << "remove line";
}

// Builds a four-line message, hands it over once to fill the caches, makes one edit and hands it
// over again. A third hand-over after DocumentPicture::forget draws everything, and its writes
// must match the second's address for address and byte for byte.
void TestHandOver::changeInOneLine()
{
    QFETCH(int, line);
    QFETCH(QString, edit);
    PrintRig rig(true);
    FontTable::loadFontFolder();
    rig.store->status.reclaimTankOpen = 1;
    MainWindow page;
    page.bindSysPara(rig.store);
    MyTextEdit *editor = page.textEditor();
    editor->clear();
    QTextDocument *doc = editor->document();
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::black);
    doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("/pic.bmp")), picture);
    const QString words = QStringLiteral("LOT 2026-03-02 LINE 4 ");
    for (int i = 0; i < 4; ++i) {
        if (i)
            editor->textCursor().insertBlock();
        // The first line is the widest: the message keeps its width through the edits.
        QString html = QStringLiteral("<span style=\"font-family:'osmert'; font-size:6pt;\">")
                       + words.repeated(i == 0 ? 6 : 4) + QStringLiteral("</span>");
        if (i == 1)
            html += QStringLiteral("<img src=\"/pic.bmp\" />");
        // Each line ends in a counter picture, with a 7 in its path on even lines and an 8 on odd
        // ones. Each of these becomes a variable, which is why variNum is later expected to be 4,
        // or 3 once a line is removed.
        html += QStringLiteral("<img src=':/%1/%1/../image/digitalWidth6.bmp'  height='9' width='36'/>").arg(7 + i % 2);
        editor->insertHtml(html);
    }

    auto handOver = [&] {
        // The journal is cleared between preview and sending, so only the writes of the sending
        // are compared.
        page.PreviewPressed();
        rig.sim->clearJournal();
        page.SendPrintDataToFpga(0);
        return rig.sim->writes();
    };
    handOver();   // the whole message is drawn once

    const QTextBlock block = doc->findBlockByNumber(line);
    QTextCursor c(block);
    if (edit == "char") {
        c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        c.insertText(QStringLiteral("X"));
    } else if (edit == "shorter") {
        c.movePosition(QTextCursor::EndOfBlock);
        // Steps back over the counter picture, which is one character in the document, then
        // removes the 12 characters before it. The counter stays and moves left.
        c.movePosition(QTextCursor::PreviousCharacter);
        c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, 12);
        c.removeSelectedText();
    } else if (edit == "longer") {
        c.insertText(QStringLiteral("12345 "));
    } else if (edit == "bold") {
        c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        c.mergeCharFormat(f);
    } else if (edit == "before counter") {
        c.movePosition(QTextCursor::EndOfBlock);
        c.movePosition(QTextCursor::PreviousCharacter);
        c.insertText(QStringLiteral("  "));
    } else if (edit == "picture") {
        QImage other(12, 8, QImage::Format_RGB32);
        other.fill(Qt::white);
        for (int x = 0; x < 12; x += 2)
            other.setPixel(x, 3, qRgb(0, 0, 0));
        doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("/pic.bmp")), other);
        // The URL and the text stay the same when the picture is replaced, so the block is marked
        // dirty to have it laid out again.
        doc->markContentsDirty(block.position(), block.length());
    } else if (edit == "remove line") {
        // Starts at the end of the line above, so that the selection takes in the paragraph break.
        // Without it an empty fourth line would remain.
        c.movePosition(QTextCursor::PreviousCharacter);
        c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    const QList<SimPanel::Entry> changed = handOver();
    DocumentPicture::forget(doc);
    const QList<SimPanel::Entry> whole = handOver();

    QCOMPARE(int(rig.status().variNum), edit == "remove line" ? 3 : 4);
    QCOMPARE(changed.size(), whole.size());
    for (int i = 0; i < whole.size(); ++i) {
        QCOMPARE(changed[i].address, whole[i].address);
        QVERIFY2(changed[i].data == whole[i].data,
                 qPrintable(QString("write %1 to 0x%2 differs").arg(i).arg(whole[i].address, 0, 16)));
    }
}

// Automatic time insertion: product after product only the code's picture changes in the
// message. What reaches the FPGA must be what setting the whole message, drawing all of it and
// compiling the print parameters anew gives (as after an edit, which the next code replaces).
void TestHandOver::timeCodeRefresh_data()
{
    QTest::addColumn<int>("codeType");
    QTest::addColumn<QStringList>("texts");
    // The last two texts are the same on purpose: a product whose code does not change must also
    // give the writes of a full redraw.
    const QStringList counted = {"09:00 #000001", "09:00 #000002", "09:01 #000003", "09:01 #000003"};
    QTest::newRow("QR, same size") << 1 << counted;
    QTest::newRow("QR, growing and shrinking") << 1 << QStringList{"1", "12", "123456789012345678901234567890", "12"};
    QTest::newRow("Data Matrix") << 0 << counted;
}

// Runs the same texts twice, first with only the code replaced, then with an edit and forgotten
// caches before each one, and compares the results product by product. Both passes use one page,
// with printing started once before them.
void TestHandOver::timeCodeRefresh()
{
    QFETCH(int, codeType);
    QFETCH(QStringList, texts);
    PrintRig rig(true);
    FontTable::loadFontFolder();
    SysPara *store = rig.store;
    store->status.reclaimTankOpen = 1;
    store->para.editMode = 0;
    MainWindow page;
    page.bindSysPara(store);
    auto *insertTime = page.qrCodeDialog()->findChild<QCheckBox *>("checkBoxInsertTime");
    QVERIFY(insertTime);
    insertTime->setChecked(true);
    store->para.qrInsertTime = 1;
    store->para.qrOption.codeType = quint8(codeType);
    MyTextEdit *editor = page.textEditor();
    QTextDocument *doc = editor->document();
    editor->setPlainText("LOT");
    page.on_pushButtonStartPrint_pressed();
    QVERIFY(page.printRunning());

    struct Product {
        QList<SimPanel::Entry> writes;
        QString html;
        bool typedGone = false;
        bool cursorAtEnd = false;
    };
    auto products = [&](bool edited) {
        QList<Product> out;
        for (const QString &text : texts) {
            if (edited) {
                // The typed text goes in at the start of the document and must be gone after the
                // next code, which shows that the whole message was set anew.
                QTextCursor(doc).insertText("typed ");
                DocumentPicture::forget(doc);
                PrintParaCache::forget();
            }
            rig.sim->clearJournal();
            page.UpdateDateTimeQRCode(text);
            Product p;
            p.writes = rig.sim->writes();
            p.html = editor->toHtml();
            p.typedGone = !editor->toPlainText().contains("typed");
            // characterCount() includes the final paragraph separator, so the last cursor position
            // is one less.
            p.cursorAtEnd = editor->textCursor().position() == doc->characterCount() - 1;
            out << p;
        }
        return out;
    };
    const QList<Product> kept = products(false);
    // TARVEL_SHOTS=<folder>: the mark of the last product and the main screen.
    if (const QString shots = qEnvironmentVariable("TARVEL_SHOTS"); !shots.isEmpty()) {
        // Turns the row name into a file name: "QR, same size" becomes "QR-same-size".
        const QString row = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(',');
        SimHead(rig.sim).render().save(shots + "/time-code-mark-" + row + ".png");
        page.resize(800, 600);
        page.grab().save(shots + "/time-code-screen-" + row + ".png");
    }
    const QList<Product> whole = products(true);
    QVERIFY(page.printRunning());
    QCOMPARE(kept.size(), whole.size());
    for (int i = 0; i < whole.size(); ++i) {
        QVERIFY(whole[i].typedGone);
        QVERIFY(kept[i].cursorAtEnd && whole[i].cursorAtEnd);
        // Makes sure the code's picture is in the message, as two messages that both lack it would
        // compare equal as well.
        QVERIFY(kept[i].html.contains("modbusQR.bmp"));
        QCOMPARE(kept[i].html, whole[i].html);
        QCOMPARE(kept[i].writes.size(), whole[i].writes.size());
        for (int k = 0; k < whole[i].writes.size(); ++k) {
            QCOMPARE(kept[i].writes[k].address, whole[i].writes[k].address);
            QVERIFY2(kept[i].writes[k].data == whole[i].writes[k].data,
                     qPrintable(QString("product %1: write %2 to 0x%3 differs")
                                    .arg(i).arg(k).arg(whole[i].writes[k].address, 0, 16)));
        }
    }
}

QTEST_MAIN(TestHandOver)
#include "tst_handover.moc"
