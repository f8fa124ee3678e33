/*
 * Holds the state that the dialog's QML shows and turns a confirmed Cancel into a signal for the
 * owner. Setters skip unchanged values, so repeated progress reports do not wake the bindings.
 */
#include "ttransferdlg.h"

#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tqmldocument.h"

TTransferDlg::TTransferDlg(QQuickItem *parent)
    : QQuickItem(parent)
{
}

TTransferDlg::~TTransferDlg() = default;

TTransferDlg *TTransferDlg::create(QQuickItem *parentItem)
{
    return TQmlDocument::createOver<TTransferDlg>(parentItem, QStringLiteral("qrc:///qml/TransferDlg.qml"));
}

void TTransferDlg::setActive(bool b)
{
    if (m_active == b)
        return;
    m_active = b;
    emit activeChanged();
}

void TTransferDlg::setStatus(QString s)
{
    if (m_status == s)
        return;
    m_status = s;
    emit statusChanged();
}

void TTransferDlg::setStatus2(QString s)
{
    if (m_status2 == s)
        return;
    m_status2 = s;
    emit status2Changed();
}

void TTransferDlg::setCount(int i)
{
    if (m_count == i)
        return;
    m_count = i;
    emit countChanged();
}

void TTransferDlg::setTotal(int i)
{
    if (m_total == i)
        return;
    m_total = i;
    emit totalChanged();
}

void TTransferDlg::setUserCanceled(bool b)
{
    if (m_userCanceled == b)
        return;
    m_userCanceled = b;
    emit userCanceledChanged();
    // Only a change from false to true tells the owner to cancel. A second confirmation emits
    // nothing, so the flag must go back to false before another cancel can be reported.
    if (b)
        emit userCanceled();
}

QString TTransferDlg::cancelQuestion() const
{
    return m_cancelQuestion.isEmpty() ? tr("Cancel transfer?") : m_cancelQuestion;
}

// Only asks; nothing is canceled until onCancelConfirmed() runs.
void TTransferDlg::onCancelPress()
{
    messageBox(cancelQuestion(), TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this,
               SLOT(onCancelConfirmed()));
}

void TTransferDlg::onCancelConfirmed()
{
    setUserCanceled(true);
}
