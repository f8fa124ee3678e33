#include "ttestenv.h"

#include "tdevicepagefixture.h"
#include "tfakeqv3dialect.h"
#include "tqv3.h"
#include "tqv3telemetry.h"
#include "ttestqv3deviceview.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
const QByteArray kQv3Setup = "!STATION NAME=Weir 7\r\n!TX1 ENABLE=ON\r\n";
} // namespace

// Slot edits travel to the station: the page, in sync with the fake QV3 station, sends the pending lines of a
// cellular slot set up through an address with its scheme with its next setup send.
class TestTQV3TelemetrySend : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestQV3DeviceView> m_page;
    std::unique_ptr<TQV3Telemetry> m_editor;

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }

    void init()
    {
        initCase();
        TFakeQV3Dialect::install(*m_station);
        TFakeQV3Dialect::useSetup(*m_station, kQv3Setup);
        // A station with a cellular modem: its version text names it, so the slot may be a cell slot.
        m_station->addReply("!VER", TFakeStation::etx("Quavon 3 Cell Version 8.28 revision 3432\r\n"));
    }

    void cleanup()
    {
        m_editor.reset();
        m_page.reset();
        cleanupCase();
    }

    void networkSettingsReachTheStation()
    {
        useSavedStation(QStringLiteral("Weir 7"), kQv3Setup);
        TDevicePageFixture::openPage(m_page);
        QVERIFY(sequenceEnded());
        QTRY_VERIFY_WITH_TIMEOUT(m_page->inSync(), 10000);
        m_editor = std::make_unique<TQV3Telemetry>();
        m_editor->onSelectTelemetry(2);
        m_editor->setEnabled(true);
        m_editor->chooseRadioType(QStringLiteral("Cell"));
        QVERIFY(m_editor->isCell());
        m_editor->setMainServer(QStringLiteral("ftps://10.1.2.3/in/"));
        m_editor->setLabel(QStringLiteral("Cloud"));
        QVERIFY(!m_page->inSync());

        const QStringList expected{"!TX3 ENABLE=ON",          "!TX3 RADIO TYPE=Cell",  "!TX3 KIND=Scheduled",
                                   "!TX3 LABEL=Cloud",         "!TX3 MODE=FTP Only",    "!TX3 SERVER PORT=990",
                                   "!TX3 SECURE=ON",           "!TX3 MAIN SERVER=10.1.2.3", "!TX3 FTP PATH=/in/"};
        QByteArray after = kQv3Setup;
        for (const QString &line : expected)
            after += line.toUtf8() + "\r\n";
        m_station->clearRecorded();
        TFakeQV3Dialect::useSetup(*m_station, after);
        QSignalSpy done(m_page.get(), &TDeviceView::sendSetupComplete);
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        m_page->checkSendSetup();
        QTRY_VERIFY_WITH_TIMEOUT(done.count() > 0, 10000);
        QVERIFY(done.last().at(0).toBool());
        const QStringList sent = commands();
        for (const QString &line : expected) {
            if (line.startsWith(QLatin1String("!TX3 KIND")))
                continue; // unchanged from the default: not sent
            QVERIFY2(sent.contains(line), qPrintable(line + QStringLiteral(" not in ") + sent.join('|')));
        }
        QVERIFY(m_page->inSync());
    }
};

QUILLMAR_TEST_MAIN(TestTQV3TelemetrySend)
#include "tst_tqv3telemetrysend.moc"
