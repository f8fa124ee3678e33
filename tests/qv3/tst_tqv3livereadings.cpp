/*
 * Runs a TQV3LiveReadings object over an open link to a scripted station and checks the commands
 * sent, their order and timeouts, the dialogs shown and what ends up in the TQV3 data. Every case
 * gets fresh objects from init(), which selects measurement index 1, so the commands name M2. A
 * test scripts replies by command text, starts an action and waits for a signal, a dialog or a
 * command. Where something must not happen, it waits a little longer before looking, since the
 * link works asynchronously.
 */
#include "ttestenv.h"

#include "tqv3.h"
#include "tqv3livereadings.h"
#include "tscriptedmessagedlg.h"
#include "ttestqv3deviceview.h"
#include "tteststationrecord.h"
#include "tlinkrig.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The live commands of the QV3 measurement page against the fake QV3 station: refresh, forced reading,
// calibration with its offset read-back, and the live-poll question.
class TestTQV3LiveReadings : public QObject
{
    Q_OBJECT

    std::unique_ptr<TLinkRig> m_rig;
    std::unique_ptr<TTestStationRecord> m_record;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    std::unique_ptr<TTestQV3DeviceView> m_page;
    std::unique_ptr<TQV3LiveReadings> m_live;
    // Runs parallel to sent(): both lists are cleared together at the end of init(), so
    // m_timeouts.at(2) belongs to the third command of the test.
    QList<int> m_timeouts; // the command client's timeout as each command reached the station

    TQV3 *qv3() const { return m_page->qv3(); }
    QList<QByteArray> sent() const { return m_rig->station.commands(); }
    // Keeps a command unanswered, so that it is still outstanding when a test cancels it.
    static TFakeStation::Reply silence()
    {
        TFakeStation::Reply reply;
        reply.silent = true;
        return reply;
    }

private slots:
    // The station, the record and the page have to exist before TQV3LiveReadings is made, and
    // cleanup() takes them down in exactly the opposite order.
    void init()
    {
        m_dlg = std::make_unique<TScriptedMessageDlg>();
        m_rig = std::make_unique<TLinkRig>(QStringLiteral("Quavon QV3-1"));
        m_record = std::make_unique<TTestStationRecord>(1, QStringLiteral("Quavon QV3-1"));
        m_page = std::make_unique<TTestQV3DeviceView>();
        m_page->onSelectMeasurement(1); // M2
        m_live = std::make_unique<TQV3LiveReadings>();
        m_timeouts.clear();
        // The handler only notes the timeout in force. Returning false leaves the command to the
        // scripted replies, which the tests still receive with this handler in place.
        m_rig->station.setCommandHandler([this](const QByteArray &) {
            m_timeouts << m_rig->cmdClient->commandTimeout();
            return false;
        });
        QVERIFY(m_rig->connectLink());
        // Whatever opening the link sent is dropped from both lists, so index 0 is the first
        // command the test itself causes.
        m_rig->station.clearRecorded();
        m_timeouts.clear();
    }

    // Users go before what they use: the live object before the page, the page before the record
    // and the link.
    void cleanup()
    {
        m_live.reset();
        m_page.reset();
        m_record.reset();
        m_rig.reset();
        m_dlg.reset();
    }

