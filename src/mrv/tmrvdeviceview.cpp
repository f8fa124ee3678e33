/*
 * Runs the device page of one MRV station: its tabs and menu, the setup exchanges with the logger,
 * export, manual entry and the firmware upgrade. A fetched setup is compared with the station's,
 * then offered in the sync dialog or saved. A send or an export validates the working setup first;
 * any error or warning sends it through the status dialog, whose answer continues or ends it. A
 * new fetch or send deletes the previous exchange of its kind. Manual entry is forwarded to
 * TMrvManualEntry, which gets a callback for fetching the setup and saving it without a question.
 */
#include "tmrvdeviceview.h"

#include "tfileexport.h"
#include "tioclient.h"
#include "tlcresult.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvgetsetup.h"
#include "tmrvmanualentry.h"
#include "tmrvsendsetup.h"
#include "tmrvsetupstatusdlg.h"
#include "tmrvupgrade.h"
#include "tpagelookup.h"
#include "tsetupsyncdlg.h"
#include "tstationsettingsmodel.h"
#include "ttabmgr.h"

#include <QCoreApplication>
#include <QDate>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcMrvView, "quillmar.mrv.view")

QString okText()
{
    return QCoreApplication::translate("QObject", "OK");
}

// Builds the station before the base takes it: the base makes it the current station at once.
TMrv *newMrv()
{
    return new TMrv();
}
} // namespace

// The endings by which a logger reply is recognised as finished. They overlap: the third begins
// with the fourth and ends with the second.
QList<QByteArray> TMrvDeviceView::replyTerminators()
{
    return {QByteArrayLiteral("Enter password:\r\n"), QByteArrayLiteral("\r\n>"), QByteArrayLiteral("DONE\r\n\r\n>"),
            QByteArrayLiteral("DONE\r\n")};
}

TMrvDeviceView::TMrvDeviceView(QQuickItem *parent)
    : TMrvDeviceView(parent, newMrv())
{
}

// Takes the station as a TMrv so that the base and m_mrv share one object without a cast. The
// callback given to the manual entry captures this page.
TMrvDeviceView::TMrvDeviceView(QQuickItem *parent, TMrv *station)
    : TDeviceView(parent, station)
    , m_mrv(station)
    , m_manualEntry(new TMrvManualEntry(this, station, [this] { initiateGetSetupWithAutoSave(); }))
{
    connect(m_manualEntry, &TMrvManualEntry::promptForEnterManualValue, this,
            &TMrvDeviceView::promptForEnterManualValue);
    // Without an IO client there is nothing to register the endings with, and the page is still
    // built with its tabs.
    if (m_ioClient) {
        for (const QByteArray &terminator : replyTerminators())
            m_ioClient->addTerminator(terminator);
    }
    addTabs();
}

// The exchanges hold callbacks that capture this page, so they are deleted here, while its members
// still exist.
TMrvDeviceView::~TMrvDeviceView()
{
    delete m_getSetup;
    delete m_sendSetup;
    delete m_setupSyncDlg;
    delete m_setupStatusDlg;
}

// Takes effect from the next fetch or send. A value of zero or less leaves the exchange's own
// timing in place, because only positive values are passed on.
void TMrvDeviceView::setTransferTimings(int sendStartDelayMs, int loggerWaitMs, int receiveTimeoutMs)
{
    m_sendStartDelayMs = sendStartDelayMs;
    m_loggerWaitMs = loggerWaitMs;
    m_receiveTimeoutMs = receiveTimeoutMs;
}

// ============================================================================================ page

