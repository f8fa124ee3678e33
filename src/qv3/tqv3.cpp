/*
 * Turns the text replies of a QV3 station into readings, status fields and task lists, and answers
 * from the firmware number and the setup store which commands, slots and pictures apply. Parsers
 * return false on a malformed reply but keep what they could read, and log refused lines.
 * setVersion comes first: the firmware it reads decides the number of transmission slots, script
 * support and how event lines are recognised. Setup values are looked up by keys such as "M3
 * UNITS", so readings take their units and digits from the setup held at the moment of parsing.
 * Station times are carried as wall-clock fields marked UTC throughout.
 */
#include "tqv3.h"

#include "apphelpers.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tfolders.h"
#include "tqv3upgradefile.h"
#include "tstationrecordlink.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <initializer_list>

Q_LOGGING_CATEGORY(lcQv3Station, "quillmar.qv3")

const QString TQV3::kStandardCsvLogFormat = QStringLiteral("MM/DD/YYYY,HH:MM:SS,<NAME>,<VALUE>,<UNITS>,<Q>\\r\\n");
// Both formats hold the line end as backslash-letter text, not as real characters, because they
// are compared for equality with logFormat. Turning the escapes into a real line break would make
// each comparison fail and the log lines count as a custom format.
const QString TQV3::kLegacyCsvLogFormat = QStringLiteral("<NAME>,MM/DD/YYYY,HH:MM:SS,<VALUE>,<Q>\\r\\n");

namespace {


// The station answers in English; other languages get its phrases translated.
bool isEnglish()
{
    return TAppSettings::currentLanguageCode() == QLatin1String("en");
}

// A reply's "yyyy/MM/dd hh:mm:ss" as the station's wall-clock fields, marked UTC; invalid unless the text has
// exactly that form. Date and time are read apart so that no local-time rule (a skipped daylight-saving hour)
// touches the fields.
QDateTime stationDateTime(const QString &text)
{
    // The length and the blank at index 10 fix the split: ten characters of date, the blank, eight
    // of time. "2024/03/10 02:30:00" is cut into "2024/03/10" and "02:30:00".
    if (text.size() != 19 || text.at(10) != QLatin1Char(' '))
        return QDateTime();
    const QDate date = readDateYmd(text.left(10));
    const QTime time = readTimeHms(text.mid(11));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    // UTC has no skipped or repeated hours, so the fields read back exactly as the station wrote
    // them. With local time, 02:30 on the day clocks go forward could be shifted or refused.
    return QDateTime(date, time, Qt::UTC);
}

// The measurement number of a first word "M<n>" (the "M" already checked), or 0.
int measurementNumber(const QString &firstWord)
{
    bool ok = false;
    // Dropping the letter leaves the number: "M17" gives 17, while "M" alone or "M1x" fails the
    // conversion. The range check matters because callers use n - 1 as a list index, and 0 serves
    // them as "no such measurement".
    const int n = firstWord.midRef(1).toInt(&ok, 10);
    return (ok && n >= 1 && n <= TQV3::kMeasurementCount) ? n : 0;
}

// The station's English transmission-status phrases, in the order they are replaced.
const char *const kTxStatusPhrases[] = {
    QT_TRANSLATE_NOOP("QV3TxStatusString", "Scheduled"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "Random"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "Last Tx:"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "Next Tx:"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "Next tx:"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "succeeded"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "failed"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "aborted"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "rescheduled"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "was a test tx"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "modem not detected"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "modem comm error"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "no network"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "SIM error"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "server not found"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "cannot register"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "no data service"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "Error: "),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "On"),
    QT_TRANSLATE_NOOP("QV3TxStatusString", "Tx good/bad:"),
};

// Headings of the error block, translated as whole lines.
const char *const kErrorHeadings[] = {
    QT_TRANSLATE_NOOP("QV3Errors", "!!!SYSTEM ERROR!!!"),
    QT_TRANSLATE_NOOP("QV3Errors", "Operational Errors:"),
    QT_TRANSLATE_NOOP("QV3Errors", "Hardware Errors:"),
};

// The error names the station writes in its status error block ("SD Card Failure once at ..."), translated as
// the name before " once at " or ":"; a name the station writes that is not here stays as written.
const char *const kErrorNames[] = {
    QT_TRANSLATE_NOOP("QV3ErrorString", "SD Card Failure"),
    QT_TRANSLATE_NOOP("QV3ErrorString", "Modem Timeout"),
};

