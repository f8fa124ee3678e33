/*
 * Keeps pending change lines as rows of table Changes and hands one station's lines out in sending
 * order. The writers work on the table directly by station id, while an instance holds a snapshot:
 * initList() reads the rows, sendOrder() arranges them and takeNext() walks them, so a line
 * inserted later appears only after another initList(). Copying and swapping open their own
 * TDbTransaction, which nests inside one the caller may hold. The connection "Stations" must be
 * registered before any of the table methods is called.
 */
#include "tchangelist.h"

#include "tdbtransaction.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

Q_LOGGING_CATEGORY(lcChangeList, "quillmar.station")

namespace {

// A function-local static is built at first use, so a source can be installed at any time, even
// during start-up. The reference lets the setter assign through it.
std::function<int()> &idSource()
{
    static std::function<int()> source;
    return source;
}

QSqlDatabase stationsDb()
{
    return QSqlDatabase::database(QStringLiteral("Stations"));
}

// Runs a statement that carries only integers in its text; failures are logged by the caller when it cares.
bool execPlain(const QString &sql)
{
    QSqlQuery q(stationsDb());
    if (q.exec(sql))
        return true;
    qCDebug(lcChangeList) << "Changes statement failed:" << sql << q.lastError();
    return false;
}

} // namespace

void TChangeList::setCurrentStationIdSource(std::function<int()> source)
{
    idSource() = std::move(source);
}

int TChangeList::currentStationId()
{
    // An empty std::function tests false; calling it would throw.
    return idSource() ? idSource()() : -1;
}

void TChangeList::createTable()
{
    // The old table is renamed first so that its rows live on as Changes. If Changes already
    // exists the rename fails, and the old table is dropped together with its rows.
    QSqlDatabase db = stationsDb();
    if (db.tables(QSql::Tables).contains(QStringLiteral("KyrexChanges"))) {
        qCDebug(lcChangeList) << "Found old table KyrexChanges. Attempting to rename or delete it";
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("alter table KyrexChanges rename to Changes"))
            && !q.exec(QStringLiteral("drop table KyrexChanges")))
            qCDebug(lcChangeList) << "Failed to rename or delete KyrexChanges table!" << q.lastError();
    }
    // The table names are read anew, so a rename that has just succeeded counts and nothing is
    // created.
    if (!db.tables(QSql::Tables).contains(QStringLiteral("Changes"))) {
        qCDebug(lcChangeList) << "Creating Changes table";
        QSqlQuery q(db);
        // The column order matters: copyStation() and initList() select * and take the change text
        // as value(2).
        if (!q.exec(QStringLiteral("create table if not exists Changes (id integer primary key, station_id integer, change text)")))
            qCDebug(lcChangeList) << "Create table Changes failed!" << q.lastError();
    }
}

bool TChangeList::isEmpty() const
{
    QSqlQuery q(stationsDb());
    if (!q.prepare(QStringLiteral("SELECT * FROM Changes") + QStringLiteral(" WHERE station_id = %1").arg(currentStationId()))) {
        qCDebug(lcChangeList) << "sql prepare error: " << q.lastError();
        return false;
    }
    if (!q.exec()) {
        qCDebug(lcChangeList) << "sql exec error: " << q.lastError();
        return false;
    }
    return !q.next();
}

// Drops the result; a caller that must know whether the line was stored uses insertForStation().
void TChangeList::insert(const QString &line)
{
    insertForStation(currentStationId(), line);
}

bool TChangeList::insertForStation(int stationId, const QString &line)
{
    QSqlQuery q(stationsDb());
    q.prepare(QStringLiteral("INSERT INTO Changes (station_id, change) VALUES (:station_id, :change)"));
    q.bindValue(QStringLiteral(":station_id"), stationId);
    q.bindValue(QStringLiteral(":change"), line);
    if (q.exec())
        return true;
    qCDebug(lcChangeList) << q.lastError();
    return false;
}

