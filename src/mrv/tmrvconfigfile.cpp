#include "tmrvconfigfile.h"

#include "checksums.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
Q_LOGGING_CATEGORY(lcMrvConfigFile, "quillmar.mrv")

constexpr quint32 kNoValue = 0xFFFFFFFF;
constexpr int kDeviceNameOffset = 20;
constexpr int kDeviceNameSize = 8;
constexpr int kCreatorOffset = 28;
constexpr int kCreatorSize = 20;
constexpr int kTerminatorSize = 20;
constexpr int kFillBlock = 128;
// A file smaller than this cannot hold the header and the parameter list's terminator.
constexpr qint64 kSmallestFile = TMrvConfigFile::HeaderSize + kTerminatorSize;
// Change times older than this (about 30 years) are remarked on when a file is checked.
constexpr qint64 kOldChangeDays = 10950;

const char *const kDeviceName = "QMB27R";

// Starting states of the secret-text scrambler, picked by the seed index stored with each scrambled text.
// None is 0 or 255, which would leave the bytes after the first unscrambled.
constexpr quint8 kSeeds[10] = {0x5A, 0xC3, 0x17, 0x8E, 0x29, 0xB4, 0x6D, 0xD2, 0x3B, 0xA7};

// Every change time counts seconds from midnight at the start of 1970 in the machine's local time.
QDateTime timeOrigin()
{
    return QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::LocalTime);
}

quint32 toFileTime(const QDateTime &t)
{
    const qint64 secs = timeOrigin().secsTo(t);
    return quint32(qBound<qint64>(0, secs, 0xFFFFFFFFLL));
}

QDateTime fromFileTime(quint32 secs)
{
    return timeOrigin().addSecs(secs);
}

void appendU32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// The u32 at offset, when all four bytes lie inside the size bytes at data.
bool u32At(const char *data, qint64 size, qint64 offset, quint32 &v)
{
    if (offset < 0 || offset + 4 > size)
        return false;
    v = qFromLittleEndian<quint32>(data + offset);
    return true;
}

bool u32At(const QByteArray &bytes, qint64 offset, quint32 &v)
{
    return u32At(bytes.constData(), bytes.size(), offset, v);
}

quint32 u32Or0(const QByteArray &bytes, qint64 offset)
{
    quint32 v = 0;
    u32At(bytes, offset, v);
    return v;
}

qint64 padded(qint64 size)
{
    return (size + 3) & ~qint64(3);
}

// A NUL-padded header text field: its bytes up to the first NUL, as UTF-8. False when the field lies beyond
// the bytes.
bool headerText(const QByteArray &bytes, int offset, int size, QString &text)
{
    if (offset + size > bytes.size())
        return false;
    QByteArray field = bytes.mid(offset, size);
    const int nul = field.indexOf('\0');
    if (nul >= 0)
        field.truncate(nul);
    text = QString::fromUtf8(field);
    return true;
}

// A header text field written NUL-padded to its size; a text that does not fit is cut, so that the header
// keeps its layout.
QByteArray headerField(const QString &text, int size)
{
    QByteArray field = text.toLatin1().left(size);
    field.append(QByteArray(size - field.size(), '\0'));
    return field;
}

// Appends one byte per character (a surrogate pair is one character, a lone surrogate one too); characters
// outside Latin-1 become '?'. At most maxLength bytes when maxLength >= 1.
void appendLatin1Bytes(QByteArray &out, const QString &text, int maxLength)
{
    const int limit = maxLength >= 1 ? maxLength : text.size();
    const QChar *chars = text.constData();
    const int size = text.size();
    int written = 0;
    for (int k = 0; k < size && written < limit; ++k, ++written) {
        const ushort c = chars[k].unicode();
        if (QChar::isHighSurrogate(c) && k + 1 < size && chars[k + 1].isLowSurrogate())
            ++k;
        out.append(c <= 0xFF ? char(c) : '?');
    }
}

