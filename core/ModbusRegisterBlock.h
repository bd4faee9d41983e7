#pragma once

// Modbus register blocks shared between the GUI thread and the Modbus TCP thread.
// Register n is word n; every word is read and written atomically. A 32-bit value takes two
// registers, low half first; text takes two characters per register, the first in the low
// byte. Indexes outside the block read as 0 and are not written.

#include <QByteArray>
#include <QtGlobal>
#include <atomic>
#include <cstddef>

static_assert(sizeof(std::atomic<quint16>) == 2, "a register word keeps its 2-byte layout");
static_assert(std::atomic<quint16>::is_always_lock_free, "register words must be lock-free");

template <int N>
class ModbusRegisterBlock {
public:
    enum { Count = N };

    ModbusRegisterBlock() { clear(); }
    ModbusRegisterBlock(const ModbusRegisterBlock &) = delete;
    ModbusRegisterBlock &operator=(const ModbusRegisterBlock &) = delete;

    static constexpr int count() { return N; }
    static constexpr bool contains(int first, int n = 1) { return first >= 0 && n >= 0 && n <= N && first <= N - n; }

    quint16 get(int i) const { return contains(i) ? m_words[i].load() : 0; }
    void set(int i, quint16 v) { if (contains(i)) m_words[i].store(v); }

    // Two registers, low half first (each half atomic on its own).
    quint32 get32(int i) const { return quint32(get(i)) | (quint32(get(i + 1)) << 16); }
    void set32(int i, quint32 v) { set(i, quint16(v)); set(i + 1, quint16(v >> 16)); }

    // Bytes packed two per register (first byte low), from register "first" on, "bytes" long.
    QByteArray bytes(int first, int bytes) const {
        QByteArray out;
        for (int b = 0; b < bytes; ++b) {
            const quint16 w = get(first + b / 2);
            out.append(char((b % 2) ? (w >> 8) : (w & 0xFF)));
        }
        return out;
    }
    // Writes "data" cut or zero-filled to "bytes" bytes.
    void setBytes(int first, int bytes, const QByteArray &data) {
        for (int r = 0; r < (bytes + 1) / 2; ++r) {
            const int b = 2 * r;
            const quint8 lo = b < data.size() && b < bytes ? quint8(data[b]) : 0;
            const quint8 hi = b + 1 < data.size() && b + 1 < bytes ? quint8(data[b + 1]) : 0;
            set(first + r, quint16(lo | (hi << 8)));
        }
    }

    void clear() { for (auto &w : m_words) w.store(0); }

private:
    std::atomic<quint16> m_words[N];
};

// Input registers (88 words): filled by the control loop, read by the Modbus thread.
struct ModbusPrintStatus : ModbusRegisterBlock<88> {};
// Holding registers (138 words): written by the Modbus thread, read by the GUI thread.
struct ModbusPrintParas : ModbusRegisterBlock<138> {};

static_assert(sizeof(ModbusPrintStatus) == 176, "88 input registers");
static_assert(sizeof(ModbusPrintParas) == 276, "138 holding registers");
