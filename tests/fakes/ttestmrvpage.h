#pragma once

#include "tdeviceview.h"

class TMrv;

// The MRV device page as the Measurements tab sees it, for tests without the page document: it selects a
// channel (onSelectMeasurement), enters a manual value on request (counted), and answers a setup send with
// sendSetupComplete(sendSucceeds) one event-loop turn later instead of sending.
class TTestMrvPage : public TDeviceView
{
    Q_OBJECT

public:
    explicit TTestMrvPage(TMrv *station);

    bool sendSucceeds = true;
    int sendRequests = 0;
    int manualEntries = 0;

public slots:
    void onSelectMeasurement(int index) { setMeasurementIndex(index); }
    void checkInitiateSendSetup() override;
    void checkEnterManualValue() { ++manualEntries; }
};
