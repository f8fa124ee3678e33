/*
 * Puts the script device page on a fake station, a counting sync dialog and a fake transfer.
 */
#include "ttestscriptdeviceview.h"

#include "tfakescripttransfer.h"
#include "ttestnondefaultsdeviceview.h"
#include "ttestscriptstation.h"

TTestScriptDeviceView::TTestScriptDeviceView(QQuickItem *parent)
    : TNonDefaultsScriptDeviceView(parent, new TTestScriptStation)
{
}

TTestScriptDeviceView::~TTestScriptDeviceView() = default;

TTestScriptStation *TTestScriptDeviceView::testStation() const
{
    // The cast holds because the constructor hands the base a TTestScriptStation.
    return static_cast<TTestScriptStation *>(station());
}

void TTestScriptDeviceView::complete()
{
    // Stands in for the QML engine, which makes these two calls in this order.
    classBegin();
    componentComplete();
}

TSetupSyncDlg *TTestScriptDeviceView::createSyncDlg()
{
    return makeCountingSyncDlg(this, syncDlgShows);
}

TScriptTransfer *TTestScriptDeviceView::createScriptTransfer()
{
    return new TFakeScriptTransfer;
}