// Six captured numbers of an error line's time as a UTC date-time (the station's fields unchanged).
QDateTime capturedTime(const QRegularExpressionMatch &match)
{
    // An expression that did not match gives an invalid time, which is how translateStatusErrors
    // tells which of the once, first and last times a line holds.
    if (!match.hasMatch())
        return QDateTime();
    // The expressions check only the number of digits, so month 13 or hour 25 gets this far; it
    // makes an invalid date or time and is refused below.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

// A status line "<moniker>,<second field>,<status...>" whose moniker begins with the letter: at least three
// comma-separated fields (empty ones dropped). The status is taken by position, everything after the second
// comma, so that commas and colons in it do not matter.
bool splitStatusLine(const QString &line, QChar letter, QString &moniker, QString &second, QString &status)
{
    const QStringList fields = line.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The three outputs are written only after this test, so a refused line leaves the caller's
    // strings as they were.
    if (fields.size() < 3 || !fields.at(0).startsWith(letter))
        return false;
    moniker = fields.at(0);
    second = fields.at(1);
    // The 2 counts the two commas. In "T1,Scheduled,Last Tx: ok" the moniker has 2 characters and
    // the second field 9, so the status begins at 2 + 9 + 2 = 13 and keeps its own commas and
    // colons.
    status = line.mid(moniker.size() + second.size() + 2);
    return true;
}

// Hands every line to read; each refused line is logged with its number and, as the debug stream writes texts,
// quoted and escaped. False when any line was refused.
template<class Reader>
bool readEachLine(const QStringList &lines, const char *what, Reader read)
{
    // A refused line does not stop the loop. The reader stores its result line by line, so good
    // lines before and after a bad one are kept even though the return value is false.
    bool result = true;
    for (int i = 0; i < lines.size(); ++i) {
        if (!read(lines.at(i))) {
            qCDebug(lcQv3Station).nospace() << "Unexpected format, " << what << " line " << i << ": " << lines.at(i);
            result = false;
        }
    }
    return result;
}

// Degrees, minutes and seconds fields with their marks ("45o", "30'", "36\"") as decimal degrees; false when a
// field is not a number.
// Degrees, minutes and seconds of one coordinate, at most maxDegrees in all. A piece that is no number, not
// finite ("nan", "inf" read as numbers) or negative (the hemisphere letter gives the sign) refuses the
// coordinate, and so does a total beyond maxDegrees: the aim would be computed for a place that does not exist.
bool readDegrees(const QString &degrees, const QString &minutes, const QString &seconds, double maxDegrees,
                 double &value)
{
    bool okD = false;
    bool okM = false;
    bool okS = false;
    // remove() changes the string it is called on, so each mark is taken off a copy. The degree
    // mark here is the plain letter o, as in "45o".
    const double d = QString(degrees).remove(QLatin1Char('o')).toDouble(&okD);
    const double m = QString(minutes).remove(QLatin1Char('\'')).toDouble(&okM);
    const double s = QString(seconds).remove(QLatin1Char('"')).toDouble(&okS);
    if (!okD || !okM || !okS)
        return false;
    for (const double piece : {d, m, s}) {
        if (!std::isfinite(piece) || piece < 0)
            return false;
    }
    // Worked example: 45o 30' 36" gives 45 + 30 / 60 + 36 / 3600 = 45 + 0.5 + 0.01 = 45.51.
    const double total = d + m / 60.0 + s / 3600.0;
    if (total > maxDegrees)
        return false;
    // Written only when every test has passed, so a refused coordinate leaves the caller's value
    // untouched.
    value = total;
    return true;
}

} // namespace

// The setup schema must exist before the station, since the base class takes a pointer to it, yet
// it needs the station as its owner. It is therefore made with the owner still to come, and the
// private constructor attaches the owner later.
TQV3::TQV3()
    : TQV3(std::make_unique<TQV3Setup>(TQV3Setup::OwnerToCome()), nullptr)
{
}

TQV3::TQV3(TNonDefaultsSetup *setupStore)
    : TQV3(nullptr, setupStore)
{
}

// The base class is initialised before the members, so ownSetup is still filled when its pointer
// is read, and only then moved. The move hands over ownership without moving the setup object, so
// the pointer given to the base stays valid. Without an own setup the caller's store is used, and
// this class does not take ownership of it.
TQV3::TQV3(std::unique_ptr<TQV3Setup> ownSetup, TNonDefaultsSetup *setupStore)
    : TNonDefaultsScriptStation(ownSetup ? ownSetup.get() : setupStore)
    , m_ownSetup(std::move(ownSetup))
{
    // Done in the body because the base class and the members are built by then; a store given by
    // the caller is not attached.
    if (m_ownSetup)
        m_ownSetup->attachOwner(this);
    // The lists get their full length here and are filled by index afterwards: entry n - 1 belongs
    // to measurement Mn. The line parsers check against these sizes and do not append.
    for (int i = 0; i < kMeasurementCount; ++i) {
        currentData.append(TReading());
        nextTimes.append(QString());
        sensorMetaData.append(TSensorMetaData());
    }
}

TQV3::~TQV3() = default;

// The match is exact and case-sensitive. The Kyrex types handled elsewhere in this class are not
// QV3 types here, which txCount relies on.
bool TQV3::isQv3Type(const QString &stationType)
{
    return stationType == QLatin1String("Quavon QV3-1") || stationType == QLatin1String("Quavon QV3-Lite")
        || stationType == QLatin1String("Quavon QV3-SDI") || stationType == QLatin1String("Quavon QV3-XMTR");
}

// --- Commands --------------------------------------------------------------------------------------------

QString TQV3::getVersionCommand()
{
    return QStringLiteral("!VER");
}

QString TQV3::getStatusCommand()
{
    return QStringLiteral("!STATUS");
}

QString TQV3::getTxStatusCommand()
{
    return QStringLiteral("!TX");
}

QString TQV3::getScriptTaskStatusCommand()
{
    // Empty when the station cannot run scripts, so a caller must test for an empty command before
    // sending it. The answer depends on the firmware number, and so on an earlier setVersion.
    return supportsScripts() ? QStringLiteral("!SCRIPTTASK") : QString();
}

QString TQV3::getCurrentDataCommand()
{
    return QStringLiteral("!LAST");
}

QString TQV3::getMeasureCommand()
{
    return QStringLiteral("!MEAS");
}

QString TQV3::getSetupCommand()
{
    return QStringLiteral("!SETUP NONDEFAULT");
}

QString TQV3::getRecordingCommand(bool on)
{
    return on ? QStringLiteral("!RECORDING=ON") : QStringLiteral("!RECORDING=OFF");
}

int TQV3::getMeasurementCount()
{
    return kMeasurementCount;
}

int TQV3::getScriptTaskCount()
{
    return kScriptTaskCount;
}

// --- Version and firmware rules --------------------------------------------------------------------------

