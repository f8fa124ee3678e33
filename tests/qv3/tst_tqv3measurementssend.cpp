#include "ttestenv.h"

#include "tdevicepagefixture.h"
#include "tfakeqv3dialect.h"
#include "ttestqv3page.h"
#include "ttestqv3editor.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QByteArray kQv3Setup = "!STATION NAME=Weir 7\r\n!M3 ACTIVE=ON\r\n";


} // namespace

// An edit in the measurement editor travels to the station: the page, in sync with the fake QV3 station, sends
// the pending line with its next setup send.
class TestTQV3MeasurementsSend : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestQV3Page> m_page;
    std::unique_ptr<TTestQV3Editor> m_editor;

    // The page over the saved station, in sync with it, and the editor beside it.
    void openEditorInSync()
    {
        useSavedStation(QStringLiteral("Weir 7"), kQv3Setup);
        TDevicePageFixture::openPage(m_page);
        QVERIFY(sequenceEnded());
        QTRY_VERIFY_WITH_TIMEOUT(m_page->inSync(), 10000);
        m_editor = std::make_unique<TTestQV3Editor>();
        m_editor->complete();
    }

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }
    void init()
    {
        initCase();
        TFakeQV3Dialect::install(*m_station);
        TFakeQV3Dialect::useSetup(*m_station, kQv3Setup);
    }

    void cleanup()
    {
        m_editor.reset();
        m_page.reset();
        cleanupCase();
    }

    void editedIntervalReachesTheStation()
    {
        openEditorInSync();
        QVERIFY(m_editor && m_editor->isAttached());

        m_page->onSelectMeasurement(2);
        QSignalSpy sync(m_page.get(), &TDeviceView::syncChanged);
        m_editor->pickInterval(QStringLiteral("00:10:00"));
        QCOMPARE(sync.count(), 1);
        QVERIFY(!m_page->inSync());

        m_station->clearRecorded();
        TFakeQV3Dialect::useSetup(*m_station, kQv3Setup + "!M3 MEAS INTERVAL=00:10:00\r\n");
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_page->checkSendSetup();
        QTRY_VERIFY_WITH_TIMEOUT(done.count() > 0, 10000);
        QVERIFY(done.last().at(0).toBool());
        QVERIFY2(commands().contains(QStringLiteral("!M3 MEAS INTERVAL=00:10:00")), qPrintable(commands().join('|')));
        QVERIFY(m_page->inSync());
    }

    // Letters typed into Slope are refused: the page stays in sync, and the next send carries the slope the user
    // then typed, never a 0 that would zero every reading.
    void lettersInSlopeNeverReachTheStation()
    {
        openEditorInSync();
        QVERIFY(m_editor && m_editor->isAttached());
        m_page->onSelectMeasurement(2);

        m_dlg->script({TScriptedMessageDlg::Accept});
        m_editor->setSlope(QStringLiteral("abc"));
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QVERIFY(m_dlg->shown().first().text.contains(QLatin1String("\"abc\"")));
        QTRY_VERIFY(!m_dlg->isVisible()); // answered, so the send can ask its own question
        QCOMPARE(m_editor->slope(), QStringLiteral("1.000000"));
        QVERIFY(m_page->inSync());

        m_editor->setSlope(QStringLiteral("2.5"));
        m_station->clearRecorded();
        TFakeQV3Dialect::useSetup(*m_station, kQv3Setup + "!M3 SLOPE=2.5\r\n");
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_page->checkSendSetup();
        QTRY_VERIFY_WITH_TIMEOUT(done.count() > 0, 10000);
        QVERIFY(done.last().at(0).toBool());
        const QStringList sent = commands();
        QVERIFY2(sent.contains(QStringLiteral("!M3 SLOPE=2.5")), qPrintable(sent.join('|')));
        QVERIFY2(!sent.join('|').contains(QLatin1String("SLOPE=0")), qPrintable(sent.join('|')));
    }

    void pickedSdi12AddressReachesTheStation_data()
    {
        QTest::addColumn<QString>("address");
        // SDI-12 addresses differ only in case: "a" and "A" are two sensors.
        QTest::newRow("a") << "a";
        QTest::newRow("z") << "z";
    }

    void pickedSdi12AddressReachesTheStation()
    {
        QFETCH(QString, address);
        openEditorInSync();
        QVERIFY(m_editor && m_editor->isAttached());
        m_page->onSelectMeasurement(2);
        m_editor->setSdi12Address(address);
        QCOMPARE(m_editor->sdi12Address(), address);

        m_station->clearRecorded();
        TFakeQV3Dialect::useSetup(*m_station, kQv3Setup + "!M3 SDI-12 ADDRESS=" + address.toLatin1() + "\r\n");
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_page->checkSendSetup();
        QTRY_VERIFY_WITH_TIMEOUT(done.count() > 0, 10000);
        QVERIFY(done.last().at(0).toBool());
        QVERIFY2(commands().contains(QStringLiteral("!M3 SDI-12 ADDRESS=") + address), qPrintable(commands().join('|')));
    }
};

QUILLMAR_TEST_MAIN(TestTQV3MeasurementsSend)
#include "tst_tqv3measurementssend.moc"
