#include "tdebuglines.h"
#include "ttestenv.h"

#include "tdeviceview.h"
#include "tdiagnostics.h"
#include "tdiagnosticsreport.h"
#include "tdownloader.h"
#include "teventlogwriter.h"
#include "tfileexport.h"
#include "tfolders.h"
#include "tiohistorylistmodel.h"
#include "tscriptedmessagedlg.h"
#include "ttabmgr.h"
#include "ttooldialect.h"
#include "ttoolrig.h"
#include "ttoolteststation.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {
// Makes componentComplete() callable from the test, which creates the page in C++, where no QML
// engine would call it.
class TCompletedDiagnostics : public TDiagnostics
{
public:
    using TDiagnostics::componentComplete;
};

// The two-day download as the MRV logger would end it, without a logger: writes the files it is told to (or
// not) and reports once from the event loop.
class TFakeTwoDayDownloader : public TDownloader
{
public:
    using TDownloader::TDownloader;
    // These settings are static because the page creates the downloader itself through the factory
    // and the test never holds the object. They outlive a test, so a test that changes a further
    // one must have init() restore it.
    static inline QByteArray data = "2024/03/05 14:00:00,Level,1.25\r\n";
    static inline QByteArray events = "2024/03/05 13:00:00,Power on\r\n";
    static inline bool writeData = true;
    static inline QString failure;

    // Writes the files before it returns but leaves the signal to a zero timer, so the caller gets
    // control back before complete() or error() arrives. The failure text is read when the timer
    // fires. The timer is bound to this object and does nothing once the object is deleted.
    void start(TDownloadOptions *options) override
    {
        const QString dir = TFolders::tempDirectory();
        QDir().mkpath(dir);
        // The paths go back through the caller's options, and both names are set even when no data
        // file gets written. That is how a test yields a name with no file behind it.
        options->dataFileName = dir + QStringLiteral("/twoday.csv");
        options->eventsFileName = dir + QStringLiteral("/twoday_events.csv");
        // A data file left by an earlier test would otherwise stand in for the one that writeData
        // = false holds back.
        QFile::remove(options->dataFileName);
        if (writeData)
            write(options->dataFileName, data);
        write(options->eventsFileName, events);
        QTimer::singleShot(0, this, [this] {
            if (failure.isEmpty())
                emit complete();
            else
                emit error(failure);
        });
    }

private:
    // Opening with WriteOnly empties an existing file first, so nothing of a longer earlier text
    // remains. If the file cannot be opened, nothing is written and nothing is reported.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
};

// Catches the mail address the report is handed to.
class TMailCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name, given as the string "open" in getDiagAndMail(), so
    // a rename here must be made there too.
    void open(const QUrl &url) { urls << url; }
};
} // namespace

// The full diagnostics report on each family's fake station: the command roads, the text, the masking of
// secrets, the save and the mail hand-over.
class TestTDiagnosticsReport : public QObject
{
    Q_OBJECT

    // The report carries the program's event log: its debug lines are on whatever rules the run was given.
    TDebugLines m_debugLines;

    std::unique_ptr<TToolRig> m_rig;
    std::unique_ptr<TDeviceView> m_view;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    std::unique_ptr<TCompletedDiagnostics> m_page;
    // Handed to the view in rigUp() and not deleted by the tests. Each rigUp() replaces it, so use
    // it only after that call and within the same test.
    TToolTestStation *m_station = nullptr;
    QStringList m_savePaths;
    int m_saveDialogs = 0;
    // A command sent more than once keeps only the timeout of its last sending.
    QMap<QByteArray, int> m_timeouts; // command -> the command client's timeout when it went out

    QString savePath() const { return TFolders::tempDirectory() + QStringLiteral("/report.txt"); }

