#include "core/AccessCodeStore.h"

#include "platform/ClockService.h"
#include "platform/PanelPaths.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSaveFile>

const char *const AccessCodeStore::CodeFile = "/home/dov/conf/codes.db";
const char *const AccessCodeStore::ProvisionFile = "/home/dov/conf/codes.provision";

namespace {
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool constantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

AccessCodeStore::AccessCodeStore(const QString &codeFile, const QString &provisionFile)
    : m_codeFile(PanelPaths::resolve(codeFile)), m_provisionFile(PanelPaths::resolve(provisionFile))
{
    load();
    provision();
}

QByteArray AccessCodeStore::derive(const QString &code, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, code.toUtf8(), salt, iterations,
                                              HashBytes);
}

void AccessCodeStore::load()
{
    m_entries.clear();
    QFile f(m_codeFile);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // One line per code: name:iterations:salt(hex):hash(hex)
    while (!f.atEnd()) {
        const QList<QByteArray> parts = f.readLine().trimmed().split(':');
        if (parts.size() != 4 || parts[0].isEmpty())
            continue;
        Entry e;
        bool ok = false;
        e.iterations = parts[1].toInt(&ok);
        e.salt = QByteArray::fromHex(parts[2]);
        e.hash = QByteArray::fromHex(parts[3]);
        if (!ok || e.iterations < 1 || e.salt.isEmpty() || e.hash.size() != HashBytes)
            continue;
        m_entries.insert(QString::fromUtf8(parts[0]), e);
    }
}

bool AccessCodeStore::save() const
{
    QDir().mkpath(QFileInfo(m_codeFile).absolutePath());
    QSaveFile out(m_codeFile);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        out.write(it.key().toUtf8() + ':' + QByteArray::number(it->iterations) + ':' + it->salt.toHex() + ':'
                  + it->hash.toHex() + '\n');
    }
    out.setPermissions(OwnerOnly);
    if (!out.commit())
        return false;
    QFile::setPermissions(m_codeFile, OwnerOnly);
    return true;
}

void AccessCodeStore::provision()
{
    QFile f(m_provisionFile);
    if (!f.open(QIODevice::ReadOnly))
        return;
    int taken = 0;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        const int eq = line.indexOf('=');
        if (line.isEmpty() || line.startsWith('#') || eq <= 0)
            continue;
        const QString name = QString::fromUtf8(line.left(eq).trimmed());
        const QString code = QString::fromUtf8(line.mid(eq + 1).trimmed());
        if (name.contains(':') || code.isEmpty())
            continue;
        Entry e;
        e.salt.resize(SaltBytes);
        QRandomGenerator::system()->generate(e.salt.begin(), e.salt.end());
        e.hash = derive(code, e.salt, e.iterations);
        m_entries.insert(name, e);
        ++taken;
    }
    f.close();
    if (save()) {
        QFile::remove(m_provisionFile);
        qInfo() << "access codes provisioned:" << taken;
    } else {
        qWarning() << "access codes: cannot write the code file; provisioning file kept";
    }
}

bool AccessCodeStore::setCode(const QString &name, const QString &code)
{
    if (name.isEmpty() || name.contains(':'))
        return false;
    Entry e;
    e.salt.resize(SaltBytes);
    QRandomGenerator::system()->generate(e.salt.begin(), e.salt.end());
    e.hash = derive(code, e.salt, e.iterations);
    m_entries.insert(name, e);
    return save();
}

AccessCodeStore::Check AccessCodeStore::check(const QString &name, const QString &typed)
{
    int matched = -1;
    return checkAny(QStringList{name}, typed, &matched);
}

AccessCodeStore::Check AccessCodeStore::checkAny(const QStringList &names, const QString &typed, int *matched)
{
    *matched = -1;
    const qint64 now = ClockService::instance().elapsedMs();
    if (m_waitUntilMs >= 0 && now < m_waitUntilMs)
        return Check::Locked;
    m_waitUntilMs = -1;
    bool anySet = false;
    for (int i = 0; i < names.size(); ++i) {
        const auto it = m_entries.constFind(names[i]);
        if (it == m_entries.cend())
            continue;
        anySet = true;
        if (constantTimeEqual(derive(typed, it->salt, it->iterations), it->hash) && *matched < 0)
            *matched = i;
    }
    if (!anySet)
        return Check::NotSet;
    if (*matched >= 0) {
        m_failures = 0;
        return Check::Accepted;
    }
    if (++m_failures >= FailuresBeforeWait) {
        m_failures = 0;
        m_waitUntilMs = now + WaitMs;
    }
    return Check::Refused;
}
