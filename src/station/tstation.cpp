/*
 * Keeps what was last learned from a connected station and turns its text replies into values,
 * with neutral defaults for virtual operations that a family may override. A reply enters through
 * a setter such as setStatus(), which hands it to the matching virtual parser; results land in the
 * public fields, and a bool tells whether the text was understood. Downloaded log text goes from
 * parseRecentData() through parseDataLine(), line by line, to setRecentData(), which sorts the
 * readings into slot groups by label. That grouping reads currentData and getMeasurementCount(),
 * so the current readings have to be in place first.
 */
#include "tstation.h"

#include "apphelpers.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QTime>

#include <algorithm>

Q_LOGGING_CATEGORY(lcStation, "quillmar.station")

namespace {


// Bytes as UTF-8 up to the first NUL byte: station replies and files may carry padding after the text.
QString decodeUpToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

// A transmission status that says the transmitter is switched off: "Off", alone or ahead of more words.
bool isTxOff(const QString &status)
{
    // The leading run of letters is what gets compared: "Off, disabled" gives "Off" and matches,
    // while "Offline" gives seven letters and does not. An empty text counts as not switched off.
    const QString text = status.trimmed();
    int letters = 0;
    while (letters < text.size() && text.at(letters).isLetter())
        ++letters;
    return text.left(letters).compare(QLatin1String("Off"), Qt::CaseInsensitive) == 0;
}

} // namespace

// The "Unknown" texts are translated once, at construction, so a translator has to be installed
// before the station object is made for them to appear in the user's language.
TStation::TStation()
    : recordingStatus(QCoreApplication::translate("QObject", "Unknown", "Recording status"))
    , batteryStatus(QCoreApplication::translate("QObject", "Unknown"))
    , batteryUnderLoadStatus(QCoreApplication::translate("QObject", "Unknown"))
    , transmitStatus(QCoreApplication::translate("QObject", "Transmit status: Unknown"))
    , currentUtc([] { return QDateTime::currentDateTimeUtc(); })
{
}

TStation::~TStation() = default;

QString TStation::getStatusWarning()
{
    return QString();
}

// Starts from an empty list, so entries of an earlier reply do not linger. An empty reply is a
// success that leaves the status unknown. A line that fails to parse is logged and makes the
// result false, but the lines after it are still read and counted. Two entries with the statuses
// "Off" and "OK" give "1 enabled".
bool TStation::parseTxStatus(const QString &reply)
{
    transmitStatus = QCoreApplication::translate("QObject", "Transmit status: Unknown");
    txStatusList.clear();
    if (reply.isEmpty())
        return true;

    const QStringList parts = reply.trimmed().split(QStringLiteral("\r\n"));
    bool result = true;
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        // Lines that start with neither word are passed over without counting as a format error.
        if (!part.startsWith(QLatin1String("TX"), Qt::CaseInsensitive)
            && !part.startsWith(QLatin1String("SMS"), Qt::CaseInsensitive))
            continue;
        if (!parseTxStatusLine(part)) {
            qCDebug(lcStation).noquote() << "Unexpected format, tx status line " + QString::number(i) + ": " + part;
            result = false;
        }
    }
    // Every transmitter has a line, switched on or not; only those not "Off" count as enabled.
    const auto enabled = std::count_if(txStatusList.cbegin(), txStatusList.cend(),
                                       [](const TTxStatus &entry) { return !isTxOff(entry.status); });
    transmitStatus = QCoreApplication::translate("QObject", "Transmit status: %1 enabled").arg(int(enabled));
    return result;
}

bool TStation::parseTxStatusLine(const QString &)
{
    return true;
}

void TStation::setVersion(const QString &reply)
{
    versionText = reply;
}

QString TStation::getVersion()
{
    return versionText;
}

bool TStation::canUpgrade()
{
    return false;
}

QString TStation::getAvailableUpgrade()
{
    return QString();
}

void TStation::refreshSetupState()
{
}

QString TStation::getMeasureCommand()
{
    return QString();
}

void TStation::parseRecentData(const QByteArray &bytes)
{
    const QString text = decodeUpToNul(bytes);
    if (text.isEmpty())
        return;

    QVector<TReading> readings;
    const QStringList parts = text.trimmed().split(QStringLiteral("\r\n"));
    for (const QString &part : parts) {
        TReading reading;
        // The two -1 columns say that no units or quality field is known here, so the units stay
        // empty and the quality becomes "G".
        if (parseDataLine(part, reading, -1, -1))
            readings.append(reading);
        else
            qCDebug(lcStation).noquote() << "Unexpected format parsing recent data: " + part;
    }
    // When no line could be read, the groups from before stay instead of being replaced by empty
    // ones.
    if (!readings.isEmpty())
        setRecentData(readings);
}

int TStation::getDefaultDownloadDays()
{
    return defaultDownloadDays;
}

void TStation::prepareChannelTable()
{
}

bool TStation::isStandardLogFormat()
{
    return true;
}

bool TStation::parseDataLine(const QString &line, TReading &reading, int unitsColumn, int qualityColumn)
{
    const QStringList fields = line.split(QLatin1Char(','));
    const int count = fields.size();
    if (count < 4 || count > 6)
        return false;

    // Date and time are read separately and joined as UTC: the fields are the station's clock, and reading them
    // as local time first would lose the hour that a daylight-saving change skips.
    const QDate date = readDateMdy(fields.at(0));
    const QTime time = readTimeHms(fields.at(1));
    reading.timestamp = (date.isValid() && time.isValid()) ? QDateTime(date, time, Qt::UTC) : QDateTime();
    if (!reading.timestamp.isValid())
        return false;

    // Columns count from 0 over the whole line, so 4 means the fifth field. A column that is
    // negative or past the end of the line gives the fallback.
    reading.units = (unitsColumn >= 0 && unitsColumn < count) ? fields.at(unitsColumn) : QString();
    reading.quality = (qualityColumn >= 0 && qualityColumn < count) ? fields.at(qualityColumn) : QStringLiteral("G");
    reading.label = fields.at(2);
    reading.name = reading.label;
    reading.value = fields.at(3);
    const int dot = reading.value.indexOf(QLatin1Char('.'));
    // Decimals as the station wrote them: "12.50" has its dot at 2 and a size of 5, so 5 - 2 - 1 =
    // 2 digits; "12" has no dot and gives 0.
    reading.rightDigits = dot < 0 ? 0 : reading.value.size() - dot - 1;
    return true;
}

