// Draws the stock placeholder pictures of the message editor into a resources folder:
//   <out>/<type>/image/digitalWidth<n>.bmp (and the bold <n>75 forms) for the digit variables,
//   <out>/9/image/DMTV<n>.bmp, <out>/10/image/QRV<n>.bmp, <out>/11/image/BARV<n>.bmp for codes,
//   <out>/<80|90|100|110>/image/expiryDate*.bmp, <out>/<81|91|101|111>/image/curDate*.bmp and
//   <out>/82/image/class*.bmp for the date elements.
// The bottom-left pixel of each picture is the element's marker colour; the body of a digit or
// date picture is red with the digit shapes in green, a code picture black and green squares.
//
//   make_placeholders <resources folder>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTextStream>

namespace {

enum : QRgb {
    Body = 0xFFFF0000,
    Shape = 0xFF00FF00,
    Black = 0xFF000000,
    DigitMarker = 0xFFF7FC00,
    DataMatrixMarker = 0xFF00FF10,
    QrMarker = 0xFF00FF20,
    BarcodeMarker = 0xFF00FF30,
    ExpiryMarker = 0xFF0000FF,
    CurDateMarker = 0xFFFF0CFC,
    ShiftMarker = 0xFF0032C8,
};

// 3 x 5 shapes, one string of 15 cells per character, row by row.
const char *shape(QChar c)
{
    switch (c.toLatin1()) {
    case '0': return "###" "#.#" "#.#" "#.#" "###";
    case '1': return ".#." "##." ".#." ".#." "###";
    case '2': return "###" "..#" "###" "#.." "###";
    case '3': return "###" "..#" "###" "..#" "###";
    case '4': return "#.#" "#.#" "###" "..#" "..#";
    case '5': return "###" "#.." "###" "..#" "###";
    case '6': return "###" "#.." "###" "#.#" "###";
    case '7': return "###" "..#" "..#" "..#" "..#";
    case '8': return "###" "#.#" "###" "#.#" "###";
    case '9': return "###" "#.#" "###" "..#" "###";
    case '-': return "..." "..." "###" "..." "...";
    case ':': return "..." ".#." "..." ".#." "...";
    case 'A': return "###" "#.#" "###" "#.#" "#.#";
    default: return "..." "..." "..." "..." "...";
    }
}

// Red picture with the text in green shapes; bold shapes are one column wider.
QImage textPicture(const QString &text, bool bold, QRgb marker)
{
    const int cell = bold ? 6 : 5;
    QImage img(qMax(1, int(text.size())) * cell, 8, QImage::Format_RGB32);
    img.fill(Body);
    for (int i = 0; i < text.size(); ++i) {
        const char *s = shape(text[i]);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x) {
                if (s[y * 3 + x] != '#')
                    continue;
                const int px = i * cell + 1 + x;
                img.setPixel(px, 1 + y, Shape);
                if (bold)
                    img.setPixel(px + 1, 1 + y, Shape);
            }
    }
    img.setPixel(0, img.height() - 1, marker);
    return img;
}

// Black and green squares of two by two pixels.
QImage codePicture(int width, int height, QRgb marker, bool bars)
{
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool dark = bars ? ((x / 2) % 3 != 1) : (((x / 2) + (y / 2)) % 2 == 0);
            img.setPixel(x, y, dark ? Black : Shape);
        }
    img.setPixel(0, height - 1, marker);
    return img;
}

bool save(const QString &root, int folder, const QString &name, const QImage &img)
{
    const QString dir = QStringLiteral("%1/%2/image").arg(root).arg(folder);
    if (!QDir().mkpath(dir))
        return false;
    return img.save(dir + QLatin1Char('/') + name + QStringLiteral(".bmp"), "BMP");
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: make_placeholders <resources folder>\n";
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = true;

    // Digit variables: codes 0-8 and 12-15; the random code (12) up to 16 digits.
    const int digitFolders[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15};
    for (int folder : digitFolders) {
        const int most = folder == 12 ? 16 : 8;
        for (int n = 1; n <= most; ++n) {
            const QString digits = QString(QLatin1Char('0')).repeated(n);
            ok &= save(root, folder, QStringLiteral("digitalWidth%1").arg(n), textPicture(digits, false, DigitMarker));
            ok &= save(root, folder, QStringLiteral("digitalWidth%1").arg(n * 100 + 75),
                       textPicture(digits, true, DigitMarker));
        }
    }

    // Codes.
    for (int n = 10; n <= 26; n += 2)
        ok &= save(root, 9, QStringLiteral("DMTV%1").arg(n), codePicture(n, n, DataMatrixMarker, false));
    ok &= save(root, 9, QStringLiteral("DMTV32"), codePicture(32, 32, DataMatrixMarker, false));
    for (int n : {21, 25, 29, 33, 37})
        ok &= save(root, 10, QStringLiteral("QRV%1").arg(n), codePicture(n, n, QrMarker, false));
    for (int prefix : {0, 1, 2})
        for (int h : {5, 7, 9, 12, 16, 24}) {
            const QString name = prefix == 0 ? QStringLiteral("BARV%1").arg(h)
                                             : QStringLiteral("BARV%1%2").arg(prefix).arg(h, 2, 10, QLatin1Char('0'));
            ok &= save(root, 11, name, codePicture(40, h, BarcodeMarker, true));
        }

    // Date elements, one folder per font decade.
    for (int folder : {80, 90, 100, 110}) {
        ok &= save(root, folder, QStringLiteral("expiryDate8"), textPicture(QStringLiteral("8888-88-88"), false, ExpiryMarker));
        ok &= save(root, folder, QStringLiteral("expiryDate875"), textPicture(QStringLiteral("8888-88-88"), true, ExpiryMarker));
    }
    for (int folder : {81, 91, 101, 111}) {
        ok &= save(root, folder, QStringLiteral("curDate1"), textPicture(QStringLiteral("88:88"), false, CurDateMarker));
        ok &= save(root, folder, QStringLiteral("curDate8"), textPicture(QStringLiteral("8888-88-88"), false, CurDateMarker));
        ok &= save(root, folder, QStringLiteral("curDate875"), textPicture(QStringLiteral("8888-88-88"), true, CurDateMarker));
    }
    ok &= save(root, 82, QStringLiteral("class1"), textPicture(QStringLiteral("A"), false, ShiftMarker));
    ok &= save(root, 82, QStringLiteral("class91"), textPicture(QStringLiteral("A"), true, ShiftMarker));
    ok &= save(root, 82, QStringLiteral("class875"), textPicture(QStringLiteral("A"), true, ShiftMarker));

    if (!ok) {
        err << "make_placeholders: could not write every picture under " << root << "\n";
        return 1;
    }
    return 0;
}
