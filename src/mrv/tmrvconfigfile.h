#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <functional>

// One parameter of one module instance in the MRV configuration file's parameter list: 20 bytes on disk,
// five little-endian unsigned 32-bit fields in this order.
//
// On disk moduleRecord and dataOffset are absolute file offsets (of the module's record and of the tagged
// value). While a file is written they hold the 0-based index of the module record and the offset of the
// value from the start of the value area; build() turns them into file offsets. After read() they hold the
// file's absolute offsets.
struct TMrvParamEntry
{
    quint32 functionCode = 0;
    quint32 instance = 0;
    quint32 moduleRecord = 0;
    quint32 paramNumber = 0;
    quint32 dataOffset = 0;
};

// One record of the module table: 24 bytes on disk, six little-endian unsigned 32-bit fields in this order.
// The "next" fields chain the modules of one channel; a module standing alone and the last module of a
// channel have 0 in all three.
struct TMrvModuleRecord
{
    quint32 category = 0;
    quint32 functionCode = 0;
    quint32 instance = 0;
    quint32 nextCategory = 0;
    quint32 nextFunctionCode = 0;
    quint32 nextInstance = 0;
};

// A secret text as a file held it: the module's parameter number, the text it read as and the scrambled bytes
// it came in. Written back unchanged while the text is unchanged, so a secret the user never touched reaches
// the logger byte for byte, whatever scramble table the logger that wrote it uses.
struct TMrvScrambledText
{
    quint32 paramNumber = 0;
    QString text;
    QByteArray payload;
};

// The codec of the MRV logger's binary configuration file, made on the stack for one build or one read and
// then discarded; main thread only.
//
// File layout (all integers little-endian), with n parameter entries and m module records:
//   0               256 bytes header
//   256             n entries of 20 bytes (TMrvParamEntry), in the order written
//   256 + 20n       terminator: 20 bytes 0xFF
//   276 + 20n       m module records of 24 bytes (TMrvModuleRecord)
//   276 + 20n + 24m value area: one tagged value per entry, in entry order, each zero-padded to a multiple of 4
//   then            0xFF fill up to the next multiple of 128
// Header: source, time of last configuration change, time of last parameter change, total size, device type
// (each u32), device name (8 bytes), creator text (20 bytes), CRC-32 (u32 at offset 48), 0xFF up to 256.
//
// Writing: every module calls beginModule() and then one typed writer per parameter, in number order; then
// setChangeTimes() and build() once. The writer never fails.
// Reading: validate() a received file first, then read(); read() never fails as a whole: damage shows as
// typed readers that return false (and log why), so a module keeps its defaults for what cannot be read.
class TMrvConfigFile
{
public:
    // Value tags of the value area.
    static constexpr quint32 TagInt32 = 4;
    static constexpr quint32 TagUInt32 = 5;
    static constexpr quint32 TagFloat = 6;
    static constexpr quint32 TagString = 10;
    static constexpr quint32 TagByteArray = 11;
    static constexpr quint32 TagUInt32Array = 15;

    static constexpr int HeaderSize = 256;
    static constexpr int EntrySize = 20;
    static constexpr int RecordSize = 24;
    static constexpr int CrcOffset = 48;
    static constexpr quint32 DeviceType = 0x001D0000;

    TMrvConfigFile();

    // Instance bookkeeping, per function code. nextInstance counts up from 0 and returns the new value (the
    // first call gives 1); currentInstance gives the counter, starting it at 1 when the code has none yet;
    // instanceCount gives the counter, starting it at 0.
    quint32 nextInstance(quint32 functionCode);
    quint32 currentInstance(quint32 functionCode);
    quint32 instanceCount(quint32 functionCode);

    // ---- Writing

    // The entry that starts one module instance: parameter 1, the code's current instance, the next module
    // record index and the current end of the value area. The typed writers advance it.
    TMrvParamEntry beginModule(quint32 functionCode);
    void addModuleRecord(const TMrvModuleRecord &record);

