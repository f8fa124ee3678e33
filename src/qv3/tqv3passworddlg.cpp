/*
 * Reads a station's password protection settings, lets the user edit them and sends the changes
 * back one command at a time. Loading is a chain started by a timer: the protection level is asked
 * first, then the remote change flag where the station supports it, and initComplete is set at the
 * end. Accepting validates the entries and fills m_pendingChanges, and each good reply sends the
 * next entry or closes the dialog. A refusal, error, timeout or cancel empties that queue and
 * leaves the dialog open. Just one command is under way at a time, and its receivers are released
 * before the next is sent.
 */
#include "tqv3passworddlg.h"

#include "apphelpers.h"
#include "tappcontext.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tnondefaultsdeviceview.h"
#include "tpagelookup.h"
#include "tqv3.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

constexpr const char *kContext = "TQV3PasswordDlg";

// The order carries meaning: onAccept() uses the position as the level number, from 0 for Disabled
// to 3 for Full. The English words are also what is sent to the station, so they must not be
// replaced by translations.
const char *const kLevels[] = {QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Disabled"),
                               QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Setup"),
                               QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Maintenance"),
                               QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Full")};

QString tr(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

// One source is shared by all dialogs. Returning a reference lets setKyrexVersionSource() replace
// it, and the local static is built on first use, so it is ready however early the setter is
// called.
TQV3PasswordDlg::KyrexVersionSource &kyrexVersionSource()
{
    static TQV3PasswordDlg::KyrexVersionSource source;
    return source;
}

// Types for which support depends on the main version. "Kyrex 500" and "Kyrex 100" are left out
// because the caller accepts them whatever the version.
bool isOlderKyrexType(const QString &type)
{
    static const QStringList types = {QStringLiteral("Kyrex"), QStringLiteral("GPRSVane"), QStringLiteral("CDMAVane"),
                                      QStringLiteral("IridiumVane"), QStringLiteral("HSPAVane")};
    return types.contains(type);
}

} // namespace

TQV3PasswordDlg::TQV3PasswordDlg(QQuickItem *parent)
    : QQuickItem(parent)
{
    for (const char *level : kLevels)
        m_levels << QString::fromLatin1(level);
}

TQV3PasswordDlg::~TQV3PasswordDlg() = default;

void TQV3PasswordDlg::setKyrexVersionSource(KyrexVersionSource source)
{
    kyrexVersionSource() = std::move(source);
}

// Decides from its arguments alone, without touching the station. For a QV3 type an unknown
// version or revision (-1) counts as supported; otherwise 811 with revision 2709 is refused, 811
// with 2710 accepted, and 812 or higher accepted with any revision. An older Kyrex needs at least
// 1072. Types matching none of the branches are not supported.
bool TQV3PasswordDlg::supportsRemotePasswordControlFor(const QString &stationType, int qv3Version, int qv3Revision,
                                                        int kyrexMainVersion)
{
    if (TQV3::isQv3Type(stationType)) {
        if (qv3Version == -1 || qv3Revision == -1 || qv3Version >= 812)
            return true;
        return qv3Version == 811 && qv3Revision > 2709;
    }
    // The cast turns -1 into the largest unsigned value, which is how an unknown version passes
    // the comparison. Comparing as signed would reverse that case.
    if (isOlderKyrexType(stationType))
        return static_cast<unsigned>(kyrexMainVersion) > 1071u; // unknown (-1) counts as above
    return stationType == QLatin1String("Kyrex 500") || stationType == QLatin1String("Kyrex 100");
}

// The station type comes from the command client's default record, while the QV3 firmware numbers
// come from the current station object. If that object is not a TQV3, both numbers stay -1, which
// the rule above reads as unknown.
bool TQV3PasswordDlg::supportsRemotePasswordControl() const
{
    int version = -1;
    int revision = -1;
    if (TAppContext *context = TAppContext::instance()) {
        if (auto *qv3 = dynamic_cast<TQV3 *>(context->station())) {
            version = qv3->firmware.number();
            revision = qv3->firmware.revision();
        }
    }
    // The source may be unset, so it is tested before it is called.
    const int kyrexVersion = kyrexVersionSource() ? kyrexVersionSource()() : -1;
    return supportsRemotePasswordControlFor(TCmdClient::defaultRecord().stationType, version, revision, kyrexVersion);
}

// The limit depends on the station type in the default record: 19 characters for QV3, Kyrex 500
// and Kyrex 100, 11 for the rest. checkPassword() asks for it on every check, so a changed record
// takes effect at once.
int TQV3PasswordDlg::maxPasswordLength()
{
    const QString type = TCmdClient::defaultRecord().stationType;
    return TQV3::isQv3Type(type) || type == QLatin1String("Kyrex 500") || type == QLatin1String("Kyrex 100") ? 19 : 11;
}

// The match is exact and case-sensitive; any other connection type is treated as local.
bool TQV3PasswordDlg::isRemoteLink() const
{
    const QString type = TCmdClient::defaultRecord().connectSettings.connectType;
    return type == QLatin1String("TCP/IP") || type == QLatin1String("Rirovazide");
}

// True when three things hold together: the station knows the remote flag, the flag is off, and
// the link is remote. It reads the dialog's copy of the flag, so that copy has to be set from the
// station's reply before this is asked.
bool TQV3PasswordDlg::inhibitRemoteChange() const
{
    return supportsRemotePasswordControl() && !m_remotePasswordChange && isRemoteLink();
}

QString TQV3PasswordDlg::filterPassword(const QString &s)
{
    return filterStationPassword(s);
}

// --- Properties --------------------------------------------------------------------------------------------------

void TQV3PasswordDlg::setInitComplete(bool value)
{
    // Signals only on a real change, so bindings are not run again for nothing.
    if (m_initComplete == value)
        return;
    m_initComplete = value;
    emit initCompleteChanged();
}

QStringList TQV3PasswordDlg::passwordProtections() const
{
    QStringList list;
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid throughout the tr() call. Storing the pointer in a variable first would leave it
    // dangling.
    for (const QString &level : m_levels)
        list << tr(level.toLatin1().constData());
    return list;
}

// The member holds the English level and is translated on each read. While no level is known the
// result is empty, which onAccept() uses as its sign that nothing was chosen.
QString TQV3PasswordDlg::passwordProtection() const
{
    return m_passwordProtection.isEmpty() ? QString() : tr(m_passwordProtection.toLatin1().constData());
}

// Takes both the station's English replies and the translated entries of the list, in any letter
// case, and stores the English spelling: "SETUP" is kept as "Setup". Text that matches no level
// leaves the current one unchanged and emits nothing.
void TQV3PasswordDlg::setPasswordProtection(const QString &text)
{
    const QString wanted = text.toUpper();
    for (const QString &level : m_levels) {
        if (wanted == level.toUpper() || wanted == tr(level.toLatin1().constData()).toUpper()) {
            if (m_passwordProtection != level) {
                m_passwordProtection = level;
                emit passwordProtectionChanged();
            }
            return;
        }
    }
}

// Generates the six password setters. Each keeps the text exactly as given and signals only when
// it differs, so a two-way binding settles after one round. Checks wait until onAccept(), because
// a half-typed password would fail them.
#define QV3_PASSWORD_SETTER(Setter, member, signal)                                                                    \
    void TQV3PasswordDlg::Setter(const QString &value)                                                                 \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        emit signal();                                                                                                 \
    }

