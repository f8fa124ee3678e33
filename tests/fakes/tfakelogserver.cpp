/*
 * Serves generated logs over a fake station's command link as plain text, as compressed XML or
 * through an external YModem sender. Line and reading contents are computed from a spec and an
 * index, so a test can call the same static functions to get what it should receive. The command
 * handler picks the format and builds the body; a common reply step then applies the delivery
 * settings for echo, splitting, delay and early closing. During a YModem transfer a raw handler
 * takes the link until the sender process finishes.
 */
#include "tfakelogserver.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QUuid>

namespace {
const QByteArray kDone = QByteArrayLiteral("\r\nDONE\r\n");
// The compressed bytes follow this line directly, with no blank line between.
const QByteArray kHeaderEnd = QByteArrayLiteral("Content-Encoding: gzip\r\n");

quint32 mix(quint32 seed, quint32 i)
{
    // Unsigned arithmetic wraps by definition, so the same seed and index give the same number on
    // any platform and the logs can be reproduced.
    quint32 x = seed * 2654435761u ^ (i + 0x9e3779b9u);
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    return x;
}
} // namespace

TFakeLogServer::TFakeLogServer(TFakeStation *station, QObject *parent)
    : QObject(parent)
    , m_station(station)
{
    systemLog.labels = QStringList{QStringLiteral("SYS")};
    systemLog.seed = 7;
    station->setCommandHandler([this](const QByteArray &command) { return handle(command); });
    connect(&m_sb, &QProcess::readyReadStandardOutput, this, [this] {
        if (m_station)
            m_station->sendNow(m_sb.readAllStandardOutput());
    });
    connect(&m_sb, &QProcess::readyReadStandardError, this,
            [this] { m_sbLog += QString::fromLocal8Bit(m_sb.readAllStandardError()); });
    connect(&m_sb, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, [this] { endYModem(); });
}

TFakeLogServer::~TFakeLogServer()
{
    // The sender must be gone before its working directory is deleted below.
    if (m_sb.state() != QProcess::NotRunning) {
        m_sb.kill();
        m_sb.waitForFinished(2000);
    }
    if (m_station) {
        m_station->setCommandHandler({});
        m_station->setRawHandler({});
    }
    if (!m_workDir.isEmpty())
        QDir(m_workDir).removeRecursively();
}

bool TFakeLogServer::isEventLine(const LogSpec &spec, int i)
{
    return spec.eventEvery > 0 && (i + 1) % spec.eventEvery == 0;
}

QString TFakeLogServer::lineAt(const LogSpec &spec, int i, bool markEvent)
{
    const int perStamp = qMax(1, spec.labels.size());
    const QDateTime t = spec.start.addSecs(qint64(i / perStamp) * spec.stepSecs);
    const bool event = isEventLine(spec, i);
    // The number is below 100000 and is shown with three decimals: 12005 becomes "12.005", the
    // remainder 5 being padded to "005".
    const quint32 v = mix(spec.seed, quint32(i)) % 100000u;
    // Where both intervals fall on the same line, the event wins.
    const bool errorValue = !event && spec.errorValueEvery > 0 && (i + 1) % spec.errorValueEvery == 0;
    const QString value = event        ? QStringLiteral("Power on")
                          : errorValue ? QStringLiteral("-99999.000000")
                                       : QStringLiteral("%1.%2").arg(v / 1000).arg(v % 1000, 3, 10, QLatin1Char('0'));
    QString line = t.toString(QStringLiteral("MM/dd/yyyy,hh:mm:ss")) + QLatin1Char(',')
                   + (event ? QStringLiteral("EVENT") : spec.labels.value(i % perStamp)) + QLatin1Char(',') + value
                   + (spec.unitsColumn ? QStringLiteral(",V,G") : QStringLiteral(",G"));
    if (event && markEvent)
        line += QStringLiteral(",!E");
    return line;
}

QByteArray TFakeLogServer::logText(const LogSpec &spec, bool withHeader, bool withEvents, bool markEvents)
{
    QByteArray text;
    text.reserve(spec.lines * 40);
    if (withHeader && !spec.header.isEmpty())
        text += spec.header + "\r\n";
    for (int i = 0; i < spec.lines; ++i) {
        // Left-out events keep their index, so the other lines have the same times and values with
        // and without events.
        if (isEventLine(spec, i) && !withEvents)
            continue;
        text += lineAt(spec, i, markEvents).toLatin1();
        text += "\r\n";
    }
    return text;
}

