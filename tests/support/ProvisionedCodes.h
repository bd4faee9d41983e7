#pragma once

// Access and gate codes made up once per test run, in the forms of their roles, and provisioned
// into a test root before the program's code store starts; none is in the source.

#include "TestRoot.h"
#include "core/AccessCodeStore.h"

#include <QByteArray>
#include <QHash>
#include <QRandomGenerator>
#include <QString>

namespace ProvisionedCodes {

// form: 'a' a lower-case letter, any other character a digit.
inline QString randomText(const char *form)
{
    QString out;
    for (const char *c = form; *c; ++c)
        out += *c == 'a' ? QChar('a' + QRandomGenerator::global()->bounded(26))
                         : QChar('0' + QRandomGenerator::global()->bounded(10));
    return out;
}

inline const QHash<QString, QString> &codes()
{
    static const QHash<QString, QString> c{
        {"engineeringLevelCode", randomText("aaaa")},     {"maintenanceLevelCode", randomText("aaaaaa")},
        {"serviceLevelCode", randomText("aa0000")},       {"specialSettingsCode", randomText("00000000")},
        {"fullLevelCode", randomText("aaaa0000")},        {"moduleDecimalCode", randomText("00000000")},
        {"moduleHideCode", randomText("00000000")},       {"metreTabCode", randomText("00000000")},
        {"skipMetreTabCode", randomText("00000000")},     {"segmentTabCode", randomText("00000000")},
        {"vpnDialogCode", randomText("aaaa")},            {"varLengthCode", randomText("00000000")},
    };
    return c;
}

inline void provision(const TestRoot &root)
{
    QByteArray lines;
    for (auto it = codes().cbegin(); it != codes().cend(); ++it)
        lines += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    root.writeFile(AccessCodeStore::ProvisionFile, lines);
}

} // namespace ProvisionedCodes
