#include "tplovexmldecoder.h"

#include "apphelpers.h"
#include "datalog.h"
#include "tdownloadoptions.h"

namespace {
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");

// "yyyy-MM-ddThh:mm:ss" as a clock reading marked UTC; invalid for any other text. Read by hand: this runs once
// per value of a log that may hold millions.
QDateTime clockReading(const QStringRef &t)
{
    if (t.size() == 19 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-') && t.at(10) == QLatin1Char('T')
        && t.at(13) == QLatin1Char(':') && t.at(16) == QLatin1Char(':')) {
        const QChar *p = t.constData();
        const QDate date(fixedDigitsValue(p, 4), fixedDigitsValue(p + 5, 2), fixedDigitsValue(p + 8, 2));
        const QTime time(fixedDigitsValue(p + 11, 2), fixedDigitsValue(p + 14, 2), fixedDigitsValue(p + 17, 2));
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
        return QDateTime();
    }
    const QDateTime local = QDateTime::fromString(t.toString(), kTimeFormat);
    return local.isValid() ? QDateTime(local.date(), local.time(), Qt::UTC) : QDateTime();
}
} // namespace

void TPlovexmlDecoder::reset(const QString &stationId)
{
    m_reader.clear();
    m_stationId = stationId;
    m_current = TReading();
    m_current.stationId = stationId;
    m_inValue = false;
    m_valueErrored = false;
    m_valueBad = false;
    m_valueText.clear();
    m_error.clear();
    m_attributeProblems = 0;
    m_state = State::NeedsText;
    m_depth = 0;
    m_rootEnded = false;
    m_finished = false;
    m_partialUtf8.clear();
    m_bytesFed = 0;
    m_encodingError.clear();
}

void TPlovexmlDecoder::addText(const QByteArray &utf8)
{
    if (!utf8.isEmpty() && m_encodingError.isEmpty() && !m_finished)
        feed(utf8);
}

namespace {
// Length of the UTF-8 sequence that starts with lead, 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Whether the second byte fits the lead (no overlong forms, no surrogates, nothing above U+10FFFF); later
// continuation bytes only need to be 10xxxxxx.
bool secondByteFits(unsigned char lead, unsigned char b)
{
    if ((b & 0xC0) != 0x80)
        return false;
    if (lead == 0xE0)
        return b >= 0xA0;
    if (lead == 0xED)
        return b <= 0x9F;
    if (lead == 0xF0)
        return b >= 0x90;
    if (lead == 0xF4)
        return b <= 0x8F;
    return true;
}
} // namespace

void TPlovexmlDecoder::feed(const QByteArray &piece)
{
    const QByteArray bytes = m_partialUtf8 + piece;
    const qint64 base = m_bytesFed - m_partialUtf8.size();
    m_partialUtf8.clear();
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const int n = bytes.size();
    int i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int length = sequenceLength(p[i]);
        bool valid = length > 0;
        int k = 1;
        for (; valid && k < length && i + k < n; ++k)
            valid = k == 1 ? secondByteFits(p[i], p[i + 1]) : (p[i + k] & 0xC0) == 0x80;
        if (!valid) {
            m_encodingError = QStringLiteral("Invalid UTF-8 at byte %1").arg(base + i + qMax(0, k - 1));
            break;
        }
        if (i + length > n) {
            m_partialUtf8 = bytes.mid(i); // completed by the next piece
            break;
        }
        i += length;
    }
    if (i > 0)
        m_reader.addData(bytes.left(i));
    m_bytesFed = base + n;
}

void TPlovexmlDecoder::attributeProblem(const QString &text)
{
    ++m_attributeProblems;
    qCDebug(lcDownload).noquote() << "Failed PLOVEXML decode:" << text;
}

