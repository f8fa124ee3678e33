// Reply assembly with masking: arbitrary bytes in arbitrary pieces through the assembler, with terminators,
// response patterns and secrets taken from the input. Invariants: a pattern completion leaves a pattern in
// the buffer; the masked stream (what reaches the I/O history and the byte log) never holds a secret, however
// the secret is cut over pieces; nothing is lost or made up by the masking beyond the secrets themselves.
#include "treplyassembler.h"
#include "tstreammasker.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {
// Secrets are drawn from characters that "<hidden>" does not hold, so a replacement can never spell one.
QByteArray secretFrom(const uint8_t *data, size_t size)
{
    static const char alphabet[] = "ABCFGJKLMOPQRSTUVWXYZ0123456789!=";
    QByteArray s;
    for (size_t i = 0; i < size; ++i)
        s.append(alphabet[data[i] % (sizeof(alphabet) - 1)]);
    return s;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    // Header: secret length, terminator length, pattern length, piece size.
    const size_t secretLen = data[0] % 24;
    const size_t termLen = data[1] % 6;
    const size_t patternLen = data[2] % 8;
    const size_t piece = 1 + data[3] % 40;
    size_t at = 4;
    if (size < at + secretLen + termLen + patternLen)
        return 0;
    const QByteArray secret = secretFrom(data + at, secretLen);
    at += secretLen;
    const QByteArray terminator(reinterpret_cast<const char *>(data + at), int(termLen));
    at += termLen;
    const QByteArray pattern(reinterpret_cast<const char *>(data + at), int(patternLen));
    at += patternLen;
    const QByteArray stream(reinterpret_cast<const char *>(data + at), int(size - at));

    TReplyAssembler assembler;
    if (!terminator.isEmpty())
        assembler.addTerminator(terminator);
    if (!pattern.isEmpty())
        assembler.addResponsePattern(pattern);
    TStreamMasker masker;
    if (secret.size() >= 2)
        masker.setSecrets({secret});

    QByteArray shown;
    for (int i = 0; i < stream.size(); i += int(piece)) {
        const QByteArray chunk = stream.mid(i, int(piece));
        shown += masker.feed(chunk);
        assembler.append(chunk);
        const TReplyAssembler::Completion c = assembler.check();
        if (c == TReplyAssembler::Completion::Pattern && !assembler.buffer().contains(pattern))
            std::abort(); // a completion by a pattern that is not there
        if (c != TReplyAssembler::Completion::None && (i / int(piece)) % 3 == 0)
            assembler.take();
    }
    shown += masker.flush();
    if (secret.size() >= 2) {
        if (shown.contains(secret))
            std::abort(); // a secret reached the history
        // Without the secret in the stream the masking changes nothing, except that a stream ending in the
        // start of the secret ends in "<hidden>" instead.
        if (!stream.contains(secret) && shown != stream) {
            const QByteArray kept = shown.left(shown.size() - TStreamMasker::Hidden.size());
            const QByteArray tail = stream.mid(kept.size());
            if (!shown.endsWith(TStreamMasker::Hidden) || !stream.startsWith(kept) || tail.isEmpty()
                || !secret.startsWith(tail))
                std::abort();
        }
    } else if (shown != stream) {
        std::abort();
    }
    return 0;
}
