/*
 * Turns position updates into a stored coordinate and a change signal; with no source, m_source
 * stays null and the rest does nothing.
 */
#include "tlocationservice.h"

#include "tlocationsource.h"
#include "tplatforminfo.h"

#include <QGeoPositionInfoSource>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLocation, "quillmar.platform.location")

TLocationService::TLocationService(QObject *parent)
    : QObject(parent)
{
    // A queued connection can carry QGeoPositionInfo only once the type is registered.
    qRegisterMetaType<QGeoPositionInfo>();
    if (TPlatformInfo::isWindows())
        return;
    m_source = TLocationSource::create(this);
    if (!m_source) {
        qCDebug(lcLocation) << "Default location source not available";
        return;
    }
    qCDebug(lcLocation) << "Starting location service update";
    m_source->setUpdateInterval(UpdateIntervalMs);
    // Connected before startUpdates(), so an update delivered during the start is not lost.
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, &TLocationService::onGeoPositionInfoUpdated);
    m_source->startUpdates();
}

TLocationService::~TLocationService()
{
    if (m_source) {
        // Cut off first, so stopping the source cannot call back into a service being destroyed.
        disconnect(m_source, nullptr, this, nullptr);
        m_source->stopUpdates();
    }
}

void TLocationService::onGeoPositionInfoUpdated(QGeoPositionInfo info)
{
    // An invalid fix replaces the last one too: a page must not offer a position the source no longer stands by.
    m_coordinate = info.coordinate();
    // No signal goes out here, so listeners learn of the loss only by asking coordinate().
    if (!m_coordinate.isValid()) {
        qCDebug(lcLocation) << "Geo coordinate is invalid";
        return;
    }
    emit deviceLocationChanged();
}
