/*
 * Looks up the station and device page once, while the item is constructed.
 */
#include "tqv3gpvarsdlg.h"

#include "tappcontext.h"
#include "tpagelookup.h"

TQV3GpVarsDlg::TQV3GpVarsDlg(QQuickItem *parent)
    : QQuickItem(parent)
    , m_deviceView(TPageLookup::deviceView())
{
    // With no application context, m_station keeps its null default.
    if (TAppContext *context = TAppContext::instance())
        m_station = context->station();
}
