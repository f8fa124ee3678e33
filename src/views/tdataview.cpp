/*
 * Backs the page that downloads a station's log and shows it as chart, table, events and grouped
 * table, then saves or shares it. The page's choices are copied into one record, m_record, which
 * the downloader fills; a timer feeds the new readings from there to the models and chart, and the
 * same record is later compared with the present choices to tell whether the view is still
 * current. Recent data from the device page take the same path in one go. Downloads and file
 * writers make the page busy, and most actions are refused or postponed until updateBusy() finds
 * it idle again.
 */
#include "tdataview.h"

#include "apphelpers.h"
#include "tappcontext.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tcurrentrecord.h"
#include "tdeviceview.h"
#include "tdownloadcontext.h"
#include "tfolders.h"
#include "tlogstationinfo.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrvsavefile.h"
#include "tpagelookup.h"
#include "treadingplotrule.h"
#include "tplatforminfo.h"
#include "tsavegroupformatfile.h"
#include "tseriesdescriptor.h"
#include "tshareutils.h"
#include "tstation.h"
#include "tstationsettingsmodel.h"
#include "tstationtime.h"

#include <QChart>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineSeries>
#include <QLoggingCategory>
#include <QQuickItemGrabResult>
#include <QSettings>
#include <QValueAxis>

#include <cmath>

using namespace QtCharts;

namespace {
Q_LOGGING_CATEGORY(lcDataView, "quillmar.views.data")

// While a download runs, its readings go on to the table and chart every kFeedMs, each time for at most half of
// that: the downloader's own decoding takes up to half of its 200 ms poll, and when the two fall one right after
// the other the window is still held less than 200 ms. The chart draws what arrived every kRefreshMs.
constexpr int kFeedMs = 100;
constexpr int kRefreshMs = 200;
// Half-width of the time window that widenDegenerate() puts around a range without extent, and the
// room given to a first reading that lies in the station's future.
constexpr double kMinuteMs = 60000.0;
constexpr int kFallbackBaseWidth = 300;
constexpr int kFallbackDpi = 120;
const char *const kLastDownloadSpan = "LastDownloadSpan";
const char *const kPromptToSave = "PromptToSaveFileAfterDownload";

// The pending request is one static string shared by all pages, so it can be set before a page
// exists; onActivate() uses it up.
QString &seriesToView()
{
    static QString key;
    return key;
}

// An empty function means that no writer is installed, and writeChoice() then goes to the station
// table itself.
TDataView::ChoiceWriter &choiceWriter()
{
    static TDataView::ChoiceWriter writer;
    return writer;
}

// As long as this is empty, chooseSavePath() opens the ordinary file dialog.
TDataView::SaveDialog &saveDialog()
{
    static TDataView::SaveDialog dialog;
    return dialog;
}

// A value that is no number is placed at 0, as the chart has always placed it.
double numberOf(const QString &text)
{
    // The preset 0 is what remains when plotValue() stores nothing, since its return value is not
    // looked at here.
    double value = 0;
    TReadingPlotRule::plotValue(text, &value);
    return value;
}

// Asks the QML context object "ui" for a screen measure by calling its method by name. The
// fallback is returned when there is no such object or the call cannot be made, for example
// because the method does not exist.
int metric(const QObject *item, const char *method, int fallback)
{
    QObject *ui = TPageLookup::contextObject(QStringLiteral("ui"), item);
    int value = fallback;
    if (!ui || !QMetaObject::invokeMethod(ui, method, Q_RETURN_ARG(int, value)))
        return fallback;
    return value;
}

// Position of the first of a letter in a date format, or a large number when absent.
int firstOf(const QString &format, QChar c)
{
    const int at = format.indexOf(c);
    // An absent letter sorts behind every real position, so the comparisons in spanTimeFormat()
    // treat it as the last field; two absent letters compare as equal.
    return at < 0 ? 1 << 20 : at;
}
} // namespace

// --- Construction ---------------------------------------------------------------------------------------------

TDataView::TDataView(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_colors = seriesColors();
    // This copy of the type is taken once and serves the span list, isMrv() and isPexarFamily().
    // The other methods call stationType(), which reads the current row each time.
    m_stationType = TCmdClient::defaultRecord().stationType;
    const bool mrv = TDownloadOptions::isMrvType(m_stationType);
    if (!mrv)
        m_spans << tr("Since last");
    if (TDownloadOptions::isQv3ClassType(m_stationType))
        m_spans << tr("Since boot");
    // The spans are translated texts and serve as keys: spanWindow(), graphSynced() and
    // addChartPoint() compare against the same tr() strings, so a changed wording must be changed
    // in all of them.
    m_spans << tr("Past week") << tr("Past month") << tr("Past 6 months") << tr("Start time to end time")
            << tr("Start log to end time") << tr("Start time to end log") << tr("Whole log");

    m_downloadTimer.setInterval(kFeedMs);
    // Room for a fair number of readings up front spares repeated reallocation while a download
    // appends them; clearChart() reserves the same amount again.
    m_record.dataPoints.reserve(10000);

    if (TAppContext *context = TAppContext::instance())
        connect(context, &TAppContext::recentDataChanged, this, &TDataView::onRecentDataChanged);
    // The device page may not be found this early; componentComplete() tries once more when it was
    // not.
    findDeviceView();
    // The list of views depends on both choices, so either change also announces the view types.
    connect(this, &TDataView::includeEventsChanged, this, &TDataView::viewTypesChanged);
    connect(this, &TDataView::groupFormatChanged, this, &TDataView::viewTypesChanged);
}

TDataView::~TDataView()
{
    // Leaving the page stops the download (the front stops its family downloader without a result) and stops a
    // running writer, waiting for its worker, which reads the models that go with this page.
    m_downloadTimer.stop();
    // The connections go first, so that nothing the downloader or timer still emits reaches a page
    // that is being taken apart.
    for (const auto &c : qAsConst(m_downloadConnections))
        disconnect(c);
    // The command client has this page as its receiver only while the format question is open,
    // hence the test of the flag.
    if (m_cmdClient && m_checkingFormat)
        m_cmdClient->disconnectReceivers();
    // Both writers are handled through their common base class; either pointer may be null.
    for (TDataFileWriter *writer : {static_cast<TDataFileWriter *>(m_groupFileWriter.data()),
                                    static_cast<TDataFileWriter *>(m_dataFileWriter.data())}) {
        if (!writer)
            continue;
        // Without this, a complete signal sent while stopping would run a completion slot, which
        // would schedule the writer for deletion a second time.
        disconnect(writer, nullptr, this, nullptr);
        writer->stopAndWait();
        delete writer;
    }
    qDeleteAll(m_seriesByKey);
    m_seriesByKey.clear();
}

void TDataView::classBegin()
{
}

void TDataView::componentComplete()
{
    QQuickItem::componentComplete();
    if (!m_deviceView)
        findDeviceView();
}

// Looks up the device page and subscribes to its changes. It may be called repeatedly: an absent
// page is logged once, and a page that is already known is left alone, so no signal gets connected
// twice.
void TDataView::findDeviceView()
{
    auto *view = qobject_cast<TDeviceView *>(TPageLookup::deviceView(this));
    if (!view) {
        if (!m_noDeviceViewLogged)
            qCDebug(lcDataView) << "Data tab without a device page: nothing to show";
        m_noDeviceViewLogged = true;
        return;
    }
    if (view == m_deviceView)
        return;
    m_deviceView = view;
    connect(view, &TDeviceView::ioConnectedChanged, this, &TDataView::onIoConnectedChanged);
    connect(view, &TDeviceView::setupLoaded, this, &TDataView::onSetupLoaded);
    // The slot exists with and without a parameter; the overload with the flag is chosen so that
    // onSetupChanged() can ignore changes marked as meta.
    connect(view, &TDeviceView::setupChanged, this, QOverload<bool>::of(&TDataView::onSetupChanged));
    connect(view, &TDeviceView::versionChanged, this, &TDataView::onVersionChanged);
}

// Line colours in the order in which series appear. addChartPoint() takes the series count modulo
// the list size, so with these 37 entries the 38th series gets the first colour again; the list
// must not be empty.
QStringList TDataView::seriesColors()
{
    return {"#5A9BD4",     "#7AC36A",   "#FAA75B",       "#F15A60",   "#9E67AB",    "#CE7058",        "#D77FB4",
            "#737373",     "cyan",      "magenta",       "yellow",    "gray",       "lightblue",      "lightgreen",
            "lightpink",   "lightcyan", "lavenderblush", "lightgray", "darkblue",   "darkgreen",      "darkgoldenrod",
            "crimson",     "darkcyan",  "darkmagenta",   "darkkhaki", "darkgray",   "aqua",           "black",
            "brown",       "yellowgreen", "orange",      "indigo",    "darkolivegreen", "purple",     "azure",
            "cadetblue",   "sandybrown"};
}

QString TDataView::dataTabSeriesToView()
{
    return seriesToView();
}

// Leaves a measurement name for the next onActivate() that has a chart. A later call overwrites an
// earlier request that was not used yet.
void TDataView::setDataTabSeriesToView(const QString &key)
{
    seriesToView() = key;
}

void TDataView::setChoiceWriter(ChoiceWriter writer)
{
    choiceWriter() = std::move(writer);
}

void TDataView::setSaveDialog(SaveDialog dialog)
{
    saveDialog() = std::move(dialog);
}

// Fixes the measures used by dpi() and baseWidth(). A value of 0 or less hands the question back
// to the "ui" object and its fallback.
void TDataView::setScreenMetrics(int baseWidth, int dpi)
{
    m_fixedBaseWidth = baseWidth;
    m_fixedDpi = dpi;
}

int TDataView::dpi() const
{
    return m_fixedDpi > 0 ? m_fixedDpi : metric(this, "dpi", kFallbackDpi);
}

int TDataView::baseWidth() const
{
    return m_fixedBaseWidth > 0 ? m_fixedBaseWidth : metric(this, "baseWidth", kFallbackBaseWidth);
}

// --- The station and its row ----------------------------------------------------------------------------------

TStation *TDataView::station() const
{
    // The download context's station takes precedence over the application's. The result may be
    // null, so callers check it before use.
    if (TStation *s = TDownloadContext::station())
        return s;
    TAppContext *context = TAppContext::instance();
    return context ? context->station() : nullptr;
}

QString TDataView::stationType() const
{
    return TCmdClient::defaultRecord().stationType;
}

bool TDataView::ioConnected() const
{
    return m_deviceView && m_deviceView->ioConnected();
}

QStringList TDataView::measurementIds() const
{
    // While the feed timer runs, the identifiers come from the record being filled rather than
    // from the station, so the answers built on them match the download in progress.
    if (m_downloadTimer.isActive())
        return m_record.measurementIds;
    TStation *s = station();
    return s ? s->getMeasurementIds() : QStringList();
}

bool TDataView::rowIncludeEvents() const
{
    // This is the row's raw choice. Whether events can also be shown apart from the data is
    // decided by separateDataAndEventsPossible().
    return TCmdClient::defaultRecord().includeEvents;
}

