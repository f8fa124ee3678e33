#pragma once

#include "tstationrecordlink.h"

#include <QString>

// The current station record for tests: a stored station's id, type, setup and script, installed as the station model's
// record link and as the id source of the change list and the metadata store, over a fresh "Stations" database
// file (tables Changes and KyrexMeasurementMetaData). setSetup can be told to fail, as a locked database would.
class TTestStationRecord : public TStationRecordLink
{
public:
    // Opens a fresh database file under the test root and installs this record. One at a time.
    explicit TTestStationRecord(int id = 1, const QString &stationType = QStringLiteral("Kyrex"));
    ~TTestStationRecord() override;

    QString stationType() const override { return type; }
    QByteArray setup() const override { return storedSetup; }
    bool setSetup(const QByteArray &setup) override;
    QByteArray script() const override { return storedScript; }
    bool setScript(const QByteArray &script) override;

    // New records open their database in memory instead of a file (fuzz harnesses: nothing reaches the disk).
    static void setInMemory(bool inMemory);

    // The change lines of a station, in row order.
    static QStringList changeRows(int stationId);
    static bool exec(const QString &sql);
    static void insertRow(int stationId, const QString &change);

    int id;
    QString type;
    QByteArray storedSetup;
    int setSetupCalls = 0;
    bool failSetSetup = false;
    QByteArray storedScript;
    int setScriptCalls = 0;
};
