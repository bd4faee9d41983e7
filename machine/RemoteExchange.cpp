#include "machine/RemoteExchange.h"

#include "core/DevOp.h"
#include "core/SysPara.h"
#include "platform/FileTransfer.h"
#include "net/ModbusTcp.h"
#include "net/filetranseceiver.h"
#include "machine/OperatorPrompt.h"
#include "platform/fpga/FpgaDigits.h"
#include "platform/PanelPaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

enum : int {
    InAck = 0,
    InTag = 1,
    InFileName = 2,
    InPrintState = 52,
    InRedAlarm = 53,
    InCalendar = 54,
    InCounter1 = 58,
    InCounter2 = 60,
    InCounter1End = 62,
    InCounter2End = 64,
    InCounter2Repeat = 67,
    InCounter2Start = 74,
    InRows = 80,
    InColumns = 82,
    InProductCount = 84,
    InAlwaysOne = 86,

    HoldTag = 0,
    HoldFileName = 56,
    HoldReloadFlags = 111,
    HoldCounter1Start = 112,
    HoldCounter2Current = 114,
    HoldCounter1End = 116,
    HoldCounter2End = 118,
    HoldCounter2Step = 121,
    HoldCounter1Step = 122,
    HoldCounter2Repeat = 124,
    HoldCounter2Start = 128,
};

const int NameBytes = 100;   // at most 99 bytes of name and the end mark

// The name's bytes and a 0 into registers from "first", the first byte in the low half;
// bytes after the end mark keep what they hold.
template <typename Block>
void putName(Block &block, int first, const QString &name)
{
    QByteArray bytes = name.toUtf8();
    if (bytes.size() > NameBytes - 1) {
        int cut = NameBytes - 1;
        while (cut > 0 && (quint8(bytes[cut]) & 0xC0) == 0x80)   // not inside a character
            --cut;
        bytes.truncate(cut);
    }
    bytes.append('\0');
    for (int b = 0; b < bytes.size(); ++b) {
        const int reg = first + b / 2;
        const quint16 w = block.get(reg);
        const quint16 v = quint8(bytes[b]);
        block.set(reg, (b % 2) ? quint16((w & 0x00FF) | (v << 8)) : quint16((w & 0xFF00) | v));
    }
}

} // namespace

RemoteExchange::RemoteExchange(SysPara *sysPara, QObject *parent)
    : QObject(parent), m_sysPara(sysPara)
{
}

void RemoteExchange::setFileServer(FileTranseceiver *service) { m_fileServer = service; }

int RemoteExchange::modbusStatus() const
{
    return m_modbus ? m_modbus->getModbusStatus() : -1;
}

QString RemoteExchange::messageFileName() const
{
    const char *path = m_sysPara->para.lastMessagePath;
    const int len = int(strnlen(path, sizeof m_sysPara->para.lastMessagePath));
    return QFileInfo(QString::fromUtf8(path, len)).fileName();
}

void RemoteExchange::presetModbusBlocks()
{
    m_sysPara->modbusParas.clear();
    m_sysPara->modbusStatus.set(InAlwaysOne, 1);
    putName(m_sysPara->modbusParas, HoldFileName, messageFileName());
}

bool RemoteExchange::acknowledgeCode()
{
    SysStatus &st = m_sysPara->status;
    const quint32 count = st.fpgaStatus.productCount;
    if (count == m_lastProductCount && st.remoteCodeAck == 0)
        return false;
    st.remoteCodeAck = 0;
    m_lastProductCount = count;
    // A request that was refused stays not done until the next one.
    if (!st.remoteCodeRefused) {
        m_sysPara->modbusStatus.set(InTag, m_sysPara->modbusParas.get(HoldTag));
        m_sysPara->modbusStatus.set(InAck, 1);
    }
    return true;
}

