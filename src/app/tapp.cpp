/*
 * Implements the application object, which owns the I/O client, the event log and the translators
 * and gives pages and helpers access to them. The constructor publishes the object and wires its
 * signals; init then needs a fixed order: storage folder, event log, number format, language.
 * While the program runs, a changed station setup is saved whenever the application loses the
 * active state or is about to quit. Closing goes through checkExitApp, which lets an open device
 * page decide first, and ends in exitApp.
 */
#include "tapp.h"

#include "apphelpers.h"
#include "applog.h"
#include "tdownloadcontext.h"
#include "tlogrecentdatadownload.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tqmlroots.h"
#include "tstation.h"
#include "twriteprogressdlg.h"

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
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QTransform>

#include <atomic>

namespace {
// Set by the constructor and returned by instance(); null before the first TApp exists and after
// the current one is gone.
TApp *g_app = nullptr;
} // namespace

TApp::TApp(QObject *parent)
    : TAppContext(parent)
{
    g_app = this;
    TIOClient::setShared(&m_ioClient);
    m_ioHistory.attachTo(&m_ioClient);
    // Written lines are announced from the thread that logged them, as the log's readers expect.
    connect(&m_eventLog, &TEventLogWriter::lineWritten, this, &TApp::eventLogUpdated, Qt::DirectConnection);
    // The members exist now; the I/O client has moved itself into its thread and started it.
    m_title = QStringLiteral("Quillmar");

    // Queued from the I/O thread into ours.
    connect(&m_ioClient, &TIOClient::connected, this, &TApp::ioConnectedChanged);
    // Both signals are passed on as the same one, which carries no state; a receiver reads
    // isIOConnected() to learn which of them happened.
    connect(&m_ioClient, &TIOClient::disconnected, this, &TApp::ioConnectedChanged);

    // Under a plain QCoreApplication the cast gives null and there is no application state to
    // follow, but aboutToQuit below still works.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &TApp::onApplicationStateChanged);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &TApp::onAboutToQuit);
}

TApp::~TApp()
{
    // From here on no state change or quit signal may reach onAboutToQuit, which would use the
    // station while it is being released.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->disconnect(this);
    m_eventLog.close();
    TQmlRoots::setProvider({});
    // Cleared only when it is still ours: a TApp made later may have put its own client there. The
    // same holds for g_app below.
    if (TIOClient::shared() == &m_ioClient)
        TIOClient::setShared(nullptr);
    // The station is released inside this body because the I/O client and the event log, being
    // members, still exist here.
    releaseStation();
    if (g_app == this)
        g_app = nullptr;
    // The members go next, in reverse order: the translators, then the I/O client (which stops and waits
    // for its thread), the event log and the share utilities.
}

TApp *TApp::instance()
{
    return g_app;
}

void TApp::init(QQmlApplicationEngine *engine)
{
    m_engine = engine;
    if (m_engine) {
        m_engine->setOfflineStoragePath(offlineStoragePath());
        // In main the engine is destroyed before this object. The guarded pointer then turns null
        // and the provider answers with an empty list instead of reaching a dead engine.
        QPointer<QQmlApplicationEngine> guarded(m_engine);
        TQmlRoots::setProvider([guarded]() { return guarded ? guarded->rootObjects() : QList<QObject *>(); });
    }
    installMessageBoxHandler();
    QDir().mkpath(offlineStoragePath());

    // Comes after the folder is made, since the log is opened inside it, and before the language
    // is chosen, so that the lines about that choice are recorded.
    openEventLog();

    QLocale locale;
    // Numbers formatted with the default locale lose their thousands separator: 12345 appears as
    // "12345", not as "12,345". The decimal sign of the locale stays.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);

    chooseLanguage();
}

void TApp::installPageServices()
{
    // The callbacks are kept by other classes and may be called late; once this object is gone
    // they answer null.
    const QPointer<TApp> self(this);
    TDownloadContext::setStationSource([self]() -> TStation * { return self ? self->station() : nullptr; });
    TWriteProgressDlg::install([self]() -> QQuickItem * { return self ? self->dialogParent() : nullptr; });
    TLogRecentDataDownload::install();
}

