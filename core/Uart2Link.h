#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSerialPort;
class Uart2Store;

// Modbus RTU master on the second serial port (9600 8N1, polled): slave 1 is the external
// display (small or big), slave 2 the wire-diameter gauge. Frames end at the first quiet poll.
class Uart2Link {
public:
    explicit Uart2Link(Uart2Store *store, const QString &panelPortName = QStringLiteral("/dev/ttyUSB0"));
    ~Uart2Link();

    void uart2Init();
    void sendCom(const char *buf, int len);
    void sendCom(const QString &s);
    void SmallDisp(const unsigned char *text, const unsigned char *value);
    void BigDisp(const unsigned char *text, const unsigned char *value);
    void RecDim();
    void DatToDisp2();
    void DatToDisp(const char *text, bool big);
    int recUart2();
    void readCom(char mode, const QByteArray &recData, int addr);

    // Modbus RTU CRC-16 (0xFFFF, reflected 0xA001), low byte first into out[0..1].
    static void GetCRC(const unsigned char *data, int length, unsigned char *out);
    static bool ValidCRC(const unsigned char *frame, int length);

    // The 10 display bytes for a message path: its name before the last ".", cut to at most
    // 10 bytes without splitting a UTF-8 character, padded with spaces.
    static QByteArray displayText(const QByteArray &messagePath);
    // At most maxBytes of text, never ending inside a UTF-8 character, padded with spaces.
    static QByteArray fitDisplayBytes(const QByteArray &text, int maxBytes = 10);
    // 0x12345 -> 12345; a word with a nibble above 9 gives 0.
    static quint32 fromDigits(quint32 digits);

    static const QByteArray gaugeQuery;   // 02 03 00 61 00 01 D5 E7
    static const QByteArray initText;     // "Uart Init ok."
    static constexpr int gaugeMissLimit = 3;
    static constexpr quint16 initialWireDim = 3745;

    QSerialPort *uart2Port() const { return m_uart2Port.get(); }
    int gaugeMissCount() const { return m_gaugeMissCount; }
    quint16 wireDim() const { return m_wireDim_mm; }

private:
    bool canSend() const;

    Uart2Store *m_store;
    QString m_portName;
    std::unique_ptr<QSerialPort> m_uart2Port;
    QByteArray m_uart2RxBuffer;
    int m_gaugeMissCount = 0;
    quint16 m_wireDim_mm = initialWireDim;
    int m_initCount = 0;
};
