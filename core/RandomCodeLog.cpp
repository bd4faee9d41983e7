/*
 * Stores printed codes on the panel until they can be moved to a USB stick. collect() reads a
 * block through the injected reader, converts it to text and appends it to one log; past the size
 * limit it sets that log aside and raises the caller's counter. exportLogs() goes by that counter,
 * the log size or a force flag to decide whether to move the files.
 */
#include "core/RandomCodeLog.h"

#include "platform/ClockService.h"
#include "platform/PanelPaths.h"
#include "platform/UsbStick.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString stamp() { return ClockService::instance().now().toString("yyMMddhhmmss"); }

// "<folder>/<base>.txt", or "<base>_N.txt" when that name is taken (two in one second).
QString freeName(const QString &folder, const QString &base)
{
    QString name = folder + "/" + base + ".txt";
    for (int n = 1; QFileInfo::exists(name); ++n)
        name = folder + "/" + base + "_" + QString::number(n) + ".txt";
    return name;
}

// Rename, or copy and remove across file systems.
bool moveFile(const QString &from, const QString &to)
{
    if (QFile::rename(from, to))
        return true;
    qWarning() << "random codes: cannot move" << from << "to" << to;
    return false;
}
} // namespace

RandomCodeLog::RandomCodeLog(FpgaRead read) : m_read(std::move(read)) {}

QString RandomCodeLog::logPath() { return PanelPaths::resolve("/home/dov/Xrand2.txt"); }

QByteArray RandomCodeLog::codesText(const QByteArray &codes, int digits)
{
    QByteArray text;
    // With digits 4, first is 12, so nibbles 12 to 15 of each code are kept, high nibble of a byte
    // first. Values 10 to 15 come out as ':' to '?', not as letters.
    const int first = 16 - digits;
    int nibble = 0;
    for (const char c : codes) {
        for (const int value : {(quint8(c) >> 4) & 0xF, quint8(c) & 0xF}) {
            const int p = nibble++ % 16;
            if (p < first)
                continue;
            text.append(char(0x30 + value));
            if (p == 15)
                text.append(' ');
        }
    }
    return text;
}

void RandomCodeLog::collect(int count, int digits, quint8 &exportCount)
{
    if (count <= 0 || count > maxCodes)
        return;
    QByteArray codes(count * bytesPerCode, '\0');
    // Without a reader the buffer stays zero and is logged as 0 digits.
    if (m_read)
        m_read(codeAddress, reinterpret_cast<unsigned char *>(codes.data()), int(codes.size()));
    const QByteArray text = codesText(codes, digits);

    QFile log(logPath());
    if (!log.open(QIODevice::ReadWrite)) {
        qWarning() << "random codes: cannot open" << log.fileName() << log.errorString();
        return;
    }
    // Opening with ReadWrite keeps the content but starts at offset 0; without the seek the new
    // text would overwrite the oldest codes.
    log.seek(log.size());
    log.write(text);
    const qint64 size = log.size();
    log.close();

    if (size > setAsideBytes) {
        // 10 is above exportDueCount, so the next exportLogs() is due even with the full log moved
        // away.
        exportCount = setAsideCount;
        moveFile(log.fileName(), freeName(PanelPaths::home(), "rand" + stamp()));
    }
}

RandomCodeLog::Export RandomCodeLog::exportLogs(char force, quint8 &exportCount)
{
    const QString log = logPath();
    const bool due = exportCount >= exportDueCount || force != 0 || QFileInfo(log).size() > setAsideBytes;
    if (!due)
        return Export::NotDue;
    if (!UsbStick::isMounted()) {
        qWarning() << "random codes: no USB stick at /udisk, nothing exported";
        return Export::NoStick;
    }

    const QString stick = PanelPaths::resolve("/udisk");
    bool ok = true;
    if (QFileInfo::exists(log))
        ok = moveFile(log, freeName(stick, "rand" + stamp())) && ok;
    const QDir home(PanelPaths::home());
    // The move stands before "&& ok" so that one failure does not keep the remaining files from
    // being tried.
    for (const QString &name : home.entryList({"rand*.txt"}, QDir::Files, QDir::Name))
        ok = moveFile(home.filePath(name), freeName(stick, QFileInfo(name).completeBaseName())) && ok;

    // After a failure a counter of 6 or more stays, which keeps the next call due.
    if (ok && exportCount >= exportDueCount)
        exportCount = 0;
    return ok ? Export::Done : Export::Failed;
}

QString RandomCodeLog::exportMessage(Export result)
{
    switch (result) {
    case Export::NoStick: return tr("未检测到U盘，随机码文件未导出!");
    case Export::Failed: return tr("随机码文件导出U盘失败!");
    case Export::NotDue:
    case Export::Done:
        break;
    }
    return tr("随机码文件导出完成.");
}