QV3_PASSWORD_SETTER(setSetupPassword, m_setupPassword, setupPasswordChanged)
QV3_PASSWORD_SETTER(setSetupPasswordRetype, m_setupPasswordRetype, setupPasswordRetypeChanged)
QV3_PASSWORD_SETTER(setMaintenancePassword, m_maintenancePassword, maintenancePasswordChanged)
QV3_PASSWORD_SETTER(setMaintenancePasswordRetype, m_maintenancePasswordRetype, maintenancePasswordRetypeChanged)
QV3_PASSWORD_SETTER(setReadPassword, m_readPassword, readPasswordChanged)
QV3_PASSWORD_SETTER(setReadPasswordRetype, m_readPasswordRetype, readPasswordRetypeChanged)

#undef QV3_PASSWORD_SETTER

void TQV3PasswordDlg::setRemotePasswordChange(bool value)
{
    if (m_remotePasswordChange == value)
        return;
    m_remotePasswordChange = value;
    emit remotePasswordChangeChanged();
}

// --- Commands ----------------------------------------------------------------------------------------------------

void TQV3PasswordDlg::componentComplete()
{
    QQuickItem::componentComplete();
    // A client already given through setCmdClient() is kept; the page lookup is only the fallback.
    if (!m_cmdClient)
        m_cmdClient = TPageLookup::cmdClient(this);
    // Passing this as the context object means the timer does not fire into a dialog destroyed
    // during the delay.
    QTimer::singleShot(kStartDelayMs, this, &TQV3PasswordDlg::initiateGetPasswordProtection);
}

