#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

class QTextEdit;
class MyFileDialog;

namespace Ui {
class LogInfo;
}

// The log page: the day's run-status events, stored day files and version information.
// Its static members are the run-status event log of the whole program.
class LogInfo : public QWidget {
    Q_OBJECT
public:
    explicit LogInfo(QWidget *parent = nullptr);
    ~LogInfo() override;

    // The one entry point of the run-status log (GUI thread only).
    static void setRunStatusText(QString text);
    static void saveRunStatusText();

    // Fills the version view (serial number, software and FPGA version, kernel).
    static void showMachineInformation(QString serialNumber, QString softwareVersion, QString fpgaVersion);

    static QTextEdit *textEdit;          // current-state view
    static QTextEdit *textEdit2;         // history view
    static QTextEdit *textEditMachInfo;  // version view
    static int runStatusTextIndex;

    // Clears the current view into the day's "test.txt" file and restarts numbering at 0.
    void clearCurrentView();
    // Shows the built-in change history in the version view.
    void onReadRecorder();
    // Empties a folder, keeping the logger's folder of today; removes emptied sub-folders.
    void deleteDirectoryContents(const QDir &folder);

    MyFileDialog *historyFileDialog() const { return m_fileDialog; }
    QString historyFilePath() const { return m_historyPath; }

public slots:
    void readRunStatusText();
    void on_pushButtonClearCurrent_pressed();
    void on_pushButtonPreState_pressed();
    void onOpen_FIle_select();
    void on_pushButtonExportFile_pressed();
    void on_pushButtonClear_pressed();

private:
    Ui::LogInfo *ui;
    MyFileDialog *m_fileDialog = nullptr;
    QString m_historyPath;

    static qreal viewHeight();   // height of the laid-out view in pixels
    static QString r_fileName;
};
