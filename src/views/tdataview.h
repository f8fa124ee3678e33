#pragma once

#include "tdataviewlistmodel.h"
#include "tdownloader.h"
#include "tdownloadoptions.h"
#include "teventsviewlistmodel.h"
#include "tgroupedviewlistmodel.h"
#include "treadingplotrule.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace QtCharts {
class QAbstractSeries;
class QLineSeries;
class QChart;
class QDateTimeAxis;
class QValueAxis;
}
class QColor;
class QQuickItemGrabResult;
class QSettings;
class TCmdClient;
class TDeviceView;
class TMRVSaveFile;
class TSaveGroupFormatFile;
class TSeriesDescriptor;
class TStation;

// The device page's "Data" tab: the span of the station's log to fetch, its download, and the data shown as a
// chart (QtCharts, attached by the page when its chart view completes) or as one of three tables over the page's
// download record (no copies: the models hold indexes into it). Opening the tab shows the device page's recent
// data; a download replaces them, fed to chart and tables in slices on a 200 ms timer. A download that fails
// (the link lost, no reply) leaves them: what it kept is in its file marked incomplete.
//
// Times. Span start and end are readings of the station's clock (TDownloadOptions' convention: fields marked
// UTC); the chart draws every clock field as local wall time (TStationTime), so axis labels read the station's
// clock. The QML date-time properties hand the fields over as local times for the same reason.
//
// One busy state covers a download and the writers of the grouped table and data files: while busy, Download,
// Save As/Share and the format options are refused (and disabled on the page), a recent-data announcement waits
// until idle, and nothing binds, clears or feeds the models a writer reads from its worker. A writer is released
// only on its own completion; leaving the page stops the download and stops and waits for a running writer.
//
// Without a device page (a document loaded on its own) the view logs once and stays inert. Main thread only.
class TDataView : public QQuickItem
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int pointX READ pointX NOTIFY pointChanged)
    Q_PROPERTY(int pointY READ pointY NOTIFY pointChanged)
    Q_PROPERTY(QString pointText READ pointText NOTIFY pointChanged)
    Q_PROPERTY(QStringList viewTypes READ viewTypes NOTIFY viewTypesChanged)
    Q_PROPERTY(QStringList spans READ spans CONSTANT)
    Q_PROPERTY(QString span READ span WRITE setSpan NOTIFY spanChanged)
    Q_PROPERTY(QString startTime READ startTime WRITE setStartTime NOTIFY startTimeChanged)
    Q_PROPERTY(QDateTime startTimeDt READ startTimeDt WRITE setStartTimeDt NOTIFY startTimeChanged)
    Q_PROPERTY(QString endTime READ endTime WRITE setEndTime NOTIFY endTimeChanged)
    Q_PROPERTY(QDateTime endTimeDt READ endTimeDt WRITE setEndTimeDt NOTIFY endTimeChanged)
    Q_PROPERTY(bool graphSynced READ graphSynced NOTIFY graphSyncChanged)
    Q_PROPERTY(bool includeHeader READ includeHeader WRITE setIncludeHeader NOTIFY includeHeaderChanged)
    Q_PROPERTY(bool includeEvents READ includeEvents WRITE setIncludeEvents NOTIFY includeEventsChanged)
    Q_PROPERTY(bool separateDataAndEventsPossible READ separateDataAndEventsPossible
                   NOTIFY separateDataAndEventsPossibleChanged)
    Q_PROPERTY(bool groupFormat READ groupFormat WRITE setGroupFormat NOTIFY groupFormatChanged)
    Q_PROPERTY(bool groupFormatPossible READ groupFormatPossible NOTIFY groupFormatPossibleChanged)
    Q_PROPERTY(bool disableGraph READ disableGraph NOTIFY disableGraphChanged)
    Q_PROPERTY(bool dataTabDefaultViewToTable READ dataTabDefaultViewToTable NOTIFY graphSyncChanged)
    Q_PROPERTY(bool pointsVisible READ pointsVisible WRITE setPointsVisible NOTIFY pointsVisibleChanged)
    Q_PROPERTY(bool dataFileAvailable READ dataFileAvailable NOTIFY dataFileAvailableChanged)
    Q_PROPERTY(bool chartPopulated READ chartPopulated WRITE setChartPopulated NOTIFY chartPopulatedChanged)
    Q_PROPERTY(bool chartHasData READ chartHasData NOTIFY chartHasDataChanged)
    Q_PROPERTY(bool parsingSupported READ parsingSupported NOTIFY parsingSupportedChanged)
    Q_PROPERTY(bool labelFirst READ labelFirst NOTIFY parsingSupportedChanged)
    Q_PROPERTY(bool includeUnits READ includeUnits NOTIFY parsingSupportedChanged)
    Q_PROPERTY(bool separateDateTime READ separateDateTime NOTIFY separateDateTimeChanged)
    Q_PROPERTY(QStringList colors READ colors CONSTANT)
    Q_PROPERTY(TDataViewListModel *tableModel READ tableModel CONSTANT)
    Q_PROPERTY(TEventsViewListModel *eventsModel READ eventsModel CONSTANT)
    Q_PROPERTY(TGroupedViewListModel *groupedModel READ groupedModel CONSTANT)
    Q_PROPERTY(bool isChartZoomed READ isChartZoomed NOTIFY zoomChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool isPexarFamily READ isPexarFamily CONSTANT)
    Q_PROPERTY(bool isMrv READ isMrv CONSTANT)
    // The data formats the format prompt offers; the chosen name comes back to doSaveFile and doShareFile.
    Q_PROPERTY(QStringList dataFormats READ dataFormats CONSTANT)

