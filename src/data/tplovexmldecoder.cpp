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
}

void TPlovexmlDecoder::addText(const QByteArray &utf8)
{
    if (!utf8.isEmpty())
        m_reader.addData(utf8);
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
    if (m_state == State::Finished || m_state == State::Failed)
        return m_state;
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
            startElement(readings);
            if (!m_error.isEmpty())
                return m_state = State::Failed;
            break;
        case QXmlStreamReader::Characters:
            if (m_inValue)
                m_valueText += m_reader.text();
            break;
        case QXmlStreamReader::EndElement:
            if (m_inValue && m_reader.name() == QLatin1String("VT")) {
                endValue(readings);
                if (yield && yield())
                    return m_state = State::Yielded;
            }
            break;
        case QXmlStreamReader::EndDocument:
            return m_state = State::Finished;
        default:
            break;
        }
    }
    if (m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return m_state = State::NeedsText;
    if (m_reader.hasError()) {
        m_error = QStringLiteral("%1 (line %2, column %3)")
                      .arg(m_reader.errorString()).arg(m_reader.lineNumber()).arg(m_reader.columnNumber());
        return m_state = State::Failed;
    }
    return m_state = State::Finished;
}
