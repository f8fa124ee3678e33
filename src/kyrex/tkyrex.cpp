/*
 * Turns a station's text replies into fields of the station model and compares firmware file names
 * with the versions the station reported. The version reply must be parsed before the upgrade
 * search can offer a file, and the modem test relies on both that version and the last parsed
 * status. Status parsing reads the stored status text, while version and current-data parsing take
 * the reply as an argument. Current data, measurement lists and pictures look up setup values
 * under keys numbered from 1, so they are only as good as the setup held at that moment.
 */
#include "tkyrex.h"

#include "apphelpers.h"
#include "tcurrentrecord.h"
#include "tfolders.h"
#include "tstationrecordlink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

Q_LOGGING_CATEGORY(lcKyrexStation, "quillmar.kyrex")

namespace {


// "yyyy/MM/dd hh:mm:ss" as the station's wall-clock fields, marked UTC; invalid for any other form.
QDateTime stationDateTime(const QString &text)
{
    // Ten date characters, one blank and eight time characters make 19, as in "2024/03/05
    // 14:07:09". The size is tested first, which keeps at(10) inside the text.
    if (text.size() != 19 || text.at(10) != QLatin1Char(' '))
        return QDateTime();
    const QDate date = readDateYmd(text.left(10));
    const QTime time = readTimeHms(text.mid(11));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    // The UTC mark keeps the fields as written: read as local time, an hour skipped by a
    // daylight-saving change would not exist.
    return QDateTime(date, time, Qt::UTC);
}

// One piece of a version, read as a decimal integer with surrounding blanks ignored: 0 when it is not a number,
// nothing when it is a number too large to be one.
std::optional<qint64> versionPiece(const QString &piece)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = piece.trimmed();
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (ok)
        return value;
    // Reached only after the conversion failed, to tell the two reasons apart:
    // "99999999999999999999" is all digits and so too large, while "beta" or an empty piece counts
    // as 0.
    if (digits.match(text).hasMatch())
        return std::nullopt;
    return 0;
}

// major * 1000 + minor, reckoned in 64 bits; nothing when the result is not a version the station's 32 bits can
// keep (above the largest positive number, or below 0, where -1 would pass for "not yet known").
std::optional<int> combinedVersion(const QString &majorPiece, const QString &minorPiece)
{
    const std::optional<qint64> major = versionPiece(majorPiece);
    const std::optional<qint64> minor = versionPiece(minorPiece);
    constexpr qint64 kLimit = std::numeric_limits<int>::max();
    // Bounding both pieces first keeps the multiplication far inside 64 bits. A negative piece may
    // still pass here, since the range that matters is that of the sum: "-1" and "1500" give 500.
    if (!major || !minor || *major > kLimit || *major < -kLimit || *minor > kLimit || *minor < -kLimit)
        return std::nullopt;
    const qint64 version = *major * 1000 + *minor;
    // The largest version accepted is major 2147483 with minor 647, which is exactly 2147483647;
    // minor 648 is refused.
    if (version < 0 || version > kLimit)
        return std::nullopt;
    return int(version);
}

// "1.72" as 1072: the pieces after the second ignored.
std::optional<int> versionFromWord(const QString &word)
{
    const QStringList pieces = word.split(QLatin1Char('.'));
    // value() gives an empty string for a piece that is not there, and that reads as 0, so "2"
    // becomes 2000.
    return combinedVersion(pieces.value(0), pieces.value(1));
}

// The inverse of combinedVersion for minors below 1000, without padding: 1072 gives "v1.72" and
// 1005 gives "v1.5".
QString versionLabel(int version)
{
    return QStringLiteral("v%1.%2").arg(quint32(version) / 1000).arg(quint32(version) % 1000);
}

// Builds a setup key such as "M3 LABEL". n counts from 1, so callers holding a list index must add
// one.
QString mKey(int n, const char *suffix)
{
    return QStringLiteral("M%1 %2").arg(n).arg(QLatin1String(suffix));
}

} // namespace

