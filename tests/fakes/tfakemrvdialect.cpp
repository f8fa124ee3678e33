/*
 * Gives a TFakeStation the command set of the MRV logger. install() registers fixed replies and a
 * command handler that works out the other answers, passing unknown commands to the handler that
 * was there before. The configuration file in setup is the central state: an accepted upload
 * replaces it, and station number, channels and reports are read from it again for each answer.
 * Commands that announce a file switch the link to raw bytes until that many have arrived. The
 * installed callbacks use this object, so it must outlive them.
 */
#include "tfakemrvdialect.h"

#include "tfakemrvconfig.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include <zlib.h>

#include <functional>
#include <limits>
#include <memory>

namespace {

// Takes the next size raw bytes off the link, hands them to done and goes back to commands.
void receiveRaw(TFakeStation &station, int size, const std::function<void(const QByteArray &)> &done)
{
    // Shared, because copies of the handler must all append to one buffer, and a lambda's own
    // captures are const when it is called.
    auto received = std::make_shared<QByteArray>();
    station.setRawHandler([&station, size, received, done](const QByteArray &bytes) {
        received->append(bytes);
        if (received->size() < size)
            return;
        // Resetting the handler destroys this lambda: keep what it still needs first.
        const QByteArray upload = received->left(size);
        const std::function<void(const QByteArray &)> then = done;
        // Commands are restored before the callback runs, so the callback may itself start another
        // transfer. Bytes beyond the announced size are not passed on.
        station.setRawHandler({});
        then(upload);
    });
}

// Already ends with the prompt, so replies built with it add no terminator.
const QByteArray kDone = "\r\nDONE\r\n\r\n>";

// XML attribute text: the five characters that cannot stand as they are.
QByteArray escaped(QByteArray text)
{
    // The ampersand must go first: replaced later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;")
        .replace('\'', "&apos;");
}
} // namespace

namespace {
quint32 u32At(const QByteArray &file, int offset)
{
    // An offset outside the file reads as 0, which is neither the end mark nor the text tag, so
    // callers can follow offsets from the file without a check of their own.
    return offset >= 0 && offset + 4 <= file.size() ? qFromLittleEndian<quint32>(file.constData() + offset) : 0;
}

// The offset of the payload of that text value (after its tag and count), or -1.
int textPayloadAt(const QByteArray &file, quint32 functionCode, quint32 paramNumber, int *count)
{
    // Only instance 1 is considered, and the first matching entry decides: if its value is not a
    // text or runs past the end of the file, the result is -1 without a further search. Test the
    // returned offset before using count, which may have been written even then.
    for (int at = 256; at + 20 <= file.size(); at += 20) {
        const quint32 code = u32At(file, at);
        if (code == 0xFFFFFFFF)
            break;
        if (code != functionCode || u32At(file, at + 4) != 1 || u32At(file, at + 12) != paramNumber)
            continue;
        const int value = int(u32At(file, at + 16));
        if (u32At(file, value) != 10)
            return -1;
        *count = int(u32At(file, value + 4));
        return value + 8 + *count <= file.size() ? value + 8 : -1;
    }
    return -1;
}
} // namespace

// Writes the byte 01, the seed's index and then the text XORed with a running key. The key starts
// as the seed and doubles with each byte, modulo 255 from 128 on: 100 is followed by 200, then 400
// % 255 = 145, then 290 % 255 = 35. The text has no influence on the key, so descrambled() gets it
// back by running the same sequence. seedIndex must be a valid index into scrambleSeeds.
QByteArray TFakeMrvDialect::scrambled(const QByteArray &plain, int seedIndex) const
{
    QByteArray out("\x01");
    out.append(char(seedIndex));
    quint8 state = quint8(scrambleSeeds.at(seedIndex));
    for (char c : plain) {
        out.append(char(quint8(c) ^ state));
        state = state < 128 ? quint8(state * 2) : quint8((state * 2) % 255);
    }
    return out;
}

