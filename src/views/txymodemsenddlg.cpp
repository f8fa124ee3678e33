/*
 * Runs one file or data send through a sender object and reports its end as a signal of its own.
 * Both initiate methods mark the dialog active and clear the cancel flag before they start the
 * sender; each of the sender's four outcomes makes it inactive again.
 */
#include "txymodemsenddlg.h"

#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "txymodemsend.h"

TXYModemSendDlg::TXYModemSendDlg(QQuickItem *parent)
    : QQuickItem(parent)
    , m_sender(new TXYModemSend)
{
    connect(m_sender, &TXYModemSend::complete, this, &TXYModemSendDlg::onComplete);
    connect(m_sender, &TXYModemSend::error, this, &TXYModemSendDlg::onError);
    connect(m_sender, &TXYModemSend::timeout, this, &TXYModemSendDlg::onTimeout);
    connect(m_sender, &TXYModemSend::canceled, this, &TXYModemSendDlg::onCanceled);
}

TXYModemSendDlg::~TXYModemSendDlg()
{
    // The sender was created without a parent, so it is deleted here.
    delete m_sender;
}

void TXYModemSendDlg::initiateSendFile(QString filePath, bool ymodem, bool oneK)
{
    setActive(true);
    // Clears a cancel left from an earlier send; otherwise a receiver's cancel would be reported
    // as the user's.
    setUserCanceledFlag(false);
    m_sender->initiateSendFile(filePath, ymodem, oneK);
}

void TXYModemSendDlg::initiateSendData(QByteArray fileData, bool ymodem, bool oneK)
{
    setActive(true);
    setUserCanceledFlag(false);
    m_sender->initiateSendData(fileData, ymodem, oneK);
}

void TXYModemSendDlg::onCancelPress()
{
    messageBox(tr("Cancel transfer?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this,
               SLOT(onCancelConfirmed()));
}

void TXYModemSendDlg::onCancelConfirmed()
{
    // Set before cancel(), since onCanceled() reads the flag to tell who canceled and may run
    // before cancel() returns.
    setUserCanceledFlag(true);
    m_sender->cancel();
}

void TXYModemSendDlg::onComplete()
{
    // Inactive before the signal, so a slot that starts the next send at once is not switched off
    // afterwards.
    setActive(false);
    emit complete();
}

void TXYModemSendDlg::onError(QString result)
{
    setActive(false);
    emit error(result);
}

void TXYModemSendDlg::onTimeout(QString result)
{
    setActive(false);
    emit timeout(result);
}

void TXYModemSendDlg::onCanceled()
{
    setActive(false);
    if (m_userCanceled)
        emit userCanceled();
    else
        emit rcvrCanceled();
}

void TXYModemSendDlg::setActive(bool b)
{
    if (m_active == b)
        return;
    m_active = b;
    emit activeChanged();
}

void TXYModemSendDlg::setUserCanceledFlag(bool b)
{
    if (m_userCanceled == b)
        return;
    m_userCanceled = b;
    emit userCanceledChanged();
}
