#include "ttestenv.h"

#include "tdevicepagefixture.h"
#include "tfakeqv3dialect.h"
#include "tqv3.h"
#include "tscriptedmessagedlg.h"
#include "tterminal.h"
#include "ttestqv3page.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// The setup the QV3 station reports and the program holds: in step.
const QByteArray kQv3Setup = "!STATION NAME=Weir 7\r\n!RECORDING=On\r\n!M1 ACTIVE=On\r\n!M1 LABEL=Stage\r\n";
} // namespace

// The terminal beside an open QV3 device page, over the program's link to the fake station: what a command typed
// there means for what the page holds as the station's setup.
class TestTTerminalPage : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestQV3Page> m_page;

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }

    void init()
    {
        initCase();
        TFakeQV3Dialect::install(*m_station);
        TFakeQV3Dialect::useSetup(*m_station, kQv3Setup);
        m_station->addPatternReply(QRegularExpression(QStringLiteral("^!?M1 LABEL"), QRegularExpression::CaseInsensitiveOption),
                                   TFakeStation::etx("OK\r\n"));
        useSavedStation(QStringLiteral("Weir 7"), kQv3Setup);
    }

    void cleanup()
    {
        m_page.reset();
        cleanupCase();
    }

    // A setting typed into the Terminal changes the station past the page: the header no longer says the page is
    // in step with it, the user is told once, and the next send writes the whole setup (the label the program
    // holds among it) rather than only other edits. A command that reads, or the log-in, leaves the page in step.
    void settingMakesTheStationSetupUnknown_data()
    {
        QTest::addColumn<QStringList>("writes"); // what the terminal writes, in order
        QTest::addColumn<bool>("changes");
        QTest::newRow("command field") << QStringList{"!M1 LABEL=Term1\r"} << true;
        QTest::newRow("typed key by key, a slip taken back")
            << QStringList{"!", "M", "1", " ", "L", "X", "\b", "ABEL=Term1", "\r"} << true;
        QTest::newRow("pasted without its mark") << QStringList{"HELP\r", "m1 label = Term1\r"} << true;
        QTest::newRow("a reading command") << QStringList{"!STATUS\r", "LAST\r"} << false;
        QTest::newRow("a log-in") << QStringList{"!LOGIN=secret\r"} << false;
    }

    void settingMakesTheStationSetupUnknown()
    {
        QFETCH(QStringList, writes);
        QFETCH(bool, changes);
        openPage(m_page);
        QVERIFY(sequenceEnded());
        QTRY_VERIFY_WITH_TIMEOUT(m_page->inSync(), 10000);
        QCOMPARE(m_page->syncIconText(), QStringLiteral("In-sync"));
        const int before = m_dlg->shown().size();

        TTerminal terminal;
        m_dlg->script({TScriptedMessageDlg::Accept});
        for (const QString &text : qAsConst(writes))
            terminal.send(text);
        QTRY_VERIFY(m_station->received().endsWith('\r'));
        QTest::qWait(100);
        if (!changes) {
            QCOMPARE(m_dlg->shown().size(), before);
            QVERIFY(m_page->inSync());
            return;
        }
        QVERIFY(!m_page->inSync());
        QCOMPARE(m_page->syncIconText(), QStringLiteral("Unknown!"));
        QCOMPARE(m_dlg->shown().size(), before + 1);
        QCOMPARE(m_dlg->shown().last().text,
                 QStringLiteral("A command sent from the Terminal may have changed the station's setup, so Quillmar "
                                "no longer knows the setup in the station. Get the setup from the station before you "
                                "send the setup."));
        // A second setting says nothing more.
        terminal.send(QStringLiteral("!M1 LABEL=Term2\r"));
        QTest::qWait(100);
        QCOMPARE(m_dlg->shown().size(), before + 1);

        QTRY_VERIFY(!m_dlg->isVisible());
        m_station->clearRecorded();
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        m_page->checkSendSetup();
        QTRY_VERIFY2_WITH_TIMEOUT(done.count() > 0, qPrintable(shownTexts().join('|') + " / " + commands().join('|')),
                                  10000);
        QVERIFY2(done.last().at(0).toBool(), qPrintable(shownTexts().join('|') + " / " + commands().join('|')));
        const QStringList sent = commands();
        QVERIFY2(sent.contains(QStringLiteral("!SETUP DEFAULT")), qPrintable(sent.join('|')));
        QVERIFY2(sent.contains(QStringLiteral("!M1 LABEL=Stage")), qPrintable(sent.join('|')));
        QVERIFY(m_page->inSync());
    }
};

QUILLMAR_TEST_MAIN(TestTTerminalPage)
#include "tst_tterminalpage.moc"