void TQV3::setVersion(const QString &reply)
{
    versionText = reply;
    // The model is whatever stands before " Version", with its own blanks kept; without that word
    // the whole reply becomes the model. Both this and versionText are replaced even when the
    // firmware turns out to be unreadable below.
    const int versionWord = reply.indexOf(QLatin1String(" Version"));
    reportedModel = versionWord < 0 ? reply : reply.left(versionWord);

    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    const QStringList tokens = reply.split(whitespace);
    // For "Quavon QV3-1 Version 8.20 revision 2838" the loop finds "8.20" and "2838". Each value
    // is the word after its keyword, whatever the keyword's case, and a later pair replaces an
    // earlier one.
    QString versionToken;
    QString revisionToken;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString &token = tokens.at(i);
        const bool isVersion = token.compare(QLatin1String("Version"), Qt::CaseInsensitive) == 0;
        const bool isRevision = token.compare(QLatin1String("revision"), Qt::CaseInsensitive) == 0;
        if ((isVersion || isRevision) && i + 1 < tokens.size()) {
            (isVersion ? versionToken : revisionToken) = tokens.at(i + 1);
            // Steps over the value just taken, so it is not examined as a keyword itself.
            ++i;
        }
    }
    // With either part absent, both the firmware text and the firmware number keep their last
    // values.
    if (versionToken.isEmpty() || revisionToken.isEmpty())
        return;

    // The text is set before the numbers are checked, so it shows what the station reported
    // ("v8.20r2838") even when the number is refused below and the earlier one stays in force for
    // the rules.
    TStation::firmwareVersion = QStringLiteral("v") + versionToken + QStringLiteral("r") + revisionToken;
    // Exactly one dot is accepted: "8.20" splits into two parts, while "820" gives one and
    // "8.20.1" three.
    if (versionToken.split(QLatin1Char('.')).size() != 2) {
        qCDebug(lcQv3Station) << "Failed to find \".\" in build version field of QV3 upgrade file";
        return;
    }
    // A garbled number must not pass for old firmware: that would shrink the schema (fewer transmission slots)
    // and drop settings when the setups are read again. The last firmware read stays in force.
    int number = 0;
    int revision = 0;
    if (!TFirmwareVersion::numberFromText(versionToken, number)
        || !TFirmwareVersion::revisionFromText(revisionToken, revision)) {
        qCDebug(lcQv3Station) << "Firmware version or revision is not a number:" << versionToken << revisionToken;
        return;
    }
    // From here on txCount, supportsScripts and parseDataLine decide by the new number. A setup
    // schema already built for the old one has to be brought up to date through refreshSetupState.
    firmware = TFirmwareVersion(number, revision);
}

void TQV3::refreshSetupState()
{
    // The type of the store decides, not who owns it, so a TQV3Setup handed in by the caller
    // follows the station's firmware and type as well.
    if (auto *schema = dynamic_cast<TQV3Setup *>(setup)) {
        schema->followStation();
        return;
    }
    // A store of another schema (given by the caller) keeps its own defaults.
    setStationSetupText(setup->stationNonDefaultsText());
    setup->importSetupText(getSetupText());
}

bool TQV3::canUpgrade()
{
    return true;
}

QString TQV3::getAvailableUpgrade()
{
    const TQV3UpgradeFile::Newest newest = TQV3UpgradeFile::findNewest(TFolders::upgradeFilesDirectory(),
                                                                       TStationRecordLink::currentStationType());
    // The path is stored whether or not the file is newer than the station, so a set path alone
    // does not mean an upgrade is on offer; upgradeAvailable tells that.
    upgradeFilePath = newest.path;
    // Only a file that compares as newer is offered. The same version gives an empty text and
    // clears upgradeAvailable.
    const bool newer = newest.version.compare(firmware) == TFirmwareVersion::Order::Newer;
    const QString result = newer ? newest.version.text() : QString();
    upgradeAvailable = !result.isEmpty();
    return result;
}

TFirmwareVersion TQV3::upgradeFileVersion(const QString &path)
{
    return TQV3UpgradeFile::readFile(path, TStationRecordLink::currentStationType());
}

QString TQV3::upgradeFileVersionText(const QString &path)
{
    return upgradeFileVersion(path).text();
}

// The two flags are never both set: a file whose version cannot be read is invalid and is not
// compared at all. A file of the station's own version sets neither, so reinstalling it counts as
// no downgrade.
void TQV3::checkUpgradeFile(const QString &path, bool &invalid, bool &downgrade) const
{
    const TFirmwareVersion file = upgradeFileVersion(path);
    invalid = !file.isKnown();
    downgrade = !invalid && file.compare(firmware) == TFirmwareVersion::Order::Older;
}

bool TQV3::supportsScripts()
{
    // The type comes from the current station record, not from the model the station reported in
    // its version reply. The two types named here have no scripts whatever their firmware, so they
    // are ruled out before the number is looked at.
    const QString type = TStationRecordLink::currentStationType();
    if (type == QLatin1String("Kyrex 100") || type == QLatin1String("Quavon QV3-Lite"))
        return false;
    return firmware.isAfter(810, 2473);
}

int TQV3::txCount() const
{
    // Types outside the QV3 family have eight slots regardless of firmware, so the thresholds
    // below must not be applied to them.
    if (!isQv3Type(TStationRecordLink::currentStationType()))
        return 8;
    // The newest threshold is tested first. A firmware that passes this test passes the next one
    // too, so in the reverse order it would stop at 4 slots and the settings of slots 5 to 8 would
    // be out of reach.
    if (firmware.isAfter(820, 2838))
        return 8;
    if (firmware.isAfter(802, 2014))
        return 4;
    return 2;
}

// --- Status ----------------------------------------------------------------------------------------------

