#include "tapp.h"

#include "apphelpers.h"
#include "applog.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tplatforminfo.h"
#include "tstation.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QNetworkInterface>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QTransform>

#include <atomic>

namespace {

constexpr auto kOrganisationName = "Tavrin";
constexpr auto kApplicationName = "Quillmar";
constexpr qint64 kEventLogCarryBytes = 500000;

TApp *g_app = nullptr;
// The application object whose file the handler writes to; cleared first thing on destruction so that a
// message of another thread never reaches a log that is being closed.
std::atomic<TApp *> g_logTarget{nullptr};
QString g_rootOverride;
QString g_installOverride;

// The handler in force before ours; kept after our application object is gone so that a handler
// installed on top of ours (and chaining to it) still reaches the default output.
QtMessageHandler g_previousHandler = nullptr;
// A message logged while this thread is inside the handler (a failing write, a handler chain that
// leads back to us) is dropped rather than re-entering the non-recursive event-log lock.
thread_local bool t_inHandler = false;

QString documentsLocation()
{
    const QString root = TApp::rootOverride();
    if (!root.isEmpty())
        return root + QStringLiteral("/Documents");
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString createdFolder(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

} // namespace

TApp::TApp(QObject *parent)
    : QObject(parent)
{
    g_app = this;
    // The members exist now; the I/O client has moved itself into its thread and started it.
    m_title = QStringLiteral("Quillmar");

    // Queued from the I/O thread into ours.
    connect(&m_ioClient, &TIOClient::connected, this, &TApp::ioConnectedChanged);
    connect(&m_ioClient, &TIOClient::disconnected, this, &TApp::ioConnectedChanged);

    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &TApp::onApplicationStateChanged);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &TApp::onAboutToQuit);
}

TApp::~TApp()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->disconnect(this);

    g_logTarget.store(nullptr);
    if (m_handlerInstalled) {
        // Restore the handler we replaced; if another one was installed on top of ours, keep that one.
        const QtMessageHandler current = qInstallMessageHandler(g_previousHandler);
        if (current != &TApp::messageHandler)
            qInstallMessageHandler(current);
        m_handlerInstalled = false;
    }
    {
        QMutexLocker lock(&m_eventLogMutex);
        m_eventLogFile.close();
    }
    delete m_station;
    m_station = nullptr;
    if (g_app == this)
        g_app = nullptr;
    // The members go next, in reverse order: the translators, then the I/O client (which stops and waits
    // for its thread), the event log file and the share utilities.
}

TApp *TApp::instance()
{
    return g_app;
}

void TApp::init(QQmlApplicationEngine *engine)
{
    m_engine = engine;
    if (m_engine)
        m_engine->setOfflineStoragePath(offlineStoragePath());
    QDir().mkpath(offlineStoragePath());

    openEventLog();

    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);

    chooseLanguage();
}

void TApp::setTitle(const QString &addendum)
{
    const QString t = addendum.isEmpty() ? QStringLiteral("Quillmar") : QStringLiteral("Quillmar - ") + addendum;
    if (t == m_title)
        return;
    m_title = t;
    emit titleChanged();
}

bool TApp::isIOConnected() const
{
    return m_ioClient.isConnected();
}

void TApp::setStation(TStation *station)
{
    if (station == m_station)
        return;
    delete m_station;
    m_station = station;
}

// --- Event log ------------------------------------------------------------------------------------------

