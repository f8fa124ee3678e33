/*
 * Gives each test a fresh "Stations" database and a record that the station model, the change list
 * and the metadata store all look to. The constructor replaces the named connection, creates the
 * tables and then installs the record; the destructor undoes the hooks and closes the database.
 * The static row helpers work on the same named connection, so they need a living record.
 */
#include "tteststationrecord.h"

#include "tfolders.h"
#include "tchangelist.h"
#include "tsensormetadata.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {
int g_dbCount = 0;
bool g_inMemory = false;
}

void TTestStationRecord::setInMemory(bool inMemory)
{
    g_inMemory = inMemory;
}

TTestStationRecord::TTestStationRecord(int stationId, const QString &stationType)
    : id(stationId)
    , type(stationType)
{
    {
        // The inner block ends the life of this handle before removeDatabase, since Qt warns about
        // a connection that is still in use. Passing false avoids opening the old database just to
        // close it.
        QSqlDatabase old = QSqlDatabase::database(QStringLiteral("Stations"), false);
        if (old.isValid())
            old.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("Stations"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Stations"));
    if (g_inMemory) {
        db.setDatabaseName(QStringLiteral(":memory:"));
    } else {
        db.setDatabaseName(QDir(TFolders::rootOverride()).filePath(QStringLiteral("stations_%1.sqlite").arg(++g_dbCount)));
        // The counter starts again with each process, so a file of the same name may be left from
        // an earlier run.
        QFile::remove(db.databaseName());
    }
    if (!db.open())
        qFatal("cannot open the test stations database");
    TChangeList::createTable();
    TSensorMetaData::createTable();
    // The id is read at each call, so a test that changes it switches the station at once.
    TChangeList::setCurrentStationIdSource([this] { return id; });
    TSensorMetaData::setCurrentStationIdSource([this] { return id; });
    install(this);
}

TTestStationRecord::~TTestStationRecord()
{
    // Both sources capture this record and must be cleared before it goes.
    TChangeList::setCurrentStationIdSource({});
    TSensorMetaData::setCurrentStationIdSource({});
    install(nullptr);
    QSqlDatabase::database(QStringLiteral("Stations"), false).close();
}

bool TTestStationRecord::setSetup(const QByteArray &setup)
{
    // Refused calls count too, and leave the stored setup as it was.
    ++setSetupCalls;
    if (failSetSetup)
        return false;
    storedSetup = setup;
    return true;
}

bool TTestStationRecord::setScript(const QByteArray &script)
{
    ++setScriptCalls;
    storedScript = script;
    return true;
}

QStringList TTestStationRecord::changeRows(int stationId)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
    q.exec(QStringLiteral("SELECT change FROM Changes WHERE station_id = %1 ORDER BY id").arg(stationId));
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString();
    return rows;
}

bool TTestStationRecord::exec(const QString &sql)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
    return q.exec(sql);
}

void TTestStationRecord::insertRow(int stationId, const QString &change)
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
    q.prepare(QStringLiteral("INSERT INTO Changes (station_id, change) VALUES (:station_id, :change)"));
    q.bindValue(QStringLiteral(":station_id"), stationId);
    q.bindValue(QStringLiteral(":change"), change);
    q.exec();
}
