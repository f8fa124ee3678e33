#pragma once

#include "tmrvsetup.h"
#include "tstation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The station class of the MRV family ("Plovex lumeDax 1000"), setup side: the pair of setups the program keeps
// for the logger. The working setup is the one the user edits; the reference setup is the one last exchanged
// with the logger; the changed flag is true while the two differ. The logger's setup is one binary
// configuration file, stored byte for byte as the station record's setup.
//
// A load that fails changes nothing: every load is tried on a temporary setup first, so a damaged file never
// replaces what the user had, in memory or in the station record.
//
// The logger's word commands (status, data, recording) are not part of this class yet: those operations give
// empty commands and neutral results, so that a page calling them goes on. A plain class, main thread only.
class TMrv : public TStation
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
    QString getVersionCommand() override;
    QString getStatusCommand() override;
    bool parseStatus() override;
    QString getTxStatusCommand() override;
    QString getScriptTaskStatusCommand() override;
    bool parseScriptTaskStatus(const QString &reply) override;
    QString getCurrentDataCommand() override;
    bool parseCurrentData(const QString &reply) override;
    QString getSetupCommand() override;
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
    int getActiveMeasurementCount() override;              // channels of the working setup
    int getMeasurementCount() override;
    QStringList getMeasurementIds() override;              // channel numbers
    QStringList getMeasurementLabels() override;           // channel names
    QStringList getMeasurementUnits() override;
    QStringList getMeasurementErrorValueIndicators() override;
    QString getRecordingCommand(bool on) override;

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
    // The reference setup from the bytes (the logger's file), which are stored; false (and nothing changed)
    // when they do not load.
    bool setReferenceSetup(const QByteArray &bytes);
    // Re-evaluates the changed flag and the working setup's change times; every editor calls it after an edit.
    void checkSetupChanged();
    // The difference lines of the working setup against the setup in the bytes (what loads of them).
    QStringList differencesFrom(const QByteArray &bytes);

    TMrvSetup &workingSetup() { return m_working; }
    const TMrvSetup &referenceSetup() const { return m_reference; }
    bool setupChanged() const { return m_changed; }

    // The text of the last load that failed, for the user.
    QString lastLoadError() const { return m_lastLoadError; }

    // --- Stand-ins until the station driver and the channel presentation are part of the class -----------------
    // The firmware version number (-1 unknown) and the XML station description of the working setup.
    int versionNumber() const { return -1; }
    QString stationDescriptionXml() const { return QString(); }

private:
    // One text per channel of the working setup.
    QStringList channelTexts(QString (*field)(const TMrvChannel &)) const;
    // Loads target from the bytes only when a trial load of them succeeds.
    bool loadInto(TMrvSetup &target, const QByteArray &bytes);

    TMrvSetup m_working;
    TMrvSetup m_reference;
    bool m_changed = false;
    QString m_lastLoadError;
};