bool TChangeList::insertAllForStation(int stationId, const QStringList &lines)
{
    // Rows go in as multi-row statements: a whole setup can differ, and one statement a row costs several
    // microseconds of binding and stepping each. 200 rows bind 400 values, below SQLite's oldest limit of 999.
    constexpr int kRowsPerStatement = 200;
    QSqlDatabase db = stationsDb();
    QSqlQuery q(db);
    int preparedRows = 0;
    // 450 lines go in as 200, 200 and 50: the first statement is prepared once and used twice,
    // then one with 50 groups is prepared for the rest. An empty list runs nothing and gives true.
    for (int first = 0; first < lines.size(); first += kRowsPerStatement) {
        const int rows = qMin(kRowsPerStatement, lines.size() - first);
        if (rows != preparedRows) {
            QString sql = QStringLiteral("INSERT INTO Changes (station_id, change) VALUES (?, ?)");
            for (int i = 1; i < rows; ++i)
                sql += QStringLiteral(", (?, ?)");
            if (!q.prepare(sql)) {
                qCDebug(lcChangeList) << "insertAllForStation(), sql prepare error:" << q.lastError();
                return false;
            }
            preparedRows = rows;
        }
        for (int i = 0; i < rows; ++i) {
            // Positions count from 0 with two to a row, so row 3 of a batch binds 6 and 7. All of
            // them are bound again for each batch, since a reused statement would otherwise keep
            // the previous lines.
            q.bindValue(2 * i, stationId);
            q.bindValue(2 * i + 1, lines.at(first + i));
        }
        // Batches that already ran stay in the table unless an enclosing unit rolls back, as the
        // one in copyStation() does.
        if (!q.exec()) {
            qCDebug(lcChangeList) << "insertAllForStation(), sql exec error:" << q.lastError();
            return false;
        }
    }
    return true;
}

// The pattern follows LIKE: % stands for any run of characters and _ for any single one, so
// "!TX1%" also removes lines that begin with "!TX10".
void TChangeList::removeChangesLike(const QString &pattern)
{
    QSqlQuery q(stationsDb());
    if (!q.prepare(QStringLiteral("DELETE FROM Changes WHERE station_id = :id AND change LIKE :pattern"))) {
        qCDebug(lcChangeList) << "In removeChangesLike(), sql prepare error: " << q.lastError();
        return;
    }
    q.bindValue(QStringLiteral(":id"), currentStationId());
    q.bindValue(QStringLiteral(":pattern"), pattern);
    if (!q.exec())
        qCDebug(lcChangeList) << "In removeChangesLike(), sql exec error: " << q.lastError();
}

// Rows that toId already has stay and mix with the moved ones; afterwards the two sets cannot be
// told apart, which is why swapStations() needs a third id.
bool TChangeList::moveStation(int fromId, int toId)
{
    if (fromId == toId)
        return true;
    return execPlain(QStringLiteral("UPDATE Changes SET station_id = ") + QString::number(toId)
              + QStringLiteral(" WHERE station_id = ") + QString::number(fromId));
}

// Adds to the rows toId already has, so copying a station onto itself doubles its lines.
bool TChangeList::copyStation(int fromId, int toId)
{
    QSqlDatabase db = stationsDb();
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT * FROM Changes") + QStringLiteral(" WHERE station_id = %1").arg(fromId))) {
        qCDebug(lcChangeList) << "copyStation(), sql prepare error:" << q.lastError();
        return false;
    }
    if (!q.exec()) {
        qCDebug(lcChangeList) << "copyStation(), sql exec error:" << q.lastError();
        return false;
    }
    // Read everything first: copying onto the same station must not see its own new rows.
    QStringList changes;
    while (q.next())
        changes << q.value(2).toString();
    // Ends the SELECT before the savepoint is taken, so no read is still open on the connection
    // while the unit writes and commits.
    q.finish();
    TDbTransaction unit(db);
    // A failure leaves the unit uncommitted: it rolls back the copies made so far.
    return insertAllForStation(toId, changes) && unit.commit();
}

