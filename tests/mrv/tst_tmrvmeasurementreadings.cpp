#include "ttestenv.h"

#include "tfakemrvdialect.h"
#include "tioclient.h"
#include "tlinkrig.h"
#include "tlivepoll.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvchannelmodule.h"
#include "tmrvmeasurements.h"
#include "tscriptedmessagedlg.h"
#include "ttestmrvpage.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// An MRV logger on the fake station, its device page stand-in with the first channel selected, and a
// scripted message dialog.
struct Bench
{
    Bench()
        : rig(QStringLiteral("Plovex lumeDax 1000"))
        , mrv(new TMrv)
    {
        mrv->resetSetupToDefaults();
        mrv->setReferenceSetup(mrv->workingSetup().serialize());
        page = std::make_unique<TTestMrvPage>(mrv); // the context owns the station
        dialect.install(rig.station);
        rig.io->addTerminator(dialect.terminator);
        page->onSelectMeasurement(0);
    }

    // The fake logger's current values, one (number, value) pair per reading.
    void setReadings(const QList<QPair<QByteArray, QByteArray>> &values)
    {
        dialect.readings.clear();
        for (const auto &v : values)
            dialect.readings.append({v.first, "Ch", "m", v.second, QByteArray()});
    }
    QString number(int row) { return TMrvSetup::channelNumber(*mrv->workingSetup().channels.at(row)); }

    TLinkRig rig;
    TFakeMrvDialect dialect;
    TMrv *mrv;
    std::unique_ptr<TTestMrvPage> page;
    TScriptedMessageDlg dlg;
};

} // namespace

