#pragma once

#include <QByteArray>
#include <QList>

class TFakeStation;

// The replies of a QV3-family station, as literal bytes, for the fake station and for parser tests. Every reply
// ends with the ETX byte that ends the family's replies on the wire; the *Text() forms are the same replies
// without it, as the command client hands them over.
//
// install() teaches a fake station the family's commands: the wake-up "!", "!VER", "!STATUS", "!TX",
// "!SCRIPTTASK", "!LAST", "!NEXT", "!STATUS GPS", "!GPS SYNC", "!STATUS CELL", "!SMS SEND <number>",
// "!STATUS IRIDIUM" and "!IRIDIUM MSG CHECK". Like a logger, it tells one story: its status counts M1 "Stage"
// and M3 "Air Temp", the measurements "!LAST" reports and setupText() switches on. useSetup() makes it a station
// with another setup, whose status, "!LAST", "!NEXT" and "!SETUP NONDEFAULT" then follow
// that setup.
class TFakeQV3Dialect
{
public:
    static void install(TFakeStation &station);

    // "Quavon 3 Version 8.28 revision 3432": firmware 8.28 r3432.
    static QByteArray versionText();
    // Recording on, station "Weir 7", station time 2024/01/01 10:00:00, recording since 2023/12/01 00:00:00,
    // activeCount measurements active (by default the two of setupText()), no alarm, battery 12.9V and 12.1V under load, and an error block of one heading
    // and two errors followed by an empty line and a further line.
    static QByteArray statusText(int activeCount = 2);
    // TX1 "GOES 300" "Scheduled", TX2 "Iridium" "Next Tx: 12:00:00", and an SMS line.
    static QByteArray txText();
    // S1 and S2 with their names and states.
    static QByteArray scriptTaskText();
    // M1 "Stage" 3.20 "High", M3 "Air Temp" 21.5: "!LAST" with setupText().
    static QByteArray lastText();
    // M1 and M3 next reading times: "!NEXT" with setupText().
    static QByteArray nextText();
    // A GPS status with the position 45.51, -122.68 and two satellites in view, (5, 42) and (12, 38).
    static QByteArray gpsText();
    // A cell status reporting "Cell signal: 3/5".
    static QByteArray cellText();
    // An Iridium status reporting "Iridium signal: 4/5".
    static QByteArray iridiumText();

    // The "!SETUP NONDEFAULT" text the replies above go with: "Weir 7", recording on, M1 "Stage" and M3
    // "Air Temp" on.
    static QByteArray setupText();
    // The measurements a "!SETUP NONDEFAULT" text has on ("!M<n> ACTIVE=On", any case), in number order; a later
    // line for a key overrides an earlier one.
    static QList<int> activeMeasurements(const QByteArray &setup);
    // "!LAST" for a setup: a line for each measurement it has on, named by its label ("Sense<n>" when it lists
    // none, the default); "Stage" and "Air Temp" read as in lastText(), "Battery" 12.9 and others 0.00.
    // "0 Meas Active" when none is on.
    static QByteArray lastText(const QByteArray &setup);
    // "!NEXT" for a setup: a next reading time for each measurement it has on, named as in lastText().
    static QByteArray nextText(const QByteArray &setup);
    // Makes the station report setup as its own: "!SETUP NONDEFAULT" lists it, "!STATUS" counts the measurements
    // it has on (with the other lines of statusText()), and "!LAST" and "!NEXT" list them.
    static void useSetup(TFakeStation &station, const QByteArray &setup);
};
