/*
 * Puts a real QV3 station under a script-capable device page and replaces the two helpers the page
 * creates, the sync dialog and the script transfer, with test versions.
 */
#include "ttestqv3deviceview.h"

#include "tfakescripttransfer.h"
#include "tqv3.h"
#include "ttestnondefaultsdeviceview.h"

TTestQV3DeviceView::TTestQV3DeviceView(QQuickItem *parent)
    : TNonDefaultsScriptDeviceView(parent, new TQV3)
{
}

TTestQV3DeviceView::~TTestQV3DeviceView() = default;

TQV3 *TTestQV3DeviceView::qv3() const
{
    // The cast relies on the constructor having passed a TQV3 to the base.
    return static_cast<TQV3 *>(station());
}

void TTestQV3DeviceView::complete()
{
    classBegin();
    componentComplete();
}

TSetupSyncDlg *TTestQV3DeviceView::createSyncDlg()
{
    return makeCountingSyncDlg(this, syncDlgShows);
}

TScriptTransfer *TTestQV3DeviceView::createScriptTransfer()
{
    return new TFakeScriptTransfer;
}
