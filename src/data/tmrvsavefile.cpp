/*
 * Writes the readings of a download table as text in one of four formats. The format is set first;
 * initiate then copies the station's reference data and the line end into members and calls begin,
 * and writeContent picks the writer for m_format. Each writer walks the readings in list order,
 * stops at a cancel request and reports its row index. CSV, MIS and ZRXP hand their bytes to put,
 * while Plovex-ML streams straight to the device. Except in CSV, a header or element opens
 * whenever the channel name differs from the previous reading's, so a channel that returns later
 * in the list gets a second block.
 */
#include "tmrvsavefile.h"

#include "datafiletext.h"
#include "tdownloadcontext.h"
#include "tdownloadoptions.h"
#include "tdownloadtable.h"
#include "tlogstationinfo.h"
#include "ttimestampformat.h"
#include "datalog.h"

#include <QIODevice>
#include <QTime>
#include <QXmlStreamWriter>

namespace {
// Characters of row text converted and handed on at a time.
constexpr int kTextChunk = 32768;
} // namespace

TMRVSaveFile::TMRVSaveFile(QObject *parent)
    : TDataFileWriter(parent)
    , m_station(TDownloadContext::station())
{
}

void TMRVSaveFile::setFormat(MRVSaveFileFormat format)
{
    m_format = format;
    emit formatChanged();
}

// The position of a name is its enum value: formatName and formatFromName convert between the two
// by index, so a new format must take the same place in both lists.
QStringList TMRVSaveFile::formatNames()
{
    return {QStringLiteral("CSV"), QStringLiteral("MIS"), QStringLiteral("PlovexML"), QStringLiteral("ZRXP")};
}

// A value outside the list gives an empty string, as QStringList::value does for an index out of
// range.
QString TMRVSaveFile::formatName(MRVSaveFileFormat format)
{
    return formatNames().value(int(format));
}

// Writes to format only on a match, so the caller's variable keeps its value when false is
// returned.
bool TMRVSaveFile::formatFromName(const QString &name, MRVSaveFileFormat *format)
{
    const QStringList names = formatNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            *format = MRVSaveFileFormat(i);
            return true;
        }
    }
    return false;
}

bool TMRVSaveFile::setFormatByName(const QString &name)
{
    MRVSaveFileFormat format = mis;
    if (!formatFromName(name, &format)) {
        qCDebug(lcDownload) << "Set Save As... format failed. Invalid save format.";
        return false;
    }
    m_format = format;
    return true;
}

// "0012" becomes "12", while "000" stays "000", so an id made of zeros does not turn into an empty
// field.
QString TMRVSaveFile::stripLeadingZeros(const QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char('0'))
        ++i;
    return i == text.size() ? text : text.mid(i);
}

// The sign is taken from the offset and the digits from its absolute value: -90 gives "-01:30", 0
// gives "+00:00", and 1500 wraps to 60 and gives "+01:00". Widening to qint64 before qAbs keeps
// the smallest int from overflowing.
QString TMRVSaveFile::timeZoneText(int offsetMinutes)
{
    const qint64 minutes = qAbs(qint64(offsetMinutes)) % (24 * 60);
    return (offsetMinutes >= 0 ? QStringLiteral("+") : QStringLiteral("-"))
           + QTime(0, 0).addSecs(int(minutes * 60)).toString(QStringLiteral("hh:mm"));
}

void TMRVSaveFile::initiate(const QString &outputFilePath, const TDownloadTable *model)
{
    m_model = model;
    // The writers dereference the model and its options without checking, so a missing one has to
    // be refused here, before begin.
    if (!model || !model->tableOptions()) {
        refuse(QStringLiteral("Save MRV data file failed due to invalid arg: no table"));
        return;
    }
    const TLogStationInfo &info = TLogStationInfo::of(m_station);
    m_referenceNumber = info.referenceStationNumber();
    m_referenceName = info.referenceStationName();
    m_timeZoneMinutes = info.referenceTimeZoneOffsetMinutes();
    m_lineEnd = dataFileLineEnd();
    // Comes last, because the writers read the members filled above; the row count is the total
    // for the progress.
    begin(outputFilePath, model->tableRowCount());
}

bool TMRVSaveFile::writeContent(QIODevice &out)
{
    switch (m_format) {
    case csv:
        return writeCsv(out);
    case mis:
        return writeMis(out);
    case plovexml:
        return writePlovexml(out);
    case zrxp:
        return writeZrxp(out);
    }
    return true;
}

