/*
 * Finds the rule that the value of a station setting must meet, from nothing but the setting's
 * key. forKey is the widest way in: it strips the prefix from a key such as "M3 SLOPE" and asks
 * measurement, and sends other keys to station. Measurement names are looked up in the choice
 * lists and then in a rules table; station keys go through this family's table, the numbered
 * server slots and last the QV3 rules. The tables are built on first use and shared by later
 * calls.
 */
#include "tkyrexvaluerules.h"

#include "tqv3valuerules.h"

#include <QHash>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QStringList>

namespace {

// Bounds slopes, offsets, alarm thresholds and the deadband just below 1000000.005. A number such
// as 1000000.004, which shows as 1000000.00 with two decimals, is therefore still within the
// range, where a plain million would shut it out. LOG ERROR VALUE uses the plain million.
constexpr double kRealLimit = 1000000.004999;
// The station keeps at most seven printable characters of a label.
constexpr int kMaxLabelLength = 7;
// What the telemetry page's text fields take: printable ASCII; host names (ASCII letters and digits, ".", "-",
// and "," between several); a phone number, "+" and digits.
const QString kPrintable = QStringLiteral("[ -~]*");
// The star lets an empty text match too. The comma allows a list in one field, as in
// "alpha,beta-2"; a space after the comma, an underscore or a colon is outside the set.
const QString kHost = QStringLiteral("[A-Za-z0-9.,-]*");
// The plus sign is optional and fits only at the front: "+4512" matches as a whole, while "45 12",
// "45-12" and "45+12" do not.
const QString kPhone = QStringLiteral("\\+?[0-9]*");

// Gives each one-character address as a string of its own, 62 in all: ten digits, 26 capitals and
// 26 small letters. "A" and "a" are two different addresses, so changing the case of a value would
// point to another sensor.
QStringList sdi12Addresses()
{
    QStringList list;
    // The order of this text is the order of the choices.
    for (const QChar c : QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
        list.append(QString(c));
    return list;
}

// The measurement editor's choice lists. Each text stands in its own QT_TRANSLATE_NOOP, where lupdate finds it (a
// macro around it hides it), so that the editor's lists show in the user's language; the rule and the station
// take them in English.
const QHash<QString, QStringList> &choiceLists()
{
    // Stands before the lists because their initialiser copies it under three keys, one for each
    // alarm. A change here therefore reaches all three alarms alike.
    static const QStringList alarmTypes{QT_TRANSLATE_NOOP("TKyrexMeasurements", "Off"),
        QT_TRANSLATE_NOOP("TKyrexMeasurements", "High"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Low"),
        QT_TRANSLATE_NOOP("TKyrexMeasurements", "ROC")};
    // QT_TRANSLATE_NOOP leaves the plain English literal in place and only marks it for lupdate,
    // so the stored texts are English whatever the user's language. Code that shows one has to
    // translate it in the context "TKyrexMeasurements", or the translation is not found. The keys
    // are in capitals because measurement looks names up exactly as it gets them.
    static const QHash<QString, QStringList> lists{
        {QStringLiteral("MEAS TYPE"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "Precip Accumulation"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Precip Rate"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "SDI-12"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Analog"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Battery"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Wind"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Digital"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Meta"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Manual Entry"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Internal Temp"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Tensimar Pressure"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Tensimar Temp"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Seametrics Flow"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Seametrics Rate"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Modbus")}},
        {QStringLiteral("RESULT"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "Average"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Minimum"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Maximum")}},
        {QStringLiteral("WIND TYPE"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "Wind Dir Analog"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Wind Dir SDI"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Wind Speed Freq DIn1"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Wind Speed Analog"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Wind Speed SDI")}},
        {QStringLiteral("WIND AVERAGING"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "Scalar"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Vector")}},
        {QStringLiteral("ANALOG TYPE"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "0-5V A"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "0-5V B"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Diff C"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Diff D"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "4-20 mA")}},
        {QStringLiteral("INPUT RANGE"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "-39 to +39mV"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "-312 to +312mV"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "-2.5 to +2.5V")}},
        {QStringLiteral("DIGITAL TYPE"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "Counter 1"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Frequency 1"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Period 1"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Level 1"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Counter 2"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Frequency 2"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Period 2"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Level 2")}},
        {QStringLiteral("MODBUS REG TYPE"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "Coil"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Discrete"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Holding"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Input")}},
        {QStringLiteral("MODBUS VALUE"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "Short"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Ushort"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Int"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Uint"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Float"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Double"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Discrete")}},
        {QStringLiteral("MODBUS MSW"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "Low Reg"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Hi Reg")}},
        {QStringLiteral("ALARM 1 TYPE"), alarmTypes},
        {QStringLiteral("ALARM 2 TYPE"), alarmTypes},
        {QStringLiteral("ALARM 3 TYPE"), alarmTypes},
        {QStringLiteral("ALARM TX MODE"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "Tx In Only"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Tx In And Out")}},
        {QStringLiteral("ALARM LOGGING"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "Every Reading"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Logging Interval")}},
        {QStringLiteral("ALARM ROC INTERVAL"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "Since Last Meas"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Since Last Tx")}},
        {QStringLiteral("TX DATA CONTENT"),
            {QT_TRANSLATE_NOOP("TKyrexMeasurements", "All Logged"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Individual"), QT_TRANSLATE_NOOP("TKyrexMeasurements", "Last"),
                QT_TRANSLATE_NOOP("TKyrexMeasurements", "Exclude")}},
    };
    // Has to be a reference to the one static table: measurement calls this function twice, for
    // constFind and for constEnd, and iterators into temporary copies would not outlive their
    // statement.
    return lists;
}

// Holds the measurement settings that are numbers, times, switches, labels or SDI-12 addresses;
// those with a fixed set of words are in choiceLists. No name is in both. One added to both would
// follow its choice list, since measurement looks there first.
const QHash<QString, TSetupValueRule> &rules()
{
    // The two numbers of a rule are its lower and upper bound: WARMUP runs from 0 to 254, TIMEOUT
    // from 15 to 980. The bound of ROLLOVER, 4026531840, is F0000000 in decimal; it lies beyond
    // the 2147483647 of a signed 32-bit int and is written as a double.
    static const QHash<QString, TSetupValueRule> table{
        {QStringLiteral("ACTIVE"), TSetupValueRule::onOff()},
        {QStringLiteral("LABEL"), TSetupValueRule::text(kMaxLabelLength, true)},
        {QStringLiteral("RIGHT DIGITS"), TSetupValueRule::whole(0, 7)},
        {QStringLiteral("MEAS INTERVAL"), TSetupValueRule::time(QStringLiteral("00:00:01"), QStringLiteral("24:00:00"))},
        {QStringLiteral("SAMPLING INTERVAL"), TSetupValueRule::real(0, 86400)},
        {QStringLiteral("SUBSAMPLES"), TSetupValueRule::whole(1, 1000)},
        // The station's counter wraps at F0000000, not at the top of 32 bits.
        {QStringLiteral("ROLLOVER"), TSetupValueRule::whole(0, 4026531840.0)},
        {QStringLiteral("DEBOUNCE"), TSetupValueRule::onOff()},
        {QStringLiteral("SDI-12 ADDRESS"), TSetupValueRule::choice(sdi12Addresses())},
        {QStringLiteral("SDI-12 PARAM"), TSetupValueRule::whole(1, 99)},
        {QStringLiteral("SDI-12 OVER RS-485"), TSetupValueRule::onOff()},
        {QStringLiteral("WARMUP"), TSetupValueRule::whole(0, 254)},
        {QStringLiteral("META INDEX"), TSetupValueRule::whole(1, 16)},
        {QStringLiteral("TIMEOUT"), TSetupValueRule::whole(15, 980)},
        {QStringLiteral("MODBUS DEVICE ID"), TSetupValueRule::whole(1, 247)},
        {QStringLiteral("MODBUS REG NUMBER"), TSetupValueRule::whole(1, 65534)},
        {QStringLiteral("MODBUS TIMEOUT"), TSetupValueRule::whole(1, 90)},
        {QStringLiteral("MODBUS RETRIES"), TSetupValueRule::whole(0, 10)},
        {QStringLiteral("SLOPE"), TSetupValueRule::real(-kRealLimit, kRealLimit)},
        {QStringLiteral("OFFSET"), TSetupValueRule::real(-kRealLimit, kRealLimit)},
        {QStringLiteral("USE EQUATION"), TSetupValueRule::onOff()},
        {QStringLiteral("ALARM 1 THRESHOLD"), TSetupValueRule::real(-kRealLimit, kRealLimit)},
        {QStringLiteral("ALARM 2 THRESHOLD"), TSetupValueRule::real(-kRealLimit, kRealLimit)},
        {QStringLiteral("ALARM 3 THRESHOLD"), TSetupValueRule::real(-kRealLimit, kRealLimit)},
        {QStringLiteral("ALARM DEADBAND"), TSetupValueRule::real(-kRealLimit, kRealLimit)},
        {QStringLiteral("LOG ERROR VALUE"), TSetupValueRule::real(-1000000, 1000000)},
        {QStringLiteral("DETAILS"), TSetupValueRule::onOff()},
    };
    return table;
}

// Holds the telemetry settings of this family. station looks here first, so an entry wins over a
// QV3 rule for the same key, and a key removed from here falls back to the QV3 answer.
const QHash<QString, TSetupValueRule> &stationRules()
{
    // DATE FORMAT shows how length and pattern work together: "YYYY/MM/DD" has 10 of the 13
    // characters allowed and fits, while "YYYY-MM-DD" fails on the dash. The server keys stand
    // here once, without a slot number; station leads the second and third slot back to them, so a
    // change to SERVER PORT holds for all three servers.
    static const QHash<QString, TSetupValueRule> table{
        {QStringLiteral("TX ENABLE"), TSetupValueRule::onOff()},
        {QStringLiteral("RETRANSMIT"), TSetupValueRule::onOff()},
        {QStringLiteral("MAX TX TIME"), TSetupValueRule::whole(3, 240)},
        {QStringLiteral("SERVER PORT"), TSetupValueRule::whole(0, 65534)},
        {QStringLiteral("LISTENING"), TSetupValueRule::onOff()},
        {QStringLiteral("SMS LISTENING ONLY"), TSetupValueRule::onOff()},
        {QStringLiteral("LISTEN PORT"), TSetupValueRule::whole(0, 65534)},
        {QStringLiteral("SMS NOTIFY ENABLE"), TSetupValueRule::onOff()},
        // The station takes hours, minutes and seconds only: a text of another form (a millisecond part, minutes
        // past 59, a time of day past midnight) is refused rather than read into something else.
        {QStringLiteral("TX TIME"), TSetupValueRule::strictTime()},
        {QStringLiteral("TX INTERVAL"), TSetupValueRule::strictTime(QStringLiteral("00:00:01"), QStringLiteral("24:00:00"))},
        {QStringLiteral("MSG INTERVAL"), TSetupValueRule::strictTime(QStringLiteral("00:01:00"), QStringLiteral("24:00:00"))},
        // Texts the station keeps in fields of fixed length: a longer one, or a character the field does not
        // take, is refused (a cut address or number would be a wrong one).
        {QStringLiteral("FTP PATH"), TSetupValueRule::strictText(31, kPrintable)},
        {QStringLiteral("DATE FORMAT"), TSetupValueRule::strictText(13, QStringLiteral("[YyMmDd/]*"))},
        {QStringLiteral("MAIN SERVER"), TSetupValueRule::strictText(47, kHost)},
        {QStringLiteral("BACKUP SERVER"), TSetupValueRule::strictText(47, kHost)},
        {QStringLiteral("SERVER USERNAME"), TSetupValueRule::strictText(17, kPrintable)},
        {QStringLiteral("SERVER PASSWORD"), TSetupValueRule::strictText(17, kPrintable)},
        {QStringLiteral("APN"), TSetupValueRule::strictText(47, kPrintable)},
        {QStringLiteral("MODEM USERNAME"), TSetupValueRule::strictText(47, kPrintable)},
        {QStringLiteral("MODEM PASSWORD"), TSetupValueRule::strictText(39, kPrintable)},
        {QStringLiteral("SIM PIN"), TSetupValueRule::strictText(9, kPrintable)},
        {QStringLiteral("SMS TX PHONE A"), TSetupValueRule::strictText(15, kPhone)},
        {QStringLiteral("SMS TX PHONE B"), TSetupValueRule::strictText(15, kPhone)},
        {QStringLiteral("SMS TX PHONE C"), TSetupValueRule::strictText(15, kPhone)},
        {QStringLiteral("SMS NOTIFY PHONE A"), TSetupValueRule::strictText(15, kPhone)},
        {QStringLiteral("SMS NOTIFY PHONE B"), TSetupValueRule::strictText(15, kPhone)},
    };
    return table;
}

// The settings the telemetry page keeps for each of three servers; the second and third have the key with "2"
// and "3" after it.
bool isServerSlot(const QString &key)
{
    // Only these five keys have numbered forms. The list keeps station from cutting the digit off
    // other keys: "TX TIME2" is not a server slot, so it goes on to the QV3 rules and does not
    // borrow the rule of TX TIME. Each key here must also be in stationRules, or its slots would
    // get a default rule.
    static const QStringList slotKeys{QStringLiteral("MAIN SERVER"), QStringLiteral("BACKUP SERVER"),
                                      QStringLiteral("SERVER PORT"), QStringLiteral("SERVER USERNAME"),
                                      QStringLiteral("SERVER PASSWORD")};
    // An exact match, so the key must come in capitals and without its slot digit, as station
    // passes it.
    return slotKeys.contains(key);
}

} // namespace

// Tries the key as it stands, then as a server slot without its last digit, then with
// TQV3ValueRules, whose answer is also the one for an unknown key.
TSetupValueRule TKyrexValueRules::station(const QString &key)
{
    // The tables hold capitals, so this makes the lookup independent of case: "Server Port" finds
    // SERVER PORT. The QV3 rules get the key in capitals too.
    const QString k = key.toUpper();
    const auto it = stationRules().constFind(k);
    // No key in the table ends in 2 or 3, so slot keys miss here. "MAIN SERVER3" goes on, loses
    // its 3 and gets the rule of MAIN SERVER, host names of up to 47 characters. "MAIN SERVER1" is
    // not taken for a slot, because the first server's keys carry no digit.
    if (it != stationRules().constEnd())
        return *it;
    // The second and third server slots: "SERVER PORT2", "MAIN SERVER3".
    if ((k.endsWith(QLatin1Char('2')) || k.endsWith(QLatin1Char('3'))) && isServerSlot(k.chopped(1)))
        return stationRules().value(k.chopped(1));
    // The Other Setup page, which this family shares with the QV3 family.
    return TQV3ValueRules::station(k);
}

// Expects the bare name in capitals, without the "M3 " prefix. Unlike station it does not change
// the case, so "Slope" finds no entry where "SLOPE" does.
TSetupValueRule TKyrexValueRules::measurement(const QString &name)
{
    const auto list = choiceLists().constFind(name);
    if (list != choiceLists().constEnd())
        return TSetupValueRule::choice(*list);
    // QHash::value returns a default-constructed rule for a name it does not hold. An unknown
    // measurement setting therefore does not fall through to the station rules.
    return rules().value(name);
}

// Tells the two kinds of key apart by their form alone. "M12 Alarm 1 Type" matches, and its rest
// becomes ALARM 1 TYPE, which has the choices Off, High, Low and ROC. "MAX TX TIME" also starts
// with M, but no digit follows, so it goes to station.
TSetupValueRule TKyrexValueRules::forKey(const QString &key)
{
    // The measurement number is not held to a range, so M1 and M99 get the same rule. One space
    // ends the prefix; a second one would become part of the name and find no entry. Being static,
    // the expression is set up once.
    static const QRegularExpression indexed(QStringLiteral("^M\\d+ (.+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = indexed.match(key);
    // The match ignores case but the captured text keeps it, so the name is put in capitals here
    // for the exact lookup in measurement.
    return m.hasMatch() ? measurement(m.captured(1).toUpper()) : station(key);
}
