#include "tseriesdescriptor.h"

#include "tdataview.h"

#include <QLineSeries>
#include <QLoggingCategory>

#include <cmath>

namespace {
Q_LOGGING_CATEGORY(lcSeries, "quillmar.views.data")
constexpr int kPointsStep = 10000;
}

TSeriesDescriptor::TSeriesDescriptor(QtCharts::QLineSeries *s, double x, double y, TDataView *v)
    : series(s)
    , minX(x)
    , maxX(x)
    , minY(y)
    , maxY(y)
    , view(v)
{
    points.reserve(kPointsStep);
    if (series)
        segments << series;
    runStarts << 0;
}

void TSeriesDescriptor::breakLine()
{
    if (!points.isEmpty())
        m_gapPending = true;
}

bool TSeriesDescriptor::isVisible() const
{
    return series && series->isVisible();
}

void TSeriesDescriptor::setVisible(bool visible)
{
    for (QtCharts::QLineSeries *s : qAsConst(segments))
        s->setVisible(visible);
}

void TSeriesDescriptor::setPointsVisible(bool visible)
{
    for (QtCharts::QLineSeries *s : qAsConst(segments))
        s->setPointsVisible(visible);
}

int TSeriesDescriptor::drawnCount() const
{
    int n = 0;
    for (QtCharts::QLineSeries *s : segments)
        n += s->count();
    return n;
}

void TSeriesDescriptor::addPoint(double x, double y)
{
    // The store grows by at least 10000 points and by half once it is larger, so a long series is not copied
    // over and over.
    if (points.size() == points.capacity()) {
        points.reserve(points.size() + qMax(kPointsStep, points.size() / 2));
        qCDebug(lcSeries) << "Increasing points memory allocation";
    }
    if (m_gapPending) {
        runStarts << points.size();
        m_gapPending = false;
    }
    points.append(QPointF(x, y));
    pendingPoints = true;
}

bool TSeriesDescriptor::flushPoints()
{
    if (!pendingPoints)
        return false;
    if (runStarts.size() == 1) {
        if (series)
            series->replace(points);
    } else {
        while (segments.size() < runStarts.size() && segmentFactory) {
            QtCharts::QLineSeries *s = segmentFactory();
            if (!s)
                break;
            s->setVisible(isVisible());
            if (series)
                s->setPointsVisible(series->pointsVisible());
            segments << s;
        }
        for (int k = 0; k < runStarts.size() && k < segments.size(); ++k) {
            const int from = runStarts.at(k);
            const int to = k + 1 < runStarts.size() ? runStarts.at(k + 1) : points.size();
            segments.at(k)->replace(points.mid(from, to - from));
        }
    }
    pendingPoints = false;
    return true;
}

void TSeriesDescriptor::onHovered(QPointF point, bool state)
{
    if (!view)
        return;
    if (!state) {
        view->clearHoverPoint();
        return;
    }
    if (points.isEmpty())
        return;
    // The reading nearest in time to the pointer; of two equally near, the one nearer in value. Asking for a point
    // nearer in both at once would let a far reading of about the hovered value win over those under the pointer.
    QPointF nearest = points.first();
    double dx = std::fabs(point.x() - nearest.x());
    double dy = std::fabs(point.y() - nearest.y());
    for (int i = 1; i < points.size(); ++i) {
        const QPointF &p = points.at(i);
        const double ex = std::fabs(point.x() - p.x());
        const double ey = std::fabs(point.y() - p.y());
        if (ex < dx || (ex == dx && ey < dy)) {
            nearest = p;
            dx = ex;
            dy = ey;
        }
    }
    view->showHoverPoint(point, nearest);
}