int TFakeLogServer::mrvReadingsOfChannel(const MrvSpec &spec, int channel)
{
    const int n = qMax(1, spec.channels.size());
    // The first channels take the remainder: 10 readings over 3 channels give 4, 3 and 3.
    return spec.readings / n + (channel < spec.readings % n ? 1 : 0);
}

QDateTime TFakeLogServer::mrvTime(const MrvSpec &spec, int k)
{
    return spec.start.addSecs(qint64(k) * spec.stepSecs);
}

bool TFakeLogServer::mrvErrored(const MrvSpec &spec, int channel, int k)
{
    // The channel term shifts the pattern so that channels fail at different readings. With an
    // interval of 10, channel 0 fails at readings 9 and 19, channel 1 at 6 and 16.
    return spec.errorEvery > 0 && (channel * 100003 + k + 1) % spec.errorEvery == 0;
}

QString TFakeLogServer::mrvValue(const MrvSpec &spec, int channel, int k)
{
    // Two decimals here: 120507 becomes "1205.07".
    const quint32 v = mix(quint32(channel + 11), quint32(k)) % 1000000u;
    return QStringLiteral("%1.%2").arg(v / 100).arg(v % 100, 2, 10, QLatin1Char('0'));
}

QByteArray TFakeLogServer::mrvDocument(const MrvSpec &spec, const QDateTime &from, const QDateTime &to)
{
    QByteArray doc;
    doc.reserve(spec.readings * 48 + 1024);
    doc += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<StationDataList>\n  <StationData stationId=\""
           + spec.stationId.toUtf8() + "\" name=\"" + spec.stationName.toHtmlEscaped().toUtf8()
           + "\" timezone=\"+01:00\">\n";
    for (int c = 0; c < spec.channels.size(); ++c) {
        // Channels beyond the end of the name list are numbered from 1, and those beyond the unit
        // list get "mm".
        const QByteArray name = c < spec.channelNames.size() ? spec.channelNames.at(c).toUtf8()
                                                             : "Channel " + QByteArray::number(c + 1);
        const QByteArray unit = c < spec.units.size() ? spec.units.at(c).toUtf8() : QByteArray("mm");
        doc += "    <ChannelData name=\"" + name
               + (spec.spellChannelIdUpper ? "\" channelID=\"" : "\" channelId=\"") + spec.channels.at(c).toUtf8()
               + "\" unit=\"" + unit + "\">\n      <Values>\n";
        const int count = mrvReadingsOfChannel(spec, c);
        for (int k = 0; k < count; ++k) {
            const QDateTime time = mrvTime(spec, k);
            // Both bounds are inclusive, and an invalid one leaves its side open. Skipped readings
            // still use up their index, so a reading has the same value whatever period is asked
            // for.
            if ((from.isValid() && time < from) || (to.isValid() && time > to))
                continue;
            const QByteArray t = time.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1();
            if (mrvErrored(spec, c, k))
                doc += "        <VT t=\"" + t + "\" errorcode=\"17\">0</VT>\n";
            else
                doc += "        <VT t=\"" + t + "\">" + mrvValue(spec, c, k).toLatin1() + "</VT>\n";
        }
        doc += "      </Values>\n    </ChannelData>\n";
    }
    doc += "  </StationData>\n</StationDataList>\n";
    return doc;
}

QByteArray TFakeLogServer::defaultEventsDocument()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EventList>\n"
                             "  <Event t=\"2024-03-04T00:05:00\" type=\"PowerOn\">Power on</Event>\n"
                             "  <Event t=\"2024-03-05T12:00:00\" type=\"Door\">Opened</Event>\n"
                             "</EventList>\n");
}

QByteArray TFakeLogServer::eventsBetween(const QByteArray &document, const QDateTime &from, const QDateTime &to)
{
    static const QByteArray start = "<Event t=\"";
    static const QByteArray end = "</Event>";
    QByteArray kept = document;
    for (int at = kept.indexOf(start); at >= 0; at = kept.indexOf(start, at)) {
        const int close = kept.indexOf(end, at);
        const QDateTime t = QDateTime::fromString(QString::fromLatin1(kept.mid(at + start.size(), 19)),
                                                  QStringLiteral("yyyy-MM-ddThh:mm:ss"));
        // fromString() gives local time. The same date and clock time are taken as UTC to compare
        // with the bounds, which are UTC as well.
        const QDateTime time(t.date(), t.time(), Qt::UTC);
        if (close < 0 || !((from.isValid() && time < from) || (to.isValid() && time > to))) {
            // Steps past the start of a kept event; otherwise the search would find the same one
            // again.
            ++at;
            continue;
        }
        int cut = close + end.size();
        while (cut < kept.size() && (kept.at(cut) == '\n' || kept.at(cut) == ' '))
            ++cut; // the event's line goes with it
        // The event's own indentation is removed too, and the search resumes where the cut was
        // made.
        int begin = at;
        while (begin > 0 && kept.at(begin - 1) == ' ')
            --begin;
        kept.remove(begin, cut - begin);
        at = begin;
    }
    return kept;
}

