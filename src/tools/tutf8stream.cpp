#include "tutf8stream.h"

#include "tcmdclient.h"

#include <QList>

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
    // Read the way the command client reads a reply, except that a NUL is a character of the text like any other
    // (the reply reader drops it): it is never part of a longer character, so the text between NULs is read alone.
    const QList<QByteArray> parts = all.split('\0');
    QString text;
    text.reserve(all.size());
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text.append(QChar(0));
        text.append(TCmdClient::decodeReply(parts.at(i)));
    }
    return text;
}
