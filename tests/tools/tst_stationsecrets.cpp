#include "tdebuglines.h"
#include "ttestenv.h"

#include "tcmdclient.h"
#include "tiohistorylistmodel.h"
#include "tioclient.h"
#include "tkyqv3othersetup.h"
#include "tnondefaultsdeviceview.h"
#include "tpagelookup.h"
#include "tqv3.h"
#include "tqv3passworddlg.h"
#include "tscriptedmessagedlg.h"
#include "tteststationrecord.h"
#include "ttoolrig.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A QV3 station on the fake station with the program's I/O history, its record and device page, a scripted
// message dialog; the password replies of the station.
struct Bench
{
    explicit Bench(const QString &type = QStringLiteral("Quavon QV3-1"))
        : rig(type)
        , record(1, type)
    {
        qv3 = new TQV3;
        store = qv3->setup;
        view = std::make_unique<TNonDefaultsDeviceView>(nullptr, qv3);
        TPageLookup::setStandIn(QStringLiteral("deviceView"), view.get());
        rig.station.addReply("!PASSWORD PROTECTION", TFakeStation::etx("Maintenance\r\n"));
        rig.station.addReply("!REMOTE PASSWORD CHANGE", TFakeStation::etx("ON\r\n"));
        rig.station.addPatternReply(QRegularExpression("^!PASSWORD (SETUP|MAINT|READ|PROTECTION) = "),
                                    TFakeStation::etx("OK\r\n"));
    }
    ~Bench() { TPageLookup::setStandIn(QStringLiteral("deviceView"), nullptr); }

    TToolRig rig;
    TTestStationRecord record;
    TQV3 *qv3 = nullptr; // the current station, owned by the device page's context
    TNonDefaultsSetup *store = nullptr;
    std::unique_ptr<TNonDefaultsDeviceView> view;
    TScriptedMessageDlg dlg;
};

// A dialog that has read the station's settings.
std::unique_ptr<TQV3PasswordDlg> readDialog(Bench &bench)
{
    auto dlg = std::make_unique<TQV3PasswordDlg>();
    dlg->setCmdClient(bench.rig.cmdClient);
    static_cast<QQmlParserStatus *>(dlg.get())->classBegin();
    static_cast<QQmlParserStatus *>(dlg.get())->componentComplete();
    if (!QTest::qWaitFor([&] { return dlg->initComplete(); }, 10000))
        return nullptr;
    return dlg;
}

QStringList *g_log = nullptr;
QtMessageHandler g_previous = nullptr;

void recordLog(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (g_log)
        g_log->append(msg);
    if (g_previous)
        g_previous(type, context, msg);
}

// Every text the history holds, in every role.
QString historyText(TIOHistoryListModel &history)
{
    QString text;
    for (int role : history.roleNames().keys()) {
        for (int row = 0; row < history.rowCount(); ++row)
            text += history.index(row).data(role).toString() + QLatin1Char('\n');
    }
    return text;
}

} // namespace

// Secret values the pages send (station passwords, the Wi-Fi passphrase, the SIM PIN) reach the station but
// neither the log (the event log's source) nor the I/O history, with or without the station's echo.
class TestStationSecrets : public QObject
{
    Q_OBJECT

    // What is checked here is what the program logs (its event log, the masked lines): its debug lines are on
    // whatever rules the run was given.
    TDebugLines m_debugLines;

private slots:
    void init() { TIOHistoryListModel::setCapacityOverride(512); }

    void passwordsStayOutOfLogAndHistory_data()
    {
        QTest::addColumn<bool>("echo");
        QTest::newRow("no echo") << false;
        QTest::newRow("echo") << true;
    }

    void passwordsStayOutOfLogAndHistory()
    {
        QFETCH(bool, echo);
        Bench bench;
        QVERIFY(bench.rig.connectLink());
        auto dlg = readDialog(bench);
        QVERIFY(dlg);
        bench.rig.station.setEcho(echo);
        dlg->setPasswordProtection(QStringLiteral("Setup"));
        dlg->setSetupPassword(QStringLiteral("Zq7secret"));
        dlg->setSetupPasswordRetype(QStringLiteral("Zq7secret"));
        QStringList log;
        g_log = &log;
        g_previous = qInstallMessageHandler(recordLog);
        QSignalSpy closed(bench.view.get(), &TNonDefaultsDeviceView::closePasswordSettingsDlg);
        dlg->onAccept();
        const bool done = QTest::qWaitFor([&] { return closed.count() == 1; }, 10000);
        qInstallMessageHandler(g_previous);
        g_log = nullptr;
        QVERIFY(done);
        QVERIFY(bench.rig.station.received().contains("!PASSWORD SETUP = Zq7secret"));
        QVERIFY(log.join('\n').contains(QLatin1String("<hidden>")));
        QVERIFY2(!log.join('\n').contains(QLatin1String("Zq7secret")), qPrintable(log.join('\n')));
        const QString history = historyText(*bench.rig.history);
        QVERIFY(history.contains(QLatin1String("PASSWORD PROTECTION")));
        QVERIFY2(!history.contains(QLatin1String("Zq7")), qPrintable(history));
    }

    void secretsStayOutOfLogAndHistory()
    {
        Bench bench;
        bench.rig.station.setDefaultReply(TFakeStation::etx("OK\r\n"));
        QVERIFY(bench.rig.connectLink());
        TKYQV3OtherSetup page;
        page.checkSetWiFiPassphrase(QStringLiteral("Pa55phrase!"));
        page.setCellSimPin(QStringLiteral("4711"));
        QStringList logged;
        static QStringList *sink = nullptr;
        sink = &logged;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &msg) { sink->append(msg); });
        // What the device page's send does: every pending line as one command.
        const QStringList lines = QString::fromUtf8(bench.store->getSetupCommands()).split('\r', Qt::SkipEmptyParts);
        QVERIFY(lines.contains(QStringLiteral("!WIFI PASSPHRASE=Pa55phrase!")));
        for (const QString &line : lines) {
            if (!line.contains(QLatin1String("PASSPHRASE")) && !line.contains(QLatin1String("SIM PIN")))
                continue;
            bool done = false;
            QObject guard;
            bench.rig.cmdClient->disconnectReceivers();
            connect(bench.rig.cmdClient, &TCmdClient::complete, &guard, [&done](const QString &) { done = true; });
            bench.rig.cmdClient->sendCommand(line, QStringLiteral("Sending setup..."));
            QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        }
        qInstallMessageHandler(previous);
        QVERIFY(bench.rig.station.received().contains("Pa55phrase!")); // the station needs it
        const QString log = logged.join('\n');
        QVERIFY2(!log.contains(QLatin1String("Pa55phrase!")) && !log.contains(QLatin1String("=4711")), qPrintable(log));
        const QString history = historyText(*bench.rig.history);
        QVERIFY2(!history.contains(QLatin1String("Pa55phrase!")) && !history.contains(QLatin1String("=4711")),
                 qPrintable(history));
    }
};

QUILLMAR_TEST_MAIN(TestStationSecrets)
#include "tst_stationsecrets.moc"
