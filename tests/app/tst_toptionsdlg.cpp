/*
 * Checks that the options object turns its properties into the right settings entries, and that an
 * unchanged value is neither written nor signalled. init() empties the settings before each test;
 * the tests then change a TOptionsDlg and look at the raw entry with stored(). Two of the keys
 * hold the opposite of their property, which is why property and entry are both compared.
 */
#include "ttestenv.h"

#include "tapp.h"
#include "toptionsdlg.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestTOptionsDlg : public QObject
{
    Q_OBJECT

private:
    // A missing key gives an invalid QVariant, so isValid() tells an entry that was never written
    // from one that holds false.
    static QVariant stored(const char *key)
    {
        // QSettings objects on the same store in one process see each other's changes at once, so
        // a new one shows what the dialog has just written.
        std::unique_ptr<QSettings> settings(TApp::settings());
        return settings->value(QLatin1String(key));
    }

private slots:
    void init()
    {
        std::unique_ptr<QSettings> settings(TApp::settings());
        settings->clear();
    }

    void nothingStoredGivesDefaults()
    {
        TOptionsDlg dlg;
        QVERIFY(dlg.enableNimbrelCloudWarnings());
        QVERIFY(dlg.enableActiveFtpWarnings());
        QVERIFY(!dlg.promptToSaveFileAfterDownload());
        QVERIFY(!dlg.dataTabDefaultViewToTable());
        std::unique_ptr<QSettings> settings(TApp::settings());
        QCOMPARE(dlg.pathToDownloadedLogFiles(), TApp::dataDownloadsDirectory(settings.get()));
    }

    void warningOptionsAreStoredInverted_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("Nimbrel Cloud") << QByteArray("enableNimbrelCloudWarnings")
                                       << QByteArray("HideNimbrelCloudWarnings");
        QTest::newRow("active FTP") << QByteArray("enableActiveFtpWarnings") << QByteArray("hideActiveFtpWarning");
    }

    void warningOptionsAreStoredInverted()
    {
        QFETCH(QByteArray, property);
        QFETCH(QByteArray, key);
        TOptionsDlg dlg;
        // SIGNAL() puts the digit 2 before a signature. This builds the same text at run time, for
        // example "2enableActiveFtpWarningsChanged()".
        QSignalSpy spy(&dlg, QByteArray("2" + property + "Changed()").constData());
        // setProperty() returns false for a name that is not a declared property, so a misspelled
        // row fails here and does not quietly create a dynamic property.
        QVERIFY(dlg.setProperty(property, false));
        QCOMPARE(stored(key).toBool(), true);
        QCOMPARE(spy.size(), 1);
        QVERIFY(dlg.setProperty(property, false)); // unchanged: nothing written, nothing emitted
        QCOMPARE(spy.size(), 1);
        QVERIFY(dlg.setProperty(property, true));
        QCOMPARE(stored(key).toBool(), false);
        QCOMPARE(spy.size(), 2);
    }

    void unchangedWriteWritesNothing()
    {
        TOptionsDlg dlg;
        QSignalSpy spy(&dlg, &TOptionsDlg::promptToSaveFileAfterDownloadChanged);
        // False is already the default, so the setter must not create an entry for it.
        dlg.setPromptToSaveFileAfterDownload(false);
        QVERIFY(!stored("PromptToSaveFileAfterDownload").isValid());
        QCOMPARE(spy.size(), 0);
        dlg.setDataTabDefaultViewToTable(true);
        QCOMPARE(stored("DataTabDefaultViewToTable").toBool(), true);
        std::unique_ptr<QSettings> settings(TApp::settings());
        QVERIFY(TOptionsDlg::readDataTabDefaultViewToTable(settings.get()));
        TOptionsDlg::writePromptToSaveFileAfterDownload(settings.get(), true);
        // Destroying the object writes out its pending change before the dialog is asked.
        settings.reset();
        // The dialog was built before the static function wrote true, so the getter has to read
        // the settings and not a copy taken at construction.
        QVERIFY(dlg.promptToSaveFileAfterDownload());
    }

    // The relay host the link reads; blanks around it are dropped and an empty one removes the setting.
    void relayHostIsStoredForTheLink()
    {
        TOptionsDlg dlg;
        QSignalSpy changed(&dlg, &TOptionsDlg::rirovazideHostChanged);
        dlg.setRirovazideHost(QStringLiteral("  relay.example.org "));
        QCOMPARE(stored("Connect/RirovazideHost").toString(), QStringLiteral("relay.example.org"));
        QCOMPARE(changed.count(), 1);
        // A single blank trims to an empty name. Dropping the entry is a change too, hence the
        // second signal.
        dlg.setRirovazideHost(QStringLiteral(" "));
        QVERIFY(!stored("Connect/RirovazideHost").isValid());
        QCOMPARE(changed.count(), 2);
    }

    void downloadFolderIsWrittenOnlyWhenItChanges()
    {
        TOptionsDlg dlg;
        QSignalSpy spy(&dlg, &TOptionsDlg::pathToDownloadedLogFilesChanged);
        // Setting the folder that is already in force leaves the entry absent, so the path goes on
        // following the default.
        dlg.setPathToDownloadedLogFiles(dlg.pathToDownloadedLogFiles());
        QCOMPARE(spy.size(), 0);
        QVERIFY(!stored("DataDownloadsDirectory").isValid());
        const QString other = TApp::rootOverride() + QStringLiteral("/elsewhere");
        dlg.setPathToDownloadedLogFiles(other);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(dlg.pathToDownloadedLogFiles(), other);
    }
};

QUILLMAR_TEST_MAIN(TestTOptionsDlg)
#include "tst_toptionsdlg.moc"
