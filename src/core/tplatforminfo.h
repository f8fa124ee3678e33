#pragma once

#include <QString>

// What this program says about the platform it runs on, kept in one place: the identity values the desktop
// build chooses for itself (organisation domain, bundle identifier, the maker's web addresses) and the switch
// that makes the application answer its mobile platform queries as a phone would.
class TPlatformInfo
{
public:
    // The organisation's Internet domain used for the settings store.
    static QString organizationDomain();
    // The application's bundle identifier; names the temporary inbox folder ("<id>-Inbox").
    static QString bundleIdentifier();
    // The maker's two web addresses, shown in the about box.
    static QString makerWebAddress();
    static QString makerSupportAddress();

    // Platform queries the QML documents and classes choose their branches by. This build runs on a Linux
    // desktop, where all answer false, unless mobile emulation is on, which makes isiOS and isMobile answer true
    // so the phone branches can be driven on a desktop.
    static bool isOSX() { return false; }
    static bool isWindows() { return false; }
    static bool isWindowsRdp() { return false; }
    static bool isWindows64() { return false; }
    static bool isAndroid() { return false; }
    static bool isiOS() { return mobileEmulation(); }
    static bool isMobile() { return isAndroid() || isiOS(); }

    // True when the mobile (phone) layouts and branches are wanted on this desktop: the environment variable
    // QUILLMAR_MOBILE=1, the setting "Platform/EmulateMobile" of the application's store (TAppSettings, so the
    // isolated one under a root override), or setMobileEmulationOverride(true) (tests). Off on a normal desktop
    // run, so pages choose their desktop layouts.
    static bool mobileEmulation();
    // Test override; setMobileEmulationOverride(false) forces off, clearMobileEmulationOverride() returns to the
    // environment and the setting (read again at the next query).
    static void setMobileEmulationOverride(bool on);
    static void clearMobileEmulationOverride();
};

// Marks a file so that device backups skip it. A desktop has no such attribute: the call succeeds for any
// existing file (and fails for a missing one, as the phone's call would).
bool excludeFromBackup(const QString &path);
