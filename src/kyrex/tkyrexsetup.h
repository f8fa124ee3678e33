#pragma once

#include "tnondefaultssetup.h"

#include <QByteArray>
#include <QString>

// The setup store of the older Kyrex family ("Kyrex", "GPRSVane", "CDMAVane", "IridiumVane", "HSPAVane"): 58
// station-wide keys and 51 keys for each of the 16 measurements ("M<n> <suffix>", n without leading zero), 874
// keys in all, each with the default the station firmware holds, to the character. The tables are in the .cpp.
//
// The setup is written as one "!KEY=value\r" line per key that differs from its default as exact text, or that
// the station needs under the current values of other keys (mustSendKey): "STATION NAME" first, then each
// measurement's settings followed by its own "ACTIVE" line, every other key, "TX ENABLE" and "RECORDING" last.
//
// Which keys are cellular follows the station type of the current station record, read at every use.
//
// Kinds: decimal and integer keys compare as numbers; station name, FTP path, labels, SDI-12 address and
// command, modem, server user names and passwords and the SIM PIN compare exactly; every other key as text
// without regard to letter case. A password changed only in letter case is a change the station must get.
//
// Keys outside the schema: those the station reports (or that the stored setup holds) are kept, so a full send
// writes them back as they were; those an imported setup file brings are dropped with "Ignoring irrelevant key
// during import:", so a file cannot slip a command such as "!PASSWORD=..." into a send.
//
// The default "MAIN SERVER" host and "APN" come from settings ("KyrexMainServerHost", "KyrexDefaultApn").
// Secret keys: the three server passwords, the modem password and the SIM PIN.
//
// Owned by value (the Kyrex station's member, or a page's local). Main thread only.
class TKyrexSetup : public TNonDefaultsSetup
{
public:
    static constexpr int kMeasurementCount = 16;
    static constexpr int kStationKeyCount = 58;
    static constexpr int kMeasurementKeyCount = 51;

    TKyrexSetup();
    ~TKyrexSetup() override;

    QByteArray getSetupCommands() override;
    bool requiresCloudDecodeUpdate() override;
    bool mustSendKey(const QString &key) override;
    bool hasStationWideRule(const QString &key) override;
    void forgetBlockConditions() override;
    bool isKeyForStationType(const QString &key) override;
    void setDefaults(Map &map) override;
    void getFloatKeys() override;
    void getIntegerKeys() override;
    void getTextKeys() override;
    void applyValue(Map &map, const QString &key, QStringView value) override;
    void getSecretKeys() override;
    // The measurement editor's rule of the key (TKyrexValueRules).
    TSetupValueRule valueRule(const QString &key) const override;

    // The measurement rules of mustSendKey, for a key that isMeasurementKey accepts.
    bool mustSendMeasurementKey(const QString &key);
    // The key holds "M", decimal digits and a blank, anywhere and in any letter case.
    static bool isMeasurementKey(const QString &key);
    // The key is one of the 874 keys of the schema (upper case expected).
    static bool isSchemaKey(const QString &key);
    // "GPRSVane", "CDMAVane" and "HSPAVane".
    static bool isCellularType(const QString &stationType);

    // While an import runs, keys outside the schema that the station has not reported are dropped.
    void setImporting(bool importing) { m_importing = importing; }

    // The configured defaults of "MAIN SERVER" and "APN".
    static QString defaultMainServer();
    static QString defaultApn();

private:
    bool m_importing = false;
    struct Pass
    {
        bool running = false; // getSetupCommands is writing the command text: no value changes meanwhile
        QString block;        // the measurement whose switch is known
        bool active = false;
    } m_pass;
};
