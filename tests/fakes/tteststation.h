#pragma once

#include "tnondefaultsstation.h"
#include "ttestschema.h"

// The commands and parsers of the test station families, over either station base (TNonDefaultsStation, or the
// script station TNonDefaultsScriptStation): a family built the way a real one builds on its base, which owns its
// setup schema, appends one cleared reading and one empty metadata record per measurement slot, and supplies small
// commands and parsers:
// - status: "Station Name=" and "Recording = " values; false when the reply names no station;
// - transmission lines "TXn,type,status..." (at least three comma-separated parts);
// - current data: one line per measurement, "Mn,value", for slots 1..measurementCount;
// - an upgrade on offer when availableUpgrade is set.
// A measurement count below 1 makes a family without slots (no metadata records, no recent-data groups).
// The schema must have "Mn ACTIVE", "Mn LABEL" and "Mn UNITS" for every slot.
template <class Base>
class TTestStationFamily : public Base
{
public:
    // store: the family's schema, a member of the derived class (built after this part, only kept here).
    TTestStationFamily(TNonDefaultsSetup *store, int measurementCount);

    QString getVersionCommand() override { return QStringLiteral("!VER"); }
    QString getStatusCommand() override { return QStringLiteral("!STATUS"); }
    bool parseStatus() override;
    QString getTxStatusCommand() override { return QStringLiteral("!TXSTATUS"); }
    bool parseTxStatusLine(const QString &line) override;
    QString getScriptTaskStatusCommand() override { return QString(); }
    bool parseScriptTaskStatus(const QString &) override { return true; }
    QString getCurrentDataCommand() override { return QStringLiteral("!CURDATA"); }
    QString getMeasureCommand() override { return QStringLiteral("!MEAS"); }
    bool parseCurrentData(const QString &reply) override;
    QString getSetupCommand() override { return QStringLiteral("!SETUP"); }
    int getActiveMeasurementCount() override;
    int getMeasurementCount() override { return m_count; }
    QStringList getMeasurementIds() override { return getMeasurementLabels(); }
    QStringList getMeasurementLabels() override;
    QStringList getMeasurementUnits() override;
    QStringList getMeasurementErrorValueIndicators() override;
    QString getRecordingCommand(bool on) override;
    QString getDefaultWiringDiagramSource(int) override { return QStringLiteral("qrc:///Images/AddWiringDiagram.jpg"); }
    // A firmware upgrade on offer while availableUpgrade is not empty.
    bool canUpgrade() override { return !availableUpgrade.isEmpty(); }
    QString getAvailableUpgrade() override { return availableUpgrade; }

    QString availableUpgrade;

private:
    QStringList measurementValues(const char *name);
    int m_count;
};

// The test family on the non-defaults station, with the small test schema (TTestSchema).
class TTestStation : public TTestStationFamily<TNonDefaultsStation>
{
public:
    explicit TTestStation(int measurementCount = 4);

    TTestSchema testSetup;
};
