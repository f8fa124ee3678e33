#pragma once

#include "tfakestation.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>

// Makes a TFakeStation serve logs of N deterministic lines, the way the station families send them:
// - "!LOG ..." with " NY": the log as text framed by ETX bytes (" NH" leaves the header out, " NE" the event lines,
//   " FE" marks event lines with ",!E");
// - "!LOG ..." without " NY": an ETX, then the log as a YModem file sent by lrzsz's sb through a pipe;
// - "!GET /F <file> ... /CSV" (Pexar): the measurement log ("data" or "ssp") or the "system" log, then an ETX;
// - "!data plovexml getzip <from> <to>" and "... infozip ..." (MRV): text, "Content-Encoding: gzip\r\n", the
//   zlib-compressed Plovex-ML data document (or the event document) of the values (events) from <from> to <to>
//   ("yyyyMMddhhmmss" on the logger's clock, both included), "\r\nDONE\r\n".
// Every reply can be echoed, cut into pieces and followed by stray bytes. An abort (four ESC, for the MRV logger four
// CAN, then a carriage return) stops the log reply being sent, unless the delivery ignores it. The log content is
// generated here from a seed (never by the program's own writers), and the expected readings are computed by the
// same functions.
class TFakeLogServer : public QObject
{
    Q_OBJECT

public:
    struct LogSpec
    {
        int lines = 10;
        quint32 seed = 1;
        QDateTime start = QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC);
        int stepSecs = 60;                 // between timestamps; labels of one timestamp share it
        QStringList labels{QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3")};
        int eventEvery = 0;                // every k-th line (k > 0) is an event line "EVENT" instead
        int errorValueEvery = 0;           // every k-th line (k > 0) holds the log error value "-99999.000000"
        QByteArray header = "Date,Time,Label,Value,Units,Quality";
        // The QV3 log carries the units before the quality ("03/04/2024,00:00:00,M1,12.345,V,G"); the older
        // Kyrex family's log has no units column: date, time, label, value, quality (TFakeKyrexDialect::shapeLog).
        bool unitsColumn = true;
    };

    struct Delivery
    {
        bool echo = true;                  // the command and "\r\n" come back before the reply
        bool startEtx = true;              // "!LOG" text replies begin with an ETX
        QList<int> splitAt;                // cut offsets of the whole reply
        int chunkBytes = 0;                // > 0: cut the reply into pieces of this size
        bool cutAfterEtx = false;          // also cut right after every ETX byte (compressed bytes that are one)
        int pieceDelayMs = 5;
        int prepareMs = 0;                 // silence before the reply's first byte (a station preparing its log)
        QByteArray afterEnd;               // stray bytes after the end marker
        // The logger stops a log reply when told to (four ESC, or four CAN for the MRV logger, each followed by
        // a carriage return): the rest of the reply is never sent. A station that keeps sending after the abort,
        // as a busy or faulty one may, sets this.
        bool ignoreAbort = false;
        // >= 0: from the cutFrom-th log request on (counted from 1; an MRV events request is not one), the link
        // drops after this many bytes of the reply, the rest unsent (a link lost under a download).
        int cutAfter = -1;
        int cutFrom = 1;
    };

    struct MrvSpec
    {
        enum Body { Zlib, NotZlib, Truncated, BadXml };
        int readings = 12;
        QStringList channels{QStringLiteral("001"), QStringLiteral("002")};
        QStringList channelNames;          // per channel; empty: "Channel 1", "Channel 2", ...
        QStringList units;                 // per channel; empty: "mm"
        QString stationId = QStringLiteral("0000012345");
        QString stationName = QString::fromUtf8("Weir \xc3\x9c" "ber");
        QDateTime start = QDateTime(QDate(2024, 3, 4), QTime(0, 10), Qt::UTC);
        int stepSecs = 600;
        int errorEvery = 0;                // every k-th value carries errorcode (k > 0)
        Body body = Zlib;
        QByteArray headerText = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n";
        QByteArray eventsDocument;         // the event document; empty: two events
        int doneDelayMs = -1;              // >= 0: "\r\nDONE\r\n" comes as its own piece after this delay
        int doneSplit = -1;                // > 0: ... and split after this many of its bytes
        bool spellChannelIdUpper = false;  // "channelID" instead of "channelId"
    };

    explicit TFakeLogServer(TFakeStation *station, QObject *parent = nullptr);
    ~TFakeLogServer() override;

    // The text log: line i (without its line end), and the whole reply body (lines ended by "\r\n").
    static QString lineAt(const LogSpec &spec, int i, bool markEvent = false);
    static bool isEventLine(const LogSpec &spec, int i);
    static QByteArray logText(const LogSpec &spec, bool withHeader, bool withEvents, bool markEvents);
    // The MRV data document (of the values from from to to, both included, when those are valid) and its value k
    // of channel c.
    static QByteArray mrvDocument(const MrvSpec &spec, const QDateTime &from = {}, const QDateTime &to = {});
    static int mrvReadingsOfChannel(const MrvSpec &spec, int channel);
    static QString mrvValue(const MrvSpec &spec, int channel, int k);
    static bool mrvErrored(const MrvSpec &spec, int channel, int k);
    static QDateTime mrvTime(const MrvSpec &spec, int k);
    static QByteArray defaultEventsDocument();
    // The event document without the events outside from to to (both included).
    static QByteArray eventsBetween(const QByteArray &document, const QDateTime &from, const QDateTime &to);
    // A zlib stream (header, deflate data, Adler-32) of the bytes, made with Qt's own compressor.
    static QByteArray zlibStream(const QByteArray &bytes);

    // The reply to "!LOG MEASUREMENT FORMAT" (without its line end and ETX): the standard layout by default. The
    // requests are counted.
    QByteArray measurementFormat = "MM/DD/YYYY,HH:MM:SS,<NAME>,<VALUE>,<UNITS>,<Q>\\r\\n";
    int formatRequests = 0;

    LogSpec log;       // "!LOG" and the Pexar measurement log
    LogSpec systemLog; // the Pexar "system" log
    Delivery delivery;
    MrvSpec mrv;

    // A benchmark that serves one long text log again and again has it generated once: while this is set, a
    // "!LOG" command the server has answered before gets the same log (the specs must stay as they were).
    bool reuseLogs = false;

    QList<QByteArray> logCommands;
    // Aborts received, and the bytes of log replies they stopped before they were sent.
    int aborts = 0;
    int bytesDroppedByAbort = 0;
    // lrzsz's messages of the last YModem send; whether it is still running.
    QString ymodemLog() const { return m_sbLog; }
    bool ymodemRunning() const { return m_sb.state() != QProcess::NotRunning; }
    // Bytes the program sent to the station while a YModem send ran (polls, acknowledgements, cancels).
    QByteArray ymodemReceived() const { return m_ymodemReceived; }

private:
    bool handle(const QByteArray &command);
    void reply(const QByteArray &command, const QByteArray &body);
    void startYModem(const QByteArray &command, const QByteArray &log);
    void endYModem();

    QPointer<TFakeStation> m_station;
    QProcess m_sb;
    QString m_sbLog;
    QByteArray m_ymodemReceived;
    QString m_workDir;
    QHash<QByteArray, QByteArray> m_logsGiven; // by command, while reuseLogs is set
};