public:
    // Four doubles: x in milliseconds since the epoch (wall time), y in the readings' units.
    struct Range
    {
        double minX = 0;
        double maxX = 0;
        double minY = 0;
        double maxY = 0;
        bool operator==(const Range &o) const
        {
            return minX == o.minX && maxX == o.maxX && minY == o.minY && maxY == o.maxY;
        }
        bool operator!=(const Range &o) const { return !(*this == o); }
    };

    explicit TDataView(QQuickItem *parent = nullptr);
    ~TDataView() override;

    // --- Properties --------------------------------------------------------------------------------------
    int pointX() const { return m_pointX; }
    int pointY() const { return m_pointY; }
    QString pointText() const { return m_pointText; }
    QStringList viewTypes() const;
    QStringList spans() const { return m_spans; }
    QString span() const { return m_span; }
    void setSpan(const QString &span);
    QString startTime() const;
    void setStartTime(const QString &text);
    QDateTime startTimeDt() const;
    void setStartTimeDt(const QDateTime &time);
    QString endTime() const;
    void setEndTime(const QString &text);
    QDateTime endTimeDt() const;
    void setEndTimeDt(const QDateTime &time);
    bool graphSynced() const;
    bool includeHeader() const;
    void setIncludeHeader(bool on);
    bool includeEvents() const;
    void setIncludeEvents(bool on);
    bool separateDataAndEventsPossible() const;
    bool groupFormat() const;
    void setGroupFormat(bool on);
    bool groupFormatPossible() const;
    bool disableGraph() const;
    bool dataTabDefaultViewToTable() const;
    bool pointsVisible() const { return m_pointsVisible; }
    void setPointsVisible(bool on);
    bool dataFileAvailable() const;
    bool chartPopulated() const { return m_chartPopulated; }
    void setChartPopulated(bool on);
    bool chartHasData() const { return m_chartHasData; }
    bool parsingSupported() const;
    bool labelFirst() const;
    bool includeUnits() const;
    bool separateDateTime() const;
    QStringList colors() const { return m_colors; }
    TDataViewListModel *tableModel() { return &m_tableModel; }
    TEventsViewListModel *eventsModel() { return &m_eventsModel; }
    TGroupedViewListModel *groupedModel() { return &m_groupedModel; }
    bool isChartZoomed() const;
    bool busy() const;
    bool isPexarFamily() const;
    bool isMrv() const;
    QStringList dataFormats() const;

    // --- Open to tests and to the chart's series ---------------------------------------------------------
    const TDownloadOptions &downloadRecord() const { return m_record; }
    Range dataRange() const { return m_dataRange; }
    Range viewRange() const { return m_viewRange; }
    int xTickCount() const { return m_xTickCount; }
    int yTickCount() const { return m_yTickCount; }
    QtCharts::QChart *chart() const { return m_chart; }
    bool recentDataShown() const { return m_recentDataShown; }
    int activeViewType() const { return m_activeViewType; }
    const QHash<QString, TSeriesDescriptor *> &seriesByKey() const { return m_seriesByKey; }
    bool isDownloading() const { return m_downloadTimer.isActive(); }
    void showHoverPoint(const QPointF &hovered, const QPointF &nearest);
    // The base name proposed for a picture of the chart: "<station>_graph_<yyyyMMdd of the range's end>".
    QString imageBaseName() const;
    void clearHoverPoint();
    // Fixed screen metrics instead of the "ui" object's (tests); 0 returns to it.
    void setScreenMetrics(int baseWidth, int dpi);

    // The span time format of a locale, and the chart's axis date format.
    static QString spanTimeFormat(const QLocale &locale);
    static QString axisDateFormat(const QLocale &locale);
    // The axis format for a shown range: with the year when the range crosses one.
    static QString axisDateFormat(const QLocale &locale, const QDateTime &min, const QDateTime &max);
    // The window of a span for the station's clock now (fields marked UTC): start and end, or invalid times when
    // the span keeps the present ones.
    static QPair<QDateTime, QDateTime> spanWindow(const QString &span, const QDateTime &stationNow, int days);
    // The 37 series colours.
    static QStringList seriesColors();

    // The series the next activation shows alone (a dashboard's "View on data tab"); one text for the program.
    static QString dataTabSeriesToView();
    static void setDataTabSeriesToView(const QString &key);

    // Seams for tests: where the three include choices of the station's row are written (default: the installed
    // station table model), and the platform's Save dialog (caption, proposed path, filter -> chosen path, empty
    // when cancelled).
    using ChoiceWriter = std::function<void(const QString &choice, bool on)>;
    static void setChoiceWriter(ChoiceWriter writer);
    using SaveDialog = std::function<QString(const QString &caption, const QString &path, const QString &filter)>;
    static void setSaveDialog(SaveDialog dialog);

    void classBegin() override;
    void componentComplete() override;

