#include "tmrv.h"

#include "apphelpers.h"
#include "tcmdclient.h"
#include "tfolders.h"
#include "tmrvchannelmodule.h"
#include "tmrvconfigfile.h"
#include "tmrvfirmwarefile.h"
#include "tmrvipserversmodule.h"
#include "tplovexmldecoder.h"
#include "tstationrecordlink.h"
#include "tstationsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <utility>

Q_LOGGING_CATEGORY(lcMrvStation, "quillmar.mrv")

namespace {

QString trObject(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("QObject", text, disambiguation);
}

// No logger transmitted before this year; an earlier last-transmission time is its unset clock's.
constexpr int kFirstTransmissionYear = 2019;

// The last firmware that offers no active FTP (1.0.512): a first report of a later one switches it off.
constexpr int kLastVersionWithoutActiveFtp = 100512;

// The rest of the first line that starts with prefix ("version=", or a label of the device information
// text). Only a line start counts: "blversion=" holds "version=" but is another key.
bool lineValue(const QString &text, const QString &prefix, QString &value)
{
    for (int at = text.indexOf(prefix); at >= 0; at = text.indexOf(prefix, at + 1)) {
        if (at == 0 || text.at(at - 1) == QLatin1Char('\n')) {
            value = TStation::readLineAt(text, at + prefix.size());
            return true;
        }
    }
    return false;
}

bool lineValue(const QString &text, const char *key, QString &value)
{
    return lineValue(text, QLatin1String(key), value);
}

// The value of a label of the device information text ("App version:"), in the user's language or, written
// before a change of language, in English.
bool labelledValue(const QString &text, const char *label, QString &value)
{
    const QString translated = trObject(label) + QLatin1Char(' ');
    return lineValue(text, translated, value)
           || (translated != QLatin1String(label) + QLatin1Char(' ')
               && lineValue(text, QLatin1String(label) + QLatin1Char(' '), value));
}

// A UTC time from its date and time texts; invalid when either does not read.
QDateTime utcTime(const QString &date, const char *dateFormat, const QString &time, const char *timeFormat)
{
    const QDate d = QDate::fromString(date, QLatin1String(dateFormat));
    const QTime t = QTime::fromString(time, QLatin1String(timeFormat));
    return (d.isValid() && t.isValid()) ? QDateTime(d, t, Qt::UTC) : QDateTime();
}

// "yyyyMMddhhmmss", the logger's clock (UTC wall-clock time).
QDateTime stationUtc(const QString &text)
{
    if (text.size() != 14)
        return QDateTime();
    return utcTime(text.left(8), "yyyyMMdd", text.mid(8), "hhmmss");
}

// A firmware build time "dd/MM/yy hh:mm:ss" (UTC, two-digit years of this century) in the program's date
// and time format; the text as received when it does not read.
QString buildTimeText(const QString &text)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    const QString date = text.left(blank);
    QDateTime time;
    // Read with four-digit years: a 29 February of year 00 is valid in 2000, not in 1900.
    if (blank == 8 && date.at(5) == QLatin1Char('/'))
        time = utcTime(date.left(6) + QLatin1String("20") + date.mid(6), "dd/MM/yyyy", text.mid(blank + 1),
                       "hh:mm:ss");
    return time.isValid() ? appDateTimeText(time) : text;
}

// The system length in millimetres as metres in the user's locale; the text as received when it is no
// positive number.
QString systemLengthText(const QString &text)
{
    bool ok = false;
    const double mm = text.toDouble(&ok);
    if (!ok || !(mm > 0))
        return text;
    return QLocale().toString(mm / 1000, 'g', 6) + QLatin1String(" m");
}

// "12.6 V" -> the number in the user's locale and the unit; the text as received when it starts with no
// number, the number alone when there is no unit.
QString batteryText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    bool ok = false;
    const double value = parts.at(0).toDouble(&ok);
    if (!ok)
        return text;
    const QString number = QLocale().toString(value, 'g', 6);
    return parts.size() < 2 ? number : number + QLatin1Char(' ') + parts.at(1);
}