// The base class gets the address of m_setup before that member is constructed, so its constructor
// may keep the pointer but must not use the object yet.
TKyrex::TKyrex()
    : TNonDefaultsStation(&m_setup)
{
    // Both lists get one entry per measurement, so measurement n sits at index n - 1 in each.
    for (int i = 0; i < kMeasurementCount; ++i) {
        currentData.append(TReading());
        sensorMetaData.append(TSensorMetaData());
    }
}

TKyrex::~TKyrex() = default;

QString TKyrex::getVersionCommand()
{
    return QStringLiteral("!VER");
}

QString TKyrex::getStatusCommand()
{
    return QStringLiteral("!STATUS");
}

QString TKyrex::getTxStatusCommand()
{
    return QString();
}

QString TKyrex::getScriptTaskStatusCommand()
{
    return QString();
}

// Succeeds whatever the reply, because the matching command is empty and there is nothing to read.
bool TKyrex::parseScriptTaskStatus(const QString &)
{
    return true;
}

QString TKyrex::getCurrentDataCommand()
{
    return QStringLiteral("!LAST");
}

QString TKyrex::getMeasureCommand()
{
    return QStringLiteral("!MEAS");
}

QString TKyrex::getSetupCommand()
{
    return QStringLiteral("!SETUP NONDEFAULT");
}

QString TKyrex::getRecordingCommand(bool on)
{
    return on ? QStringLiteral("!RECORDING=ON") : QStringLiteral("!RECORDING=OFF");
}

int TKyrex::getMeasurementCount()
{
    return kMeasurementCount;
}

void TKyrex::importSetupText(const QByteArray &text)
{
    // The importing mark has to cover the whole base class import and end with it; a return added
    // in between would leave m_setup in importing mode.
    m_setup.setImporting(true);
    TNonDefaultsStation::importSetupText(text);
    m_setup.setImporting(false);
}

// ============================================================================================ version

void TKyrex::setVersion(const QString &reply)
{
    // The raw reply is kept even when the versions in it cannot be read.
    versionText = reply;
    const QStringList words = reply.split(QLatin1Char(' '));
    // "A B C 1.72 D 1.06" gives main 1072 and boot 1006. With exactly four words the fourth is
    // also the last, so both versions come from it.
    if (words.size() >= 4 && words.at(3).contains(QLatin1Char('.')) && words.last().contains(QLatin1Char('.'))) {
        const std::optional<int> main = versionFromWord(words.at(3));
        const std::optional<int> boot = versionFromWord(words.last());
        // Both versions are stored together or not at all, so a half-readable reply cannot pair a
        // new main version with an old boot version.
        if (main && boot) {
            mainVersion = *main;
            bootVersion = *boot;
            return;
        }
    }
    // An empty reply also leaves the versions as they were, but is not logged.
    if (!reply.isEmpty())
        qCDebug(lcKyrexStation).noquote() << "Failed parsing version information: " + reply;
}

bool TKyrex::canUpgrade()
{
    const TCurrentRecord *record = TCurrentRecord::installed();
    return record && record->currentRecord().connectSettings.connectType == QLatin1String("Serial");
}

TKyrex::UpgradeFileKind TKyrex::upgradeFileKind(const QString &fileName)
{
    if (fileName.contains(QLatin1String("main"), Qt::CaseInsensitive))
        return UpgradeFileKind::Main;
    if (fileName.contains(QLatin1String("boot"), Qt::CaseInsensitive))
        return UpgradeFileKind::Boot;
    return UpgradeFileKind::None;
}

// Folds "too large" into 0, which is enough for the folder search because 0 never beats another
// version. checkUpgradeFileName needs the difference and calls fileNameVersion itself.
int TKyrex::upgradeFileVersion(const QString &fileName)
{
    return fileNameVersion(fileName).value_or(0);
}

