#pragma once

#include "tcredentialstore.h"

#include <QHash>
#include <QMutex>

// Credential store that keeps its entries in memory only: for tests and for builds without a keyring.
class TMemoryCredentialStore : public TCredentialStore
{
public:
    QString read(const QString &key) override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;

private:
    QMutex m_mutex;
    QHash<QString, QString> m_entries;
};
