// A barcode composed in the text panel's barcode dialog, inserted into the message and printed
// by the simulated head: a barcode reader (zbarimg) reads its content from what the head marked.

#include "ScreenWindowRig.h"

#include "editors/DialogInsertVari.h"
#include "editors/TextEditOption.h"
#include "platform/SimHead.h"
#include "print/QBarCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

namespace {
const QString Content = QStringLiteral("TV2041");

// What a barcode reader finds in a picture, one line per code.
QString readCodes(const QString &picture)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {"--raw", "-q", picture});
    if (!zbar.waitForFinished(30000))
        return QStringLiteral("zbarimg did not finish");
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// Rows of the mark that hold at least one dot.
QList<int> inkedRows(const QImage &mark)
{
    QList<int> rows;
    for (int r = 0; r < SimHead::rows(mark); ++r)
        for (int c = 0; c < SimHead::columns(mark); ++c)
            if (SimHead::dot(mark, c, r)) {
                rows << r;
                break;
            }
    return rows;
}
bool isInk(QRgb pixel) { return pixel == 0xFF000000u; }

// Empty when the mark holds the picture's dark pixels and nothing else, else the first place
// where they part; the two are aligned on their first inked row and column.
QString markDiffers(const QImage &mark, const QImage &picture)
{
    int top = -1, left = -1;
    for (int y = 0; y < picture.height() && top < 0; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (isInk(picture.pixel(x, y))) {
                top = y;
                break;
            }
    for (int x = 0; x < picture.width() && left < 0; ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (isInk(picture.pixel(x, y))) {
                left = x;
                break;
            }
    const QList<int> rows = inkedRows(mark);
    int markLeft = -1;
    for (int c = 0; c < SimHead::columns(mark) && markLeft < 0; ++c)
        for (int r = 0; r < SimHead::rows(mark); ++r)
            if (SimHead::dot(mark, c, r)) {
                markLeft = c;
                break;
            }
    if (top < 0 || rows.isEmpty())
        return QStringLiteral("no ink");
    const int dy = rows.first() - top, dx = markLeft - left;
    for (int y = 0; y < qMin(picture.height(), 40); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int r = y + dy, c = x + dx;
            const bool marked = r >= 0 && c >= 0 && r < SimHead::rows(mark) && c < SimHead::columns(mark)
                && SimHead::dot(mark, c, r);
            if (marked != isInk(picture.pixel(x, y)))
                return QString("picture %1,%2 is %3, the mark %4").arg(x).arg(y)
                    .arg(isInk(picture.pixel(x, y)) ? "ink" : "blank", marked ? "a dot" : "none");
        }
    return QString();
}
} // namespace

class TestBarcodePrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printedAndReadable_data();
    void printedAndReadable();
};

void TestBarcodePrint::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(),
             "zbarimg (zbar-tools) is needed; scripts/deps.sh installs it");
}

void TestBarcodePrint::printedAndReadable_data()
{
    QTest::addColumn<int>("heightIndex");
    QTest::addColumn<bool>("numberLine");
    const int heights[] = {5, 7, 9, 12, 16, 24};
    for (int i = 0; i < 6; ++i)
        for (bool line : {true, false})
            QTest::newRow(qPrintable(QString("%1 dots%2").arg(heights[i]).arg(line ? ", number line" : "")))
                << i << line;
}

void TestBarcodePrint::printedAndReadable()
{
    QFETCH(int, heightIndex);
    QFETCH(bool, numberLine);
    ScreenWindowRig rig(ScreenWindowRig::Shown);
    QVERIFY(rig.readyToPrint(QString()));
    auto *panel = qobject_cast<TextEditOption *>(rig.screen->getTexteditOption());
    QVERIFY(panel);

    // The operator's road: 插变量, barcode; in its dialog text, height, number line, preview, insert.
    DialogInsertVari *vari = panel->variDialog();
    QTimer::singleShot(0, vari, [vari] {
        vari->findChild<QRadioButton *>("radioButtonBarCode")->setChecked(true);
        vari->accept();
    });
    QTest::mouseClick(panel->findChild<QPushButton *>("buttonInsertVari"), Qt::LeftButton);
    QBarCode *bar = panel->barCodeDialog();
    QTRY_VERIFY(bar->isVisible());
    bar->findChild<QLineEdit *>("lineEditModule")->setText(Content);
    bar->findChild<QComboBox *>("BarCodeHeigh")->setCurrentIndex(heightIndex);
    bar->findChild<QCheckBox *>("checkBoxAddText")->setChecked(numberLine);
    bar->findChild<QCheckBox *>("checkBoxInsertFlag")->setChecked(true);
    QTest::mouseClick(bar->findChild<QPushButton *>("pushBarPreview"), Qt::LeftButton);
    const QImage shown = bar->image;
    const int imageRows = shown.height();
    QTest::mouseClick(bar->findChild<QPushButton *>("pushBtnColse"), Qt::LeftButton);
    QVERIFY(!bar->isVisible());

    auto *start = rig.screen->findChild<QPushButton *>("pushButtonStartPrint");
    start->setEnabled(true);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY2(rig.screen->printOn(), qPrintable(MessageBoxService::history().isEmpty()
             ? QString("not printing") : MessageBoxService::history().last().text));
    const QString markFile = SimHead::markFile();
    QFile::remove(markFile);
    ScreenWindowRig::run(2500);
    QVERIFY(QFile::exists(markFile));

    const QString shots = qEnvironmentVariable("TARVEL_SHOTS");
    if (!shots.isEmpty() && numberLine) {
        const QString name = QString("%1/36-barcode-%2dots").arg(shots).arg(QBarCode::dotn[heightIndex]);
        rig.window->grab().save(name + "-screen.png");
        shown.save(name + "-dialog.png");
        QFile::remove(name + "-print.png");
        QFile::copy(markFile, name + "-print.png");
    }
    QCOMPARE(readCodes(markFile), Content);
    // The bars and, with the number line, the digits below them; nothing else is printed.
    const QList<int> rows = inkedRows(QImage(markFile));
    QVERIFY(!rows.isEmpty());
    const int bars = QBarCode::dotn[heightIndex];
    const int span = rows.last() - rows.first() + 1;
    if (numberLine) {
        QVERIFY2(span > bars + 3 && span <= qMin(imageRows, 40), qPrintable(QString::number(span)));
        // The number line ends inside its picture: no glyph is cut at the bottom.
        for (int x = 0; x < shown.width(); ++x)
            QVERIFY2(!isInk(shown.pixel(x, imageRows - 1)), qPrintable(QString("ink in the last row at %1").arg(x)));
    } else {
        QCOMPARE(span, bars);
        QCOMPARE(rows.size(), bars);
    }
    // What the head marked is what the dialog showed, dot for dot.
    const QString diff = markDiffers(QImage(markFile), shown);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

QTEST_MAIN(TestBarcodePrint)
#include "tst_barcodeprint.moc"
