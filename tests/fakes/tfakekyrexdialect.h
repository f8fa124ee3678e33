#pragma once

#include "tfakelogserver.h"

#include <QByteArray>
#include <QList>
#include <QMap>

#include <functional>

class TFakeStation;

// A station of the older Kyrex family for the fake station: its replies as literal bytes (each ended by ETX on the
// wire; the *Text() forms without it, as the command client hands them over), and a setup the station keeps:
// "!SETUP DEFAULT" empties it, "!KEY=value" sets one key (the key upper-cased, as the station files it),
// "!SETUP NONDEFAULT" lists what it holds, one "!KEY=value" line each, in key order. "!RECORDING=ON" and
// "!RECORDING=OFF" switch the recording state that the status reports; "!MEAS" measures. Like a logger, it
// reports what its setup says: the status counts the measurements whose "M<n> ACTIVE" is on, and "!LAST" has a
// line for each of them (named by its label) or "0 Meas Active" when none is on.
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
    // A full status naming a modem ("GPRS" gives a GPRS GC864 modem type; empty names none), recording on or off,
    // with that many active measurements.
    static QByteArray statusText(const QByteArray &modem, bool recording, int activeCount = 2);
    // M1 "Stage" 3.41? and M3 "AirTemp" 21.5 with an alarm text: "!LAST" with the setup as it starts.
    static QByteArray lastText();

    // The measurements whose "M<n> ACTIVE" is on in the setup, in number order.
    QList<int> activeMeasurements() const;
    // The label of measurement n as the setup has it.
    QByteArray labelOf(int n) const;
    // "!LAST" for the setup as it is now.
    QByteArray lastReply() const;
    // "!SETUP NONDEFAULT" for the setup as it is now; as a station record's stored setup, the program and the
    // station start in sync.
    QByteArray setupText() const;
    // Makes a log server's log this station's: lines of date, time, label, value and quality, without the units
    // column of the QV3 log ("05/01/2024,10:00:00,Stage,3.410,G"), labelled as the measurements the setup has on.
    void shapeLog(TFakeLogServer::LogSpec &spec) const;

    QByteArray version = versionText();
    QByteArray modem = "GPRS GC864";
    bool recording = true;
    // upper-case key -> value: M1 and M3 measure, as the status and "!LAST" say. A Kyrex label holds at most
    // 7 characters.
    QMap<QByteArray, QByteArray> setup{{"STATION NAME", "Creek 4"}, {"M1 ACTIVE", "On"}, {"M1 LABEL", "Stage"},
                                       {"M3 ACTIVE", "On"}, {"M3 LABEL", "AirTemp"}};
    // The reading and time fields of a measurement's "!LAST" line (none: "0.00" at the status's time).
    QMap<int, QByteArray> lastReadings{{1, "3.41?, 2024/05/01 10:00:00"}, {3, "21.5, High, 2024/05/01 10:00:00"}};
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
