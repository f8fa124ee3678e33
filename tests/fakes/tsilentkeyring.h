#pragma once

#include "tkeychaincredentialstore.h"

#include <memory>

// A keyring that finds nothing at once but never answers a store, installed as the process-wide credential
// store for the life of this object: the keyring store's own code runs against it, with its own waits.
class TSilentKeyring
{
public:
    explicit TSilentKeyring(int timeoutMs = 60000);
    ~TSilentKeyring();
    TSilentKeyring(const TSilentKeyring &) = delete;
    TSilentKeyring &operator=(const TSilentKeyring &) = delete;

    TKeychainCredentialStore &store() { return *m_store; }

private:
    std::unique_ptr<TKeychainCredentialStore> m_store;
};