// The size of the tagged value at offset as the tag table gives it, -1 when its tag or count lies beyond the
// bytes. An unknown tag is a value of 4 bytes (the tag alone); known sets whether the tag was known.
qint64 taggedValueSize(const QByteArray &bytes, qint64 offset, quint32 &tag, bool &known)
{
    known = true;
    if (!u32At(bytes, offset, tag))
        return -1;
    switch (tag) {
    case TMrvConfigFile::TagInt32:
    case TMrvConfigFile::TagUInt32:
    case TMrvConfigFile::TagFloat:
        return 8;
    default:
        break;
    }
    if (tag < 10 || tag > 16) {
        known = false;
        return 4;
    }
    quint32 count = 0;
    if (!u32At(bytes, offset + 4, count))
        return -1;
    switch (tag) {
    case 10:
    case 11:
        return 8 + qint64(count);
    case 12:
    case 13:
        return 8 + 2 * qint64(count);
    default: // 14, 15, 16
        return 8 + 4 * qint64(count);
    }
}
} // namespace

TMrvConfigFile::TMrvConfigFile()
{
    reset();
}

void TMrvConfigFile::reset()
{
    m_source = kNoValue;
    const quint32 now = toFileTime(QDateTime::currentDateTime());
    m_configChangeTime = now;
    m_paramChangeTime = now;
    m_totalSize = 0;
    m_deviceType = DeviceType;
    m_deviceName = QString::fromLatin1(kDeviceName);
    m_creatorText = QStringLiteral(" Quillmar v") + QCoreApplication::applicationVersion();
    m_crc = 0;
    m_entries.clear();
    m_records.clear();
    m_values.clear();
    m_file.clear();
    m_valueArea.clear();
    m_moduleCount = 0;
    m_instances.clear();
    m_secretsRead.clear();
    m_overlappingEntry = -1;
}

quint32 &TMrvConfigFile::instanceCounter(quint32 functionCode, quint32 start)
{
    for (InstanceCounter &counter : m_instances) {
        if (counter.functionCode == functionCode)
            return counter.count;
    }
    m_instances.append(InstanceCounter{functionCode, start});
    return m_instances.last().count;
}

quint32 TMrvConfigFile::nextInstance(quint32 functionCode)
{
    return ++instanceCounter(functionCode, 0);
}

quint32 TMrvConfigFile::currentInstance(quint32 functionCode)
{
    return instanceCounter(functionCode, 1);
}

quint32 TMrvConfigFile::instanceCount(quint32 functionCode)
{
    return instanceCounter(functionCode, 0);
}

TMrvParamEntry TMrvConfigFile::beginModule(quint32 functionCode)
{
    if (m_moduleCount == 0) {
        // Room for a setup of a few channels at once, rather than growing step by step.
        m_entries.reserve(256);
        m_records.reserve(64);
        m_valueArea.reserve(4096);
    }
    TMrvParamEntry e;
    e.functionCode = functionCode;
    e.instance = currentInstance(functionCode);
    e.moduleRecord = m_moduleCount++;
    e.paramNumber = 1;
    e.dataOffset = quint32(m_valueArea.size());
    return e;
}

void TMrvConfigFile::addModuleRecord(const TMrvModuleRecord &record)
{
    m_records.append(record);
}

// Every value goes straight into the value area: a file holds hundreds of them.
void TMrvConfigFile::endValue(TMrvParamEntry &entry)
{
    const int size = m_valueArea.size();
    m_valueArea.append(int(padded(size) - size), '\0');
    m_entries.append(entry);
    ++entry.paramNumber;
    entry.dataOffset = quint32(m_valueArea.size());
}

void TMrvConfigFile::appendCounted(quint32 tag, const QByteArray &bytes, TMrvParamEntry &entry)
{
    appendU32(m_valueArea, tag);
    appendU32(m_valueArea, quint32(bytes.size()));
    m_valueArea.append(bytes);
    endValue(entry);
}

void TMrvConfigFile::writeInt32(qint32 value, TMrvParamEntry &entry)
{
    appendU32(m_valueArea, TagInt32);
    appendU32(m_valueArea, quint32(value));
    endValue(entry);
}

void TMrvConfigFile::writeUInt32(quint32 value, TMrvParamEntry &entry)
{
    appendU32(m_valueArea, TagUInt32);
    appendU32(m_valueArea, value);
    endValue(entry);
}

