#include "tconnectview.h"

#include <QCoreApplication>

#include "apphelpers.h"
#include "dbjson.h"
#include "tappcontext.h"
#include "tappsettings.h"
#include "tassetfiles.h"
#include "tfolders.h"
#include "tlinkendpoints.h"
#include "tplatforminfo.h"
#include "tassetfiles.h"
#include "tbleserialscanner.h"
#include "tioclient.h"
#include "trirovazidenamefetch.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tshareutils.h"
#include "tstationsdatabase.h"
#include "tstationsfilelimits.h"
#include "tstationsettings.h"
#include "tstationsettingsmodel.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <QUrl>

namespace {
Q_LOGGING_CATEGORY(lcConnectView, "quillmar.db")

TStationSettingsModel *g_defaultModel = nullptr;
TIOClient *g_defaultIOClient = nullptr;
TConnectView::ScannerFactory g_scannerFactory;
TConnectView::SaveDialog g_saveDialog;

const QString kAddTile = QStringLiteral("qrc:///Images/AddNewImage.jpg");

QObject *contextObject(const QObject *item, const char *name)
{
    QQmlContext *ctx = QQmlEngine::contextForObject(item);
    if (!ctx)
        return nullptr;
    return ctx->contextProperty(QLatin1String(name)).value<QObject *>();
}
} // namespace

// ------------------------------------------------------------------------------------------ construction

void TConnectView::setDefaultStationModel(TStationSettingsModel *model) { g_defaultModel = model; }
void TConnectView::setDefaultIOClient(TIOClient *client) { g_defaultIOClient = client; }
void TConnectView::setScannerFactory(const ScannerFactory &factory) { g_scannerFactory = factory; }
void TConnectView::setSaveDialog(const SaveDialog &dialog) { g_saveDialog = dialog; }

TConnectView::TConnectView(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_model = g_defaultModel ? g_defaultModel : TStationSettingsModel::global();
    m_ioClient = g_defaultIOClient;
    if (!m_ioClient)
        m_ioClient = TIOClient::shared();
    m_shareUtils = new TShareUtils(this);
    m_database = new TStationsDatabase(this);
    m_scanner = g_scannerFactory ? g_scannerFactory(this) : new TBleSerialScanner(this);

    if (m_model) {
        connect(m_model, &TStationSettingsModel::settingsChanged, this, &TConnectView::settingsChanged);
        connect(m_model, &TStationSettingsModel::settingsChanged, this, &TConnectView::connectTypesChanged);
        // Whatever made another station current (a selection, a removal, a save under a new name, an
        // import), the documents re-read every field, also the one the user is typing in.
        m_shownRow = m_model->currentStation().row;
        m_shownId = m_model->currentStation().id;
        connect(m_model, &TStationSettingsModel::settingsChanged, this, [this] {
            const TStationSettings &r = m_model->currentStation();
            if (r.row == m_shownRow && r.id == m_shownId)
                return;
            m_shownRow = r.row;
            m_shownId = r.id;
            emit currentRecordChanged();
        });
    }
    connect(this, &TConnectView::settingsChanged, this, &TConnectView::enableConnectChanged);
    connect(this, &TConnectView::wifiTimerChanged, this, &TConnectView::enableConnectChanged);
    connect(this, &TConnectView::connectTypesChanged, this, &TConnectView::onConnectTypesChanged);
    if (m_scanner) {
        connect(m_scanner, SIGNAL(scanCanceled()), this, SLOT(onBleScanCanceled()));
        connect(m_scanner, SIGNAL(scanCompleted()), this, SLOT(onBleScanCompleted()));
        connect(m_scanner, SIGNAL(error(int)), this, SLOT(onBleScanError(int)));
    }
    if (TAppContext *context = TAppContext::instance())
        connect(context, &TAppContext::aboutToExitApp, this, &TConnectView::onAboutToExitApp);
    if (m_ioClient) {
        m_nameFetch = new TRirovazideNameFetch(m_ioClient, this);
        connect(m_nameFetch, &TRirovazideNameFetch::activeChanged, this, &TConnectView::setRedirUpdateActive);
        connect(m_nameFetch, &TRirovazideNameFetch::namesReceived, this, &TConnectView::onRirovazideNames);
        connect(m_nameFetch, &TRirovazideNameFetch::failed, this, &TConnectView::onRirovazideFailed);
    }
}

TConnectView::~TConnectView()
{
    if (m_nameFetch)
        m_nameFetch->reset();
    delete m_scanner;
}

void TConnectView::componentComplete()
{
    QQuickItem::componentComplete();
    // A stations database that could not be read or brought up to date is the user's business, not only the
    // log's: said once, when the first screen is up.
    const QString problem = TStationsDatabase::takeStartupProblem();
    if (!problem.isEmpty())
        QTimer::singleShot(0, this, [this, problem] { showError(problem); });
    // The menu and the companion link are context properties of the page's engine.
    if (QObject *menu = contextObject(this, "appMenu"))
        connect(menu, SIGNAL(selectMenuItem(QString, QString)), this, SLOT(onSelectMenuItem(QString, QString)));
    QObject *corvane3 = contextObject(this, "corvane3");
    if (corvane3)
        connect(corvane3, SIGNAL(changeStationType(QString)), this, SLOT(checkChangeStationType(QString)));
    if (connectType() == QLatin1String("BLE") && !bleScanActive()) {
        QPointer<QObject> link = corvane3;
        QTimer::singleShot(800, this, [this, link] {
            if (!link || !link->property("pending").toBool())
                onStartStopBleScan();
        });
    }
    if (corvane3)
        QMetaObject::invokeMethod(corvane3, "setConnectViewActive", Q_ARG(bool, true));
}