QByteArray TFakeLogServer::zlibStream(const QByteArray &bytes)
{
    // qCompress puts the uncompressed length (four bytes, big-endian) before the zlib stream.
    return qCompress(bytes, 6).mid(4);
}

void TFakeLogServer::reply(const QByteArray &command, const QByteArray &body)
{
    if (!m_station)
        return;
    TFakeStation::Reply r(delivery.echo ? command + "\r\n" + body : body);
    // Positions count from the start of the whole reply, so an echoed command and its line end are
    // included.
    r.splitAt = delivery.splitAt;
    if (delivery.chunkBytes > 0) {
        // A 250-byte reply in chunks of 100 is cut at 100 and 200; no cut is made at the very end.
        for (int at = delivery.chunkBytes; at < r.bytes.size(); at += delivery.chunkBytes)
            r.splitAt << at;
    }
    if (delivery.cutAfterEtx) {
        // Cuts behind an ETX that has more bytes after it, so that what follows the end mark comes
        // as a separate piece.
        for (int at = r.bytes.indexOf('\x03'); at >= 0 && at + 1 < r.bytes.size(); at = r.bytes.indexOf('\x03', at + 1))
            r.splitAt << at + 1;
        // Chunk cuts and ETX cuts may be out of order or coincide. They are sorted first because
        // std::unique drops just neighbouring duplicates.
        std::sort(r.splitAt.begin(), r.splitAt.end());
        r.splitAt.erase(std::unique(r.splitAt.begin(), r.splitAt.end()), r.splitAt.end());
    }
    r.pieceDelayMs = delivery.pieceDelayMs;
    r.delayMs = delivery.prepareMs;
    int logs = 0; // the log requests so far, an MRV events request not counted
    for (const QByteArray &c : qAsConst(logCommands))
        logs += c.contains("infozip") ? 0 : 1;
    // The callers record a log command before replying, so the current one is already counted:
    // with cutFrom 2 the first log is delivered whole and the second is cut.
    if (delivery.cutAfter >= 0 && logs >= delivery.cutFrom && !command.contains("infozip"))
        r.closeAfter = delivery.cutAfter;
    m_station->send(r);
}