bool TDataView::rowGroupFormat() const
{
    return TCmdClient::defaultRecord().groupFormat;
}

bool TDataView::rowIncludeHeader() const
{
    return TCmdClient::defaultRecord().includeHeader;
}

// Stores one of the three row choices by name, through the installed writer if there is one, else
// through the station table. A name that is none of the three changes nothing in the table, and
// without a table the choice is logged and dropped.
void TDataView::writeChoice(const QString &choice, bool on)
{
    if (choiceWriter()) {
        choiceWriter()(choice, on);
        return;
    }
    auto *model = dynamic_cast<TStationSettingsModel *>(TCurrentRecord::installed());
    if (!model) {
        qCWarning(lcDataView) << "No station table to store" << choice;
        return;
    }
    if (choice == QLatin1String("includeHeader"))
        model->setIncludeHeader(on);
    else if (choice == QLatin1String("includeEvents"))
        model->setIncludeEvents(on);
    else if (choice == QLatin1String("groupFormat"))
        model->setGroupFormat(on);
}

bool TDataView::isPexarFamily() const
{
    return TDownloadOptions::isPexarType(m_stationType);
}

QStringList TDataView::dataFormats() const
{
    return TMRVSaveFile::formatNames();
}

bool TDataView::isMrv() const
{
    return TDownloadOptions::isMrvType(m_stationType);
}

// --- Station flags --------------------------------------------------------------------------------------------

bool TDataView::parsingSupported() const
{
    // Only a QV3-class station can answer no, when its log format is not the standard one. Without
    // a station the answer is yes.
    TStation *s = station();
    if (!s || !TDownloadOptions::isQv3ClassType(stationType()))
        return true;
    return s->isStandardLogFormat();
}

// Only a QV3-class station logging in the legacy layout writes the label first. The data files of the other
// families keep the date first, as the log downloads write them, so the table and a download agree.
bool TDataView::labelFirst() const
{
    if (!TDownloadOptions::isQv3ClassType(stationType()))
        return false;
    return TLogStationInfo::of(station()).isLegacyCsvLogFormat();
}

// QV3-class stations write units unless they log in the legacy layout; for the other types only
// the Kyrex classic ones go without.
bool TDataView::includeUnits() const
{
    const QString type = stationType();
    if (TDownloadOptions::isQv3ClassType(type))
        return !TLogStationInfo::of(station()).isLegacyCsvLogFormat();
    return !TDownloadOptions::isKyrexClassicType(type);
}

bool TDataView::includeHeader() const
{
    // For the Pexar types the header is off whatever the row says.
    return rowIncludeHeader() && !TDownloadOptions::isPexarType(stationType());
}

void TDataView::setIncludeHeader(bool on)
{
    if (on == includeHeader())
        return;
    // The MRV header is written by the writers from the table: the shown data stay in step with the choice.
    if (TDownloadOptions::isMrvType(stationType()) && graphSynced())
        m_record.includeHeader = on;
    // The row is written after the test above, because graphSynced() compares the record with the
    // row: once the row had changed, the two would differ and the record would no longer be
    // brought into step.
    writeChoice(QStringLiteral("includeHeader"), on);
    emit graphSyncChanged();
    emit includeHeaderChanged();
}

bool TDataView::includeEvents() const
{
    return rowIncludeEvents();
}

// Events decide whether grouping is possible, whether the chart can be drawn and which views
// exist, so all the properties derived from them are announced along with the choice itself.
void TDataView::setIncludeEvents(bool on)
{
    if (on == rowIncludeEvents())
        return;
    writeChoice(QStringLiteral("includeEvents"), on);
    emit graphSyncChanged();
    emit includeEventsChanged();
    emit groupFormatChanged();
    emit groupFormatPossibleChanged();
    emit disableGraphChanged();
}

bool TDataView::groupFormat() const
{
    // The public value is the row's choice limited by what is possible now; the row keeps its
    // choice while grouping is impossible.
    return groupFormatPossible() && rowGroupFormat();
}

void TDataView::setGroupFormat(bool on)
{
    // Compared with the raw row value, not with groupFormat(), so that the stored choice can be
    // switched off even while grouping is not possible.
    if (on == rowGroupFormat())
        return;
    writeChoice(QStringLiteral("groupFormat"), on);
    emit graphSyncChanged();
    emit includeEventsChanged();
    emit groupFormatChanged();
    emit disableGraphChanged();
}

// Tells whether events can be kept apart from readings. A non-standard log format rules it out;
// MRV types can do it regardless of the setting; the others need the setting and then either known
// measurement identifiers, a QV3 firmware that marks its event lines, or no connection at all.
bool TDataView::separateDataAndEventsPossible() const
{
    TStation *s = station();
    if (s && !s->isStandardLogFormat())
        return false;
    const QString type = stationType();
    const bool mrv = TDownloadOptions::isMrvType(type);
    if (!TDownloadOptions::downloadSeparateDataAndEvents(TAppSettings::scopedSettings().get()) && !mrv)
        return false;
    if (mrv)
        return true;
    if (!measurementIds().isEmpty())
        return true;
    if (TDownloadOptions::isQv3ClassType(type)) {
        const TLogStationInfo &info = TLogStationInfo::of(s);
        const TFirmwareVersion fw = info.firmwareVersion();
        // The version is one number, so 8.24 is 824. Revision 3005 of 824 passes and 3004 does
        // not, while 825 passes with any revision. A version or revision of -1 passes too.
        const int v = fw.number();
        const int r = fw.revision();
        // Stations mark their own event lines from 8.24 revision 3005 on.
        if (info.isStandardCsvLogFormat() && (v == -1 || v > 824 || r == -1 || (v == 824 && r > 3004)))
            return true;
    }
    return !ioConnected();
}

bool TDataView::groupFormatPossible() const
{
    TStation *s = station();
    // Offline counts as possible, because the identifiers cannot be expected before the station is
    // connected.
    const bool idsOrOffline = !measurementIds().isEmpty() || !ioConnected();
    const bool standard = !s || s->isStandardLogFormat();
    // With events chosen, grouping also needs them separated from the readings; without events
    // that condition falls away.
    if (rowIncludeEvents())
        return standard && idsOrOffline && separateDataAndEventsPossible();
    return standard && idsOrOffline;
}

bool TDataView::disableGraph() const
{
    // Events that cannot be told from readings would end up among the plotted values, so the chart
    // is switched off for them.
    return rowIncludeEvents() && !separateDataAndEventsPossible();
}

bool TDataView::dataTabDefaultViewToTable() const
{
    return TAppSettings::scopedSettings()->value(QStringLiteral("DataTabDefaultViewToTable"), false).toBool();
}

bool TDataView::separateDateTime() const
{
    return TDownloadOptions::downloadSeparateDateTime(TAppSettings::scopedSettings().get());
}

// The order matters, because m_activeViewType is an index into this list. The grouped table stands
// at index 2 without the events view and at 3 with it, so code must look up the text at the index
// instead of relying on a fixed number.
QStringList TDataView::viewTypes() const
{
    QStringList types{tr("Graph"), tr("Table")};
    if (rowIncludeEvents() && separateDataAndEventsPossible())
        types << tr("Events");
    if (groupFormatPossible() && rowGroupFormat())
        types << tr("Table (grouped)");
    return types;
}

// Four things make the page busy: the feed timer, the open format question and either file writer.
// Whoever changes one of them calls updateBusy() afterwards so that the change is announced.
bool TDataView::busy() const
{
    return m_downloadTimer.isActive() || m_checkingFormat || m_groupFileWriter || m_dataFileWriter;
}

void TDataView::updateBusy()
{
    const bool now = busy();
    if (now == m_lastBusy)
        return;
    // Remembered before the signal goes out, so a handler that leads back here does not announce
    // the same change twice.
    m_lastBusy = now;
    emit busyChanged();
    // Recent data announced while busy are shown once the page is idle again.
    if (!now && m_recentDataWaiting) {
        // Cleared before loading, since loadChartWithRecentData() may set it again if the page has
        // become busy in the meantime.
        m_recentDataWaiting = false;
        loadChartWithRecentData();
    }
}

// --- Spans and times ------------------------------------------------------------------------------------------

void TDataView::setSpan(const QString &span)
{
    if (span == m_span)
        return;
    m_span = span;
    // The times follow the span before spanChanged is emitted, so a listener reads a window that
    // already fits.
    setStartAndEndTimes();
    emit graphSyncChanged();
    emit spanChanged();
}

// Gives the first and last second of a named span, counted in whole days of the station's clock
// and ending with today. On 15 March with 7 days, the week runs from 9 March 00:00:00 to 15 March
// 23:59:59, and the month from 16 February 00:00:00 to the same end.
QPair<QDateTime, QDateTime> TDataView::spanWindow(const QString &span, const QDateTime &stationNow, int days)
{
    const QDateTime midnight(stationNow.date(), QTime(0, 0), Qt::UTC);
    if (span == tr("Past week")) {
        const QDateTime start = midnight.addDays(1 - days);
        return {start, start.addDays(days).addSecs(-1)};
    }
    if (span == tr("Past month")) {
        const QDateTime start = midnight.addMonths(-1).addDays(1);
        return {start, start.addMonths(1).addSecs(-1)};
    }
    if (span == tr("Past 6 months")) {
        const QDateTime start = midnight.addMonths(-6).addDays(1);
        return {start, start.addMonths(6).addSecs(-1)};
    }
    // The other spans have no window of their own. storeStart() and storeEnd() ignore invalid
    // times, so the page then keeps the times it had.
    return {QDateTime(), QDateTime()};
}

void TDataView::setStartAndEndTimes()
{
    TStation *s = station();
    const QDateTime stationNow = TStationTime::stationNow(s ? s->clockOffset : 0);
    // The station may set another length for its default download; without a station it is seven
    // days.
    const int days = s ? s->getDefaultDownloadDays() : 7;
    // The first call fills in the past week, so that spans without a window still start from valid
    // times.
    if (!m_startTime.isValid() || !m_endTime.isValid()) {
        const auto week = spanWindow(tr("Past week"), stationNow, days);
        storeStart(week.first);
        storeEnd(week.second);
    }
    const auto window = spanWindow(m_span, stationNow, days);
    storeStart(window.first);
    storeEnd(window.second);
}

// Invalid and unchanged times are dropped here, which lets every caller pass on what it has and
// keeps two-way bindings from sending the same value round again.
void TDataView::storeStart(const QDateTime &time)
{
    if (!time.isValid() || time == m_startTime)
        return;
    m_startTime = time;
    emit graphSyncChanged();
    emit startTimeChanged();
}

void TDataView::storeEnd(const QDateTime &time)
{
    if (!time.isValid() || time == m_endTime)
        return;
    m_endTime = time;
    emit graphSyncChanged();
    emit endTimeChanged();
}