// ----------------------------------------------------------------------------------------------- record

#define RECORD (m_model ? m_model->currentStation() : TStationSettings())

QString TConnectView::name() const { return RECORD.name; }
QString TConnectView::stationType() const { return RECORD.stationType; }
QStringList TConnectView::stationTypes() const { return TStationSettings::stationTypes(); }
QString TConnectView::tcpipHost() const { return RECORD.connectSettings.tcpipHost; }
int TConnectView::tcpipPort() const { return RECORD.connectSettings.tcpipPort; }
QString TConnectView::redirUserName() const { return RECORD.connectSettings.redirUserName; }
QString TConnectView::redirPassword() const
{
    // The keyring is asked only for a record that connects through the relay (its password field is in use);
    // for any other the field stays disabled and empty, so showing the page never waits on a keyring. Every
    // change of the connect type refreshes the field.
    const TConnectSettings cs = RECORD.connectSettings;
    if (cs.connectType != TConnectSettings::Rirovazide && !cs.redirPassword.isFetched())
        return QString();
    return cs.redirPassword.text();
}
QString TConnectView::redirStationName() const { return RECORD.connectSettings.redirStationName; }
QString TConnectView::serialPort() const { return RECORD.connectSettings.serialPort; }
QString TConnectView::usbDevice() const { return RECORD.connectSettings.usbDevice; }
bool TConnectView::getSetupOnConnect() const { return RECORD.getSetupOnConnect; }
bool TConnectView::getRecentDataOnConnect() const { return RECORD.getRecentDataOnConnect; }
QString TConnectView::notes() const { return RECORD.notes; }

bool TConnectView::isRemote() const
{
    const QString t = RECORD.connectSettings.connectType;
    return t == QLatin1String("TCP/IP") || t == QLatin1String("Rirovazide");
}

bool TConnectView::isPlaceholderSelected() const
{
    return getIndex() == 0 || TStationSettings::isDefaultName(name());
}

#define WRITE_THROUGH(setter, value) \
    do {                             \
        if (!m_model)                \
            return;                  \
        m_model->setter(value);      \
        emit settingsChanged();      \
    } while (false)

void TConnectView::setStationType(const QString &t)
{
    if (!m_model)
        return;
    m_model->setStationType(t);
    emit settingsChanged();
    emit m_model->settingsChanged();
}
void TConnectView::setImageSource(const QString &s) { WRITE_THROUGH(setImageSource, s); }
void TConnectView::setTcpipHost(const QString &h) { WRITE_THROUGH(setTcpipHost, h); }
void TConnectView::setTcpipPort(int p) { WRITE_THROUGH(setTcpipPort, p); }
void TConnectView::setRedirUserName(const QString &s)
{
    if (!refusedRelayText(s))
        WRITE_THROUGH(setRedirUserName, s);
}

void TConnectView::setRedirPassword(const QString &s)
{
    if (!refusedRelayText(s))
        WRITE_THROUGH(setRedirPassword, s);
}

bool TConnectView::refusedRelayText(const QString &s)
{
    // The relay's login line carries printable ASCII only: another character is refused with a word, never
    // left out (an account with a letter dropped is another account, or none).
    for (const QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
            emit settingsChanged(); // the field shows the stored text again
            showWarning(tr("The Rirovazide user name and password take printable ASCII characters only (blank "
                           "to ~). The text was not changed."));
            return true;
        }
    }
    return false;
}
void TConnectView::setRedirStationName(const QString &s) { WRITE_THROUGH(setRedirStationName, s); }
void TConnectView::setSerialPort(const QString &s) { WRITE_THROUGH(setSerialPort, s); }
void TConnectView::setUsbDevice(const QString &s) { WRITE_THROUGH(setUsbDevice, s); }
void TConnectView::setGetSetupOnConnect(bool on) { WRITE_THROUGH(setGetSetupOnConnect, on); }
void TConnectView::setGetRecentDataOnConnect(bool on) { WRITE_THROUGH(setGetRecentDataOnConnect, on); }
void TConnectView::setNotes(const QString &s) { WRITE_THROUGH(setNotes, s); }
void TConnectView::setPics(const QStringList &p) { WRITE_THROUGH(setPics, p); }

void TConnectView::setRedirStationNames(const QStringList &names)
{
    if (names == m_redirStationNames)
        return;
    m_redirStationNames = names;
    emit redirStationNamesChanged();
}

void TConnectView::setRedirUpdateActive(bool active)
{
    if (active == m_redirUpdateActive)
        return;
    m_redirUpdateActive = active;
    emit redirUpdateActiveChanged();
}

QString TConnectView::lastStation() const
{
    const auto settings = TAppSettings::scopedSettings();
    return settings->value(QStringLiteral("Connect/StationName"), QString()).toString();
}

// --------------------------------------------------------------------------------------------- renaming

// A name a station may have: not empty, and no control characters (a stations file could not carry it).
static bool isUsableStationName(const QString &n)
{
    return !n.trimmed().isEmpty() && !hasControlCharacter(n);
}

QString TConnectView::stationNameRefusal(const QString &n) const
{
    if (!isUsableStationName(n))
        return tr("Please give the station a name without control characters.");
    // The MRV logger makes file names of its name; the other families keep printable ASCII. The field takes
    // whatever is typed, so a longer name or another character is refused here, never cut or left out.
    const bool mrv = m_model && m_model->isMRV();
    const int most = mrv ? 40 : 47;
    static const QRegularExpression mrvRefused(QStringLiteral("[\\\\/:*?\"<>|&']"));
    static const QRegularExpression notAscii(QStringLiteral("[^ -~]"));
    if (n.size() > most || n.contains(mrv ? mrvRefused : notAscii)) {
        if (mrv)
            return tr("A station name may hold at most %1 characters and none of these: %2")
                .arg(most)
                .arg(QStringLiteral("\\ / : * ? \" < > | & '"));
        return tr("A station name may hold at most %1 characters, all of them printable ASCII (blank to ~).")
            .arg(most);
    }
    return QString();
}

