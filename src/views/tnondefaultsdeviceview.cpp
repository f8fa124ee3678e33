#include "tnondefaultsdeviceview.h"

#include "tcmdclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tnondefaultsstation.h"
#include "tsecretmask.h"
#include "tsetupsendloss.h"
#include "tsetupsyncdlg.h"
#include "tstationsettingsmodel.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcNonDefaults, "quillmar.views.device")

const QString kRecordingKey = QStringLiteral("RECORDING");
} // namespace

TNonDefaultsDeviceView::TNonDefaultsDeviceView(QQuickItem *parent, TNonDefaultsStation *station)
    : TDeviceView(parent, station)
    , m_nonDefaultsStation(station)
{
}

TNonDefaultsDeviceView::~TNonDefaultsDeviceView()
{
    delete m_syncDlg;
}

// ============================================================================================ sync dialog

TSetupSyncDlg *TNonDefaultsDeviceView::createSyncDlg()
{
    TSetupSyncDlg *dlg = createSetupSyncDlg(this);
    if (!dlg)
        qCWarning(lcNonDefaults) << "No setup sync dialog; the setup is left as it is";
    return dlg;
}

TSetupSyncDlg *TNonDefaultsDeviceView::prepareSyncDlg()
{
    if (!m_syncDlg)
        m_syncDlg = createSyncDlg();
    if (!m_syncDlg)
        return nullptr;
    disconnect(m_syncDlg, nullptr, this, nullptr);
    m_syncDlg->setRebootRequired(isRebootRequired());
    prepareSyncDlgSend(m_syncDlg);
    return m_syncDlg;
}

void TNonDefaultsDeviceView::checkSyncReceivedSetup()
{
    m_differences = m_nonDefaultsStation->getSetupDifferences();
    if (m_differences.isEmpty() || !offerSyncDialog(prepareSyncDlg(), true))
        onReceivedSetupComplete();
}

void TNonDefaultsDeviceView::checkSyncNoReceivedSetup()
{
    offerSyncDialog(prepareSyncDlg(), false);
}

void TNonDefaultsDeviceView::getInSync()
{
    if (m_receivedSetupValid)
        checkSyncReceivedSetup();
    else
        checkSyncNoReceivedSetup();
}

// ============================================================================================ adopting a setup

