/*
 * Completes the page in QML's order and gives its sync dialog this page's counter.
 */
#include "ttestkyrexpage.h"

#include "ttestnondefaultsdeviceview.h"

void TTestKyrexPage::complete()
{
    classBegin();
    componentComplete();
}

TSetupSyncDlg *TTestKyrexPage::createSyncDlg()
{
    return makeCountingSyncDlg(this, syncDlgShows);
}
