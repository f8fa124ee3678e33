// The terminal's walk over received bytes: an arbitrary stream, cut into arbitrary chunks, with the page taking
// the pieces at arbitrary moments. Invariants: a piece is never empty, holds no line feed, zero byte or escape,
// and holds a backspace only as the whole piece; the text the page ends up with (each backspace taking back one
// character) is the same however the stream was cut and whenever the page took its pieces; once drained, the
// walk has nothing more to give.
#include "tterminalwalker.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {
QString render(const QStringList &pieces)
{
    QString text;
    for (const QString &p : pieces) {
        if (p == QLatin1String("\b"))
            text.chop(1);
        else
            text += p;
    }
    return text;
}

void drain(TTerminalWalker &walker, QStringList &pieces)
{
    for (;;) {
        const QString piece = walker.next();
        if (piece.isEmpty())
            return;
        if (piece.contains(QLatin1Char('\n')) || piece.contains(QChar(0)) || piece.contains(QChar(0x1B)))
            std::abort();
        if (piece.contains(QLatin1Char('\b')) && piece != QLatin1String("\b"))
            std::abort();
        pieces << piece;
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t cutSeed = data[0];
    const uint8_t drainSeed = data[1];
    const QByteArray stream(reinterpret_cast<const char *>(data + 2), int(size - 2));

    TTerminalWalker whole;
    whole.append(stream);
    QStringList wholePieces;
    drain(whole, wholePieces);
    if (!whole.next().isEmpty())
        std::abort();

    TTerminalWalker cut;
    QStringList cutPieces;
    uint32_t state = cutSeed * 2654435761u + drainSeed;
    for (int at = 0; at < stream.size();) {
        state = state * 1103515245u + 12345u;
        const int len = 1 + int((state >> 16) % 9);
        cut.append(stream.mid(at, len));
        at += len;
        if ((state >> 8) & 1)
            drain(cut, cutPieces);
    }
    drain(cut, cutPieces);
    if (render(cutPieces) != render(wholePieces))
        std::abort();
    return 0;
}
