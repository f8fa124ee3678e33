/*
 * Backs a QML page that edits a station's transmission settings and sends it telemetry commands.
 * Reads and writes go through the binding table: a Field picks a row, keyOf turns it into a setup
 * key for the chosen server, and the write helpers then emit either setupChanged or detailChanged.
 * Commands share one path: an initiate slot calls send, which connects the reply slots and then
 * hands the command over, and the complete slot disconnects them before it stores the reply or
 * schedules a new status read. The choice lists are cached members, so they must be rebuilt before
 * the signals that make the page read them again.
 */
#include "tkyrextelemetry.h"

#include "apphelpers.h"
#include "tappcontext.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tkyrex.h"
#include "tkyrexvaluerules.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tnumberinput.h"
#include "tpagelookup.h"
#include "tstationrecordlink.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>

namespace {
Q_LOGGING_CATEGORY(lcKyrexTelemetry, "quillmar.kyrex.telemetry")

using Field = TKyrexTelemetry::Field;

// The kind decides the path of a value. Text, Int and Time are checked by their key's rule, a
// Choice is matched against the current option list and shown translated, and OnOff is stored as a
// switch.
enum class Kind : quint8 { Text, OnOff, Choice, Int, Time };

struct Binding
{
    Field field;
    const char *key;
    Kind kind;
    // True for a setting that exists once per server; keyOf then adds the suffix of the selected
    // server. Other settings keep their plain key whichever server is selected.
    bool serverSlot = false;
};

// One row a property: which key it edits and what kind of value it holds. How a written value is held to the
// page's rules (a number's limits, a time's form and limits, a text's length and characters) is its setting's
// rule, TKyrexValueRules, which an imported file's value passes too.
const Binding kBindings[] = {
    {Field::TxEnabled, "TX ENABLE", Kind::OnOff},
    {Field::TxTime, "TX TIME", Kind::Time},
    {Field::TxInterval, "TX INTERVAL", Kind::Time},
    {Field::TxMode, "TX MODE", Kind::Choice},
    {Field::FtpPath, "FTP PATH", Kind::Text},
    {Field::TxProtocol, "TX PROTOCOL", Kind::Choice},
    {Field::TxFormat, "TX FORMAT", Kind::Choice},
    {Field::DateFormat, "DATE FORMAT", Kind::Text},
    {Field::TxAlarmData, "TX ALARM DATA", Kind::Choice},
    {Field::Retransmit, "RETRANSMIT", Kind::OnOff},
    {Field::MaxTxTime, "MAX TX TIME", Kind::Int},
    {Field::MainServer, "MAIN SERVER", Kind::Text, true},
    {Field::BackupServer, "BACKUP SERVER", Kind::Text, true},
    {Field::ServerPort, "SERVER PORT", Kind::Int, true},
    {Field::ServerUsername, "SERVER USERNAME", Kind::Text, true},
    {Field::ServerPassword, "SERVER PASSWORD", Kind::Text, true},
    {Field::Apn, "APN", Kind::Text},
    {Field::ModemUsername, "MODEM USERNAME", Kind::Text},
    {Field::ModemPassword, "MODEM PASSWORD", Kind::Text},
    {Field::SimPin, "SIM PIN", Kind::Text},
    {Field::Listening, "LISTENING", Kind::OnOff},
    {Field::SmsListeningOnly, "SMS LISTENING ONLY", Kind::OnOff},
    {Field::ListenPort, "LISTEN PORT", Kind::Int},
    {Field::MsgInterval, "MSG INTERVAL", Kind::Time},
    {Field::SmsTxPhoneA, "SMS TX PHONE A", Kind::Text},
    {Field::SmsTxPhoneB, "SMS TX PHONE B", Kind::Text},
    {Field::SmsTxPhoneC, "SMS TX PHONE C", Kind::Text},
    {Field::SmsNotifyEnable, "SMS NOTIFY ENABLE", Kind::OnOff},
    {Field::SmsNotifyPhoneA, "SMS NOTIFY PHONE A", Kind::Text},
    {Field::SmsNotifyPhoneB, "SMS NOTIFY PHONE B", Kind::Text},
};

// The row is found by position, so kBindings must keep the exact order of Field. For example,
// TxMode has the value 3 and row 3 is "TX MODE"; an entry added to only one of the two would make
// the later fields edit the wrong keys.
const Binding &bindingOf(Field field)
{
    return kBindings[int(field)];
}

// The star also allows zero digits, so an empty text and a lone "+" both match. initiateSendSMS
// deals with those two itself.
bool isPhoneNumber(const QString &text)
{
    static const QRegularExpression phone(QStringLiteral("^\\+?[0-9]*$"));
    return phone.match(text).hasMatch();
}

// Option texts, marked for translation in the page's context.
const char *const kOptionTexts[] = {
    QT_TRANSLATE_NOOP("TKyrexTelemetry", "Internet Only"), QT_TRANSLATE_NOOP("TKyrexTelemetry", "SMS Only"),
    QT_TRANSLATE_NOOP("TKyrexTelemetry", "Internet Fallback SMS"), QT_TRANSLATE_NOOP("TKyrexTelemetry", "FTP Only"),
    QT_TRANSLATE_NOOP("TKyrexTelemetry", "FTPS Only"), QT_TRANSLATE_NOOP("TKyrexTelemetry", "Nimbrel Cloud"),
    QT_TRANSLATE_NOOP("TKyrexTelemetry", "None"), QT_TRANSLATE_NOOP("TKyrexTelemetry", "Single Meas"),
    QT_TRANSLATE_NOOP("TKyrexTelemetry", "All Meas"),
};

// Qt returns the source text when it finds no translation, so an option without one, or an
// unexpected stored value, is shown as it stands.
QString trOption(const QString &option)
{
    return QCoreApplication::translate("TKyrexTelemetry", option.toUtf8().constData());
}

} // namespace

