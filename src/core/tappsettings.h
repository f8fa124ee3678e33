#pragma once

#include <QChar>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// The program's settings store and the accessors of the settings many parts read. The store is the user's
// native one under the maker's organisation name, or an INI file under the root override (see TFolders), so a
// test run never reads or writes the user's settings. Every use makes a new settings object; the caller owns it.
// Any thread (QSettings objects are not shared between threads).
//
// Opening the store looks at each of its files on disk, which costs far more than the value read; cachedValue()
// serves settings that are read for every file or record loaded.
class TAppSettings
{
public:
    // The organisation and application names that the settings store and the standard folders are found by.
    // settings() applies them too; start-up applies them before it looks at any folder.
    static void applyIdentity();
    static QSettings *settings();
    static void deleteSettings(QSettings *settings);
    static std::unique_ptr<QSettings> scopedSettings();
    // The value of key (defaultValue when unset), kept from an earlier read while that read is still current:
    // no settings object from settings() has been deleted since (that is when its changes reach the store) and
    // none is alive now (one could change the store at any moment). A change this program makes is therefore
    // seen by the next read after the object that made it is gone; a change another program makes to the
    // store while this one runs is seen once this program has used a settings object again.
    static QVariant cachedValue(const QString &key, const QVariant &defaultValue);

    // "DataDownloadsDirectory", else "<Documents>[/Quillmar]/Log Files" (created); empty when no Documents
    // folder can be found.
    static QString dataDownloadsDirectory(QSettings *settings);
    static QString downloadDateFormat(QSettings *settings);
    static QChar downloadFieldSeparator(QSettings *settings);
    static QChar downloadDecimalSeparator(QSettings *settings);
    // The saved folder when it still exists, else Documents.
    static QString lastDocumentsDirectory(QSettings *settings);
    static QString lastUpgradeDirectory(QSettings *settings);
    // The folder of the last firmware file picked by hand ("LastUpgradeDirectory"; every family's upgrade).
    static void setLastUpgradeDirectory(QSettings *settings, const QString &folder);
    static QString userSelectedLanguageCode(QSettings *settings);

    // Values the QV3-family setup schema takes from configuration rather than from code. Each has a shipped
    // default that a site may replace in the settings store.
    // The passphrase a station's Wi-Fi has from the factory ("FactoryWiFiPassphrase"): the schema's default of
    // the Wi-Fi passphrase setting, so a station still at its factory passphrase exchanges no line for it.
    static QString factoryWifiPassphrase(QSettings *settings);
    // The data server host of the cloud service ("CloudServerHost"): the default main server of firmware that
    // sends to the cloud, and what setups naming the maker's former server are moved to on import.
    static QString cloudServerHost(QSettings *settings);
    // The file upload host of the cloud service ("CloudFtpHost"): the main server of an FTP transmission to it.
    static QString cloudFtpHost(QSettings *settings);
    // The maker's own data server host ("MakerServerHost"): the default main server of older firmware.
    static QString makerServerHost(QSettings *settings);
    // The maker's former data server as older setup files name it, bare ("LegacyServerHost") and with the web
    // prefix ("LegacyServerWebHost").
    static QString legacyServerHost(QSettings *settings);
    static QString legacyServerWebHost(QSettings *settings);
    // The same through cachedValue(), for what every setup read asks.
    static QString factoryWifiPassphrase();
    static QString cloudServerHost();
    static QString makerServerHost();
    static QString legacyServerHost();
    static QString legacyServerWebHost();
    static void setUserSelectedLanguageCode(QSettings *settings, const QString &code);

    // The language the program runs in ("en", "de", ...), as chosen at start-up; "en" until then.
    static QString currentLanguageCode();
    static void setCurrentLanguageCode(const QString &code);
};
