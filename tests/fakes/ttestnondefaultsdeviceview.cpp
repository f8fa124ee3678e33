#include "ttestnondefaultsdeviceview.h"

#include "tsetupsyncdlg.h"
#include "tteststation.h"

TTestNonDefaultsDeviceView::TTestNonDefaultsDeviceView(QQuickItem *parent, int measurementCount)
    : TNonDefaultsDeviceView(parent, new TTestStation(measurementCount))
{
}

TTestNonDefaultsDeviceView::~TTestNonDefaultsDeviceView() = default;

TTestStation *TTestNonDefaultsDeviceView::testStation() const
{
    return static_cast<TTestStation *>(station());
}

void TTestNonDefaultsDeviceView::complete()
{
    classBegin();
    componentComplete();
}

TSetupSyncDlg *TTestNonDefaultsDeviceView::createSyncDlg()
{
    return makeCountingSyncDlg(this, syncDlgShows);
}

TSetupSyncDlg *makeCountingSyncDlg(QQuickItem *page, int &shows)
{
    auto *dlg = new TSetupSyncDlg(page);
    // The page drops its own connections to the dialog before each showing; this one belongs to the dialog.
    QObject::connect(dlg, &TSetupSyncDlg::show, dlg, [&shows] { ++shows; });
    return dlg;
}