TKyrexTelemetry::TKyrexTelemetry(QQuickItem *parent)
    : QQuickItem(parent)
{
    // The array is there for the translation tool to find the texts; this mention keeps the
    // compiler from reporting it as unused.
    Q_UNUSED(kOptionTexts)
    TAppContext *context = TAppContext::instance();
    // The cast gives null when the current station is of another type. The getters then return
    // empty or off values and the setters do nothing.
    m_station = context ? dynamic_cast<TKyrex *>(context->station()) : nullptr;
    // These two lists depend on neither firmware nor modem, so they are set once here and
    // buildLists leaves them alone.
    m_txProtocols = QStringList{QStringLiteral("Nimbrel Cloud"), QStringLiteral("None")};
    m_txAlarmDataTypes = QStringList{QStringLiteral("Single Meas"), QStringLiteral("All Meas")};
    buildLists();
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView(this));
    m_cmdClient = TPageLookup::cmdClient();
    if (m_deviceView) {
        connect(m_deviceView, &TDeviceView::setupLoaded, this, &TKyrexTelemetry::detailChanged);
        connect(m_deviceView, &TDeviceView::versionChanged, this, &TKyrexTelemetry::onVersionChanged);
        connect(m_deviceView, &TDeviceView::statusChanged, this, &TKyrexTelemetry::onStatusChanged);
        // onSetupChanged is overloaded, so the bool version has to be named for the connection to
        // compile.
        connect(this, &TKyrexTelemetry::setupChanged, m_deviceView,
                qOverload<bool>(&TDeviceView::onSetupChanged));
    }
    // A successful write emits only setupChanged; this link turns it into the notify signal of the
    // properties. It is connected after the device view, so with direct connections the view hears
    // of the change before the page reads its values again.
    connect(this, &TKyrexTelemetry::setupChanged, this, &TKyrexTelemetry::detailChanged);
}

TKyrexTelemetry::~TKyrexTelemetry() = default;

// ============================================================================================ lists

QStringList TKyrexTelemetry::txFormatOptions(int mainVersion)
{
    QStringList list{QStringLiteral("Pseudobinary B"), QStringLiteral("Pseudobinary C"),
                     QStringLiteral("Pseudobinary D"), QStringLiteral("CSV")};
    // The additions are independent and keep the display order: if the 1066 test holds and the
    // 1070 test fails, "DGA" follows "CSV" and "MIS" is left out.
    if (TKyrex::versionAbove(mainVersion, 1066))
        list << QStringLiteral("DGA");
    if (TKyrex::versionAbove(mainVersion, 1070))
        list << QStringLiteral("MIS");
    list << QStringLiteral("SHEFFIX") << QStringLiteral("SHEF");
    return list;
}

