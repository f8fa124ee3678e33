/*
 * Puts one station into a fresh database file and makes it current, so that a test can read back
 * what was written to its row. open() starts with close(), and close() drops the model before the
 * database it works on.
 */
#include "tcurrentstationfixture.h"

#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

TCurrentStationFixture::TCurrentStationFixture() = default;

TCurrentStationFixture::~TCurrentStationFixture()
{
    close();
}

bool TCurrentStationFixture::open(const TStationSettings &station)
{
    close();
    {
        // False fetches the connection without opening it. The inner block ends this handle before
        // the file is removed; some systems refuse to delete an open file.
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Stations"), false);
        if (db.isValid())
            db.close();
    }
    QFile::remove(TStationsDatabase::databasePath());
    m_db.reset(new TStationsDatabase);
    if (!m_db->openStationsDatabase())
        return false;
    m_model.reset(new TStationSettingsModel);
    m_model->initializeTable();
    m_model->addStation(station);
    const int row = m_model->findStation(station.name);
    // Row 0 is refused like a negative result, so the new station has to be found in row 1 or
    // later.
    if (row <= 0)
        return false;
    m_model->setCurrentStation(row);
    return m_model->currentStationId() > 0;
}

void TCurrentStationFixture::close()
{
    m_model.reset();
    m_db.reset();
}

QByteArray TCurrentStationFixture::storedSetup() const
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
    q.prepare(QStringLiteral("SELECT setup FROM Stations WHERE id = :id"));
    // Without a model the id -1 matches no row, and the answer "<no row>" stays distinct from an
    // empty setup.
    q.bindValue(QStringLiteral(":id"), m_model ? m_model->currentStationId() : -1);
    return q.exec() && q.next() ? q.value(0).toByteArray() : QByteArray("<no row>");
}
