/*
 * Keeps a rolling list of timed values and pushes it into a chart series over a window that ends
 * at the current time. A report enters through addReading(), which fits the value axis and hands
 * the point to addPoint(); that trims the list and calls recomputeWindow(). A changed span takes
 * the same last step, so new samples and slider moves reach the chart by one route.
 */
#include "tsignalstrength.h"

#include "tstationsettingsmodel.h"

#include <QPen>
#include <QQuickWindow>
#include <QScreen>
#include <QtCharts/QChart>
#include <QtCharts/QXYSeries>

TSignalStrength::TSignalStrength(QQuickItem *parent)
    : QQuickItem(parent)
{
    nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

void TSignalStrength::setXMin(const QDateTime &value)
{
    const qint64 ms = value.toMSecsSinceEpoch();
    if (ms == m_xMinMs)
        return;
    m_xMinMs = ms;
    emit xMinChanged();
}

void TSignalStrength::setXMax(const QDateTime &value)
{
    const qint64 ms = value.toMSecsSinceEpoch();
    if (ms == m_xMaxMs)
        return;
    m_xMaxMs = ms;
    emit xMaxChanged();
}

void TSignalStrength::setXTickCount(int count)
{
    if (count == m_xTickCount)
        return;
    m_xTickCount = count;
    emit xTickCountChanged();
}

QString TSignalStrength::spanTextFor(int span)
{
    // At 2 s a sample, 30 samples make a minute: 59 gives "118 seconds", 60 gives "2 minutes" and
    // 75 gives "2.5 minutes".
    if (span < 60)
        return tr("%L1 seconds").arg(kSampleSeconds * span);
    if (span == kCapacity)
        return tr("1 hour");
    return tr("%L1 minutes").arg(span / 30.0, 0, 'g', 6);
}

void TSignalStrength::setXSpan(int span)
{
    if (span == m_xSpan)
        return;
    m_xSpan = span;
    emit xSpanChanged();
    // Ticks include both ends, so 7 ticks cut the full hour into six steps of 10 minutes, and 4
    // ticks cut 30 samples into three steps of about 20 s.
    setXTickCount(span == kCapacity ? 7 : span < 1500 ? 4 : 6);
    setSpanText(spanTextFor(span));
    recomputeWindow();
}

void TSignalStrength::setSpanText(const QString &text)
{
    if (text == m_spanText)
        return;
    m_spanText = text;
    emit spanTextChanged();
}

void TSignalStrength::setYMax(int value)
{
    if (value == m_yMax)
        return;
    m_yMax = value;
    emit yMaxChanged();
}

void TSignalStrength::setYTickCount(int count)
{
    if (count == m_yTickCount)
        return;
    m_yTickCount = count;
    emit yTickCountChanged();
}

void TSignalStrength::init(QtCharts::QXYSeries *series)
{
    if (!series)
        return;
    m_chart = series->chart();
    QPen pen = series->pen();
    const QScreen *screen = window() ? window()->screen() : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // Scales the line with the screen's density: 96 dpi gives int(4.8), a width of 4.
    pen.setWidth(int(dpi * 0.05));
    series->setPen(pen);
    TStationSettingsModel *model = TStationSettingsModel::global();
    const bool iridiumVane = model && model->currentStation().stationType == QLatin1String("IridiumVane");
    setYMax(iridiumVane ? 5 : 4);
    setYTickCount(m_yMax + 1);
    // Comes last because a changed span runs recomputeWindow(), which needs m_chart to reach the
    // series.
    setXSpan(30);
}

void TSignalStrength::onShow()
{
    m_samples.clear();
    m_samples.reserve(kCapacity);
}

void TSignalStrength::onHide()
{
    m_samples.clear();
    recomputeWindow();
}

void TSignalStrength::addPoint(double y)
{
    // Points on the axis ends would be hidden under the chart's frame.
    if (y == 0.0)
        y = 0.02;
    else if (y == 5.0)
        y = 4.98;
    m_samples.append(QPointF(double(nowMs()), y));
    // The oldest sample leaves as number 1801 arrives, so the list stays within the reserved
    // capacity.
    if (m_samples.size() > kCapacity)
        m_samples.removeFirst();
    recomputeWindow();
}

bool TSignalStrength::readReading(const QString &nText, const QString &maxText, int &n, int &max)
{
    bool nOk = false;
    bool maxOk = false;
    // n and max are written even when the result is false; text that is no integer leaves 0 there,
    // so callers must check the result first.
    n = nText.trimmed().toInt(&nOk);
    max = maxText.trimmed().toInt(&maxOk);
    return nOk && maxOk && isPlausibleReading(n, max);
}

bool TSignalStrength::addReading(int n, int max)
{
    if (!isPlausibleReading(n, max))
        return false;
    setYMax(max);
    // One tick more than the maximum, since 0 has its own: a maximum of 5 gives 6 ticks.
    setYTickCount(m_yMax + 1);
    addPoint(n);
    return true;
}

void TSignalStrength::recomputeWindow()
{
    // One clock reading serves both ends, so the window's length is exact.
    const qint64 now = nowMs();
    setXMax(QDateTime::fromMSecsSinceEpoch(now));
    // A span of n samples has n - 1 gaps: 30 samples reach back 2 * 30 - 2 = 58 s, which puts the
    // oldest of them on the left edge.
    setXMin(QDateTime::fromMSecsSinceEpoch(now - qint64(kSampleSeconds * m_xSpan - 2) * 1000));
    if (m_chart && !m_chart->series().isEmpty()) {
        if (auto *series = qobject_cast<QtCharts::QXYSeries *>(m_chart->series().first()))
            series->replace(m_samples);
    }
}
