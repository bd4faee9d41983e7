// The phase page and its graph on the simulated panel: settings in and out, the live duty and
// strobe period, the lock state, the status refresh and the graph drawn from the panel's
// phase samples.

#include "DebugCapture.h"
#include "SimStoreRig.h"
#include "window/OtherInfo.h"
#include "window/PhaseGraphic.h"
#include "window/Ui_OtherInfo.h"
#include "platform/MessageBoxService.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// The tests set up a panel, a store and a page through PhaseRig, then compare three places: the
// page's widgets, the store's record and status, and the panel's journal of register writes. The
// graph tests leave the page aside and render a separate PhaseGraphic to an image, whose pixels
// they sample. Panel values reach the store only when they are read, so the tests drive the panel
// and read it before they refresh the page or draw.
constexpr int RegOscVoltage = 0xA408;
constexpr int RegPhaseManual = 0xA409;
// The divide ratio, the duty and the blink period are two bytes wide, low byte first; the other
// two registers take one byte.
constexpr int RegDivideRatio = 0xA418;
constexpr int RegPhaseDetectDuty = 0xA424;
constexpr int RegBlinkPeriod = 0xA436;

// The constructor's order matters: the record callback runs before the page exists, so the page's
// first load already sees the changed settings. Message boxes are answered with Ok at once and
// kept in boxes as title|text, so no dialog blocks a test.
struct PhaseRig : SimStoreRig {
    explicit PhaseRig(std::function<void(SysParaRecord &)> record = {})
        : SimStoreRig(QDateTime(QDate(2025, 6, 2), QTime(9, 0)))
    {
        MessageBoxService::setResponder([this](const MessageBoxService::Request &r) {
            boxes << r.title + "|" + r.text;
            return int(MessageBoxService::Ok);
        });
        if (record)
            record(store->para);
        // Drive the crystal at the panel's peak: detection valid, samples up.
        drive(781, sim->crystalPeakCode());
        page = new OtherInfo;
        page->bindSysPara(store);
        page->updateSysParaToUI();
    }
    // The page goes first, while the base class still holds the store it is bound to. The
    // responder captures this rig and must not outlive it.
    ~PhaseRig()
    {
        delete page;
        MessageBoxService::clearResponder();
    }
    // Writes the ratio and the oscillator code to the panel, then rereads the status so the store
    // matches. The ratio is split low byte first: 781 is 0x030D, sent as 0D 03.
    void drive(int ratio, int code)
    {
        const unsigned char r[2] = {quint8(ratio), quint8(ratio >> 8)};
        dev->fpgaWr(RegDivideRatio, const_cast<unsigned char *>(r), 2);
        unsigned char c = quint8(code);
        dev->fpgaWr(RegOscVoltage, &c, 1);
        dev->readFgaStatus();
    }
    Ui_OtherInfo &ui() { return *page->form(); }
    // Returns -1 when the journal holds no write to addr, which no real value can equal. The
    // quint8 casts stop sign extension: 1234 arrives as D2 04, and D2 must count as 210, giving
    // 210 + 4 * 256.
    int lastWrite(int addr, int len) const
    {
        const QList<SimPanel::Entry> w = sim->writes(addr);
        if (w.isEmpty())
            return -1;
        const QByteArray &d = w.last().data;
        return len == 2 ? int(quint8(d[0]) | (quint8(d[1]) << 8)) : int(quint8(d[0]));
    }

    OtherInfo *page = nullptr;
    QStringList boxes;
};

// The limits leave out faint blends: red mixed half with white has green and blue near 127 and
// does not count.
bool reddish(QRgb px) { return qRed(px) > 180 && qGreen(px) < 120 && qBlue(px) < 120; }

// Red within one pixel of (x, y).
bool redNear(const QImage &img, int x, int y)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (reddish(img.pixel(x + dx, y + dy)))
                return true;
    return false;
}

// The minimum size is cleared first, otherwise it could override a smaller resize and shift the
// columns the tests expect. grab() renders the widget without showing it.
QImage drawGraph(SysPara *store, int width = 635, int height = 150)
{
    PhaseGraphic graph;
    graph.bindSysPara(store);
    graph.setMinimumSize(0, 0);
    graph.resize(width, height);
    return graph.grab().toImage();
}

} // namespace

