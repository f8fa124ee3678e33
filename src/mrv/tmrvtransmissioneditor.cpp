/*
 * Connects the transmission pages with the selected module of the working setup and runs the
 * exchange with the logger after a transmit-now. An edit goes through the pointers that fields()
 * returns, then to commit, which has the station compare its setups. A transmit-now reply reaches
 * onTransmitNowComplete, which shows a refusal or starts the wait; the wait's ticks then call the
 * derived editor's initiateGetTransmitNowResult. Every reply or failure slot must call
 * releaseCmdClient before anything else is sent, since it drops the receivers and forgets the
 * request that send holds as outstanding.
 */
#include "tmrvtransmissioneditor.h"

#include "apphelpers.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tmrveditorpartners.h"
#include "tioclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvchannelmodule.h"
#include "tmrvchannelslistmodel.h"
#include "tmrvintervaltable.h"
#include "tmrvschedulechoices.h"
#include "tmrvsetup.h"
#include "tpagelookup.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcMrvTxEditor, "quillmar.mrv")

TMrvTransmissionEditor::TMrvTransmissionEditor(QQuickItem *parent)
    : QQuickItem(parent)
    , m_partners(parent)
{
    // The device view must be reachable when the editor is constructed, as the signals are
    // connected only here.
    if (TDeviceView *view = m_partners.deviceView()) {
        connect(this, &TMrvTransmissionEditor::setupChanged, view,
                qOverload<bool>(&TDeviceView::onSetupChanged));
        connect(view, &TDeviceView::syncChanged, this, &TMrvTransmissionEditor::detailChanged);
    }
    // Calls the derived editor's override. The method is pure virtual in this class, so the wait
    // must not ask for a result before construction has finished.
    connect(&m_wait, &TMrvTransmitWait::resultWanted, this, [this] { initiateGetTransmitNowResult(); });
    connect(&m_wait, &TMrvTransmitWait::canceled, this, [this] {
        // A request still out would otherwise show its reply after the user gave up waiting.
        if (m_resultRequestOut)
            releaseCmdClient();
    });
}

TMrvTransmissionEditor::~TMrvTransmissionEditor()
{
    // Made without a parent (QML may hold it); released once the editor is gone.
    if (m_channelModel)
        m_channelModel->deleteLater();
}

TMrvSetup *TMrvTransmissionEditor::setup() const
{
    return m_partners.station() ? &m_partners.station()->workingSetup() : nullptr;
}

QString TMrvTransmissionEditor::interval() const
{
    // The pointers are fetched anew in each method and not kept, so they do not outlive a change
    // of the selection or of the setup's list.
    const Fields f = fields();
    return mrvScheduleChoices().text(f.interval ? *f.interval : DefaultInterval);
}

void TMrvTransmissionEditor::setInterval(const QString &text)
{
    const Fields f = fields();
    if (!f.interval)
        return;
    // A text the table lacks switches the transmission off (0, "Disabled"), as the table's lookup says.
    *f.interval = mrvScheduleChoices().seconds(text);
    commit();
    // Sent besides the commit because list rows show the interval too; setOffset, whose value
    // concerns this page, emits detailChanged instead.
    emit setupChanged(false);
}

QStringList TMrvTransmissionEditor::intervals() const
{
    return mrvScheduleChoices().texts();
}

bool TMrvTransmissionEditor::txEnabled() const
{
    // Compares the shown texts, not the seconds, so a stored value that displays as the disabled
    // entry counts as off too.
    return interval() != mrvScheduleChoices().text(TMrvScheduleChoices::kDisabled);
}

QString TMrvTransmissionEditor::offset() const
{
    const Fields f = fields();
    // The field holds seconds and msToTimeText takes milliseconds: 3600 becomes 3600000.
    return msToTimeText(f.offset ? int(*f.offset) * 1000 : 0);
}

void TMrvTransmissionEditor::setOffset(const QString &text)
{
    const Fields f = fields();
    if (!f.offset)
        return;
    const std::optional<quint32> seconds = TMrvEditorPartners::takeTimeOfDay(text, tr("Sched Time"));
    if (!seconds) {
        emit detailChanged(); // the field shows the stored time again
        return;
    }
    *f.offset = *seconds;
    commit();
    emit detailChanged();
}

QStringList TMrvTransmissionEditor::limitIntervals() const
{
    return mrvLimitIntervals().texts();
}

