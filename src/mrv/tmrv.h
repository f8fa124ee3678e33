#pragma once

#include "tfirmwareversion.h"
#include "tlogstationinfo.h"
#include "tmrvchannelpresentation.h"
#include "tmrvsetup.h"
#include "tmrvstationinfo.h"
#include "tstation.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The station class of the MRV family ("Plovex lumeDax 1000"): the logger's commands and replies, and the pair
// of setups the program keeps for the logger. The working setup is the one the user edits; the reference setup
// is the one last exchanged with the logger; the changed flag is true while the two differ. The logger's setup
// is one binary configuration file, stored byte for byte as the station record's setup.
//
// A load that fails changes nothing: every load is tried on a temporary setup first, so a damaged file never
// replaces what the user had, in memory or in the station record.
//
// The logger's word commands: "!system info" answers both the version and the status step with lines of
// key=value (a key counts only at a line start, so "blversion=" is not "version="); transmission status comes
// with the status reply. Firmware versions are numbers a.b.c -> a * 100000 + b * 1000 + c (parseVersion), -1
// while unknown: an unknown version opens every firmware gate of the editors (TFirmwareVersion::isAfter), but
// the upgrade offer and the downgrade check call nothing newer or older than it.
//
// The logger's current data and events come as Plovex-ML documents, read by the data layer's one Plovex-ML
// reader; its channels are presented to the rest of the program by TMrvChannelPresentation (a member).
//
// A plain class, main thread only (the data-file writers read the setups from their worker while the
// progress dialog keeps the page still).
class TMrv : public TStation, public TMrvStationInfo, public TLogStationInfo
{
public:
    // The logger keeps at most this many channels.
    static constexpr int MaxMeasurements = TMrvSetup::MaxChannels;

    TMrv();
    ~TMrv() override;

    // --- Station operations ------------------------------------------------------------------------------
    QString getStationName() override;                     // the working setup's System name
    void setStationName(const QString &name) override;     // both setups: not a user change
    void changeStationName(const QString &name) override;  // the working setup, then checkSetupChanged
    QString getVersionCommand() override;                  // "!system info"
    QString getStatusCommand() override;                   // "!system info"
    // The status keys of the stored status reply. False for an empty reply, a transmission line of the wrong
    // shape, or without a valid "datetime=" and "dbstart="; the keys found are stored all the same.
    bool parseStatus() override;
    // The battery warning of the last status that carried one; empty when there is nothing to warn about.
    QString getStatusWarning() override;
    QString getTxStatusCommand() override;                 // none: it comes with the status
    // One "TXn=kind;?;good;bad;yyyyMMddhhmmss;result" line; false (nothing stored) for another shape.
    bool parseTxStatusLine(const QString &line) override;
    QString getScriptTaskStatusCommand() override;
    bool parseScriptTaskStatus(const QString &reply) override;
    // The system information: device, serial, versions, sonde; builds the device information text that
    // getVersion gives. Also takes that text back (the station record keeps it): its labelled lines stand in
    // for missing keys.
    void setVersion(const QString &reply) override;
    bool canUpgrade() override;                            // on every connection type
    // The version text of the newest ".bin" file of the upgrade folder when it is newer than the station's
    // firmware; empty otherwise, and always while the station's version is unknown.
    QString getAvailableUpgrade() override;
    QString getCurrentDataCommand() override;              // "!data plovexml meas"
    // The current readings := those of the reply, also when it fails part way (what was read stands).
    bool parseCurrentData(const QString &reply) override;
    QString getMeasureCommand() override;                  // "!data plovexml inst"
    QString getSetupCommand() override;                    // "!configuration read"
    // "configuration upstream param <n>", n the byte length of the working setup's file.
    QString getSendSetupCommand() override;
    QByteArray getSetupText() override;                    // the working setup's file
    void setSetupText(const QByteArray &text) override;    // setSetup
    void setStationSetupText(const QByteArray &text) override; // setReferenceSetup
    void clearSetup() override;                            // resetSetupToDefaults
    void loadSetup() override;                             // loadStoredSetup
    // The file's header and checks, then a trial load; the reason in error when either fails.
    bool isValidSetupText(const QByteArray &reply, QString &error) override;
    void saveSetup() override;                             // storeSetup
    bool isSetupChanged() override;
    QStringList getSetupDifferencesToText(const QByteArray &text) override; // differencesFrom
    QStringList getSetupDifferences() override;            // working against reference
    void importSetupText(const QByteArray &text) override; // setWorkingSetup
    bool hasSensorMetaData() override;
    void loadSensorMetaData() override;
    void clearSensorMetaData() override;
    void prepareChannelTable() override;                   // see TMrvChannelPresentation
    // A recent-data line "stationId;channelId;yyyyMMdd;hhmmss;value"; the columns are not used.
    bool parseDataLine(const QString &line, TReading &reading, int unitsColumn, int qualityColumn) override;
    int getActiveMeasurementCount() override;              // channels of the working setup
    int getMeasurementCount() override;
    QStringList getMeasurementIds() override;              // reference setup: channel numbers
    QStringList getMeasurementLabels() override;           // reference setup: channel names
    QStringList getMeasurementUnits() override;            // reference setup
    QStringList getMeasurementErrorValueIndicators() override; // "---" per channel of the reference setup
    bool isInstantaneousMeasurement(int index) override;   // a calibration channel (reference setup)
    QString getRecordingCommand(bool on) override;         // none: the logger has no recording switch
    // The working setup's XML description for the companion desktop software (no secrets in it).
    virtual QString stationDescriptionXml();
    // A manual-entry channel of the reference setup.
    virtual bool supportsManualEntry(int index);