void TConnectView::setName(const QString &n)
{
    if (!m_model || n == name())
        return;
    const QString refusal = stationNameRefusal(n);
    if (!refusal.isEmpty()) {
        emit settingsChanged(); // the text field shows the stored name again
        showWarning(refusal);
        return;
    }
    const int found = m_model->findStation(n);
    if (!TStationSettings::isDefaultName(n) && (found == -1 || found == getIndex())) {
        m_model->setName(n);
        emit settingsChanged();
        return;
    }
    emit settingsChanged(); // the text field shows the stored name again
    showWarning(tr("A station named \"%1\" already exists. Please name the station using a unique name.").arg(n));
}

void TConnectView::checkCopyToNew(const QString &newStationName)
{
    if (!m_model)
        return;
    commitEdits(); // the copy takes what the user has typed
    const QString refusal = stationNameRefusal(newStationName);
    if (!refusal.isEmpty()) {
        showWarning(refusal);
        return;
    }
    if (m_model->findStation(newStationName) == -1 && !TStationSettings::isDefaultName(newStationName)) {
        qCDebug(lcConnectView) << "Creating new station" << newStationName << "from" << name();
        m_model->saveStationAs(newStationName);
        emit selectedStationChanged();
        return;
    }
    showWarning(tr("A station named \"%1\" already exists. Please name the station using a unique name.")
                    .arg(newStationName));
}

// ------------------------------------------------------------------------------------------ station type

void TConnectView::checkChangeStationType(const QString &type)
{
    if (!m_model || type == stationType())
        return;
    m_pendingStationType = type;
    // Only the scratch row goes without asking: a stored station that came with a name like the placeholder's
    // (from a stations file) has a setup of its own to lose.
    if (isPlaceholder()) {
        changeStationType();
        return;
    }
    messageBox(tr("Changing the station type will delete the station setup associated with this entry! Continue "
                  "with type change?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), [this] { changeStationType(); },
               [this] { emit settingsChanged(); });
}

void TConnectView::changeStationType()
{
    if (!m_model || m_pendingStationType.isEmpty())
        return;
    const QString type = m_pendingStationType;
    // Whether the station still carries the old type's proposed name, decided before the type changes.
    const bool defaultName = name() == TStationSettingsModel::defaultStationName(stationType());
    // Type, default picture, no setup, no pending changes, no metadata: one step of the model, which
    // deletes the old picture files only once the database has taken the change.
    if (!m_model->changeStationType(type)) {
        emit settingsChanged(); // the type list shows the stored type again
        showError(m_model->lastErrorText());
        return;
    }
    if (defaultName)
        setName(TStationSettingsModel::defaultStationName(type));
    if (isPlaceholder())
        m_model->setConnectType(TStationSettings::defaultConnectTypeFor(type));
    emit settingsChanged();
    emit connectTypesChanged();
    emit stationTypeChanged();
}

void TConnectView::updateDefaultStationName(const QString &s)
{
    if (name() == TStationSettingsModel::defaultStationName(stationType()))
        setName(TStationSettingsModel::defaultStationName(s));
}

QString TConnectView::getDefaultImageSource(const QString &s) const
{
    return TStationSettingsModel::defaultImageSource(s);
}

// ------------------------------------------------------------------------------------------ connect type

QString TConnectView::connectType() const
{
    return QCoreApplication::translate("TConnectSettings", RECORD.connectSettings.connectType.toUtf8().constData());
}

QStringList TConnectView::connectTypes() const
{
    QStringList list;
    if (!m_model)
        return list;
    for (const QString &t : m_model->allowedConnectTypes())
        list << QCoreApplication::translate("TConnectSettings", t.toUtf8().constData());
    return list;
}

void TConnectView::setConnectType(const QString &t)
{
    if (!m_model)
        return;
    for (const QString &a : m_model->allowedConnectTypes()) {
        const QString translated = QCoreApplication::translate("TConnectSettings", a.toUtf8().constData());
        if (t.compare(a, Qt::CaseInsensitive) == 0 || t.compare(translated, Qt::CaseInsensitive) == 0) {
            m_model->setConnectType(a);
            return;
        }
    }
}

void TConnectView::onConnectTypesChanged()
{
    const QStringList types = connectTypes();
    if (!types.isEmpty() && !types.contains(connectType()))
        setConnectType(types.first());
}

bool TConnectView::enableConnect() const
{
    const TStationSettings r = RECORD;
    const QString t = r.connectSettings.connectType;
    if (t == QLatin1String("Rirovazide"))
        return !r.connectSettings.redirUserName.isEmpty() && !r.connectSettings.redirStationName.isEmpty();
    if (t == QLatin1String("Serial") || t == QLatin1String("Modem"))
        return TPlatformInfo::isMobile() ? false : !r.connectSettings.serialPort.isEmpty();
    if (t == QLatin1String("USB"))
        return TPlatformInfo::isMobile() ? false : !r.connectSettings.usbDevice.isEmpty();
    if (t == QLatin1String("Station Wi-Fi"))
        return TLinkEndpoints::isConnectedToStationWiFi();
    if (t == QLatin1String("TCP/IP"))
        return !r.connectSettings.tcpipHost.isEmpty() && r.connectSettings.tcpipPort >= 0
               && r.connectSettings.tcpipPort <= 65535;
    if (t == QLatin1String("BLE"))
        return !bleDeviceName().isEmpty();
    return true;
}

// ---------------------------------------------------------------------------------------------- list ops

void TConnectView::select()
{
    if (m_model)
        m_model->select();
}

void TConnectView::selectStation(int idx)
{
    if (!m_model)
        return;
    // A field being typed in belongs to the station selected so far: its text goes there first.
    commitEdits();
    m_model->setCurrentStation(idx);
    emit selectedStationChanged();
}

void TConnectView::addStation()
{
    if (m_model)
        m_model->addStation();
}

int TConnectView::getIndex() const
{
    return m_model ? m_model->currentStation().row : -1;
}

void TConnectView::shiftStations(int idx1, int idx2)
{
    if (m_model && idx1 != idx2)
        m_model->shiftStations(idx1, idx2);
}

void TConnectView::checkRemoveStation(int idx)
{
    // Row 0 is the placeholder for a new station: there is nothing to remove.
    if (!m_model || idx <= 0 || idx >= m_model->rowCount())
        return;
    m_pendingRemoveIndex = idx;
    messageBox(tr("Are you sure you want to delete station \"%1\" and all its settings (this action cannot be undone)?")
                   .arg(m_model->getName(idx)),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), [this] { removeStation(); }, std::function<void()>());
}