QString TMrvTransmissionEditor::limitInterval(int slot) const
{
    const Fields f = fields();
    if (!f.limitIntervals)
        return mrvLimitIntervals().text(DefaultLimitInterval);
    // A selected transmission whose list is too short for the slot gives an empty text; the
    // default above is for no selection at all.
    return slot < f.limitIntervals->size() ? mrvLimitIntervals().text(f.limitIntervals->at(slot)) : QString();
}

void TMrvTransmissionEditor::setLimitInterval(int slot, const QString &text)
{
    const Fields f = fields();
    if (!f.limitIntervals)
        return;
    // Grows the list just far enough, with zeros in the slots between: setting slot 2 of an empty
    // list gives 0, 0 and the new value.
    if (f.limitIntervals->size() <= slot)
        f.limitIntervals->resize(slot + 1);
    (*f.limitIntervals)[slot] = mrvLimitIntervals().seconds(text);
    commit();
}

QStringList TMrvTransmissionEditor::sensorDisplayNames() const
{
    QStringList names;
    if (const TMrvSetup *s = setup()) {
        for (const TMrvChannel *channel : s->channels) {
            const bool hasModule = std::any_of(channel->cbegin(), channel->cend(), [](const TMrvModule *m) {
                return dynamic_cast<const TMrvChannelModule *>(m) != nullptr;
            });
            names.append(hasModule ? TMrvSetup::channelName(*channel) + QLatin1Char('(')
                                         + TMrvSetup::channelNumber(*channel) + QLatin1Char(')')
                                   : QStringLiteral("Missing(?\?\?\?)"));
        }
    }
    return names;
}

TMrvChannelsListModel *TMrvTransmissionEditor::channelModel()
{
    // The pointer turns null by itself if the model is destroyed elsewhere, and the next request
    // then makes a new one.
    if (!m_channelModel)
        m_channelModel = new TMrvChannelsListModel;
    return m_channelModel;
}

void TMrvTransmissionEditor::refreshChannelModel(bool bMeta)
{
    if (m_channelModel)
        m_channelModel->onSetupChanged(bMeta);
}

bool TMrvTransmissionEditor::connectedAndConfiguredForTransmit() const
{
    const TDeviceView *view = m_partners.deviceView();
    // Measured against the logger's list, not the working one: with three transmissions in the
    // working setup and two in the logger, index 2 can be edited but not transmitted.
    return m_currentIndex >= 0 && m_currentIndex < referenceCount() && view && view->ioConnected();
}

bool TMrvTransmissionEditor::getChannelEnabled(const QString &ID)
{
    return m_channels.isTicked(ID);
}

void TMrvTransmissionEditor::setChannelEnabled(const QString &ID, bool enabled)
{
    if (!m_channels.setTicked(ID, enabled))
        return;
    // Without a selection there is no sensors text to rewrite, though the tick itself has already
    // changed.
    if (QString *sensors = fields().sensors)
        *sensors = m_channels.sensorsText();
    commit();
}

void TMrvTransmissionEditor::loadChannels()
{
    const Fields f = fields();
    const TMrvSetup *s = setup();
    // Returns before the load, so the earlier ticks stay when nothing is selected.
    if (!f.sensors || !s)
        return;
    QStringList numbers;
    for (const TMrvChannel *channel : s->channels)
        numbers.append(TMrvSetup::channelNumber(*channel));
    m_channels.load(*f.sensors, numbers);
}

bool TMrvTransmissionEditor::store(QString *field, const QString &text, TMrvTextRules::Chars chars, int maxLength,
                                   const QString &label)
{
    return TMrvEditorPartners::store(field, text, chars, maxLength, label, [this] { emit detailChanged(); });
}

// ---- Transmit now ---------------------------------------------------------------------------------------------

void TMrvTransmissionEditor::setCmdClient(TCmdClient *client)
{
    m_cmdClient = client;
}

TCmdClient *TMrvTransmissionEditor::cmdClient()
{
    // A client that has been destroyed reads as null here and is looked up again.
    if (!m_cmdClient)
        m_cmdClient = TPageLookup::cmdClient(this);
    return m_cmdClient;
}

bool TMrvTransmissionEditor::send(const QString &command, const char *complete)
{
    TCmdClient *client = cmdClient();
    if (!client) {
        qCDebug(lcMrvTxEditor).noquote() << "Transmission editor: no command client for" << command;
        return false;
    }
    // The same request of this editor still out (the page and the selection both asking as the page opens):
    // its reply answers both, and a second command would only cut the first off.
    const QString request = command + QLatin1Char('\n') + QLatin1String(complete);
    // The result slot is part of the comparison, so the same command with another slot is sent.
    // active() is needed as well: a remembered request that the client no longer works on must not
    // hold back a new one.
    if (request == m_requestOut && client->active())
        return true;
    // Connected before sending, so that a reply or failure arriving at once finds its slots.
    client->connectReceiver(this, complete, SLOT(onCommandError(QString)), SLOT(onCommandTimeout(QString)),
                            SLOT(onCommandCancel()));
    client->sendCommand(command, QString(), true, true, true);
    m_requestOut = request;
    return true;
}

