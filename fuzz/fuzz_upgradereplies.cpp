// What a QV3-family station says while a firmware image goes out and while it flashes it, and its answer to the
// request to prepare: the first byte seeds how the text is cut, the rest is the text. Invariants: the transfer
// reading decides the same (pending, prepared or failed with the same reason) whole and cut into pieces of any
// size, and hands over the same bytes after the deciding line; a flash chunk counts as ETX whenever it holds
// one; a refusal is exactly a reply that names "error" or "fail"; the flash wait never shrinks as the image
// grows.
#include "fuzzsupport.h"
#include "tqv3upgradereplies.h"
#include "tupgradereply.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data) + 1, int(size) - 1);

    TQV3UpgradeReplies whole;
    const TQV3UpgradeReplies::Transfer verdict = whole.readTransferChunk(text);
    const QByteArray wholeRest = whole.takeRest();

    TQV3UpgradeReplies pieces;
    fuzz::Cuts cuts(data[0], 1 + data[0] % 32);
    TQV3UpgradeReplies::Transfer cutVerdict = TQV3UpgradeReplies::Transfer::Pending;
    int at = 0;
    while (at < text.size() && cutVerdict == TQV3UpgradeReplies::Transfer::Pending) {
        const int n = cuts.next();
        cutVerdict = pieces.readTransferChunk(text.mid(at, n));
        at += n;
    }
    check(cutVerdict == verdict);
    check(pieces.failureReason() == whole.failureReason());
    check(pieces.takeRest() + text.mid(at) == wholeRest);

    const TQV3UpgradeReplies::Flash flash = TQV3UpgradeReplies::readFlashChunk(text);
    check((flash == TQV3UpgradeReplies::Flash::EndOfText) == text.contains('\x03'));

    const QString reply = QString::fromUtf8(text);
    check(TUpgradeReply::isRefusal(reply)
          == (reply.contains(QLatin1String("error"), Qt::CaseInsensitive)
              || reply.contains(QLatin1String("fail"), Qt::CaseInsensitive)));

    qint64 bytes = 0;
    std::memcpy(&bytes, data, std::min(size, sizeof bytes));
    bytes = bytes & 0x3FFFFFFFFFLL; // images up to 256 GB
    check(TQV3UpgradeReplies::flashWaitSeconds(bytes + 1) >= TQV3UpgradeReplies::flashWaitSeconds(bytes));
    return 0;
}
