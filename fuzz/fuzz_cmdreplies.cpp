// The command client's reply decoder and the relay's station-name list, over arbitrary reply bytes; the first
// byte picks the reader. Invariants, decoder: no NUL reaches the text; bytes that form UTF-8 read as Qt reads
// them; the text of a reply is the texts of its pieces between line ends and NUL bytes, each line end standing
// for itself (a stray byte changes only its own line). Station names: each is non-empty, trimmed, holds no comma and
// no control character, and the names are exactly those of the reply's last CR-separated part.
#include "fuzzsupport.h"
#include "tcmdclient.h"
#include "tioclient.h"
#include "trirovazidenamefetch.h"

#include <cstdint>

using fuzz::check;

namespace {
void checkDecoder(const QByteArray &bytes)
{
    const QString text = TCmdClient::decodeReply(bytes);
    check(!text.contains(QChar(0)));
    if (!bytes.contains('\0') && QString::fromUtf8(bytes.constData(), bytes.size()).toUtf8() == bytes)
        check(text == QString::fromUtf8(bytes.constData(), bytes.size()));
    // Pieces between line ends and NUL bytes decode alone: a line end stands for itself, a NUL for nothing.
    QString byPieces;
    int start = 0;
    for (int at = 0; at <= bytes.size(); ++at) {
        if (at == bytes.size() || bytes.at(at) == '\n' || bytes.at(at) == '\r' || bytes.at(at) == '\0') {
            byPieces += TCmdClient::decodeReply(bytes.mid(start, at - start));
            if (at < bytes.size() && bytes.at(at) != '\0')
                byPieces += QLatin1Char(bytes.at(at));
            start = at + 1;
        }
    }
    check(byPieces == text);
}

void checkStationNames(const QByteArray &reply)
{
    const QStringList names = TRirovazideNameFetch::parseStationNames(reply);
    for (const QString &name : names) {
        check(!name.isEmpty() && name == name.trimmed() && !name.contains(QLatin1Char(',')));
        check(TIOClient::isSafeRelayField(name));
    }
    const int nul = reply.indexOf('\0');
    const QString last = QString::fromUtf8(nul < 0 ? reply : reply.left(nul)).section(QLatin1Char('\r'), -1);
    QStringList expected;
    for (const QString &part : last.split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        if (!name.isEmpty() && TIOClient::isSafeRelayField(name))
            expected << name;
    }
    check(names == expected);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::startApplication("fuzz_cmdreplies");
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, int(size) - 1);
    if (data[0] & 1)
        checkStationNames(bytes);
    else
        checkDecoder(bytes);
    return 0;
}