// Connects the receivers first and sends afterwards, so a quick reply finds its slot. completeSlot
// must be a SLOT() string whose slot takes one QString. With no client only a warning is logged,
// and none of the slots is called.
void TQV3PasswordDlg::send(const QString &command, const QString &statusText, bool storeCommand,
                           const char *completeSlot)
{
    if (!m_cmdClient) {
        qWarning("Password dialog: no command client");
        return;
    }
    m_cmdClient->connectReceiver(this, completeSlot, SLOT(onCommandError(QString)), SLOT(onCommandTimeout(QString)),
                                 SLOT(onCommandCancel()));
    m_cmdClient->sendCommand(command, statusText, storeCommand, true, true);
}

// The reply handlers call this before doing anything else, because send() connects a different
// completion slot for the next command.
void TQV3PasswordDlg::releaseReceivers()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

// The dialog does not close itself but asks the device view to do so by emitting the view's own
// signal. If the page is of another kind, nothing happens.
void TQV3PasswordDlg::closeDialog()
{
    if (auto *view = qobject_cast<TNonDefaultsDeviceView *>(TPageLookup::deviceView(this)))
        emit view->closePasswordSettingsDlg();
}

// The command name alone asks for the value; the same name followed by " = " and a value sets it,
// as in sendNextPasswordChange().
void TQV3PasswordDlg::initiateGetPasswordProtection()
{
    send(QStringLiteral("!PASSWORD PROTECTION"), tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Getting password protection...")),
         true, SLOT(onGetPasswordProtectionComplete(QString)));
}

void TQV3PasswordDlg::onGetPasswordProtectionComplete(QString s)
{
    releaseReceivers();
    // The reply is kept apart from the edited level so that onAccept() can tell whether the level
    // needs sending.
    m_stationPasswordProtection = s.trimmed();
    setPasswordProtection(m_stationPasswordProtection);
    if (supportsRemotePasswordControl())
        initiateGetRemotePasswordChange();
    else
        setInitComplete(true);
}

void TQV3PasswordDlg::initiateGetRemotePasswordChange()
{
    send(QStringLiteral("!REMOTE PASSWORD CHANGE"), tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Getting remote change...")),
         true, SLOT(onGetRemotePasswordChangeComplete(QString)));
}

void TQV3PasswordDlg::onGetRemotePasswordChangeComplete(QString s)
{
    releaseReceivers();
    m_stationRemotePasswordChange = s.trimmed().toUpper() == QLatin1String("ON");
    // Must come before inhibitRemoteChange(), which reads the value set here.
    setRemotePasswordChange(m_stationRemotePasswordChange);
    if (inhibitRemoteChange()) {
        // The callback may run after the dialog has been destroyed, so it holds a QPointer, which
        // then tests false, and not a bare this.
        QPointer<TQV3PasswordDlg> self(this);
        const bool shown = messageBox(
            tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Station does not allow changes to password settings remotely!")),
            TMessageDlg::WarningIcon, tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "OK")), [self] {
                if (self)
                    self->setInitComplete(true);
            });
        // Without a box the callback never comes, and initComplete would stay false.
        if (!shown)
            setInitComplete(true);
        return;
    }
    setInitComplete(true);
}