void TConnectView::removeStation()
{
    if (!m_model || m_pendingRemoveIndex <= 0 || m_pendingRemoveIndex >= m_model->rowCount())
        return;
    // The model removes the row with its pending changes and metadata in one step (every type: a later
    // station may receive this id again), deletes the picture files once that has committed and makes the
    // station that took the row's place current.
    const int idx = m_pendingRemoveIndex;
    m_pendingRemoveIndex = -1;
    if (!m_model->removeStation(idx)) {
        showError(m_model->lastErrorText());
        return;
    }
    emit settingsChanged();
    emit selectedStationChanged();
}

// --------------------------------------------------------------------------------------------------- BLE

QStringList TConnectView::foundDevices() const
{
    QStringList found;
    if (m_scanner)
        QMetaObject::invokeMethod(m_scanner, "foundDevices", Qt::DirectConnection, Q_RETURN_ARG(QStringList, found));
    return found;
}

QString TConnectView::bleDeviceName() const
{
    const QStringList parts = RECORD.connectSettings.bleDevice.split(QLatin1Char(';'));
    return parts.size() >= 2 ? parts.at(1) : QString();
}

QString TConnectView::bleDevice() const { return bleDeviceName(); }

void TConnectView::setBleDevice(const QString &n)
{
    if (!m_scanner || !m_model)
        return;
    for (const QString &entry : foundDevices()) {
        if (entry.endsWith(n)) {
            m_model->setBleDevice(entry);
            emit settingsChanged();
            return;
        }
    }
}

QStringList TConnectView::bleDevices() const
{
    QStringList names;
    for (const QString &entry : foundDevices()) {
        const int semi = entry.indexOf(QLatin1Char(';'));
        names << (semi >= 0 ? entry.mid(semi + 1) : entry);
    }
    const QString d = bleDeviceName();
    // A stored station always offers its remembered device, whatever it is called.
    if (!d.isEmpty() && !names.contains(d) && (getIndex() != 0 || names.isEmpty()))
        names << d;
    return names;
}

bool TConnectView::bleScanActive() const
{
    return m_scanner && m_scanner->property("scanning").toBool();
}

void TConnectView::onStartStopBleScan()
{
    if (!m_scanner)
        return;
    const bool scanning = bleScanActive();
    if (!scanning && RECORD.connectSettings.connectType != QLatin1String("BLE"))
        return;
    if (!scanning)
        setBleScanNote(QString());
    QMetaObject::invokeMethod(m_scanner, scanning ? "stopScan" : "startScan", Qt::DirectConnection);
    emit bleScanActiveChanged();
}

void TConnectView::setBleScanNote(const QString &note)
{
    if (m_bleScanNote == note)
        return;
    m_bleScanNote = note;
    emit bleScanNoteChanged();
}

void TConnectView::onBleScanCanceled()
{
    emit bleScanActiveChanged();
}

void TConnectView::onBleScanCompleted()
{
    setBleScanNote(QString());
    emit bleScanActiveChanged();
    const QStringList found = foundDevices();
    if (m_model)
        m_model->keepScannedBleDevice(found);
    if (m_model && bleDeviceName().isEmpty() && !found.isEmpty())
        m_model->setBleDevice(found.first());
    emit settingsChanged();
    emit bleScanCompleted();
    emit enableConnectChanged();
}

void TConnectView::onBleScanError(int result)
{
    emit bleScanActiveChanged();
    if (m_model)
        m_model->keepScannedBleDevice(foundDevices());
    if (result == TBleSerialScanner::NoAdapter) {
        // A desktop without Bluetooth: stated in the scan line at every start, never a box to close.
        setBleScanNote(tr("No Bluetooth adapter on this computer"));
        return;
    }
    QString text = tr("Unable to scan for stations: ");
    if (result == 1)
        text += tr("Please enable Bluetooth in system settings.");
    else if (result == 2)
        text += tr("This PC/phone/tablet does not appear to support Bluetooth!");
    else
        text += tr("Please verify Bluetooth is enabled and device is in-range.");
    if (!m_unacknowledgedBleScanError) {
        m_unacknowledgedBleScanError = true;
        emit unacknowledgedBleScanErrorChanged();
    }
    messageBox(text, TMessageDlg::WarningIcon, tr("OK"), [this] { onAcknowledgeError(); });
}

