#pragma once

#include "tchangelist.h"
#include "tsetupmap.h"
#include "tsetupvaluerule.h"
#include "tstationownbytes.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <functional>

// The key and value setup of a QV3- or Kyrex-family station, held three times: the program's setup (the stored
// setup with the user's edits), the station's setup (what the station is known to hold) and the defaults. Keys
// are upper-case texts ("STATION NAME", "M1 ACTIVE", "TX2 ENABLE"); every operation upper-cases the key it is
// given. Maps are ordered by key (UTF-16 code units), and every text built by walking a map follows that order.
//
// Every edit is compared with the station's value by the key's kind (float, integer, text, or none: letter case
// ignored) and recorded as a change line "!KEY=value" in the change list (table Changes of the current station),
// so only what differs is sent. The store reads and writes the setup of the current station record through
// TStationRecordLink.
//
// The store knows no key by itself: a family derives its schema class and supplies the pure virtual operations;
// its constructor calls setDefaults on the three maps, then getFloatKeys, getIntegerKeys and getTextKeys.
//
// Setup text: one setting a line, "!KEY=VALUE", written with CR line ends. It is written in Latin-1, the
// character set the stations keep their setup in (a "°C" sent as UTF-8 would be kept by the station as two
// characters), and so are the setup files other programs read; but a value the station holds in bytes of its
// own (a label it keeps in UTF-8) is written in those while it is unchanged (TStationOwnBytes). Each line is read
// on its own: as UTF-8 where its bytes form UTF-8 and as Latin-1 otherwise, so one stray byte changes only its
// own line. A value must fit Latin-1: one that does not is refused where it is set or imported (unless the
// station holds it so), with a message, and never written as "?". Values never hold CR, LF or NUL either: such a
// value would become a second line or a second station command, and is refused. Keys are ASCII; only their
// letters a to z are upper-cased.
//
// Secret keys (passwords, passphrases, PINs) keep their values in stored setups and in the commands sent, but
// difference lines and log lines show them masked (TSecretMask).
//
// Main thread only. Nothing throws; failures are logged at debug level under quillmar.station.
class TNonDefaultsSetup
{
public:
    using Map = TSetupMap;

    TNonDefaultsSetup();
    virtual ~TNonDefaultsSetup();
    TNonDefaultsSetup(const TNonDefaultsSetup &) = delete;
    TNonDefaultsSetup &operator=(const TNonDefaultsSetup &) = delete;

    // --- Schema, supplied by the family ----------------------------------------------------------------
    // The full setup command text: nonDefaultLine of each key in the family's send order, encoded with
    // encodeSetupText.
    virtual QByteArray getSetupCommands() = 0;
    // Whether the pending changes alter what a cloud service needs to decode the station's transmissions.
    virtual bool requiresCloudDecodeUpdate() = 0;
    // The key's line is written by nonDefaultLine even at its default value.
    virtual bool mustSendKey(const QString &key) = 0;
    // The key's must-send rule asks values outside its own block (default: none does). Such a block's lines
    // are never kept by blockLines.
    virtual bool hasStationWideRule(const QString &key);
    // Forgets what the must-send rules remember of the block they last looked at, so that the lines of a block
    // about to be kept ask every value they depend on (default: nothing remembered).
    virtual void forgetBlockConditions();
    // The key applies to the current station's type.
    virtual bool isKeyForStationType(const QString &key) = 0;
    // Empties the map and fills it with every schema key and its default value.
    virtual void setDefaults(Map &map) = 0;
    virtual void getFloatKeys() = 0;   // fills floatKeys
    virtual void getIntegerKeys() = 0; // fills integerKeys
    virtual void getTextKeys() = 0;    // fills textKeys
    // Stores one parsed setting. Base: a value the map holds unwritten already is left as it is; any other is
    // stored unless isKeyOfAnotherType, and logged and skipped then.
    virtual void applyValue(Map &map, const QString &key, QStringView value);
    // The key (upper case) is known and does not apply to the station type: the inverse of isKeyForStationType
    // for known keys, false for unknown ones. A family may answer it without asking whether the key is known
    // first, which every parsed line would otherwise look up.
    virtual bool isKeyOfAnotherType(const QString &key);
    // The rule the key's editor writes its values through, which an imported file's value passes too
    // (TSetupImportCheck). Base: any value.
    virtual TSetupValueRule valueRule(const QString &key) const;
    // Fills secretKeys with the schema's secret keys. Called once, on the first secret question. Base: nothing;
    // keys whose words include PASSWORD, PASSPHRASE, PASSCODE or PIN count as secret anyway (isSecretKey).
    virtual void getSecretKeys();

    // --- Reading values ----------------------------------------------------------------------------------
    QString value(const QString &key);        // program value; numbers cut at the first blank
    QString stationValue(const QString &key); // the same over the station's setup
    bool isOn(const QString &key);
    bool isKnownKey(const QString &key) const;
    bool isNonDefault(const QString &key) const;
    bool valuesEqual(const QString &key, const QString &a, const QString &b) const;
    static bool numbersEqual(const QString &a, const QString &b);
    bool isSecretKey(const QString &key);

