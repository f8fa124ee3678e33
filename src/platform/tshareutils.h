#pragma once

#include <QQuickItem>
#include <QString>
#include <QUrl>

#include <functional>

class TPlatformShareUtils;

// The one entry point to the platform's sharing and device services (see TPlatformShareUtils). Mostly used as a
// plain member object: the application object, the command client and many views each own one. Every call is
// forwarded to the platform service, which is a child of this object and dies with it. Connect to imageReady
// before calling selectFile or selectImage. Main thread only.
class TShareUtils : public QQuickItem
{
    Q_OBJECT

public:
    explicit TShareUtils(QQuickItem *parent = nullptr);

    Q_INVOKABLE void share(const QString &text, const QUrl &url);
    Q_INVOKABLE void shareFile(const QString &path);
    Q_INVOKABLE void selectFile(const QString &pathToResult, const QString &extension, const QString &filter);
    Q_INVOKABLE void selectImage(const QString &pathToResult);
    Q_INVOKABLE void captureImage(const QString &pathToResult);
    Q_INVOKABLE void sendTextMessage(const QString &phoneNumber, const QString &message);
    Q_INVOKABLE void preventSleep(bool b);
    Q_INVOKABLE void vibrate();

    TPlatformShareUtils *platform() const { return m_platform; }

    // Seam for tests: the factory that builds the platform service of every TShareUtils constructed afterwards
    // (an empty function restores the desktop implementation). The factory gets the parent to use.
    using PlatformFactory = std::function<TPlatformShareUtils *(QObject *parent)>;
    static void setPlatformFactory(const PlatformFactory &factory);

signals:
    void imageReady(const QString &pathToResult);

private:
    TPlatformShareUtils *m_platform = nullptr;
};
