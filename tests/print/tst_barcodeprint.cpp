// A barcode composed in the text panel's barcode dialog, inserted into the message and printed
// by the simulated head: a barcode reader (zbarimg) reads its content from what the head marked.

#include "ScreenWindowRig.h"

#include "editors/TextEditOption.h"
#include "platform/SimHead.h"
#include "print/QBarCode.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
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

    // The operator's road through the dialog: text, height, number line, preview, insert.
    QBarCode *bar = panel->barCodeDialog();
    bar->SetOption(&rig.store->para.bcOption);
    bar->findChild<QLineEdit *>("lineEditModule")->setText(Content);
    bar->findChild<QComboBox *>("BarCodeHeigh")->setCurrentIndex(heightIndex);
    bar->findChild<QCheckBox *>("checkBoxAddText")->setChecked(numberLine);
    bar->findChild<QCheckBox *>("checkBoxInsertFlag")->setChecked(true);
    bar->show();
    QTest::mouseClick(bar->findChild<QPushButton *>("pushBarPreview"), Qt::LeftButton);
    const int imageRows = bar->image.height();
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
    } else {
        QCOMPARE(span, bars);
        QCOMPARE(rows.size(), bars);
    }
}

QTEST_MAIN(TestBarcodePrint)
#include "tst_barcodeprint.moc"