void RemoteExchange::refreshModbusStatus()
{
    if (modbusStatus() != 1) {
        qDebug("refresh get modbus error");
        return;
    }
    ModbusPrintStatus &in = m_sysPara->modbusStatus;
    const SysParaRecord &p = m_sysPara->para;
    const SysStatus &st = m_sysPara->status;

    putName(in, InFileName, messageFileName());
    in.set(InPrintState, quint16(m_printState ? m_printState() : 0));

    // 54..57: the first 8 calendar read-back bytes as read. Registers 66, 68..73 and
    // 76..79 have no meaning and read 0.
    for (int r = 0; r < 4; ++r)
        in.set(InCalendar + r, quint16(st.calendarReadBack[2 * r] | (st.calendarReadBack[2 * r + 1] << 8)));
    for (int r = 66; r <= 79; ++r)
        in.set(r, 0);

    quint32 cnt1 = 0, cnt2 = 0;
    std::memcpy(&cnt1, st.calendarReadBack + 8, 4);
    std::memcpy(&cnt2, st.calendarReadBack + 12, 4);
    in.set32(InCounter1, FpgaDigits::readBack(cnt1));
    in.set32(InCounter2, FpgaDigits::readBack(cnt2));

    in.set32(InProductCount, st.fpgaStatus.productCount);
    in.set32(InCounter1End, quint32(p.counter1.end));
    in.set(InCounter2Repeat, quint16(p.counter2.repeat));
    in.set32(InCounter2End, quint32(p.counter2.end));
    in.set32(InCounter2Start, quint32(p.counter2.start));
    in.set(InRedAlarm, quint16(m_redAlarm ? m_redAlarm() : 0));
    in.set32(InRows, quint32(p.alterHalf != 0 ? st.alterRows : st.currPrintRow));
    in.set32(InColumns, quint32(st.printWidth));
}

void RemoteExchange::onModbusWriteCalendar()
{
    if (modbusStatus() == -1) {
        qDebug("get modbus error");
        return;
    }
    const ModbusPrintParas &h = m_sysPara->modbusParas;
    SysParaRecord &p = m_sysPara->para;
    SysStatus &st = m_sysPara->status;

    // Counter 1's start value is also its current value; its repeat count is not in the block.
    p.counter1.start = qint32(h.get32(HoldCounter1Start));
    p.counter1.current = p.counter1.start;
    p.counter2.current = qint32(h.get32(HoldCounter2Current));
    p.counter1.end = qint32(h.get32(HoldCounter1End));
    p.counter2.end = qint32(h.get32(HoldCounter2End));
    p.counter2.step = qint32(h.get(HoldCounter2Step));
    p.counter1.step = qint32(h.get32(HoldCounter1Step));
    p.counter2.repeat = qint32(h.get32(HoldCounter2Repeat));
    p.counter2.start = qint32(h.get32(HoldCounter2Start));

    const quint16 flags = h.get(HoldReloadFlags);
    if (flags & 0x2)
        st.cnt2Loaded = 0;
    if (flags & 0x1)
        st.cnt1Loaded = 0;

    if (m_sysPara->devOp)
        m_sysPara->devOp->writeFpgaCalandar(false);
    emit updataPara2UI();
}

void RemoteExchange::recievedFile2Save(QString fileName)
{
    if (!m_prompt || !m_prompt->confirm(tr("提示"), tr("是否接收新的信息!"))) {
        if (m_fileServer)
            m_fileServer->receivedFiles().drop(fileName);
        return;
    }

    // A plain file name only: the upload stays in /tmp, the copy lands in the document folder.
    if (!FileTranseceiver::isPlainName(fileName)) {
        qWarning() << "received file name refused:" << fileName;
        if (m_fileServer)
            m_fileServer->receivedFiles().drop(fileName);
        return;
    }
    const QString sourceName = "/tmp/" + fileName;
    const QString saveName = QString::fromLatin1(SysPara::DocFolder) + fileName;
    qDebug() << "sourceName " << sourceName;
    qDebug() << "saveName " << saveName;

    // The stored message is replaced whole or not at all: a reader or a power cut sees the old
    // file or the new one, never a missing or partial one. The copy is the newest upload of
    // the name; no upload replaces it while it is copied.
    const QString source = PanelPaths::resolve(sourceName), target = PanelPaths::resolve(saveName);
    const bool stored = m_fileServer ? m_fileServer->receivedFiles().take(fileName, source, target)
                                     : FileTransfer::copyReplacing(source, target);
    if (!stored)
        qWarning() << "received file not stored:" << sourceName;
    emit openFile(saveName, false);
}
