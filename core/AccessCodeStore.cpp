/*
 * Keeps named access codes as salted PBKDF2 hashes in a text file, next to a count of wrong codes
 * and a waiting time per scope. The file is read anew for each operation under one mutex shared by
 * the whole process, so stores on the same file see each other's changes. Construction takes in
 * codes from a provisioning file and then removes it. Checks end up in tryCodes, which hashes
 * outside the mutex; the background form runs it on a thread and returns the result through the
 * event loop.
 */
#include "core/AccessCodeStore.h"

#include "platform/ClockService.h"
#include "platform/PanelPaths.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSaveFile>

#include <mutex>

const char *const AccessCodeStore::CodeFile = "/home/dov/conf/codes.db";
const char *const AccessCodeStore::ProvisionFile = "/home/dov/conf/codes.provision";

namespace {
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The lines that carry the count of wrong codes and the end of the wait, one per scope:
// "lockout=" (no scope) or "lockout.<scope>=". A code name never holds '=', so no code line
// can look like one.
const QByteArray LockLine = "lockout";

// An empty scope gives "lockout=", a scope "x" gives "lockout.x=". A scope must not contain ':',
// '=' or a line break, or load cannot read its line back.
QByteArray lockPrefix(const QByteArray &scope) { return scope.isEmpty() ? LockLine + '=' : LockLine + '.' + scope + '='; }

// Every read-modify-write of a code file, from any store on any thread.
std::mutex &fileMutex()
{
    // This mutex is not recursive. load and save do not take it themselves; their callers hold it,
    // and locking it again on the same thread would hang.
    static std::mutex m;
    return m;
}

// Differences are collected over the full length, so the time taken does not show where the first
// wrong byte is. The early return on size gives nothing away for hashes, which have the fixed
// length HashBytes.
bool constantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// ':' separates the fields of a code line, and '=' ends the name in the provisioning file and
// marks the lock lines, so neither can be part of a name.
bool validName(const QString &name) { return !name.isEmpty() && !name.contains(':') && !name.contains('='); }
} // namespace

AccessCodeStore::AccessCodeStore(const QString &lockScope, const QString &codeFile, const QString &provisionFile)
    : m_codeFile(PanelPaths::resolve(codeFile)), m_provisionFile(PanelPaths::resolve(provisionFile)),
      m_lockScope(lockScope.toUtf8()),
      m_busy(std::make_shared<bool>(false)), m_receiver(new QObject)
{
    {
        std::lock_guard<std::mutex> lock(fileMutex());
        // The contents are dropped; this pass is here to log the refused lines once, as the other
        // loads keep quiet about them.
        load(m_codeFile, true);
    }
    // Called after the block above has released the mutex, because provision takes it again.
    provision();
}

AccessCodeStore::~AccessCodeStore()
{
    // The thread uses m_receiver, so it has to end before the receiver is deleted. This can block
    // for as long as the hashing takes. Deleting the receiver then discards a queued result, so
    // done is not called after the store is gone.
    joinCheck();
    delete m_receiver;   // a result still queued for it goes with it
}

QString AccessCodeStore::formOf(const QString &name)
{
    // The values are patterns and not codes: "aa0000" stands for two lower-case letters and four
    // digits. A name not listed gets an empty string, which fitsForm takes as no restriction.
    static const QHash<QString, QString> forms{
        {"engineeringLevelCode", "aaaa"},  {"maintenanceLevelCode", "aaaaaa"}, {"serviceLevelCode", "aa0000"},
        {"specialSettingsCode", "00000000"}, {"fullLevelCode", "aaaa0000"},     {"moduleDecimalCode", "00000000"},
        {"moduleHideCode", "00000000"},    {"metreTabCode", "00000000"},       {"skipMetreTabCode", "00000000"},
        {"segmentTabCode", "00000000"},    {"vpnDialogCode", "aaaa"},          {"varLengthCode", "00000000"},
        {"service", "00000"},
    };
    return forms.value(name);
}