QQuickItem *TApp::dialogParent() const
{
    // The open device page comes first. Without one, the content item of the first root window is
    // used, and the result is null while no engine or window exists, so callers must expect that.
    if (auto *page = qobject_cast<QQuickItem *>(deviceView()))
        return page;
    if (!m_engine)
        return nullptr;
    const QList<QObject *> roots = m_engine->rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    return window ? window->contentItem() : nullptr;
}

void TApp::setTitle(const QString &addendum)
{
    // An empty addendum gives "Quillmar", and "Site 4" gives "Quillmar - Site 4". Setting the same
    // title again emits nothing.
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

// --- Event log ------------------------------------------------------------------------------------------

void TApp::openEventLog()
{
    m_eventLog.open(offlineStoragePath());
    qCDebug(lcApp, "Quillmar init (Quillmar v%s)", qPrintable(appVersion()));
    qCDebug(lcApp) << "Running on " << QGuiApplication::platformName();
    qCDebug(lcApp) << "Offline storage path:"
                   << (m_engine ? m_engine->offlineStoragePath() : offlineStoragePath());
    qCDebug(lcApp) << "System locale:" << QLocale::system().name();
}

// --- Application state and exit -------------------------------------------------------------------------

void TApp::onApplicationStateChanged(Qt::ApplicationState state)
{
    // Inactive, hidden and suspended all count as leaving, because a mobile system may end a
    // suspended program without another signal. On a desktop, switching to another window is
    // enough to get here.
    if (state == Qt::ApplicationActive)
        return;
    onAboutToQuit();
}

void TApp::onAboutToQuit()
{
    // The link stays open; only a changed setup is stored, in the station's own way.
    if (station() && station()->isSetupChanged())
        station()->saveSetup();
}

bool TApp::isConnectedToStationWiFi() const
{
    return TLinkEndpoints::isConnectedToStationWiFi();
}

void TApp::vibrate()
{
    m_shareUtils.vibrate();
}

bool TApp::isQtVersion(const QString &s) const
{
    qCDebug(lcApp) << qVersion();
    // The whole version text is compared, so major and minor number alone do not match.
    return s == QLatin1String(qVersion());
}

QString TApp::pasteBuffer() const
{
    if (auto *clipboard = QGuiApplication::clipboard())
        return clipboard->text();
    return QString();
}

// Returns true when the exit was carried out here, and false when the device page has taken over
// the decision. False does not mean that the program stays open: the page may already have called
// exitApp by then.
bool TApp::checkExitApp()
{
    if (QObject *view = deviceView()) {
        // The open device page asks what it must (save, recording, link) and calls exitApp when done.
        if (view->metaObject()->indexOfMethod("checkExitApp()") >= 0) {
            // Called directly, so the page's function has run before this method returns. The
            // lookup above matches only a function without parameters.
            QMetaObject::invokeMethod(view, "checkExitApp", Qt::DirectConnection);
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
    // Listeners are told first, while everything still exists. The exit call after it merely asks
    // a running event loop to end; in script mode there is none, and main returns by itself.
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

// --- Assets -------------------------------------------------------------------------------------------

QString TApp::saveNewImageAsset(const QString &path, int rotation)
{
    QImage image(path);
    // The angle is in degrees, clockwise: 90 turns an image of 400 by 300 into one of 300 by 400.
    if (!image.isNull() && rotation != 0)
        image = image.transformed(QTransform().rotate(rotation), Qt::FastTransformation);
    const QString target = newAssetsPath(QStringLiteral("jpg"));
    // The source file is removed only after the copy has been written. If the image is unreadable,
    // no target path is given or saving fails, the source stays and the result is empty.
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

// --- Languages ------------------------------------------------------------------------------------------

void TApp::loadSupportedLanguages()
{
    const QString folder = translationFilesDirectory();
    const QDir dir(folder);
    if (dir.exists()) {
        qCDebug(lcApp) << "Loading supported languages from language files";
        const QStringList files = dir.entryList({QStringLiteral("quillmar_*.qm")}, QDir::Files);
        for (const QString &file : files) {
            // For "quillmar_de.qm" the part before the first dot is "quillmar_de", which leaves
            // the code "de", stored with the English name "German".
            QString code = file.section(QLatin1Char('.'), 0, 0);
            code.remove(QStringLiteral("quillmar_"));
            m_languages.insert(code, QLocale::languageToString(QLocale(code).language()));
        }
    } else {
        qCDebug(lcApp) << "Failed loading language files: translations directory does not exist!" << folder;
    }
    // English must be in the table even without a file, because chooseLanguage and setLanguage
    // fall back to it.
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
        // The country part is cut off: "de_AT" becomes "de". If the table has no such code,
        // English is used. A stored user choice skips this check.
        m_languageCode = QLocale::system().name().left(2);
        if (!m_languages.contains(m_languageCode)) {
            qCDebug(lcApp) << "Language code not found:" << m_languageCode << "in" << m_languages;
            qCDebug(lcApp) << "Falling back to English";
            m_languageCode = QStringLiteral("en");
        }
    }
    TAppSettings::setCurrentLanguageCode(m_languageCode);
    loadLanguageFiles(m_languageCode);
}

void TApp::loadLanguageFiles(const QString &languageCode)
{
    qCDebug(lcApp) << "Loading language files for language code" << languageCode;
    // The names are passed without an ending, since load() tries ".qm" itself: for "de" the
    // program's texts come from quillmar_de.qm in this folder.
    const QString dir = translationFilesDirectory() + QLatin1Char('/');
    // Installed last is asked first: the program's texts win over the sensors database's, then Qt's.
    // Qt's own texts come with the application where the platform packages them with it; a Linux desktop
    // keeps them with the Qt installation instead.
    if (!m_qtTranslator.load(dir + QStringLiteral("qt_") + languageCode))
        (void)m_qtTranslator.load(QStringLiteral("qt_") + languageCode,
                                  QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    // A translator whose file did not load finds no texts, so lookup moves on to the next one and
    // at last to the source text.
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
    // Languages without a literal above get Qt's English name, untranslated.
    return QLocale::languageToString(QLocale(languageCode).language());
}

QString TApp::getLanguageNameTranslated() const
{
    return getLanguageNameTranslated(m_languageCode);
}

QStringList TApp::getLanguageNamesTranslated() const
{
    QStringList names;
    // The text is known only at run time, so it is found because the tr() literals above put the
    // same English names into the "TApp" context.
    for (const QString &englishName : m_languages)
        names << QCoreApplication::translate("TApp", englishName.toUtf8().constData());
    // Sorted by the translated names, so positions here need not match those in
    // getLanguageCodes().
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
    // The English names are tried first, then the translated ones. Where "French" is translated as
    // "Französisch", that text fails here and is found in the second loop as "fr". A name that
    // neither knows ends as "en".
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
    TAppSettings::setCurrentLanguageCode(code);
    qCDebug(lcApp) << "User selected language" << language;
    {
        const auto s = scopedSettings();
        const QString systemName = QLocale::system().name();
        // With a system name of "de_DE", choosing German clears the stored code, so later starts
        // follow the system again; choosing French stores "fr".
        if (systemName.left(2) == code) {
            qCDebug(lcApp) << "Clearing user set lanuage since system is" << systemName;
            setUserSelectedLanguageCode(s.get(), QString());
        } else {
            qCDebug(lcApp) << "Setting language code in registry to" << code;
            setUserSelectedLanguageCode(s.get(), code);
        }
    }
    // The installed translators are not exchanged here, so this message still appears in the old
    // language.
    messageBox(tr("Please restart the application to complete the language change"), TMessageDlg::WarningIcon,
               QCoreApplication::translate("QObject", "OK"));
}
