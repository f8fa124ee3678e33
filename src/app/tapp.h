#pragma once

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "apphelpers.h"
#include "tappcontext.h"
#include "tappsettings.h"
#include "tassetfiles.h"
#include "teventlogwriter.h"
#include "tfolders.h"
#include "tioclient.h"
#include "tiohistorylistmodel.h"
#include "tlinkendpoints.h"
#include "tnumberinput.h"
#include "tplatforminfo.h"
#include "tshareutils.h"

#include <memory>

class QQmlApplicationEngine;
class QQuickItem;
class QSettings;
class TStation;

// The one application object: window title, QML engine, application folders, event log, settings factory,
// languages and translators, the recent-data file and the connect-offline flag.
// Created first at start-up (no parent), lives in the main thread and is reached through TApp::instance().
class TApp : public TAppContext
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool isIOConnected READ isIOConnected NOTIFY ioConnectedChanged)

public:
    explicit TApp(QObject *parent = nullptr);
    ~TApp() override;

    // The process-wide application object, or null before start-up made one (and after it is gone).
    static TApp *instance();

    // Keeps the engine, creates the offline-storage folder, rotates and opens the event log, installs the
    // message handler, writes the start-up lines, sets the default locale and installs the translations.
    void init(QQmlApplicationEngine *engine);
    QQmlApplicationEngine *engine() const { return m_engine; }

    // Gives the layers below what they take from the running program: the current station to the log downloaders
    // and data-file writers, the program's progress box (over dialogParent()) to the writers, and the log
    // downloaders as the device pages' recent-data download. Start-up calls it once the QML types are registered.
    void installPageServices();
    // Where a box over the current screen goes: the open device page, else the main window's content.
    QQuickItem *dialogParent() const;

    QString title() const { return m_title; }
    // "Quillmar" for an empty addendum, else "Quillmar - <addendum>"; titleChanged only on a real change.
    void setTitle(const QString &addendum);

    bool isIOConnected() const;

    // The one link to a station; lives in its own thread, reached through its queued signals.
    TIOClient *ioClient() { return &m_ioClient; }
    // What went over the link, recorded from the I/O client's history notices; main thread.
    TIOHistoryListModel *ioHistory() { return &m_ioHistory; }


    // --- Folders, settings, files, event log (forwards into the bottom layer, for QML and older callers) ---
    static void setRootOverride(const QString &root) { TFolders::setRootOverride(root); }
    static QString rootOverride() { return TFolders::rootOverride(); }
    static void setInstallDirectoryOverride(const QString &dir) { TFolders::setInstallDirectoryOverride(dir); }
    static QString installDirectory() { return TFolders::installDirectory(); }
    static QString offlineStoragePath() { return TFolders::offlineStoragePath(); }

    static QSettings *settings() { return TAppSettings::settings(); }
    static void deleteSettings(QSettings *settings) { TAppSettings::deleteSettings(settings); }
    static std::unique_ptr<QSettings> scopedSettings() { return TAppSettings::scopedSettings(); }
    static QString dataDownloadsDirectory(QSettings *s) { return TAppSettings::dataDownloadsDirectory(s); }
    static QString downloadDateFormat(QSettings *s) { return TAppSettings::downloadDateFormat(s); }
    static QChar downloadFieldSeparator(QSettings *s) { return TAppSettings::downloadFieldSeparator(s); }
    static QChar downloadDecimalSeparator(QSettings *s) { return TAppSettings::downloadDecimalSeparator(s); }
    static QString lastDocumentsDirectory(QSettings *s) { return TAppSettings::lastDocumentsDirectory(s); }
    static QString lastUpgradeDirectory(QSettings *s) { return TAppSettings::lastUpgradeDirectory(s); }
    static QString userSelectedLanguageCode(QSettings *s) { return TAppSettings::userSelectedLanguageCode(s); }
    static void setUserSelectedLanguageCode(QSettings *s, const QString &code)
    {
        TAppSettings::setUserSelectedLanguageCode(s, code);
    }

    static QString uniqueFilePath(const QString &dir, QString &baseName, const QString &extension)
    {
        return ::uniqueFilePath(dir, baseName, extension);
    }
    static QString fileSharingHint() { return ::fileSharingHint(); }

    // Whether an interface address lies in the network of a station's own Wi-Fi access point (192.168.88.x).
    static bool isStationWiFiAddress(const QString &address) { return TLinkEndpoints::isStationWiFiAddress(address); }

    QString eventLogFilePath() const { return m_eventLog.filePath(); }
    const QFile &eventLogFile() const { return m_eventLog.file(); }

