/*
 * Forwards calls to one platform object chosen at construction and passes its imageReady signal on
 * as its own.
 */
#include "tshareutils.h"

#include "tdesktopshareutils.h"

namespace {
TShareUtils::PlatformFactory &factory()
{
    // Created on first use, so a factory can be set at any point of static initialisation.
    static TShareUtils::PlatformFactory f;
    return f;
}
}

TShareUtils::TShareUtils(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Chosen once: a factory set later leaves this instance's service as it is. A factory has to
    // return an object, because the connection and the forwarding methods use it without a null
    // test.
    m_platform = factory() ? factory()(this) : new TDesktopShareUtils(this);
    connect(m_platform, &TPlatformShareUtils::imageReady, this, &TShareUtils::imageReady);
}

void TShareUtils::setPlatformFactory(const PlatformFactory &f)
{
    factory() = f;
}

void TShareUtils::share(const QString &text, const QUrl &url)
{
    m_platform->share(text, url);
}

void TShareUtils::shareFile(const QString &path)
{
    m_platform->shareFile(path);
}

void TShareUtils::selectFile(const QString &pathToResult, const QString &extension, const QString &filter)
{
    m_platform->selectFile(pathToResult, extension, filter);
}

void TShareUtils::selectImage(const QString &pathToResult)
{
    m_platform->selectImage(pathToResult);
}

void TShareUtils::captureImage(const QString &pathToResult)
{
    m_platform->captureImage(pathToResult);
}

void TShareUtils::sendTextMessage(const QString &phoneNumber, const QString &message)
{
    m_platform->sendTextMessage(phoneNumber, message);
}

void TShareUtils::preventSleep(bool b)
{
    m_platform->preventSleep(b);
}

void TShareUtils::vibrate()
{
    m_platform->vibrate();
}
