/*
 * Drives a setup exchange for a test station: the two check methods either go straight on or ask
 * the user, and initiateSendSetup() fills a queue that is sent one line at a time. sendNextLine()
 * and onSendLineComplete() call each other in turn, each reply releasing the next line, until the
 * queue is empty or a reply reports an error.
 */
#include "ttestdeviceview.h"

#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tteststation.h"

TTestDeviceView::TTestDeviceView(QQuickItem *parent, int measurementCount)
    : TDeviceView(parent, new TTestStation(measurementCount))
{
}

TTestDeviceView::~TTestDeviceView() = default;

TTestStation *TTestDeviceView::testStation() const
{
    // The unchecked cast holds because the constructor gives the base a TTestStation.
    return static_cast<TTestStation *>(station());
}

void TTestDeviceView::complete()
{
    classBegin();
    componentComplete();
}

bool TTestDeviceView::isRebootRequired()
{
    return testStation()->setup->hasPendingChange(QStringLiteral("SERVER PORT"));
}

void TTestDeviceView::checkSyncReceivedSetup()
{
    if (!station()->isSetupChanged()) {
        onReceivedSetupComplete();
        return;
    }
    messageBox(QStringLiteral("Quillmar's setup differs from the station's. Send Quillmar's setup to the station?"),
               TMessageDlg::WarningIcon, QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel"), this,
               SLOT(checkInitiateSendSetup()), this, SLOT(saveReceivedSetup()), this,
               SLOT(onReceivedSetupComplete()), true);
}

void TTestDeviceView::checkSaveReceivedSetup()
{
    if (!station()->isSetupChanged()) {
        saveReceivedSetup();
        return;
    }
    // Only "Yes" has a slot here; "No" leaves the received setup unsaved.
    messageBox(QStringLiteral("Save received setup in Quillmar?"), TMessageDlg::WarningIcon, QStringLiteral("Yes"),
               QStringLiteral("No"), QString(), this, SLOT(saveReceivedSetup()));
}

void TTestDeviceView::initiateSendSetup()
{
    // Decided before any line goes out, from the pending change to SERVER PORT.
    m_rebootPending = isRebootRequired();
    sentLines.clear();
    m_toSend.clear();
    TNonDefaultsSetup *store = testStation()->setup;
    if (isReceivedSetupValid()) {
        store->changeList.initList();
        // An empty string from takeNext() ends the list.
        for (QString line = store->changeList.takeNext(); !line.isEmpty(); line = store->changeList.takeNext())
            m_toSend << line;
    } else {
        m_toSend << QStringLiteral("!SETUP DEFAULT");
        const QString text = TNonDefaultsSetup::decodeSetupText(store->getSetupCommands());
        // Skipping empty parts means "A\rB\r" queues two commands, A and B, without an empty third
        // one.
        m_toSend << text.split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    }
    sendNextLine();
}

void TTestDeviceView::sendNextLine()
{
    // An empty queue counts as success, so a send without pending changes completes at once and
    // sentLines stays empty.
    if (m_toSend.isEmpty()) {
        onSendSetupComplete(true);
        return;
    }
    const QString line = m_toSend.takeFirst();
    sentLines << line;
    sendStep(line, QStringLiteral("Sending setup..."), SLOT(onSendLineComplete(QString)),
             SLOT(onSendSetupError(QString)), SLOT(onSendSetupTimeout(QString)), SLOT(onSendSetupCancel()));
}

void TTestDeviceView::onSendLineComplete(QString reply)
{
    disconnectReceivers();
    if (reply.contains(QLatin1String("ERROR"))) {
        // The remaining lines are dropped, so nothing more is sent after a refused one; sentLines
        // still ends with that line.
        m_toSend.clear();
        onSendSetupComplete(false);
        return;
    }
    sendNextLine();
}
