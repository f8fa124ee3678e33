#pragma once

#include "tfakestation.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>

#include <functional>

// The MRV logger for the fake station, driven by this one table of fields. Like a logger, it answers from its
// configuration file (setup; by default the factory configuration of a logger named "Dam 3" with its five
// channels, read by TFakeMrvConfig): its system information names the station number and name the file holds,
// and its current data are those of the file's channels, each with its measured value (values).
// - "!configuration readstream": sizeLine (default "size: N" for the stored setup) and the terminator, then the
//   setup's bytes raw, all as one reply shaped by readstreamShape (chunks, gaps, a dropped link);
// - "configuration upstream param N" or "... full N": upstreamReply (one that starts with the line "OK", such as
//   "OK\r\n" or "OK\r\n>", takes the upload); then the
//   station takes N raw bytes and answers report (empty: it stays silent) reportDelayMs after the last byte;
//   the upload becomes the stored setup, served by the next readstream, unless the report refuses it ("ERROR":
//   the logger keeps the setup it had).
// - "cd" (the wake-up after a connect) and "quit" (the disconnect): the terminator;
// - "!diagnosis read system": diagnosisReport() and the terminator (a later addReply of the command replaces it);
// - "!system info": one "key=value" line per entry of systemInfo, in its order (a value "<now>" is the current
//   UTC time as "yyyyMMddhhmmss"), then the prompt; systemInfoShape shapes the reply (delay, trickle, silence);
// - "!data plovexml meas" and "!data plovexml inst", each with an optional channel number: a Plovex-ML document
//   with one value element per current reading ("VT" for meas, "VInst" for inst) of the channel asked for (all
//   without one), shaped by dataContent (as is, of another channel, empty, malformed) and dataShape, then
//   "DONE" and the prompt. The current readings are those of readings when a test lists them there (for replies
//   a logger would not give), else the configuration's channels with their values;
// - the other maintenance commands of the Diagnostics tab ("!diagnosis read all", "!db erase",
//   "!system powerconsumption reset", "!time set") answer a short text and the prompt, so a person can try the
//   tab against the fake logger; "!system systemlength get" answers "System length is <metres> m" from the
//   system information's "systemlen" (millimetres), which "!system systemlength set <metres>" changes;
// - "!communication ipcomm start N" and "!communication ipcomm execute N": ipcommStartReply and "DONE"; each
//   "!communication ipcomm result N": the next of ipcommResults (the last one again once all were given; none:
//   "no result") and "DONE". All are recorded in ipcommCommands;
// - "!communication sms start <number>" (also without a number): smsStartReply and "DONE", recorded in
//   smsCommands; unless that reply holds "ERROR", smsDoneMs later the logger speaks up again with smsDoneBytes
//   (its prompt once the message is out, or what went wrong), which a command listening then reads;
// - "!observer start <ch>": observerStartReply, or when that is empty a current-data document holding the one
//   instantaneous reading of channel <ch> (its current value, or observedValue when set; no reading for a channel
//   the logger does not have); "!observer adjust <ch> <v>" and "!observer entry <ch> <v>": observerReply. A
//   calibration ("adjust") that the logger does not refuse ("ERROR" in the reply) makes v the channel's measured
//   value; an entry records an observation and leaves the measured value. Each is followed by the terminator and
//   recorded in observerCommands;
// - "!firmware upstream N" or "!firmware updatedef N": firmwareReply and the terminator; when that holds
//   "OK" and no "ERROR", the station takes N raw bytes (firmwareUploaded) and then does as afterImage says:
//   Answer: it answers flashReplies in turn (none: it stays silent and connected); when they hold "OK" and no
//   "ERROR" it restarts to flash the image: the link drops right after the answer, no connection is taken for
//   flashDownMs, and from then on the system information reports flashedVersion (empty: the old version, as a
//   failed flash). SilentRestart: it restarts at once without a word, as after an "OK". Gone: the link drops and
//   the logger takes no connection any more.
//   An empty firmwareReply leaves the command unanswered.
// - systemInfoBody replaces the system information when it is not empty ("ERROR: system busy").
// - reportsFromSetup: "!diagnosis read system" names, at the end of its modem section, the APN and roaming mode
//   of the configuration ("APN: <apn>", "Roaming: <mode>"), and the system information also carries one status
//   line per IP transmission of the configuration, "TX<n>=<name>;ip;<good>;<bad>;<last time>;<last result>" (never sent: a time in 2000 and
//   "none"); a transmit-now result that ends the transmission ("transmission trigger end: <result>") counts as
//   one more transmission of that number, good when its result is "OK", at the time it ended.
// install() teaches a fake station these commands; what it does not take goes on to the handler in place
// before. The object must outlive the station's use of it.
class TFakeMrvDialect
{
public:
    void install(TFakeStation &station);

    static QByteArray loggerActiveReport() { return QByteArray("logger active!\r\n\r\nDONE\r\n"); }
    // The logger's diagnosis: a system section, the modem section, a GPS section.
    static QByteArray diagnosisReport();
    // The same with the configuration's APN and roaming mode in its modem section.
    QByteArray diagnosisReportFromSetup() const;

    // One reading of the logger's current data.
    struct Reading
    {
        QByteArray channelId;
        QByteArray name;
        QByteArray unit;
        QByteArray value;
        QByteArray errorCode; // empty: a good value
    };
    enum class DataContent { AsIs, OtherChannel, Empty, Malformed };

