/*
 * Downloads a station's text log by polling. prepare resets the framing and decides how events are
 * recognised, and logCommand builds the request. Each onTimer tick then writes the received bytes
 * to the capture, passes them through frameChunk, which keeps only the text of the log, and lets
 * receive work on the buffer. decodeLine turns one line into a reading, a written header line or a
 * refusal. replyStartPending, endFound and m_preamble carry the framing from tick to tick.
 */
#include "tkyqv3downloader.h"

#include "tcmdclient.h"
#include "tioclient.h"
#include "tlogstationinfo.h"
#include "tstation.h"

namespace {
const char kEtx = '\x03';
const char *const kTimeFormat = "MM/dd/yyyy hh:mm:ss";
} // namespace

TKyQv3Downloader::TKyQv3Downloader(QObject *parent)
    : TStationDownloader(parent)
{
}

// True only when events are wanted, the station is of the QV3 class, its log format is standard
// and its firmware passes the test. prepare and logCommand both ask it, so that the FE request and
// the classification in decodeLine are not on together.
bool TKyQv3Downloader::stationFlagsEvents() const
{
    if (!options || !options->includeEvents)
        return false;
    if (!TDownloadOptions::isQv3ClassType(TCmdClient::defaultRecord().stationType))
        return false;
    const TLogStationInfo &info = TLogStationInfo::of(station);
    return info.isStandardCsvLogFormat()
           && TLogStationInfo::supportsFlaggedEvents(info.firmwareVersion());
}

bool TKyQv3Downloader::prepare(TDownloadOptions *opts, QString *errorText)
{
    m_preamble.clear();
    if (!TStationDownloader::prepare(opts, errorText))
        return false;
    // Set when events are wanted but the station will not mark them; decodeLine then takes a
    // reading whose name is not among measurementIds as an event.
    classifyEvents = options->includeEvents && !stationFlagsEvents();
    // A header that cannot be written fails the whole preparation, with the files closed and the
    // temporary ones removed.
    if (options->includeEvents && options->includeHeader && eventsFile.isOpen()
        && eventsFile.write(eventsHeaderLine().toLatin1()) < 0) {
        *errorText = tr("The events file %1 could not be written: %2").arg(eventsFile.fileName(), eventsFile.errorString());
        closeFiles();
        removeTemporaryFiles();
        return false;
    }
    return true;
}

QString TKyQv3Downloader::eventsHeaderLine() const
{
    // The columns of the lines formatDataLine writes, in their order: the label leads in the legacy layout,
    // and units are named only where the lines carry them.
    const TDownloadOptions &o = *options;
    const QString &sep = o.fieldSeparator;
    const QString label = QStringLiteral("Label") + sep;
    QString line = o.labelFirst ? label : QString();
    line += o.separateDateTime ? QStringLiteral("Date") + sep + QStringLiteral("Time") + sep
                               : QStringLiteral("DateTime") + sep;
    if (!o.labelFirst)
        line += label;
    line += QStringLiteral("Value") + sep;
    if (o.includeUnits)
        line += QStringLiteral("Units") + sep;
    return line + QStringLiteral("Quality") + lineEnd;
}