void TConnectView::onAcknowledgeError()
{
    if (!m_unacknowledgedBleScanError)
        return;
    m_unacknowledgedBleScanError = false;
    emit unacknowledgedBleScanErrorChanged();
}

void TConnectView::commitEdits()
{
    m_portRefused = false;
    emit flushEdits();
}

bool TConnectView::setPortText(const QString &text)
{
    bool ok = false;
    const uint port = text.trimmed().toUInt(&ok);
    if (ok && port <= 65535) {
        m_portRefused = false;
        if (int(port) != tcpipPort())
            setTcpipPort(int(port));
        return true;
    }
    // Never a shortened or wrapped number: the station keeps the port it had, and the user is told.
    m_portRefused = true;
    showWarning(tr("\"%1\" is not an IP port: a port is a number from 0 to 65535. The port stays %2.")
                    .arg(text)
                    .arg(tcpipPort()));
    return false;
}

void TConnectView::onAboutToExitApp()
{
    commitEdits(); // text typed and not yet confirmed is kept
    if (!m_scanner)
        return;
    if (bleScanActive())
        QMetaObject::invokeMethod(m_scanner, "stopScan", Qt::DirectConnection);
    delete m_scanner;
    m_scanner = nullptr;
}

// ------------------------------------------------------------------------------------ Rirovazide names

bool TConnectView::relayReady()
{
    if (TLinkEndpoints::isRelayConfigured())
        return true;
    showError(tr("The Rirovazide relay host is not set. Please enter it in Options first."));
    return false;
}

void TConnectView::onBtnGetStationNames()
{
    if (!m_nameFetch)
        return;
    if (!redirUpdateActive() && !relayReady())
        return;
    // A second press while a fetch runs ends it.
    if (!redirUpdateActive())
        m_fetchStationId = m_model ? m_model->currentStationId() : -1;
    m_nameFetch->toggle(redirUserName(), redirPassword());
}

// The fetch object takes the replies off the I/O client itself; this slot stays for the pages that name it.
void TConnectView::onRirovazideResponse()
{
}

void TConnectView::onRirovazideError(const QString &result)
{
    // The I/O client's own text goes only to the log; the user gets one plain message for every failure.
    qCDebug(lcConnectView).noquote() << "Error on Rirovazide update: " + result;
    messageBox(tr("Failed logging into the Rirovazide service. Is your user name and password correct?"),
               TMessageDlg::ErrorIcon, tr("OK"));
    resetRirovazideUpdate();
}

void TConnectView::onRirovazideFailed(TRirovazideNameFetch::Failure failure, TRirovazideNameFetch::Step step,
                                      const QString &ioError)
{
    qCDebug(lcConnectView).noquote() << "Error on Rirovazide update at" << step << failure << ioError;
    messageBox(relayFailureText(failure, ioError, m_nameFetch ? m_nameFetch->stepTimeoutMs() : 0),
               TMessageDlg::ErrorIcon, tr("OK"));
    resetRirovazideUpdate();
}

// The password is blamed only when the relay refused the account: a link that failed or a relay that went
// quiet says so, so that the user does not retype a password that was right.
QString TConnectView::relayFailureText(TRirovazideNameFetch::Failure failure, const QString &ioError, int timeoutMs)
{
    using F = TRirovazideNameFetch::Failure;
    const int seconds = (timeoutMs + 999) / 1000;
    switch (failure) {
    case F::BadAccount:
        return tr("The Rirovazide user name or password contains characters that cannot be sent. Nothing was sent.");
    case F::LinkFailed:
        return tr("Could not connect to the Rirovazide service: %1").arg(ioError);
    case F::LinkTimedOut:
        return tr("Could not connect to the Rirovazide service within %n second(s).", nullptr, seconds);
    case F::LinkLost:
        return tr("The link to the Rirovazide service ended before the station names arrived: %1").arg(ioError);
    case F::NoGreeting:
        return tr("The Rirovazide service did not greet within %n second(s); the login was not sent.", nullptr,
                  seconds);
    case F::NoAnswer:
        return tr("The Rirovazide service did not answer the login within %n second(s).", nullptr, seconds);
    case F::LoginRefused:
        break;
    }
    return tr("Failed logging into the Rirovazide service. Is your user name and password correct?");
}

void TConnectView::onRirovazideNames(const QStringList &names)
{
    setRedirStationNames(names);
    // The names belong to the account of the station they were fetched for: one the user has switched to since
    // keeps its own relay station name.
    if (!m_model || m_model->currentStationId() != m_fetchStationId)
        return;
    const QString chosen = TRirovazideNameFetch::chooseStationName(redirStationName(), names);
    if (chosen != redirStationName()) {
        m_model->setRedirStationName(chosen);
        emit settingsChanged();
    }
}

void TConnectView::resetRirovazideUpdate()
{
    if (m_nameFetch)
        m_nameFetch->reset();
    setRedirUpdateActive(false);
}

// ---------------------------------------------------------------------------------------- opening

QString TConnectView::devicePageForTypeIndex(int index)
{
    if (index >= 0 && index <= 4)
        return QStringLiteral("qrc:///qml/KyrexDeviceView.qml");
    if (index >= 5 && index <= 10)
        return QStringLiteral("qrc:///qml/QV3DeviceView.qml");
    if (index >= 11 && index <= 14)
        return QStringLiteral("qrc:///qml/PexarDeviceView.qml");
    if (index == 15)
        return QStringLiteral("qrc:///qml/MRVDeviceView.qml");
    qCDebug(lcConnectView) << "Internal error! Unknown device type!";
    return QStringLiteral("qrc:///qml/PexarDeviceView.qml");
}