bool TQV3::parseStatus()
{
    // Everything judged at the end is reset first, so a line absent from this reply cannot pass
    // with the value of the previous one. reportedStationName is not reset and keeps its last
    // value when the reply has no name.
    const QString unknown = QCoreApplication::translate("QObject", "Unknown");
    recordingStatus = QCoreApplication::translate("QObject", "Unknown", "Recording status");
    alarmStatus = unknown;
    batteryStatus = unknown;
    batteryUnderLoadStatus = unknown;
    stationTime = QDateTime();
    recordingSince = QDateTime();
    // -1 means that no count was found, which differs from a station that reports 0 active
    // measurements; the final check accepts 0 but not -1.
    measurementsEnabled = -1;
    errors.clear();
    clockOffset = 0;

    const QString &text = status;
    if (text.isEmpty())
        return false;

    int p = text.indexOf(QLatin1String("Recording = "));
    if (p >= 0) {
        // Each recording state the station reports is its own source text.
        const QByteArray state = readLineAt(text, p + 12).toUtf8();
        // translate() returns the source text itself when it has no translation, so a state
        // unknown to the translations is shown in the station's own words. The context "Recording
        // status" must be the same as in the comparison at the end of this method.
        recordingStatus = QCoreApplication::translate("QObject", state.constData(), "Recording status");
    }

    p = text.indexOf(QLatin1String("Station Name="));
    if (p >= 0)
        reportedStationName = readLineAt(text, p + 13);

    p = text.indexOf(QLatin1String("!!!SYSTEM ERROR!!!"));
    if (p >= 0) {
        // The error block runs from its heading to the first blank line, or to the end of the
        // reply when there is none.
        errors = text.mid(p);
        int end = errors.indexOf(QLatin1String("\r\n\r\n"));
        if (end < 0)
            end = errors.indexOf(QLatin1String("\r\r"));
        if (end >= 0)
            errors.truncate(end);
        // Leaves a bare CR at the end of each line, which is what translateStatusErrors splits on.
        // It must come after the search for the blank line, whose first form contains line feeds.
        errors.remove(QLatin1Char('\n'));
        if (!isEnglish())
            errors = translateStatusErrors(errors);
    }

    p = text.indexOf(QLatin1String("System Time\t"));
    if (p >= 0) {
        stationTime = stationDateTime(readLineAt(text, p + 12));
        clockOffset = clockOffsetFrom(stationTime);
    }

    // A station that does not record writes no recording start: its status is whole without one.
    p = text.indexOf(QLatin1String("Recording since\t"));
    if (p >= 0)
        recordingSince = stationDateTime(readLineAt(text, p + 16));
    // Relies on recordingStatus, so it has to follow the step that reads it. A start time that is
    // present but malformed makes the status incomplete in every recording state; an absent one
    // does so only while the station records.
    const bool sinceWhole = p >= 0 ? recordingSince.isValid() : !isRecordingState(recordingStatus);

    p = text.indexOf(QLatin1String(" Meas Active"));
    if (p >= 1) {
        // Walks back over the digits before the phrase. In "\n12 Meas Active" the phrase is found
        // at 3, start moves from 2 to 1 and stops at the line break, and the two characters from
        // there read as 12. The limit of 128 keeps out digits of other scripts, which isDigit()
        // accepts as well.
        int start = p - 1;
        while (start > 0 && text.at(start - 1).isDigit() && text.at(start - 1).unicode() < 128)
            --start;
        measurementsEnabled = text.midRef(start, p - start).toInt(nullptr, 10);
    } else if (p == 0) {
        measurementsEnabled = 0;
    }

    // There is no line that says all is well: the absence of the alarm phrase is itself read as
    // normal.
    alarmStatus = text.contains(QLatin1String("System In Alarm")) ? QCoreApplication::translate("QObject", "In Alarm!")
                                                                   : QCoreApplication::translate("QObject", "Normal");

    static const QRegularExpression batteryLine(QStringLiteral("\nBattery .*V"));
    const QRegularExpressionMatch battery = batteryLine.match(text);
    // The match starts at the line break, so 8 skips it and the seven letters of "Battery".
    // "\nBattery 12.6V" leaves " 12.6V", which is trimmed to "12.6V".
    if (battery.hasMatch())
        batteryStatus = readLineAt(text, battery.capturedStart() + 8).trimmed();

    p = text.indexOf(QLatin1String("Battery Under Load "));
    if (p >= 0)
        batteryUnderLoadStatus = readLineAt(text, p + 19).trimmed();

    // The result tells whether the reply was complete; the fields that were read stay set when it
    // is false. The station name, the error block and the battery under load are optional and do
    // not count here.
    return recordingStatus != QCoreApplication::translate("QObject", "Unknown", "Recording status")
        && stationTime.isValid() && sinceWhole && measurementsEnabled != -1 && alarmStatus != unknown
        && batteryStatus != unknown;
}

QString TQV3::translateStatusErrors(const QString &text)
{
    static const QRegularExpression countExp(QStringLiteral("(\\d+) times"));
    static const QRegularExpression onceExp(
        QStringLiteral("once at (\\d\\d\\d\\d)/(\\d\\d)/(\\d\\d) (\\d\\d):(\\d\\d):(\\d\\d)"));
    static const QRegularExpression firstExp(
        QStringLiteral("first at (\\d\\d\\d\\d)/(\\d\\d)/(\\d\\d) (\\d\\d):(\\d\\d):(\\d\\d)"));
    static const QRegularExpression lastExp(
        QStringLiteral("last at (\\d\\d\\d\\d)/(\\d\\d)/(\\d\\d) (\\d\\d):(\\d\\d):(\\d\\d)"));
    QString result;
    const QStringList pieces = text.split(QLatin1Char('\r'));
    // Works line by line. A line is rebuilt only when its name, count and times are all
    // understood; otherwise it goes out in the station's own words, merely trimmed, so no error is
    // lost for want of a translation.
    for (const QString &piece : pieces) {
        QString line = piece.trimmed();
        bool heading = false;
        for (const char *h : kErrorHeadings) {
            if (line == QLatin1String(h)) {
                line = QCoreApplication::translate("QV3Errors", h);
                heading = true;
                break;
            }
        }
        if (!heading) {
            // " once at " is looked for before the colon because such a line has colons in its
            // time. Split at the first colon, "SD Card Failure once at 2024/05/01 12:00:00" would
            // give a name ending in "12", which has no translation.
            int split = line.indexOf(QLatin1String(" once at "));
            if (split < 0)
                split = line.indexOf(QLatin1Char(':'));
            if (split >= 0) {
                const QByteArray source = line.left(split).trimmed().toUtf8();
                const QString name = QCoreApplication::translate("QV3ErrorString", source.constData());
                const QString rest = line.mid(split).trimmed();
                const QRegularExpressionMatch countMatch = countExp.match(rest);
                // A line without "<n> times" describes a single event, hence the 1.
                const int count = countMatch.hasMatch() ? countMatch.captured(1).toInt() : 1;
                QDateTime first = capturedTime(onceExp.match(rest));
                if (!first.isValid())
                    first = capturedTime(firstExp.match(rest));
                const QDateTime last = capturedTime(lastExp.match(rest));
                // The two accepted shapes exclude each other. One event has a first time and no
                // last; repeated events need both times and a count above 1, as in "Modem Timeout:
                // 3 times; first at ..., last at ...". A mixture, such as a count of 3 with no
                // last time, stays as written.
                if (!name.isEmpty() && first.isValid() && count == 1 && !last.isValid()) {
                    line = QStringLiteral("   ") + name + QCoreApplication::translate("QV3Errors", " once at ")
                        + appDateTimeText(first);
                } else if (!name.isEmpty() && first.isValid() && last.isValid() && count > 1) {
                    line = QStringLiteral("   ") + name
                        + QCoreApplication::translate("QV3Errors", ": %1 times; first at ").arg(count)
                        + appDateTimeText(first) + QCoreApplication::translate("QV3Errors", ", last at ")
                        + appDateTimeText(last);
                }
            }
        }
        result += line + QLatin1Char('\r');
    }
    return result;
}

