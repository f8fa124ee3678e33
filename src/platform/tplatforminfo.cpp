#include "tplatforminfo.h"

#include <QFileInfo>
#include <QSettings>

namespace {
int g_mobileOverride = -1; // -1 none, 0 off, 1 on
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
    // The answer is fixed for the run (pages pick their layout once), so it is read once. A plain settings
    // object is used: the application object may not exist yet when the first query is answered.
    static const bool fromEnvironment = qEnvironmentVariableIntValue("QUILLMAR_MOBILE") == 1
        || QSettings().value(QStringLiteral("Platform/EmulateMobile"), false).toBool();
    return fromEnvironment;
}

void TPlatformInfo::setMobileEmulationOverride(bool on)
{
    g_mobileOverride = on ? 1 : 0;
}

void TPlatformInfo::clearMobileEmulationOverride()
{
    g_mobileOverride = -1;
}

bool excludeFromBackup(const QString &path)
{
    return QFileInfo::exists(path);
}
