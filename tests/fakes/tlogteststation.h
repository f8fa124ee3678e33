#pragma once

#include "tlogstationinfo.h"
#include "tteststation.h"

#include <QStringList>

// A test station for log downloads and data files: the test station with the family facts the downloaders and
// writers ask for (firmware version and revision, log format, MRV setups) set by the test, a measurement
// identifier list of its own, and two family behaviours written here from their descriptions:
// - with eventMark on, a log line ending in ",!E" loses it and becomes an event (as QV3 stations mark events);
// - the MRV event document, read as the MRV station reads it (the data layer's Plovex-ML reader).
class TLogTestStation : public TTestStation, public TLogStationInfo
{
public:
    explicit TLogTestStation(int measurementCount = 4);

    QStringList getMeasurementIds() override { return ids; }
    QStringList getMeasurementLabels() override { return labels; }
    QStringList getMeasurementUnits() override { return units; }
    bool isStandardLogFormat() override { return standardLogFormat; }
    bool parseDataLine(const QString &line, TReading &reading, int unitsColumn, int qualityColumn) override;
    void prepareChannelTable() override { ++prepareCalls; }

    TFirmwareVersion firmwareVersion() const override { return TFirmwareVersion(version, revision); }
    bool isStandardCsvLogFormat() const override { return standardCsv; }
    bool isLegacyCsvLogFormat() const override { return legacyCsv; }
    // The QV3 rule: an empty text or the standard layout is standard CSV, the label-first layout legacy CSV; both
    // are standard log formats, any other text is a custom one.
    void setLogMeasurementFormat(const QString &format) override;
    QString referenceStationNumber() const override { return referenceNumber; }
    QString referenceStationName() const override { return referenceName; }
    int referenceTimeZoneOffsetMinutes() const override { return timeZoneMinutes; }
    QString referenceFirstUuid() const override { return uuid; }
    bool parseEventsXml(const QString &text, QVector<TReading> &events) const override;

    QStringList ids;
    QStringList labels;
    QStringList units;
    bool standardLogFormat = true;
    bool eventMark = false;
    int version = -1;
    int revision = -1;
    bool standardCsv = true;
    bool legacyCsv = false;
    QString referenceNumber = QStringLiteral("0000000001");
    QString referenceName;
    int timeZoneMinutes = 0;
    QString uuid;
    int prepareCalls = 0;
    QString logFormat;
};