// Chooses a numeric format whose day, month and year follow the order of the locale's short date,
// except that en_US gets the year first. The short date "dd.MM.yy" has d at 0, M at 3 and y at 6,
// passes the first three tests and gives "dd/MM/yyyy hh:mm:ss".
QString TDataView::spanTimeFormat(const QLocale &locale)
{
    if (locale.name().toLower() == QLatin1String("en_us"))
        return QStringLiteral("yyyy/MM/dd hh:mm:ss");
    const QString f = locale.dateFormat(QLocale::ShortFormat);
    const int m = firstOf(f, QLatin1Char('M'));
    const int d = firstOf(f, QLatin1Char('d'));
    const int y = firstOf(f, QLatin1Char('y'));
    if (m < d && d < y)
        return QStringLiteral("MM/dd/yyyy hh:mm:ss");
    if (m < y && y <= d)
        return QStringLiteral("MM/yyyy/dd hh:mm:ss");
    if (y <= m && m < d)
        return QStringLiteral("yyyy/MM/dd hh:mm:ss");
    if (d <= m && m < y)
        return QStringLiteral("dd/MM/yyyy hh:mm:ss");
    if (d < y && y <= m)
        return QStringLiteral("dd/yyyy/MM hh:mm:ss");
    return QStringLiteral("yyyy/dd/MM hh:mm:ss");
}

QString TDataView::axisDateFormat(const QLocale &locale)
{
    if (locale.name().toLower() == QLatin1String("en_us"))
        return QStringLiteral("MM/dd hh:mm:ss");
    // Only the order of day and month counts here. With "dd.MM.yy" M is at 3 and d at 0, so the
    // day comes first.
    const QString f = locale.dateFormat(QLocale::ShortFormat);
    return firstOf(f, QLatin1Char('M')) >= firstOf(f, QLatin1Char('d')) ? QStringLiteral("dd/MM hh:mm:ss")
                                                                         : QStringLiteral("MM/dd hh:mm:ss");
}

QString TDataView::axisDateFormat(const QLocale &locale, const QDateTime &min, const QDateTime &max)
{
    // If the range crosses a year, the year goes in before the hours: "dd/MM hh:mm:ss" becomes
    // "dd/MM/yyyy hh:mm:ss".
    QString format = axisDateFormat(locale);
    // Day and month alone cannot tell 26/12 of one year from 05/03 of the next.
    if (min.isValid() && max.isValid() && min.date().year() != max.date().year())
        format.replace(QStringLiteral(" hh"), QStringLiteral("/yyyy hh"));
    return format;
}

QString TDataView::startTime() const
{
    return m_startTime.toString(spanTimeFormat(QLocale()));
}

QString TDataView::endTime() const
{
    return m_endTime.toString(spanTimeFormat(QLocale()));
}

void TDataView::setStartTime(const QString &text)
{
    QDateTime t = appDateTimeFromText(text);
    // Changes the time specification but not the digits: 14:00 in the text stays 14:00 on the
    // station's clock, which is kept as UTC throughout. Text that gives no valid time is dropped
    // by storeStart().
    t.setTimeSpec(Qt::UTC);
    storeStart(t);
}

void TDataView::setEndTime(const QString &text)
{
    QDateTime t = appDateTimeFromText(text);
    t.setTimeSpec(Qt::UTC);
    storeEnd(t);
}

// QML shows a date-time in local time: the clock fields go out as local times and come back the same way.
QDateTime TDataView::startTimeDt() const
{
    return m_startTime.isValid() ? QDateTime(m_startTime.date(), m_startTime.time(), Qt::LocalTime) : QDateTime();
}

QDateTime TDataView::endTimeDt() const
{
    return m_endTime.isValid() ? QDateTime(m_endTime.date(), m_endTime.time(), Qt::LocalTime) : QDateTime();
}

void TDataView::setStartTimeDt(const QDateTime &time)
{
    if (!time.isValid())
        return;
    // Turned into local time first, in case the value arrives in another time specification. Its
    // clock fields are then stored as UTC without shifting: 14:00 on the screen becomes 14:00
    // station time in any time zone.
    const QDateTime local = time.toLocalTime();
    storeStart(QDateTime(local.date(), local.time(), Qt::UTC));
}

void TDataView::setEndTimeDt(const QDateTime &time)
{
    if (!time.isValid())
        return;
    const QDateTime local = time.toLocalTime();
    storeEnd(QDateTime(local.date(), local.time(), Qt::UTC));
}

// --- Snapshot and sync ----------------------------------------------------------------------------------------

void TDataView::prepareDownloadOptions()
{
    // Takes the snapshot of the page's choices that a download is made with. graphSynced()
    // compares these same options with the present ones, so an option added here has to be
    // compared there as well, or a changed choice would leave the view counted as current.
    const QString type = stationType();
    const bool mrv = TDownloadOptions::isMrvType(type);
    TDownloadOptions &o = m_record;
    o.span = m_span;
    o.startTime = m_startTime;
    o.endTime = m_endTime;
    o.includeHeader = includeHeader();
    o.includeEvents = rowIncludeEvents();
    o.groupFormat = groupFormatPossible() && rowGroupFormat();
    // The settings are read before the lines below, which adjust some of the values for the
    // station type; read later, they would undo that.
    o.readFormatSettings(TAppSettings::scopedSettings().get());
    if (!mrv)
        o.optionalColumnValue.clear();
    o.optionalColumnText = (!o.optionalColumnValue.isEmpty() && mrv)
                               ? o.expandOptionalColumnValue(o.optionalColumnValue) : QString();
    // MRV types keep events apart whatever the setting says; graphSynced() applies the same rule
    // when it compares.
    o.separateDataAndEvents = o.separateDataAndEvents || mrv;
    o.labelFirst = labelFirst();
    o.includeUnits = includeUnits();
    o.parsingSupported = parsingSupported();
    m_recordDisableGraph = disableGraph();
    // Without a station the identifiers, labels and units stay as the record held them.
    if (TStation *s = station()) {
        o.measurementIds = s->getMeasurementIds();
        o.measurementLabels = s->getMeasurementLabels();
        o.measurementUnits = s->getMeasurementUnits();
    }
    // The file names are made last, when all the options above are settled.
    o.makeFileNames();
}

// One of the two files on disk is enough, so a log that brought events but no readings also
// counts.
bool TDataView::dataFileAvailable() const
{
    return (!m_record.dataFileName.isEmpty() && QFile::exists(m_record.dataFileName))
        || (!m_record.eventsFileName.isEmpty() && QFile::exists(m_record.eventsFileName));
}

// Tells whether the shown record is what a download with the present choices would be made with.
// Every difference in span, row choices, format settings or station layout answers no, and so does
// a record without a file.
bool TDataView::graphSynced() const
{
    // Part of a log (a download that ended early) is never what the page asks for.
    if (!dataFileAvailable() || m_record.incomplete)
        return false;
    const TDownloadOptions &r = m_record;
    if (r.span != m_span || r.includeHeader != includeHeader() || r.includeEvents != rowIncludeEvents()
        || r.groupFormat != groupFormat())
        return false;
    // A second set of options is filled from the settings as they are now, to hold against those
    // the record was made with.
    TDownloadOptions now;
    now.readFormatSettings(TAppSettings::scopedSettings().get());
    const bool mrv = TDownloadOptions::isMrvType(stationType());
    if (r.separateDateTime != now.separateDateTime || r.dateFormat != now.dateFormat || r.timeFormat != now.timeFormat
        || r.errorValue != now.errorValue)
        return false;
    // Separators that are not exactly one character never count as in step, even when both sides
    // agree.
    if (r.fieldSeparator.size() != 1 || r.decimalSeparator.size() != 1 || r.fieldSeparator != now.fieldSeparator
        || r.decimalSeparator != now.decimalSeparator)
        return false;
    // The optional column is used by MRV types alone. For the others prepareDownloadOptions()
    // cleared it, so an empty value is expected whatever the settings hold.
    if (r.optionalColumnValue != (mrv ? now.optionalColumnValue : QString()))
        return false;
    if (r.useChannelNameNotId != now.useChannelNameNotId || r.flagEvents != now.flagEvents
        || r.separateDataAndEvents != (now.separateDataAndEvents || mrv))
        return false;
    if (r.labelFirst != labelFirst() || r.includeUnits != includeUnits() || r.parsingSupported != parsingSupported())
        return false;
    // The times are compared for this span only, to the millisecond. Under the other spans a moved
    // window does not make the view outdated.
    if (m_span == tr("Start time to end time")
        && (r.startTime.toMSecsSinceEpoch() != m_startTime.toMSecsSinceEpoch()
            || r.endTime.toMSecsSinceEpoch() != m_endTime.toMSecsSinceEpoch()))
        return false;
    return true;
}

// --- Reactions ------------------------------------------------------------------------------------------------

void TDataView::onIoConnectedChanged()
{
    onSetupChanged(false);
}

void TDataView::onSetupLoaded()
{
    onSetupChanged(false);
}

void TDataView::onVersionChanged()
{
    onSetupChanged(false);
}

void TDataView::onSetupChanged()
{
    onSetupChanged(false);
}

void TDataView::onSetupChanged(bool bMeta)
{
    // Meta changes do not touch what is announced below. The connection, setup and version slots
    // all come here with false.
    if (bMeta)
        return;
    emit groupFormatPossibleChanged();
    emit separateDataAndEventsPossibleChanged();
    emit disableGraphChanged();
}

void TDataView::onActivate()
{
    // Without a chart the request stays pending for a later activation.
    if (!m_chart)
        return;
    emit parsingSupportedChanged();
    const QString asked = seriesToView();
    if (asked.isEmpty())
        return;
    // Everything is hidden first, so the asked measurement ends up as the one visible line. The
    // request is cleared afterwards, so returning to the page does not undo the user's own
    // selection.
    deselectAllSeries();
    onCheckEnableSeries(seriesKeyOf(asked), true);
    seriesToView().clear();
}

// A dashboard names a measurement by its identifier or its label, and the series are keyed by either, as the
// download options say: the key of the series whose readings carry that identifier, else that label.
QString TDataView::seriesKeyOf(const QString &measurement) const
{
    // The name may already be a series key, and then the readings need not be searched.
    if (m_seriesByKey.contains(measurement))
        return measurement;
    // Two full passes over the readings, first by identifier and then by label, so a label match
    // cannot win over an identifier that appears later in the log.
    for (const QString TReading::*field : {&TReading::name, &TReading::label}) {
        for (const TReading &r : m_record.dataPoints) {
            if (r.*field != measurement)
                continue;
            const QString &key = TDataViewListModel::seriesKey(m_record, r);
            if (m_seriesByKey.contains(key))
                return key;
        }
    }
    // A name that matches nothing is handed back unchanged; onCheckEnableSeries() does nothing for
    // a key it does not know.
    return measurement;
}

void TDataView::onDeactivate()
{
}

void TDataView::viewLogFiles()
{
}

// --- Chart ----------------------------------------------------------------------------------------------------

void TDataView::setChartFromSeries(QAbstractSeries *series)
{
    // The chart is reached through a series that belongs to it. Until this has been called with
    // such a series, the methods that need the chart return early.
    m_chart = series ? series->chart() : nullptr;
}

