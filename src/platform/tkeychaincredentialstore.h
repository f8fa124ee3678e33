#pragma once

#include "tcredentialstore.h"

#include <QHash>
#include <QAtomicInt>
#include <QMutex>

#include <functional>
#include <memory>


// Credential store over the system keyring (Secret Service on Linux) through QtKeychain. Entries live under
// the service name given at construction. Values read or written once are cached for the life of the
// store so that the keyring is asked at most once per entry.
//
// Keyring jobs run on one keyring thread of the process; the caller waits (at most timeoutMs) without
// running an event loop, so nothing else of the caller's thread runs meanwhile and a job outlives a caller
// that gave up on it. A keyring that does not answer gives an empty text, never a hang, and costs one wait:
// until that job has finished after all, every later call gives up at once (reads empty, writes false)
// instead of waiting again. writeInBackground() never waits. Never falls back to a plain file.
class TKeychainCredentialStore : public TCredentialStore
{
public:
    explicit TKeychainCredentialStore(const QString &service = QStringLiteral("Quillmar"), int timeoutMs = 3000);
    ~TKeychainCredentialStore() override;

    static bool available();

    QString read(const QString &key) override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;
    // Caches the value and starts the keyring job without waiting for it (nor starting one while the keyring
    // is not answering); a failure is logged when the job ends.
    void writeInBackground(const QString &key, const QString &value) override;

    // Last failure text of the keyring, for the log and tests.
    QString lastError() const;
    // Keyring jobs started so far (a call while the keyring does not answer starts none), for tests.
    int jobsStarted() const;

    enum class JobKind { Read, Write, Remove };
    struct Outcome
    {
        bool finished = false;   // false: no answer within the time-out
        bool skipped = false;    // not asked at all: the keyring was not answering
        bool ok = false;
        bool notFound = false;
        QString errorText;
        QString value;           // read: the secret
    };

    // The keyring behind the store: starts one job on the keyring thread and calls done there when the keyring
    // answers, or never. By default QtKeychain; tests install a keyring that never answers, say. An empty
    // function restores the default. Set it before any store is used.
    using JobDone = std::function<void(const Outcome &)>;
    using Backend = std::function<void(JobKind kind, const QString &service, const QString &key,
                                       const QString &value, const JobDone &done)>;
    static void setBackend(const Backend &backend);

private:
    // With background set, returns at once (an empty outcome) and hands the answer to background on the
    // keyring thread.
    Outcome runJob(JobKind kind, const QString &key, const QString &value, const JobDone &background = {});
    void setError(const QString &text);

    QString m_service;
    int m_timeoutMs;
    mutable QMutex m_mutex; // guards the cache and the error text
    QHash<QString, QString> m_cache;
    QString m_lastError;
    int m_jobsStarted = 0;
    // Set while a job that timed out has not finished: the keyring is not answering.
    std::shared_ptr<QAtomicInt> m_stalled = std::make_shared<QAtomicInt>(0);
};
