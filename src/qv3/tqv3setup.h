#pragma once

#include "tnondefaultssetup.h"

#include <QByteArray>
#include <QString>

class TQV3StationInfo;

// The setup store of the QV3 family: one schema for "Quavon QV3-1", "Quavon QV3-Lite", "Quavon QV3-SDI",
// "Quavon QV3-XMTR", "Kyrex 500" and "Kyrex 100". It gives every key its default, the key sets that decide how
// values compare, which keys apply to which station type, the order in which a setup is written as station
// commands and the keys written even at their defaults, whether a change needs the cloud decode settings
// updated, and the conversion of older Kyrex setup files. The tables themselves are in qv3setuptables.cpp.
//
// Keys are upper case, in five families: station-level keys, measurement keys "M<n> " (n = 1 .. 32),
// transmitter keys "TX<n> " (n = 1 .. the station's TX count, at most 8), script-task keys "S<n> " (1 .. 8)
// and general-purpose variable keys "GP<n> " (1 .. 32). A measurement key for one transmitter carries the
// transmitter number right after its name ("M3 TX DATA CONTENT2").
//
// What exists and with which default follows the station type of the current station record and the firmware
// and TX count of the current station, read at every use; a station not yet reported counts as the newest
// firmware with 8 transmitters. Setups travel as the lines that differ from the defaults, so the defaults
// match the station firmware's to the character.
//
// Two kinds of store: the QV3 station's own, built as the station is built with the station as owner (until
// the station is complete the owner counts as present with unknown firmware and 8 transmitters, and after
// that its own answers count), and a local one that a page builds to read defaults, which follows the current
// station of the application context (TAppContext), or the no-station schema when there is none.
//
// Secret keys: "CELL PASSWORD", "CELL SIM PIN", "WIFI PASSPHRASE" and every transmitter's server and modem
// password; their values are masked in difference lines and logs, never in the commands sent.
//
// Main thread only. The key sets are filled once, at construction.
class TQV3Setup : public TNonDefaultsSetup
{
public:
    // A local store: follows the current station of the application context.
    TQV3Setup();
    // A store of a station that is already built; the owner outlives it.
    explicit TQV3Setup(const TQV3StationInfo *owner);
    // The station's own store, built before the station so that the station's parts are handed a finished
    // store; the station attaches itself once it is built (and outlives the store). Until then the owner counts
    // as present with unknown firmware.
    struct OwnerToCome {};
    explicit TQV3Setup(OwnerToCome);
    void attachOwner(const TQV3StationInfo *owner);
    ~TQV3Setup() override;

    // --- The schema's operations of the setup store ---------------------------------------------------
    // The whole program setup as station commands, in the order the station must receive them: "STATION NAME";
    // each measurement's settings, then its "M<n> ACTIVE"; each transmitter up to the TX count, then its
    // "TX<n> ENABLE"; every other key except "RECORDING"; "RECORDING" last. A line is written when its value
    // differs from the default or mustSendKey holds. Transmitter keys above the TX count are not written.
    QByteArray getSetupCommands() override;
    // The pending setup differs from the station's in something the cloud service decodes by: only while a
    // cellular transmitter that uses the cloud service is enabled on either side.
    bool requiresCloudDecodeUpdate() override;
    // The key (upper case) is written even at its default: every key while there is no current station;
    // otherwise the first rule that names the key decides (station-level rules, then the family's).
    bool mustSendKey(const QString &key) override;
    bool hasStationWideRule(const QString &key) override;
    void forgetBlockConditions() override;
    // The key (upper case) is known and applies to the station type of the current record.
    bool isKeyForStationType(const QString &key) override;
    bool isKeyOfAnotherType(const QString &key) override;
    void setDefaults(Map &map) override;
    // After the station changed (it reported its firmware, which decides which keys exist and some of their
    // defaults): the store's own defaults are filled anew for it, and the station's and the program's setup are
    // read again over them from what each held apart from the defaults before (both texts taken first, so the
    // two stay alike where they were). The setups then share their defaults with the store, as setups read later
    // do, which writes their command text quickly. The change list is rebuilt; the record is left as it is.
    void followStation();
    void getFloatKeys() override;
    void getIntegerKeys() override;
    void getTextKeys() override;
    // Stores one parsed setting; a TX1 or TX2 satellite id is also written to the other of the two first.
    void applyValue(Map &map, const QString &key, QStringView value) override;
    void getSecretKeys() override;
    // The editors' rule of the key (TQV3ValueRules) for the current station type and firmware.
    TSetupValueRule valueRule(const QString &key) const override;

