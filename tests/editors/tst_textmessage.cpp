/*
 * Feeds fixed tags, paths and small files to TextMessageDocument and compares the results as exact
 * strings. Tags are built, passed through a QTextEdit as stored messages are, and matched against
 * the patterns of TextRenderer, so the writer and the print side must agree on one layout of image
 * source, width and height. The width passes run on hand-made tags with fake metrics, which keeps
 * fonts out of the arithmetic. File checks use panel paths such as /home/dov/doc, and a TestRoot
 * must be alive before such a path is written or read, because the files land in the folder it
 * maps.
 */
#include "TestRoot.h"

#include "editors/TextMessageDocument.h"
#include "print/TextRenderer.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

using Doc = TextMessageDocument;

// QtTest calls each _data slot first and then runs the slot of the same name once per row,
// fetching columns by name and type. A column renamed or retyped in one of the two breaks the
// other at run time, not at compile time.
class TestTextMessage : public QObject {
    Q_OBJECT
private slots:
    void tagsReachTheRenderer_data();
    void tagsReachTheRenderer();
    void fontCodes_data();
    void fontCodes();
    void dateFormats_data();
    void dateFormats();
    void dotHeightClass_data();
    void dotHeightClass();

    void oldDigitTagsGetCodeStep();
    void digitWidths_data();
    void digitWidths();
    void firstMatchingWidthStopsThePass();
    void dateWidths_data();
    void dateWidths();

    void documentPath_data();
    void documentPath();
    void writeAndRead_data();
    void writeAndRead();
    void failedWriteKeepsOldFile();
    void stickMessageTakesStickPictures();
    void stickPictures();
    void panelPicturesShowUnderTheRoot();
};

namespace {
// The document's HTML once the tag went through the editor, as stored files hold it.
QString serialised(const QString &tag)
{
    // The round trip matters because toHtml writes the markup anew from the document, so attribute
    // order, quotes and spacing are Qt's and not those of the tag builder. A pattern that matches
    // the raw tag could still miss the stored one.
    QTextEdit editor;
    editor.insertHtml(tag);
    return editor.toHtml();
}

// Digit width ignores size and weight, and a bold date is 10 wider than a plain one, so expected
// widths can be worked out by hand.
Doc::Metrics fixedMetrics(int digitWidth, int dateWidth, QList<int> *sizesSeen = nullptr)
{
    Doc::Metrics m;
    // The lambda copies the sizesSeen pointer, not the list, so the caller's list must outlive the
    // returned metrics.
    m.singleDigitWidth = [=](int size, bool) {
        if (sizesSeen)
            sizesSeen->append(size);
        return digitWidth;
    };
    m.dateVarWidth = [=](int, int, bool bold) { return bold ? dateWidth + 10 : dateWidth; };
    return m;
}

// Builds an image tag by hand with src, width and height in that order. The width passes edit this
// text directly, so the expected strings are made by the same function and differ in the one
// number under test. The date rows use it too.
QString storedDigit(const QString &src, int width, int height)
{
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" />").arg(src).arg(width).arg(height);
}
} // namespace

void TestTextMessage::tagsReachTheRenderer_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("digit");
    QTest::addColumn<QStringList>("groups");   // folder, code or name, digits, width, height
    // The argument order differs from the capture order: digitTag takes folder, digits, height,
    // width, code, so (7, 4, 13, 28, 47) comes back as 7, 47, 4, 28, 13.
    QTest::newRow("counter 1, SerifR")
        << Doc::digitTag(7, 4, 13, 28, 47) << true << QStringList{"7", "47", "4", "28", "13"};
    // The trailing 75 marks bold and stays part of the captured digits: 675 is 6 digits in bold,
    // which digitWidths takes apart again.
    QTest::newRow("bold random code")
        << Doc::digitTag(12, 675, 13, 42, 12) << true << QStringList{"12", "12", "675", "42", "13"};
    QTest::newRow("expiry, bangla, bold")
        << Doc::expiryTag(90, 875, 13, 70) << false << QStringList{"90", "expiryDate875", "70", "13"};
    QTest::newRow("production date, Roman")
        << Doc::curDateTag(111, 8, 17, 80) << false << QStringList{"111", "curDate8", "80", "17"};
    QTest::newRow("shift letter") << Doc::shiftTag(1, 9, 7) << false << QStringList{"82", "class1", "7", "9"};
    QTest::newRow("DataMatrix") << Doc::codeTag(9, 16, 16) << false << QStringList{"9", "DMTV16", "16", "16"};
    QTest::newRow("QR code") << Doc::codeTag(10, 25, 25) << false << QStringList{"10", "QRV25", "25", "25"};
    // The folder 11 is supplied by barcodeTag itself. Its arguments are height 12, width 95 and
    // the number that ends up in BARV212.
    QTest::newRow("barcode dialog")
        << Doc::barcodeTag(12, 95, 212) << false << QStringList{"11", "BARV212", "95", "12"};
}

