#pragma once

#include <QString>

// The protected store for secrets the user asked us to remember (the relay password of the connection
// defaults and of each station). Secrets never go to the plain settings file or the stations table.
//
// One process-wide store is reached through instance(): the system keyring when the program was built
// with QtKeychain, an in-memory store in test mode (QStandardPaths test mode) or when no keyring exists.
// Tests may install their own store with setInstance(). Calls are synchronous (except writeInBackground) and thread-safe.
class TCredentialStore
{
public:
    virtual ~TCredentialStore() = default;

    // The secret stored under key, or an empty text when there is none or the store cannot be read.
    virtual QString read(const QString &key) = 0;
    // Stores value under key; an empty value removes the entry. False when the store refused it.
    virtual bool write(const QString &key, const QString &value) = 0;
    virtual bool remove(const QString &key) = 0;
    // Stores value under key without making the caller wait for the store: for a secret the program only
    // remembers for later, while the user waits for something else. A later read gives the value at once;
    // a failure is logged only. By default the same as write().
    virtual void writeInBackground(const QString &key, const QString &value) { write(key, value); }

    static TCredentialStore *instance();
    // Installs store as the process-wide store (not owned; nullptr returns to the default store).
    static void setInstance(TCredentialStore *store);
};
