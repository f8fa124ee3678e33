#include "tstationdownloader.h"

#include "apphelpers.h"
#include "datafiletext.h"
#include "tcmdclient.h"
#include "tdownloadcontext.h"
#include "tioclient.h"
#include "tstation.h"
#include "twriteprogress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstring>



namespace {
// The longest a decoding slice runs on the main thread before it gives the event loop its turn.
constexpr int kSliceMs = 25;
// Received bytes are worked through this much at a time: a backlog of many megabytes taken from the link in one
// go is never copied, framed or written to the capture file whole within one slice.
constexpr int kReceivedPieceBytes = 1024 * 1024;
const QString kPartSuffix = TDownloadOptions::partialSuffix();
const char *const kIncompleteMark = "_incomplete";

QString fileProblem(const QFile &file)
{
    return file.errorString();
}
} // namespace

TStationDownloader::TStationDownloader(QObject *parent)
    : QObject(parent)
{
    // Precise: a slice is measured by the poll timer's remaining time, which a coarse timer gives only roughly.
    pollTimer.setTimerType(Qt::PreciseTimer);
    // The next slice runs as a timer, not as a posted event: timers and input that are due go first.
    m_continueTimer.setSingleShot(true);
    m_continueTimer.setInterval(0);
    connect(&m_continueTimer, &QTimer::timeout, this, &TStationDownloader::continueDecoding);
}

TStationDownloader::~TStationDownloader()
{
    hideDecodingProgress();
    // Destroyed while running (the front went away): what arrived is kept, no temporary file is left behind.
    if (m_running) {
        pollTimer.stop();
        closeFiles();
        keepPartialFiles();
    }
}

TIOClient *TStationDownloader::ioClient() const
{
    return cmdClient ? cmdClient->ioClient() : nullptr;
}

void TStationDownloader::writeAbort(const QByteArray &bytes)
{
    if (cmdClient)
        cmdClient->writeStop(bytes);
}

QByteArray TStationDownloader::takeReceived()
{
    TIOClient *io = ioClient();
    return io ? io->takeBuffer() : QByteArray();
}

QByteArray TStationDownloader::takeReceivedPiece()
{
    if (!hasReceivedLeft()) {
        // After a cancel only what had arrived by the press is decoded: what follows is the rest the station
        // was told to stop, owed to the link.
        if (m_keepingAfterCancel)
            return QByteArray();
        m_received = takeReceived();
        m_receivedAt = 0;
        if (m_received.size() <= kReceivedPieceBytes) {
            QByteArray all;
            all.swap(m_received);
            return all;
        }
    }
    const QByteArray piece = m_received.mid(m_receivedAt, kReceivedPieceBytes);
    m_receivedAt += piece.size();
    if (!hasReceivedLeft()) {
        m_received = QByteArray();
        m_receivedAt = 0;
    }
    return piece;
}

void TStationDownloader::start(TDownloadOptions *opts)
{
    cmdClient = TDownloadContext::cmdClient();
    QString problem;
    if (!prepare(opts, &problem)) {
        m_ended = true;
        emitErrorLater(problem);
        return;
    }
    if (!cmdClient) {
        closeFiles();
        removeTemporaryFiles();
        m_ended = true;
        qCDebug(lcDownload) << "Download not started: no command client";
        emitErrorLater(tr("The download could not start: there is no link to a station."));
        return;
    }
    m_running = true;
    station->prepareChannelTable();
    cmdClient->connectReceiver(this, SLOT(onDownloadComplete(QString)), SLOT(onDownloadError(QString)),
                               SLOT(onDownloadTimeout(QString)), SLOT(onDownloadCancel()));
    sendLogCommand(logCommand(), tr("Downloading data..."));
    connect(&pollTimer, &QTimer::timeout, this, &TStationDownloader::pollTick, Qt::UniqueConnection);
    pollTimer.start(m_pollIntervalMs);
}

void TStationDownloader::pollTick()
{
    m_yielded = false;
    onTimer();
    if (hasReceivedLeft())
        m_yielded = true;
    if (m_keepingAfterCancel && !m_ended) {
        // Nothing more comes: a slice that did not stop for time has decoded all there is to decode.
        if (!m_yielded) {
            finishCancel();
            return;
        }
        updateDecodingProgress();
    }
    // A slice that stopped with decoding left (a backlog from a fast link) is followed by the next one as soon
    // as the event loop has had its turn, not a whole period later: input and Cancel are served between slices.
    if (m_yielded && !m_ended && pollTimer.isActive())
        m_continueTimer.start();
}

