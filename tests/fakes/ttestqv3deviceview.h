#pragma once

#include "tnondefaultsscriptdeviceview.h"

class TQV3;

// A device page over the real QV3 station class, for the QV3 pages that live inside one (dashboard, GPS tab,
// quick status): its sync dialog has no document and its script transfers are TFakeScriptTransfer.
class TTestQV3DeviceView : public TNonDefaultsScriptDeviceView
{
    Q_OBJECT

public:
    explicit TTestQV3DeviceView(QQuickItem *parent = nullptr);
    ~TTestQV3DeviceView() override;

    TQV3 *qv3() const;
    void complete();
    int syncDlgShows = 0;

protected:
    TSetupSyncDlg *createSyncDlg() override;
    TScriptTransfer *createScriptTransfer() override;
};
