/*
 * Counts its own versionChanged signal through a connection to itself, and announces a link change
 * only when the value differs from the current one.
 */
#include "tstandindeviceview.h"

TStandInDeviceView::TStandInDeviceView(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("deviceView"));
    connect(this, &TStandInDeviceView::versionChanged, this, [this] { ++versionChangedCount; });
}

void TStandInDeviceView::setIoConnected(bool connected)
{
    if (connected == m_ioConnected)
        return;
    m_ioConnected = connected;
    emit ioConnectedChanged();
}
