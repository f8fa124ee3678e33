#include "tsetclock.h"

#include "apphelpers.h"
#include "stationtoolslog.h"
#include "tappsettings.h"
#include "tclockreply.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tstationgroup.h"
#include "ttoolpartners.h"

#include <QSettings>

#include <cstdlib>

namespace {
const char kApplyDstOffsetKey[] = "ApplyDstOffset";
const QString kTimeFormat = QStringLiteral("hh:mm:ss");

TSetClock::ClockSource &clockOverride()
{
    static TSetClock::ClockSource source;
    return source;
}

// A date and time as the digits of a clock show them, free of any zone: compared and shifted without
// daylight-saving gaps.
QDateTime wallClock(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC);
}
}

void TSetClock::setClockSource(const ClockSource &source)
{
    clockOverride() = source;
}

TSetClock::TSetClock(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_clock = clockOverride();
    if (!m_clock.now)
        m_clock.now = [] { return QDateTime::currentDateTime(); };
    if (!m_clock.zone.isValid())
        m_clock.zone = QTimeZone::systemTimeZone();

    m_applyDaylightSavingsOffset =
        TAppSettings::scopedSettings()->value(QLatin1String(kApplyDstOffsetKey), false).toBool();
    m_pollTimer.setInterval(PollMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &TSetClock::onTimer);
    m_cmdClient = TToolPartners::cmdClient(this);
    watchLink();
}

TSetClock::~TSetClock()
{
    QObject::disconnect(m_readWatch);
    QObject::disconnect(m_linkUp);
    QObject::disconnect(m_linkDown);
}

void TSetClock::watchLink()
{
    QObject::disconnect(m_linkUp);
    QObject::disconnect(m_linkDown);
    // A clock read over an earlier link says nothing about the station on the next one.
    if (TIOClient *io = TToolPartners::ioClient(m_cmdClient)) {
        m_linkUp = connect(io, &TIOClient::connected, this, &TSetClock::forgetStationClock);
        m_linkDown = connect(io, &TIOClient::disconnected, this, [this] {
            forgetStationClock();
            giveUpSet();
        });
    }
}

// --- Properties ---------------------------------------------------------------------------------------------

void TSetClock::setStationTime(const QString &text)
{
    m_stationTime = text;
    emit stationTimeChanged();
}

void TSetClock::setStationDate(const QString &text)
{
    m_stationDate = text;
    emit stationDateChanged();
}

void TSetClock::setNewTime(const QString &text)
{
    m_newTime = text;
    emit newTimeChanged();
    m_newTimePart = TClockReply::parseTime(text);
    updateNewDateTime();
}

void TSetClock::setNewDate(const QString &text)
{
    m_newDate = text;
    emit newDateChanged();
    QDate date = appDateFromText(text);
    // The stations' clocks start in 2000: an earlier year typed in full is taken as one of this century.
    if (date.isValid() && date.year() < 2000)
        date = date.addYears(100);
    m_newDatePart = date;
    updateNewDateTime();
}

void TSetClock::updateNewDateTime()
{
    // Both parts or nothing: a QDateTime made with an invalid time would read as midnight of the date.
    m_newDateTime = m_newDatePart.isValid() && m_newTimePart.isValid() ? QDateTime(m_newDatePart, m_newTimePart)
                                                                         : QDateTime();
    emit newDateTimeChanged();
}

bool TSetClock::enterPickedText(const QString &text)
{
    const QDateTime picked = dateTimeFromPlainText(text);
    if (!picked.isValid()) {
        messageBox(plainDateTimeRefusal(text), TMessageDlg::WarningIcon, tr("OK"));
        return false;
    }
    setNewDateTime(picked);
    return true;
}

void TSetClock::setNewDateTime(const QDateTime &value)
{
    m_newDateTime = value;
    setNewTime(value.toString(kTimeFormat));
    setNewDate(appDateText(value.date()));
    emit newDateTimeChanged();
}

void TSetClock::setUseLocal(bool use)
{
    m_useLocal = use;
    emit useLocalChanged();
}

bool TSetClock::isDaylightSavingsTimeActive() const
{
    return m_clock.zone.isDaylightTime(m_clock.now());
}

