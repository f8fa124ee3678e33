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
// - "!diagnosis read system": diagnosisReport() and the terminator (a later addReply of the command replaces it).
// - "!observer start <ch>": observerStartReply, or when that is empty a current-data document holding the one
//   reading observedValue of channel <ch>; "!observer adjust <ch> <v>" and "!observer entry <ch> <v>":
//   observerReply. Each is followed by the terminator and recorded in observerCommands.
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

    QByteArray observerStartReply;      // empty: the channel's document with observedValue
    QByteArray observedValue = "1.250";
    QByteArray observerReply = "OK";

    QList<QByteArray> upstreamCommands; // every upstream command received, in order
    QList<QByteArray> observerCommands; // every "!observer ..." command received, in order
    QByteArray uploaded;                // the last complete upload
};
