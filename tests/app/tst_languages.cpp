#include "tdebuglines.h"
#include "tapp.h"
#include "ttestapp.h"
#include "ttestenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <cstdio>

// Languages: the offered list comes from the installed translation files, the saved choice or else the
// system language decides at start (English when there is no file for it), a new choice is saved for the
// next start. The system locale is read from the environment, so cases with another system language run
// this program again as a child with LC_ALL set.
class TestLanguages : public QObject
{
    Q_OBJECT

    // The event log is checked: the program's debug lines are on whatever rules the run was given.
    TDebugLines m_debugLines;

public:
    // Child mode: start the application object, print the language in force, then pick each of the given
    // names in turn and print the code and the saved setting after each.
    static int runChild(const QString &picks)
    {
        TApp app;
        app.init(nullptr);
        std::printf("start %s\n", qPrintable(app.getLanguageCode()));
        const QStringList names = picks.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &name : names) {
            app.setLanguage(name);
            const auto s = TApp::scopedSettings();
            const QVariant saved = s->value(QStringLiteral("UserSelectedLanguageCode"));
            std::printf("%s -> %s saved=%s\n", qPrintable(name), qPrintable(app.getLanguageCode()),
                        saved.isValid() ? qPrintable(QLatin1Char('[') + saved.toString() + QLatin1Char(']'))
                                        : "none");
        }
        std::fflush(stdout);
        return 0;
    }

private:
    static QStringList child(const QString &systemLocale, const QString &picks)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), systemLocale);
        env.insert(QStringLiteral("LANG"), systemLocale);
        env.insert(QStringLiteral("QUILLMAR_LANGUAGE_CHILD"), picks.isEmpty() ? QStringLiteral(";") : picks);
        // The program's own logging defaults, whatever rules this run was given: what it logs is checked.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        env.remove(QStringLiteral("QT_LOGGING_CONF"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), QStringList());
        if (!p.waitForFinished(60000))
            return {QStringLiteral("child did not finish")};
        return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static bool translationsBuilt()
    {
        return QFile::exists(TApp::translationFilesDirectory() + QStringLiteral("/quillmar_de.qm"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(translationsBuilt(), qPrintable(TApp::translationFilesDirectory() + " has no quillmar_de.qm"));
    }

    void init()
    {
        TApp::scopedSettings()->remove(QStringLiteral("UserSelectedLanguageCode"));
    }

    void offeredLanguages()
    {
        TTestApp t;
        QCOMPARE(t->getLanguageCodes(), (QStringList{"de", "en", "es", "fr"}));
        QCOMPARE(t->getLanguageNamesTranslated(), (QStringList{"English", "French", "German", "Spanish"}));
        QCOMPARE(t->getLanguageCode(), QStringLiteral("en")); // the test's system locale is C
        QVERIFY(t->isEnglish());
    }

    void savedCodeInstallsItsTranslator_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("restart");
        QTest::newRow("de") << "de" << "Deutsch"
                            << "Bitte starten Sie die Anwendung neu, um den Sprachwechsel abzuschließen";
        QTest::newRow("es") << "es" << "Alemán" << "Reinicie la aplicación para completar el cambio de idioma";
        QTest::newRow("fr") << "fr" << "Allemand"
                            << "Veuillez redémarrer l'application pour terminer le changement de langue";
    }
    void savedCodeInstallsItsTranslator()
    {
        QFETCH(QString, code);
        QFETCH(QString, german);
        QFETCH(QString, restart);
        TApp::setUserSelectedLanguageCode(TApp::scopedSettings().get(), code);
        {
            TTestApp t;
            QCOMPARE(t->getLanguageCode(), code);
            QVERIFY(!t->isEnglish());
            QCOMPARE(t->getLanguageNameTranslated(QStringLiteral("de")), german);
            QCOMPARE(QCoreApplication::translate("TApp",
                                                 "Please restart the application to complete the language change"),
                     restart);
            QVERIFY(t->getLanguageNamesTranslated().contains(german));
        }
        // Gone with the application object.
        QCOMPARE(QCoreApplication::translate("TApp", "German"), QStringLiteral("German"));
    }

    void qtTextsFollowTheLanguage()
    {
        if (!QFile::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_de.qm")))
            QSKIP("Qt's own German translations are not installed");
        TApp::setUserSelectedLanguageCode(TApp::scopedSettings().get(), QStringLiteral("de"));
        TTestApp t;
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    void savedCodeWithoutFilesStaysInForce()
    {
        TApp::setUserSelectedLanguageCode(TApp::scopedSettings().get(), QStringLiteral("it"));
        TTestApp t;
        QCOMPARE(t->getLanguageCode(), QStringLiteral("it"));
        QVERIFY(!t->isEnglish());
        QCOMPARE(t->getLanguageNameTranslated(QStringLiteral("de")), QStringLiteral("German"));
        QCOMPARE(t->getLanguageNameTranslated(), QStringLiteral("Italian"));
    }

    void missingTranslationsFolder()
    {
        QTemporaryDir empty;
        TApp::setInstallDirectoryOverride(empty.path());
        {
            TTestApp t;
            QCOMPARE(t->getLanguageCodes(), QStringList{"en"});
            QCOMPARE(t->getLanguageCode(), QStringLiteral("en"));
        }
        TApp::setInstallDirectoryOverride(QStringLiteral(QUILLMAR_BUILD_DIR));
    }

    void systemLanguage_data()
    {
        QTest::addColumn<QString>("systemLocale");
        QTest::addColumn<QString>("code");
        QTest::newRow("fr_CA") << "fr_CA.UTF-8" << "fr";
        QTest::newRow("de_AT") << "de_AT.UTF-8" << "de";
        QTest::newRow("it_IT falls back") << "it_IT.UTF-8" << "en";
        QTest::newRow("en_US") << "en_US.UTF-8" << "en";
    }
    void systemLanguage()
    {
        QFETCH(QString, systemLocale);
        QFETCH(QString, code);
        const QStringList out = child(systemLocale, QString());
        QVERIFY2(!out.isEmpty(), "no output");
        QCOMPARE(out.first(), QStringLiteral("start ") + code);
    }

    void pickingLanguages()
    {
        // On a German system: English is saved; German again clears the saved code; the language in force
        // changes nothing; a translated name is recognised too.
        const QStringList out = child(QStringLiteral("de_DE.UTF-8"), QStringLiteral("English;German;German;Französisch"));
        QCOMPARE(out, (QStringList{"start de", "English -> en saved=[en]", "German -> de saved=[]",
                                   "German -> de saved=[]", "Französisch -> fr saved=[fr]"}));
    }

    void pickingUnknownNameMeansEnglish()
    {
        const QStringList out = child(QStringLiteral("fr_FR.UTF-8"), QStringLiteral("Klingon"));
        QCOMPARE(out, (QStringList{"start fr", "Klingon -> en saved=[en]"}));
    }

    void restartMessageAsked()
    {
        TTestApp t;
        t->setLanguage(QStringLiteral("German"));
        QFile log(t->eventLogFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY(text.contains("User selected language \"German\""));
        QVERIFY(text.contains("Please restart the application to complete the language change"));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TTestEnv env;
    TTestEnv::setInstallDirectory(QStringLiteral(QUILLMAR_BUILD_DIR));
    const QString picks = qEnvironmentVariable("QUILLMAR_LANGUAGE_CHILD");
    if (!picks.isEmpty())
        return TestLanguages::runChild(picks);
    TestLanguages tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_languages.moc"
