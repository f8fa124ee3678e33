/*
 * Ties callbacks to the fate of nested savepoints. The constructor takes a savepoint and enters
 * the object in g_openUnits under its connection's name; commit() and rollback() both end in
 * finish(), which takes it out again and runs, passes outward or drops the queued work. Code that
 * queues work finds the innermost unit through the connection and needs no reference to it.
 */
#include "tdbtransaction.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

Q_LOGGING_CATEGORY(lcDbTransaction, "quillmar.db")

namespace {
int g_savepointCounter = 0;
// The open units of each connection, innermost last (units are scoped objects, so they end in reverse order).
QHash<QString, std::vector<TDbTransaction *>> g_openUnits;

TDbTransaction *innermostUnit(const QSqlDatabase &db)
{
    const auto it = g_openUnits.constFind(db.connectionName());
    return it == g_openUnits.constEnd() || it->empty() ? nullptr : it->back();
}
} // namespace

// The counter gives each unit its own savepoint name, so nested units cannot release or roll back
// one another's by name. If the savepoint fails, the unit stays inactive and commit() answers
// false.
TDbTransaction::TDbTransaction(const QSqlDatabase &db)
    : m_db(db), m_name(QStringLiteral("q_unit_%1").arg(++g_savepointCounter))
{
    QSqlQuery q(m_db);
    m_active = q.exec(QStringLiteral("SAVEPOINT ") + m_name);
    if (m_active)
        g_openUnits[m_db.connectionName()].push_back(this);
    else
        qCDebug(lcDbTransaction) << "Failed starting transaction:" << q.lastError();
}

TDbTransaction::~TDbTransaction()
{
    if (m_active)
        rollback();
}

bool TDbTransaction::commit()
{
    if (!m_active)
        return false;
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_name)) {
        m_active = false;
        finish(true);
        return true;
    }
    qCDebug(lcDbTransaction) << "Failed committing transaction:" << q.lastError();
    rollback();
    return false;
}

void TDbTransaction::rollback()
{
    if (!m_active)
        return;
    // Cleared first, so that the destructor or a second call does nothing more.
    m_active = false;
    QSqlQuery q(m_db);
    // ROLLBACK TO undoes the changes but leaves the savepoint itself standing; the RELEASE takes
    // it away.
    if (!q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name)
        || !q.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_name))
        qCDebug(lcDbTransaction) << "Failed rolling back transaction:" << q.lastError();
    finish(false);
}

void TDbTransaction::finish(bool committed)
{
    std::vector<TDbTransaction *> &open = g_openUnits[m_db.connectionName()];
    // The unit leaves the registry before any callback runs, so work queued by a callback goes to
    // the enclosing unit, or runs at once, and not to this finished one.
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    std::vector<std::function<void()>> afterCommit;
    std::vector<std::function<void()>> onRollback;
    afterCommit.swap(m_afterCommit);
    onRollback.swap(m_onRollback);
    if (committed) {
        if (TDbTransaction *outer = open.empty() ? nullptr : open.back()) {
            // Released into the enclosing unit: the work waits for that unit's fate.
            outer->m_afterCommit.insert(outer->m_afterCommit.end(), afterCommit.begin(), afterCommit.end());
            outer->m_onRollback.insert(outer->m_onRollback.end(), onRollback.begin(), onRollback.end());
            return;
        }
        for (const auto &work : afterCommit)
            work();
        return;
    }
    // Newest first, so a step that builds on an earlier one is undone before it.
    for (auto it = onRollback.rbegin(); it != onRollback.rend(); ++it)
        (*it)();
}

void TDbTransaction::afterCommit(const QSqlDatabase &db, std::function<void()> work)
{
    if (TDbTransaction *unit = innermostUnit(db))
        unit->m_afterCommit.push_back(std::move(work));
    else
        work();
}

void TDbTransaction::onRollback(const QSqlDatabase &db, std::function<void()> work)
{
    if (TDbTransaction *unit = innermostUnit(db))
        unit->m_onRollback.push_back(std::move(work));
}