// The names come back in English, as the station writes them, not in the current language.
QStringList TQV3::statusErrorNames()
{
    QStringList names;
    for (const char *name : kErrorNames)
        names << QLatin1String(name);
    return names;
}

bool TQV3::parseTxStatusLine(const QString &line)
{
    TTxStatus entry;
    if (!splitStatusLine(line, QLatin1Char('T'), entry.moniker, entry.type, entry.status))
        return false;
    // Lines are added to txStatusList without clearing it, so a caller reading a fresh reply has
    // to empty the list first. parseScriptTaskStatus, by contrast, clears its own list.
    entry.iconSource = QStringLiteral("qrc:///Images/SatelliteIcon2.png");
    if (!isEnglish())
        entry.status = translateTxStatus(entry.status);
    txStatusList.append(entry);
    return true;
}

QString TQV3::txStatusPhrase(int index)
{
    constexpr int count = int(sizeof(kTxStatusPhrases) / sizeof(kTxStatusPhrases[0]));
    // The index follows the order of the table, not the longest-first order translateTxStatus
    // uses. Past the end the text is empty, so a caller can count upwards until it gets nothing.
    return index >= 0 && index < count ? QString::fromLatin1(kTxStatusPhrases[index]) : QString();
}

bool TQV3::isErrorReply(const QString &reply)
{
    // A station that does not know the command (an older firmware) has carried nothing out either.
    return !TCmdClient::leadingRefusal(reply).isEmpty();
}