void TMrvConfigFile::writeFloat(float value, TMrvParamEntry &entry)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    appendU32(m_valueArea, TagFloat);
    appendU32(m_valueArea, bits);
    endValue(entry);
}

void TMrvConfigFile::writeUInt32Array(const QVector<quint32> &values, int count, TMrvParamEntry &entry)
{
    count = qMax(count, 0);
    appendU32(m_valueArea, TagUInt32Array);
    appendU32(m_valueArea, quint32(count));
    for (int k = 0; k < count; ++k)
        appendU32(m_valueArea, k < values.size() ? values.at(k) : 0);
    endValue(entry);
}

void TMrvConfigFile::writeString(const QString &text, int maxLength, TMrvParamEntry &entry, bool scrambled)
{
    if (scrambled && m_secretsAsRead) {
        const TMrvScrambledText *asRead = nullptr;
        for (const TMrvScrambledText &secret : *m_secretsAsRead) {
            if (secret.text != text)
                continue;
            if (!asRead || secret.paramNumber == entry.paramNumber)
                asRead = &secret;
            if (secret.paramNumber == entry.paramNumber)
                break;
        }
        if (asRead) {
            appendCounted(TagString, asRead->payload, entry);
            return;
        }
    }
    if (scrambled) {
        QByteArray payload;
        appendLatin1Bytes(payload, text, maxLength);
        if (!payload.isEmpty())
            payload.append('\0');
        payload = scramble(payload);
        if (payload.size() <= maxLength)
            payload.append(maxLength + 1 - payload.size(), '\0');
        appendCounted(TagString, payload, entry);
        return;
    }
    // A plain text is written in place; its count follows once its length is known.
    appendU32(m_valueArea, TagString);
    const int countAt = m_valueArea.size();
    appendU32(m_valueArea, 0);
    appendLatin1Bytes(m_valueArea, text, maxLength);
    m_valueArea.append('\0');
    const int length = m_valueArea.size() - countAt - 4;
    if (length <= maxLength)
        m_valueArea.append(maxLength + 1 - length, '\0');
    qToLittleEndian(quint32(m_valueArea.size() - countAt - 4), m_valueArea.data() + countAt);
    endValue(entry);
}

void TMrvConfigFile::writeStringList(const QStringList &items, TMrvParamEntry &entry)
{
    QString text;
    for (const QString &item : items)
        text += item + QLatin1Char('\r');
    writeString(text, -1, entry, false);
}

void TMrvConfigFile::writeByteArray(const QByteArray &bytes, TMrvParamEntry &entry)
{
    appendCounted(TagByteArray, bytes, entry);
}

void TMrvConfigFile::setChangeTimes(const QDateTime &configurationChange, const QDateTime &parameterChange)
{
    m_configChangeTime = toFileTime(configurationChange);
    m_paramChangeTime = toFileTime(parameterChange);
}

void TMrvConfigFile::changeTimes(QDateTime &configurationChange, QDateTime &parameterChange) const
{
    configurationChange = fromFileTime(m_configChangeTime);
    parameterChange = fromFileTime(m_paramChangeTime);
}