void TDataView::createDefaultAxes()
{
    if (!m_chart)
        return;
    const auto axes = m_chart->axes();
    for (QAbstractAxis *axis : axes) {
        // Removing an axis hands its ownership back to the caller, so it has to be deleted here.
        m_chart->removeAxis(axis);
        axis->deleteLater();
    }
    QFont font;
    // Eight pixels remain if the "ui" object or its conversion is not there.
    int pixels = 8;
    if (QObject *ui = TPageLookup::contextObject(QStringLiteral("ui"), this))
        QMetaObject::invokeMethod(ui, "pointsToPixels", Q_RETURN_ARG(int, pixels), Q_ARG(int, 6));
    if (!TPlatformInfo::isiOS() && !TPlatformInfo::isAndroid())
        ++pixels;
    font.setPixelSize(qMax(1, pixels));
    m_dateAxis = new QDateTimeAxis(m_chart);
    m_dateAxis->setFormat(axisDateFormat(QLocale()));
    // Every change of the shown range (a new range, a selection, a zoom) re-decides whether labels need a year.
    QDateTimeAxis *axis = m_dateAxis;
    connect(axis, &QDateTimeAxis::rangeChanged, this, [axis](const QDateTime &min, const QDateTime &max) {
        axis->setFormat(axisDateFormat(QLocale(), min, max));
    });
    m_dateAxis->setLabelsFont(font);
    m_chart->addAxis(m_dateAxis, Qt::AlignBottom);
    m_valueAxis = new QValueAxis(m_chart);
    m_valueAxis->setLabelsFont(font);
    m_chart->addAxis(m_valueAxis, Qt::AlignLeft);
}

void TDataView::onRecentDataChanged()
{
    if (!m_chart)
        return;
    // A running download or writer uses the same record and models, so the new data are only noted
    // here; updateBusy() loads them when the page is idle.
    if (busy()) {
        m_recentDataWaiting = true;
        return;
    }
    loadChartWithRecentData();
}

// Empties chart, models and record together, in an order in which nothing refers to something
// already gone. The options in the record are kept, and prepareDownloadOptions() replaces them
// when needed.
void TDataView::clearChart()
{
    if (m_chart)
        m_chart->removeAllSeries();
    setChartPopulated(false);
    setChartHasData(false);
    // The chart has already deleted its line series above; what goes here are the page's own
    // descriptors.
    qDeleteAll(m_seriesByKey);
    m_seriesByKey.clear();
    m_seriesCount = 0;
    m_knownSeriesSeen = false;
    // The rule is built anew because it depends on the station, which may have changed since the
    // last filling.
    m_plotRule = TReadingPlotRule(station());
    m_tableModel.clear();
    m_tableSeries.clear();
    m_tableSeriesOrder.clear();
    emit tableSeriesCleared();
    m_eventsModel.clear();
    m_groupedModel.clear();
    // Cleared after the models, which were given the record by address and its readings by index.
    m_record.dataPoints.clear();
    m_record.dataPoints.reserve(10000);
    m_record.events.clear();
    // Left set, this would keep graphSynced() at false for the next data as well.
    m_record.incomplete = false;
}

// The device page's recent data into the record: the readings the page's download decoded, with the options
// it was made with, else the station's recent groups under the page's own snapshot.
bool TDataView::loadRecentRecord()
{
    TStation *s = station();
    if (!s)
        return false;
    QVector<TReading> readings;
    // The groups are joined in their stored order; without a single reading there is nothing to
    // load and the record is left alone.
    for (const QVector<TReading> &group : qAsConst(s->recentData))
        readings += group;
    if (readings.isEmpty())
        return false;
    // Preferred because it carries the options its readings were made with, so file names and
    // layout belong together.
    const TDownloadOptions *source = m_deviceView ? m_deviceView->recentDataRecord() : nullptr;
    if (source && !source->dataPoints.isEmpty()) {
        m_record.copyFrom(*source);
        // The notice belongs to the device page's download and is not repeated for this page.
        m_record.notice.clear();
    } else {
        // Read from the page's cache file: the past week under the present options.
        const auto week = spanWindow(tr("Past week"), TStationTime::stationNow(s->clockOffset),
                                     s->getDefaultDownloadDays());
        m_record.span = tr("Past week");
        m_record.startTime = week.first;
        m_record.endTime = week.second;
        m_record.dataPoints = readings;
        m_record.events.clear();
    }
    return true;
}

void TDataView::loadChartWithRecentData()
{
    if (!m_chart)
        return;
    if (busy()) {
        m_recentDataWaiting = true;
        return;
    }
    clearChart();
    const QString type = stationType();
    const bool mrv = TDownloadOptions::isMrvType(type);
    // The span was stored as translated text, so it may be missing from the list under another
    // language or station type; the default then takes its place.
    QString last = TAppSettings::scopedSettings()->value(QLatin1String(kLastDownloadSpan)).toString();
    if (last.isEmpty() || !m_spans.contains(last))
        last = mrv ? tr("Past week") : tr("Since last");
    setSpan(last);
    // The value range 0 to 1 is what the empty axes show if no reading follows.
    m_dataRange = Range{double(TStationTime::wallMs(m_startTime)), double(TStationTime::wallMs(m_endTime)), 0, 1};
    // Must come after setSpan(), since the snapshot copies the span and its times.
    prepareDownloadOptions();

    if (loadRecentRecord()) {
        m_recentDataShown = true;
        emit graphSyncChanged();
        // The loaded record may have been made for another span; the page takes it over so that
        // its choice names what is shown.
        setSpan(m_record.span);
        showWholeRecord();
        // The grouped file is written half a second later, after the page has been drawn.
        // saveGroupFormatFile() checks for itself whether the page is busy by then.
        if (m_record.groupFormat)
            QTimer::singleShot(500, this, [this] { saveGroupFormatFile(); });
        // The span set here has no window of its own, so the start and end times already chosen
        // stay as they are.
        TStation *s = station();
        if (s && s->getDefaultDownloadDays() != 7)
            setSpan(tr("Start time to end time"));
        emit graphSyncChanged();
    }
    // Feeding only collects points in the series descriptors; this moves them into the chart and
    // sets the axes.
    refreshChart();
    emit dataFileAvailableChanged();
    resetZoom();
    applyPointMarkers();
}

// Hands readings from index on to table, chart and grouped table. Sliced: stops once half the timer's period
// has gone (kFeedMs), or the whole period once the download has ended and its decoding no longer shares the
// thread.
void TDataView::feedRecord(int from, bool sliced)
{
    const bool chartOn = m_record.parsingSupported && !m_recordDisableGraph;
    const int count = m_record.dataPoints.size();
    // The remaining time counts down from the 100 ms interval, so a threshold of 50 yields after
    // half of it. Once the download has ended the threshold is 0 and the whole interval may be
    // used.
    const int yieldAt = m_ending.pending ? 0 : m_downloadTimer.interval() / 2;
    int i = from;
    for (; i < count; ++i) {
        addTablePoint(i);
        if (m_record.parsingSupported) {
            if (chartOn)
                addChartPoint(i);
            if (m_record.groupFormat)
                m_groupedModel.updatePoint(i);
        }
        // The clock is read every 64 readings: often enough to yield within a fraction of a millisecond.
        if (sliced && ((i - from) & 63) == 63 && m_downloadTimer.isActive()
            && m_downloadTimer.remainingTime() <= yieldAt) {
            // This reading has been handed over but break skips the loop's own increment. Starting
            // from 0 and stopping at i = 63, the processed count must be 64, or the reading would
            // be fed twice.
            ++i;
            break;
        }
    }
    // The next slice begins here, and onTimer() compares this count with the record's size to see
    // whether all is shown.
    m_processedCount = i;
}

void TDataView::addTablePoint(int index)
{
    const TReading &r = m_record.dataPoints.at(index);
    const QString &key = TDataViewListModel::seriesKey(m_record, r);
    // A new series is switched on and remembered in order of arrival. A reading without a key adds
    // no series but still goes to the table model below.
    if (!key.isEmpty() && !m_tableSeries.contains(key)) {
        m_tableSeries.insert(key, true);
        m_tableSeriesOrder << key;
        emit tableSeriesAdded();
    }
    m_tableModel.updatePoint(index);
}

void TDataView::addChartPoint(int index)
{
    if (!m_chart)
        return;
    const TReading &r = m_record.dataPoints.at(index);
    const QString &key = TDataViewListModel::seriesKey(m_record, r);
    TSeriesDescriptor *d = m_seriesByKey.value(key);
    // A reading that is not good, or holds the station's log error value, stays in the tables; its line has a
    // gap there.
    if (!m_plotRule.drawable(r)) {
        // Only an existing line is interrupted; a reading that cannot be drawn does not create a
        // series of its own.
        if (d)
            d->breakLine();
        return;
    }
    const double x = double(TStationTime::wallMs(r.timestamp));
    const double y = numberOf(r.value);
    if (d) {
        d->minX = qMin(d->minX, x);
        d->maxX = qMax(d->maxX, x);
        d->minY = qMin(d->minY, y);
        d->maxY = qMax(d->maxY, y);
    } else {
        const QColor colour(m_colors.at(m_seriesCount % m_colors.size()));
        // Known before the chart announces the series, so the legend reads its state at once.
        d = new TSeriesDescriptor(nullptr, x, y, this);
        // Called for a further run of the line after a gap. It makes another chart series with the
        // same key and colour, and all of them report to the one descriptor.
        d->segmentFactory = [this, key, colour, d] { return addLineSeries(key, colour, d); };
        m_seriesByKey.insert(key, d);
        ++m_seriesCount;
        addLineSeries(key, colour, d);
        QLineSeries *series = d->series;
        // Series of none of the station's measurements are hidden, as long as some series is of one: a log
        // whose series all have other names (logs that number their series, a renamed measurement) shows them.
        if (m_record.measurementIds.contains(r.name)) {
            if (!m_knownSeriesSeen) {
                m_knownSeriesSeen = true;
                hideUnknownSeries(d);
            }
        } else if (m_knownSeriesSeen) {
            // A measurement of the station is already drawn, so a series with a foreign name
            // starts hidden, though it stays in the legend and can be switched on.
            d->setVisible(false);
            emit legendChanged();
        }
        Q_UNUSED(series)
    }
    d->addPoint(x, y);
    // A margin of 5 % of the value on each side: 20 to 30 becomes 19 to 31.5. The absolute value
    // makes the margin point outwards for negative values too, so -10 as the lowest value gives
    // -10.5.
    const double lo = d->minY - std::fabs(d->minY) * 0.05;
    const double hi = d->maxY + std::fabs(d->maxY) * 0.05;
    // The very first point of the chart sets the range afresh, replacing the placeholder; later
    // points can only widen it.
    if (m_seriesByKey.size() == 1 && d->points.size() == 1) {
        m_dataRange.minY = lo;
        m_dataRange.maxY = hi;
        const double now = double(TStationTime::wallMs(TStationTime::stationNow(station() ? station()->clockOffset : 0)));
        // The axis runs on to the station's present time, or to one minute after the reading when
        // that lies ahead of the station's clock.
        const double last = d->minX < now ? now : d->minX + kMinuteMs;
        const double start = double(TStationTime::wallMs(m_startTime));
        const double end = double(TStationTime::wallMs(m_endTime));
        // For spans that begin with the log itself, the page's start time says nothing about the
        // data, so the axis begins at the first reading.
        if (m_span == tr("Since last") || m_span == tr("Since boot") || m_span == tr("Whole log")) {
            m_dataRange.minX = d->minX;
            m_dataRange.maxX = last;
        } else if (m_span == tr("Start log to end time")) {
            m_dataRange.minX = d->minX;
            m_dataRange.maxX = end;
        } else if (m_span == tr("Start time to end log")) {
            m_dataRange.minX = start;
            m_dataRange.maxX = last;
        } else {
            m_dataRange.minX = start;
            m_dataRange.maxX = end;
        }
    } else if (d->isVisible()) {
        // Hidden series do not stretch the axes; onCheckEnableSeries() takes them into account
        // when they are switched on.
        m_dataRange.minY = qMin(m_dataRange.minY, lo);
        m_dataRange.maxY = qMax(m_dataRange.maxY, hi);
        m_dataRange.minX = qMin(m_dataRange.minX, d->minX);
        m_dataRange.maxX = qMax(m_dataRange.maxX, d->maxX);
    }
    // The hover text was placed in pixels for the picture before this point, so it is taken away.
    if (!m_pointText.isEmpty())
        setPointText(QString());
}

