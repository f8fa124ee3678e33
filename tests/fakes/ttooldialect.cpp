/*
 * Loads a fake station with the replies that the station tools expect from its family. The type
 * name selects one of four branches by exact match, and a name that none of the first three knows
 * gets the last one. Fixed commands are matched as text, and clock-setting commands by pattern
 * because their argument varies.
 */
#include "ttooldialect.h"

#include "tfakestation.h"

#include <QRegularExpression>
#include <QStringList>

// The replies below spell this time out themselves, so a change here must be made in each branch
// as well.
const char *const TToolDialect::kStationClock = "2024/03/05 14:07:09";

void TToolDialect::addReplies(TFakeStation &station, const QString &type)
{
    using S = TFakeStation;
    static const QStringList kyrex{"Kyrex", "GPRSVane", "CDMAVane", "IridiumVane", "HSPAVane"};
    static const QStringList pexar{"Pexar2", "4620B", "3740", "2850"};
    if (kyrex.contains(type)) {
        station.addReply("!VER", S::etx("Kyrex Version 4.51\r\n"));
        station.addReply("!DIAG", S::etx("Resets:\t3\r\nBattery:\t12.6 V\r\n"));
        station.addReply("!ASSERT", S::etx("Assert\t0\r\n"));
        station.addReply("!TIME", S::etx("2024/03/05 14:07:09\r\nOK\r\n"));
        // The pattern needs the blank and equals sign after the word, so the plain "!TIME" read
        // keeps its own reply.
        station.addPatternReply(QRegularExpression("^!TIME = "), S::etx("OK\r\n"));
    } else if (pexar.contains(type)) {
        station.addReply("!ABOUT /C", S::etx("Pexar2 firmware 2.07\r\n"));
        station.addReply("!DIR \\Windows\\DumpFiles /c", S::etx("0 File(s)\r\n"));
        // This family reports time and date separately, the date with the month first: 03-05-2024
        // is 5 March.
        station.addReply("!time get", S::etx("The time is 14:07:09\r\n"));
        station.addReply("!DATE", S::etx("The date is 03-05-2024\r\n"));
        station.addPatternReply(QRegularExpression("^!DATE "), S::etx("OK\r\n"));
        station.addPatternReply(QRegularExpression("^!TIME "), S::etx("OK\r\n"));
    } else if (type == QLatin1String("Plovex lumeDax 1000")) {
        station.addReply("cd", S::etx("\r\n>"));
        station.addReply("!system info", S::etx("serial=1234\r\nfirmware=1.2.3\r\n"));
        station.addReply("!diagnosis read system", S::etx("uptime=3\r\n*****MODEM INFO *****\r\nrssi=-71\r\n"));
        station.addReply("!time get", S::etx("2024/03/05 14:07:09\r\n"));
        station.addPatternReply(QRegularExpression("^!time set "), S::etx("OK\r\n"));
    } else {
        // Kyrex 500 group and QV3 group.
        station.addReply("!VER", S::etx("Quavon QV3-1 Version 8.29 revision 3139\r\nPIC Version 1.4\r\n"));
        station.addReply("!DIAG", S::etx("Resets:\t3\r\n"));
        station.addReply("!time get", S::etx("2024/03/05 14:07:09\r\nOK\r\n"));
        station.addPatternReply(QRegularExpression("^!TIME = "), S::etx("OK\r\n"));
    }
}
