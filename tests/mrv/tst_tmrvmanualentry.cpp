#include "ttestenv.h"

#include "tdeviceview.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvinstantaneousmodule.h"
#include "tmrvmanualentry.h"
#include "tmrvpagefixture.h"

#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
constexpr quint32 kInstantaneousCode = 305;

const QString kChannelData = QStringLiteral(
    "<PlovexML><StationData stationId=\"4711\">"
    "<ChannelData name=\"Level\" channelId=\"0001\" unit=\"m\"><VT t=\"2024-05-01T10:00:00\">1.2</VT></ChannelData>"
    "<ChannelData name=\"Temp\" channelId=\"0002\" unit=\"C\"><VT t=\"2024-05-01T10:00:00\">8.5</VT></ChannelData>"
    "</StationData></PlovexML>");
} // namespace

// A channel value entered or calibrated by hand, against the fake station on loopback: the commands of each
// step on the wire, the value dialog's number, the refusals of the logger and of what the user typed, and the
// fetch of the setup at the end.
class TestTMrvManualEntry : public QObject, public TMrvPageFixture
{
    Q_OBJECT

    TMrvManualEntry *m_entry = nullptr;
    int m_fetches = 0;

    // Channel 0001 as the logger holds it: manual entry on, calibrating the measured value or not.
    void setChannel(bool manualEntry, bool calibrate)
    {
        auto *module = static_cast<TMrvInstantaneousModule *>(
            TMrvSetup::findModule(*m_mrv->workingSetup().channels.at(0), kInstantaneousCode));
        QVERIFY(module);
        module->observationEnabled = manualEntry ? 1 : 0;
        module->updateMeasuredValue = calibrate ? 1 : 0;
        QVERIFY(m_mrv->setSetup(m_mrv->getSetupText()));
        QVERIFY(!m_mrv->isSetupChanged());
    }

