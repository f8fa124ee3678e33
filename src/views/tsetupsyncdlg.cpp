/*
 * Turns button presses and window closes into choice signals for the page. The show signal clears
 * m_dismissedByChoice, dismiss() sets it and asks the document to hide, and dialogHidden() reads
 * it to tell a plain close from a choice already reported.
 */
#include "tsetupsyncdlg.h"

#include "tqmldocument.h"

TSetupSyncDlg::TSetupSyncDlg(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Connected before any document handler, so the mark is clear before the dialog becomes visible.
    connect(this, &TSetupSyncDlg::show, this, [this] { m_dismissedByChoice = false; });
    setTitle(tr("The setup has changed!"));
    setViewDifferencesEnabled(true);
}

TSetupSyncDlg::~TSetupSyncDlg() = default;

void TSetupSyncDlg::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit titleChanged();
}

void TSetupSyncDlg::setViewDifferencesEnabled(bool enabled)
{
    if (m_viewDifferencesEnabled == enabled)
        return;
    m_viewDifferencesEnabled = enabled;
    emit viewDifferencesEnabledChanged();
}

void TSetupSyncDlg::setRebootRequired(bool required)
{
    m_rebootRequired = required;
    emit rebootRequiredChanged();
}

void TSetupSyncDlg::setStationSetupUnread(bool unread)
{
    if (m_stationSetupUnread == unread)
        return;
    m_stationSetupUnread = unread;
    emit stationSetupUnreadChanged();
}

void TSetupSyncDlg::dismiss()
{
    // Set before hideDialog(), since hiding may call dialogHidden() at once, which would otherwise
    // report doNothing() as well.
    m_dismissedByChoice = true;
    emit hideDialog();
}

void TSetupSyncDlg::pressSend()
{
    dismiss();
    emit sendSetup();
}

void TSetupSyncDlg::pressGet()
{
    dismiss();
    emit getSetup();
}

void TSetupSyncDlg::pressViewDifferences()
{
    // Checked here too, so a key press cannot get past the disabled state.
    if (m_viewDifferencesEnabled)
        emit viewDifferences();
}

void TSetupSyncDlg::pressDoNothing()
{
    dismiss();
    emit doNothing();
}

void TSetupSyncDlg::dialogHidden()
{
    if (m_dismissedByChoice)
        return;
    // A repeated hidden notice before the next show() then reports nothing.
    m_dismissedByChoice = true;
    emit doNothing();
}

TSetupSyncDlg *createSetupSyncDlg(QQuickItem *page)
{
    return TQmlDocument::createOver<TSetupSyncDlg>(page, QStringLiteral("qrc:///qml/SetupSyncDlg.qml"));
}
