// Every built-in picture that a form, a style sheet or the code names must be there and load,
// so a button without its icon or a blank fault lamp is caught here and not on the panel.

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Resource picture path -> first file (relative to the source tree) that names it.
QMap<QString, QString> namedPictures()
{
    static const QRegularExpression name(
        QStringLiteral("(?<=[\"'>(])(:/[A-Za-z0-9_./-]+\\.(?:png|bmp|ico|jpe?g|gif))(?=[\"'<)])"),
        QRegularExpression::CaseInsensitiveOption);
    const QDir source(QStringLiteral(TARVEL_SOURCE_DIR));
    QMap<QString, QString> found;
    for (const char *folder :
         {"platform", "core", "print", "editors", "machine", "window", "settings", "net", "input", "builds"}) {
        QDirIterator it(source.filePath(QLatin1String(folder)), {"*.ui", "*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = name.globalMatch(text); m.hasNext();) {
                const QString path = m.next().captured(1);
                if (!found.contains(path))
                    found.insert(path, source.relativeFilePath(file));
            }
        }
    }
    return found;
}

} // namespace

class TestResourcePictures : public QObject {
    Q_OBJECT
private slots:
    void scanSeesCodeAndStyleSheets();
    void namedPictureLoads_data();
    void namedPictureLoads();
    void lampShowsItsColour_data();
    void lampShowsItsColour();
};

// The scan must find names in code literals and in style-sheet urls, or the table below is hollow.
void TestResourcePictures::scanSeesCodeAndStyleSheets()
{
    const QMap<QString, QString> found = namedPictures();
    QVERIFY2(found.contains(":/image/ALARMRed.PNG"), "lamp picture named in the code not found");
    QVERIFY2(found.contains(":/icon/pauseprint2.png"), "picture named in a style sheet not found");
    QVERIFY2(found.contains(":/image/ALARMGreen.PNG"), "picture named in a form not found");
}

void TestResourcePictures::namedPictureLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("namedIn");
    const QMap<QString, QString> found = namedPictures();
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void TestResourcePictures::namedPictureLoads()
{
    QFETCH(QString, path);
    QFETCH(QString, namedIn);
    const QImage img(path);
    QVERIFY2(!img.isNull(), qPrintable(QStringLiteral("%1 (named in %2) does not load").arg(path, namedIn)));
    QVERIFY(img.width() >= 8 && img.height() >= 8);
}

// A lamp's middle shows its colour, and all lamps have one size so the row keeps still.
void TestResourcePictures::lampShowsItsColour_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("hueLow");
    QTest::addColumn<int>("hueHigh");
    QTest::newRow("green") << ":/image/ALARMGreen.PNG" << 90 << 150;
    QTest::newRow("yellow") << ":/image/ALARMYellow.PNG" << 40 << 65;
    QTest::newRow("red") << ":/image/ALARMRed.PNG" << -15 << 15;
}

void TestResourcePictures::lampShowsItsColour()
{
    QFETCH(QString, path);
    QFETCH(int, hueLow);
    QFETCH(int, hueHigh);
    const QImage img(path);
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), QImage(":/image/ALARMGreen.PNG").size());
    const QColor middle = img.pixelColor(img.width() / 2, img.height() / 2);
    QCOMPARE(middle.alpha(), 255);
    QVERIFY2(middle.hsvSaturation() > 150, qPrintable(middle.name()));
    int hue = middle.hsvHue();
    if (hue > 180)
        hue -= 360;
    QVERIFY2(hue >= hueLow && hue <= hueHigh, qPrintable(middle.name()));
    QCOMPARE(img.pixelColor(0, 0).alpha(), 0); // round, not a square tile
}

QTEST_MAIN(TestResourcePictures)
#include "tst_resourcepictures.moc"