void TApp::openEventLog()
{
    const QString dir = offlineStoragePath();

    // Carry over the previous run only: from the time stamp of its last start-up line, within the
    // last 500000 bytes of the old file.
    QByteArray kept;
    QFile previous(dir + QStringLiteral("/EventLog.txt"));
    if (previous.open(QIODevice::ReadOnly)) {
        const qint64 size = previous.size();
        if (size > kEventLogCarryBytes)
            previous.seek(size - kEventLogCarryBytes);
        kept = previous.read(kEventLogCarryBytes);
        const int pos = kept.lastIndexOf("Quillmar init");
        if (pos > 20)
            kept = kept.mid(pos - 21);
        previous.close();
    }

    const QFileInfoList leftovers =
        QDir(dir).entryInfoList({QStringLiteral("EventLog*.txt")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &fi : leftovers)
        QFile::remove(fi.absoluteFilePath());

    QString baseName = QStringLiteral("EventLog");
    const QString path = uniqueFilePath(dir, baseName, QStringLiteral(".txt"));
    {
        QMutexLocker lock(&m_eventLogMutex);
        m_eventLogFile.setFileName(path);
        // A log that cannot be opened drops its lines; the program runs on without one.
        if (!path.isEmpty() && m_eventLogFile.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
            if (!kept.isEmpty()) {
                m_eventLogFile.write(kept);
                m_eventLogFile.write("\n\n");
                m_eventLogFile.flush();
            }
        }
    }

    const QtMessageHandler previousHandler = qInstallMessageHandler(&TApp::messageHandler);
    if (previousHandler != &TApp::messageHandler)
        g_previousHandler = previousHandler;
    m_handlerInstalled = true;
    g_logTarget.store(this);

    qCDebug(lcApp, "Quillmar init (Quillmar v%s)", qPrintable(appVersion()));
    qCDebug(lcApp) << "Running on " << QGuiApplication::platformName();
    qCDebug(lcApp) << "Offline storage path:"
                   << (m_engine ? m_engine->offlineStoragePath() : offlineStoragePath());
    qCDebug(lcApp) << "System locale:" << QLocale::system().name();
}

void TApp::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (t_inHandler)
        return;
    t_inHandler = true;
    if (g_previousHandler)
        g_previousHandler(type, context, message);

    TApp *app = g_logTarget.load();
    bool written = false;
    if (app) {
        QMutexLocker lock(&app->m_eventLogMutex);
        if (app->m_eventLogFile.isOpen()) {
            QTextStream out(&app->m_eventLogFile);
            out.setCodec("UTF-8");
            out << QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss: ")) << message
                << '\n';
            out.flush();
            written = true;
        }
    }
    t_inHandler = false;
    if (written)
        emit app->eventLogUpdated();
}

// --- Application state and exit -------------------------------------------------------------------------

void TApp::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive)
        return;
    onAboutToQuit();
}

void TApp::onAboutToQuit()
{
    // The link stays open; only a changed setup is stored, in the station's own way.
    if (m_station && m_station->isSetupChanged())
        m_station->saveSetup();
}

bool TApp::isConnectedToStationWiFi() const
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &iface : interfaces) {
        if (!iface.isValid())
            continue;
        const auto entries = iface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (isStationWiFiAddress(entry.ip().toString()))
                return true;
        }
    }
    return false;
}

bool TApp::isStationWiFiAddress(const QString &address)
{
    return address.contains(QLatin1String("192.168.88."));
}

void TApp::vibrate()
{
    m_shareUtils.vibrate();
}

bool TApp::isQtVersion(const QString &s) const
{
    qCDebug(lcApp) << qVersion();
    return s == QLatin1String(qVersion());
}

QString TApp::pasteBuffer() const
{
    if (auto *clipboard = QGuiApplication::clipboard())
        return clipboard->text();
    return QString();
}

bool TApp::checkExitApp()
{
    if (m_deviceView) {
        // The open device page asks what it must (save, recording, link) and calls exitApp when done.
        if (m_deviceView->metaObject()->indexOfMethod("checkExitApp()") >= 0) {
            QMetaObject::invokeMethod(m_deviceView, "checkExitApp", Qt::DirectConnection);
            return false;
        }
        // A page that cannot decide must not keep the user from closing the program.
        qCDebug(lcApp) << "checkExitApp(): the device page gave no answer, exiting";
    }
    exitApp();
    return true;
}

void TApp::exitApp()
{
    // The link's later teardown must no longer reach ioConnectedChanged.
    disconnect(&m_ioClient, nullptr, this, nullptr);
    emit aboutToExitApp();
    QCoreApplication::exit(0);
}

void TApp::exitOnLanguageChange()
{
    exitApp();
}

