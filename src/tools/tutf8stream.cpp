#include "tutf8stream.h"

int TUtf8Stream::incompleteTail(const QByteArray &bytes)
{
    const int n = bytes.size();
    // A character is at most 4 bytes: look back for its first byte over at most 3 continuation bytes.
    for (int back = 1; back <= 4 && back <= n; ++back) {
        const auto c = static_cast<unsigned char>(bytes.at(n - back));
        if ((c & 0xC0) == 0x80)
            continue;
        int length = 1;
        if (c >= 0xF0 && c <= 0xF7)
            length = 4;
        else if (c >= 0xE0 && c <= 0xEF)
            length = 3;
        else if (c >= 0xC0 && c <= 0xDF)
            length = 2;
        return length > back ? back : 0;
    }
    return 0;
}

QString TUtf8Stream::decode(const QByteArray &bytes)
{
    QByteArray all = m_carry + bytes;
    const int tail = incompleteTail(all);
    m_carry = all.right(tail);
    all.chop(tail);
    // With the length: a NUL is a character of the text like any other, not its end.
    return QString::fromUtf8(all.constData(), all.size());
}
