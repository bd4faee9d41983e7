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

// A text of the form AccessCodeStore gives the name ('a' a lower-case letter, '0' a digit).
inline QString randomText(const QString &form)
{
    QString out;
    for (const QChar c : form)
        out += c == 'a' ? QChar('a' + QRandomGenerator::global()->bounded(26))
                        : QChar('0' + QRandomGenerator::global()->bounded(10));
    return out;
}

inline const QHash<QString, QString> &codes()
{
    static const QHash<QString, QString> c = [] {
        QHash<QString, QString> made;
        for (const char *name : {"engineeringLevelCode", "maintenanceLevelCode", "serviceLevelCode",
                                 "specialSettingsCode", "fullLevelCode", "moduleDecimalCode", "moduleHideCode",
                                 "metreTabCode", "skipMetreTabCode", "segmentTabCode", "vpnDialogCode",
                                 "varLengthCode"})
            made.insert(name, randomText(AccessCodeStore::formOf(name)));
        return made;
    }();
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
