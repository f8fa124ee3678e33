/*
 * Opens whichever of the two database connections is not open yet and remembers which, so that the
 * destructor closes just those. A failed open is logged and leaves its flag false.
 */
#include "ttestdatabases.h"

#include "tsensorsdatabase.h"
#include "tstationsdatabase.h"

#include <QSqlDatabase>
#include <QTest>

namespace {
bool isOpen(const QString &connection)
{
    // The false argument keeps database() from opening a closed connection, which would make the
    // check answer itself.
    return QSqlDatabase::contains(connection) && QSqlDatabase::database(connection, false).isOpen();
}
} // namespace

TTestDatabases::TTestDatabases()
{
    if (!isOpen(QStringLiteral("Stations"))) {
        TStationsDatabase stations;
        m_stationsOpened = stations.openStationsDatabase();
        if (!m_stationsOpened)
            qWarning("test stations database not opened: %s", qPrintable(stations.lastErrorText()));
    }
    if (!isOpen(QStringLiteral("Sensors"))) {
        m_sensorsOpened = TSensorsDatabase::openSensorsDatabase();
        if (!m_sensorsOpened)
            qWarning("test sensors database not opened");
    }
}

TTestDatabases::~TTestDatabases()
{
    if (m_sensorsOpened)
        TSensorsDatabase::closeSensorsDatabase();
    if (m_stationsOpened)
        TStationsDatabase().closeStationsDatabase();
}