void TMrvDeviceView::addTabs()
{
    TTabMgr *tabs = tabMgr();
    if (!tabs)
        return;
    // The second argument of tr() tells the short title from the long one, which matters where
    // both read the same in English, as with "Data".
    tabs->add(tr("Dashboard"), tr("Dash", "Abbreviation for Dashboard tab"), QStringLiteral("qrc:///qml/MRVDashboard.qml"),
              QStringLiteral("qrc:/Images/DashboardIcon.png"), TTabMgr::DashboardKey);
    tabs->add(tr("Measurements"), tr("Measure", "Abbreviation for Measurements tab"),
              QStringLiteral("qrc:///qml/MRVMeasurementsTab.qml"), QStringLiteral("qrc:/Images/MeasurementsIcon.png"));
    tabs->add(tr("Data"), tr("Data", "Abbreviation for Data tab"), QStringLiteral("qrc:///qml/DataView.qml"),
              QStringLiteral("qrc:/Images/GraphIcon.png"));
    tabs->add(tr("Communications"), tr("Comms", "Abbreviation for Communications tab"),
              QStringLiteral("qrc:///qml/MRVCommunications.qml"), QStringLiteral("qrc:/Images/CellTowerIcon.png"));
    tabs->add(tr("Other Setup"), tr("Other", "Abbreviation for Other Setup tab"),
              QStringLiteral("qrc:///qml/MRVOtherSetup.qml"), QStringLiteral("qrc:/Images/GearIcon.png"));
    tabs->add(tr("Diagnostics"), tr("Diags", "Abbreviation for Diagnostics tab"),
              QStringLiteral("qrc:///qml/Diagnostics.qml"), QStringLiteral("qrc:/Images/WrenchIcon.png"),
              TTabMgr::DiagnosticsKey);
}

// Adds the XML export to the application menu, once the base has completed its own part. Without a
// menu the page goes without the entry.
void TMrvDeviceView::componentComplete()
{
    TDeviceView::componentComplete();
    const QString section = tr("Setup", "Menu item");
    const QString label = tr("Export Corvane 3 (XML)...", "Menu item");
    const QString icon = QStringLiteral("qrc:/Images/FloppyDisk.png");
    QObject *menu = TPageLookup::contextObject(QStringLiteral("appMenu"), this);
    if (!menu)
        return;
    // Stays -1 if the call by name fails, so a failed call is treated like an item that was not
    // found.
    int exportAt = -1;
    QMetaObject::invokeMethod(menu, "findItem", Q_RETURN_ARG(int, exportAt),
                              Q_ARG(QString, tr("Export Setup...", "Menu item")), Q_ARG(QString, section));
    // Placed right behind the ordinary export: found at position 4, the new item goes in at 5.
    // Otherwise it is added through addMenuItem().
    if (exportAt >= 0)
        QMetaObject::invokeMethod(menu, "insertItemAtIndex", Q_ARG(QString, label), Q_ARG(QString, section),
                                  Q_ARG(QString, icon), Q_ARG(int, exportAt + 1));
    else
        addMenuItem(label, section, icon);
}

void TMrvDeviceView::onSelectMenuItem(QString label, QString section)
{
    // The item is recognised by its translated texts, so label and section must stay identical to
    // those used in componentComplete().
    if (section == tr("Setup", "Menu item") && label == tr("Export Corvane 3 (XML)...", "Menu item")) {
        checkInitiateExportXmlSetup();
        return;
    }
    TDeviceView::onSelectMenuItem(label, section);
}

// The index counts the active measurements, from 0 to one less than their number. Anything else
// leaves the selection as it was.
void TMrvDeviceView::onSelectMeasurement(int index)
{
    if (index < 0 || index >= m_mrv->getActiveMeasurementCount()) {
        qCDebug(lcMrvView) << "Invalid measurement index in onSelectMeasurement(index)" << index;
        return;
    }
    setMeasurementIndex(index);
}

// ============================================================================================ fetch

void TMrvDeviceView::initiateCheckSetup()
{
    fetchSetup(true, false);
}

void TMrvDeviceView::initiateGetSetup()
{
    fetchSetup(false, false);
}

void TMrvDeviceView::initiateGetSetupWithAutoSave()
{
    fetchSetup(false, true);
}

