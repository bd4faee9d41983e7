#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QFont;
class QTextDocument;
class QTextOption;

// The run-status log: numbered, time-stamped event lines of the day, kept in one document and
// in the per-day files under <home>/loginfo/. It records while the log page has it open;
// events before that are dropped. GUI thread only.
class RunStatusLog : public QObject {
    Q_OBJECT
public:
    static RunStatusLog &instance();

    static QString folder();                        // <root>/home/dov/loginfo
    static QString dayFile(const QDate &day);       // .../yyyyMMdd.txt
    static QString overflowFile(const QDate &day);  // .../yyyyMMdd_test.txt
    static QString clearedFile(const QDate &day);   // .../yyyyMMddtest.txt

    static bool ensureFolder();
    // Replaces the file whole; a power cut leaves the old or the new text. Inside a
    // SaveWorker::Background scope the write is only queued and true means that; a write that
    // fails there stands on the status line and in the run-status log (FailureNotices, through
    // SaveFileLog) until the file is written again.
    static bool writeWhole(const QString &path, const QString &text);
    // Appends the text and one line feed. Inside a SaveWorker::Background scope the save
    // worker appends, in order, and true means it is queued.
    static bool appendWithNewline(const QString &path, const QString &text, bool syncToDisk);
    // Removes the day files 5 to 12 days before "today".
    static void removeOldDayFiles(const QDate &today);
    // Appends the text as a new paragraph, as plain text.
    static void appendParagraph(QTextDocument *doc, const QString &text);
    // The paragraph's text as a document holding it gives it back as plain text.
    static QString plainParagraph(const QString &text);

    enum class Load { NoFile, Loaded, Unreadable };
    // Starts recording: today's file becomes the log's text (an unreadable one leaves it
    // empty), old day files go, and numbering goes on after the lines already there.
    Load open();
    void close();
    bool isOpen() const { return bool(m_doc); }

    // One event: "n. hh:mm:ss:" and the text, then the day file is written again. Inside a
    // Deferred scope the line keeps its time and its place but the rest waits for the event
    // loop (or the next call that reads the log).
    void addLine(QString text);

    // While one lives on the GUI thread (the control tick), adding a line only notes it: the
    // layout, the log page's view and the file save run after the tick, in order and as if
    // in a SaveWorker::Background scope.
    class Deferred {
    public:
        Deferred();
        ~Deferred();
        Deferred(const Deferred &) = delete;
        Deferred &operator=(const Deferred &) = delete;
    };
    // Writes the log's text into today's file.
    void save();
    // Appends the text to the day's "test.txt" file, empties the log and restarts numbering at 0.
    void clearCurrent();

    QString text() const;
    int nextIndex() const;
    // The log moves to the "_test.txt" file once it is laid out taller than 2000 pixels at the
    // page view's font, wrapping and width.
    void setViewLayout(const QFont &font, const QTextOption &option, qreal width);
    qreal viewHeight() const;

signals:
    void lineAdded(const QString &line);
    // The whole text was replaced (loaded, emptied).
    void textReset(const QString &text);

private:
    RunStatusLog();
    ~RunStatusLog() override;
    void reset(const QString &text);
    void record(const QDateTime &now, QString text);
    void saveAs(const QString &dayFile);
    // Records the noted lines; any call that reads or changes the log runs it first.
    void recordNoted() const;

    struct NotedLine {
        QDateTime at;
        QString text;
    };
    void layOutPending() const;

    std::unique_ptr<QTextDocument> m_doc;
    // Lines not yet in the document, and the document's plain text with them.
    mutable QStringList m_pending;
    QString m_text;
    int m_index = 0;
    QString m_lastFile;   // file of the previous save; empty after open
    mutable QList<NotedLine> m_noted;   // added in a Deferred scope, not yet recorded
    bool m_recordPosted = false;
};