    // Builds the rig, the station and the view but opens no link. A test therefore adds its own
    // replies, or sets fields of the station, between this call and openPage().
    void rigUp(const QString &type, const QString &versionCommand)
    {
        m_rig = std::make_unique<TToolRig>(type);
        TToolDialect::addReplies(m_rig->station, type);
        m_station = new TToolTestStation(versionCommand);
        m_station->reportedStationName = QStringLiteral("Weir 4");
        m_view = std::make_unique<TDeviceView>(nullptr, m_station);
        m_view->tabMgr()->add(QStringLiteral("Diagnostics"), QStringLiteral("Diags"),
                              QStringLiteral("qrc:///qml/Diagnostics.qml"), QString());
        // The timeout is read at the moment the station receives the command, which shows the
        // value in force for that very command. The check of m_rig matters at the end of a test:
        // reset() clears the pointer before it deletes the rig, so a late signal finds null.
        connect(&m_rig->station, &TFakeStation::commandReceived, this, [this](const QByteArray &c) {
            if (m_rig && m_rig->cmdClient)
                m_timeouts[c] = m_rig->cmdClient->commandTimeout();
        });
    }

    // Opens the page on the connected station and waits until its details road has run.
    bool openPage()
    {
        if (!m_rig->connectLink())
            return false;
        m_page = std::make_unique<TCompletedDiagnostics>();
        m_page->componentComplete();
        // The commands the page sends on opening must be over by now, because the two lines after
        // this wait throw away what was recorded. A command still to come would show up among the
        // report's own in toolCommands() and break the exact comparisons.
        QTest::qWait(800);
        m_rig->station.clearRecorded();
        m_timeouts.clear();
        return true;
    }

    // Keeps the order in which the station received the commands and drops whatever does not begin
    // with "!".
    QList<QByteArray> toolCommands() const
    {
        QList<QByteArray> out;
        for (const QByteArray &c : m_rig->station.commands()) {
            if (c.startsWith('!'))
                out << c;
        }
        return out;
    }

    static QString readFile(const QString &path)
    {
        QFile f(path);
        // Without the Text flag, "\r\n" and "\n" stay as they are in the file, which the exact
        // comparisons rely on. A file that cannot be opened reads as an empty string, so a check
        // that some text is absent proves little unless another check shows that text was read.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        // The hook runs in place of the real dialog and counts every call, also those that return
        // an empty path.
        TFileExport::setSaveDialog([this](const QString &, const QString &) {
            ++m_saveDialogs;
            return m_savePaths.isEmpty() ? QString() : m_savePaths.takeFirst();
        });
        TDiagnostics::setDownloaderFactory([](QObject *parent) { return new TFakeTwoDayDownloader(parent); });
    }

    void cleanupTestCase()
    {
        // The installed function holds a pointer to this test object, so it is taken out again
        // before the object goes.
        TFileExport::setSaveDialog({});
        TDiagnostics::setDownloaderFactory({});
    }

    void init()
    {
        TIOHistoryListModel::setCapacityOverride(256);
        if (QCoreApplication::applicationVersion().isEmpty())
            QCoreApplication::setApplicationVersion(QStringLiteral("3.7.18"));
        // A new object for each test, so shown() starts empty and no scripted answer is left over
        // from the test before.
        m_dlg = std::make_unique<TScriptedMessageDlg>();
        QDir().mkpath(TFolders::tempDirectory());
        // Several tests take the appearance of this file as the sign that the report is done; an
        // old one would end their wait at once.
        QFile::remove(savePath());
        // One path serves the report only. A test that expects a second save adds its path to the
        // list, as mrvAsksBeforeSavingTheSetup() does.
        m_savePaths = QStringList{savePath()};
        m_saveDialogs = 0;
        TFakeTwoDayDownloader::writeData = true;
        TFakeTwoDayDownloader::failure.clear();
    }

    void cleanup()
    {
        // The page goes first, while the dialogs, the view and the link it was opened on still
        // exist.
        m_page.reset();
        m_dlg.reset();
        m_view.reset();
        m_rig.reset();
    }