std::optional<int> TKyrex::fileNameVersion(const QString &fileName)
{
    const UpgradeFileKind kind = upgradeFileKind(fileName);
    if (kind == UpgradeFileKind::None)
        return 0;
    const int word = fileName.indexOf(QLatin1String(kind == UpgradeFileKind::Main ? "main" : "boot"), 0,
                                      Qt::CaseInsensitive);
    // What follows the word beyond 100 characters stays, as the station's own tool reads names.
    QString rest = fileName;
    // For "v1_80main.upg" the word starts at 5, leaving "v1_80", which splits into "v1" and "80"
    // and gives 1080. A name that starts with the word leaves nothing in front, so its version is
    // 0 unless text beyond the 100 characters supplies the two pieces.
    rest.remove(word, 100);
    const QStringList pieces = rest.split(QLatin1Char('_'));
    if (pieces.size() != 2)
        return 0;
    // Each "v" is dropped from the major piece only. A piece that is still no number counts as 0,
    // so "v1_xmain.upg" is 1000.
    return combinedVersion(QString(pieces.at(0)).remove(QLatin1Char('v'), Qt::CaseInsensitive), pieces.at(1));
}

QString TKyrex::getAvailableUpgrade()
{
    const QDir dir(TFolders::upgradeFilesDirectory());
    const QStringList names = dir.entryList({QStringLiteral("*.upg")}, QDir::Files,
                                            QDir::Name | QDir::IgnoreCase);
    // Starting from 0 with a strict comparison means a file without a version never becomes a
    // candidate.
    int bestMain = 0;
    int bestBoot = 0;
    QString mainCandidate;
    QString bootCandidate;
    for (const QString &name : names) {
        const int version = upgradeFileVersion(name);
        const QString path = dir.absolutePath() + QLatin1Char('/') + name;
        const UpgradeFileKind kind = upgradeFileKind(name);
        if (kind == UpgradeFileKind::Main) {
            // Of two files with the same version the first in the name order stays, which makes
            // the choice repeatable.
            if (versionAbove(version, bestMain)) {
                bestMain = version;
                mainCandidate = path;
            }
        } else if (kind == UpgradeFileKind::Boot) {
            if (versionAbove(version, bestBoot)) {
                bestBoot = version;
                bootCandidate = path;
            }
        }
    }

    QString result;
    // Paths from an earlier search are dropped first, so an upgrade that is no longer newer does
    // not stay on offer.
    mainUpgradeFile.clear();
    bootUpgradeFile.clear();
    // With main firmware 1072 and files of 1075 and 1080, the loop keeps 1080 and the result is
    // "main v1.80". Main and boot are judged separately, so either may be offered alone.
    if (versionAbove(bestMain, mainVersion)) {
        result = QStringLiteral("main ") + versionLabel(bestMain);
        mainUpgradeFile = mainCandidate;
    }
    if (versionAbove(bestBoot, bootVersion)) {
        if (!result.isEmpty())
            result += QStringLiteral(", ");
        result += QStringLiteral("boot ") + versionLabel(bestBoot);
        bootUpgradeFile = bootCandidate;
    }
    upgradeAvailable = !result.isEmpty();
    return result;
}

void TKyrex::checkUpgradeFileName(const QString &path, bool &badName, bool &downgrade) const
{
    // Both answers start at the refusing value, so a name that matches neither branch below comes
    // back as bad and as a downgrade.
    badName = true;
    downgrade = true;
    const QString name = QFileInfo(path).fileName();
    const bool named = name.contains(QLatin1Char('_')) && name.endsWith(QLatin1String(".upg"), Qt::CaseInsensitive);
    const UpgradeFileKind kind = upgradeFileKind(name);
    // A version too large for the station to hold is no version: the name does not follow the rule.
    const std::optional<int> version = fileNameVersion(name);
    if (named && version && kind == UpgradeFileKind::Main) {
        badName = false;
        // An equal version is not a downgrade, so the running firmware may be installed again. A
        // well-named file without a readable version counts as 0 and is a downgrade for any
        // station version above 0.
        downgrade = versionAbove(mainVersion, *version);
    } else if (named && version && kind == UpgradeFileKind::Boot) {
        badName = false;
        downgrade = versionAbove(bootVersion, *version);
    }
}

