/*
 * Creates a TQV3 for the non-defaults page, runs the two completion steps on request and routes
 * the sync dialog through the shared counting helper.
 */
#include "ttestqv3page.h"

#include "tqv3.h"
#include "ttestnondefaultsdeviceview.h"

TTestQV3Page::TTestQV3Page(QQuickItem *parent)
    : TNonDefaultsDeviceView(parent, new TQV3)
{
}

TTestQV3Page::~TTestQV3Page() = default;

TQV3 *TTestQV3Page::qv3() const
{
    // Valid without a check because the constructor supplies the TQV3.
    return static_cast<TQV3 *>(station());
}

void TTestQV3Page::complete()
{
    classBegin();
    componentComplete();
}

TSetupSyncDlg *TTestQV3Page::createSyncDlg()
{
    return makeCountingSyncDlg(this, syncShows);
}
