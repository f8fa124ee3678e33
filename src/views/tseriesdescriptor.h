#pragma once

#include <QObject>
#include <QPointF>
#include <QVector>

#include <functional>

namespace QtCharts {
class QLineSeries;
}
class TDataView;

// One line of the data tab's chart: its series (owned by the chart), the running extremes of its points and its
// own point store. Points reach the series only in flushPoints(), one replace per chart update, never point by
// point. A QObject only to take the series' hovered() signal. Owned by the data view; main thread.
//
// A line can have gaps (readings the chart does not draw): each unbroken run of points is drawn by a series of
// its own, made by the view's segment factory when the run first has points and named, coloured and shown like
// the first. Visibility and point markers apply to every run; hovering any of them searches every point.
class TSeriesDescriptor : public QObject
{
    Q_OBJECT

public:
    using SegmentFactory = std::function<QtCharts::QLineSeries *()>;

    TSeriesDescriptor(QtCharts::QLineSeries *series, double x, double y, TDataView *view);

    void addPoint(double x, double y);
    // A reading of this line is not drawn: the next point starts a new run.
    void breakLine();
    // Hands the stored points to the series when some arrived since the last flush; true when it did.
    bool flushPoints();

    bool isVisible() const;
    void setVisible(bool visible);
    void setPointsVisible(bool visible);
    // Points drawn by all the runs' series (what QtCharts holds).
    int drawnCount() const;

    QtCharts::QLineSeries *series = nullptr; // the first run's; it names the line
    QVector<QtCharts::QLineSeries *> segments; // every run's series, the first one first
    SegmentFactory segmentFactory;
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    TDataView *view = nullptr;
    QVector<QPointF> points;
    QVector<int> runStarts; // index into points where each run begins
    bool pendingPoints = false;

public slots:
    void onHovered(QPointF point, bool state);

private:
    bool m_gapPending = false;
};