// ============================================================================================ status

bool TKyrex::parseStatus()
{
    // These fields are reset before anything is read, so a value missing from this status cannot
    // survive from the previous one. The reported station name, clock offset and modem type are
    // not reset here; an empty status leaves them as they were.
    const QString unknown = QCoreApplication::translate("QObject", "Unknown");
    recordingStatus = QCoreApplication::translate("QObject", "Unknown", "Recording status");
    stationTime = QDateTime();
    recordingSince = QDateTime();
    measurementsEnabled = -1;
    alarmStatus = unknown;
    batteryStatus = unknown;
    transmitStatus = QCoreApplication::translate("QObject", "Transmit status: Unknown");
    errors.clear();

    const QString &text = status;
    if (text.isEmpty())
        return false;

    int p = text.indexOf(QLatin1String("Recording = "));
    if (p >= 0) {
        const QByteArray state = readLineAt(text, p + 12).toUtf8();
        // The station's word is itself the translation key, and a word without a translation comes
        // back unchanged. The byte array is a named variable so that constData() stays valid
        // during the call.
        recordingStatus = QCoreApplication::translate("QObject", state.constData(), "Recording status");
    }

    p = text.indexOf(QLatin1String("Station Name="));
    if (p >= 0)
        reportedStationName = readLineAt(text, p + 13);

    p = text.indexOf(QLatin1String("!!!SYSTEM ERROR!!!"));
    if (p >= 0) {
        errors = text.mid(p);
        // The error block runs to the first blank line, with or without line feeds in the line
        // ends, or to the end of the text when there is none. Removing the line feeds afterwards
        // leaves carriage returns between the lines.
        int end = errors.indexOf(QLatin1String("\r\n\r\n"));
        if (end < 0)
            end = errors.indexOf(QLatin1String("\r\r"));
        if (end >= 0)
            errors.truncate(end);
        errors.remove(QLatin1Char('\n'));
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
    // A start that is present must parse; a missing one is accepted only when the state is not a
    // recording one. This needs recordingStatus, so that field has to be read earlier.
    const bool sinceWhole = p >= 0 ? recordingSince.isValid() : !isRecordingState(recordingStatus);

    p = text.indexOf(QLatin1String(" Meas Active"));
    if (p >= 1) {
        // Walks back over the digits before the phrase: in "12 Meas Active" p is 2, start moves
        // from 1 to 0 and the result is 12. Other scripts' digits also satisfy isDigit(), hence
        // the ASCII test. Text that is no number gives 0, while -1 remains only when the phrase is
        // missing.
        int start = p - 1;
        while (start > 0 && text.at(start - 1).isDigit() && text.at(start - 1).unicode() < 128)
            --start;
        measurementsEnabled = text.midRef(start, p - start).toInt(nullptr, 10);
    } else if (p == 0) {
        measurementsEnabled = 0;
    }

    // A status without the alarm phrase is taken as normal, not as unknown.
    alarmStatus = text.contains(QLatin1String("System In Alarm"))
                      ? QCoreApplication::translate("QObject", "In Alarm!")
                      : QCoreApplication::translate("QObject", "Normal", "Alarm status");

    // The leading line feed ties the match to the start of a line, and a V must follow later on
    // it. The offset 8 skips the line feed and the seven letters of "Battery".
    static const QRegularExpression batteryLine(QStringLiteral("\nBattery .*V"));
    const QRegularExpressionMatch battery = batteryLine.match(text);
    if (battery.hasMatch())
        batteryStatus = readLineAt(text, battery.capturedStart() + 8);

    p = text.indexOf(QLatin1String("Modem: "));
    if (p >= 0)
        transmitStatus = QCoreApplication::translate("QObject", "Modem: ") + readLineAt(text, p + 7);
    // Read after the "Modem: " line so that it wins when a status holds both; the two are shown
    // under the same prefix.
    p = text.indexOf(QLatin1String("Iridium status: "));
    if (p >= 0)
        transmitStatus = QCoreApplication::translate("QObject", "Modem: ") + readLineAt(text, p + 16);

    // The order decides when several words occur: a status naming both HSPA and GPRS is HSPA. HSPA
    // without HE910 is taken as the UC864.
    if (text.contains(QLatin1String("HSPA")))
        modemType = text.contains(QLatin1String("HE910")) ? QStringLiteral("HSPA HE910") : QStringLiteral("HSPA UC864");
    else if (text.contains(QLatin1String("GPRS")))
        modemType = QStringLiteral("GPRS GC864");
    else if (text.contains(QLatin1String("CDMA")))
        modemType = QStringLiteral("CDMA");
    else if (text.contains(QLatin1String("Iridium")))
        modemType = QStringLiteral("Iridium");
    else
        modemType.clear();

    // False means an incomplete status, yet the fields that were found stay filled. The "Unknown"
    // texts must be translated with the same context and remark as in the reset above, or the
    // comparisons would miss an unset field. Errors, transmit status and modem type do not count
    // towards completeness.
    return recordingStatus != QCoreApplication::translate("QObject", "Unknown", "Recording status")
        && stationTime.isValid() && sinceWhole && measurementsEnabled != -1 && alarmStatus != unknown
        && batteryStatus != unknown;
}

bool TKyrex::hasHe910Modem() const
{
    // 1070 stops here, 1071 goes on, and so does the unknown version -1 because it compares as the
    // largest number.
    if (versionAbove(1071, mainVersion))
        return false;
    if (modemType.contains(QLatin1String("HE910")))
        return true;
    // A known modem of another kind settles the question; the station type of the current record
    // is consulted only while the modem is unknown.
    if (!modemType.isEmpty())
        return false;
    const QString type = TStationRecordLink::currentStationType();
    return type == QLatin1String("HSPAVane") || type == QLatin1String("GPRSVane");
}

// ============================================================================================ current data

bool TKyrex::parseCurrentData(const QString &reply)
{
    // Every reading is cleared first, so a measurement absent from the reply shows no value from
    // an earlier one.
    for (TReading &reading : currentData)
        reading.clear();
    if (reply.isEmpty())
        return true;
    // Trimming removes the final line end, which would otherwise add an empty line that fails to
    // parse. Splitting yields at least one line even from blank text, so first() is valid.
    const QStringList lines = reply.trimmed().split(QStringLiteral("\r\n"));
    if (lines.first().contains(QLatin1String("0 Meas Active"), Qt::CaseInsensitive))
        return true;
    bool result = true;
    for (int i = 0; i < lines.size(); ++i) {
        // A bad line makes the whole result false but does not stop the loop, so the remaining
        // lines still fill their readings.
        if (!parseCurrentDataLine(lines.at(i))) {
            qCDebug(lcKyrexStation).noquote()
                << "Unexpected format, current data line " + QString::number(i) + QStringLiteral(": ") + reply;
            result = false;
        }
    }
    return result;
}

bool TKyrex::parseCurrentDataLine(const QString &line)
{
    // Empty fields are dropped before counting, so the limits of 3 to 8 and the positions used
    // below refer to non-empty fields.
    const QStringList fields = line.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (fields.size() < 3 || fields.size() > 8)
        return false;
    const QString &first = fields.at(0);
    if (first.size() < 2 || !first.startsWith(QLatin1Char('M')) || !first.contains(QLatin1Char(' ')))
        return false;
    // "M3 Air Temp" gives the word "M3", number 3, index 2 and label "Air Temp". The blank checked
    // above guarantees that the word ends before the label.
    const QString word = first.section(QLatin1Char(' '), 0, 0);
    bool ok = false;
    const int n = word.midRef(1).toInt(&ok, 10);
    if (!ok || n < 1 || n > kMeasurementCount || n > currentData.size())
        return false;

    TReading &reading = currentData[n - 1];
    reading.active = true;
    reading.label = first.mid(word.size()).trimmed();
    reading.name = reading.label;
    const QString &valueField = fields.at(1);
    // A question mark in the value field is the quality mark and not part of the number: "21.5?"
    // gives quality "?" and value "21.5", and "21.5" gives "G".
    reading.quality = valueField.contains(QLatin1Char('?')) ? QStringLiteral("?") : QStringLiteral("G");
    reading.value = QString(valueField).remove(QLatin1Char('?')).trimmed();
    // The reply carries neither digits nor units, so these come from the setup and the sensor
    // metadata. A setup value that is no number gives 0 digits.
    reading.rightDigits = setup->value(mKey(n, "RIGHT DIGITS")).toInt(nullptr, 10);
    reading.units = n - 1 < sensorMetaData.size() ? sensorMetaData.at(n - 1).units : QString();
    reading.alarmStatus = QCoreApplication::translate("QObject", "Disabled", "Alarm status");
    reading.timestamp = QDateTime();

    QString time;
    // Only a line of four fields carries an alarm text that is used, and it may stand before or
    // after the time; the field holding both "/" and ":" is the time. With any other count the
    // last field is the time and the alarm stays "Disabled".
    if (fields.size() == 4) {
        const QString &third = fields.at(2);
        const QString &fourth = fields.at(3);
        const bool fourthIsTime = fourth.contains(QLatin1Char('/')) && fourth.contains(QLatin1Char(':'));
        reading.alarmStatus = (fourthIsTime ? third : fourth).trimmed();
        time = (fourthIsTime ? fourth : third).trimmed();
    } else {
        time = fields.last().trimmed();
    }
    reading.timestamp = stationDateTime(time);
    return reading.timestamp.isValid();
}

// The caller's column numbers are ignored in favour of this family's fixed layout. Columns count
// from 0, so 4 is the fifth field.
bool TKyrex::parseDataLine(const QString &line, TReading &reading, int, int)
{
    return TStation::parseDataLine(line, reading, -1, 4);
}

// ============================================================================================ measurement lists

QString TKyrex::measurementValue(int index, const char *suffix)
{
    return setup->value(mKey(index + 1, suffix));
}

int TKyrex::getActiveMeasurementCount()
{
    int count = 0;
    for (int n = 1; n <= kMeasurementCount; ++n) {
        if (setup->isOn(mKey(n, "ACTIVE")))
            ++count;
    }
    return count;
}

QStringList TKyrex::getMeasurementIds()
{
    // Labels serve as ids, so two active measurements with the same label cannot be told apart by
    // id.
    return getMeasurementLabels();
}

QStringList TKyrex::getMeasurementLabels()
{
    // The label, unit and error-value lists use the same ACTIVE test in the same order, so one
    // position means the same measurement in each. A filter changed in one of them must change in
    // all, and in the count.
    QStringList labels;
    for (int n = 1; n <= kMeasurementCount; ++n) {
        if (setup->isOn(mKey(n, "ACTIVE")))
            labels.append(setup->value(mKey(n, "LABEL")));
    }
    return labels;
}

QStringList TKyrex::getMeasurementUnits()
{
    QStringList units;
    for (int n = 1; n <= kMeasurementCount; ++n) {
        // A missing unit is added as an empty string, because leaving it out would shift the later
        // units against their labels.
        if (setup->isOn(mKey(n, "ACTIVE")))
            units.append(n - 1 < sensorMetaData.size() ? sensorMetaData.at(n - 1).units : QString());
    }
    return units;
}

QStringList TKyrex::getMeasurementErrorValueIndicators()
{
    QStringList values;
    for (int n = 1; n <= kMeasurementCount; ++n) {
        if (setup->isOn(mKey(n, "ACTIVE")))
            values.append(setup->stationValue(mKey(n, "LOG ERROR VALUE")));
    }
    return values;
}

// ============================================================================================ pictures

QString TKyrex::getDefaultImageSource(int index)
{
    // The range test comes first so that an index outside the measurements is never turned into a
    // setup key; such an index goes to the base class, as do the other measurement types.
    if (index >= 0 && index < kMeasurementCount && measurementValue(index, "MEAS TYPE") == QLatin1String("SDI-12")) {
        const bool rs485 = measurementValue(index, "SDI-12 OVER RS-485").contains(QLatin1String("ON"),
                                                                                  Qt::CaseInsensitive);
        return rs485 ? QStringLiteral("image://SensorImageProvider/sensor:SDI-12 Over RS485")
                     : QStringLiteral("image://SensorImageProvider/sensor:SDI-12");
    }
    return TNonDefaultsStation::getDefaultImageSource(index);
}

QString TKyrex::getDefaultWiringDiagramSource(int index)
{
    const QString fallback = QStringLiteral("qrc:///Images/AddWiringDiagram.jpg");
    if (index < 0 || index >= kMeasurementCount)
        return fallback;
    const QString type = measurementValue(index, "MEAS TYPE");
    const QString analog = measurementValue(index, "ANALOG TYPE");
    const QString digital = measurementValue(index, "DIGITAL TYPE");
    // Compares whole values with regard to case, unlike the "ON" test below, which accepts any
    // case and surrounding text.
    const auto is = [](const QString &v, std::initializer_list<const char *> options) {
        for (const char *o : options) {
            if (v == QLatin1String(o))
                return true;
        }
        return false;
    };

    // Stays empty when no branch matches, for instance for an "Analog" measurement with an
    // unlisted analog type, and the general picture is then used.
    QString file;
    if (is(type, {"Precip Accumulation", "Precip Rate"}))
        file = QStringLiteral("GenericTippingBucket.jpg");
    else if (type == QLatin1String("SDI-12"))
        file = measurementValue(index, "SDI-12 OVER RS-485").contains(QLatin1String("ON"), Qt::CaseInsensitive)
            ? QStringLiteral("GenericSDI12RS485Diagram.jpg")
            : QStringLiteral("GenericSDI12Diagram.jpg");
    else if (type == QLatin1String("Analog") && is(analog, {"0-5V A", "0-5V B"}))
        file = QStringLiteral("Voltage05VDiagram.jpg");
    else if (type == QLatin1String("Analog") && is(analog, {"Diff C", "Diff D"}))
        file = QStringLiteral("VoltageDifferentialDiagram.jpg");
    else if (type == QLatin1String("Analog") && analog == QLatin1String("4-20 mA"))
        file = QStringLiteral("4-20mA_generic_sensor_Diagram.jpg");
    else if (type == QLatin1String("Battery"))
        file = QStringLiteral("BatteryDiagram.jpg");
    else if (type == QLatin1String("Digital") && is(digital, {"Counter 1", "Counter 2"}))
        file = QStringLiteral("GenericCounterDiagram.jpg");
    else if (type == QLatin1String("Digital") && is(digital, {"Frequency 1", "Frequency 2"}))
        file = QStringLiteral("GenericFrequencyDiagram.jpg");
    else if (type == QLatin1String("Digital") && is(digital, {"Period 1", "Period 2"}))
        file = QStringLiteral("GenericPeriodDiagram.jpg");
    else if (type == QLatin1String("Digital") && is(digital, {"Level 1", "Level 2"}))
        file = QStringLiteral("GenericLevelDiagram.jpg");
    else if (is(type, {"Seametrics Flow", "Seametrics Rate"}))
        file = QStringLiteral("SeametricsFlowSensor.jpg");
    else if (type == QLatin1String("Modbus"))
        file = QStringLiteral("GenericModbusRS485Diagram.jpg");
    if (file.isEmpty())
        return fallback;
    return QStringLiteral("image://SensorImageProvider/kyrexWiringDiagram:") + file;
}
