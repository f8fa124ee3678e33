#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <vector>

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

    // Work outside the database that must share the fate of the rows written in the open units on db's
    // connection, such as the picture files those rows name. afterCommit work runs once the outermost unit has
    // committed (a nested commit is no commit yet) and is dropped when the unit it was queued in rolls back;
    // with no unit open it runs at once. onRollback work undoes something made outside the database for rows
    // that did not stay (a copied file): it runs when its unit or one around it rolls back, and is dropped once
    // the outermost unit commits or at once when no unit is open.
    static void afterCommit(const QSqlDatabase &db, std::function<void()> work);
    static void onRollback(const QSqlDatabase &db, std::function<void()> work);

private:
    void finish(bool committed);

    QSqlDatabase m_db;
    QString m_name;
    bool m_active = false;
    std::vector<std::function<void()>> m_afterCommit;
    std::vector<std::function<void()>> m_onRollback;
};
