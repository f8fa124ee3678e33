#pragma once

#include "tnondefaultssetup.h"
#include "tsensormetadata.h"
#include "tstation.h"

#include <QList>

// The station model of the families whose setup is a set of key and value settings (Kyrex directly, QV3 through
// the script station). It forwards the setup operations of TStation to the family's setup store, and adds the
// station name as the setting "STATION NAME", the check of a received setup reply, exchanging, moving and copying
// whole measurements (repairing the references that wind and meta measurements hold), one sensor-metadata record
// per measurement slot, and the default pictures of a measurement by its type.
//
// Abstract: the family supplies commands, parsers, measurement lists and getDefaultWiringDiagramSource. The family
// object holds its store as a member and passes it to the constructor (not owned here, never null); the family's
// constructor appends one empty metadata record per slot, so sensorMetaData holds getMeasurementCount records.
// Measurement indexes count from 0 (index i is measurement M(i+1)); an index outside the slots is ignored by the
// measurement operations and gives the generic picture. Main thread only.
class TNonDefaultsStation : public TStation
{
public:
    explicit TNonDefaultsStation(TNonDefaultsSetup *setupStore);
    ~TNonDefaultsStation() override;

    // --- TStation operations served by the setup store --------------------------------------------------
    QString getStationName() override;
    void setStationName(const QString &name) override;
    void changeStationName(const QString &name) override;
    QByteArray getSetupText() override;
    void setSetupText(const QByteArray &text) override;
    void setStationSetupText(const QByteArray &text) override;
    void loadSetup() override;
    // Every line of the reply, split at CR and LF, is empty or "!KEY=value" with "=" at position 2 or later.
    bool isValidSetupText(const QByteArray &reply, QString &error) override;
    bool isImportableSetupText(QByteArray &file, QString &error, QString *limits = nullptr) override;
    void saveSetup() override;
    bool isSetupChanged() override;
    bool requiresCloudDecodeUpdate() override;
    QStringList getSetupDifferencesToText(const QByteArray &text) override;
    QStringList getSetupDifferences() override;
    void importSetupText(const QByteArray &text) override;
    QByteArray getSetupCommands() override;
    bool hasSensorMetaData() override;
    void loadSensorMetaData() override;
    void clearSensorMetaData() override;

    // --- Added virtual operations -----------------------------------------------------------------------
    // Drops the metadata of switched-on measurements whose type has a pending change (before a received setup
    // replaces the program's), then reloads the records.
    virtual void cleanupSensorMetaData();
    virtual QString getDefaultIconSource(int index);
    virtual QString getDefaultImageSource(int index);    // families answer their own types first
    virtual QString getDefaultWiringDiagramSource(int index) = 0;

    // --- Measurements -----------------------------------------------------------------------------------
    bool setSetupValue(const QString &key, const QString &value);
    void swapMeasurements(int indexA, int indexB);
    void moveMeasurement(int from, int to);
    void copyMeasurement(int from, int to);
    QString getIconSource(int index);
    QString getImageSource(int index);
    QString getWiringDiagramSource(int index);

    TNonDefaultsSetup *setup;
    QList<TSensorMetaData> sensorMetaData;

protected:
    bool isMeasurementIndex(int index);
    // Deletes the custom picture files a record names and empties it.
    static void clearRecord(TSensorMetaData &record);

private:
    QString measurementType(int index);
};