    // The six commands in order, the text exactly as the pieces stand, "!TXBUF" with 8000 ms more, and no
    // password in the saved file.
    void kyrexChain()
    {
        rigUp(QStringLiteral("Kyrex"), QStringLiteral("!VER"));
        auto &s = m_rig->station;
        // Test replies must be in place before the report starts. This one carries the only secret
        // of the chain, "hunter2", which the checks on the saved file look for.
        s.addReply("!SETUP NONDEFAULT", TFakeStation::etx("!STATION NAME=Weir 4\r\n!MODEM PASSWORD=hunter2\r\n"));
        s.addReply("!STATUS", TFakeStation::etx("Recording = On\r\n"));
        s.addReply("!STATUS TX", TFakeStation::etx("TX1 idle\r\n"));
        s.addReply("!LAST", TFakeStation::etx("M1 1.25\r\n"));
        s.addReply("!TXBUF", TFakeStation::etx("empty\r\n"));
        s.addReply("!STACK", TFakeStation::etx("stack ok\r\n"));
        QVERIFY(openPage());
        m_dlg->script({TScriptedMessageDlg::Reject}); // no mail
        m_page->initiateGetFullDiagnostics();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(savePath()), 10000);
        QCOMPARE(toolCommands(), (QList<QByteArray>{"!SETUP NONDEFAULT", "!STATUS", "!STATUS TX", "!LAST", "!TXBUF",
                                                    "!STACK"}));
        // The rig's long response time is the base, so the checks below show both that "!TXBUF"
        // gets exactly the extra time and that "!STACK", sent right after it, is back at the base.
        const int usual = TToolRig::fastTimings().responseLong;
        QCOMPARE(m_timeouts.value("!TXBUF"), usual + TDiagnostics::TxBufExtraMs);
        QCOMPARE(m_timeouts.value("!STACK"), usual);
        QCOMPARE(m_timeouts.value("!SETUP NONDEFAULT"), usual);
        // The page is asked for its versions, diagnostics and counts only now, after the save, so
        // the comparison holds as long as these texts have not changed since the report was put
        // together. The password stands here as "PASSWORD=" with nothing after it, since the
        // mask's own characters are not fixed by this test.
        const QString expected = m_page->firmwareVersions() + "\r\n" + "\r\n!SETUP NONDEFAULT\r\n"
                                 + "!STATION NAME=Weir 4\r\n!MODEM PASSWORD=" + "\r\n" + "\r\n!STATUS\r\n"
                                 + "Recording = On\r\n" + "\r\n!STATUS TX\r\n" + "TX1 idle\r\n" + "\r\n!LAST\r\n"
                                 + "M1 1.25\r\n" + "\r\n!TXBUF\r\n" + "empty\r\n" + "\r\n" + "!DIAG and !ASSERT\r\n"
                                 + m_page->firmwareDiagnostics() + "\r\n!STACK\r\n" + "stack ok\r\n" + "\n"
                                 + m_page->quillmarDiagnostics() + "\n" + m_page->commCounts();
        QString saved = readFile(savePath());
        // This check has to come before the replacement, which would also wipe out an unmasked
        // password. The pattern stops at "\r", so "PASSWORD=" plus any mask plus "\r\n" becomes
        // "PASSWORD=\r\n" and the line end is still compared.
        QVERIFY(!saved.contains(QStringLiteral("hunter2")));
        // The mask stands where the password stood.
        saved.replace(QRegularExpression(QStringLiteral("PASSWORD=[^\r]*")), QStringLiteral("PASSWORD="));
        QCOMPARE(saved, expected);
        QTRY_COMPARE(m_dlg->shown().size(), 1);
        QVERIFY(m_dlg->shown().first().text.startsWith(
            QStringLiteral("Would you like to email these results to customer service at ")));
    }

    // A time-out part way: what the station answered before may be kept, marked where the report stops; with
    // no answer yet there is nothing to keep and only the failure is told.
    void kyrexTimeoutKeepsWhatCame_data()
    {
        // silentStep is the command the station leaves unanswered; keep is the user's answer to
        // the question whether to keep the part so far. In the last row that question is not
        // expected at all, so keep = false there only selects the checks for nothing saved.
        QTest::addColumn<QByteArray>("silentStep");
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept") << QByteArray("!LAST") << true;
        QTest::newRow("not kept") << QByteArray("!LAST") << false;
        QTest::newRow("first command unanswered") << QByteArray("!SETUP NONDEFAULT") << false;
    }

    void kyrexTimeoutKeepsWhatCame()
    {
        QFETCH(QByteArray, silentStep);
        QFETCH(bool, keep);
        const bool answered = silentStep != "!SETUP NONDEFAULT";
        rigUp(QStringLiteral("Kyrex"), QStringLiteral("!VER"));
        auto &s = m_rig->station;
        // A silent reply makes the station take the command and send nothing back, which leaves
        // the page to run into its timeout.
        TFakeStation::Reply silent;
        silent.silent = true;
        s.addReply("!SETUP NONDEFAULT", answered ? TFakeStation::etx("!STATION NAME=Weir 4\r\n") : silent);
        s.addReply("!STATUS", TFakeStation::etx("Recording = On\r\n"));
        s.addReply("!STATUS TX", TFakeStation::etx("TX1 idle\r\n"));
        s.addReply("!LAST", silent);
        QVERIFY(openPage());
        // The second answer is for the mail question that follows a saved report. Without a save
        // only the first is used up.
        m_dlg->script({keep ? TScriptedMessageDlg::Accept : TScriptedMessageDlg::Reject, TScriptedMessageDlg::Reject});
        m_page->initiateGetFullDiagnostics();
        QTRY_VERIFY_WITH_TIMEOUT(!m_dlg->shown().isEmpty(), 15000);
        const QString question = QStringLiteral("The diagnostics report could not be completed. Keep what was "
                                                "collected so far?");
        // Compared with answered rather than simply verified: the message must end with the
        // question when something was collected, and must not when "!SETUP NONDEFAULT" itself got
        // no answer.
        QCOMPARE(m_dlg->shown().first().text.endsWith(question), answered);
        // "!TXBUF" comes right after "!LAST" in the full chain, so its absence shows that the
        // chain ends at the silent command.
        QVERIFY(!toolCommands().contains("!TXBUF"));
        if (!keep) {
            // Something that must not happen cannot be waited for, so the test gives a second
            // message or a save 300 ms to show up before it checks that there was none.
            QTest::qWait(300);
            QCOMPARE(m_dlg->shown().size(), 1);
            QCOMPARE(m_saveDialogs, 0);
            QVERIFY(!QFile::exists(savePath()));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(savePath()), 10000);
        const QString saved = readFile(savePath());
        // The note takes the place of the heading "!LAST": after "TX1 idle" comes an empty line
        // and then the sentence naming that command. The reason that follows the sentence is left
        // open here.
        QVERIFY(saved.startsWith(m_page->firmwareVersions() + "\r\n" + "\r\n!SETUP NONDEFAULT\r\n"
                                 + "!STATION NAME=Weir 4\r\n" + "\r\n!STATUS\r\n" + "Recording = On\r\n"
                                 + "\r\n!STATUS TX\r\n" + "TX1 idle\r\n" + "\r\n"
                                 + "The report is incomplete: it stops at !LAST. "));
        // The program's own part closes a shortened report just as it closes a full one.
        QVERIFY(saved.endsWith("\n" + m_page->quillmarDiagnostics() + "\n" + m_page->commCounts()));
    }

    // One command with a minute more; the text ends with the counts, no line end after them. The mail carries
    // the report exactly, whatever characters it holds.
    void getDiagAndMail()
    {
        rigUp(QStringLiteral("Quavon QV3-1"), QStringLiteral("!VER"));
        // An ampersand separates the fields of a mail address, so an unencoded name would cut the
        // subject down to "Diagnostics from station Pump ".
        m_station->reportedStationName = QStringLiteral("Pump & Co");
        // Each odd character would spoil the address if it were not encoded: "&" would end the
        // body, "#" would end the query, and "%41" would be decoded to "A", giving "100A". The
        // last two bytes before the line end are one UTF-8 character.
        const QByteArray reply = "A & B # 100%41 + 1 = 2 \xC3\xBC\r\n";
        m_rig->station.addReply("!GET DIAG", TFakeStation::etx(reply));
        QVERIFY(openPage());
        TMailCatcher catcher;
        // Sends every mailto address opened through QDesktopServices to the catcher, so no mail
        // program starts.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        m_dlg->script({TScriptedMessageDlg::Accept});
        m_page->initiateGetFullDiagnostics();
        QTRY_COMPARE_WITH_TIMEOUT(catcher.urls.size(), 1, 10000);
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(toolCommands(), QList<QByteArray>{"!GET DIAG"});
        QCOMPARE(m_timeouts.value("!GET DIAG"), TToolRig::fastTimings().responseLong + TDiagnostics::FullDiagnosticsExtraMs);
        // The reply is the first thing in the report; unlike the chain of six commands, no
        // versions and no command heading stand before it.
        const QString report = QString::fromUtf8(reply) + "\n" + m_page->quillmarDiagnostics() + "\n"
                               + m_page->commCounts();
        QCOMPARE(readFile(savePath()), report);
        const QUrl url = catcher.urls.first();
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), TDiagnosticsReport::defaultSupportEmail());
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), report);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Diagnostics from station Pump & Co"));
    }

    // A report too long for a mail address is cut, and the body names the saved file.
    void mailBodyCapped()
    {
        // 500 characters over the limit, so the cut must take place.
        const QString report(TDiagnosticsReport::MailBodyChars + 500, QLatin1Char('x'));
        const QUrl url = TDiagnosticsReport::mailUrl(QStringLiteral("a@b.example"), QStringLiteral("W"), report,
                                                     QStringLiteral("/tmp/W_diags.txt"));
        const QString body = QUrlQuery(url).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
        QVERIFY(body.contains(QStringLiteral("/tmp/W_diags.txt")));
        // The body may hold the first MailBodyChars characters plus a note. With the 500 extra
        // characters and the 200 allowed here, that note must stay under 700 characters.
        QVERIFY(body.size() < report.size() + 200);
        QVERIFY(body.endsWith(report.left(TDiagnosticsReport::MailBodyChars)));
    }

    // A file that cannot be written shows the error; no mail question follows.
    void saveFailureOffersNothing()
    {
        rigUp(QStringLiteral("Quavon QV3-1"), QStringLiteral("!VER"));
        m_rig->station.addReply("!GET DIAG", TFakeStation::etx("diag\r\n"));
        QVERIFY(openPage());
        // The folder does not exist, so opening the file for writing fails. This replaces the good
        // path set by init().
        m_savePaths = QStringList{TFolders::tempDirectory() + QStringLiteral("/no/such/folder/report.txt")};
        m_page->initiateGetFullDiagnostics();
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 10000);
        QCOMPARE(m_dlg->shown().first().text,
                 QStringLiteral("An error occurred saving the file. Is the destination write-protected?"));
        QTest::qWait(300);
        QCOMPARE(m_dlg->shown().size(), 1);
    }

    void mrvRoad_data()
    {
        QTest::addColumn<int>("ipTransmissions");
        QTest::addColumn<bool>("dataFile");
        // The two columns vary separately: the first sets how many transmission sections the
        // report gets, the second whether the downloaded data file exists.
        QTest::newRow("no IP transmission") << 0 << true;
        QTest::newRow("one") << 1 << true;
        QTest::newRow("two") << 2 << true;
        QTest::newRow("data file missing") << 0 << false;
    }
    void mrvRoad()
    {
        QFETCH(int, ipTransmissions);
        QFETCH(bool, dataFile);
        rigUp(QStringLiteral("Plovex lumeDax 1000"), QStringLiteral("!system info"));
        // The program's event log, which the report copies last.
        TEventLogWriter eventLog;
        const QString logDir = TFolders::tempDirectory() + QStringLiteral("/log");
        QDir().mkpath(logDir);
        // Opened before the report starts, so that lines logged during the run are in the file
        // when the report copies it.
        eventLog.open(logDir);
        m_station->ipTransmissions = ipTransmissions;
        TFakeTwoDayDownloader::writeData = dataFile;
        m_rig->station.addReply("!diagnosis read all", TFakeStation::etx("modem ok\r\n"));
        // The logger numbers its IP transmissions from 1.
        m_rig->station.addReply("!communication ipcomm result 1", TFakeStation::etx("TX1 sent\r\n"));
        // Both results are on offer in every row; the command list below shows that only as many
        // as the station counts are asked for.
        m_rig->station.addReply("!communication ipcomm result 2", TFakeStation::etx("TX2 sent\r\n"));
        QVERIFY(openPage());
        // No answers are scripted, because the report is on disk before the question about the
        // setup appears and this test looks no further than the file.
        m_page->initiateGetFullDiagnostics();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(savePath()), 10000);
        // With two transmissions the list is "!diagnosis read all", then result 1, then result 2;
        // with none it is the first command alone.
        QList<QByteArray> expected{"!diagnosis read all"};
        for (int n = 1; n <= ipTransmissions; ++n)
            expected << QByteArray("!communication ipcomm result ") + QByteArray::number(n);
        QCOMPARE(toolCommands(), expected);
        const QString saved = readFile(savePath());
        // Every section heading is this line of 80 signs, the title, and the same line again.
        const QString rule(80, QLatin1Char('='));
        QVERIFY(saved.startsWith(rule + "\nLogger Diagnostics\n" + rule + "\nmodem ok\r\n\n"));
        // Each section holds the result of its own transmission.
        QCOMPARE(saved.contains(QStringLiteral("Last Transmission TX 1\n") + rule + "\nTX1 sent"), ipTransmissions >= 1);
        QCOMPARE(saved.contains(QStringLiteral("Last Transmission TX 2\n") + rule + "\nTX2 sent"), ipTransmissions >= 2);
        // Without the data file the whole section is left out, heading included, while the
        // sections checked below still follow.
        QCOMPARE(saved.contains(QStringLiteral("\nRecent Data\n")), dataFile);
        QVERIFY(saved.contains(QStringLiteral("\nRecent Logger Events\n") + rule + "\n2024/03/05 13:00:00,Power on"));
        QVERIFY(saved.contains(QStringLiteral("\nQuillmar Version and Counts\n")));
        QVERIFY(saved.contains(QStringLiteral("\nRecent Quillmar Events\n")));
        // A missing file is told in the same report's copy of the event log.
        const QString events = saved.mid(saved.indexOf(QStringLiteral("\nRecent Quillmar Events\n")));
        // Only the text from the last heading on is searched, so the message counts only if it
        // came in through the event log.
        QCOMPARE(events.contains(QStringLiteral("Unable to open last two days download data for full diagnostics.")),
                 !dataFile);
    }

    // The setup goes to a second file: after the report is saved the user is asked whether to include it for
    // support, before any question about the setup itself; "No" writes nothing more.
    void mrvAsksBeforeSavingTheSetup_data()
    {
        QTest::addColumn<bool>("include");
        QTest::newRow("setup included") << true;
        QTest::newRow("report only") << false;
    }

    void mrvAsksBeforeSavingTheSetup()
    {
        QFETCH(bool, include);
        rigUp(QStringLiteral("Plovex lumeDax 1000"), QStringLiteral("!system info"));
        m_rig->station.addReply("!diagnosis read all", TFakeStation::etx("modem ok\r\n"));
        QVERIFY(openPage());
        const QString setupPath = TFolders::tempDirectory() + QStringLiteral("/setup.bin");
        // init() removes the report file but not this one, and the row before may have written it.
        QFile::remove(setupPath);
        m_savePaths << setupPath;
        m_page->initiateGetFullDiagnostics();
        // With nothing scripted the message stays open, which lets the test look at the state
        // while the user is still being asked; answer() then lets the page go on.
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->shown().size(), 1, 10000);
        QVERIFY(QFile::exists(savePath()));
        QCOMPARE(m_dlg->shown().first().text,
                 QStringLiteral("The diagnostics were saved to %1.\n\nSupport usually needs the station's setup as "
                                "well. Save the setup to a second file for support?")
                     .arg(QDir::toNativeSeparators(savePath())));
        // The second save dialog must wait for the answer, so at this point only the one for the
        // report has been shown.
        QCOMPARE(m_saveDialogs, 1);
        m_dlg->answer(include ? TScriptedMessageDlg::Accept : TScriptedMessageDlg::Reject);
        if (include) {
            QTRY_VERIFY(QFile::exists(setupPath));
            QCOMPARE(m_saveDialogs, 2);
        } else {
            QTest::qWait(300);
            QCOMPARE(m_saveDialogs, 1);
            QVERIFY(!QFile::exists(setupPath));
        }
    }

    // A failed two-day download: the logger's diagnostics came already and may be kept, with the program's part
    // and its event log, marked where the report stops.
    void mrvDownloadErrorKeepsWhatCame()
    {
        rigUp(QStringLiteral("Plovex lumeDax 1000"), QStringLiteral("!system info"));
        TEventLogWriter eventLog;
        const QString logDir = TFolders::tempDirectory() + QStringLiteral("/log");
        QDir().mkpath(logDir);
        eventLog.open(logDir);
        TFakeTwoDayDownloader::failure = QStringLiteral("Download failed");
        m_rig->station.addReply("!diagnosis read all", TFakeStation::etx("modem ok\r\n"));
        QVERIFY(openPage());
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Reject}); // keep it; no setup file
        m_page->initiateGetFullDiagnostics();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(savePath()), 10000);
        QCOMPARE(m_dlg->shown().first().text,
                 QStringLiteral("Download failed\n\nThe diagnostics report could not be completed. Keep what was "
                                "collected so far?"));
        const QString saved = readFile(savePath());
        const QString rule(80, QLatin1Char('='));
        QVERIFY(saved.startsWith(rule + "\nLogger Diagnostics\n" + rule + "\nmodem ok\r\n\n"));
        // The note sits under the heading of the program's part and names the section that could
        // not be made, followed by the downloader's own message.
        QVERIFY(saved.contains(QStringLiteral("\nQuillmar Version and Counts\n") + rule
                               + "\nThe report is incomplete: it stops at Recent Data. Download failed\n"));
        // The data file does exist here, so its absence from the report shows that files of a
        // failed download are not copied.
        QVERIFY(!saved.contains(QStringLiteral("\nRecent Data\n")));
        QVERIFY(saved.contains(QStringLiteral("\nRecent Quillmar Events\n")));
    }

    // Files are copied whole, whatever their size, a character cut by the reading pieces included, and only up
    // to a NUL; the saved bytes keep every line end and mask every secret value, also inside a log line.
    void fileCopyAndMasking()
    {
        const QString path = TFolders::tempDirectory() + QStringLiteral("/piece.txt");
        // The two-byte character that follows starts at offset 65535. Read in pieces of 65536
        // bytes, its first byte ends one piece and its second begins the next, so decoding each
        // piece by itself would damage it.
        QByteArray bytes(65535, 'a');
        bytes += "\xC3\xBC\r\nend\n";
        // The length has to be given: without it the constructor would stop at the leading NUL and
        // add nothing.
        const QByteArray withNul = bytes + QByteArray("\0tail", 5);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(withNul);
        // Closing writes out what is still buffered; appendFile() opens the file by its path and
        // would otherwise read too little.
        f.close();
        QString report = QStringLiteral("head\n");
        // The text is added behind what the report already holds: the heading, the file up to the
        // NUL, and one line end more.
        QVERIFY(TDiagnosticsReport::appendFile(path, QStringLiteral("Title"), report));
        QCOMPARE(report, QStringLiteral("head\n") + TDiagnosticsReport::banner(QStringLiteral("Title"))
                             + QString::fromUtf8(bytes) + QStringLiteral("\n"));
        // A file that cannot be opened must leave the report as it was, without even a heading for
        // the section.
        QString untouched = report;
        QVERIFY(!TDiagnosticsReport::appendFile(path + QStringLiteral(".missing"), QStringLiteral("T"), untouched));
        QCOMPARE(untouched, report);

        // Mixes "\r\n" with "\n", puts the secret in quotes in the middle of a log line, and ends
        // without a line end, so any tidying up of the text would show.
        const QString text = QStringLiteral("!STATION NAME=Weir\r\n2024/03/05 14:00:00: Sending command: "
                                            "\"!SERVER PASSWORD=s3cret\"\n\r\nplain = text\n\u00fc");
        const QByteArray saved = TDiagnosticsReport::maskedUtf8(text);
        QVERIFY(!saved.contains("s3cret"));
        // The two ways of masking must agree byte for byte, since one yields the text and the
        // other the bytes to save.
        QCOMPARE(saved, TDiagnosticsReport::masked(text).toUtf8());
        QVERIFY(saved.startsWith("!STATION NAME=Weir\r\n"));
        QVERIFY(saved.endsWith("plain = text\n\xC3\xBC"));
    }
};

// The moc file included after this holds the code for the Q_OBJECT classes above. It has to stay
// below them, because it needs their full definitions.
QUILLMAR_TEST_MAIN(TestTDiagnosticsReport)
#include "tst_tdiagnosticsreport.moc"