void TestTextMessage::tagsReachTheRenderer()
{
    QFETCH(QString, tag);
    QFETCH(bool, digit);
    QFETCH(QStringList, groups);
    // Counter and random code tags carry the extra code step in their path and so need a pattern
    // of their own with five groups; the other elements give four.
    const QRegularExpression re(QString::fromLatin1(digit ? TextRenderer::DigitTagPattern
                                                          : TextRenderer::ElementTagPattern));
    const QRegularExpressionMatch m = re.match(serialised(tag));
    QVERIFY2(m.hasMatch(), qPrintable(serialised(tag)));
    // Entry 0 of capturedTexts is the whole match, so mid(1) leaves just the groups. Comparing the
    // full list also fails when a pattern gains or loses a group.
    QCOMPARE(m.capturedTexts().mid(1), groups);
}

void TestTextMessage::fontCodes_data()
{
    // The two codes are separate scales: bangla is 30 as a decade but 10 as a date code. A family
    // that is not recognised gives 0 in both, the same as wenquanyi, so 0 does not tell the two
    // cases apart. SerifL9 and serifl share 20, while Roman and roman differ.
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("decade");
    QTest::addColumn<int>("dateCode");
    QTest::newRow("wenquanyi") << "wenquanyi" << 0 << 0;
    QTest::newRow("SerifL9") << "SerifL9" << 20 << 0;
    QTest::newRow("serifl") << "serifl" << 20 << 0;
    QTest::newRow("SerifR") << "SerifR" << 40 << 0;
    QTest::newRow("bangla") << "bangla" << 30 << 10;
    QTest::newRow("osmertF") << "osmertF" << 50 << 20;
    QTest::newRow("osmert") << "osmert" << 0 << 0;
    QTest::newRow("Roman") << "Roman" << 60 << 30;
    QTest::newRow("roman (case counts)") << "roman" << 0 << 0;
}

void TestTextMessage::fontCodes()
{
    QFETCH(QString, family);
    QFETCH(int, decade);
    QFETCH(int, dateCode);
    QCOMPARE(Doc::fontDecade(family), decade);
    QCOMPARE(Doc::dateCode(family), dateCode);
}

void TestTextMessage::dateFormats_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("format");
    QTest::newRow("0") << 0 << "yyyy-MM-dd";
    QTest::newRow("3") << 3 << "yyyy年MM月dd日";
    QTest::newRow("7") << 7 << "yyyy年MM月dd日 hh:mm";
    // In Qt date formats MM is the month and mm the minutes, so this one reads day, hour, minute:
    // the 5th at 14:07 prints as 051407.
    QTest::newRow("9") << 9 << "ddhhmm";
    QTest::newRow("14") << 14 << "dd-MM-yyyy";
    // Index 14 is the highest one listed with a format. 15, 255 and -1 probe just past it, far
    // past it and below zero.
    QTest::newRow("15") << 15 << "";
    QTest::newRow("255") << 255 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestTextMessage::dateFormats()
{
    QFETCH(int, index);
    QFETCH(QString, format);
    QCOMPARE(Doc::dateFormat(index), format);
}

void TestTextMessage::dotHeightClass_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cls");
    // The rows hold the two ends of each class: 7 to 8 give 7, 9 to 11 give 9, 12 to 15 give 12,
    // 16 to 21 give 16. The upper classes start below their own number: 22 already gives 24 and 30
    // gives 32. Sizes under 7, zero included, give 5.
    const int rows[][2] = {{0, 5}, {6, 5}, {7, 7}, {8, 7}, {9, 9}, {11, 9}, {12, 12}, {15, 12},
                           {16, 16}, {21, 16}, {22, 24}, {29, 24}, {30, 32}, {100, 32}};
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QString::number(r[0]))) << r[0] << r[1];
}

void TestTextMessage::dotHeightClass()
{
    QFETCH(int, size);
    QFETCH(int, cls);
    QCOMPARE(Doc::dotHeightClass(size), cls);
}