// One line series of the chart for a series key (a line has one for each unbroken run of its points): named by
// the key, in the line's colour, on both axes, its hovering reported to the line's descriptor.
QLineSeries *TDataView::addLineSeries(const QString &key, const QColor &colour, TSeriesDescriptor *descriptor)
{
    if (!m_chart)
        return nullptr;
    auto *series = new QLineSeries();
    series->setName(key);
    QPen pen = series->pen();
    pen.setWidth(1);
    pen.setColor(colour);
    series->setPen(pen);
    // The first series names the line; it is the descriptor's before the chart announces it, so the legend
    // reads the line's state at once.
    if (!descriptor->series) {
        descriptor->series = series;
        descriptor->segments << series;
    }
    // The chart takes ownership here. The axes are attached afterwards, because a series has to be
    // in the chart before it can use the chart's axes.
    m_chart->addSeries(series);
    if (m_dateAxis)
        series->attachAxis(m_dateAxis);
    if (m_valueAxis)
        series->attachAxis(m_valueAxis);
    connect(series, &QLineSeries::hovered, descriptor, &TSeriesDescriptor::onHovered);
    return series;
}

// The first series of a measurement has arrived: the series drawn so far that are of none are hidden, and the
// value range is made again from what stays visible (the span's time window stays).
void TDataView::hideUnknownSeries(TSeriesDescriptor *known)
{
    bool hid = false;
    for (TSeriesDescriptor *d : qAsConst(m_seriesByKey)) {
        if (d == known || !d->isVisible())
            continue;
        d->setVisible(false);
        hid = true;
    }
    if (!hid)
        return;
    // All other series are hidden at this moment, so the known one alone gives the value range,
    // with the usual 5 % margin.
    m_dataRange.minY = known->minY - std::fabs(known->minY) * 0.05;
    m_dataRange.maxY = known->maxY + std::fabs(known->maxY) * 0.05;
    emit legendChanged();
}

// Makes a range that can be drawn and divided by. Bounds that are not finite become 0; a range
// without extent is widened: values 5 to 5 become 4 to 6, and a single instant gets one minute on
// either side. Reversed bounds are put in order, so 7 to 3 becomes 2 to 8.
void TDataView::widenDegenerate(Range &r)
{
    if (!std::isfinite(r.minX) || !std::isfinite(r.maxX)) {
        r.minX = 0;
        r.maxX = 0;
    }
    if (!std::isfinite(r.minY) || !std::isfinite(r.maxY)) {
        r.minY = 0;
        r.maxY = 0;
    }
    if (r.maxX <= r.minX) {
        const double mid = r.minX;
        r.minX = qMin(mid, r.maxX) - kMinuteMs;
        r.maxX = qMax(mid, r.maxX) + kMinuteMs;
    }
    if (r.maxY <= r.minY) {
        // Kept aside because the next line overwrites the lower bound that the upper one still
        // needs.
        const double mid = r.minY;
        r.minY = qMin(mid, r.maxY) - 1;
        r.maxY = qMax(mid, r.maxY) + 1;
    }
}

void TDataView::applyAxes()
{
    // Corrects the stored range itself, so the axes and later calculations agree.
    widenDegenerate(m_dataRange);
    if (m_dateAxis) {
        m_dateAxis->setMin(TStationTime::fromWallMs(qint64(m_dataRange.minX)));
        m_dateAxis->setMax(TStationTime::fromWallMs(qint64(m_dataRange.maxX)));
    }
    if (m_valueAxis) {
        m_valueAxis->setMin(m_dataRange.minY);
        m_valueAxis->setMax(m_dataRange.maxY);
    }
}

void TDataView::refreshChart()
{
    applyAxes();
    // The counts come from the page's size; below two ticks there would be no interval to show, so
    // the axis keeps its own count until a size is known.
    if (m_dateAxis && m_xTickCount > 1)
        m_dateAxis->setTickCount(m_xTickCount);
    if (m_valueAxis && m_yTickCount > 1)
        m_valueAxis->setTickCount(m_yTickCount);
    for (TSeriesDescriptor *d : qAsConst(m_seriesByKey)) {
        // Descriptors that had nothing new to hand over are passed by and do not mark the chart as
        // populated.
        if (!d->flushPoints())
            continue;
        setChartPopulated(true);
        // Once true this stays true until clearChart(), even if a later series brings no points.
        setChartHasData(m_chartHasData || !d->points.isEmpty());
    }
}

void TDataView::setChartPopulated(bool on)
{
    if (on == m_chartPopulated)
        return;
    m_chartPopulated = on;
    emit chartPopulatedChanged();
}

void TDataView::setChartHasData(bool on)
{
    if (on == m_chartHasData)
        return;
    m_chartHasData = on;
    emit chartHasDataChanged();
}

// Records and announces the choice but does not touch the lines; applyPointMarkers() passes it on
// to them, as togglePointsVisible() does at once.
void TDataView::setPointsVisible(bool on)
{
    m_pointsVisible = on;
    emit pointsVisibleChanged();
}

void TDataView::togglePointsVisible()
{
    m_pointsVisible = !m_pointsVisible;
    emit pointsVisibleChanged();
    applyPointMarkers();
}

void TDataView::applyPointMarkers()
{
    for (TSeriesDescriptor *d : qAsConst(m_seriesByKey))
        d->setPointsVisible(m_pointsVisible);
}

void TDataView::onWidthChanged(int width)
{
    const int base = qMax(1, baseWidth());
    // One label for each base width plus two for the ends: 1000 pixels at a base of 300 give 5
    // ticks. The count is used at the next refreshChart().
    m_xTickCount = width / base + 2;
}

void TDataView::onHeightChanged(int height)
{
    const int d = dpi();
    // At 120 dpi, more than 780 pixels give 7 ticks, more than 600 give 6 and anything lower gives
    // 5.
    m_yTickCount = height > int(6.5 * d) ? 7 : height > int(5 * d) ? 6 : 5;
}

bool TDataView::seriesEnabled(QString label)
{
    TSeriesDescriptor *d = m_seriesByKey.value(label);
    return d && d->isVisible();
}

// Shows or hides one line and fits the axes to all lines that are then visible. The first visible
// one starts the range and the others widen it; the margin is added once at the end, as with newly
// arriving points. An unknown label changes nothing.
void TDataView::onCheckEnableSeries(QString label, bool checked)
{
    TSeriesDescriptor *d = m_seriesByKey.value(label);
    if (!d)
        return;
    d->setVisible(checked);
    bool any = false;
    Range r;
    for (TSeriesDescriptor *e : qAsConst(m_seriesByKey)) {
        if (!e->isVisible())
            continue;
        if (!any) {
            r = Range{e->minX, e->maxX, e->minY, e->maxY};
            any = true;
            continue;
        }
        r.minX = qMin(r.minX, e->minX);
        r.maxX = qMax(r.maxX, e->maxX);
        r.minY = qMin(r.minY, e->minY);
        r.maxY = qMax(r.maxY, e->maxY);
    }
    m_dataRange = Range{r.minX, r.maxX, r.minY - std::fabs(r.minY) * 0.05, r.maxY + std::fabs(r.maxY) * 0.05};
    applyAxes();
    emit legendChanged();
}

void TDataView::selectSeries(QString label)
{
    if (m_seriesByKey.contains(label))
        onCheckEnableSeries(label, true);
}

void TDataView::deselectSeries(QString label)
{
    if (m_seriesByKey.contains(label))
        onCheckEnableSeries(label, false);
}

void TDataView::selectAllSeries()
{
    // The keys are copied first, because each call walks the same map and emits a signal whose
    // handlers run before the loop goes on.
    const QStringList keys = m_seriesByKey.keys();
    for (const QString &k : keys)
        onCheckEnableSeries(k, true);
}

void TDataView::deselectAllSeries()
{
    const QStringList keys = m_seriesByKey.keys();
    for (const QString &k : keys)
        onCheckEnableSeries(k, false);
}

void TDataView::invertSeriesSelection()
{
    const QStringList keys = m_seriesByKey.keys();
    // Each key is switched once and its own state is read just before, so the refitting done for
    // the earlier keys does not disturb the inversion.
    for (const QString &k : keys)
        onCheckEnableSeries(k, !m_seriesByKey.value(k)->isVisible());
}

void TDataView::onCheckEnableTableSeries(QString label, bool checked)
{
    // A label not seen among the readings yet gets a place in the legend order too, so that order
    // and states hold the same labels. The table's selection is independent of which lines the
    // chart shows.
    if (!m_tableSeries.contains(label))
        m_tableSeriesOrder << label;
    m_tableSeries.insert(label, checked);
    m_tableModel.setSeriesEnabled(label, checked);
    emit tableLegendChanged();
}

bool TDataView::tableSeriesEnabled(QString label)
{
    return m_tableSeries.value(label, false);
}

QString TDataView::tableSeriesLabel(int index)
{
    return index >= 0 && index < m_tableSeriesOrder.size() ? m_tableSeriesOrder.at(index) : QString();
}

void TDataView::resetZoom()
{
    if (!m_chart)
        return;
    m_chart->zoomReset();
    widenDegenerate(m_dataRange);
    // The page keeps its own copy of the visible range, which chartRelease() narrows at each zoom
    // and the hover text is placed by. Equal ranges mean that nothing is zoomed.
    m_viewRange = m_dataRange;
    emit zoomChanged();
}

void TDataView::initZoom()
{
    resetZoom();
}

