/*
 * Supplies the replies of a logger as texts registered with the station in advance, not worked out
 * per command. Some are fixed; the readings and next-measurement texts are derived from a setup
 * text, which setupValues() parses and activeMeasurements() reduces to the slots in use. install()
 * registers the standard set, and useSetup() then puts the replies for another setup in place of
 * the ones that depend on it.
 */
#include "tfakeqv3dialect.h"

#include "tfakestation.h"

#include <QMap>
#include <QRegularExpression>

QByteArray TFakeQV3Dialect::versionText()
{
    return QByteArray("Quavon 3 Version 8.28 revision 3432\r\n");
}

// Only the count varies. The station name and recording state are constant here, so a setup naming
// another station leaves them as they are.
QByteArray TFakeQV3Dialect::statusText(int activeCount)
{
    return QByteArray("Recording = On\r\n"
                      "Station Name=Weir 7\r\n"
                      "System Time\t2024/01/01 10:00:00\r\n"
                      "Recording since\t2023/12/01 00:00:00\r\n")
        + QByteArray::number(activeCount) + " Meas Active\r\n"
        + QByteArray("Battery 12.9V\r\n"
                      "Battery Under Load 12.1V\r\n"
                      "!!!SYSTEM ERROR!!!\r\n"
                      "Operational Errors:\r\n"
                      "SD Card Failure once at 2024/01/02 03:04:05\r\n"
                      "Modem Timeout: 3 times; first at 2024/01/01 00:00:00, last at 2024/01/03 00:00:00\r\n"
                      "\r\n"
                      "Free memory 1024 kB\r\n");
}

QByteArray TFakeQV3Dialect::txText()
{
    return QByteArray("TX1,GOES 300,Scheduled\r\n"
                      "TX2,Iridium,Next Tx: 12:00:00\r\n"
                      "SMS,Disabled\r\n");
}

QByteArray TFakeQV3Dialect::scriptTaskText()
{
    return QByteArray("S1,FlushPump,Last run 2024/03/01 11:00:00 ok\r\n"
                      "S2,SendAlarm,Disabled\r\n");
}

QByteArray TFakeQV3Dialect::lastText()
{
    return lastText(setupText());
}

QByteArray TFakeQV3Dialect::setupText()
{
    return QByteArray("!STATION NAME=Weir 7\r\n!RECORDING=On\r\n!M1 ACTIVE=On\r\n!M1 LABEL=Stage\r\n"
                      "!M3 ACTIVE=On\r\n!M3 LABEL=Air Temp\r\n");
}

// The key -> value lines of a "!SETUP NONDEFAULT" text, keys upper-cased as the station files them.
static QMap<QByteArray, QByteArray> setupValues(const QByteArray &setup)
{
    // Splits at the first '=', so a value may hold further ones. A key given twice keeps its last
    // value. Keys are upper-cased but values keep their case, so a caller that compares a value
    // must allow for that.
    QMap<QByteArray, QByteArray> values;
    for (QByteArray line : setup.split('\n')) {
        // Trimming removes the '\r' left by the split at '\n', which would otherwise end up in the
        // value.
        line = line.trimmed();
        const int eq = line.indexOf('=');
        // An '=' at index 2 or later guarantees a key of at least one character. In "!M1
        // LABEL=Stage" it is at 9, giving the 8-character key "M1 LABEL" and the value "Stage".
        if (line.startsWith('!') && eq > 1)
            values.insert(line.mid(1, eq - 1).toUpper(), line.mid(eq + 1));
    }
    return values;
}

QList<int> TFakeQV3Dialect::activeMeasurements(const QByteArray &setup)
{
    const QMap<QByteArray, QByteArray> values = setupValues(setup);
    QList<int> active;
    // Counting up returns the slots in ascending order whatever the order of the setup lines, and
    // a slot above 32 is ignored. A missing ACTIVE line yields an empty value and so counts as
    // off. setupText() gives 1 and 3.
    for (int n = 1; n <= 32; ++n) {
        if (values.value("M" + QByteArray::number(n) + " ACTIVE").toUpper() == "ON")
            active << n;
    }
    return active;
}