public slots:
    void onIoConnectedChanged();
    void onSetupLoaded();
    void onSetupChanged(bool bMeta);
    void onSetupChanged();
    void onVersionChanged();
    void onActivate();
    void onDeactivate();
    void setChartFromSeries(QtCharts::QAbstractSeries *series);
    void createDefaultAxes();
    void loadChartWithRecentData();
    void onRecentDataChanged();
    void setStartAndEndTimes();
    void onWidthChanged(int width);
    void onHeightChanged(int height);
    void onCheckEnableSeries(QString label, bool checked);
    void onCheckEnableTableSeries(QString label, bool checked);
    QString tableSeriesLabel(int index);
    void checkInitiateDownload();
    void onCheckQv3FormatComplete(QString result);
    void initiateDownload();
    void onTimer();
    void onDownloadTimeout(QString result);
    void onDownloadCancel();
    void onDownloadError(QString result);
    void onDownloadComplete();
    void saveGroupFormatFile();
    void onSaveGroupFormatFileComplete();
    void onSaveMRVFileComplete();
    void onShareMRVFileComplete();
    void checkPromptToSaveFileAfterDownload();
    void checkFileFormatOnSaveFile();
    void doSaveFile(QString format);
    void onClickSaveImage(QObject *grabResult);
    void checkFileFormatOnShareFile();
    void doShareFile(QString format);
    void onClickShareImage(QObject *grabResult);
    void saveEventsFile();
    void shareEventsFile();
    bool seriesEnabled(QString label);
    bool tableSeriesEnabled(QString label);
    void selectSeries(QString label);
    void selectAllSeries();
    void deselectSeries(QString label);
    void deselectAllSeries();
    void invertSeriesSelection();
    void togglePointsVisible();
    void initZoom();
    void chartRelease(int x, int y, int width, int height);
    void viewLogFiles();
    Q_INVOKABLE void setActiveViewType(int idx) { m_activeViewType = idx; }
    // The format options dialog may open only while idle.
    Q_INVOKABLE bool canOpenOptions() const { return !busy(); }
    // A start (start true) or end time typed as "yyyy-MM-dd hh:mm:ss" (an MRV logger's day may end at 24:00:00):
    // taken, or refused with a message naming the form, the time kept. True when taken.
    Q_INVOKABLE bool enterTimeText(bool start, const QString &text);

signals:
    void pointChanged();
    void spanChanged();
    void startTimeChanged();
    void endTimeChanged();
    void graphSyncChanged();
    void viewTypesChanged();
    void includeHeaderChanged();
    void includeEventsChanged();
    void separateDataAndEventsPossibleChanged();
    void groupFormatChanged();
    void groupFormatPossibleChanged();
    void disableGraphChanged();
    void pointsVisibleChanged();
    void chartPopulatedChanged();
    void chartHasDataChanged();
    void dataFileAvailableChanged();
    void legendChanged();
    void tableLegendChanged();
    void tableSeriesAdded();
    void tableSeriesCleared();
    void promptForFormatOnSaveFile();
    void promptForFormatOnShareFile();
    void promptSaveAs();
    void parsingSupportedChanged();
    void separateDateTimeChanged();
    void zoomChanged();
    void busyChanged();

