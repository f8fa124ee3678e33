/*
 * Downloads a station's log as CSV in one or two requests: the measurement log, then the system
 * log if events are wanted. onTimer drives both, buffering received bytes up to the ETX that
 * closes a reply and sending the second request once the buffer is empty. m_eventsPhase links the
 * steps: onTimer sets it when asking for events, and decodeLine marks decoded readings by it.
 * prepare clears the flags, so it has to run before each download.
 */
#include "tpexardownloader.h"

#include "tcmdclient.h"
#include "tioclient.h"
#include "tstation.h"

namespace {
const char *const kTimeFormat = "MM-dd-yyyy hh:mm:ss";
} // namespace

TPexarDownloader::TPexarDownloader(QObject *parent)
    : TStationDownloader(parent)
{
}

bool TPexarDownloader::prepare(TDownloadOptions *opts, QString *errorText)
{
    m_eventsPhase = false;
    m_eventsDecoded = false;
    return TStationDownloader::prepare(opts, errorText);
}

// The span picks the range switches; one that matches no named span sends both times, such as
// "!GET /F data /S 03-01-2024 00:00:00 /E 03-02-2024 00:00:00 /CSV".
QString TPexarDownloader::commandFor(const QString &file) const
{
    const TDownloadOptions &o = *options;
    const QString format = QLatin1String(kTimeFormat);
    QString command;
    if (TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Since last")))
        command = QStringLiteral("!GET /F %1").arg(file);
    else if (TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Start log to end time")))
        command = QStringLiteral("!GET /F %1 /OLDEST /E %2").arg(file, o.endTime.toString(format));
    else if (TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Start time to end log")))
        command = QStringLiteral("!GET /F %1 /S %2").arg(file, o.startTime.toString(format));
    else if (TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Whole log")))
        command = QStringLiteral("!GET /F %1 /OLDEST").arg(file);
    else
        command = QStringLiteral("!GET /F %1 /S %2 /E %3")
                      .arg(file, o.startTime.toString(format), o.endTime.toString(format));
    return command + QStringLiteral(" /CSV");
}

QString TPexarDownloader::logCommand()
{
    const QString type = TCmdClient::defaultRecord().stationType;
    const bool ssp = type == QLatin1String("Pexar2") || type == QLatin1String("4620B");
    return commandFor(ssp ? QStringLiteral("ssp") : QStringLiteral("data"));
}

QString TPexarDownloader::eventsCommand() const
{
    return commandFor(QStringLiteral("system"));
}

void TPexarDownloader::sendAbort()
{
    writeAbort(QByteArrayLiteral("\x1b\x1b\x1b\x1b\r"));
}

void TPexarDownloader::onTimer()
{
    if (!isCommandWritten()) {
        qCDebug(lcDownload) << "Downloader waiting to receive data";
        return;
    }
    QByteArray chunk = takeReceivedPiece();
    // Text left in the buffer by an earlier tick still has to be worked off, even when nothing new
    // came.
    if (chunk.isEmpty() && buffer.isEmpty())
        return;
    // The capture gets the raw piece, before the ETX and anything after it are cut off.
    if (!writeCapture(chunk))
        return;
    if (endFound) {
        if (!chunk.isEmpty())
            qCDebug(lcDownload) << "Ignored" << chunk.size() << "bytes after the end of the log";
        chunk.clear();
    }
    const int etx = chunk.indexOf('\x03');
    if (etx >= 0) {
        endFound = true;
        qCDebug(lcDownload) << "Downloader found terminating ETX";
        if (etx + 1 < chunk.size())
            qCDebug(lcDownload) << "Ignored" << chunk.size() - etx - 1 << "bytes after the end of the log";
        chunk.truncate(etx);
    }
    buffer.append(chunk);
    receive();
    // Switching while measurement lines are still buffered would mark them as events.
    if (hasEnded() || !buffer.isEmpty() || !endFound)
        return;
    if (options->includeEvents && !m_eventsPhase) {
        m_eventsPhase = true;
        // Left set, this would make the next ticks discard the whole events reply.
        endFound = false;
        sendLogCommand(eventsCommand(), tr("Downloading events..."));
        return;
    }
    onDownloadComplete(QString());
}

bool TPexarDownloader::decodeLine(QString &line, TReading &reading)
{
    if (!station->parseDataLine(line, reading, -1, -1)) {
        if (m_eventsPhase && !m_eventsDecoded && !refusalMessage(line).isEmpty()) {
            // The event list turned down costs the events, not the readings already downloaded.
            addNotice(eventsRefusedNotice(line.trimmed()));
            return false;
        }
        // Once a reading is held, a line that looks like a refusal is only logged as undecodable
        // and the download goes on.
        if (options->dataPoints.isEmpty() && options->events.isEmpty() && endIfRefused(line))
            return false;
        qCDebug(lcDownload).noquote() << "Failed decoding line:" << line;
        return false;
    }
    reading.isEvent = m_eventsPhase;
    m_eventsDecoded = m_eventsDecoded || m_eventsPhase;
    line = formatDataLine(reading);
    // Without an open events file, events go to the data file among the measurements.
    if (reading.isEvent && options->separateDataAndEvents && eventsFile.isOpen()) {
        appendEvent(reading);
        return writeEvents(line);
    }
    appendReading(reading);
    return writeData(line);
}
