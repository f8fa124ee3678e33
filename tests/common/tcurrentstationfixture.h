#pragma once

#include "tstationsettings.h"

#include <QByteArray>

#include <memory>

class TStationsDatabase;
class TStationSettingsModel;

// A fresh stations database file with one station as the current record of a real station table model (which
// installs itself as the station model's record link), for tests of what lands in the station's row.
class TCurrentStationFixture
{
public:
    TCurrentStationFixture();
    ~TCurrentStationFixture();

    // Closes and removes any stations database, opens a new one, adds the station and makes it current.
    // False when any step failed.
    bool open(const TStationSettings &station);
    // Drops the model and the database (before the next open, or in a test's cleanup).
    void close();

    TStationSettingsModel *model() const { return m_model.get(); }
    // The setup column of the current station's row, read back from the file.
    QByteArray storedSetup() const;

private:
    std::unique_ptr<TStationsDatabase> m_db;
    std::unique_ptr<TStationSettingsModel> m_model;
};
