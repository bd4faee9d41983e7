/*
 * Holds what the two code elements have in common: fixed-size text fields, picture files, the
 * transfer into the print buffer and failure reports. The remote picture exists twice, in memory
 * for its readers and as a file. Saving or removing it changes the memory copy first; the file
 * work is then posted to the save worker, or done directly after the worker's queue is flushed.
 * The pending flag is atomic because it can be set from other threads, while the picture in memory
 * has no such protection.
 */
#include "print/CodeElement.h"

#include "platform/SaveFileLog.h"
#include "core/RunStatusLog.h"
#include "core/SysPara.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"
#include "platform/SaveWorker.h"
#include "print/PrintData.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QWidget>

#include <atomic>
#include <cstring>

namespace {

// Set by the Modbus service, the production server's content and the automatic time insertion.
std::atomic<quint8> s_pending{0};

QString s_lastFailure;

// The remote picture as its file holds it (GUI thread only).
QImage s_remotePicture;

QString remoteFile() { return PanelPaths::resolve(QString::fromLatin1(CodeElement::RemotePicture)); }

// Saving and removing share this key, so a later request takes the place of one still waiting.
QString remoteJobKey() { return QStringLiteral("picture:") + remoteFile(); }

} // namespace

const char *const CodeElement::DocFolder = "/home/dov/doc/";
const char *const CodeElement::RemotePicture = "/home/dov/doc/modbusQR.bmp";

std::atomic<quint8> &CodeElement::remoteFlag() { return s_pending; }

bool CodeElement::remotePending() { return s_pending.load() != 0; }

void CodeElement::setRemotePending() { s_pending = 1; }

void CodeElement::clearRemotePending() { s_pending = 0; }

void CodeElement::setText(char *field, int size, const QString &text)
{
    // Zeroing the whole field supplies the terminator and leaves no tail of a longer, earlier
    // text.
    std::memset(field, 0, size_t(size));
    if (size <= 1)
        return;
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > size - 1) {
        // Example: size 8 and three characters of three bytes each. Byte 7 continues the third
        // character, so n goes back to 6 and two whole characters remain.
        int n = size - 1;
        // Back off continuation bytes so no character is cut in two.
        while (n > 0 && (quint8(bytes[n]) & 0xC0) == 0x80)
            --n;
        bytes.truncate(n);
    }
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}

QString CodeElement::text(const char *field, int size)
{
    // strnlen stops at the field's end, so a field without a terminator is not read past its size.
    return QString::fromUtf8(field, int(strnlen(field, size_t(size))));
}

QString CodeElement::docPicture(const QString &name)
{
    QString cut = name;
    // Separators are removed before safeBaseName sees the name, so "a/b" reaches it as "ab".
    cut.remove('/');
    cut.remove('\\');
    const QString base = PanelPaths::safeBaseName(cut);
    if (base.isEmpty())
        return QString();
    return DocFolder + base;
}

bool CodeElement::savePicture(const QImage &image, const QString &panelPath)
{
    if (image.isNull() || panelPath.isEmpty())
        return false;
    QSaveFile file(PanelPaths::resolve(panelPath));
    if (!SaveFileLog::open(file))
        return false;
    // The suffix picks the image format; a path ending in a dot falls back to BMP.
    const QByteArray format = panelPath.section('.', -1).toUpper().toLatin1();
    if (!image.save(&file, format.isEmpty() ? "BMP" : format.constData())) {
        SaveFileLog::failed(file, "write");
        // Drops the partly written temporary file, so an existing picture stays as it was.
        file.cancelWriting();
        return false;
    }
    return SaveFileLog::commit(file);
}

bool CodeElement::saveRemotePicture(const QImage &image)
{
    if (image.isNull())
        return false;
    const QString file = remoteFile();
    // What a reader of the file gets: a BMP keeps no alpha, so a 32-bit picture reads back
    // as the same picture made opaque.
    if (image.format() == QImage::Format_ARGB32 && SaveWorker::inBackground()) {
        // The memory copy is made by conversion alone; the BMP encoding is left to the job, which
        // holds its own image.
        s_remotePicture = image.convertToFormat(QImage::Format_RGB32);
        // A removal or an older picture still waiting is replaced: only the newest is written.
        SaveWorker::instance().post(remoteJobKey(), [file, image] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (image.save(&buffer, "BMP"))
                SaveFileLog::write(file, bytes);
        });
        return true;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        return false;
    // Other formats may change on the way through a BMP, so the memory copy is decoded from the
    // very bytes that go to the file.
    s_remotePicture = QImage::fromData(bytes, "BMP");
    if (SaveWorker::inBackground()) {
        SaveWorker::instance().post(remoteJobKey(), [file, bytes] { SaveFileLog::write(file, bytes); });
        return true;
    }
    SaveWorker::instance().flush();   // an older picture still queued must not land after this one
    return SaveFileLog::write(file, bytes);
}

void CodeElement::removeRemotePicture()
{
    s_remotePicture = QImage();
    const QString file = remoteFile();
    if (SaveWorker::inBackground())
        SaveWorker::instance().post(remoteJobKey(), [file] { QFile::remove(file); });
    else {
        // A save still queued could otherwise bring the file back after its removal.
        SaveWorker::instance().flush();
        QFile::remove(file);
    }
}

QImage CodeElement::remotePicture() { return s_remotePicture; }

int CodeElement::topRow(const QrVar &rec, int imageHeight)
{
    // The picture stands on the record's end row: end row 40 and height 33 give top row 7. One
    // taller than the end row starts at row 0 and reaches below it.
    return qMax(0, rec.endRowPos - imageHeight);
}

int CodeElement::writeToBuffer(SysPara *sp, const QImage &image, const QrVar &rec)
{
    if (!sp)
        return 0;
    SysStatus &s = sp->status;
    quint8 *buf = PrintData::current(s);
    const int cols = PrintData::currentColumns(s);
    // In double width the columns between the written ones are left untouched.
    const int step = s.doubleWidth ? 2 : 1;

    if (image.isNull()) {
        // A null image has no size of its own, so the box comes from the record, which must still
        // hold the extent of the code to be cleared.
        const int top = qMax(0, rec.startRowPos);
        for (int x = 0; x < rec.width; ++x)
            for (int y = top; y < rec.endRowPos; ++y)
                PrintData::setDot(buf, cols, rec.startColPos + step * x, y, false);
        return 0;
    }

    const int top = topRow(rec, image.height());
    for (int x = 0; x < image.width(); ++x) {
        const int col = rec.startColPos + step * x;
        if (col < 0 || col >= cols)
            continue;
        for (int y = 0; y < image.height(); ++y) {
            const int row = top + y;
            if (row >= PrintData::Rows)
                break;
            // The match is exact: even the near-black 0xFF010101 clears the dot.
            PrintData::setDot(buf, cols, col, row, image.pixel(x, y) == 0xFF000000u);
        }
    }
    return image.width();
}

void CodeElement::reportFailure(QWidget *parent, const QString &text, bool interactive)
{
    qWarning().noquote() << text;
    if (interactive) {
        MessageBoxService::warning(parent, tr("警告"), text);
        return;
    }
    // Only the last reported text is remembered, so A, B, A gives three lines but A, A gives one.
    if (text == s_lastFailure)
        return;
    s_lastFailure = text;
    RunStatusLog::instance().addLine(text);
}
