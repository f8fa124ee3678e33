/*
 * Picks the process-wide credential store: an installed override first, otherwise a memory or
 * keyring store built on first use.
 */
#include "tcredentialstore.h"

#include "tkeychaincredentialstore.h"
#include "tmemorycredentialstore.h"

#include <QAtomicPointer>
#include <QStandardPaths>

namespace {
QAtomicPointer<TCredentialStore> g_override;
}

TCredentialStore *TCredentialStore::instance()
{
    if (TCredentialStore *store = g_override.loadAcquire())
        return store;
    // Tests never touch the user's keyring unless they install a keyring store themselves.
    if (QStandardPaths::isTestModeEnabled() || !TKeychainCredentialStore::available()) {
        static TMemoryCredentialStore memory;
        return &memory;
    }
    static TKeychainCredentialStore keychain;
    return &keychain;
}

void TCredentialStore::setInstance(TCredentialStore *store)
{
    // Pairs with the acquire load in instance(): a thread that sees the pointer also sees the
    // store fully constructed.
    g_override.storeRelease(store);
}