void TPlovexmlDecoder::startElement(QVector<TReading> &readings)
{
    Q_UNUSED(readings)
    const QStringRef name = m_reader.name();
    const QXmlStreamAttributes attributes = m_reader.attributes();
    if (m_inValue) {
        m_error = QStringLiteral("Unexpected element %1 inside a value, line %2")
                      .arg(name.toString()).arg(m_reader.lineNumber());
        return;
    }
    if (name == QLatin1String("VT")) {
        m_inValue = true;
        m_valueText.clear();
        m_valueBad = false;
        if (attributes.hasAttribute(QLatin1String("t"))) {
            m_current.timestamp = clockReading(attributes.value(QLatin1String("t")));
        } else {
            attributeProblem(QStringLiteral("Missing VT t attribute"));
            m_valueBad = true;
        }
        m_valueErrored = attributes.hasAttribute(QLatin1String("errorcode"));
        if (m_valueErrored) {
            m_current.value = QLatin1Char('[') + attributes.value(QLatin1String("errorcode")).toString()
                              + QLatin1Char(']');
            m_current.quality = QStringLiteral("B");
        } else {
            m_current.quality = QStringLiteral("G");
        }
    } else if (name == QLatin1String("ChannelData")) {
        m_current.clear();
        m_current.active = true;
        m_current.stationId = m_stationId;
        if (attributes.hasAttribute(QLatin1String("name")))
            m_current.label = attributes.value(QLatin1String("name")).toString();
        else
            attributeProblem(QStringLiteral("Missing channel name attribute"));
        if (attributes.hasAttribute(QLatin1String("channelId")))
            m_current.name = attributes.value(QLatin1String("channelId")).toString();
        else if (attributes.hasAttribute(QLatin1String("channelID")))
            m_current.name = attributes.value(QLatin1String("channelID")).toString();
        else
            attributeProblem(QStringLiteral("Missing channel channelId attribute"));
        if (attributes.hasAttribute(QLatin1String("unit")))
            m_current.units = attributes.value(QLatin1String("unit")).toString();
        else
            attributeProblem(QStringLiteral("Missing channel unit attribute"));
    } else if (name == QLatin1String("StationData")) {
        if (attributes.hasAttribute(QLatin1String("stationId")))
            m_stationId = attributes.value(QLatin1String("stationId")).toString();
    }
}

void TPlovexmlDecoder::endValue(QVector<TReading> &readings)
{
    m_inValue = false;
    if (m_valueText.isEmpty() || m_valueBad)
        return;
    if (!m_valueErrored) {
        m_current.value = m_valueText;
        const int dot = m_valueText.indexOf(QLatin1Char('.'));
        m_current.rightDigits = dot < 0 ? 0 : m_valueText.size() - dot - 1;
    }
    TDownloadOptions::appendTo(readings, m_current);
}

TPlovexmlDecoder::State TPlovexmlDecoder::decode(QVector<TReading> &readings, const std::function<bool()> &yield)
{
    if (m_state == State::Failed || (m_finished && m_state == State::Finished))
        return m_state;
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
            ++m_depth;
            startElement(readings);
            if (!m_error.isEmpty())
                return m_state = State::Failed;
            break;
        case QXmlStreamReader::Characters:
            if (m_inValue)
                m_valueText += m_reader.text();
            break;
        case QXmlStreamReader::EndElement:
            if (--m_depth == 0)
                m_rootEnded = true;
            if (m_inValue && m_reader.name() == QLatin1String("VT")) {
                endValue(readings);
                if (yield && yield())
                    return m_state = State::Yielded;
            }
            break;
        default:
            // The end of the document as the reader sees it is not the end of the text: what follows the root
            // element is read too, whether it came with the document or after it.
            break;
        }
    }
    if (m_reader.hasError() && m_reader.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        m_error = QStringLiteral("%1 (line %2, column %3)")
                      .arg(m_reader.errorString()).arg(m_reader.lineNumber()).arg(m_reader.columnNumber());
        return m_state = State::Failed;
    }
    // All the valid text is read: a byte that is not UTF-8 is the next thing in the document.
    if (!m_encodingError.isEmpty()) {
        m_error = m_encodingError;
        return m_state = State::Failed;
    }
    return m_state = m_rootEnded ? State::Finished : State::NeedsText;
}

TPlovexmlDecoder::State TPlovexmlDecoder::finish(QVector<TReading> &readings)
{
    if (m_finished || m_state == State::Failed)
        return m_state;
    decode(readings);
    m_finished = true;
    if (m_state == State::Failed)
        return m_state;
    if (!m_partialUtf8.isEmpty()) {
        m_error = QStringLiteral("Invalid UTF-8 at byte %1: the text ends inside a character")
                      .arg(m_bytesFed - m_partialUtf8.size());
        return m_state = State::Failed;
    }
    if (!m_rootEnded) {
        m_error = m_reader.tokenType() == QXmlStreamReader::NoToken && m_depth == 0 && m_bytesFed == 0
                      ? QStringLiteral("The document is empty")
                      : QStringLiteral("The document ends before its root element is closed (line %1)")
                            .arg(m_reader.lineNumber());
        return m_state = State::Failed;
    }
    return m_state = State::Finished;
}

TPlovexmlDecoder::State TPlovexmlDecoder::decodeText(const QByteArray &text, int pieceBytes, const QString &stationId,
                                                     QVector<TReading> &readings, QString *errorText)
{
    TPlovexmlDecoder decoder;
    decoder.reset(stationId);
    const int piece = qMax(1, pieceBytes);
    for (int i = 0; i < text.size(); i += piece) {
        decoder.addText(text.mid(i, piece));
        decoder.decode(readings);
    }
    const State state = decoder.finish(readings);
    if (errorText)
        *errorText = decoder.errorText();
    return state;
}