private:
    // The download has ended: what it decoded and the page has not shown yet goes on in slices on the page's
    // timer, then finishDownload runs and `tell` says the outcome (a message box).
    enum class Outcome { Complete, Cancelled, Failed };
    void cleanupAfterDownload(Outcome outcome, std::function<void()> tell = {});
    TStation *station() const;
    QString stationType() const;
    bool ioConnected() const;
    QStringList measurementIds() const;
    bool rowIncludeEvents() const;
    bool rowGroupFormat() const;
    bool rowIncludeHeader() const;
    void writeChoice(const QString &choice, bool on);
    void findDeviceView();
    void storeStart(const QDateTime &time);
    void storeEnd(const QDateTime &time);
    int dpi() const;
    int baseWidth() const;

    void prepareDownloadOptions();
    void clearChart();
    void addTablePoint(int index);
    void addChartPoint(int index);
    void refreshChart();
    void applyAxes();
    void applyPointMarkers();
    void setChartHasData(bool on);
    void setPointText(const QString &text);
    void resetZoom();
    // Widens a range without extent (one point, a flat series, nothing visible) so no span is zero.
    static void widenDegenerate(Range &range);
    void hideUnknownSeries(TSeriesDescriptor *known);
    QtCharts::QLineSeries *addLineSeries(const QString &key, const QColor &colour, TSeriesDescriptor *descriptor);
    bool loadRecentRecord();
    void feedRecord(int from, bool sliced);
    void finishDownload();
    // After a download that did not complete: shows again what was shown before it (see the .cpp); false when it
    // did not.
    bool restoreShownBefore(bool cancelled);
    void showWholeRecord();
    void updateBusy();
    void showError(const QString &text);
    bool groupedViewShown() const;
    QString seriesKeyOf(const QString &measurement) const;
    QString sourceFilePath() const;
    bool writtenFromTable(int format) const;
    static QString baseNameOf(const QString &path);
    QString proposePath(QSettings *settings, QString base, const QString &extension) const;
    QString chooseSavePath(const QString &caption, const QString &proposed, const QString &filter);
    bool copyReplacing(const QString &source, const QString &target);
    void startDataFileWriter(const QString &path, const QString &format, bool share);
    void shareFile(const QString &path);

    QPointer<TDeviceView> m_deviceView;
    bool m_noDeviceViewLogged = false;
    QPointer<TCmdClient> m_cmdClient;
    QtCharts::QChart *m_chart = nullptr;
    QtCharts::QDateTimeAxis *m_dateAxis = nullptr;
    QtCharts::QValueAxis *m_valueAxis = nullptr;
    Range m_dataRange;
    Range m_viewRange;
    int m_xTickCount = 0;
    int m_yTickCount = 0;
    QStringList m_colors;
    int m_pointX = 0;
    int m_pointY = 0;
    QString m_pointText;
    QStringList m_spans;
    QString m_span;
    QDateTime m_startTime; // station clock fields, marked UTC
    QDateTime m_endTime;
    bool m_pointsVisible = false;
    bool m_chartPopulated = false;
    bool m_chartHasData = false;
    bool m_recentDataShown = false;
    QHash<QString, TSeriesDescriptor *> m_seriesByKey;
    int m_seriesCount = 0;
    bool m_knownSeriesSeen = false; // some series is of one of the record's measurements
    TReadingPlotRule m_plotRule;    // which readings the chart draws (the station's error values at clearing)
    QHash<QString, bool> m_tableSeries;
    QStringList m_tableSeriesOrder; // keys in the order the legend added them
    TDataViewListModel m_tableModel;
    TEventsViewListModel m_eventsModel;
    TGroupedViewListModel m_groupedModel;
    int m_activeViewType = 0;
    QPointer<TSaveGroupFormatFile> m_groupFileWriter;
    QPointer<TMRVSaveFile> m_dataFileWriter;
    bool m_groupWriteAfterDownload = false;
    int m_processedCount = 0;
    bool m_resetModelsOnTimer = false;
    QTimer m_downloadTimer;
    QElapsedTimer m_refreshClock; // since the chart last drew what a running download brought
    bool m_checkingFormat = false;
    bool m_recentDataWaiting = false;
    bool m_lastBusy = false;
    bool m_recordDisableGraph = false;
    TDownloadOptions m_record;
    // What the page showed when the running download started, and how (kept until the download has ended).
    TDownloadOptions m_shownBefore;
    bool m_shownBeforeRecent = false;
    bool m_shownBeforeDisableGraph = false;
    TDownloader m_downloader;
    QVector<QMetaObject::Connection> m_downloadConnections;
    // Set while the readings of an ended download are still being shown: whether it succeeded, and what tells
    // its outcome once they are.
    struct Ending
    {
        bool pending = false;
        bool success = false;
        bool cancelled = false;
        std::function<void()> tell;
    };
    Ending m_ending;
    QString m_stationType; // the type the page was made for
    int m_fixedBaseWidth = 0;
    int m_fixedDpi = 0;
};