void TNonDefaultsDeviceView::checkSaveReceivedSetup()
{
    m_differences = m_nonDefaultsStation->getSetupDifferencesToText(m_receivedSetup);
    if (m_differences.isEmpty()) {
        saveReceivedSetup();
        return;
    }
    messageBox(tr("Save received setup in Quillmar?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
               diffsButtonText(), this, SLOT(cleanupSensorMetaData()), nullptr, nullptr, this,
               SLOT(onShowDifferencesInReceivedSetup()), false);
}

void TNonDefaultsDeviceView::cleanupSensorMetaData()
{
    m_nonDefaultsStation->cleanupSensorMetaData();
    saveReceivedSetup();
}

void TNonDefaultsDeviceView::checkGetSetup()
{
    initiateGetSetup();
}

// ============================================================================================ sending

bool TNonDefaultsDeviceView::isRebootRequired()
{
    TNonDefaultsSetup *store = m_nonDefaultsStation->setup;
    return store->hasPendingChange(QStringLiteral("SIM SELECTION"))
        || store->hasPendingChange(QStringLiteral("CARRIER FIRMWARE"));
}

void TNonDefaultsDeviceView::checkSendSetup(bool getOption)
{
    Q_UNUSED(getOption)
    m_differences.clear();
    if (m_receivedSetupValid)
        m_differences = m_nonDefaultsStation->getSetupDifferences();
    const QString question = tr("Send setup to station?");
    if (m_differences.isEmpty()) {
        messageBox(question, TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this,
                   SLOT(checkInitiateSendSetup()));
        return;
    }
    messageBox(question, TMessageDlg::WarningIcon, tr("Yes"), tr("No"), diffsButtonText(), this,
               SLOT(checkInitiateSendSetup()), nullptr, nullptr, this, SLOT(onShowDifferencesInReceivedSetup()),
               false);
}

void TNonDefaultsDeviceView::initiateSendSetup()
{
    m_rebootPending = isRebootRequired();
    TNonDefaultsSetup *store = m_nonDefaultsStation->setup;
    const char *complete = SLOT(onSendSetupCommand(QString));
    const char *error = SLOT(onSendSetupError(QString));
    const char *timeout = SLOT(onSendSetupTimeout(QString));
    const char *cancel = SLOT(onSendSetupCancel());
    if (m_receivedSetupValid && m_nonDefaultsStation->isSetupChanged()) {
        // The station's setup is known and something is pending: only the pending lines go.
        if (!m_cmdClient) {
            sendStep(QString(), QString(), complete, error, timeout, cancel); // reports the missing client
            return;
        }
        m_cmdClient->connectReceiver(this, complete, error, timeout, cancel);
        store->changeList.initList();
        m_sendStage = SendStage::Lines;
        m_sendLinesWritten = 0;
        m_sendLinesConfirmed = 0;
        m_sendLinesTotal = store->changeList.lines().size();
        sendNextSetupLine();
        return;
    }
    // The station's setup is unknown (or nothing differs): every program value that is not a default goes, on
    // top of the station's defaults.
    qCDebug(lcNonDefaults) << "Initializing change list to non-defaults";
    m_nonDefaultsStation->setStationSetupText(QByteArray());
    store->changeList.initList();
    qCDebug(lcNonDefaults) << "Commanding station to defaults";
    // The defaults command is the first line of a full send: once the station has it, it holds its own setup
    // no more.
    m_sendStage = SendStage::Lines;
    m_sendLinesWritten = 0;
    m_sendLinesConfirmed = 0;
    m_sendLinesTotal = store->changeList.lines().size() + 1;
    handOverSendLine();
    sendStep(QStringLiteral("!SETUP DEFAULT"), tr("Preparing to send setup..."), complete, error, timeout, cancel);
}

void TNonDefaultsDeviceView::handOverSendLine()
{
    if (ioConnected())
        ++m_sendLinesWritten;
}

QString TNonDefaultsDeviceView::sendSetupProgressText() const
{
    switch (m_sendStage) {
    case SendStage::None:
        return QString();
    case SendStage::Lines:
        return m_sendLinesWritten == 0
            ? TSetupSendLoss::nothingSent()
            : TSetupSendLoss::partlySent(m_sendLinesConfirmed, m_sendLinesTotal, TSetupSendLoss::Unit::Lines);
    case SendStage::Checking:
        return TSetupSendLoss::sentNotConfirmed();
    }
    return QString();
}

void TNonDefaultsDeviceView::onSendSetupCommand(QString result)
{
    if (!result.isEmpty())
        qCDebug(lcNonDefaults) << "Command response:" << TSecretMask::maskCommandText(result);
    // The station answered the line written last ("!SETUP DEFAULT" or a setting).
    ++m_sendLinesConfirmed;
    sendNextSetupLine();
}

void TNonDefaultsDeviceView::sendNextSetupLine()
{
    if (!m_cmdClient)
        return;
    const QString line = m_nonDefaultsStation->setup->changeList.takeNext();
    if (!line.isEmpty()) {
        // A line that carries a secret value (a password, a PIN) goes unstored: the event log shows "<hidden>"
        // and the I/O history a marker in its place.
        const bool secret = m_nonDefaultsStation->setup->maskedLine(line) != line;
        handOverSendLine();
        m_cmdClient->sendSetupLine(m_nonDefaultsStation->setup->settingBytes(line), tr("Sending setup..."), !secret);
        return;
    }
    qCDebug(lcNonDefaults) << "All setup changes sent successfully. Requesting non-defaults";
    m_sendStage = SendStage::Checking;
    m_cmdClient->connectComplete(this, SLOT(onSendSetupNonDefaultsReceived(QString)));
    m_receivedSetupValid = false;
    m_cmdClient->sendCommand(QStringLiteral("!SETUP NONDEFAULT"), tr("Verifying setup..."), true, true, true);
}

void TNonDefaultsDeviceView::onSendSetupNonDefaultsReceived(QString s)
{
    qCDebug(lcNonDefaults) << "Non-defaults received";
    m_sendStage = SendStage::None;
    // The station's own bytes, which the text cannot tell apart: a value it holds in UTF-8 is checked, and sent
    // again, in those.
    const QByteArray reply = replyBytes(s);
    // A reply that is no setup (a refusal, a garbled or cut answer) tells nothing of what the station holds: it
    // is checked as a setup read is, and neither becomes the station's setup nor replaces the stored one. The
    // changes stay pending, and with the station's setup unknown the next send takes the full path.
    QString error;
    if (!m_nonDefaultsStation->isValidSetupText(reply, error)) {
        qCDebug(lcNonDefaults) << "The verification reply is no setup:" << TSecretMask::maskCommandText(error);
        messageBox(tr("The setup was sent, but the station's answer when it was checked is not a setup: %1\n\n"
                      "The changes stay pending in Quillmar. Get the setup from the station to see what it holds.")
                       .arg(TSecretMask::maskCommandText(error)),
                   TMessageDlg::ErrorIcon, QCoreApplication::translate("QObject", "OK"));
        onSendSetupComplete(false);
        return;
    }
    m_nonDefaultsStation->setStationSetupText(reply);
    m_differences = m_nonDefaultsStation->getSetupDifferences();
    if (m_differences.isEmpty()) {
        onSendSetupComplete(true);
        return;
    }
    qCDebug(lcNonDefaults).nospace() << "Received non-defaults differs from expected in " << m_differences.size()
                                     << " ways";
    QString text = tr("One or more setup changes failed! Differences:") + QStringLiteral("\r\r");
    for (const QString &line : qAsConst(m_differences))
        text += line + QLatin1Char('\r');
    emit showSetupDifferences(text);
    onSendSetupComplete(false);
}

// ============================================================================================ status and recording

void TNonDefaultsDeviceView::checkClearStatus()
{
    messageBox(tr("This will clear the status and the transmission counts. Proceed?"), TMessageDlg::WarningIcon,
               tr("Yes"), tr("No"), QString(), this, SLOT(initiateClearStatus()));
}

void TNonDefaultsDeviceView::initiateClearStatus()
{
    sendStep(QStringLiteral("!STATUS 0"), tr("Clearing status..."), SLOT(onClearStatusComplete(QString)));
}

void TNonDefaultsDeviceView::onClearStatusComplete(QString result)
{
    disconnectReceivers();
    // Refused, the counts stay as they were: the user reads why, then the status shows them.
    const QString refused = clearStatusRefusalText(result);
    if (!refused.isEmpty()
        && messageBox(refused, TMessageDlg::ErrorIcon, QCoreApplication::translate("QObject", "OK"),
                      [this] { initiateGetStatus(); }))
        return;
    initiateGetStatus();
}

void TNonDefaultsDeviceView::onChangeRecordingComplete(QString result)
{
    // The setting follows the command that completed: a start means recording, a stop means not, whatever the
    // setting said before (it may be stale, or written in another letter case). A command the station turned
    // down changed nothing there, so the setting stays as it was.
    const QString command = lastRecordingCommand();
    if (rebootRefusal(result).isEmpty()) {
        if (command == m_station->getRecordingCommand(true))
            m_nonDefaultsStation->setup->setStationValue(kRecordingKey, QStringLiteral("ON"));
        else if (command == m_station->getRecordingCommand(false))
            m_nonDefaultsStation->setup->setStationValue(kRecordingKey, QStringLiteral("OFF"));
    }
    TDeviceView::onChangeRecordingComplete(result);
}

// ============================================================================================ menu

void TNonDefaultsDeviceView::onConnect()
{
    TDeviceView::onConnect();
    const QString section = tr("Station", "Menu item");
    const QString logIn = tr("Log In...", "Menu item");
    const QString changePassword = tr("Change Password...", "Menu item");
    removeMenuItem(logIn, section);
    removeMenuItem(changePassword, section);
    addMenuItem(logIn, section, QStringLiteral("qrc:/Images/LogInIcon.png"));
    addMenuItem(changePassword, section, QStringLiteral("qrc:/Images/ChangePasswordIcon.png"));
}

void TNonDefaultsDeviceView::onDisconnect()
{
    TDeviceView::onDisconnect();
    const QString section = tr("Station", "Menu item");
    removeMenuItem(tr("Log In...", "Menu item"), section);
    removeMenuItem(tr("Change Password...", "Menu item"), section);
}

void TNonDefaultsDeviceView::onSelectMenuItem(QString label, QString section)
{
    if (section == tr("Station", "Menu item")) {
        if (label == tr("Log In...", "Menu item")) {
            onLogIn();
            return;
        }
        if (label == tr("Change Password...", "Menu item")) {
            emit showPasswordSettingsDlg();
            return;
        }
    }
    TDeviceView::onSelectMenuItem(label, section);
}

void TNonDefaultsDeviceView::onLogIn()
{
    if (m_cmdClient)
        emit m_cmdClient->userLogIn();
}

// ============================================================================================ station save

void TNonDefaultsDeviceView::onYesSaveStation()
{
    const QString name = m_station->getStationName();
    TStationSettingsModel *model = stationModel();
    const int row = model ? model->findStation(name) : -1;
    if (row < 0 || TStationSettings::isDefaultName(name.trimmed())) {
        TDeviceView::onYesSaveStation();
        return;
    }
    TStationSettings other;
    model->getStationSettings(row, other);
    if (other.stationType != stationType()) {
        TDeviceView::onYesSaveStation();
        return;
    }
    m_differences = m_nonDefaultsStation->getSetupDifferencesToText(other.setup);
    leaveQuestionShown(messageBox(tr("A station named \"%1\" already exists. Do you want to replace it?").arg(name),
                                  TMessageDlg::WarningIcon, tr("Yes"), tr("No"), diffsButtonText(), this,
                                  SLOT(saveStation()), this, SLOT(onNoReplaceStation()), this,
                                  SLOT(onShowDifferencesInReceivedSetup()), false));
}

// ============================================================================================ measurements

void TNonDefaultsDeviceView::onSelectMeasurement(int index)
{
    if (index < 0 || index >= m_station->getMeasurementCount()) {
        qCDebug(lcNonDefaults) << "Invalid measurement index in onSelectMeasurement(index)" << index;
        return;
    }
    setMeasurementIndex(index);
}
