#pragma once

#include "tkyrexdeviceview.h"

// A Kyrex device page completed as QML would, for tests that drive its editors and lists; its sync dialog has no
// document, and its showings are counted.
class TTestKyrexPage : public TKyrexDeviceView
{
public:
    void complete();
    int syncDlgShows = 0;

protected:
    TSetupSyncDlg *createSyncDlg() override;
};
