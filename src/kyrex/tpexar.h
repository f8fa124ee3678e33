#pragma once

#include "tstation.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcPexarStation)

// The station class of the Pexar family: "Pexar2", "4620B", "3740" and "2850". The program reads its version
// ("!ABOUT /C"), its information text ("!INFO /C", of which only the recording state is read), its current values
// ("!SHOW /CSV /C", asked for but not parsed) and its setup file, switches recording on and off and downloads its
// log. The setup is the station's raw text, kept byte for byte with the station record: never split, edited or
// sent, so there are no differences, no import and no pending changes. The family fills no current readings.
//
// The setup file of a "Pexar2" or "4620B" is named after the station ("!TYPE "<name>.SSF" /C"); the others list
// theirs ("!LIST /C"). A name that would break the quoted file name (a double quote or a control character) gives
// no command at all: setupCommandRefusal() tells the user why.
//
// Operations the family does not have log a fixed line under quillmar.pexar and return a neutral
// value, so that the connect sequence and the pages go on. A plain class, main thread only.
class TPexar : public TStation
{
public:
    TPexar();
    ~TPexar() override;

    // --- Station operations ------------------------------------------------------------------------------
    QString getStationName() override;
    // Sets the name and the reported name.
    void setStationName(const QString &stationName) override;
    // Sets the name only.
    void changeStationName(const QString &stationName) override;
    QString getVersionCommand() override;
    QString getStatusCommand() override;
    // Recording "On" when the status holds "Recording ON" in any letter case, else "Off"; nothing else is read.
    bool parseStatus() override;
    QString getTxStatusCommand() override;
    QString getScriptTaskStatusCommand() override;
    bool parseScriptTaskStatus(const QString &reply) override;
    QString getCurrentDataCommand() override;
    bool parseCurrentData(const QString &reply) override;
    // The common parser with the units in the fifth field and the quality in the sixth.
    bool parseDataLine(const QString &line, TReading &reading, int unitsColumn, int qualityColumn) override;
    QString getSetupCommand() override;
    QByteArray getSetupText() override;
    // Stores the text as the current record's setup and keeps it.
    void setSetupText(const QByteArray &text) override;
    void loadSetup() override;
    // Any setup but an empty one or the station's "File not found" (a station without its setup file).
    bool isValidSetupText(const QByteArray &reply, QString &error) override;
    void saveSetup() override;
    bool isSetupChanged() override;
    QStringList getSetupDifferencesToText(const QByteArray &text) override;
    QStringList getSetupDifferences() override;
    void importSetupText(const QByteArray &text) override;
    bool hasSensorMetaData() override;
    void loadSensorMetaData() override;
    void clearSensorMetaData() override;
    int getActiveMeasurementCount() override;
    int getMeasurementCount() override;
    QStringList getMeasurementIds() override;
    QStringList getMeasurementLabels() override;
    QStringList getMeasurementUnits() override;
    QStringList getMeasurementErrorValueIndicators() override;
    QString getRecordingCommand(bool on) override;

    bool isSetupChanged(const QString &key);

    // --- Rules -------------------------------------------------------------------------------------------
    // Whether a station of this type names its setup file after the station ("Pexar2", "4620B").
    static bool typesSetupFileByName(const QString &stationType);
    // Why the setup of a station of this type and name cannot be read, empty when it can: a name with a
    // double quote or a control character cannot be quoted as a file name.
    static QString setupCommandRefusal(const QString &stationType, const QString &stationName);
    // The station's name from its reply to "!TYPE STATION.DAT": the first line, trimmed, when it is 1 to 47
    // printable characters none of which the station-name dialog refuses; empty otherwise (no name file, an
    // error text, a garbled reply).
    static QString nameFromStationFile(const QString &reply);
    // The name a station without a usable name file reports: "Pexar" for a "Pexar2", else "3740".
    static QString fallbackName(const QString &stationType);

    QString name;
    QByteArray setupText;
};