QString TApp::appVersion() const
{
    return QCoreApplication::applicationVersion();
}

// --- Platform -------------------------------------------------------------------------------------------

bool TApp::isiOS()
{
    return TPlatformInfo::mobileEmulation();
}

// --- Folders --------------------------------------------------------------------------------------------

void TApp::setRootOverride(const QString &root)
{
    g_rootOverride = root;
}

QString TApp::rootOverride()
{
    if (!g_rootOverride.isEmpty())
        return g_rootOverride;
    return qEnvironmentVariable("QUILLMAR_ROOT");
}

void TApp::setInstallDirectoryOverride(const QString &dir)
{
    g_installOverride = dir;
}

QString TApp::installDirectory()
{
    if (!g_installOverride.isEmpty())
        return g_installOverride;
    return QCoreApplication::applicationDirPath();
}

QString TApp::offlineStoragePath()
{
    const QString root = rootOverride();
    if (!root.isEmpty())
        return root + QStringLiteral("/OfflineStorage");
    // The QML engine's own default, so that the engine and the program agree with or without init().
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/QML/OfflineStorage");
}

QString TApp::upgradeFilesDirectory()
{
    const QString root = rootOverride();
    if (!root.isEmpty())
        return root + QStringLiteral("/Package/Documents/");
    return installDirectory() + QStringLiteral("/Documents/");
}

QString TApp::platformDocumentsDirectory()
{
    return createdFolder(documentsLocation());
}

QString TApp::platformTempDirectory()
{
    const QString root = rootOverride();
    if (!root.isEmpty())
        return root + QStringLiteral("/Temp");
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

QString TApp::platformPicturesDirectory()
{
    const QString root = rootOverride();
    if (!root.isEmpty())
        return root + QStringLiteral("/Pictures");
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    return locations.isEmpty() ? QString() : locations.first();
}

bool TApp::isAssetName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

bool TApp::isCustomAsset(const QString &source)
{
    return !source.isEmpty() && !source.startsWith(QLatin1String("qrc:/"))
        && !source.startsWith(QLatin1String("image:/"));
}

QString TApp::assetsDirectory()
{
    return createdFolder(offlineStoragePath() + QStringLiteral("/assets"));
}

namespace {

// The full path of a bare asset name, or an empty text (and one log line naming the step) for any other name.
// An empty name is the usual "no picture" and only worth a debug line.
QString checkedAssetPath(const QString &name, const char *step)
{
    if (TApp::isAssetName(name))
        return TApp::assetsDirectory() + QLatin1Char('/') + name;
    if (name.isEmpty())
        qCDebug(lcApp) << step << "without an asset name";
    else
        qCWarning(lcApp) << step << "refused: not a file name of the assets folder:" << name;
    return QString();
}

} // namespace

QString TApp::pathToAsset(const QString &asset)
{
    return checkedAssetPath(asset, "Asset path");
}

QString TApp::newAssetsPath(const QString &suffix)
{
    // Names are the time in ms; wait for the clock to move past the last name handed out so two calls never
    // collide, and step over a file of that name left by an earlier run.
    static QBasicMutex mutex;
    static qint64 last = 0;
    const QMutexLocker lock(&mutex);
    for (;;) {
        qint64 now = QDateTime::currentMSecsSinceEpoch();
        while (now <= last) {
            QThread::msleep(1);
            now = QDateTime::currentMSecsSinceEpoch();
        }
        last = now;
        QString name = QString::number(now);
        if (!suffix.isEmpty())
            name += QLatin1Char('.') + suffix;
        const QString candidate = checkedAssetPath(name, "New asset"); // a suffix may not add a folder
        if (candidate.isEmpty() || !QFileInfo::exists(candidate))
            return candidate;
    }
}

QString TApp::copyAsset(const QString &asset)
{
    if (asset.startsWith(QLatin1String("image://")))
        return asset;
    const QString source = checkedAssetPath(asset, "Copying asset");
    if (source.isEmpty())
        return QString();
    if (QFileInfo(source).isFile()) {
        const QString target = newAssetsPath(QFileInfo(source).suffix());
        if (!target.isEmpty() && QFile::copy(source, target))
            return QFileInfo(target).fileName();
    }
    qCDebug(lcApp) << "Failed copying asset" << asset;
    return QString();
}

QString TApp::saveNewImageAsset(const QString &path, int rotation)
{
    QImage image(path);
    if (!image.isNull() && rotation != 0)
        image = image.transformed(QTransform().rotate(rotation), Qt::FastTransformation);
    const QString target = newAssetsPath(QStringLiteral("jpg"));
    if (!image.isNull() && !target.isEmpty() && image.save(target)) {
        QFile::remove(path);
        return target;
    }
    qCDebug(lcApp) << "Failed saving new image to assets directory!";
    return QString();
}

QString TApp::saveNewImageAsset(const QString &path)
{
    return saveNewImageAsset(path, 0);
}

bool TApp::deleteAssetFileIfCustom(const QString &assetName)
{
    if (!isCustomAsset(assetName))
        return false;
    const QString file = checkedAssetPath(assetName, "Deleting asset");
    return !file.isEmpty() && deleteFile(file);
}

QString TApp::tempDirectory()
{
    return createdFolder(offlineStoragePath() + QStringLiteral("/temp"));
}

void TApp::clearTempDirectory()
{
    QDir dir(offlineStoragePath() + QStringLiteral("/temp"));
    if (dir.exists())
        dir.removeRecursively();
}

bool TApp::deleteFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    return QFile::remove(path);
}

