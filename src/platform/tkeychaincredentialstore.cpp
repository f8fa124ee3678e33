#include "tkeychaincredentialstore.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QMutexLocker>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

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
    bool answered = false; // touched on the keyring thread only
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

namespace {
QMutex g_backendMutex;
TKeychainCredentialStore::Backend g_backend;

#ifdef QUILLMAR_HAVE_KEYCHAIN
void startKeychainJob(TKeychainCredentialStore::JobKind kind, const QString &service, const QString &key,
                      const QString &value, const TKeychainCredentialStore::JobDone &done)
{
    using Kind = TKeychainCredentialStore::JobKind;
    QKeychain::Job *job = nullptr;
    if (kind == Kind::Read) {
        job = new QKeychain::ReadPasswordJob(service);
    } else if (kind == Kind::Write) {
        auto *write = new QKeychain::WritePasswordJob(service);
        write->setTextData(value);
        job = write;
    } else {
        job = new QKeychain::DeletePasswordJob(service);
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false); // never a plain settings file when no keyring answers
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, [kind, done](QKeychain::Job *j) {
        TKeychainCredentialStore::Outcome o;
        o.ok = j->error() == QKeychain::NoError;
        o.notFound = j->error() == QKeychain::EntryNotFound;
        o.errorText = j->errorString();
        if (kind == Kind::Read && o.ok)
            o.value = static_cast<QKeychain::ReadPasswordJob *>(j)->textData();
        done(o);
    });
    job->start();
}
#endif

TKeychainCredentialStore::Backend currentBackend()
{
    QMutexLocker lock(&g_backendMutex);
    if (g_backend)
        return g_backend;
#ifdef QUILLMAR_HAVE_KEYCHAIN
    return startKeychainJob;
#else
    return TKeychainCredentialStore::Backend();
#endif
}
}

void TKeychainCredentialStore::setBackend(const Backend &backend)
{
    QMutexLocker lock(&g_backendMutex);
    g_backend = backend;
}

TKeychainCredentialStore::Outcome TKeychainCredentialStore::runJob(JobKind kind, const QString &key,
                                                                    const QString &value, const JobDone &background)
{
    const Backend backend = currentBackend();
    if (!backend) {
        Outcome o;
        o.finished = true;
        o.errorText = QStringLiteral("no keyring support in this build");
        if (background)
            background(o);
        return o;
    }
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
    const int timeoutMs = m_timeoutMs;
    QMetaObject::invokeMethod(
        worker,
        [state, kind, key, value, service, stalled, backend, background, timeoutMs, worker] {
            backend(kind, service, key, value, [state, stalled, background](const Outcome &answer) {
                state->outcome = answer;
                state->outcome.finished = true;
                state->answered = true;
                state->done.release();
                // The keyring answers again. Cleared after the release: a caller that timed out and marks
                // the keyring stalled then either sees this answer or has its mark cleared here.
                stalled->storeRelease(0);
                if (background)
                    background(state->outcome);
            });
            // Nobody waits for a job in the background: its time-out marks the keyring stalled here, on the
            // keyring thread, where its answer would arrive.
            if (background) {
                QTimer::singleShot(timeoutMs, worker, [state, stalled] {
                    if (!state->answered)
                        stalled->storeRelease(1);
                });
            }
        },
        Qt::QueuedConnection);
    if (background)
        return Outcome();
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

void TKeychainCredentialStore::writeInBackground(const QString &key, const QString &value)
{
    // An empty value removes the entry, as write() does.
    const JobKind kind = value.isEmpty() ? JobKind::Remove : JobKind::Write;
    {
        QMutexLocker lock(&m_mutex);
        m_cache.insert(key, value);
    }
    const Outcome o = runJob(kind, key, value, [key](const Outcome &answer) {
        if (!answer.ok && !answer.notFound)
            qCWarning(lcCredentials) << "Storing credential" << key << "failed:" << answer.errorText;
    });
    if (o.skipped) {
        setError(QStringLiteral("keyring did not answer"));
        qCWarning(lcCredentials) << "Storing credential" << key << "skipped: the keyring is not answering";
    }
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
