#pragma once

#include "tfirmwareversion.h"
#include "tlogstationinfo.h"
#include "tnondefaultsscriptstation.h"
#include "tqv3setup.h"
#include "tqv3stationinfo.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcQv3Station)

// The station class of the QV3 family: the types "Quavon QV3-1", "Quavon QV3-Lite", "Quavon QV3-SDI",
// "Quavon QV3-XMTR", "Kyrex 500" and "Kyrex 100". One class serves all six; where they differ it asks the station
// type of the current station record afresh at every use (TStationRecordLink), never a type of its own.
//
// It gives the family's command texts, reads its replies (version, status, transmission status, script-task
// status, current data, next reading times, log lines, GPS position) into the station model's fields, and answers
// the setup questions the rest of the program asks many times (transmission slots, active measurements and their
// lists, script-function usage, default pictures).
//
// Firmware: `firmware` stays unknown until a version reply holds a "Version" and a "revision" word with a version
// of two decimal pieces; the last version read stays in force for the object's life. Every firmware rule here is
// a "later than" gate (TFirmwareVersion::isAfter): an unknown version passes, so a station never read offers all
// it may have (8 transmission slots, scripts, the event mark on log lines). refreshSetupState brings both setups
// in line with the schema once the version is known.
//
// The setup store: the station's own QV3 schema (TQV3Setup, a member built after the base parts, asking this
// station for its firmware and transmitter count), or one given to the constructor and not owned, which must
// live as long as the station (tests give a schema of their own).
//
// Date and time texts of replies ("yyyy/MM/dd hh:mm:ss") and log lines ("MM/dd/yyyy hh:mm:ss") are read as the
// station's wall-clock fields and marked UTC, never converted. Texts the station sends in English (error block,
// transmission status) are translated phrase by phrase when the program's language is not English.
//
// A plain class, main thread only. Parse failures are logged at debug level under quillmar.qv3 (the station's
// text in double quotes, escaped, as the debug stream writes strings) and reported by results only.
class TQV3 : public TNonDefaultsScriptStation, public TQV3StationInfo, public TLogStationInfo
{
public:
    static constexpr int kMeasurementCount = 32;
    static constexpr int kScriptTaskCount = 8;
    // The two log layouts LOG MEASUREMENT FORMAT can name; the line ends are the four characters \r\n.
    static const QString kStandardCsvLogFormat;
    static const QString kLegacyCsvLogFormat;

    // A station with its own QV3 setup store.
    TQV3();
    // A station over a store that the caller keeps alive for the station's life.
    explicit TQV3(TNonDefaultsSetup *setupStore);
    ~TQV3() override;

    // --- Station operations ----------------------------------------------------------------------------
    QString getVersionCommand() override;
    QString getStatusCommand() override;
    // Reads `status`: recording state, reported name, station time and clock offset, recording start, active
    // count, alarm state, battery texts and the error block. Fills what it finds; true only when the recording
    // state, both times, the active count, the alarm state and the battery text were all found and valid.
    bool parseStatus() override;
    QString getTxStatusCommand() override;
    // "TX<n>,<type>,<status...>": at least three comma-separated fields, the first beginning with "T".
    bool parseTxStatusLine(const QString &line) override;
    // "!SCRIPTTASK" when the station supports scripts, else empty (the step is skipped).
    QString getScriptTaskStatusCommand() override;
    // Rebuilds scriptTaskStatusList from "S<n>,<name>,<status...>" lines; an error reply (first line not
    // beginning with "S") leaves it empty. False when a line was refused (logged).
    bool parseScriptTaskStatus(const QString &reply) override;
    // "<model> Version <x.y> ... revision <r>": versionText, reportedModel, the short firmware text
    // "v<x.y>r<r>" and the firmware numbers.
    void setVersion(const QString &reply) override;
    // Both setups read again against the schema (after a new version: the schema follows the firmware).
    void refreshSetupState() override;
    // True over every connection type.
    bool canUpgrade() override;
    // The version text of the newest upgrade file installed with the program for the current station type
    // (TQV3UpgradeFile::findNewest in TFolders::upgradeFilesDirectory()) when it is newer than the station's
    // firmware; empty when none is, and while the firmware is unknown (no offer without a known version).
    // upgradeFilePath names the newest file even when it is not newer (a manual upgrade then offers it as a
    // downgrade); upgradeAvailable tells whether the text is not empty. Reads every matching header anew.
    QString getAvailableUpgrade() override;
    QString getCurrentDataCommand() override;
    // One reading per measurement slot, cleared first. True for an empty reply and for "0 Meas Active"; false
    // when any line was refused (each logged; the other lines are read all the same).
    bool parseCurrentData(const QString &reply) override;
    QString getMeasureCommand() override;
    bool isStandardLogFormat() override;
    // One log line in the layout of logFormat; see the .cpp. The column arguments are ignored.
    bool parseDataLine(const QString &line, TReading &reading, int unitsColumn, int qualityColumn) override;
    QString getSetupCommand() override;
    int getActiveMeasurementCount() override;
    int getMeasurementCount() override;
    QStringList getMeasurementIds() override;
    QStringList getMeasurementLabels() override;
    QStringList getMeasurementUnits() override;
    QStringList getMeasurementErrorValueIndicators() override;
    QString getRecordingCommand(bool on) override;
    QString getDefaultImageSource(int index) override;
    QString getDefaultWiringDiagramSource(int index) override;
    // The sensor image provider's set of wiring diagrams for a QV3 station type ("qv3SdiWiringDiagram", ...).
    static QString wiringDiagramProviderType(const QString &stationType);
    bool supportsScripts() override;
    int getScriptTaskCount() override;
    // The first user of the function: "M<n>" (type "Measurement"), "S<n>" ("Task") or "TX<n>" ("TxFormat");
    // empty when none uses it or the type is another text.
    QString getScriptFunctionUsage(const QString &name, const QString &type) override;

