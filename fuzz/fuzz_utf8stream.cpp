// The terminal's text decoder over received bytes: the first byte seeds how the bytes are cut, the rest are the
// bytes (any, NUL included). Invariants: the text is the same whole and cut into pieces of any size; what is held
// back is at most the three bytes of an unfinished character; every NUL byte read is one NUL character of the
// text, so nothing after it is lost; bytes that form UTF-8 read as Qt reads them; any other byte reads as its
// Latin-1 character (the command client's reading), so the text is never shorter than the UTF-8 characters and
// never longer than the bytes it was read from.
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
    const QByteArray read = bytes.left(bytes.size() - held);
    check(text.count(QChar(0)) == read.count('\0'));
    const QString utf8 = QString::fromUtf8(read.constData(), read.size());
    if (utf8.toUtf8() == read)
        check(text == utf8);
    // One character (or surrogate pair) a UTF-8 character, one a byte of anything else.
    check(text.size() <= read.size());
    if (!read.contains('\x80') && !read.contains('\xC0')) {
        bool latin1 = true;
        for (const char c : read)
            latin1 = latin1 && (uchar(c) < 0x80 || (uchar(c) >= 0xA0 && uchar(c) < 0xC0));
        // Bytes A0 to BF never begin a character: alone they are Latin-1.
        if (latin1)
            check(text == QString::fromLatin1(read.constData(), read.size())); // with the length: NULs too
    }

    TUtf8Stream stream;
    QString cut;
    fuzz::inPieces(bytes, fuzz::Cuts(data[0], 1 + data[0] % 16),
                   [&](const QByteArray &piece) { cut += stream.decode(piece); });
    check(cut == text);
    return 0;
}
