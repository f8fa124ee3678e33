#pragma once

#include "tdownloadoptions.h"
#include "treadingappender.h"
#include "ttimestampformat.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include "datalog.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>



class TCmdClient;
class TIOClient;
class TWriteProgress;
class TStation;

// The engine of one log download; a family downloader derived from it supplies the log command, the reading of
// the reply and the decoding of one line. The base opens the output files, sends the log command through the
// command client with response processing off, polls the received bytes every 200 ms, splits them into lines
// decoded in time slices, formats data lines, and at the end fits the span to the data received, gives the files
// their final names and reports exactly one of complete, timeout, cancel or error.
//
// Contracts:
// - Main thread. Received bytes come only through the I/O client's takeBuffer.
// - The options record is the caller's; it must outlive the download. Its readings, events, start and end times
//   and final paths are valid after complete.
// - Decoding runs in slices of at most 25 ms on the main thread; a slice that stops with work left is followed
//   by the next as soon as the timers and input that are due have had their turn, so a backlog from a fast link
//   is decoded at full speed and Cancel is heard between any two slices.
// - The data and events files are written under a temporary name (the final path + ".part") and renamed when
//   the download completes. On timeout, cancel, error or abandon what arrived is kept: a file into which something
//   was decoded gets the options' name marked incomplete ("<name>_incomplete.<ext>", never over an existing
//   file), the options' path and their incomplete flag say so, and the timeout and error texts end with
//   keptDataText() (or say that nothing was kept); a file with nothing decoded into it is removed. No half log
//   lies under a complete log's name. A timeout or a lost link first decodes what had arrived. Cancel stops the
//   station and ends the command at once; what had arrived by the press (all of a log, on a fast link) is then
//   decoded in slices, with a progress dialog, and kept so before the cancel result; nothing that comes after
//   the press is taken, and a log complete by then is kept as incomplete too, since the user canceled it.
//   The capture file (a raw copy of everything received, the same path on every download) is written directly.
// - A file that cannot be opened ends the download with error before the command is sent; a failed write ends
//   it with error (and tells the station to stop); nothing reports complete after a write failure.
// - One instance serves one download; the front deletes it after the result.
class TStationDownloader : public QObject
{
    Q_OBJECT

public:
    explicit TStationDownloader(QObject *parent = nullptr);
    ~TStationDownloader() override;

    virtual void start(TDownloadOptions *options);

    // Ends a running download without a result (its owner is going away): the station is told to stop, the
    // command ended, the temporary files removed.
    void abandon();

    // After a download that ended early: how many readings and events were kept and in which files (a
    // translated sentence); empty when nothing was kept.
    static QString keptDataText(const TDownloadOptions &options);
    // The name a file that ended early is kept under: "_incomplete" before the extension of path.
    static QString incompleteName(const QString &path);

    // Whether a download runs (from a successful start until its result).
    bool isRunning() const { return m_running; }
    // The poll period in ms (200); tests and benchmarks may change it before start.
    void setPollIntervalMs(int ms) { m_pollIntervalMs = ms; }

    // The one data-file line of a reading (see the .cpp); families may add to it. Public for the table and for
    // tests; the reading may be changed to what was written (the MRV family does).
    virtual QString formatDataLine(TReading &reading);
    // The command that asks the station for the log of the requested span.
    virtual QString logCommand() = 0;

signals:
    void complete();
    void timeout(QString result);
    void cancel();
    void error(QString result);

public slots:
    virtual void onTimer() = 0;
    void onDownloadTimeout(QString result);
    void onDownloadCancel();
    void onDownloadError(QString result);
    virtual void onDownloadComplete(QString result);

protected:
    // Splits buffer into "\r\n"-ended lines and decodes them; yields when the next poll is due.
    virtual void receive();
    // Decodes one line, writes its output line and stores the reading; false for a line it could not decode.
    virtual bool decodeLine(QString &line, TReading &reading) = 0;
    // Tells the station to stop sending.
    virtual void sendAbort() = 0;

