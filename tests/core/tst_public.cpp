/*
 * Checks how the panel picks its language, fonts and text sizes, along with a few small
 * conversions. The language test puts a UseEn file into a temporary root, then expects the startup
 * choice and the dictionary lookup to fit its content. The font tests compare lookups by pixel
 * size and code with fixed tables. The digit height test needs real fonts, so it loads them and
 * resets the height table before it measures. Functions ending in _data supply rows, whose columns
 * the matching test reads by name.
 */
#include "core/Public.h"
#include "app/Startup.h"
#include "platform/FontTable.h"
#include "TestRoot.h"

#include <QtTest>

class TestPublic : public QObject {
    Q_OBJECT
private slots:
    void languageFile_data();
    void languageFile();
    void fontFamily_data();
    void fontFamily();
    void adjustedPixelSize_data();
    void adjustedPixelSize();
    void typeAndDate();
    void digitHeights();
};

void TestPublic::languageFile_data()
{
    // Separates a missing file from an empty one, which give different results: wenquanyi with
    // size 0 against WenQuanYiMH with size 16.
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("dictionary");

    QTest::newRow("missing") << false << QByteArray() << "wenquanyi" << 0 << "./qt_zh_CN.qm" << "WINPY_utf8.txt";
    QTest::newRow("English CRLF") << true << QByteArray("English\r\nWINPY_utf8.txt\r\n") << "Arial" << 12
                                  << "./english.qm" << "WINPY_utf8.txt";
    // With a bare LF neither line takes effect: font and translation are the ones an empty file
    // gives, and the dictionary is WINPY although the file names YN.
    QTest::newRow("English bare LF") << true << QByteArray("English\nYN_utf8.txt\n") << "WenQuanYiMH" << 16
                                     << "./qt_zh_CN.qm" << "WINPY_utf8.txt";
    QTest::newRow("YN dictionary") << true << QByteArray("English\r\nYN_utf8.txt\r\n") << "Arial" << 12
                                   << "./english.qm" << "YN_utf8.txt";
    // An unknown dictionary name falls back to WINPY while the language on the first line still
    // applies.
    QTest::newRow("not a dictionary") << true << QByteArray("English\r\nabc.txt\r\n") << "Arial" << 12
                                      << "./english.qm" << "WINPY_utf8.txt";
    // The dictionary line is accepted without a line ending, unlike the language line in the bare
    // LF row.
    QTest::newRow("last line unterminated") << true << QByteArray("Farsi\r\nYN_utf8.txt") << "Arial" << 12
                                            << "./farsi.qm" << "YN_utf8.txt";
    // Without a second line the dictionary is WINPY.
    QTest::newRow("Turkish") << true << QByteArray("Turkish\r\n") << "wenquanyi_zh" << 12 << "./turkey.qm"
                             << "WINPY_utf8.txt";
    QTest::newRow("Spanish") << true << QByteArray("Spanish\r\n") << "wenquanyi_zh" << 12 << "./spanish.qm"
                             << "WINPY_utf8.txt";
    QTest::newRow("Thai") << true << QByteArray("Thai\r\n") << "Kanit" << 12 << "./thai.qm" << "WINPY_utf8.txt";
    QTest::newRow("Vietnamese") << true << QByteArray("Vietnamese\r\n") << "Arial" << 12 << "./vena.qm"
                                << "WINPY_utf8.txt";
    QTest::newRow("short line") << true << QByteArray("En") << "WenQuanYiMH" << 16 << "./qt_zh_CN.qm"
                                << "WINPY_utf8.txt";
    QTest::newRow("empty file") << true << QByteArray() << "WenQuanYiMH" << 16 << "./qt_zh_CN.qm"
                                << "WINPY_utf8.txt";
    QTest::newRow("Chinese") << true << QByteArray("Chinese\r\nWINPY_utf8.txt\r\n") << "WenQuanYiMH" << 16
                             << "./qt_zh_CN.qm" << "WINPY_utf8.txt";
}

void TestPublic::languageFile()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    TestRoot root;
    if (present)
        QVERIFY(root.writeFile("/home/dov/UseEn", content));
    const StartupLanguage lang = Startup::chooseLanguage();
    QTEST(lang.fontFamily, "family");
    QTEST(lang.pixelSize, "pixelSize");
    QTEST(lang.translationFile, "translation");
    // Despite its name, this returns the dictionary file name and not a language.
    QTEST(Public::readLanguageType(), "dictionary");
    if (!present)
        QCOMPARE(Public::ReadLanguageName(), QString("Chinese"));
}

