/*
 * Supplies what a platform inherits unless it overrides it: a notice for photo capture and an sms:
 * address handed to the system for text messages.
 */
#include "tplatformshareutils.h"

#include "tusermessage.h"

#include <QCoreApplication>
#include <QDesktopServices>

TPlatformShareUtils::TPlatformShareUtils(QObject *parent)
    : QObject(parent)
{
}

void TPlatformShareUtils::captureImage(const QString &pathToResult)
{
    Q_UNUSED(pathToResult)
    TUserMessage::show(tr("Sorry, the selected feature hasn't been implemented for the current platform"),
               TUserMessage::WarningIcon, tr("OK"));
}

QUrl TPlatformShareUtils::textMessageUrl(const QString &phoneNumber, const QString &message)
{
    const QString body = QString::fromLatin1(QUrl::toPercentEncoding(message));
    // Number "12" and message "a&b" give "sms:12&body=a%26b"; the tolerant parser leaves %26
    // encoded, so the body is not split.
    return QUrl(QStringLiteral("sms:") + phoneNumber + QStringLiteral("&body=") + body, QUrl::TolerantMode);
}

void TPlatformShareUtils::sendTextMessage(const QString &phoneNumber, const QString &message)
{
    QDesktopServices::openUrl(textMessageUrl(phoneNumber, message));
}
