#pragma once

#include "tmrvcomdevicesmodule.h"
#include "tmrvcominterfacesmodule.h"
#include "tmrvipconnectionmodule.h"
#include "tmrvsystemmodule.h"
#include "tmrvtimesyncmodule.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class TMrvActionGroupModule;
class TMrvActionModule;
class TMrvIpServersModule;
class TMrvMaintenanceWindowModule;
class TMrvSmsCommandQueryModule;
class TMrvSmsTxModule;
class TMrvTxModule;

// One channel: its channel module (function code 304) first, then its per-channel modules in list order.
// Whoever holds the list owns the modules.
using TMrvChannel = QList<TMrvModule *>;

// The whole setup of one MRV logger, held as its modules. It owns every module it holds and is never copied.
// Main thread only.
//
// References between modules are 1-based positions, 0 meaning none: a transmission's servers in ipServers, the
// System module's backup transmission in transmissions, a processed-value sensor's input channel in channels.
// Deleting a server or a transmission renumbers the server and backup references; removing a channel renumbers
// the processed-value inputs behind it. Transmissions and alarm actions name channels by their number text
// instead: renameChannelReferences and removeChannel keep those right.
class TMrvSetup
{
public:
    // List limits that loading enforces and the editors respect; the list operations do not check them
    // except where said.
    static constexpr int MaxChannels = 12;
    static constexpr int MaxTransmissions = 2;
    static constexpr int MaxSmsTransmissions = 2;
    static constexpr int MaxIpServers = 4;
    static constexpr int MaxMaintenanceWindows = 8;

    // Every embedded module with its own defaults, every list empty, no SMS listening, null times. Not the
    // defaults of a new setup (setDefaultModules / setDefaults).
    TMrvSetup();
    ~TMrvSetup();
    TMrvSetup(const TMrvSetup &) = delete;
    TMrvSetup &operator=(const TMrvSetup &) = delete;

    // A new module of the function code with its defaults, owned by the caller; null for a code that names no
    // module class.
    static TMrvModule *createModule(quint32 functionCode);

    // The single modules of a new setup, all lists emptied and the SMS listening module deleted, all four
    // times now.
    void setDefaultModules();
    // setDefaultModules, then the five channels of a new logger.
    void setDefaults();

    // ---- Channel factories: a new channel, owned by the caller and not yet in channels; number is the
    // channel's number, normally its 1-based position after appending.
    TMrvChannel *createDistanceToWaterChannel(quint32 number) const;
    TMrvChannel *createWaterTemperatureChannel(quint32 number) const;
    TMrvChannel *createSupplyVoltageChannel(quint32 number) const;
    TMrvChannel *createPowerConsumptionChannel(quint32 number) const;
    TMrvChannel *createSignalStrengthChannel(quint32 number) const;
    // The unit and decimal places of the input channel (1) when the setup already has it.
    TMrvChannel *createProcessedValueChannel(quint32 number) const;
    TMrvChannel *createLoggerHumidityChannel(quint32 number) const;

    // ---- One channel: the fields of its first channel module; empty / 0 without one, setting then does
    // nothing.
    static QString channelNumber(const TMrvChannel &channel);
    static QString channelName(const TMrvChannel &channel);
    static QString channelUnit(const TMrvChannel &channel);
    static void setChannelUnit(TMrvChannel &channel, const QString &unit);
    static quint32 channelRightDigits(const TMrvChannel &channel);
    static void setChannelRightDigits(TMrvChannel &channel, quint32 rightDigits);

    // The first module at or after *position (0-based) with the function code, or null. *position is left at
    // its index, or at the channel's length when none matches; to walk all matches, step past it before the
    // next call. A null position searches from the front.
    static TMrvModule *findModule(const TMrvChannel &channel, quint32 functionCode, int *position = nullptr);
    // Inserts module right before / after existing; appends it when existing is not in the channel.
    static void insertModuleBefore(TMrvChannel &channel, TMrvModule *module, const TMrvModule *existing);
    static void insertModuleAfter(TMrvChannel &channel, TMrvModule *module, const TMrvModule *existing);
    // Deletes every module of the channel and empties it.
    static void clearChannel(TMrvChannel &channel);

    // ---- The whole setup

    // Removes and deletes the channel at the 1-based index; an index outside the list does nothing. Processed
    // values reading a later channel follow it (one reading the removed channel gets 0, which validation
    // reports), and the modules of later channels carry their new number in their variant. The transmissions
    // and alarm actions no longer name its number (unless another channel still carries it).
    void removeChannel(int index);
    // Some channel's channel module has exactly this number (case-sensitive).
    bool isChannelNumberUsed(const QString &number) const;
    // The 0-based position of the first channel whose channel module has exactly this number; -1 when none.
    int channelIndexOf(const QString &number) const;
    // The lowest channel number from "from" on (4 digits, zero-filled) that no channel uses yet.
    QString freeChannelNumber(quint32 from) const;
    // Where the transmissions (IP and SMS) and the alarm actions name a channel by its number: from becomes to,
    // or, with to empty (the channel is gone), is dropped. An action's "0000" (every channel) stays.
    void renameChannelReferences(const QString &from, const QString &to);
    // Some channel holds a module of the function code.
    bool hasModule(quint32 functionCode) const;