signals:
    void eventLogUpdated();
    void titleChanged();
    void ioConnectedChanged();

public slots:
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onAboutToQuit();

    // Platform queries the QML documents choose their branches by (see TPlatformInfo).
    static bool isOSX() { return TPlatformInfo::isOSX(); }
    static bool isWindows() { return TPlatformInfo::isWindows(); }
    static bool isWindowsRdp() { return TPlatformInfo::isWindowsRdp(); }
    static bool isWindows64() { return TPlatformInfo::isWindows64(); }
    static bool isAndroid() { return TPlatformInfo::isAndroid(); }
    static bool isiOS() { return TPlatformInfo::isiOS(); }
    static bool isMobile() { return TPlatformInfo::isMobile(); }

    bool isConnectedToStationWiFi() const;
    void vibrate();

    static QString dateFormat() { return appDateFormat(); }
    static QString timeFormat() { return appTimeFormat(); }
    static QString dateTimeFormat() { return appDateTimeFormat(); }
    static QString locd(const QString &s) { return localizeDecimalPoint(s); }
    static QString delocd(const QString &s) { return delocalizeDecimalPoint(s); }
    // A typed number as every editor reads it (TNumberInput): whether s is one, and s written with ".".
    static bool isNumberText(const QString &s) { return TNumberInput::real(s).ok(); }
    static QString numberText(const QString &s) { return TNumberInput::real(s).text(); }
    static int daysInMonth(const QDateTime &dt) { return ::daysInMonth(dt); }
    static QString normalizeUuid(const QString &s) { return ::normalizeUuid(s); }

    static QString upgradeFilesDirectory() { return TFolders::upgradeFilesDirectory(); }
    static QString platformDocumentsDirectory() { return TFolders::platformDocumentsDirectory(); }
    static QString platformTempDirectory() { return TFolders::platformTempDirectory(); }
    static QString platformPicturesDirectory() { return TFolders::platformPicturesDirectory(); }
    static bool isAssetName(const QString &name) { return TAssetFiles::isBareName(name); }
    static bool isCustomAsset(const QString &source) { return TAssetFiles::isCustom(source); }
    static QString assetsDirectory() { return TAssetFiles::directory(); }
    static QString pathToAsset(const QString &asset) { return TAssetFiles::path(asset); }
    static QString copyAsset(const QString &asset) { return TAssetFiles::copy(asset); }
    static QString newAssetsPath(const QString &suffix) { return TAssetFiles::newPath(suffix); }
    // Saves the picture turned by the rotation (degrees) as a new JPEG asset and removes the original; the
    // new path, or empty when the picture cannot be read or written.
    static QString saveNewImageAsset(const QString &path, int rotation);
    static QString saveNewImageAsset(const QString &path);
    static bool deleteAssetFileIfCustom(const QString &assetName) { return TAssetFiles::deleteIfCustom(assetName); }
    static QString tempDirectory() { return TFolders::tempDirectory(); }
    static void clearTempDirectory() { TFolders::clearTempDirectory(); }
    static bool deleteFile(const QString &path) { return ::deleteFile(path); }

    bool isQtVersion(const QString &s) const;
    QString pasteBuffer() const;
    bool checkExitApp();
    void exitApp();
    QString appVersion() const;

    static QString translationFilesDirectory() { return TFolders::translationFilesDirectory(); }
    void loadSupportedLanguages();
    QString getLanguageNameTranslated(const QString &languageCode) const;
    QString getLanguageNameTranslated() const;
    QStringList getLanguageNamesTranslated() const;
    QStringList getLanguageCodes() const;
    QString getLanguageCode() const { return m_languageCode; }
    bool isEnglish() const { return m_languageCode == QLatin1String("en"); }
    void setLanguage(const QString &language);
    void loadLanguageFiles(const QString &languageCode);
    void exitOnLanguageChange();

private:
    void openEventLog();
    void chooseLanguage();

    QString m_title;
    QQmlApplicationEngine *m_engine = nullptr;
    TShareUtils m_shareUtils;
    TEventLogWriter m_eventLog;
    TIOClient m_ioClient;
    TIOHistoryListModel m_ioHistory;
    QMap<QString, QString> m_languages;
    QString m_languageCode;
    QTranslator m_qtTranslator;
    QTranslator m_appTranslator;
    QTranslator m_sensorsTranslator;
};