// The pressure sonde's range code as text, locale-free; another code stays as received.
QString sondeRangeFromCode(const QString &text)
{
    static const char *const ranges[] = {"0.4", "1 bar", "2 bar", "4 bar", "10 bar"};
    bool ok = false;
    const int code = text.toInt(&ok, 10);
    return (ok && code >= 0 && code < int(sizeof ranges / sizeof *ranges)) ? QLatin1String(ranges[code]) : text;
}

// A sonde range as the user reads it: a plain number in the user's locale, anything else as it is.
QString sondeRangeShown(const QString &range)
{
    bool ok = false;
    QLocale::c().toDouble(range, &ok);
    return ok ? localizeDecimalPoint(range) : range;
}

// A sonde range read back from a device information text, where a plain number stands in the user's locale.
QString sondeRangeStored(const QString &shown)
{
    bool ok = false;
    QLocale().toDouble(shown, &ok);
    return ok ? delocalizeDecimalPoint(shown) : shown;
}

QString sondeModeText(const QString &text)
{
    bool ok = false;
    const int mode = text.toInt(&ok, 10);
    if (ok && mode == 1)
        return QCoreApplication::translate("QObject", "Depth to Water");
    if (!ok || mode == 0)
        return QCoreApplication::translate("QObject", "Water Level");
    return text;
}

// A station record the user has not kept yet: no row, or the placeholder name.
bool isNewStationRecord()
{
    const TStationSettings record = TCmdClient::defaultRecord();
    return record.id <= 0 || TStationSettings::isDefaultName(record.name);
}

// What the logger's word commands would answer before they are part of the program.
void notYet(const char *operation)
{
    qCDebug(lcMrvStation).noquote() << "MRV station:" << operation << "is not available";
}

} // namespace

TMrv::TMrv()
{
    m_working.setDefaults();
    m_reference.setDefaults();
}

TMrv::~TMrv() = default;

// --- Station operations ----------------------------------------------------------------------------------

QString TMrv::getStationName() { return m_working.system.name; }

void TMrv::setStationName(const QString &name)
{
    m_working.system.name = name;
    m_reference.system.name = name;
    reportedStationName = name;
}

void TMrv::changeStationName(const QString &name)
{
    m_working.system.name = name;
    checkSetupChanged();
}

QString TMrv::getVersionCommand() { return QStringLiteral("!system info"); }
QString TMrv::getStatusCommand() { return QStringLiteral("!system info"); }

bool TMrv::parseStatus()
{
    recordingStatus = QCoreApplication::translate("QObject", "On", "Recording status");
    stationTime = QDateTime();
    recordingSince = QDateTime();
    clockOffset = 0;
    const QString &text = status;
    if (text.isEmpty())
        return false;

    QString value;
    if (lineValue(text, "datetime=", value)) {
        stationTime = stationUtc(value);
        clockOffset = clockOffsetFrom(stationTime);
    }
    if (lineValue(text, "stationid=", value))
        m_stationId = value;
    if (lineValue(text, "stationname=", value))
        reportedStationName = value;
    if (lineValue(text, "dbstart=", value))
        recordingSince = stationUtc(value);
    if (lineValue(text, "battery=", value))
        batteryStatus = batteryText(value);
    const bool txRead = parseTxStatus(text);
    if (lineValue(text, "batWarn=", value))
        m_batteryWarning = value;
    return txRead && stationTime.isValid() && recordingSince.isValid();
}

QString TMrv::getStatusWarning()
{
    if (m_batteryWarning.isEmpty() || m_batteryWarning == QLatin1String("none"))
        return QString();
    if (m_batteryWarning == QLatin1String("communication"))
        return QCoreApplication::translate(
            "QObject", "Transmissions are paused due to very low battery! Please replace the battery!");
    return QCoreApplication::translate("QObject", "The station reports a battery warning:") + m_batteryWarning;
}

QString TMrv::getTxStatusCommand() { return QString(); }