QString TConnectView::openStation(bool offline)
{
    commitEdits();
    // A refused port has been told about; connecting to the old one instead would not be what the user typed.
    if (!offline && m_portRefused && RECORD.connectSettings.connectType == TConnectSettings::TCPIP)
        return QString();
    // A type this program does not know (an imported or older record) has no family page: opening it as
    // another family's station would send that family's commands to it.
    const int typeIndex = TStationSettings::stationTypeIndexOf(stationType());
    if (!offline && RECORD.connectSettings.connectType == QLatin1String("Rirovazide") && !relayReady())
        return QString();
    if (typeIndex < 0) {
        qCDebug(lcConnectView) << "Internal error! Unknown device type!";
        showError(tr("The station type \"%1\" is not supported by this version of Quillmar.").arg(stationType()));
        return QString();
    }
    if (QObject *corvane3 = contextObject(this, "corvane3"))
        QMetaObject::invokeMethod(corvane3, "setConnectViewActive", Q_ARG(bool, false));
    if (bleScanActive())
        QMetaObject::invokeMethod(m_scanner, "stopScan", Qt::DirectConnection);
    if (m_model && isPlaceholderSelected())
        m_model->setVersion(QString());
    {
        const auto settings = TAppSettings::scopedSettings();
        settings->setValue(QStringLiteral("Connect/StationName"), name());
    }
    resetRirovazideUpdate();
    if (TAppContext *context = TAppContext::instance())
        context->setConnectOffline(offline);
    if (QObject *menu = contextObject(this, "appMenu")) {
        // The menu's own translations, so the items are found in every language.
        const QStringList labels = {QCoreApplication::translate("TAppMenu", "Import Database...", "Menu item"),
                                    QCoreApplication::translate("TAppMenu", "Export Database...", "Menu item"),
                                    QCoreApplication::translate("TAppMenu", "Language...", "Menu item")};
        const QStringList sections = {QCoreApplication::translate("TAppMenu", "Stations", "Menu item"),
                                      QCoreApplication::translate("TAppMenu", "Stations", "Menu item"),
                                      QCoreApplication::translate("TAppMenu", "Help", "Menu item")};
        for (int i = 0; i < labels.size(); ++i)
            QMetaObject::invokeMethod(menu, "removeItem", Q_ARG(QString, labels.at(i)), Q_ARG(QString, sections.at(i)));
    }
    return devicePageForTypeIndex(typeIndex);
}

QString TConnectView::unusedStationName(const QString &base) const
{
    QString name = base;
    for (int n = 2; m_model && (m_model->findStation(name) != -1 || TStationSettings::isDefaultName(name)); ++n)
        name = QStringLiteral("%1 %2").arg(base).arg(n);
    return name;
}

void TConnectView::notifyDevicePageMissing()
{
    // Row 0 is only the scratch entry that the next new station overwrites: a station opened from it is put into
    // the stations list under a name of its own before the message says its settings are kept.
    if (m_model && isPlaceholder()) {
        const QString name = unusedStationName(TStationSettingsModel::defaultStationName(stationType()));
        m_model->saveStationAs(name);
        emit selectedStationChanged();
        messageBox(tr("The device page for %1 stations is not available in this version of Quillmar. The station's "
                      "settings are saved in your stations list as \"%2\".")
                       .arg(stationType(), name),
                   TMessageDlg::InformationIcon, tr("OK"));
        return;
    }
    messageBox(tr("The device page for %1 stations is not available in this version of Quillmar. The station's "
                  "settings are saved.").arg(stationType()),
               TMessageDlg::InformationIcon, tr("OK"));
}

QString TConnectView::onConnect() { return openStation(false); }
QString TConnectView::onWorkOffline() { return openStation(true); }

// ------------------------------------------------------------------------------------------- pictures

QString TConnectView::localPictureFile(const QString &source)
{
    if (source.isEmpty() || source.startsWith(QLatin1String("qrc:")) || source.startsWith(QLatin1String("image:")))
        return QString();
    QString name = source;
    if (source.startsWith(QLatin1String("file:"))) {
        // Only a URL that points into the assets folder names one of our pictures.
        const QFileInfo fi(QUrl(source).toLocalFile());
        if (QDir(fi.absolutePath()) != QDir(TAssetFiles::directory()))
            return QString();
        name = fi.fileName();
    }
    return TAssetFiles::path(name);
}

QString TConnectView::imageSource() const
{
    const QString stored = RECORD.imageSource;
    if (stored.startsWith(QLatin1String("qrc:/")) || stored.startsWith(QLatin1String("image:")))
        return stored;
    const QString path = TAssetFiles::path(stored);
    if (path.isEmpty()) // a name that could reach outside the assets folder is never shown
        return TStationSettingsModel::defaultImageSource(stationType());
    return QUrl::fromLocalFile(path).toString();
}

bool TConnectView::isImageSourceDefault() const
{
    return TStationSettingsModel::defaultImageSource(stationType()) == imageSource();
}

QStringList TConnectView::pics() const
{
    QStringList list;
    for (const QString &p : RECORD.pics) {
        if (p.startsWith(QLatin1String("qrc:/"))) {
            list << p;
            continue;
        }
        const QString path = TAssetFiles::path(p);
        if (!path.isEmpty())
            list << QUrl::fromLocalFile(path).toString();
    }
    list << kAddTile;
    return list;
}

void TConnectView::dropPendingPictureRequest()
{
    if (m_pictureConnection)
        disconnect(m_pictureConnection);
    m_pictureConnection = QMetaObject::Connection();
}

void TConnectView::requestPicture(void (TConnectView::*receiver)(const QString &), bool capture)
{
    dropPendingPictureRequest();
    m_pictureConnection = connect(m_shareUtils, &TShareUtils::imageReady, this, receiver);
    if (capture)
        m_shareUtils->captureImage(TAssetFiles::newPath(QStringLiteral("jpg")));
    else
        m_shareUtils->selectImage(TAssetFiles::newPath(QString()));
}