    // Opens the capture, data and (events in their own file) events files; false with a user message.
    bool openFiles(QString *errorText);
    void closeFiles();
    // Removes the temporary data and events files (nothing was received into them).
    void removeTemporaryFiles();
    // After a download ended early: keeps what was decoded under the incomplete names, removes the rest.
    void keepPartialFiles();
    // Fits startTime and endTime to the data received and renames the files; false with a user message.
    bool finishFiles(QString *errorText);
    // Append to the options' readings and events; the lists never stall the thread to grow (TReadingAppender).
    void appendReading(const TReading &reading);
    void appendEvent(const TReading &reading);
    // Whether decoding should stop for this slice and give the event loop its turn: a slice runs at most 25 ms
    // (at most half of a shorter poll period). A slice that stops so is followed by the next one at once.
    bool sliceDue() const;

    // Writers of one line (as Latin-1) or of bytes; a failure ends the download with error and returns false.
    // Writing to a file that is not open does nothing.
    bool writeData(const QString &line);
    bool writeEvents(const QString &line);
    bool writeCapture(const QByteArray &bytes);
    bool writeBytes(QFile &file, const QByteArray &bytes);
    // Ends the download with error because of something found here (a write failure, a corrupt reply): the
    // station is told to stop sending first, since its reply is still running.
    void failDownload(const QString &text);
    // The user's message when a reply line that came before any reading is the station turning the log request
    // down: a refusal ("ERROR", an unknown command) or a log-in prompt, which the log command meets outside the
    // command client's log-in since its reply is read here. Empty for any other line.
    static QString refusalMessage(const QString &line);
    // Ends the download with error for a request the station turned down: its reply has ended, nothing is owed.
    void endRefused(const QString &message);
    // A line that came before any reading: when it turns the log request down (refusalMessage), the download
    // ends so and true is returned.
    bool endIfRefused(const QString &line);
    // What the user is told on completion when the station turned a download's event request down (its words):
    // the readings stand on their own.
    static QString eventsRefusedNotice(const QString &words);
    // Adds a text for the user to what the download tells on completion (the options' notice).
    void addNotice(const QString &text);
    // After the end of the reply: the bytes left in buffer hold no further "\r\n"; decode them as a last line.
    void decodeTrailingFragment();

    // Before a failure's result: decodes the bytes that had arrived but were not yet polled (the poll is stopped
    // first, so nothing is sliced). The default runs polls until all that was taken from the link is worked
    // through; a family whose poll does more than decode says otherwise.
    virtual void decodeWhatArrived();

    // One poll (what pollTimer runs); when its slice stopped with decoding left, the next slice is queued behind
    // the events waiting, so that the decoding goes on at once and Cancel and input are served between slices.
    void pollTick();

    // Sets up a download without sending anything: options, station, line end, files. False with a user message
    // (nothing is left open then). Families that keep state of their own reset it here.
    virtual bool prepare(TDownloadOptions *options, QString *errorText);

    // A timestamp in the options' date format, and in its time format.
    QString dateText(const QDateTime &timestamp);
    QString timeText(const QDateTime &timestamp);