bool TMrv::parseTxStatusLine(const QString &line)
{
    const QString trimmed = line.trimmed();
    const QStringList sides = trimmed.split(QLatin1Char('='));
    if (sides.size() != 2)
        return false;
    const QStringList f = sides.at(1).trimmed().split(QLatin1Char(';'));
    if (f.size() < 6)
        return false;

    TTxStatus entry;
    entry.iconSource = QStringLiteral("qrc:///Images/WiFiIcon.png");
    const int blank = trimmed.indexOf(QLatin1Char(' '));
    entry.moniker = blank < 0 ? sides.at(0) : sides.at(0).left(blank);
    entry.detail = f.at(0);
    entry.lastResult = f.at(5);
    entry.lastTime = stationUtc(f.at(4));
    // A transmission that never took place carries the year of the logger's unset clock: no time at all.
    if (entry.lastTime.isValid() && entry.lastTime.date().year() < kFirstTransmissionYear)
        entry.lastTime = QDateTime();
    entry.goodCount = f.at(2);
    entry.badCount = f.at(3);

    // Whole sentences, so that a translation can order the words as its language wants.
    if (entry.lastTime.isValid()) {
        entry.status = QCoreApplication::translate("QObject", "%1 %2: Last Tx \"%3\" at %4, Tx good/bad = %5/%6",
                                                   "Transmission status: name, kind, last result, its time, counts")
                           .arg(entry.moniker, entry.detail, entry.lastResult, appDateTimeText(entry.lastTime),
                                entry.goodCount, entry.badCount);
    } else {
        entry.status = QCoreApplication::translate("QObject", "%1 %2: Last Tx \"None\", Tx good/bad = %3/%4",
                                                   "Transmission status: name, kind, counts")
                           .arg(entry.moniker, entry.detail, entry.goodCount, entry.badCount);
    }
    txStatusList.append(entry);
    return true;
}

QList<TTxStatus> TMrv::ipTxStatus() const
{
    QList<TTxStatus> ip;
    for (const TTxStatus &entry : txStatusList) {
        if (entry.moniker.startsWith(QLatin1String("TX"), Qt::CaseInsensitive))
            ip << entry;
    }
    return ip;
}

QString TMrv::getScriptTaskStatusCommand() { return QString(); }

bool TMrv::parseScriptTaskStatus(const QString &)
{
    return true;
}

void TMrv::setVersion(const QString &reply)
{
    QString device;
    if (lineValue(reply, "device=", device))
        reportedModel = device;
    QString serial;
    if (lineValue(reply, "serial=", serial))
        serialNumber = serial;
    QString value;
    QString systemLength;
    if (lineValue(reply, "systemlen=", value))
        systemLength = systemLengthText(value);
    if (lineValue(reply, "version=", value)
        || labelledValue(reply, QT_TRANSLATE_NOOP("QObject", "App version:"), value))
        takeFirmwareVersion(value);
    QString built;
    if (lineValue(reply, "compile=", value))
        built = buildTimeText(value);
    QString bootVersion;
    lineValue(reply, "blversion=", bootVersion);
    QString bootBuilt;
    if (lineValue(reply, "blcompile=", value))
        bootBuilt = buildTimeText(value);
    QString sondeSerial;
    lineValue(reply, "sondeserial=", sondeSerial);
    QString sondeVersion;
    lineValue(reply, "sondeversion=", sondeVersion);

    // Asked only for a key the reply lacks: finding the record is not free.
    int newRecord = -1;
    const auto isNewRecord = [&newRecord] {
        if (newRecord < 0)
            newRecord = isNewStationRecord() ? 1 : 0;
        return newRecord == 1;
    };
    QString range;
    if (lineValue(reply, "sonderange=", value)) {
        m_sondeRange = sondeRangeFromCode(value);
        range = sondeRangeShown(m_sondeRange);
    } else if (takeLabelledFallback(reply, QT_TRANSLATE_NOOP("QObject", "Sonde range:"), isNewRecord(),
                                    m_sondeRange)) {
        m_sondeRange = sondeRangeStored(m_sondeRange);
        range = sondeRangeShown(m_sondeRange);
    }
    if (lineValue(reply, "ref=", value))
        m_referenceCode = value;
    else
        takeLabelledFallback(reply, QT_TRANSLATE_NOOP("QObject", "Reference code:"), isNewRecord(), m_referenceCode);
    QString mode;
    if (lineValue(reply, "sondemode=", value))
        mode = sondeModeText(value);

    // Label and value per line; a null label stands for an empty line.
    const std::pair<const char *, QString> lines[] = {
        {QT_TRANSLATE_NOOP("QObject", "Device:"), device},
        {QT_TRANSLATE_NOOP("QObject", "Serial:"), serial},
        {QT_TRANSLATE_NOOP("QObject", "System length:"), systemLength},
        {QT_TRANSLATE_NOOP("QObject", "Reference code:"), m_referenceCode},
        {nullptr, QString()},
        {QT_TRANSLATE_NOOP("QObject", "App version:"), TStation::firmwareVersion},
        {QT_TRANSLATE_NOOP("QObject", "App built:"), built},
        {QT_TRANSLATE_NOOP("QObject", "Bootloader version:"), bootVersion},
        {QT_TRANSLATE_NOOP("QObject", "Bootloader built:"), bootBuilt},
        {nullptr, QString()},
        {QT_TRANSLATE_NOOP("QObject", "Sonde serial:"), sondeSerial},
        {QT_TRANSLATE_NOOP("QObject", "Sonde version:"), sondeVersion},
        {QT_TRANSLATE_NOOP("QObject", "Sonde range:"), range},
        {QT_TRANSLATE_NOOP("QObject", "Sonde mode:"), mode},
    };
    QStringList text;
    for (const auto &line : lines)
        text << (line.first ? trObject(line.first) + QLatin1Char(' ') + line.second : QString());
    versionText = text.join(QStringLiteral("\r\n"));
}