void TStationDownloader::continueDecoding()
{
    if (m_ended || !pollTimer.isActive())
        return;
    pollTimer.start(m_pollIntervalMs); // the slice is measured from here
    pollTick();
}

bool TStationDownloader::prepare(TDownloadOptions *opts, QString *errorText)
{
    options = opts;
    m_readingsSpan = Span();
    m_eventsSpan = Span();
    m_readings.attach(options ? &options->dataPoints : nullptr);
    m_events.attach(options ? &options->events : nullptr);
    if (options) {
        options->incomplete = false;
        options->notice.clear();
    }
    buffer.clear();
    m_decodedAt = 0;
    m_received = QByteArray();
    m_receivedAt = 0;
    m_keepingAfterCancel = false;
    replyStartPending = true;
    endFound = false;
    m_ended = false;
    m_running = false;
    lineEnd = dataFileLineEnd();
    station = TDownloadContext::station();
    if (!options || !station) {
        qCDebug(lcDownload) << "Download not started: no options or no station";
        *errorText = tr("The download could not start: no station is selected.");
        return false;
    }
    return openFiles(errorText);
}

bool TStationDownloader::isCommandWritten() const
{
    return cmdClient && cmdClient->isCommandWritten();
}

void TStationDownloader::sendLogCommand(const QString &command, const QString &statusText)
{
    if (m_keepingAfterCancel) {
        // A further part of the download (events after the readings) is not asked for after a cancel.
        qCDebug(lcDownload) << "Not sent after the cancel:" << command;
        return;
    }
    m_lastCommand = command;
    // What is left of the bytes taken for the last command belongs to its reply, not to this one.
    m_received = QByteArray();
    m_receivedAt = 0;
    if (cmdClient)
        cmdClient->sendCommand(command, statusText, true, false, false);
}

void TStationDownloader::emitErrorLater(const QString &text)
{
    // The caller connects its slots before start and may still be inside start: the result follows from the
    // event loop, as every other result does.
    QMetaObject::invokeMethod(this, [this, text] { emit error(text); }, Qt::QueuedConnection);
}

bool TStationDownloader::openFiles(QString *errorText)
{
    const auto openOne = [&](QFile &file, const QString &path, const QString &openFailedText,
                             const QString &noNameText) {
        if (path.isEmpty()) {
            qCDebug(lcDownload).noquote() << "Failed opening file: no free name";
            *errorText = noNameText;
            return false;
        }
        file.setFileName(path);
        if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
            *errorText = openFailedText.arg(QDir::toNativeSeparators(path), fileProblem(file));
            return false;
        }
        return true;
    };

    bool ok = openOne(captureFile, options->captureFileName,
                      tr("The capture file %1 could not be opened: %2"),
                      tr("No capture file was named for the download."));
    if (!ok)
        qCDebug(lcDownload).noquote() << "Failed opening capture file" << options->captureFileName;
    if (ok) {
        ok = openOne(dataFile, options->dataFileName.isEmpty() ? QString() : options->dataFileName + kPartSuffix,
                     tr("The data file %1 could not be opened: %2"),
                     tr("No free name was left for the data file in the downloads folder."));
        if (!ok)
            qCDebug(lcDownload).noquote() << "Failed opening data file" << options->dataFileName;
    }
    if (ok && options->includeEvents && options->separateDataAndEvents) {
        ok = openOne(eventsFile,
                     options->eventsFileName.isEmpty() ? QString() : options->eventsFileName + kPartSuffix,
                     tr("The events file %1 could not be opened: %2"),
                     tr("No free name was left for the events file in the downloads folder."));
        if (!ok)
            qCDebug(lcDownload).noquote() << "Failed opening events file" << options->eventsFileName;
    }
    if (!ok) {
        closeFiles();
        removeTemporaryFiles();
    }
    return ok;
}

void TStationDownloader::closeFiles()
{
    for (QFile *file : {&captureFile, &dataFile, &eventsFile}) {
        if (file->isOpen())
            file->close();
    }
}

void TStationDownloader::removeTemporaryFiles()
{
    for (QFile *file : {&dataFile, &eventsFile}) {
        if (file->fileName().endsWith(kPartSuffix))
            QFile::remove(file->fileName());
    }
}

