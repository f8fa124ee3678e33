/*
 * Runs the page of one station: it opens the link, reads version, status and current data in a
 * chain of commands, then checks the setup, fetches recent data and compares the clocks. sendStep
 * sends a command and wires its reply to the slot that starts the next one, while pending flags
 * tell nextInConnectSequence what is left. Sending a setup, rebooting, measuring and recording go
 * through the same command client. The received setup and its validity flag drive the sync state
 * shown in the header. Leaving sets exit flags that survive its questions until cleanupAndExit
 * releases menu, title and link.
 */
#include "tdeviceview.h"

#include "tappcontext.h"
#include "tassetfiles.h"
#include "tcmdclient.h"
#include "tdownloader.h"
#include "tdownloadoptions.h"
#include "tfileexport.h"
#include "tioclient.h"
#include "tlinkendpoints.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tpagelookup.h"
#include "tplatforminfo.h"
#include "trecentdatadownload.h"
#include "tsecretmask.h"
#include "tsetupsendloss.h"
#include "tsetupsyncdlg.h"
#include "tshareutils.h"
#include "tstation.h"
#include "tstationsettingsmodel.h"
#include "tstationtime.h"
#include "ttabmgr.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimer>
#include <QVector>

#include <memory>

namespace {
Q_LOGGING_CATEGORY(lcDeviceView, "quillmar.views.device")

const char *const kOnCommandError = SLOT(onCommandError(QString));
const char *const kOnCommandTimeout = SLOT(onCommandTimeout(QString));
const char *const kOnCommandCancel = SLOT(onCommandCancel());

constexpr int kStatusAfterSendDelayMs = 500;
constexpr int kGetSetupRetryDelayMs = 500;
constexpr int kInitialLoadDelayMs = 500;
constexpr int kMrvVersionDelayMs = 250;
constexpr int kMeasureAllTimeoutMs = 65000;
constexpr int kRebootSerialPauseMs = 750;
constexpr int kRebootDisconnectDelayMs = 1000;
constexpr qint64 kClockLimitMs = 3660000;
constexpr qint64 kClockLimitDstMs = 7260000;
constexpr qint64 kRecentDataSkipSeconds = -3601;

QString okText()
{
    return QCoreApplication::translate("QObject", "OK");
}

// A wall-clock reading: the same date and time fields, taken as UTC, so two readings compare field by field.
QDateTime wallClock(const QDateTime &dt)
{
    return QDateTime(dt.date(), dt.time(), Qt::UTC);
}
} // namespace

// ============================================================================================ construction

TDeviceView::TDeviceView(QQuickItem *parent, TStation *station)
    : QQuickItem(parent)
    , m_station(station)
{
    // The page registers itself as the context's current device view here. The destructor compares
    // that entry with itself to learn whether it still owns the menu, the title and the link, or
    // whether a newer page has taken over.
    TAppContext *context = TAppContext::instance();
    if (context) {
        context->setDeviceView(this);
        context->setStation(station);
        m_ioClient = context->ioClient();
    } else {
        qCDebug(lcDeviceView) << "Device page built without an application context";
        m_ioClient = TIOClient::shared();
    }

    m_tabMgr = new TTabMgr(this);
    m_shareUtils = new TShareUtils(this);
    // Where a family keeps the station's name in its setup, a setup that arrives may rename it (an edit of the
    // name says so itself).
    connect(this, &TDeviceView::setupLoaded, this, &TDeviceView::stationNameChanged);
    // Until its setup is read, a station is called by the name it reports (see stationName()): the name shown
    // changes when that name comes or goes.
    const auto followReportedName = [this] {
        // The reported name is non-empty here only while stationName() answers with something
        // other than the station's own name. Comparing it with the last one shown keeps repeated
        // status reads from announcing an unchanged name.
        const QString shown = stationName();
        const QString reported = m_station && shown != m_station->getStationName() ? shown : QString();
        if (reported == m_reportedNameShown)
            return;
        m_reportedNameShown = reported;
        emit stationNameChanged();
    };
    connect(this, &TDeviceView::statusChanged, this, followReportedName);
    connect(this, &TDeviceView::ioConnectedChanged, this, followReportedName);

    if (m_ioClient) {
        connect(m_ioClient, &TIOClient::connected, this, &TDeviceView::onConnect);
        connect(m_ioClient, &TIOClient::disconnected, this, &TDeviceView::onDisconnect);
        // Made before any operation of the page listens to the link: this page hears of a failure first and can
        // still see whether something else will tell the user.
        connect(m_ioClient, &TIOClient::error, this, &TDeviceView::onLinkError);
        connect(m_ioClient, &TIOClient::connected, this, [this] {
            m_linkUp = true;
            m_linkDropExpected = false;
            m_unheardLinkError.clear();
        });
        // Slots run in the order they were connected, so onDisconnect comes first. A leave that it
        // finishes has cleaned the page up by then, and no lost link is announced for it.
        connect(m_ioClient, &TIOClient::disconnected, this, &TDeviceView::announceLostLink);
        // The link may be open already when the page is built. No connected signal would come for
        // it, so its state is read once here.
        m_linkUp = m_ioClient->isConnected();
    }
    m_appMenu = TPageLookup::contextObject(QStringLiteral("appMenu"), this);
    if (m_appMenu)
        connect(m_appMenu, SIGNAL(selectMenuItem(QString, QString)), this, SLOT(onSelectMenuItem(QString, QString)));

    setInConnectSequence(false);
    emit connectSequenceChanged();

    if (!m_station)
        return;
    const TStationSettings rec = record();
    // A saved list entry starts from its stored setup and sensor details; an entry that is not
    // saved starts from a cleared setup.
    if (isSavedStation()) {
        m_station->loadSetup();
        m_station->loadSensorMetaData();
    } else {
        m_station->clearSetup();
        m_station->clearSensorMetaData();
    }
    m_station->setVersion(rec.version);
    if (isSavedStation())
        m_station->setStationName(rec.name);
    // The record takes the station's version at every connection and its setup when one is adopted: without
    // either, what the program shows is not the station's setup but its own defaults or the user's plan.
    m_stationSetupNeverRead = rec.version.isEmpty() || rec.setup.isEmpty();
}

TDeviceView::~TDeviceView()
{
    TAppContext *context = TAppContext::instance();
    // The page must still be the one the context names before it may drop the link. Without a
    // context this is false, and the destructor only takes its own connections down.
    const bool current = context && context->deviceView() == this;
    if (!m_cleanedUp && current) {
        // Popped or destroyed without leaving through cleanupAndExit (an error, the program ending): nothing of
        // this page may stay behind, least of all an open link to its station. The link is dropped at once: a
        // family's disconnect sequence (the MRV logger's "cd" and "quit") waits for replies, and a wait inside a
        // destructor lets the page be destroyed a second time.
        if (m_cmdClient)
            m_cmdClient->endCommand(false, false);
        if (m_ioClient && m_ioClient->isConnected())
            emit m_ioClient->disconnect();
        releaseApplication();
    } else {
        // A newer page owns the menu, the title and the link by now.
        disconnectApplication();
    }
}

void TDeviceView::componentComplete()
{
    QQuickItem::componentComplete();

    // Publishes the page to QML under the name "deviceView" in the engine's root context.
    if (QQmlEngine *engine = TPageLookup::engine(this))
        engine->rootContext()->setContextProperty(QStringLiteral("deviceView"), this);

    updateTitleAddendum();

    // The constructor may have run before the menu could be found, so the lookup is repeated once
    // the item is complete. The test keeps a menu found earlier from being connected twice, which
    // would run each chosen entry twice.
    if (!m_appMenu) {
        m_appMenu = TPageLookup::contextObject(QStringLiteral("appMenu"), this);
        if (m_appMenu)
            connect(m_appMenu, SIGNAL(selectMenuItem(QString, QString)), this,
                    SLOT(onSelectMenuItem(QString, QString)));
    }
    const QString stationSection = tr("Station", "Menu item");
    const QString setupSection = tr("Setup", "Menu item");
    addMenuItem(tr("Stations...", "Menu item"), stationSection, QStringLiteral("qrc:/Images/DisconnectIcon.png"));
    if (!isSavedStation())
        addMenuItem(tr("Save Station...", "Menu item"), stationSection, QStringLiteral("qrc:/Images/FloppyDisk.png"));
    addMenuItem(tr("Import Setup...", "Menu item"), setupSection, QStringLiteral("qrc:/Images/MeasurementsIcon.png"));
    addMenuItem(tr("Export Setup...", "Menu item"), setupSection, QStringLiteral("qrc:/Images/FloppyDisk.png"));
    // The companion desktop software is never detected on this platform, so its two entries never appear.

    m_cmdClient = TPageLookup::cmdClient(this);
    if (!m_cmdClient)
        qCDebug(lcDeviceView) << "No command client \"cmdClient\" found; the page cannot reach its station";

    // The link gets the record's settings before the initial load, which may connect half a second
    // later.
    if (m_ioClient)
        emit m_ioClient->setConnectSettings(record().connectSettings);

    if (m_cmdClient)
        connect(m_cmdClient, &TCmdClient::activeChanged, this, &TDeviceView::ioActiveChanged);
    // The title shows the station's name and whether the entry is saved, so it is rebuilt on setup
    // and status changes. disconnectApplication takes both connections down again, so a page that
    // has left no longer writes a title.
    connect(this, &TDeviceView::setupChanged, this, &TDeviceView::updateTitleAddendum);
    connect(this, &TDeviceView::statusChanged, this, &TDeviceView::updateTitleAddendum);

    m_downloader.reset(TRecentDataDownload::create());
    if (m_downloader) {
        // A timeout or an error of the download is handled like a failed command and ends the
        // connect sequence. Cancel and complete have slots of their own because both also note the
        // time of the attempt.
        connect(m_downloader.get(), &TRecentDataDownload::timeout, this, &TDeviceView::onCommandTimeout);
        connect(m_downloader.get(), &TRecentDataDownload::cancel, this, &TDeviceView::onGetRecentDataCancel);
        connect(m_downloader.get(), &TRecentDataDownload::error, this, &TDeviceView::onCommandError);
        connect(m_downloader.get(), &TRecentDataDownload::complete, this, &TDeviceView::onGetRecentDataComplete);
    }

    // The page is the timer's context object, so the load does not run if the page is destroyed
    // within the delay.
    QTimer::singleShot(kInitialLoadDelayMs, this, &TDeviceView::initialLoad);
}

// ============================================================================================ properties

TCmdClient *TDeviceView::cmdClient() const
{
    return m_cmdClient;
}

QString TDeviceView::stationName() const
{
    if (!m_station)
        return QString();
    // A station whose setup the program has never read (a first connect, or a read that failed) is called by the
    // name it reported, not by the program's default setup; a name the user typed meanwhile shows as typed.
    if (m_stationSetupNeverRead && ioConnected() && !m_station->reportedStationName.isEmpty()
        && !m_station->isSetupChanged())
        return m_station->reportedStationName;
    return m_station->getStationName();
}

QString TDeviceView::status() const
{
    return m_station ? m_station->status : QString();
}