// Rows gather in text and go out once it reaches kTextChunk characters; header, prefix and rows
// must keep the same column order.
bool TMRVSaveFile::writeCsv(QIODevice &out)
{
    const TDownloadOptions &o = *m_model->tableOptions();
    const QString &sep = o.fieldSeparator;
    if (o.includeHeader) {
        QString header;
        if (!o.optionalColumnText.isEmpty())
            header += QStringLiteral("Optional") + sep;
        header += QStringLiteral("Station ID") + sep;
        header += o.separateDateTime ? QStringLiteral("Date") + sep + QStringLiteral("Time") + sep
                                     : QStringLiteral("DateTime") + sep;
        header += QStringLiteral("Label") + sep + QStringLiteral("Value") + sep + QStringLiteral("Units") + sep
                  + QStringLiteral("Quality") + m_lineEnd;
        if (!put(out, header.toLatin1()))
            return false;
    }
    // The optional column holds the same text in each row, so it is quoted once, with its
    // separator, and then copied.
    QString prefix;
    if (!o.optionalColumnText.isEmpty()) {
        appendCsvField(prefix, o.optionalColumnText, sep);
        prefix += sep;
    }
    const TTimestampFormat dateFormat(o.dateFormat);
    const TTimestampFormat timeFormat(o.timeFormat);
    const QVector<TReading> &readings = o.dataPoints;
    // Rows collect in one text that goes out in large pieces; each field is appended in place.
    QString text;
    // The size is tested only after a complete row, so text can pass kTextChunk by up to one row;
    // the extra 1024 characters leave room for that.
    text.reserve(kTextChunk + 1024);
    QString stamp;
    for (int i = 0; i < readings.size() && !isCancelRequested(); ++i) {
        const TReading &r = readings.at(i);
        text += prefix;
        // The station the reading came from, by the id its document gave it, as in the MIS and ZRXP files: a
        // station number edited in the program's setup and not yet sent is no station's number for this data.
        appendCsvField(text, r.stationId.isEmpty() ? m_referenceNumber : r.stationId, sep);
        text += sep;
        stamp.resize(0);
        dateFormat.appendTo(stamp, r.timestamp);
        // With separate columns the date is closed as its own field and stamp is emptied for the
        // time. Otherwise date, a blank and time stay together in stamp and are quoted as one
        // field, matching the single DateTime heading.
        if (o.separateDateTime) {
            appendCsvField(text, stamp, sep);
            text += sep;
            stamp.resize(0);
        } else {
            stamp += QLatin1Char(' ');
        }
        timeFormat.appendTo(stamp, r.timestamp);
        appendCsvField(text, stamp, sep);
        text += sep;
        appendCsvField(text, o.useChannelNameNotId ? r.label : r.name, sep);
        text += sep;
        appendCsvField(text, formatDataValue(r.value, r.isGood(), o.decimalSeparator, o.errorValue), sep);
        text += sep;
        appendCsvField(text, r.units, sep);
        text += sep;
        appendCsvField(text, r.quality, sep);
        text += m_lineEnd;
        if (text.size() >= kTextChunk) {
            if (!put(out, text.toLatin1()))
                return false;
            // Keeps the allocated buffer for the next piece, where clear() would give it up.
            text.resize(0);
        }
        setRowsDone(i);
    }
    // Sends the rows gathered since the last full piece, also when the loop ended on a cancel
    // request.
    return put(out, text.toLatin1());
}

// Each row is date, time and value parted by semicolons. The value goes out as it stands even for
// a reading that is not good, unlike in ZRXP.
bool TMRVSaveFile::writeMis(QIODevice &out)
{
    const QVector<TReading> &readings = m_model->tableOptions()->dataPoints;
    const TTimestampFormat dateFormat(QStringLiteral("yyyyMMdd"));
    const TTimestampFormat timeFormat(QStringLiteral("hhmmss"));
    QString block;
    bool first = true;
    for (int i = 0; i < readings.size() && !isCancelRequested(); ++i) {
        const TReading &r = readings.at(i);
        QString text;
        // Channels A, A, B, A give three header lines. The flag is needed because block starts
        // empty: a first reading with an empty name would equal it and get no header.
        if (first || r.name != block) {
            first = false;
            block = r.name;
            text = QStringLiteral("<STATION>") + r.stationId + QStringLiteral("</STATION><SENSOR>") + r.name
                   + QStringLiteral("</SENSOR><DATEFORMAT>YYYYMMDD</DATEFORMAT>") + m_lineEnd;
        }
        text += dateFormat.format(r.timestamp) + QLatin1Char(';') + timeFormat.format(r.timestamp) + QLatin1Char(';')
                + r.value + m_lineEnd;
        if (!put(out, text.toUtf8()))
            return false;
        setRowsDone(i);
    }
    return true;
}