    // --- Writing values ----------------------------------------------------------------------------------
    // Sets a program value and records it as a pending change when it differs from the station's value; setting
    // the station's value back deletes the pending change. False when the value equals the program value, and
    // when key or value holds CR, LF or NUL (refused, logged) or a character outside Latin-1 (refused, logged and
    // told to the user through TUserMessage); a refused value leaves the old one in place.
    bool setValue(const QString &key, const QString &value);
    bool setOnOff(const QString &key, bool on);
    // The station already holds the value (a command changed it): both setups, no pending change; the record's
    // setup becomes stationNonDefaultsText.
    void setStationValue(const QString &key, const QString &value);
    // Applies one change line "!KEY=value" through setValue; key and value are not trimmed.
    bool updateFromChange(const QString &line);
    // The same for a line of a sensor template: a key the setup does not know is refused (logged), since it would
    // reach the station as a command of its own, such as a calibration "!M5 = 12.5".
    bool updateKnownFromChange(const QString &line);
    // Copies (swap false) or exchanges (swap true) the values of every key beginning with fromPrefix with its
    // twin beginning with toPrefix, through setValue. Give both prefixes with their trailing blank ("M3 ").
    void copyIndexedValues(const QString &fromPrefix, const QString &toPrefix, bool swap);

    // --- Whole setups ------------------------------------------------------------------------------------
    // The program setup from the current record's stored setup with the pending changes folded in (send order).
    // The folded rows are deleted and the folded setup stored in one transaction; when the rows cannot be read,
    // or the transaction fails, the rows and the stored setup stay as they were.
    void loadSetup();
    void setSetupText(const QByteArray &text);        // both setups; pending changes dropped; text stored
    void setStationSetupText(const QByteArray &text); // station setup; text stored; change list rebuilt
    void importSetupText(const QByteArray &text);     // program setup; change list rebuilt; record unchanged
    void rebuildChangeList();
    void parseSetupText(Map &map, const QByteArray &text);
    void setValueFromChange(Map &map, const QString &line);
    void setValueFromChange(Map &map, QStringView line);

    // --- Setup lines: the one reading of a setup text, which the store and the import check share -----------
    // One line as a setting: the key (the text before the first "=", every "!" removed, trimmed, upper-cased)
    // and the value (the text after it, trimmed). False for a line that is no setting: no "=" at index 2 or
    // later, a line break or NUL in it, or nothing left of the key.
    static bool splitSettingLine(QStringView line, QString &key, QStringView &value);
    // The settings of a setup text: decoded (decodeSetupText: up to a NUL, a byte-order mark skipped), split at
    // each CR and each LF, each line through splitSettingLine. visit(line, key, value) for each setting, with
    // the index of its line among the text's lines after the mark; skipped(line) for each other line that is
    // not empty.
    static void forEachSetting(const QByteArray &text,
                               const std::function<void(int, const QString &, QStringView)> &visit,
                               const std::function<void(QStringView)> &skipped = nullptr);

    // --- Texts -------------------------------------------------------------------------------------------
    QByteArray nonDefaultsText() const;        // every program value not equal to its default, key order
    QByteArray stationNonDefaultsText() const; // the same over the station's setup
    // Setting lines in the bytes they go to the station, a file or the record in: a value as the station holds
    // it in bytes of its own (TStationOwnBytes), any other as encodeSetupText writes it. Every setup text the
    // store writes goes through it.
    QByteArray settingBytes(const QString &text) const;
    // The station holds the value of the key in bytes of its own, as a setup text it sent had them: a value it
    // holds beyond Latin-1 ("Weir €1") is imported back from a file and goes out again as the station had it.
    bool isStationsOwnValue(const QString &key, const QString &value) const;
    QString nonDefaultLine(const QString &key); // "!KEY=value\r" when the key must be sent, else empty
    QString nonDefaultLine(const Map::const_iterator &it); // the same for a key of programSetup, at its place
    // The lines of a block: nonDefaultLine of every key beginning with prefix (it ends in a blank) in key order
    // except the switch, then of the switch key when one is given. The switch is switchKey itself, or with
    // anyEndingInSwitch every key ending in switchKey's name ("M3 ACTIVE": "ACTIVE").
    // A block's lines depend on the family's context, each key's own value and the values the must-send rules
    // ask (a block whose rules ask values outside it, hasStationWideRule, aside). So while the setup shares
    // its defaults and the context given to the last startBlockPass stays the same, the lines a walk made of a
    // block with few keys written are kept with the values asked: a later setup whose asked values are the
    // same, and that wrote few of the block's keys too, takes them, and makes anew only the lines of the keys
    // either setup wrote. A few such states are kept a block, the newest tried first.
    QString blockLines(const QString &prefix, const QString &switchKey, bool anyEndingInSwitch);
    void startBlockPass(const QVector<int> &context);
    // The keys a walk over the whole program setup needs to look at while it shares its defaults unwritten and
    // only the keys named can be sent at their default: the keys written since, and the named ones, in key
    // order. The names are asked of named once for the same defaults and kept. False, with no keys, when the
    // setup does not share its defaults: then every key needs a look.
    bool writtenAndNamedKeys(const std::function<QStringList()> &named, QStringList &keys);
    // "KEY: Quillmar = P, Station = S" for each program key whose values differ; secrets masked.
    QStringList getDifferences();
    QStringList getDifferencesToText(const QByteArray &text);
    // The keys of a setup text that parsing leaves out because the station type does not have them
    // (isKeyOfAnotherType), each once, in the order of the text. Nothing of the setup changes.
    QStringList keysLeftOut(const QByteArray &text);