QStringList TKyrexTelemetry::txModeOptions(int mainVersion, bool he910)
{
    QStringList list{QStringLiteral("Internet Only"), QStringLiteral("SMS Only"),
                     QStringLiteral("Internet Fallback SMS")};
    if (TKyrex::versionAbove(mainVersion, 1070)) {
        list << QStringLiteral("FTP Only");
        // The modem alone is not enough: "FTPS Only" also needs the firmware test around it, so an
        // HE910 on older firmware gets just the first three modes.
        if (he910)
            list << QStringLiteral("FTPS Only");
    }
    return list;
}

// Without a station the version counts as unknown and the modem as not an HE910. Only the members
// change here; telling the page is left to the caller.
void TKyrexTelemetry::buildLists()
{
    const int version = m_station ? m_station->mainVersion : TKyrex::kUnknownVersion;
    m_txFormats = txFormatOptions(version);
    m_txModes = txModeOptions(version, m_station && m_station->hasHe910Modem());
}

QStringList TKyrexTelemetry::translated(const QStringList &options) const
{
    QStringList out;
    for (const QString &o : options)
        out << trOption(o);
    return out;
}

// Every row of kind Choice needs a case here, because setText dereferences the result without a
// check. The pointer refers to a member list, so it shows the lists as last built.
const QStringList *TKyrexTelemetry::optionsOf(Field field) const
{
    switch (field) {
    case Field::TxMode:
        return &m_txModes;
    case Field::TxProtocol:
        return &m_txProtocols;
    case Field::TxFormat:
        return &m_txFormats;
    case Field::TxAlarmData:
        return &m_txAlarmDataTypes;
    default:
        return nullptr;
    }
}

// The list has either one entry or three. It is worked out on each read, so a version change only
// has to emit serverModelChanged.
QStringList TKyrexTelemetry::serverModel() const
{
    QStringList list{tr("Server 1")};
    if (TKyrex::versionAbove(m_station ? m_station->mainVersion : TKyrex::kUnknownVersion, 1063))
        list << tr("Server 2") << tr("Server 3");
    return list;
}

bool TKyrexTelemetry::supportsServerUsername() const
{
    return TKyrex::versionAbove(m_station ? m_station->mainVersion : TKyrex::kUnknownVersion, 1070);
}

// ============================================================================================ station kind

QString TKyrexTelemetry::stationType() const
{
    return TStationRecordLink::currentStationType();
}

bool TKyrexTelemetry::hasTelemetryModem() const
{
    // The test is for the one type without a modem, so any other type text, even an empty one,
    // counts as having one.
    return stationType() != QLatin1String("Kyrex");
}

bool TKyrexTelemetry::isGprs() const
{
    return stationType() == QLatin1String("GPRSVane");
}

bool TKyrexTelemetry::isCdma() const
{
    return stationType() == QLatin1String("CDMAVane");
}

bool TKyrexTelemetry::isIridium() const
{
    return stationType() == QLatin1String("IridiumVane");
}

// ============================================================================================ reading and writing

QString TKyrexTelemetry::keyOf(Field field) const
{
    const Binding &b = bindingOf(field);
    QString key = QLatin1String(b.key);
    // The suffix follows the key without a space: with index 1, ServerPort gives "SERVER PORT2",
    // with index 2 "SERVER PORT3", while Apn stays "APN".
    if (b.serverSlot && m_serverSelectedIdx != 0)
        key += m_serverSelectedIdx == 1 ? QStringLiteral("2") : QStringLiteral("3");
    return key;
}

QString TKyrexTelemetry::text(Field field) const
{
    if (!m_station)
        return QString();
    const QString value = m_station->setup->value(keyOf(field));
    // The store holds the English option, so only choices are translated on the way out; setText
    // maps the translated text back.
    return bindingOf(field).kind == Kind::Choice ? trOption(value) : value;
}

bool TKyrexTelemetry::onOff(Field field) const
{
    return m_station && m_station->setup->isOn(keyOf(field));
}

