/*
 * Runs a request-and-reply loop over the dialog's own command client: a status command goes out,
 * its reply is shown and parsed for a signal reading, and a single-shot timer starts the next
 * round. An action requested meanwhile takes the place of the next timer start, and its reply
 * resumes the loop. Timeouts, errors and cancels end in stopPolling(), which leaves polling off
 * until something starts it again. Subclasses supply the command texts and the signal marker
 * through virtual methods. onShow() has to run first, since it finds the client without which
 * send() does nothing.
 */
#include "tqv3radiodiags.h"

#include "tappcontext.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tpagelookup.h"
#include "tqv3.h"
#include "tsignalstrength.h"

#include <QCoreApplication>

TQV3RadioDiags::TQV3RadioDiags(QQuickItem *parent)
    : QQuickItem(parent)
    , m_status(tr("Disconnected"))
{
    // Single shot, so only a finished reply arms the next poll: a slow reply delays the loop
    // instead of letting polls pile up.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TQV3RadioDiags::onTimer);
}

TQV3RadioDiags::~TQV3RadioDiags()
{
    QObject::disconnect(m_activeConnection);
}

void TQV3RadioDiags::setStatus(const QString &text)
{
    m_status = text;
    emit detailChanged();
}

void TQV3RadioDiags::setAutoUpdate(bool on)
{
    m_autoUpdate = on;
    emit detailChanged();
}

bool TQV3RadioDiags::ioActive() const
{
    // False until onShow() has found the client, and again once that client is destroyed, since
    // the QPointer then reads null.
    return m_cmdClient && m_cmdClient->active();
}

bool TQV3RadioDiags::isLinkUp() const
{
    TAppContext *context = TAppContext::instance();
    // The dialog's own client decides which link is asked about; the application context's link
    // stands in while there is no such client.
    TIOClient *io = m_cmdClient ? m_cmdClient->ioClient() : (context ? context->ioClient() : nullptr);
    return io && io->isConnected();
}

// --- Parsing ----------------------------------------------------------------------------------------------

TQV3RadioDiags::Reading TQV3RadioDiags::parseSignal(const QString &reply, const QString &marker, int &n, int &max)
{
    // With the marker "Iridium signal: ", the reply "Iridium signal: 3/5 ok" leaves "3/5 ok"; the
    // blank at position 3 cuts that to "3/5", which splits into "3" and "5". Only a space ends the
    // reading, so a reply that stops right after "3/5" is Unexpected.
    const int at = reply.indexOf(marker);
    if (at < 0)
        return Reading::Missing;
    const QString rest = reply.mid(at + marker.size());
    const int blank = rest.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return Reading::Unexpected;
    const QStringList parts = rest.left(blank).split(QLatin1Char('/'));
    if (parts.size() < 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty())
        return Reading::Unexpected;
    return TSignalStrength::readReading(parts.at(0), parts.at(1), n, max) ? Reading::Found : Reading::Unexpected;
}

QString TQV3RadioDiags::refusal(const QString &reply)
{
    return TDeviceView::rebootRefusal(reply);
}

// --- Showing and polling ----------------------------------------------------------------------------------

void TQV3RadioDiags::onShow()
{
    // The chart and the client are declared inside this item, so the constructor could not find
    // them yet.
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_signalStrength = TPageLookup::findNamed<TSignalStrength>(this, QStringLiteral("signalStrength"));
        if (m_signalStrength)
            m_signalStrength->onShow();
        m_cmdClient = TPageLookup::findNamed<TCmdClient>(this, QStringLiteral("cmdClient"));
        if (m_cmdClient) {
            m_cmdClient->disconnectReceivers();
            m_cmdClient->setInhibitDisplay(true);
            m_activeConnection =
                connect(m_cmdClient, &TCmdClient::activeChanged, this, &TQV3RadioDiags::ioActiveChanged);
        } else {
            qCDebug(lcQv3Station) << "Radio diagnostics: the dialog has no command client of its own";
        }
    }
    // Skipped while polling is already on, so that a second show does not start a second loop.
    if (!m_autoUpdate && isLinkUp()) {
        setAutoUpdate(true);
        initiateGetStatus();
    }
}

void TQV3RadioDiags::onHide()
{
    m_timer.stop();
    setAutoUpdate(false);
    // Released before the client is told of the cancel, so that whatever it then reports does not
    // come back into this dialog's slots.
    releaseReceivers();
    // A command still running ends as a cancel would end it, so its late reply is swallowed rather than taken
    // by the next command on the link.
    if (m_commandOutstanding && m_cmdClient && m_cmdClient->active())
        m_cmdClient->setUserCanceled(true);
    m_commandOutstanding = false;
    clearAction();
    if (m_signalStrength)
        m_signalStrength->onHide();
    QObject::disconnect(m_activeConnection);
    m_activeConnection = QMetaObject::Connection();
}

