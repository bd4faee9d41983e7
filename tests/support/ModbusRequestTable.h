/*
 * Fills the current Qt Test table, so addRequestRows() is to be called from a _data slot, and the
 * test then fetches pdu, replyStart and replyLength row by row. Requests and replies are written
 * as hex text; one helper adds rows with a normal reply, another builds the exception reply from
 * the request itself. Together the rows fix registers 0 to 399 as the valid range.
 */
#pragma once

// The request sweep of the Modbus slave: one table, run through the register map's PDU
// entry and over TCP. Columns: the request PDU, the exact reply PDU or its first bytes,
// and the reply length. Exception rows cover zero and max+1 quantities of every function.

#include <QByteArray>
#include <QtTest>

namespace mbtest {

inline void addRequestRows()
{
    // fromHex skips characters that are not hex digits, so the blanks only group the fields for
    // reading.
    const auto hexOf = [](const char *text) { return QByteArray::fromHex(QByteArray(text)); };

    QTest::addColumn<QByteArray>("pdu");
    QTest::addColumn<QByteArray>("replyStart");   // exact reply PDU, or its first bytes
    QTest::addColumn<int>("replyLength");

    // len is the length of the whole reply PDU, even where start gives only its first bytes.
    const auto ok = [&](const char *name, const char *pdu, const char *start, int len) {
        QTest::newRow(name) << hexOf(pdu) << hexOf(start) << len;
    };
    // An exception reply is the function code with its top bit set, then the code: 03 refused with
    // 3 gives 83 03. The request needs at least one byte.
    const auto ex = [&](const char *name, const char *pdu, int code) {
        const QByteArray p = hexOf(pdu);
        QByteArray reply;
        reply.append(char(quint8(p[0]) | 0x80)).append(char(code));
        QTest::newRow(name) << p << reply << 2;
    };

    // 125 registers make 250 data bytes, 0xFA; with the function code and byte count that is 252.
    ok("03 125 from 0", "03 0000 007D", "03 FA", 252);
    ex("03 126", "03 0000 007E", 3);
    ex("03 0x0101", "03 0000 0101", 3);
    ex("03 quantity 0", "03 0000 0000", 3);
    // 0x0113 is 275, and 275 + 125 - 1 = 399, the last register; starting one higher fails with 2.
    ok("03 125 ending at 399", "03 0113 007D", "03 FA", 252);
    ex("03 125 ending at 400", "03 0114 007D", 2);
    ok("03 register 399", "03 018F 0001", "03 02 0000", 4);
    ex("03 two from 399", "03 018F 0002", 2);
    ex("03 from 0xFFFF", "03 FFFF 0001", 2);
    ex("03 PDU of 4", "03 0000 00", 3);
    ex("03 PDU of 6", "03 0000 0001 00", 3);
    ok("04 125 from 0", "04 0000 007D", "04 FA", 252);
    ex("04 126", "04 0000 007E", 3);
    // Both quantity and range are wrong here (384 + 126 = 510); code 3 shows that the quantity is
    // judged first.
    ex("04 126 past the end too", "04 0180 007E", 3);
    ex("04 two from 399", "04 018F 0002", 2);
    ex("04 quantity 0", "04 0000 0000", 3);
    ok("04 86..87", "04 0056 0002", "04 04 0001 0000", 6);
    ok("06 register 399", "06 018F ABCD", "06 018F ABCD", 5);
    ex("06 register 400", "06 0190 0001", 2);
    ex("06 PDU of 4", "06 0001 00", 3);
    // 120 registers are 240 bytes, 0xF0, each written as two hex zeros.
    ok("10 120 registers", QByteArray("10 00C8 0078 F0" + QByteArray(240 * 2, '0')).constData(),
       "10 00C8 0078", 5);
    ex("10 121 registers", QByteArray("10 00C8 0079 F2" + QByteArray(242 * 2, '0')).constData(), 3);
    ex("10 quantity 0", "10 00C8 0000 00", 3);
    ex("10 byte count not twice the quantity", "10 00C8 0002 03 000000", 3);
    ex("10 fewer values than the byte count", "10 00C8 0002 04 0000", 3);
    ex("10 PDU of 5", "10 00C8 0001", 3);
    ex("10 two from 399", "10 018F 0002 04 00000000", 2);
    ex("17 PDU of 9", "17 0000 0001 00C8 0001", 3);
    ex("17 read 126", "17 0000 007E 00C8 0001 02 0000", 3);
    ex("17 write 122", QByteArray("17 0000 0001 00C8 007A F4" + QByteArray(244 * 2, '0')).constData(), 3);
    ok("17 write 121 read 125", QByteArray("17 0000 007D 00C8 0079 F2" + QByteArray(242 * 2, '0')).constData(),
       "17 FA", 252);
    ex("17 read 0", "17 0000 0000 00C8 0001 02 0000", 3);
    ex("17 write 0", "17 0000 0001 00C8 0000 00", 3);
    ex("17 byte count mismatch", "17 0000 0001 00C8 0001 04 0000", 3);
    ex("17 fewer values than the byte count", "17 0000 0001 00C8 0002 04 0000", 3);
    ex("17 write past 399", "17 0000 0001 018F 0002 04 00000000", 2);
    ex("17 read past 399", "17 018F 0002 00C8 0001 02 0000", 2);
    ok("11 report server id", "11", "11", 1);
    // Function codes from here on are refused with 1, whatever follows them.
    ex("01 read coils", "01 0000 0001", 1);
    ex("02 read discrete inputs", "02 0000 0001", 1);
    ex("05 write coil", "05 0000 FF00", 1);
    ex("0F write coils", "0F 0000 0001 01 01", 1);
    ex("2B device identification", "2B 0E 01 00", 1);
    ex("function code 0", "00", 1);
}

} // namespace mbtest