void TKyrexTelemetry::setText(Field field, const QString &value)
{
    if (!m_station)
        return;
    const Binding &b = bindingOf(field);
    const QString key = keyOf(field);
    switch (b.kind) {
    case Kind::OnOff:
        writeSetupOnOff(key, value.toUpper() == QLatin1String("ON"));
        return;
    case Kind::Int:
    case Kind::Time:
    case Kind::Text: {
        // A slip of the keyboard must not become 0 on its way to the station; a time of another form or a text
        // the field does not take is refused with the reason, the field showing the kept one.
        const bool secret = field == Field::ServerPassword || field == Field::ModemPassword || field == Field::SimPin;
        // The rule is looked up by the plain table key, not by the suffixed one, so all three
        // servers share the same limits. The write below uses the suffixed key.
        const std::optional<QString> taken =
            typedByRule(TKyrexValueRules::station(QLatin1String(b.key)), value, secret);
        if (!taken) {
            // Only the key is logged, not the value, which may be a password or a PIN.
            qCDebug(lcKyrexTelemetry).noquote() << "Refused a value for" << key;
            // Nothing was stored, but the page still shows the refused text; the signal makes it
            // read the kept value again.
            emit detailChanged();
            return;
        }
        writeSetupValue(key, *taken);
        return;
    }
    case Kind::Choice: {
        // Every entry that the value names (English or translated, any case) is written; none: nothing at all.
        const QString upper = value.toUpper();
        // The option's own spelling is stored, not the typed one: "sms only" is written as "SMS
        // Only". Only the current list counts, so "FTPS Only" does nothing while the station does
        // not offer it.
        for (const QString &option : *optionsOf(field)) {
            if (upper == option.toUpper() || upper == trOption(option).toUpper())
                writeSetupValue(key, option);
        }
        return;
    }
    }
}

void TKyrexTelemetry::setOnOff(Field field, bool on)
{
    if (m_station)
        writeSetupOnOff(keyOf(field), on);
}

// Callers must have checked m_station, as it is used here directly. Exactly one of the two signals
// is emitted, and both lead to detailChanged, so the page is refreshed either way.
void TKyrexTelemetry::writeSetupValue(const QString &key, const QString &value)
{
    if (m_station->setSetupValue(key, value))
        emit setupChanged(false);
    else
        emit detailChanged();
}

void TKyrexTelemetry::writeSetupOnOff(const QString &key, bool on)
{
    if (m_station->setup->setOnOff(key, on))
        emit setupChanged(false);
    else
        emit detailChanged();
}

void TKyrexTelemetry::setServerSelectedIdx(int idx)
{
    // Only the view moves to another server; no setting is written. The signal makes the server
    // fields read again under their new keys.
    m_serverSelectedIdx = idx;
    emit detailChanged();
}

void TKyrexTelemetry::setStatus(const QString &s)
{
    m_status = s;
    emit detailChanged();
}

void TKyrexTelemetry::setTxData(const QString &s)
{
    m_txData = s;
    emit detailChanged();
}

void TKyrexTelemetry::onVersionChanged()
{
    // The new version may offer one server instead of three, and index 0 exists in both cases.
    // Index and lists are set before the signals, since the page reads them in response.
    m_serverSelectedIdx = 0;
    buildLists();
    emit detailChanged();
    emit serverModelChanged();
}

void TKyrexTelemetry::onStatusChanged()
{
    // The status names the modem, which decides whether "FTPS Only" is offered.
    const QStringList before = m_txModes;
    buildLists();
    // Of the rebuilt lists only the modes depend on the modem, so comparing them is enough to
    // avoid refreshing the page on every status.
    if (before != m_txModes)
        emit detailChanged();
}

// ============================================================================================ commands

void TKyrexTelemetry::componentComplete()
{
    // The base class must run first to finish the item's own setup.
    QQuickItem::componentComplete();
    if (TAppContext *context = TAppContext::instance())
        connect(context, &TAppContext::updateCurrentView, this, &TKyrexTelemetry::onUpdateCurrentView);
    // The first status read is delayed, and the link is tested only when the timer fires. With
    // this object as context, the call is dropped if the page is destroyed within the 100 ms.
    QTimer::singleShot(100, this, &TKyrexTelemetry::onActivated);
}

bool TKyrexTelemetry::linkUp() const
{
    // The guarded pointer turns null when the device view is destroyed, which then counts as no
    // link.
    return m_deviceView && m_deviceView->ioConnected();
}

void TKyrexTelemetry::onActivated()
{
    if (linkUp() && hasTelemetryModem())
        initiateGetTelemetryStatus();
}

void TKyrexTelemetry::onUpdateCurrentView()
{
    // Unlike onActivated, this also requires the item to be visible, so a hidden tab does not send
    // a status command on each view update.
    if (isVisible() && linkUp() && hasTelemetryModem())
        initiateGetTelemetryStatus();
}

