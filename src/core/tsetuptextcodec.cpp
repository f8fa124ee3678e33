#include "tsetuptextcodec.h"

#include <QtGlobal>

#include <cstring>

namespace {

// Eight bytes at a time: setup texts run to thousands of lines.
bool isAscii(const char *data, int size)
{
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        memcpy(&word, data + i, 8);
        if (word & Q_UINT64_C(0x8080808080808080))
            return false;
    }
    for (; i < size; ++i) {
        if (uchar(data[i]) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString TSetupTextCodec::decodeLine(const QByteArray &bytes)
{
    return decodeLine(bytes.constData(), bytes.size());
}

QString TSetupTextCodec::decodeLine(const char *data, int size)
{
    if (isAscii(data, size))
        return QString::fromLatin1(data, size);
    const QString utf8 = QString::fromUtf8(data, size);
    return utf8.toUtf8() == QByteArray::fromRawData(data, size) ? utf8 : QString::fromLatin1(data, size);
}

QString TSetupTextCodec::decode(const QByteArray &bytes)
{
    const char *const data = bytes.constData();
    const char *const nul = static_cast<const char *>(memchr(data, 0, size_t(bytes.size())));
    const int end = nul ? int(nul - data) : bytes.size();
    const int at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0; // a byte-order mark names the encoding, no text
    const char *const from = data + at;
    const int size = end - at;
    // Most setup texts are plain ASCII: then every line reads the same in both encodings.
    if (isAscii(from, size))
        return QString::fromLatin1(from, size);
    QString text;
    text.reserve(size);
    forEachLine(from, size, [&](int start, int lineEnd) {
        if (isAscii(from + start, lineEnd - start))
            text += QLatin1String(from + start, lineEnd - start);
        else
            text += decodeLine(from + start, lineEnd - start);
        if (lineEnd < size)
            text += QLatin1Char(from[lineEnd]);
    });
    return text;
}

QByteArray TSetupTextCodec::encode(const QString &text)
{
    // Plain ASCII (most setups) is the same in every encoding: its UTF-8 has one byte a character.
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() == text.size())
        return utf8;
    // Line by line over the UTF-8, which holds each line's bytes in that encoding: an ASCII line is taken as it
    // is, and only the others are looked at.
    QByteArray out;
    out.reserve(utf8.size());
    forEachLine(utf8.constData(), utf8.size(), [&](int at, int lineEnd) {
        const char *const bytes = utf8.constData() + at;
        const int size = lineEnd - at;
        if (isAscii(bytes, size)) {
            out.append(bytes, size);
        } else {
            const QString line = QString::fromUtf8(bytes, size);
            ushort widest = 0;
            for (const QChar c : line)
                widest = qMax(widest, c.unicode());
            // Latin-1 where that reads back as written, else UTF-8: never a "?".
            const QByteArray latin1 = widest > 0xFF ? QByteArray() : line.toLatin1();
            if (widest <= 0xFF && decodeLine(latin1) == line)
                out += latin1;
            else
                out.append(bytes, size);
        }
        if (lineEnd < utf8.size())
            out += utf8.at(lineEnd);
    });
    return out;
}
