#pragma once

#include "treading.h"
#include "tscripttaskstatus.h"
#include "ttxstatus.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcStation)

// The abstract model of the one station the program is connected to (the current station). Every family derives
// from it: the non-defaults station (and through it the Kyrex, script and QV3 stations), the Pexar station and
// the MRV station. A device page creates the family's object and hands it to the application context (TAppContext::setStation), which owns it.
//
// It keeps what the program last learned from the station (raw replies and the values parsed from them, the
// transmission and script-task entries, the current readings and the recent readings per measurement slot),
// gives the family's commands and parsers through its virtual operations, and implements the parsing that all
// families share. A plain polymorphic class: no QObject, no signals, never copied. Main thread only (the MRV
// data writer reads the MRV setups from its worker while the progress dialog keeps the page still).
//
// Virtual operations marked "family" have no base implementation. User texts are translated in the context
// "QObject". Parse failures are logged at debug level under quillmar.station and reported only by results.
class TStation
{
public:
    TStation();
    virtual ~TStation();
    TStation(const TStation &) = delete;
    TStation &operator=(const TStation &) = delete;

    // --- Virtual operations, in slot order -------------------------------------------------------------
    virtual QString getStationName() = 0;                     // family (non-defaults: "STATION NAME")
    virtual void setStationName(const QString &name) = 0;     // family: no user change recorded
    virtual void changeStationName(const QString &name) = 0;  // family: a user change (pending where kept)
    virtual QString getVersionCommand() = 0;                  // family
    virtual QString getStatusCommand() = 0;                   // family
    virtual bool parseStatus() = 0;                           // family: parses `status` into the fields
    virtual QString getStatusWarning();                       // empty: nothing to warn about
    virtual QString getTxStatusCommand() = 0;                 // family; empty skips the step
    virtual bool parseTxStatus(const QString &reply);         // splits into lines, see parseTxStatusLine
    virtual bool parseTxStatusLine(const QString &line);      // true, nothing stored
    virtual QString getScriptTaskStatusCommand() = 0;         // family; empty skips the step
    virtual bool parseScriptTaskStatus(const QString &reply) = 0; // family: fills scriptTaskStatusList
    virtual void setVersion(const QString &reply);            // versionText = reply
    virtual QString getVersion();                             // versionText
    virtual bool canUpgrade();                                // false
    virtual QString getAvailableUpgrade();                    // empty: no newer firmware shipped
    virtual void refreshSetupState();                         // nothing
    virtual QString getCurrentDataCommand() = 0;              // family
    virtual bool parseCurrentData(const QString &reply) = 0;  // family: fills currentData
    virtual QString getMeasureCommand();                      // empty: no measure-all command
    virtual void parseRecentData(const QByteArray &bytes);    // recent data in the downloaded CSV form
    virtual int getDefaultDownloadDays();                     // defaultDownloadDays
    virtual void prepareChannelTable();                       // nothing
    virtual bool isStandardLogFormat();                       // true
    // One line of a downloaded CSV log: date, time, label, value and up to two more fields. False (reading
    // untouched) for a wrong field count; false with an invalid timestamp for a bad date or time.
    virtual bool parseDataLine(const QString &line, TReading &reading, int unitsColumn, int qualityColumn);
    virtual QString getSetupCommand() = 0;                    // family: reads the setup from the station
    virtual QString getSendSetupCommand();                    // logs, empty
    virtual QByteArray getSetupText() = 0;                    // family: the program's setup text
    virtual void setSetupText(const QByteArray &text) = 0;    // family: program and station setup
    virtual void setStationSetupText(const QByteArray &text); // nothing
    virtual void clearSetup();                                // setSetupText(empty): all defaults
    virtual void loadSetup() = 0;                             // family: setup of the current station record
    virtual bool isValidSetupText(const QByteArray &reply, QString &error) = 0; // family
    // A setup file the user imports: isValidSetupText, and (text families) every line can reach the station as
    // written and every value is one its editor takes; a value the editor would limit is limited in file and
    // listed in limits (when given). Base: isValidSetupText.
    virtual bool isImportableSetupText(QByteArray &file, QString &error, QString *limits = nullptr);
    virtual void saveSetup() = 0;                             // family: keep the program's setup
    virtual bool isSetupChanged() = 0;                        // family: program differs from station
    virtual bool requiresCloudDecodeUpdate();                 // false
    virtual QStringList getSetupDifferencesToText(const QByteArray &text) = 0; // family
    virtual QStringList getSetupDifferences() = 0;            // family
    virtual void importSetupText(const QByteArray &text) = 0; // family
    virtual QByteArray getSetupCommands();                    // getSetupText()
    virtual bool hasSensorMetaData() = 0;                     // family
    virtual void loadSensorMetaData() = 0;                    // family
    virtual void clearSensorMetaData() = 0;                   // family
    virtual int getActiveMeasurementCount() = 0;              // family
    virtual int getMeasurementCount() = 0;                    // family: slots (QV3 32, Kyrex 16, MRV 12, Pexar -1)
    virtual QStringList getMeasurementIds() = 0;              // family: identifiers in downloaded data
    virtual QStringList getMeasurementLabels() = 0;           // family
    virtual QStringList getMeasurementUnits() = 0;            // family
    virtual QStringList getMeasurementErrorValueIndicators() = 0; // family
    virtual bool isInstantaneousMeasurement(int index);       // false
    virtual QString getRecordingCommand(bool on) = 0;         // family