void TMrvTransmissionEditor::releaseCmdClient()
{
    // The request after the wait (its last tick) hid the command client's display too; whether it is answered,
    // fails or times out, the commands that follow show their progress again.
    const bool lastRequestEnded = m_resultRequestOut && !m_wait.isWaiting();
    // Cleared only after lastRequestEnded has been worked out from it, and before the null test,
    // so that a vanished client leaves no request marked as outstanding.
    m_resultRequestOut = false;
    m_requestOut.clear();
    if (!m_cmdClient)
        return;
    m_cmdClient->disconnectReceivers();
    // While the wait still runs the display stays hidden, since the next poll would only hide it
    // again.
    if (lastRequestEnded)
        m_cmdClient->setInhibitDisplay(false);
}

void TMrvTransmissionEditor::sendResultRequest(const QString &command, const char *complete)
{
    // Polls over a kept link must not put the command client's own progress over the wait dialog; over
    // Bluetooth LE the request reconnects, which the user should see.
    if (!TMrvTransmitWait::isBleLink()) {
        // Hidden before the send below, or the client's progress could appear as the request
        // starts.
        if (TCmdClient *client = cmdClient())
            client->setInhibitDisplay(true);
    }
    // Stays false when there is no command client, so cancelling the wait then has nothing to
    // release.
    m_resultRequestOut = send(command, complete);
}

QString TMrvTransmissionEditor::transmitNowQuestion() const
{
    TMrv *mrv = m_partners.station();
    // Tested first, and only one question is returned: with changes pending on a Bluetooth LE
    // link, the user is asked about the changes alone.
    if (mrv && mrv->isSetupChanged())
        return tr("The setup has changed! If you transmit now, the data sent won't reflect the pending changes. Do "
                  "you still want to transmit now?");
    const TDeviceView *view = m_partners.deviceView();
    if (view && view->ioConnected() && TMrvTransmitWait::isBleLink())
        return tr("Transmit now? This will cause Quillmar to disconnect from the station. Press Yes to proceed.");
    return QString();
}

QString TMrvTransmissionEditor::refusalText(const QString &reply)
{
    if (!TMrv::isRefusal(reply))
        return QString();
    return replyWords(reply);
}

QString TMrvTransmissionEditor::replyWords(const QString &reply)
{
    return TMrv::replyWords(reply);
}

bool TMrvTransmissionEditor::showRefusal(const QString &reply)
{
    const QString refusal = refusalText(reply);
    if (refusal.isEmpty())
        return false;
    messageBox(refusal, TMessageDlg::ErrorIcon, tr("OK"));
    return true;
}

void TMrvTransmissionEditor::onTransmitNowComplete(QString result)
{
    qCDebug(lcMrvTxEditor) << "Transmit now complete";
    // The start command has been answered; its receivers must go before the wait begins, as the
    // result requests connect their own to the same client.
    releaseCmdClient();
    if (!showRefusal(result))
        waitForTransmitToComplete();
}

void TMrvTransmissionEditor::waitForTransmitToComplete()
{
    m_wait.start(m_partners.deviceView(), cmdClient());
}

void TMrvTransmissionEditor::endWaitForTransmitToComplete()
{
    m_wait.end();
}

// None of the failures ends a running wait: a later tick asks again, or the wait runs to its end.
void TMrvTransmissionEditor::onCommandError(QString result)
{
    qCDebug(lcMrvTxEditor).noquote() << result;
    releaseCmdClient();
    messageBox(result, TMessageDlg::ErrorIcon, tr("OK"));
}

void TMrvTransmissionEditor::onCommandCancel()
{
    // Frees the client like the other failure slots, but shows no message.
    releaseCmdClient();
}

void TMrvTransmissionEditor::onCommandTimeout(QString result)
{
    releaseCmdClient();
    qCDebug(lcMrvTxEditor).noquote() << result;
    // Can still be asked after the release, which disconnects the receivers but keeps the pointer.
    // The general text serves when there is no command client or it has no I/O client.
    TIOClient *io = m_cmdClient ? m_cmdClient->ioClient() : nullptr;
    messageBox(io ? io->timeoutMessage() : tr("Timed-out waiting for response."), TMessageDlg::ErrorIcon, tr("OK"));
}