    // --- Key families: "^M\d+ ", "^TX\d+ ", "^S\d+ ", "^GP\d+ ", letter case ignored ---------------------
    static bool isMeasurementKey(const QString &key);
    static bool isTxKey(const QString &key);
    static bool isScriptTaskKey(const QString &key);
    static bool isGpKey(const QString &key);

    // --- Key groups that decide relevance (letter case ignored) ------------------------------------------
    static bool isScriptKey(const QString &key);
    static bool isSatelliteKey(const QString &key);
    static bool isCommunicationKey(const QString &key);
    static bool isUsbDriveKey(const QString &key);
    static bool isAccumulationKey(const QString &key);
    static bool isAnalogKey(const QString &key);
    static bool isDigitalKey(const QString &key);
    static bool isWindKey(const QString &key);

    // Relevance for one type, whatever the current type; false for an unknown key.
    bool isKeyForKyrex100(const QString &key);
    bool isKeyForQv3Sdi(const QString &key);
    bool isKeyForQv3Xmtr(const QString &key);
    bool isKeyForQv3Lite(const QString &key);

    // The family rules of mustSendKey, for keys of that family.
    bool mustSendTxKey(const QString &key);
    bool mustSendMeasurementKey(const QString &key);
    bool mustSendScriptTaskKey(const QString &key);

    // Rewrites an imported setup file of the older Kyrex key form (one transmitter, unprefixed keys) into the
    // QV3 key form: sorted "!KEY=value" lines with CR LF ends, UTF-8. Setting lines are read as the import reads
    // them (a missing "!" or blanks around key and value make no difference). A text that holds none of the
    // older keys is already in the QV3 form: only values naming the maker's former data server move to the
    // cloud host; without such a value it is left exactly as it is, so an exported setup imports unchanged.
    static void convertLegacySetup(QByteArray &setup);

    // What the schema reads of the current station.
    struct Station
    {
        bool present = false;
        int firmwareVersion = -1;
        int firmwareRevision = -1;
        int txCount = 8;
    };
    Station currentStation() const;

private:
    struct KeySendRule;
    struct SendPass;
    static KeySendRule familySendRule(const QString &key, int table);
    static KeySendRule sendRuleOf(const QString &key);
    bool mustSendTx(const QString &key, const KeySendRule &rule);
    bool mustSendMeasurement(const QString &key, const KeySendRule &rule);
    bool mustSendScriptTask(const QString &key, const KeySendRule &rule);
    // While a pass runs in the key's block: true when the conditions already worked out decide the row (one
    // fails, or all of them hold), with the answer.
    bool decidedByBlock(const QString &key, int prefixLength, quint64 conditions, bool &answer) const;
    // The key's block prefix; while a pass is in that block, the pass's own text, without a copy.
    QString blockPrefix(const QString &key, int prefixLength) const;
    // A condition of the key's block: while a pass runs, worked out once per block.
    template <typename Eval>
    bool blockCondition(const QString &key, int prefixLength, int c, Eval eval);

    bool isKeyForType(const QString &stationType, const QString &key);
    void fillKeySet(QSet<QString> &set, int which);

    TQV3Setup(const TQV3StationInfo *owner, bool building);

    const TQV3StationInfo *m_owner = nullptr;
    bool m_building = false; // the owner is being built, or still to come: nothing of it may be asked
    SendPass *m_pass = nullptr; // while getSetupCommands runs
};
