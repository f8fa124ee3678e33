/*
 * Decodes the logger's configuration file without the program's codec. A 256-byte header is
 * followed by 20-byte entries, each giving a function code, an instance, a parameter and the
 * offset of a tagged value. Both public readers walk these entries up to the end mark or the last
 * whole entry and follow the offsets. text() and number() leave their output untouched when a
 * value is out of bounds or has another tag, so such a field keeps its default.
 */
#include "tfakemrvconfig.h"

#include <QMap>
#include <QString>
#include <QtEndian>

#include <cstring>

namespace {
constexpr int kHeaderBytes = 256;
constexpr int kEntryBytes = 20;
constexpr quint32 kEnd = 0xFFFFFFFFu;
constexpr quint32 kSystem = 257;
constexpr quint32 kChannel = 304;
constexpr quint32 kTagInt32 = 4;
constexpr quint32 kIpTransmission = 278;
constexpr quint32 kComDevice = 273;
constexpr quint32 kIpConnection = 274;
constexpr quint32 kTagUInt32 = 5;
constexpr quint32 kTagFloat = 6;
constexpr quint32 kTagText = 10;

// Checks no bounds: the caller must make sure that four bytes exist at the offset.
quint32 word(const QByteArray &file, int at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(file.constData() + at));
}

// A text value (tag 10): count bytes after tag and count, up to the first NUL, without trailing blanks; as UTF-8.
bool text(const QByteArray &file, int at, QByteArray *out)
{
    if (at < 0 || at + 8 > file.size() || word(file, at) != kTagText)
        return false;
    const quint32 count = word(file, at + 4);
    // Compared unsigned, before the count is narrowed to int: with 20 bytes left after tag and
    // count, a count of 21 is refused, and so is a huge one.
    if (count > quint32(file.size() - at - 8))
        return false;
    QByteArray bytes = file.mid(at + 8, int(count));
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    while (bytes.endsWith(' '))
        bytes.chop(1);
    *out = QString::fromLatin1(bytes).toUtf8(); // the file's texts are Latin-1; the logger's XML is UTF-8
    return true;
}

bool number(const QByteArray &file, int at, int *out)
{
    if (at < 0 || at + 8 > file.size() || word(file, at) != kTagUInt32)
        return false;
    *out = int(word(file, at + 4));
    return true;
}
} // namespace

namespace {
// Device type 0x001D0000 and the device name "QMB27R" say it is the logger's configuration file.
bool isConfigFile(const QByteArray &file)
{
    // The size test must come first, because word() reads offset 16 unchecked.
    return file.size() >= kHeaderBytes + kEntryBytes && word(file, 16) == 0x001D0000u
        && file.mid(20, 8).contains("QMB27R");
}

QString valueText(const QByteArray &file, int at)
{
    if (at < 0 || at + 8 > file.size())
        return QStringLiteral("(outside the file)");
    const quint32 tag = word(file, at);
    const quint32 raw = word(file, at + 4);
    switch (tag) {
    case kTagInt32:
        return QString::number(qint32(raw));
    case kTagUInt32:
        return QString::number(raw);
    case kTagFloat: {
        float f = 0;
        // The word is already in host byte order, so copying its bits gives the float without an
        // aliasing cast.
        std::memcpy(&f, &raw, sizeof f);
        return QString::number(double(f), 'g', 9);
    }
    case kTagText: {
        QByteArray bytes;
        if (!text(file, at, &bytes))
            return QStringLiteral("(bad text)");
        return QLatin1Char('"') + QString::fromUtf8(bytes) + QLatin1Char('"');
    }
    default:
        // For other tags the second word is taken as a byte count; at most 64 bytes are shown,
        // fewer where the file ends.
        return QStringLiteral("tag %1: ").arg(tag)
            + QString::fromLatin1(file.mid(at + 8, int(qMin<quint32>(raw, 64))).toHex(' '));
    }
}
} // namespace

QStringList TFakeMrvConfig::parameterLines(const QByteArray &file)
{
    QStringList lines;
    if (!isConfigFile(file))
        return lines;
    for (int at = kHeaderBytes; at + kEntryBytes <= file.size(); at += kEntryBytes) {
        const quint32 code = word(file, at);
        if (code == kEnd)
            break;
        lines << QStringLiteral("%1.%2 p%3: %4")
                     .arg(code)
                     .arg(word(file, at + 4))
                     .arg(word(file, at + 12))
                     .arg(valueText(file, int(word(file, at + 16))));
    }
    return lines;
}

TFakeMrvConfig TFakeMrvConfig::read(const QByteArray &file)
{
    TFakeMrvConfig config;
    if (!isConfigFile(file))
        return config;
    // QMap sorts by key, so channels stored as instances 3, 1, 2 come out as 1, 2, 3.
    QMap<quint32, Channel> channels; // by instance
    QMap<quint32, QByteArray> transmissions;
    QMap<quint32, QByteArray> apns;
    QMap<quint32, int> roaming;
    for (int at = kHeaderBytes; at + kEntryBytes <= file.size(); at += kEntryBytes) {
        const quint32 code = word(file, at);
        if (code == kEnd)
            break;
        const quint32 instance = word(file, at + 4);
        const quint32 parameter = word(file, at + 12);
        const int data = int(word(file, at + 16));
        // Indexing a map creates its entry even when the value then cannot be read, so a channel
        // with a bad name is still listed, with that name empty.
        if (code == kSystem && parameter == 2)
            text(file, data, &config.stationNumber);
        else if (code == kSystem && parameter == 3)
            text(file, data, &config.stationName);
        else if (code == kChannel && parameter == 2)
            text(file, data, &channels[instance].number);
        else if (code == kChannel && parameter == 3)
            text(file, data, &channels[instance].name);
        else if (code == kChannel && parameter == 4)
            text(file, data, &channels[instance].unit);
        else if (code == kChannel && parameter == 5)
            number(file, data, &channels[instance].rightDigits);
        else if (code == kIpTransmission && parameter == 2)
            text(file, data, &transmissions[instance]);
        else if (code == kIpConnection && parameter == 14)
            text(file, data, &apns[instance]);
        else if (code == kComDevice && parameter == 7)
            number(file, data, &roaming[instance]);
    }
    // The lowest instance wins. firstKey() needs a non-empty map; without one the lookup of 0
    // falls back to an empty array.
    config.apn = apns.value(apns.isEmpty() ? 0 : apns.firstKey());
    // A device whose mode cannot be read counts as 0; -1 is kept for no such parameter at all.
    config.roaming = roaming.isEmpty() ? -1 : roaming.first();
    config.channels = channels.values();
    config.transmissions = transmissions.values();
    config.m_valid = true;
    return config;
}

// The pointer leads into the channels list of this object, so it is good only until that list
// changes or the object goes. For a repeated number the first channel is found.
const TFakeMrvConfig::Channel *TFakeMrvConfig::channel(const QByteArray &number) const
{
    for (const Channel &c : channels) {
        if (c.number == number)
            return &c;
    }
    return nullptr;
}