    // Follows one calibration from end to end. The last reading is fetched first, then the prompt
    // asks for a value; the value goes out, the offset is read back and a new measurement closes
    // the run.
    void calibrationSendsValueReadsOffsetAndMeasures()
    {
        // The numbers fit together: the last reading 3.20 plus the offset 2.05 gives the entered
        // 5.25, which the closing measurement reports. The blanks around 2.05 must be gone when
        // the offset is stored.
        m_rig->station.addReply("!M2 LAST", TFakeStation::etx("M2 Stage,3.20,2024/01/01 10:00:00\r\n"));
        m_rig->station.addReply("!M2 = 5.25", TFakeStation::etx("\r\n"));
        m_rig->station.addReply("!M2 Offset", TFakeStation::etx(" 2.05 \r\n"));
        m_rig->station.addReply("!M2 MEAS", TFakeStation::etx("M2 Stage,5.25,2024/01/01 10:01:00\r\n"));
        QSignalSpy prompt(m_live.get(), &TQV3LiveReadings::promptForCalibrationValue);
        QSignalSpy detail(m_live.get(), &TQV3LiveReadings::detailChanged);
        m_live->checkSetupSyncAndCalibrate();
        QTRY_COMPARE(prompt.count(), 1);
        m_live->initiateCalibration(QStringLiteral("5.25"));
        QTRY_VERIFY(sent().contains("!M2 MEAS"));
        QTRY_COMPARE(detail.count(), 2);
        QCOMPARE(sent(), (QList<QByteArray>{"!M2 LAST", "!M2 = 5.25", "!M2 Offset", "!M2 MEAS"}));
        // Index 1 is "!M2 = 5.25", index 2 the offset request and index 3 the measurement. The
        // calibration timeout must cover the first alone and not linger on the offset request.
        QCOMPARE(m_timeouts.at(1), TQV3LiveReadings::kCalibrateTimeoutMs);
        QVERIFY(m_timeouts.at(2) != TQV3LiveReadings::kCalibrateTimeoutMs);
        QCOMPARE(m_timeouts.at(3), TQV3LiveReadings::kMeasureTimeoutMs);
        QCOMPARE(qv3()->setup->value(QStringLiteral("M2 OFFSET")), QStringLiteral("2.05"));
        // The offset came from the station, so storing it must not leave a pending change that the
        // user would be asked to send.
        QVERIFY(!qv3()->isSetupChanged());
        QCOMPARE(prompt.count(), 1);
        QVERIFY(!m_live->calibrating() && !m_live->readingOffset());
        QCOMPARE(m_dlg->shown().size(), 0);
    }

    // Each row breaks the sequence at a different point: at the value, at the offset request, or
    // at an offset reply that is no error but cannot be read as a number. The last message quotes
    // the reply without its line end.
    void refusalsStoreNoOffset_data()
    {
        QTest::addColumn<QByteArray>("valueReply");
        QTest::addColumn<QByteArray>("offsetReply");
        QTest::addColumn<QString>("message");
        QTest::newRow("value refused") << QByteArray("ERROR: value out of range\r\n") << QByteArray()
                                       << "ERROR: value out of range";
        QTest::newRow("offset refused") << QByteArray("\r\n") << QByteArray("ERROR: no offset\r\n")
                                        << "ERROR: no offset";
        QTest::newRow("offset no number") << QByteArray("\r\n") << QByteArray("Offset unknown\r\n")
                                          << "The station's reply to the offset request is not a number: "
                                             "Offset unknown";
    }

