#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// The platform's sharing and device services behind TShareUtils: share sheet, offering a file to other
// programs, importing a handed-over file, picking or capturing a photo, text messages, keep-awake, vibration.
// selectFile/selectImage report their result later as imageReady(path): the path is the pathToResult given,
// "." and the chosen file's extension; nothing is signalled when the user cancels or the copy fails.
// Main thread only.
class TPlatformShareUtils : public QObject
{
    Q_OBJECT

public:
    explicit TPlatformShareUtils(QObject *parent = nullptr);

    virtual void share(const QString &text, const QUrl &url) = 0;
    virtual void shareFile(const QString &path) = 0;
    virtual void selectFile(const QString &pathToResult, const QString &extension, const QString &filter) = 0;
    virtual void selectImage(const QString &pathToResult) = 0;
    // Default: a "not implemented" notice; never signals.
    virtual void captureImage(const QString &pathToResult);
    // Default: opens "sms:<number>&body=<message>" with the system's URL handler.
    virtual void sendTextMessage(const QString &phoneNumber, const QString &message);
    virtual void preventSleep(bool b) = 0;
    virtual void vibrate() = 0;

    // The text-message address: the body is percent-encoded, so "#", "&", "%" and line breaks arrive as typed
    // instead of ending or corrupting the address.
    static QUrl textMessageUrl(const QString &phoneNumber, const QString &message);

signals:
    void imageReady(const QString &pathToResult);
};
