/*
 * Runs a polled serial line that carries a Modbus gauge, a Modbus text display and status frames.
 * uart2Init opens the port and sets the store's open flag, which both sending and receiving depend
 * on. recUart2 has to be called repeatedly: it gathers bytes until a call finds none waiting, then
 * hands the buffer to readCom, which updates the store or the gauge value. DatToDisp and
 * DatToDisp2 turn those values into display frames.
 */
#include "core/Uart2Link.h"

#include "platform/ModbusCrc.h"

#include "core/SerialLinkPort.h"
#include "core/Uart2Store.h"

#include <QDebug>
#include <QFileInfo>
#include <QSerialPort>
#include <cstring>

// RecDim sends this as it stands, without GetCRC, so any change to the request needs its last two
// bytes worked out again.
const QByteArray Uart2Link::gaugeQuery = QByteArray::fromHex("020300610001d5e7");
const QByteArray Uart2Link::initText = QByteArrayLiteral("Uart Init ok.");

namespace {
constexpr quint8 displaySlave = 0x01;
constexpr quint8 gaugeSlave = 0x02;
constexpr quint8 fnReadHolding = 0x03;
constexpr quint8 fnWriteMultiple = 0x10;
constexpr int textBytes = 10;

// Function 16 to the display: registers from 0, the 10 text bytes, then the value bytes.
QByteArray displayFrame(const unsigned char *text, const unsigned char *value, int valueBytes)
{
    const int payload = textBytes + valueBytes;
    QByteArray f;
    f.reserve(7 + payload + 2);
    f.append(char(displaySlave));
    f.append(char(fnWriteMultiple));
    f.append('\0');
    f.append('\0');
    f.append('\0');
    // Registers hold two bytes, so the payload must be even: 10 text and 2 value bytes give 6
    // registers and a byte count of 12.
    f.append(char(payload / 2));
    f.append(char(payload));
    f.append(reinterpret_cast<const char *>(text), textBytes);
    f.append(reinterpret_cast<const char *>(value), valueBytes);
    unsigned char crc[2];
    // The CRC covers everything appended so far, so it comes last; GetCRC puts the low byte first.
    Uart2Link::GetCRC(reinterpret_cast<const unsigned char *>(f.constData()), int(f.size()), crc);
    f.append(char(crc[0]));
    f.append(char(crc[1]));
    return f;
}
} // namespace

Uart2Link::Uart2Link(Uart2Store *store, const QString &panelPortName) : m_store(store), m_portName(panelPortName)
{
}

Uart2Link::~Uart2Link() = default;

void Uart2Link::GetCRC(const unsigned char *data, int length, unsigned char *out)
{
    const quint16 crc = ModbusCrc::crc16(data, length);
    out[0] = quint8(crc & 0xFF);
    out[1] = quint8(crc >> 8);
}

bool Uart2Link::ValidCRC(const unsigned char *frame, int length)
{
    return length >= 2 && ModbusCrc::valid(QByteArray(reinterpret_cast<const char *>(frame), length));
}

QByteArray Uart2Link::fitDisplayBytes(const QByteArray &text, int maxBytes)
{
    // With a limit of 10, nine ASCII letters and a two-byte character are cut after its first
    // byte; that byte is dropped and a space fills the place.
    QByteArray out = text.left(maxBytes);
    // Drop a last character whose UTF-8 sequence does not fit completely.
    int lead = int(out.size()) - 1;
    while (lead >= 0 && (quint8(out.at(lead)) & 0xC0) == 0x80)
        --lead;
    // The index is -1 for empty text or when only continuation bytes were found; such text is just
    // padded.
    if (lead >= 0) {
        const quint8 c = quint8(out.at(lead));
        const int need = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        if (lead + need > out.size())
            out.truncate(lead);
    }
    return out.leftJustified(maxBytes, ' ', true);
}

QByteArray Uart2Link::displayText(const QByteArray &messagePath)
{
    const QString name = QFileInfo(QString::fromUtf8(messagePath)).fileName();
    // Only the last extension goes, so "job.12.prn" shows as "job.12"; a name without a dot shows
    // as blanks.
    const int dot = int(name.lastIndexOf('.'));
    return fitDisplayBytes(dot < 0 ? QByteArray() : name.left(dot).toUtf8(), textBytes);
}

// Reads each hex digit as a decimal one: 0x00001234 gives 1234. A digit above 9 makes the whole
// result 0, the same as a true zero count.
quint32 Uart2Link::fromDigits(quint32 digits)
{
    quint32 value = 0;
    for (int shift = 28; shift >= 0; shift -= 4) {
        const quint32 d = (digits >> shift) & 0xF;
        if (d > 9)
            return 0;
        value = value * 10 + d;
    }
    return value;
}

bool Uart2Link::canSend() const
{
    // The flag alone is not enough, because uart2Init leaves it unchanged when opening fails.
    return m_store->uart2Open() == 1 && m_uart2Port && m_uart2Port->isOpen();
}

void Uart2Link::uart2Init()
{
    qDebug() << "UART2 " << m_initCount++ << m_uart2Port.get();
    if (!m_uart2Port)
        m_uart2Port = SerialLinkPort::create(m_portName);
    // Also serves as a restart: an existing port object is kept, closed and opened again.
    if (m_uart2Port->isOpen())
        m_uart2Port->close();
    if (!SerialLinkPort::openPolled(m_uart2Port.get(), QSerialPort::Baud9600)) {
        qDebug() << "Uart2 is not open!";
        return;
    }
    // Must precede the greeting, since canSend drops output until the flag is 1.
    m_store->setUart2Open(1);
    sendCom(QString::fromLatin1(initText));
}

