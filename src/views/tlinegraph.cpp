#include "tlinegraph.h"

#include "tappcontext.h"
#include "treading.h"
#include "treadingplotrule.h"
#include "tstation.h"
#include "tstationtime.h"

#include <QLocale>
#include <QPainter>
#include <QPen>

#include <cmath>
#include <limits>

namespace {
constexpr qint64 kDayMs = 86400000;

// A value text as a number; text that is no number counts as 0.
// A value that is no number is placed at 0, as the chart has always placed it.
double numberOf(const QString &text)
{
    double value = 0;
    TReadingPlotRule::plotValue(text, &value);
    return value;
}

// Truncation toward zero, kept inside int so a reading far outside the window cannot overflow.
int toPixel(double v)
{
    if (!std::isfinite(v))
        return 0;
    constexpr double lim = std::numeric_limits<int>::max() / 2;
    return int(std::trunc(qBound(-lim, v, lim)));
}
} // namespace

TLineGraph::TLineGraph(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
    setFillColor(Qt::white);
    if (TAppContext *context = TAppContext::instance())
        connect(context, &TAppContext::recentDataChanged, this, &TLineGraph::onRecentDataChanged);
    connect(this, &QQuickItem::widthChanged, this, &TLineGraph::onContentsSizeChanged);
    connect(this, &QQuickItem::heightChanged, this, &TLineGraph::onContentsSizeChanged);
}

void TLineGraph::onRecentDataChanged()
{
    compute();
}

void TLineGraph::onContentsSizeChanged()
{
    compute();
}

void TLineGraph::compute()
{
    TAppContext *context = TAppContext::instance();
    TStation *station = context ? context->station() : nullptr;
    if (!station)
        return;
    const QVector<TReading> readings = station->getRecentData(m_dataIndex);
    const QRectF rect = contentsBoundingRect();
    const double w = rect.width();
    const double h = rect.height();
    if (readings.isEmpty())
        return;

    if (m_pointCount != readings.size()) {
        m_pointCount = readings.size();
        emit pointCountChanged();
    }
    if (!(w > 0) || !(h > 0))
        return;

    // Readings that are not good or hold the station's log error value are neither measured nor drawn: the
    // curve breaks where they are.
    const TReadingPlotRule rule(station);
    QVector<bool> drawn(readings.size());
    for (int i = 0; i < readings.size(); ++i)
        drawn[i] = rule.drawable(readings.at(i));

    bool any = false;
    double minimum = 0;
    double maximum = 0;
    for (int i = 0; i < readings.size(); ++i) {
        const TReading &r = readings.at(i);
        if (!drawn.at(i))
            continue;
        const double v = numberOf(r.value);
        if (!any) {
            minimum = maximum = v;
            any = true;
        } else {
            minimum = qMin(minimum, v);
            maximum = qMax(maximum, v);
        }
    }
    // At least half a unit either side, so a flat curve still has a range to be drawn in.
    const double margin = qMax(std::fabs((maximum - minimum) * 0.05), 0.5);
    const double upper = std::ceil(maximum + margin);
    const double lower = std::floor(minimum - margin);
    const QLocale locale;
    m_upperLimit = locale.toString(upper, 'f', 1);
    m_lowerLimit = locale.toString(lower, 'f', 1);
    emit graphLimitsChanged();

    const int days = qMax(1, station->getDefaultDownloadDays());
    const QDateTime stationNow = TStationTime::stationNow(station->clockOffset);
    const qint64 now = TStationTime::wallMs(stationNow);
    const qint64 span = days * kDayMs;
    const qint64 start = now - span;
    m_scale = w / double(span);

    const double range = upper - lower; // at least 1 by the margin
    QVector<QPoint> points;
    QVector<int> runStarts;
    points.reserve(readings.size());
    bool gap = true;
    for (int i = 0; i < readings.size(); ++i) {
        if (!drawn.at(i)) {
            gap = true;
            continue;
        }
        const TReading &r = readings.at(i);
        const double x = double(TStationTime::wallMs(r.timestamp) - start) * m_scale;
        const double y = (h / range) * (range - (numberOf(r.value) - lower));
        if (gap)
            runStarts.append(points.size());
        gap = false;
        points.append(QPoint(toPixel(x), toPixel(y)));
    }
    m_points = points;
    m_runStarts = runStarts;

    // The station's midnights after the window's start, each drawn where its wall time falls (a day of a
    // daylight-saving change is an hour shorter or longer).
    QVector<int> lines;
    const QDate first = stationNow.date().addDays(1 - days);
    for (int k = 0; k <= days; ++k) {
        const qint64 midnight = TStationTime::wallMs(QDateTime(first.addDays(k), QTime(0, 0), Qt::UTC));
        lines.append(toPixel(double(midnight - start) * m_scale));
    }
    m_dayLines = lines;
    update();
}

void TLineGraph::paint(QPainter *painter)
{
    const QRectF rect = contentsBoundingRect();
    painter->fillRect(rect, Qt::white);
    const int h = int(rect.height());
    painter->setPen(QPen(QBrush(Qt::lightGray), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int x : qAsConst(m_dayLines)) {
        if (x >= 0 && x <= rect.width())
            painter->drawLine(x, 0, x, h);
    }
    painter->setPen(QPen(QBrush(Qt::darkGray), 1));
    for (int k = 0; k < m_runStarts.size(); ++k) {
        const int from = m_runStarts.at(k);
        const int to = k + 1 < m_runStarts.size() ? m_runStarts.at(k + 1) : m_points.size();
        if (to - from > 1)
            painter->drawPolyline(m_points.constData() + from, to - from);
        else if (to - from == 1)
            painter->drawPoint(m_points.at(from));
    }
}
