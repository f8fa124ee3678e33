#include "ttestenv.h"

#include "tmrveditorbench.h"
#include "tdeviceview.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvchannelmodule.h"
#include "tmrvschedulechoices.h"
#include "tmrvsetup.h"
#include "tmrvsmstransmission.h"
#include "tmrvsmstxmodule.h"
#include "tscriptedmessagedlg.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The SMS transmission editor on the working setup of the current MRV station: the clamps and codes it stores,
// the phone number rule and the channels it reports.
class TestTMrvSmsTransmission : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMrvEditorBench> m_bench;

    TMrvSetup &setup() { return m_bench->setup(); }
    TMrvSmsTxModule *tx() { return setup().smsTransmissions.at(0); }

    std::unique_ptr<TMrvSmsTransmission> editor()
    {
        setup().createSmsTransmission();
        auto e = std::make_unique<TMrvSmsTransmission>();
        e->onSetupLoaded();
        return e;
    }

private slots:
    void init() { m_bench = std::make_unique<TMrvEditorBench>(); }
    void cleanup() { m_bench.reset(); }

    // The message count is kept minus one and clamped to 1..10; a clamped value is announced so the field
    // shows it.
    void maxSms_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<int>("reads");
        QTest::addColumn<bool>("announced");
        QTest::newRow("0") << 0 << 0u << 1 << true;
        QTest::newRow("25") << 25 << 9u << 10 << true;
        QTest::newRow("4") << 4 << 3u << 4 << false;
    }

    void maxSms()
    {
        QFETCH(int, typed);
        QFETCH(quint32, stored);
        QFETCH(int, reads);
        QFETCH(bool, announced);
        auto e = editor();
        QSignalSpy detail(e.get(), &TMrvSmsTransmission::detailChanged);
        QSignalSpy sync(m_bench->view.get(), &TDeviceView::syncChanged);
        e->setMaxSMS(typed);
        QCOMPARE(tx()->maxMessageCount, stored);
        QCOMPARE(e->maxSMS(), reads);
        // Every write commits (syncChanged comes back as detailChanged); a clamp adds one of its own.
        QCOMPARE(sync.count(), 1);
        QCOMPARE(detail.count(), announced ? 2 : 1);
    }

    // The logger keeps 1 to 10 messages: a count beyond becomes the bound, and the user is told so; a text that
    // is no whole number is refused with a message and the stored count stays.
    void enteredMaxSms_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("reads"); // 4: refused
        QTest::addColumn<QString>("told"); // the message shown; empty: none
        QTest::newRow("25") << "25" << 10 << "Max. message count: at most 10, set to 10.";
        QTest::newRow("11") << "11" << 10 << "Max. message count: at most 10, set to 10.";
        QTest::newRow("0") << "0" << 1 << "Max. message count: at least 1, set to 1.";
        QTest::newRow("empty") << "" << 4 << "Please enter a number. The value was not changed.";
        QTest::newRow("letters") << "zwei" << 4 << "\"zwei\" is not a whole number. The value was not changed.";
        QTest::newRow("fraction") << "2.5" << 4 << "\"2.5\" is not a whole number. The value was not changed.";
        QTest::newRow("10") << "10" << 10 << "";
        QTest::newRow("1") << "1" << 1 << "";
    }

    void enteredMaxSms()
    {
        QFETCH(QString, typed);
        QFETCH(int, reads);
        QFETCH(QString, told);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        auto e = editor();
        e->setMaxSMS(4);
        QSignalSpy detail(e.get(), &TMrvSmsTransmission::detailChanged);
        e->enterMaxSMS(typed);
        QCOMPARE(e->maxSMS(), reads);
        QCOMPARE(dlg.shown().size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QCOMPARE(dlg.shown().first().text, told);
        QVERIFY(detail.count() > 0);
    }

    // The binary protocol code 1 has no entry of its own: it shows as the first; the second stores text (2).
    void protocol()
    {
        auto e = editor();
        tx()->protocol = TMrvSmsTxModule::ProtocolProtocolBinary;
        QCOMPARE(e->protocol(), 0);
        e->setProtocol(1);
        QCOMPARE(tx()->protocol, TMrvSmsTxModule::ProtocolText);
        QVERIFY(e->supportsPlovexText()); // version unknown
        m_bench->mrv->setVersion(QStringLiteral("version=1.0.604"));
        QVERIFY(!e->supportsPlovexText());
    }

    void offset_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<quint32>("stored");
        QTest::newRow("7:45:30") << "07:45:30" << 27930u;
        QTest::newRow("1.5 s") << "0:0:1:500" << 1u;
    }

    void offset()
    {
        QFETCH(QString, typed);
        QFETCH(quint32, stored);
        auto e = editor();
        e->setOffset(typed);
        QCOMPARE(tx()->offset, stored);
    }

    // Phone numbers take an optional "+" and digits only, in the editor as in the page's field.
    void phoneNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // "old": refused
        QTest::newRow("international") << "+491701234567" << "+491701234567";
        QTest::newRow("national") << "01701234567" << "01701234567";
        QTest::newRow("blank inside") << "+49 170" << "old";
        QTest::newRow("plus inside") << "49+170" << "old";
        QTest::newRow("letters") << "0170abc" << "old";
        QTest::newRow("line feed") << "0170\n" << "old";
        QTest::newRow("too long") << QString(41, '1') << "old";
        QTest::newRow("at its length") << QString(40, '1') << QString(40, '1');
    }

    void phoneNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        auto e = editor();
        tx()->phoneNumber1 = tx()->phoneNumber2 = QStringLiteral("0800");
        e->setPhoneNumber1(typed);
        e->setPhoneNumber2(typed);
        e->setTestPhoneNumber(typed);
        const QString expected = stored == QLatin1String("old") ? QStringLiteral("0800") : stored;
        QCOMPARE(tx()->phoneNumber1, expected);
        QCOMPARE(tx()->phoneNumber2, expected);
        QCOMPARE(e->testPhoneNumber(), stored == QLatin1String("old") ? QString() : stored);
        QCOMPARE(dlg.shown().size(), stored == QLatin1String("old") ? 3 : 0);
    }

    // A text naming channels 3, 1 and 9 on a setup with channels 1 and 3 ticks both; the next change writes
    // them in order and without 9.
    void channels()
    {
        while (setup().channels.size() > 2)
            setup().removeChannel(setup().channels.size());
        static_cast<TMrvChannelModule *>(setup().channels.at(0)->first())->number = QStringLiteral("0001");
        static_cast<TMrvChannelModule *>(setup().channels.at(1)->first())->number = QStringLiteral("0003");
        const QString one = QStringLiteral("0001");
        const QString three = QStringLiteral("0003");
        auto e = editor();
        tx()->sensors = QStringLiteral("000300010009");
        e->onSelectSmsTransmission(0);
        QVERIFY(e->getChannelEnabled(one));
        QVERIFY(e->getChannelEnabled(three));
        QVERIFY(!e->getChannelEnabled(QStringLiteral("0002")));
        e->setChannelEnabled(QStringLiteral("0002"), true); // asked about, so now it can be ticked
        e->setChannelEnabled(QStringLiteral("0002"), false);
        QCOMPARE(tx()->sensors, QStringLiteral("00010003"));
    }

    // Without an SMS transmission: defaults, and nothing is written.
    void noTransmission()
    {
        TMrvSmsTransmission e;
        e.onSetupLoaded();
        QCOMPARE(e.currentIndex(), -1);
        QCOMPARE(e.maxSMS(), 0);
        QCOMPARE(e.interval(), QStringLiteral("24:00:00"));
        QSignalSpy sync(m_bench->view.get(), &TDeviceView::syncChanged);
        e.setMaxSMS(3);
        e.setPhoneNumber1(QStringLiteral("+1"));
        e.setProtocol(1);
        e.setInterval(QStringLiteral("Monday"));
        QCOMPARE(sync.count(), 0);
    }
};

QUILLMAR_TEST_MAIN(TestTMrvSmsTransmission)
#include "tst_tmrvsmstransmission.moc"
