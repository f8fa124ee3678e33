/*
 * Exercises the Kyrex telemetry tab without a user interface, checking what it writes into the
 * station's setup and which commands reach a scripted station. Nearly every test starts with
 * open(), which loads the fake dialect into the station, connects a page and then creates the tab.
 * Setting tests read the result from the station's setup table. Command tests script the answers
 * to message boxes first, trigger the action, then poll the recorded commands, because the
 * exchange runs through the event loop. The page, tab and dialect are shared members, so cleanup()
 * and open() must renew them between tests.
 */
#include "ttestenv.h"

#include "tdevicepagefixture.h"
#include "tfakekyrexdialect.h"
#include "tkyrex.h"
#include "tkyrexdeviceview.h"
#include "tkyrextelemetry.h"
#include "tmessagedlg.h"
#include "tsetupsyncdlg.h"
#include "ttestnondefaultsdeviceview.h"
#include "ttestkyrexpage.h"

#include <QQmlParserStatus>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using Field = TKyrexTelemetry::Field;

// A German translation of two of the page's choices.
class TGermanChoices : public QTranslator
{
public:
    // The texts live in translate() and no file is loaded, so the base class would report this
    // translator as empty, and Qt does not announce a language change for an empty one.
    bool isEmpty() const override { return false; }
    // A null string tells Qt there is no entry here, so the lookup falls through to the English
    // source. With this translator installed the choice lists are therefore mixed: two German
    // items among English ones.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "TKyrexTelemetry") != 0)
            return QString();
        if (qstrcmp(source, "SMS Only") == 0)
            return QStringLiteral("Nur SMS");
        if (qstrcmp(source, "All Meas") == 0)
            return QStringLiteral("Alle Messungen");
        return QString();
    }
};

} // namespace

