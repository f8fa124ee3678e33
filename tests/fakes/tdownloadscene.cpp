/*
 * Sets up the shared state a log download reads and supplies fixed options for it. The constructor
 * installs callbacks that capture this and reach the station and record members, so edits to
 * either show up at the next call. Because those callbacks and the downloads setting are global, a
 * second scene would replace the first one's. The destructor body withdraws the callbacks before
 * the members they read are destroyed.
 */
#include "tdownloadscene.h"

#include "tappsettings.h"
#include "tcmdclient.h"
#include "tdownloadcontext.h"
#include "tdownloadoptions.h"
#include "tstationdownloader.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>

TDownloadScene::TDownloadScene(const QString &stationType)
    : station(new TLogTestStation(3))
{
    record.stationType = stationType;
    station->reportedStationName = QStringLiteral("Weir");
    TCmdClient::setDefaultRecordSource([this] { return record; });
    TDownloadContext::setStationSource([this] { return station.get(); });
    TAppSettings::scopedSettings()->setValue(QStringLiteral("DataDownloadsDirectory"), m_downloads.path());
}

TDownloadScene::~TDownloadScene()
{
    TDownloadContext::setStationSource({});
    TCmdClient::setDefaultRecordSource({});
}

QStringList TDownloadScene::files(const QString &pattern) const
{
    // Gives bare names without the folder, in QDir's default order by name.
    return QDir(m_downloads.path()).entryList(QStringList{pattern}, QDir::Files);
}

void TDownloadScene::fillOptions(TDownloadOptions &o, const QString &span)
{
    o.span = span;
    // Both ends are fixed in UTC and cover seven calendar days, 4 to 10 March inclusive; passing
    // another span changes only the span text, not these dates.
    o.startTime = QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC);
    o.endTime = QDateTime(QDate(2024, 3, 10), QTime(23, 59, 59), Qt::UTC);
    o.includeHeader = false;
    o.includeEvents = false;
    o.groupFormat = false;
    o.separateDateTime = true;
    o.dateFormat = QStringLiteral("MM/dd/yyyy");
    o.timeFormat = QStringLiteral("hh:mm:ss");
    o.fieldSeparator = QStringLiteral(",");
    o.decimalSeparator = QStringLiteral(".");
    o.errorValue.clear();
    o.optionalColumnText.clear();
    o.useChannelNameNotId = false;
    o.separateDataAndEvents = true;
    o.flagEvents = false;
    o.labelFirst = false;
    o.includeUnits = true;
    o.parsingSupported = true;
    o.measurementIds = QStringList{QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3")};
    o.dataPoints.clear();
    o.events.clear();
    o.makeFileNames();
}

QString TDownloadScene::keptName(const QString &named, const TDownloadOptions &options)
{
    QDateTime first;
    QDateTime last;
    for (const QVector<TReading> *list : {&options.dataPoints, &options.events}) {
        for (const TReading &r : *list) {
            // An invalid QDateTime stands for "nothing seen yet", so the first reading sets both
            // ends. Readings and events share one range and need not be in time order.
            first = first.isValid() ? qMin(first, r.timestamp) : r.timestamp;
            last = last.isValid() ? qMax(last, r.timestamp) : r.timestamp;
        }
    }
    // The two dates before the extension give way to those of what was received.
    const QString received = QLatin1Char('_') + first.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_')
                             + last.toString(QStringLiteral("yyyyMMdd"));
    // The lookahead ties the match to the last extension and leaves that in place. For example, a
    // name ending in _20240304_20240310.csv with data from 5 to 7 March ends in
    // _20240305_20240307.csv before incompleteName marks it.
    return TStationDownloader::incompleteName(
        QString(named).replace(QRegularExpression(QStringLiteral("_\\d{8}_\\d{8}(?=\\.[^./]*$)")), received));
}
