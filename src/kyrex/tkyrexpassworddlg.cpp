/*
 * Takes a password typed twice, sends it to the station as a command and asks the device view to
 * close the dialog once the reply holds no refusal. onAccept does the checks and hands over to
 * initiateChangePassword, which connects this item's slots to the command client before sending.
 * Each outcome slot releases that connection first. After an error, a timeout, a cancel or a
 * refusal the dialog stays open with the entries kept.
 */
#include "tkyrexpassworddlg.h"

#include "apphelpers.h"
#include "tcmdclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tnondefaultsdeviceview.h"
#include "tpagelookup.h"
#include "tqv3passworddlg.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The context here must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and returns the source text.
QString tr(const char *text)
{
    return QCoreApplication::translate("TKyrexPasswordDlg", text);
}

} // namespace

TKyrexPasswordDlg::TKyrexPasswordDlg(QQuickItem *parent)
    : QQuickItem(parent)
{
}

QString TKyrexPasswordDlg::filterPassword(const QString &s)
{
    return filterStationPassword(s);
}

void TKyrexPasswordDlg::setPassword(const QString &value)
{
    // Kept as typed: onAccept refuses what the station cannot take, rather than sending a password nobody typed.
    if (m_password == value)
        return;
    m_password = value;
    emit passwordChanged();
}

void TKyrexPasswordDlg::setPasswordRetype(const QString &value)
{
    // Signalling only on a real change keeps two-way bindings from triggering each other
    // endlessly.
    if (m_passwordRetype == value)
        return;
    m_passwordRetype = value;
    emit passwordRetypeChanged();
}

void TKyrexPasswordDlg::componentComplete()
{
    QQuickItem::componentComplete();
    // A client already set through setCmdClient takes precedence over the page's own.
    if (!m_cmdClient)
        m_cmdClient = TPageLookup::cmdClient(this);
}

void TKyrexPasswordDlg::onAccept()
{
    // The comparison is exact: "abc" against "abC" stops here and nothing is sent.
    if (m_password != m_passwordRetype) {
        messageBox(tr(QT_TRANSLATE_NOOP("TKyrexPasswordDlg", "Password entries differ")), TMessageDlg::ErrorIcon,
                   tr(QT_TRANSLATE_NOOP("TKyrexPasswordDlg", "OK")));
        return;
    }
    const QString refusal = stationPasswordRefusal(m_password, kMaxPasswordLength);
    if (!refusal.isEmpty()) {
        messageBox(refusal, TMessageDlg::ErrorIcon, tr(QT_TRANSLATE_NOOP("TKyrexPasswordDlg", "OK")));
        return;
    }
    if (!m_password.isEmpty()) {
        initiateChangePassword();
        return;
    }
    // The item may be gone by the time the user answers; the QPointer is then null and both
    // callbacks do nothing. "No" closes the dialog rather than returning to the fields.
    QPointer<TKyrexPasswordDlg> self(this);
    messageBox(tr(QT_TRANSLATE_NOOP("TKyrexPasswordDlg",
                                    "A blank password means NO password protection. Continue with blank password?")),
               TMessageDlg::WarningIcon, tr(QT_TRANSLATE_NOOP("TKyrexPasswordDlg", "Yes")),
               tr(QT_TRANSLATE_NOOP("TKyrexPasswordDlg", "No")),
               [self] {
                   if (self)
                       self->initiateChangePassword();
               },
               [self] {
                   if (self)
                       self->closeDialog();
               });
}

void TKyrexPasswordDlg::initiateChangePassword()
{
    if (!m_cmdClient) {
        qWarning("Kyrex password dialog: no command client");
        return;
    }
    // SLOT names are matched as text at run time, so renaming a slot or changing its parameters
    // must be repeated here.
    m_cmdClient->connectReceiver(this, SLOT(onChangePasswordComplete(QString)), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    // The password is appended as it stands: "abc" gives "!PASSWORD = abc", and a blank one leaves
    // nothing after the equals sign.
    m_cmdClient->sendCommand(QStringLiteral("!PASSWORD = ") + m_password,
                             tr(QT_TRANSLATE_NOOP("TKyrexPasswordDlg", "Setting password...")), false, true, true);
}

void TKyrexPasswordDlg::onChangePasswordComplete(QString result)
{
    releaseReceivers();
    // The station's refusal keeps the dialog open, so the user knows the old password still holds.
    const QString refusal = TQV3PasswordDlg::passwordChangeRefusal(result);
    if (!refusal.isEmpty()) {
        messageBox(refusal, TMessageDlg::WarningIcon, tr(QT_TRANSLATE_NOOP("TKyrexPasswordDlg", "OK")));
        return;
    }
    closeDialog();
}

void TKyrexPasswordDlg::closeDialog()
{
    // With no device view, or one of another type, the cast gives null and nothing is emitted.
    if (auto *view = qobject_cast<TNonDefaultsDeviceView *>(TPageLookup::deviceView(this)))
        emit view->closePasswordSettingsDlg();
}

void TKyrexPasswordDlg::releaseReceivers()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

void TKyrexPasswordDlg::onCommandError(QString result)
{
    releaseReceivers();
    messageBox(result, TMessageDlg::ErrorIcon, tr(QT_TRANSLATE_NOOP("TKyrexPasswordDlg", "OK")));
}

void TKyrexPasswordDlg::onCommandTimeout(QString result)
{
    releaseReceivers();
    messageBox(result, TMessageDlg::ErrorIcon, tr(QT_TRANSLATE_NOOP("TKyrexPasswordDlg", "OK")));
}

void TKyrexPasswordDlg::onCommandCancel()
{
    releaseReceivers();
}

void TKyrexPasswordDlg::setCmdClient(TCmdClient *client)
{
    // Swap clients only while no command is pending, since releaseReceivers acts on whichever
    // client is current.
    m_cmdClient = client;
}
