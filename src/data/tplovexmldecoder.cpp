#include "tplovexmldecoder.h"

#include "apphelpers.h"
#include "datalog.h"
#include "tdownloadoptions.h"

#include <QTextCodec>

namespace {
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");
// Queued bytes go to the reader in parts of this size, each read before the next is given.
constexpr int kFeedBytes = 64 * 1024;

// "yyyy-MM-ddThh:mm:ss" as a clock reading marked UTC; invalid for any other text. Read by hand: this runs once
// per value of a log that may hold millions.
QDateTime clockReading(const QStringRef &t)
{
    if (t.size() == 19 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-') && t.at(10) == QLatin1Char('T')
        && t.at(13) == QLatin1Char(':') && t.at(16) == QLatin1Char(':')) {
        const QChar *p = t.constData();
        // A part that is not digits reads as -1, which QDate takes as a year: the year is checked itself.
        const int year = fixedDigitsValue(p, 4);
        const QDate date(year, fixedDigitsValue(p + 5, 2), fixedDigitsValue(p + 8, 2));
        const QTime time(fixedDigitsValue(p + 11, 2), fixedDigitsValue(p + 14, 2), fixedDigitsValue(p + 17, 2));
        if (year > 0 && date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
        return QDateTime();
    }
    const QDateTime local = QDateTime::fromString(t.toString(), kTimeFormat);
    return local.isValid() ? QDateTime(local.date(), local.time(), Qt::UTC) : QDateTime();
}
} // namespace

void TPlovexmlDecoder::reset(const QString &stationId, Mode mode)
{
    m_reader.clear();
    m_mode = mode;
    m_stationId = stationId;
    m_channel = TReading();
    m_current = TReading();
    m_current.stationId = stationId;
    m_inValue = false;
    m_valueErrored = false;
    m_valueBad = false;
    m_valueText.clear();
    m_error.clear();
    m_missingAttribute = false;
    m_attributeProblems = 0;
    m_state = State::NeedsText;
    m_depth = 0;
    m_rootEnded = false;
    m_finished = false;
    m_partialUtf8.clear();
    m_heldBrackets.clear();
    m_queued.clear();
    m_queuedAt = 0;
    m_bytesFed = 0;
    m_encodingError.clear();
}

void TPlovexmlDecoder::addText(const QByteArray &utf8)
{
    if (!utf8.isEmpty() && m_encodingError.isEmpty() && !m_finished && m_state != State::Failed)
        m_queued.append(utf8);
}

bool TPlovexmlDecoder::feedQueued()
{
    if (m_queued.isEmpty() || !m_encodingError.isEmpty())
        return false;
    const QByteArray &piece = m_queued.first();
    const int n = qMin(kFeedBytes, piece.size() - m_queuedAt);
    feed(QByteArray::fromRawData(piece.constData() + m_queuedAt, n));
    m_queuedAt += n;
    if (m_queuedAt == piece.size()) {
        m_queued.removeFirst();
        m_queuedAt = 0;
    }
    return true;
}

void TPlovexmlDecoder::addText(const QString &piece)
{
    if (piece.isEmpty() || m_finished || m_state == State::Failed || !m_encodingError.isEmpty())
        return;
    // Text given as characters is read as such, whatever encoding its declaration names; it ends at a NUL.
    const int nul = piece.indexOf(QChar(0));
    if (nul >= 0)
        m_encodingError = nulError(m_bytesFed + nul, "character");
    const int n = nul < 0 ? piece.size() : nul;
    if (n > 0)
        addToReader(piece.left(n));
    m_bytesFed += n;
}

void TPlovexmlDecoder::addToReader(const QString &text)
{
    QString all = m_heldBrackets + text;
    int held = 0;
    while (held < 2 && held < all.size() && all.at(all.size() - 1 - held) == QLatin1Char(']'))
        ++held;
    m_heldBrackets = all.right(held);
    all.chop(held);
    if (!all.isEmpty())
        m_reader.addData(all);
}

QString TPlovexmlDecoder::nulError(qint64 at, const char *unit)
{
    // No document may hold one, and the XML reader takes it for the end of the text it was given: what it made
    // of the rest would depend on where the text was cut.
    return QStringLiteral("Invalid character NUL at %1 %2").arg(QLatin1String(unit)).arg(at);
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
        if (p[i] == 0) {
            m_encodingError = nulError(base + i, "byte");
            break;
        }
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
    // Checked UTF-8, read as the characters it holds: a byte-order mark counts only at the very start of the
    // document (as the reader takes one there), never at the start of a piece.
    int from = 0;
    if (base == 0 && i >= 3 && bytes.startsWith("\xEF\xBB\xBF"))
        from = 3;
    if (i > from) {
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        addToReader(QTextCodec::codecForMib(106)->toUnicode(bytes.constData() + from, i - from, &state));
    }
    m_bytesFed = base + n;
}

void TPlovexmlDecoder::attributeProblem(const QString &text)
{
    ++m_attributeProblems;
    qCDebug(lcDownload).noquote() << "Failed PLOVEXML decode:" << text;
}

void TPlovexmlDecoder::startElement()
{
    const QStringRef name = m_reader.name();
    if (m_inValue) {
        m_error = QStringLiteral("Unexpected element %1 inside a value, line %2")
                      .arg(name.toString()).arg(m_reader.lineNumber());
        return;
    }
    switch (m_mode) {
    case Mode::Log:
        startLogElement(name, m_reader.attributes());
        break;
    case Mode::CurrentData:
        startCurrentDataElement(name, m_reader.attributes());
        break;
    case Mode::Events:
        if (name == QLatin1String("Event"))
            startEvent(m_reader.attributes());
        break;
    }
}

void TPlovexmlDecoder::openValue(const QXmlStreamAttributes &attributes)
{
    m_inValue = true;
    m_valueText.clear();
    m_valueBad = false;
    const QStringRef code = attributes.value(QLatin1String("errorcode"));
    // A log marks an errored value by the attribute alone; a reply only by a code.
    m_valueErrored = m_mode == Mode::Log ? attributes.hasAttribute(QLatin1String("errorcode")) : !code.isEmpty();
    if (m_valueErrored) {
        m_current.value = QLatin1Char('[') + code.toString() + QLatin1Char(']');
        m_current.quality = QStringLiteral("B");
    } else {
        m_current.quality = QStringLiteral("G");
    }
}

void TPlovexmlDecoder::startLogElement(const QStringRef &name, const QXmlStreamAttributes &attributes)
{
    if (name == QLatin1String("VT")) {
        openValue(attributes);
        if (attributes.hasAttribute(QLatin1String("t"))) {
            m_current.timestamp = clockReading(attributes.value(QLatin1String("t")));
        } else {
            attributeProblem(QStringLiteral("Missing VT t attribute"));
            m_valueBad = true;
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

bool TPlovexmlDecoder::requireAttributes(const QXmlStreamAttributes &attributes,
                                         std::initializer_list<QLatin1String> names, QStringRef *values)
{
    for (const QLatin1String &name : names) {
        if (!attributes.hasAttribute(name)) {
            qCDebug(lcDownload).noquote() << "Missing attribute: " + name;
            m_error = QStringLiteral("Missing attribute: ") + name;
            m_missingAttribute = true;
            return false;
        }
        *values++ = attributes.value(name);
    }
    return true;
}

void TPlovexmlDecoder::startCurrentDataElement(const QStringRef &name, const QXmlStreamAttributes &attributes)
{
    QStringRef values[3];
    if (name == QLatin1String("VT") || name == QLatin1String("VInst")) {
        if (!requireAttributes(attributes, {QLatin1String("t")}, values))
            return;
        m_current = m_channel;
        m_current.active = true;
        m_current.stationId = m_stationId;
        m_current.timestamp = clockReading(values[0]);
        openValue(attributes);
    } else if (name == QLatin1String("ChannelData")) {
        if (!requireAttributes(attributes, {QLatin1String("name"), QLatin1String("channelId"), QLatin1String("unit")},
                               values))
            return;
        m_channel.label = values[0].toString();
        m_channel.name = values[1].toString();
        m_channel.units = values[2].toString();
    } else if (name == QLatin1String("StationData")) {
        if (requireAttributes(attributes, {QLatin1String("stationId")}, values))
            m_stationId = values[0].toString();
    }
}

void TPlovexmlDecoder::startEvent(const QXmlStreamAttributes &attributes)
{
    QStringRef values[2];
    if (!requireAttributes(attributes, {QLatin1String("t"), QLatin1String("type")}, values))
        return;
    m_current = TReading();
    m_current.timestamp = clockReading(values[0]);
    m_current.name = values[1].toString();
    m_current.label = m_current.name;
    m_inValue = true;
    m_valueText.clear();
}

void TPlovexmlDecoder::endValue(QVector<TReading> &readings)
{
    m_inValue = false;
    switch (m_mode) {
    case Mode::Log:
        if (m_valueText.isEmpty() || m_valueBad)
            return;
        break;
    case Mode::CurrentData:
        break;
    case Mode::Events:
        m_current.value = m_valueText;
        TDownloadOptions::appendTo(readings, m_current);
        return;
    }
    if (!m_valueErrored) {
        m_current.value = m_valueText;
        const int dot = m_valueText.indexOf(QLatin1Char('.'));
        m_current.rightDigits = m_valueText.isEmpty() ? -1 : dot < 0 ? 0 : m_valueText.size() - dot - 1;
    }
    TDownloadOptions::appendTo(readings, m_current);
}

TPlovexmlDecoder::State TPlovexmlDecoder::decode(QVector<TReading> &readings, const std::function<bool()> &yield)
{
    if (m_state == State::Failed || (m_finished && m_state == State::Finished))
        return m_state;
    // The reader stops where the text it was given ends; the queued text goes on to it part by part.
    const auto feedsOn = [this] {
        return (!m_reader.hasError() || m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            && feedQueued();
    };
    while (!m_reader.atEnd() || feedsOn()) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
            ++m_depth;
            startElement();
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
            if (m_inValue) { // nothing opens inside a value: this ends it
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
    if (m_state != State::Failed && !m_heldBrackets.isEmpty()) {
        m_reader.addData(m_heldBrackets);
        m_heldBrackets.clear();
        decode(readings);
    }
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
    // After the root only comments, processing instructions and white space may follow, each whole: the reader
    // then ends at the end of the document. Stopped inside anything else (a second element cut off, say), it
    // waits for more text, or, given the text in other pieces, complains about it; either way it is no end.
    if (m_reader.tokenType() != QXmlStreamReader::EndDocument) {
        m_error = QStringLiteral("The text after the root element is not a whole comment (line %1, column %2)")
                      .arg(m_reader.lineNumber()).arg(m_reader.columnNumber());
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

TPlovexmlDecoder::State TPlovexmlDecoder::decodeAll(const QStringRef &text, int pieceChars,
                                                    QVector<TReading> &readings)
{
    const int piece = qMax(1, pieceChars);
    for (int i = 0; i < text.size();) {
        int n = qMin(piece, text.size() - i);
        if (i + n < text.size() && text.at(i + n - 1).isHighSurrogate())
            ++n;
        addText(text.mid(i, n).toString());
        decode(readings);
        i += n;
    }
    return finish(readings);
}

TPlovexmlDecoder::State TPlovexmlDecoder::decodeText(const QStringRef &text, int pieceChars, Mode mode,
                                                     QVector<TReading> &readings, QString *errorText)
{
    TPlovexmlDecoder decoder;
    decoder.reset(QString(), mode);
    const State state = decoder.decodeAll(text, pieceChars, readings);
    if (errorText)
        *errorText = decoder.errorText();
    return state;
}

bool TPlovexmlDecoder::readDocument(const QString &text, Mode mode, QVector<TReading> &readings)
{
    // Large event documents are read in pieces, so that the text is never copied whole.
    constexpr int kPieceChars = 64 * 1024;
    const int first = text.indexOf(QLatin1Char('<'));
    if (first < 0)
        return false;
    const int last = text.lastIndexOf(QLatin1Char('>'));
    const int end = last >= first ? last + 1 : text.size();
    TPlovexmlDecoder decoder;
    decoder.reset(QString(), mode);
    if (decoder.decodeAll(text.midRef(first, end - first), kPieceChars, readings) == State::Finished)
        return true;
    if (!decoder.m_missingAttribute) // that one was logged where it was found
        qCDebug(lcDownload).noquote() << "XML Error: " + decoder.errorText();
    return false;
}