    // --- Non-virtual operations ----------------------------------------------------------------------
    bool setStatus(const QString &reply);
    bool setTxStatus(const QString &reply);
    bool setScriptTaskStatus(const QString &reply);
    bool setCurrentData(const QString &reply);
    // Regroups readings per measurement slot by matching their labels with the current readings' labels and
    // names. A reading that maps to no group is dropped.
    void setRecentData(const QVector<TReading> &readings);
    // A copy of one slot's group; empty for an index outside the groups.
    QVector<TReading> getRecentData(int index) const;

    // One line of a reply, starting at position, without its line end; empty when position is past the end.
    static QString readLineAt(const QString &text, int position);
    // The model named in a version reply ("Kyrex 500", "Quavon 3", ..., "Unknown").
    static QString modelNameFromVersion(const QString &reply);
    // Whether a recording state means recording: "On" as the station writes it, in any letter case, or its
    // translation (the state is kept translated where a translation exists, and as the station wrote it where
    // none does, so "ON" stays "ON" in every language).
    static bool isRecordingState(const QString &recordingStatus);
    // Seconds from the station's clock reading to the phone's: both taken as wall-clock readings (the phone's
    // local time read as if it were UTC), so neither time zone nor daylight saving enters the difference.
    // Positive when the station is behind; 0 for an invalid station time.
    qint64 clockOffsetFrom(const QDateTime &stationClock) const;

    // The phone's clock as a UTC instant, the one time base of every family's clock offset. Tests set a fixed
    // instant.
    std::function<QDateTime()> currentUtc;

    // --- What the program last learned from the station ----------------------------------------------
    QString status;                // last status reply
    bool statusValid = false;      // a status reply parsed once; never set back
    QDateTime statusTime;          // local time the status reply was stored
    QList<TTxStatus> txStatusList;
    QList<TScriptTaskStatus> scriptTaskStatusList;
    QString reportedStationName;   // the name as the station reports it
    QString reportedModel;         // model part of the version reply
    QString serialNumber;          // MRV
    QString firmwareVersion;       // short firmware version text
    QString recordingStatus;       // "Unknown" until parsed
    QDateTime stationTime;         // station clock at the last status
    qint64 clockOffset = 0;        // seconds, phone time minus station time
    QDateTime recordingSince;
    int measurementsEnabled = -1;  // -1 while unknown: before any status, or one that gave no count
    QString alarmStatus;
    QString batteryStatus;
    QString batteryUnderLoadStatus;
    QString transmitStatus;
    QString errors;                // error section of the status, empty when none
    QString versionText;           // last version reply
    QList<TReading> currentData;   // QV3/Kyrex: one reading per slot in slot order; MRV: as received
    QList<QVector<TReading>> recentData; // one group per measurement slot
    int defaultDownloadDays = 7;
};
