#include "tmrvdownloader.h"

#include "datafiletext.h"
#include "tcmdclient.h"
#include "tdownloadcontext.h"
#include "tioclient.h"
#include "tlogstationinfo.h"
#include "tstation.h"

#include <QRegularExpression>

namespace {
const QByteArray kHeaderEnd = QByteArrayLiteral("Content-Encoding: gzip\r\n");
const QByteArray kDone = QByteArrayLiteral("\r\nDONE\r\n");
const char *const kTimeFormat = "yyyyMMddhhmmss";
// A header that never ends is not kept whole.
constexpr int kMaxHeaderBytes = 65536;
// Readings decoded before they are handed on to the options' list.
constexpr int kBatchReadings = 256;
// Inflated bytes per step, decoded before the next step.
constexpr int kInflateStepBytes = 32 * 1024;

void replaceCsvExtension(QString &path, const QString &extension)
{
    static const QRegularExpression csv(QStringLiteral("\\.csv$"), QRegularExpression::CaseInsensitiveOption);
    path.replace(csv, extension);
}
} // namespace

TMrvDownloader::TMrvDownloader(QObject *parent)
    : TStationDownloader(parent)
{
}

bool TMrvDownloader::prepare(TDownloadOptions *opts, QString *errorText)
{
    m_inflater.reset();
    m_header.clear();
    m_rawHeld.clear();
    m_trailing.clear();
    m_heldBack.clear();
    m_eventsText.clear();
    m_failure.clear();
    m_markerSeen = false;
    m_state = TPlovexmlDecoder::State::NeedsText;
    m_eventsPhase = false;
    m_stationId = TLogStationInfo::of(TDownloadContext::station()).referenceStationNumber();
    m_decoder.reset(m_stationId);
    if (opts) {
        replaceCsvExtension(opts->dataFileName, QStringLiteral(".pvl"));
        replaceCsvExtension(opts->eventsFileName, QStringLiteral(".xml"));
    }
    return TStationDownloader::prepare(opts, errorText);
}