    // The status lines of the IP transmissions ("TX1", "TX2"), in the logger's order: the status reply also
    // has lines of its SMS transmissions ("SMS1"), which are no IP transmission's.
    QList<TTxStatus> ipTxStatus() const;

    // --- Replies --------------------------------------------------------------------------------------------
    // Whether the logger turns a command down: its reply holds "ERROR", or says that the command is unknown
    // or invalid (a firmware without it). Any thread.
    static bool isRefusal(const QString &reply);
    static bool isUnknownCommand(const QString &reply);
    // The logger's words in a reply: its lines without "OK", "DONE", the prompt and empty lines.
    static QString replyWords(const QString &reply);

    // --- Firmware versions and files -----------------------------------------------------------------------
    // "a.b.c" -> a * 100000 + b * 1000 + c. Only the first word of c counts, and a build of one or two digits
    // is right-padded to three ("1.2.5" and "1.2.50" are 1.2.500). Leading characters of a up to its first
    // digit 1-9 are skipped ("v01"); a part that is no number counts 0. -1 (logged) for fewer than three parts
    // or a number beyond the int range.
    static int parseVersion(const QString &text);
    // "v1.02.512" (minor two digits, build three); the translated "unknown" for -1.
    static QString formatVersion(int version);
    // The version as the shared firmware helper holds it: the number part, unknown for -1.
    static TFirmwareVersion firmwareFromNumber(int version);

    // The whole check of a ".bin" file (TMrvFirmwareFile); version is -1 unless its version text was read.
    static bool checkUpgradeFile(const QString &path, int &version);
    // The version in the file's header (size, signatures and version text checked); -1 when not read.
    static int upgradeFileVersion(const QString &path);
    static QString upgradeFileVersionText(const QString &path);
    // The whole check, then the file against the station: invalid when the check failed; older when the
    // file's version is below the station's. With the station's version unknown no file is older.
    bool checkUpgradeFileForStation(const QString &path, bool &invalid, bool &older);

    // --- What the logger reported ----------------------------------------------------------------------------
    int versionNumber() const { return m_versionNumber; }
    QString stationId() const { return m_stationId; }
    // Locale-free ("0.4", "1 bar"); the device information text shows it in the user's locale.
    QString sondeRange() const { return m_sondeRange; }
    QString referenceCode() const { return m_referenceCode; }
    QString batteryWarning() const { return m_batteryWarning; }
    bool upgradeAvailable() const { return m_upgradeAvailable; }
    QString upgradeFilePath() const { return m_upgradeFilePath; }

    // --- TMrvStationInfo ---------------------------------------------------------------------------------
    int ipTransmissionCount() const override { return m_working.transmissions.size(); }
    bool usesMetricUnits() const override { return m_reference.usesMetricUnits(); }

    // --- TLogStationInfo: what the log downloaders and data-file writers read of this station -------------
    // The short text stays TStation::firmwareVersion; this name is the interface's.
    TFirmwareVersion firmwareVersion() const override { return firmwareFromNumber(m_versionNumber); }
    QString referenceStationNumber() const override { return m_reference.system.number; }
    QString referenceStationName() const override { return m_reference.system.name; }
    int referenceTimeZoneOffsetMinutes() const override { return m_reference.system.timezone; }
    QString referenceFirstUuid() const override { return m_reference.system.uuids.value(0); }