bool AccessCodeStore::fitsForm(const QString &name, const QString &typed)
{
    const QString form = formOf(name);
    if (form.isEmpty())
        return true;
    if (typed.size() != form.size())
        return false;
    for (int i = 0; i < form.size(); ++i) {
        const char16_t c = typed[i].unicode();
        // Plain ASCII ranges, so accented letters and digits of other scripts do not fit. For
        // "aa0000", "xy1234" fits while "XY1234" does not.
        const bool fits = form[i] == 'a' ? (c >= 'a' && c <= 'z') : (c >= '0' && c <= '9');
        if (!fits)
            return false;
    }
    return true;
}

// The same code, salt and iteration count must go in to get the same hash again, which is why the
// salt and the count are stored beside it.
QByteArray AccessCodeStore::derive(const QString &code, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, code.toUtf8(), salt, iterations,
                                              HashBytes);
}

AccessCodeStore::Contents AccessCodeStore::load(const QString &file, bool logRefused)
{
    Contents c;
    QFile f(file);
    // A file that cannot be opened reads as empty: no codes set and no wait running.
    if (!f.open(QIODevice::ReadOnly))
        return c;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        const int eq = line.indexOf('=');
        if (line.startsWith(LockLine) && eq > 0 && !line.left(eq).contains(':')
            && (eq == LockLine.size() || line.at(LockLine.size()) == '.')) {
            // lockout[.scope]=<wrong codes in a row>,<end of the wait, ms since the epoch; -1 none>
            const QByteArray scope = eq == LockLine.size() ? QByteArray() : line.mid(LockLine.size() + 1, eq - LockLine.size() - 1);
            // For "lockout.a=3,-1" the '=' is at 9, so the scope is the one character from 8, the
            // count is 3 and no wait is running. A line without exactly two valid numbers is
            // ignored.
            const QList<QByteArray> v = line.mid(eq + 1).split(',');
            bool okCount = false, okWait = false;
            const int failures = v.value(0).toInt(&okCount);
            const qint64 until = v.value(1).toLongLong(&okWait);
            if (v.size() == 2 && okCount && okWait) {
                Lock &l = c.locks[scope];
                // The count stays one below the limit at most, so whatever number the file holds,
                // it is the next wrong code that starts a wait.
                l.failures = qBound(0, failures, int(FailuresBeforeWait) - 1);
                l.waitUntilMs = until;
            }
            continue;
        }
        // One line per code: name:iterations:salt(hex):hash(hex)
        const QList<QByteArray> parts = line.split(':');
        // Blank lines and lines of another shape are skipped and not remembered, so the next save
        // drops them.
        if (parts.size() != 4 || parts[0].isEmpty())
            continue;
        Entry e;
        bool ok = false;
        e.iterations = parts[1].toInt(&ok);
        e.salt = QByteArray::fromHex(parts[2]);
        e.hash = QByteArray::fromHex(parts[3]);
        // The iteration count has to equal the constant, so changing Iterations refuses the codes
        // already stored until they are set again.
        if (!ok || e.iterations != Iterations || e.salt.isEmpty() || e.hash.size() != HashBytes) {
            if (logRefused)
                qWarning().noquote() << "access codes: the line of" << QString::fromUtf8(parts[0])
                                     << "is refused (iterations" << parts[1] << "where the program writes"
                                     << int(Iterations) << ", or a damaged salt or hash)";
            // Kept word for word so that save writes it back; until the code is set again its name
            // counts as not set.
            c.refused << line;
            continue;
        }
        c.entries.insert(QString::fromUtf8(parts[0]), e);
    }
    return c;
}

// Replaces the whole file, so the contents passed in must be complete. QSaveFile writes to a
// temporary file and renames it on commit, so a failure leaves the old file as it was.
bool AccessCodeStore::save(const QString &file, const Contents &c)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (auto it = c.entries.cbegin(); it != c.entries.cend(); ++it) {
        out.write(it.key().toUtf8() + ':' + QByteArray::number(it->iterations) + ':' + it->salt.toHex() + ':'
                  + it->hash.toHex() + '\n');
    }
    for (const QByteArray &line : c.refused)
        out.write(line + '\n');
    for (auto it = c.locks.cbegin(); it != c.locks.cend(); ++it)
        if (it->failures > 0 || it->waitUntilMs >= 0)
            out.write(lockPrefix(it.key()) + QByteArray::number(it->failures) + ',' + QByteArray::number(it->waitUntilMs)
                      + '\n');
    // Set before the commit, so the file already has these permissions when it takes its final
    // name.
    out.setPermissions(OwnerOnly);
    if (!out.commit())
        return false;
    QFile::setPermissions(file, OwnerOnly);
    return true;
}