void TestTextMessage::oldDigitTagsGetCodeStep()
{
    // The two tags have different folders, so the inserted step has to come from each tag's own
    // path and not from the first match.
    QString html = QStringLiteral("<p>A") + storedDigit(":/7/image/digitalWidth4.bmp", 28, 13)
                   + storedDigit(":/12/image/digitalWidth6.bmp", 42, 13) + QStringLiteral("B</p>");
    Doc::addCodeSteps(html, QString::fromLatin1(Doc::OldDigitPattern));
    // The step repeats the folder number and is cancelled by the ".." after it, so :/7/7/../image
    // still names :/7/image. Text around the tags and both sizes must stay as they were.
    QCOMPARE(html, QStringLiteral("<p>A") + storedDigit(":/7/7/../image/digitalWidth4.bmp", 28, 13)
                       + storedDigit(":/12/12/../image/digitalWidth6.bmp", 42, 13) + QStringLiteral("B</p>"));
    // A second run finds nothing left to do.
    const QString once = html;
    Doc::addCodeSteps(html, QString::fromLatin1(Doc::OldDigitPattern));
    QCOMPARE(html, once);
}

void TestTextMessage::digitWidths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("charSpace");
    QTest::addColumn<int>("newWidth");
    QTest::addColumn<int>("tagHeight");
    QTest::addColumn<bool>("bold");
    // The new width is digits times (digit width + spacing) with a digit width of 6: 4 * (6 + 0) =
    // 24, 4 * (6 + 2) = 32, and 2 * (6 + 1) = 14 in the last row. For digitalWidth475 the 75 is
    // the bold mark, so the count is still 4.
    QTest::newRow("4 digits, 12 dots") << "digitalWidth4" << 13 << 0 << 24 << 13 << false;
    QTest::newRow("4 digits, spacing 2") << "digitalWidth4" << 13 << 2 << 32 << 13 << false;
    QTest::newRow("bold 4 digits") << "digitalWidth475" << 13 << 0 << 24 << 13 << true;
    QTest::newRow("2 digits, 8 dots") << "digitalWidth2" << 8 << 1 << 14 << 8 << false;
}

void TestTextMessage::digitWidths()
{
    QFETCH(QString, name);
    QFETCH(int, height);
    QFETCH(int, charSpace);
    QFETCH(int, newWidth);
    QFETCH(int, tagHeight);
    QFETCH(bool, bold);
    QList<int> sizes;
    Doc::Metrics m = fixedMetrics(6, 0, &sizes);
    m.charSpace = charSpace;
    // The stored width 99 equals none of the expected widths, so the tag has to be rewritten in
    // each row.
    QString html = storedDigit(":/7/27/../image/" + name + ".bmp", 99, height);
    Doc::updateDigitWidths(html, QString::fromLatin1(Doc::DigitPattern), m);
    QCOMPARE(html, storedDigit(":/7/27/../image/" + name + ".bmp", newWidth, height));
    // The size passed to singleDigitWidth is the tag's own height, and one tag asks for it exactly
    // once.
    QCOMPARE(sizes, QList<int>{tagHeight});
    // updateDigitWidths also writes to the metrics: bold is set from the tag's name, and the
    // caller sees it after the call.
    QCOMPARE(m.bold, bold);
}

void TestTextMessage::firstMatchingWidthStopsThePass()
{
    // 24 is already right for four digits of 6, and that ends the pass. The second tag keeps 99
    // although 2 * 6 = 12 would be its width. Code that visits every tag would change this result.
    const QString first = storedDigit(":/7/7/../image/digitalWidth4.bmp", 24, 13);
    const QString second = storedDigit(":/8/8/../image/digitalWidth2.bmp", 99, 13);
    QString html = first + second;
    Doc::Metrics m = fixedMetrics(6, 0);
    Doc::updateDigitWidths(html, QString::fromLatin1(Doc::DigitPattern), m);
    QCOMPARE(html, first + second);

    // With double width the stored width is half the computed one.
    html = storedDigit(":/7/7/../image/digitalWidth4.bmp", 12, 13) + second;
    // The stored 12 counts as 24 once doubled, which equals 4 * 6, so the pass stops here as well.
    m.doubleWidth = true;
    Doc::updateDigitWidths(html, QString::fromLatin1(Doc::DigitPattern), m);
    QCOMPARE(html, storedDigit(":/7/7/../image/digitalWidth4.bmp", 12, 13) + second);

    // A first tag that needs a change does not stop the others.
    html = storedDigit(":/7/7/../image/digitalWidth4.bmp", 20, 13) + second;
    // The same metrics object is used again, so the flag has to be cleared first. Now 20 differs
    // from 24, the first tag is rewritten and the pass goes on to turn 99 into 12.
    m.doubleWidth = false;
    Doc::updateDigitWidths(html, QString::fromLatin1(Doc::DigitPattern), m);
    QCOMPARE(html, storedDigit(":/7/7/../image/digitalWidth4.bmp", 24, 13)
                       + storedDigit(":/8/8/../image/digitalWidth2.bmp", 12, 13));
}

