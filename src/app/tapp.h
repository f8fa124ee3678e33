#pragma once

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include "tioclient.h"
#include "tshareutils.h"

#include <memory>

class QQmlApplicationEngine;
class QSettings;
class TStation;

// The one application object: window title, QML engine, application folders, event log, settings factory,
// languages and translators, the recent-data file and the connect-offline flag.
// Created first at start-up (no parent), lives in the main thread and is reached through TApp::instance().
class TApp : public QObject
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

    QString title() const { return m_title; }
    // "Quillmar" for an empty addendum, else "Quillmar - <addendum>"; titleChanged only on a real change.
    void setTitle(const QString &addendum);

    bool isIOConnected() const;

    // The one link to a station; lives in its own thread, reached through its queued signals.
    TIOClient *ioClient() { return &m_ioClient; }

    // The current station (owned): setStation deletes the previous one first. Null before the first
    // device page made one; the station outlives the page that made it.
    void setStation(TStation *station);
    TStation *station() const { return m_station; }

    // The device page that is open (a TDeviceView), not owned; set by the page itself, cleared when it leaves.
    void setDeviceView(QObject *view) { m_deviceView = view; }
    QObject *deviceView() const { return m_deviceView; }

    QString recentDataFile() const { return m_recentDataFile; }
    void setRecentDataFile(const QString &path) { m_recentDataFile = path; }

    // --- Folders ---------------------------------------------------------------------------------------
    // Every folder of the program derives from one root so that tests (and QUILLMAR_ROOT) can point the
    // whole application elsewhere: offline storage (event log, databases, assets, temp), Documents,
    // the platform's temporary and pictures folders and the packaged upgrade files.
    static void setRootOverride(const QString &root);
    static QString rootOverride();
    // Where the program's own packaged files (Translations/, Documents/) sit; the executable's folder
    // unless a test points it at the build folder.
    static void setInstallDirectoryOverride(const QString &dir);
    static QString installDirectory();
    // The QML engine's offline-storage folder; init() gives the engine this path.
    static QString offlineStoragePath();

    // --- Settings (caller owns the object; use scopedSettings() or deleteSettings()) --------------------
    static QSettings *settings();
    static void deleteSettings(QSettings *settings);
    static std::unique_ptr<QSettings> scopedSettings();
    static QString dataDownloadsDirectory(QSettings *settings);
    static QString downloadDateFormat(QSettings *settings);
    static QChar downloadFieldSeparator(QSettings *settings);
    static QChar downloadDecimalSeparator(QSettings *settings);
    static QString lastDocumentsDirectory(QSettings *settings);
    static QString lastUpgradeDirectory(QSettings *settings);
    static QString userSelectedLanguageCode(QSettings *settings);
    static void setUserSelectedLanguageCode(QSettings *settings, const QString &code);

    // --- Files --------------------------------------------------------------------------------------------
    // A free path "<dir>/<baseName><ext>", else with _01 .. _99 and last _100 appended to the base name;
    // empty when all are taken. baseName is sanitised first and receives the chosen suffix.
    static QString uniqueFilePath(const QString &dir, QString &baseName, const QString &extension);
    static QString fileSharingHint();

    // Whether an interface address lies in the network of a station's own Wi-Fi access point (192.168.88.x).
    static bool isStationWiFiAddress(const QString &address);

    // --- Event log ------------------------------------------------------------------------------------------
    // Path of the open event log file (readers open it themselves and take no lock).
    QString eventLogFilePath() const { return m_eventLogFile.fileName(); }
    const QFile &eventLogFile() const { return m_eventLogFile; }
    // Appends one stamped line per message of any thread; installed by init().
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

signals:
    void updateCurrentView();
    void recentDataChanged();
    void eventLogUpdated();
    void titleChanged();
    void ioConnectedChanged();
    void aboutToExitApp();

public slots:
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onAboutToQuit();

    // Platform queries the QML documents and classes choose their branches by. This build runs on a Linux
    // desktop, where all answer false, unless mobile emulation is on (TPlatformInfo::mobileEmulation), which
    // makes isiOS and isMobile answer true so the phone branches can be driven on a desktop.
    static bool isOSX() { return false; }
    static bool isWindows() { return false; }
    static bool isWindowsRdp() { return false; }
    static bool isWindows64() { return false; }
    static bool isAndroid() { return false; }
    static bool isiOS();
    static bool isMobile() { return isAndroid() || isiOS(); }

    bool getConnectOffline() const { return m_connectOffline; }
    void setConnectOffline(bool offline) { m_connectOffline = offline; }
    bool isConnectedToStationWiFi() const;
    void vibrate();

    static QString dateFormat();
    static QString timeFormat();
    static QString dateTimeFormat();
    static QString locd(const QString &s);
    static QString delocd(const QString &s);
    static int daysInMonth(const QDateTime &dt);
    static QString normalizeUuid(const QString &s);

    static QString upgradeFilesDirectory();
    static QString platformDocumentsDirectory();
    static QString platformTempDirectory();
    static QString platformPicturesDirectory();
    // Assets are referred to by a bare file name (names come from database rows and imported documents):
    // every asset function refuses, with one log line, a name that is empty, "." or "..", or holds "/", a backslash
    // or a control character, so that no name can reach outside the assets folder.
    static bool isAssetName(const QString &name);
    // Whether a picture source names a file of the assets folder: not empty, not "qrc:/", not "image:/".
    static bool isCustomAsset(const QString &source);
    static QString assetsDirectory();
    static QString pathToAsset(const QString &asset);
    static QString copyAsset(const QString &asset);
    static QString newAssetsPath(const QString &suffix);
    static QString saveNewImageAsset(const QString &path, int rotation);
    static QString saveNewImageAsset(const QString &path);
    static bool deleteAssetFileIfCustom(const QString &assetName);
    static QString tempDirectory();
    static void clearTempDirectory();
    static bool deleteFile(const QString &path);

    bool isQtVersion(const QString &s) const;
    QString pasteBuffer() const;
    bool checkExitApp();
    void exitApp();
    QString appVersion() const;

    static QString translationFilesDirectory();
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
    bool m_connectOffline = false;
    TShareUtils m_shareUtils;
    QMutex m_eventLogMutex;
    QFile m_eventLogFile;
    TStation *m_station = nullptr;
    QPointer<QObject> m_deviceView;
    TIOClient m_ioClient;
    QString m_recentDataFile;
    QMap<QString, QString> m_languages;
    QString m_languageCode;
    QTranslator m_qtTranslator;
    QTranslator m_appTranslator;
    QTranslator m_sensorsTranslator;
    bool m_handlerInstalled = false;
};
