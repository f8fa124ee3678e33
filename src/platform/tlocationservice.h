#pragma once

#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QObject>

class QGeoPositionInfoSource;

// Follows the phone's own position for pages that offer "use my current location": it starts the position
// source when it is made and keeps the coordinate of the last update it received. Pages count a location as
// known while that coordinate is valid.
//
// The source comes from TLocationSource (a test installs a source there, or none). Without a source, or on
// Windows, where no source is asked for, the coordinate stays invalid and deviceLocationChanged() never comes.
// The service reports no source errors (permission refused, no fix): those bring no update, and so no signal.
// Updates run from construction to destruction. Main thread only; the source delivers in the main thread.
class TLocationService : public QObject
{
    Q_OBJECT

public:
    // Time between the updates the source is asked for.
    static constexpr int UpdateIntervalMs = 2000;

    explicit TLocationService(QObject *parent = nullptr);
    ~TLocationService() override;

    // The source in use (owned by the service); null when there is none.
    QGeoPositionInfoSource *source() const { return m_source; }
    // The coordinate of the last update, valid or not; invalid before the first one.
    QGeoCoordinate coordinate() const { return m_coordinate; }

signals:
    // A valid coordinate arrived.
    void deviceLocationChanged();

public slots:
    void onGeoPositionInfoUpdated(QGeoPositionInfo info);

private:
    QGeoPositionInfoSource *m_source = nullptr;
    QGeoCoordinate m_coordinate;
};
