#include "tkeychaincredentialstore.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSemaphore>
#include <QThread>

#ifdef QUILLMAR_HAVE_KEYCHAIN
#include <qt5keychain/keychain.h>
#endif

Q_LOGGING_CATEGORY(lcCredentials, "quillmar.platform.credentials")

namespace {
// What a job hands back to its waiting caller; shared, so a late answer finds it alive.
struct JobState
{
    QSemaphore done;
    TKeychainCredentialStore::Outcome outcome;
};

// One keyring thread for the whole process: the keychain library keeps per-process job bookkeeping in the
// thread that first used it, so every job must come from that same, lasting thread.
class KeyringThread
{
public:
    KeyringThread()
    {
        m_thread.setObjectName(QStringLiteral("KeyringThread"));
        m_worker.moveToThread(&m_thread);
        m_thread.start();
    }
    ~KeyringThread()
    {
        m_thread.quit();
        if (!m_thread.wait(5000)) {
            m_thread.terminate();
            m_thread.wait();
        }
    }
    QObject *worker() { return &m_worker; }

private:
    QThread m_thread;
    QObject m_worker;
};

QObject *keyringWorker()
{
    static KeyringThread thread;
    return thread.worker();
}
}

TKeychainCredentialStore::TKeychainCredentialStore(const QString &service, int timeoutMs)
    : m_service(service)
    , m_timeoutMs(timeoutMs)
{
}

TKeychainCredentialStore::~TKeychainCredentialStore() = default;

bool TKeychainCredentialStore::available()
{
#ifdef QUILLMAR_HAVE_KEYCHAIN
    return true;
#else
    return false;
#endif
}

TKeychainCredentialStore::Outcome TKeychainCredentialStore::runJob(JobKind kind, const QString &key,
                                                                    const QString &value)
{
#ifdef QUILLMAR_HAVE_KEYCHAIN
    // A keyring that let the last caller time out is not asked again until that job has ended.
    if (m_stalled->loadAcquire()) {
        Outcome skipped;
        skipped.skipped = true;
        return skipped;
    }
    {
        QMutexLocker lock(&m_mutex);
        ++m_jobsStarted;
    }
    QObject *worker = keyringWorker();
    auto state = std::make_shared<JobState>();
    const QString service = m_service;
    const std::shared_ptr<QAtomicInt> stalled = m_stalled;
    QMetaObject::invokeMethod(
        worker,
        [state, kind, key, value, service, stalled] {
            QKeychain::Job *job = nullptr;
            if (kind == JobKind::Read) {
                auto *read = new QKeychain::ReadPasswordJob(service);
                job = read;
            } else if (kind == JobKind::Write) {
                auto *write = new QKeychain::WritePasswordJob(service);
                write->setTextData(value);
                job = write;
            } else {
                job = new QKeychain::DeletePasswordJob(service);
            }
            job->setAutoDelete(true);
            job->setInsecureFallback(false); // never a plain settings file when no keyring answers
            job->setKey(key);
            QObject::connect(job, &QKeychain::Job::finished, [state, kind, stalled](QKeychain::Job *j) {
                Outcome &o = state->outcome;
                o.finished = true;
                o.ok = j->error() == QKeychain::NoError;
                o.notFound = j->error() == QKeychain::EntryNotFound;
                o.errorText = j->errorString();
                if (kind == JobKind::Read && o.ok)
                    o.value = static_cast<QKeychain::ReadPasswordJob *>(j)->textData();
                state->done.release();
                // The keyring answers again. Cleared after the release: a caller that timed out and marks
                // the keyring stalled then either sees this answer or has its mark cleared here.
                stalled->storeRelease(0);
            });
            job->start();
        },
        Qt::QueuedConnection);
    if (!state->done.tryAcquire(1, m_timeoutMs)) {
        // Marked stalled unless the job finished in between (it clears the mark when it does).
        m_stalled->storeRelease(1);
        if (state->done.tryAcquire(1, 0)) {
            m_stalled->storeRelease(0);
            return state->outcome;
        }
        return Outcome();
    }
    return state->outcome;
#else
    Q_UNUSED(kind)
    Q_UNUSED(key)
    Q_UNUSED(value)
    Outcome o;
    o.finished = true;
    o.errorText = QStringLiteral("no keyring support in this build");
    return o;
#endif
}

QString TKeychainCredentialStore::read(const QString &key)
{
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd())
            return it.value();
    }
    const Outcome o = runJob(JobKind::Read, key, QString());
    if (!o.finished) {
        setError(QStringLiteral("keyring did not answer"));
        if (o.skipped)
            qCDebug(lcCredentials) << "Reading credential" << key << "skipped: the keyring is not answering";
        else
            qCWarning(lcCredentials) << "Reading credential" << key << "timed out";
        return QString();
    }
    if (!o.ok && !o.notFound) {
        // Remembered as empty below: a missing keyring is not asked again for every record built.
        setError(o.errorText);
        qCWarning(lcCredentials) << "Reading credential" << key << "failed:" << o.errorText;
    }
    QMutexLocker lock(&m_mutex);
    m_cache.insert(key, o.value);
    return o.value;
}

bool TKeychainCredentialStore::write(const QString &key, const QString &value)
{
    if (value.isEmpty())
        return remove(key);
    const Outcome o = runJob(JobKind::Write, key, value);
    if (!o.finished || !o.ok) {
        setError(o.finished ? o.errorText : QStringLiteral("keyring did not answer"));
        qCWarning(lcCredentials) << "Storing credential" << key << "failed:" << lastError();
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_cache.insert(key, value);
    return true;
}

bool TKeychainCredentialStore::remove(const QString &key)
{
    const Outcome o = runJob(JobKind::Remove, key, QString());
    if (!o.finished || (!o.ok && !o.notFound)) {
        setError(o.finished ? o.errorText : QStringLiteral("keyring did not answer"));
        qCWarning(lcCredentials) << "Removing credential" << key << "failed:" << lastError();
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_cache.insert(key, QString());
    return true;
}

void TKeychainCredentialStore::setError(const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_lastError = text;
}

QString TKeychainCredentialStore::lastError() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastError;
}

int TKeychainCredentialStore::jobsStarted() const
{
    QMutexLocker lock(&m_mutex);
    return m_jobsStarted;
}