// Common path of the three fetches. With check set, a failure also ends the connect sequence; with
// autoSave set, differences are saved without asking. Both flags are kept in members because they
// are needed after this call has returned.
void TMrvDeviceView::fetchSetup(bool check, bool autoSave)
{
    m_checkingSetup = check;
    m_autoSaveReceivedSetup = autoSave;
    // Starting a fetch drops the one before it, finished or not.
    delete m_getSetup;
    m_getSetup = new TMrvGetSetup(this, m_cmdClient);
    if (m_receiveTimeoutMs > 0)
        m_getSetup->setReceiveTimeoutMs(m_receiveTimeoutMs);
    // The result may be delivered when the exchange is already gone. The guarded pointer is then
    // null, and the outcome is handled as a fetch without a setup instead of reading freed data.
    QPointer<TMrvGetSetup> get = m_getSetup;
    m_getSetup->receive([this, check, get](const TLCResult &result) {
        if (result.code == TLCResult::Complete && get) {
            onGetSetupReceived(get->data);
            return;
        }
        onFetchResult(check, result.code);
    });
}

// Handles every end without a usable setup. A plain fetch is only logged; a setup check has to
// release the connect sequence, which would otherwise stay open.
void TMrvDeviceView::onFetchResult(bool check, int code)
{
    qCDebug(lcMrvView) << "Get setup ended without a setup, result" << code;
    if (!check)
        return;
    // Read before endConnectSequence(), after which the flag may no longer tell whether a sequence
    // was running.
    const bool sequenceRan = m_inConnectSequence;
    m_checkingSetup = false;
    endConnectSequence();
    // A link over which the station's setup never came is not left open after its setup check failed.
    if (sequenceRan && ioConnected() && !m_receivedSetupValid)
        closeConnection();
}

// ============================================================================================ sync and adoption

TSetupSyncDlg *TMrvDeviceView::createSyncDlg()
{
    TSetupSyncDlg *dlg = createSetupSyncDlg(this);
    if (!dlg)
        qCWarning(lcMrvView) << "No setup sync dialog; the setup is left as it is";
    return dlg;
}

// Creates the dialog on first use and reuses it afterwards. Returns null when none can be created,
// which callers pass on to offerSyncDialog().
TSetupSyncDlg *TMrvDeviceView::prepareSyncDlg()
{
    if (!m_setupSyncDlg)
        m_setupSyncDlg = createSyncDlg();
    if (!m_setupSyncDlg)
        return nullptr;
    // Drops the connections of an earlier use; otherwise they would add up and one answer could
    // run a slot twice.
    disconnect(m_setupSyncDlg, nullptr, this, nullptr);
    // A reused dialog may still carry the reboot mark of its last use.
    m_setupSyncDlg->setRebootRequired(false);
    prepareSyncDlgSend(m_setupSyncDlg);
    return m_setupSyncDlg;
}

void TMrvDeviceView::getInSync()
{
    if (m_receivedSetupValid)
        checkSyncReceivedSetup();
    else
        checkSyncNoReceivedSetup();
}

// With no differences the dialog is not even prepared. If there are some but the dialog cannot be
// offered, the received setup is completed in the same way, so the sequence does not stall.
void TMrvDeviceView::checkSyncReceivedSetup()
{
    m_differences = m_mrv->getSetupDifferences();
    if (m_differences.isEmpty() || !offerSyncDialog(prepareSyncDlg(), true))
        onReceivedSetupComplete();
}

// There is no received setup to compare with, so no differences are computed and the dialog is
// told so by the false.
void TMrvDeviceView::checkSyncNoReceivedSetup()
{
    offerSyncDialog(prepareSyncDlg(), false);
}

