#pragma once

#include <QString>
#include <QWidget>

class QTabWidget;
class QTextEdit;

// The log page; its static members are the run-status event log of the whole program.
class LogInfo : public QWidget {
    Q_OBJECT
public:
    explicit LogInfo(QWidget *parent = nullptr);
    ~LogInfo() override;

    // The one entry point of the run-status log (GUI thread only).
    static void setRunStatusText(QString text);
    static void saveRunStatusText();

    static QTextEdit *textEdit;
    static int runStatusTextIndex;

    // Clears the current view into the day's "test.txt" file and restarts numbering at 0.
    void clearCurrentView();

public slots:
    void readRunStatusText();

protected:
    QTabWidget *tabWidget = nullptr;
    QWidget *tabCurrent = nullptr;

private:
    static qreal viewHeight();   // height of the laid-out view in pixels
    static QString r_fileName;
};