void TKyrexTelemetry::send(const QString &command, const QString &statusText, const char *completeSlot)
{
    // The client may not have been found at construction or may have gone since, so it is looked
    // up again. If there is still none, the command is dropped with a log entry and no reply slot
    // runs.
    if (!m_cmdClient)
        m_cmdClient = TPageLookup::cmdClient();
    if (!m_cmdClient) {
        qCDebug(lcKyrexTelemetry) << "No command client for" << command;
        return;
    }
    // The receivers are connected before the command goes out, so that even an immediate reply
    // finds them. The slots are given as text and resolved at run time: a renamed slot still
    // compiles, so its SLOT text must be changed with it.
    m_cmdClient->connectReceiver(this, completeSlot, SLOT(onCommandError(QString)), SLOT(onCommandTimeout(QString)),
                                 SLOT(onCommandCancel()));
    m_cmdClient->sendCommand(command, statusText, true, true, true);
}

void TKyrexTelemetry::readStatusLater(int ms)
{
    QTimer::singleShot(ms, this, &TKyrexTelemetry::initiateGetTelemetryStatus);
}

void TKyrexTelemetry::onCommandTimeout(QString result)
{
    qCDebug(lcKyrexTelemetry).noquote() << result;
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    // The client's own timeout message is preferred; the text passed in is used only when no IO
    // client can be reached.
    TIOClient *io = m_cmdClient ? m_cmdClient->ioClient() : nullptr;
    messageBox(io ? io->timeoutMessage() : result, TMessageDlg::ErrorIcon, tr("OK"));
}