QByteArray TFakeMrvDialect::descrambled(const QByteArray &payload) const
{
    // Two bytes are marker and index alone, so the scrambled form of an empty text comes back
    // empty, just as a wrong marker or an unknown index does.
    if (payload.size() < 3 || payload.at(0) != '\x01' || quint8(payload.at(1)) >= scrambleSeeds.size())
        return QByteArray();
    quint8 state = quint8(scrambleSeeds.at(payload.at(1)));
    QByteArray out;
    for (int i = 2; i < payload.size(); ++i) {
        out.append(char(quint8(payload.at(i)) ^ state));
        state = state < 128 ? quint8(state * 2) : quint8((state * 2) % 255);
    }
    return out;
}

// Gives the bytes as stored, neither cut at a NUL nor descrambled. An empty result can mean a
// missing value as well as one with a count of 0.
QByteArray TFakeMrvDialect::textPayload(const QByteArray &file, quint32 functionCode, quint32 paramNumber)
{
    int count = 0;
    const int at = textPayloadAt(file, functionCode, paramNumber, &count);
    return at < 0 ? QByteArray() : file.mid(at, count);
}

QByteArray TFakeMrvDialect::withTextPayload(const QByteArray &file, quint32 functionCode, quint32 paramNumber,
                                            const QByteArray &payload)
{
    int count = 0;
    const int at = textPayloadAt(file, functionCode, paramNumber, &count);
    // The new payload must have exactly the stored length. Entries point to their values by
    // absolute offset, so a shift by even one byte would misplace those that follow.
    if (at < 0 || count != payload.size())
        return QByteArray();
    QByteArray out = file;
    out.replace(at, count, payload);
    // CRC-32 (zlib's) of the file's total size with the CRC field (offset 48) set to FF FF FF FF.
    const int total = int(u32At(out, 12));
    // The checksum covers its own field, so the field has to hold FF bytes before the sum is
    // taken, and the result is written last.
    out.replace(48, 4, QByteArray(4, '\xFF'));
    const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef *>(out.constData()), uInt(total)));
    qToLittleEndian<quint32>(crc, out.data() + 48);
    return out;
}

// The GPS heading is also a landmark: diagnosisReportFromSetup() searches for it to place its
// lines, so keep the two in step.
QByteArray TFakeMrvDialect::diagnosisReport()
{
    return "*****SYSTEM INFO *****\r\n"
           "Uptime: 3d 04:12:55\r\n"
           "Supply voltage: 3.61 V\r\n"
           "*****MODEM INFO *****\r\n"
           "Modem: LTE Cat M1/NB2\r\n"
           "IMEI: 866349041234567\r\n"
           "Operator: Bergwerk Mobil (26201)\r\n"
           "Signal: -71 dBm\r\n"
           "Registration: home network\r\n"
           "*****GPS INFO *****\r\n"
           "Fix: none\r\n";
}

QByteArray TFakeMrvDialect::diagnosisReportFromSetup() const
{
    // Parsed anew on each call, so an accepted upload shows in the next report.
    const TFakeMrvConfig config = TFakeMrvConfig::read(setup);
    QByteArray report = diagnosisReport();
    const QByteArray lines = "APN: " + config.apn + "\r\nRoaming: " + QByteArray::number(config.roaming) + "\r\n";
    // Inserting before the GPS heading puts the lines at the end of the modem section.
    report.insert(report.indexOf("*****GPS INFO"), lines);
    return report;
}

QByteArray TFakeMrvDialect::defaultSetup()
{
    return setupFile(QStringLiteral("fakelogger.bin"));
}

QByteArray TFakeMrvDialect::setupFile(const QString &name)
{
    // Written field by field from the file format (makefakelogger.py beside it), not by the program's encoder.
    QFile file(QStringLiteral(QUILLMAR_SOURCE_DIR "/tests/files/mrv/") + name);
    // qFatal() ends the process, so a missing file stops the tests here instead of surfacing later
    // as an empty setup.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The fake MRV logger's configuration file is missing: %s", qPrintable(file.fileName()));
    return file.readAll();
}