void TestTextMessage::dateWidths_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("src");
    QTest::addColumn<int>("newWidth");
    QTest::addColumn<bool>("bold");
    // 60 is the plain width given by fixedMetrics and 70 the bold one. A name ending in 75 selects
    // bold: curDate8 is plain, curDate875 is the same date in bold.
    QTest::newRow("production date") << Doc::CurDatePattern << ":/81/image/curDate8.bmp" << 60 << false;
    QTest::newRow("bold production date") << Doc::CurDatePattern << ":/91/image/curDate875.bmp" << 70 << true;
    QTest::newRow("expiry") << Doc::ExpiryPattern << ":/80/image/expiryDate8.bmp" << 60 << false;
    QTest::newRow("bold expiry") << Doc::ExpiryPattern << ":/100/image/expiryDate875.bmp" << 70 << true;
}

void TestTextMessage::dateWidths()
{
    QFETCH(QString, pattern);
    QFETCH(QString, src);
    QFETCH(int, newWidth);
    QFETCH(bool, bold);
    Doc::Metrics m = fixedMetrics(6, 60);
    // 33 is neither 60 nor 70, so an untouched tag fails the comparison. The x behind the tag
    // shows that the text after it survives.
    QString html = storedDigit(src, 33, 13) + QStringLiteral("x");
    Doc::updateDateWidths(html, pattern, 1, m);
    QCOMPARE(html, storedDigit(src, newWidth, 13) + QStringLiteral("x"));
    QCOMPARE(m.bold, bold);
}

void TestTextMessage::documentPath_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // The accepted paths are a plain file name directly inside one of the two doc folders, and
    // they come back unchanged. The name may hold characters outside ASCII.
    QTest::newRow("local message") << "/home/dov/doc/a.html" << "/home/dov/doc/a.html";
    QTest::newRow("stick picture") << "/udisk/doc/logo_1.bmp" << "/udisk/doc/logo_1.bmp";
    QTest::newRow("chinese name") << "/home/dov/doc/批号.html" << "/home/dov/doc/批号.html";
    // The text starts with the right folder, so a prefix check alone would let it through to
    // /home/dov/conf.
    QTest::newRow("climbs out") << "/home/dov/doc/../conf/sysPara.bin" << "";
    QTest::newRow("sub folder") << "/home/dov/doc/x/a.html" << "";
    QTest::newRow("dot dot") << "/home/dov/doc/.." << "";
    QTest::newRow("no name") << "/home/dov/doc/" << "";
    QTest::newRow("other folder") << "/etc/passwd" << "";
    QTest::newRow("relative") << "doc/a.html" << "";
    // On Linux a backslash is an ordinary character in a file name, so splitting at slashes would
    // see a single name here. It is refused all the same.
    QTest::newRow("backslash") << "/home/dov/doc/..\\conf\\x" << "";
}

void TestTextMessage::documentPath()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(Doc::documentPath(in), out);
}

void TestTextMessage::writeAndRead_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("html");
    QTest::newRow("html") << "/home/dov/doc/m.html" << true;
    QTest::newRow("txt") << "/home/dov/doc/m.txt" << false;
    // The suffix is compared without regard to case, so TXT is stored as plain text too.
    QTest::newRow("TXT") << "/home/dov/doc/m.TXT" << false;
}

void TestTextMessage::writeAndRead()
{
    QFETCH(QString, path);
    QFETCH(bool, html);
    TestRoot root;
    // The folder has to exist first, since write does not create it; failedWriteKeepsOldFile
    // depends on that.
    QDir().mkpath(root.path("/home/dov/doc"));
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>批号 <b>LOT</b>") + Doc::digitTag(7, 4, 13, 28, 7) + QStringLiteral("</p><p>two</p>"));
    QVERIFY(Doc::write(&doc, path));
    const QByteArray stored = root.readFile(path);
    QCOMPARE(stored.contains("<img src=\":/7/7/../image/digitalWidth4.bmp\""), html);
    // toHtml begins with a DOCTYPE line, so its absence shows that the plain text form was stored.
    QCOMPARE(stored.startsWith("<!DOCTYPE"), html);

    QString text;
    QVERIFY(Doc::read(path, &text));
    QTextDocument back;
    back.setHtml(text);
    if (html) {
        // The documents are compared after both have been through toHtml, which leaves out
        // differences in the file text that do not change the document.
        QCOMPARE(back.toHtml(), doc.toHtml());
    } else {
        // Plain text read back through the HTML reader: line breaks become blanks.
        QCOMPARE(back.toPlainText(), QStringLiteral("批号 LOT\uFFFC two"));
    }
    QVERIFY(!Doc::read("/home/dov/doc/missing.html", &text));
}

