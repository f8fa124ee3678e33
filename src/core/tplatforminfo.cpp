#include "tplatforminfo.h"

#include "tappsettings.h"

#include <QFileInfo>
#include <QSettings>

namespace {
int g_mobileOverride = -1; // -1 none, 0 off, 1 on
int g_mobileFromEnvironment = -1; // -1 not read yet, 0 off, 1 on
}

QString TPlatformInfo::organizationDomain()
{
    return QStringLiteral("quillmar.example.org");
}

QString TPlatformInfo::bundleIdentifier()
{
    return QStringLiteral("org.example.quillmar");
}

QString TPlatformInfo::makerWebAddress()
{
    return QStringLiteral("https://www.example.org/tavrin");
}

QString TPlatformInfo::makerSupportAddress()
{
    return QStringLiteral("https://support.example.org/tavrin");
}

bool TPlatformInfo::mobileEmulation()
{
    if (g_mobileOverride >= 0)
        return g_mobileOverride == 1;
    // The answer is fixed for the run (pages pick their layout once), so it is read once. The setting comes
    // from the application's own store, which needs no application object and follows a root override, so a
    // run with its own root never reads the user's real settings.
    if (g_mobileFromEnvironment < 0) {
        const bool on = qEnvironmentVariableIntValue("QUILLMAR_MOBILE") == 1
            || TAppSettings::scopedSettings()->value(QStringLiteral("Platform/EmulateMobile"), false).toBool();
        g_mobileFromEnvironment = on ? 1 : 0;
    }
    return g_mobileFromEnvironment == 1;
}

void TPlatformInfo::setMobileEmulationOverride(bool on)
{
    g_mobileOverride = on ? 1 : 0;
}

void TPlatformInfo::clearMobileEmulationOverride()
{
    g_mobileOverride = -1;
    g_mobileFromEnvironment = -1; // read the environment and the setting again
}

bool excludeFromBackup(const QString &path)
{
    return QFileInfo::exists(path);
}