QByteArray TMrvConfigFile::build()
{
    const qint64 n = m_entries.size();
    const qint64 m = m_records.size();
    const qint64 moduleTableOffset = HeaderSize + EntrySize * n + kTerminatorSize;
    const qint64 valueAreaOffset = moduleTableOffset + RecordSize * m;
    const qint64 sizeBeforeFill = valueAreaOffset + m_valueArea.size();
    const qint64 fill = (kFillBlock - sizeBeforeFill % kFillBlock) % kFillBlock;
    m_totalSize = quint32(sizeBeforeFill + fill);

    // Written in place into a file of its final size: the lists run to thousands of integers.
    QByteArray file(int(m_totalSize), '\xFF');
    char *out = file.data();
    const auto put = [&out](quint32 v) {
        qToLittleEndian(v, out);
        out += 4;
    };
    const auto putBytes = [&out](const QByteArray &bytes) {
        std::memcpy(out, bytes.constData(), size_t(bytes.size()));
        out += bytes.size();
    };

    put(m_source);
    put(m_configChangeTime);
    put(m_paramChangeTime);
    put(m_totalSize);
    put(m_deviceType);
    putBytes(headerField(m_deviceName, kDeviceNameSize));
    putBytes(headerField(m_creatorText, kCreatorSize));
    // The CRC is computed with FF FF FF FF in its place, and the header is 0xFF to its end: both already so.
    out = file.data() + HeaderSize;

    for (const TMrvParamEntry &e : qAsConst(m_entries)) {
        put(e.functionCode);
        put(e.instance);
        put(quint32(moduleTableOffset + RecordSize * qint64(e.moduleRecord)));
        put(e.paramNumber);
        put(quint32(valueAreaOffset + e.dataOffset));
    }
    out += kTerminatorSize; // 0xFF

    for (const TMrvModuleRecord &r : qAsConst(m_records)) {
        put(r.category);
        put(r.functionCode);
        put(r.instance);
        put(r.nextCategory);
        put(r.nextFunctionCode);
        put(r.nextInstance);
    }

    putBytes(m_valueArea);
    // The fill after the values is 0xFF already.

    m_crc = crc32(file);
    qToLittleEndian(m_crc, file.data() + CrcOffset);
    return file;
}

bool TMrvConfigFile::validate(const QByteArray &bytes, QString &errorText)
{
    const qint64 received = bytes.size();
    const QString sizeError = QCoreApplication::translate("QObject", "Header specifies incorrect file size");
    // Too short to hold the header fields at all; the size check below would say the same.
    if (received < HeaderSize) {
        errorText = sizeError;
        return false;
    }

    const quint32 source = u32Or0(bytes, 0);
    if (source != 1 && source != 2 && source != kNoValue)
        qCDebug(lcMrvConfigFile).noquote() << "Configuration file contains an unexpected value for source:" << source;

    const QDateTime oldest = QDateTime::currentDateTime().addDays(-kOldChangeDays);
    const QDateTime configChange = fromFileTime(u32Or0(bytes, 4));
    if (configChange < oldest)
        qCDebug(lcMrvConfigFile).noquote() << "Time of last configuration change larger than expected:" << configChange;
    const QDateTime paramChange = fromFileTime(u32Or0(bytes, 8));
    if (paramChange < oldest)
        qCDebug(lcMrvConfigFile).noquote() << "Time of last parameter change larger than expected:" << paramChange;

    // The size must cover at least the header and the terminator, or the CRC below would be taken over a
    // header that is not all there.
    const qint64 totalSize = u32Or0(bytes, 12);
    if (totalSize % kFillBlock != 0 || received < totalSize || received < kSmallestFile
        || totalSize < kSmallestFile) {
        errorText = sizeError;
        return false;
    }

    if (u32Or0(bytes, 16) != DeviceType) {
        errorText = QCoreApplication::translate("QObject", "Header specifies unrecognized device type");
        return false;
    }

    QString deviceName;
    headerText(bytes, kDeviceNameOffset, kDeviceNameSize, deviceName);
    if (!deviceName.contains(QLatin1String(kDeviceName))) {
        errorText = QCoreApplication::translate("QObject", "Header specifies unrecognized device name");
        return false;
    }

    QString creator;
    headerText(bytes, kCreatorOffset, kCreatorSize, creator);
    qCDebug(lcMrvConfigFile).noquote() << "Validating file created by:" << creator;

    QByteArray covered = bytes.left(int(totalSize));
    const quint32 storedCrc = u32Or0(covered, CrcOffset);
    covered.replace(CrcOffset, 4, QByteArray(4, '\xFF'));
    if (crc32(covered) != storedCrc) {
        errorText = QCoreApplication::translate("QObject", "CRC failure");
        return false;
    }

    // The parameter list runs to its terminator or to the end of the bytes; a partial entry at the end
    // cannot be read and ends it too.
    for (qint64 at = HeaderSize; at + EntrySize <= received; at += EntrySize) {
        const quint32 functionCode = u32Or0(bytes, at);
        const quint32 instance = u32Or0(bytes, at + 4);
        const quint32 moduleRecord = u32Or0(bytes, at + 8);
        const quint32 paramNumber = u32Or0(bytes, at + 12);
        const quint32 dataOffset = u32Or0(bytes, at + 16);
        if (functionCode == kNoValue && instance == kNoValue && moduleRecord == kNoValue && paramNumber == kNoValue
            && dataOffset == kNoValue)
            break;
        if (moduleRecord > received + RecordSize) {
            errorText = QCoreApplication::translate("QObject", "Parameter address offset too large");
            return false;
        }
        if (dataOffset > received) {
            errorText = QCoreApplication::translate("QObject", "Parameter data offset too large");
            return false;
        }
        if (instance > 256) {
            errorText = QCoreApplication::translate("QObject", "Parameter instance id too large");
            return false;
        }
        if (paramNumber >= 65536) {
            errorText = QCoreApplication::translate("QObject", "Parameter number too large");
            return false;
        }
    }
    return true;
}