bool TDataView::isChartZoomed() const
{
    if (!m_chart)
        return false;
    return m_chart->isZoomed() || m_viewRange != m_dataRange;
}

// Zooms to the rectangle dragged over the chart, given in pixels. The visible range is worked out
// here in parallel with the chart's own zoom, so that a further zoom and the hover text start from
// the right values.
void TDataView::chartRelease(int x, int y, int width, int height)
{
    if (!m_chart)
        return;
    // A drag of a tenth of an inch or less is a tap, never a zoom.
    const int least = int(0.1 * dpi());
    if (width <= least || height <= least)
        return;
    const QRectF plot = m_chart->plotArea();
    const double pw = plot.width();
    const double ph = plot.height();
    // The comparison is written so that a size that is not a number is refused as well, before
    // anything is divided by it.
    if (!(pw > 0) || !(ph > 0))
        return;
    widenDegenerate(m_viewRange);
    const double dx = x - int(plot.x());
    const double dy = y - int(plot.y());
    // The old bounds are copied, since the new ones are written into the same fields while the
    // calculation still needs them.
    const double a = m_viewRange.minX;
    const double b = m_viewRange.maxX;
    const double c = m_viewRange.minY;
    const double d = m_viewRange.maxY;
    // With a range of 0 to 1000 on a plot 500 pixels wide, a drag that starts at 100 and is 200
    // wide gives 200 as the lower bound and 1000 - 200 * 1000 / 500 = 600 as the upper.
    m_viewRange.minX = a + (b - a) * dx / pw;
    m_viewRange.maxX = b - (pw - dx - width) * (b - a) / pw;
    // Pixels count downwards but values upwards, so the lower bound comes from the space below the
    // rectangle and the upper from the space above it.
    m_viewRange.minY = c + (ph - dy - height) * (d - c) / ph;
    m_viewRange.maxY = d - (d - c) * dy / ph;
    m_chart->zoomIn(QRectF(x, y, width, height));
    emit zoomChanged();
}

void TDataView::setPointText(const QString &text)
{
    m_pointText = text;
    emit pointChanged();
}

void TDataView::clearHoverPoint()
{
    setPointText(QString());
}

// Shows the value of the nearest point next to the pointer. The text is made from the nearest
// point, while its position follows the hovered place; a nearest point too far to the side leaves
// the present text unchanged.
void TDataView::showHoverPoint(const QPointF &hovered, const QPointF &nearest)
{
    if (!m_chart)
        return;
    const QRectF plot = m_chart->plotArea();
    const double px = plot.x();
    const double py = plot.y();
    const double pw = plot.width();
    const double ph = plot.height();
    Range v = m_viewRange;
    widenDegenerate(v);
    const int d = dpi();
    if (!(pw > 0) || !(ph > 0))
        return;
    // The time difference is turned into pixels and must stay under a tenth of an inch. With one
    // hour over 600 pixels at 120 dpi the limit is 12 pixels, which is 72 seconds.
    if (pw / (v.maxX - v.minX) * std::fabs(hovered.x() - nearest.x()) >= int(0.1 * d))
        return;
    // The text stands 0.4 inch above the pointer, so that it is not covered, and is held within
    // the plot shifted by the same amount.
    const int lift = int(0.4 * d);
    double yPos = (py + ph) - ph * (hovered.y() - v.minY) / (v.maxY - v.minY) - lift;
    yPos = qBound(double(int(py) - lift), yPos, double(int(py + ph - lift)));
    double xPos = px + pw * (hovered.x() - v.minX) / (v.maxX - v.minX) - int(0.18 * d);
    xPos = qBound(double(int(px)), xPos, double(int(px + pw)));
    m_pointY = int(yPos);
    m_pointX = int(xPos);
    // Two decimals in the locale's number style, followed by the point's time on the station's
    // clock.
    m_pointText = QStringLiteral("%L1\r\n").arg(nearest.y(), 0, 'f', 2)
        + appDateTimeText(TStationTime::fromWallMs(qint64(nearest.x())));
    emit pointChanged();
}

// --- Download -------------------------------------------------------------------------------------------------

void TDataView::checkInitiateDownload()
{
    // A second request would reuse the record, models and connections of the work in progress.
    if (busy()) {
        qCDebug(lcDataView) << "Download refused: the page is busy";
        return;
    }
    m_cmdClient = TDownloadContext::cmdClient();
    if (!m_cmdClient)
        m_cmdClient = TPageLookup::cmdClient(this);
    // loadChartWithRecentData() starts from this span the next time.
    TAppSettings::scopedSettings()->setValue(QLatin1String(kLastDownloadSpan), m_span);
    const QString type = stationType();
    bool check = false;
    if (TDownloadOptions::isQv3ClassType(type)) {
        const TFirmwareVersion fw = TLogStationInfo::of(station()).firmwareVersion();
        const int v = fw.number();
        const int r = fw.revision();
        // Decides whether the firmware is asked for its log format first: 8.05 from revision 2258
        // on, every later version, and those whose version or revision is -1. Revision 2257 of
        // 8.05 goes straight to the download.
        check = v == -1 || v > 805 || r == -1 || (v == 805 && r >= 2258);
    }
    if (check && m_cmdClient) {
        // Set before the command goes out, so the page is busy while it waits and the timeout,
        // error and cancel slots know that the receivers have to be released.
        m_checkingFormat = true;
        updateBusy();
        m_cmdClient->connectReceiver(this, SLOT(onCheckQv3FormatComplete(QString)), SLOT(onDownloadError(QString)),
                                     SLOT(onDownloadTimeout(QString)), SLOT(onDownloadCancel()));
        m_cmdClient->sendCommand(QStringLiteral("!LOG MEASUREMENT FORMAT"), tr("Checking format..."), true, true,
                                 true);
        // The download goes on from onCheckQv3FormatComplete().
        return;
    }
    initiateDownload();
}

void TDataView::onCheckQv3FormatComplete(QString result)
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    m_checkingFormat = false;
    const QString format = result.trimmed();
    // A refusal is no format (an error, or a firmware that does not know the question): the station keeps what it
    // had, and the download goes on with it.
    if (TDeviceView::rebootRefusal(format).isEmpty()) {
        // Stored before initiateDownload(), whose option snapshot asks the station for its log
        // layout.
        if (TLogStationInfo *info = TLogStationInfo::find(station()))
            info->setLogMeasurementFormat(format);
    } else {
        qCWarning(lcDataView) << "Log format request refused:" << format;
    }
    emit parsingSupportedChanged();
    initiateDownload();
}

// Starts the transfer itself, directly or after the format question. The shown data are set aside
// first, then chart and models are emptied, and only then are the new options put into the record.
void TDataView::initiateDownload()
{
    m_checkingFormat = false;
    if (m_downloadTimer.isActive() || m_groupFileWriter || m_dataFileWriter) {
        qCDebug(lcDataView) << "Download refused: the page is busy";
        // The flag cleared above may have been what made the page busy, so the state has to be
        // announced here too.
        updateBusy();
        return;
    }
    // What the page shows stays at hand until the download has brought something to show instead.
    m_shownBefore.copyFrom(m_record);
    // The two flags belong to the data set aside and are put back with them by
    // restoreShownBefore().
    m_shownBeforeRecent = m_recentDataShown;
    m_shownBeforeDisableGraph = m_recordDisableGraph;
    m_dataRange.minX = double(TStationTime::wallMs(m_startTime));
    m_dataRange.maxX = double(TStationTime::wallMs(m_endTime));
    clearChart();
    prepareDownloadOptions();
    m_processedCount = 0;
    // The downloader and timer outlive a single download, so the connections are kept in order to
    // be cut when it ends; otherwise the next download would call each slot twice.
    m_downloadConnections = {
        connect(&m_downloader, &TDownloader::timeout, this, &TDataView::onDownloadTimeout),
        connect(&m_downloader, &TDownloader::cancel, this, &TDataView::onDownloadCancel),
        connect(&m_downloader, &TDownloader::error, this, &TDataView::onDownloadError),
        connect(&m_downloader, &TDownloader::complete, this, &TDataView::onDownloadComplete),
        connect(&m_downloadTimer, &QTimer::timeout, this, &TDataView::onTimer)};
    // The table models get the record at the first tick, not here.
    m_resetModelsOnTimer = true;
    m_recentDataShown = false;
    m_downloadTimer.start(kFeedMs);
    // An invalid clock lets the first tick draw at once.
    m_refreshClock.invalidate();
    updateBusy();
    if (m_deviceView)
        m_deviceView->setLogDownload(&m_downloader);
    // Started last, with the connections and the timer in place, so that a download that ends at
    // once is handled like any other.
    m_downloader.start(&m_record);
}

// One step of the feed: attaches the models if that is due, hands on a slice of readings, redraws
// if enough time has passed, and ends the download once it is over and everything is shown.
void TDataView::onTimer()
{
    if (!m_chart)
        return;
    if (m_resetModelsOnTimer) {
        m_resetModelsOnTimer = false;
        m_tableModel.setDownloadCache(&m_record);
        if (groupFormatPossible() && rowGroupFormat())
            m_groupedModel.setDownloadCache(&m_record);
        emit separateDateTimeChanged();
        emit graphSyncChanged();
    }
    const int before = m_processedCount;
    feedRecord(m_processedCount, true);
    // Announced with the first readings, so that the page can offer the file while the rest still
    // arrives.
    if (before == 0 && m_processedCount > 0)
        emit dataFileAvailableChanged();
    // Drawing the chart costs with every point it holds, so it is not done at every feed.
    const bool drawNow = !m_downloadTimer.isActive() || !m_refreshClock.isValid()
                         || m_refreshClock.elapsed() >= kRefreshMs
                         || (m_ending.pending && m_processedCount >= m_record.dataPoints.size());
    // The clock restarts after drawing, so the pause is measured from the end of one drawing to
    // the start of the next and a slow chart leaves time for the feed.
    if (m_record.parsingSupported && !m_recordDisableGraph && drawNow) {
        refreshChart();
        m_refreshClock.start();
    }
    // The timer must be running: finishDownload() stops it before its own last call to onTimer(),
    // which therefore cannot lead back into finishDownload().
    if (m_ending.pending && m_downloadTimer.isActive() && m_processedCount >= m_record.dataPoints.size())
        finishDownload();
}

// Serves the format question as well as the download. While the question was open, the command
// client still holds this page as its receiver and has to let go of it first.
void TDataView::onDownloadTimeout(QString result)
{
    if (m_checkingFormat && m_cmdClient)
        m_cmdClient->disconnectReceivers();
    m_checkingFormat = false;
    cleanupAfterDownload(Outcome::Failed, [this, result] { showError(result); });
}

void TDataView::onDownloadError(QString result)
{
    if (m_checkingFormat && m_cmdClient)
        m_cmdClient->disconnectReceivers();
    m_checkingFormat = false;
    cleanupAfterDownload(Outcome::Failed, [this, result] { showError(result); });
}

