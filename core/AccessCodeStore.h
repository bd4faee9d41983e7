#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <thread>

class QObject;

// Codes that are only compared (service code, access codes): kept in a file under the conf
// folder, readable by its owner only, as salted PBKDF2-SHA256 hashes; compared in constant
// time; after repeated wrong codes further tries wait. No code is ever logged or shown.
// The count of wrong codes and the end of the wait are kept in the same file, so a restart
// does not clear them; every store of the program shares them.
//
// Provisioning: at install time a plain file of "name=code" lines is put at ProvisionFile;
// the next start hashes every line into the store and removes the plain file.
class AccessCodeStore {
public:
    static const char *const CodeFile;        // "/home/dov/conf/codes.db"
    static const char *const ProvisionFile;   // "/home/dov/conf/codes.provision"

    enum class Check { Accepted, Refused, Locked, NotSet };
    enum {
        SaltBytes = 16,
        HashBytes = 32,
        // The only count the program writes and accepts: a line with another one is refused,
        // so a changed file cannot make one try cost hours.
        Iterations = 20000,
        FailuresBeforeWait = 5,   // wrong codes in a row before tries wait
        WaitMs = 30000,
    };

    // Loads the store (panel paths); an install-time provisioning file is taken in first.
    // lockScope names whose count of wrong codes and wait this store keeps (letters only):
    // stores of one scope share them, other scopes count on their own.
    explicit AccessCodeStore(const QString &lockScope = QString(), const QString &codeFile = CodeFile,
                             const QString &provisionFile = ProvisionFile);
    ~AccessCodeStore();   // waits for a check still running
    AccessCodeStore(const AccessCodeStore &) = delete;
    AccessCodeStore &operator=(const AccessCodeStore &) = delete;

    // The form of a known code: 'a' a lower-case letter, '0' a digit ("aa0000"); empty for a
    // name without a fixed form. A text of another form is never compared with that code.
    static QString formOf(const QString &name);
    static bool fitsForm(const QString &name, const QString &typed);

    bool isSet(const QString &name) const;
    // Stores a fresh salted hash of code under name and saves the file.
    bool setCode(const QString &name, const QString &code);
    // Compares typed with the stored code. Counts wrong codes; while the wait after
    // FailuresBeforeWait wrong codes runs, answers Locked without comparing.
    Check check(const QString &name, const QString &typed);
    // One try against several codes: every stored one of the typed text's form is compared,
    // so the time does not tell which of them matched. *matched is the index in names of the
    // first equal one (else -1). Counts as one wrong code when none is equal; NotSet when
    // none of the names is stored.
    Check checkAny(const QStringList &names, const QString &typed, int *matched);

    // checkAny on a thread of its own; done(result, matched) runs later on the calling
    // thread's event loop, unless the store is gone by then. One check at a time: false
    // (and done never runs) while one is still running.
    using Done = std::function<void(Check result, int matched)>;
    bool checkAnyInBackground(const QStringList &names, const QString &typed, Done done);
    bool checking() const;

private:
    struct Entry {
        int iterations = Iterations;
        QByteArray salt;
        QByteArray hash;
    };
    struct Lock {
        int failures = 0;
        qint64 waitUntilMs = -1;     // wall clock (ms since the epoch)
    };
    // What the file holds; the file is read again for every try, so all stores agree.
    struct Contents {
        QHash<QString, Entry> entries;
        QList<QByteArray> refused;   // lines kept as they were, never used
        QMap<QByteArray, Lock> locks;   // by scope
    };
    static QByteArray derive(const QString &code, const QByteArray &salt, int iterations);
    static Contents load(const QString &file, bool logRefused);
    static bool save(const QString &file, const Contents &contents);
    static Check tryCodes(const QString &file, const QByteArray &scope, const QStringList &names,
                          const QString &typed, int *matched);
    void provision();
    void joinCheck();

    QString m_codeFile;        // host paths
    QString m_provisionFile;
    QByteArray m_lockScope;
    std::thread m_check;
    std::shared_ptr<bool> m_busy;   // a background check runs (GUI thread side)
    QObject *m_receiver = nullptr;  // lives on the creating thread; results are posted to it
};
