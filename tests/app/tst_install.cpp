#include "ttestenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// The install step as a packager runs it: "cmake --install <build> --prefix <dir>" gives a program that runs
// from <dir>, finds its sensor catalogue and translations there, and brings its desktop entry and icon.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void installedProgramRuns()
    {
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        if (cmake.isEmpty())
            QSKIP("cmake is not on the PATH");
        QTemporaryDir prefix;
        QProcess install;
        install.start(cmake, {QStringLiteral("--install"), QStringLiteral(QUILLMAR_BUILD_DIR), QStringLiteral("--prefix"),
                              prefix.path()});
        QVERIFY(install.waitForFinished(300000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

        const QDir dir(prefix.path());
        for (const char *file : {"bin/quillmar", "share/quillmar/Documents/Sensors.sqlite",
                                 "share/quillmar/Documents/CellProviders.sqlite",
                                 "share/quillmar/Translations/quillmar_de.qm", "share/applications/quillmar.desktop",
                                 "share/icons/hicolor/scalable/apps/quillmar.svg",
                                 "share/icons/hicolor/96x96/apps/quillmar.png"})
            QVERIFY2(QFileInfo::exists(dir.filePath(QLatin1String(file))), file);
        QFile desktop(dir.filePath(QStringLiteral("share/applications/quillmar.desktop")));
        QVERIFY(desktop.open(QIODevice::ReadOnly));
        const QByteArray entry = desktop.readAll();
        QVERIFY(entry.contains("\nExec=quillmar"));
        QVERIFY(entry.contains("\nIcon=quillmar"));

        QTemporaryDir root;
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLMAR_ROOT"), root.path());
        env.insert(QStringLiteral("QUILLMAR_QUIT_AFTER_MS"), QStringLiteral("300"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        // The program's own logging defaults, whatever rules this run was given: what it logs is checked.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        env.remove(QStringLiteral("QT_LOGGING_CONF"));
        run.setProcessEnvironment(env);
        run.setWorkingDirectory(QDir::rootPath()); // nothing is found by the working folder
        run.start(dir.filePath(QStringLiteral("bin/quillmar")), QStringList());
        QVERIFY(run.waitForFinished(120000));
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
        // The packaged catalogue was found and copied into the user's data, and a translation was loaded.
        QVERIFY(QFileInfo(root.path() + QStringLiteral("/OfflineStorage/Sensors.sqlite")).size() > 10000);
        QVERIFY(QFileInfo(root.path() + QStringLiteral("/OfflineStorage/CellProviders.sqlite")).size() > 1000);
        QFile log(root.path() + QStringLiteral("/OfflineStorage/EventLog.txt"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY2(text.contains("Copied updated sensors database into position"), text.constData());
        QVERIFY2(text.contains("Loading supported languages from language files")
                     && !text.contains("Failed loading language files"),
                 text.constData());
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
