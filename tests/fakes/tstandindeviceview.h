#pragma once

#include "tstandintabmgr.h"

#include <QObject>

// Stands in for the open device page, as the station tools reach it by name: its link state ("ioConnected"),
// its tab manager ("tabMgr") and its notices versionChanged and clearAllStatus. Counts how often the tools
// announce a new version.
class TStandInDeviceView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool ioConnected READ ioConnected WRITE setIoConnected NOTIFY ioConnectedChanged)
    Q_PROPERTY(QObject *tabMgr READ tabMgr CONSTANT)

public:
    explicit TStandInDeviceView(QObject *parent = nullptr);

    bool ioConnected() const { return m_ioConnected; }
    void setIoConnected(bool connected);
    QObject *tabMgr() { return &tabs; }

    TStandInTabMgr tabs;
    int versionChangedCount = 0;

signals:
    void ioConnectedChanged();
    void versionChanged();
    void clearAllStatus();

private:
    bool m_ioConnected = false;
};
