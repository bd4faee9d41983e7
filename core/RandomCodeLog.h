#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <functional>

// Log of the random codes the FPGA printed: "/home/dov/Xrand2.txt", set aside as
// "/home/dov/rand<yyMMddhhmmss>.txt" when full, moved to the USB stick at /udisk on export.
class RandomCodeLog {
    Q_DECLARE_TR_FUNCTIONS(RandomCodeLog)

public:
    // Reads len bytes of the FPGA read space at addr into buf (the register window's read).
    using FpgaRead = std::function<int(int addr, unsigned char *buf, int len)>;

    enum class Export {
        NotDue,    // nothing asked for: small log, counter below 6, not forced
        Done,      // every log went to the stick
        NoStick,   // no USB stick mounted at /udisk: nothing moved
        Failed,    // a move did not work: that log stays on the panel
    };

    explicit RandomCodeLog(FpgaRead read);

    // Appends the last `digits` digits of each of the `count` waiting codes (1-32) to the log;
    // sets the log aside and exportCount to 10 once it passes setAsideBytes.
    void collect(int count, int digits, quint8 &exportCount);
    // Moves the log and the logs set aside to the stick when forced, when the log is full
    // or when exportCount is 6 or more; exportCount goes to 0 after a complete export.
    Export exportLogs(char force, quint8 &exportCount);

    // What the operator is told after an export.
    static QString exportMessage(Export result);
    // The log text for a block of codes: per code its last `digits` nibbles as characters
    // 0x30 + nibble, then a blank.
    static QByteArray codesText(const QByteArray &codes, int digits);
    static QString logPath();

    static constexpr qint64 setAsideBytes = 3500000;
    static constexpr int maxCodes = 32;
    static constexpr int bytesPerCode = 8;
    static constexpr int codeAddress = 512;
    static constexpr int exportDueCount = 6;
    static constexpr quint8 setAsideCount = 10;

private:
    FpgaRead m_read;
};