QString TApp::uniqueFilePath(const QString &dir, QString &baseName, const QString &extension)
{
    sanitizeFileName(baseName);
    const QString stem = dir + QLatin1Char('/') + baseName;
    QString path = stem + extension;
    QString suffix;
    int i = 0;
    while (QFileInfo::exists(path) && i <= 99) {
        ++i;
        suffix = QStringLiteral("_%1").arg(i, 2, 10, QLatin1Char('0'));
        path = stem + suffix + extension;
    }
    if (QFileInfo::exists(path))
        path.clear();
    baseName += suffix;
    return path;
}

QString TApp::fileSharingHint()
{
    return QCoreApplication::translate(
        "QObject",
        "To retrieve the file, connect your phone/tablet to your computer, select it within iTunes, and "
        "navigate to the \"Quillmar\" entry under Apps - File Sharing");
}

// --- Dates and numbers ----------------------------------------------------------------------------------

QString TApp::dateFormat()
{
    const QLocale locale;
    if (locale.name().toLower() == QLatin1String("en_us"))
        return QStringLiteral("yyyy/MM/dd");
    return locale.dateFormat(QLocale::ShortFormat);
}

QString TApp::timeFormat()
{
    return QStringLiteral("hh:mm:ss");
}

QString TApp::dateTimeFormat()
{
    return QStringLiteral("%1 %2").arg(dateFormat(), QStringLiteral("hh:mm:ss"));
}

QString TApp::locd(const QString &s)
{
    return localizeDecimalPoint(s);
}

QString TApp::delocd(const QString &s)
{
    return delocalizeDecimalPoint(s);
}

int TApp::daysInMonth(const QDateTime &dt)
{
    const QDate date = dt.date();
    if (!date.isValid())
        return 31;
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int month = date.month();
    if (month == 2 && QDate::isValid(date.year(), 2, 29))
        return 29;
    return days[month - 1];
}

QString TApp::normalizeUuid(const QString &s)
{
    QString t = s;
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    return t.left(64);
}

// --- Settings -------------------------------------------------------------------------------------------

QSettings *TApp::settings()
{
    QCoreApplication::setOrganizationName(QLatin1String(kOrganisationName));
    QCoreApplication::setOrganizationDomain(TPlatformInfo::organizationDomain());
    QCoreApplication::setApplicationName(QLatin1String(kApplicationName));
    const QString root = rootOverride();
    if (!root.isEmpty()) {
        // Isolated settings: an INI file under the root instead of the user's own store.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root + QStringLiteral("/settings"));
        return new QSettings(QSettings::IniFormat, QSettings::UserScope, QLatin1String(kOrganisationName),
                             QLatin1String(kApplicationName));
    }
    return new QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(kOrganisationName),
                         QLatin1String(kApplicationName));
}

