#pragma once

#include <QSqlDatabase>
#include <QString>

// One all-or-nothing unit of work on a database connection, as an SQLite savepoint, so that units nest: a
// station exchange inside a shift, a metadata move inside a save. Without commit() the destructor rolls back
// everything done since construction. Main thread, one connection.
class TDbTransaction
{
public:
    explicit TDbTransaction(const QSqlDatabase &db);
    ~TDbTransaction();
    TDbTransaction(const TDbTransaction &) = delete;
    TDbTransaction &operator=(const TDbTransaction &) = delete;

    bool isActive() const { return m_active; }  // the savepoint was taken
    bool commit();                               // false (and rolled back) when the release fails
    void rollback();

private:
    QSqlDatabase m_db;
    QString m_name;
    bool m_active = false;
};