// Shows at most one message, for the first rule that fails, and queues the change only when all
// rules pass. False therefore means that the user has been told and nothing was added.
bool TQV3PasswordDlg::checkPassword(const QString &password, const QString &retype, EPasswordChange change)
{
    // The messages of each password: blank, retype differs, holds ';' (the station's field separator).
    static const char *const kMessages[][3] = {
        {QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Password for Full access must not be blank"),
         QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Entries for Full access password differ"),
         QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Password for Full access must not contain ; ")},
        {QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Password for Maintenance access must not be blank"),
         QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Entries for Maintenance access password differ"),
         QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Password for Maintenance access must not contain ; ")},
        {QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Password for Read access must not be blank"),
         QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Entries for Read access password differ"),
         QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Password for Read access must not contain ; ")}};
    // The enum offset picks the row, so ChangeSetupPassword gives row 0. The setup, maintenance
    // and read values must stay consecutive and in the order of the table.
    const auto &messages = kMessages[change - ChangeSetupPassword];
    const QString ok = tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "OK"));
    if (password.isEmpty()) {
        messageBox(tr(messages[0]), TMessageDlg::ErrorIcon, ok);
        return false;
    }
    if (password != retype) {
        messageBox(tr(messages[1]), TMessageDlg::ErrorIcon, ok);
        return false;
    }
    if (password.contains(QLatin1Char(';'))) {
        messageBox(tr(messages[2]), TMessageDlg::NoIcon, ok);
        return false;
    }
    // Kept as typed by the setters: what the station cannot take is refused here, never cut or filtered.
    const QString refusal = stationPasswordRefusal(password, maxPasswordLength());
    if (!refusal.isEmpty()) {
        messageBox(refusal, TMessageDlg::ErrorIcon, ok);
        return false;
    }
    m_pendingChanges.append(change);
    return true;
}

// Levels are cumulative: Setup needs one password, Maintenance two and Full all three, while
// Disabled needs none. Moving from Disabled to Maintenance queues the setup password, the
// maintenance password and then the level. The passwords are queued whenever the level calls for
// them, even if the level itself is unchanged.
void TQV3PasswordDlg::onAccept()
{
    // An attempt that fails at the second or third password leaves the earlier ones in the queue.
    // Without this they would be sent twice on the next accept.
    m_pendingChanges.clear();
    if (m_passwordProtection.isEmpty()) {
        // The station named no level and none was chosen: nothing to send that would mean anything.
        messageBox(tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Please select a password protection level.")),
                   TMessageDlg::WarningIcon, tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "OK")));
        return;
    }
    const int level = m_levels.indexOf(m_passwordProtection);
    if (level >= 1 && !checkPassword(m_setupPassword, m_setupPasswordRetype, ChangeSetupPassword))
        return;
    if (level >= 2 && !checkPassword(m_maintenancePassword, m_maintenancePasswordRetype, ChangeMaintenancePassword))
        return;
    if (level >= 3 && !checkPassword(m_readPassword, m_readPasswordRetype, ChangeReadPassword))
        return;
    // Queued after the passwords, so the station has accepted those before it is told to switch
    // level.
    if (m_passwordProtection != m_stationPasswordProtection)
        m_pendingChanges.append(ChangeLevel);
    if (supportsRemotePasswordControl() && m_remotePasswordChange != m_stationRemotePasswordChange)
        m_pendingChanges.append(ChangeRemoteFlag);
    if (!m_pendingChanges.isEmpty())
        sendNextPasswordChange();
    else
        closeDialog();
}