void TMrv::takeFirmwareVersion(const QString &text)
{
    const TFirmwareVersion before = firmwareVersion();
    TStation::firmwareVersion = text;
    m_versionNumber = parseVersion(text);
    // Active FTP came after 1.0.512; a logger updated past it may hold a stale value there. Only a step seen
    // between two known versions counts: nothing is cleared on the first report.
    if (before.isKnown() && before.number() <= kLastVersionWithoutActiveFtp
        && before.compare(firmwareVersion()) == TFirmwareVersion::Order::Older) {
        for (TMrvIpServersModule *server : qAsConst(m_working.ipServers)) {
            if (server->serverType == TMrvIpServersModule::TypeFtp)
                server->tlsMode = 0;
        }
    }
}

bool TMrv::takeLabelledFallback(const QString &reply, const char *label, bool newRecord, QString &member)
{
    if (newRecord) {
        member.clear();
        return false;
    }
    QString value;
    if (!labelledValue(reply, label, value))
        return false;
    member = value;
    return true;
}

bool TMrv::canUpgrade() { return true; }

QString TMrv::getAvailableUpgrade()
{
    // Name order stands for the folder's order, so that among files of one version the same one wins each time.
    const QDir dir(TFolders::upgradeFilesDirectory());
    const QStringList names = dir.entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    m_upgradeFilePath.clear();
    int best = 0;
    for (const QString &name : names) {
        const int version = upgradeFileVersion(dir.path() + QLatin1Char('/') + name);
        if (version != -1 && quint32(version) > quint32(best)) {
            best = version;
            m_upgradeFilePath = dir.absolutePath() + QLatin1Char('/') + name;
        }
    }
    const bool newer = !m_upgradeFilePath.isEmpty()
                       && firmwareFromNumber(best).compare(firmwareVersion()) == TFirmwareVersion::Order::Newer;
    const QString result = newer ? formatVersion(best) : QString();
    m_upgradeAvailable = !result.isEmpty();
    return result;
}

QString TMrv::getCurrentDataCommand() { return QStringLiteral("!data plovexml meas"); }
QString TMrv::getMeasureCommand() { return QStringLiteral("!data plovexml inst"); }

bool TMrv::parseCurrentData(const QString &reply)
{
    QList<TReading> readings;
    const bool read = parseCurrentDataXml(reply, readings);
    currentData = readings;
    qCDebug(lcMrvStation) << "Found" << currentData.size() << "current data values during parse";
    return read;
}

// --- Current data and events --------------------------------------------------------------------------------

bool TMrv::parseCurrentDataXml(const QString &reply, QList<TReading> &readings)
{
    QVector<TReading> read;
    const bool whole = TPlovexmlDecoder::readDocument(reply, TPlovexmlDecoder::Mode::CurrentData, read);
    readings.reserve(readings.size() + read.size());
    for (const TReading &reading : qAsConst(read))
        readings.append(reading);
    return whole;
}