TFakeMrvDialect::TFakeMrvDialect()
    : setup(defaultSetup())
{
    // The order matters, as systemInfoReply() sends the entries in it. "<config>" and "<now>" are
    // never sent as they stand: systemInfoValue() replaces them at the time of asking.
    systemInfo = {{"device", "lumeDax1000"},
                  {"serial", "LD1-000123"},
                  {"systemlen", "12500"},
                  {"version", "1.2.300"},
                  {"compile", "01/06/26 12:00:00"},
                  {"blversion", "1.0.5"},
                  {"blcompile", "01/01/26 08:00:00"},
                  {"sondeserial", "S-4711"},
                  {"sondeversion", "2.1"},
                  {"sonderange", "1"},
                  {"ref", "R-17"},
                  {"sondemode", "0"},
                  {"stationid", "<config>"},
                  {"stationname", "<config>"},
                  {"datetime", "<now>"},
                  {"dbstart", "20260101000000"},
                  {"battery", "3.61 V"},
                  {"batWarn", "none"}};
    // What the default channels measure: the supply voltage and signal strength the reports above name.
    values = {{"0001", "1.250"}, {"0002", "8.50"}, {"UBAT", "3.61"}, {"PBAT", "125"}, {"RSSI", "-71"}};
}

QByteArray TFakeMrvDialect::systemInfoValue(const QByteArray &key) const
{
    for (const auto &entry : systemInfo) {
        if (entry.first != key)
            continue;
        if (entry.second == "<now>")
            return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1();
        if (entry.second != "<config>")
            return entry.second;
        const TFakeMrvConfig config = TFakeMrvConfig::read(setup);
        // A file without a station number falls back on stationId. The name has no such fallback,
        // and an entry with another key marked "<config>" would get the name too.
        if (key == "stationid")
            return config.stationNumber.isEmpty() ? stationId : config.stationNumber;
        return config.stationName;
    }
    return QByteArray();
}

QList<TFakeMrvDialect::Reading> TFakeMrvDialect::currentReadings() const
{
    // Explicit readings replace the configured channels as a whole; the two are not merged.
    // Without them, each channel of the setup takes its value from the values table by channel
    // number, or "0" if it has none there.
    if (!readings.isEmpty())
        return readings;
    QList<Reading> current;
    for (const TFakeMrvConfig::Channel &c : TFakeMrvConfig::read(setup).channels)
        current.append({c.number, c.name, c.unit, values.value(c.number, "0"), QByteArray()});
    return current;
}

// A known key is changed in place and so keeps its position in the reply; a new one goes to the
// end.
void TFakeMrvDialect::setSystemInfo(const QByteArray &key, const QByteArray &value)
{
    for (auto &entry : systemInfo) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    systemInfo.append({key, value});
}

QByteArray TFakeMrvDialect::systemInfoReply() const
{
    QByteArray reply;
    for (const auto &entry : systemInfo)
        reply += entry.first + '=' + systemInfoValue(entry.first) + "\r\n";
    if (reportsFromSetup) {
        const QList<QByteArray> names = TFakeMrvConfig::read(setup).transmissions;
        // Runs are keyed from 1, the names from 0: names.at(0) goes out as "TX1" with run 1. The
        // number is the position in the list, not the module's instance in the file. A
        // transmission that has not run gets a default TxRun.
        for (int i = 0; i < names.size(); ++i) {
            const TxRun run = m_txRuns.value(i + 1);
            reply += "TX" + QByteArray::number(i + 1) + '=' + names.at(i) + ";ip;" + QByteArray::number(run.good)
                + ';' + QByteArray::number(run.bad) + ';' + run.time + ';' + run.result + "\r\n";
        }
    }
    return reply + '>';
}

QByteArray TFakeMrvDialect::dataReply(bool instantaneous, const QByteArray &channel) const
{
    // An empty answer lacks even the XML frame, unlike one for an unknown channel, which still
    // names the station.
    if (dataContent == DataContent::Empty)
        return kDone;
    const QByteArray time = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1();
    const QByteArray element = instantaneous ? "VInst" : "VT";
    QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<StationDataList><StationData stationId=\""
        + escaped(systemInfoValue("stationid")) + "\">";
    for (const Reading &r : currentReadings()) {
        const bool asked = channel.isEmpty() || r.channelId == channel;
        // OtherChannel turns the filter round: asked for 0001, the reply holds the other channels.
        // Without a channel in the command every reading counts as asked for, so none is sent.
        if (dataContent == DataContent::OtherChannel ? asked : !asked)
            continue;
        doc += "<ChannelData name=\"" + escaped(r.name) + "\" channelId=\"" + escaped(r.channelId) + "\" unit=\""
            + escaped(r.unit) + "\"><Values><" + element + " t=\"" + time + '"';
        if (!r.errorCode.isEmpty())
            doc += " errorcode=\"" + escaped(r.errorCode) + '"';
        doc += '>' + r.value + "</" + element + "></Values></ChannelData>";
    }
    doc += "</StationData></StationDataList>";
    // Drops the last third, so 900 bytes become 600 and the closing tags are lost. The DONE line
    // still follows, so the transfer looks complete and only the XML is broken.
    if (dataContent == DataContent::Malformed)
        doc.chop(doc.size() / 3);
    return doc + kDone;
}

