/*
 * Forwards a writer's progress calls to a dialog and relays the dialog's Cancel back. The dialog
 * is held by a guarded pointer, so once it has been destroyed elsewhere each call does nothing.
 */
#include "twriteprogressdlg.h"

#include "tdownloadcontext.h"
#include "tprogressdlg.h"

TWriteProgressDlg::TWriteProgressDlg(TProgressDlg *dlg, QObject *parent)
    : TWriteProgress(parent)
    , m_dlg(dlg)
{
    if (m_dlg)
        connect(m_dlg, &TProgressDlg::cancelPressed, this, &TWriteProgress::cancelPressed);
}

TWriteProgressDlg::~TWriteProgressDlg()
{
    if (m_dlg) {
        // Deactivated first, because deleteLater() leaves the object alive until control returns
        // to the event loop.
        m_dlg->setActive(false);
        m_dlg->deleteLater();
    }
}

void TWriteProgressDlg::setMinValue(int value)
{
    if (m_dlg)
        m_dlg->setMinValue(value);
}

void TWriteProgressDlg::setMaxValue(int value)
{
    if (m_dlg)
        m_dlg->setMaxValue(value);
}

void TWriteProgressDlg::setValue(int value)
{
    if (m_dlg)
        m_dlg->setValue(value);
}

void TWriteProgressDlg::setCountUnitText(const QString &text)
{
    if (m_dlg)
        m_dlg->units = text;
}

void TWriteProgressDlg::setStatus(const QString &text)
{
    if (m_dlg)
        m_dlg->setStatus(text);
}

void TWriteProgressDlg::setStatus2(const QString &text)
{
    if (m_dlg)
        m_dlg->setStatus2(text);
}

void TWriteProgressDlg::setActive(bool active)
{
    if (m_dlg)
        m_dlg->setActive(active);
}

void TWriteProgressDlg::setButtonEnabled(bool enabled)
{
    if (m_dlg)
        m_dlg->setButtonEnabled(enabled);
}

// An empty source removes the factory again.
void TWriteProgressDlg::install(std::function<QQuickItem *()> parentSource)
{
    if (!parentSource) {
        TDownloadContext::setProgressFactory({});
        return;
    }
    TDownloadContext::setProgressFactory([parentSource]() -> TWriteProgress * {
        // Asked anew for each box, so the dialog opens over the item that is current then, not the
        // one at install time. Without a parent or a dialog the factory returns null.
        QQuickItem *parent = parentSource();
        TProgressDlg *dlg = parent ? createProgressDlg(parent) : nullptr;
        return dlg ? new TWriteProgressDlg(dlg) : nullptr;
    });
}