    // --- Current data and events ------------------------------------------------------------------------
    // Appends one reading per value element of a current-data reply (TPlovexmlDecoder, CurrentData mode); true
    // when the whole document was read. Readings before a failure stay in the list.
    static bool parseCurrentDataXml(const QString &reply, QList<TReading> &readings);
    // Merges the reply's readings into the current readings by channel id (name): a reading replaces the first
    // current one of its channel, one of a channel not among them is dropped. False (nothing changed) when the
    // reply fails or holds no reading.
    bool updateCurrentData(const QString &reply);
    // Replaces the current reading at index; false (logged) outside the list.
    bool setCurrentDataAt(int index, const TReading &reading);
    // Replaces the current reading of the reading's channel (its name), or appends it when the current data hold
    // none of that channel yet. The current data keep the logger's order, not the setup's.
    void storeCurrentReading(const TReading &reading);
    // The current reading of the channel with that number; null when the current data hold none.
    const TReading *currentReadingOf(const QString &number) const;
    // A working channel's number changed (the editor's renumbering): until the logger gets the setup it goes on
    // measuring that channel with the number it knows.
    void noteChannelRenumbered(const QString &from, const QString &to);
    // The number the logger measures the working setup's channel of that number with: its number in the
    // logger's setup while a renumbering has not been sent, else the number itself; empty for a number the
    // logger gives another channel's readings under (a number taken over from a channel renumbered away).
    QString measuredNumber(const QString &number) const;
    // Appends one reading per "Event" element (TPlovexmlDecoder, Events mode); true when the whole document was
    // read.
    bool parseEventsXml(const QString &text, QVector<TReading> &events) const override;

    // --- Channels -----------------------------------------------------------------------------------------
    // The one-channel measure command of the working setup's channel; the measure-all command for an index
    // outside the channels; EMPTY for a channel whose number cannot go into a command: the caller must then
    // tell the user the channel cannot be measured and send nothing.
    QString instantaneousMeasurementCommand(int index);
    QString channelIconSource(int index) const;
    // By a reading's channel number (see TMrvChannelPresentation): the icon from the working setup, the
    // manual-entry tests from the reference setup.
    QString channelIconSourceOf(const QString &number) const { return m_channels.channelIconSourceOf(number); }
    bool isManualEntryChannel(const QString &number) const { return m_channels.isManualEntryChannel(number); }
    bool isInstantaneousChannel(const QString &number) const { return m_channels.isInstantaneousChannel(number); }
    QString getYminForChannel(const TMrvChannel *channel) const;
    QString getYmaxForChannel(const TMrvChannel *channel) const;
    const TMrvChannelPresentation &channels() const { return m_channels; }

    // --- The setup pair -------------------------------------------------------------------------------------
    // Both setups to those of a new logger, not changed, stored.
    void resetSetupToDefaults();
    // Stores the working setup's file as the station record's setup; false when the record was not written.
    bool storeSetup();
    // Both setups from the stored file; a stored file that does not load gives the defaults of a new logger
    // (the stored bytes stay as they are). Not changed afterwards. Nothing stored: both stay as they are.
    void loadStoredSetup();
    // Both setups from the bytes, which are stored; not changed. False (and nothing changed) when they do
    // not load.
    bool setSetup(const QByteArray &bytes);
    // The working setup from the bytes (an imported file); false (and nothing changed) when they do not load.
    bool setWorkingSetup(const QByteArray &bytes);
    // The reference setup from the bytes (the logger's file, received or just sent), which are stored; their
    // header times become the times the working setup carries while it agrees with them. False (and nothing
    // changed) when they do not load.
    bool setReferenceSetup(const QByteArray &bytes);
    // Re-evaluates the changed flag and the working setup's change times (now while it differs from the
    // reference, else its loaded times); every editor calls it after an edit.
    void checkSetupChanged();
    // The difference lines of the working setup against the setup in the bytes (what loads of them).
    QStringList differencesFrom(const QByteArray &bytes);

    TMrvSetup &workingSetup() { return m_working; }
    const TMrvSetup &referenceSetup() const { return m_reference; }
    bool setupChanged() const { return m_changed; }

    // The text of the last load that failed, for the user.
    QString lastLoadError() const { return m_lastLoadError; }

private:
    // Loads target from the bytes only when a trial load of them succeeds.
    bool loadInto(TMrvSetup &target, const QByteArray &bytes);
    // A new firmware version text: the number follows it, and the first report of a version above 1.0.512
    // after one at or below it switches active FTP off on the working setup's FTP servers.
    void takeFirmwareVersion(const QString &text);
    // The value of a labelled line of an earlier device information text for a key the reply lacks: cleared
    // for a new station record, the line's value when there is one, else kept. True when it is to be shown.
    static bool takeLabelledFallback(const QString &reply, const char *label, bool newRecord, QString &member);

    TMrvSetup m_working;
    TMrvSetup m_reference;
    TMrvChannelPresentation m_channels{m_reference, m_working}; // after the setups it refers to
    QString m_sondeRange;
    bool m_changed = false;
    QString m_lastLoadError;
    // Working channel number -> the number the logger measures it with, for channels renumbered since the
    // setups were last loaded (a send or read loads the logger's file): see measuredNumber.
    QHash<QString, QString> m_measuredAs;
    int m_versionNumber = -1;
    QString m_stationId;
    QString m_referenceCode;
    QString m_batteryWarning;
    bool m_upgradeAvailable = false;
    QString m_upgradeFilePath;
};