void AccessCodeStore::provision()
{
    QFile f(m_provisionFile);
    if (!f.open(QIODevice::ReadOnly))
        return;
    std::lock_guard<std::mutex> lock(fileMutex());
    // Loading the present contents first keeps the other codes, the refused lines and the lock
    // counts through the save below.
    Contents c = load(m_codeFile, false);
    int taken = 0;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        const int eq = line.indexOf('=');
        if (line.isEmpty() || line.startsWith('#') || eq <= 0)
            continue;
        // The first '=' divides the line, so a code may itself contain one: "x=a=b" gives the name
        // x and the code a=b.
        const QString name = QString::fromUtf8(line.left(eq).trimmed());
        const QString code = QString::fromUtf8(line.mid(eq + 1).trimmed());
        if (!validName(name) || code.isEmpty())
            continue;
        // tryCodes skips a name when the typed text does not fit its form, so a code outside the
        // form could never be matched.
        if (!fitsForm(name, code)) {
            qWarning().noquote() << "access codes:" << name << "is not of its form" << formOf(name)
                                 << "('a' a lower-case letter, '0' a digit) and is not taken";
            continue;
        }
        Entry e;
        // A fresh salt for each entry makes equal codes give different hashes. The iteration count
        // stays at the default of Entry.
        e.salt.resize(SaltBytes);
        QRandomGenerator::system()->generate(e.salt.begin(), e.salt.end());
        e.hash = derive(code, e.salt, e.iterations);
        c.entries.insert(name, e);
        ++taken;
    }
    f.close();
    if (save(m_codeFile, c)) {
        // The plain codes are removed only once their hashes are on disk. If the save fails, the
        // file stays and the next store constructed tries again. Lines that were passed over go
        // with the file.
        QFile::remove(m_provisionFile);
        qInfo() << "access codes provisioned:" << taken;
    } else {
        qWarning() << "access codes: cannot write the code file; provisioning file kept";
    }
}

bool AccessCodeStore::isSet(const QString &name) const
{
    std::lock_guard<std::mutex> lock(fileMutex());
    return load(m_codeFile, false).entries.contains(name);
}

bool AccessCodeStore::setCode(const QString &name, const QString &code)
{
    if (!validName(name))
        return false;
    Entry e;
    e.salt.resize(SaltBytes);
    QRandomGenerator::system()->generate(e.salt.begin(), e.salt.end());
    // Derived before the mutex is taken, so the slow hashing does not hold up other users of the
    // file.
    e.hash = derive(code, e.salt, e.iterations);
    std::lock_guard<std::mutex> lock(fileMutex());
    Contents c = load(m_codeFile, false);
    c.entries.insert(name, e);
    return save(m_codeFile, c);
}

AccessCodeStore::Check AccessCodeStore::check(const QString &name, const QString &typed)
{
    int matched = -1;
    return checkAny(QStringList{name}, typed, &matched);
}

AccessCodeStore::Check AccessCodeStore::checkAny(const QStringList &names, const QString &typed, int *matched)
{
    return tryCodes(m_codeFile, m_lockScope, names, typed, matched);
}

