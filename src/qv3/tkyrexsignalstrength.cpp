#include "tkyrexsignalstrength.h"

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

const QByteArray TKyrexSignalStrength::kReportTerminator = QByteArrayLiteral("\r\n");

TKyrexSignalStrength::TKyrexSignalStrength(QQuickItem *parent)
    : QQuickItem(parent)
{
}

TKyrexSignalStrength::~TKyrexSignalStrength()
{
    // A dialog unloaded mid-readout still leaves the station and the link as it found them.
    if (m_readoutActive)
        stop(false);
}

TIOClient *TKyrexSignalStrength::ioClient() const
{
    if (m_cmdClient && m_cmdClient->ioClient())
        return m_cmdClient->ioClient();
    TAppContext *context = TAppContext::instance();
    return context ? context->ioClient() : nullptr;
}

bool TKyrexSignalStrength::parseReport(const QString &result, int &n, int &max)
{
    if (!result.contains(QLatin1Char('/')))
        return false;
    const QStringList parts = QString(result).remove(QStringLiteral("Signal strength\r\n")).split(QLatin1Char('/'));
    if (parts.size() != 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty())
        return false;
    return TSignalStrength::readReading(parts.at(0), parts.at(1), n, max);
}

void TKyrexSignalStrength::onShow()
{
    if (m_readoutActive)
        return;
    m_readoutActive = true;
    m_signalStrength = TPageLookup::findNamed<TSignalStrength>(this, QStringLiteral("signalStrength"));
    if (m_signalStrength)
        m_signalStrength->onShow();
    m_cmdClient = TPageLookup::findNamed<TCmdClient>(this, QStringLiteral("cmdClient"));
    if (!m_cmdClient) {
        qCDebug(lcQv3Station) << "Signal strength: the dialog has no command client of its own";
        return;
    }
    m_cmdClient->setInhibitDisplay(true);
    m_cmdClient->connectReceiver(this, SLOT(onSignalStrengthReceived(QString)), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    if (TIOClient *io = ioClient()) {
        io->addTerminator(kReportTerminator);
        m_terminatorIo = io;
    }
    m_cmdClient->sendCommand(QStringLiteral("!AIM"), QString(), true, true, true);
}

void TKyrexSignalStrength::requestNextReport()
{
    // An empty command with its store flag set writes nothing at all; the bare carriage return is what asks the
    // station for its next report.
    if (m_cmdClient)
        m_cmdClient->sendCommand(QString(), QString(), false, true, true);
}

void TKyrexSignalStrength::onSignalStrengthReceived(QString result)
{
    int n = 0;
    int max = 0;
    // A station that turns the readout down (a Kyrex without the command, a modem that is off) sends no report
    // now or later: asking again would go on without end and without a word.
    const QString refused = TDeviceView::rebootRefusal(result);
    if (!refused.isEmpty()) {
        onCommandError(refused);
        return;
    }
    if (parseReport(result, n, max)) {
        if (m_signalStrength)
            m_signalStrength->addReading(n, max);
    } else {
        qCDebug(lcQv3Station).noquote() << "Unexpected format to signal strength:" << result;
    }
    requestNextReport();
}

void TKyrexSignalStrength::dropTerminator()
{
    if (m_terminatorIo)
        m_terminatorIo->removeTerminator(kReportTerminator);
    m_terminatorIo = nullptr;
}

void TKyrexSignalStrength::onCommandTimeout(QString result)
{
    Q_UNUSED(result)
    dropTerminator();
    messageBox(tr("Timed-out waiting for response to signal strength command!"), TMessageDlg::ErrorIcon,
               QCoreApplication::translate("QObject", "OK"));
}

void TKyrexSignalStrength::onCommandError(QString result)
{
    dropTerminator();
    messageBox(tr("An error occurred requesting signal strength: ") + result, TMessageDlg::ErrorIcon,
               QCoreApplication::translate("QObject", "OK"));
}

void TKyrexSignalStrength::onCommandCancel()
{
}

void TKyrexSignalStrength::stop(bool notifyChart)
{
    if (m_cmdClient) {
        m_cmdClient->setInhibitDisplay(false);
        m_cmdClient->disconnectReceivers();
        // The request for the next report ends as a cancel would, so no report arriving late is taken for the
        // reply of another page's command.
        if (m_cmdClient->active())
            m_cmdClient->setUserCanceled(true);
    }
    // ESC ends the station's reports; what it still sends is owed, not the next command's reply.
    if (m_cmdClient)
        m_cmdClient->writeStop(QByteArrayLiteral("\x1b"));
    else if (TIOClient *io = ioClient())
        TLinkConversation::writeFor(this, io, QByteArrayLiteral("\x1b"));
    dropTerminator();
    if (notifyChart && m_signalStrength)
        m_signalStrength->onHide();
    m_readoutActive = false;
}

void TKyrexSignalStrength::onHide()
{
    if (!m_readoutActive)
        return;
    stop(true);
}