    TFakeMrvDialect();

    // The reply to "!system info" and to a data command, as the fake logger would send it now.
    QByteArray systemInfoReply() const;
    QByteArray dataReply(bool instantaneous, const QByteArray &channel) const;
    // Sets (or adds, at the end) one key of the system information.
    void setSystemInfo(const QByteArray &key, const QByteArray &value);

    QByteArray setup; // the logger's configuration file (first defaultSetup())
    QByteArray terminator = "\r\n>";
    QByteArray sizeLine;                     // empty: "size: " and the setup's length
    TFakeStation::Reply readstreamShape;     // its bytes are ignored; the other fields shape the reply
    QByteArray upstreamReply = "OK\r\n";
    QByteArray report = loggerActiveReport();
    int reportDelayMs = 0;
    bool answerReadstream = true;

    // The factory configuration of the fake logger: a logger named "Dam 3" with the five channels of a new
    // logger, as tests/files/mrv/fakelogger.bin holds it (written from the file format by makefakelogger.py).
    static QByteArray defaultSetup();
    // A configuration file of tests/files/mrv written from the file format by makefakelogger.py, by its name.
    static QByteArray setupFile(const QString &name);
    // The current readings as the logger would report them now (see the data commands above).
    QList<Reading> currentReadings() const;

    QList<QPair<QByteArray, QByteArray>> systemInfo; // key order as sent; "<config>": from the configuration
    TFakeStation::Reply systemInfoShape;              // its bytes are ignored
    QByteArray systemInfoBody;                        // not empty: sent in place of the system information
    QByteArray stationId = "0000000001";              // when the configuration names none
    QList<Reading> readings;                          // empty: the configuration's channels with their values
    QMap<QByteArray, QByteArray> values;              // measured value by channel number ("0" when none)
    DataContent dataContent = DataContent::AsIs;
    TFakeStation::Reply dataShape; // its bytes are ignored; e.g. trickleMs for a slow logger
    QList<QByteArray> dataCommands; // every data command received, in order

    QByteArray observerStartReply;      // empty: the channel's instantaneous reading
    QByteArray observedValue;           // empty: the channel's current value
    QByteArray observerReply = "OK";

    QList<QByteArray> upstreamCommands; // every upstream command received, in order
    QList<QByteArray> observerCommands; // every "!observer ..." command received, in order

    QByteArray ipcommStartReply = "OK";
    QList<QByteArray> ipcommResults;  // the replies to the result command, in turn
    QList<QByteArray> ipcommCommands; // every "!communication ipcomm ..." command received, in order
    bool reportsFromSetup = false;
    QByteArray smsStartReply = "OK";
    QByteArray smsDoneBytes = "\r\n>";
    int smsDoneMs = 3000;
    QList<QByteArray> smsCommands; // every "!communication sms start" received, in order
    QByteArray uploaded;                // the last complete upload
    std::function<void()> uploadTaken;  // called after each complete upload, before the report

    // The logger's own scrambler of secret texts, with its own table of ten starting states (unlike the
    // program's): 0x01, the seed index, then every byte xored with a state that moves on after each byte (twice
    // the state below 128, else twice the state modulo 255).
    QByteArray scrambleSeeds = QByteArray("\x21\x4C\x93\x58\xE1\x3E\x7A\x95\xC6\x0F", 10);
    QByteArray scrambled(const QByteArray &plain, int seedIndex) const;
    QByteArray descrambled(const QByteArray &payload) const;
    // The payload of the text value of parameter paramNumber of the first instance of functionCode in a
    // configuration file (read by the file's own layout); empty when there is none.
    static QByteArray textPayload(const QByteArray &file, quint32 functionCode, quint32 paramNumber);
    // The file with that payload replaced by one of the same length and its CRC-32 made right again; empty when
    // there is no such value or the lengths differ.
    static QByteArray withTextPayload(const QByteArray &file, quint32 functionCode, quint32 paramNumber,
                                      const QByteArray &payload);

    QByteArray firmwareReply = "OK";
    // The logger's acknowledgement of an image, a while after its last byte (it checks the image first).
    static TFakeStation::Reply flashAnswer(const QByteArray &bytes, int delayMs = 200)
    {
        TFakeStation::Reply reply(bytes);
        reply.delayMs = delayMs;
        return reply;
    }
    QList<TFakeStation::Reply> flashReplies{flashAnswer("OK\r\n>")};
    enum class AfterImage { Answer, SilentRestart, Gone };
    AfterImage afterImage = AfterImage::Answer;
    int flashDownMs = 0;
    QByteArray flashedVersion;
    QList<QByteArray> firmwareCommands; // every firmware command received, in order
    QByteArray firmwareUploaded;        // the bytes after the last accepted firmware command

private:
    bool handleFirmware(TFakeStation &station, const QByteArray &command);
    bool handleSystemLength(TFakeStation &station, const QByteArray &command);
    QByteArray observerStartDocument(const QByteArray &channel) const;
    QByteArray systemInfoValue(const QByteArray &key) const;
    qint64 m_downUntilMs = 0;
    int m_ipcommResultsGiven = 0;
    // What the logger knows of its IP transmissions' last runs, by number.
    struct TxRun
    {
        int good = 0;
        int bad = 0;
        QByteArray time = "20000101000000";
        QByteArray result = "none";
    };
    QMap<int, TxRun> m_txRuns;
};