// Works in three steps: look up the lock and the candidates under the mutex, hash without it, then
// record the outcome under it again. It uses its arguments and no store members, so the background
// thread can run it. *matched is an index into names, and stays -1 unless the result is Accepted.
AccessCodeStore::Check AccessCodeStore::tryCodes(const QString &file, const QByteArray &scope,
                                                 const QStringList &names, const QString &typed, int *matched)
{
    *matched = -1;
    QList<Entry> candidates;
    QList<int> indexes;
    bool anySet = false;
    {
        std::lock_guard<std::mutex> lock(fileMutex());
        Contents c = load(file, false);
        const qint64 now = ClockService::instance().now().toMSecsSinceEpoch();
        Lock &l = c.locks[scope];
        if (l.waitUntilMs >= 0) {
            // A clock set back does not make the wait longer than one wait.
            if (l.waitUntilMs - now > WaitMs) {
                // If the clock goes back an hour, the remaining time grows by an hour and is cut
                // to WaitMs here. Saving the new end lets the wait run down from now; otherwise
                // the next call would find the old, distant end again.
                l.waitUntilMs = now + WaitMs;
                save(file, c);
            }
            // A try during the wait is neither hashed nor counted.
            if (now < l.waitUntilMs)
                return Check::Locked;
        }
        for (int i = 0; i < names.size(); ++i) {
            const auto it = c.entries.constFind(names[i]);
            if (it == c.entries.cend())
                continue;
            anySet = true;
            // Text that does not fit the form costs no hashing for this name, but without a match
            // it still counts as a wrong code below.
            if (fitsForm(names[i], typed)) {
                candidates << *it;
                indexes << i;
            }
        }
    }
    if (!anySet)
        return Check::NotSet;
    // The slow part runs without the lock.
    for (int k = 0; k < candidates.size(); ++k) {
        const Entry &e = candidates[k];
        // derive stands first in the condition, so each candidate is hashed even after a match and
        // the time does not show which one fitted. The first match in the order of names wins.
        if (constantTimeEqual(derive(typed, e.salt, e.iterations), e.hash) && *matched < 0)
            *matched = indexes[k];
    }

    std::lock_guard<std::mutex> lock(fileMutex());
    // Read again, because another thread may have changed the file during the hashing; saving the
    // earlier contents would undo that change.
    Contents c = load(file, false);
    Lock &l = c.locks[scope];
    const Lock before = l;
    const qint64 now = ClockService::instance().now().toMSecsSinceEpoch();
    if (l.waitUntilMs >= 0 && now >= l.waitUntilMs)
        l.waitUntilMs = -1;   // the wait is over
    if (*matched >= 0) {
        l.failures = 0;
        l.waitUntilMs = -1;
    } else if (++l.failures >= FailuresBeforeWait) {
        l.failures = 0;
        l.waitUntilMs = now + WaitMs;
    }
    // Written only when something changed, so a right code with no wrong ones before it leaves the
    // file alone.
    if ((l.failures != before.failures || l.waitUntilMs != before.waitUntilMs) && !save(file, c))
        qWarning() << "access codes: cannot write the count of wrong codes";
    return *matched >= 0 ? Check::Accepted : Check::Refused;
}

// Returns false, without calling done later, while an earlier check is unfinished. Otherwise done
// gets the result in the thread that constructed the store, which must run an event loop.
bool AccessCodeStore::checkAnyInBackground(const QStringList &names, const QString &typed, Done done)
{
    if (*m_busy)
        return false;
    joinCheck();   // the last one has ended; its thread is joined here
    *m_busy = true;
    std::shared_ptr<bool> busy = m_busy;
    QObject *receiver = m_receiver;
    // m_check must not be joinable here, as assigning over a running thread ends the program. The
    // lambda holds copies and no pointer to the store.
    m_check = std::thread([file = m_codeFile, scope = m_lockScope, names, typed, done = std::move(done), busy, receiver] {
        int matched = -1;
        const Check result = tryCodes(file, scope, names, typed, &matched);
        QMetaObject::invokeMethod(
            receiver,
            [done, busy, result, matched] {
                *busy = false;
                if (done)
                    done(result, matched);
            },
            Qt::QueuedConnection);
    });
    return true;
}

// Stays true until the result has been delivered, not just until the thread has finished hashing.
bool AccessCodeStore::checking() const { return *m_busy; }

void AccessCodeStore::joinCheck()
{
    // False before the first check and after a join, so repeated calls do no harm.
    if (m_check.joinable())
        m_check.join();
}