void TApp::deleteSettings(QSettings *settings)
{
    delete settings;
}

std::unique_ptr<QSettings> TApp::scopedSettings()
{
    return std::unique_ptr<QSettings>(settings());
}

QString TApp::dataDownloadsDirectory(QSettings *settings)
{
    const QString saved = settings->value(QStringLiteral("DataDownloadsDirectory")).toString();
    if (!saved.isEmpty())
        return saved;
    QString folder;
    const QString documents = rootOverride().isEmpty()
                                  ? QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0)
                                  : documentsLocation();
    if (!documents.isEmpty()) {
        folder = documents;
        if (!isMobile())
            folder += QStringLiteral("/Quillmar");
        folder += QStringLiteral("/Log Files");
    }
    if (folder.isEmpty()) {
        qCDebug(lcApp) << "Failed to identify suitable download directory!";
        return QString();
    }
    QDir().mkpath(folder);
    return folder;
}

QString TApp::downloadDateFormat(QSettings *settings)
{
    const QString saved = settings->value(QStringLiteral("DownloadDateFormat")).toString();
    if (!saved.isEmpty())
        return saved;
    const QLocale locale;
    if (locale.name().toLower() == QLatin1String("en_us"))
        return QStringLiteral("MM/dd/yyyy");
    return locale.dateFormat(QLocale::ShortFormat);
}

QChar TApp::downloadFieldSeparator(QSettings *settings)
{
    QString text = settings->value(QStringLiteral("DownloadFieldSeparator")).toString();
    if (text.isEmpty())
        text = downloadDecimalSeparator(settings) == QLatin1Char(',') ? QStringLiteral(";") : QStringLiteral(",");
    return text.at(0);
}

QChar TApp::downloadDecimalSeparator(QSettings *settings)
{
    QString text = settings->value(QStringLiteral("DownloadDecimalSeparator")).toString();
    if (text.isEmpty())
        text = QLocale().decimalPoint();
    return text.at(0);
}

namespace {

QString existingFolderOrDocuments(QSettings *settings, const QString &key)
{
    const QString saved = settings->value(key).toString();
    if (!saved.isEmpty() && QFileInfo(saved).isDir())
        return saved;
    return TApp::platformDocumentsDirectory();
}

} // namespace

QString TApp::lastDocumentsDirectory(QSettings *settings)
{
    return existingFolderOrDocuments(settings, QStringLiteral("LastDocumentsDirectory"));
}

QString TApp::lastUpgradeDirectory(QSettings *settings)
{
    return existingFolderOrDocuments(settings, QStringLiteral("LastUpgradeDirectory"));
}

QString TApp::userSelectedLanguageCode(QSettings *settings)
{
    return settings->value(QStringLiteral("UserSelectedLanguageCode")).toString();
}

void TApp::setUserSelectedLanguageCode(QSettings *settings, const QString &code)
{
    settings->setValue(QStringLiteral("UserSelectedLanguageCode"), code);
}

// --- Languages ------------------------------------------------------------------------------------------

QString TApp::translationFilesDirectory()
{
    // The packaged "Translations" folder beside the program.
    return installDirectory() + QStringLiteral("/Translations");
}

void TApp::loadSupportedLanguages()
{
    const QString folder = translationFilesDirectory();
    const QDir dir(folder);
    if (dir.exists()) {
        qCDebug(lcApp) << "Loading supported languages from language files";
        const QStringList files = dir.entryList({QStringLiteral("quillmar_*.qm")}, QDir::Files);
        for (const QString &file : files) {
            QString code = file.section(QLatin1Char('.'), 0, 0);
            code.remove(QStringLiteral("quillmar_"));
            m_languages.insert(code, QLocale::languageToString(QLocale(code).language()));
        }
    } else {
        qCDebug(lcApp) << "Failed loading language files: translations directory does not exist!" << folder;
    }
    if (!m_languages.contains(QStringLiteral("en")))
        m_languages.insert(QStringLiteral("en"), QLocale::languageToString(QLocale::English));
}