    // Each appends the entry in its current state and the value, then moves the entry on to the next
    // parameter number and the new end of the value area.
    void writeInt32(qint32 value, TMrvParamEntry &entry);
    void writeUInt32(quint32 value, TMrvParamEntry &entry);
    void writeFloat(float value, TMrvParamEntry &entry);
    // Exactly count integers (clamped at 0): those of values, 0 where values is shorter.
    void writeUInt32Array(const QVector<quint32> &values, int count, TMrvParamEntry &entry);
    // Latin-1 (characters above U+00FF become '?'), cut to maxLength bytes when maxLength >= 1, NUL-terminated,
    // scrambled when asked, then NUL-padded to at least maxLength + 1 bytes. maxLength -1 means no limit.
    // A scrambled text equal to the text of one of the secrets as read (setSecretsAsRead) is written as the
    // bytes it was read from instead: those of the entry's own parameter first, else any with that text.
    void writeString(const QString &text, int maxLength, TMrvParamEntry &entry, bool scrambled = false);
    // The secrets of the module being written, as its file held them; null for none. The list must outlive the
    // module's writing; each module sets its own when it begins (TMrvModule::beginSerialize).
    void setSecretsAsRead(const QList<TMrvScrambledText> *secrets) { m_secretsAsRead = secrets; }
    // Every item followed by a carriage return, then a NUL; never scrambled, no limit.
    void writeStringList(const QStringList &items, TMrvParamEntry &entry);
    void writeByteArray(const QByteArray &bytes, TMrvParamEntry &entry);

    // Both header times; seconds from 1970-01-01 00:00:00 local time, clamped to the unsigned 32-bit range.
    void setChangeTimes(const QDateTime &configurationChange, const QDateTime &parameterChange);

    // The complete file: header with size and CRC, parameter list, terminator, module table, values, fill.
    // Also stores the total size and the CRC in the codec's header fields.
    QByteArray build();

    // ---- Reading

    // Checks the header, size, CRC and parameter list of a received file. On false, errorText holds the
    // reason in the user's language. Never reads outside bytes.
    static bool validate(const QByteArray &bytes, QString &errorText);

    // Resets the codec and takes in header, parameter list and values. Does not check CRC or sizes (validate
    // first); logs what it cannot read and goes on.
    void read(const QByteArray &bytes);

    void changeTimes(QDateTime &configurationChange, QDateTime &parameterChange) const;

    int entryCount() const { return m_entries.size(); }
    // An entry whose value shares bytes with the value of another (the later of the first such pair found in
    // offset order); -1 when every value stands alone, as a written file has them. A file whose values overlap is refused by the loader: each
    // entry would read the shared bytes again, and a few thousand entries over one large value take minutes.
    int overlappingEntry() const { return m_overlappingEntry; }
    // Entry i, or an entry of zeros when i is out of range.
    TMrvParamEntry entry(int i) const;
    const QVector<TMrvModuleRecord> &moduleRecords() const { return m_records; }

    // Each takes value i; true when it exists and has the expected form, and then stores it in the output.
    // Otherwise logs the reason with the index, leaves the output as it was and returns false.
    bool readInt32(int i, qint32 &value) const;
    bool readUInt32(int i, quint32 &value) const;
    bool readFloat(int i, float &value) const;
    bool readUInt32Array(int i, QVector<quint32> &values, int expectedCount) const;
    // Latin-1 up to the first NUL, trailing blanks (U+0020 only) removed; descrambled first when scrambled.
    // A scrambled text read is remembered with its bytes (secretAsRead).
    bool readString(int i, QString &text, bool scrambled = false) const;
    // The scrambled text value i was read as, with the bytes it came in; false when no scrambled read of value
    // i succeeded. paramNumber is the entry's.
    bool secretAsRead(int i, TMrvScrambledText &secret) const;
    // Always replaces items: the text split at carriage returns, cut from the end or padded with empty texts
    // to expectedCount (a negative count keeps the split as it is). On failure expectedCount empty texts
    // (a single one when the count is negative).
    bool readStringList(int i, QStringList &items, int expectedCount) const;
    // Tag 10 or 11: the counted bytes.
    bool readByteArray(int i, QByteArray &bytes) const;