// Compares the station with the text in m_receivedSetup. It saves at once when nothing differs or
// the fetch asked for automatic saving; otherwise the user decides.
void TMrvDeviceView::checkSaveReceivedSetup()
{
    m_differences = m_mrv->getSetupDifferencesToText(m_receivedSetup);
    if (m_differences.isEmpty() || m_autoSaveReceivedSetup) {
        saveReceivedSetup();
        return;
    }
    m_autoSaveReceivedSetup = false;
    // "No" has no slot, so the received setup is simply not saved. The third button shows the
    // differences.
    messageBox(tr("Save received setup in Quillmar?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
               diffsButtonText(), this, SLOT(saveReceivedSetup()), nullptr, nullptr, this,
               SLOT(onShowDifferencesInReceivedSetup()), false);
}

// ============================================================================================ validation dialog

TMrvSetupStatusDlg *TMrvDeviceView::createSetupStatusDlg()
{
    return TMrvSetupStatusDlg::create(this);
}

// Asks about the errors and warnings found before a send or an export. An earlier question is
// released first, so at most one is pending. Both handlers must call releaseSetupStatusDlg()
// before acting, as it alone clears the dialog.
void TMrvDeviceView::showSetupStatus(const QStringList &errors, const QStringList &warnings, bool exporting,
                                     void (TMrvDeviceView::*onAccept)(), void (TMrvDeviceView::*onReject)())
{
    releaseSetupStatusDlg();
    TMrvSetupStatusDlg *dlg = createSetupStatusDlg();
    if (!dlg) {
        // Nothing can be asked, so nothing goes out; a send's waiting party hears that it will not come.
        qCWarning(lcMrvView) << "No setup status dialog; the setup stays where it is";
        // The reject handler tells a send from an export: only a send has someone waiting for its
        // result.
        if (onReject == &TMrvDeviceView::onConfigurationStatusRejected)
            onSendSetupComplete(false);
        return;
    }
    m_setupStatusDlg = dlg;
    // A send keeps the texts the dialog comes with; an export replaces them with its own wording.
    if (exporting) {
        dlg->setErrorsHeaderText(tr("The setup contains the following errors. Please correct the errors before "
                                    "exporting the setup."));
        dlg->setWarningsHeaderText(tr("The setup contains the following warnings. Do you want to export the setup "
                                      "anyway?"));
        dlg->setErrorsAndWarningsHeaderText(tr("The setup contains the following errors and warnings. Please correct "
                                               "the errors before exporting the setup."));
        dlg->setButtonText(tr("Export Setup"));
    }
    // Connected before the dialog is shown, so that no answer is lost.
    connect(dlg, &TMrvSetupStatusDlg::accept, this, onAccept);
    connect(dlg, &TMrvSetupStatusDlg::reject, this, onReject);
    emit dlg->show();
    dlg->setErrorsAndWarnings(errors, warnings);
}

// Returns true only for the call that actually closes a dialog. The handlers use this to act once:
// a second accept or reject finds null and does nothing.
bool TMrvDeviceView::releaseSetupStatusDlg()
{
    if (!m_setupStatusDlg)
        return false;
    disconnect(m_setupStatusDlg, nullptr, this, nullptr);
    // The handlers run inside the dialog's own signal, so deleting it at once would destroy the
    // sender while it is still emitting.
    m_setupStatusDlg->deleteLater();
    m_setupStatusDlg = nullptr;
    return true;
}

// ============================================================================================ send

QStringList TMrvDeviceView::sendErrors(const TMrvSetup &setup, int firmwareVersion)
{
    // The setup's own errors come first, then the one that depends on the logger.
    QStringList errors = setup.validateSetupErrors();
    // A negative version skips this test. One below ProcessedValueMinVersion is an error only if
    // the setup uses that module; the minimum itself passes.
    if (firmwareVersion >= 0 && firmwareVersion < ProcessedValueMinVersion
        && setup.hasModule(ProcessedValueFunctionCode))
        errors << tr("The firmware does not support the \"Processed Value\" measurement type. Please upgrade the "
                     "firmware!");
    return errors;
}

// Sends at once only when both lists are empty; a single warning is enough to ask first.
void TMrvDeviceView::checkInitiateSendSetup()
{
    const TMrvSetup &setup = m_mrv->workingSetup();
    const QStringList errors = sendErrors(setup, m_mrv->versionNumber());
    const QStringList warnings = setup.validateSetupWarnings();
    if (errors.isEmpty() && warnings.isEmpty()) {
        initiateSendSetup();
        return;
    }
    showSetupStatus(errors, warnings, false, &TMrvDeviceView::onConfigurationStatusAccepted,
                    &TMrvDeviceView::onConfigurationStatusRejected);
}

// Goes on to the send without validating again, so what is sent is the working setup as it stands
// at this moment.
void TMrvDeviceView::onConfigurationStatusAccepted()
{
    if (!releaseSetupStatusDlg())
        return;
    qCDebug(lcMrvView) << "Configuration status accepted";
    initiateSendSetup();
}

void TMrvDeviceView::onConfigurationStatusRejected()
{
    if (!releaseSetupStatusDlg())
        return;
    qCDebug(lcMrvView) << "Configuration status rejected";
    // The refusal is reported like a failed send, so whoever started it does not wait forever.
    onSendSetupComplete(false);
}

// Starts a new exchange in place of the previous one. Only a Complete result counts as success;
// every other code is reported as a failure.
void TMrvDeviceView::initiateSendSetup()
{
    delete m_sendSetup;
    m_sendSetup = new TMrvSendSetup(this, m_cmdClient);
    if (m_sendStartDelayMs > 0)
        m_sendSetup->setStartDelayMs(m_sendStartDelayMs);
    if (m_loggerWaitMs > 0)
        m_sendSetup->setLoggerWaitMs(m_loggerWaitMs);
    // Kept as a copy so that sentSetupText() returns the text handed to this send, even if the
    // working setup is edited while it runs.
    m_sentSetup = m_mrv->getSetupText();
    m_sendSetup->send(m_sentSetup, false,
                      [this](const TLCResult &result) { onSendSetupComplete(result.code == TLCResult::Complete); });
}

QByteArray TMrvDeviceView::sentSetupText()
{
    return m_sentSetup;
}

// ============================================================================================ export

bool TMrvDeviceView::setupCarriesSecrets()
{
    return m_mrv->workingSetup().holdsSecrets();
}

// Shared by both export formats: exportNow runs directly when nothing was found, onAccept after
// the user agrees. Unlike a send, it does not look at the firmware version, since the file does
// not go to this logger.
void TMrvDeviceView::checkInitiateExport(void (TMrvDeviceView::*exportNow)(), void (TMrvDeviceView::*onAccept)())
{
    const TMrvSetup &setup = m_mrv->workingSetup();
    const QStringList errors = setup.validateSetupErrors();
    const QStringList warnings = setup.validateSetupWarnings();
    if (errors.isEmpty() && warnings.isEmpty()) {
        (this->*exportNow)();
        return;
    }
    showSetupStatus(errors, warnings, true, onAccept, &TMrvDeviceView::onExportConfigurationStatusRejected);
}

void TMrvDeviceView::checkInitiateExportSetup()
{
    checkInitiateExport(&TMrvDeviceView::exportBinary, &TMrvDeviceView::onExportConfigurationStatusAccepted);
}

void TMrvDeviceView::checkInitiateExportXmlSetup()
{
    checkInitiateExport(&TMrvDeviceView::onExportSetupInXml, &TMrvDeviceView::onExportXMLConfigurationStatusAccepted);
}

void TMrvDeviceView::exportBinary()
{
    onExportSetup();
}

// Common end of both accept handlers. The export runs only if a dialog was still open, so a
// repeated accept cannot write a second file.
void TMrvDeviceView::exportAccepted(void (TMrvDeviceView::*exportNow)())
{
    if (!releaseSetupStatusDlg())
        return;
    qCDebug(lcMrvView) << "Export Configuration status accepted";
    (this->*exportNow)();
}

void TMrvDeviceView::onExportConfigurationStatusAccepted()
{
    exportAccepted(&TMrvDeviceView::exportBinary);
}

void TMrvDeviceView::onExportXMLConfigurationStatusAccepted()
{
    exportAccepted(&TMrvDeviceView::onExportSetupInXml);
}

// Nobody waits for an export, so closing the dialog is all that is needed.
void TMrvDeviceView::onExportConfigurationStatusRejected()
{
    if (!releaseSetupStatusDlg())
        return;
    qCDebug(lcMrvView) << "Export configuration status rejected";
}

QString TMrvDeviceView::exportStationName() const
{
    return setupFileStationName();
}

// The text is built before the file dialog opens, so the file holds the setup as it was when the
// export began.
void TMrvDeviceView::onExportSetupInXml()
{
    // The description names no password, PIN or key: it goes out without the secret warning.
    const QByteArray xml = m_mrv->stationDescriptionXml().toUtf8();
    // All three parts go in by one arg() call, so a "%2" inside a station name is left as it is. A
    // station called Creek gives Creek_setup_ followed by eight digits for the day.
    const QString base = QStringLiteral("%1_%2_%3").arg(exportStationName(), tr("setup"),
                                                        QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    // An empty path means that no file was chosen: the export ends without a message.
    const QString path = TFileExport::choosePath(base, QStringLiteral(".xml"), tr("XML Files (*.xml)"));
    if (path.isEmpty())
        return;
    qCDebug(lcMrvView) << "Exporting setup as XML to" << path;
    if (!TFileExport::writeFile(path, xml)) {
        messageBox(tr("An error occurred saving the file. Is the destination write-protected?"),
                   TMessageDlg::ErrorIcon, okText());
        return;
    }
    qCDebug(lcMrvView) << "Setup export as XML succeeded";
    // Reached only after a successful write, so a partial file is not passed on.
    TFileExport::shareOnMobile(path);
}

// --- Manual value entry --------------------------------------------------------------------------------------------

void TMrvDeviceView::checkEnterManualValue() { m_manualEntry->checkEnterManualValue(); }
// This and the neighbouring slots only forward: the state of a manual entry lives in
// TMrvManualEntry, and the page offers the calls under its own name.
void TMrvDeviceView::checkEnterChannelValue(QString channel) { m_manualEntry->checkEnterChannelValue(channel); }
void TMrvDeviceView::sendSetupAndCalibrate() { m_manualEntry->sendSetupAndCalibrate(); }
void TMrvDeviceView::onSendSetupForCalibrateComplete(bool success)
{
    m_manualEntry->onSendSetupForCalibrateComplete(success);
}
void TMrvDeviceView::startObserverAndEnterManualValue() { m_manualEntry->startObserverAndEnterManualValue(); }
void TMrvDeviceView::onStartObserverComplete(QString result) { m_manualEntry->onStartObserverComplete(result); }
void TMrvDeviceView::initiateEnterManualValue(QString value) { m_manualEntry->initiateEnterManualValue(value); }

// The range is read once, so that low, high and the hint text in the map describe the same limits.
QVariantMap TMrvDeviceView::manualEntryRange() const
{
    const TMrvManualEntry::Range range = m_manualEntry->valueRange();
    return {{QStringLiteral("low"), range.low},
            {QStringLiteral("high"), range.high},
            {QStringLiteral("hint"), TMrvManualEntry::rangeHintText(range)}};
}
void TMrvDeviceView::onEnterManualValueComplete(QString result) { m_manualEntry->onEnterManualValueComplete(result); }
void TMrvDeviceView::initiateInstantaneousMeasurement() { m_manualEntry->initiateInstantaneousMeasurement(); }
void TMrvDeviceView::onInstantaneousMeasurementComplete(QString result)
{
    m_manualEntry->onInstantaneousMeasurementComplete(result);
}

// ============================================================================================ firmware upgrade

void TMrvDeviceView::initiateUpgrade()
{
    // One upgrade at a time: a second one would talk to the logger in the middle of the first.
    if (findChild<TMrvUpgrade *>(QString(), Qt::FindDirectChildrenOnly)) {
        qCDebug(lcMrvView) << "An upgrade is running already";
        return;
    }
    // Has to be a direct child of the page, because the test above finds a running upgrade only
    // there.
    auto *upgrade = new TMrvUpgrade(this);
    upgrade->setDeviceView(this);
    // Connected before the start, so no end of the upgrade passes unheard. The upgrade has read and told the
    // new version: what shows it (the record, the badge, the pages) only follows.
    connect(upgrade, &TMrvUpgrade::complete, this, [this](bool success) {
        // After a failure the recorded version, the badge and the pages stay as they were.
        if (!success)
            return;
        if (TStationSettingsModel *model = stationModel())
            model->setVersion(m_station->getVersion());
        refreshUpgradeBadge();
        emit versionChanged();
    });
    upgrade->initiateUpgradeToFound();
}
