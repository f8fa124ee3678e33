/*
 * Checks the password typed twice in a dialog and writes the field derived from it into the
 * current station's working setup. onAccept goes through its checks in order: matching texts, an
 * empty password, length, characters. Both ways out, setting and clearing, end in storePassword,
 * which writes the field, closes the dialog and has the setups compared.
 */
#include "tmrvpassworddlg.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tpagelookup.h"

#include <QCryptographicHash>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMrvPassword, "quillmar.mrv")

namespace {

TMrv *currentMrv()
{
    TAppContext *context = TAppContext::instance();
    return context ? dynamic_cast<TMrv *>(context->station()) : nullptr;
}

} // namespace

// The range '!' to '/' covers the 15 ASCII marks from 0x21 to 0x2F. An empty text passes, so the
// caller has to check the length itself.
bool TMrvPasswordDlg::isPasswordText(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool letterOrDigit = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (!letterOrDigit && (u < '!' || u > '/'))
            return false;
    }
    return true;
}

QByteArray TMrvPasswordDlg::protectedField(const QString &password)
{
    // The result is 17 bytes long, the marker and 16 bytes of digest, which is how onAccept tells
    // it from the one-byte field for no password.
    return QByteArray(1, '\x01') + QCryptographicHash::hash(password.toLatin1(), QCryptographicHash::Md5);
}

TMrvPasswordDlg::TMrvPasswordDlg(QQuickItem *parent)
    : QQuickItem(parent)
    , m_deviceView(qobject_cast<TDeviceView *>(TPageLookup::deviceView(this)))
{
}

void TMrvPasswordDlg::setPassword(const QString &text)
{
    if (text == m_password)
        return;
    m_password = text;
    emit passwordChanged();
}

void TMrvPasswordDlg::setPasswordRetype(const QString &text)
{
    if (text == m_passwordRetype)
        return;
    m_passwordRetype = text;
    emit passwordRetypeChanged();
}

void TMrvPasswordDlg::onAccept()
{
    TMrv *mrv = currentMrv();
    if (!mrv || m_password != m_passwordRetype)
        return;
    // An empty password has to be handled before the length check, which would refuse it as
    // shorter than 8 characters.
    if (m_password.isEmpty()) {
        // Taking away a password the logger has is asked first, even when the working setup no longer has it.
        if (mrv->referenceSetup().system.password.size() < 2) {
            clearPasswordAndCloseDialog();
            return;
        }
        // The slot is named as text and looked up at run time, so renaming it would still compile
        // but break the OK button.
        messageBox(tr("Clearing the password will disable password protection. Continue clearing the password?"),
                   TMessageDlg::WarningIcon, tr("OK"), tr("Cancel"), QString(), this,
                   SLOT(clearPasswordAndCloseDialog()));
        return;
    }
    if (m_password.size() < MinLength || m_password.size() > MaxLength) {
        messageBox(tr("The password must be between 8 and 64 characters."), TMessageDlg::WarningIcon, tr("OK"));
        return;
    }
    // A character outside the set would reach the digest as "?" and give the logger a password nobody can type.
    if (!isPasswordText(m_password)) {
        messageBox(tr("The password may only contain letters, digits and these characters: %1")
                       .arg(QStringLiteral("! \" # $ % & ' ( ) * + , - . /")),
                   TMessageDlg::WarningIcon, tr("OK"));
        return;
    }
    storePassword(protectedField(m_password));
}

void TMrvPasswordDlg::clearPasswordAndCloseDialog()
{
    storePassword(QByteArray(1, '\0'));
}

void TMrvPasswordDlg::storePassword(const QByteArray &field)
{
    TMrv *mrv = currentMrv();
    if (!mrv)
        return;
    // The field is written first, so that the comparison and the page's refresh below see the new
    // value.
    mrv->workingSetup().system.password = field;
    if (m_deviceView && !QMetaObject::invokeMethod(m_deviceView, "closeChangePasswordDlg"))
        qCDebug(lcMrvPassword) << "The device page cannot close the password dialog";
    mrv->checkSetupChanged();
    if (m_deviceView) {
        emit m_deviceView->syncChanged();
        emit m_deviceView->setupChanged(false);
    }
}