void TFakeMrvDialect::install(TFakeStation &station)
{
    // The wake-up after a connect, and the word that ends a session.
    station.addReply("cd", TFakeStation::Reply(terminator));
    station.addReply("quit", TFakeStation::Reply(terminator));
    // What the Diagnostics tab sends: enough of an answer to try its buttons.
    station.addReply("!diagnosis read system", TFakeStation::Reply(diagnosisReport() + terminator));
    station.addReply("!diagnosis read all", diagnosisReport() + kDone);
    station.addReply("!db erase", "database erased" + kDone);
    station.addReply("!system powerconsumption reset", "power consumption reset" + kDone);
    // The new time is acknowledged but not kept: an entry marked "<now>" goes on giving the real
    // UTC clock.
    station.addPatternReply(QRegularExpression(QStringLiteral("^!time set \\d{14}$")), "OK" + kDone);
    // May be empty, which is why it is tested before the call at the end of the handler.
    const TFakeStation::CommandHandler previous = station.commandHandler();
    // A logger restarting after a flash takes no connection.
    QObject::connect(&station, &TFakeStation::clientConnected, &station, [this, &station] {
        // handleFirmware() sets this time. Until then a client does get its connection, but loses
        // it at once.
        if (QDateTime::currentMSecsSinceEpoch() < m_downUntilMs)
            station.closeClient();
    });
    station.setCommandHandler([this, &station, previous](const QByteArray &command) {
        // Both return false only for commands that are not theirs, so a refused or unanswered one
        // does not fall through to the branches below.
        if (handleFirmware(station, command) || handleSystemLength(station, command))
            return true;
        if (reportsFromSetup && command == "!diagnosis read system") {
            station.send(TFakeStation::Reply(diagnosisReportFromSetup() + terminator));
            return true;
        }
        if (command == "!system info") {
            // Starting from the shape keeps its delivery settings; only the bytes are made afresh
            // for each request.
            TFakeStation::Reply reply = systemInfoShape;
            reply.bytes = systemInfoBody.isEmpty() ? systemInfoReply() : systemInfoBody + terminator;
            station.send(reply);
            return true;
        }
        static const QRegularExpression ipcomm(QStringLiteral("^!communication ipcomm (start|execute|result) \\d+$"));
        const QRegularExpressionMatch ipcommMatch = ipcomm.match(QString::fromLatin1(command));
        if (ipcommMatch.hasMatch()) {
            ipcommCommands << command;
            QByteArray body = ipcommStartReply;
            if (ipcommMatch.captured(1) == QLatin1String("result")) {
                // Results are handed out in order and the last one repeats: with two of them,
                // successive requests get index 0, 1, 1, 1. The counter is shared by all
                // transmission numbers.
                body = ipcommResults.isEmpty() ? QByteArray("no result")
                                               : ipcommResults.at(qMin(m_ipcommResultsGiven, ipcommResults.size() - 1));
                ++m_ipcommResultsGiven;
                static const QByteArray end("transmission trigger end: ");
                if (body.contains(end)) {
                    // The number that ends the command picks the run, with the same count from 1
                    // that systemInfoReply() uses.
                    TxRun &run = m_txRuns[command.mid(command.lastIndexOf(' ') + 1).toInt()];
                    run.result = body.mid(body.indexOf(end) + end.size()).trimmed();
                    // Only a result of exactly "OK" after trimming counts as good; other text
                    // after the end phrase counts as bad.
                    ++(run.result == "OK" ? run.good : run.bad);
                    run.time = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1();
                }
            }
            station.send(TFakeStation::Reply(body + kDone));
            return true;
        }
        // The SMS test: any number, also none (the logger checks it, not this fake).
        if (command.startsWith("!communication sms start ") || command == "!communication sms start") {
            smsCommands << command;
            TFakeStation::Reply reply(smsStartReply + kDone);
            // The late message belongs to a test that has started, so a start reply with an error
            // goes out alone.
            if (!smsStartReply.contains("ERROR")) {
                reply.lateBytes = smsDoneBytes;
                reply.lateDelayMs = smsDoneMs;
            }
            station.send(reply);
            return true;
        }
        // The channel is optional. Left out, its capture is empty, and dataReply() takes that as a
        // request for all channels.
        static const QRegularExpression data(QStringLiteral("^!data plovexml (meas|inst)(?: (\\S+))?$"));
        const QRegularExpressionMatch dataMatch = data.match(QString::fromLatin1(command));
        if (dataMatch.hasMatch()) {
            dataCommands << command;
            TFakeStation::Reply reply = dataShape;
            reply.bytes = dataReply(dataMatch.captured(1) == QLatin1String("inst"), dataMatch.captured(2).toLatin1());
            station.send(reply);
            return true;
        }
        if (command == "!configuration readstream") {
            // The command is consumed without a reply, which lets a test run into the program's
            // timeout.
            if (!answerReadstream)
                return true;
            TFakeStation::Reply reply = readstreamShape;
            // A set sizeLine replaces the true size, so the announced length can be made to differ
            // from the bytes that follow.
            const QByteArray line = sizeLine.isEmpty() ? "size: " + QByteArray::number(setup.size()) : sizeLine;
            reply.bytes = line + terminator + setup;
            station.send(reply);
            return true;
        }
        // The third capture includes its leading blank, hence the trimming below before the value
        // is stored.
        static const QRegularExpression observer(QStringLiteral("^!observer (start|adjust|entry) (\\S+)( \\S+)?$"));
        const QRegularExpressionMatch observed = observer.match(QString::fromLatin1(command));
        if (observed.hasMatch()) {
            observerCommands << command;
            QByteArray body = observerReply;
            const QByteArray channel = observed.captured(2).toLatin1();
            if (observed.captured(1) == QLatin1String("start")) {
                body = observerStartReply.isEmpty() ? observerStartDocument(channel) : observerStartReply;
            } else if (observed.captured(1) == QLatin1String("adjust") && !observerReply.contains("ERROR")) {
                // A calibration sets the channel's measured value to the value given.
                const QByteArray value = observed.captured(3).trimmed().toLatin1();
                // Written to both places, because currentReadings() takes its values either from
                // this table or from the explicit readings.
                values.insert(channel, value);
                for (Reading &r : readings) {
                    if (r.channelId == channel)
                        r.value = value;
                }
            }
            station.send(TFakeStation::Reply(body + terminator));
            return true;
        }
        static const QRegularExpression upstream(QStringLiteral("^configuration upstream (param|full) (\\d+)$"));
        const QRegularExpressionMatch match = upstream.match(QString::fromLatin1(command));
        if (!match.hasMatch())
            return previous && previous(command);
        upstreamCommands << command;
        station.send(TFakeStation::Reply(upstreamReply));
        // The logger takes the file after its "OK" line, whether or not its prompt follows in the same write.
        if (!upstreamReply.startsWith("OK\r\n"))
            return true;
        receiveRaw(station, match.captured(2).toInt(), [this, &station](const QByteArray &bytes) {
            uploaded = bytes;
            // A logger that refuses the file keeps the setup it had.
            if (!report.contains("ERROR"))
                setup = uploaded;
            // Runs after the setup has been decided and before the report is read again, so the
            // callback sees the new setup and can still change the report that goes out.
            if (uploadTaken)
                uploadTaken();
            if (!report.isEmpty()) {
                TFakeStation::Reply answer(report);
                answer.delayMs = reportDelayMs;
                station.send(answer);
            }
        });
        return true;
    });
}