void TKyrexTelemetry::onCommandCancel()
{
    // A cancelled command ends without a message box; only the receivers are removed, as after an
    // error or a timeout.
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

void TKyrexTelemetry::onCommandError(QString result)
{
    qCDebug(lcKyrexTelemetry).noquote() << result;
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
    messageBox(result, TMessageDlg::ErrorIcon, tr("OK"));
}

void TKyrexTelemetry::initiateGetTelemetryStatus()
{
    send(QStringLiteral("!STATUS TX"), tr("Retrieving telemetry status..."),
         SLOT(onGetTelemetryStatusComplete(QString)));
}

void TKyrexTelemetry::onGetTelemetryStatusComplete(QString result)
{
    qCDebug(lcKyrexTelemetry) << "Get telemetry status complete";
    m_cmdClient->disconnectReceivers();
    // The reply is kept word for word as the status text and replaces the previous one.
    m_status = result;
    emit detailChanged();
}

void TKyrexTelemetry::checkTransmitNow()
{
    // Pending changes alter only the question, not the command. Nothing is sent here;
    // initiateTransmitNow is handed to the box as the slot for the answer. Without a station the
    // plain question is asked.
    const bool changed = m_station && m_station->isSetupChanged();
    messageBox(changed ? tr("The setup has changed! If you transmit now, the data sent won't reflect the pending "
                            "changes. Do you still want to transmit now?")
                       : tr("Transmit now? Press Yes to proceed."),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(initiateTransmitNow()));
}

void TKyrexTelemetry::initiateTransmitNow()
{
    send(QStringLiteral("!TXNOW"), tr("Transmitting now..."), SLOT(onTransmitNowComplete(QString)));
}

void TKyrexTelemetry::onTransmitNowComplete(QString)
{
    qCDebug(lcKyrexTelemetry) << "Transmit now complete";
    m_cmdClient->disconnectReceivers();
    // The reply itself is not used; the outcome is shown by the status read that follows 50 ms
    // later.
    readStatusLater(kStatusDelayMs);
}

void TKyrexTelemetry::checkListenNow()
{
    messageBox(tr("Turn modem on and listen for one hour? Press Yes to proceed."), TMessageDlg::WarningIcon,
               tr("Yes"), tr("No"), QString(), this, SLOT(initiateListenNow()));
}

void TKyrexTelemetry::initiateListenNow()
{
    // The argument is in seconds: 3600 is the one hour named in the question of checkListenNow.
    send(QStringLiteral("!TXLISTEN 3600"), tr("Listening now..."), SLOT(onListenNowComplete(QString)));
}

void TKyrexTelemetry::onListenNowComplete(QString)
{
    qCDebug(lcKyrexTelemetry) << "Listen now complete";
    m_cmdClient->disconnectReceivers();
    readStatusLater(kStatusDelayMs);
}

void TKyrexTelemetry::initiateMessageCheck()
{
    send(QStringLiteral("!TXMSG"), tr("Initiating message check..."), SLOT(onMessageCheckComplete(QString)));
}

void TKyrexTelemetry::onMessageCheckComplete(QString result)
{
    qCDebug(lcKyrexTelemetry) << "Message check complete";
    m_cmdClient->disconnectReceivers();
    // A station that turned the command down has requested nothing: its words are told instead.
    const QString refusal = TDeviceView::rebootRefusal(result);
    // An empty refusal text means the request was taken. Only then is the box shown that carries
    // the status read as its slot.
    if (!refusal.isEmpty()) {
        messageBox(refusal, TMessageDlg::ErrorIcon, tr("OK"));
        return;
    }
    messageBox(tr("Message check has been requested. Please press Refresh later to see any received messages."),
               TMessageDlg::WarningIcon, tr("OK"), QString(), QString(), this,
               SLOT(initiateGetTelemetryStatus()));
}

void TKyrexTelemetry::checkShowTxData()
{
    // The question is asked only when changes are pending; otherwise the buffer is read at once.
    if (m_station && m_station->isSetupChanged()) {
        messageBox(tr("The setup has changed! The data currently in the transmit buffer doesn't reflect the "
                      "pending changes. Do you still want to view the transmit buffer?"),
                   TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(initiateShowTxData()));
        return;
    }
    initiateShowTxData();
}

void TKyrexTelemetry::initiateShowTxData()
{
    send(QStringLiteral("!TXBUF"), tr("Retrieving tx data..."), SLOT(onShowTxDataComplete(QString)));
}

void TKyrexTelemetry::onShowTxDataComplete(QString result)
{
    qCDebug(lcKyrexTelemetry) << "Show tx data complete";
    m_cmdClient->disconnectReceivers();
    // The text is stored and announced before showTxData, so whatever opens on that signal finds
    // the new data.
    m_txData = result;
    emit detailChanged();
    emit showTxData();
}

void TKyrexTelemetry::checkClearCounts()
{
    messageBox(tr("This will clear the status and the transmission counts. Proceed?"), TMessageDlg::WarningIcon,
               tr("Yes"), tr("No"), QString(), this, SLOT(initiateClearCounts()));
}

void TKyrexTelemetry::initiateClearCounts()
{
    send(QStringLiteral("!STATUS 0"), tr("Clearing counts..."), SLOT(onClearCountsComplete(QString)));
}

void TKyrexTelemetry::onClearCountsComplete(QString result)
{
    m_cmdClient->disconnectReceivers();
    // Refused, the counts stay as they were: the user reads why, and the status read shows them.
    const QString refused = TDeviceView::clearStatusRefusalText(result);
    if (!refused.isEmpty())
        messageBox(refused, TMessageDlg::ErrorIcon, QCoreApplication::translate("QObject", "OK"));
    // This runs after a refusal as well, so the page shows the station's actual counts in both
    // cases.
    readStatusLater(kStatusDelayMs);
}

void TKyrexTelemetry::initiateSendSMS(QString phoneNumber)
{
    // Only the form the dialog accepts goes into a command: anything else could carry a second command.
    if (phoneNumber.isEmpty())
        return;
    // For example, "+123" passes and becomes "!TXNOW SMS +123", while "12-34" is refused because
    // of the dash. The lone "+" is tested separately because the pattern lets it through.
    if (!isPhoneNumber(phoneNumber) || phoneNumber == QLatin1String("+")) {
        // The dialog takes whatever is typed: what is no phone number is refused with a word, never filtered.
        messageBox(tr("\"%1\" is not a phone number. Enter digits only, optionally starting with \"+\".")
                       .arg(phoneNumber),
                   TMessageDlg::WarningIcon, tr("OK"));
        return;
    }
    // The number is kept because the complete slot receives only the reply and needs it for its
    // message.
    m_smsPhoneNumber = phoneNumber;
    send(QStringLiteral("!TXNOW SMS ") + phoneNumber, tr("Sending SMS..."), SLOT(onSendSMSComplete(QString)));
}

void TKyrexTelemetry::onSendSMSComplete(QString)
{
    m_cmdClient->disconnectReceivers();
    // The read is scheduled before the box is shown, so it does not depend on when the user closes
    // it. It waits 150 ms here instead of the 50 ms used after the other commands.
    readStatusLater(kSmsStatusDelayMs);
    messageBox(tr("SMS request for %1 sent to station").arg(m_smsPhoneNumber), TMessageDlg::InformationIcon,
               tr("OK"));
}
