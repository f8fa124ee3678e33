#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

#include <functional>

class TFakeStation;

// A station of the older Kyrex family for the fake station: its replies as literal bytes (each ended by ETX on the
// wire; the *Text() forms without it, as the command client hands them over), and a setup the station keeps:
// "!SETUP DEFAULT" empties it, "!KEY=value" sets one key (the key upper-cased, as the station files it),
// "!SETUP NONDEFAULT" lists what it holds, one "!KEY=value" line each, in key order. "!RECORDING=ON" and
// "!RECORDING=OFF" switch the recording state that the status reports; "!MEAS" measures.
//
// install() teaches a fake station "!", "!VER", "!STATUS", "!LAST", "!MEAS", the setup commands and the
// telemetry commands. The object
// must outlive the station's use of it.
class TFakeKyrexDialect
{
public:
    void install(TFakeStation &station);

    // "Tavrin Kyrex Version 1.72 Boot 1.05": main 1072, boot 1005.
    static QByteArray versionText();
    // A full status naming a modem ("GPRS" gives a GPRS GC864 modem type; empty names none), recording on or off.
    static QByteArray statusText(const QByteArray &modem, bool recording);
    // M1 "Stage" 3.41? and M3 "Air Temp" 21.5 with an alarm text.
    static QByteArray lastText();

    QByteArray version = versionText();
    QByteArray modem = "GPRS GC864";
    bool recording = true;
    QMap<QByteArray, QByteArray> setup{{"STATION NAME", "Creek 4"}}; // upper-case key -> value
    QList<QByteArray> setCommands;      // every "!KEY=value" received, in order
    // The telemetry commands and their replies ("!TXNOW SMS <n>" is answered as well).
    QMap<QByteArray, QByteArray> telemetryReplies{
        {"!STATUS TX", "Modem: GPRS GC864 registered\r\nTx good/bad: 3/0\r\n"},
        {"!TXNOW", "Transmitting now\r\n"},
        {"!TXLISTEN 3600", "Listening for 3600 s\r\n"},
        {"!TXMSG", "Checking messages\r\n"},
        {"!TXBUF", "M1 Stage,3.41,2024/05/01 10:00:00\r\n"},
        {"!STATUS 0", "Status cleared\r\n"},
    };
    // Measurement commands. "!M<n> LAST" answers lastReplies[n] (none: an empty line); "!M<n> MEAS" answers
    // measReplies[n] (none: "M<n> Stage, 4.20, 2024/05/01 10:05:00") after measDelayMs; "!M<n> = v" answers
    // calibrateReply and, unless that reply starts with "Error", sets the offset to offsetAfterCalibration;
    // "!M<n> Offset" answers offsetReply when set, otherwise " <offset>". Each is recorded in measurementCommands.
    QMap<int, QByteArray> lastReplies;
    QMap<int, QByteArray> measReplies;
    int measDelayMs = 0;
    QByteArray calibrateReply = "Calibrated\r\n";
    QByteArray offsetAfterCalibration = "1.250000";
    QByteArray offsetReply;
    QByteArray offset = "0.000000";
    QList<QByteArray> measurementCommands;
    // Sees every command first (further commands, such as "!UPG"); true when it answered.
    std::function<bool(const QByteArray &command)> extraHandler;
};