    // --- Pending changes ---------------------------------------------------------------------------------
    // A pending line sets exactly this key ("!" + KEY + "="): SERVER PORT never answers for SERVER PORT2.
    bool hasPendingChange(const QString &key);
    QString pendingValue(const QString &key);
    // A pending line sets some key of a block: it begins with "!" + prefix ("TX1 " for transmitter 1).
    bool hasPendingChangeWithPrefix(const QString &prefix);
    // A change line as it may be shown or logged: a secret value masked.
    QString maskedLine(const QString &line);

    // --- Setup text encoding -----------------------------------------------------------------------------
    // Up to the first NUL, a leading byte-order mark skipped; each line on its own as UTF-8 where its bytes
    // read back as written in UTF-8, else as Latin-1, so one stray byte changes nothing beyond its line.
    static QString decodeSetupText(const QByteArray &bytes);
    static QString decodeSetupLine(const QByteArray &bytes);
    // Each line in Latin-1 where that reads back (decodeSetupText) as written, else in UTF-8: never a "?".
    static QByteArray encodeSetupText(const QString &text);
    // Keys are ASCII: only a to z are upper-cased, so a key reads back as written and stays in Latin-1.
    static QString upperKey(const QString &key);
    // The first character of the text that Latin-1 cannot hold (both halves of a surrogate pair); empty when
    // every one fits.
    static QString firstNonLatin1(const QString &text);
    // True when the text holds CR, LF or NUL, which no key or value may hold.
    static bool hasLineBreak(const QString &text);
    static bool hasLineBreak(QStringView text);
    // Calls visit with each key of map (and its value) that may differ from other, in key order: over the same
    // defaults only the keys either map wrote. The map may change while it runs.
    static void forEachDiffering(const Map &map, const Map &other,
                                 const std::function<void(const QString &, const QString &)> &visit);

    QSet<QString> floatKeys;   // compare as single-precision numbers
    QSet<QString> integerKeys; // compare as base-10 integers
    QSet<QString> textKeys;    // compare as exact, case-sensitive text
    QSet<QString> secretKeys;  // values masked in differences and logs
    Map programSetup;
    Map stationSetup;
    Map defaultSetup;
    TChangeList changeList;

protected:
    // A family's applyValue leaving a key out calls this: while keysLeftOut parses, the key is listed (once) and
    // the result is true; otherwise nothing happens and the result is false.
    bool noteLeftOut(const QString &key);

private:
    // "!KEY=value" as key (upper case, without "!") and value; false for a line without "=" after the key.
    bool parseChange(const QString &line, QString &key, QString &value);
    void removePendingLines(const QString &upperKey);
    void logUnexpectedLine(QStringView line);
    void forEachDiffering(const Map &other, const std::function<void(const QString &, const QString &)> &visit);
    QByteArray writeForm(const Map &map) const;
    QStringList differences(const Map &other);
    bool m_secretKeysLoaded = false;
    TStationOwnBytes m_stationBytes;
    // A block's lines as a walk made them, with what they were made from.
    struct KeptBlock
    {
        struct Read
        {
            QString key;
            QString value;
            bool present = false;
            bool written = false; // written or removed in that setup
        };
        QString lines;       // the block's whole text: each key's line in key order, the switch's last
        QStringList keys;    // the block's keys present then but its switch, in key order
        QVector<int> ends;   // where in lines each of those keys' line ends
        QVector<Read> reads; // the keys the must-send rules asked, sorted, and what they held
        QStringList written; // the block's keys written or removed in that setup, in key order
    };
    // The rules of the block (its keys written now: writtenNow) would ask the same values as when it was kept.
    bool asksTheSame(const KeptBlock &block, const QString &prefix, const QStringList &writtenNow) const;
    QString keptBlockLines(const KeptBlock &block, const QString &prefix, const QStringList &writtenNow,
                           const QString &switchKey, bool anyEndingInSwitch);
    struct KeptBlocks
    {
        Map defaults;
        QVector<int> context;
        QHash<QString, QVector<KeptBlock>> blocks; // by block prefix, the newest last
        bool usable = false;                       // programSetup is over those defaults
    } m_keptBlocks;
    QStringList *m_reads = nullptr; // while a walk makes a block's lines to be kept: every key value() is asked
    QStringList *m_leftOut = nullptr; // while keysLeftOut parses: every key applyValue leaves out
    struct
    {
        Map defaults;
        QStringList keys; // sorted, each once
    } m_namedKeys;
};