    // A new transmission named "Transmission n", its sensors the first channel's number, with a new server
    // in slot 0. Does not check the limit.
    void createTransmission();
    // Releases its servers, deletes it and renumbers or clears the backup transmission and the alarm actions
    // that trigger IP transmissions (one naming it then names none).
    void deleteTransmission(int index);
    // Gives slot (0 or 1) of the transmission at index a new server, or, with the server list full, the
    // first server no transmission uses; with every server in use the slot stays as it was (logged).
    void createServer(int index, int slot);
    // Clears the slot; deletes the server it named when no other slot names it, and renumbers every server
    // reference.
    void deleteServer(int index, int slot);
    // Clears the backup transmission unless it names a transmission that sends over HTTP(S).
    void checkBackupTransmission();
    // The transmission at index (0-based) sends to an HTTP(S) server: server 1, or with redundancy server 1
    // or 2.
    bool transmissionUsesHttp(int index) const;
    bool anyTransmissionHttp() const;

    // A new SMS transmission, its sensors the first channel's number. Does not check the limit.
    void createSmsTransmission();
    // Deletes it and renumbers the alarm actions that trigger SMS transmissions (one naming it then names none).
    void deleteSmsTransmission(int index);

    // The first channel's pressure sensor measures in "m", "cm" or "bar". False without a first channel or
    // without a pressure sensor in it.
    bool usesMetricUnits() const;

    // Whether the file of this setup carries a secret: a station password (its digest), a SIM PIN, the APN or
    // proxy password, a server's password or key, or the SMS command password.
    bool holdsSecrets() const;

    // ---- The configuration file (TMrvSetupFile)

    // Replaces the content with the file's. False when loading stopped at an entry out of order (the text in
    // errorText, when given); the setup then holds the defaults of a new setup plus what was read before it.
    bool set(const QByteArray &bytes, QString *errorText = nullptr);
    // The configuration file of this setup, with its change times in the header.
    QByteArray serialize();
    // True when this setup differs from other; structureChanged is set when the channel structure differs.
    bool differsFrom(const TMrvSetup &other, bool &structureChanged) const;
    static bool channelDiffers(const TMrvChannel &x, const TMrvChannel &y, bool &structureChanged);

    // How this (the program's) setup differs from the station's, as lines (TMrvSetupDifferences).
    QStringList differences(const TMrvSetup &station) const;
    static QStringList channelDifferences(const TMrvChannel &program, const TMrvChannel &station);

    // The findings that block sending or exporting, and those the user may accept (TMrvSetupValidation).
    QStringList validateSetupErrors() const;
    QStringList validateSetupWarnings() const;

    TMrvSystemModule system;
    TMrvComInterfacesModule comInterface1;
    TMrvComDevicesModule comDevice1;
    TMrvComInterfacesModule comInterface2;
    TMrvComDevicesModule comDevice2;
    TMrvIpConnectionModule ipConnection;
    QList<TMrvChannel *> channels;
    QList<TMrvTxModule *> transmissions;
    QList<TMrvSmsTxModule *> smsTransmissions;
    QList<TMrvIpServersModule *> ipServers;
    QList<TMrvMaintenanceWindowModule *> maintenanceWindows;
    TMrvTimeSyncModule timeSync;
    TMrvSmsCommandQueryModule *smsCommandQuery = nullptr;
    QList<TMrvActionModule *> actions;
    QList<TMrvActionGroupModule *> actionGroups;
    QDateTime configChangeTime;       // last structural change; written to the file header
    QDateTime loadedConfigChangeTime; // configChangeTime as last loaded or reset
    QDateTime paramChangeTime;        // last parameter change; written to the file header
    QDateTime loadedParamChangeTime;  // paramChangeTime as last loaded or reset

private:
    // The channel module and the modules made by the factories after it, each of which then carries the
    // channel's number in its variant.
    static TMrvChannel *makeChannel(quint32 number, const QString &name, const QList<TMrvModule *> &modules);
    // The server number n (1-based) counts as HTTP(S).
    bool serverIsHttp(quint32 number) const;
    // Alarm actions triggering transmission kind txType (0 IP, 1 SMS) after the one at index was deleted.
    void renumberActionTransmissions(quint32 txType, int index);
    void clearBackupUnlessHttp();
    // Empties the channel and module lists and deletes the SMS listening module.
    void deleteOwnedModules();
};