QString TMrvDownloader::logCommand()
{
    const TDownloadOptions &o = *options;
    const QString format = QLatin1String(kTimeFormat);
    if (TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Start log to end time")))
        return QStringLiteral("!data plovexml getzip 20000101000000 %1").arg(o.endTime.toString(format));
    if (TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Start time to end log")))
        return QStringLiteral("!data plovexml getzip %1 20990101000000").arg(o.startTime.toString(format));
    if (TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Whole log")))
        return QStringLiteral("!data plovexml getzip 20000101000000 20990101000000");
    return QStringLiteral("!data plovexml getzip %1 %2").arg(o.startTime.toString(format), o.endTime.toString(format));
}

QString TMrvDownloader::eventsCommandFor(const QString &command)
{
    QString events = command;
    events.replace(QStringLiteral("csv"), QStringLiteral("plovexml"));
    events.replace(QStringLiteral("get"), QStringLiteral("info"));
    return events;
}

void TMrvDownloader::sendAbort()
{
    writeAbort(QByteArrayLiteral("\x18\x18\x18\x18\r"));
}

bool TMrvDownloader::decodeLine(QString &, TReading &)
{
    return true; // the reply is not line-based
}

bool TMrvDownloader::hasDecodingLeft() const
{
    return TStationDownloader::hasDecodingLeft() || m_inflater.hasQueued()
           || m_state == TPlovexmlDecoder::State::Yielded;
}

void TMrvDownloader::onTimer()
{
    if (!isCommandWritten()) {
        qCDebug(lcDownload) << "Downloader waiting to receive data";
        return;
    }
    QByteArray bytes = takeReceivedPiece();
    if (replyStartPending) {
        if (bytes.isEmpty())
            return;
        m_header.append(bytes);
        const int at = m_header.indexOf(kHeaderEnd);
        if (at < 0) {
            if (m_header.endsWith(kDone)) {
                answeredWithoutLog();
                return;
            }
            if (m_header.size() > kMaxHeaderBytes)
                m_header = m_header.right(kHeaderEnd.size());
            return;
        }
        bytes = m_header.mid(at + kHeaderEnd.size());
        m_header.clear();
        replyStartPending = false;
    }
    if (!endFound)
        queueCompressed(bytes);
    else if (!bytes.isEmpty())
        qCDebug(lcDownload) << "Ignored" << bytes.size() << "bytes after the end of the reply";
    // Inflated a step at a time, each step decoded before the next: a reply that arrived whole is worked through
    // in slices like one that trickles in.
    for (int steps = 0;; ++steps) {
        if (!m_eventsPhase) {
            receive();
            if (hasEnded())
                return;
            if (m_state == TPlovexmlDecoder::State::Yielded)
                break; // the slice is used up
        }
        // Every poll inflates one step at least, however short its slice: the download always moves on.
        if (!m_failure.isEmpty() || !m_inflater.hasQueued() || (steps > 0 && sliceDue()))
            break;
        m_inflater.inflateStep(kInflateStepBytes);
        takeInflated();
        if (hasEnded())
            return;
    }
    if ((endFound || m_markerSeen) && (m_state == TPlovexmlDecoder::State::Yielded || m_inflater.hasQueued())
        && cmdClient) {
        // The station has finished; the decoding is still going: keep the command's timer from firing.
        cmdClient->setProgressText(tr("Decoding..."), QString());
        if (TIOClient *io = ioClient())
            emit io->restartTimer();
    }
    if (m_failure.isEmpty() && m_markerSeen && !m_inflater.hasQueued() && !m_inflater.isFinished()) {
        qCDebug(lcDownload) << "Reply ended inside its compressed data after" << m_inflater.bytesIn() << "bytes";
        m_failure = tr("The station's reply ended before its compressed data was complete.");
    }
    if (!m_failure.isEmpty()) {
        // A broken reply fails once what was inflated before the break is decoded, so that it is kept.
        if (m_state != TPlovexmlDecoder::State::Yielded)
            failDownload(m_failure);
        return;
    }
    if (!endFound)
        return;
    finishPhase();
}

void TMrvDownloader::queueCompressed(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_inflater.isFinished()) {
        m_trailing.append(bytes);
        checkEnd();
        return;
    }
    m_rawHeld.append(bytes);
    if (m_markerSeen)
        return; // after the end marker: never compressed data
    // The last seven bytes wait for the next piece: they may be the start of an end marker split over two
    // pieces, which must never reach the decompressor.
    m_markerSeen = m_rawHeld.endsWith(kDone);
    const int feed = m_markerSeen ? m_rawHeld.size() - kDone.size() : qMax(0, m_rawHeld.size() - (kDone.size() - 1));
    m_inflater.queue(m_rawHeld.left(feed));
    m_rawHeld.remove(0, feed);
}

void TMrvDownloader::takeInflated()
{
    if (m_inflater.hasError()) {
        qCDebug(lcDownload).noquote() << "Terminating download due to deflate error:" << m_inflater.errorText();
        m_failure = tr("The station's reply could not be decompressed (%1).").arg(m_inflater.errorText());
    } else if (m_inflater.isFinished()) {
        m_trailing.append(m_inflater.takeTrailing());
        m_trailing.append(m_rawHeld);
        m_rawHeld.clear();
        checkEnd();
    }
    passOn(m_inflater.takeOutput());
}

void TMrvDownloader::checkEnd()
{
    if (!endFound && m_inflater.isFinished() && m_trailing.contains(kDone)) {
        endFound = true;
        qCDebug(lcDownload) << "Downloader found terminating DONE";
    }
}

void TMrvDownloader::passOn(const QByteArray &inflated)
{
    QByteArray text = m_heldBack + inflated;
    m_heldBack.clear();
    if (!m_inflater.isFinished()) {
        // Only whole tags go on: the text after the last '>' waits for the rest of its tag.
        const int gt = text.lastIndexOf('>');
        m_heldBack = text.mid(gt + 1);
        text.truncate(gt + 1);
    }
    if (text.isEmpty())
        return;
    if (!writeCapture(text))
        return;
    if (m_eventsPhase) {
        m_eventsText.append(text);
        return;
    }
    if (!writeBytes(dataFile, text))
        return;
    m_decoder.addText(text);
}

void TMrvDownloader::receive()
{
    if (m_state == TPlovexmlDecoder::State::Failed)
        return; // the document turned bad: the rest of the reply is received, not decoded
    // Decoded in small batches, each handed on to the options' list before the next: what that list costs to
    // grow is then part of the slice it was decoded in.
    do {
        m_state = m_decoder.decode(m_decoded, [this] { return m_decoded.size() >= kBatchReadings || sliceDue(); });
        takeDecoded();
    } while (m_state == TPlovexmlDecoder::State::Yielded && !sliceDue() && !hasEnded());
    if (m_state == TPlovexmlDecoder::State::Failed) {
        qCDebug(lcDownload).noquote() << "Failed PLOVEXML decode:" << m_decoder.errorText();
        return;
    }
}

// The readings of one decoding slice go on to the options' list, which grows without stalling.
void TMrvDownloader::takeDecoded()
{
    for (const TReading &reading : qAsConst(m_decoded))
        appendReading(reading);
    m_decoded.clear(); // keeps its capacity for the next slice
}

void TMrvDownloader::finishPhase()
{
    if (!m_eventsPhase) {
        if (m_state == TPlovexmlDecoder::State::Yielded)
            return; // more to decode on the next ticks
        const bool turnedBad = m_state == TPlovexmlDecoder::State::Failed;
        if (!turnedBad) {
            m_state = m_decoder.finish(m_decoded);
            takeDecoded();
            if (m_state != TPlovexmlDecoder::State::Finished) {
                qCDebug(lcDownload).noquote() << "Log document incomplete at the end of the reply:"
                                              << m_decoder.errorText();
                failDownload(tr("The station's log ended before its document was complete."));
                return;
            }
        } else if (options->dataPoints.isEmpty()) {
            failDownload(tr("The station's log could not be read: %1").arg(m_decoder.errorText()));
            return;
        } else {
            // What was read before the document turned bad stands: the download completes with it, and the user
            // is told that the rest of the log could not be read.
            qCDebug(lcDownload) << "Log document unreadable after" << options->dataPoints.size()
                                << "readings; completing with those";
            addNotice(tr("The station's log could only be read in part (%n reading(s)); the readings read before "
                         "the fault are kept.", nullptr, options->dataPoints.size()));
        }
        if (options->includeEvents) {
            m_eventsPhase = true;
            endFound = false;
            replyStartPending = true;
            m_inflater.reset();
            m_markerSeen = false;
            m_rawHeld.clear();
            m_trailing.clear();
            m_heldBack.clear();
            m_eventsText.clear();
            sendLogCommand(eventsCommandFor(lastCommand()), tr("Downloading events..."));
            return;
        }
        onDownloadComplete(QString());
        return;
    }

    const int xml = m_eventsText.indexOf("<?xml");
    if (xml > 0)
        m_eventsText.remove(0, xml);
    if (!writeBytes(eventsFile, m_eventsText))
        return;
    const int nul = m_eventsText.indexOf('\0');
    const QString text = QString::fromUtf8(nul < 0 ? m_eventsText : m_eventsText.left(nul));
    if (!TLogStationInfo::of(station).parseEventsXml(text, options->events)) {
        // The readings stand on their own: an event list that cannot be read costs the events, not the download.
        // The events file keeps what the station sent.
        qCDebug(lcDownload) << "Event document unreadable; completing with the readings and"
                            << options->events.size() << "events read before the fault";
        addNotice(options->events.isEmpty()
                      ? tr("The station's event list could not be read; the downloaded readings are kept.")
                      : tr("The station's event list could only be read in part (%n event(s)); the downloaded "
                           "readings are kept.", nullptr, options->events.size()));
    }
    onDownloadComplete(QString());
}

void TMrvDownloader::answeredWithoutLog()
{
    // The reply ended before any compressed document: the logger turned the request down (or has nothing to
    // send), which its last line says; waiting on would only end in a timeout that hides its words.
    QString words;
    const QStringList lines = QString::fromUtf8(m_header.left(m_header.size() - kDone.size())).split(QLatin1Char('\n'));
    for (int i = lines.size() - 1; i >= 0 && words.isEmpty(); --i) {
        const QString line = lines.at(i).trimmed();
        if (line != lastCommand() && line != QLatin1String(">"))
            words = line;
    }
    m_header.clear();
    qCDebug(lcDownload).noquote() << "Reply without a log:" << words;
    if (m_eventsPhase) {
        // The readings stand on their own: a turned-down event request costs the events, not the download.
        addNotice(eventsRefusedNotice(words));
        onDownloadComplete(QString());
        return;
    }
    QString message = refusalMessage(words);
    if (message.isEmpty())
        message = tr("The station answered the log request without a log: %1").arg(words);
    endRefused(message);
}

QString TMrvDownloader::formatDataLine(TReading &reading)
{
    const TDownloadOptions &o = *options;
    const QString &sep = o.fieldSeparator;
    reading.value = formatDataValue(reading.value, reading.isGood(), o.decimalSeparator, o.errorValue);
    QString line;
    if (!o.optionalColumnText.isEmpty())
        line += csvField(o.optionalColumnText, sep) + sep;
    // The station the reading came from, by the id its document gave it.
    line += csvField(reading.stationId.isEmpty() ? m_stationId : reading.stationId, sep) + sep;
    const QString date = dateText(reading.timestamp);
    const QString time = timeText(reading.timestamp);
    if (o.separateDateTime)
        line += csvField(date, sep) + sep + csvField(time, sep) + sep;
    else
        line += csvField(date + QLatin1Char(' ') + time, sep) + sep;
    line += csvField(o.useChannelNameNotId ? reading.label : reading.name, sep) + sep;
    line += csvField(reading.value, sep) + sep;
    line += csvField(reading.units, sep) + sep;
    line += csvField(reading.quality, sep) + lineEnd;
    return line;
}
