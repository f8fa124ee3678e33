#include "ttestenv.h"

#include "tcmdclient.h"
#include "tcmdhandler.h"
#include "tpagelookup.h"
#include "tcmdrecorder.h"
#include "tfakestation.h"
#include "tioclient.h"
#include "tmessageguard.h"
#include "ttestapp.h"
#include "tui.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The progress dialog "CmdClientDlg.qml" with its command client and login dialog, and which "cmdClient" a
// page or handler finds when several exist.
class TestTCmdClientDlg : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;

    QObject *load(const QByteArray &qml)
    {
        QQmlComponent component(m_app->engine());
        component.setData(qml, QUrl(QStringLiteral("qrc:///qml/TestRoot.qml")));
        QObject *root = component.create();
        if (!root)
            qWarning() << component.errors();
        return root;
    }

    static QString tagOf(QObject *o) { return o ? o->property("tag").toString() : QString(); }

    // The command client is the application's, kept from test to test: a test leaves its station as a device
    // page does, the link closed and idle, so that nothing the last station still owed (the rest of a canceled
    // reply) holds the next test's first command, which would go out on the old link.
    static void leaveStation(TCmdClient *client)
    {
        client->closeConnection();
        QTRY_VERIFY_WITH_TIMEOUT(client->isLinkIdle(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(!client->ioClient() || !client->ioClient()->isConnected(), 8000);
    }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
    }

    void cleanupTestCase() { m_app.reset(); }

    // The page's own copy sits first in document order but deeper than the main window's (a plain recursive
    // findChild from the window finds the page's copy first): a page without a copy, a handler and the main
    // window all get the shared one; only the page that holds one gets its own.
    void lookupRule()
    {
        m_app->engine()->loadData(R"(
import QtQuick 2.12
import QtQuick.Window 2.12
import Quillmar.Types 1.0
Window {
    Item {
        objectName: "stack"
        Item {
            objectName: "sdiPage"
            Item { TCmdClient { objectName: "cmdClient"; property string tag: "page" } }
        }
        Item { objectName: "plainPage" }
    }
    Item { TCmdClient { objectName: "cmdClient"; property string tag: "main" } }
}
)");
        QVERIFY(!m_app->engine()->rootObjects().isEmpty());
        QObject *root = m_app->engine()->rootObjects().last();
        auto *window = qobject_cast<QQuickWindow *>(root);
        QVERIFY(window);
        // Make this document the engine's first root for the default search.
        QCOMPARE(m_app->engine()->rootObjects().size(), 1);
        auto item = [window](const char *name) {
            QQuickItem *found = window->findChild<QQuickItem *>(QLatin1String(name));
            return found ? found : window->contentItem()->findChild<QQuickItem *>(QLatin1String(name));
        };
        QQuickItem *sdiPage = item("sdiPage");
        QQuickItem *plainPage = item("plainPage");
        QVERIFY(sdiPage && plainPage);

        QCOMPARE(tagOf(TPageLookup::cmdClient()), QStringLiteral("main"));
        QCOMPARE(tagOf(TPageLookup::cmdClient(plainPage)), QStringLiteral("main"));
        QCOMPARE(tagOf(TPageLookup::cmdClient(sdiPage)), QStringLiteral("page"));

        TCmdHandler shared(nullptr);
        QCOMPARE(tagOf(shared.cmdClient()), QStringLiteral("main"));
        TCmdHandler onPage(sdiPage);
        QCOMPARE(tagOf(onPage.cmdClient()), QStringLiteral("page"));
        // The engine owns the window and deletes it with itself.
        window->close();
    }

    // The box shows while a command runs: the caller's status, the received-byte count and a Cancel button
    // that cancels the command.
    void showsStatusBytesAndCancel()
    {
        TMessageGuard guard;
        TFakeStation station;
        QVERIFY(station.listen());
        TFakeStation::Reply slow(TFakeStation::etx(QByteArray(1234, 'x')));
        slow.splitAt = {1234};
        slow.pieceDelayMs = 5000;
        station.addReply("/SLOW", slow);

        std::unique_ptr<QObject> root(load(R"(
import QtQuick 2.12
import QtQuick.Window 2.12
Window {
    width: 400; height: 300
    CmdClientDlg { objectName: "dlg" }
}
)"));
        QVERIFY(root);
        auto *dlg = root->findChild<QQuickItem *>(QStringLiteral("dlg"));
        QVERIFY(dlg);
        TCmdClient *client = TPageLookup::cmdClient(dlg);
        QVERIFY(client);
        QVERIFY(!dlg->isVisible());

        TStationSettings record;
        record.stationType = QStringLiteral("Pexar2");
        record.connectSettings.connectType = TConnectSettings::TCPIP;
        record.connectSettings.tcpipHost = TFakeStation::host();
        record.connectSettings.tcpipPort = station.port();
        client->setRecordSource([record] { return record; });
        TCmdClient::Timings t;
        t.statusRefresh = 50;
        t.commandAfterConnect = 20;
        client->setTimings(t);
        TCmdRecorder recorder;
        recorder.attach(client);

        client->sendCommand(QStringLiteral("/SLOW"), QStringLiteral("Reading data..."));
        auto *status = dlg->findChild<QQuickItem *>(QStringLiteral("statusLabel"));
        auto *status2 = dlg->findChild<QQuickItem *>(QStringLiteral("status2Label"));
        auto *cancel = dlg->findChild<QQuickItem *>(QStringLiteral("cancelButton"));
        QVERIFY(status && status2 && cancel);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->isVisible(), 8000);
        QTRY_COMPARE_WITH_TIMEOUT(status->property("text").toString(), QStringLiteral("Reading data..."), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(status2->property("text").toString().contains(QStringLiteral("1")), 8000);
        QVERIFY(status2->property("text").toString().endsWith(QStringLiteral(" bytes")));
        QVERIFY(cancel->property("enabled").toBool());

        QVERIFY(QMetaObject::invokeMethod(cancel, "clicked"));
        QCOMPARE(recorder.results, QStringList{"cancel"});
        QTRY_VERIFY(!dlg->isVisible());
        leaveStation(client);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // A login prompt opens a fresh login dialog; its OK sends the login and then the interrupted command.
    void loginDialogAnswersPrompt()
    {
        TMessageGuard guard;
        TFakeStation station;
        QVERIFY(station.listen());
        station.setLoginPassword("secret");
        station.addReply("!", TFakeStation::etx("\r\n"));
        station.addReply("!SV", TFakeStation::etx("QV3 1.2.3"));

        std::unique_ptr<QObject> root(load(R"(
import QtQuick 2.12
import QtQuick.Window 2.12
Window {
    width: 400; height: 300
    CmdClientDlg { objectName: "dlg" }
}
)"));
        QVERIFY(root);
        auto *dlg = root->findChild<QQuickItem *>(QStringLiteral("dlg"));
        TCmdClient *client = TPageLookup::cmdClient(dlg);
        QVERIFY(client);
        TStationSettings record;
        record.stationType = QStringLiteral("Quavon QV3-1");
        record.connectSettings.connectType = TConnectSettings::TCPIP;
        record.connectSettings.tcpipHost = TFakeStation::host();
        record.connectSettings.tcpipPort = station.port();
        client->setRecordSource([record] { return record; });
        TCmdClient::Timings t;
        t.wakeAfterConnect = 20;
        client->setTimings(t);
        TCmdRecorder recorder;
        recorder.attach(client);

        auto *loader = dlg->findChild<QObject *>(QStringLiteral("loginLoader"));
        QVERIFY(loader);
        client->sendCommand(QStringLiteral("!SV"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(loader->property("active").toBool(), 8000);
        QObject *login = loader->property("item").value<QObject *>();
        QVERIFY(login);
        QTRY_VERIFY(login->property("visible").toBool());
        QCOMPARE(login->property("password").toString(), QString());
        login->setProperty("password", QStringLiteral("secret"));
        QVERIFY(QMetaObject::invokeMethod(login, "closeWith", Q_ARG(QVariant, true)));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.results, QStringList{"complete:QV3 1.2.3"}, 8000);
        QCOMPARE(station.commands().count("!SV"), 2);
        QVERIFY(station.received().contains("!LOGIN=secret\r"));
        QTRY_VERIFY(!loader->property("active").toBool());
        leaveStation(client);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestTCmdClientDlg)
#include "tst_tcmdclientdlg.moc"
