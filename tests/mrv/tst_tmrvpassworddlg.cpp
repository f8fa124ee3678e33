#include "ttestenv.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvothersetup.h"
#include "tmrvpassworddlg.h"
#include "tscriptedmessagedlg.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The MRV device page as the dialog sees it: the base page with the page's signal that closes the dialog.
class TPasswordPage : public TDeviceView
{
    Q_OBJECT
public:
    explicit TPasswordPage(TStation *station)
        : TDeviceView(nullptr, station)
    {
    }
signals:
    void showChangePasswordDlg();
    void closeChangePasswordDlg();
};

// One zero byte, not an empty array: the count is given explicitly because a plain "\0" literal
// would end at its first byte and yield size 0.
const QByteArray kNoPassword(1, '\0');

// Builds the stored form of a set password: byte 01, then the 16 digest bytes decoded from 32 hex
// digits, 17 in all. "e8dc..." becomes 01 e8 dc and so on.
QByteArray field(const char *md5sumHex)
{
    return QByteArray(1, '\x01') + QByteArray::fromHex(md5sumHex);
}

} // namespace

// The station password dialog: what lands in the working setup's System password field for each typed
// password, when the user is asked before the protection goes, and what the device page is told.
class TestTMrvPasswordDlg : public QObject
{
    Q_OBJECT

    std::unique_ptr<TAppContext> m_context;
    std::unique_ptr<TPasswordPage> m_page;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    // Assigned anew by init() before each test row; cleanup() doesn't null it, so use it only
    // between the two.
    TMrv *m_mrv = nullptr;

    QByteArray stored() const { return m_mrv->workingSetup().system.password; }

private slots:
    // Qt Test calls this before every data row, so no password carries over from one row to the
    // next. The context comes before the station, and the station before the page that takes it.
    void init()
    {
        m_context = std::make_unique<TAppContext>();
        m_mrv = new TMrv;
        m_page = std::make_unique<TPasswordPage>(m_mrv);
        m_dlg = std::make_unique<TScriptedMessageDlg>();
        m_dlg->setAnswerImmediately(true);
        QCOMPARE(stored(), kNoPassword);
    }

    void cleanup()
    {
        // Reverse order of init(): the page, which was given the station, goes before the context.
        m_dlg.reset();
        m_page.reset();
        m_context.reset();
    }