void Uart2Link::sendCom(const char *buf, int len)
{
    if (!canSend() || !buf || len <= 0)
        return;
    SerialLinkPort::writeNow(m_uart2Port.get(), QByteArray(buf, len));
}

void Uart2Link::sendCom(const QString &s)
{
    const QByteArray bytes = s.toLatin1();
    sendCom(bytes.constData(), int(bytes.size()));
}

void Uart2Link::SmallDisp(const unsigned char *text, const unsigned char *value)
{
    const QByteArray f = displayFrame(text, value, 2);
    sendCom(f.constData(), int(f.size()));
}

void Uart2Link::BigDisp(const unsigned char *text, const unsigned char *value)
{
    const QByteArray f = displayFrame(text, value, 4);
    sendCom(f.constData(), int(f.size()));
}

// Only sends the query; the answer arrives through later recUart2 calls.
void Uart2Link::RecDim()
{
    if (!m_uart2Port)
        uart2Init();
    sendCom(gaugeQuery.constData(), int(gaugeQuery.size()));
}

void Uart2Link::DatToDisp2()
{
    const QByteArray text = displayText(m_store->lastMessagePath());
    const quint8 ext = m_store->extDevices();
    const int type = ext & 0x07;
    if (type == 0)
        return;

    // Counts calls since the last valid gauge reply, which resets it in readCom; at the limit the
    // port is reopened before anything is shown.
    if (++m_gaugeMissCount >= gaugeMissLimit) {
        m_gaugeMissCount = 0;
        uart2Init();
    }

    const auto *t = reinterpret_cast<const unsigned char *>(text.constData());
    if (type == 1) {
        const quint16 v = quint16(m_wireDim_mm / 10);
        // High byte first: a stored 1234 is divided to 123 and sent as 0x00, 0x7B.
        const unsigned char value[2] = {quint8(v >> 8), quint8(v)};
        SmallDisp(t, value);
    } else if (type == 2) {
        // Bits 3 to 5 pick the counter: 0x0A means type 2 with choice 1, the first read-back
        // counter. Choices 2 to 7 all show the second.
        const int choice = (ext >> 3) & 0x07;
        const quint32 v = choice == 0   ? m_store->productCount()
                          : choice == 1 ? fromDigits(m_store->cnt1ReadBack())
                                        : fromDigits(m_store->cnt2ReadBack());
        const unsigned char value[4] = {quint8(v >> 24), quint8(v >> 16), quint8(v >> 8), quint8(v)};
        BigDisp(t, value);
    }
}

void Uart2Link::DatToDisp(const char *text, bool big)
{
    // The reply is not awaited, so the value shown below comes from an earlier one.
    RecDim();
    // The text may lack a terminator within its first ten bytes, so the scan is bounded; null
    // gives blanks.
    const QByteArray shown = fitDisplayBytes(text ? QByteArray(text, int(strnlen(text, textBytes))) : QByteArray());
    const auto *t = reinterpret_cast<const unsigned char *>(shown.constData());
    const quint16 d = m_wireDim_mm;
    if (big) {
        const unsigned char value[4] = {quint8(d >> 8), quint8(d), quint8(d >> 8), quint8(d)};
        BigDisp(t, value);
    } else {
        const quint16 v = quint16(d / 10);
        const unsigned char value[2] = {quint8(v >> 8), quint8(v)};
        SmallDisp(t, value);
    }
}

int Uart2Link::recUart2()
{
    if (m_store->uart2Open() == 0)
        return 0;
    qint64 pending = 0;
    if (m_uart2Port && m_uart2Port->isOpen()) {
        SerialLinkPort::takePending(m_uart2Port.get());
        pending = m_uart2Port->bytesAvailable();
    }
    // A silent poll marks the end of a frame. A reply arriving as 3 and then 4 bytes returns 3,
    // then 7, and the next call dispatches it and returns 0.
    if (pending > 0) {
        m_uart2RxBuffer += m_uart2Port->readAll();
        return int(m_uart2RxBuffer.size());
    }
    if (!m_uart2RxBuffer.isEmpty()) {
        const QByteArray frame = m_uart2RxBuffer;
        m_uart2RxBuffer.clear();
        readCom(frame.size() > 1 ? frame.at(1) : char(0), frame, quint8(frame.at(0)));
    }
    return 0;
}

void Uart2Link::readCom(char mode, const QByteArray &recData, int addr)
{
    // Byte 1 selects the kind of frame and byte 0 is the sender's address; status frames must come
    // from address 0.
    if (mode == 'R' || mode == 'S') {
        if (addr == 0 && (recData.size() == 192 || recData.size() == 512))
            m_store->takeStatusFrame(recData);
        return;
    }
    if (addr == gaugeSlave && mode == fnReadHolding) {
        const auto *f = reinterpret_cast<const unsigned char *>(recData.constData());
        // A damaged reply keeps the last gauge value and does not reset the miss count.
        if (!ValidCRC(f, int(recData.size())))
            return;
        m_gaugeMissCount = 0;
        if (recData.size() < 4)
            m_wireDim_mm = 0;
        else
            m_wireDim_mm = quint16((f[3] << 8) | (recData.size() > 4 ? f[4] : 0));
    }
    // Display replies and every other frame are dropped.
}
