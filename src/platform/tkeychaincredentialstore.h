#pragma once

#include "tcredentialstore.h"

#include <QHash>
#include <QMutex>

// Credential store over the system keyring (Secret Service on Linux) through QtKeychain. Entries live under
// the service name given at construction. Values read or written once are cached for the life of the
// process so that the keyring is asked at most once per entry.
//
// Each keyring call waits for its job in a local event loop (user input excluded) of at most timeoutMs; a
// keyring that does not answer gives an empty text, never a hang.
class TKeychainCredentialStore : public TCredentialStore
{
public:
    explicit TKeychainCredentialStore(const QString &service = QStringLiteral("Quillmar"), int timeoutMs = 10000);

    static bool available();

    QString read(const QString &key) override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;

    // Last failure text of the keyring, for the log and tests.
    QString lastError() const;

private:
    void setError(const QString &text);

    QString m_service;
    int m_timeoutMs;
    mutable QMutex m_mutex;
    QHash<QString, QString> m_cache;
    QString m_lastError;
};