    // ---- Header fields

    quint32 source() const { return m_source; }
    quint32 totalSize() const { return m_totalSize; }
    quint32 deviceType() const { return m_deviceType; }
    QString deviceName() const { return m_deviceName; }
    QString creatorText() const { return m_creatorText; }
    quint32 crc() const { return m_crc; }

    // ---- Secret texts
    //
    // Scrambled form of n bytes: 0x01, a seed index 0..9, then each byte xored with a rolling 8-bit state that
    // starts at the seed table entry and moves on by nextScrambleState after every byte. An empty input
    // becomes the single byte 0x00.

    // With a random seed index, or one from the seed source when one is set.
    static QByteArray scramble(const QByteArray &plain);
    // Where scramble() takes its seed index from; an empty function (the default) means at random. For tests
    // that compare whole files.
    static void setScrambleSeedSource(std::function<int()> source);
    // With the given seed index (0..9; others are taken modulo 10).
    static QByteArray scramble(const QByteArray &plain, int seedIndex);
    // Inverse of scramble. Empty input or a leading 0x00 gives an empty result; input that does not start
    // with 0x01 or is shorter than 3 bytes comes back unchanged (a plain text in a secret field). A seed index
    // outside the table cannot be undone: the result is empty and *ok (when given) false; true otherwise.
    static QByteArray descramble(const QByteArray &bytes, bool *ok = nullptr);
    // 2 x state below 128, (2 x state) mod 255 from 128: an 8-bit left rotation for 1..254; 255 goes to 0,
    // and 0 stays 0.
    static quint8 nextScrambleState(quint8 state);

private:
    // Where value i lies in the file read; size 0 for a value that could not be cut out.
    struct ValueSpan
    {
        int offset = 0;
        int size = 0;
    };

    // Ends the value just written into the value area: pads it, appends the entry in its current state and
    // moves the entry on (see the typed writers).
    void endValue(TMrvParamEntry &entry);
    // Appends a value of tag, count and bytes.
    void appendCounted(quint32 tag, const QByteArray &bytes, TMrvParamEntry &entry);
    // Value i when it exists and carries tag: its bytes (tag included) and their number; false otherwise.
    bool valueWithTag(int i, quint32 tag, const char *&data, int &size) const;
    // Where the text payload of value i lies (tag 10, count, payload), only up to its first NUL when upToNul;
    // false when value i is not one.
    bool stringPayload(int i, const char *&start, int &length, bool upToNul) const;
    void reset();
    // The counter of functionCode, made with start when the code has none yet.
    quint32 &instanceCounter(quint32 functionCode, quint32 start);

    quint32 m_source = 0xFFFFFFFF;
    quint32 m_configChangeTime = 0;
    quint32 m_paramChangeTime = 0;
    quint32 m_totalSize = 0;
    quint32 m_deviceType = DeviceType;
    QString m_deviceName;
    QString m_creatorText;
    quint32 m_crc = 0;

    QVector<TMrvParamEntry> m_entries;
    QVector<TMrvModuleRecord> m_records;
    QByteArray m_file;            // the file read(), retained: the values read lie in it
    QVector<ValueSpan> m_values;  // value i belongs to entry i; unpadded
    QByteArray m_valueArea;       // the values written so far, each padded

    quint32 m_moduleCount = 0; // module records claimed by beginModule

    // Instances handed out, per function code: a setup has a few dozen codes, looked up for every module.
    struct InstanceCounter
    {
        quint32 functionCode = 0;
        quint32 count = 0;
    };
    QVector<InstanceCounter> m_instances;

    mutable QMap<int, TMrvScrambledText> m_secretsRead;          // entry index -> scrambled text read from it
    const QList<TMrvScrambledText> *m_secretsAsRead = nullptr; // of the module being written
    int m_overlappingEntry = -1;
};
