/*
 * Reads and writes the program's saved settings, filling in a default where nothing is saved. The
 * accessors work either on a settings object the caller has opened or through a process-wide cache
 * that spares opening the store. Two atomic counters link the two ways: an object handed out
 * raises one while it lives and the other when it is deleted, and the cache trusts an entry only
 * while no object lives and no deletion has followed. The language in use is kept apart, in memory
 * behind its own mutex.
 */
#include "tappsettings.h"

#include "corelog.h"
#include "tfolders.h"
#include "tplatforminfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

namespace {
constexpr auto kOrganisationName = "Tavrin";
constexpr auto kApplicationName = "Quillmar";

QBasicMutex g_languageMutex;
QString g_languageCode;

// Settings objects handed out and not yet deleted, and how many have been deleted: a cached value is current
// while neither has moved since it was read.
QAtomicInt g_liveSettings;
QAtomicInt g_deletedSettings;

// One entry per key, with the conditions its value was read under. The value may be only the
// default of an unset key, and another root means another store, so a call that differs in either
// reads again and replaces the entry.
struct TCachedValue
{
    QVariant value;
    QVariant defaultValue;
    QString root;
    int deletedSettings = 0;
};
QBasicMutex g_cacheMutex;
QHash<QString, TCachedValue> g_cache;

QSettings *openStore()
{
    TAppSettings::applyIdentity();
    const QString root = TFolders::rootOverride();
    if (!root.isEmpty()) {
        // Isolated settings: an INI file under the root instead of the user's own store.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root + QStringLiteral("/settings"));
        // setPath reaches only objects made after it, so it has to come before this one.
        return new QSettings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(kOrganisationName),
                             QLatin1String(kApplicationName));
    }
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(kOrganisationName),
                         QLatin1String(kApplicationName));
}

// A text setting with the default the program ships: read from an open store, or through the cache.
struct TConfiguredText
{
    const char *key;
    const char *fallback;
    QString read(QSettings *settings) const
    {
        // The fallback stands in for a missing key only; a saved empty text is returned as empty.
        return settings->value(QLatin1String(key), QLatin1String(fallback)).toString();
    }
    QString cached() const
    {
        return TAppSettings::cachedValue(QLatin1String(key), QLatin1String(fallback)).toString();
    }
};
const TConfiguredText kFactoryWifiPassphrase{"FactoryWiFiPassphrase", "Pelmar904"};
const TConfiguredText kCloudServerHost{"CloudServerHost", "ingest.nimbrelcloud.com"};
const TConfiguredText kCloudFtpHost{"CloudFtpHost", "ftp.nimbrelcloud.com"};
const TConfiguredText kMakerServerHost{"MakerServerHost", "data.tavrin.com"};
// Has the same default as the key above but is saved apart, so either host can be changed alone.
const TConfiguredText kLegacyServerHost{"LegacyServerHost", "data.tavrin.com"};
const TConfiguredText kLegacyServerWebHost{"LegacyServerWebHost", "www.data.tavrin.com"};

QString existingFolderOrDocuments(QSettings *settings, const QString &key)
{
    const QString saved = settings->value(key).toString();
    if (!saved.isEmpty() && QFileInfo(saved).isDir())
        return saved;
    return TFolders::platformDocumentsDirectory();
}
} // namespace

void TAppSettings::applyIdentity()
{
    QCoreApplication::setOrganizationName(QLatin1String(kOrganisationName));
    QCoreApplication::setOrganizationDomain(TPlatformInfo::organizationDomain());
    QCoreApplication::setApplicationName(QLatin1String(kApplicationName));
}

QSettings *TAppSettings::settings()
{
    QSettings *settings = openStore();
    // From here until the object is deleted cachedValue bypasses the cache, so an object kept
    // alive for long slows the cached accessors.
    g_liveSettings.ref();
    // Counted once the object has written its changes back: QObject announces its end after QSettings' own
    // destructor has done that.
    QObject::connect(settings, &QObject::destroyed, [] {
        // Raised before the live count falls, so a thread that sees no live object also sees this
        // deletion. In the other order cachedValue could keep a value read before the change as
        // current.
        g_deletedSettings.ref();
        g_liveSettings.deref();
    });
    return settings;
}

QVariant TAppSettings::cachedValue(const QString &key, const QVariant &defaultValue)
{
    // Taken before the store is read: an object made and deleted meanwhile leaves the live count
    // at 0 again, but this count has then moved, say from 5 to 6, and the value is returned
    // without being kept.
    const int deleted = g_deletedSettings.loadAcquire();
    const QString root = TFolders::rootOverride();
    const bool quiet = g_liveSettings.loadAcquire() == 0;
    if (quiet) {
        QMutexLocker lock(&g_cacheMutex);
        const auto it = g_cache.constFind(key);
        if (it != g_cache.constEnd() && it->deletedSettings == deleted && it->root == root
            && it->defaultValue == defaultValue)
            return it->value;
    }
    // Opened with openStore, not settings(): a counted object would still be alive at the check
    // below, so no value would ever be kept.
    const std::unique_ptr<QSettings> store(openStore());
    const QVariant value = store->value(key, defaultValue);
    // Kept only when nothing could have changed the store while it was read.
    if (quiet && g_liveSettings.loadAcquire() == 0 && g_deletedSettings.loadAcquire() == deleted) {
        QMutexLocker lock(&g_cacheMutex);
        g_cache.insert(key, TCachedValue{value, defaultValue, root, deleted});
    }
    return value;
}