void TMrvConfigFile::read(const QByteArray &bytes)
{
    reset();
    m_file = bytes;
    u32At(bytes, 0, m_source);
    u32At(bytes, 4, m_configChangeTime);
    u32At(bytes, 8, m_paramChangeTime);
    u32At(bytes, 12, m_totalSize);
    u32At(bytes, 16, m_deviceType);
    if (!headerText(bytes, kDeviceNameOffset, kDeviceNameSize, m_deviceName))
        qCDebug(lcMrvConfigFile) << "Unexpected error reading device name from config file";
    if (!headerText(bytes, kCreatorOffset, kCreatorSize, m_creatorText))
        qCDebug(lcMrvConfigFile) << "Unexpected error reading operating program name from config file";
    u32At(bytes, CrcOffset, m_crc);

    const qint64 size = bytes.size();
    if (size > HeaderSize)
        m_entries.reserve(int((size - HeaderSize) / EntrySize));
    for (qint64 at = HeaderSize; at < size; at += EntrySize) {
        if (at + EntrySize > size) {
            qCDebug(lcMrvConfigFile) << "Unexpected error reading param list entry";
            break;
        }
        // The whole entry lies inside the bytes (checked above).
        const char *field = bytes.constData() + at;
        TMrvParamEntry e;
        e.functionCode = qFromLittleEndian<quint32>(field);
        if (e.functionCode == kNoValue)
            break;
        e.instance = qFromLittleEndian<quint32>(field + 4);
        e.moduleRecord = qFromLittleEndian<quint32>(field + 8);
        e.paramNumber = qFromLittleEndian<quint32>(field + 12);
        e.dataOffset = qFromLittleEndian<quint32>(field + 16);
        m_entries.append(e);
    }

    // One value per entry; one that cannot be cut out stays empty, which every typed reader rejects.
    struct Span
    {
        qint64 begin;
        qint64 end;
        int entry;
    };
    QVector<Span> spans;
    spans.reserve(m_entries.size());
    m_values.reserve(m_entries.size());
    for (int i = 0; i < m_entries.size(); ++i) {
        const qint64 offset = m_entries.at(i).dataOffset;
        ValueSpan value;
        quint32 tag = 0;
        bool known = true;
        const qint64 valueSize = offset < size ? taggedValueSize(bytes, offset, tag, known) : -1;
        if (!known)
            qCDebug(lcMrvConfigFile).noquote() << "Configuration file corrupt. Unrecognized type, index val:" << i
                                               << tag;
        if (valueSize < 0 || offset + valueSize > size) {
            qCDebug(lcMrvConfigFile).noquote() << "Configuration file corrupt. Data offset too large, index val:" << i
                                               << offset;
        } else {
            // Where it lies in the retained file, not a copy.
            value = ValueSpan{int(offset), int(valueSize)};
            spans.append({offset, offset + valueSize, i});
        }
        m_values.append(value);
    }

    // In offset order, a value that begins before the furthest end so far shares bytes with an earlier value.
    // A written file has them in strictly rising order already, which sorting would keep as it is.
    const auto notRising = [](const Span &a, const Span &b) { return a.begin >= b.begin; };
    if (std::adjacent_find(spans.cbegin(), spans.cend(), notRising) != spans.cend())
        std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.begin < b.begin; });
    qint64 end = 0;
    int endEntry = -1;
    for (const Span &span : qAsConst(spans)) {
        if (endEntry >= 0 && span.begin < end) {
            m_overlappingEntry = qMax(span.entry, endEntry);
            break;
        }
        end = span.end;
        endEntry = span.entry;
    }
}