bool TChangeList::swapStations(int idA, int idB)
{
    if (idA == idB)
        return true;
    // The parking id lies outside the range of row ids, so no station's rows can be caught up in the
    // exchange; the three steps stand or fall together.
    TDbTransaction unit(stationsDb());
    const QString park = QString::number(kExchangeId);
    const QString a = QString::number(idA);
    const QString b = QString::number(idB);
    // %1 is the new id and %2 the old one. With stations 3 and 8 the steps are 3 to park, 8 to 3,
    // park to 8. The first failure skips the rest and commit(), and the unit's destructor then
    // restores the rows.
    const QString update = QStringLiteral("UPDATE Changes SET station_id = %1 WHERE station_id = %2");
    return execPlain(update.arg(park, a)) && execPlain(update.arg(a, b)) && execPlain(update.arg(b, park))
        && unit.commit();
}

void TChangeList::removeStation(int stationId)
{
    QSqlQuery q(stationsDb());
    if (!q.prepare(QStringLiteral("DELETE FROM Changes WHERE station_id = :id"))) {
        qCDebug(lcChangeList) << "In removeStation(), sql prepare error: " << q.lastError();
        return;
    }
    q.bindValue(QStringLiteral(":id"), stationId);
    if (!q.exec())
        qCDebug(lcChangeList) << "In removeStation(), sql exec error: " << q.lastError();
}

void TChangeList::initList()
{
    // List and position are reset before the query, so after a failed read takeNext() finds
    // nothing instead of lines from an earlier load.
    m_lines.clear();
    m_readIndex = 0;
    QSqlQuery q(stationsDb());
    if (!q.prepare(QStringLiteral("SELECT * FROM Changes") + QStringLiteral(" WHERE station_id = %1").arg(currentStationId()))) {
        qCDebug(lcChangeList) << "initList(), sql prepare error:" << q.lastError();
        return;
    }
    if (!q.exec()) {
        qCDebug(lcChangeList) << "initList(), sql exec error:" << q.lastError();
        return;
    }
    QStringList stored;
    while (q.next())
        stored << q.value(2).toString();
    m_lines = sendOrder(stored);
}

QStringList TChangeList::sendOrder(const QStringList &lines)
{
    static const QRegularExpression measurementActive(QStringLiteral("M\\d+ ACTIVE"));
    static const QRegularExpression transmitterEnable(QStringLiteral("TX\\d+ ENABLE"));
    QStringList ordinary;
    QStringList enables;
    QString recording;
    bool haveRecording = false;
    for (const QString &line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        // Takes in lines without '=' (-1) and those with fewer than two characters before it, such
        // as "!=1"; neither can be a switch, so they keep their place among the ordinary lines.
        if (eq < 2) {
            ordinary << line;
            continue;
        }
        // Only the comparison uses this form, the line itself stays as written: "!tx1 enable=1"
        // gives the key "TX1 ENABLE".
        const QString key = line.left(eq).toUpper().remove(QLatin1Char('!')).trimmed();
        // The patterns demand a digit and may match anywhere in the key; "TX ENABLE" has no number
        // and is therefore compared as a whole.
        if (key.contains(measurementActive) || key.contains(transmitterEnable) || key == QLatin1String("TX ENABLE")) {
            enables << line;
        } else if (key == QLatin1String("RECORDING")) {
            recording = line;
            haveRecording = true;
        } else {
            ordinary << line;
        }
    }
    // RECORDING=1, TX1 ENABLE=1, A=5, RECORDING=0 comes out as A=5, TX1 ENABLE=1, RECORDING=0;
    // within each group the lines keep their order.
    ordinary << enables;
    if (haveRecording)
        ordinary << recording;
    return ordinary;
}

// Once the lines are used up the index stays at the end, so further calls keep returning a null
// text until initList() runs again.
QString TChangeList::takeNext()
{
    if (m_readIndex < m_lines.size())
        return m_lines.at(m_readIndex++);
    return QString();
}