// Each channel block opens with ten header lines, followed by rows of a timestamp, a blank and the
// value.
bool TMRVSaveFile::writeZrxp(QIODevice &out)
{
    const QVector<TReading> &readings = m_model->tableOptions()->dataPoints;
    const TTimestampFormat stampFormat(QStringLiteral("yyyyMMddhhmmss"));
    QString channel;
    bool first = true;
    // Key and value are joined without a separator: key CUNIT with the value "m" gives
    // "#CUNITm|*|" and the line end.
    const auto headerLine = [this](const char *key, const QString &value) {
        return QLatin1Char('#') + QLatin1String(key) + value + QStringLiteral("|*|") + m_lineEnd;
    };
    for (int i = 0; i < readings.size() && !isCancelRequested(); ++i) {
        const TReading &r = readings.at(i);
        QString text;
        if (first || r.name != channel) {
            first = false;
            channel = r.name;
            // RINVAL declares the number that stands for an invalid value, so it must stay equal
            // to the "-777" written in the rows below. REXCHANGE keeps the channel name whole,
            // while CCHANNELNO drops its leading zeros: "0010" and "10".
            text = headerLine("ZRXPVERSION", QStringLiteral("3015.09"))
                   + headerLine("ZRXPCREATOR", QStringLiteral("DiZEZezuzu.Manual"))
                   + headerLine("REXCHANGE", r.name) + headerLine("SANR", m_referenceNumber)
                   + headerLine("CDASA", stripLeadingZeros(r.stationId)) + headerLine("CDASANAME", m_referenceName)
                   + headerLine("CCHANNELNO", stripLeadingZeros(r.name)) + headerLine("CUNIT", r.units)
                   + headerLine("RINVAL", QStringLiteral("-777"))
                   + headerLine("LAYOUT", QStringLiteral("(timestamp,value)"));
        }
        text += stampFormat.format(r.timestamp) + QLatin1Char(' ')
                + (r.isGood() ? r.value : QStringLiteral("-777")) + m_lineEnd;
        if (!put(out, text.toUtf8()))
            return false;
        setRowsDone(i);
    }
    return true;
}

// Nests the readings as StationDataList, StationData, ChannelData, Values and one VT per reading.
// The writer escapes special characters in attributes and text itself.
bool TMRVSaveFile::writePlovexml(QIODevice &out)
{
    // The writer goes straight to the device: the buffered put() is not used here.
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("StationDataList"));
    xml.writeStartElement(QStringLiteral("StationData"));
    xml.writeAttribute(QStringLiteral("stationId"), m_referenceNumber);
    xml.writeAttribute(QStringLiteral("name"), m_referenceName);
    xml.writeAttribute(QStringLiteral("timezone"), timeZoneText(m_timeZoneMinutes));
    const QVector<TReading> &readings = m_model->tableOptions()->dataPoints;
    const TTimestampFormat stampFormat(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    QString channel;
    bool first = true;
    for (int i = 0; i < readings.size() && !isCancelRequested(); ++i) {
        const TReading &r = readings.at(i);
        if (first || r.name != channel) {
            // Before the first channel only StationData and its parent are open, so closing two
            // elements then would end those instead.
            if (!first) {
                xml.writeEndElement(); // Values
                xml.writeEndElement(); // ChannelData
            }
            first = false;
            channel = r.name;
            xml.writeStartElement(QStringLiteral("ChannelData"));
            // Spelled as the station's own documents spell it, so that the decoder reads the file back.
            xml.writeAttribute(QStringLiteral("channelId"), r.name);
            xml.writeAttribute(QStringLiteral("name"), r.label);
            xml.writeAttribute(QStringLiteral("unit"), r.units);
            xml.writeStartElement(QStringLiteral("Values"));
        }
        xml.writeStartElement(QStringLiteral("VT"));
        xml.writeAttribute(QStringLiteral("t"), stampFormat.format(r.timestamp));
        if (r.isGood()) {
            xml.writeCharacters(r.value);
        } else {
            // A value "[12]" becomes errorcode="12" with the text 0. The attribute has to be
            // written before the characters, since QXmlStreamWriter takes attributes only directly
            // after the start element.
            QString code = r.value;
            code.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            xml.writeAttribute(QStringLiteral("errorcode"), code);
            xml.writeCharacters(QStringLiteral("0"));
        }
        xml.writeEndElement();
        // The writer remembers a failed device write, so testing once per row ends the loop early.
        if (xml.hasError())
            return false;
        setRowsDone(i);
    }
    // Closes all elements still open, so the last channel needs no closing of its own, and an
    // empty list or a cancelled loop still gives well-formed XML.
    xml.writeEndDocument();
    return !xml.hasError();
}
