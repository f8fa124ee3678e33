// Received station text on its way to the I/O history, through the secret-line mask: the first byte seeds how
// the text is cut, the rest is the text (any bytes, NUL included). Invariants: what is shown is the same whole,
// byte by byte and cut into pieces of any size; it is what a plain line-by-line reading gives: every line as it
// came, except that the value of a line whose key is secret, or whose key part is too long to judge, shows as
// the mask (an empty value as nothing).
#include "fuzzsupport.h"
#include "tsecretlinestream.h"
#include "tsecretmask.h"

#include <cstdint>

using fuzz::check;

namespace {
// The mask of a whole text, line by line, written independently of the stream.
QByteArray maskedByLines(const QByteArray &text)
{
    const QByteArray mask = TSecretMask::maskedText().toLatin1();
    QByteArray out;
    int start = 0;
    while (start <= text.size()) {
        int end = start;
        while (end < text.size() && text.at(end) != '\r' && text.at(end) != '\n')
            ++end;
        const QByteArray line = text.mid(start, end - start);
        const int eq = line.indexOf('=');
        // The key part: from the first "!" before the "=" on, else all before it; one too long to judge masks.
        const int bang = eq < 0 ? -1 : line.left(eq).indexOf('!');
        const QByteArray part = eq < 0 ? QByteArray() : line.mid(qMax(bang, 0), eq - qMax(bang, 0));
        const QString key = TSecretMask::settingKey(QString::fromLatin1(part.constData(), part.size())); // NULs too
        const bool masked = eq >= 0
            && (part.size() > TSecretLineStream::MaxKeyBytes || (!key.isEmpty() && TSecretMask::isSecretKey(key)));
        if (masked)
            out += line.left(eq + 1) + (eq + 1 < line.size() ? mask : QByteArray());
        else
            out += line;
        if (end < text.size())
            out += text.at(end);
        start = end + 1;
    }
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool started = [] {
        fuzz::startApplication("fuzz_secretlines");
        // A schema secret whose name holds no secret word, as a family's setup store adds.
        TSecretMask::installKeySource([](const QString &key) { return key == QLatin1String("ACCESS TOKEN"); });
        return true;
    }();
    Q_UNUSED(started)
    if (size < 1)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data) + 1, int(size) - 1);

    const QByteArray whole = TSecretLineStream::mask(text);
    check(whole == maskedByLines(text));

    TSecretLineStream bytes;
    QByteArray byByte;
    for (int i = 0; i < text.size(); ++i)
        byByte += bytes.feed(QByteArray::fromRawData(text.constData() + i, 1));
    check(byByte + bytes.flush() == whole);

    TSecretLineStream pieces;
    QByteArray cut;
    fuzz::inPieces(text, fuzz::Cuts(data[0], 1 + data[0] % 64),
                   [&](const QByteArray &piece) { cut += pieces.feed(piece); });
    check(cut + pieces.flush() == whole);
    return 0;
}
