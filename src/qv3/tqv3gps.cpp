#include "tqv3gps.h"

#include "apphelpers.h"
#include "tappcontext.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tnondefaultsstation.h"
#include "tnumberinput.h"
#include "tpagelookup.h"
#include "tqv3.h"

namespace {
const QString kOffsetKey = QStringLiteral("LOCAL TIME OFFSET");
const QString kSignalMarker = QStringLiteral("Signal Quality (SatID/Signal CNo): ");
}

TQv3Gps::TQv3Gps(QQuickItem *parent)
    : QQuickItem(parent)
{
    TAppContext *context = TAppContext::instance();
    m_station = context ? context->station() : nullptr;
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView(this));
    m_cmdClient = TPageLookup::cmdClient();

    if (m_deviceView) {
        connect(m_deviceView, &TDeviceView::setupLoaded, this, &TQv3Gps::detailChanged);
        connect(this, &TQv3Gps::setupChanged, m_deviceView,
                qOverload<bool>(&TDeviceView::onSetupChanged));
    }
    connect(this, &TQv3Gps::setupChanged, this, &TQv3Gps::detailChanged);
    if (context)
        connect(context, &TAppContext::updateCurrentView, this, &TQv3Gps::onUpdateCurrentView);

    m_refreshAfterSync.setSingleShot(true);
    m_refreshAfterSync.setInterval(kRefreshAfterSyncMs);
    connect(&m_refreshAfterSync, &QTimer::timeout, this, &TQv3Gps::onRefreshStatus);

    m_gpsStatus = tr("Disconnected");
    emit detailChanged();
}

TQv3Gps::~TQv3Gps()
{
    // The command dialog was kept up, and the link held, for the refresh that now never comes.
    if (m_refreshAfterSync.isActive() && m_cmdClient)
        m_cmdClient->setActive(false);
    if (m_cmdClient)
        m_cmdClient->releaseLink(this);
}

void TQv3Gps::componentComplete()
{
    QQuickItem::componentComplete();
    QTimer::singleShot(kActivateDelayMs, this, &TQv3Gps::onActivated);
}

bool TQv3Gps::isLinkUp() const
{
    if (m_deviceView)
        return m_deviceView->ioConnected();
    TAppContext *context = TAppContext::instance();
    TIOClient *io = context ? context->ioClient() : nullptr;
    return io && io->isConnected();
}

// --- Properties -------------------------------------------------------------------------------------------

QString TQv3Gps::localTimeOffset() const
{
    // The program's value: an edit shows at once, not the value the station last reported.
    auto *station = dynamic_cast<TNonDefaultsStation *>(m_station);
    return station ? station->setup->value(kOffsetKey) : QString();
}

void TQv3Gps::setLocalTimeOffset(const QString &text)
{
    const TNumberInput minutes = TNumberInput::whole(text, -kMaxOffsetMinutes, kMaxOffsetMinutes);
    // A slip of the keyboard must not move the station's clock to UTC.
    if (refusedNumber(minutes)) {
        emit detailChanged(); // the field shows the kept offset again
        return;
    }
    auto *station = dynamic_cast<TNonDefaultsStation *>(m_station);
    if (station && station->setSetupValue(kOffsetKey, minutes.text()))
        emit setupChanged(false);
    emit detailChanged();
}

void TQv3Gps::setGpsStatus(const QString &text)
{
    m_gpsStatus = text;
    emit detailChanged();
}

int TQv3Gps::getSatId(int idx) const
{
    return idx >= 0 && idx < m_satellites.size() ? m_satellites.at(idx).satId : -1;
}

int TQv3Gps::getSatCNo(int idx) const
{
    return idx >= 0 && idx < m_satellites.size() ? m_satellites.at(idx).cNo : -1;
}

// --- Parsing ------------------------------------------------------------------------------------------------