// The Kyrex telemetry tab over a connected Kyrex page and the fake Kyrex station: the settings' binding table
// (clamps, character rules, choices, the server slot), the firmware and modem gates of the choice lists, and the
// status commands with their questions and delayed status reads.
class TestTKyrexTelemetry : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestKyrexPage> m_page;
    // Declared after m_page so that it is also destroyed before it, the same order that cleanup()
    // follows.
    std::unique_ptr<TKyrexTelemetry> m_telem;
    // Kept as a member because tests change its modem and replies after install() and expect the
    // station to answer accordingly; a local in open() would be gone by then.
    TFakeKyrexDialect m_kyrex;

    // A connected page of the type, its station answering with the version and modem, and the tab over it.
    TKyrexTelemetry *open(const QString &type = QStringLiteral("GPRSVane"),
                          const QByteArray &version = TFakeKyrexDialect::versionText(),
                          const QByteArray &modem = "GPRS GC864")
    {
        // One test object serves all test functions, so a fresh dialect drops any replies or modem
        // that an earlier test has set. Version and modem are filled in before the page connects,
        // since the connection already reads them.
        m_kyrex = TFakeKyrexDialect();
        m_kyrex.version = version;
        m_kyrex.modem = modem;
        m_kyrex.install(*m_station);
        useSavedStation(QStringLiteral("Creek 4"), m_kyrex.setupText());
        m_model->setStationType(type);
        TDevicePageFixture::openPage(m_page);
        // The QVERIFY macros contain a bare return and cannot be used in a function that returns a
        // value. A null result reports the failure instead, which is why callers check the pointer
        // with QVERIFY before using it.
        if (!sequenceEnded())
            return nullptr;
        // Forgets the commands sent while connecting, so that later comparisons of the full
        // command list hold only what the tab itself has caused.
        m_station->clearRecorded();
        m_telem = std::make_unique<TKyrexTelemetry>();
        return m_telem.get();
    }

    // Usable only after open() has filled m_page, as it dereferences that pointer unchecked.
    TKyrex *station() const { return m_page->kyrex(); }

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }
    void init() { initCase(); }

    void cleanup()
    {
        // The tab goes before the page it works on, and both go before the fixture is taken down.
        // Qt Test calls this after a failed test too, when either pointer may still be null;
        // reset() accepts that.
        m_telem.reset();
        m_page.reset();
        cleanupCase();
    }

    // Rows come in two kinds of bad input: a well-formed number beyond the range is moved to the
    // nearest limit, while text that is not a whole number is refused. So 500 becomes 240 for the
    // maximum transmit time, but "80.5" as a port is not rounded.
    void writes_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored"); // empty: refused, the default stays
        QTest::newRow("max tx 0") << int(Field::MaxTxTime) << "0" << "3";
        QTest::newRow("max tx 500") << int(Field::MaxTxTime) << "500" << "240";
        QTest::newRow("max tx abc") << int(Field::MaxTxTime) << "abc" << "";
        QTest::newRow("port 65535") << int(Field::ServerPort) << "65535" << "65534";
        QTest::newRow("port text") << int(Field::ServerPort) << "http" << "";
        QTest::newRow("listen port empty") << int(Field::ListenPort) << "" << "";
        QTest::newRow("port with fraction") << int(Field::ServerPort) << "80.5" << "";
        QTest::newRow("listen port 65535") << int(Field::ListenPort) << "65535" << "65534";
        // An interval is limited as a whole, from one second to 24 hours, but its parts must be
        // valid on their own: 25:00:00 is cut to 24:00:00, whereas 00:99:00 is refused rather than
        // carried over into hours. Short parts are padded, and a fourth part is not accepted.
        QTest::newRow("interval zero") << int(Field::TxInterval) << "00:00:00" << "00:00:01";
        QTest::newRow("interval 25h") << int(Field::TxInterval) << "25:00:00" << "24:00:00";
        QTest::newRow("interval short form") << int(Field::TxInterval) << "1:2:3" << "01:02:03";
        QTest::newRow("interval ms") << int(Field::TxInterval) << "0:0:1:500" << "";
        QTest::newRow("interval 99 minutes") << int(Field::TxInterval) << "00:99:00" << "";
        QTest::newRow("interval text") << int(Field::TxInterval) << "hourly" << "";
        QTest::newRow("msg interval 30s") << int(Field::MsgInterval) << "00:00:30" << "00:01:00";
        QTest::newRow("msg interval ms") << int(Field::MsgInterval) << "12:00:00:250" << "";
        // A time of day has no clamping, unlike the intervals above: 23:59:59 is the last accepted
        // value and 24:00:00 is refused instead of becoming midnight or the last second.
        QTest::newRow("tx time") << int(Field::TxTime) << "7:05:00" << "07:05:00";
        QTest::newRow("tx time last second") << int(Field::TxTime) << "23:59:59" << "23:59:59";
        QTest::newRow("tx time masked") << int(Field::TxTime) << "99:99:99" << "";
        QTest::newRow("tx time midnight") << int(Field::TxTime) << "24:00:00" << "";
        QTest::newRow("tx time blanks") << int(Field::TxTime) << "  :  :  " << "";
        // A choice is matched without regard to case, and the spelling from the list is what gets
        // stored, not the typed one.
        QTest::newRow("mode lower case") << int(Field::TxMode) << "sms only" << "SMS Only";
        QTest::newRow("mode no option") << int(Field::TxMode) << "Carrier Pigeon" << "";
        QTest::newRow("phone") << int(Field::SmsTxPhoneA) << "+4930123" << "+4930123";
        QTest::newRow("phone with letter") << int(Field::SmsTxPhoneA) << "12a" << "";
        QTest::newRow("phone too long") << int(Field::SmsNotifyPhoneB) << "1234567890123456" << "";
        QTest::newRow("server host") << int(Field::MainServer) << "data.example-1.org" << "data.example-1.org";
        QTest::newRow("server with blank") << int(Field::MainServer) << "data example" << "";
        QTest::newRow("ftp path line break") << int(Field::FtpPath) << "in\rbox" << "";
        QTest::newRow("ftp path 32") << int(Field::FtpPath) << QString(32, 'p') << "";
        QTest::newRow("date format") << int(Field::DateFormat) << "MM/DD/YYYY" << "MM/DD/YYYY";
        QTest::newRow("date format other") << int(Field::DateFormat) << "hh:mm" << "";
        QTest::newRow("sim pin 10") << int(Field::SimPin) << "1234567890" << "";
        // Joined from pieces because a conversion from one C string literal would stop at the null
        // character and the row would test just "ab".
        QTest::newRow("password nul") << int(Field::ServerPassword) << QString("ab") + QChar(0) + "c" << "";
    }

    void writes()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, stored);
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        const Field f = Field(field);
        const QString key = t->keyOf(f);
        // Remembered for both outcomes: a refused text must leave this value in place, and an
        // accepted one may emit setupChanged only if it differs from it.
        const QString before = station()->setup->value(key);
        QSignalSpy changed(t, &TKyrexTelemetry::setupChanged);
        QSignalSpy detail(t, &TKyrexTelemetry::detailChanged);
        // Written through the property, as QML does.
        static const QHash<int, QString> names{{int(Field::MaxTxTime), "maxTxTime"},
                                               {int(Field::TxMode), "txMode"},
                                               {int(Field::TxTime), "txTime"},
                                               {int(Field::TxInterval), "txInterval"},
                                               {int(Field::MsgInterval), "msgInterval"},
                                               {int(Field::SmsTxPhoneA), "smsTxPhoneA"},
                                               {int(Field::SmsNotifyPhoneB), "smsNotifyPhoneB"},
                                               {int(Field::ServerPort), "serverPort"},
                                               {int(Field::ListenPort), "listenPort"},
                                               {int(Field::MainServer), "mainServer"},
                                               {int(Field::FtpPath), "ftpPath"},
                                               {int(Field::DateFormat), "dateFormat"},
                                               {int(Field::SimPin), "simPin"},
                                               {int(Field::ServerPassword), "serverPassword"}};
        // A field used in writes_data() but absent from the table gives an empty name here, and
        // the check below stops with the setup key as its message. New rows for another field need
        // an entry in the table as well.
        const QString property = names.value(field);
        QVERIFY2(!property.isEmpty(), qPrintable(key));
        // setProperty() returns false for a name that is not a declared property, so a misspelt
        // entry in the table fails here instead of quietly creating a dynamic property.
        QVERIFY(t->setProperty(qPrintable(property), value));
        if (stored.isEmpty()) {
            QCOMPARE(station()->setup->value(key), before);
            QCOMPARE(changed.count(), 0);
            QVERIFY(!station()->setup->hasPendingChange(key));
            // Every refused text is told: the user sees the typed text was not taken (a choice that is none of
            // the list comes from no field and changes nothing).
            QCOMPARE(m_dlg->shown().size(), field == int(Field::TxMode) ? 0 : 1);
        } else {
            QCOMPARE(station()->setup->value(key), stored);
            QCOMPARE(changed.count(), before == stored ? 0 : 1);
        }
        // The same value again: only the detail signal.
        changed.clear();
        // Both spies are emptied so that signals from the first write are not counted. Refused
        // rows end here, as they have no stored text to write again.
        detail.clear();
        if (!stored.isEmpty()) {
            QVERIFY(t->setProperty(qPrintable(property), stored));
            QCOMPARE(changed.count(), 0);
            QCOMPARE(detail.count(), 1);
        }
    }

    // A choice made in the user's language is stored as its English item and shown translated.
    void translatedChoice()
    {
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        TGermanChoices german;
        // The translator is a local object installed application-wide. If a check fails and
        // returns before the removal below, its destructor takes it out of the application.
        QCoreApplication::installTranslator(&german);
        QVERIFY(t->txModes().contains(QStringLiteral("Nur SMS")));
        // Typed in lower case on purpose: the match runs against the translated list and ignores
        // case, so "nur sms" finds "Nur SMS" and stores "SMS Only".
        t->setTxMode(QStringLiteral("nur sms"));
        t->setTxAlarmData(QStringLiteral("Alle Messungen"));
        QCOMPARE(station()->setup->value("TX MODE"), QStringLiteral("SMS Only"));
        QCOMPARE(station()->setup->value("TX ALARM DATA"), QStringLiteral("All Meas"));
        QCOMPARE(t->txMode(), QStringLiteral("Nur SMS"));
        QCoreApplication::removeTranslator(&german);
        // The same stored value now reads in English again, so the getter has to translate on each
        // read and must not keep the translated text.
        QCOMPARE(t->txMode(), QStringLiteral("SMS Only"));
    }

    void onOffAndPending()
    {
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        QSignalSpy changed(t, &TKyrexTelemetry::setupChanged);
        QSignalSpy pageChanged(m_page.get(), &TDeviceView::setupChanged);
        QVERIFY(t->retransmit()); // "On" reads as on
        // Setting the state that is already there must not rewrite "On" in another spelling,
        // because that would mark the setup as changed and count as a pending edit.
        t->setRetransmit(true);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!station()->isSetupChanged());
        t->setRetransmit(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(pageChanged.count(), 1);
        QCOMPARE(station()->setup->pendingValue(QStringLiteral("RETRANSMIT")), QStringLiteral("OFF"));
        QVERIFY(m_station->commands().isEmpty()); // nothing is sent from here
    }

    // One property serves three setup keys, chosen by the selected index; the first key carries no
    // number, the others end in 2 and 3. An index beyond the list is held at the last slot, so 7
    // writes MAIN SERVER3.
    void serverSlots()
    {
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        QCOMPARE(t->serverModel(), (QStringList{"Server 1", "Server 2", "Server 3"}));
        t->setMainServer(QStringLiteral("one.example"));
        t->setServerSelectedIdx(1);
        t->setMainServer(QStringLiteral("two.example"));
        t->setServerSelectedIdx(7);
        t->setMainServer(QStringLiteral("three.example"));
        QCOMPARE(station()->setup->value("MAIN SERVER"), QStringLiteral("one.example"));
        QCOMPARE(station()->setup->value("MAIN SERVER2"), QStringLiteral("two.example"));
        QCOMPARE(station()->setup->value("MAIN SERVER3"), QStringLiteral("three.example"));
        QCOMPARE(t->mainServer(), QStringLiteral("three.example"));
        QSignalSpy model(t, &TKyrexTelemetry::serverModelChanged);
        // A new version may change how many servers there are, so the selection returns to the
        // first slot and the model is announced again. The property then reads the first server,
        // while the three stored values stay.
        emit m_page->versionChanged();
        QCOMPARE(t->serverSelectedIdx(), 0);
        QCOMPARE(model.count(), 1);
        QCOMPARE(t->mainServer(), QStringLiteral("one.example"));
    }

    // The rows sit on both sides of each threshold: three servers from 1064, DGA from 1067, and
    // MIS, FTP and the user name from 1071. An unknown version, -1, is treated like the newest, so
    // nothing is withheld.
    void gates_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("dga");
        QTest::addColumn<bool>("mis");
        QTest::addColumn<bool>("ftp");
        QTest::addColumn<int>("servers");
        QTest::addColumn<bool>("username");
        QTest::newRow("1063") << 1063 << false << false << false << 1 << false;
        QTest::newRow("1064") << 1064 << false << false << false << 3 << false;
        QTest::newRow("1066") << 1066 << false << false << false << 3 << false;
        QTest::newRow("1067") << 1067 << true << false << false << 3 << false;
        QTest::newRow("1070") << 1070 << true << false << false << 3 << false;
        QTest::newRow("1071") << 1071 << true << true << true << 3 << true;
        QTest::newRow("unknown") << -1 << true << true << true << 3 << true;
    }

    void gates()
    {
        QFETCH(int, version);
        QFETCH(bool, dga);
        QFETCH(bool, mis);
        QFETCH(bool, ftp);
        QFETCH(int, servers);
        QFETCH(bool, username);
        const QStringList formats = TKyrexTelemetry::txFormatOptions(version);
        QCOMPARE(formats.contains("DGA"), dga);
        QCOMPARE(formats.contains("MIS"), mis);
        QCOMPARE(formats.last(), QStringLiteral("SHEF"));
        // The second argument stands for a modem able to do FTPS. "FTPS Only" needs both that flag
        // and the version, while "FTP Only" depends on the version here.
        QCOMPARE(TKyrexTelemetry::txModeOptions(version, false).contains("FTP Only"), ftp);
        QCOMPARE(TKyrexTelemetry::txModeOptions(version, true).contains("FTPS Only"), ftp);
        QVERIFY(!TKyrexTelemetry::txModeOptions(version, false).contains("FTPS Only"));

        // Builds the station's answer from the number: 1071 gives 1 and 71, hence "Version 1.71".
        // The unknown case sends an answer with no version in it, which must come back as -1 in
        // mainVersion.
        TKyrexTelemetry *t = open(QStringLiteral("GPRSVane"),
                                  version < 0 ? QByteArray("Tavrin Kyrex\r\n")
                                              : QStringLiteral("Tavrin Kyrex Version %1.%2 Boot 1.05\r\n")
                                                    .arg(version / 1000).arg(version % 1000, 2, 10, QLatin1Char('0'))
                                                    .toUtf8());
        QVERIFY(t);
        QCOMPARE(station()->mainVersion, version);
        QCOMPARE(t->serverModel().size(), servers);
        QCOMPARE(t->supportsServerUsername(), username);
        QCOMPARE(t->txFormats().contains("MIS"), mis);
    }

    // The modem decides "FTPS Only": offered once a status names an HE910.
    void ftpsAfterHe910Status()
    {
        TKyrexTelemetry *t = open(QStringLiteral("HSPAVane"), TFakeKyrexDialect::versionText(), "HSPA UC864");
        QVERIFY(t);
        QVERIFY(!t->txModes().contains("FTPS Only"));
        // Changes the dialect behind an already connected page; the tab can learn of it only
        // through the next status, so the list must still lack the choice until refreshStatus()
        // has been answered.
        m_kyrex.modem = "HSPA HE910";
        QSignalSpy detail(t, &TKyrexTelemetry::detailChanged);
        m_page->refreshStatus();
        QTRY_VERIFY_WITH_TIMEOUT(t->txModes().contains("FTPS Only"), 10000);
        QVERIFY(detail.count() > 0);
        QVERIFY(t->hasTelemetryModem());
        QVERIFY(!t->isGprs() && !t->isCdma() && !t->isIridium());
    }

    void transmitNowAsksWithPendingChanges()
    {
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        // Leaves an unsaved change, the condition under which checkTransmitNow() asks first. The
        // answer has to be scripted before the call, since the question is shown without further
        // input from the test.
        t->setRetransmit(false);
        m_dlg->script({TScriptedMessageDlg::Reject});
        t->checkTransmitNow();
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QVERIFY(m_dlg->shown().last().text.startsWith("The setup has changed! If you transmit now"));
        // A rejected question produces no event to wait for, so the event loop runs for a moment
        // to give a wrongly sent command time to appear.
        QTest::qWait(100);
        QVERIFY(commands().isEmpty());
        m_dlg->script({TScriptedMessageDlg::Accept});
        t->checkTransmitNow();
        // The status read is the last command of the sequence, so waiting for it makes the
        // comparison of the whole list, order included, meaningful.
        QTRY_VERIFY_WITH_TIMEOUT(commands().contains("!STATUS TX"), 10000);
        QCOMPARE(commands(), (QStringList{"!TXNOW", "!STATUS TX"}));
        QTRY_VERIFY(t->status().contains("Tx good/bad"));
    }

    void showTxData()
    {
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        // The signal comes once the data has arrived, so txData() can be read right after it. With
        // no pending change there is no question, and no status read follows.
        QSignalSpy shown(t, &TKyrexTelemetry::showTxData);
        t->checkShowTxData();
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 10000);
        QVERIFY(m_dlg->shown().isEmpty());
        QCOMPARE(commands(), QStringList{"!TXBUF"});
        QVERIFY(t->txData().contains("M1 Stage,3.41"));
    }

    void messageCheckAndOk()
    {
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        m_dlg->script({TScriptedMessageDlg::Accept});
        t->initiateMessageCheck();
        QTRY_VERIFY_WITH_TIMEOUT(commands().contains("!STATUS TX"), 10000);
        QCOMPARE(commands(), (QStringList{"!TXMSG", "!STATUS TX"}));
        QVERIFY(m_dlg->shown().first().text.startsWith("Message check has been requested."));
    }

    // A station that turns the check down has requested nothing: its words are told as an error.
    void messageCheckRefused_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("words");
        QTest::newRow("error") << QByteArray("ERROR: Modem off\r\n") << "ERROR: Modem off";
        QTest::newRow("unknown command") << QByteArray("Unknown command\r\n") << "Unknown command";
    }
    void messageCheckRefused()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, words);
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        // Replaces the dialect's normal answer for this command. The line end in the reply must
        // not show up in the message, which is compared with the bare words.
        m_kyrex.telemetryReplies.insert("!TXMSG", reply);
        m_dlg->script({TScriptedMessageDlg::Accept});
        t->initiateMessageCheck();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 10000);
        QCOMPARE(m_dlg->shown().first().text, words);
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        QTest::qWait(100);
        QCOMPARE(commands(), QStringList{"!TXMSG"});
    }

    void listenAndClear()
    {
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        // One answer for each of the two questions, used up in order.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        t->checkListenNow();
        // The first sequence must be finished before the second starts; otherwise the four
        // commands could interleave and the ordered comparison below would not hold.
        QTRY_VERIFY_WITH_TIMEOUT(commands().count("!STATUS TX") == 1, 10000);
        t->checkClearCounts();
        QTRY_VERIFY_WITH_TIMEOUT(commands().count("!STATUS TX") == 2, 10000);
        QCOMPARE(commands(), (QStringList{"!TXLISTEN 3600", "!STATUS TX", "!STATUS 0", "!STATUS TX"}));
    }

    // A station that turns the clearing down keeps its counts: its words are told, and the status is read.
    void clearRefused()
    {
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        m_kyrex.telemetryReplies.insert("!STATUS 0", "ERROR: Access denied\r\n");
        // The first answer confirms the question, the second closes the error message. Both boxes
        // are counted right after the status read is seen, so the refusal has to be told before
        // that read goes out.
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        t->checkClearCounts();
        QTRY_VERIFY_WITH_TIMEOUT(commands().count("!STATUS TX") == 1, 10000);
        QCOMPARE(commands(), (QStringList{"!STATUS 0", "!STATUS TX"}));
        QCOMPARE(m_dlg->shown().size(), 2);
        QCOMPARE(m_dlg->shown().last().text, QStringLiteral("The station did not clear its status: ERROR: Access denied"));
        QCOMPARE(m_dlg->shown().last().icon, int(TMessageDlg::ErrorIcon));
    }

    void sms_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("sent");
        QTest::newRow("+123") << "+123" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letter") << "12a" << false;
        // The carriage return would end the command line, and the rest would reach the station as
        // a command of its own. Such a number must be refused whole, not cut at the break.
        QTest::newRow("second command") << "1\r!SETUP DEFAULT" << false;
        QTest::newRow("plus alone") << "+" << false;
    }

    void sms()
    {
        QFETCH(QString, number);
        QFETCH(bool, sent);
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        t->initiateSendSMS(number);
        if (!sent) {
            QTest::qWait(300);
            QVERIFY(commands().isEmpty());
            // A number typed that is none is told; an empty field sends nothing and says nothing.
            QCOMPARE(m_dlg->shown().size(), number.isEmpty() ? 0 : 1);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(commands().contains("!STATUS TX"), 10000);
        QCOMPARE(commands(), (QStringList{"!TXNOW SMS +123", "!STATUS TX"}));
        QCOMPARE(m_dlg->shown().first().text, QStringLiteral("SMS request for +123 sent to station"));
    }

    // A time-out shows the link's own time-out text, with its hint for the connection type.
    void timeoutShowsLinkText()
    {
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        // The dialect's own answer is taken away so that the silent one added to the station
        // decides, and the link runs into its time-out. The wait below is longer than elsewhere
        // for that reason.
        m_kyrex.telemetryReplies.remove("!TXBUF");
        m_station->addReply("!TXBUF", silent());
        t->initiateShowTxData();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 15000);
        QCOMPARE(m_dlg->shown().first().text, m_io->timeoutMessage());
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::ErrorIcon));
        QVERIFY(t->txData().isEmpty());
    }

    void cancelShowsNothing()
    {
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        m_kyrex.telemetryReplies.remove("!TXBUF");
        m_station->addReply("!TXBUF", silent());
        t->initiateShowTxData();
        // The cancel must hit a running exchange, so the test first waits until the command has
        // reached the station; cancelling earlier would test something else.
        QTRY_VERIFY(commands().contains("!TXBUF"));
        m_client->setUserCanceled(true);
        QTest::qWait(300);
        QVERIFY(m_dlg->shown().isEmpty());
        QVERIFY(t->txData().isEmpty());
    }

    // Automatic reads: after completion on a station with a modem; never on a "Kyrex", nor on a hidden tab.
    void automaticReads()
    {
        TKyrexTelemetry *t = open();
        QVERIFY(t);
        t->setVisible(false);
        t->onUpdateCurrentView();
        QTest::qWait(200);
        QVERIFY(commands().isEmpty());
        // No QML engine creates the tab here, so the test makes the completion call itself,
        // through the interface class that declares it public. The tab is still set invisible, so
        // this first read does not depend on visibility.
        static_cast<QQmlParserStatus *>(t)->componentComplete();
        QTRY_COMPARE_WITH_TIMEOUT(commands(), QStringList{"!STATUS TX"}, 5000);
    }

    void noModemSendsNothing()
    {
        TKyrexTelemetry *t = open(QStringLiteral("Kyrex"), TFakeKyrexDialect::versionText(), QByteArray());
        QVERIFY(t);
        QVERIFY(!t->hasTelemetryModem());
        // Both entry points that could start a read are called, since each has to check for a
        // modem on its own account.
        t->onActivated();
        t->onUpdateCurrentView();
        QTest::qWait(300);
        QVERIFY(commands().isEmpty());
    }
};

// The moc include has to follow the class, because Q_OBJECT is used in a source file and the
// generated code needs the full class definition before it.
QUILLMAR_TEST_MAIN(TestTKyrexTelemetry)
#include "tst_tkyrextelemetry.moc"
