/*
 * Fills and copies the record of a log download. Each init function sets the time range and the
 * event and group choices, then fillCommon() adds the header choice, the stored format settings,
 * what the station reports and the file names, and empties the reading lists. The range has to be
 * set before makeFileNames(), since its dates go into the names. Without a current station the
 * init functions leave the record as it was. The settings readers and the type tests are static
 * and need no record.
 */
#include "tdownloadoptions.h"

#include "apphelpers.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tdownloadcontext.h"
#include "tlogstationinfo.h"
#include "tstation.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>

namespace {
const QString kMrvType = QStringLiteral("Plovex lumeDax 1000");

// The expanded text of "<name(a,b)>" (b characters from 1-based position a) or "<name>" (all of source), or
// empty when value holds neither form or the range lies outside source.
QString expandToken(const QString &value, const QString &name, const QString &source)
{
    // This form has to be the whole value, while the ranged form below is found anywhere in it.
    if (value.compare(QLatin1Char('<') + name + QLatin1Char('>'), Qt::CaseInsensitive) == 0)
        return source;
    // The name enters the pattern unescaped, so it must hold no characters special to a regular
    // expression.
    const QRegularExpression re(QStringLiteral("\\<%1\\((\\d+)\\,(\\d+)\\)\\>").arg(name),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(value);
    if (!m.hasMatch())
        return QString();
    bool okA = false;
    bool okB = false;
    const qint64 a = m.captured(1).toLongLong(&okA);
    const qint64 b = m.captured(2).toLongLong(&okB);
    // With a source of 6 characters, (3,4) passes, as 2 + 4 is 6, and gives characters 3 to 6;
    // (4,4) is refused, as 3 + 4 is 7. Positions start at 1, so 0 is refused too.
    if (!okA || !okB || a < 1 || a - 1 + b > source.size())
        return QString();
    return source.mid(int(a - 1), int(b));
}
} // namespace

QString TDownloadOptions::captureFileBaseName()
{
    return QStringLiteral("+dataCapture.txt");
}

QString TDownloadOptions::partialSuffix()
{
    return QStringLiteral(".part");
}

// The local fields are relabelled as UTC without a zone conversion: 14:00:00 on the phone with an
// offset of 3600 gives 13:00:00 UTC, and a negative offset moves the time forward.
QDateTime TDownloadOptions::stationClockNow(const QDateTime &localNow, qint64 clockOffsetSecs)
{
    return QDateTime(localNow.date(), localNow.time(), Qt::UTC).addSecs(-clockOffsetSecs);
}

void TDownloadOptions::initForDeviceView()
{
    initForDeviceViewAt(QDateTime::currentDateTime());
}

void TDownloadOptions::initForDeviceViewAt(const QDateTime &localNow)
{
    TStation *station = TDownloadContext::station();
    if (!station)
        return;
    const int days = station->getDefaultDownloadDays();
    span = QCoreApplication::translate("QObject", "Past week");
    const QDateTime stationNow = stationClockNow(localNow, station->clockOffset);
    // Whole calendar days of the station's clock: from midnight days-1 days back to the end of today.
    startTime = QDateTime(stationNow.date().addDays(1 - days), QTime(0, 0), Qt::UTC);
    // With 7 days and the station's clock on the 10th, the range runs from the 4th 00:00:00 to the
    // 10th 23:59:59. With 1 day it is just the current day.
    endTime = startTime.addDays(days).addSecs(-1);
    const TStationSettings record = TCmdClient::defaultRecord();
    includeEvents = record.includeEvents;
    groupFormat = record.groupFormat;
    fillCommon(station);
}

void TDownloadOptions::initForLastTwoDays()
{
    initForLastTwoDaysAt(QDateTime::currentDateTime());
}

// The range is not aligned to midnight, unlike that of the device view: at 10:30:00 on the
// station's clock it runs from 10:30:00 two days earlier to 10:29:59 today. The span text is left
// as it was.
void TDownloadOptions::initForLastTwoDaysAt(const QDateTime &localNow)
{
    TStation *station = TDownloadContext::station();
    if (!station)
        return;
    startTime = stationClockNow(localNow, station->clockOffset).addDays(-2);
    endTime = startTime.addDays(2).addSecs(-1);
    includeEvents = true;
    groupFormat = false;
    fillCommon(station);
}

// The part both init functions share. It expects startTime and endTime to be set and a station
// that is not null, and its steps depend on their order.
void TDownloadOptions::fillCommon(TStation *station)
{
    const TStationSettings record = TCmdClient::defaultRecord();
    const QString type = record.stationType;
    // Pexar types get no header, whatever the station record says.
    includeHeader = record.includeHeader && !isPexarType(type);

    // Comes before the two MRV steps below: the first expands the optional column value read here,
    // the second overrides a choice read here.
    readFormatSettings(TAppSettings::scopedSettings().get());

    // The other types get an empty text, which also clears one left from an earlier fill.
    optionalColumnText = (!optionalColumnValue.isEmpty() && type == kMrvType)
                             ? expandOptionalColumnValue(optionalColumnValue) : QString();
    // MRV stations always have events apart from data; set before readFormatSettings(), this would
    // be overwritten by the stored choice.
    if (type == kMrvType)
        separateDataAndEvents = true;

    const TLogStationInfo &info = TLogStationInfo::of(station);
    // In the QV3 class the two flags are opposites: the legacy CSV format has the label first and
    // no units, the other format has units and no leading label.
    if (isQv3ClassType(type)) {
        labelFirst = info.isLegacyCsvLogFormat();
        includeUnits = !info.isLegacyCsvLogFormat();
    } else {
        labelFirst = false;
        // Outside the QV3 class only the classic Kyrex types go without units.
        includeUnits = !isKyrexClassicType(type);
    }
    parsingSupported = station->isStandardLogFormat();
    measurementIds = station->getMeasurementIds();
    measurementLabels = station->getMeasurementLabels();
    measurementUnits = station->getMeasurementUnits();

    makeFileNames();

    dataPoints.clear();
    // Gives appendTo() room for at least 10000 readings before it has to grow the list. The events
    // list gets no such room.
    dataPoints.reserve(10000);
    events.clear();
    incomplete = false;
}

// Expects settings that are not null and overwrites the format fields whatever they held. With ","
// stored for both separators the columns are divided by ";" and 12.5 is still written as 12,5;
// with any other shared separator the columns get ",".
void TDownloadOptions::readFormatSettings(QSettings *settings)
{
    separateDateTime = downloadSeparateDateTime(settings);
    dateFormat = TAppSettings::downloadDateFormat(settings);
    timeFormat = downloadTimeFormat(settings);
    decimalSeparator = TAppSettings::downloadDecimalSeparator(settings);
    fieldSeparator = TAppSettings::downloadFieldSeparator(settings);
    // Equal separators would make every value with a decimal part two columns: the column separator gives way.
    if (fieldSeparator == decimalSeparator)
        fieldSeparator = decimalSeparator == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
    // Empty means no replacement: formatDataValue() then writes the reading itself even when it is
    // not good.
    errorValue = downloadErrorValue(settings);
    optionalColumnValue = downloadOptionalColumnValue(settings);
    useChannelNameNotId = downloadUseChannelNameNotId(settings);
    separateDataAndEvents = downloadSeparateDataAndEvents(settings);
    flagEvents = downloadFlagEvents(settings);
}

// Looks the station up again instead of taking it as a parameter, so a page with its own fill can
// call it once the range is set. Without a station the paths stay as they were.
void TDownloadOptions::makeFileNames()
{
    TStation *station = TDownloadContext::station();
    if (!station)
        return;
    const QString dir = TAppSettings::dataDownloadsDirectory(TAppSettings::scopedSettings().get());
    captureFileName = dir + QLatin1Char('/') + captureFileBaseName();
    const auto pathFor = [&](const QString &kind) {
        // For a station reported as North the data file's name starts with North_log_, followed by
        // the first and the last day as eight digits each. All four texts go in with one arg()
        // call, so a "%2" inside a station name is not taken for a place marker.
        QString base = QStringLiteral("%1_%2_%3_%4")
                           .arg(station->reportedStationName, kind, startTime.toString(QStringLiteral("yyyyMMdd")),
                                endTime.toString(QStringLiteral("yyyyMMdd")));
        return dir.isEmpty() ? QString() : uniqueFilePath(dir, base, QStringLiteral(".csv"));
    };
    dataFileName = pathFor(QStringLiteral("log"));
    groupFileName = pathFor(QStringLiteral("loggrp"));
    eventsFileName = pathFor(QStringLiteral("events"));
}

// "<station>" gives the reference setup's station number, "<station(a,b)>" b of its characters from position a
// (text around the pattern is dropped); the same with "<uuid>" and the first UUID; any other text is kept.
QString TDownloadOptions::expandOptionalColumnValue(const QString &value) const
{
    TStation *station = TDownloadContext::station();
    if (!station || TCmdClient::defaultRecord().stationType != kMrvType)
        return QString();
    const TLogStationInfo &info = TLogStationInfo::of(station);
    // The station form is tried first and the UUID form only when it gave nothing, so a value
    // holding both ranged forms yields just the station part.
    QString result = expandToken(value, QStringLiteral("station"), info.referenceStationNumber());
    if (result.isEmpty())
        result = expandToken(value, QStringLiteral("uuid"), info.referenceFirstUuid());
    // A token whose range does not fit ends here as well: "<station(9,2)>" with a station number
    // of 4 characters is kept as typed.
    if (result.isEmpty())
        result = value;
    return result;
}

// This reader and those down to downloadFlagEvents() return the default named in the value() call
// while the key is not stored. The settings object must not be null.
bool TDownloadOptions::downloadSeparateDateTime(QSettings *settings)
{
    return settings->value(QStringLiteral("DownloadSeparateDateTime"), true).toBool();
}

// In Qt's time formats "hh" without an AM/PM mark counts 24 hours with a leading zero.
QString TDownloadOptions::downloadTimeFormat(QSettings *settings)
{
    return settings->value(QStringLiteral("DownloadTimeFormat"), QStringLiteral("hh:mm:ss")).toString();
}

QString TDownloadOptions::downloadErrorValue(QSettings *settings)
{
    return settings->value(QStringLiteral("DownloadErrorValue"), QString()).toString();
}

QString TDownloadOptions::downloadOptionalColumnValue(QSettings *settings)
{
    return settings->value(QStringLiteral("DownloadOptionalColumnValue"), QString()).toString();
}

bool TDownloadOptions::downloadUseChannelNameNotId(QSettings *settings)
{
    return settings->value(QStringLiteral("DownloadUseChannelNameNotId"), false).toBool();
}

bool TDownloadOptions::downloadSeparateDataAndEvents(QSettings *settings)
{
    return settings->value(QStringLiteral("DownloadSeparateDataAndEvents"), true).toBool();
}

bool TDownloadOptions::downloadFlagEvents(QSettings *settings)
{
    return settings->value(QStringLiteral("DownloadFlagEvents"), false).toBool();
}

void TDownloadOptions::appendTo(QVector<TReading> &list, const TReading &reading)
{
    // A full list of 4 grows to 68, the larger of 68 and 6; a full list of 10000 grows to 15000.
    // From 128 readings on, the half is at least as large as the 64. Growing may move the
    // elements, so reading must not refer to one of this list.
    if (list.size() == list.capacity())
        list.reserve(qMax(list.size() + 64, list.size() + list.size() / 2));
    list.append(reading);
}

// The plain name is accepted besides the translation, so a span set as untranslated text matches
// in any language. The comparison is case-sensitive.
bool TDownloadOptions::isSpan(const QString &span, const char *name)
{
    return span == QLatin1String(name) || span == QCoreApplication::translate("QObject", name);
}

// Whole names are compared, with case, so a longer or differently written name does not match. The
// list is built once, on the first call.
bool TDownloadOptions::isQv3ClassType(const QString &type)
{
    static const QStringList types{QStringLiteral("Quavon QV3-1"), QStringLiteral("Quavon QV3-Lite"),
                                   QStringLiteral("Quavon QV3-SDI"), QStringLiteral("Quavon QV3-XMTR"),
                                   QStringLiteral("Kyrex 500"), QStringLiteral("Kyrex 100")};
    return types.contains(type);
}

// "Kyrex" here is the whole name: "Kyrex 500" and "Kyrex 100" belong to the QV3 class above, and
// no type is in both lists.
bool TDownloadOptions::isKyrexClassicType(const QString &type)
{
    static const QStringList types{QStringLiteral("Kyrex"), QStringLiteral("GPRSVane"), QStringLiteral("CDMAVane"),
                                   QStringLiteral("IridiumVane"), QStringLiteral("HSPAVane")};
    return types.contains(type);
}

// Decides both the family downloader, in TDownloader::familyFor(), and the missing header, in
// fillCommon().
bool TDownloadOptions::isPexarType(const QString &type)
{
    static const QStringList types{QStringLiteral("Pexar2"), QStringLiteral("4620B"), QStringLiteral("3740"),
                                   QStringLiteral("2850")};
    return types.contains(type);
}

bool TDownloadOptions::isMrvType(const QString &type)
{
    return type == kMrvType;
}

// The fields are listed by hand because assignment is deleted. A field added to the class has to
// be added here too, or the copy silently keeps its old value.
void TDownloadOptions::copyFrom(const TDownloadOptions &o)
{
    span = o.span;
    startTime = o.startTime;
    endTime = o.endTime;
    includeHeader = o.includeHeader;
    includeEvents = o.includeEvents;
    groupFormat = o.groupFormat;
    separateDateTime = o.separateDateTime;
    dateFormat = o.dateFormat;
    timeFormat = o.timeFormat;
    fieldSeparator = o.fieldSeparator;
    decimalSeparator = o.decimalSeparator;
    errorValue = o.errorValue;
    optionalColumnValue = o.optionalColumnValue;
    optionalColumnText = o.optionalColumnText;
    useChannelNameNotId = o.useChannelNameNotId;
    separateDataAndEvents = o.separateDataAndEvents;
    flagEvents = o.flagEvents;
    labelFirst = o.labelFirst;
    includeUnits = o.includeUnits;
    parsingSupported = o.parsingSupported;
    measurementIds = o.measurementIds;
    measurementLabels = o.measurementLabels;
    measurementUnits = o.measurementUnits;
    captureFileName = o.captureFileName;
    dataFileName = o.dataFileName;
    eventsFileName = o.eventsFileName;
    groupFileName = o.groupFileName;
    // Copying a QVector only shares its data, so this is quick even for a long download; the side
    // that changes first pays for the real copy.
    dataPoints = o.dataPoints;
    events = o.events;
    incomplete = o.incomplete;
    notice = o.notice;
}