QString TStationDownloader::incompleteName(const QString &path)
{
    const QFileInfo info(path);
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1String(kIncompleteMark)
        + extension;
}

void TStationDownloader::keepPartialFiles()
{
    if (!options) {
        removeTemporaryFiles();
        return;
    }
    // When data and events share the data file, the events decoded into it count for it.
    const bool shared = !eventsFile.fileName().endsWith(kPartSuffix);
    // The files are named after the readings they hold, not after the span that was asked for.
    QDateTime first;
    QDateTime last;
    receivedSpan(first, last);
    const bool data = keepPartial(dataFile, QStringLiteral("log"), first, last,
                                  !options->dataPoints.isEmpty() || (shared && !options->events.isEmpty()),
                                  options->dataFileName);
    const bool events = keepPartial(eventsFile, QStringLiteral("events"), first, last, !options->events.isEmpty(),
                                    options->eventsFileName);
    options->incomplete = data || events;
}

// Gives a temporary file that something was decoded into its incomplete name (the next free one: an earlier
// incomplete download of the same span is never overwritten); removes it otherwise. True when it was kept. The
// name carries the dates of the first and last reading received (first and last valid), else the requested ones.
bool TStationDownloader::keepPartial(QFile &file, const QString &kind, const QDateTime &first, const QDateTime &last,
                                     bool decodedSome, QString &finalPath)
{
    const QString temp = file.fileName();
    if (!temp.endsWith(kPartSuffix))
        return false;
    if (!decodedSome) {
        QFile::remove(temp);
        return false;
    }
    QString named = temp.left(temp.size() - kPartSuffix.size());
    if (first.isValid() && last.isValid()) {
        const QFileInfo requested(named);
        const QString extension = requested.suffix().isEmpty() ? QString() : QLatin1Char('.') + requested.suffix();
        named = requested.absolutePath() + QLatin1Char('/') + baseNameFor(kind, first, last) + extension;
    }
    const QFileInfo info(incompleteName(named));
    QString base = info.completeBaseName();
    const QString target = uniqueFilePath(info.absolutePath(), base,
                                          info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix());
    if (target.isEmpty() || !QFile::rename(temp, target)) {
        // The temporary file stays rather than losing what arrived.
        qCDebug(lcDownload).noquote() << "Failed keeping the partial file" << temp << "TO" << target;
        finalPath = temp;
        return true;
    }
    qCDebug(lcDownload).noquote() << "Kept what arrived in" << target;
    file.setFileName(target);
    finalPath = target;
    return true;
}

QString TStationDownloader::keptDataText(const TDownloadOptions &o)
{
    if (!o.incomplete)
        return QString();
    QStringList paths;
    for (const QString &path : {o.dataFileName, o.eventsFileName}) {
        if (!path.isEmpty() && QFileInfo::exists(path) && !paths.contains(path))
            paths << QDir::toNativeSeparators(path);
    }
    if (paths.isEmpty())
        return QString();
    const int count = o.dataPoints.size() + o.events.size();
    const QString where = paths.join(QStringLiteral(", "));
    if (count == 1)
        return tr("The one reading that arrived before the download ended was kept in %1 (marked incomplete).")
            .arg(where);
    return tr("%1 readings that arrived before the download ended were kept in %2 (marked incomplete).")
        .arg(count)
        .arg(where);
}

void TStationDownloader::appendReading(const TReading &reading)
{
    m_readings.append(reading);
    m_readingsSpan.add(reading.timestamp);
}

void TStationDownloader::appendEvent(const TReading &reading)
{
    m_events.append(reading);
    m_eventsSpan.add(reading.timestamp);
}

void TStationDownloader::Span::add(const QDateTime &t)
{
    ++count;
    if (!t.isValid())
        return;
    if (!first.isValid() || t < first)
        first = t;
    if (!last.isValid() || t > last)
        last = t;
}

void TStationDownloader::Span::add(const Span &other)
{
    if (other.first.isValid())
        add(other.first);
    if (other.last.isValid())
        add(other.last);
}

// The span of a list: as kept while the readings were appended, when they are all the list holds; else read
// again (a list a family parser filled directly, a list that held readings before the download).
TStationDownloader::Span TStationDownloader::Span::of(const QVector<TReading> &list, const Span &kept)
{
    if (kept.count == list.size())
        return kept;
    Span span;
    for (const TReading &r : list)
        span.add(r.timestamp);
    return span;
}

