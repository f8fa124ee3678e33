// The terminal's UTF-8 text decoder over received bytes: the first byte seeds how the bytes are cut, the rest are
// the bytes (any, NUL included). Invariants: the text is the same whole and cut into pieces of any size; it is
// Qt's reading of every byte but an unfinished character at the end, so a NUL is one character of the text and
// nothing after it is lost; what is held back is at most the three bytes of an unfinished character.
#include "fuzzsupport.h"
#include "tutf8stream.h"

#include <cstdint>

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, int(size) - 1);

    TUtf8Stream whole;
    const QString text = whole.decode(bytes);
    const int held = TUtf8Stream::incompleteTail(bytes);
    check(held >= 0 && held <= 3);
    check(text == QString::fromUtf8(bytes.constData(), bytes.size() - held));
    check(text.count(QChar(0)) == bytes.left(bytes.size() - held).count('\0'));

    TUtf8Stream stream;
    QString cut;
    fuzz::inPieces(bytes, fuzz::Cuts(data[0], 1 + data[0] % 16),
                   [&](const QByteArray &piece) { cut += stream.decode(piece); });
    check(cut == text);
    return 0;
}