void TSetClock::setApplyDaylightSavingsOffset(bool apply)
{
    m_applyDaylightSavingsOffset = apply;
    TAppSettings::scopedSettings()->setValue(QLatin1String(kApplyDstOffsetKey), apply);
    emit applyDaylightSavingsOffsetChanged();
}

void TSetClock::setPollEnabled(bool enabled)
{
    m_pollEnabled = enabled;
    emit pollEnabledChanged();
    if (enabled)
        return; // the next tick reads
    abandonOwnRead();
    setResponsePending(false);
}

void TSetClock::setResponsePending(bool pending)
{
    m_responsePending = pending;
    emit responsePendingChanged();
}

QDateTime TSetClock::stationDateTime() const
{
    if (!m_stationClockDate.isValid() || !m_stationClockTime.isValid())
        return QDateTime();
    return wallClock(m_stationClockDate, m_stationClockTime);
}

int TSetClock::dstSecondsToRemove(const QDateTime &moment) const
{
    if (m_applyDaylightSavingsOffset || !m_clock.zone.isDaylightTime(moment))
        return 0;
    // The zone's own offset: not every zone moves by a whole hour.
    return m_clock.zone.daylightTimeOffset(moment);
}

QDateTime TSetClock::localWallClock(const QDateTime &moment) const
{
    const QDateTime local = moment.toTimeZone(m_clock.zone);
    return wallClock(local.date(), local.time());
}

QDateTime TSetClock::phoneTimeToSend() const
{
    const QDateTime moment = m_clock.now();
    return localWallClock(moment).addSecs(-dstSecondsToRemove(moment));
}

// --- Commands of the families ------------------------------------------------------------------------------

