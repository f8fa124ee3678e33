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
    for (const char c : bytes) {
        if (uchar(c) >= 0x80) {
            const QString utf8 = QString::fromUtf8(bytes.constData(), bytes.size());
            return utf8.toUtf8() == bytes ? utf8 : QString::fromLatin1(bytes);
        }
    }
    return QString::fromLatin1(bytes);
}

QString TSetupTextCodec::decode(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    int at = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0; // a byte-order mark names the encoding, it is no text
    const int end = nul < 0 ? bytes.size() : nul;
    // Most setup texts are plain ASCII: then every line reads the same in both encodings.
    if (isAscii(bytes.constData() + at, end - at))
        return QString::fromLatin1(bytes.constData() + at, end - at);
    QString text;
    text.reserve(end - at);
    while (at <= end) {
        int lineEnd = at;
        while (lineEnd < end && bytes.at(lineEnd) != '\r' && bytes.at(lineEnd) != '\n')
            ++lineEnd;
        text += decodeLine(QByteArray::fromRawData(bytes.constData() + at, lineEnd - at));
        if (lineEnd < end)
            text += QLatin1Char(bytes.at(lineEnd));
        at = lineEnd + 1;
    }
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
    int cr = -1;
    int lf = -1;
    int at = 0;
    while (at <= utf8.size()) {
        if (cr < at) {
            cr = utf8.indexOf('\r', at);
            cr = cr < 0 ? utf8.size() : cr;
        }
        if (lf < at) {
            lf = utf8.indexOf('\n', at);
            lf = lf < 0 ? utf8.size() : lf;
        }
        const int lineEnd = qMin(cr, lf);
        const QByteArray bytes = QByteArray::fromRawData(utf8.constData() + at, lineEnd - at);
        if (isAscii(bytes.constData(), bytes.size())) {
            out += bytes;
        } else {
            const QString line = QString::fromUtf8(bytes);
            ushort widest = 0;
            for (const QChar c : line)
                widest = qMax(widest, c.unicode());
            // Latin-1 where that reads back as written, else UTF-8: never a "?".
            const QByteArray latin1 = widest > 0xFF ? QByteArray() : line.toLatin1();
            out += widest <= 0xFF && decodeLine(latin1) == line ? latin1 : bytes;
        }
        if (lineEnd < utf8.size())
            out += utf8.at(lineEnd);
        at = lineEnd + 1;
    }
    return out;
}