void TQV3RadioDiags::onStartStop()
{
    // Stopping does not end a status command already sent: its reply is still shown and charted,
    // but with polling off it no longer starts the timer.
    if (m_autoUpdate) {
        m_timer.stop();
        setAutoUpdate(false);
        return;
    }
    if (!isLinkUp())
        return;
    setAutoUpdate(true);
    initiateGetStatus();
}

void TQV3RadioDiags::onTimer()
{
    m_timer.stop();
    initiateGetStatus();
}

void TQV3RadioDiags::send(const QString &command, const QString &statusText, const char *completeSlot)
{
    if (!m_cmdClient)
        return;
    // Receivers and flag are set before the command goes out. If the client answers or fails
    // inside sendCommand(), the slot is already connected, and the flag it clears stays cleared.
    m_cmdClient->connectReceiver(this, completeSlot, SLOT(onCommandError(QString)), SLOT(onCommandTimeout(QString)),
                                 SLOT(onCommandCancel()));
    m_commandOutstanding = true;
    m_cmdClient->sendCommand(command, statusText, true, true, true);
}

void TQV3RadioDiags::releaseReceivers()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

void TQV3RadioDiags::initiateGetStatus()
{
    send(statusCommand(), tr("Refreshing status..."), SLOT(onGetStatusComplete(QString)));
}

void TQV3RadioDiags::onGetStatusComplete(QString result)
{
    // Released first, because the end of this method may send the queued action, which connects
    // receivers of its own; releasing later would cut off that action's reply.
    releaseReceivers();
    m_commandOutstanding = false;
    setStatus(result);
    int n = 0;
    int max = 0;
    switch (parseSignal(result, signalMarker(), n, max)) {
    case Reading::Found:
        if (m_signalStrength)
            m_signalStrength->addReading(n, max);
        break;
    case Reading::Missing:
        qCDebug(lcQv3Station).noquote() << missingSignalLog();
        break;
    case Reading::Unexpected:
        qCDebug(lcQv3Station).noquote() << "Unexpected format to signal strength:" << result;
        break;
    }
    // The queued action goes ahead of the next poll. No timer is started in that case, as
    // onActionComplete() resumes the polling.
    if (m_actionPending)
        initiateAction();
    else if (m_autoUpdate)
        m_timer.start(kPollPauseMs);
}

// --- The queued action --------------------------------------------------------------------------------------

void TQV3RadioDiags::requestAction()
{
    // With polling on, a second request before the next status reply finds the flag already set,
    // so the action goes out once.
    m_actionPending = true;
    if (!m_autoUpdate)
        initiateAction();
}

void TQV3RadioDiags::initiateAction()
{
    send(actionCommand(), actionStatusText(), SLOT(onActionComplete(QString)));
}

void TQV3RadioDiags::onActionComplete(QString result)
{
    m_commandOutstanding = false;
    releaseReceivers();
    // Cleared before polling resumes, or the next status reply would send the same action again.
    clearAction();
    // Polling goes on whether the station took the action or refused it. An action sent with
    // polling off also turns polling on, with a first status command at once instead of after the
    // pause.
    if (m_autoUpdate) {
        m_timer.start(kPollPauseMs);
    } else if (isLinkUp()) {
        setAutoUpdate(true);
        initiateGetStatus();
    }
    const QString refused = refusal(result);
    if (!refused.isEmpty()) {
        messageBox(refused, TMessageDlg::ErrorIcon, QCoreApplication::translate("QObject", "OK"));
        return;
    }
    messageBox(actionNotice(), TMessageDlg::WarningIcon, QCoreApplication::translate("QObject", "OK"));
}

// --- Failures -------------------------------------------------------------------------------------------

void TQV3RadioDiags::stopPolling()
{
    // A queued action is dropped along with the polling, so nothing more is sent until polling is
    // started or an action is requested again.
    m_commandOutstanding = false;
    releaseReceivers();
    clearAction();
    m_timer.stop();
    setAutoUpdate(false);
}

void TQV3RadioDiags::onCommandTimeout(QString result)
{
    // The state is settled before the message box opens, so code that runs while it is up finds
    // polling already off.
    stopPolling();
    messageBox(result, TMessageDlg::ErrorIcon, QCoreApplication::translate("QObject", "OK"));
}

void TQV3RadioDiags::onCommandError(QString result)
{
    stopPolling();
    messageBox(result, TMessageDlg::ErrorIcon, QCoreApplication::translate("QObject", "OK"));
}

void TQV3RadioDiags::onCommandCancel()
{
    stopPolling();
}
