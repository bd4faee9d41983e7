#pragma once

#include <QObject>

#include <functional>

class ClockTimer;
class SysPara;

// Sorts count 16-bit values in place, ascending.
void bubbleSort(unsigned short *values, int count);

// The tuning page's searches, one step per timer tick: the high-voltage current run (a level
// each second, its currents into the record), the crystal-voltage search (50 voltages, 6 s
// each) and the crystal-frequency search (20 frequencies 200 Hz apart, 6 s each), each ending
// with its best value in the record. The page asks and checks first; what it shows goes
// through the Screen hooks.
class TuningSearches : public QObject {
    Q_OBJECT
public:
    struct Screen {
        std::function<void(int)> showStep;         // the progress value
        std::function<void()> ended;               // progress away, buttons again
        std::function<void(int)> showBestVolt;     // crystal voltage found
        std::function<void(int)> showFrequencyFix; // crystal frequency correction found
    };
    enum { DivideClock = 50000000, VoltSearchSteps = 50, FreqSearchSteps = 20, HvDataSteps = 10 };

    explicit TuningSearches(SysPara *sp, QObject *parent = nullptr);

    void setScreen(Screen screen) { m_screen = std::move(screen); }

    // Nominal crystal frequency (Hz) of a frequency choice; 0 for an unknown one.
    static int nominalFrequency(int index);

    // A search or the high-voltage current run is going.
    bool running() const;
    // Printing and high voltage off before a crystal search.
    void quietHead();
    void startHvData();
    void startVoltSearch();
    // False when the start frequency (2 kHz below the present one) is out of range; it stays
    // in the status either way.
    bool startFreqSearch();

    // One step of the running search.
    void step();

    ClockTimer *timer() const { return m_timer; }

private:
    void hvDataStep();
    void voltSearchStep();
    void freqSearchStep();
    // Reads the phase detection and the status; false when the FPGA marks the detection
    // invalid (samples then untouched).
    bool readPhaseSamples(unsigned short samples[64]);
    void showStep(int n);
    void end();

    SysPara *m_sp;
    Screen m_screen;
    ClockTimer *m_timer;
};
