#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Codes that are only compared (service code, access codes): kept in a file under the conf
// folder, readable by its owner only, as salted PBKDF2-SHA256 hashes; compared in constant
// time; after repeated wrong codes further tries wait. No code is ever logged or shown.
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
        DefaultIterations = 20000,
        FailuresBeforeWait = 5,   // wrong codes in a row before tries wait
        WaitMs = 30000,
    };

    // Loads the store (panel paths); an install-time provisioning file is taken in first.
    explicit AccessCodeStore(const QString &codeFile = CodeFile, const QString &provisionFile = ProvisionFile);

    bool isSet(const QString &name) const { return m_entries.contains(name); }
    // Stores a fresh salted hash of code under name and saves the file.
    bool setCode(const QString &name, const QString &code);
    // Compares typed with the stored code. Counts wrong codes; while the wait after
    // FailuresBeforeWait wrong codes runs, answers Locked without comparing.
    Check check(const QString &name, const QString &typed);
    // One try against several codes: every stored one is compared, so the time does not tell
    // which matched. *matched is the index in names of the first equal one (else -1). Counts
    // as one wrong code when none is equal; NotSet when none of the names is stored.
    Check checkAny(const QStringList &names, const QString &typed, int *matched);

private:
    struct Entry {
        int iterations = DefaultIterations;
        QByteArray salt;
        QByteArray hash;
    };
    static QByteArray derive(const QString &code, const QByteArray &salt, int iterations);
    void load();
    bool save() const;
    void provision();

    QString m_codeFile;        // host paths
    QString m_provisionFile;
    QHash<QString, Entry> m_entries;
    int m_failures = 0;
    qint64 m_waitUntilMs = -1;
};