bool TMrv::updateCurrentData(const QString &reply)
{
    QList<TReading> readings;
    if (!parseCurrentDataXml(reply, readings) || readings.isEmpty())
        return false;
    for (const TReading &reading : qAsConst(readings)) {
        const auto current = std::find_if(currentData.begin(), currentData.end(),
                                          [&](const TReading &r) { return r.name == reading.name; });
        if (current == currentData.end())
            continue; // a merge never adds a channel
        *current = reading;
        qCDebug(lcMrvStation).noquote() << "Updating current data for" << reading.name;
    }
    return true;
}

bool TMrv::setCurrentDataAt(int index, const TReading &reading)
{
    if (index < 0 || index >= currentData.size()) {
        qCDebug(lcMrvStation) << "Update current data index out of range" << index;
        return false;
    }
    currentData[index] = reading;
    return true;
}

void TMrv::storeCurrentReading(const TReading &reading)
{
    const auto current = std::find_if(currentData.begin(), currentData.end(),
                                      [&](const TReading &r) { return r.name == reading.name; });
    if (current == currentData.end())
        currentData.append(reading);
    else
        *current = reading;
}

const TReading *TMrv::currentReadingOf(const QString &number) const
{
    const auto current = std::find_if(currentData.cbegin(), currentData.cend(),
                                      [&](const TReading &r) { return r.name == number; });
    return current == currentData.cend() ? nullptr : &*current;
}

void TMrv::noteChannelRenumbered(const QString &from, const QString &to)
{
    const QString measured = m_measuredAs.contains(from) ? m_measuredAs.take(from) : from;
    if (measured == to)
        m_measuredAs.remove(to);
    else
        m_measuredAs.insert(to, measured);
}

QString TMrv::measuredNumber(const QString &number) const
{
    const auto renumbered = m_measuredAs.constFind(number);
    if (renumbered != m_measuredAs.cend())
        return *renumbered;
    // The logger still measures another channel under this number.
    for (const QString &measured : m_measuredAs) {
        if (measured == number)
            return QString();
    }
    return number;
}

bool TMrv::parseEventsXml(const QString &text, QVector<TReading> &events) const
{
    return TPlovexmlDecoder::readDocument(text, TPlovexmlDecoder::Mode::Events, events);
}

QString TMrv::getSetupCommand() { return QStringLiteral("!configuration read"); }

QString TMrv::getSendSetupCommand()
{
    return QStringLiteral("configuration upstream param ") + QString::number(m_working.serialize().size());
}

QByteArray TMrv::getSetupText() { return m_working.serialize(); }
void TMrv::setSetupText(const QByteArray &text)
{
    // Callers check the bytes first (isValidSetupText); a failure here means one did not.
    if (!setSetup(text))
        qCWarning(lcMrvStation) << "Set setup on station failed! Was validateSetup() bypassed?";
}
void TMrv::setStationSetupText(const QByteArray &text) { setReferenceSetup(text); }
void TMrv::clearSetup() { resetSetupToDefaults(); }
void TMrv::loadSetup() { loadStoredSetup(); }

bool TMrv::isValidSetupText(const QByteArray &reply, QString &error)
{
    if (!TMrvConfigFile::validate(reply, error))
        return false;
    TMrvSetup trial;
    if (!trial.set(reply)) {
        error = QCoreApplication::translate("QObject", "The configuration failed to load.") + QLatin1Char(' ')
                + QCoreApplication::translate("QObject", "Quillmar or the station firmware may require an update.");
        return false;
    }
    return true;
}

void TMrv::saveSetup() { storeSetup(); }
bool TMrv::isSetupChanged() { return m_changed; }
QStringList TMrv::getSetupDifferencesToText(const QByteArray &text) { return differencesFrom(text); }
QStringList TMrv::getSetupDifferences() { return m_working.differences(m_reference); }
void TMrv::importSetupText(const QByteArray &text) { setWorkingSetup(text); }

bool TMrv::hasSensorMetaData() { return false; }
void TMrv::loadSensorMetaData() {}
void TMrv::clearSensorMetaData() {}

// --- Channels ------------------------------------------------------------------------------------------------

void TMrv::prepareChannelTable() { m_channels.prepareChannelTable(); }

bool TMrv::parseDataLine(const QString &line, TReading &reading, int, int)
{
    return m_channels.parseDataLine(line, reading);
}