// The first matching span picks the range, and any other span sends both times; the options follow
// as suffixes. The whole log without header or events becomes !LOG ALL NY NH NE.
QString TKyQv3Downloader::logCommand()
{
    const TDownloadOptions &o = *options;
    const QString format = QLatin1String(kTimeFormat);
    QString command;
    if (TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Since last")))
        command = QStringLiteral("!LOG");
    else if (TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Since boot")))
        command = QStringLiteral("!LOG BOOT");
    else if (TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Start log to end time")))
        command = QStringLiteral("!LOG 01/01/2000 00:00:00 %1").arg(o.endTime.toString(format));
    else if (TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Start time to end log")))
        command = QStringLiteral("!LOG %1").arg(o.startTime.toString(format));
    else if (TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Whole log")))
        command = QStringLiteral("!LOG ALL");
    else
        command = QStringLiteral("!LOG %1 %2").arg(o.startTime.toString(format), o.endTime.toString(format));
    command += QStringLiteral(" NY");
    if (!o.includeHeader)
        command += QStringLiteral(" NH");
    if (!o.includeEvents)
        command += QStringLiteral(" NE");
    else if (stationFlagsEvents())
        command += QStringLiteral(" FE");
    return command;
}

void TKyQv3Downloader::sendAbort()
{
    writeAbort(QByteArrayLiteral("\x1b\x1b\x1b\x1b\r"));
}

// Example for the command !LOG ALL NY: a chunk "!LOG A" holds no ETX, so it is kept and nothing is
// returned. When "LL NY\r\n", ETX, "x\r\n", ETX, ">" follows, only the echo stands before the
// first ETX, so "x\r\n" is returned and one byte is ignored.
QByteArray TKyQv3Downloader::frameChunk(const QByteArray &chunk)
{
    if (endFound) {
        if (!chunk.isEmpty())
            qCDebug(lcDownload) << "Ignored" << chunk.size() << "bytes after the end of the log";
        return QByteArray();
    }
    QByteArray text = chunk;
    if (replyStartPending) {
        m_preamble.append(chunk);
        const int etx = m_preamble.indexOf(kEtx);
        if (etx < 0)
            return QByteArray();
        const QByteArray before = m_preamble.left(etx);
        text = m_preamble.mid(etx + 1);
        m_preamble.clear();
        replyStartPending = false;
        // What came before the ETX: the echo of the command (with its line end), or, from a station that
        // sends no start marker, log text, which this ETX then ends.
        const QByteArray echo = lastCommand().toUtf8();
        const int at = echo.isEmpty() ? -1 : before.indexOf(echo);
        const QByteArray logText = at >= 0 ? before.mid(at + echo.size()) : before;
        if (logText.trimmed().isEmpty()) {
            qCDebug(lcDownload) << "Downloader found initial ETX";
        } else {
            endFound = true;
            qCDebug(lcDownload) << "Downloader found terminating ETX (the log came without a start marker)";
            if (!text.isEmpty())
                qCDebug(lcDownload) << "Ignored" << text.size() << "bytes after the end of the log";
            // Only the line ends left over from the echo go; leading spaces stay part of the first
            // line.
            int from = 0;
            while (from < logText.size() && (logText.at(from) == '\r' || logText.at(from) == '\n'))
                ++from;
            return logText.mid(from);
        }
    }
    const int end = text.indexOf(kEtx);
    if (end >= 0) {
        endFound = true;
        qCDebug(lcDownload) << "Downloader found terminating ETX";
        if (end + 1 < text.size())
            qCDebug(lcDownload) << "Ignored" << text.size() - end - 1 << "bytes after the end of the log";
        text.truncate(end);
    }
    return text;
}

void TKyQv3Downloader::onTimer()
{
    if (!isCommandWritten()) {
        qCDebug(lcDownload) << "Downloader waiting to receive data";
        return;
    }
    const QByteArray chunk = takeReceivedPiece();
    // An empty piece still goes on while text waits in buffer or the end was seen; otherwise a
    // tick without new bytes could not finish the download.
    if (chunk.isEmpty() && buffer.isEmpty() && !endFound)
        return;
    if (!writeCapture(chunk))
        return;
    buffer.append(frameChunk(chunk));
    receive();
    // receive may have ended the download, for instance on a refusal, and it must not be completed
    // as well.
    if (hasEnded())
        return;
    if (buffer.isEmpty() && endFound)
        onDownloadComplete(QString());
}

bool TKyQv3Downloader::decodeLine(QString &line, TReading &reading)
{
    TDownloadOptions &o = *options;
    // Nothing collected yet: only then is a line taken as a refusal or a header.
    const bool first = o.dataPoints.isEmpty() && o.events.isEmpty();
    if (!o.parsingSupported) {
        if (first && endIfRefused(line))
            return false;
        reading.value = line;
        appendReading(reading);
        return writeData(line + lineEnd);
    }
    if (station->parseDataLine(line, reading, -1, -1)) {
        if (classifyEvents && !o.measurementIds.contains(reading.name))
            reading.isEvent = true;
        line = formatDataLine(reading);
        if (reading.isEvent && o.separateDataAndEvents && eventsFile.isOpen()) {
            appendEvent(reading);
            return writeEvents(line);
        }
        appendReading(reading);
        return writeData(line);
    }
    if (first && endIfRefused(line))
        return false;
    // A header line adds no reading, so first stays true and several header lines can pass. The
    // comma replacement is plain text: with a semicolon as separator, Date,Time becomes Date;Time.
    if (!line.isEmpty() && o.includeHeader && first) {
        if (o.fieldSeparator != QLatin1String(","))
            line.replace(QLatin1Char(','), o.fieldSeparator);
        return writeData(line + lineEnd);
    }
    qCDebug(lcDownload).noquote() << "Failed decoding line:" << line;
    return false;
}

QString TKyQv3Downloader::formatDataLine(TReading &reading)
{
    QString line = TStationDownloader::formatDataLine(reading);
    // The mark belongs before the line end, which is therefore taken off and put back: with a
    // comma as separator the line gains ,!E as its last field.
    if (reading.isEvent && options->includeEvents && options->flagEvents && !options->separateDataAndEvents) {
        line.remove(lineEnd);
        line += options->fieldSeparator + QStringLiteral("!E") + lineEnd;
    }
    return line;
}