// The entry leaves the queue before its command goes out, so what remains when the reply arrives
// is what is still to be sent. All five commands share one completion slot, which calls back here.
void TQV3PasswordDlg::sendNextPasswordChange()
{
    if (m_pendingChanges.isEmpty())
        return;
    const EPasswordChange change = m_pendingChanges.takeFirst();
    const char *complete = SLOT(onPasswordChangeComplete(QString));
    switch (change) {
    case ChangeLevel:
        send(QStringLiteral("!PASSWORD PROTECTION = ") + m_passwordProtection,
             tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Setting password protection...")), true, complete);
        break;
    case ChangeSetupPassword:
        // The log names the kind of password but not its text. The password commands also pass
        // false for storeCommand, unlike the level and flag commands.
        qInfo("Changing setup password");
        send(QStringLiteral("!PASSWORD SETUP = ") + m_setupPassword,
             tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Setting setup password...")), false, complete);
        break;
    case ChangeMaintenancePassword:
        qInfo("Changing maintenance password");
        send(QStringLiteral("!PASSWORD MAINT = ") + m_maintenancePassword,
             tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Setting maintenance password...")), false, complete);
        break;
    case ChangeReadPassword:
        qInfo("Changing read password");
        send(QStringLiteral("!PASSWORD READ = ") + m_readPassword,
             tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Setting read password...")), false, complete);
        break;
    case ChangeRemoteFlag:
        send(QStringLiteral("!REMOTE PASSWORD CHANGE = ") + (m_remotePasswordChange ? QStringLiteral("ON")
                                                                                    : QStringLiteral("OFF")),
             tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "Setting remote change...")), true, complete);
        break;
    }
}

// Turns a reply into the text to show, or an empty string if the change was accepted. "Failed to
// set" is matched anywhere in the reply and in any letter case; other refusals get the station's
// reason added below the general sentence.
QString TQV3PasswordDlg::passwordChangeRefusal(const QString &reply)
{
    const QString rejected =
        tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "The station rejected the password change. Please try again."));
    if (reply.contains(QLatin1String("Failed to set"), Qt::CaseInsensitive))
        return rejected;
    // A station that does not know the command, or turns it down, has changed nothing either.
    const QString refusal = TDeviceView::rebootRefusal(reply);
    return refusal.isEmpty() ? QString() : rejected + QStringLiteral("\n\n") + refusal;
}

void TQV3PasswordDlg::onPasswordChangeComplete(QString result)
{
    releaseReceivers();
    const QString refusal = passwordChangeRefusal(result);
    if (!refusal.isEmpty()) {
        // The remaining changes are dropped, but those already accepted are not undone. The dialog
        // stays open, and the next accept builds the queue anew.
        m_pendingChanges.clear();
        messageBox(refusal, TMessageDlg::WarningIcon, tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "OK")));
        return;
    }
    if (m_pendingChanges.isEmpty())
        closeDialog();
    else
        sendNextPasswordChange();
}

// Serves the read commands as well as the changes; in the first case the queue is already empty
// and clearing it does no harm.
void TQV3PasswordDlg::onCommandError(QString result)
{
    releaseReceivers();
    m_pendingChanges.clear();
    messageBox(result, TMessageDlg::ErrorIcon, tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "OK")));
}

void TQV3PasswordDlg::onCommandTimeout(QString result)
{
    releaseReceivers();
    m_pendingChanges.clear();
    messageBox(result, TMessageDlg::ErrorIcon, tr(QT_TRANSLATE_NOOP("TQV3PasswordDlg", "OK")));
}

// Stops the sequence like an error does, but shows no message, since the cancel needs no
// explanation.
void TQV3PasswordDlg::onCommandCancel()
{
    releaseReceivers();
    m_pendingChanges.clear();
}

// Call this before componentComplete() to have the given client used from the first command on.
void TQV3PasswordDlg::setCmdClient(TCmdClient *client)
{
    m_cmdClient = client;
}
