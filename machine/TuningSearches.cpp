/*
 * Runs three timer-driven tuning jobs as small state machines. A start method resets the job's
 * counters in the shared SysStatus, raises its running flag and starts the one timer; every
 * timeout then goes through step() to the job whose flag is set. A step measures the setting left
 * by the tick before, logs and scores it, then applies the next one, so each reading belongs to a
 * setting that has been in force for a full timer period. The last step stores the result in the
 * parameter record, clears the flag and calls end(). Timer and step counters are shared, so one
 * job must finish before another starts.
 */
#include "machine/TuningSearches.h"

#include "core/DevOp.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "platform/ClockTimer.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The searches' texts keep the tuning page's translation context.
struct PageTexts {
    Q_DECLARE_TR_FUNCTIONS(SystemSetting)
};

constexpr quint8 PhaseInvalid = 0xC0;
constexpr quint8 HvRunFlag = 0x80;   // print bits 1 (0xA44C) bit 7: HV current run
constexpr int SearchFreqStep = 200;
constexpr int SearchFreqSpan = 2000;
constexpr int HvRunLastStep = 8;
constexpr int HvHighReading = 30;
constexpr int HvStepMs = 1000;
constexpr int SearchStepMs = 6000;

// Each sample lies in two bytes, low byte first: 0x34, 0x12 gives 0x1234. k counts samples, not
// bytes.
quint16 sampleAt(const SysStatus &st, int k)
{
    return quint16(st.phaseSamples[2 * k] | (st.phaseSamples[2 * k + 1] << 8));
}

} // namespace

void bubbleSort(unsigned short *values, int count)
{
    // After each pass the largest remaining value sits at the end, so the inner loop gets one
    // shorter. A count of 0 or 1 makes no pass.
    for (int pass = 0; pass < count - 1; ++pass)
        for (int i = 0; i < count - 1 - pass; ++i)
            if (values[i] > values[i + 1])
                std::swap(values[i], values[i + 1]);
}

TuningSearches::TuningSearches(SysPara *sp, QObject *parent) : QObject(parent), m_sp(sp), m_timer(new ClockTimer(this))
{
    connect(m_timer, &ClockTimer::timeout, this, &TuningSearches::step);
}

int TuningSearches::nominalFrequency(int index)
{
    static const int hz[] = {64000, 76000, 96000, 128000, 145000};
    return (index >= 0 && index < 5) ? hz[index] : 0;
}

bool TuningSearches::running() const
{
    if (!m_sp)
        return false;
    const SysStatus &st = m_sp->status;
    return st.hvDetectRunning || st.oscSearchRunning || st.voltSearchRunning;
}

void TuningSearches::quietHead()
{
    m_sp->devOp->printCtrl(0);
    m_sp->devOp->highVoltageCtrl(0);
}

void TuningSearches::startHvData()
{
    SysStatus &st = m_sp->status;
    // No level is set here: the first tick records 0 for step 0 and then applies level 10 for step
    // 1.
    st.hvDataRetried = 0;
    st.hvDataStep = 0;
    st.hvDetectRunning = 1;
    m_timer->start(HvStepMs);
    // The flag goes into the record before writeFpgaPrintPara(); hvDataStep() clears it with the
    // same pair of calls at the end.
    m_sp->para.printParaRegs.printBits1 |= HvRunFlag;
    m_sp->devOp->writeFpgaPrintPara(true);
}

void TuningSearches::startVoltSearch()
{
    SysStatus &st = m_sp->status;
    st.voltSearchRunning = 1;
    st.searchStep = 0;
    st.searchBestScore = 0;
    st.searchBestVolt = 0;
    // Voltage 0 is applied now and scored by the first tick, six seconds later.
    m_sp->devOp->setOscillatorVoltage(0);
    m_timer->start(SearchStepMs);
}

bool TuningSearches::startFreqSearch()
{
    SysStatus &st = m_sp->status;
    const int ratio = m_sp->para.printParaRegs.divideRatio;
    // Ratio 520 stands for 50000000 / 520 = 96153 Hz, so the search starts at 94153 Hz and its 20
    // steps reach 97953 Hz. Ratio 0 would divide by zero and takes a fixed start, which skips the
    // range check.
    const int start = ratio == 0 ? 63000 : 100000000 / (2 * ratio) - SearchFreqSpan;
    st.searchStartFreq = start;
    // A refusal comes before the running flag and the timer are touched, so no search is left half
    // started.
    if (ratio != 0 && (start < 50000 || start > 110000))
        return false;
    st.searchBestFreq = start;
    st.oscSearchRunning = 1;
    st.searchStep = 0;
    st.searchBestScore = 0;
    // The first tick scores the start frequency: it is driven from the start.
    m_sp->devOp->setDivideRatio(DivideClock / start);
    m_timer->start(SearchStepMs);
    return true;
}

void TuningSearches::step()
{
    if (!m_sp)
        return;
    const SysStatus &st = m_sp->status;
    if (st.hvDetectRunning)
        hvDataStep();
    else if (st.oscSearchRunning)
        freqSearchStep();
    else if (st.voltSearchRunning)
        voltSearchStep();
}

void TuningSearches::showStep(int n)
{
    if (m_screen.showStep)
        m_screen.showStep(n);
}

// Callers clear their running flag first, so running() no longer reports the job when the ended
// hook is called.
void TuningSearches::end()
{
    m_timer->stop();
    if (m_screen.ended)
        m_screen.ended();
}