int TMrv::getActiveMeasurementCount() { return m_channels.activeMeasurementCount(); }
int TMrv::getMeasurementCount() { return MaxMeasurements; }
QStringList TMrv::getMeasurementIds() { return m_channels.measurementIds(); }
QStringList TMrv::getMeasurementLabels() { return m_channels.measurementLabels(); }
QStringList TMrv::getMeasurementUnits() { return m_channels.measurementUnits(); }
QStringList TMrv::getMeasurementErrorValueIndicators() { return m_channels.measurementErrorValueIndicators(); }
bool TMrv::isInstantaneousMeasurement(int index) { return m_channels.isInstantaneousMeasurement(index); }
QString TMrv::stationDescriptionXml() { return m_channels.stationDescriptionXml(m_sondeRange); }
bool TMrv::supportsManualEntry(int index) { return m_channels.supportsManualEntry(index); }

QString TMrv::instantaneousMeasurementCommand(int index)
{
    return m_channels.instantaneousMeasurementCommand(index, getMeasureCommand());
}

QString TMrv::channelIconSource(int index) const { return m_channels.channelIconSource(index); }
QString TMrv::getYminForChannel(const TMrvChannel *channel) const { return m_channels.yMinForChannel(channel); }

QString TMrv::getYmaxForChannel(const TMrvChannel *channel) const
{
    return m_channels.yMaxForChannel(channel, m_sondeRange);
}

QString TMrv::getRecordingCommand(bool)
{
    return QString();
}

// --- Replies ------------------------------------------------------------------------------------------------

bool TMrv::isRefusal(const QString &reply)
{
    return reply.contains(QLatin1String("ERROR")) || isUnknownCommand(reply);
}

