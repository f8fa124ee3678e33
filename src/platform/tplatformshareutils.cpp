#include "tplatformshareutils.h"

#include "tmessagebox.h"
#include "tmessagedlg.h"

#include <QCoreApplication>
#include <QDesktopServices>

TPlatformShareUtils::TPlatformShareUtils(QObject *parent)
    : QObject(parent)
{
}

void TPlatformShareUtils::captureImage(const QString &pathToResult)
{
    Q_UNUSED(pathToResult)
    messageBox(tr("Sorry, the selected feature hasn't been implemented for the current platform"),
               TMessageDlg::WarningIcon, tr("OK"));
}

QUrl TPlatformShareUtils::textMessageUrl(const QString &phoneNumber, const QString &message)
{
    const QString body = QString::fromLatin1(QUrl::toPercentEncoding(message));
    return QUrl(QStringLiteral("sms:") + phoneNumber + QStringLiteral("&body=") + body, QUrl::TolerantMode);
}

void TPlatformShareUtils::sendTextMessage(const QString &phoneNumber, const QString &message)
{
    QDesktopServices::openUrl(textMessageUrl(phoneNumber, message));
}
