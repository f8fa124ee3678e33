#pragma once

#include "tnondefaultsdeviceview.h"

class TKyrex;

// The device page of the older Kyrex family ("Kyrex", "GPRSVane", "CDMAVane", "IridiumVane", "HSPAVane"), the root
// of "KyrexDeviceView.qml". Everything but the following is the non-defaults page's:
// - it builds the Kyrex station (TKyrex) as the current station and fills the tab manager with the six Kyrex tabs;
// - after the current data of the connect sequence it checks the record's station type against the modem the
//   station reports, and offers to correct the type ("No" leaves the page, the record unchanged); the
//   correction changes nothing but the type and, when the record still shows the old type's default picture, the
//   picture: pending changes, metadata and a picture the user chose stay;
// - it hands an upgrade to the Kyrex upgrade page ("KyrexUpgrade.qml"), which reports back to
//   upgradeFirmwareComplete; a page that cannot be built leaves only a log line;
// - it tells its document which password dialog applies (three-tier from main firmware 1.72, and while the
//   version is unknown).
//
// The station is owned by the application context; the page keeps a typed pointer. Main thread only.
class TKyrexDeviceView : public TNonDefaultsDeviceView
{
    Q_OBJECT

public:
    explicit TKyrexDeviceView(QQuickItem *parent = nullptr);
    ~TKyrexDeviceView() override;

    TKyrex *kyrex() const { return m_kyrex; }

    // Whether a station of this type may report this modem type (case-sensitive containment).
    static bool isModemTypeAccepted(const QString &stationType, const QString &modemType);
    // The type that matches a modem type.
    static QString stationTypeForModem(const QString &modemType);

public slots:
    void verifyStationSubType() override;
    void fixupStationSubType();
    void initiateUpgrade() override;
    void addTabs() override;
    bool supports3TierPassword();

private:
    TKyrex *m_kyrex = nullptr;
};
