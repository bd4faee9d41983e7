#include "core/RunStatusLog.h"

#include "platform/ClockService.h"
#include "platform/SaveFileLog.h"
#include "platform/PanelPaths.h"
#include "platform/SaveWorker.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <atomic>
#include <memory>
#include <utility>
#include <unistd.h>

namespace {
thread_local int t_deferred = 0;
}

RunStatusLog::Deferred::Deferred() { ++t_deferred; }
RunStatusLog::Deferred::~Deferred() { --t_deferred; }

RunStatusLog::RunStatusLog() = default;
RunStatusLog::~RunStatusLog() = default;

RunStatusLog &RunStatusLog::instance()
{
    static RunStatusLog log;
    return log;
}

QString RunStatusLog::folder() { return PanelPaths::resolve("/home/dov/loginfo"); }

QString RunStatusLog::dayFile(const QDate &day) { return folder() + "/" + day.toString("yyyyMMdd") + ".txt"; }

QString RunStatusLog::overflowFile(const QDate &day)
{
    return folder() + "/" + day.toString("yyyyMMdd") + "_test.txt";
}

QString RunStatusLog::clearedFile(const QDate &day)
{
    return folder() + "/" + day.toString("yyyyMMdd") + "test.txt";
}

bool RunStatusLog::ensureFolder() { return QDir().mkpath(folder()); }

bool RunStatusLog::writeWhole(const QString &path, const QString &text)
{
    // Written by the save worker, which also encodes the text; a newer text of the same file
    // still waiting replaces the older one. The caller waits unless it runs in a
    // SaveWorker::Background scope (the tick).
    auto ok = std::make_shared<std::atomic<bool>>(true);
    SaveWorker::instance().post(QStringLiteral("runstatus:") + path, [path, ok, text] {
        const QByteArray data = text.toUtf8();
        QSaveFile f(path);
        *ok = SaveFileLog::open(f) && f.write(data) == data.size() && SaveFileLog::commit(f);
    });
    if (SaveWorker::inBackground())
        return true;
    SaveWorker::instance().flush();
    return ok->load();
}

bool RunStatusLog::appendWithNewline(const QString &path, const QString &text, bool syncToDisk)
{
    auto append = [path, text, syncToDisk] {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        const bool ok = f.write((text + "\n").toUtf8()) >= 0 && f.flush();
        if (syncToDisk)
            ::fsync(f.handle());
        return ok;
    };
    // Inside the tick or a hand-over the worker appends (no key: every append is kept, in order).
    if (SaveWorker::inBackground()) {
        SaveWorker::instance().post(QString(), [append] { append(); });
        return true;
    }
    SaveWorker::instance().flush();   // appends still queued go first
    return append();
}

void RunStatusLog::removeOldDayFiles(const QDate &today)
{
    for (int age = 5; age <= 12; ++age) {
        const QString path = dayFile(today.addDays(-age));
        if (QFile::exists(path))
            QFile::remove(path);
    }
}

QString RunStatusLog::plainParagraph(const QString &text)
{
    // As the document takes the text (a CR LF pair, a lone CR or LF and a paragraph
    // separator each end a paragraph) and gives it back as plain text.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        switch (c) {
        case u'\r':
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += u'\n';
            break;
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0:   // frame start
        case 0xfdd1:   // frame end
            out += u'\n';
            break;
        case QChar::Nbsp:
            out += u' ';
            break;
        default:
            out += QChar(c);
        }
    }
    return out;
}

void RunStatusLog::appendParagraph(QTextDocument *doc, const QString &text)
{
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    if (!doc->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
}

RunStatusLog::Load RunStatusLog::open()
{
    recordNoted();
    m_doc = std::make_unique<QTextDocument>();
    m_doc->setUndoRedoEnabled(false);
    m_pending.clear();
    m_text.clear();
    m_lastFile.clear();
    ensureFolder();
    const QDate today = ClockService::instance().today();
    QFile f(dayFile(today));
    Load load = Load::NoFile;
    if (f.exists()) {
        load = Load::Unreadable;
        if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            m_doc->setPlainText(QString::fromUtf8(f.readAll()));
            m_text = m_doc->toPlainText();
            load = Load::Loaded;
        }
    }
    removeOldDayFiles(today);
    // Numbering goes on after the lines already in today's file.
    m_index = m_doc->isEmpty() ? 1 : m_doc->blockCount() + 1;
    emit textReset(text());
    return load;
}