    // The commands after the connect, wake-ups left out.
    QStringList sent() const
    {
        QStringList out = commands();
        out.removeAll(QStringLiteral("cd"));
        return out;
    }

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }

    void init()
    {
        initCase();
        openMrvPage();
        m_fetches = 0;
        m_entry = new TMrvManualEntry(m_page.get(), m_mrv, [this] { ++m_fetches; });
        QVERIFY(m_mrv->parseCurrentData(kChannelData));
    }

    void cleanup()
    {
        closeMrvPage();
        cleanupCase();
    }

    // Manual entry sends " entry ", calibration " adjust ", both with the channel before the value; a number
    // typed with the user's decimal comma goes out with ".". Then the channel is read again (a calibration has
    // made the value the logger's measured value; an entry leaves it) and the setup fetched.
    void enterValue_data()
    {
        QTest::addColumn<bool>("calibrate");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");

        QTest::newRow("entry") << false << "en_US" << "1.5" << "!observer entry 0001 1.5" << "1.250";
        QTest::newRow("calibration") << true << "en_US" << "-0.25" << "!observer adjust 0001 -0.25" << "-0.25";
        QTest::newRow("decimal comma") << true << "de_DE" << "1,5" << "!observer adjust 0001 1.5" << "1.5";
        QTest::newRow("point under a comma locale") << false << "de_DE" << "2.75" << "!observer entry 0001 2.75"
                                                    << "1.250";
    }

    void enterValue()
    {
        QFETCH(bool, calibrate);
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, command);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        setChannel(true, calibrate);

        QSignalSpy prompt(m_entry, &TMrvManualEntry::promptForEnterManualValue);
        QSignalSpy dataChanged(m_page.get(), &TDeviceView::currentDataChanged);
        m_entry->checkEnterManualValue();
        QVERIFY(prompt.wait(5000));
        QCOMPARE(prompt.first().first().toString(), QStringLiteral("1.250"));
        QCOMPARE(m_mrv->currentData.at(0).value, QStringLiteral("1.250"));
        QCOMPARE(m_mrv->currentData.at(1).value, QStringLiteral("8.5"));

        m_entry->initiateEnterManualValue(typed);
        QTRY_COMPARE_WITH_TIMEOUT(m_fetches, 1, 5000);
        QCOMPARE(sent(), QStringList({QStringLiteral("!observer start 0001"), command,
                                      QStringLiteral("!data plovexml inst 0001")}));
        QCOMPARE(dataChanged.count(), 1);
        QTEST(m_mrv->currentData.at(0).value, "after");
        QCOMPARE(shownTexts(), QStringList());
    }

    // A value that is no number is refused, and nothing goes to the logger.
    void notANumber()
    {
        setChannel(true, false);
        QSignalSpy prompt(m_entry, &TMrvManualEntry::promptForEnterManualValue);
        m_entry->checkEnterManualValue();
        QVERIFY(prompt.wait(5000));
        m_entry->initiateEnterManualValue(QStringLiteral("abc"));
        QCOMPARE(shownTexts().size(), 1);
        QVERIFY2(shownTexts().first().contains(QStringLiteral("\"abc\" is not a number")), qPrintable(shownTexts().first()));
        QTest::qWait(100);
        QCOMPARE(sent(), QStringList({QStringLiteral("!observer start 0001")}));
        QCOMPARE(m_fetches, 0);
    }

    // A start-observer reply that does not hold exactly the selected channel asks to try again and ends there.
    void unexpectedObserverReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("two readings")
            << QByteArray("<PlovexML><StationData stationId=\"4711\"><ChannelData name=\"Level\" channelId=\"0001\" "
                          "unit=\"m\"><VInst t=\"2024-05-01T10:00:00\">1.2</VInst><VInst t=\"2024-05-01T10:01:00\">1.3"
                          "</VInst></ChannelData></StationData></PlovexML>");
        QTest::newRow("another channel")
            << QByteArray("<PlovexML><StationData stationId=\"4711\"><ChannelData name=\"Temp\" channelId=\"0002\" "
                          "unit=\"C\"><VInst t=\"2024-05-01T10:00:00\">8.5</VInst></ChannelData></StationData>"
                          "</PlovexML>");
        QTest::newRow("no document") << QByteArray("ERROR: observer busy");
    }

    void unexpectedObserverReply()
    {
        QFETCH(QByteArray, reply);
        setChannel(true, false);
        m_dialect.observerStartReply = reply;
        QSignalSpy prompt(m_entry, &TMrvManualEntry::promptForEnterManualValue);
        m_entry->checkEnterManualValue();
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts().size(), 1, 5000);
        QCOMPARE(shownTexts().first(), QStringLiteral("An error occurred retrieving the current value. Please try again."));
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
        QCOMPARE(prompt.count(), 0);
        QCOMPARE(m_mrv->currentData.at(0).value, QStringLiteral("1.2"));
        QCOMPARE(sent(), QStringList({QStringLiteral("!observer start 0001")}));
    }

    // The logger's refusal of the value is shown in its own words; nothing is read or fetched after it.
    void loggerRefusesTheValue()
    {
        setChannel(true, true);
        m_dialect.observerReply = "Adjusting...\r\nERROR: bad\r\n";
        QSignalSpy prompt(m_entry, &TMrvManualEntry::promptForEnterManualValue);
        m_entry->checkEnterManualValue();
        QVERIFY(prompt.wait(5000));
        m_entry->initiateEnterManualValue(QStringLiteral("3"));
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts().size(), 1, 5000);
        QCOMPARE(shownTexts().first(), QStringLiteral("An error occurred during manual entry: bad"));
        QTest::qWait(100);
        QCOMPARE(sent().size(), 2);
        QCOMPARE(m_fetches, 0);
        QCOMPARE(m_mrv->currentData.at(0).value, QStringLiteral("1.250"));
    }

    // A channel without manual entry starts nothing; a changed setup is first offered to be sent, and "No"
    // sends nothing at all.
    void nothingStarts_data()
    {
        QTest::addColumn<bool>("manualEntry");
        QTest::addColumn<bool>("changed");
        QTest::newRow("manual entry off") << false << false;
        QTest::newRow("setup changed, No") << true << true;
    }

    void nothingStarts()
    {
        QFETCH(bool, manualEntry);
        QFETCH(bool, changed);
        setChannel(manualEntry, false);
        if (changed) {
            m_mrv->changeStationName(QStringLiteral("Weir 8"));
            QVERIFY(m_mrv->isSetupChanged());
        }
        m_dlg->script({TScriptedMessageDlg::Reject});
        QSignalSpy sendDone(m_page.get(), &TDeviceView::sendSetupComplete);
        m_entry->checkEnterManualValue();
        QTest::qWait(200);
        if (changed) {
            QCOMPARE(shownTexts(), QStringList({QStringLiteral("The setup must be sent before entering a value! "
                                                              "Send setup and continue with entry?")}));
            QCOMPARE(m_dlg->shown().first().acceptText, QStringLiteral("Yes"));
            QCOMPARE(m_dlg->shown().first().rejectText, QStringLiteral("No"));
        } else {
            QCOMPARE(shownTexts(), QStringList());
        }
        QCOMPARE(sent(), QStringList());
        QCOMPARE(sendDone.count(), 0);
    }
};

QTEST_MAIN(TestTMrvManualEntry)
#include "tst_tmrvmanualentry.moc"
