#pragma once

#include "tnondefaultsscriptdeviceview.h"

class TTestScriptStation;

// The script device page over the test script family (TTestScriptStation): its sync dialog has no document (a
// test presses its choices), and its script transfers are TFakeScriptTransfer over the command client.
class TTestScriptDeviceView : public TNonDefaultsScriptDeviceView
{
    Q_OBJECT

public:
    explicit TTestScriptDeviceView(QQuickItem *parent = nullptr);
    ~TTestScriptDeviceView() override;

    TTestScriptStation *testStation() const;
    void complete();
    int syncDlgShows = 0;

protected:
    TSetupSyncDlg *createSyncDlg() override;
    TScriptTransfer *createScriptTransfer() override;
};