TMrvParamEntry TMrvConfigFile::entry(int i) const
{
    return i >= 0 && i < m_entries.size() ? m_entries.at(i) : TMrvParamEntry();
}

bool TMrvConfigFile::valueWithTag(int i, quint32 tag, const char *&data, int &size) const
{
    if (i < 0 || i >= m_values.size())
        return false;
    const ValueSpan &v = m_values.at(i);
    data = m_file.constData() + v.offset;
    size = v.size;
    quint32 t = 0;
    return u32At(data, size, 0, t) && t == tag;
}

bool TMrvConfigFile::readInt32(int i, qint32 &value) const
{
    const char *v = nullptr;
    int size = 0;
    if (!valueWithTag(i, TagInt32, v, size) || size != 8) {
        qCDebug(lcMrvConfigFile).noquote() << "Error decoding qint32 parameter at index" << i;
        return false;
    }
    value = qint32(qFromLittleEndian<quint32>(v + 4));
    return true;
}

bool TMrvConfigFile::readUInt32(int i, quint32 &value) const
{
    const char *v = nullptr;
    int size = 0;
    if (!valueWithTag(i, TagUInt32, v, size) || size != 8) {
        qCDebug(lcMrvConfigFile).noquote() << "Error decoding quint32 parameter at index" << i;
        return false;
    }
    value = qFromLittleEndian<quint32>(v + 4);
    return true;
}