bool TStationDownloader::sliceDue() const
{
    if (!pollTimer.isActive())
        return false;
    const int interval = pollTimer.interval();
    const int elapsed = interval - qMax(0, pollTimer.remainingTime());
    if (elapsed < qMin(interval / 2, kSliceMs))
        return false;
    m_yielded = true;
    return true;
}

bool TStationDownloader::writeBytes(QFile &file, const QByteArray &bytes)
{
    if (!file.isOpen() || bytes.isEmpty())
        return true;
    if (file.write(bytes) == bytes.size())
        return true;
    qCDebug(lcDownload).noquote() << "Failed writing file" << file.fileName() << file.errorString();
    failDownload(tr("Writing the downloaded data to %1 failed: %2")
                     .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    return false;
}

bool TStationDownloader::writeData(const QString &line)
{
    return writeBytes(dataFile, line.toLatin1());
}

bool TStationDownloader::writeEvents(const QString &line)
{
    return writeBytes(eventsFile, line.toLatin1());
}

bool TStationDownloader::writeCapture(const QByteArray &bytes)
{
    return writeBytes(captureFile, bytes);
}

void TStationDownloader::receive()
{
    if (!buffer.isEmpty()) {
        // Decoded lines are passed over, not moved out at every slice: the front goes once it is half the buffer,
        // or when all whole lines are decoded, so a backlog of many megabytes is not moved once a slice.
        int pos = m_decodedAt;
        int lines = 0;
        bool sliced = false;
        while (pos < buffer.size()) {
            const int crlf = buffer.indexOf("\r\n", pos);
            if (crlf < 0)
                break;
            const char *start = buffer.constData() + pos;
            int length = crlf - pos;
            if (const void *nul = std::memchr(start, 0, size_t(length)))
                length = int(static_cast<const char *>(nul) - start);
            QString line = QString::fromUtf8(start, length);
            TReading reading;
            decodeLine(line, reading);
            if (m_ended)
                return; // a write failure ended the download inside decodeLine
            pos = crlf + 2;
            // The clock is read every 64 lines: often enough to yield within a fraction of a millisecond.
            if ((++lines & 63) == 0 && sliceDue()) {
                sliced = true;
                break;
            }
        }
        m_decodedAt = pos;
        if (!sliced || pos > buffer.size() / 2) {
            buffer.remove(0, pos);
            m_decodedAt = 0;
        }
        if (!sliced && endFound && !buffer.isEmpty())
            decodeTrailingFragment();
    }
    if (!buffer.isEmpty() && endFound && cmdClient) {
        // The station has finished; the decoding is still going: keep the command's timer from firing.
        cmdClient->setProgressText(tr("Decoding..."),
                                   QString::number(buffer.size() - m_decodedAt) + QStringLiteral(" bytes"));
        if (TIOClient *io = ioClient())
            emit io->restartTimer();
    }
}

QString TStationDownloader::refusalMessage(const QString &line)
{
    const QString words = line.trimmed();
    if (TCmdClient::isLoginPrompt(words))
        return tr("The station asks for a log-in before it sends its log (it said \"%1\"). Log in and download "
                  "again.").arg(words);
    if (!TCmdClient::leadingRefusal(words).isEmpty())
        return tr("The station turned the log request down: %1").arg(words);
    return QString();
}

void TStationDownloader::endRefused(const QString &message)
{
    qCDebug(lcDownload).noquote() << "Log request turned down:" << message;
    endWithFailure(Ending::Error, message, false, false);
}

bool TStationDownloader::endIfRefused(const QString &line)
{
    const QString message = refusalMessage(line);
    if (message.isEmpty())
        return false;
    endRefused(message);
    return true;
}

QString TStationDownloader::eventsRefusedNotice(const QString &words)
{
    return tr("The station sent no event list (it said \"%1\"); the downloaded readings are kept.").arg(words);
}

void TStationDownloader::addNotice(const QString &text)
{
    options->notice = options->notice.isEmpty() ? text : options->notice + QStringLiteral("\n\n") + text;
}

void TStationDownloader::decodeTrailingFragment()
{
    // A last line without its "\r\n" (or the padding of a last transfer block): decoded once as a line when it
    // holds text, so that the download ends instead of waiting for a line end that will never come.
    QByteArray rest = buffer;
    buffer.clear();
    const int nul = rest.indexOf('\0');
    if (nul >= 0)
        rest.truncate(nul);
    while (!rest.isEmpty() && (rest.endsWith('\x1a') || rest.endsWith('\r') || rest.endsWith('\n')))
        rest.chop(1);
    if (rest.trimmed().isEmpty())
        return;
    qCDebug(lcDownload) << "Decoding last line without line end," << rest.size() << "bytes";
    QString line = QString::fromUtf8(rest);
    TReading reading;
    decodeLine(line, reading);
}

QString TStationDownloader::dateText(const QDateTime &timestamp)
{
    if (m_dateFormat.pattern() != options->dateFormat)
        m_dateFormat = TTimestampFormat(options->dateFormat);
    return m_dateFormat.format(timestamp);
}

QString TStationDownloader::timeText(const QDateTime &timestamp)
{
    if (m_timeFormat.pattern() != options->timeFormat)
        m_timeFormat = TTimestampFormat(options->timeFormat);
    return m_timeFormat.format(timestamp);
}

QString TStationDownloader::formatDataLine(TReading &reading)
{
    const TDownloadOptions &o = *options;
    const QString &sep = o.fieldSeparator;
    const QString date = dateText(reading.timestamp);
    const QString time = timeText(reading.timestamp);
    const QString col = csvField(o.useChannelNameNotId ? reading.label : reading.name, sep) + sep;
    QString line;
    line.reserve(96);
    if (o.labelFirst)
        line += col;
    if (o.separateDateTime)
        line += csvField(date, sep) + sep + csvField(time, sep) + sep;
    else
        line += csvField(date + QLatin1Char(' ') + time, sep) + sep;
    if (!o.labelFirst)
        line += col;
    line += csvField(formatDataValue(reading.value, reading.isGood(), o.decimalSeparator, o.errorValue), sep) + sep;
    if (o.includeUnits)
        line += csvField(reading.units, sep) + sep;
    line += csvField(reading.quality, sep) + lineEnd;
    return line;
}

void TStationDownloader::stopPolling()
{
    pollTimer.stop();
    m_continueTimer.stop();
    disconnect(&pollTimer, &QTimer::timeout, this, &TStationDownloader::pollTick);
}

void TStationDownloader::onDownloadComplete(QString)
{
    if (m_ended)
        return;
    if (m_keepingAfterCancel) {
        // All of the log had arrived before the press: the user canceled, so it is kept as incomplete.
        finishCancel();
        return;
    }
    qCDebug(lcDownload) << "Download complete";
    stopPolling();
    if (cmdClient) {
        cmdClient->endCommand(false, false);
        cmdClient->disconnectReceivers();
    }
    QString problem;
    for (QFile *file : {&captureFile, &dataFile, &eventsFile}) {
        if (file->isOpen() && !file->flush() && problem.isEmpty())
            problem = tr("Writing the downloaded data to %1 failed: %2")
                          .arg(QDir::toNativeSeparators(file->fileName()), file->errorString());
    }
    closeFiles();
    if (problem.isEmpty())
        finishFiles(&problem);
    if (!problem.isEmpty()) {
        endWithFailure(Ending::Error, problem, false, false);
        return;
    }
    m_ended = true;
    m_running = false;
    emit complete();
}

bool TStationDownloader::finishFiles(QString *errorText)
{
    TDownloadOptions &o = *options;
    QDateTime newEnd = o.endTime;
    if (TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Since last"))
        || TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Since boot"))
        || TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Start time to end log"))
        || TDownloadOptions::isSpan(o.span, QT_TRANSLATE_NOOP("QObject", "Whole log")))
        newEnd = TDownloadOptions::stationClockNow(QDateTime::currentDateTime(), 0);

    QDateTime first;
    QDateTime last;
    receivedSpan(first, last);
    if (last.isValid())
        newEnd = last;
    const QDateTime newStart = first.isValid() ? first : newEnd;

    const bool changed = newStart.toMSecsSinceEpoch() != o.startTime.toMSecsSinceEpoch()
                         || newEnd.toMSecsSinceEpoch() != o.endTime.toMSecsSinceEpoch();
    if (changed) {
        o.startTime = newStart;
        o.endTime = newEnd;
    }
    if (!renameInto(dataFile, QStringLiteral("log"), o.dataFileName, changed, errorText))
        return false;
    if (!renameInto(eventsFile, QStringLiteral("events"), o.eventsFileName, changed, errorText))
        return false;
    if (changed) {
        const QString dir = QFileInfo(o.dataFileName).absolutePath();
        QString base = baseNameFor(QStringLiteral("loggrp"));
        o.groupFileName = uniqueFilePath(dir, base, QStringLiteral(".csv"));
    }
    return true;
}

void TStationDownloader::receivedSpan(QDateTime &first, QDateTime &last) const
{
    // The span of everything received, whatever order the station sent it in; kept as the readings were appended,
    // since a second pass over a million readings would hold the thread.
    Span span = Span::of(options->dataPoints, m_readingsSpan);
    span.add(Span::of(options->events, m_eventsSpan));
    first = span.first;
    last = span.last;
}

QString TStationDownloader::baseNameFor(const QString &kind) const
{
    return baseNameFor(kind, options->startTime, options->endTime);
}

QString TStationDownloader::baseNameFor(const QString &kind, const QDateTime &start, const QDateTime &end) const
{
    return QStringLiteral("%1_%2_%3_%4")
        .arg(station->reportedStationName, kind, start.toString(QStringLiteral("yyyyMMdd")),
             end.toString(QStringLiteral("yyyyMMdd")));
}

// Gives a temporary file its final name: the name for the span received when the span changed, else the name
// the download started with (or the next free one, should something have taken it meanwhile).
bool TStationDownloader::renameInto(QFile &file, const QString &kind, QString &finalPath, bool spanChanged,
                                    QString *errorText)
{
    const QString temp = file.fileName();
    if (!temp.endsWith(kPartSuffix))
        return true;
    const QString original = temp.left(temp.size() - kPartSuffix.size());
    const QFileInfo info(original);
    const QString dir = info.absolutePath();
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString target;
    if (spanChanged) {
        QString base = baseNameFor(kind);
        target = uniqueFilePath(dir, base, extension);
    }
    if (target.isEmpty()) {
        QString stem = info.completeBaseName();
        target = QFileInfo::exists(original) ? uniqueFilePath(dir, stem, extension) : original;
    }
    if (!target.isEmpty() && QFile::rename(temp, target)) {
        file.setFileName(target);
        finalPath = target;
        return true;
    }
    qCDebug(lcDownload).noquote() << (kind == QLatin1String("log") ? "Failed renaming data file"
                                                                    : "Failed renaming events file")
                                  << temp << "TO" << target;
    *errorText = tr("The downloaded file %1 could not be renamed to %2.")
                     .arg(QDir::toNativeSeparators(temp), QDir::toNativeSeparators(target));
    return false;
}

void TStationDownloader::onDownloadTimeout(QString result)
{
    endWithFailure(Ending::Timeout, result, true, true);
}

void TStationDownloader::onDownloadCancel()
{
    if (m_ended || m_keepingAfterCancel)
        return;
    // Cancel stops the station and ends the wait now. What the link had delivered by the press (on a fast link
    // that may be all of a long log, not one line of it decoded yet) is still the user's: it is decoded, in
    // slices with its progress, and kept under the incomplete name before the result.
    stopCommand(true);
    if (takesLogFromLink()) {
        m_received = m_received.mid(m_receivedAt) + takeReceived();
        m_receivedAt = 0;
    }
    m_keepingAfterCancel = true;
    if (!hasDecodingLeft()) {
        finishCancel();
        return;
    }
    qCDebug(lcDownload) << "Canceled: decoding the" << bytesLeftToDecode() << "bytes that had arrived";
    showDecodingProgress();
    connect(&pollTimer, &QTimer::timeout, this, &TStationDownloader::pollTick, Qt::UniqueConnection);
    pollTimer.start(m_pollIntervalMs);
    m_continueTimer.start();
}

void TStationDownloader::finishCancel()
{
    hideDecodingProgress();
    if (endRun(false))
        emit cancel();
}

bool TStationDownloader::hasDecodingLeft() const
{
    // A last line still without its line end waits for bytes that will not come.
    return hasReceivedLeft() || buffer.indexOf("\r\n", m_decodedAt) >= 0;
}

int TStationDownloader::bytesLeftToDecode() const
{
    return (m_received.size() - m_receivedAt) + qMax(0, buffer.size() - m_decodedAt);
}

void TStationDownloader::showDecodingProgress()
{
    m_decodeTotal = bytesLeftToDecode();
    m_decodeProgress = TDownloadContext::createProgress();
    if (!m_decodeProgress)
        return;
    m_decodeProgress->setMinValue(0);
    m_decodeProgress->setMaxValue(m_decodeTotal / 1024);
    m_decodeProgress->setCountUnitText(QStringLiteral(" kB"));
    m_decodeProgress->setStatus(tr("Decoding..."));
    m_decodeProgress->setButtonEnabled(false); // Cancel was pressed: this is what it keeps
    updateDecodingProgress();
    m_decodeProgress->setActive(true);
}

void TStationDownloader::updateDecodingProgress()
{
    if (!m_decodeProgress)
        return;
    const int left = bytesLeftToDecode();
    m_decodeProgress->setValue(qMax(0, m_decodeTotal - left) / 1024);
    m_decodeProgress->setStatus2(QString::number(left) + QStringLiteral(" bytes"));
}

void TStationDownloader::hideDecodingProgress()
{
    if (!m_decodeProgress)
        return;
    m_decodeProgress->setActive(false);
    m_decodeProgress->deleteLater();
    m_decodeProgress = nullptr;
}

void TStationDownloader::onDownloadError(QString result)
{
    // The command client fails a command only when the link fails: after the log command went out, that is the
    // link lost under the download, which the user is told in those words (the link's own follows).
    if (isCommandWritten()) {
        qCDebug(lcDownload).noquote() << "Link lost during the download:" << result;
        result = tr("The link to the station was lost while the log was being downloaded.")
                 + (result.isEmpty() ? QString() : QStringLiteral("\n\n") + result);
    }
    endWithFailure(Ending::Error, result, false, true);
}

void TStationDownloader::abandon()
{
    if (m_running)
        endRun(true);
}

void TStationDownloader::failDownload(const QString &text)
{
    if (m_draining) {
        qCDebug(lcDownload).noquote() << "While ending:" << text;
        return;
    }
    endWithFailure(Ending::Error, text, true, false);
}

void TStationDownloader::decodeWhatArrived()
{
    do {
        onTimer();
    } while (hasReceivedLeft() && !m_ended);
}

bool TStationDownloader::endRun(bool abort)
{
    if (m_ended)
        return false;
    m_ended = true;
    m_running = false;
    stopPolling();
    hideDecodingProgress();
    // After a cancel the command has ended and the station was told to stop already.
    if (!m_keepingAfterCancel)
        stopCommand(abort);
    closeFiles();
    keepPartialFiles();
    return true;
}

void TStationDownloader::stopCommand(bool abort)
{
    if (cmdClient) {
        cmdClient->endCommand(false, false);
        cmdClient->disconnectReceivers();
    }
    if (abort) {
        sendAbort();
        oweRestOfReply();
    }
}

void TStationDownloader::oweRestOfReply()
{
    // A station told to stop may send on for a while, and some keep sending: what still comes is the rest of the
    // log, never a reply to the next command. The command client owes the link that rest until it has been
    // quiet a while, whatever the bytes end with; the next command waits for it.
    if (cmdClient)
        cmdClient->oweRestOfReply();
}

void TStationDownloader::endWithFailure(Ending ending, const QString &text, bool abort, bool drain)
{
    if (m_ended || m_draining)
        return;
    // What the link had delivered is decoded before the files are kept: it may complete the download after all.
    if (drain && m_running) {
        stopPolling();
        m_draining = true;
        decodeWhatArrived();
        m_draining = false;
    }
    if (!endRun(abort))
        return;
    // The user is told what was kept with the failure's own message (a cancel has none: its owner tells).
    QString full = text;
    QString kept = options ? keptDataText(*options) : QString();
    if (kept.isEmpty() && ending != Ending::Cancel && options)
        kept = tr("Nothing had been decoded when the download ended: nothing was kept.");
    if (!kept.isEmpty())
        full = full.isEmpty() ? kept : full + QStringLiteral("\n\n") + kept;
    switch (ending) {
    case Ending::Timeout:
        emit timeout(full);
        break;
    case Ending::Cancel:
        emit cancel();
        break;
    case Ending::Error:
        emit error(full);
        break;
    }
}