void RunStatusLog::close()
{
    recordNoted();
    m_doc.reset();
    m_pending.clear();
    m_text.clear();
    m_lastFile.clear();
    m_index = 0;
}

QString RunStatusLog::text() const
{
    recordNoted();
    return m_doc ? m_text : QString();
}

int RunStatusLog::nextIndex() const
{
    recordNoted();
    return m_index;
}

void RunStatusLog::reset(const QString &text)
{
    m_pending.clear();
    m_doc->setPlainText(text);
    m_text = m_doc->toPlainText();
    emit textReset(text);
}

void RunStatusLog::layOutPending() const
{
    if (!m_doc)
        return;
    const QStringList lines = std::exchange(m_pending, {});
    for (const QString &line : lines)
        appendParagraph(m_doc.get(), line);
}

void RunStatusLog::addLine(QString text)
{
    if (!m_doc)
        return;
    const QDateTime now = ClockService::instance().now();
    if (t_deferred > 0) {
        m_noted.append({now, std::move(text)});
        if (!m_recordPosted) {
            m_recordPosted = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_recordPosted = false;
                    recordNoted();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    recordNoted();
    record(now, std::move(text));
}

void RunStatusLog::recordNoted() const
{
    if (m_noted.isEmpty())
        return;
    auto *self = const_cast<RunStatusLog *>(this);
    const QList<NotedLine> lines = std::exchange(m_noted, {});
    // Noted inside the tick, where the saves went to the worker without waiting.
    SaveWorker::Background saves;
    for (const NotedLine &line : lines)
        self->record(line.at, line.text);
}

void RunStatusLog::record(const QDateTime &now, QString text)
{
    if (!m_doc)
        return;
    const QString todayName = dayFile(now.date());

    // First event of a new day: the old day's lines stay in the old day's file,
    // the new day's file starts with this event.
    if (!m_lastFile.isEmpty() && m_lastFile != todayName) {
        ensureFolder();
        writeWhole(m_lastFile, this->text());
        reset(QString());
        m_lastFile.clear();
    }

    if (viewHeight() > 2000) {
        ensureFolder();
        appendWithNewline(overflowFile(now.date()), this->text(), false);
        reset(QString());
    }
    const int n = m_index++;
    text.insert(0, QString("%1. %2:").arg(n).arg(now.toString("hh:mm:ss")));
    // The line is laid out (for the height) when the event loop runs next, or when the height
    // is asked for: a hand-over that logs does not wait for it.
    if (!m_doc->isEmpty() || !m_pending.isEmpty())
        m_text += u'\n';
    m_text += plainParagraph(text);
    m_pending << text;
    if (m_pending.size() == 1)
        QTimer::singleShot(0, this, [this] { layOutPending(); });
    emit lineAdded(text);
    // The file of the line's own day: a noted line may be recorded after midnight.
    saveAs(todayName);
}

void RunStatusLog::save()
{
    recordNoted();
    if (m_doc)
        saveAs(dayFile(ClockService::instance().today()));
}

void RunStatusLog::saveAs(const QString &name)
{
    ensureFolder();
    writeWhole(name, text());
    m_lastFile = name;
}

void RunStatusLog::clearCurrent()
{
    recordNoted();
    if (!m_doc)
        return;
    ensureFolder();
    appendWithNewline(clearedFile(ClockService::instance().today()), text(), true);
    reset(QString());
    m_index = 0;
    save();
}

void RunStatusLog::setViewLayout(const QFont &font, const QTextOption &option, qreal width)
{
    recordNoted();
    if (!m_doc)
        return;
    layOutPending();
    m_doc->setDefaultFont(font);
    m_doc->setDefaultTextOption(option);
    m_doc->setTextWidth(qMax<qreal>(1, width));
}

qreal RunStatusLog::viewHeight() const
{
    recordNoted();
    if (!m_doc)
        return 0;
    layOutPending();
    // The layout works incrementally; asking for the last block's place lays out the whole text.
    return m_doc->documentLayout()->blockBoundingRect(m_doc->lastBlock()).bottom();
}
