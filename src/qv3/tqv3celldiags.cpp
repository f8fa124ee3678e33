/*
 * Checks an entered phone number and holds it in m_phoneNumber while the station command that
 * carries it is pending. onSendSms() stores the number before it calls requestAction(), because
 * actionCommand() builds the command from that field; clearAction() empties it again.
 */
#include "tqv3celldiags.h"

#include "tmessagebox.h"
#include "tmessagedlg.h"

#include <QCoreApplication>
#include <QRegularExpression>

TQV3CellDiags::TQV3CellDiags(QQuickItem *parent)
    : TQV3RadioDiags(parent)
{
}

bool TQV3CellDiags::isValidPhoneNumber(const QString &number)
{
    // Built once, on the first call. With kMaxPhoneDigits at 15, "+4915112345678" matches, while
    // "+" alone or "12 34" does not.
    static const QRegularExpression form(QStringLiteral("^\\+?[0-9]{1,%1}$").arg(kMaxPhoneDigits));
    return form.match(number.trimmed()).hasMatch();
}

void TQV3CellDiags::onSendSms(QString phoneNumber)
{
    if (phoneNumber.trimmed().isEmpty())
        return;
    // The number becomes part of a station command: nothing but a phone number may get there.
    if (!isValidPhoneNumber(phoneNumber)) {
        messageBox(tr("\"%1\" is not a phone number. Enter digits only, optionally starting with \"+\", at most %2 "
                      "digits.")
                       .arg(phoneNumber.trimmed(), QString::number(kMaxPhoneDigits)),
                   TMessageDlg::WarningIcon, QCoreApplication::translate("QObject", "OK"));
        return;
    }
    // The check judged the trimmed text, so the same trimmed text must be stored.
    m_phoneNumber = phoneNumber.trimmed();
    requestAction();
}

void TQV3CellDiags::clearAction()
{
    TQV3RadioDiags::clearAction();
    m_phoneNumber.clear();
}

QString TQV3CellDiags::missingSignalLog() const
{
    return QStringLiteral("Failed to find Cell signal strength in status string");
}

QString TQV3CellDiags::actionStatusText() const
{
    return tr("Sending SMS...");
}

QString TQV3CellDiags::actionNotice() const
{
    return tr("Send SMS message has been requested.");
}