QByteArray TFakeQV3Dialect::lastText(const QByteArray &setup)
{
    const QMap<QByteArray, QByteArray> values = setupValues(setup);
    const QList<int> active = activeMeasurements(setup);
    // With no active slot the reply is still a line of text, whereas nextText() returns an empty
    // text in that case.
    if (active.isEmpty())
        return QByteArray("0 Meas Active\r\n");
    // What each sensor reads goes with what it measures, whichever slot it is wired to.
    const QMap<QByteArray, QByteArray> readings{{"Stage", "3.20, High, 2024/03/01 12:00:00"},
                                                {"Air Temp", "21.5, 2024/03/01 12:00:00"},
                                                {"Battery", "12.9, 2024/03/01 12:00:00"}};
    QByteArray text;
    for (int n : active) {
        const QByteArray m = "M" + QByteArray::number(n);
        // The "Sense" name stands in only when the LABEL line is missing; a LABEL line with
        // nothing after '=' gives an empty label.
        const QByteArray label = values.value(m + " LABEL", "Sense" + QByteArray::number(n));
        // The label must match a key of readings exactly, case included, or the reading is 0.00.
        // Slot 3 of setupText() becomes "M3 Air Temp, 21.5, 2024/03/01 12:00:00".
        text += m + " " + label + ", " + readings.value(label, "0.00, 2024/03/01 12:00:00") + "\r\n";
    }
    return text;
}

QByteArray TFakeQV3Dialect::nextText(const QByteArray &setup)
{
    const QMap<QByteArray, QByteArray> values = setupValues(setup);
    QByteArray text;
    for (int n : activeMeasurements(setup)) {
        const QByteArray m = "M" + QByteArray::number(n);
        text += m + " " + values.value(m + " LABEL", "Sense" + QByteArray::number(n)) + ": 2024/03/01 12:15:00\r\n";
    }
    return text;
}

// Call this after install(), which registers its own status, last and next replies and would
// replace these. All four are set from the same text so that the count, labels and slots agree;
// change them together.
void TFakeQV3Dialect::useSetup(TFakeStation &station, const QByteArray &setup)
{
    station.addReply("!SETUP NONDEFAULT", TFakeStation::etx(setup));
    station.addReply("!STATUS", TFakeStation::etx(statusText(activeMeasurements(setup).size())));
    station.addReply("!LAST", TFakeStation::etx(lastText(setup)));
    station.addReply("!NEXT", TFakeStation::etx(nextText(setup)));
}

QByteArray TFakeQV3Dialect::nextText()
{
    return nextText(setupText());
}

QByteArray TFakeQV3Dialect::gpsText()
{
    // In decimal degrees this position is 45.51 north (45 + 30/60 + 36/3600) and 122.68 west.
    return QByteArray("GPS fix 3D\r\n"
                      "Lat N 45o 30' 36\" Long W 122o 40' 48\"\r\n"
                      "Alt 52 m\r\n"
                      "Signal Quality (SatID/Signal CNo): 5/42 12/38 at 2024/03/01 12:00:00\r\n");
}

QByteArray TFakeQV3Dialect::cellText()
{
    return QByteArray("Cell modem: registered, home network\r\n"
                      "Cell signal: 3/5 bars (-87 dBm)\r\n"
                      "SMS: ready\r\n");
}

QByteArray TFakeQV3Dialect::iridiumText()
{
    return QByteArray("Iridium modem: ready\r\n"
                      "Iridium signal: 4/5 bars\r\n"
                      "Messages waiting: 0\r\n");
}

void TFakeQV3Dialect::install(TFakeStation &station)
{
    station.addReply("!", TFakeStation::etx("\r\n"));
    station.addReply("!VER", TFakeStation::etx(versionText()));
    station.addReply("!STATUS", TFakeStation::etx(statusText()));
    station.addReply("!TX", TFakeStation::etx(txText()));
    station.addReply("!SCRIPTTASK", TFakeStation::etx(scriptTaskText()));
    station.addReply("!LAST", TFakeStation::etx(lastText()));
    station.addReply("!NEXT", TFakeStation::etx(nextText()));
    station.addReply("!STATUS GPS", TFakeStation::etx(gpsText()));
    station.addReply("!GPS SYNC", TFakeStation::etx("GPS sync started\r\n"));
    station.addReply("!STATUS CELL", TFakeStation::etx(cellText()));
    station.addReply("!STATUS IRIDIUM", TFakeStation::etx(iridiumText()));
    station.addReply("!IRIDIUM MSG CHECK", TFakeStation::etx("Checking for messages\r\n"));
    // The number differs from call to call, so this reply goes by pattern. The anchors demand a
    // whole command with at least one digit, after an optional plus sign; a command without a
    // number does not match.
    station.addPatternReply(QRegularExpression(QStringLiteral("^!SMS SEND \\+?[0-9]+$")),
                            TFakeStation::etx("SMS queued\r\n"));
}