bool TMrvConfigFile::readFloat(int i, float &value) const
{
    const char *v = nullptr;
    int size = 0;
    if (!valueWithTag(i, TagFloat, v, size) || size != 8) {
        qCDebug(lcMrvConfigFile).noquote() << "Error decoding float parameter at index" << i;
        return false;
    }
    const quint32 bits = qFromLittleEndian<quint32>(v + 4);
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool TMrvConfigFile::readUInt32Array(int i, QVector<quint32> &values, int expectedCount) const
{
    const char *v = nullptr;
    int size = 0;
    quint32 count = 0;
    if (!valueWithTag(i, TagUInt32Array, v, size) || size <= 4 || !u32At(v, size, 4, count) || expectedCount < 0
        || count != quint32(expectedCount) || size != 8 + 4 * qint64(count)) {
        qCDebug(lcMrvConfigFile).noquote() << "Error decoding quint32 array parameter at index" << i;
        return false;
    }
    QVector<quint32> out(expectedCount);
    for (int k = 0; k < expectedCount; ++k)
        out[k] = qFromLittleEndian<quint32>(v + 8 + 4 * k);
    values = out;
    return true;
}

bool TMrvConfigFile::stringPayload(int i, const char *&start, int &length, bool upToNul) const
{
    const char *v = nullptr;
    int size = 0;
    quint32 count = 0;
    if (!valueWithTag(i, TagString, v, size) || size <= 4 || !u32At(v, size, 4, count)
        || count > quint32(size - 8))
        return false;
    start = v + (size - int(count));
    length = int(count);
    if (upToNul) {
        // Only the text counts, not the padding or whatever follows its NUL.
        const void *nul = std::memchr(start, '\0', size_t(length));
        if (nul)
            length = int(static_cast<const char *>(nul) - start);
    }
    return true;
}

bool TMrvConfigFile::readString(int i, QString &text, bool scrambled) const
{
    const char *start = nullptr;
    int length = 0;
    bool ok = stringPayload(i, start, length, !scrambled);
    // A scrambled value is kept as it came, so that an untouched secret goes back in the same bytes.
    QByteArray scrambledBytes;
    QByteArray plain;
    if (ok && scrambled) {
        scrambledBytes = QByteArray(start, length);
        plain = descramble(scrambledBytes, &ok);
        start = plain.constData();
        length = plain.size();
        if (const void *nul = std::memchr(start, '\0', size_t(length)))
            length = int(static_cast<const char *>(nul) - start);
    }
    if (!ok) {
        qCDebug(lcMrvConfigFile).noquote() << "Error decoding string parameter at index" << i;
        return false;
    }
    while (length > 0 && start[length - 1] == ' ')
        --length;
    // A secret that descrambles to nothing reads as a null text, as it always has.
    text = scrambled && plain.isNull() ? QString() : QString::fromLatin1(start, length);
    if (scrambled)
        m_secretsRead.insert(i, TMrvScrambledText{entry(i).paramNumber, text, scrambledBytes});
    return true;
}

bool TMrvConfigFile::secretAsRead(int i, TMrvScrambledText &secret) const
{
    const auto it = m_secretsRead.constFind(i);
    if (it == m_secretsRead.constEnd())
        return false;
    secret = it.value();
    return true;
}

bool TMrvConfigFile::readStringList(int i, QStringList &items, int expectedCount) const
{
    QString text;
    const bool ok = readString(i, text, false);
    QStringList out = ok ? text.split(QLatin1Char('\r'), Qt::KeepEmptyParts) : QStringList(QString());
    if (!ok && expectedCount >= 0)
        out.clear();
    if (expectedCount >= 0) {
        while (out.size() > expectedCount)
            out.removeLast();
        while (out.size() < expectedCount)
            out.append(QString());
    }
    items = out;
    return ok;
}

bool TMrvConfigFile::readByteArray(int i, QByteArray &bytes) const
{
    const char *v = nullptr;
    int size = 0;
    const bool tagged = valueWithTag(i, TagByteArray, v, size) || valueWithTag(i, TagString, v, size);
    quint32 count = 0;
    if (!tagged || size <= 4 || !u32At(v, size, 4, count) || count > quint32(size - 8)) {
        qCDebug(lcMrvConfigFile).noquote() << "Error decoding binary array parameter at index" << i;
        return false;
    }
    bytes = QByteArray(v + 8, int(count));
    return true;
}

quint8 TMrvConfigFile::nextScrambleState(quint8 state)
{
    const unsigned twice = 2u * state;
    return quint8(state < 128 ? twice : twice % 255);
}

namespace {
std::function<int()> &seedSource()
{
    static std::function<int()> source;
    return source;
}
} // namespace

void TMrvConfigFile::setScrambleSeedSource(std::function<int()> source)
{
    seedSource() = std::move(source);
}

QByteArray TMrvConfigFile::scramble(const QByteArray &plain)
{
    if (seedSource())
        return scramble(plain, seedSource()());
    return scramble(plain, int(QRandomGenerator::system()->generate() % 10));
}

QByteArray TMrvConfigFile::scramble(const QByteArray &plain, int seedIndex)
{
    if (plain.isEmpty())
        return QByteArray(1, '\0');
    const int index = ((seedIndex % 10) + 10) % 10;
    QByteArray out;
    out.reserve(plain.size() + 2);
    out.append('\x01');
    out.append(char(index));
    quint8 state = kSeeds[index];
    for (char c : plain) {
        out.append(char(quint8(c) ^ state));
        state = nextScrambleState(state);
    }
    return out;
}

QByteArray TMrvConfigFile::descramble(const QByteArray &bytes, bool *ok)
{
    if (ok)
        *ok = true;
    if (bytes.size() >= 3 && bytes.at(0) == '\x01') {
        const quint8 index = quint8(bytes.at(1));
        if (index >= 10) {
            if (ok)
                *ok = false;
            return QByteArray();
        }
        quint8 state = kSeeds[index];
        QByteArray out;
        out.reserve(bytes.size() - 2);
        for (int k = 2; k < bytes.size(); ++k) {
            out.append(char(quint8(bytes.at(k)) ^ state));
            state = nextScrambleState(state);
        }
        return out;
    }
    if (bytes.isEmpty() || bytes.at(0) == '\0')
        return QByteArray();
    return bytes;
}
