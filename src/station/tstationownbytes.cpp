#include "tstationownbytes.h"

#include "tnondefaultssetup.h"
#include "tsetuptextcodec.h"

#include <cstring>

namespace {

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

void TStationOwnBytes::take(const QByteArray &text, bool beyondLatin1Only)
{
    // As the store reads the text: up to its first NUL, a byte-order mark skipped.
    const char *data = text.constData();
    const char *const nul = static_cast<const char *>(std::memchr(data, 0, size_t(text.size())));
    int size = nul ? int(nul - data) : text.size();
    if (text.startsWith("\xEF\xBB\xBF")) {
        data += 3;
        size -= 3;
    }
    TSetupTextCodec::forEachLine(data, size, [&](int start, int end) {
        const QByteArray raw = QByteArray::fromRawData(data + start, end - start);
        const QString decoded = TSetupTextCodec::decodeLine(raw);
        if (isAscii(decoded) || (beyondLatin1Only && TNonDefaultsSetup::firstNonLatin1(decoded).isEmpty()))
            return;
        // Key and value as the store takes them from a setup text: the key without its "!" and blanks, upper
        // case; the value trimmed.
        const QString line = decoded.trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 2)
            return;
        const QString key = TNonDefaultsSetup::upperKey(line.left(eq).remove(QLatin1Char('!')).trimmed());
        if (!key.isEmpty())
            m_held.insert(key, Held{line.mid(eq + 1).trimmed(), decoded.toUtf8() == raw});
    });
}

bool TStationOwnBytes::holds(const QString &key, const QString &value) const
{
    const auto it = m_held.constFind(key);
    return it != m_held.constEnd() && it->value == value;
}

QByteArray TStationOwnBytes::encode(const QString &text) const
{
    // Plain ASCII (most setups) holds no bytes of a station's own.
    if (m_held.isEmpty() || isAscii(text))
        return TSetupTextCodec::encode(text);
    QByteArray out;
    out.reserve(text.size() + 16);
    TSetupTextCodec::forEachLine(QStringView(text), [&](QStringView line, int end) {
        const int eq = int(line.indexOf(QLatin1Char('=')));
        const auto held = !isAscii(line) && line.startsWith(QLatin1Char('!')) && eq >= 2
            ? m_held.constFind(line.mid(1, eq - 1).toString())
            : m_held.constEnd();
        if (held != m_held.constEnd() && line.mid(eq + 1) == held->value)
            out += held->utf8 ? line.toUtf8() : line.toLatin1();
        else
            out += TSetupTextCodec::encode(line.toString());
        if (end < text.size())
            out += char(text.at(end).unicode());
    });
    return out;
}