    // The digests are those of the md5sum tool for the same characters.
    void setsPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("expected"); // empty: refused with the message
        QTest::addColumn<QString>("message");
        const QString lengthMessage = QStringLiteral("The password must be between 8 and 64 characters.");
        const QString characterMessage =
            QStringLiteral("The password may only contain letters, digits and these characters: "
                           "! \" # $ % & ' ( ) * + , - . /");
        // The length rows sit on both sides of each limit: 7 and 65 are refused, 8 and 64
        // accepted.
        QTest::newRow("7 characters") << "abcdefg" << QByteArray() << lengthMessage;
        QTest::newRow("8 characters") << "abcdefgh" << field("e8dc197e050e07a8b5fac12f95243a5e") << QString();
        QTest::newRow("signs") << "Pa$$w0rd-/!" << field("9dc6cc65491e85093bbfdda089ae04a7") << QString();
        QTest::newRow("64 characters") << QString(64, QLatin1Char('x')) << field("c1bb4f81d892b2d57947682aeb252456")
                                       << QString();
        QTest::newRow("65 characters") << QString(65, QLatin1Char('x')) << QByteArray() << lengthMessage;
        // Not in Latin-1: it would have been hashed as "?".
        QTest::newRow("euro sign") << QString::fromUtf8("\xE2\x82\xAC") + "uro12345" << QByteArray()
                                   << characterMessage;
        // The literal is split because "d" is a hex digit and would be read as part of the \x9F
        // escape. The text has 9 characters, so only the character rule can refuse it.
        QTest::newRow("Latin-1 letter") << QString::fromUtf8("gr\xC3\xBC\xC3\x9F" "dich1") << QByteArray()
                                        << characterMessage;
        QTest::newRow("blank") << "pass word" << QByteArray() << characterMessage;
    }

    void setsPassword()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, expected);
        QFETCH(QString, message);
        TMrvPasswordDlg dlg;
        QSignalSpy closed(m_page.get(), &TPasswordPage::closeChangePasswordDlg);
        QSignalSpy sync(m_page.get(), &TDeviceView::syncChanged);
        QSignalSpy setup(m_page.get(), &TDeviceView::setupChanged);
        dlg.setPassword(password);
        dlg.setPasswordRetype(password);
        m_dlg->script({TScriptedMessageDlg::Accept});
        dlg.onAccept();
        // Empty is unambiguous as the mark for refusal, since even kNoPassword has one byte.
        if (expected.isEmpty()) {
            QCOMPARE(m_dlg->shown().size(), 1);
            QCOMPARE(m_dlg->shown().first().text, message);
            QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
            QCOMPARE(stored(), kNoPassword);
            QCOMPARE(closed.count(), 0);
            QCOMPARE(sync.count(), 0);
            return;
        }
        QVERIFY(m_dlg->shown().isEmpty());
        QCOMPARE(stored(), expected);
        QCOMPARE(stored().size(), 17);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(sync.count(), 1);
        QCOMPARE(setup.count(), 1);
        QCOMPARE(setup.first().first().toBool(), false);
        QVERIFY(m_mrv->setupChanged());
        // Created only after the change, so it has to find the new protection in the shared
        // station state rather than be told by a signal.
        TMrvOtherSetup page;
        QVERIFY(page.isStationPasswordProtected());
    }

    // Two different texts: nothing happens, not even a message.
    void differentTextsDoNothing()
    {
        TMrvPasswordDlg dlg;
        dlg.setPassword(QStringLiteral("abcdefgh"));
        // Both texts have 8 permitted characters and differ only in the last, so the mismatch
        // alone stops the dialog.
        dlg.setPasswordRetype(QStringLiteral("abcdefgX"));
        dlg.onAccept();
        QVERIFY(m_dlg->shown().isEmpty());
        QCOMPARE(stored(), kNoPassword);
    }

    // Clearing asks first only when the station's own setup has a password, and then also when the working
    // setup's password is already gone; "Cancel" keeps everything.
    void clearing_data()
    {
        QTest::addColumn<bool>("stationProtected");
        QTest::addColumn<QByteArray>("working");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("cleared");
        const QByteArray set = field("e8dc197e050e07a8b5fac12f95243a5e");
        QTest::newRow("station without password") << false << set << int(TScriptedMessageDlg::Leave) << false << true;
        QTest::newRow("station with password, OK") << true << set << int(TScriptedMessageDlg::Accept) << true << true;
        QTest::newRow("station with password, Cancel")
            << true << set << int(TScriptedMessageDlg::Reject) << true << false;
        QTest::newRow("already cleared, still asked")
            << true << kNoPassword << int(TScriptedMessageDlg::Accept) << true << true;
        // Nothing is left to clear, yet the row expects the dialog to close and report as after a
        // real clearing.
        QTest::newRow("cleared twice") << false << kNoPassword << int(TScriptedMessageDlg::Leave) << false << true;
    }

    void clearing()
    {
        QFETCH(bool, stationProtected);
        QFETCH(QByteArray, working);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, cleared);
        // The station's setup is the program's but for the password.
        m_mrv->workingSetup().system.password =
            stationProtected ? field("e8dc197e050e07a8b5fac12f95243a5e") : kNoPassword;
        // The reference is taken while the working setup holds the station's password; only then
        // does the row's own value replace it. Swapped, both setups would always carry the same
        // password.
        QVERIFY(m_mrv->setReferenceSetup(m_mrv->workingSetup().serialize()));
        m_mrv->workingSetup().system.password = working;
        m_mrv->checkSetupChanged();

        TMrvPasswordDlg dlg;
        // The spies start after the preparation above, so they count only what onAccept() causes.
        QSignalSpy closed(m_page.get(), &TPasswordPage::closeChangePasswordDlg);
        QSignalSpy sync(m_page.get(), &TDeviceView::syncChanged);
        m_dlg->script({TScriptedMessageDlg::Answer(answer)});
        // Empty texts mean clearing, not a password of 0 characters: a length message would show
        // up in the count checked next.
        dlg.onAccept(); // both fields empty
        QCOMPARE(m_dlg->shown().size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(m_dlg->shown().first().text,
                     QStringLiteral("Clearing the password will disable password protection. Continue clearing the "
                                    "password?"));
            QCOMPARE(m_dlg->shown().first().acceptText, QStringLiteral("OK"));
            QCOMPARE(m_dlg->shown().first().rejectText, QStringLiteral("Cancel"));
        }
        QCOMPARE(stored(), cleared ? kNoPassword : working);
        QCOMPARE(closed.count(), cleared ? 1 : 0);
        QCOMPARE(sync.count(), cleared ? 1 : 0);
        // With a protected station, OK leaves 00 against 01 and a digest, so the setup counts as
        // changed; Cancel leaves both equal, so it doesn't.
        QCOMPARE(m_mrv->setupChanged(), stored() != m_mrv->referenceSetup().system.password);
    }
};

QUILLMAR_TEST_MAIN(TestTMrvPasswordDlg)
#include "tst_tmrvpassworddlg.moc"
