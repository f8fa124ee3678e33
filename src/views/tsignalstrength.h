#pragma once

#include <QDateTime>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVector>

#include <functional>

namespace QtCharts {
class QChart;
class QXYSeries;
}

// The signal-strength chart of the radio diagnostics dialogs (SignalStrength.qml): a rolling history of up to
// 1800 samples (an hour at one sample every 2 s) drawn as one line over a sliding time window whose length the
// user sets with a slider (xSpan, in samples of 2 s). A dialog clears it when it opens and closes (onShow,
// onHide), sets the value axis of its kind of signal (yMax, yTickCount) and adds one sample per reading.
//
// The chart and its series belong to the QML chart view; this item only keeps the chart of the series handed to
// init(). Each sample replaces the whole point list of that series. Main thread.
class TSignalStrength : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QDateTime xMin READ xMin WRITE setXMin NOTIFY xMinChanged)
    Q_PROPERTY(QDateTime xMax READ xMax WRITE setXMax NOTIFY xMaxChanged)
    Q_PROPERTY(int xTickCount READ xTickCount WRITE setXTickCount NOTIFY xTickCountChanged)
    Q_PROPERTY(int xSpan READ xSpan WRITE setXSpan NOTIFY xSpanChanged)
    Q_PROPERTY(QString spanText READ spanText WRITE setSpanText NOTIFY spanTextChanged)
    Q_PROPERTY(int yMax READ yMax WRITE setYMax NOTIFY yMaxChanged)
    Q_PROPERTY(int yTickCount READ yTickCount WRITE setYTickCount NOTIFY yTickCountChanged)

public:
    static constexpr int kCapacity = 1800;
    static constexpr int kSampleSeconds = 2;

    explicit TSignalStrength(QQuickItem *parent = nullptr);

    QDateTime xMin() const { return QDateTime::fromMSecsSinceEpoch(m_xMinMs); }
    void setXMin(const QDateTime &value);
    QDateTime xMax() const { return QDateTime::fromMSecsSinceEpoch(m_xMaxMs); }
    void setXMax(const QDateTime &value);
    int xTickCount() const { return m_xTickCount; }
    void setXTickCount(int count);
    int xSpan() const { return m_xSpan; }
    void setXSpan(int span);
    QString spanText() const { return m_spanText; }
    void setSpanText(const QString &text);
    int yMax() const { return m_yMax; }
    void setYMax(int value);
    int yTickCount() const { return m_yTickCount; }
    void setYTickCount(int count);

    // A radio's report "n/max" as the dialogs draw it: the value axis from 0 to max with a tick per step, then
    // the point n. False, and the chart unchanged, for a report no radio sends: n negative or above max, or
    // max outside 1..100 (a garbled maximum would otherwise ask the axis for a hundred thousand ticks).
    bool addReading(int n, int max);
    static bool isPlausibleReading(int n, int max) { return n >= 0 && max >= 1 && max <= 100 && n <= max; }
    // The two parts of a report "n/max" read as decimal integers (blanks around them allowed): false when either
    // is no integer (drawn as 0 it would show a signal no radio reported) or the reading is not plausible.
    static bool readReading(const QString &nText, const QString &maxText, int &n, int &max);

    // The samples as drawn (x in ms since the epoch, oldest first).
    const QVector<QPointF> &samples() const { return m_samples; }
    // The span text of a slider position.
    static QString spanTextFor(int span);

    // The clock of the samples and the window, ms since the epoch; tests and benchmarks set their own.
    std::function<qint64()> nowMs;

signals:
    void xMinChanged();
    void xMaxChanged();
    void xTickCountChanged();
    void xSpanChanged();
    void spanTextChanged();
    void yMaxChanged();
    void yTickCountChanged();

public slots:
    void init(QtCharts::QXYSeries *series);
    void onShow();
    void onHide();
    void addPoint(double y);

private:
    void recomputeWindow();

    QPointer<QtCharts::QChart> m_chart;
    QVector<QPointF> m_samples;
    qint64 m_xMinMs = 0;
    qint64 m_xMaxMs = 0;
    int m_xTickCount = 0;
    int m_xSpan = 0;
    QString m_spanText;
    int m_yMax = 0;
    int m_yTickCount = 0;
};
