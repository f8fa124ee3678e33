#include "checksums.h"

#include <array>

namespace {

// Entry i: the byte i shifted into the top of a 16-bit register and run through 8 steps of 0x1021.
constexpr std::array<quint16, 256> makeCrc16Table()
{
    std::array<quint16, 256> t{};
    for (int i = 0; i < 256; ++i) {
        quint16 c = quint16(i << 8);
        for (int k = 0; k < 8; ++k)
            c = (c & 0x8000) ? quint16((c << 1) ^ 0x1021) : quint16(c << 1);
        t[size_t(i)] = c;
    }
    return t;
}

constexpr std::array<quint32, 256> makeCrc32Table()
{
    std::array<quint32, 256> t{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : (c >> 1);
        t[i] = c;
    }
    return t;
}

constexpr auto kCrc16Table = makeCrc16Table();
constexpr auto kCrc32Table = makeCrc32Table();

} // namespace

quint32 crc16Xmodem(const QByteArray &data)
{
    // Augmented form: the message is followed by two zero bytes, which gives the same result as the
    // direct algorithm over the data alone.
    quint16 c = 0;
    auto feed = [&c](quint8 b) { c = quint16(kCrc16Table[c >> 8] ^ quint16((c << 8) | b)); };
    for (char ch : data)
        feed(quint8(ch));
    feed(0);
    feed(0);
    return c;
}

quint32 crc32SignExtended(const QByteArray &data)
{
    if (data.isEmpty())
        return 0;
    quint32 c = 0xFFFFFFFFu;
    for (char ch : data) {
        c ^= quint32(qint32(qint8(ch)));
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : (c >> 1);
    }
    return ~c;
}

quint32 crc32(const QByteArray &data)
{
    if (data.isEmpty())
        return 0;
    quint32 c = 0xFFFFFFFFu;
    for (char ch : data)
        c = kCrc32Table[(c ^ quint8(ch)) & 0xFFu] ^ (c >> 8);
    return ~c;
}
