#include "ttestenv.h"

#include "tdeviceview.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvdashboard.h"
#include "tmrvinstantaneousmodule.h"
#include "tmrvmanualentry.h"
#include "tmrvpagefixture.h"

#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
constexpr quint32 kInstantaneousCode = 305;

const QString kChannelData = QStringLiteral(
    "<PlovexML><StationData stationId=\"4711\">"
    "<ChannelData name=\"Level\" channelId=\"0001\" unit=\"m\"><VT t=\"2024-05-01T10:00:00\">1.2</VT></ChannelData>"
    "<ChannelData name=\"Temp\" channelId=\"0002\" unit=\"C\"><VT t=\"2024-05-01T10:00:00\">8.5</VT></ChannelData>"
    "</StationData></PlovexML>");
// Current data listing the channels in the order given, as the logger may.
QString channelData(const QStringList &channels)
{
    QString xml = QStringLiteral("<PlovexML><StationData stationId=\"4711\">");
    for (const QString &channel : channels) {
        xml += QStringLiteral("<ChannelData name=\"%1\" channelId=\"%1\" unit=\"m\">"
                              "<VT t=\"2024-05-01T10:00:00\">1.2</VT></ChannelData>")
                   .arg(channel);
    }
    return xml + QStringLiteral("</StationData></PlovexML>");
}