void TDataView::onDownloadCancel()
{
    if (m_checkingFormat && m_cmdClient)
        m_cmdClient->disconnectReceivers();
    m_checkingFormat = false;
    // The timeout and error texts say what was kept; a cancel says it here.
    cleanupAfterDownload(Outcome::Cancelled, [this] {
        // Worked out when the message is due, after the record has reached its final state.
        const QString kept = TStationDownloader::keptDataText(m_record);
        if (!kept.isEmpty())
            messageBox(kept, TMessageDlg::InformationIcon, tr("OK"));
    });
}

void TDataView::onDownloadComplete()
{
    emit graphSyncChanged();
    cleanupAfterDownload(Outcome::Complete, [this] {
        QStringList texts;
        // This runs after the last readings and events have gone to their models, so empty tables
        // really mean that the span brought nothing.
        if (m_tableModel.rowCount() == 0 && m_eventsModel.rowCount() == 0)
            texts << tr("No data available for the current span");
        if (!m_record.notice.isEmpty())
            texts << m_record.notice; // a part of the reply that could not be read
        if (!texts.isEmpty())
            messageBox(texts.join(QStringLiteral("\n\n")), TMessageDlg::WarningIcon, tr("OK"));
    });
}

void TDataView::showError(const QString &text)
{
    messageBox(text, TMessageDlg::ErrorIcon, tr("OK"));
}

// Common end of every download, good or bad. It keeps the outcome and the message for later and
// either lets the timer show what is left or finishes at once when nothing is.
void TDataView::cleanupAfterDownload(Outcome outcome, std::function<void()> tell)
{
    emit dataFileAvailableChanged();
    // The downloader is done with; the page's timer goes on until what it decoded is shown. A long log can be
    // far ahead of the table and chart when it ends, and shown in one go it would hold the window.
    for (const auto &c : qAsConst(m_downloadConnections))
        disconnect(c);
    m_downloadConnections.clear();
    m_ending = Ending{true, outcome == Outcome::Complete, outcome == Outcome::Cancelled, std::move(tell)};
    if (m_downloadTimer.isActive() && m_processedCount < m_record.dataPoints.size()) {
        // Of the connections just cut, the timer's alone is made again; onTimer() then calls
        // finishDownload() when it has caught up.
        m_downloadConnections << connect(&m_downloadTimer, &QTimer::timeout, this, &TDataView::onTimer);
        return;
    }
    finishDownload();
}

void TDataView::finishDownload()
{
    // The outcome is taken out and the member reset first, so that onTimer() below sees no pending
    // end.
    const Ending ending = m_ending;
    m_ending = Ending();
    // With the timer stopped, feedRecord() does not stop at a slice, so the last tick hands over
    // everything.
    m_downloadTimer.stop();
    for (const auto &c : qAsConst(m_downloadConnections))
        disconnect(c);
    m_downloadConnections.clear();
    // One last tick with the timer stopped hands over everything decoded so far (also when the download ended
    // before its first tick).
    onTimer();
    // Decided after the last tick, when it is certain what the download brought.
    const bool restored = !ending.success && restoreShownBefore(ending.cancelled);
    // The copy has served its purpose, and a long log need not be held twice.
    m_shownBefore.dataPoints.clear();
    m_shownBefore.events.clear();
    resetZoom();
    if (!dataFileAvailable()) {
        updateBusy();
    } else {
        applyPointMarkers();
        if (rowIncludeEvents()) {
            // Events are not fed by the timer; they go into their table here in one pass.
            m_eventsModel.setDownloadCache(&m_record);
            for (int i = 0; i < m_record.events.size(); ++i)
                m_eventsModel.updatePoint(i);
        }
        if (groupFormatPossible() && rowGroupFormat()) {
            // The save prompt follows the grouped file, and only after a successful download.
            m_groupWriteAfterDownload = ending.success;
            if (restored)
                updateBusy(); // the grouped file of what is shown again was written when it was first shown
            else
                saveGroupFormatFile();
        } else {
            // The page has to be idle before the prompt, because doSaveFile() refuses while it is
            // busy. This call may also load recent data that were waiting; m_recentDataShown is
            // then set and there is no prompt.
            updateBusy();
            if (ending.success && !m_recentDataShown
                && TAppSettings::scopedSettings()->value(QLatin1String(kPromptToSave), false).toBool())
                emit promptSaveAs();
        }
    }
    // The message comes last, so the page behind it already shows its final state.
    if (ending.tell)
        ending.tell();
}

// The record's span, its readings into table, chart and grouped table, and its events into their table, in one
// go (a record that is already whole: recent data, or what was shown before a download).
void TDataView::showWholeRecord()
{
    m_dataRange.minX = double(TStationTime::wallMs(m_record.startTime));
    m_dataRange.maxX = double(TStationTime::wallMs(m_record.endTime));
    m_tableModel.setDownloadCache(&m_record);
    // The record's own option decides here, not the page's present choice, because the record may
    // have been made under another one.
    if (m_record.groupFormat)
        m_groupedModel.setDownloadCache(&m_record);
    feedRecord(0, false);
    if (m_record.includeEvents) {
        m_eventsModel.setDownloadCache(&m_record);
        for (int i = 0; i < m_record.events.size(); ++i)
            m_eventsModel.updatePoint(i);
    }
}

// A download that failed never costs what the page showed: the data shown before it (recent data or an earlier
// download) are shown again, with their own span and files; what the failed download kept is in its file marked
// incomplete, which its message names. A download the user cancelled shows what it brought, when it brought
// something: the user stopped it there.
bool TDataView::restoreShownBefore(bool cancelled)
{
    if (cancelled && (!m_record.dataPoints.isEmpty() || !m_record.events.isEmpty()))
        return false;
    // With nothing set aside, the page stays with whatever the failed download left.
    if (m_shownBefore.dataPoints.isEmpty() && m_shownBefore.events.isEmpty())
        return false;
    qCDebug(lcDataView) << "Download failed; showing again the" << m_shownBefore.dataPoints.size()
                        << "readings shown before";
    // Empties the record but not the copy, which is brought back in the next step.
    clearChart();
    m_record.copyFrom(m_shownBefore);
    m_recentDataShown = m_shownBeforeRecent;
    m_recordDisableGraph = m_shownBeforeDisableGraph;
    showWholeRecord();
    // The readings are only collected so far; this draws them, under the same condition by which
    // feedRecord() collected them.
    if (m_record.parsingSupported && !m_recordDisableGraph)
        refreshChart();
    emit graphSyncChanged();
    emit dataFileAvailableChanged();
    return true;
}

// --- Files ----------------------------------------------------------------------------------------------------

void TDataView::saveGroupFormatFile()
{
    if (m_groupFileWriter || m_downloadTimer.isActive()) {
        qCDebug(lcDataView) << "Grouped file not written: the page is busy";
        return;
    }
    // The grouped model has no record attached, so there are no rows to write.
    if (m_groupedModel.tableOptions() == nullptr) {
        updateBusy();
        return;
    }
    auto *writer = new TSaveGroupFormatFile();
    // The pointer itself marks the page as busy, so it is set before updateBusy() and before the
    // writer begins.
    m_groupFileWriter = writer;
    connect(writer, &TDataFileWriter::complete, this, &TDataView::onSaveGroupFormatFileComplete);
    updateBusy();
    writer->initiate(&m_groupedModel);
}

void TDataView::onSaveGroupFormatFileComplete()
{
    auto *writer = qobject_cast<TSaveGroupFormatFile *>(sender());
    // Called other than by a signal there is no sender, and the writer in hand is meant.
    if (!writer)
        writer = m_groupFileWriter;
    if (!writer)
        return;
    disconnect(writer, nullptr, this, nullptr);
    const bool written = writer->succeeded();
    writer->deleteLater();
    // The member is cleared only if it still names this writer.
    if (writer == m_groupFileWriter)
        m_groupFileWriter = nullptr;
    const bool afterDownload = m_groupWriteAfterDownload;
    // The flag holds for one file: a grouped file written later for recent data must not bring up
    // the save prompt.
    m_groupWriteAfterDownload = false;
    updateBusy();
    if (written && afterDownload && !m_recentDataShown
        && TAppSettings::scopedSettings()->value(QLatin1String(kPromptToSave), false).toBool())
        emit promptSaveAs();
}

void TDataView::checkPromptToSaveFileAfterDownload()
{
    if (!m_recentDataShown && TAppSettings::scopedSettings()->value(QLatin1String(kPromptToSave), false).toBool())
        emit promptSaveAs();
}

void TDataView::checkFileFormatOnSaveFile()
{
    // An index outside the list gives an empty text, which is treated like any view other than
    // graph and table.
    const QString view = viewTypes().value(m_activeViewType);
    // Only the plain MRV readings can be written in several formats, so the user is asked there;
    // everything else is saved as CSV straight away.
    if (TDownloadOptions::isMrvType(stationType()) && (view == tr("Graph") || view == tr("Table")))
        emit promptForFormatOnSaveFile();
    else
        doSaveFile(TMRVSaveFile::formatName(TMRVSaveFile::csv));
}

void TDataView::checkFileFormatOnShareFile()
{
    const QString view = viewTypes().value(m_activeViewType);
    if (TDownloadOptions::isMrvType(stationType()) && (view == tr("Graph") || view == tr("Table")))
        emit promptForFormatOnShareFile();
    else
        doShareFile(TMRVSaveFile::formatName(TMRVSaveFile::csv));
}

bool TDataView::groupedViewShown() const
{
    return viewTypes().value(m_activeViewType) == tr("Table (grouped)");
}

QString TDataView::sourceFilePath() const
{
    // The grouped table has a file of its own; all other views stand for the data file.
    return groupedViewShown() ? m_record.groupFileName : m_record.dataFileName;
}

// An MRV data file in a format other than the Plovex-ML document the station sent is written from the table.
// The grouped table has its file already written, and that file is what is saved or shared from that view.
bool TDataView::writtenFromTable(int format) const
{
    return TDownloadOptions::isMrvType(stationType()) && format != TMRVSaveFile::plovexml && !groupedViewShown();
}

// Cuts at the first dot, not the last, so "north.2024.csv" gives "north". The caller adds the
// extension of the chosen format.
QString TDataView::baseNameOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

namespace {
// Ties a file format to its extension and to the filter text of the save dialog, so that the three
// cannot drift apart.
struct FormatInfo
{
    TMRVSaveFile::MRVSaveFileFormat format;
    QString extension;
    QString filter;
};

// The prompt's names come from TMRVSaveFile::formatNames(); a name that is none of them is ZRXP, the last entry.
FormatInfo formatInfo(const QString &name)
{
    // Preset so that a name formatFromName() does not know still ends in a defined format.
    TMRVSaveFile::MRVSaveFileFormat format = TMRVSaveFile::zrxp;
    TMRVSaveFile::formatFromName(name, &format);
    switch (format) {
    case TMRVSaveFile::csv:
        return {format, QStringLiteral(".csv"), TDataView::tr("CSV Files (*.csv);;TXT Files (*.txt)")};
    case TMRVSaveFile::mis:
        return {format, QStringLiteral(".mis"), TDataView::tr("MIS Files (*.mis);;TXT Files (*.txt)")};
    case TMRVSaveFile::plovexml:
        return {format, QStringLiteral(".pvl"), TDataView::tr("PlovexML Files (*.pvl);;TXT Files (*.txt)")};
    case TMRVSaveFile::zrxp:
        break;
    }
    return {TMRVSaveFile::zrxp, QStringLiteral(".zrx"), TDataView::tr("ZRXP Files (*.zrx);;TXT Files (*.txt)")};
}
} // namespace

