#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#if defined(__SANITIZE_ADDRESS__)
#define TARVEL_RSS_MEANINGFUL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVEL_RSS_MEANINGFUL 0
#endif
#endif
#ifndef TARVEL_RSS_MEANINGFUL
#define TARVEL_RSS_MEANINGFUL 1
#endif

// Whether a bound on resident memory says anything: AddressSanitizer's quarantine keeps freed
// blocks resident, so under it a flat-memory check would only measure the quarantine.
constexpr bool residentMemoryBounded() { return TARVEL_RSS_MEANINGFUL; }

// Resident set of a process in kB (VmRSS); pid 0 is this process; -1 when unknown.
inline long residentKb(qint64 pid = 0)
{
    QFile f(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