void TConnectView::selectStationImage(bool delayCall)
{
    if (delayCall) {
        QTimer::singleShot(1000, this, [this] { selectStationImage(false); });
        return;
    }
    requestPicture(&TConnectView::setStationImage, false);
}

void TConnectView::captureStationImage(bool delayCall)
{
    if (delayCall) {
        QTimer::singleShot(1000, this, [this] { captureStationImage(false); });
        return;
    }
    requestPicture(&TConnectView::setStationImage, true);
}

void TConnectView::selectSiteImage(bool delayCall)
{
    if (delayCall) {
        QTimer::singleShot(1000, this, [this] { selectSiteImage(false); });
        return;
    }
    requestPicture(&TConnectView::addSiteImage, false);
}

void TConnectView::captureSiteImage(bool delayCall)
{
    if (delayCall) {
        QTimer::singleShot(1000, this, [this] { captureSiteImage(false); });
        return;
    }
    requestPicture(&TConnectView::addSiteImage, true);
}

namespace {

enum class PictureOutcome { Kept, Missing, NotAPicture };

// A picked picture becomes a file of the assets folder (copied there when it came from elsewhere, as the
// camera dialog's may); the station keeps only its bare name. A file that is no picture this program can read
// is refused and not kept: one that the pick itself put into the assets folder is deleted again.
PictureOutcome keepPictureInAssets(const QString &path, QString *keptName)
{
    const QString local = path.startsWith(QLatin1String("file:")) ? QUrl(path).toLocalFile() : path;
    const QFileInfo fi(local);
    if (local.isEmpty() || !fi.isFile())
        return PictureOutcome::Missing;
    const bool inAssets = QDir(fi.absolutePath()) == QDir(TAssetFiles::directory()) && TAssetFiles::isBareName(fi.fileName());
    QImageReader reader(local);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || reader.size().isEmpty()) {
        qCDebug(lcConnectView) << "Picked file is no readable picture:" << fi.fileName() << reader.errorString();
        if (inAssets)
            QFile::remove(local);
        return PictureOutcome::NotAPicture;
    }
    if (inAssets) {
        *keptName = fi.fileName();
        return PictureOutcome::Kept;
    }
    const QString target = TAssetFiles::newPath(fi.suffix());
    if (!QFile::copy(local, target))
        return PictureOutcome::Missing;
    *keptName = QFileInfo(target).fileName();
    return PictureOutcome::Kept;
}

} // namespace

bool TConnectView::takePicture(const QString &path, QString *keptName)
{
    dropPendingPictureRequest();
    const PictureOutcome outcome = m_model ? keepPictureInAssets(path, keptName) : PictureOutcome::Missing;
    if (outcome == PictureOutcome::NotAPicture)
        showError(tr("The selected file is not a picture that can be shown. Please choose a JPEG or PNG picture."));
    else if (outcome == PictureOutcome::Missing)
        showError(tr("An error occurred retrieving the image. Is storage full?"));
    return outcome == PictureOutcome::Kept;
}

void TConnectView::setStationImage(const QString &path)
{
    const QString old = localPictureFile(RECORD.imageSource);
    QString name;
    if (!takePicture(path, &name))
        return;
    m_model->setImageSource(name);
    emit settingsChanged();
    if (!old.isEmpty() && old != TAssetFiles::path(name) && QFileInfo::exists(old))
        QFile::remove(old);
}

void TConnectView::useDefaultStationImage()
{
    if (!m_model)
        return;
    const QString old = localPictureFile(RECORD.imageSource);
    m_model->setImageSource(TStationSettingsModel::defaultImageSource(stationType()));
    emit settingsChanged();
    if (!old.isEmpty() && QFileInfo::exists(old))
        QFile::remove(old);
}

void TConnectView::saveStationImage()
{
    const QString file = localPictureFile(RECORD.imageSource);
    if (!file.isEmpty() && QFileInfo::exists(file))
        m_shareUtils->shareFile(file);
}

void TConnectView::addSiteImage(const QString &path)
{
    QString name;
    if (!takePicture(path, &name))
        return;
    m_model->addPic(name);
    emit settingsChanged();
}

void TConnectView::checkDeleteSiteImage(const QString &path)
{
    m_pendingSiteImagePath = localPictureFile(path);
    messageBox(tr("Delete selected site image?"), TMessageDlg::QuestionIcon, tr("Yes"), tr("No"),
               [this] { deleteSiteImage(); }, std::function<void()>());
}

void TConnectView::deleteSiteImage()
{
    if (!m_model || m_pendingSiteImagePath.isEmpty())
        return;
    m_model->removePic(QFileInfo(m_pendingSiteImagePath).fileName());
    emit settingsChanged();
    if (QFileInfo::exists(m_pendingSiteImagePath))
        QFile::remove(m_pendingSiteImagePath);
    else
        qCDebug(lcConnectView) << "File to delete not found!";
}

void TConnectView::saveSiteImage(const QString &path)
{
    const QString file = localPictureFile(path);
    if (!file.isEmpty() && QFileInfo::exists(file))
        m_shareUtils->shareFile(file);
}

void TConnectView::deletePic(const QString &picSource)
{
    if (!m_model)
        return;
    m_model->removePic(picSource);
    emit settingsChanged();
}

// ------------------------------------------------------------------------------------- stations file

