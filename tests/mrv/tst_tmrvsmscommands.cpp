#include "ttestenv.h"

#include "tappcontext.h"
#include "tappsettings.h"
#include "tdeviceview.h"
#include "tindependentreaders.h"
#include "tlogcapture.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvlimitmodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvschedulechoices.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvsmscommands.h"
#include "tmrvsmstxmodule.h"
#include "tplatforminfo.h"
#include "tscriptedmessagedlg.h"

#include <QDesktopServices>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// Takes the addresses the program asks the desktop to open.
class TUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void handle(const QUrl &url) { urls << url; }
};

} // namespace

// The SMS Commands page's editor: SMS listening in the working setup of an MRV station, and the SMS command
// texts handed to the platform's message composer (turned on here as a phone would have it).
class TestTMrvSmsCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMrvScheduleChoices> m_choices;
    std::unique_ptr<TAppContext> m_context;
    std::unique_ptr<TDeviceView> m_view;
    TMrv *m_mrv = nullptr;
    TUrlCatcher m_catcher;

    TMrvSetup &setup() { return m_mrv->workingSetup(); }

private slots:
    void initTestCase()
    {
        m_choices = std::make_unique<TMrvScheduleChoices>();
        QDesktopServices::setUrlHandler(QStringLiteral("sms"), &m_catcher, "handle");
        TPlatformInfo::setMobileEmulationOverride(true);
    }

    void cleanupTestCase()
    {
        TPlatformInfo::clearMobileEmulationOverride();
        QDesktopServices::unsetUrlHandler(QStringLiteral("sms"));
        m_choices.reset();
    }

    void init()
    {
        m_catcher.urls.clear();
        m_context = std::make_unique<TAppContext>();
        m_mrv = new TMrv;
        m_mrv->resetSetupToDefaults();
        m_view = std::make_unique<TDeviceView>(nullptr, m_mrv); // the context owns the station
    }

    void cleanup()
    {
        m_view.reset();
        m_context.reset();
        QLocale::setDefault(QLocale::c());
        TAppSettings::scopedSettings()->remove(QLatin1String(TMrvSmsCommandQueryModule::DefaultPasswordKey));
    }

    // The command texts the logger understands, from the page's choices.
    void commandTexts_data()
    {
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("listening 15 min") << 0 << "KWZ" << "00:15:00" << "" << "KWZ s 00 15";
        QTest::newRow("listening a day") << 0 << "KWZ" << "24:00:00" << "" << "KWZ s 24 00";
        QTest::newRow("transmission hourly") << 1 << "P1" << "01:00:00" << "" << "P1 t 01 00";
        QTest::newRow("transmission Wednesday") << 1 << "P1" << "Wednesday" << "" << "P1 t w3";
        QTest::newRow("transmission disabled") << 1 << "P1" << "Disabled" << "" << "P1 t ";
        QTest::newRow("storage 5 s") << 2 << "P" << "00:00:05" << "" << "P o 00 00 05";
        QTest::newRow("storage empty") << 2 << "P" << "" << "" << "P o 24 00 00";
        QTest::newRow("storage a day") << 2 << "P" << "24:00:00" << "" << "P o 24 00 00";
        QTest::newRow("limit 2") << 3 << "P" << "" << "2" << "P l 2";
        QTest::newRow("observed 1.25") << 4 << "P" << "" << "1.25" << "P w 1.25";
        QTest::newRow("system information") << 5 << "P" << "" << "" << "P i";
        QTest::newRow("system information without password") << 5 << "" << "" << "" << " i";
        QTest::newRow("no command") << 9 << "P" << "" << "" << "P";
    }

    void commandTexts()
    {
        QFETCH(int, selection);
        QFETCH(QString, password);
        QFETCH(QString, interval);
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(TMrvSmsCommands::commandText(selection, password, interval, value), text);
    }

    // A value written with the locale's decimal comma reaches the logger with a point.
    void limitValueInGerman()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TMrvSmsCommands sms;
        sms.setSmsCommandPassword(QStringLiteral("KWZ"));
        sms.setSmsCommandSelection(TMrvSmsCommands::LimitValue);
        sms.setSmsCommandValue(QStringLiteral("1,50"));
        QCOMPARE(sms.smsTextToSend(), QStringLiteral("KWZ l 1.50"));
    }

    // The value of the limit and observed-value commands is a number (the C or the language's form); any other
    // text is refused with a message and the value shown stays, so that the logger never reads it as 0.
    void commandValueRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text"); // empty: refused
        QTest::newRow("letters") << "zwei" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("two points") << "1.2.3" << "";
        QTest::newRow("negative") << "-2.25" << "P l -2.25";
        QTest::newRow("exponent") << "1e3" << "P l 1000";
    }

    void commandValueRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        setup().comDevice2.phoneNumber = QStringLiteral("+4930123");
        TMrvSmsCommands sms;
        sms.setSmsCommandPassword(QStringLiteral("P"));
        sms.setSmsCommandSelection(TMrvSmsCommands::LimitValue);
        sms.setSmsCommandValue(QStringLiteral("7.5"));
        QSignalSpy detail(&sms, &TMrvSmsCommands::detailChanged);
        sms.setSmsCommandValue(typed);
        const bool refused = text.isEmpty();
        QCOMPARE(sms.smsTextToSend(), refused ? QStringLiteral("P l 7.5") : text);
        QCOMPARE(dlg.shown().size(), refused ? 1 : 0);
        if (refused)
            QVERIFY(detail.count() > 0);
        QVERIFY(sms.sendEnabled());
    }

    // A value command whose value is no number (a reading the logger marked bad) is not offered for sending.
    void badObservedValueNotSent()
    {
        setup().comDevice2.phoneNumber = QStringLiteral("+4930123");
        TReading reading;
        reading.name = TMrvSetup::channelNumber(*setup().channels.first());
        reading.value = QStringLiteral("---");
        m_mrv->currentData = {reading};
        TMrvSmsCommands sms;
        sms.setSmsCommandSelection(TMrvSmsCommands::ObservedValue);
        QCOMPARE(sms.smsCommandValue(), QStringLiteral("---"));
        QVERIFY(!sms.sendEnabled());
        sms.setSmsCommandSelection(TMrvSmsCommands::SystemInformation);
        QVERIFY(sms.sendEnabled());
    }

    // "Text to send" shows the command password masked as its field does; the field's eye shows both.
    void textShownMasksPassword()
    {
        TMrvSmsCommands sms;
        sms.setSmsCommandPassword(QStringLiteral("Geheim7"));
        sms.setSmsCommandSelection(TMrvSmsCommands::SystemInformation);
        QCOMPARE(sms.smsTextToSend(), QStringLiteral("Geheim7 i"));
        QVERIFY(!sms.smsTextShown().contains(QLatin1String("Geheim7")));
        QCOMPARE(sms.smsTextShown(), QString(7, QChar(0x25CF)) + QStringLiteral(" i"));
        sms.setShowSmsCommandPassword(true);
        QCOMPARE(sms.smsTextShown(), QStringLiteral("Geheim7 i"));
        sms.setShowSmsCommandPassword(false);
        QCOMPARE(sms.smsTextShown(), QString(7, QChar(0x25CF)) + QStringLiteral(" i"));
    }

    // Listening with the password every logger is shipped with is pointed out, in any letter case; the choice
    // stays the user's.
    void shippedListeningPassword()
    {
        TMrvSmsCommands sms;
        QVERIFY(!sms.defaultListeningPassword());
        sms.setEnableListen(true);
        QCOMPARE(sms.password(), QStringLiteral("KWZ"));
        QVERIFY(sms.defaultListeningPassword());
        sms.setPassword(QStringLiteral("Abc123"));
        QVERIFY(!sms.defaultListeningPassword());
        sms.setPassword(QStringLiteral("kwz"));
        QVERIFY(sms.defaultListeningPassword());
        QCOMPARE(setup().smsCommandQuery->password, QStringLiteral("kwz"));
    }

    // Each selection fills in its parameter from the setup as it stands.
    void defaultsFromSetup()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        setup().createSmsTransmission();
        setup().smsTransmissions.first()->interval = TMrvScheduleChoices::weekdayKey(3);
        TMrvChannel &first = *setup().channels.first();
        auto *limit = new TMrvLimitModule;
        limit->limitValue = 1.5f;
        first.append(limit);
        auto *mean = new TMrvMeanModule;
        mean->averagingInterval = 600;
        first.append(mean);
        // The logger may list another channel's reading first: the observed value is the first channel's.
        TReading other;
        other.name = TMrvSetup::channelNumber(*setup().channels.at(1));
        other.value = QStringLiteral("8.5");
        TReading reading;
        reading.name = TMrvSetup::channelNumber(first);
        reading.value = QStringLiteral("3.25");
        m_mrv->currentData = {other, reading};
        TMrvSmsCommands sms;
        QCOMPARE(sms.smsCommandSelection(), int(TMrvSmsCommands::StorageInterval));
        QCOMPARE(sms.smsCommandInterval(), QStringLiteral("00:10:00"));
        sms.setSmsCommandSelection(TMrvSmsCommands::TransmissionInterval);
        QCOMPARE(sms.smsTextToSend(), sms.smsCommandPassword() + QStringLiteral(" t w3"));
        sms.setSmsCommandSelection(TMrvSmsCommands::LimitValue);
        QCOMPARE(sms.smsCommandValue(), QStringLiteral("1,5"));
        QCOMPARE(sms.smsTextToSend(), sms.smsCommandPassword() + QStringLiteral(" l 1.5"));
        sms.setSmsCommandSelection(TMrvSmsCommands::ObservedValue);
        QCOMPARE(sms.smsCommandValue(), QStringLiteral("3.25"));
        sms.setSmsCommandSelection(TMrvSmsCommands::ListeningInterval);
        QCOMPARE(sms.smsCommandInterval(), QStringLiteral("24:00:00"));
    }

    // Without listening in the setup the command password is the site's default listening password.
    void commandPasswordFromSetting()
    {
        TAppSettings::scopedSettings()->setValue(QLatin1String(TMrvSmsCommandQueryModule::DefaultPasswordKey),
                                                 QStringLiteral("Site42"));
        QVERIFY(!setup().smsCommandQuery);
        TMrvSmsCommands sms;
        QCOMPARE(sms.smsCommandPassword(), QStringLiteral("Site42"));
        sms.setEnableListen(true);
        QCOMPARE(sms.password(), QStringLiteral("Site42"));
    }

    // Listening on creates the module with its defaults, off deletes it, on again starts from the defaults.
    void listeningOnOffOn()
    {
        TMrvSmsCommands sms;
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        QVERIFY(!sms.enableListen());
        QVERIFY(sms.commandAck());
        QCOMPARE(sms.smsListeningInterval(), QStringLiteral("24:00:00"));
        sms.setPassword(QStringLiteral("zzz")); // ignored without the module
        QVERIFY(!setup().smsCommandQuery);

        sms.setEnableListen(true);
        QVERIFY(setup().smsCommandQuery);
        QCOMPARE(sms.smsListeningInterval(), QStringLiteral("24:00:00"));
        QCOMPARE(sms.offset(), QStringLiteral("12:00:00"));
        QCOMPARE(sms.password(), QStringLiteral("KWZ"));
        QVERIFY(!sms.commandAck());
        QCOMPARE(sync.count(), 1);
        QVERIFY(m_mrv->setupChanged());

        sms.setSmsListeningInterval(QStringLiteral("00:15:00"));
        sms.setOffset(QStringLiteral("06:30:00"));
        sms.setPassword(QStringLiteral("Abc123"));
        sms.setAdditionalText(QStringLiteral("Pegel Nord"));
        sms.setCommandAck(true);
        QCOMPARE(setup().smsCommandQuery->interval, 900u);
        QCOMPARE(setup().smsCommandQuery->offset, 23400u);

        sms.setEnableListen(false);
        QVERIFY(!setup().smsCommandQuery);
        QVERIFY(!m_mrv->setupChanged());
        sms.setEnableListen(true);
        QCOMPARE(sms.smsListeningInterval(), QStringLiteral("24:00:00"));
        QCOMPARE(sms.offset(), QStringLiteral("12:00:00"));
        QCOMPARE(sms.password(), QStringLiteral("KWZ"));
        QCOMPARE(sms.additionalText(), QString());
        QVERIFY(!sms.commandAck());
    }

    // Passwords: at most 8 letters and digits; phone numbers: "+" and digits. A longer text is refused, never cut.
    void setterRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // "old": refused
        QTest::newRow("listening password sign") << "password" << "ab!" << "old";
        QTest::newRow("listening password 9") << "password" << "abcdefgh9" << "old";
        QTest::newRow("listening password 8") << "password" << "abcdefgh" << "abcdefgh";
        QTest::newRow("command password sign") << "smsCommandPassword" << "ab!" << "old";
        QTest::newRow("command password 9") << "smsCommandPassword" << "abcdefgh9" << "old";
        QTest::newRow("command phone blank") << "smsCommandPhoneNumber" << "+49 1" << "old";
        QTest::newRow("command phone plus inside") << "smsCommandPhoneNumber" << "1+2" << "old";
        QTest::newRow("command phone") << "smsCommandPhoneNumber" << "+491701234" << "+491701234";
        QTest::newRow("additional text with CR") << "additionalText" << "a\rb" << "old";
        QTest::newRow("additional text too long") << "additionalText" << QString(41, 't') << "old";
        QTest::newRow("additional text at its length") << "additionalText" << QString(40, 't') << QString(40, 't');
    }

    void setterRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        TMrvSmsCommands sms;
        sms.setEnableListen(true);
        const QByteArray name = field.toLatin1();
        const QString old = sms.property(name).toString();
        QVERIFY(sms.setProperty(name, typed));
        QCOMPARE(sms.property(name).toString(), stored == QLatin1String("old") ? old : stored);
        QCOMPARE(dlg.shown().size(), stored == QLatin1String("old") ? 1 : 0);
    }

    // "Send Now": the composer gets the number and the text whole (read back by Python's URL parser); the log
    // names the number, never the text that begins with the password.
    void sendNowHandsOverNumberAndText()
    {
        setup().comDevice2.phoneNumber = QStringLiteral("+491701234567");
        TMrvSmsCommands sms;
        QCOMPARE(sms.smsCommandPhoneNumber(), QStringLiteral("+491701234567"));
        sms.setSmsCommandPassword(QStringLiteral("Geheim7"));
        sms.setSmsCommandSelection(TMrvSmsCommands::ListeningInterval);
        sms.setSmsCommandInterval(QStringLiteral("00:15:00"));
        QVERIFY(sms.sendEnabled());
        TLogCapture log;
        sms.sendSmsNow();
        QCOMPARE(m_catcher.urls.size(), 1);
        const QString address = m_catcher.urls.first().toString(QUrl::FullyEncoded);
        QVERIFY(address.startsWith(QLatin1String("sms:+491701234567&body=")));
        if (TIndependentReaders::hasPython()) {
            bool ok = false;
            QCOMPARE(TIndependentReaders::smsBody(address, &ok), QStringLiteral("Geheim7 s 00 15"));
            QVERIFY(ok);
        }
        const QString all = log.lines().join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QLatin1String("+491701234567")), qPrintable(all));
        QVERIFY2(!all.contains(QLatin1String("Geheim7")), qPrintable(all));
    }

    // Without a number, or on a desktop without a message composer, nothing is handed over; an empty password
    // still sends " i".
    void sendNowNeedsNumberAndComposer()
    {
        TMrvSmsCommands sms;
        sms.setSmsCommandSelection(TMrvSmsCommands::SystemInformation);
        sms.setSmsCommandPassword(QString());
        QCOMPARE(sms.smsTextToSend(), QStringLiteral(" i"));
        QVERIFY(!sms.sendEnabled());
        sms.sendSmsNow();
        QVERIFY(m_catcher.urls.isEmpty());
        sms.setSmsCommandPhoneNumber(QStringLiteral("+4930123"));
        QVERIFY(sms.sendEnabled());
        TPlatformInfo::setMobileEmulationOverride(false);
        QVERIFY(!sms.sendEnabled());
        sms.sendSmsNow();
        TPlatformInfo::setMobileEmulationOverride(true);
        QVERIFY(m_catcher.urls.isEmpty());
        sms.sendSmsNow();
        QCOMPARE(m_catcher.urls.size(), 1);
    }
};

QUILLMAR_TEST_MAIN(TestTMrvSmsCommands)
#include "tst_tmrvsmscommands.moc"
