/*
 * Exercises the desktop share layer on real files while everything that would leave the process is
 * replaced: URL handlers catch opened links, a scripted message box answers questions, and a
 * subclass answers the file dialog. Most tests lay out files, make one or more calls on the share
 * object, then check the resulting files, the signals and what was caught. The caught URLs,
 * documents folder and inboxes are wiped before every test, but the temporary folder is not, so
 * tests use file names of their own there.
 */
#include "ttestenv.h"

#include "tfolders.h"
#include "tdesktopshareutils.h"
#include "tusermessage.h"
#include "tplatforminfo.h"
#include "tscriptedusermessage.h"
#include "tshareutils.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// Catches the URLs the share layer hands to the desktop instead of starting other programs.
class TUrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Kept in order of arrival; tests check the exact count before taking the first entry.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name as a string, so it must stay a slot called handle
    // that takes one QUrl.
    void handle(const QUrl &url) { urls << url; }
};

// The desktop share services with their file dialog answered by the test.
class TTestShareUtils : public TDesktopShareUtils
{
public:
    // The path the dialog returns as the user's choice; a null string stands for a cancelled
    // dialog.
    QString nextChoice;
    // Zero at the end of a test proves that the inbox alone settled the request.
    int dialogs = 0;
    using TDesktopShareUtils::TDesktopShareUtils;

protected:
    // The answer is not used up: nextChoice serves every dialog until the test changes it.
    QString askOpenFileName(const QString &, const QString &, const QString &) override
    {
        ++dialogs;
        return nextChoice;
    }
};

// Qt Test runs the private slots in declaration order and calls init() before each test and each
// data row.
class TestTShareUtils : public QObject
{
    Q_OBJECT

private:
    // The URL handlers point at this object, so they are unset in cleanupTestCase() while it still
    // exists.
    TUrlCatcher m_catcher;

