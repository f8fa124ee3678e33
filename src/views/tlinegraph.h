#pragma once

#include <QPoint>
#include <QQuickPaintedItem>
#include <QString>
#include <QVector>

class QPainter;

// The small graph in a dashboard row: one measurement's recent readings over the station's default download
// period ending now, with a vertical line at each of the station's midnights and the upper and lower limit
// texts of the value range. It follows the application's recentDataChanged() and its own size; the curve is
// recomputed as a whole each time and kept when a later computation finds no readings. Main thread.
class TLineGraph : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(int dataIndex READ dataIndex WRITE setDataIndex NOTIFY indexChanged)
    Q_PROPERTY(int pointCount READ pointCount NOTIFY pointCountChanged)
    Q_PROPERTY(QString upperLimit READ upperLimit NOTIFY graphLimitsChanged)
    Q_PROPERTY(QString lowerLimit READ lowerLimit NOTIFY graphLimitsChanged)

public:
    explicit TLineGraph(QQuickItem *parent = nullptr);

    int dataIndex() const { return m_dataIndex; }
    // Stores the index only: the next recent-data announcement or size change draws it.
    void setDataIndex(int index) { m_dataIndex = index; }
    int pointCount() const { return m_pointCount; }
    QString upperLimit() const { return m_upperLimit; }
    QString lowerLimit() const { return m_lowerLimit; }

    // The computed positions of the drawn readings, in item pixels, the index in points() where each unbroken
    // run of the curve starts, and the x of the day lines (open to tests).
    QVector<QPoint> points() const { return m_points; }
    QVector<int> runStarts() const { return m_runStarts; }
    QVector<int> dayLines() const { return m_dayLines; }

    void paint(QPainter *painter) override;

public slots:
    void onRecentDataChanged();
    void onContentsSizeChanged();

signals:
    void indexChanged();
    void graphLimitsChanged();
    void pointCountChanged();

private:
    void compute();

    int m_dataIndex = 0;
    int m_pointCount = 0;
    QString m_upperLimit;
    QString m_lowerLimit;
    double m_scale = 0; // pixels per millisecond
    QVector<QPoint> m_points;
    QVector<int> m_runStarts;
    QVector<int> m_dayLines;
};