// The MRV device page as the dashboard reaches it: it selects a channel, runs the manual entry for a channel
// number, and takes a setup send as the logger would (the working setup becomes the reference) one event-loop
// turn later, reporting success.
class TEntryPage : public TDeviceView
{
    Q_OBJECT
public:
    TEntryPage(TMrv *station, std::function<void()> fetchSetup)
        : TDeviceView(nullptr, station)
        , m_mrv(station)
        , entry(new TMrvManualEntry(this, station, std::move(fetchSetup)))
    {
        setObjectName(QStringLiteral("deviceView"));
    }
    int sends = 0;

public slots:
    void onSelectMeasurement(int index) { setMeasurementIndex(index); }
    void checkEnterChannelValue(QString channel) { entry->checkEnterChannelValue(channel); }
    void checkInitiateSendSetup() override
    {
        ++sends;
        QTimer::singleShot(0, this, [this] {
            m_mrv->setReferenceSetup(m_mrv->workingSetup().serialize());
            emit sendSetupComplete(true);
        });
    }

private:
    TMrv *m_mrv;

public:
    TMrvManualEntry *entry;
};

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
        QTest::newRow("calibration") << true << "en_US" << "0.25" << "!observer adjust 0001 0.25" << "0.25";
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

    // A number outside the channel's own range (a 10 bar level sonde in metres: 0 to 100) is refused with a
    // message naming it, and nothing goes to the logger: "1e9" would ruin the channel's scaling.
    void outsideTheChannelsRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("exponent") << "1e9";
        QTest::newRow("above") << "100.5";
        QTest::newRow("below") << "-0.25";
    }

    void outsideTheChannelsRange()
    {
        QFETCH(QString, typed);
        setChannel(true, true);
        const TMrvManualEntry::Range range = [this] {
            QSignalSpy prompt(m_entry, &TMrvManualEntry::promptForEnterManualValue);
            m_entry->checkEnterManualValue();
            return prompt.wait(5000) ? m_entry->valueRange() : TMrvManualEntry::Range();
        }();
        QCOMPARE(range.low, 0.0);
        QCOMPARE(range.high, 100.0);
        m_entry->initiateEnterManualValue(typed);
        QCOMPARE(shownTexts(),
                 QStringList{QStringLiteral("The value must lie between 0 and 100, the range of this measurement. "
                                            "Nothing was sent.")});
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

    // The logger's refusal of the value is shown in its own words, whichever form it takes; nothing is read or
    // fetched after it.
    void loggerRefusesTheValue_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("error with reason") << QByteArray("Adjusting...\r\nERROR: bad\r\n") << QStringLiteral("bad");
        QTest::newRow("bare error") << QByteArray("ERROR\r\n") << QStringLiteral("ERROR");
        QTest::newRow("unknown command") << QByteArray("Unknown command\r\n") << QStringLiteral("Unknown command");
    }

    void loggerRefusesTheValue()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        setChannel(true, true);
        m_dialect.observerReply = reply;
        QSignalSpy prompt(m_entry, &TMrvManualEntry::promptForEnterManualValue);
        m_entry->checkEnterManualValue();
        QVERIFY(prompt.wait(5000));
        m_entry->initiateEnterManualValue(QStringLiteral("3"));
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts().size(), 1, 5000);
        QCOMPARE(shownTexts().first(), QStringLiteral("An error occurred during manual entry: ") + shown);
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
            // The button or menu that leads here is offered only with manual entry on; reached all the same
            // (the tick taken back and not sent), the user is told rather than left without an answer.
            QCOMPARE(shownTexts(), QStringList({QStringLiteral("Manual entry is not enabled for the measurement 0001.")}));
        }
        QCOMPARE(sent(), QStringList());
        QCOMPARE(sendDone.count(), 0);
    }

    // "Enable manual entry" ticked in the channel editor and not yet sent: the entry asks to send the setup
    // first, as the dashboard's row menu does, instead of doing nothing without a word.
    void unsentTickAsksToSend()
    {
        setChannel(false, false);
        auto *module = static_cast<TMrvInstantaneousModule *>(
            TMrvSetup::findModule(*m_mrv->workingSetup().channels.at(0), kInstantaneousCode));
        module->observationEnabled = 1;
        m_mrv->checkSetupChanged();
        QVERIFY(m_mrv->isSetupChanged());
        m_dlg->script({TScriptedMessageDlg::Reject});
        m_entry->checkEnterManualValue();
        QCOMPARE(shownTexts(), QStringList({QStringLiteral("The setup must be sent before entering a value! "
                                                          "Send setup and continue with entry?")}));
        QTest::qWait(100);
        QCOMPARE(sent(), QStringList());
    }

    // A dashboard row means the channel of its reading, by number, through the whole exchange: not the channel
    // at the row's position in the setup, whatever order the logger lists its readings in and whatever was
    // deleted in the setup since. A channel that is gone is refused with a message, and nothing is sent.
    void dashboardRowMeansItsChannel_data()
    {
        QTest::addColumn<QStringList>("readings");  // the logger's current data, in its order
        QTest::addColumn<bool>("addTwo");           // channels 0006 and 0007 (calibrating) in both setups
        QTest::addColumn<QString>("deleteHere");    // a channel deleted in the working setup, not yet sent
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<int>("selected");          // the editor's channel afterwards
        QTest::addColumn<int>("sends");

        const auto entry = [](const QString &ch) {
            return QStringList{QStringLiteral("!observer start ") + ch, QStringLiteral("!observer adjust ") + ch +
                               QStringLiteral(" 4.2"), QStringLiteral("!data plovexml inst ") + ch};
        };
        QTest::newRow("readings in the logger's order")
            << QStringList{"UBAT", "0001"} << false << "" << 1 << entry("0001") << 0 << 0;
        QTest::newRow("a channel deleted before it")
            << QStringList{"0001", "0002", "UBAT", "PBAT", "RSSI", "0006", "0007"} << true << "0006" << 6
            << entry("0007") << 5 << 1;
        QTest::newRow("the channel deleted")
            << QStringList{"0001", "0002", "UBAT", "PBAT", "RSSI", "0006", "0007"} << true << "0007" << 6
            << QStringList() << 2 << 0;
    }

    void dashboardRowMeansItsChannel()
    {
        QFETCH(QStringList, readings);
        QFETCH(bool, addTwo);
        QFETCH(QString, deleteHere);
        QFETCH(int, row);
        QFETCH(QStringList, commands);
        QFETCH(int, selected);
        QFETCH(int, sends);
        m_page.reset();
        m_mrv = new TMrv;
        auto *page = new TEntryPage(m_mrv, [this] { ++m_fetches; });
        m_page.reset(page);
        m_io->addTerminator("\r\n>"); // the page left took the logger's prompt with it
        TMrvSetup &working = m_mrv->workingSetup();
        working.setDefaults();
        if (addTwo) {
            working.channels.append(working.createProcessedValueChannel(6));
            working.channels.append(working.createProcessedValueChannel(7));
        }
        QVERIFY(m_mrv->setSetup(m_mrv->getSetupText()));
        m_dialect.setup = working.serialize(); // the logger holds the channels the program last exchanged with it
        if (!deleteHere.isEmpty())
            working.removeChannel(working.channelIndexOf(deleteHere) + 1);
        m_mrv->checkSetupChanged();
        QVERIFY(m_mrv->parseCurrentData(channelData(readings)));
        page->onSelectMeasurement(2);

        TMrvDashboard dashboard;
        QVERIFY(dashboard.supportsCalibration(row));
        QSignalSpy prompt(page->entry, &TMrvManualEntry::promptForEnterManualValue);
        m_dlg->script({TScriptedMessageDlg::Accept}); // send the setup first, where asked
        dashboard.checkEnterManualValue(row);
        if (commands.isEmpty()) {
            QCOMPARE(shownTexts(), QStringList({QStringLiteral("The measurement %1 is no longer in the setup, so no "
                                                              "value can be entered for it.")
                                                   .arg(readings.at(row))}));
            QTest::qWait(100);
        } else {
            QVERIFY(prompt.wait(5000));
            page->entry->initiateEnterManualValue(QStringLiteral("4.2"));
            QTRY_COMPARE_WITH_TIMEOUT(m_fetches, 1, 5000);
        }
        QCOMPARE(sent(), commands);
        QCOMPARE(page->measurementIndex(), selected);
        QCOMPARE(page->sends, sends);
    }
};

QUILLMAR_TEST_MAIN(TestTMrvManualEntry)
#include "tst_tmrvmanualentry.moc"