QString TQV3::translateTxStatus(const QString &text)
{
    // One pass over the line, whole words only, the longest phrase first: "On" never touches "Online", and a
    // translation already put in is never translated again.
    static const QList<QLatin1String> phrases = [] {
        QList<QLatin1String> list;
        for (const char *phrase : kTxStatusPhrases)
            list.append(QLatin1String(phrase));
        std::stable_sort(list.begin(), list.end(),
                         [](const QLatin1String &a, const QLatin1String &b) { return a.size() > b.size(); });
        return list;
    }();
    auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    QString result;
    result.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        bool replaced = false;
        // The character before is looked up in the source text, not in the result, so a
        // translation just put in has no influence on where the next phrase may begin.
        if (i == 0 || !isWordChar(text.at(i - 1))) {
            for (const QLatin1String &phrase : phrases) {
                const int end = i + phrase.size();
                if (!text.midRef(i).startsWith(phrase))
                    continue;
                // A phrase that ends in a colon or blank, such as "Last Tx:", marks its own end
                // and may be followed directly by a letter. One that ends in a letter needs a
                // non-word character or the end of the text after it: "On" is refused in "Online"
                // because of the l. The size test must stay before text.at(end).
                const bool endsWord = !isWordChar(phrase.back()) || end >= text.size() || !isWordChar(text.at(end));
                if (!endsWord)
                    continue;
                result += QCoreApplication::translate("QV3TxStatusString", phrase.data());
                // Continues behind the whole phrase, so phrases cannot overlap.
                i = end;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            result += text.at(i++);
    }
    return result;
}

bool TQV3::parseScriptTaskStatus(const QString &reply)
{
    // Cleared before anything else, so an empty or refused reply leaves no tasks of an earlier one
    // on show.
    scriptTaskStatusList.clear();
    if (reply.isEmpty())
        return true;
    // split() gives at least one entry even for a reply of blanks only, so first() below has
    // something to return.
    const QStringList lines = reply.trimmed().split(QStringLiteral("\r\n"));
    // An error reply (scripts not available) is not a task list: nothing to show, nothing to log.
    if (!lines.first().startsWith(QLatin1Char('S'), Qt::CaseInsensitive))
        return true;
    return readEachLine(lines, "script task status", [this](const QString &line) {
        return parseScriptTaskStatusLine(line);
    });
}

bool TQV3::parseScriptTaskStatusLine(const QString &line)
{
    TScriptTaskStatus entry;
    if (!splitStatusLine(line, QLatin1Char('S'), entry.moniker, entry.name, entry.status))
        return false;
    entry.iconSource = QStringLiteral("qrc:///Images/PythonIcon2.png");
    scriptTaskStatusList.append(entry);
    return true;
}

// --- Current data, next times, log lines -----------------------------------------------------------------

bool TQV3::parseCurrentData(const QString &reply)
{
    // The readings are cleared in place rather than removed, because parseCurrentDataLine
    // addresses them by measurement number. A measurement absent from the reply thus shows no old
    // value.
    for (TReading &reading : currentData)
        reading.clear();
    if (reply.isEmpty())
        return true;
    const QStringList lines = reply.trimmed().split(QStringLiteral("\r\n"));
    if (lines.first().contains(QLatin1String("0 Meas Active"), Qt::CaseInsensitive))
        return true;
    return readEachLine(lines, "current data", [this](const QString &line) { return parseCurrentDataLine(line); });
}

bool TQV3::parseCurrentDataLine(const QString &line)
{
    const QStringList fields = line.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (fields.size() < 3 || fields.size() > 8)
        return false;
    const QString &first = fields.at(0);
    if (first.size() < 2 || !first.startsWith(QLatin1Char('M')))
        return false;
    // Only the first word is the number; the label may contain blanks. "M3 Water
    // Level,4.25?,2024/05/01 12:00:00" gives measurement 3, the label "Water Level", the value
    // "4.25", the quality "?" and the time from the last field.
    const QStringList words = first.split(QLatin1Char(' '));
    if (words.size() < 2)
        return false;
    const int n = measurementNumber(words.at(0));
    if (n == 0 || n > currentData.size())
        return false;

    TReading &reading = currentData[n - 1];
    reading.active = true;
    reading.label = first.mid(words.at(0).size()).trimmed();
    reading.name = reading.label;
    const QString &valueField = fields.at(1);
    reading.quality = valueField.contains(QLatin1Char('?')) ? QStringLiteral("?") : QStringLiteral("G");
    reading.value = QString(valueField).remove(QLatin1Char('?')).trimmed();
    // Digits and units are not in the reply but in the setup, so an outdated setup shows in the
    // readings. A digits setting that is empty or no number reads as 0.
    reading.rightDigits = setup->value(QStringLiteral("M%1 RIGHT DIGITS").arg(n)).toInt(nullptr, 10);
    reading.units = setup->value(QStringLiteral("M%1 UNITS").arg(n));
    // Stands unless the line has exactly four fields, the only form from which an alarm state is
    // taken.
    reading.alarmStatus = QCoreApplication::translate("QObject", "Disabled", "Alarm status");

    QString timeText;
    if (fields.size() == 4) {
        // The alarm state and the time come in either order.
        const QString &fourth = fields.at(3);
        // A field with both a slash and a colon is taken for the time, and the other one is then
        // the alarm state.
        if (fourth.contains(QLatin1Char('/')) && fourth.contains(QLatin1Char(':'))) {
            reading.alarmStatus = fields.at(2).trimmed();
            timeText = fourth.trimmed();
        } else {
            reading.alarmStatus = fourth.trimmed();
            timeText = fields.at(2).trimmed();
        }
    } else {
        timeText = fields.last().trimmed();
    }
    reading.timestamp = stationDateTime(timeText);
    // The reading is already filled in at this point. A bad time refuses the line, but label and
    // value remain with an invalid timestamp.
    return reading.timestamp.isValid();
}

void TQV3::parseNextTimes(const QString &reply)
{
    const QStringList lines = reply.trimmed().split(QStringLiteral("\r\n"));
    // Lines are taken independently and refused ones are only logged. Nothing is cleared first, so
    // a measurement the reply does not mention keeps its earlier next time.
    for (const QString &line : lines)
        parseNextTimeLine(line);
}

bool TQV3::parseNextTimeLine(const QString &line)
{
    // The separator is a colon with a blank, so the colons inside the time do not split it: "M2
    // Rain: 2024/05/01 12:15:00" gives exactly two parts.
    const QStringList parts = line.trimmed().split(QStringLiteral(": "), Qt::SkipEmptyParts);
    if (parts.size() == 2 && parts.at(0).startsWith(QLatin1Char('M'))) {
        const QStringList words = parts.at(0).split(QLatin1Char(' '));
        const int n = words.size() >= 2 ? measurementNumber(words.at(0)) : 0;
        if (n > 0 && n <= nextTimes.size()) {
            nextTimes[n - 1] = parts.at(1).trimmed();
            return true;
        }
    }
    qCDebug(lcQv3Station) << "Error parsing next time:" << line;
    return false;
}

void TQV3::setNextTime(int index, const QString &time)
{
    // The index counts from 0, unlike the number in "M1"; an index outside the list is ignored.
    if (index >= 0 && index < nextTimes.size())
        nextTimes[index] = time.trimmed();
}

QString TQV3::nextTimeText(int index) const
{
    if (index < 0 || index >= nextTimes.size())
        return QString();
    const QString &text = nextTimes.at(index);
    const QDateTime time = stationDateTime(text);
    // Text that is not in the station's date form is shown as it came instead of being blanked, so
    // a worded answer still reaches the user.
    return time.isValid() ? appDateTimeText(time) : text;
}

bool TQV3::isStandardCsvLogFormat() const
{
    // An empty format counts as the standard one, so log lines are parsed as standard CSV until a
    // format is known.
    return logFormat.isEmpty() || logFormat == kStandardCsvLogFormat;
}

bool TQV3::isLegacyCsvLogFormat() const
{
    return logFormat == kLegacyCsvLogFormat;
}

bool TQV3::isStandardLogFormat()
{
    return isStandardCsvLogFormat() || isLegacyCsvLogFormat();
}

bool TQV3::parseDataLine(const QString &line, TReading &reading, int, int)
{
    // The two positions handed in are ignored: the log format decides. 4 and 5 are the places of
    // <UNITS> and <Q> in the standard format, counted from 0.
    if (isStandardCsvLogFormat()) {
        // Newer firmware marks its event lines with a last field "!E".
        if (line.endsWith(QLatin1String(",!E")) && firmware.isAfter(824, 3004)) {
            reading.isEvent = true;
            // The three characters of ",!E" are cut off so that the base parser sees an ordinary
            // six-field line. With older firmware the ending is not treated as a mark and the line
            // goes through whole.
            return TStation::parseDataLine(line.left(line.size() - 3), reading, 4, 5);
        }
        return TStation::parseDataLine(line, reading, 4, 5);
    }
    if (!isLegacyCsvLogFormat())
        return false;

    // "<NAME>,MM/DD/YYYY,HH:MM:SS,<VALUE>,<Q>"
    const QStringList fields = line.split(QLatin1Char(','));
    // Empty fields are kept by this split, so an empty value still holds its place and the quality
    // stays in the fifth field.
    if (fields.size() != 5)
        return false;
    const QDate date = readDateMdy(fields.at(1));
    const QTime time = readTimeHms(fields.at(2));
    reading.timestamp = (date.isValid() && time.isValid()) ? QDateTime(date, time, Qt::UTC) : QDateTime();
    if (!reading.timestamp.isValid())
        return false;
    reading.label = fields.at(0);
    reading.name = reading.label;
    reading.value = fields.at(3);
    reading.quality = fields.at(4);
    // This format carries no units; clearing them keeps a reused reading from showing those of
    // another line.
    reading.units.clear();
    const int dot = reading.value.indexOf(QLatin1Char('.'));
    // Counts the characters after the point: in "12.50" the point is at 2 and the size is 5, so 5
    // - 2 - 1 = 2. Without a point there are 0.
    reading.rightDigits = dot < 0 ? 0 : reading.value.size() - dot - 1;
    return true;
}

// --- Measurement, transmitter and script lists -----------------------------------------------------------

QString TQV3::measurementValue(int index, const char *name)
{
    if (!isSlot(index))
        return QString();
    // Index 0 is measurement M1, so index 2 with "UNITS" asks for the key "M3 UNITS". An index
    // that is no slot gives an empty text.
    return setup->value(QStringLiteral("M%1 %2").arg(index + 1).arg(QLatin1String(name)));
}

int TQV3::enabledTxCount()
{
    // Counts only the slots this firmware offers, so an enabled key of a higher slot does not add
    // to the result.
    return countOn(QStringLiteral("TX%1 ENABLE"), txCount());
}

int TQV3::getActiveMeasurementCount()
{
    return countOn(QStringLiteral("M%1 ACTIVE"), kMeasurementCount);
}

QStringList TQV3::activeMeasurementValues(const char *name)
{
    QStringList values;
    // The result is packed: with only M2 and M5 active, M5 stands at index 1. Empty values are
    // added too, which keeps the lists of labels, units and error values in step with each other.
    for (int n = 1; n <= kMeasurementCount; ++n) {
        if (setup->isOn(QStringLiteral("M%1 ACTIVE").arg(n)))
            values.append(setup->value(QStringLiteral("M%1 %2").arg(n).arg(QLatin1String(name))));
    }
    return values;
}

QStringList TQV3::getMeasurementIds()
{
    return getMeasurementLabels();
}

QStringList TQV3::getMeasurementLabels()
{
    return activeMeasurementValues("LABEL");
}

QStringList TQV3::getMeasurementUnits()
{
    return activeMeasurementValues("UNITS");
}

QStringList TQV3::getMeasurementErrorValueIndicators()
{
    return activeMeasurementValues("LOG ERROR VALUE");
}

QString TQV3::getScriptFunctionUsage(const QString &name, const QString &type)
{
    // The first n from 1 to last whose function key names the function and whose switches are all on.
    auto firstUser = [this, &name](const char *prefix, int last, const char *functionKey,
                                   std::initializer_list<const char *> switches) {
        for (int n = 1; n <= last; ++n) {
            // The prefix ends in a blank so that the key names can be appended directly; the
            // returned text, such as "TX2", has it trimmed off.
            const QString p = QLatin1String(prefix) + QString::number(n) + QLatin1Char(' ');
            if (setup->value(p + QLatin1String(functionKey)) != name)
                continue;
            // A function named in a slot that is switched off is not in use, so the search goes on
            // to the next slot.
            if (std::all_of(switches.begin(), switches.end(),
                            [&](const char *key) { return setup->isOn(p + QLatin1String(key)); }))
                return p.trimmed();
        }
        return QString();
    };
    if (type == QLatin1String("Measurement"))
        return firstUser("M", kMeasurementCount, "SCRIPT FUNCTION", {"USE SCRIPT", "ACTIVE"});
    if (type == QLatin1String("Task"))
        return firstUser("S", getScriptTaskCount(), "SCRIPT FUNCTION", {"ACTIVE"});
    if (type == QLatin1String("TxFormat"))
        return firstUser("TX", txCount(), "FORMAT FUNCTION", {"CUSTOM SCRIPT FORMAT", "ENABLE"});
    return QString();
}

// --- Pictures ----------------------------------------------------------------------------------------------

QString TQV3::getDefaultImageSource(int index)
{
    const QString prefix = QStringLiteral("image://SensorImageProvider/sensor:");
    const QString type = measurementValue(index, "MEAS TYPE");
    // Only the cases that depend on a second setting or need a picture of their own are settled
    // here; the rest fall through to the base class, including "Frequency 1" when it is set to "DC
    // High Level".
    if (type == QLatin1String("Analog") && measurementValue(index, "ANALOG TYPE") == QLatin1String("Diff E"))
        return prefix + QStringLiteral("VoltageDiff");
    if (type == QLatin1String("Digital")
        && measurementValue(index, "DIGITAL TYPE") == QLatin1String("Frequency 1")
        && measurementValue(index, "DC HIGH OR AC LOW") != QLatin1String("DC High Level"))
        return prefix + QStringLiteral("Frequency AC 0-10kHz");
    if (type == QLatin1String("SDI-12")) {
        const bool rs485 = measurementValue(index, "SDI-12 PORT").contains(QLatin1String("RS485"));
        return prefix + (rs485 ? QStringLiteral("SDI-12 Over RS485") : QStringLiteral("SDI-12"));
    }
    return TNonDefaultsScriptStation::getDefaultImageSource(index);
}

QString TQV3::wiringDiagramProviderType(const QString &stationType)
{
    if (stationType == QLatin1String("Quavon QV3-SDI"))
        return QStringLiteral("qv3SdiWiringDiagram");
    if (stationType == QLatin1String("Quavon QV3-Lite"))
        return QStringLiteral("qv3LiteWiringDiagram");
    if (stationType == QLatin1String("Kyrex 100"))
        return QStringLiteral("kyrex100WiringDiagram");
    if (stationType == QLatin1String("Kyrex 500"))
        return QStringLiteral("kyrex500WiringDiagram");
    // Any type not named above, an empty one included, gets the general QV3 diagrams.
    return QStringLiteral("qv3WiringDiagram");
}

QString TQV3::getDefaultWiringDiagramSource(int index)
{
    const QString prefix = QStringLiteral("image://SensorImageProvider/")
        + wiringDiagramProviderType(TStationRecordLink::currentStationType()) + QLatin1Char(':');

    const QString type = measurementValue(index, "MEAS TYPE");
    // Stays empty for every combination without a drawing, which selects the placeholder picture
    // at the end.
    QString file;
    if (type == QLatin1String("Precip Accumulation") || type == QLatin1String("Precip Rate")) {
        file = QStringLiteral("TippingBucketDiagram.jpg");
    } else if (type == QLatin1String("SDI-12")) {
        const bool rs485 = measurementValue(index, "SDI-12 PORT").contains(QLatin1String("RS485"));
        file = rs485 ? QStringLiteral("SDI12RS485Diagram.jpg") : QStringLiteral("SDI12Diagram.jpg");
    } else if (type == QLatin1String("Analog")) {
        static const QHash<QString, QString> analog = {
            {QStringLiteral("0-5V A"), QStringLiteral("Voltage05VDiagram.jpg")},
            {QStringLiteral("0-5V B"), QStringLiteral("Voltage05VDiagram.jpg")},
            {QStringLiteral("Diff C"), QStringLiteral("VoltageDifferentialDiagram.jpg")},
            {QStringLiteral("Diff D"), QStringLiteral("VoltageDifferentialDiagram.jpg")},
            {QStringLiteral("Diff E"), QStringLiteral("VoltageDifferentialDiagram.jpg")},
            {QStringLiteral("4-20 mA"), QStringLiteral("420maDiagram.jpg")},
        };
        // value() returns an empty text for a type not in the table and, unlike operator[], adds
        // no entry.
        file = analog.value(measurementValue(index, "ANALOG TYPE"));
    } else if (type == QLatin1String("Battery")) {
        file = QStringLiteral("BatteryDiagram.jpg");
    } else if (type == QLatin1String("Digital")) {
        static const QHash<QString, QString> digital = {
            {QStringLiteral("Counter 1"), QStringLiteral("CounterDiagram.jpg")},
            {QStringLiteral("Counter 2"), QStringLiteral("CounterDiagram.jpg")},
            {QStringLiteral("Frequency 2"), QStringLiteral("FrequencyDCDiagram.jpg")},
            {QStringLiteral("Period 1"), QStringLiteral("PeriodDiagram.jpg")},
            {QStringLiteral("Period 2"), QStringLiteral("PeriodDiagram.jpg")},
            {QStringLiteral("Level 1"), QStringLiteral("LevelDiagram.jpg")},
            {QStringLiteral("Level 2"), QStringLiteral("LevelDiagram.jpg")},
        };
        const QString digitalType = measurementValue(index, "DIGITAL TYPE");
        // Kept out of the table because its drawing depends on the DC or AC setting as well as on
        // the type.
        if (digitalType == QLatin1String("Frequency 1")) {
            file = measurementValue(index, "DC HIGH OR AC LOW") == QLatin1String("DC High Level")
                ? QStringLiteral("FrequencyDCDiagram.jpg")
                : QStringLiteral("FrequencyACDiagram.jpg");
        } else {
            file = digital.value(digitalType);
        }
    } else if (type == QLatin1String("Modbus")) {
        const QString port = measurementValue(index, "MODBUS PORT");
        // A port that is not set is treated as RS485.
        if (port.isEmpty() || port == QLatin1String("RS485"))
            file = QStringLiteral("GenericModbusRS485Diagram.jpg");
        else if (port == QLatin1String("RS232"))
            file = QStringLiteral("GenericModbusRS232Diagram.jpg");
    }
    // The placeholder is a complete resource address, so the provider prefix goes only before the
    // drawings.
    return file.isEmpty() ? QStringLiteral("qrc:///Images/AddWiringDiagram.jpg") : prefix + file;
}

// --- Position ----------------------------------------------------------------------------------------------

bool TQV3::parseGeoInfo(QString &text, double &latitude, double &longitude)
{
    // The text is both input and output: once "Lat " is found it is cut down to the position line,
    // even if that line is then refused. Latitude and longitude change only on success.
    const int p = text.indexOf(QLatin1String("Lat "));
    if (p >= 0) {
        // The position is one line of the reply: it ends at a CR as well, so no second line comes with it.
        text = readLineAt(text, p);
        const int cr = text.indexOf(QLatin1Char('\r'));
        if (cr >= 0)
            text.truncate(cr);
        // Empty fields are kept, so a doubled blank shifts the later fields and the line is
        // refused. The form is: Lat N 45o 30' 36" Long W 122o 15' 0", ten fields with the
        // hemispheres at 1 and 6. Further text after the tenth is allowed, and the size test must
        // come first to protect the accesses.
        const QStringList f = text.split(QLatin1Char(' '));
        double lat = 0;
        double lon = 0;
        // A field that is not a number (no fix yet: dashes) refuses the line rather than reading as 0, which
        // would be a position on the equator.
        if (f.size() >= 10 && f.at(0) == QLatin1String("Lat")
            && (f.at(1) == QLatin1String("N") || f.at(1) == QLatin1String("S")) && f.at(5) == QLatin1String("Long")
            && (f.at(6) == QLatin1String("E") || f.at(6) == QLatin1String("W"))
            && readDegrees(f.at(2), f.at(3), f.at(4), 90.0, lat) && readDegrees(f.at(7), f.at(8), f.at(9), 180.0, lon)) {
            // The hemisphere letter supplies the sign, since readDegrees accepts no negative
            // parts: the line above gives 45.51 and -122.25.
            latitude = f.at(1) == QLatin1String("S") ? -lat : lat;
            longitude = f.at(6) == QLatin1String("W") ? -lon : lon;
            return true;
        }
    }
    qCDebug(lcQv3Station) << "Error parsing geo info:" << text;
    return false;
}
