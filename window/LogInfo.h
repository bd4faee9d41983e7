#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

class MyFileDialog;
class QTextEdit;

namespace Ui {
class LogInfo;
}

// The log page: the day's run-status events (core's RunStatusLog, which records while the
// page has it open), stored day files and version information.
class LogInfo : public QWidget {
    Q_OBJECT
public:
    explicit LogInfo(QWidget *parent = nullptr);
    ~LogInfo() override;

    // The run-status log's entry points (GUI thread only).
    static void setRunStatusText(QString text);
    static void saveRunStatusText();

    // Fills the version view of the page (serial number, software and FPGA version, kernel).
    static void showMachineInformation(QString serialNumber, QString softwareVersion, QString fpgaVersion);

    // Clears the current view into the day's "test.txt" file and restarts numbering at 0.
    void clearCurrentView();
    // Shows the built-in change history in the version view.
    void onReadRecorder();
    // Empties a folder, keeping the logger's folder of today; removes emptied sub-folders.
    void deleteDirectoryContents(const QDir &folder);

    MyFileDialog *historyFileDialog() const { return m_fileDialog; }
    QString historyFilePath() const { return m_historyPath; }
    QTextEdit *currentView() const;
    QTextEdit *historyView() const;
    QTextEdit *versionView() const;

public slots:
    void readRunStatusText();
    void on_pushButtonClearCurrent_pressed();
    void on_pushButtonPreState_pressed();
    void onOpen_FIle_select();
    void on_pushButtonExportFile_pressed();
    void on_pushButtonClear_pressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLine(const QString &line);
    void tellViewLayout();

    Ui::LogInfo *ui;
    MyFileDialog *m_fileDialog = nullptr;
    QString m_historyPath;
};
