#pragma once

#include "tnondefaultsdeviceview.h"

class TQV3;

// A QV3 device page as the measurement editor and its lists see it: the non-defaults page over a real QV3 station
// (made current by the page), completed as QML would. Its sync dialog has no document; showings are counted.
class TTestQV3Page : public TNonDefaultsDeviceView
{
    Q_OBJECT

public:
    explicit TTestQV3Page(QQuickItem *parent = nullptr);
    ~TTestQV3Page() override;

    TQV3 *qv3() const;
    void complete();
    int syncShows = 0;

protected:
    TSetupSyncDlg *createSyncDlg() override;
};