void TApp::chooseLanguage()
{
    loadSupportedLanguages();
    {
        const auto s = scopedSettings();
        m_languageCode = userSelectedLanguageCode(s.get());
    }
    if (m_languageCode.isEmpty()) {
        qCDebug(lcApp) << "No user-set language code in registry";
        m_languageCode = QLocale::system().name().left(2);
        if (!m_languages.contains(m_languageCode)) {
            qCDebug(lcApp) << "Language code not found:" << m_languageCode << "in" << m_languages;
            qCDebug(lcApp) << "Falling back to English";
            m_languageCode = QStringLiteral("en");
        }
    }
    loadLanguageFiles(m_languageCode);
}

void TApp::loadLanguageFiles(const QString &languageCode)
{
    qCDebug(lcApp) << "Loading language files for language code" << languageCode;
    const QString dir = translationFilesDirectory() + QLatin1Char('/');
    // Installed last is asked first: the program's texts win over the sensors database's, then Qt's.
    // Qt's own texts come with the application where the platform packages them with it; a Linux desktop
    // keeps them with the Qt installation instead.
    if (!m_qtTranslator.load(dir + QStringLiteral("qt_") + languageCode))
        (void)m_qtTranslator.load(QStringLiteral("qt_") + languageCode,
                                  QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    QCoreApplication::installTranslator(&m_qtTranslator);
    (void)m_sensorsTranslator.load(dir + QStringLiteral("SensorsDatabase_") + languageCode);
    QCoreApplication::installTranslator(&m_sensorsTranslator);
    (void)m_appTranslator.load(dir + QStringLiteral("quillmar_") + languageCode);
    QCoreApplication::installTranslator(&m_appTranslator);
}

QString TApp::getLanguageNameTranslated(const QString &languageCode) const
{
    if (languageCode == QLatin1String("de"))
        return tr("German");
    if (languageCode == QLatin1String("es"))
        return tr("Spanish");
    if (languageCode == QLatin1String("fr"))
        return tr("French");
    if (languageCode == QLatin1String("en"))
        return tr("English");
    return QLocale::languageToString(QLocale(languageCode).language());
}

QString TApp::getLanguageNameTranslated() const
{
    return getLanguageNameTranslated(m_languageCode);
}

QStringList TApp::getLanguageNamesTranslated() const
{
    QStringList names;
    for (const QString &englishName : m_languages)
        names << QCoreApplication::translate("TApp", englishName.toUtf8().constData());
    std::sort(names.begin(), names.end());
    return names;
}

QStringList TApp::getLanguageCodes() const
{
    return m_languages.keys();
}

void TApp::setLanguage(const QString &language)
{
    QString code;
    for (auto it = m_languages.cbegin(); it != m_languages.cend(); ++it) {
        if (it.value() == language) {
            code = it.key();
            break;
        }
    }
    if (code.isEmpty()) {
        const QStringList codes = getLanguageCodes();
        for (const QString &c : codes) {
            if (getLanguageNameTranslated(c) == language) {
                code = c;
                qCDebug(lcApp) << "Found language code" << code;
                break;
            }
        }
    }
    if (code.isEmpty())
        code = QStringLiteral("en");
    if (code == m_languageCode)
        return;

    m_languageCode = code;
    qCDebug(lcApp) << "User selected language" << language;
    {
        const auto s = scopedSettings();
        const QString systemName = QLocale::system().name();
        if (systemName.left(2) == code) {
            qCDebug(lcApp) << "Clearing user set lanuage since system is" << systemName;
            setUserSelectedLanguageCode(s.get(), QString());
        } else {
            qCDebug(lcApp) << "Setting language code in registry to" << code;
            setUserSelectedLanguageCode(s.get(), code);
        }
    }
    messageBox(tr("Please restart the application to complete the language change"), TMessageDlg::WarningIcon,
               QCoreApplication::translate("QObject", "OK"));
}
