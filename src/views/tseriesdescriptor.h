#pragma once

#include <QObject>
#include <QPointF>
#include <QVector>

namespace QtCharts {
class QLineSeries;
}
class TDataView;

// One line of the data tab's chart: its series (owned by the chart), the running extremes of its points and its
// own point store. Points reach the series only in flushPoints(), one replace per chart update, never point by
// point. A QObject only to take the series' hovered() signal. Owned by the data view; main thread.
class TSeriesDescriptor : public QObject
{
    Q_OBJECT

public:
    TSeriesDescriptor(QtCharts::QLineSeries *series, double x, double y, TDataView *view);

    void addPoint(double x, double y);
    // Hands the stored points to the series when some arrived since the last flush; true when it did.
    bool flushPoints();

    QtCharts::QLineSeries *series = nullptr;
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    TDataView *view = nullptr;
    QVector<QPointF> points;
    bool pendingPoints = false;

public slots:
    void onHovered(QPointF point, bool state);
};