QString TStation::getSendSetupCommand()
{
    qCDebug(lcStation) << "getSendSetupCommand() not implemented for this family";
    return QString();
}

void TStation::setStationSetupText(const QByteArray &)
{
}

void TStation::clearSetup()
{
    setSetupText(QByteArray());
}

bool TStation::isImportableSetupText(QByteArray &file, QString &error, QString *limits)
{
    // Emptied first, so that a caller who reuses the string does not read limits from an earlier
    // file.
    if (limits)
        limits->clear();
    return isValidSetupText(file, error);
}

bool TStation::requiresCloudDecodeUpdate()
{
    return false;
}

QByteArray TStation::getSetupCommands()
{
    return getSetupText();
}

bool TStation::isInstantaneousMeasurement(int)
{
    return false;
}

bool TStation::isRecordingState(const QString &recordingStatus)
{
    const QString state = recordingStatus.trimmed();
    return state.compare(QLatin1String("On"), Qt::CaseInsensitive) == 0
        || state.compare(QCoreApplication::translate("QObject", "On", "Recording status"), Qt::CaseInsensitive) == 0;
}

bool TStation::setStatus(const QString &reply)
{
    // The reply is stored before parseStatus() runs, because that parser takes no argument and
    // reads the status field. Time and text are replaced even when parsing fails, while
    // statusValid keeps the true of an earlier success.
    statusTime = QDateTime::currentDateTime();
    status = reply;
    const bool ok = parseStatus();
    if (ok)
        statusValid = true;
    return ok;
}

bool TStation::setTxStatus(const QString &reply)
{
    return parseTxStatus(reply);
}

bool TStation::setScriptTaskStatus(const QString &reply)
{
    return parseScriptTaskStatus(reply);
}

bool TStation::setCurrentData(const QString &reply)
{
    return parseCurrentData(reply);
}

void TStation::setRecentData(const QVector<TReading> &readings)
{
    recentData.clear();
    // A family without slots may answer -1, which becomes 0 groups; the loop below then drops the
    // readings one by one.
    const int groups = qMax(0, getMeasurementCount());
    for (int i = 0; i < groups; ++i)
        recentData.append(QVector<TReading>());

    // Every current reading takes part: the QV3 and Kyrex families keep one per slot with switched-off slots in
    // between, the MRV family keeps them packed. Labels first, names after, so a name wins over an equal label.
    QHash<QString, int> slotOf;
    for (int i = 0; i < currentData.size(); ++i) {
        const TReading &current = currentData.at(i);
        if (!current.label.isEmpty())
            slotOf.insert(current.label, i);
        if (!current.name.isEmpty())
            slotOf.insert(current.name, i);
    }

    for (const TReading &reading : readings) {
        const auto it = slotOf.constFind(reading.label);
        // A slot beyond the groups (more current readings than slots, or a family without slots) has no group.
        if (it == slotOf.constEnd() || it.value() >= recentData.size())
            continue;
        // The input is const, so the active mark goes on a copy. Readings keep their incoming
        // order within a group.
        TReading copy = reading;
        copy.active = true;
        recentData[it.value()].append(copy);
    }
}

QVector<TReading> TStation::getRecentData(int index) const
{
    if (index < 0 || index >= recentData.size())
        return QVector<TReading>();
    return recentData.at(index);
}

QString TStation::readLineAt(const QString &text, int position)
{
    if (position < 0 || position >= text.size())
        return QString();
    // For "A\r\nB", position 0 finds the line feed at 2, takes "A\r" and drops the carriage
    // return; position 3 finds no line feed and takes "B".
    const int lf = text.indexOf(QLatin1Char('\n'), position);
    QString line = lf < 0 ? text.mid(position) : text.mid(position, lf - position);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

qint64 TStation::clockOffsetFrom(const QDateTime &stationClock) const
{
    if (!stationClock.isValid())
        return 0;
    // The phone's local date and time are relabelled as UTC without conversion, so stationClock
    // has to carry UTC as well, as the timestamps from parseDataLine() do. Phone 14:00:10 against
    // station 14:00:00 gives 10.
    const QDateTime local = currentUtc().toLocalTime();
    return stationClock.secsTo(QDateTime(local.date(), local.time(), Qt::UTC));
}

QString TStation::modelNameFromVersion(const QString &reply)
{
    static const char *const table[][2] = {
        {"Kyrex 500", "Kyrex 500"},
        {"Kyrex 100", "Kyrex 100"},
        {"Quavon 3", "Quavon 3"},
        {"Kyrex", "Kyrex"},
        {"Pexar.exe", "Pexar"},
        {"3740.exe", "3740"},
        {"lumeDax1000", "lumeDax1000"},
    };
    // The first row found in the reply wins, so longer names must stand above the shorter ones
    // they contain: with "Kyrex" on top, a "Kyrex 500" reply would come out as plain "Kyrex".
    for (const auto &row : table) {
        if (reply.contains(QLatin1String(row[0])))
            return QLatin1String(row[1]);
    }
    return QStringLiteral("Unknown");
}
