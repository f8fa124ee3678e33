#include "tsetuptextcodec.h"

#include <QtGlobal>

#include <algorithm>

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
    if (std::all_of(bytes.constData() + at, bytes.constData() + end, [](char c) { return uchar(c) < 0x80; }))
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
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    QByteArray out;
    out.reserve(text.size());
    int at = 0;
    while (at <= text.size()) {
        int lineEnd = at;
        while (lineEnd < text.size() && text.at(lineEnd) != QLatin1Char('\r') && text.at(lineEnd) != QLatin1Char('\n'))
            ++lineEnd;
        const QString line = text.mid(at, lineEnd - at);
        ushort widest = 0;
        for (const QChar c : line)
            widest = qMax(widest, c.unicode());
        if (widest > 0xFF) {
            out += line.toUtf8();
        } else {
            const QByteArray latin1 = line.toLatin1();
            out += widest < 0x80 || decodeLine(latin1) == line ? latin1 : line.toUtf8();
        }
        if (lineEnd < text.size())
            out += char(text.at(lineEnd).unicode());
        at = lineEnd + 1;
    }
    return out;
}
