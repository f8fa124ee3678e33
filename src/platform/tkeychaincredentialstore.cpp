#include "tkeychaincredentialstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QTimer>

#ifdef QUILLMAR_HAVE_KEYCHAIN
#include <qt5keychain/keychain.h>
#endif

Q_LOGGING_CATEGORY(lcCredentials, "quillmar.platform.credentials")

namespace {
#ifdef QUILLMAR_HAVE_KEYCHAIN
// Runs job to its end in a local loop bounded by timeoutMs; false on timeout.
bool runJob(QKeychain::Job *job, int timeoutMs)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&]() {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}
#endif
}

TKeychainCredentialStore::TKeychainCredentialStore(const QString &service, int timeoutMs)
    : m_service(service)
    , m_timeoutMs(timeoutMs)
{
}

bool TKeychainCredentialStore::available()
{
#ifdef QUILLMAR_HAVE_KEYCHAIN
    return true;
#else
    return false;
#endif
}

// The lock guards only the cache and the error text: a keyring job runs a local event loop, and an event
// handled there may ask this store again on the same thread.
QString TKeychainCredentialStore::read(const QString &key)
{
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_cache.constFind(key);
        if (it != m_cache.constEnd())
            return it.value();
    }
#ifdef QUILLMAR_HAVE_KEYCHAIN
    QKeychain::ReadPasswordJob job(m_service);
    job.setAutoDelete(false);
    job.setInsecureFallback(false); // never a plain settings file when no keyring answers
    job.setKey(key);
    if (!runJob(&job, m_timeoutMs)) {
        setError(QStringLiteral("keyring did not answer"));
        qCWarning(lcCredentials) << "Reading credential" << key << "timed out";
        return QString();
    }
    QString value;
    if (job.error() == QKeychain::NoError) {
        value = job.textData();
    } else if (job.error() != QKeychain::EntryNotFound) {
        // Remembered as empty below: a missing keyring is not asked again for every record built.
        setError(job.errorString());
        qCWarning(lcCredentials) << "Reading credential" << key << "failed:" << job.errorString();
    }
    QMutexLocker lock(&m_mutex);
    m_cache.insert(key, value);
    return value;
#else
    return QString();
#endif
}

bool TKeychainCredentialStore::write(const QString &key, const QString &value)
{
    if (value.isEmpty())
        return remove(key);
#ifdef QUILLMAR_HAVE_KEYCHAIN
    QKeychain::WritePasswordJob job(m_service);
    job.setAutoDelete(false);
    job.setInsecureFallback(false); // never a plain settings file when no keyring answers
    job.setKey(key);
    job.setTextData(value);
    if (!runJob(&job, m_timeoutMs) || job.error() != QKeychain::NoError) {
        setError(job.error() != QKeychain::NoError ? job.errorString() : QStringLiteral("keyring did not answer"));
        qCWarning(lcCredentials) << "Storing credential" << key << "failed:" << lastError();
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_cache.insert(key, value);
    return true;
#else
    Q_UNUSED(key)
    return false;
#endif
}

bool TKeychainCredentialStore::remove(const QString &key)
{
#ifdef QUILLMAR_HAVE_KEYCHAIN
    QKeychain::DeletePasswordJob job(m_service);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    const bool finished = runJob(&job, m_timeoutMs);
    if (!finished || (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)) {
        setError(finished ? job.errorString() : QStringLiteral("keyring did not answer"));
        qCWarning(lcCredentials) << "Removing credential" << key << "failed:" << lastError();
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_cache.insert(key, QString());
    return true;
#else
    Q_UNUSED(key)
    return false;
#endif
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
