/*
 * Installs a backend that reports not found for reads and never calls done for other job kinds,
 * then puts a keychain store over it in place as the global instance.
 */
#include "tsilentkeyring.h"

TSilentKeyring::TSilentKeyring(int timeoutMs)
{
    TKeychainCredentialStore::setBackend([](TKeychainCredentialStore::JobKind kind, const QString &, const QString &,
                                            const QString &, const TKeychainCredentialStore::JobDone &done) {
        if (kind == TKeychainCredentialStore::JobKind::Read) {
            TKeychainCredentialStore::Outcome nothing;
            nothing.notFound = true;
            done(nothing);
        }
    });
    m_store = std::make_unique<TKeychainCredentialStore>(QStringLiteral("QuillmarSilentKeyring"), timeoutMs);
    TCredentialStore::setInstance(m_store.get());
}

TSilentKeyring::~TSilentKeyring()
{
    // Comes before m_store is destroyed, as the global instance was set from its raw pointer.
    TCredentialStore::setInstance(nullptr);
    TKeychainCredentialStore::setBackend({});
}