bool TMrv::isUnknownCommand(const QString &reply)
{
    static const QRegularExpression unknown(QStringLiteral("\\b(unknown|invalid)\\s+(command|cmd)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return unknown.match(reply).hasMatch();
}

QString TMrv::replyWords(const QString &reply)
{
    QStringList kept;
    for (const QString &line : reply.split(QRegularExpression(QStringLiteral("[\\r\\n]")))) {
        const QString text = line.trimmed();
        if (text.isEmpty() || text == QLatin1String("OK") || text == QLatin1String("DONE")
            || text == QLatin1String(">"))
            continue;
        kept << text;
    }
    return kept.join(QLatin1Char('\n'));
}

// --- Firmware versions and files ---------------------------------------------------------------------------

int TMrv::parseVersion(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 3) {
        qCWarning(lcMrvStation).noquote() << "Failed parsing version information: " + text;
        return -1;
    }
    QString major = parts.at(0);
    int first = 0;
    while (first < major.size() && (major.at(first) < QLatin1Char('1') || major.at(first) > QLatin1Char('9')))
        ++first;
    major.remove(0, first);
    // The build is three digits; a shorter one is missing its trailing zeros ("1.2.5" is 1.2.500).
    const QString build = parts.at(2).section(QLatin1Char(' '), 0, 0).leftJustified(3, QLatin1Char('0'));
    // Digits only: a sign or anything else reads 0, so no version comes out below zero.
    const auto number = [](const QString &piece) {
        bool ok = false;
        const uint value = piece.toUInt(&ok, 10);
        return ok ? qint64(value) : qint64(0);
    };
    const qint64 version = number(major) * 100000 + number(parts.at(1)) * 1000 + number(build);
    if (version > std::numeric_limits<int>::max()) {
        qCWarning(lcMrvStation).noquote() << "Failed parsing version information: " + text;
        return -1;
    }
    return int(version);
}

QString TMrv::formatVersion(int version)
{
    if (version == -1)
        return QCoreApplication::translate("QObject", "unknown");
    const quint32 n = quint32(version);
    return QStringLiteral("v%1.%2.%3")
        .arg(n / 100000)
        .arg((n % 100000) / 1000, 2, 10, QLatin1Char('0'))
        .arg(n % 1000, 3, 10, QLatin1Char('0'));
}

TFirmwareVersion TMrv::firmwareFromNumber(int version)
{
    return version == -1 ? TFirmwareVersion() : TFirmwareVersion(version, 0);
}

bool TMrv::checkUpgradeFile(const QString &path, int &version)
{
    return TMrvFirmwareFile::check(path, TMrvFirmwareFile::Depth::Full, version);
}

int TMrv::upgradeFileVersion(const QString &path)
{
    int version = -1;
    TMrvFirmwareFile::check(path, TMrvFirmwareFile::Depth::Version, version);
    return version;
}

QString TMrv::upgradeFileVersionText(const QString &path)
{
    return formatVersion(upgradeFileVersion(path));
}

bool TMrv::checkUpgradeFileForStation(const QString &path, bool &invalid, bool &older)
{
    invalid = true;
    older = false;
    int version = -1;
    if (!checkUpgradeFile(path, version))
        return false;
    invalid = false;
    older = firmwareFromNumber(version).compare(firmwareVersion()) == TFirmwareVersion::Order::Older;
    return true;
}

// --- The setup pair ----------------------------------------------------------------------------------------

bool TMrv::loadInto(TMrvSetup &target, const QByteArray &bytes)
{
    TMrvSetup trial;
    QString error;
    if (!trial.set(bytes, &error)) {
        m_lastLoadError = error;
        qCDebug(lcMrvStation).noquote() << "Setup not loaded:" << error;
        return false;
    }
    m_lastLoadError.clear();
    // The loaded file, the logger's or another, names each channel anew.
    m_measuredAs.clear();
    return target.set(bytes);
}

void TMrv::resetSetupToDefaults()
{
    m_working.setDefaults();
    m_reference.setDefaults();
    m_measuredAs.clear();
    m_changed = false;
    storeSetup();
}

bool TMrv::storeSetup()
{
    return TStationRecordLink::storeCurrentSetup(m_working.serialize());
}

void TMrv::loadStoredSetup()
{
    const QByteArray stored = TStationRecordLink::currentSetup();
    if (!stored.isEmpty()) {
        if (loadInto(m_working, stored)) {
            m_reference.set(stored);
        } else {
            qCDebug(lcMrvStation) << "Setup load failed, restoring defaults!";
            m_working.setDefaults();
            m_reference.setDefaults();
        }
    }
    m_changed = false;
}

bool TMrv::setSetup(const QByteArray &bytes)
{
    if (!loadInto(m_working, bytes))
        return false;
    m_reference.set(bytes);
    TStationRecordLink::storeCurrentSetup(bytes);
    m_changed = false;
    return true;
}

bool TMrv::setWorkingSetup(const QByteArray &bytes)
{
    const bool loaded = loadInto(m_working, bytes);
    if (loaded)
        checkSetupChanged();
    return loaded;
}

bool TMrv::setReferenceSetup(const QByteArray &bytes)
{
    const bool loaded = loadInto(m_reference, bytes);
    if (loaded) {
        TStationRecordLink::storeCurrentSetup(bytes);
        // The file the logger holds now (sent or received) is what the working setup agrees with once nothing
        // differs: its change times, not those of a setup loaded earlier, go out with the next file or export.
        m_working.loadedConfigChangeTime = m_reference.loadedConfigChangeTime;
        m_working.loadedParamChangeTime = m_reference.loadedParamChangeTime;
        checkSetupChanged();
    }
    return loaded;
}

void TMrv::checkSetupChanged()
{
    bool structureChanged = false;
    if (m_working.differsFrom(m_reference, structureChanged)) {
        m_changed = true;
        m_working.paramChangeTime = QDateTime::currentDateTime();
        if (structureChanged) {
            if (m_working.configChangeTime == m_working.loadedConfigChangeTime)
                qCDebug(lcMrvStation) << "Structure change detected";
            m_working.configChangeTime = QDateTime::currentDateTime();
        }
        return;
    }
    if (m_changed) {
        m_changed = false;
        qCDebug(lcMrvStation) << "Resetting param and config change times";
    }
    // Agreeing with the reference, the working setup carries its times, also when the reference just changed
    // under an unchanged working setup.
    m_working.configChangeTime = m_working.loadedConfigChangeTime;
    m_working.paramChangeTime = m_working.loadedParamChangeTime;
}

QStringList TMrv::differencesFrom(const QByteArray &bytes)
{
    TMrvSetup other;
    other.set(bytes); // what loads of a damaged file is compared all the same
    return m_working.differences(other);
}