void TuningSearches::hvDataStep()
{
    SysParaRecord &p = m_sp->para;
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    int n = st.hvDataStep;
    // Steps 0 to 8 are measured; the tick at step 9 only fills the last sample with a copy of
    // sample 8 and closes the run.
    if (n > HvRunLastStep) {
        p.hvSamples[9] = p.hvSamples[8];
        st.hvDetectRunning = 0;
        RunStatusLog::instance().addLine(PageTexts::tr("高压设置完成"));
        p.printParaRegs.printBits1 &= quint8(~HvRunFlag);
        dev->writeFpgaPrintPara(true);
        end();
        return;
    }
    dev->readFgaStatus();
    // n is the step whose level 10 * n was set on the previous tick, so the current read now
    // belongs to sample n.
    p.hvSamples[n] = n == 0 ? 0 : st.fpgaStatus.hvCurrent;
    dev->maxHighVoltageDACCtrl(0);
    dev->resumeFault();
    showStep(n);
    RunStatusLog::instance().addLine(PageTexts::tr("High voltage %1   ---  value %2").arg(n).arg(p.hvSamples[n]));
    // A high reading repeats its level once per run.
    if (p.hvSamples[n] <= HvHighReading) {
        ++n;
    } else {
        // The first reading above 30 leaves n unchanged, so its level is measured again and the
        // sample overwritten. With 35 at step 3, step 3 runs twice; a later 35 at step 5 moves
        // straight on, because the flag stays set for the whole run.
        if (st.hvDataRetried)
            ++n;
        st.hvDataRetried = 1;
    }
    st.hvDataStep = n;
    dev->highVoltageCtrl(10 * n);
    p.printParaRegs.hvLevel = quint8(10 * n);
}

bool TuningSearches::readPhaseSamples(unsigned short samples[64])
{
    const SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    dev->readPhaseDetectHighTm();
    dev->readFgaStatus();
    // Either one of the two mask bits rejects the reading. The callers then keep a score of 0,
    // which can't beat the best score.
    if (st.fpgaStatus.syncPulseWord & PhaseInvalid)
        return false;
    for (int k = 0; k < 64; ++k)
        samples[k] = sampleAt(st, k);
    return true;
}

void TuningSearches::voltSearchStep()
{
    SysParaRecord &p = m_sp->para;
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    unsigned short samples[64];
    int score = 0;
    if (readPhaseSamples(samples))
        score = *std::max_element(samples, samples + 64);
    const int k = st.searchStep;
    RunStatusLog::instance().addLine(PageTexts::tr("Oscillator voltage %1   --- 最长高电平时钟 %2").arg(2 * k).arg(score));
    // The strict comparison keeps the first of equal scores. If no reading scores above 0, the
    // best voltage stays at its starting 0.
    if (score > st.searchBestScore) {
        st.searchBestScore = score;
        st.searchBestVolt = 2 * k;
    }
    st.searchStep = k + 1;
    dev->setOscillatorVoltage(2 * st.searchStep);
    showStep(st.searchStep);
    // Steps 0 to 49 score the voltages 0 to 98. The 100 just applied is not measured and is
    // replaced by the best voltage below.
    if (st.searchStep >= VoltSearchSteps) {
        st.voltSearchRunning = 0;
        if (m_screen.showBestVolt)
            m_screen.showBestVolt(st.searchBestVolt);
        dev->setOscillatorVoltage(st.searchBestVolt);
        p.printParaRegs.oscVoltIndex = quint8(st.searchBestVolt);
        m_timer->stop();
        RunStatusLog::instance().addLine(PageTexts::tr("最佳晶振电压完成"));
        end();
    }
}

void TuningSearches::freqSearchStep()
{
    SysParaRecord &p = m_sp->para;
    SysStatus &st = m_sp->status;
    DevOp *dev = m_sp->devOp;
    unsigned short samples[64];
    int score = 0;
    if (readPhaseSamples(samples)) {
        // Sorting puts the extremes at both ends, so averaging indexes 1 to 62 drops the smallest
        // and the largest sample and one outlier can't decide the score.
        bubbleSort(samples, 64);
        int sum = 0;
        for (int k = 1; k <= 62; ++k)
            sum += samples[k];
        score = sum / 62;
    }
    const int k = st.searchStep;
    const int start = st.searchStartFreq;
    RunStatusLog::instance().addLine(
        PageTexts::tr("Oscillator Freq %1   --- 最长高电平时钟 %2").arg(start + SearchFreqStep * k).arg(score));
    if (score > st.searchBestScore) {
        st.searchBestScore = score;
        st.searchBestFreq = start + SearchFreqStep * k;
    }
    st.searchStep = k + 1;
    dev->setDivideRatio(DivideClock / (start + SearchFreqStep * st.searchStep));
    showStep(st.searchStep);
    if (st.searchStep >= FreqSearchSteps) {
        st.oscSearchRunning = 0;
        // The division truncates: a best of 95800 Hz gives ratio 521. With the nominal 96000 Hz
        // the stored fix is -200.
        const int ratio = DivideClock / st.searchBestFreq;
        const int fix = st.searchBestFreq - nominalFrequency(p.oscillatorFreq);
        if (m_screen.showFrequencyFix)
            m_screen.showFrequencyFix(fix);
        p.oscillatorFreqFix = fix;
        dev->setDivideRatio(ratio);
        p.printParaRegs.divideRatio = quint16(ratio);
        m_timer->stop();
        RunStatusLog::instance().addLine(PageTexts::tr("最佳晶振频率完成"));
        end();
    }
}