void TConnectView::onSelectMenuItem(const QString &label, const QString &section)
{
    if (section != QCoreApplication::translate("TAppMenu", "Stations", "Menu item"))
        return;
    if (label == QCoreApplication::translate("TAppMenu", "Export Database...", "Menu item"))
        exportDatabase();
    else if (label == QCoreApplication::translate("TAppMenu", "Import Database...", "Menu item"))
        startImport();
}

void TConnectView::exportDatabase()
{
    commitEdits();
    const auto settings = TAppSettings::scopedSettings();
    const QString folder = TPlatformInfo::isMobile() ? TFolders::tempDirectory() : TAppSettings::lastDocumentsDirectory(settings.get());
    QString base = QStringLiteral("stations");
    QString path = uniqueFilePath(folder, base, QStringLiteral(".kvz"));
    if (!TPlatformInfo::isMobile()) {
        if (g_saveDialog)
            path = g_saveDialog(path);
        else
            path = QFileDialog::getSaveFileName(nullptr, tr("Save File As"), path, tr("KVZ Files (*.kvz)"));
        if (!path.isEmpty())
            settings->setValue(QStringLiteral("LastDocumentsDirectory"), QFileInfo(path).absolutePath());
    }
    if (path.isEmpty())
        return;
    // Written piece by piece (the pictures are never held as a document), and only when the file is one the
    // import takes back whole.
    const QByteArray bytes = m_database->exportStationsFile();
    if (bytes.isEmpty()) {
        const QString text = m_database->lastErrorText();
        showError(text);
        emit stationsFileDone(false, text);
        return;
    }
    // Written under a temporary name and renamed on success: a failed export never leaves a truncated file
    // that a later import would take for a stations file.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    ok = ok && file.commit();
    if (!ok) {
        file.cancelWriting();
        const QString text = tr("An error occurred saving the file. Is the destination write-protected?");
        showError(text);
        emit stationsFileDone(false, text);
        return;
    }
    qCDebug(lcConnectView) << "Stations database export succeeded to" << path;
    if (TPlatformInfo::isMobile()) {
        auto *share = new TShareUtils(this);
        share->shareFile(path);
    }
    emit stationsFileDone(true, QString());
}

void TConnectView::startImport()
{
    dropPendingPictureRequest();
    m_pictureConnection = connect(m_shareUtils, &TShareUtils::imageReady, this, &TConnectView::onImportFileReady);
    m_shareUtils->selectFile(TAssetFiles::newPath(QString()), QStringLiteral("kvz"), tr("KVZ Files (*.kvz)"));
}

void TConnectView::onImportFileReady(const QString &path)
{
    dropPendingPictureRequest();
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString text = tr("Unknown error opening file. Is the file locked by another process?");
        showError(text);
        emit stationsFileDone(false, text);
        return;
    }
    // A file larger than any stations file can be is not even read.
    if (file.size() > TStationsFileLimits::kMaxDocumentBytes + 1024 * 1024) {
        file.close();
        file.remove();
        const QString text = tr("The file cannot be imported: it is larger than a stations file may be (%1 MB).")
                                 .arg(TStationsFileLimits::kMaxDocumentBytes >> 20);
        showError(text);
        emit stationsFileDone(false, text);
        return;
    }
    QByteArray bytes = file.readAll();
    file.close();
    file.remove();
    QJsonDocument doc;
    QString error;
    const bool decoded = TStationsDatabase::decodeStationsFile(bytes, &doc, &error);
    bytes = QByteArray(); // the compressed copy is not needed any more
    // The whole document is checked before the user is asked: a refused one says what is wrong and changes
    // nothing; records that would be left out are listed in the question.
    TStationsImportPlan plan = decoded ? m_database->checkImport(doc) : TStationsImportPlan();
    doc = QJsonDocument();
    if (!decoded || !plan.isValid()) {
        const QString text = decoded ? plan.error() : error;
        showError(text);
        emit stationsFileDone(false, text);
        return;
    }
    QString question = tr("This will replace all station definitions with those in the selected file. This action "
                          "cannot be undone! Continue with import?");
    const QStringList skipped = plan.skipped();
    if (!skipped.isEmpty()) {
        constexpr int kShown = 8;
        question += QStringLiteral("\n\n") + tr("These records of the file cannot be imported and will be left out:");
        for (int i = 0; i < skipped.size() && i < kShown; ++i)
            question += QStringLiteral("\n") + skipped.at(i);
        if (skipped.size() > kShown)
            question += QStringLiteral("\n") + tr("... and %n more.", "", skipped.size() - kShown);
    }
    m_pendingImport = plan;
    messageBox(question, TMessageDlg::WarningIcon, tr("Yes"), tr("No"), [this] { importDatabase(); },
               [this] {
                   m_pendingImport = TStationsImportPlan();
                   emit stationsFileDone(false, QString());
               });
}

void TConnectView::importDatabase()
{
    commitEdits();
    const TStationsImportPlan plan = m_pendingImport;
    m_pendingImport = TStationsImportPlan();
    if (!m_database->importPlan(plan)) {
        const QString text = m_database->lastErrorText().isEmpty()
                                 ? tr("The file does not appear to be a valid stations database file")
                                 : m_database->lastErrorText();
        showError(text);
        emit stationsFileDone(false, text);
        return;
    }
    if (m_model) {
        m_model->select();
        m_model->initializeTable();
        m_model->setCurrentStation(0);
    }
    emit selectedStationChanged();
    emit settingsChanged();
    emit stationsFileDone(true, QString());
}

// ----------------------------------------------------------------------------------------- messages

void TConnectView::showError(const QString &text)
{
    messageBox(text, TMessageDlg::ErrorIcon, tr("OK"));
}

void TConnectView::showWarning(const QString &text)
{
    messageBox(text, TMessageDlg::WarningIcon, tr("OK"));
}
