#pragma once

#include "tfakestation.h"

#include <QByteArray>
#include <QList>

// The MRV logger's setup transfer for the fake station, driven by this one table of fields:
// - "!configuration readstream": sizeLine (default "size: N" for the stored setup) and the terminator, then the
//   setup's bytes raw, all as one reply shaped by readstreamShape (chunks, gaps, a dropped link);
// - "configuration upstream param N" or "... full N": upstreamReply ("OK\r\n" takes the upload); then the
//   station takes N raw bytes and answers report (empty: it stays silent); the upload becomes the stored setup,
//   served by the next readstream.
// - "cd" (the wake-up after a connect): the terminator;
// - "!diagnosis read system": diagnosisReport() and the terminator (a later addReply of the command replaces it);
// - "!firmware upstream N" or "!firmware updatedef N": firmwareReply and the terminator; unless that holds
//   "ERROR", the station takes N raw bytes (firmwareUploaded) and then answers flashReplies in turn (none: it
//   stays silent). When they hold "OK" the link is down for flashDownMs (every connection dropped at once) and
//   from then on "!system info" answers flashedSystemInfo (empty: the old systemInfo, as a failed flash). An
//   empty firmwareReply leaves the command unanswered.
// - "!system info": systemInfo and the terminator, unless systemInfo is empty or systemInfoSilent is set (a
//   logger that does not come back).
// install() teaches a fake station these commands; what it does not take goes on to the handler in place
// before. The object must outlive the station's use of it.
class TFakeMrvDialect
{
public:
    void install(TFakeStation &station);

    static QByteArray loggerActiveReport() { return QByteArray("logger active!\r\n\r\nDONE\r\n"); }
    // The logger's diagnosis: a system section, the modem section, a GPS section.
    static QByteArray diagnosisReport();

    QByteArray setup = "MRV-SETUP-0123456789";
    QByteArray terminator = "\r\n>";
    QByteArray sizeLine;                     // empty: "size: " and the setup's length
    TFakeStation::Reply readstreamShape;     // its bytes are ignored; the other fields shape the reply
    QByteArray upstreamReply = "OK\r\n";
    QByteArray report = loggerActiveReport();
    int reportDelayMs = 0;
    bool answerReadstream = true;

    QList<QByteArray> upstreamCommands; // every upstream command received, in order
    QByteArray uploaded;                // the last complete upload

    QByteArray firmwareReply = "OK";
    // The logger's acknowledgement of an image, a while after its last byte (it checks the image first).
    static TFakeStation::Reply flashAnswer(const QByteArray &bytes, int delayMs = 200)
    {
        TFakeStation::Reply reply(bytes);
        reply.delayMs = delayMs;
        return reply;
    }
    QList<TFakeStation::Reply> flashReplies{flashAnswer("OK\r\n>")};
    int flashDownMs = 0;
    QByteArray systemInfo;
    QByteArray flashedSystemInfo;
    bool systemInfoSilent = false;
    QList<QByteArray> firmwareCommands; // every firmware command received, in order
    QByteArray firmwareUploaded;        // the bytes after the last accepted firmware command
    int systemInfoRequests = 0;

private:
    bool handleFirmware(TFakeStation &station, const QByteArray &command);
    qint64 m_downUntilMs = 0;
};
