/*
 * Chooses fonts and pixel sizes for dot-matrix text, decodes font codes and dates, and reads the
 * language settings from a small text file. A wanted digit height becomes a pixel size through a
 * table measured by rendering sample text. That table is built on first use and kept in globals
 * until resetHeightTable() clears its flag. The language readers open their file on each call and
 * fall back to built-in names when it is missing or too short.
 */
#include "core/Public.h"

#include "platform/PanelPaths.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <cstdio>
#include <cstring>

namespace {
// Must stay ascending: getAdjustedPixelSize() takes the first entry that is large enough. The
// height table uses the first six, without 24.
const int kPixelSizes[] = {5, 7, 9, 12, 16, 21, 24};

struct HeightEntry {
    int size;
    int normal;
    int bold;
};
bool g_tableBuilt = false;
HeightEntry g_heights[6];

bool smallDotSize(int pixelSize)
{
    return pixelSize == 5 || pixelSize == 6 || pixelSize == 7 || pixelSize == 9;
}

// First line (at most 256 bytes) and what follows of the language file.
QByteArray readLine(QFile &f)
{
    // The line ending stays in the result, so the callers' length checks count it.
    return f.readLine(257);
}
} // namespace

QString Public::getFontFamily(int pixelSize)
{
    return smallDotSize(pixelSize) ? QStringLiteral("osmert") : QStringLiteral("wenquanyi");
}

QString Public::getFontFamily(int pixelSize, int code)
{
    // The code matters at the small sizes alone: there 45 gives SerifR, and an unlisted code such
    // as 95 ends at osmert.
    if (!smallDotSize(pixelSize))
        return QStringLiteral("wenquanyi");
    if (code >= 20 && code <= 29)
        return QStringLiteral("SerifL");
    if (code >= 40 && code <= 49)
        return QStringLiteral("SerifR");
    if ((code >= 30 && code <= 39) || code == 90 || code == 91)
        return QStringLiteral("bangla");
    if ((code >= 50 && code <= 59) || code == 100 || code == 101)
        return QStringLiteral("osmertF");
    if ((code >= 60 && code <= 69) || code == 110 || code == 111)
        return QStringLiteral("Roman");
    return QStringLiteral("osmert");
}

int Public::getMinFontPixelSize() { return 5; }

// Rounds up to the next listed size, so 10 gives 12; above 24 the size comes back unchanged.
int Public::getAdjustedPixelSize(int size)
{
    if (size <= 5)
        return 5;
    for (int i = 1; i < 7; ++i)
        if (kPixelSizes[i] >= size)
            return kPixelSizes[i];
    return size;
}

// Renders sample text and counts from the first to the last dark row: rows 6 to 12 give 7. No dark
// row, or just one, gives 0.
int Public::getNumberHeight(const QFont &font)
{
    const QFontMetrics fm(font);
    const int width = qMax(1, fm.horizontalAdvance(QStringLiteral("ABH89")));
    const int height = fm.ascent() + fm.descent() + 16;
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setDocumentMargin(4);   // as a text edit lays it out
        doc.setPlainText(QStringLiteral("F08H"));
        QPainter p(&img);
        doc.drawContents(&p);
    }
    // With alpha masked off, a value up to 79 means red and green are 0 and blue is at most 79, so
    // grey edge pixels do not count.
    auto darkRow = [&](int y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) <= 79)
                return true;
        return false;
    };
    int first = -1;
    for (int y = 0; y < img.height(); ++y)
        if (darkRow(y)) {
            first = y;
            break;
        }
    if (first < 0 || img.height() <= 1)
        return 0;
    for (int y = img.height() - 1; y >= 1; --y) {
        if (y <= first)
            return 0;
        if (darkRow(y))
            return y - first + 1;
    }
    return 0;
}

int Public::derivePixelSizeFromHeight(int dots)
{
    if (!g_tableBuilt) {
        for (int i = 0; i < 6; ++i) {
            QFont f(getFontFamily(kPixelSizes[i]));
            f.setPixelSize(kPixelSizes[i]);
            f.setWeight(QFont::Normal);
            const int normal = getNumberHeight(f);
            f.setWeight(QFont::Bold);
            g_heights[i] = {kPixelSizes[i], normal, getNumberHeight(f)};
        }
        g_tableBuilt = true;
    }
    // The first match is the smallest size whose normal or bold height reaches the wanted dots; a
    // height beyond the whole table gives 7.
    for (const HeightEntry &e : g_heights)
        if (e.normal >= dots || e.bold >= dots)
            return e.size;
    return 7;
}

void Public::resetHeightTable() { g_tableBuilt = false; }

// Codes 20 to 59 keep their last digit (47 gives 7); lower codes pass unchanged, and from 60 up 60
// is subtracted, so 72 gives 12.
int Public::getType(int code)
{
    if (code >= 60)
        return code - 60;
    if (code >= 50)
        return code - 50;
    if (code >= 40)
        return code - 40;
    if (code >= 30)
        return code - 30;
    if (code >= 20)
        return code - 20;
    return code;
}

QString Public::DateToString(const char *date)
{
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    char mon[16] = {0};
    int day = 0;
    int year = 0;
    if (!date || std::sscanf(date, "%15s %d %d", mon, &day, &year) != 3)
        return QString();
    const char *pos = std::strstr(months, mon);
    // "Mar" is found at offset 6, and 6 / 3 + 1 is 3. The length check keeps a fragment such as
    // "Ma" from matching; an unknown name gives month 00.
    const int month = pos && std::strlen(mon) == 3 ? int(pos - months) / 3 + 1 : 0;
    return QString::asprintf("%04d-%02d-%02d", year, month, day);
}

QString Public::languageFilePath() { return PanelPaths::resolve("/home/dov/UseEn"); }

QString Public::ReadLanguageName()
{
    QFile f(languageFilePath());
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return QStringLiteral("Chinese");
    const QByteArray line = readLine(f);
    if (line.size() < 3)
        return QStringLiteral("Chinese");
    const int crlf = line.indexOf("\r\n");
    if (crlf > 0)
        return QString::fromUtf8(line.left(crlf));
    return QString::fromUtf8(line);
}

QString Public::readLanguageType()
{
    const QString fallback = QStringLiteral("WINPY_utf8.txt");
    QFile f(languageFilePath());
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return fallback;
    // The type is on the second line, so the first has to be read before it.
    const QByteArray first = readLine(f);
    if (first.size() < 3)
        return fallback;
    QByteArray second = readLine(f);
    if (second.isEmpty())
        return fallback;
    const int crlf = second.indexOf("\r\n");
    if (crlf > 0)
        second = second.left(crlf);
    // Tested after the CR LF is cut, since a remaining line ending would make the suffix test
    // fail.
    if (second.endsWith("utf8.txt"))
        return QString::fromUtf8(second);
    return fallback;
}