QStringList TSetClock::setCommands(const QString &stationType, const QDateTime &time)
{
    switch (TStationGroup::of(stationType)) {
    case TStationGroup::Group::Kyrex:
    case TStationGroup::Group::Kyrex500:
        return {QStringLiteral("!TIME = ") + time.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"))};
    case TStationGroup::Group::Mrv:
        return {QStringLiteral("!time set ") + time.toString(QStringLiteral("yyyyMMddhhmmss"))};
    case TStationGroup::Group::Pexar:
        return {QStringLiteral("!DATE ") + time.toString(QStringLiteral("MM-dd-yyyy")),
                QStringLiteral("!TIME ") + time.toString(kTimeFormat)};
    case TStationGroup::Group::Qv3:
    case TStationGroup::Group::Other:
        break;
    }
    return {};
}

bool TSetClock::warnsOnLargeChange(const QString &stationType)
{
    return TStationGroup::isKyrexFamily(stationType) || TStationGroup::isKyrex500Group(stationType);
}

void TSetClock::send(const QString &command, const QString &statusText, const char *completeSlot)
{
    if (!m_cmdClient)
        return;
    m_cmdClient->connectReceiver(this, completeSlot, SLOT(onCommandError(QString)), SLOT(onCommandTimeout(QString)),
                                 SLOT(onCommandCancel()));
    m_cmdClient->sendCommand(command, statusText, true, true, true);
}

bool TSetClock::ownReadInFlight() const
{
    // The watch dies with this tool's receivers: another page's connectReceiver, or any disconnectReceivers.
    return m_responsePending && m_readWatch && m_cmdClient
           && (m_cmdClient->active() || m_cmdClient->isResponseTimerActive());
}

void TSetClock::abandonOwnRead()
{
    if (!ownReadInFlight())
        return;
    QObject::disconnect(m_readWatch);
    // Its end must not come back here as a cancel of something else (a set in progress keeps its course).
    m_cmdClient->disconnectReceivers();
    if (m_cmdClient->active()) {
        // The running command takes the cancel at once and clears the flag again.
        m_cmdClient->setUserCanceled(true);
    } else {
        // Between its steps nothing would take the flag yet: end the command quietly instead, so that no
        // flag is left for whatever command comes next.
        m_cmdClient->endCommand(false, true);
    }
}

// --- Show and hide ------------------------------------------------------------------------------------------

void TSetClock::onShow()
{
    if (!m_cmdClient) {
        m_cmdClient = TToolPartners::cmdClient(this);
        watchLink();
    }
    setNewToLocalTime();
    //: An unknown date or time
    const QString unknown = tr("Unknown");
    setStationTime(unknown);
    setStationDate(unknown);
    forgetStationClock();
    if (m_cmdClient)
        m_cmdClient->setInhibitDisplay(true);
    setResponsePending(false);
    startTimer();
}

void TSetClock::onHide()
{
    if (m_cmdClient)
        m_cmdClient->setInhibitDisplay(false);
    // A read still running would otherwise finish unseen, or be left for the next command to trip over.
    abandonOwnRead();
    if (m_responsePending)
        setResponsePending(false);
    if (m_pollTimer.isActive()) {
        qCDebug(lcStationTools) << "Stopping timer";
        m_pollTimer.stop();
        if (m_cmdClient)
            m_cmdClient->disconnectReceivers();
    }
}

void TSetClock::forgetStationClock()
{
    m_stationClockDate = QDate();
    m_stationClockTime = QTime();
}

void TSetClock::startTimer()
{
    if (m_pollTimer.isActive())
        return;
    qCDebug(lcStationTools) << "Starting timer";
    if (m_useLocal)
        setNewToLocalTime();
    if (m_pollEnabled && !m_responsePending)
        initiateGetStationTime();
    m_pollTimer.start();
}

void TSetClock::stopTimer()
{
    if (!m_pollTimer.isActive())
        return;
    qCDebug(lcStationTools) << "Stopping timer";
    m_pollTimer.stop();
}

void TSetClock::onTimer()
{
    if (m_useLocal)
        setNewToLocalTime();
    if (m_pollEnabled && !m_responsePending)
        initiateGetStationTime();
}

void TSetClock::setNewToLocalTime()
{
    const QDateTime t = phoneTimeToSend();
    setNewTime(t.toString(kTimeFormat));
    setNewDate(appDateText(t.date()));
}

// --- Reading the station clock -----------------------------------------------------------------------------

void TSetClock::initiateGetStationTime()
{
    if (!m_cmdClient)
        return;
    setResponsePending(true);
    const QString type = TToolPartners::stationType();
    send(TStationGroup::isKyrexFamily(type) ? QStringLiteral("!TIME") : QStringLiteral("!time get"),
         tr("Retrieving station time..."), SLOT(onGetStationTimeComplete(QString)));
    QObject::disconnect(m_readWatch);
    m_readWatch = connect(m_cmdClient, &TCmdClient::cancel, this, [] {});
}

void TSetClock::onGetStationTimeComplete(QString result)
{
    setResponsePending(false);
    const QString type = TToolPartners::stationType();
    switch (TStationGroup::of(type)) {
    case TStationGroup::Group::Kyrex:
    case TStationGroup::Group::Kyrex500:
    case TStationGroup::Group::Mrv: {
        QString date;
        QString time;
        if (TClockReply::splitDateTime(result, date, time)) {
            parseStationTime(time);
            parseStationDate(date);
        } else {
            qCDebug(lcStationTools) << "Unexpected format for time response:" << result;
        }
        break;
    }
    case TStationGroup::Group::Pexar: {
        QString time;
        if (!TClockReply::fourthWord(result, time)) {
            qCDebug(lcStationTools) << "Unexpected format for pexar family time response:" << result;
            break;
        }
        parseStationTime(time);
        if (!m_cmdClient)
            break;
        // The read goes on with the date: still pending, so that no tick sends another read meanwhile.
        setResponsePending(true);
        send(QStringLiteral("!DATE"), tr("Retrieving station date..."),
             SLOT(onGetDateFromPexarFamilyStationComplete(QString)));
        QObject::disconnect(m_readWatch);
        m_readWatch = connect(m_cmdClient, &TCmdClient::cancel, this, [] {});
        break;
    }
    case TStationGroup::Group::Qv3:
    case TStationGroup::Group::Other:
        qCDebug(lcStationTools) << "Unsupported station type in set clock:" << type;
        break;
    }
}

void TSetClock::onGetDateFromPexarFamilyStationComplete(QString result)
{
    setResponsePending(false);
    QString word;
    if (!TClockReply::fourthWord(result, word)) {
        qCDebug(lcStationTools) << "Unexpected format for pexar family date response:" << result;
        return;
    }
    const QDate date = TClockReply::parsePexarDate(word);
    if (!date.isValid()) {
        qCDebug(lcStationTools) << "Invalid date parsed from station";
        return;
    }
    parseStationDate(date.toString(QStringLiteral("yyyy/MM/dd")));
}

void TSetClock::parseStationTime(const QString &text)
{
    const QTime time = TClockReply::parseTime(text);
    if (!time.isValid()) {
        qCDebug(lcStationTools) << "Time received from station appears to be invalid:" << text;
        return;
    }
    m_stationClockTime = time;
    setStationTime(text);
}

void TSetClock::parseStationDate(const QString &text)
{
    const QDate date = TClockReply::parseDate(text);
    if (!date.isValid()) {
        qCDebug(lcStationTools) << "Date received from station appears to be invalid:" << text;
        return;
    }
    m_stationClockDate = date;
    setStationDate(appDateText(date));
}

// --- Setting the station clock -----------------------------------------------------------------------------

void TSetClock::checkSetClock()
{
    // The page offers "Set Clock" only while the link is up.
    if (!TToolPartners::isConnected(TToolPartners::ioClient(m_cmdClient)))
        return;
    if (m_useLocal) {
        // Decided once: the time compared with the station's is the time that is sent.
        const QDateTime moment = m_clock.now();
        m_removedDstSecs = dstSecondsToRemove(moment);
        m_timeToSet = localWallClock(moment).addSecs(-m_removedDstSecs);
    } else {
        if (!m_newDateTime.isValid()) {
            messageBox(tr("The date and/or time entered appears to be invalid. Please enter date and time in the "
                          "form, %1 %2")
                           .arg(appDateFormat(), kTimeFormat),
                       TMessageDlg::ErrorIcon, tr("OK"));
            return;
        }
        m_removedDstSecs = 0;
        m_timeToSet = wallClock(m_newDateTime.date(), m_newDateTime.time());
    }
    const QString type = TToolPartners::stationType();
    if (setCommands(type, m_timeToSet).isEmpty()) {
        qCDebug(lcStationTools) << "Unsupported station type in set clock:" << type;
        messageBox(tr("Quillmar cannot set the clock of a %1 station.").arg(type), TMessageDlg::ErrorIcon, tr("OK"));
        return;
    }
    const QDateTime station = stationDateTime();
    if (!warnsOnLargeChange(type)
        || (station.isValid() && std::llabs(station.secsTo(m_timeToSet)) <= ResetWarningSecs)) {
        initiateSetClock();
        return;
    }
    // A change of more than 900 s, or of an unknown size: the unit may reset.
    const QString resetWarning =
        tr("Changing Kyrex's clock by more than 15 minutes will reset the unit. Quillmar will disconnect. "
           "Please wait a few minutes before reconnecting. Are you sure you want to change the clock and reset "
           "the unit?");
    QPointer<TSetClock> self(this);
    messageBox(station.isValid() ? resetWarning
                                 : tr("The station's clock could not be read, so the size of the change is not "
                                      "known.")
                       + QLatin1Char(' ') + resetWarning,
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
               [self] {
                   if (self)
                       self->initiateSetClockWithReboot();
               },
               std::function<void()>());
}

void TSetClock::initiateSetClockWithReboot()
{
    m_rebootAfterSet = true;
    initiateSetClock();
}

void TSetClock::initiateSetClock()
{
    if (m_pollEnabled) {
        m_pollEnabled = false;
        emit pollEnabledChanged();
        abandonOwnRead();
        setResponsePending(false);
        m_resumePollAfterSet = true;
        m_setWaiting = true;
        QTimer::singleShot(SetDelayMs, this, [this] {
            if (m_setWaiting)
                initiateSetClock();
        });
        return;
    }
    if (m_responsePending) {
        qCDebug(lcStationTools) << "Unexpectedly found previous get time response pending";
        // The set replaces that read in the command client; its result must not come here.
        QObject::disconnect(m_readWatch);
        setResponsePending(false);
    } else if (m_cmdClient && !m_cmdClient->isLinkIdle()) {
        // Someone else's command holds the link (the device page's refresh, say): sent now, the set would
        // replace it and first wait out its reply. It goes once the link is free, with the time taken then.
        qCDebug(lcStationTools) << "Set clock waits for the link";
        m_setWaiting = true;
        m_cmdClient->whenIdle(
            this,
            [this] {
                if (m_setWaiting)
                    initiateSetClock();
            },
            [this] { giveUpSet(); });
        return;
    }
    m_setWaiting = false;
    if (m_useLocal) {
        // The moment of sending, with the daylight-saving seconds the check decided on.
        m_timeToSet = localWallClock(m_clock.now()).addSecs(-m_removedDstSecs);
    }
    const QString type = TToolPartners::stationType();
    const QStringList commands = setCommands(type, m_timeToSet);
    if (commands.isEmpty())
        return;
    if (TStationGroup::isPexarFamily(type))
        send(commands.at(0), tr("Setting date..."), SLOT(onSetDateComplete(QString)));
    else
        send(commands.at(0), tr("Setting date-time..."), SLOT(onSetClockComplete(QString)));
}

void TSetClock::onSetDateComplete(QString result)
{
    const QString refusal = TDeviceView::rebootRefusal(result);
    if (!refusal.isEmpty()) {
        setRefused(refusal);
        return;
    }
    const QStringList commands = setCommands(TToolPartners::stationType(), m_timeToSet);
    if (commands.size() < 2)
        return;
    send(commands.at(1), tr("Sending time..."), SLOT(onSetClockComplete(QString)));
}

void TSetClock::onSetClockComplete(QString result)
{
    const QString refusal = TDeviceView::rebootRefusal(result);
    if (!refusal.isEmpty()) {
        setRefused(refusal);
        return;
    }
    if (m_rebootAfterSet) {
        m_rebootAfterSet = false;
        m_resumePollAfterSet = false;
        if (m_cmdClient)
            m_cmdClient->closeConnection();
        return;
    }
    if (m_resumePollAfterSet) {
        m_resumePollAfterSet = false;
        setPollEnabled(true);
        return;
    }
    QTimer::singleShot(ReadAfterSetMs, this, &TSetClock::initiateGetStationTime);
    messageBox(tr("Command sent!"), TMessageDlg::InformationIcon, tr("OK"));
}

// --- Failures ----------------------------------------------------------------------------------------------

void TSetClock::setRefused(const QString &refusal)
{
    qCDebug(lcStationTools) << "Set clock refused:" << refusal;
    // The clock did not change, so the unit does not reset.
    m_rebootAfterSet = false;
    if (m_resumePollAfterSet) {
        m_resumePollAfterSet = false;
        setPollEnabled(true);
    }
    messageBox(tr("The station did not set its clock: %1").arg(refusal), TMessageDlg::ErrorIcon, tr("OK"));
}

void TSetClock::giveUpSet()
{
    if (!m_setWaiting)
        return;
    m_setWaiting = false;
    qCDebug(lcStationTools) << "Set clock given up: the link went down before it could be sent";
    m_rebootAfterSet = false;
    m_resumePollAfterSet = false;
    setPollEnabled(false);
    // The link's loss has its own message on screen as a rule: this one follows it.
    noticeMessageBox(tr("The station's clock was not set: the connection closed before the command could be sent."),
                     TMessageDlg::ErrorIcon, tr("OK"));
}

void TSetClock::failed()
{
    // The command has ended: nothing of this tool is in flight, so no cancel flag is set here.
    setResponsePending(false);
    m_rebootAfterSet = false;
    setPollEnabled(false);
}

void TSetClock::onCommandTimeout(QString)
{
    failed();
    TIOClient *io = TToolPartners::ioClient(m_cmdClient);
    messageBox(io ? io->timeoutMessage() : tr("Timed-out waiting for response."), TMessageDlg::ErrorIcon, tr("OK"));
}

void TSetClock::onCommandError(QString result)
{
    failed();
    messageBox(result, TMessageDlg::ErrorIcon, tr("OK"));
}

void TSetClock::onCommandCancel()
{
    m_rebootAfterSet = false;
    setPollEnabled(false);
    setResponsePending(false);
}