QList<TGpsSatSignal> TQv3Gps::parseSignalQuality(const QString &reply, bool *wellFormed, QString *pairText)
{
    QList<TGpsSatSignal> satellites;
    if (wellFormed)
        *wellFormed = true;
    const int marker = reply.indexOf(kSignalMarker);
    if (reply.isEmpty() || marker < 0)
        return satellites;
    QString pairs = TStation::readLineAt(reply, marker + kSignalMarker.size());
    const int at = pairs.indexOf(QLatin1String(" at "));
    if (at >= 0)
        pairs.truncate(at);
    int pieceCount = 0;
    if (!pairs.isEmpty() && pairs.contains(QLatin1Char('/'))) {
        const QStringList pieces = pairs.split(QLatin1Char(' '));
        pieceCount = pieces.size();
        for (const QString &piece : pieces) {
            const QStringList parts = piece.split(QLatin1Char('/'));
            if (parts.size() != 2)
                continue;
            TGpsSatSignal sat;
            sat.satId = parts.at(0).toInt(); // not a number: 0
            sat.cNo = parts.at(1).toInt();
            satellites << sat;
        }
    }
    if (wellFormed)
        *wellFormed = !satellites.isEmpty() && satellites.size() >= pieceCount;
    if (pairText)
        *pairText = pairs;
    return satellites;
}

// --- Commands ---------------------------------------------------------------------------------------------

void TQv3Gps::releaseReceivers()
{
    if (m_cmdClient) {
        m_cmdClient->disconnectReceivers();
        // The pause between a sync and its refresh is over.
        m_cmdClient->releaseLink(this);
    }
}

void TQv3Gps::send(const QString &command, const QString &statusText, const char *completeSlot)
{
    if (!m_cmdClient)
        return;
    m_cmdClient->connectReceiver(this, completeSlot, SLOT(onCommandError(QString)), SLOT(onCommandTimeout(QString)),
                                 SLOT(onCommandCancel()));
    // Inside the pause after a sync the link is this page's (its hold token): elsewhere as any command.
    m_cmdClient->sendCommandFor(this, command, statusText, true, true, true);
}

void TQv3Gps::onActivated()
{
    if (isLinkUp())
        onRefreshStatus();
}

void TQv3Gps::onUpdateCurrentView()
{
    if (isVisible() && isLinkUp())
        onRefreshStatus();
}

void TQv3Gps::onRefreshStatus()
{
    qCDebug(lcQv3Station) << "Initiating refresh status";
    send(QStringLiteral("!STATUS GPS"), tr("Refreshing status..."), SLOT(onRefreshStatusComplete(QString)));
}

void TQv3Gps::onRefreshStatusComplete(QString result)
{
    releaseReceivers();
    m_satellites.clear();
    emit detailChanged();
    bool wellFormed = true;
    QString pairs;
    m_satellites = parseSignalQuality(result, &wellFormed, &pairs);
    if (!wellFormed)
        qCDebug(lcQv3Station).noquote() << "Unexpected format of signal quality string: " + pairs;
    setGpsStatus(result);
}

void TQv3Gps::onStartGpsSync()
{
    qCDebug(lcQv3Station) << "Initiating GPS sync";
    send(QStringLiteral("!GPS SYNC"), tr("Starting sync..."), SLOT(onSyncGpsComplete(QString)));
}

void TQv3Gps::onSyncGpsComplete(QString result)
{
    releaseReceivers();
    // A station that turns the sync down (no receiver, an older firmware) starts none: the user is told in the
    // station's words, and there is nothing to wait for.
    const QString refusal = TDeviceView::rebootRefusal(result);
    if (!refusal.isEmpty()) {
        qCDebug(lcQv3Station).noquote() << "GPS sync refused:" << refusal;
        messageBox(refusal, TMessageDlg::ErrorIcon, tr("OK"));
        return;
    }
    // The station needs a moment before its status shows the sync; the dialog stays up meanwhile, and the link
    // stays this page's until the refresh has its result, so no other command takes the pause.
    if (m_cmdClient) {
        m_cmdClient->holdLink(this);
        m_cmdClient->setActive(true);
    }
    m_refreshAfterSync.start();
}

void TQv3Gps::onCommandError(QString result)
{
    releaseReceivers();
    qCDebug(lcQv3Station).noquote() << result;
    messageBox(result, TMessageDlg::ErrorIcon, tr("OK"));
}

void TQv3Gps::onCommandTimeout(QString result)
{
    releaseReceivers();
    messageBox(result, TMessageDlg::ErrorIcon, tr("OK"));
}

void TQv3Gps::onCommandCancel()
{
    releaseReceivers();
    qCDebug(lcQv3Station) << "User canceled command";
}
