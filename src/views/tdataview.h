#pragma once

#include <QString>

// The Data tab of the device pages. What the dashboards need of it so far: the process-wide series to select,
// which a dashboard sets to a measurement label before asking its device page for the Data tab (selectTab(2));
// the data tab shows that series alone when it activates, and clears the text. Main thread.
class TDataView
{
public:
    static QString seriesToSelect;
};
