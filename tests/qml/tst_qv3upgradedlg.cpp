/*
 * Runs one failing upgrade from start to end against a fake station on a local TCP port. The
 * station accepts the image and never answers, so a single run passes through the progress
 * display, a refused cancel and the time-out. The message answers are scripted in advance and used
 * in order, which makes the order of the steps part of the test. The engine and page are made once
 * and outlive the panel, which is expected to delete itself.
 */
#include "ttestenv.h"

#include "tcmdclient.h"
#include "tfakeqv3dialect.h"
#include "tfakeqv3upgrade.h"
#include "tfakestation.h"
#include "tioclient.h"
#include "tqv3upgrade.h"
#include "tscriptedmessagedlg.h"
#include "ttestapp.h"
#include "ttestqv3.h"
#include "tteststationrecord.h"
#include "tui.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The upgrade panel as the running program shows it: made from its document over a page, visible while the
// image goes out, its labels and bar bound to the upgrade, its Cancel button asking first.
class TestQV3UpgradeDlg : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    // The engine only keeps a pointer to this object as its "ui" context property, so it has to
    // live until the engine is gone.
    TUI m_ui;
    std::unique_ptr<QQuickItem> m_page;

    static QQuickItem *child(QQuickItem *root, const char *name)
    {
        // Searches all levels below root by objectName and gives null when nothing matches.
        return root->findChild<QQuickItem *>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        // Set before any document is created, so that bindings to "ui" resolve the first time they
        // are evaluated.
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
        QQmlComponent page(m_app->engine());
        page.setData("import QtQuick 2.12\nItem { width: 400; height: 300 }", QUrl(QStringLiteral("qrc:///qml/Page.qml")));
        m_page.reset(qobject_cast<QQuickItem *>(page.create()));
        QVERIFY(m_page);
    }

    void cleanupTestCase()
    {
        // The page was created by the engine's component, so it goes before the application that
        // holds the engine.
        m_page.reset();
        m_app.reset();
    }

    void panelFollowsTheUpgrade()
    {
        TFakeStation station;
        QVERIFY(station.listen());
        TFakeQV3Dialect::install(station);
        TFakeQV3Upgrade fake(station);
        fake.progressEvery = 0;
        fake.preparedLine.clear(); // the station takes the image and says nothing: the transfer times out
        TTestStationRecord record(1, QStringLiteral("Quavon QV3-1"));
        TStationSettings settings;
        settings.stationType = record.type;
        settings.connectSettings.connectType = TConnectSettings::TCPIP;
        settings.connectSettings.tcpipHost = TFakeStation::host();
        settings.connectSettings.tcpipPort = station.port();
        // The lambda refers to the local settings, so the source must not be used once this
        // function has returned; the last line replaces it with an empty one.
        TCmdClient::setDefaultRecordSource([&settings] { return settings; });
        TIOClient io;
        TCmdClient client;
        client.setIOClient(&io);
        TScriptedMessageDlg msg;
        TTestQV3 qv3;
        qv3.setVersion(QStringLiteral("Quavon 3 Version 8.28 revision 3432"));
        QTemporaryDir dir;
        const QByteArray file = TFakeQV3Upgrade::upgradeFile("QV3U", "8.30", "3117", 5000);
        fake.imageSize = file.size();
        qv3.upgradeFilePath = dir.filePath(QStringLiteral("fw.qv3u"));
        QVERIFY(TFakeQV3Upgrade::writeFile(qv3.upgradeFilePath, file));

        // QPointer turns null when the panel is deleted, which is how its self-deletion is seen
        // further down.
        QPointer<TQV3Upgrade> upgrade = TQV3Upgrade::create(m_page.get());
        QVERIFY(upgrade);
        QCOMPARE(upgrade->parentItem(), m_page.get());
        QCOMPARE(upgrade->parent(), m_page.get());
        QVERIFY(!upgrade->isVisible());
        upgrade->setStation(&qv3);
        upgrade->setIOClient(&io);
        upgrade->setCmdClient(&client);
        TQV3Upgrade::Timings timings;
        // Long enough for the progress checks and the cancel question to come first, and well
        // inside the 5000 ms wait for the panel to go.
        timings.transferTimeoutMs = 1500;
        upgrade->setTimings(timings);
        QList<bool> completes;
        connect(upgrade, &TQV3Upgrade::complete, this, [&completes](bool ok) { completes << ok; });

        upgrade->initiateUpgradeToFound();
        QTRY_VERIFY(upgrade->isVisible());
        QCOMPARE(child(upgrade, "statusLabel")->property("text").toString(), QStringLiteral("Transferring upgrade..."));
        QTRY_COMPARE(child(upgrade, "progressBar")->property("value").toInt(), 5000);
        QCOMPARE(child(upgrade, "progressBar")->property("to").toInt(), 5000);
        // Whole units of 1024 bytes, rounded down: 5000 / 1024 = 4.88, shown as 4.
        QCOMPARE(child(upgrade, "status2Label")->property("text").toString(), QStringLiteral("4/4 kb"));

        // Reject answers the cancel question, so the upgrade goes on; Accept closes the time-out
        // message that follows.
        msg.script({TScriptedMessageDlg::Reject, TScriptedMessageDlg::Accept});
        QVERIFY(QMetaObject::invokeMethod(child(upgrade, "cancelButton"), "clicked"));
        QTRY_COMPARE(msg.shown().size(), 1);
        QCOMPARE(msg.shown().first().text, QStringLiteral("Cancel the upgrade in progress?"));
        QVERIFY(upgrade->isVisible());

        QTRY_VERIFY_WITH_TIMEOUT(upgrade.isNull(), 5000);
        QCOMPARE(msg.shown().size(), 2);
        QCOMPARE(msg.shown().at(1).text, QStringLiteral("Time-out during upgrade!"));
        // Exactly one entry, so a second report fails the test just as a success would.
        QCOMPARE(completes, QList<bool>{false});
        TCmdClient::setDefaultRecordSource({});
    }
};

QUILLMAR_TEST_MAIN(TestQV3UpgradeDlg)
#include "tst_qv3upgradedlg.moc"
