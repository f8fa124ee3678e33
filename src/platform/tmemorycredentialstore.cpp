/*
 * Keeps credentials in a hash, one mutex making calls from several threads take turns.
 */
#include "tmemorycredentialstore.h"

#include <QMutexLocker>

QString TMemoryCredentialStore::read(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    return m_entries.value(key);
}

bool TMemoryCredentialStore::write(const QString &key, const QString &value)
{
    QMutexLocker lock(&m_mutex);
    // An empty value erases the entry; read() gives an empty string either way.
    if (value.isEmpty())
        m_entries.remove(key);
    else
        m_entries.insert(key, value);
    return true;
}

bool TMemoryCredentialStore::remove(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    m_entries.remove(key);
    return true;
}