void TestTextMessage::failedWriteKeepsOldFile()
{
    TestRoot root;
    QVERIFY(root.writeFile("/home/dov/doc/m.html", "old"));
    QTextDocument doc;
    doc.setPlainText("new");
    // One of three failures that must return false: a missing folder, a directory where the file
    // should go, and a null document.
    QVERIFY(!Doc::write(&doc, "/home/dov/nofolder/m.html"));
    // A folder in the way of the file: nothing is written, the folder stays.
    QVERIFY(QDir().mkpath(root.path("/home/dov/doc/d.html")));
    QVERIFY(!Doc::write(&doc, "/home/dov/doc/d.html"));
    QVERIFY(QFileInfo(root.path("/home/dov/doc/d.html")).isDir());
    QCOMPARE(root.readFile("/home/dov/doc/m.html"), QByteArray("old"));
    QVERIFY(!Doc::write(nullptr, "/home/dov/doc/m.html"));
}

void TestTextMessage::stickMessageTakesStickPictures()
{
    TestRoot root;
    // Both files have the same bytes with panel paths inside, so a difference in the result can
    // come only from the folder the message is read from.
    const QByteArray file = "<html><head><meta charset=\"utf-8\"></head><body><img src=\"/home/dov/doc/a.bmp\" />"
                            "<img src=\"/home/dov/doc/b.bmp\" />码</body></html>";
    QVERIFY(root.writeFile("/udisk/doc/m.html", file));
    QVERIFY(root.writeFile("/home/dov/doc/m.html", file));
    QString text;
    QVERIFY(Doc::read("/udisk/doc/m.html", &text));
    // Reading from the stick points both pictures at the stick's folder. The same text read from
    // the panel folder keeps its two paths.
    QCOMPARE(text.count("/udisk/doc/"), 2);
    QVERIFY(!text.contains("/home/dov/doc/"));
    QVERIFY(text.contains(QStringLiteral("码")));
    QVERIFY(Doc::read("/home/dov/doc/m.html", &text));
    QCOMPARE(text.count("/home/dov/doc/"), 2);
}

void TestTextMessage::stickPictures()
{
    const QString html = "<img src=\"/udisk/doc/logo.bmp\" /><img src=\"/udisk/doc/..\" />"
                         "<img src=\"/home/dov/doc/x.bmp\" /><img src=\"/udisk/doc/a_1.png\" />";
    // The names come back without their folder and in document order. The panel picture and the
    // entry that is just ".." are left out.
    QCOMPARE(Doc::stickPictures(html), (QStringList{"logo.bmp", "a_1.png"}));
    // Three stick paths are moved to the panel folder and one was there already, which makes 4.
    QCOMPARE(Doc::localisePictures(html).count("/home/dov/doc/"), 4);
}

void TestTextMessage::panelPicturesShowUnderTheRoot()
{
    TestRoot root;
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QDir().mkpath(root.path("/home/dov/doc"));
    QVERIFY(picture.save(root.path("/home/dov/doc/logo.bmp")));
    const QString html = Doc::pictureTag("/home/dov/doc/logo.bmp") + Doc::pictureTag("/home/dov/doc/../x.bmp");
    QTextDocument doc;
    doc.setHtml(html);
    // The image is registered in the document under its panel path, while the file is read from
    // the mapped folder. The HTML keeps the panel path, so a message saved afterwards does not
    // contain the mapped one.
    Doc::loadPictures(&doc, doc.toHtml());
    const QVariant r = doc.resource(QTextDocument::ImageResource, QUrl("/home/dov/doc/logo.bmp"));
    QCOMPARE(r.value<QImage>().size(), QSize(7, 5));
    QVERIFY(doc.toHtml().contains("src=\"/home/dov/doc/logo.bmp\""));
    QVERIFY(doc.resource(QTextDocument::ImageResource, QUrl("/home/dov/doc/../x.bmp")).isNull());
}

// Supplies the application object that the QTextEdit in serialised needs. The moc file is included
// below because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestTextMessage)
#include "tst_textmessage.moc"
