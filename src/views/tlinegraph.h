#pragma once

#include <QQuickItem>
#include <QString>

// The small graph of one measurement's recent readings in a dashboard row (LineGraph.qml). This form draws
// nothing yet: it has no points (pointCount 0), so the dashboards give their rows the layout without a graph.
class TLineGraph : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int dataIndex READ dataIndex WRITE setDataIndex NOTIFY indexChanged)
    Q_PROPERTY(QString upperLimit READ upperLimit NOTIFY graphLimitsChanged)
    Q_PROPERTY(QString lowerLimit READ lowerLimit NOTIFY graphLimitsChanged)
    Q_PROPERTY(int pointCount READ pointCount NOTIFY pointCountChanged)

public:
    explicit TLineGraph(QQuickItem *parent = nullptr);

    int dataIndex() const { return m_dataIndex; }
    // Only stores the index; the graph uses it at its next computation.
    void setDataIndex(int index) { m_dataIndex = index; }
    QString upperLimit() const { return QString(); }
    QString lowerLimit() const { return QString(); }
    int pointCount() const { return 0; }

signals:
    void indexChanged();
    void graphLimitsChanged();
    void pointCountChanged();

private:
    int m_dataIndex = 0;
};