class TestOtherInfo : public QObject {
    Q_OBJECT

private slots:
    // Ratio 781 on a 635-pixel graph: ticks every eighth phase at these columns.
    void graphTicksAndCurve()
    {
        PhaseRig rig;
        rig.dev->readPhaseDetectHighTm();
        const QImage img = drawGraph(rig.store);
        const int yb = 100, yt = 50;
        // Four rows below the base line only a tick can be red, not the curve. The second check,
        // four columns to the right, shows that the mark is narrow.
        for (int x : {10, 161, 312, 463, 615}) {
            QVERIFY2(reddish(img.pixel(x, yb + 4)), qPrintable(QString("tick at %1").arg(x)));
            QVERIFY(!reddish(img.pixel(x + 4, yb + 4)));
        }
        // The columns are 10 plus k * 605 / 32 cut to a whole number: k = 8 gives 151.25, so 161.
        // The index k / 8 picks the matching entry.
        for (int k : {0, 8, 16, 24, 32})
            QCOMPARE(PhaseGraphic::columnX(k, 605, 32), QList<int>({10, 161, 312, 463, 615}).at(k / 8));
        // The curve: the highest sample (phase 12) reaches the top line, phase 4 half way.
        QVERIFY(redNear(img, PhaseGraphic::columnX(4, 605, 32), yb - 25));
        QVERIFY(redNear(img, PhaseGraphic::columnX(12, 605, 32), yt));
        QVERIFY(!redNear(img, PhaseGraphic::columnX(28, 605, 32) + 5, yt));
    }

    void graphWithoutSamplesOrStore()
    {
        PhaseRig rig;
        rig.drive(0, 0);   // crystal not driven: all samples 0
        rig.dev->readPhaseDetectHighTm();
        const QImage flat = drawGraph(rig.store);
        // The curve lies on the base line: nothing red between the lines away from the marks.
        for (int x = 300; x < 320; ++x)
            QVERIFY(!reddish(flat.pixel(x, 75)));
        QVERIFY(reddish(flat.pixel(300, 100)));

        // The row step of 5 still lands on rows 50 and 100, where the graph's lines would be.
        const QImage none = drawGraph(nullptr);
        for (int x = 0; x < none.width(); x += 7)
            for (int y = 0; y < none.height(); y += 5)
                QCOMPARE(none.pixel(x, y), qRgb(255, 255, 255));
    }

    void statusRefresh_data()
    {
        QTest::addColumn<int>("phaseByte");   // -1: the panel's own
        QTest::addColumn<QString>("flight");
        QTest::newRow("panel") << -1 << "350|12点";
        // 0x4C is 12 with bit 6 set, and 0xC5 is 5 with bits 6 and 7 set, so the shown phase must
        // come from the low bits alone.
        QTest::newRow("phase error bit set") << 0x4C << "350|12点";
        QTest::newRow("phase 5, both errors") << 0xC5 << "350|5点";
    }
    void statusRefresh()
    {
        QFETCH(int, phaseByte);
        QFETCH(QString, flight);
        PhaseRig rig;
        if (phaseByte >= 0)
            rig.sim->setReadOverride(32, QByteArray(1, char(phaseByte)));
        rig.dev->readFgaStatus();
        // With the samples zeroed, nonzero bytes after the refresh prove that the page read them
        // again.
        std::memset(rig.store->status.phaseSamples, 0, sizeof rig.store->status.phaseSamples);
        rig.page->updateSysStatusToUI();
        QCOMPARE(rig.ui().labelFlightTm->text(), flight);
        // 12 * 2 * 781 / 32 is 585 in whole numbers. It holds in the phase 5 row too, as the
        // position does not follow the overridden byte.
        QCOMPARE(rig.ui().labelPhasePosition->text(), QString::number(12 * 2 * 781 / 32));
        // A new detection result: the samples were read.
        QVERIFY(rig.store->status.phaseSamples[2 * 12] | rig.store->status.phaseSamples[2 * 12 + 1]);
        // Unchanged: no new read.
        std::memset(rig.store->status.phaseSamples, 0, sizeof rig.store->status.phaseSamples);
        rig.page->updateSysStatusToUI();
        QCOMPARE(int(rig.store->status.phaseSamples[2 * 12]), 0);
        QCOMPARE(rig.ui().labelFlightTm->text(), flight);
    }