    TIOClient *ioClient() const;
    // Writes the station's abort: at once, as the bytes that stop this download's reply, whose rest the link is
    // owed from them on (TCmdClient::writeStop).
    void writeAbort(const QByteArray &bytes);
    // Where received bytes come from: the I/O client's buffer (the bytes since the last call), and whether the
    // command has gone out. Virtual for tests and benchmarks that feed chosen chunks without a link.
    virtual QByteArray takeReceived();
    // What a poll works on: the next piece of at most a megabyte of the bytes taken from the link (taking more
    // once the last are used up). Bytes left for the next poll make it follow at once.
    QByteArray takeReceivedPiece();
    bool hasReceivedLeft() const { return m_receivedAt < m_received.size(); }
    // Whether bytes taken from the link are still to be decoded (after a cancel: whether the decoding goes on).
    virtual bool hasDecodingLeft() const;
    virtual bool isCommandWritten() const;
    // Whether the log's text comes from the link's buffer (takeReceived); false for a family whose own receiver
    // takes the bytes from the link and hands on the log (the YModem variant): its link buffer holds no log.
    virtual bool takesLogFromLink() const { return true; }
    // Sends a further command of the same download (the MRV and Pexar events requests).
    void sendLogCommand(const QString &command, const QString &statusText);
    QString lastCommand() const { return m_lastCommand; }
    void setLastCommand(const QString &command) { m_lastCommand = command; }
    bool hasEnded() const { return m_ended; }
    // Canceled, and decoding what had arrived by the press: nothing more is to be asked of the link.
    bool isCanceled() const { return m_keepingAfterCancel; }

    TDownloadOptions *options = nullptr;
    QByteArray buffer;
    bool replyStartPending = false;
    bool endFound = false;
    QString lineEnd;
    TStation *station = nullptr;
    QPointer<TCmdClient> cmdClient;
    QTimer pollTimer;
    QFile captureFile;
    QFile dataFile;
    QFile eventsFile;

private:
    enum class Ending { Timeout, Cancel, Error };
    // Stops polling, ends the command, optionally tells the station to stop, closes the files and removes the
    // temporary ones; false when the download had already ended.
    bool endRun(bool abort);
    // Ends the command and drops the receivers; with abort, tells the station to stop and owes the link the rest.
    void stopCommand(bool abort);
    // The end of a cancel: what had arrived is decoded; the files are kept and cancel is emitted.
    void finishCancel();
    int bytesLeftToDecode() const;
    void showDecodingProgress();
    void updateDecodingProgress();
    void hideDecodingProgress();
    // After the abort: the link owes the rest of the log, which no later command may take for its reply.
    void oweRestOfReply();
    void endWithFailure(Ending ending, const QString &text, bool abort, bool drain);
    void stopPolling();
    // The slice that follows one that stopped with decoding left.
    void continueDecoding();
    bool renameInto(QFile &file, const QString &kind, QString &finalPath, bool spanChanged, QString *errorText);
    bool keepPartial(QFile &file, const QString &kind, const QDateTime &first, const QDateTime &last,
                     bool decodedSome, QString &finalPath);
    // The earliest and latest timestamp of the readings and events received; invalid when none has one.
    void receivedSpan(QDateTime &first, QDateTime &last) const;
    QString baseNameFor(const QString &kind) const;
    QString baseNameFor(const QString &kind, const QDateTime &start, const QDateTime &end) const;
    void emitErrorLater(const QString &text);

    bool m_running = false;
    bool m_ended = false;
    mutable bool m_yielded = false; // the current slice stopped with decoding left
    QTimer m_continueTimer;
    int m_decodedAt = 0;       // buffer's bytes before this are decoded
    QByteArray m_received;     // taken from the link, worked through from m_receivedAt on
    int m_receivedAt = 0;
    bool m_draining = false; // decodeWhatArrived() runs: a failure found there gives way to the one being ended
    bool m_keepingAfterCancel = false; // canceled: what had arrived by the press is being decoded
    int m_decodeTotal = 0;             // bytes left to decode at the press
    TWriteProgress *m_decodeProgress = nullptr;
    int m_pollIntervalMs = 200;
    QString m_lastCommand;
    TTimestampFormat m_dateFormat;
    TTimestampFormat m_timeFormat;
    TReadingAppender m_readings;
    TReadingAppender m_events;
    // Earliest and latest valid timestamp of the readings appended to a list, and how many were appended.
    struct Span
    {
        QDateTime first;
        QDateTime last;
        int count = 0;
        void add(const QDateTime &t);
        void add(const Span &other);
        static Span of(const QVector<TReading> &list, const Span &kept);
    };
    Span m_readingsSpan;
    Span m_eventsSpan;
};
