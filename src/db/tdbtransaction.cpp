#include "tdbtransaction.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

Q_LOGGING_CATEGORY(lcDbTransaction, "quillmar.db")

namespace {
int g_savepointCounter = 0;
}

TDbTransaction::TDbTransaction(const QSqlDatabase &db)
    : m_db(db), m_name(QStringLiteral("q_unit_%1").arg(++g_savepointCounter))
{
    QSqlQuery q(m_db);
    m_active = q.exec(QStringLiteral("SAVEPOINT ") + m_name);
    if (!m_active)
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
    m_active = false;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_name)
        || !q.exec(QStringLiteral("RELEASE SAVEPOINT ") + m_name))
        qCDebug(lcDbTransaction) << "Failed rolling back transaction:" << q.lastError();
}
