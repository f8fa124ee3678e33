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

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }
    void init()
    {
        initCase();
        TFakeQV3Dialect::install(*m_station);
        m_station->addReply("!SETUP NONDEFAULT", TFakeStation::etx(kQv3Setup));
    }

    void cleanup()
    {
        m_editor.reset();
        m_page.reset();
        cleanupCase();
    }

    void editedIntervalReachesTheStation()
    {
        useSavedStation(QStringLiteral("Weir 7"), kQv3Setup);
        TDevicePageFixture::openPage(m_page);
        QVERIFY(sequenceEnded());
        QTRY_VERIFY_WITH_TIMEOUT(m_page->inSync(), 10000);
        m_editor = std::make_unique<TTestQV3Editor>();
        m_editor->complete();
        QVERIFY(m_editor->isAttached());

        m_page->onSelectMeasurement(2);
        QSignalSpy sync(m_page.get(), &TDeviceView::syncChanged);
        m_editor->pickInterval(QStringLiteral("00:10:00"));
        QCOMPARE(sync.count(), 1);
        QVERIFY(!m_page->inSync());

        m_station->clearRecorded();
        m_station->addReply("!SETUP NONDEFAULT",
                            TFakeStation::etx(kQv3Setup + "!M3 MEAS INTERVAL=00:10:00\r\n"));
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_page->checkSendSetup();
        QTRY_VERIFY_WITH_TIMEOUT(done.count() > 0, 10000);
        QVERIFY(done.last().at(0).toBool());
        QVERIFY2(commands().contains(QStringLiteral("!M3 MEAS INTERVAL=00:10:00")), qPrintable(commands().join('|')));
        QVERIFY(m_page->inSync());
    }
};

QUILLMAR_TEST_MAIN(TestTQV3MeasurementsSend)
#include "tst_tqv3measurementssend.moc"