void TAppSettings::deleteSettings(QSettings *settings)
{
    delete settings;
}

std::unique_ptr<QSettings> TAppSettings::scopedSettings()
{
    return std::unique_ptr<QSettings>(settings());
}

QString TAppSettings::dataDownloadsDirectory(QSettings *settings)
{
    // A saved folder is returned as it is, neither checked nor created; only the default below is
    // created.
    const QString saved = settings->value(QStringLiteral("DataDownloadsDirectory")).toString();
    if (!saved.isEmpty())
        return saved;
    QString folder;
    const QString documents = TFolders::rootOverride().isEmpty()
                                  ? QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0)
                                  : TFolders::documentsLocation();
    if (!documents.isEmpty()) {
        folder = documents;
        if (!TPlatformInfo::isMobile())
            folder += QStringLiteral("/Quillmar");
        folder += QStringLiteral("/Log Files");
    }
    if (folder.isEmpty()) {
        qCDebug(lcCore) << "Failed to identify suitable download directory!";
        return QString();
    }
    QDir().mkpath(folder);
    return folder;
}

QString TAppSettings::downloadDateFormat(QSettings *settings)
{
    const QString saved = settings->value(QStringLiteral("DownloadDateFormat")).toString();
    if (!saved.isEmpty())
        return saved;
    const QLocale locale;
    // US English gets a fixed form with a four-digit year and padded day and month, whatever the
    // locale's short format is.
    if (locale.name().toLower() == QLatin1String("en_us"))
        return QStringLiteral("MM/dd/yyyy");
    return locale.dateFormat(QLocale::ShortFormat);
}

QChar TAppSettings::downloadFieldSeparator(QSettings *settings)
{
    QString text = settings->value(QStringLiteral("DownloadFieldSeparator")).toString();
    // With a decimal comma the fields are parted by ";", as 1,5 would otherwise read as the two
    // fields 1 and 5.
    if (text.isEmpty())
        text = downloadDecimalSeparator(settings) == QLatin1Char(',') ? QStringLiteral(";") : QStringLiteral(",");
    return text.at(0);
}

QChar TAppSettings::downloadDecimalSeparator(QSettings *settings)
{
    QString text = settings->value(QStringLiteral("DownloadDecimalSeparator")).toString();
    if (text.isEmpty())
        text = QLocale().decimalPoint();
    return text.at(0);
}

QString TAppSettings::lastDocumentsDirectory(QSettings *settings)
{
    return existingFolderOrDocuments(settings, QStringLiteral("LastDocumentsDirectory"));
}

QString TAppSettings::lastUpgradeDirectory(QSettings *settings)
{
    return existingFolderOrDocuments(settings, QStringLiteral("LastUpgradeDirectory"));
}

void TAppSettings::setLastUpgradeDirectory(QSettings *settings, const QString &folder)
{
    settings->setValue(QStringLiteral("LastUpgradeDirectory"), folder);
}

QString TAppSettings::factoryWifiPassphrase(QSettings *settings)
{
    return kFactoryWifiPassphrase.read(settings);
}

QString TAppSettings::factoryWifiPassphrase()
{
    return kFactoryWifiPassphrase.cached();
}

QString TAppSettings::cloudServerHost(QSettings *settings)
{
    return kCloudServerHost.read(settings);
}

QString TAppSettings::cloudServerHost()
{
    return kCloudServerHost.cached();
}

QString TAppSettings::cloudFtpHost(QSettings *settings)
{
    return kCloudFtpHost.read(settings);
}

QString TAppSettings::makerServerHost(QSettings *settings)
{
    return kMakerServerHost.read(settings);
}

QString TAppSettings::makerServerHost()
{
    return kMakerServerHost.cached();
}

QString TAppSettings::legacyServerHost(QSettings *settings)
{
    return kLegacyServerHost.read(settings);
}

QString TAppSettings::legacyServerHost()
{
    return kLegacyServerHost.cached();
}

QString TAppSettings::legacyServerWebHost(QSettings *settings)
{
    return kLegacyServerWebHost.read(settings);
}

QString TAppSettings::legacyServerWebHost()
{
    return kLegacyServerWebHost.cached();
}

QString TAppSettings::userSelectedLanguageCode(QSettings *settings)
{
    return settings->value(QStringLiteral("UserSelectedLanguageCode")).toString();
}

void TAppSettings::setUserSelectedLanguageCode(QSettings *settings, const QString &code)
{
    // Only saves the choice; the language in use changes through setCurrentLanguageCode.
    settings->setValue(QStringLiteral("UserSelectedLanguageCode"), code);
}

QString TAppSettings::currentLanguageCode()
{
    const QMutexLocker lock(&g_languageMutex);
    // The copy is made while the lock is held. Setting an empty code brings back "en".
    return g_languageCode.isEmpty() ? QStringLiteral("en") : g_languageCode;
}

void TAppSettings::setCurrentLanguageCode(const QString &code)
{
    const QMutexLocker lock(&g_languageMutex);
    g_languageCode = code;
}