    void apply()
    {
        PhaseRig rig;
        rig.store->para.printParaRegs.phaseDetectDotNum = 0x0250;   // voltage bits kept by the page
        // 17 is 0x11 and only its low nibble is checked in the record, so 1 is expected there
        // while the log line still shows 17.
        rig.ui().spinBoxPhaseDetectDotNum->setValue(17);
        rig.ui().spinBoxHighLowRatio->setValue(70);
        rig.ui().spinBoxPhaseDetectVoltage->setValue(33);
        rig.ui().spinBoxPhaseDetectDelay->setValue(250);
        rig.ui().spinBoxPhaseShift->setValue(-780);
        rig.ui().spinBoxBlickLightPeriod->setValue(900);
        QStringList debug;
        {
            DebugCapture capture;
            rig.page->on_pushButtonApply_pressed();
            debug = DebugCapture::lines();
        }

        const SysParaRecord &p = rig.store->para;
        QCOMPARE(p.highLowRatio, 70);
        QCOMPARE(int(p.printParaRegs.phaseDetectDotNum & 0x0F), 1);
        QCOMPARE(p.phaseDetectVoltage, 33);
        QCOMPARE(int(p.printParaRegs.phaseDetectDelay), 250);
        QCOMPARE(int(p.printParaRegs.phaseShift), -780);
        QCOMPARE(int(p.printParaRegs.blinkLightPeriod), 900);
        QCOMPARE(int(p.printParaRegs.chargeFullTime), 1);
        QVERIFY(rig.boxes.contains("提示|应用成功"));
        // The order is that of the page's log, not of the setValue calls above. The inner quotes
        // belong to the text, since qDebug prints a QString quoted.
        QCOMPARE(debug.filter("OtherInfo").mid(0, 6),
                 QStringList({"\"OtherInfo  频闪灯周期: 900\"", "\"OtherInfo  相位检测电压: 33\"",
                              "\"OtherInfo  检测墨点数量: 17\"", "\"OtherInfo  相位偏移: -780\"",
                              "\"OtherInfo  相检: 70\"", "\"OtherInfo  检测延时: 250\""}));
        // Saved: a new store reads the values back, and the page shows the nibble.
        SysPara reloaded;
        QCOMPARE(reloaded.para.highLowRatio, 70);
        rig.page->updateSysParaToUI();
        QCOMPARE(rig.ui().spinBoxPhaseDetectDotNum->value(), 1);
    }

    void liveDutyAndStrobe()
    {
        PhaseRig rig;
        // Without this, writes made while the rig was built could pass for the live ones, and the
        // -1 below would not prove silence.
        rig.sim->clearJournal();
        rig.ui().spinBoxHighLowRatio->setValue(80);
        QCOMPARE(rig.lastWrite(RegPhaseDetectDuty, 2), 80 * int(rig.store->para.printParaRegs.divideRatio) / 50);
        QCOMPARE(rig.store->para.highLowRatio == 80, false);   // the record waits for Apply
        rig.ui().spinBoxBlickLightPeriod->setValue(1234);
        QCOMPARE(rig.lastWrite(RegBlinkPeriod, 2), -1);
        // setValue does not emit editingFinished, so the test sends it by hand; only then is the
        // period written.
        emit rig.ui().spinBoxBlickLightPeriod->editingFinished();
        QCOMPARE(rig.lastWrite(RegBlinkPeriod, 2), 1234);
    }

    void lockState_data()
    {
        QTest::addColumn<int>("manual");
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("text");
        // The stored 3 only means locked: the page replaces it with the position divided by 8, 585
        // / 8 = 73, which fits the one-byte register. The button text names the next action, so a
        // locked phase offers the unlock.
        QTest::newRow("locked") << 3 << (12 * 2 * 781 / 32) / 8 << "解锁相位";
        QTest::newRow("free") << 0 << 0 << "锁定相位";
    }
    void lockState()
    {
        QFETCH(int, manual);
        QFETCH(int, written);
        QFETCH(QString, text);
        PhaseRig rig([manual](SysParaRecord &r) { r.printParaRegs.phaseManual = quint8(manual); });
        QCOMPARE(rig.lastWrite(RegPhaseManual, 1), written);
        QCOMPARE(int(rig.store->para.printParaRegs.phaseManual), written);
        QCOMPARE(rig.ui().pushButtonLockPhase->text(), text);
        QCOMPARE(rig.ui().phaseGraphic->lockMarkShown, manual != 0);
        // isHidden() reports an explicit hide, so it works although the page itself is never
        // shown.
        QVERIFY(rig.ui().pushButtonLockPhase->isHidden());
        QVERIFY(rig.ui().checkBoxChargeFullTime->isHidden());
    }
};

QTEST_MAIN(TestOtherInfo)
#include "tst_otherinfo.moc"
