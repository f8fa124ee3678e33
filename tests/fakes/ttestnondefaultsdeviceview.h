#pragma once

#include "tnondefaultsdeviceview.h"

class TTestStation;

// The non-defaults device page over the test station family (TTestStation), as a family page derives from it:
// it builds its station and lets a test complete it as QML would. Its sync dialog has no document: a test
// presses its choices (TSetupSyncDlg::pressSend and the like) as the buttons would.
class TTestNonDefaultsDeviceView : public TNonDefaultsDeviceView
{
    Q_OBJECT

public:
    explicit TTestNonDefaultsDeviceView(QQuickItem *parent = nullptr, int measurementCount = 4);
    ~TTestNonDefaultsDeviceView() override;

    TTestStation *testStation() const;
    // classBegin() and componentComplete(), as the QML engine calls them for a page document.
    void complete();
    // Times the sync dialog was shown.
    int syncDlgShows = 0;

protected:
    TSetupSyncDlg *createSyncDlg() override;
};

// A sync dialog without a document for a test page, counting its showings in shows.
TSetupSyncDlg *makeCountingSyncDlg(QQuickItem *page, int &shows);
