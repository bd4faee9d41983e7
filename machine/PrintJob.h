#pragma once

#include <QObject>
#include <QString>
#include <functional>

class OperatorPrompt;
class PrintDataSource;
class SysPara;

// The print job: start (checks, render, width and print-time checks, hand-over, print command
// 1), pause/resume (print command 2 both ways) and stop (print commands from printCtrl2 and
// 0). All of them do nothing while the reclaim tank is not open. What only the view can do
// goes through its print-data source, boxes through the operator prompt. GUI thread only.
//
//   state     printOn  printRunning  FPGA print command
//   stopped   false    false         0
//   printing  true     true          1
//   paused    true     false         2
class PrintJob : public QObject {
    Q_OBJECT
public:
    enum class State { Stopped, Printing, Paused };
    Q_ENUM(State)

    // store may be null until bindSysPara(); the commands then do nothing.
    explicit PrintJob(SysPara *store, QObject *parent = nullptr);
    void bindSysPara(SysPara *store) { m_store = store; }
    // Not owned; null: nothing rendered or shown, no box.
    void setSource(PrintDataSource *source) { m_source = source; }
    void setPrompt(OperatorPrompt *prompt) { m_prompt = prompt; }
    // The main screen's status line.
    void setStatusLine(std::function<void(const QString &)> statusLine) { m_statusLine = std::move(statusLine); }

    State state() const { return m_state; }
    bool printOn() const { return m_state != State::Stopped; }        // running or paused
    bool printRunning() const { return m_state == State::Printing; }  // running, not paused
    // The print state others see (the Modbus status block, the control loop): 1 printing,
    // 2 paused, 3 stopped.
    int printStatus() const;
    // Takes a state as given, with no command: rigs that stand in for the commands use it.
    void setState(State state);

    void start();
    void pause();
    void stop();

    // Time to print the message in ms, for delay triggering counted from start to start.
    static int printTimeMs(int rows, int printModeReg, quint32 colDelay, int colRepeatCnt, int printWidth,
                           int divideRatio);

signals:
    void stateChanged(PrintJob::State state);

private:
    bool tankOpen() const;
    void runStatus(const QString &text);
    void tellError(const QString &text, bool critical);
    void randomExportPrompt();
    bool fitsBuffer();
    bool fitsTriggerInterval();

    SysPara *m_store;
    PrintDataSource *m_source = nullptr;
    OperatorPrompt *m_prompt = nullptr;
    std::function<void(const QString &)> m_statusLine;
    State m_state = State::Stopped;
};