bool TFakeMrvDialect::handleFirmware(TFakeStation &station, const QByteArray &command)
{
    static const QRegularExpression firmware(QStringLiteral("^!firmware (upstream|updatedef) (\\d+)$"));
    const QRegularExpressionMatch match = firmware.match(QString::fromLatin1(command));
    if (!match.hasMatch())
        return false;
    firmwareCommands << command;
    // An empty reply stands for a logger that stays silent: the command is recorded and counts as
    // handled, but no image is awaited.
    if (firmwareReply.isEmpty())
        return true;
    station.send(TFakeStation::Reply(firmwareReply + terminator));
    // Only a logger that took the command waits for the image; the bytes are commands to any other.
    if (!firmwareReply.contains("OK") || firmwareReply.contains("ERROR"))
        return true;
    receiveRaw(station, match.captured(2).toInt(), [this, &station](const QByteArray &bytes) {
        firmwareUploaded = bytes;
        QByteArray said;
        if (afterImage == AfterImage::Answer) {
            // The texts are gathered over all replies, since the "OK" or "ERROR" that decides the
            // outcome may come in any of them.
            for (const TFakeStation::Reply &reply : qAsConst(flashReplies)) {
                station.send(reply);
                said += reply.bytes;
            }
            // A flash that was not confirmed ends here: the link stays up and the version is
            // unchanged.
            if (!said.contains("OK") || said.contains("ERROR"))
                return;
        }
        // The logger restarts (to flash, or for good): its link goes once it has said its piece.
        TFakeStation::Reply drop;
        drop.closeAfter = 0;
        station.send(drop);
        if (afterImage == AfterImage::Gone) {
            // The largest possible time keeps the check in install() true for good, so each later
            // connection is closed.
            m_downUntilMs = std::numeric_limits<qint64>::max();
            return;
        }
        // The version can change right away, although the restart is still running: clients are
        // turned away until flashDownMs has passed, so the first one admitted already reads the
        // new version.
        m_downUntilMs = QDateTime::currentMSecsSinceEpoch() + flashDownMs;
        if (!flashedVersion.isEmpty())
            setSystemInfo("version", flashedVersion);
    });
    return true;
}