// Suggests a name in the directory used last, or in the default one while none is stored;
// uniqueFilePath() makes the path from directory, base and extension.
QString TDataView::proposePath(QSettings *settings, QString base, const QString &extension) const
{
    const QString dir = settings->value(QStringLiteral("LastDocumentsDirectory")).toString();
    return uniqueFilePath(dir.isEmpty() ? TAppSettings::lastDocumentsDirectory(settings) : dir, base, extension);
}

QString TDataView::chooseSavePath(const QString &caption, const QString &proposed, const QString &filter)
{
    const QString path = saveDialog() ? saveDialog()(caption, proposed, filter)
                                      : QFileDialog::getSaveFileName(nullptr, caption, proposed, filter);
    // Only a confirmed choice changes the remembered directory. An empty path means that the user
    // cancelled, and the callers then stop without a message.
    if (!path.isEmpty())
        TAppSettings::scopedSettings()->setValue(QStringLiteral("LastDocumentsDirectory"),
                                                 QFileInfo(path).absolutePath());
    return path;
}

// Copies under a temporary name beside the target and then replaces it, so a failed copy keeps the old file.
bool TDataView::copyReplacing(const QString &source, const QString &target)
{
    if (source.isEmpty() || !QFile::exists(source))
        return false;
    // Saving a file onto itself counts as done; going on would remove the source. A target that
    // does not exist yet has an empty canonical path and so cannot match the existing source.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return true;
    const QString temp = target + QStringLiteral(".part");
    // QFile::copy() refuses to overwrite, so a temporary file left from an earlier attempt would
    // make every further copy fail.
    QFile::remove(temp);
    if (!QFile::copy(source, temp))
        return false;
    // Renaming does not overwrite either, so the old file is removed first, and not before the
    // complete copy lies beside it.
    if (QFile::exists(target) && !QFile::remove(target)) {
        QFile::remove(temp);
        return false;
    }
    if (!QFile::rename(temp, target)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

// Writes the shown table to the path in the background. The share flag picks the completion slot,
// which is the only difference between saving and sharing here.
void TDataView::startDataFileWriter(const QString &path, const QString &format, bool share)
{
    auto *writer = new TMRVSaveFile();
    // Set before updateBusy(), which takes the page as busy while this pointer is not null.
    m_dataFileWriter = writer;
    writer->setFormatByName(format);
    connect(writer, &TDataFileWriter::complete, this,
            share ? &TDataView::onShareMRVFileComplete : &TDataView::onSaveMRVFileComplete);
    updateBusy();
    writer->initiate(path, &m_tableModel);
}

void TDataView::doSaveFile(QString format)
{
    // While busy, the record, the tables and their files may still be changing.
    if (busy()) {
        qCDebug(lcDataView) << "Save refused: the page is busy";
        return;
    }
    const QString source = sourceFilePath();
    const FormatInfo info = formatInfo(format);
    auto settings = TAppSettings::scopedSettings();
    const QString proposed = proposePath(settings.get(), baseNameOf(source), info.extension);
    const QString path = chooseSavePath(tr("Save File As"), proposed, info.filter);
    if (path.isEmpty())
        return;
    qCDebug(lcDataView) << "Saving data file to" << path;
    // Either the table is written anew in the chosen format or the existing file is copied as it
    // is. The first goes on in the background, so no result is known when this returns.
    if (writtenFromTable(info.format)) {
        startDataFileWriter(path, TMRVSaveFile::formatName(info.format), false);
        return;
    }
    if (!copyReplacing(source, path))
        showError(tr("An error occurred saving the file. Is the destination write-protected?"));
}

void TDataView::doShareFile(QString format)
{
    if (busy()) {
        qCDebug(lcDataView) << "Share refused: the page is busy";
        return;
    }
    const QString source = sourceFilePath();
    const FormatInfo info = formatInfo(format);
    QString base = baseNameOf(source);
    // The station data may put characters into the name that a file name cannot hold; the
    // directory part is added afterwards so that it is left alone.
    sanitizeFileName(base);
    // The name in the temporary directory is fixed, so sharing the same data again replaces the
    // earlier copy.
    const QString target = TFolders::tempDirectory() + QLatin1Char('/') + base + info.extension;
    if (writtenFromTable(info.format)) {
        startDataFileWriter(target, TMRVSaveFile::formatName(info.format), true);
        return;
    }
    if (!copyReplacing(source, target)) {
        showError(tr("An error occurred sharing the file. Is internal storage full?"));
        return;
    }
    shareFile(target);
}

void TDataView::shareFile(const QString &path)
{
    TShareUtils share;
    share.shareFile(path);
}

void TDataView::onSaveMRVFileComplete()
{
    TMRVSaveFile *writer = m_dataFileWriter;
    if (!writer)
        return;
    disconnect(writer, nullptr, this, nullptr);
    writer->deleteLater();
    // Cleared before updateBusy(), or the page would still count as busy. The object itself lives
    // on until control returns to the event loop, because its own signal is being handled.
    m_dataFileWriter = nullptr;
    updateBusy();
}

void TDataView::onShareMRVFileComplete()
{
    TMRVSaveFile *writer = m_dataFileWriter;
    if (!writer)
        return;
    disconnect(writer, nullptr, this, nullptr);
    // A failed or cancelled write has no output path and is never shared.
    const QString path = writer->outputFilePath();
    writer->deleteLater();
    m_dataFileWriter = nullptr;
    updateBusy();
    // Shared after the page is idle again, with the path that was read before the writer was given
    // up.
    if (!path.isEmpty())
        shareFile(path);
}

void TDataView::saveEventsFile()
{
    if (busy())
        return;
    const bool mrv = TDownloadOptions::isMrvType(stationType());
    // MRV types keep their events as XML, the others as CSV. The file already exists in that form,
    // so saving it is a plain copy without a choice of format.
    const QString ext = mrv ? QStringLiteral(".xml") : QStringLiteral(".csv");
    const QString filter = mrv ? tr("XML Files (*.xml);;TXT Files (*.txt)") : tr("CSV Files (*.csv);;TXT Files (*.txt)");
    auto settings = TAppSettings::scopedSettings();
    const QString proposed = proposePath(settings.get(), baseNameOf(m_record.eventsFileName), ext);
    const QString path = chooseSavePath(tr("Save File As"), proposed, filter);
    if (path.isEmpty())
        return;
    qCDebug(lcDataView) << "Saving events file to" << path;
    if (!copyReplacing(m_record.eventsFileName, path))
        showError(tr("An error occurred saving the file. Is the destination write-protected?"));
}

void TDataView::shareEventsFile()
{
    if (busy())
        return;
    const bool mrv = TDownloadOptions::isMrvType(stationType());
    QString base = baseNameOf(m_record.eventsFileName);
    sanitizeFileName(base);
    const QString target = TFolders::tempDirectory() + QLatin1Char('/') + base
        + (mrv ? QStringLiteral(".xml") : QStringLiteral(".csv"));
    // Copied under the cleaned name first, so the receiving application gets a readable file name
    // and the page's own file stays where it is.
    if (!copyReplacing(m_record.eventsFileName, target)) {
        showError(tr("An error occurred sharing the file. Is internal storage full?"));
        return;
    }
    shareFile(target);
}

// The station's own name: its setup's, else the name of its row in the stations list, else the name it last
// reported (a status reply may name none).
QString TDataView::imageBaseName() const
{
    TStation *s = station();
    QString stationName = s ? s->getStationName().trimmed() : QString();
    if (stationName.isEmpty())
        stationName = TCmdClient::defaultRecord().name.trimmed();
    if (stationName.isEmpty() && s)
        stationName = s->reportedStationName.trimmed();
    // The date is that of the right end of the data range on the station's clock: a station
    // "North" whose data end on 15 March 2024 gives "North_graph_20240315" when the text is not
    // translated.
    QString name = QStringLiteral("%1_%2_%3")
                       .arg(stationName, tr("graph"),
                            TStationTime::fromWallMs(qint64(m_dataRange.maxX)).toString(QStringLiteral("yyyyMMdd")));
    sanitizeFileName(name);
    return name;
}

void TDataView::onClickSaveImage(QObject *grabResult)
{
    // QML hands the grab result over as a plain object.
    const auto *result = qobject_cast<QQuickItemGrabResult *>(grabResult);
    if (!result)
        return;
    auto settings = TAppSettings::scopedSettings();
    const QString proposed = proposePath(settings.get(), imageBaseName(), QStringLiteral(".png"));
    const QString path = chooseSavePath(tr("Save File As"), proposed, tr("Image Files (*.png)"));
    if (path.isEmpty())
        return;
    qCDebug(lcDataView) << "Saving graph image file to" << path;
    const QString temp = path + QStringLiteral(".part.png");
    QFile::remove(temp);
    // The steps depend on their order: the picture is written completely under the temporary name,
    // then an old file is removed, then the new one takes its name. The first failure stops the
    // rest, so a picture that cannot be written leaves the old file in place.
    const bool ok = result->image().save(temp, "PNG")
        && (!QFile::exists(path) || QFile::remove(path)) && QFile::rename(temp, path);
    if (!ok) {
        QFile::remove(temp);
        showError(tr("An error occurred saving the file. Is the destination write-protected?"));
    }
}

void TDataView::onClickShareImage(QObject *grabResult)
{
    const auto *result = qobject_cast<QQuickItemGrabResult *>(grabResult);
    if (!result)
        return;
    const QString path = TFolders::tempDirectory() + QLatin1Char('/') + imageBaseName() + QStringLiteral(".png");
    // The earlier picture of this name goes first; the temporary copy needs no replacing in steps,
    // since nothing else is lost if writing fails.
    QFile::remove(path);
    if (!result->image().save(path, "PNG")) {
        showError(tr("An error occurred sharing the image. Is internal storage full?"));
        return;
    }
    shareFile(path);
}

bool TDataView::enterTimeText(bool start, const QString &text)
{
    // The field takes whatever is typed; only a date and time of the one form is taken, never a part guessed.
    const QDateTime time = dateTimeFromPlainText(text, isMrv());
    if (!time.isValid()) {
        // The refusal explains what was wrong with the text, and the stored time stays as it was.
        messageBox(plainDateTimeRefusal(text), TMessageDlg::WarningIcon, QCoreApplication::translate("QObject", "OK"));
        return false;
    }
    // The typed clock time passes through the same setters as a picked one, which keep its digits
    // and store them as station time.
    if (start)
        setStartTimeDt(time);
    else
        setEndTimeDt(time);
    return true;
}