    // Creates missing parent folders, which matters because init() deletes the inboxes, and
    // replaces old content. The file is closed on return, so the share code sees all of it. A
    // failed open marks the test as failed but returns only from this helper.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // A missing file and an empty one both give an empty array, so callers compare with content
    // that is not empty.
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "handle");
        QDesktopServices::setUrlHandler(QStringLiteral("sms"), &m_catcher, "handle");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("sms"));
    }

    void init()
    {
        m_catcher.urls.clear();
        // Deletes the folder with all its content, so TFolders must already point to a place the
        // tests may lose. Inbox leftovers would be offered as candidates: z.txt and a.TXT from the
        // scan test would add questions to the next one.
        QDir(TFolders::platformDocumentsDirectory()).removeRecursively();
        for (const QString &inbox : TDesktopShareUtils::inboxFolders())
            QDir(inbox).removeRecursively();
    }

    void sharedFileLandsInSharedFolder()
    {
        const QString source = TFolders::tempDirectory() + QStringLiteral("/log.csv");
        writeFile(source, "a;b\n1;2\n");
        TShareUtils share;
        share.shareFile(source);
        auto *desktop = qobject_cast<TDesktopShareUtils *>(share.platform());
        QVERIFY(desktop);
        const QString copy = TDesktopShareUtils::sharedFolder() + QStringLiteral("/log.csv");
        QCOMPARE(desktop->lastSharedCopy(), copy);
        QCOMPARE(readFile(copy), QByteArray("a;b\n1;2\n"));
        // One share opens one URL, the folder and not the file. This is checked before the later
        // shares, which may add URLs of their own.
        QCOMPARE(m_catcher.urls.size(), 1);
        QCOMPARE(m_catcher.urls.first(), QUrl::fromLocalFile(TDesktopShareUtils::sharedFolder()));

        // Sharing the same content again reuses the copy; other content under that name keeps the first one.
        share.shareFile(source);
        QCOMPARE(desktop->lastSharedCopy(), copy);
        // The source now differs from the shared log.csv, so the next copy takes the free name
        // log_01.csv and the first copy keeps its old bytes.
        writeFile(source, "other\n");
        share.shareFile(source);
        QCOMPARE(desktop->lastSharedCopy(), TDesktopShareUtils::sharedFolder() + QStringLiteral("/log_01.csv"));
        QCOMPARE(readFile(copy), QByteArray("a;b\n1;2\n"));
    }

    void sharingMissingFileSaysSo()
    {
        // The box is never passed to the share object: it only has to exist before the call to
        // receive the messages.
        TScriptedUserMessage dlg;
        TShareUtils share;
        share.shareFile(TFolders::tempDirectory() + QStringLiteral("/gone.csv"));
        QCOMPARE(dlg.shown().size(), 1);
        QCOMPARE(dlg.shown().first().icon, int(TUserMessage::ErrorIcon));
        QVERIFY(m_catcher.urls.isEmpty());
    }

    void inboxScanOffersDocumentsInboxFirst()
    {
        const QStringList inboxes = TDesktopShareUtils::inboxFolders();
        // Written first and first by name, so only the order of the folders can put z.txt ahead of
        // it. Its upper-case suffix must still match txt.
        writeFile(inboxes.at(1) + QStringLiteral("/a.TXT"), "temp inbox");
        writeFile(inboxes.at(0) + QStringLiteral("/z.txt"), "documents inbox");
        writeFile(inboxes.at(0) + QStringLiteral("/b.bin"), "other extension");
        writeFile(inboxes.at(0) + QStringLiteral("/.hidden.txt"), "hidden");
        const QStringList candidates = TDesktopShareUtils::inboxCandidates(QStringLiteral("txt"));
        QCOMPARE(candidates.size(), 2);
        QVERIFY(candidates.at(0).endsWith(QStringLiteral("/z.txt")));
        QVERIFY(candidates.at(1).endsWith(QStringLiteral("/a.TXT")));
    }

    void noDeletesAndOffersNextYesImports()
    {
        const QStringList inboxes = TDesktopShareUtils::inboxFolders();
        writeFile(inboxes.at(0) + QStringLiteral("/first.txt"), "first");
        writeFile(inboxes.at(1) + QStringLiteral("/second.TXT"), "second");
        TScriptedUserMessage dlg;
        // Answers are used in order: the first question is rejected, which deletes first.txt, and
        // the second is accepted.
        dlg.script({TScriptedUserMessage::Reject, TScriptedUserMessage::Accept});
        TTestShareUtils share;
        QSignalSpy ready(&share, &TPlatformShareUtils::imageReady);
        const QString target = TFolders::tempDirectory() + QStringLiteral("/setup");
        share.selectFile(target, QStringLiteral("txt"), QString());
        // Runs the event loop until the import signals, since the answers are not handled within
        // selectFile().
        QTRY_COMPARE(ready.size(), 1);
        QCOMPARE(dlg.shown().size(), 2);
        QCOMPARE(dlg.shown().at(0).text, QStringLiteral("Import from first.txt?"));
        QCOMPARE(dlg.shown().at(1).text, QStringLiteral("Import from second.TXT?"));
        // The target is given without a suffix; the one of the chosen file is added as spelled, so
        // setup becomes setup.TXT although txt was asked for.
        QCOMPARE(ready.first().first().toString(), target + QStringLiteral(".TXT"));
        QCOMPARE(readFile(target + QStringLiteral(".TXT")), QByteArray("second"));
        // Both files are gone: one deleted on refusal, the other taken away by the import.
        QVERIFY(TDesktopShareUtils::inboxCandidates(QStringLiteral("txt")).isEmpty());
        QCOMPARE(share.dialogs, 0);
    }

    void existingDestinationKeepsInboxFile()
    {
        const QString inboxFile = TDesktopShareUtils::inboxFolders().at(0) + QStringLiteral("/s.txt");
        writeFile(inboxFile, "new");
        const QString target = TFolders::tempDirectory() + QStringLiteral("/taken");
        writeFile(target + QStringLiteral(".txt"), "old");
        TScriptedUserMessage dlg;
        dlg.script({TScriptedUserMessage::Accept});
        TTestShareUtils share;
        QSignalSpy ready(&share, &TPlatformShareUtils::imageReady);
        share.selectFile(target, QStringLiteral("txt"), QString());
        QTRY_VERIFY(!dlg.isVisible());
        // Leaves time for a late signal; a count of zero taken at once could pass before the
        // import had run.
        QTest::qWait(50);
        QCOMPARE(ready.size(), 0);
        QVERIFY(QFile::exists(inboxFile));
        QCOMPARE(readFile(target + QStringLiteral(".txt")), QByteArray("old"));
    }

    void emptyInboxFallsBackToFileDialog()
    {
        const QString picked = TFolders::tempDirectory() + QStringLiteral("/picked.kvz");
        writeFile(picked, "db");
        TTestShareUtils share;
        QSignalSpy ready(&share, &TPlatformShareUtils::imageReady);
        const QString target = TFolders::tempDirectory() + QStringLiteral("/import");
        share.nextChoice = QString(); // cancelled: nothing
        share.selectFile(target, QStringLiteral("kvz"), QString());
        // With no inbox candidate the dialog path finishes inside the call, so the count can be
        // checked without waiting.
        QCOMPARE(ready.size(), 0);
        share.nextChoice = picked;
        share.selectFile(target, QStringLiteral("kvz"), QString());
        QCOMPARE(ready.size(), 1);
        QCOMPARE(readFile(target + QStringLiteral(".kvz")), QByteArray("db"));
        QVERIFY(QFile::exists(picked)); // a file picked from a folder is the user's: it stays
    }

    void failedImageCopyIsReportedNotAnnounced()
    {
        TScriptedUserMessage dlg;
        TTestShareUtils share;
        QSignalSpy ready(&share, &TPlatformShareUtils::imageReady);
        const QString target = TFolders::tempDirectory() + QStringLiteral("/no/such/folder/pic");
        // The choice is not empty, so this is a failed copy and not a cancelled dialog: neither
        // the source nor the target folder exists.
        share.nextChoice = TFolders::tempDirectory() + QStringLiteral("/missing.jpg");
        share.selectImage(target);
        QCOMPARE(ready.size(), 0);
        QCOMPARE(dlg.shown().size(), 1);
        QCOMPARE(dlg.shown().first().icon, int(TUserMessage::ErrorIcon));

        const QString image = TFolders::tempDirectory() + QStringLiteral("/photo.JPG");
        writeFile(image, "jpeg");
        // Answers the error from the failed copy before the second pick starts.
        dlg.answer(TScriptedUserMessage::Accept);
        const QString good = TFolders::tempDirectory() + QStringLiteral("/pic");
        share.nextChoice = image;
        share.selectImage(good);
        QCOMPARE(ready.size(), 1);
        QCOMPARE(ready.first().first().toString(), good + QStringLiteral(".JPG"));
    }

    void textMessageBodyIsEncoded_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("one word") << "Hello" << "sms:+15551234&body=Hello";
        QTest::newRow("blanks") << "two words" << "sms:+15551234&body=two%20words";
        // Left as they are, # would start a fragment, & another field and % an escape; they become
        // %23, %26 and %25.
        QTest::newRow("reserved") << "#1 & 50%" << "sms:+15551234&body=%231%20%26%2050%25";
        QTest::newRow("line break") << "a\nb" << "sms:+15551234&body=a%0Ab";
    }

    void textMessageBodyIsEncoded()
    {
        QFETCH(QString, message);
        QFETCH(QString, encoded);
        TShareUtils share;
        share.sendTextMessage(QStringLiteral("+15551234"), message);
        QCOMPARE(m_catcher.urls.size(), 1);
        // Full encoding is needed because the default form of toString() may show escapes such as
        // %20 decoded.
        QCOMPARE(m_catcher.urls.first().toString(QUrl::FullyEncoded), encoded);
        // The body decodes back to what was typed.
        const QString full = m_catcher.urls.first().toString(QUrl::FullyEncoded);
        // Skips the five characters of "body=": in the first row it is found at 14, so the text is
        // taken from 19, "Hello".
        QCOMPARE(QUrl::fromPercentEncoding(full.mid(full.indexOf(QLatin1String("body=")) + 5).toLatin1()), message);
    }

    void sharedTextGoesToClipboard()
    {
        TScriptedUserMessage dlg;
        TShareUtils share;
        share.share(QStringLiteral("Station report"), QUrl(QStringLiteral("https://example.org/r?id=1")));
        // Text and link are joined by a line break, and a message tells the user about it.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Station report\nhttps://example.org/r?id=1"));
        QCOMPARE(dlg.shown().size(), 1);
        QCOMPARE(dlg.shown().first().icon, int(TUserMessage::InformationIcon));
    }

    void captureIsNotOffered()
    {
        TScriptedUserMessage dlg;
        TShareUtils share;
        QSignalSpy ready(&share, &TShareUtils::imageReady);
        share.captureImage(TFolders::tempDirectory() + QStringLiteral("/cam"));
        QCOMPARE(dlg.shown().size(), 1);
        QCOMPARE(dlg.shown().first().text,
                 QStringLiteral("Sorry, the selected feature hasn't been implemented for the current platform"));
        QCOMPARE(dlg.shown().first().icon, int(TUserMessage::WarningIcon));
        // No signal may follow the warning, since there is no picture to announce.
        QCOMPARE(ready.size(), 0);
    }

    void platformServiceDiesWithOwner()
    {
        auto *share = new TShareUtils;
        // A QPointer turns null when its object is destroyed, so it can be checked after the owner
        // is deleted.
        QPointer<TPlatformShareUtils> platform = share->platform();
        QVERIFY(platform);
        delete share;
        QVERIFY(platform.isNull());
    }

    void excludeFromBackupNeedsAFile()
    {
        const QString path = TFolders::tempDirectory() + QStringLiteral("/db.sqlite");
        // Relies on no other test creating db.sqlite in the temporary folder.
        QVERIFY(!excludeFromBackup(path));
        writeFile(path, "x");
        QVERIFY(excludeFromBackup(path));
    }

    void mobileEmulationSwitch()
    {
        TPlatformInfo::setMobileEmulationOverride(true);
        QVERIFY(TPlatformInfo::isiOS());
        QVERIFY(TPlatformInfo::isMobile());
        QVERIFY(!TPlatformInfo::isAndroid());
        // False is an override too, forcing the desktop answers; only the clear call below ends
        // the override, which is shared by the whole process.
        TPlatformInfo::setMobileEmulationOverride(false);
        QVERIFY(!TPlatformInfo::isiOS());
        QVERIFY(!TPlatformInfo::isMobile());
        TPlatformInfo::clearMobileEmulationOverride();
    }
};

// The classes with Q_OBJECT are defined in this source file, so the moc output is included after
// them.
QUILLMAR_TEST_MAIN(TestTShareUtils)
#include "tst_tshareutils.moc"