// An unknown channel gives a document with the station but no channel data. A set observedValue is
// reported instead of the reading's own value, which stays as it is.
QByteArray TFakeMrvDialect::observerStartDocument(const QByteArray &channel) const
{
    const QByteArray time = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1();
    QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<PlovexML><StationData stationId=\""
        + escaped(systemInfoValue("stationid")) + "\">";
    for (const Reading &r : currentReadings()) {
        if (r.channelId != channel)
            continue;
        doc += "<ChannelData name=\"" + escaped(r.name) + "\" channelId=\"" + escaped(r.channelId) + "\" unit=\""
            + escaped(r.unit) + "\"><VInst t=\"" + time + "\">" + (observedValue.isEmpty() ? r.value : observedValue)
            + "</VInst></ChannelData>";
        // One channel is observed at a time, so a repeated channel number adds no second element.
        break;
    }
    return doc + "</StationData></PlovexML>";
}

// The system length: read in metres from the system information's "systemlen" (millimetres), and set there.
bool TFakeMrvDialect::handleSystemLength(TFakeStation &station, const QByteArray &command)
{
    if (command == "!system systemlength get") {
        // Three decimals keep the millimetres: 12500 is sent as "12.500 m".
        const double metres = systemInfoValue("systemlen").toDouble() / 1000.0;
        station.send(TFakeStation::Reply("System length is " + QByteArray::number(metres, 'f', 3) + " m" + kDone));
        return true;
    }
    // The blank is part of the prefix, so "set" without anything after it is not taken here and
    // goes on through the handler.
    if (!command.startsWith("!system systemlength set "))
        return false;
    bool ok = false;
    const double metres = command.mid(int(qstrlen("!system systemlength set "))).toDouble(&ok);
    if (!ok) {
        station.send(TFakeStation::Reply("ERROR: invalid value" + kDone));
        return true;
    }
    // Rounding is needed because the product can fall just short of a whole number: 1.005 * 1000
    // gives 1004.9999999999999, which truncation would store as 1004.
    setSystemInfo("systemlen", QByteArray::number(qRound64(metres * 1000)));
    station.send(TFakeStation::Reply("OK" + kDone));
    return true;
}