    // --- Replies ---------------------------------------------------------------------------------------
    static QString translateStatusErrors(const QString &text);
    // The error names of the status error block that the translation files carry, in English.
    static QStringList statusErrorNames();
    static QString translateTxStatus(const QString &text);
    // Phrase i (0 .. 19) of the transmission-status table, in English; empty outside it.
    static QString txStatusPhrase(int index);
    // The station refused a command: its reply opens with a refusal (TCmdClient::leadingRefusal: "ERROR", the
    // form of every refusal of a command or of a value it cannot take, "Unknown command", a command its firmware
    // does not have, or "Access denied"). Any other reply, an empty one included, is an answer.
    static bool isErrorReply(const QString &reply);
    bool parseScriptTaskStatusLine(const QString &line);
    // "M<n> <label>,<value>[?][,<alarm>],<yyyy/MM/dd hh:mm:ss>" into reading n - 1. A line that fails only at
    // its time has filled its reading all the same.
    bool parseCurrentDataLine(const QString &line);
    void parseNextTimes(const QString &reply);
    bool parseNextTimeLine(const QString &line); // "M<n> <label>: <time>"
    void setNextTime(int index, const QString &time);
    // The slot's next time in the program's date-time format; the stored text when it is no date; empty for an
    // index outside the slots.
    QString nextTimeText(int index) const;
    // Also what the log downloaders and data-file writers read of this station (TLogStationInfo).
    bool isStandardCsvLogFormat() const override;
    bool isLegacyCsvLogFormat() const override;
    // The short text "v<x.y>r<r>" stays TStation::firmwareVersion; this name is the interface's.
    TFirmwareVersion firmwareVersion() const override { return firmware; }
    // The data tab stores the station's answer to the log format request here.
    void setLogMeasurementFormat(const QString &format) override { logFormat = format; }

    // --- Firmware upgrade files -----------------------------------------------------------------------
    // The header version of an upgrade file for the current station type; unknown when the file is unusable.
    static TFirmwareVersion upgradeFileVersion(const QString &path);
    // Its text as versions are shown ("v8.30, r3117", TFirmwareVersion::text); empty when unusable.
    static QString upgradeFileVersionText(const QString &path);
    // A file against the station's firmware: invalid when its header is unusable; a downgrade when it is older
    // than a known firmware. A file equal to the firmware is neither; against an unknown firmware it is never a
    // downgrade.
    void checkUpgradeFile(const QString &path, bool &invalid, bool &downgrade) const;

    // The four QV3 types (not the Kyrex 500 and 100), compared exactly.
    static bool isQv3Type(const QString &stationType);

    // --- Setup questions -------------------------------------------------------------------------------
    // Transmission slots: 8 for the Kyrex types, for firmware after 8.20 r2838 and while the firmware is
    // unknown; 4 after 8.02 r2014; else 2.
    int txCount() const;
    int enabledTxCount();
    // Position from a "!STATUS GPS" reply: the line from "Lat " on, "Lat N|S d m s Long E|W d m s" with the
    // degree, minute and second marks o, ' and ". A position off the globe (a latitude beyond 90 or longitude
    // beyond 180 degrees, a negative or non-finite piece) is no position. On success the text becomes that
    // line (up to a CR or LF); on failure (logged) latitude and longitude keep their values.
    bool parseGeoInfo(QString &text, double &latitude, double &longitude);

    TFirmwareVersion firmware;
    bool upgradeAvailable = false;
    QString upgradeFilePath;
    QString logFormat;     // copy of LOG MEASUREMENT FORMAT, written by the device page when a setup is loaded
    QStringList nextTimes; // per measurement slot, as the station wrote it

    // TQV3StationInfo: what the schema asks of this station.
    int schemaFirmwareVersion() const override { return firmware.number(); }
    int schemaFirmwareRevision() const override { return firmware.revision(); }
    int schemaTxCount() const override { return txCount(); }

private:
    // The station's parts keep the address of the store they are given, so the own store is built (on the
    // heap, before them) and handed over finished; it learns its owner once the station is built.
    TQV3(std::unique_ptr<TQV3Setup> ownSetup, TNonDefaultsSetup *setupStore);

    std::unique_ptr<TQV3Setup> m_ownSetup; // null when the caller gave the store

    static bool isSlot(int index) { return index >= 0 && index < kMeasurementCount; }
    QStringList activeMeasurementValues(const char *name);
    QString measurementValue(int index, const char *name);
};