    void refusalsStoreNoOffset()
    {
        QFETCH(QByteArray, valueReply);
        QFETCH(QByteArray, offsetReply);
        QFETCH(QString, message);
        // Remembered because a failed calibration must leave the offset as it was, whatever the
        // setup held at the start.
        const QString before = qv3()->setup->value(QStringLiteral("M2 OFFSET"));
        m_rig->station.addReply("!M2 = 5.25", TFakeStation::etx(valueReply));
        m_rig->station.addReply("!M2 Offset", TFakeStation::etx(offsetReply));
        m_live->initiateRefreshAndCalibration();
        m_live->initiateCalibration(QStringLiteral("5.25"));
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().at(0).text, message);
        QCOMPARE(m_dlg->shown().at(0).icon, int(TMessageDlg::ErrorIcon));
        // Absence can only be shown after a pause: a measurement sent by mistake would need a
        // moment to reach the station.
        QTest::qWait(150);
        QVERIFY(!sent().contains("!M2 MEAS"));
        QCOMPARE(qv3()->setup->value(QStringLiteral("M2 OFFSET")), before);
        QVERIFY(!qv3()->isSetupChanged());
        QVERIFY(!m_live->calibrating() && !m_live->readingOffset());
    }

    // The whole text has to be a number with a decimal point: "5,25" is refused instead of being
    // read as 5 or 5.25, and "5.2x" is not cut to 5.2.
    void calibrationTakesOnlyANumber_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "12.5" << true;
        QTest::newRow("negative") << "-0.75" << true;
        QTest::newRow("comma") << "5,25" << false;
        QTest::newRow("typo") << "5.2x" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("NaN") << "NaN" << false;
    }

    void calibrationTakesOnlyANumber()
    {
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QCOMPARE(TQV3LiveReadings::isCalibrationValue(value), accepted);
        // Accepted values need only the static check; refused ones go on to show that
        // initiateCalibration() applies the same rule and reports it in a dialog.
        if (accepted)
            return;
        m_live->initiateRefreshAndCalibration();
        m_live->initiateCalibration(value);
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QTest::qWait(100);
        // Matching on the prefix catches a sent value in whatever form, while the refresh's own
        // commands may still be in the list.
        for (const QByteArray &c : sent())
            QVERIFY2(!c.startsWith("!M2 ="), c.constData());
        QVERIFY(!m_live->calibrating());
    }

    // The station answers in time here, but its answer says that the measurement did not finish.
    // That is shown as a warning with advice, not as an error like a refused command.
    void measureThatDidNotCompleteInTime()
    {
        m_rig->station.addReply("!M2 MEAS", TFakeStation::etx("M2 measurement did not complete in time\r\n"));
        m_live->checkSendSetupAndForceReading();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QVERIFY(m_dlg->shown().at(0).text.startsWith(QLatin1String("Timed-out waiting for measurement to complete. "
                                                                   "Press Refresh")));
        QCOMPARE(m_dlg->shown().at(0).icon, int(TMessageDlg::WarningIcon));
    }

    void cancelledMeasureWritesOneCarriageReturn()
    {
        m_rig->station.addReply("!M2 MEAS", silence());
        m_live->initiateForceReading();
        QTRY_VERIFY(sent().contains("!M2 MEAS"));
        // Cleared once the command has arrived, so that received() holds only the bytes written
        // because of the cancel.
        m_rig->station.clearRecorded();
        m_rig->cmdClient->setUserCanceled(true);
        QTRY_COMPARE(m_rig->station.received(), QByteArray("\r"));
        // Leaves time for a second carriage return, which the comparison below would then show.
        // The user cancelled on purpose, so no dialog may appear either.
        QTest::qWait(200);
        QCOMPARE(m_rig->station.received(), QByteArray("\r"));
        QCOMPARE(m_dlg->shown().size(), 0);
    }

    void refreshAfterADeclinedSendOpensNoPrompt()
    {
        m_rig->station.addReply("!M2 NEXT", TFakeStation::etx("M2 Stage: 2024/01/01 10:15:00\r\n"));
        m_rig->station.addReply("!M2 LAST", TFakeStation::etx("M2 Stage,3.20,2024/01/01 10:00:00\r\n"));
        // A pending change that needs the cloud decode settings: the page asks before it sends, and "No" ends
        // the send without a result.
        qv3()->setup->setValue(QStringLiteral("TX3 RADIO TYPE"), QStringLiteral("Cell"));
        qv3()->setup->setValue(QStringLiteral("TX3 ENABLE"), QStringLiteral("ON"));
        QVERIFY(qv3()->isSetupChanged());
        // The answers are used in order: yes to sending the setup, then no to the question about
        // the decode settings. The calibration that was waiting for the send has to be forgotten
        // at that point.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Reject});
        m_live->checkSetupSyncAndCalibrate();
        QTRY_COMPARE(m_dlg->shown().size(), 2);
        QCOMPARE(m_dlg->shown().at(0).text,
                 QStringLiteral("The setup has changed! Do you want to send the setup before calibrating?"));
        QVERIFY(m_dlg->shown().at(1).text.startsWith(QLatin1String("You must update your decode settings")));
        // The spies start after the declined send, so they count only what the plain refresh
        // causes. A calibration still remembered would show up as a prompt after "!M2 LAST".
        QSignalSpy prompt(m_live.get(), &TQV3LiveReadings::promptForCalibrationValue);
        QSignalSpy detail(m_live.get(), &TQV3LiveReadings::detailChanged);
        m_live->initiateRefresh();
        QTRY_COMPARE(detail.count(), 2);
        QCOMPARE(sent(), (QList<QByteArray>{"!M2 NEXT", "!M2 LAST"}));
        QTest::qWait(100);
        QCOMPARE(prompt.count(), 0);
        QVERIFY(!m_live->calibrating());
        // The list is indexed from 0, so M2 is entry 1; the reply is kept whole except for its
        // line end.
        QCOMPARE(qv3()->nextTimes.value(1), QStringLiteral("M2 Stage: 2024/01/01 10:15:00"));
    }

    // With no next time to store, the refresh ends before "!M2 LAST". The page is still told once
    // through detailChanged.
    void emptyNextTimeStopsTheRefresh()
    {
        m_rig->station.addReply("!M2 NEXT", TFakeStation::etx(""));
        QSignalSpy detail(m_live.get(), &TQV3LiveReadings::detailChanged);
        m_live->initiateRefresh();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().at(0).text, QStringLiteral("Response to next measurement time command was empty"));
        QCOMPARE(detail.count(), 1);
        QTest::qWait(100);
        QCOMPARE(sent(), QList<QByteArray>{"!M2 NEXT"});
    }

    // A command the station turns down is told in its words, and nothing of the refusal is kept.
    void refusalsAreTold_data()
    {
        // The flag picks a forced reading instead of a refresh. Replies that a row never gets to
        // are left empty, and the expected commands end with the refused one.
        QTest::addColumn<bool>("measure");
        QTest::addColumn<QByteArray>("nextReply");
        QTest::addColumn<QByteArray>("lastReply");
        QTest::addColumn<QList<QByteArray>>("commands");
        const QByteArray refusal("ERROR: Unknown command\r\n");
        const QByteArray next("M2 Stage: 2024/01/01 10:15:00\r\n");
        QTest::newRow("next time") << false << refusal << QByteArray() << QList<QByteArray>{"!M2 NEXT"};
        QTest::newRow("last reading") << false << next << refusal << QList<QByteArray>{"!M2 NEXT", "!M2 LAST"};
        QTest::newRow("measure") << true << QByteArray() << QByteArray() << QList<QByteArray>{"!M2 MEAS"};
    }

    void refusalsAreTold()
    {
        QFETCH(bool, measure);
        QFETCH(QByteArray, nextReply);
        QFETCH(QByteArray, lastReply);
        QFETCH(QList<QByteArray>, commands);
        m_rig->station.addReply("!M2 NEXT", TFakeStation::etx(nextReply));
        m_rig->station.addReply("!M2 LAST", TFakeStation::etx(lastReply));
        m_rig->station.addReply("!M2 MEAS", TFakeStation::etx("ERROR: Unknown command\r\n"));
        if (measure)
            m_live->initiateForceReading();
        else
            m_live->initiateRefresh();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QCOMPARE(m_dlg->shown().at(0).text, QStringLiteral("ERROR: Unknown command"));
        QCOMPARE(m_dlg->shown().at(0).icon, int(TMessageDlg::ErrorIcon));
        QTest::qWait(100);
        QCOMPARE(sent(), commands);
        // The refusal text must not be stored as the next measurement time, nor may it turn the
        // current reading of M2 active.
        QVERIFY(!qv3()->nextTimes.value(1).contains(QLatin1String("ERROR")));
        QVERIFY(!qv3()->currentData.at(1).active);
    }

    // No setup value is changed here, so the question arises from the state init() leaves, in
    // which checkSetupSyncAndCalibrate() asks nothing. The poll signal follows once the question
    // is accepted.
    void livePollAsksWhenOutOfSync()
    {
        QSignalSpy poll(m_live.get(), &TQV3LiveReadings::doLivePoll);
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_live->checkDoLivePoll();
        QTRY_COMPARE(poll.count(), 1);
        QCOMPARE(m_dlg->shown().at(0).text, QStringLiteral("The setup has changed! Continue with live poll?"));
    }
};

QUILLMAR_TEST_MAIN(TestTQV3LiveReadings)
#include "tst_tqv3livereadings.moc"