QString TDeviceView::setup() const
{
    QByteArray bytes = record().setup;
    // The stored bytes may carry a NUL; the text ends at the first one and whatever follows is
    // dropped.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

bool TDeviceView::ioConnected() const
{
    return m_ioClient && m_ioClient->isConnected();
}

bool TDeviceView::ioActive() const
{
    return m_cmdClient && m_cmdClient->active();
}

bool TDeviceView::inSync() const
{
    // Recording plays no part here: a station with a matching setup that has stopped recording is
    // in sync, although the icon then shows the stop sign.
    return ioConnected() && m_receivedSetupValid && m_station && !m_station->isSetupChanged();
}

bool TDeviceView::isRecording() const
{
    return m_station && isRecordingStatus(m_station->recordingStatus);
}

QString TDeviceView::syncIconSource() const
{
    // The order of the tests matters. Offline comes first because the other states compare with a
    // station that is not there, and an unknown setup comes before a changed one. syncIconText and
    // syncIconTooltip test in the same order, so picture, word and hint always describe one state.
    if (!ioConnected())
        return QStringLiteral("qrc:///Images/FloppyDisk.png");
    if (!m_receivedSetupValid)
        return QStringLiteral("qrc:///Images/QuestionMarkIcon.png");
    if (m_station && m_station->isSetupChanged())
        return QStringLiteral("qrc:///Images/WarningIcon.png");
    if (!isRecording())
        return QStringLiteral("qrc:///Images/StopSign.png");
    return QStringLiteral("qrc:///Images/GreenCheck.png");
}

QString TDeviceView::syncIconText() const
{
    if (!ioConnected())
        return tr("Offline", "Describes connection status. Must be very short descriptive term");
    if (!m_receivedSetupValid)
        return tr("Unknown!", "Describes recording and setup status. Must be very short descriptive term");
    if (m_station && m_station->isSetupChanged())
        return tr("Changed", "Describes setup status. Must be very short descriptive term");
    if (!isRecording())
        return tr("Rec Off!", "Describes recording status. Must be very short descriptive term");
    return tr("In-sync", "Describes recording and setup status. Must be very short descriptive term");
}

QString TDeviceView::syncIconTooltip() const
{
    // The same words on every platform, but a translation tells a tap on a phone from a click on a desktop.
    const bool touch = TPlatformInfo::isMobile();
    if (!ioConnected())
        return touch ? tr("Press to connect to station") : tr("Press to connect to station", "With a mouse click");
    if (!m_receivedSetupValid)
        return touch ? tr("Press for options to synchronize Quillmar's setup with the setup in the station")
                     : tr("Press for options to synchronize Quillmar's setup with the setup in the station",
                          "With a mouse click");
    if (m_station && m_station->isSetupChanged())
        return touch ? tr("Press to send setup to station") : tr("Press to send setup to station", "With a mouse click");
    if (!isRecording())
        return touch ? tr("Press to start recording in the station")
                     : tr("Press to start recording in the station", "With a mouse click");
    return tr("The station setup matches Quillmar, and recording is ON");
}

// ============================================================================================ rules

bool TDeviceView::isTypeAllowedForModel(const QString &model, const QString &stationType)
{
    static const QHash<QString, QStringList> allowed{
        {QStringLiteral("Quavon 3"),
         {QStringLiteral("Quavon QV3-1"), QStringLiteral("Quavon QV3-Lite"), QStringLiteral("Quavon QV3-SDI"),
          QStringLiteral("Quavon QV3-XMTR")}},
        {QStringLiteral("Kyrex"),
         {QStringLiteral("Kyrex"), QStringLiteral("GPRSVane"), QStringLiteral("CDMAVane"),
          QStringLiteral("IridiumVane"), QStringLiteral("HSPAVane")}},
        {QStringLiteral("Kyrex 500"), {QStringLiteral("Kyrex 500")}},
        {QStringLiteral("Kyrex 100"), {QStringLiteral("Kyrex 100")}},
        {QStringLiteral("Pexar"), {QStringLiteral("Pexar2"), QStringLiteral("4620B")}},
        {QStringLiteral("3740"), {QStringLiteral("3740"), QStringLiteral("2850")}},
        {QStringLiteral("lumeDax1000"), {QStringLiteral("Plovex lumeDax 1000")}},
    };
    // A model missing from the table is accepted with any station type; a listed one only with its
    // own types. So "Pexar" passes for type "4620B", while "Kyrex 100" is refused for "Pexar2".
    const auto it = allowed.constFind(model);
    return it == allowed.constEnd() || it->contains(stationType);
}

bool TDeviceView::isKyrexGroup(const QString &stationType)
{
    static const QStringList types{QStringLiteral("Kyrex"), QStringLiteral("GPRSVane"), QStringLiteral("CDMAVane"),
                                   QStringLiteral("IridiumVane"), QStringLiteral("HSPAVane")};
    return types.contains(stationType);
}

bool TDeviceView::isQv3Group(const QString &stationType)
{
    static const QStringList types{QStringLiteral("Quavon QV3-1"),   QStringLiteral("Quavon QV3-Lite"),
                                   QStringLiteral("Quavon QV3-SDI"), QStringLiteral("Quavon QV3-XMTR"),
                                   QStringLiteral("Kyrex 500"),      QStringLiteral("Kyrex 100")};
    return types.contains(stationType);
}

bool TDeviceView::isMrvType(const QString &stationType)
{
    return stationType == QLatin1String("Plovex lumeDax 1000");
}

bool TDeviceView::isRecordingStatus(const QString &recordingStatus)
{
    return TStation::isRecordingState(recordingStatus);
}

bool TDeviceView::isClockOff(const QDateTime &phoneNow, const QDateTime &stationTime, bool daylightSaving)
{
    // A missing reading is no evidence of a wrong clock, so nothing is reported for it.
    if (!stationTime.isValid() || !phoneNow.isValid())
        return false;
    const qint64 diffMs = wallClock(stationTime).msecsTo(wallClock(phoneNow));
    // The limit itself still passes. With the station at 12:00:00 and the device at 13:01:00 the
    // difference is 3660000 ms, which is accepted; one second more is reported. During daylight
    // saving time the same holds at 14:01:00, a difference of 7260000 ms.
    const qint64 limit = daylightSaving ? kClockLimitDstMs : kClockLimitMs;
    return diffMs < -limit || diffMs > limit;
}

QString TDeviceView::clockOffsetText(const QDateTime &phoneNow, const QDateTime &stationTime)
{
    const qint64 diffMs = wallClock(stationTime).msecsTo(wallClock(phoneNow));
    // Whole minutes of the absolute difference, with the seconds dropped. 47 h 59 min stays in
    // hours and minutes; 50 h 10 min passes the 48-hour mark and reads "2 days 2 h", without its
    // minutes.
    const qint64 minutes = (diffMs < 0 ? -diffMs : diffMs) / 60000;
    const qint64 hours = minutes / 60;
    const QString amount = hours >= 48
        ? tr("%1 days %2 h").arg(hours / 24).arg(hours % 24)
        : tr("%1 h %2 min").arg(hours).arg(minutes % 60);
    return diffMs > 0 ? tr("The station's clock is %1 behind this device.").arg(amount)
                      : tr("The station's clock is %1 ahead of this device.").arg(amount);
}

QString TDeviceView::rebootRefusal(const QString &reply)
{
    // The reply reaches the page without its terminator, so a confirming "Rebooting..." or "Resetting..." is no
    // longer in it; a refusal is what the station says when it turns a command down.
    int at = reply.indexOf(QLatin1String("ERROR"));
    if (at < 0) {
        // A station that does not know the command says so on a line of its own, in its own letter case.
        static const QRegularExpression unknown(QStringLiteral("^[ \\t]*Unknown command"),
                                                QRegularExpression::CaseInsensitiveOption
                                                    | QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = unknown.match(reply);
        if (match.hasMatch()) {
            at = match.capturedStart();
        } else {
            // "Access denied" counts only as the first words of the reply, so the same words
            // further inside an answer are no refusal. The position is then found in the untrimmed
            // reply, because the cut below works on that text.
            const QString start = reply.trimmed();
            if (!start.startsWith(QLatin1String("Access denied")))
                return QString();
            at = reply.indexOf(start);
        }
    }
    // Goes back to the start of the line that holds the refusal, so an echoed command before it is
    // left out: "!REBOOT\nERROR: busy" gives "ERROR: busy". Without a line feed before it,
    // lastIndexOf returns -1 and the text starts at 0.
    const int lineStart = reply.lastIndexOf(QLatin1Char('\n'), at) + 1;
    QString text = reply.mid(lineStart);
    // trimmed() removes white space only, so the end-of-text and NUL characters go first;
    // otherwise spaces in front of them would stay.
    text.remove(QChar(0x03)).remove(QChar(0));
    return text.trimmed();
}

// ============================================================================================ helpers

QString TDeviceView::clearStatusRefusalText(const QString &reply)
{
    // A refused clear is worded like a refused reboot, so the same search finds it. An empty
    // result tells the caller that the status was cleared.
    const QString refusal = rebootRefusal(reply);
    if (refusal.isEmpty())
        return QString();
    qCDebug(lcDeviceView) << "Clearing the status refused:" << refusal;
    return tr("The station did not clear its status: %1").arg(refusal);
}

TStationSettingsModel *TDeviceView::stationModel() const
{
    return TStationSettingsModel::global();
}

void TDeviceView::setMeasurementIndex(int index)
{
    if (index == m_measurementIndex)
        return;
    m_measurementIndex = index;
    emit measurementIndexChanged();
}

TStationSettings TDeviceView::record() const
{
    TStationSettingsModel *model = stationModel();
    // Without a model the caller gets a default-constructed record, so the code that reads it
    // needs no null test of its own.
    return model ? model->currentStation() : TStationSettings();
}

bool TDeviceView::isSavedStation() const
{
    const TStationSettings rec = record();
    // Row 0 and entries with a default name do not count as saved. For those the page offers "Save
    // Station..." and adopts the first setup it receives without asking.
    return rec.row > 0 && !TStationSettings::isDefaultName(rec.name);
}

void TDeviceView::sendStep(const QString &command, const QString &statusText, const char *completeSlot,
                           const char *errorSlot, const char *timeoutSlot, const char *cancelSlot)
{
    // A step that names only its completion slot gets the page's common slots for error, timeout
    // and cancel. These end the connect sequence, so a step outside it that must report a result
    // passes slots of its own.
    errorSlot = errorSlot ? errorSlot : kOnCommandError;
    timeoutSlot = timeoutSlot ? timeoutSlot : kOnCommandTimeout;
    cancelSlot = cancelSlot ? cancelSlot : kOnCommandCancel;
    // Without a command client no reply can ever come, so the step fails by its own error slot.
    // The call is queued: the slot runs after the caller has returned, as it would for a failure
    // on the link.
    if (!m_cmdClient) {
        // The slot signatures carry the SLOT() code digit; invoke by the bare name.
        const QByteArray slot(errorSlot + 1);
        // SLOT() puts a digit in front of the signature, while invokeMethod wants the bare name:
        // "1onCommandError(QString)" becomes "onCommandError".
        const QByteArray name = slot.left(slot.indexOf('('));
        QMetaObject::invokeMethod(this, name.constData(), Qt::QueuedConnection,
                                  Q_ARG(QString, tr("No connection to the station is available.")));
        return;
    }
    // The receivers are wired before the command goes out, so that an immediate answer finds them
    // in place.
    m_cmdClient->connectReceiver(this, completeSlot, errorSlot, timeoutSlot, cancelSlot);
    m_cmdClient->sendCommand(command, statusText, true, true, true);
}

void TDeviceView::disconnectReceivers()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

void TDeviceView::setInConnectSequence(bool running)
{
    m_inConnectSequence = running;
}

void TDeviceView::endConnectSequence()
{
    // Does nothing outside a sequence, so the failure slots may call it without a test. Inside one
    // it drops the steps still pending, and its signal releases a request that whenLinkFree holds
    // back until the sequence is over.
    if (!m_inConnectSequence)
        return;
    m_statusAfterSendPending = false;
    m_checkSetupPending = false;
    m_recentDataPending = false;
    m_clockCheckPending = false;
    m_inConnectSequence = false;
    emit connectSequenceChanged();
}

void TDeviceView::addMenuItem(const QString &label, const QString &section, const QString &imageSource)
{
    if (m_appMenu)
        QMetaObject::invokeMethod(m_appMenu, "addItem", Q_ARG(QString, label), Q_ARG(QString, section),
                                  Q_ARG(QString, imageSource));
}

void TDeviceView::removeMenuItem(const QString &label, const QString &section)
{
    if (m_appMenu)
        QMetaObject::invokeMethod(m_appMenu, "removeItem", Q_ARG(QString, label), Q_ARG(QString, section));
}

// ============================================================================================ connect sequence

void TDeviceView::initialLoad()
{
    // Forgets what was known of the station and tells the tabs to show it that way before anything
    // is read. Someone who opened the page to work offline ends here, with the link untouched.
    m_receivedSetupValid = false;
    if (m_station)
        m_station->setStatus(QString());
    emit statusChanged();
    emit setupLoaded();
    emit setupChanged(true);
    emit syncChanged();
    TAppContext *context = TAppContext::instance();
    if (context && context->getConnectOffline())
        return;
    // A link that is already open skips the connect step and starts at the version.
    if (ioConnected())
        initiateGetVersion();
    else
        initiateConnect();
}

void TDeviceView::reload()
{
    TAppContext *context = TAppContext::instance();
    if (context && context->getConnectOffline())
        return;
    // With the link up, initialLoad goes straight to the version and never passes initiateConnect,
    // which otherwise marks the sequence as running and sets its steps. That is done here instead,
    // since nextInConnectSequence does nothing without it.
    if (ioConnected()) {
        const TStationSettings rec = record();
        setInConnectSequence(true);
        emit connectSequenceChanged();
        m_statusAfterSendPending = false;
        m_checkSetupPending = rec.getSetupOnConnect
            || (rec.connectSettings.connectType != TConnectSettings::TCPIP
                && rec.connectSettings.connectType != TConnectSettings::Rirovazide);
        m_recentDataPending = rec.getRecentDataOnConnect;
    }
    initialLoad();
}

void TDeviceView::initiateConnect()
{
    const TStationSettings rec = record();
    setInConnectSequence(true);
    emit connectSequenceChanged();
    m_statusAfterSendPending = false;
    // On a TCPIP or Rirovazide link the setup is checked only when the record asks for it; on
    // every other kind of link it is checked at each connection. checkReportedStationName repeats
    // this rule, so both must change together.
    m_checkSetupPending = rec.getSetupOnConnect
        || (rec.connectSettings.connectType != TConnectSettings::TCPIP
            && rec.connectSettings.connectType != TConnectSettings::Rirovazide);
    m_recentDataPending = rec.getRecentDataOnConnect;
    m_clockCheckPending = isMrvType(rec.stationType);
    // An empty command has nothing for the station to answer: its completion slot takes the link
    // as up and goes on to the version. A failure here has slots of its own, because no link is
    // open yet that would have to be closed.
    sendStep(QString(), QString(), SLOT(onConnectComplete(QString)), SLOT(onConnectError(QString)),
             SLOT(onConnectTimeout(QString)), SLOT(onConnectCancel()));
}

void TDeviceView::onConnectComplete(QString result)
{
    Q_UNUSED(result)
    disconnectReceivers();
    if (!m_station->getVersionCommand().isEmpty()) {
        // Even with a delay of 0 the version is asked for from the event loop, after the slots of
        // the connect step have returned. A lumeDax station gets 250 ms before its first command.
        QTimer::singleShot(isMrvType(stationType()) ? kMrvVersionDelayMs : 0, this, [this] { initiateGetVersion(); });
        return;
    }
    // A family without a version command: the program's own setup stands for the station's.
    m_statusAfterSendPending = false;
    m_recentDataPending = false;
    m_checkSetupPending = false;
    m_clockCheckPending = false;
    // With the program's own text taken as received, the header shows a known setup although
    // nothing was read.
    setReceivedSetup(m_station->getSetupText());
    setInConnectSequence(false);
    emit connectSequenceChanged();
    m_station->setStatus(QString());
    emit syncChanged();
}

void TDeviceView::onConnectError(QString result)
{
    disconnectReceivers();
    endConnectSequence();
    messageBox(result, TMessageDlg::ErrorIcon, okText());
}

void TDeviceView::onConnectTimeout(QString result)
{
    onConnectError(result);
}

void TDeviceView::onConnectCancel()
{
    disconnectReceivers();
    endConnectSequence();
}

void TDeviceView::onCommandError(QString result)
{
    disconnectReceivers();
    m_checkingSetup = false;
    // Must be read before endConnectSequence, which clears the flag; the test below needs to know
    // whether the failed command belonged to the sequence.
    const bool sequenceRan = m_inConnectSequence;
    endConnectSequence();
    // A link opened for a sequence that failed before the station's setup was known is not left open.
    if (!isMrvType(stationType()) && sequenceRan && ioConnected() && !m_receivedSetupValid)
        closeConnection();
    messageBox(result, TMessageDlg::ErrorIcon, okText());
}

void TDeviceView::onCommandTimeout(QString result)
{
    onCommandError(result);
}

void TDeviceView::onCommandCancel()
{
    disconnectReceivers();
    m_checkingSetup = false;
    // The same clean-up as for an error, without a message: the user who cancelled knows why it
    // ended. A link opened for the sequence is closed again if no setup was received over it.
    const bool sequenceRan = m_inConnectSequence;
    endConnectSequence();
    if (!isMrvType(stationType()) && sequenceRan && ioConnected() && !m_receivedSetupValid)
        closeConnection();
}

void TDeviceView::initiateGetVersion()
{
    sendStep(m_station->getVersionCommand(), tr("Retrieving version..."), SLOT(onGetVersionComplete(QString)));
}

void TDeviceView::onGetVersionComplete(QString result)
{
    endStep("Get version complete");
    const QString model = TStation::modelNameFromVersion(result);
    const QString type = stationType();
    // The type is checked before the version is stored, so the reply of a wrong station never
    // reaches the record. The link is closed before the message appears, and closing the message
    // leaves the page.
    if (!isTypeAllowedForModel(model, type)) {
        endConnectSequence();
        closeConnection();
        messageBox(tr("The reported station type \"%1\" does not match the selected station type, \"%2\"")
                       .arg(model, type),
                   TMessageDlg::ErrorIcon, okText(), QString(), QString(), this, SLOT(leaveDeviceView()));
        return;
    }
    m_station->setVersion(result);
    if (TStationSettingsModel *model = stationModel())
        model->setVersion(result);
    emit versionChanged();
    refreshUpgradeBadge();
    initiateGetStatus();
}

void TDeviceView::refreshUpgradeBadge()
{
    // The badge is switched both ways, so it goes out again once a newer version leaves no upgrade
    // to offer.
    m_tabMgr->enableBadge(TTabMgr::DiagnosticsKey, !m_station->getAvailableUpgrade().isEmpty(),
                          tr("An upgrade is available!"));
}

void TDeviceView::initiateGetStatus()
{
    sendStep(m_station->getStatusCommand(), tr("Retrieving status..."), SLOT(onGetStatusComplete(QString)));
}

void TDeviceView::onGetStatusComplete(QString result)
{
    endStep("Get status complete");
    m_station->setStatus(result);
    emit statusChanged();
    emit syncChanged();
    // The errors count only when the status could be read as valid; an unreadable reply puts the
    // badge out.
    m_tabMgr->enableBadge(TTabMgr::DashboardKey, m_station->statusValid && !m_station->errors.isEmpty(),
                          tr("The station reports errors!"));
    updateRecordingMenuItems();
    const QString warning = m_station->getStatusWarning();
    // The warning holds the chain: the next read starts when the box is closed. Without the return
    // it would start twice, once under the open box.
    if (!warning.isEmpty()) {
        messageBox(warning, TMessageDlg::WarningIcon, okText(), QString(), QString(), this,
                   SLOT(initiateGetTxStatus()));
        return;
    }
    initiateGetTxStatus();
}

bool TDeviceView::sendOptionalStep(const QString &command, const QString &statusText, const char *completeSlot)
{
    // False tells the caller that no reply will come for this step, so it must start the next one
    // itself. This is how the chain passes over reads for which the station gives no command.
    if (command.isEmpty())
        return false;
    sendStep(command, statusText, completeSlot);
    return true;
}

void TDeviceView::endStep(const char *logLine)
{
    qCDebug(lcDeviceView) << logLine;
    disconnectReceivers();
}

void TDeviceView::initiateGetTxStatus()
{
    if (!sendOptionalStep(m_station->getTxStatusCommand(), tr("Retrieving tx status..."),
                          SLOT(onGetTxStatusComplete(QString))))
        initiateGetScriptTaskStatus();
}

void TDeviceView::onGetTxStatusComplete(QString result)
{
    endStep("Get tx status complete");
    m_station->setTxStatus(result);
    emit txStatusChanged();
    initiateGetScriptTaskStatus();
}

void TDeviceView::initiateGetScriptTaskStatus()
{
    if (!sendOptionalStep(m_station->getScriptTaskStatusCommand(), tr("Retrieving task status..."),
                          SLOT(onGetScriptTaskStatusComplete(QString))))
        initiateGetCurrentData();
}

void TDeviceView::onGetScriptTaskStatusComplete(QString result)
{
    endStep("Get script task status complete");
    m_station->setScriptTaskStatus(result);
    emit scriptTaskStatusChanged();
    initiateGetCurrentData();
}

void TDeviceView::initiateGetCurrentData()
{
    // The completion slot is called directly with an empty text, because the rest of the chain
    // hangs on it: it empties the shown readings and goes on to the name check.
    if (!sendOptionalStep(m_station->getCurrentDataCommand(), tr("Retrieving current data..."),
                          SLOT(onGetCurrentDataComplete(QString))))
        onGetCurrentDataComplete(QString());
}

void TDeviceView::onGetCurrentDataComplete(QString result)
{
    endStep("Get current data complete");
    m_station->setCurrentData(result);
    emit currentDataChanged();
    verifyStationSubType();
}

void TDeviceView::verifyStationSubType()
{
    checkReportedStationName();
}

void TDeviceView::checkReportedStationName()
{
    const TStationSettings rec = record();
    const QString connectType = rec.connectSettings.connectType;
    const bool setupCheckPending = rec.getSetupOnConnect
        || (connectType != TConnectSettings::TCPIP && connectType != TConnectSettings::Rirovazide);
    // No question is asked when the setup will be compared anyway, since that comparison covers
    // the name too. An unsaved entry has no name to defend, and letter case is ignored, so
    // "River1" and "RIVER1" count as the same.
    if (setupCheckPending || !isSavedStation()
        || m_station->reportedStationName.compare(rec.name, Qt::CaseInsensitive) == 0) {
        nextInConnectSequence();
        return;
    }
    messageBox(tr("The reported station name (\"%1\") differs from the name in Quillmar! Would you like to see what "
                  "other differences might exist?")
                   .arg(m_station->reportedStationName),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(enableCheckSetup()), this,
               SLOT(nextInConnectSequence()));
}

void TDeviceView::enableCheckSetup()
{
    // Puts the setup check back among the pending steps, where the next call finds it ahead of
    // recent data and clock.
    m_checkSetupPending = true;
    nextInConnectSequence();
}

void TDeviceView::nextInConnectSequence()
{
    // Starts at most one pending step per call and returns; the end of that step calls it again.
    // The order is status after a send, setup check, recent data, clock, then the offer of an
    // upgrade. A status read outside a sequence, such as after a recording change, runs through
    // the same chain and stops here.
    if (!m_inConnectSequence)
        return;
    if (m_statusAfterSendPending) {
        m_statusAfterSendPending = false;
        // This restarts the whole read chain at the status, and the chain leads back here. The
        // flag is cleared first, or the sequence would read the status forever.
        QTimer::singleShot(kStatusAfterSendDelayMs, this, [this] { initiateGetStatus(); });
        return;
    }
    if (m_checkSetupPending) {
        // The flag is not cleared here: setReceivedSetup does it once a setup has arrived, and a
        // failed read clears it by ending the sequence.
        initiateCheckSetup();
        return;
    }
    if (m_recentDataPending) {
        m_recentDataPending = false;
        if (m_lastRecentDataTime.isValid()
            && m_lastRecentDataTime.secsTo(QDateTime::currentDateTime()) > kRecentDataSkipSeconds) {
            nextInConnectSequence();
            return;
        }
        initiateGetRecentData();
        return;
    }
    if (m_clockCheckPending) {
        m_clockCheckPending = false;
        // One reading of the device's clock serves both the test and the text, so the offset shown
        // is the one that was judged.
        const QDateTime now = QDateTime::currentDateTime();
        if (isClockOff(now, m_station->stationTime, now.isDaylightTime())) {
            // The question as the station family knows it, then how far off the clock is: an hour (a time
            // zone or daylight saving) asks for another remedy than days (a flat clock battery).
            messageBox(tr("Station time needs to be set! Set time now?") + QStringLiteral("\n\n")
                           + clockOffsetText(now, m_station->stationTime),
                       TMessageDlg::WarningIcon, tr("Yes"),
                       tr("No"), QString(), this, SIGNAL(showSetClockDlg()), this, SLOT(nextInConnectSequence()));
            return;
        }
        nextInConnectSequence();
        return;
    }

    // The sequence ends before the upgrade question is asked, so requests waiting for its end are
    // not held up while that box is open.
    setInConnectSequence(false);
    emit connectSequenceChanged();
    TAppContext *context = TAppContext::instance();
    const QString upgrade = m_station->getAvailableUpgrade();
    // Without an upgrade to offer, the current view is told to update at once. With one, the
    // answer No sends that signal instead.
    if (isMrvType(stationType()) || upgrade.isEmpty() || !m_station->canUpgrade()) {
        if (context)
            emit context->updateCurrentView();
        return;
    }
    messageBox(tr("An upgrade for this station is available! Upgrade now to %1?").arg(upgrade),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(initiateUpgrade()), context,
               context ? SIGNAL(updateCurrentView()) : nullptr);
}

void TDeviceView::initiateGetRecentData()
{
    m_recentDataPending = false;
    TAppContext *context = TAppContext::instance();
    const QString path = context ? context->recentDataFile() : QString();
    // A file named by the context takes the place of a download. The step completes even when the
    // file cannot be opened, so the sequence does not stall; the station then keeps the recent
    // data it had.
    if (!path.isEmpty() && QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            file.close();
            m_station->parseRecentData(bytes);
        }
        m_recentDataFromDownload = false;
        onGetRecentDataComplete();
        return;
    }
    if (!m_downloader) {
        qCDebug(lcDeviceView) << "No recent-data download available; step skipped";
        nextInConnectSequence();
        return;
    }
    // Set before the start, so a completion that arrives from within start() already takes its
    // readings from the download.
    m_recentDataFromDownload = true;
    m_downloader->start();
    // The period asked for: at its end the download fits its record to the readings that arrived.
    const TDownloadOptions *options = m_downloader->record();
    m_recentDataPeriod = options ? qMakePair(options->startTime, options->endTime) : qMakePair(QDateTime(), QDateTime());
}

void TDeviceView::onGetRecentDataComplete()
{
    qCDebug(lcDeviceView) << "Get recent data complete";
    // Data read from a file has been parsed into the station already. Taking the downloader's
    // readings in that case would overwrite it with those of an earlier download.
    if (m_recentDataFromDownload && m_downloader) {
        const QVector<TReading> readings = m_downloader->readings();
        m_station->setRecentData(readings);
        // Asked for from a dashboard (not by the connect sequence): a download that changes no graph says why.
        if (!m_inConnectSequence) {
            const QString notice = recentDataNotice(readings, m_recentDataPeriod.first, m_recentDataPeriod.second,
                                                    m_station->getDefaultDownloadDays());
            if (!notice.isEmpty())
                messageBox(notice, TMessageDlg::InformationIcon, okText());
        }
    }
    m_lastRecentDataTime = QDateTime::currentDateTime();
    if (TAppContext *context = TAppContext::instance())
        emit context->recentDataChanged();
    // Outside a connect sequence this call does nothing, so a refresh from a dashboard ends here.
    nextInConnectSequence();
}

QString TDeviceView::recentDataNotice(const QVector<TReading> &readings, const QDateTime &start,
                                     const QDateTime &end, int days)
{
    if (!start.isValid() || !end.isValid())
        return QString(); // no period known: nothing to say about it
    const qint64 from = TStationTime::wallMs(start);
    const qint64 to = TStationTime::wallMs(end);
    // One reading inside the period is enough for silence, and both ends belong to the period. A
    // reading without a valid time does not count. Three readings that all lie before a 7-day
    // period give "3 readings arrived, none of them from the last 7 days."
    for (const TReading &r : readings) {
        const qint64 at = TStationTime::wallMs(r.timestamp);
        if (r.timestamp.isValid() && at >= from && at <= to)
            return QString();
    }
    //: %1 is the number of days of recent data (7)
    if (readings.isEmpty())
        return tr("No readings arrived for the last %1 days.").arg(days);
    //: %1 is the number of days of recent data (7)
    if (readings.size() == 1)
        return tr("One reading arrived, but none from the last %1 days.").arg(days);
    //: %1 readings arrived; %2 is the number of days of recent data (7)
    return tr("%1 readings arrived, none of them from the last %2 days.").arg(readings.size()).arg(days);
}

const TDownloadOptions *TDeviceView::recentDataRecord() const
{
    // Null when the recent data came from a file, so a caller never takes the record of an earlier
    // download for the data on show.
    return m_recentDataFromDownload && m_downloader ? m_downloader->record() : nullptr;
}

void TDeviceView::onGetRecentDataCancel()
{
    qCDebug(lcDeviceView) << "User canceled get recent data";
    m_lastRecentDataTime = QDateTime::currentDateTime();
    // Cancelling ends the whole sequence, not just this step: the clock check and the upgrade
    // offer behind it do not follow.
    endConnectSequence();
}

void TDeviceView::updateTitleAddendum()
{
    TAppContext *context = TAppContext::instance();
    if (!context || !m_station)
        return;
    const TStationSettings rec = record();
    const bool saved = isSavedStation();
    // Until the entry is saved, a connected station goes by the name it reports. The asterisk
    // after the quoted name marks an unsaved entry, as in "River1"* followed by type and link in
    // parentheses.
    const QString name = !saved && ioConnected() && !m_station->reportedStationName.isEmpty()
        ? m_station->reportedStationName
        : m_station->getStationName();
    QString text = QLatin1Char('"') + name + QLatin1Char('"');
    if (!saved)
        text += QLatin1Char('*');
    text += QStringLiteral(" (%1 - %2)").arg(rec.stationType, rec.connectSettings.titleAddendum());
    context->setTitle(text);
}

void TDeviceView::updateRecordingMenuItems()
{
    if (isMrvType(stationType()))
        return;
    const QString section = tr("Setup", "Menu item");
    // Both entries are removed before one is added, so a repeated status never leaves two behind.
    // Offline the menu keeps neither, because the recording state cannot be changed then.
    removeMenuItem(tr("Start Recording...", "Menu item"), section);
    removeMenuItem(tr("Stop Recording...", "Menu item"), section);
    if (!ioConnected())
        return;
    if (isRecording())
        addMenuItem(tr("Stop Recording...", "Menu item"), section, QStringLiteral("qrc:/Images/Pause.png"));
    else
        addMenuItem(tr("Start Recording...", "Menu item"), section, QStringLiteral("qrc:/Images/Play.png"));
}

// ============================================================================================ setup check and get

bool TDeviceView::isSetupChangedByUser()
{
    return m_station->isSetupChanged();
}

void TDeviceView::initiateCheckSetup()
{
    // The mark survives until the setup arrives. It sends the result to checkSyncReceivedSetup,
    // where a get requested by the user goes to checkSaveReceivedSetup.
    m_checkingSetup = true;
    // The get itself, not a family's get: a family that does more before a get (the script pages read the
    // script's details) has done so before its check already.
    TDeviceView::initiateGetSetup();
}

void TDeviceView::initiateGetSetup()
{
    const QString command = m_station->getSetupCommand();
    // Without a command to read the setup, the program's own text counts as received and the step
    // completes at once.
    if (command.isEmpty()) {
        setReceivedSetup(m_station->getSetupText());
        onReceivedSetupComplete();
        return;
    }
    sendStep(command, tr("Retrieving setup..."), SLOT(onGetSetupStringReceived(QString)));
}

void TDeviceView::checkGetSetup()
{
    messageBox(tr("Get setup from station?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this,
               SLOT(initiateGetSetup()));
}

void TDeviceView::onGetSetupStringReceived(QString result)
{
    // The bytes the station sent, not the text: "é" reads the same from E9 and from C3 A9, and the station's
    // setup keeps the bytes it holds.
    onGetSetupReceived(replyBytes(result));
}

QString TDeviceView::setupNotReadText(const QString &cause)
{
    return tr("The station's setup could not be read: %1\n\nNothing was changed, in Quillmar or on the station. "
              "Choose \"%2\" in the Setup menu to try again; should it fail again, restart the station and connect "
              "once more.")
        .arg(cause.trimmed(), tr("Get Setup from Station", "Menu item"));
}

void TDeviceView::onGetSetupReceived(QByteArray ba)
{
    disconnectReceivers();
    QString error;
    if (m_station->isValidSetupText(ba, error)) {
        m_getSetupRetried = false;
        // Asked before setReceivedSetup gives the station object a new text to compare with, so
        // the answer describes the user's edits against the setup known until now.
        const bool changed = isSetupChangedByUser();
        setReceivedSetup(ba);
        // A new station that nobody has edited has nothing to lose, so its setup is adopted
        // without a question.
        if (!changed && !isSavedStation()) {
            saveReceivedSetup();
            return;
        }
        if (m_checkingSetup) {
            m_checkingSetup = false;
            checkSyncReceivedSetup();
        } else {
            checkSaveReceivedSetup();
        }
        return;
    }
    if (m_getSetupRetried) {
        m_checkingSetup = false;
        endConnectSequence();
        // Read twice and refused twice: the user learns what it means for both setups and what to do now.
        messageBox(setupNotReadText(error), TMessageDlg::WarningIcon, okText());
        return;
    }
    qCDebug(lcDeviceView) << "Retrying get setup...";
    // The first refusal is followed by one more read after half a second. m_checkingSetup stays as
    // it is, so the second reply takes the same path as the first would have.
    m_getSetupRetried = true;
    QTimer::singleShot(kGetSetupRetryDelayMs, this, [this] {
        if (m_checkingSetup)
            initiateCheckSetup();
        else
            initiateGetSetup();
    });
}

void TDeviceView::setReceivedSetup(QByteArray ba)
{
    // The single place where a setup becomes the known one of the station: the validity flag, the
    // pending check and the station's comparison text change together. A check still pending would
    // read again what has just arrived, so it is dropped.
    m_receivedSetup = ba;
    m_receivedSetupValid = true;
    m_checkSetupPending = false;
    m_station->setStationSetupText(ba);
    emit syncChanged();
}

void TDeviceView::clearReceivedSetup()
{
    // The counterpart of setReceivedSetup: the station's setup is unknown again, and the check is
    // marked pending so that a running sequence reads it.
    m_receivedSetup.clear();
    m_receivedSetupValid = false;
    m_checkSetupPending = true;
    m_station->setStationSetupText(QByteArray());
    emit syncChanged();
}

void TDeviceView::checkSyncReceivedSetup()
{
    saveReceivedSetup();
}

void TDeviceView::checkSaveReceivedSetup()
{
    saveReceivedSetup();
}

bool TDeviceView::offerSyncDialog(TSetupSyncDlg *dlg, bool setupReceived)
{
    if (!dlg)
        return false;
    // Member-function connections to virtual slots reach a family's overrides.
    if (setupReceived) {
        connect(dlg, &TSetupSyncDlg::getSetup, this, &TDeviceView::saveReceivedSetup);
        connect(dlg, &TSetupSyncDlg::viewDifferences, this, &TDeviceView::onShowDifferencesInReceivedSetup);
        connect(dlg, &TSetupSyncDlg::doNothing, this, &TDeviceView::onReceivedSetupComplete);
    } else {
        connect(dlg, &TSetupSyncDlg::getSetup, this, &TDeviceView::initiateGetSetup);
    }
    dlg->setViewDifferencesEnabled(setupReceived);
    emit dlg->show();
    return true;
}

void TDeviceView::prepareSyncDlgSend(TSetupSyncDlg *dlg)
{
    // Exactly one of two slots is connected. When the station's setup was never read, the send
    // passes through a question first, because it would replace settings that nobody has seen in
    // the program.
    dlg->setStationSetupUnread(m_stationSetupNeverRead);
    if (m_stationSetupNeverRead)
        connect(dlg, &TSetupSyncDlg::sendSetup, this, &TDeviceView::confirmReplaceStationSetup);
    else
        connect(dlg, &TSetupSyncDlg::sendSetup, this, &TDeviceView::checkInitiateSendSetup);
}

void TDeviceView::confirmReplaceStationSetup()
{
    // Taken when the question is asked, since a link lost while the box is open clears the flag.
    // After No, a setup that had been received still has to complete its step; without one there
    // is no step waiting.
    const bool fromReceived = m_receivedSetupValid;
    messageBox(tr("Quillmar has never read this station's setup. Sending replaces the station's own setup with the "
                  "setup shown in Quillmar. Send it anyway?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), [this] { checkInitiateSendSetup(); },
               [this, fromReceived] {
                   if (fromReceived)
                       onReceivedSetupComplete();
               });
}

void TDeviceView::saveReceivedSetup()
{
    m_stationSetupNeverRead = false;
    m_station->setSetupText(m_receivedSetup);
    const QString refused = refuseRecordRename();
    // When the name was refused, closing the message completes the step. If the box cannot be
    // shown, execution falls through and completes it here, so the step ends either way.
    if (!refused.isEmpty()
        && messageBox(refused, TMessageDlg::WarningIcon, okText(), QString(), QString(), this,
                      SLOT(onReceivedSetupComplete())))
        return;
    onReceivedSetupComplete();
}

void TDeviceView::onReceivedSetupComplete()
{
    qCDebug(lcDeviceView) << "Get setup complete";
    m_checkingSetup = false;
    QString renamed;
    if (isSavedStation()) {
        TStationSettingsModel *model = stationModel();
        const QString oldName = record().name;
        const QString newName = m_station->getStationName();
        if (model && newName != oldName) {
            // The list may turn the new name down, so the record is read again and the notice
            // appears only if the rename took effect. Both names are taken beforehand, because the
            // old one is gone from the record afterwards.
            model->setName(newName);
            if (record().name == newName)
                renamed = tr("The station calls itself \"%1\"; the list entry \"%2\" now has that name.")
                              .arg(newName, oldName);
        }
    }
    emit setupLoaded();
    emit setupChanged(true);
    emit syncChanged();
    // The notice comes before the sequence goes on, so its next question is not lost behind it.
    const auto goOn = [this] {
        // Runs from the notice when one is shown, otherwise directly. A setup got by the user
        // outside a sequence ends here without starting further steps.
        if (m_inConnectSequence)
            nextInConnectSequence();
    };
    if (renamed.isEmpty() || !messageBox(renamed, TMessageDlg::InformationIcon, okText(), goOn))
        goOn();
}

// ============================================================================================ send

QByteArray TDeviceView::sentSetupText()
{
    return m_station->getSetupText();
}

QByteArray TDeviceView::replyBytes(const QString &reply) const
{
    // The client knows the bytes behind the text of a reply; without one the text is encoded as
    // UTF-8.
    return m_cmdClient ? m_cmdClient->replyBytes(reply) : reply.toUtf8();
}

bool TDeviceView::isRebootRequired()
{
    return false;
}

void TDeviceView::checkSendSetup(bool getOption)
{
    // With getOption, the answer No leads to the opposite question, whether to get the station's
    // setup. Without it, No ends the matter.
    messageBox(tr("Send setup to station?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this,
               SLOT(checkInitiateSendSetup()), getOption ? this : nullptr, getOption ? SLOT(checkGetSetup()) : nullptr);
}

void TDeviceView::checkInitiateSendSetup()
{
    // First of two gates before a send: the cloud warning here, then the reboot warning in
    // checkRebootInitiateSendSetup. A No at either one ends in onSendSetupDeclined, so a waiting
    // caller hears of it.
    if (!m_station->requiresCloudDecodeUpdate()) {
        checkRebootInitiateSendSetup();
        return;
    }
    autoHideMessageBox(tr("You must update your decode settings in Nimbrel Cloud after making this change! Continue "
                          "with this change?"),
                       TMessageDlg::WarningIcon, tr("Yes"), tr("No"), this, SLOT(checkRebootInitiateSendSetup()),
                       this, SLOT(onSendSetupDeclined()), tr("Don't show this again"),
                       QStringLiteral("HideNimbrelCloudWarnings"));
}

void TDeviceView::onSendSetupDeclined()
{
    // Whoever waits for this send hears that it will not come.
    qCDebug(lcDeviceView) << "Send setup declined";
    m_measureAllAfterSend = false;
    emit sendSetupComplete(false);
    // Declining the send the sync dialog offered during a connect sequence is "Do Nothing": the sequence goes on
    // to its end instead of waiting for a send that will never come.
    if (m_inConnectSequence)
        onReceivedSetupComplete();
}

void TDeviceView::checkRebootInitiateSendSetup()
{
    if (!isRebootRequired()) {
        initiateSendSetup();
        return;
    }
    // A box that cannot be shown brings no answer, so it is treated as a No. Nothing is sent to a
    // station that would have to reboot without consent.
    if (!messageBox(tr("This will issue the reboot command and then disconnect. Are you sure you want to continue?"),
                    TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(initiateSendSetup()), this,
                    SLOT(onSendSetupDeclined())))
        onSendSetupDeclined();
}

void TDeviceView::initiateSendSetup()
{
    onSendSetupComplete(true);
}

void TDeviceView::onSendSetupComplete(bool success)
{
    disconnectReceivers();
    qCDebug(lcDeviceView) << "Send setup complete, success =" << success;
    if (!success) {
        // A failed send drops the measurements that were to follow it; a flag left standing would
        // start them after some later send.
        endConnectSequence();
        m_measureAllAfterSend = false;
        emit sendSetupComplete(false);
        return;
    }
    m_stationSetupNeverRead = false;
    // What was just sent is now the station's setup, so it becomes the received one without being
    // read back. From here one of three ways follows: the reboot, the rest of the connect
    // sequence, or a fresh read of the status.
    setReceivedSetup(sentSetupText());
    emit syncChanged();
    if (m_rebootPending) {
        initiateReboot();
        return;
    }
    if (m_inConnectSequence) {
        // Inside a sequence the reads after a send are those of the sequence itself, so only the
        // status is marked as due again.
        m_statusAfterSendPending = true;
        nextInConnectSequence();
        return;
    }
    // For a lumeDax station each send outside a sequence is followed by new measurements, whether
    // or not the user asked for them.
    if (isMrvType(stationType()))
        m_measureAllAfterSend = true;
    sendStepFollowingSendSetup(m_station->getStatusCommand(), tr("Retrieving status..."),
                               SLOT(onGetStatusFollowingSendSetupComplete(QString)));
}

void TDeviceView::onGetStatusFollowingSendSetupComplete(QString reply)
{
    qCDebug(lcDeviceView) << "Status update following setup send complete";
    m_station->setStatus(reply);
    emit statusChanged();
    emit syncChanged();
    updateRecordingMenuItems();
    disconnectReceivers();
    readTxStatusFollowingSendSetup();
}

bool TDeviceView::sendStepFollowingSendSetup(const QString &command, const QString &statusText,
                                             const char *completeSlot)
{
    if (command.isEmpty())
        return false;
    // These reads get failure slots of their own because the setup is already in the station. The
    // common slots would report an error without telling the waiting caller that the send itself
    // had succeeded.
    sendStep(command, statusText, completeSlot, SLOT(onStatusFollowingSendSetupError(QString)),
             SLOT(onStatusFollowingSendSetupTimeout(QString)), SLOT(onStatusFollowingSendSetupCancel()));
    return true;
}

// What the station reported of its transmissions, script tasks and readings told of the setup it had before the
// send (a transmitter just switched off still showed as scheduled): it is read again.
void TDeviceView::readTxStatusFollowingSendSetup()
{
    // Each of these reads passes over to the next when the station has no command for it, down to
    // the current data, where the send is reported complete.
    if (!sendStepFollowingSendSetup(m_station->getTxStatusCommand(), tr("Retrieving tx status..."),
                                    SLOT(onTxStatusFollowingSendSetupComplete(QString))))
        readScriptTaskStatusFollowingSendSetup();
}

void TDeviceView::onTxStatusFollowingSendSetupComplete(QString reply)
{
    disconnectReceivers();
    m_station->setTxStatus(reply);
    emit txStatusChanged();
    readScriptTaskStatusFollowingSendSetup();
}

void TDeviceView::readScriptTaskStatusFollowingSendSetup()
{
    if (!sendStepFollowingSendSetup(m_station->getScriptTaskStatusCommand(), tr("Retrieving task status..."),
                                    SLOT(onScriptTaskStatusFollowingSendSetupComplete(QString))))
        readCurrentDataFollowingSendSetup();
}

void TDeviceView::onScriptTaskStatusFollowingSendSetupComplete(QString reply)
{
    disconnectReceivers();
    m_station->setScriptTaskStatus(reply);
    emit scriptTaskStatusChanged();
    readCurrentDataFollowingSendSetup();
}

void TDeviceView::readCurrentDataFollowingSendSetup()
{
    if (m_measureAllAfterSend) {
        // The measurements that follow give new readings of their own.
        m_measureAllAfterSend = false;
        // The success of the send is held back until the measurements end. measureAllEnded or
        // onMeasureAllError then reports it, so the waiting caller hears it once.
        m_sendCompleteAfterMeasureAll = true;
        initiateMeasureAll();
        return;
    }
    if (!sendStepFollowingSendSetup(m_station->getCurrentDataCommand(), tr("Retrieving current data..."),
                                    SLOT(onCurrentDataFollowingSendSetupComplete(QString))))
        emit sendSetupComplete(true);
}

void TDeviceView::onCurrentDataFollowingSendSetupComplete(QString reply)
{
    disconnectReceivers();
    m_station->setCurrentData(reply);
    emit currentDataChanged();
    emit sendSetupComplete(true);
}

// The setup went out; only the status read behind it failed. The send counts as done, the user is told what
// is missing, and nothing more is sent over a link that just failed.
void TDeviceView::onStatusFollowingSendSetupTimeout(QString text)
{
    Q_UNUSED(text)
    disconnectReceivers();
    m_measureAllAfterSend = false;
    messageBox(tr("Setup sent, status refresh failed!"), TMessageDlg::WarningIcon, okText());
    emit sendSetupComplete(true);
}

void TDeviceView::onStatusFollowingSendSetupError(QString text)
{
    disconnectReceivers();
    m_measureAllAfterSend = false;
    messageBox(tr("Setup sent, status refresh failed: ") + text, TMessageDlg::WarningIcon, okText());
    emit sendSetupComplete(true);
}

void TDeviceView::onStatusFollowingSendSetupCancel()
{
    disconnectReceivers();
    m_measureAllAfterSend = false;
    qCDebug(lcDeviceView) << "User canceled status refresh following setup send";
    emit sendSetupComplete(true);
}

void TDeviceView::onSendSetupTimeout(QString text)
{
    Q_UNUSED(text)
    disconnectReceivers();
    // Here the send itself got no answer, so the caller is told false, unlike a timeout of the
    // status read behind it.
    m_measureAllAfterSend = false;
    endConnectSequence();
    messageBox(tr("Timed-out sending setup!"), TMessageDlg::ErrorIcon, okText());
    emit sendSetupComplete(false);
}

void TDeviceView::onSendSetupError(QString text)
{
    disconnectReceivers();
    m_measureAllAfterSend = false;
    endConnectSequence();
    // The command client fails a command only when the link does: say how far the setup got, where known.
    const QString progress = sendSetupProgressText();
    messageBox(progress.isEmpty() ? tr("Error occurred sending setup: ") + text
                                  : TSetupSendLoss::withReason(progress, text),
               TMessageDlg::ErrorIcon, okText());
    emit sendSetupComplete(false);
}

QString TDeviceView::sendSetupProgressText() const
{
    return QString();
}

void TDeviceView::onSendSetupCancel()
{
    disconnectReceivers();
    m_measureAllAfterSend = false;
    endConnectSequence();
    qCDebug(lcDeviceView) << "User canceled send setup";
    emit sendSetupComplete(false);
}

void TDeviceView::getInSync()
{
    checkSendSetup(true);
}

// ============================================================================================ reboot

void TDeviceView::initiateReboot()
{
    const QString type = stationType();
    if (m_ioClient) {
        // The reboot reply ends with the station's own word instead of the usual terminator.
        if (isKyrexGroup(type))
            m_ioClient->addTerminator(QByteArrayLiteral("Resetting..."));
        else if (isQv3Group(type))
            m_ioClient->addTerminator(QByteArrayLiteral("Rebooting..."));
    }
    sendStep(isMrvType(type) ? QStringLiteral("!reset") : QStringLiteral("!REBOOT"), tr("Rebooting..."),
             SLOT(onRebootComplete(QString)));
}

void TDeviceView::onRebootComplete(QString reply)
{
    disconnectReceivers();
    // Cleared for an accepted and for a refused reboot alike; otherwise the next successful send
    // would reboot the station unasked. After a refusal the link stays open.
    m_rebootPending = false;
    const QString refusal = rebootRefusal(reply);
    if (!refusal.isEmpty()) {
        qCDebug(lcDeviceView) << "Reboot refused:" << refusal;
        endConnectSequence();
        messageBox(tr("The station did not reboot: %1").arg(refusal), TMessageDlg::ErrorIcon, okText());
        return;
    }
    // The station restarts: the link it drops now is no loss.
    m_linkDropExpected = true;
    const bool serial = record().connectSettings.connectType == TConnectSettings::Serial;
    QPointer<TIOClient> io = m_ioClient;
    if (serial) {
        QTimer::singleShot(kRebootSerialPauseMs, this, [io] {
            if (io)
                io->flush();
        });
    }
    // On a serial link the buffers are flushed after 750 ms and the link is closed 1000 ms later,
    // at 1750 ms. Other links are closed after 1000 ms. The client is held by a guarded pointer,
    // because it may be gone by then.
    QTimer::singleShot((serial ? kRebootSerialPauseMs : 0) + kRebootDisconnectDelayMs, this, [io] {
        if (io)
            emit io->disconnect();
    });
}

// ============================================================================================ upgrade and version

void TDeviceView::initiateUpgrade()
{
}

void TDeviceView::restoreReceivedSetupValid(bool valid)
{
    m_receivedSetupValid = valid;
    emit syncChanged();
}

void TDeviceView::stationSetupChangedElsewhere()
{
    if (!m_receivedSetupValid)
        return; // the header says "Unknown!" already
    // The setup text itself is kept; only its validity is withdrawn. A later send or get makes it
    // known again through setReceivedSetup.
    qCDebug(lcDeviceView) << "The station's setup was changed past the page; it is no longer known";
    m_receivedSetupValid = false;
    emit syncChanged();
    messageBox(tr("A command sent from the Terminal may have changed the station's setup, so Quillmar no longer "
                  "knows the setup in the station. Get the setup from the station before you send the setup."),
               TMessageDlg::WarningIcon, okText());
}

void TDeviceView::upgradeFirmwareComplete(bool success)
{
    if (success)
        initiateGetUpdatedVersion();
}

void TDeviceView::initiateGetUpdatedVersion()
{
    sendStep(m_station->getVersionCommand(), QStringLiteral("Retrieving version..."),
             SLOT(onGetUpdatedVersionComplete(QString)));
}

void TDeviceView::onGetUpdatedVersionComplete(QString reply)
{
    disconnectReceivers();
    // Station and list record both take the new version before the badge is refreshed, because the
    // offer of an upgrade is judged anew from there.
    m_station->setVersion(reply);
    if (TStationSettingsModel *model = stationModel())
        model->setVersion(reply);
    refreshUpgradeBadge();
    messageBox(upgradeCompleteText(stationType(), reply), TMessageDlg::InformationIcon, okText());
    emit versionChanged();
}

QString TDeviceView::upgradeCompleteText(const QString &stationType, const QString &versionReply)
{
    QString shown = versionReply;
    if (isQv3Group(stationType)) {
        // The reply may go on with a second part that starts on a line "PIC"; only what precedes
        // it is shown. The search starts at 1, so a reply that begins with the marker is not cut
        // down to nothing: "QV3 2.1\r\nPIC 1.0" becomes "QV3 2.1".
        const int marker = versionReply.indexOf(QLatin1String("\r\nPIC"), 1);
        if (marker >= 0)
            shown = versionReply.left(marker);
    }
    return tr("Upgrade complete: now %1").arg(shown.trimmed());
}

// ============================================================================================ measure all

void TDeviceView::checkMeasureAll()
{
    if (!m_station->isSetupChanged()) {
        initiateMeasureAll();
        return;
    }
    // A setup that needs a reboot cannot be sent and measured in one go, since the station
    // restarts and the link closes after the send. The user is asked to send first.
    if (isRebootRequired()) {
        messageBox(tr("Please send the setup and try again."), TMessageDlg::WarningIcon, okText());
        return;
    }
    // The three answers differ in what is measured: Yes sends the edits first, No measures with
    // the setup the station holds now, and Cancel does neither.
    messageBox(tr("The setup has changed! Do you want to send the setup before forcing new measurements?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), tr("Cancel"), this, SLOT(sendSetupAndMeasureAll()),
               this, SLOT(initiateMeasureAll()), this, SLOT(onMeasureAllCancel()), true);
}

void TDeviceView::sendSetupAndMeasureAll()
{
    // Set before the questions of the send begin. Declining, failing or cancelling the send clears
    // it, and a successful one turns it into the measurement.
    m_measureAllAfterSend = true;
    checkInitiateSendSetup();
}

void TDeviceView::initiateMeasureAll()
{
    // The station answers only when its measurements are done, so the client is told to wait up to
    // 65 seconds before the command is sent.
    if (m_cmdClient)
        m_cmdClient->setCommandTimeout(kMeasureAllTimeoutMs);
    sendStep(m_station->getMeasureCommand(), tr("Waiting for results..."), SLOT(onMeasureAllComplete(QString)),
             SLOT(onMeasureAllError(QString)), SLOT(onMeasureAllTimeout(QString)), SLOT(onMeasureAllCancel()));
}

void TDeviceView::measureAllEnded()
{
    if (!m_sendCompleteAfterMeasureAll)
        return;
    // Cleared before the signal, so a listener that starts another send from it does not meet the
    // old mark. Measurements not tied to a send report nothing.
    m_sendCompleteAfterMeasureAll = false;
    emit sendSetupComplete(true);
}

void TDeviceView::onMeasureAllComplete(QString reply)
{
    disconnectReceivers();
    // The station itself may answer that a measurement ran out of time. Such a reply is no list of
    // readings and is handled like a timeout of the link.
    if (reply.contains(QLatin1String("did not complete in time"))) {
        onMeasureAllTimeout(reply);
        return;
    }
    // A refusal holds no readings: taken for current data it would empty what the dashboard shows.
    const QString refusal = TCmdClient::leadingRefusal(reply);
    if (!refusal.isEmpty()) {
        qCDebug(lcDeviceView) << "Measure all refused:" << refusal;
        messageBox(tr("The station did not take new measurements: %1").arg(refusal), TMessageDlg::ErrorIcon,
                   okText());
        measureAllEnded();
        return;
    }
    // An empty reply leaves the readings on the dashboard as they were.
    if (!reply.isEmpty()) {
        m_station->setCurrentData(reply);
        emit currentDataChanged();
    }
    measureAllEnded();
}

void TDeviceView::onMeasureAllError(QString text)
{
    // The setup went out; only the measurements behind it failed.
    const bool afterSend = m_sendCompleteAfterMeasureAll;
    m_sendCompleteAfterMeasureAll = false;
    onCommandError(text);
    if (afterSend)
        emit sendSetupComplete(true);
}

void TDeviceView::onMeasureAllTimeout(QString text)
{
    Q_UNUSED(text)
    disconnectReceivers();
    messageBox(tr("Timed-out waiting for one or more measurements to complete. Press Refresh Status to see updated "
                  "values when you expect all new measurements complete."),
               TMessageDlg::WarningIcon, okText());
    // A timeout also ends the wait for a send that came before it: the setup is in the station,
    // whatever became of the readings.
    measureAllEnded();
}

void TDeviceView::onMeasureAllCancel()
{
    disconnectReceivers();
    // A measurement the station may still be taking is stopped with a bare carriage return; what it still sends
    // is the rest of the canceled reply, never the next command's.
    if (m_cmdClient)
        m_cmdClient->writeStop(QByteArrayLiteral("\r"));
    measureAllEnded();
}

// ============================================================================================ recording

void TDeviceView::checkStartRecording()
{
    messageBox(tr("Start recording?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this,
               SLOT(initiateStartRecording()));
}

void TDeviceView::checkStopRecording()
{
    messageBox(tr("Stop recording? This will stop all measurements and transmissions! Continue with recording stop?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(initiateStopRecording()));
}

void TDeviceView::initiateStartRecording()
{
    changeRecording(true);
}

void TDeviceView::initiateStopRecording()
{
    changeRecording(false);
}

void TDeviceView::changeRecording(bool on)
{
    whenLinkFree(
        [this, on] {
            // Remembered so that a refusal or a timeout can tell by comparison whether starting or
            // stopping was asked for. It is set when the command really goes out, not while the
            // request waits for the link.
            m_lastRecordingCommand = m_station->getRecordingCommand(on);
            sendStep(m_lastRecordingCommand, on ? tr("Starting recording...") : tr("Stopping recording..."),
                     SLOT(onChangeRecordingComplete(QString)), kOnCommandError,
                     SLOT(onChangeRecordingTimeout(QString)));
        },
        on ? tr("Recording was not started: the connection closed before the command could be sent.")
           : tr("Recording was not stopped: the connection closed before the command could be sent."));
}

void TDeviceView::onChangeRecordingComplete(QString result)
{
    disconnectReceivers();
    const QString refusal = rebootRefusal(result);
    if (!refusal.isEmpty()) {
        // The station still records as it did: the user reads its words, then the status shows its state.
        qCDebug(lcDeviceView) << "Recording change refused:" << refusal;
        const bool start = m_lastRecordingCommand == m_station->getRecordingCommand(true);
        const QString text = start ? tr("The station did not start recording: %1").arg(refusal)
                                   : tr("The station did not stop recording: %1").arg(refusal);
        // The status is read after a refusal as well as after a success, because only the station
        // knows its recording state. With a refusal it waits for the box to close; if no box can
        // be shown, it is read at once.
        if (messageBox(text, TMessageDlg::ErrorIcon, okText(), [this] { initiateGetStatus(); }))
            return;
    }
    initiateGetStatus();
}

void TDeviceView::onChangeRecordingTimeout(QString text)
{
    Q_UNUSED(text)
    disconnectReceivers();
    qCDebug(lcDeviceView) << "Recording change attempt timed-out";
    if (m_lastRecordingCommand == m_station->getRecordingCommand(true))
        messageBox(tr("Timed-out starting recording!"), TMessageDlg::ErrorIcon, okText());
    else
        messageBox(tr("Timed-out stopping recording!"), TMessageDlg::ErrorIcon, okText());
}

// ============================================================================================ link and menu

bool TDeviceView::isLinkInUse() const
{
    // A link that is being closed counts as in use, since its end is expected and needs no message
    // of its own.
    if (m_cmdClient && m_cmdClient->isClosing())
        return true;
    // A command or a transfer tells of the failure in its own words; a close on request expects it. A login
    // wait or a rest still owed by an ended command is nobody's exchange: the page tells of the loss. The state is
    // the link's, whichever command client (or none) this page has.
    const TLinkConversation *conversation =
        m_cmdClient ? m_cmdClient->conversation() : TLinkConversation::of(m_ioClient);
    const TLinkConversation::State state = conversation ? conversation->state() : TLinkConversation::State::Idle;
    return state == TLinkConversation::State::Command || state == TLinkConversation::State::Transfer;
}

void TDeviceView::whenLinkFree(const std::function<void()> &step, const QString &notSentText)
{
    // The request is dropped for good when the link goes down, and the user is told in the words
    // the caller supplied.
    const auto givenUp = [notSentText] {
        qCDebug(lcDeviceView) << "Link down before a requested command could be sent";
        noticeMessageBox(notSentText, TMessageDlg::ErrorIcon, okText());
    };
    if (!m_cmdClient) {
        step(); // sendStep tells that no connection is available
        return;
    }
    if (m_inConnectSequence) {
        // The sequence pauses between its reads (before the status after a send, at its questions): a command
        // sent in such a pause would be replaced by the sequence's next read.
        auto waiting = std::make_shared<QMetaObject::Connection>();
        *waiting = connect(this, &TDeviceView::connectSequenceChanged, this,
                           [this, step, notSentText, givenUp, waiting] {
            if (m_inConnectSequence)
                return;
            disconnect(*waiting);
            // After the slot that ended the sequence, which may send a command of its own.
            QTimer::singleShot(0, this, [this, step, notSentText, givenUp] {
                if (!ioConnected()) {
                    givenUp();
                    return;
                }
                // Starts over from the top instead of sending, since a command of the ended
                // sequence may hold the link or a new sequence may have begun.
                whenLinkFree(step, notSentText);
            });
        });
        return;
    }
    if (m_cmdClient->isLinkIdle()) {
        step();
        return;
    }
    qCDebug(lcDeviceView).noquote() << "Requested command waits for the link:"
                                    << TLinkConversation::stateName(m_cmdClient->linkState());
    // Whatever holds the link tells of its own loss when the link goes down; the request is then dropped, and
    // the user hears that it did not go.
    m_cmdClient->whenIdle(
        this, [this, step, notSentText] { whenLinkFree(step, notSentText); }, givenUp);
}

void TDeviceView::onLinkError(const QString &text)
{
    if (!m_linkUp || m_linkDropExpected || isLinkInUse())
        return;
    // Nothing uses the link: its failure is told once it has gone down.
    m_unheardLinkError = text.isEmpty() ? QStringLiteral(" ") : text;
}

void TDeviceView::announceLostLink()
{
    m_linkUp = false;
    const QString reason = m_unheardLinkError.trimmed();
    // Tested on the untrimmed text, where the single space still marks a failure. A disconnection
    // without a remembered error was asked for or is told elsewhere, and stays silent here.
    const bool unheard = !m_unheardLinkError.isEmpty();
    m_unheardLinkError.clear();
    if (!unheard || isLeaving() || m_cleanedUp)
        return;
    qCDebug(lcDeviceView).noquote() << "Link to the station lost while idle:" << reason;
    const QString text = tr("The link to the station was lost.");
    messageBox(reason.isEmpty() ? text : text + QStringLiteral("\n\n") + reason, TMessageDlg::ErrorIcon, okText());
}

void TDeviceView::closeConnection()
{
    // The client may first run the station family's own farewell; without a client the link is
    // simply dropped. Either way the rest follows from onDisconnect.
    if (m_cmdClient)
        m_cmdClient->closeConnection();
    else if (m_ioClient)
        emit m_ioClient->disconnect();
}

void TDeviceView::onConnect()
{
    const QString section = tr("Setup", "Menu item");
    // Removed before they are added, so a reconnect on the same page does not list them twice.
    removeMenuItem(tr("Send Setup to Station", "Menu item"), section);
    removeMenuItem(tr("Get Setup from Station", "Menu item"), section);
    addMenuItem(tr("Send Setup to Station", "Menu item"), section, QStringLiteral("qrc:/Images/CloudToIcon.png"));
    addMenuItem(tr("Get Setup from Station", "Menu item"), section, QStringLiteral("qrc:/Images/CloudFromIcon.png"));
    emit ioConnectedChanged();
    emit syncChanged();
}

void TDeviceView::onDisconnect()
{
    // What the station holds may change while the link is down, so its setup counts as unknown
    // until it is read again. The listeners hear of it before a waiting leave finishes the page
    // below.
    m_receivedSetupValid = false;
    updateRecordingMenuItems();
    const QString section = tr("Setup", "Menu item");
    removeMenuItem(tr("Send Setup to Station", "Menu item"), section);
    removeMenuItem(tr("Get Setup from Station", "Menu item"), section);
    emit ioConnectedChanged();
    emit syncChanged();
    // Only the disconnection a leave asked for finishes it: a link that drops while the leave's question is on
    // screen leaves the answer to the user, and a drop after the leave ended (a reboot) is no leave at all.
    const bool leave = m_leaveDisconnectPending && isLeaving();
    m_leaveDisconnectPending = false;
    if (leave)
        cleanupAndExit();
}

void TDeviceView::addTabs()
{
}

void TDeviceView::onSelectMenuItem(QString label, QString section)
{
    // An entry is recognised by its translated words, so section and label here must match those
    // given to addMenuItem, including the context note. Changing one side alone makes the entry do
    // nothing.
    if (section == tr("Station", "Menu item")) {
        if (label == tr("Stations...", "Menu item"))
            checkExitDeviceView();
        else if (label == tr("Save Station...", "Menu item"))
            checkSaveStation(true);
        return;
    }
    if (section != tr("Setup", "Menu item"))
        return;
    if (label == tr("Import Setup...", "Menu item"))
        onImportSetup();
    else if (label == tr("Export Setup...", "Menu item"))
        checkInitiateExportSetup();
    else if (label == tr("Send Setup to Corvane 3...", "Menu item")
             || label == tr("Update Setup in Corvane 3...", "Menu item"))
        sendSetupToCorvane3();
    else if (label == tr("Send Setup to Station", "Menu item"))
        checkSendSetup(false);
    else if (label == tr("Get Setup from Station", "Menu item"))
        checkGetSetup();
    else if (label == tr("Start Recording...", "Menu item"))
        checkStartRecording();
    else if (label == tr("Stop Recording...", "Menu item"))
        checkStopRecording();
}

// ============================================================================================ leaving

void TDeviceView::checkDisconnect()
{
    // Offline the way out asks about unsent changes as well: a send that failed leaves them pending, and a new
    // station that is never saved loses them when the page goes.
    QString warning;
    if (m_station->isSetupChanged())
        warning = tr("The setup has changed! Continue with disconnect?");
    else if (ioConnected() && !isRecording() && !m_station->status.isEmpty())
        warning = tr("The station is NOT recording (making measurements)! Continue with disconnect?");
    if (warning.isEmpty()) {
        // Without a question the way goes on as if it had been answered Yes, but from the event
        // loop, so the caller returns first as it would with a box.
        QTimer::singleShot(0, this, &TDeviceView::onCheckDisconnectAccepted);
        return;
    }
    leaveQuestionShown(messageBox(warning, TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this,
                                  SLOT(onCheckDisconnectAccepted()), this, SLOT(onCheckDisconnectRejected())));
}

void TDeviceView::setLogDownload(TDownloader *downloader)
{
    m_logDownload = downloader;
}

bool TDeviceView::isLogDownloadRunning() const
{
    // The download must also have its inner downloader, because that object takes the cancel
    // request in stopLogDownloadFirst.
    return m_logDownload && m_logDownload->isRunning() && m_logDownload->downloader();
}

bool TDeviceView::stopLogDownloadFirst(const std::function<void()> &then, bool leaving)
{
    // The result tells who goes on: false leaves the step to the caller, true means that the
    // question has taken it over and the caller must not run it as well.
    if (!isLogDownloadRunning())
        return false;
    QPointer<TDownloader> download = m_logDownload;
    const auto stopThenGoOn = [this, download, then] {
        // The download may have ended by itself while the question was open. Then no ending signal
        // would come any more, so the step runs at once.
        if (!download || !download->isRunning()) {
            then();
            return;
        }
        // Whatever ends the download (the cancel asked for here, or a result that was already on its way) lets
        // the step go on, after the tab has taken the result in.
        auto ended = std::make_shared<QVector<QMetaObject::Connection>>();
        const auto goOn = [this, ended, then] {
            for (const auto &c : qAsConst(*ended))
                disconnect(c);
            QTimer::singleShot(0, this, then);
        };
        *ended << connect(download, &TDownloader::complete, this, goOn)
               << connect(download, &TDownloader::cancel, this, goOn)
               << connect(download, &TDownloader::timeout, this, goOn)
               << connect(download, &TDownloader::error, this, goOn);
        qCDebug(lcDeviceView) << "Stopping the log download before going on";
        download->downloader()->onDownloadCancel();
    };
    const bool shown = messageBox(tr("A log download is running. Stop it, keeping what has arrived so far, and go "
                                     "on?"),
                                  TMessageDlg::WarningIcon, tr("Yes"), tr("No"), stopThenGoOn, [this, leaving] {
                                      // Only a leave has something to take back on No. A plain
                                      // disconnect just does not happen, and the download runs on.
                                      if (leaving)
                                          dropLeave();
                                  });
    if (leaving)
        leaveQuestionShown(shown);
    return true;
}

void TDeviceView::checkExitDeviceView()
{
    // Set before the first question: the slots that follow ask isLeaving() whether to go on
    // towards the exit or to stop after their own work.
    m_exitViewRequested = true;
    if (stopLogDownloadFirst([this] { checkSaveStation(false); }, true))
        return;
    checkSaveStation(false);
}

void TDeviceView::checkExitApp()
{
    m_exitAppRequested = true;
    if (stopLogDownloadFirst([this] { continueExitApp(); }, true))
        return;
    continueExitApp();
}

void TDeviceView::continueExitApp()
{
    // A new station is offered for saving first, and the answer leads on to checkDisconnect. A
    // saved one that is offline, was last seen recording and has no unsent edits leaves without a
    // question.
    if (!isSavedStation()) {
        checkSaveStation(false);
        return;
    }
    if (!ioConnected() && isRecording() && !m_station->isSetupChanged()) {
        cleanupAndExit();
        return;
    }
    checkDisconnect();
}

void TDeviceView::onCheckDisconnectAccepted()
{
    if (ioConnected()) {
        if (isLeaving())
            m_leaveDisconnectPending = true;
        closeConnection();
        return;
    }
    if (isLeaving())
        cleanupAndExit();
}

void TDeviceView::onCheckDisconnectRejected()
{
    dropLeave();
}

void TDeviceView::dropLeave()
{
    // All three marks go together. One left behind would let a later save or disconnection leave
    // the page although the user had said No.
    m_exitViewRequested = false;
    m_exitAppRequested = false;
    m_leaveDisconnectPending = false;
}

void TDeviceView::leaveQuestionShown(bool shown)
{
    // A question that never appeared gets no answer, so the leave is given up and the page stays
    // usable. The exit can be asked for again.
    if (shown || !isLeaving())
        return;
    qCDebug(lcDeviceView) << "Leave stopped: its question could not be shown";
    dropLeave();
}

void TDeviceView::leaveDeviceView()
{
    m_exitViewRequested = true;
    // This way asks nothing: it serves the refusal of a station of another type, where no setup of
    // this page is worth a question.
    endConnectSequence();
    if (ioConnected()) {
        m_leaveDisconnectPending = true;
        closeConnection(); // the disconnection finishes the leave (onDisconnect)
    } else {
        cleanupAndExit();
    }
}

void TDeviceView::cleanupAndExit()
{
    // Both a disconnection and an accepted question can lead here, so a second arrival is ignored.
    if (m_cleanedUp)
        return;
    m_leaveDisconnectPending = false;
    // Edits not yet sent are stored before the page goes. The application is released before the
    // exit is announced, so whatever replaces this page finds menu and title free.
    if (m_station && m_station->isSetupChanged())
        m_station->saveSetup();
    releaseApplication();
    if (m_exitAppRequested) {
        if (TAppContext *context = TAppContext::instance())
            context->exitApp();
        return;
    }
    emit exitDeviceView();
}

// Removes connections without touching shared state, which makes it fit for a page that a newer
// one has already replaced.
void TDeviceView::disconnectApplication()
{
    if (m_cmdClient)
        disconnect(m_cmdClient, nullptr, this, nullptr);
    if (m_ioClient)
        disconnect(m_ioClient, nullptr, this, nullptr);
    if (m_appMenu)
        disconnect(m_appMenu, nullptr, this, nullptr);
    disconnect(this, &TDeviceView::setupChanged, this, &TDeviceView::updateTitleAddendum);
    disconnect(this, &TDeviceView::statusChanged, this, &TDeviceView::updateTitleAddendum);
}

void TDeviceView::releaseApplication()
{
    // Set first, so that the destructor does not do this work again and a late disconnection
    // announces nothing.
    m_cleanedUp = true;
    disconnectApplication();
    if (m_ioClient)
        m_ioClient->resetTerminators();
    if (m_appMenu)
        QMetaObject::invokeMethod(m_appMenu, "resetMenu");
    TAppContext *context = TAppContext::instance();
    if (context) {
        context->setTitle(QString());
        // Only the page's own entry is withdrawn; a newer page that has registered itself
        // meanwhile keeps its place.
        if (context->deviceView() == this)
            context->setDeviceView(nullptr);
    }
}

void TDeviceView::onExitDeviceView()
{
    if (QObject *corvane3 = TPageLookup::contextObject(QStringLiteral("corvane3"), this)) {
        if (corvane3->property("pending").toBool())
            QMetaObject::invokeMethod(corvane3, "clearPending");
        QMetaObject::invokeMethod(corvane3, "setConnectViewActive", Q_ARG(bool, true));
    }
}

void TDeviceView::onSetupChanged(bool bMeta)
{
    emit setupChanged(bMeta);
    // A change of descriptive data leaves the comparison with the station as it was; a change of
    // values may turn "In-sync" into "Changed".
    if (!bMeta)
        emit syncChanged();
}

// ============================================================================================ station save

void TDeviceView::checkSaveStation(bool forceAskUser)
{
    // A saved station needs no question, and a station without sensor details has nothing worth an
    // entry. A leave goes on to its next question; without one nothing happens. The menu entry
    // forces the question regardless.
    if (!forceAskUser && (isSavedStation() || !m_station->hasSensorMetaData())) {
        if (isLeaving())
            checkDisconnect();
        return;
    }
    leaveQuestionShown(messageBox(tr("Save as new entry in your stations list?"), TMessageDlg::WarningIcon, tr("Yes"),
                                  tr("No"), tr("Cancel"), this, SLOT(onYesSaveStation()), this,
                                  SLOT(onNoSaveStation()), this, SLOT(onCancelSaveStation()), true));
}

void TDeviceView::onYesSaveStation()
{
    const QString name = m_station->getStationName();
    // A placeholder or empty name would be saved as no entry of its own (or over the scratch entry).
    if (name.trimmed().isEmpty() || TStationSettings::isDefaultName(name.trimmed())) {
        onNoReplaceStation();
        return;
    }
    TStationSettingsModel *model = stationModel();
    // A negative result means that the name is free. A name already in the list is overwritten
    // only after a second question.
    if (!model || model->findStation(name) < 0) {
        saveStation();
        return;
    }
    leaveQuestionShown(messageBox(tr("A station named \"%1\" already exists. Do you want to replace it?").arg(name),
                                  TMessageDlg::WarningIcon, tr("Yes"), tr("No"), tr("Cancel"), this,
                                  SLOT(saveStation()), this, SLOT(onNoReplaceStation()), this,
                                  SLOT(onCancelSaveStation()), true));
}

void TDeviceView::saveStation()
{
    TStationSettingsModel *model = stationModel();
    if (!model)
        return;
    model->saveStationAs(m_station->getStationName());
    if (!model->lastErrorText().isEmpty()) {
        // Nothing was saved: a leave would lose the station, so it stops here.
        dropLeave();
        messageBox(model->lastErrorText(), TMessageDlg::ErrorIcon, okText());
        return;
    }
    // The menu entry goes only if the record now counts as saved, so the user can try again when
    // it does not.
    if (isSavedStation())
        removeMenuItem(tr("Save Station...", "Menu item"), tr("Station", "Menu item"));
    updateTitleAddendum();
    if (isLeaving())
        checkDisconnect();
}

void TDeviceView::onNoSaveStation()
{
    // Not saving is no reason to stay: the leave goes on. Cancel, by contrast, gives it up.
    if (isLeaving())
        checkDisconnect();
}

void TDeviceView::onNoReplaceStation()
{
    const bool shown = messageBox(tr("Please change the station name to a unique name, and then try your save again. "
                                     "The station name is changed using the Dashboard."),
                                  TMessageDlg::InformationIcon, okText(), QString(), QString(), this,
                                  SLOT(onCancelSaveStation()));
    if (!shown)
        onCancelSaveStation();
}

void TDeviceView::onCancelSaveStation()
{
    dropLeave();
}

// ============================================================================================ setup import

void TDeviceView::pickFile(const QString &extension, const QString &filter,
                           const std::function<void(QString)> &consumer)
{
    // A pick abandoned earlier may still have its connection. Dropping it makes sure that a chosen
    // file reaches only the consumer of the latest request, and the slot removes itself after one
    // file.
    disconnect(m_pickConnection);
    m_pickConnection = connect(m_shareUtils, &TShareUtils::imageReady, this, [this, consumer](const QString &path) {
        disconnect(m_pickConnection);
        consumer(path);
    });
    m_shareUtils->selectFile(TAssetFiles::newPath(QString()), extension, filter);
}

void TDeviceView::onImportSetup()
{
    const auto load = [this](const QString &path) { loadImportSetupFile(path); };
    if (isMrvType(stationType()))
        pickFile(QStringLiteral("bin"), tr("Binary Files (*.bin)"), load);
    else
        pickFile(QStringLiteral("txt"), tr("Text Files (*.txt)"), load);
}

void TDeviceView::prepareSetupForImport(QByteArray &bytes)
{
    Q_UNUSED(bytes)
}

void TDeviceView::loadImportSetupFile(QString path)
{
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    // Read as the bytes are: text mode would drop every CR, and CR is the station's own line end, so a file
    // written with CR alone would arrive as one line. The setup families split at CR and at LF themselves.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    file.close();
    // The pick left a copy of the user's file in the program's folder; the setup (and any password in it) is
    // not kept there once read.
    file.remove();
    prepareSetupForImport(bytes);
    QString error;
    QString limits;
    // Two texts come back with different weight: error explains why the file cannot be used and
    // ends the import, while limits tells of values that were adjusted and lets it continue.
    if (!m_station->isImportableSetupText(bytes, error, &limits)) {
        messageBox(error, TMessageDlg::WarningIcon, okText());
        return;
    }
    if (limits.isEmpty()) {
        checkImportSetup(bytes);
        return;
    }
    // Values held to their limits are told before the import goes on; the question that may follow waits
    // until this box has closed.
    QPointer<TDeviceView> self(this);
    messageBox(limits, TMessageDlg::WarningIcon, okText(), [self, bytes] {
        QTimer::singleShot(0, self, [self, bytes] {
            if (self)
                self->checkImportSetup(bytes);
        });
    });
}

void TDeviceView::checkImportSetup(QByteArray ba)
{
    m_importedSetup = ba;
    // An unsaved station without edits has nothing to protect, so the file is taken without a
    // question.
    if (!isSavedStation() && !m_station->isSetupChanged()) {
        confirmImportSetup();
        return;
    }
    // Kept in a member because the box's third button shows these lines later. No differences
    // means that the import changes nothing worth asking about.
    m_differences = m_station->getSetupDifferencesToText(ba);
    if (m_differences.isEmpty()) {
        confirmImportSetup();
        return;
    }
    messageBox(tr("This will replace the current setup in Quillmar with the selected setup. Continue with import?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), diffsButtonText(), this, SLOT(confirmImportSetup()),
               this, SLOT(cancelImportSetup()), this, SLOT(onShowDifferencesInReceivedSetup()), false);
}

void TDeviceView::onShowDifferencesInReceivedSetup()
{
    QString text;
    for (const QString &line : qAsConst(m_differences))
        text += line + QLatin1Char('\r');
    emit showSetupDifferences(text);
}

void TDeviceView::confirmImportSetup()
{
    importSetup(m_importedSetup);
    onImportSetupComplete();
}

void TDeviceView::importSetup(QByteArray ba)
{
    m_station->clearSensorMetaData();
    emit setupChanged(true);
    // A connected station with a known setup keeps that setup as the base of comparison. Otherwise
    // the file becomes the whole setup, and the validity flag is withdrawn because nothing is
    // known of the station to compare it with.
    if (ioConnected() && m_receivedSetupValid) {
        // The station's setup is known: the file's differences from it become pending changes.
        m_station->importSetupText(ba);
        emit setupChanged(false);
        return;
    }
    m_station->setSetupText(ba);
    emit setupLoaded();
    m_receivedSetupValid = false;
}

void TDeviceView::onImportSetupComplete()
{
    if (ioConnected()) {
        emit syncChanged();
    } else {
        // What the page showed of the station belongs to the setup that was replaced.
        if (!isSavedStation()) {
            m_station->setVersion(QString());
            emit versionChanged();
        }
        m_station->setStatus(QString());
        m_station->batteryStatus = QCoreApplication::translate("QObject", "Unknown");
        emit statusChanged();
        m_station->setCurrentData(QString());
        emit currentDataChanged();
        m_station->setTxStatus(QString());
        emit txStatusChanged();
        m_station->setRecentData({});
        if (TAppContext *context = TAppContext::instance())
            emit context->recentDataChanged();
        emit clearAllStatus();
    }
    if (!isSavedStation())
        return;
    // A name from the file is written to the list only if it fits there. If it does not,
    // refuseRecordRename has already put the old name back into the setup, which the tabs must be
    // told.
    const QString refused = refuseRecordRename();
    if (refused.isEmpty()) {
        if (TStationSettingsModel *model = stationModel())
            model->setName(m_station->getStationName());
        return;
    }
    emit setupChanged(false);
    messageBox(refused, TMessageDlg::WarningIcon, okText());
}

QString TDeviceView::refuseRecordRename()
{
    if (!isSavedStation())
        return QString();
    const TStationSettings rec = record();
    const QString name = m_station->getStationName().trimmed();
    QString why;
    if (name.isEmpty() || TStationSettings::isDefaultName(name)) {
        why = tr("Station name NOT changed: \"%1\" is no name for a saved station.").arg(name);
    } else {
        TStationSettingsModel *model = stationModel();
        // Row 0 is no list entry that could clash, and finding the station's own row means that
        // the name is unchanged. For an entry in row 3, a name found in row 5 is refused, while
        // one found in row 3 passes.
        const int row = model ? model->findStation(m_station->getStationName()) : -1;
        if (row >= 1 && row != rec.row)
            why = tr("Station name NOT changed to prevent duplicate in stations list.");
    }
    if (!why.isEmpty()) {
        qCDebug(lcDeviceView) << "Station name kept:" << rec.name << "not" << name;
        // The setup gets the record's name back, so station and list agree again. The returned
        // text is empty when nothing was refused.
        m_station->changeStationName(rec.name);
    }
    return why;
}

QString TDeviceView::diffsButtonText()
{
    if (TPlatformInfo::isiOS() || TPlatformInfo::isAndroid())
        return tr("Diffs...", "Very short abbreviation of view differences");
    return tr("View Diffs...", "Short abbreviation of view differences");
}

// ============================================================================================ setup export

void TDeviceView::checkInitiateExportSetup()
{
    onExportSetup();
}

void TDeviceView::onExportSetup()
{
    confirmExport([this] { writeSetupExport(); });
}

bool TDeviceView::setupCarriesSecrets()
{
    // A binary setup file is no text of setup lines: its family answers for it.
    return !isMrvType(stationType()) && carriesSecrets(m_station->getSetupCommands());
}

bool TDeviceView::carriesSecrets(const QByteArray &setupText)
{
    const QString text = QString::fromUtf8(setupText);
    // Masking changes the text only where it finds a secret value, so any difference from the
    // original means that the setup carries one.
    return TSecretMask::maskCommandText(text) != text;
}

void TDeviceView::confirmExport(const std::function<void()> &then)
{
    // The question is asked only when there is something to disclose. After No nothing is written.
    if (!setupCarriesSecrets()) {
        then();
        return;
    }
    messageBox(tr("The setup holds passwords or other secret values, and the exported file carries them readable "
                  "to anyone who gets it. Continue with export?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), then, {});
}

bool TDeviceView::writeSetupExport()
{
    const bool mrv = isMrvType(stationType());
    QByteArray bytes = m_station->getSetupCommands();
    // Only text setups get new line ends; in a binary file a byte of the same value is data and
    // must stay as it is.
    if (!mrv)
        bytes.replace('\r', '\n'); // one setting a line, ended by a line feed
    // The proposed name joins station, the translated word for setup and the current day, as in
    // River1_setup_yyyyMMdd with the day filled in.
    const QString base = QStringLiteral("%1_%2_%3").arg(setupFileStationName(), tr("setup"),
                                                        QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    const QString path = TFileExport::choosePath(base, mrv ? QStringLiteral(".bin") : QStringLiteral(".txt"),
                                                 mrv ? tr("BIN Files (*.bin)") : tr("TXT Files (*.txt)"));
    // An empty path means that the user closed the dialog. That is no failure, so the result is
    // true; false is kept for a file that could not be written.
    if (path.isEmpty())
        return true;
    qCDebug(lcDeviceView) << "Exporting setup to" << path;
    if (!TFileExport::writeFile(path, bytes)) {
        messageBox(tr("An error occurred saving the file. Is the destination write-protected?"),
                   TMessageDlg::ErrorIcon, okText());
        return false;
    }
    qCDebug(lcDeviceView) << "Setup export succeeded";
    TFileExport::shareOnMobile(path);
    return true;
}

QString TDeviceView::setupFileStationName() const
{
    // The setup's own name comes first, then the one the station reported, then the list's. A name
    // of nothing but spaces counts as empty, since it would give a file name without a station.
    QString name = m_station->getStationName();
    if (name.trimmed().isEmpty())
        name = m_station->reportedStationName;
    if (name.trimmed().isEmpty())
        name = record().name;
    return name;
}

// ============================================================================================ companion software

void TDeviceView::sendSetupToCorvane3()
{
    QObject *corvane3 = TPageLookup::contextObject(QStringLiteral("corvane3"), this);
    if (!corvane3)
        return;
    const auto send = [corvane3](bool update) {
        QMetaObject::invokeMethod(corvane3, "sendSetup", Q_ARG(bool, update));
    };
    // Without a pending change the setup is simply sent. With one, Yes asks for an update of the
    // station, No sends without it, and Cancel sends nothing.
    if (!corvane3->property("pending").toBool()) {
        send(false);
        return;
    }
    // The object belongs to the QML context and not to this page, so it may be gone when the box
    // is answered.
    QPointer<QObject> guard(corvane3);
    messageBox(tr("Should Corvane 3 net generate a command to update the station to this configuration?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), tr("Cancel"),
               [guard, send] { if (guard) send(true); }, [guard, send] { if (guard) send(false); }, {}, true);
}

// ============================================================================================ header buttons

void TDeviceView::onHeaderButton1Clicked()
{
    if (ioConnected()) {
        // The disconnect waits for a running log download only if its question took the step over;
        // otherwise it is checked at once. Passing false marks this as no leave, so No keeps both
        // link and download.
        if (!stopLogDownloadFirst([this] { checkDisconnect(); }, false))
            checkDisconnect();
    } else
        checkInitiateConnect();
}

void TDeviceView::onHeaderButton2Clicked()
{
    if (!ioConnected()) {
        messageBox(tr("Connect to station %1?").arg(record().name), TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
                   QString(), this, SLOT(onHeaderButton1Clicked()));
        return;
    }
    // With matching setups the one thing left to put right is a stopped recording; if the station
    // records, the button does nothing. In any other state, unknown or changed, it offers to send
    // the setup, and after No to get it.
    if (m_receivedSetupValid && !m_station->isSetupChanged()) {
        if (!isRecording())
            checkStartRecording();
        return;
    }
    getInSync();
}

void TDeviceView::checkInitiateConnect()
{
    // Only the station's own Wi-Fi needs this test: the device must have joined that network
    // first, or the attempt could not reach the station. Other kinds of link go straight on.
    if (record().connectSettings.connectType == TConnectSettings::StationWiFi
        && !TLinkEndpoints::isConnectedToStationWiFi()) {
        messageBox(tr("Please check your device's Wi-Fi settings and connect to the station's Wi-Fi network first. "
                      "The name of the network will include the station name."),
                   TMessageDlg::WarningIcon, okText());
        return;
    }
    initiateConnect();
}