void TestPublic::fontFamily_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("family");
    QTest::newRow("7/25") << 7 << 25 << "SerifL";
    // The same code 25 gives SerifL at size 7, so the size takes part in the choice as well as the
    // code.
    QTest::newRow("12/25") << 12 << 25 << "wenquanyi";
    QTest::newRow("5/0") << 5 << 0 << "osmert";
    QTest::newRow("9/91") << 9 << 91 << "bangla";
    QTest::newRow("6/45") << 6 << 45 << "SerifR";
    QTest::newRow("7/100") << 7 << 100 << "osmertF";
    QTest::newRow("5/111") << 5 << 111 << "Roman";
    QTest::newRow("9/70") << 9 << 70 << "osmert";
}

void TestPublic::fontFamily()
{
    QFETCH(int, pixelSize);
    QFETCH(int, code);
    QTEST(Public::getFontFamily(pixelSize, code), "family");
    // Without a code, just the sizes 5, 6, 7 and 9 are expected to give osmert. The row with size
    // 12 covers the other branch.
    QCOMPARE(Public::getFontFamily(pixelSize),
             QString((pixelSize == 5 || pixelSize == 6 || pixelSize == 7 || pixelSize == 9) ? "osmert"
                                                                                          : "wenquanyi"));
}

void TestPublic::adjustedPixelSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("adjusted");
    // Sizes below the minimum of 5 are raised to it. In the rows below, 6 and 10 move up to 7 and
    // 12, while 5, 24 and 30 stay as they are.
    QTest::newRow("3") << 3 << 5;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("6") << 6 << 7;
    QTest::newRow("10") << 10 << 12;
    QTest::newRow("24") << 24 << 24;
    QTest::newRow("30") << 30 << 30;
}

void TestPublic::adjustedPixelSize()
{
    QFETCH(int, size);
    QTEST(Public::getAdjustedPixelSize(size), "adjusted");
    QCOMPARE(Public::getMinFontPixelSize(), 5);
}

void TestPublic::typeAndDate()
{
    // 63 and 47 come back as their last decimal digit, but 15 passes through unchanged, so this is
    // not a plain remainder by ten.
    QCOMPARE(Public::getType(63), 3);
    QCOMPARE(Public::getType(15), 15);
    QCOMPARE(Public::getType(47), 7);
    QCOMPARE(Public::DateToString("Feb 27 2026"), QString("2026-02-27"));
    // The compiler's __DATE__ pads a one-digit day with a second space. The result must have a
    // zero there instead.
    QCOMPARE(Public::DateToString("Mar  8 2025"), QString("2025-03-08"));
    QCOMPARE(Public::DateToString("Dec 31 1999"), QString("1999-12-31"));
}

// Digit heights come from the fonts in the panel's font folder: they must grow with the size.
void TestPublic::digitHeights()
{
    TestRoot root(true);
    // The fonts must be registered before the QFont objects are measured, because Qt silently
    // substitutes another font for a family it doesn't know.
    QVERIFY(FontTable::loadFontFolder() > 0);
    Public::resetHeightTable();
    QFont small("osmert");
    small.setPixelSize(7);
    QFont large("wenquanyi");
    large.setPixelSize(21);
    const int h7 = Public::getNumberHeight(small);
    const int h21 = Public::getNumberHeight(large);
    QVERIFY2(h7 > 0 && h7 <= 9, qPrintable(QString::number(h7)));
    QVERIFY2(h21 > h7, qPrintable(QString("%1 %2").arg(h7).arg(h21)));
    QCOMPARE(Public::derivePixelSizeFromHeight(1), 5);
    // A very large height gives 7 and not the largest size, so the result doesn't simply grow with
    // the height.
    QCOMPARE(Public::derivePixelSizeFromHeight(1000), 7);
    // Feeds the measured height back in. Any size from 12 to 21 is accepted, so the result need
    // not be exactly the 21 it was measured at.
    const int mid = Public::derivePixelSizeFromHeight(h21);
    QVERIFY(mid >= 12 && mid <= 21);
}

QTEST_MAIN(TestPublic)
#include "tst_public.moc"