// The readings of the MRV channel editor against the fake logger: refresh, forced measurement with and without
// sending a changed setup first, and replies that do not fit.
class TestTMrvMeasurementReadings : public QObject
{
    Q_OBJECT

private slots:
    // Refresh asks for the selected channel's value and shows it.
    void refresh()
    {
        Bench bench;
        bench.setReadings({{"0001", "12.5"}, {"0002", "3"}});
        QVERIFY(bench.rig.connectLink());
        TMrvMeasurements editor;
        editor.setCmdClient(bench.rig.cmdClient);
        QSignalSpy changed(&editor, &TMrvMeasurements::lastReadingChanged);
        editor.initiateRefreshLastReading();
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 10000);
        QCOMPARE(bench.rig.commands().last(), QStringLiteral("!data plovexml meas 0001"));
        QVERIFY(editor.lastReading().startsWith(QStringLiteral("12")));
        QVERIFY(!editor.lastReadingTimestamp().isEmpty());
        QCOMPARE(editor.lastReadingValue(), 12.5);
        QVERIFY(bench.dlg.shown().isEmpty());
    }

    // A reply arriving after the user chose another channel lands under the channel it carries.
    void replyAfterChannelSwitch()
    {
        Bench bench;
        bench.setReadings({{"0001", "7.25"}});
        bench.dialect.dataShape.delayMs = 300;
        QVERIFY(bench.rig.connectLink());
        TMrvMeasurements editor;
        editor.setCmdClient(bench.rig.cmdClient);
        QSignalSpy changed(&editor, &TMrvMeasurements::lastReadingChanged);
        editor.initiateRefreshLastReading();
        bench.page->onSelectMeasurement(1);
        changed.clear();
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 10000);
        QCOMPARE(bench.mrv->currentData.value(0).value, QStringLiteral("7.25"));
        QVERIFY(bench.mrv->currentData.value(1).value.isEmpty());
    }

    // Two channels whose numbers were swapped in the program: until the setup is sent the logger measures each
    // with its old number, so the editor shows, and asks the logger for, the reading of that number.
    void swappedNumbersKeepTheirReadings()
    {
        Bench bench;
        bench.setReadings({{"0001", "12.5"}, {"0002", "3"}});
        QVERIFY(bench.rig.connectLink());
        TMrvMeasurements editor;
        editor.setCmdClient(bench.rig.cmdClient);
        QSignalSpy changed(&editor, &TMrvMeasurements::lastReadingChanged);
        for (int row : {0, 1}) {
            bench.page->onSelectMeasurement(row);
            changed.clear();
            editor.initiateRefreshLastReading();
            QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 10000);
        }
        QCOMPARE(editor.lastReadingValue(), 3.0);
        // 0001 -> 0009, 0002 -> 0001, 0009 -> 0002.
        bench.page->onSelectMeasurement(0);
        editor.setNumber(QStringLiteral("0009"));
        bench.page->onSelectMeasurement(1);
        editor.setNumber(QStringLiteral("0001"));
        QCOMPARE(editor.lastReadingValue(), 3.0);
        bench.page->onSelectMeasurement(0);
        editor.setNumber(QStringLiteral("0002"));
        QCOMPARE(bench.number(0), QStringLiteral("0002"));
        QCOMPARE(editor.lastReadingValue(), 12.5);
        bench.page->onSelectMeasurement(1);
        QCOMPARE(editor.lastReadingValue(), 3.0);

        // A refresh asks the logger by the number it knows the channel by.
        bench.setReadings({{"0001", "4.5"}, {"0002", "3"}});
        bench.page->onSelectMeasurement(0);
        changed.clear();
        editor.initiateRefreshLastReading();
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 10000);
        QCOMPARE(bench.rig.commands().last(), QStringLiteral("!data plovexml meas 0001"));
        QCOMPARE(editor.lastReadingValue(), 4.5);

        // Once the logger holds the setup, the numbers are its own.
        bench.mrv->setReferenceSetup(bench.mrv->workingSetup().serialize());
        QCOMPARE(bench.mrv->measuredNumber(QStringLiteral("0002")), QStringLiteral("0002"));
        QVERIFY(bench.dlg.shown().isEmpty());
    }

    // A channel renumbered and not sent yet: the logger still knows it by its old number, so Refresh and
    // Measure (after "No" to sending first) ask for that number and show what comes back.
    void renumberedNotSentIsAskedByItsOldNumber()
    {
        Bench bench;
        bench.setReadings({{"0001", "4.5"}});
        QVERIFY(bench.rig.connectLink());
        TMrvMeasurements editor;
        editor.setCmdClient(bench.rig.cmdClient);
        editor.setNumber(QStringLiteral("0009"));
        QSignalSpy changed(&editor, &TMrvMeasurements::lastReadingChanged);
        changed.clear();
        editor.initiateRefreshLastReading();
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 10000);
        QCOMPARE(bench.rig.commands().last(), QStringLiteral("!data plovexml meas 0001"));
        QCOMPARE(editor.lastReadingValue(), 4.5);

        bench.setReadings({{"0001", "6.25"}});
        bench.dlg.script({TScriptedMessageDlg::Reject});
        changed.clear();
        editor.checkSendSetupAndMeasure();
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 10000);
        QCOMPARE(bench.rig.commands().last(), QStringLiteral("!data plovexml inst 0001"));
        QCOMPARE(editor.lastReadingValue(), 6.25);
        QCOMPARE(bench.page->sendRequests, 0);
        QCOMPARE(bench.dlg.shown().size(), 1); // the send question only
    }

    // The live poll of a channel asks the logger for that channel, by the number the logger knows it by, and
    // shows the value it answers.
    void livePoll()
    {
        Bench bench;
        bench.setReadings({{"0001", "4.5"}, {"0002", "3"}});
        QVERIFY(bench.rig.connectLink());
        TMrvMeasurements::installLivePoll();
        TMrvMeasurements editor;
        editor.setNumber(QStringLiteral("0009")); // renumbered, not sent
        TLivePoll poll;
        poll.setCmdClient(bench.rig.cmdClient);
        static_cast<QQmlParserStatus *>(&poll)->classBegin();
        static_cast<QQmlParserStatus *>(&poll)->componentComplete();
        poll.setMeasurement(0, QStringLiteral("0009 - Ch"));
        poll.setDelaySeconds(30);
        poll.onStartStop();
        QTRY_COMPARE_WITH_TIMEOUT(poll.pollStatus(), QStringLiteral("Response received, delaying..."), 10000);
        poll.onStartStop();
        QCOMPARE(bench.rig.commands().filter(QStringLiteral("plovexml")),
                 QStringList{QStringLiteral("!data plovexml inst 0001")});
        QVERIFY2(poll.history().contains(QLatin1String("M1 0001, Ch, 4.5")), qPrintable(poll.history()));
    }

    // A reading of a channel the setup does not have is dropped.
    void readingOfUnknownChannel()
    {
        Bench bench;
        TMrvMeasurements editor;
        QSignalSpy changed(&editor, &TMrvMeasurements::lastReadingChanged);
        bench.setReadings({{"0099", "1"}});
        editor.onRefreshLastReadingComplete(QString::fromLatin1(bench.dialect.dataReply(false, "0099")));
        QVERIFY(changed.isEmpty());
        QVERIFY(bench.mrv->currentData.isEmpty());
    }

    // Measure with the setup unchanged: the one-channel measure command with the long timeout; two readings
    // store the first.
    void measureUnchanged()
    {
        Bench bench;
        bench.setReadings({{"0001", "3.5"}, {"0001", "9.9"}});
        QVERIFY(bench.rig.connectLink());
        TMrvMeasurements editor;
        editor.setCmdClient(bench.rig.cmdClient);
        QSignalSpy changed(&editor, &TMrvMeasurements::lastReadingChanged);
        editor.checkSendSetupAndMeasure();
        QCOMPARE(bench.rig.cmdClient->commandTimeout(), TMrvMeasurements::MeasureTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 10000);
        QCOMPARE(bench.rig.commands().last(), QStringLiteral("!data plovexml inst 0001"));
        QCOMPARE(bench.mrv->currentData.value(0).value, QStringLiteral("3.5"));
        QCOMPARE(bench.page->sendRequests, 0);
        QVERIFY(bench.dlg.shown().isEmpty());
    }

    // With a changed setup Measure asks first: "Yes" sends, then measures after a good send; "No" measures.
    void measureChanged_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("sendSucceeds");
        QTest::addColumn<int>("sends");
        QTest::addColumn<bool>("measured");
        QTest::newRow("yes") << int(TScriptedMessageDlg::Accept) << true << 1 << true;
        QTest::newRow("yes, send fails") << int(TScriptedMessageDlg::Accept) << false << 1 << false;
        QTest::newRow("no") << int(TScriptedMessageDlg::Reject) << true << 0 << true;
    }
    void measureChanged()
    {
        QFETCH(int, answer);
        QFETCH(bool, sendSucceeds);
        QFETCH(int, sends);
        QFETCH(bool, measured);
        Bench bench;
        bench.setReadings({{"0001", "4"}});
        QVERIFY(bench.rig.connectLink());
        bench.page->sendSucceeds = sendSucceeds;
        TMrvMeasurements editor;
        editor.setCmdClient(bench.rig.cmdClient);
        editor.setName(QStringLiteral("Changed"));
        QVERIFY(bench.mrv->setupChanged());
        bench.dlg.script({TScriptedMessageDlg::Answer(answer)});
        QSignalSpy changed(&editor, &TMrvMeasurements::lastReadingChanged);
        editor.checkSendSetupAndMeasure();
        QTRY_COMPARE(bench.dlg.shown().size(), 1);
        QCOMPARE(bench.dlg.shown().at(0).text,
                 QStringLiteral("The setup has changed! Do you want to send the setup before forcing a new "
                                "measurement?"));
        if (measured)
            QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 10000);
        else
            QTest::qWait(200);
        QCOMPARE(bench.page->sendRequests, sends);
        QCOMPARE(bench.rig.commands().contains(QStringLiteral("!data plovexml inst 0001")), measured);
    }

    // Replies that cannot be stored: an empty one and one that does not parse are told in an error box.
    void measureReplyErrors_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "Response to measurement command was empty!";
        QTest::newRow("no document") << "ERROR\r\n"
                                     << "An error occurred parsing the result of the forced measurement";
    }
    void measureReplyErrors()
    {
        QFETCH(QString, result);
        QFETCH(QString, message);
        Bench bench;
        TMrvMeasurements editor;
        bench.dlg.script({TScriptedMessageDlg::Accept});
        editor.onMeasureComplete(result);
        QCOMPARE(bench.dlg.shown().size(), 1);
        QCOMPARE(bench.dlg.shown().at(0).text, message);
        QCOMPARE(bench.dlg.shown().at(0).icon, int(TMessageDlg::ErrorIcon));
        QCOMPARE(bench.dlg.shown().at(0).acceptText, QStringLiteral("OK"));
    }

    // A channel whose number cannot go into a command is not measured; the user is told.
    void unmeasurableChannel()
    {
        Bench bench;
        QVERIFY(bench.rig.connectLink());
        auto *channel = TMrvMeasurements::moduleOf<TMrvChannelModule>(*bench.mrv->workingSetup().channels.at(0),
                                                                       TMrvMeasurements::ChannelCode);
        channel->number = QStringLiteral("0 1");
        TMrvMeasurements editor;
        editor.setCmdClient(bench.rig.cmdClient);
        bench.dlg.script({TScriptedMessageDlg::Accept});
        editor.initiateMeasure();
        QTRY_COMPARE(bench.dlg.shown().size(), 1);
        QCOMPARE(bench.dlg.shown().at(0).icon, int(TMessageDlg::ErrorIcon));
        QVERIFY(!bench.rig.commands().join(' ').contains(QStringLiteral("inst")));
    }
};

QUILLMAR_TEST_MAIN(TestTMrvMeasurementReadings)
#include "tst_tmrvmeasurementreadings.moc"