bool TFakeLogServer::handle(const QByteArray &command)
{
    // Four ESC or four CAN bytes in a row are an abort. It is counted even when the settings say
    // to ignore it; then the queued bytes simply stay queued.
    if (command.contains("\x1b\x1b\x1b\x1b") || command.contains("\x18\x18\x18\x18")) {
        ++aborts;
        if (!delivery.ignoreAbort && m_station)
            bytesDroppedByAbort += m_station->dropQueued();
        return true;
    }
    if (command == "!LOG MEASUREMENT FORMAT") {
        ++formatRequests;
        if (m_station)
            m_station->send(TFakeStation::etx(measurementFormat + "\r\n"));
        return true;
    }
    if (command == "!LOG" || command.startsWith("!LOG ")) {
        logCommands << command;
        const QList<QByteArray> words = command.split(' ');
        const bool text = words.contains("NY");
        // The whole command is the key, so a repeated request gets the same bytes even if the log
        // spec has changed since. An unknown command, or one stored with an empty body, is
        // generated afresh.
        QByteArray body = reuseLogs ? m_logsGiven.value(command) : QByteArray();
        if (body.isEmpty())
            body = logText(log, !words.contains("NH"), !words.contains("NE"), words.contains("FE"));
        if (reuseLogs)
            m_logsGiven.insert(command, body);
        // With "NY" the log comes as text closed by an ETX; without it the log goes by YModem.
        if (text)
            reply(command, (delivery.startEtx ? QByteArray("\x03") : QByteArray()) + body + '\x03' + delivery.afterEnd);
        else
            startYModem(command, body);
        return true;
    }
    if (command.startsWith("!GET /F ")) {
        logCommands << command;
        // In "!GET /F system" the name is word 2. Another name, or none, selects the ordinary log.
        const QByteArray file = command.split(' ').value(2);
        const LogSpec &spec = file == "system" ? systemLog : log;
        reply(command, logText(spec, false, true, false) + '\x03' + delivery.afterEnd);
        return true;
    }
    if (command.startsWith("!data plovexml getzip") || command.startsWith("!data plovexml infozip")) {
        logCommands << command;
        const bool events = command.contains("infozip");
        // The logger serves what it logged between the two times the command names.
        const QList<QByteArray> words = command.split(' ');
        // Words 3 and 4 hold the period, as in "!data plovexml getzip 20240301000000
        // 20240302000000". A missing or unreadable time becomes an invalid one, which the filters
        // take as no limit.
        const auto bound = [&words](int i) {
            const QDateTime t = QDateTime::fromString(QString::fromLatin1(words.value(i)),
                                                      QStringLiteral("yyyyMMddhhmmss"));
            return t.isValid() ? QDateTime(t.date(), t.time(), Qt::UTC) : QDateTime();
        };
        const QDateTime from = bound(3);
        const QDateTime to = bound(4);
        QByteArray doc = events ? eventsBetween(mrv.eventsDocument.isEmpty() ? defaultEventsDocument()
                                                                              : mrv.eventsDocument, from, to)
                                : mrvDocument(mrv, from, to);
        QByteArray compressed;
        // Events are compressed properly whatever the spec says; the damaged bodies apply to
        // readings alone.
        switch (events ? MrvSpec::Zlib : mrv.body) {
        case MrvSpec::Zlib:
            compressed = zlibStream(doc);
            break;
        case MrvSpec::NotZlib:
            compressed = doc;
            break;
        case MrvSpec::Truncated:
            compressed = zlibStream(doc);
            // Keeps two thirds, so the stream starts well and ends too early.
            compressed.truncate(compressed.size() * 2 / 3);
            break;
        case MrvSpec::BadXml:
            // The closing tag no longer matches its opening one. Decompression still succeeds, and
            // the error shows when the XML is parsed.
            doc.replace("</Values>", "</Valuez>");
            compressed = zlibStream(doc);
            break;
        }
        const QByteArray head = mrv.headerText + kHeaderEnd + compressed;
        // A negative delay puts the end mark in the same reply as the data. From 0 up it is sent
        // as a second reply, which the delivery settings for cuts and echo do not touch.
        if (mrv.doneDelayMs < 0) {
            reply(command, head + kDone + delivery.afterEnd);
        } else {
            reply(command, head);
            TFakeStation::Reply done(kDone + delivery.afterEnd);
            done.delayMs = mrv.doneDelayMs;
            if (mrv.doneSplit > 0)
                done.splitAt << mrv.doneSplit;
            // Keeps at least 1 ms between the two parts of a split end mark, even when the delay
            // is 0.
            done.pieceDelayMs = qMax(mrv.doneDelayMs, 1);
            m_station->send(done);
        }
        return true;
    }
    return false;
}

void TFakeLogServer::startYModem(const QByteArray &command, const QByteArray &log)
{
    // The folder is made once, with a unique name so that parallel test runs do not meet, and is
    // reused until the destructor removes it.
    if (m_workDir.isEmpty()) {
        m_workDir = QDir::tempPath() + QStringLiteral("/fakelog-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QDir().mkpath(m_workDir);
    }
    QFile file(m_workDir + QStringLiteral("/station.log"));
    if (!file.open(QIODevice::WriteOnly) || file.write(log) != log.size())
        return;
    // Closing writes out buffered bytes before the sender process opens the file.
    file.close();
    m_sbLog.clear();
    m_ymodemReceived.clear();
    // The station announces the transfer with an ETX; then lrzsz's sender speaks YModem on the same link.
    reply(command, QByteArray("\x03"));
    // From here on the client's bytes are protocol answers for the sender, not commands, and are
    // also kept for tests to look at.
    m_station->setRawHandler([this](const QByteArray &bytes) {
        m_ymodemReceived += bytes;
        m_sb.write(bytes);
    });
    m_sb.setWorkingDirectory(m_workDir);
    // -k asks for 1024-byte blocks and -q silences progress output. The working directory set
    // above lets the file be given by its bare name.
    m_sb.start(QStringLiteral("sb"), {QStringLiteral("-q"), QStringLiteral("-k"), QStringLiteral("station.log")});
}

void TFakeLogServer::endYModem()
{
    // An empty handler gives the link back to the command handler.
    if (m_station)
        m_station->setRawHandler({});
}
