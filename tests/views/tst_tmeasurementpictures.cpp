/*
 * Checks how TMeasurementPictures picks, adopts, replaces, deletes, shares and opens the pictures
 * of a record. A pick sends a request to the fake platform, the answer comes back as imageReady on
 * the TShareUtils object, and adopting the file writes its bare name through the Access callbacks
 * into m_record. The tests then compare the record, the files in the assets folder and the
 * requests noted by the fake. Before a test, init empties that folder and builds the objects anew.
 */
#include "ttestenv.h"

#include "tassetfiles.h"
#include "tfakeshareutils.h"
#include "tfolders.h"
#include "tmeasurementpictures.h"
#include "tscriptedmessagedlg.h"
#include "tshareutils.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtTest>

#include <memory>

using Picture = TMeasurementPictures::Picture;

// Catches what would be handed to the desktop's opener.
class TOpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it has to stay a slot
    // called "handle".
    void handle(const QUrl &url) { urls << url; }
};

// The pictures of one measurement record kept in a map, with every write counted.
struct TPictureRecord
{
    // Set to false to play an editor that has no measurement at hand.
    bool present = true;
    QHash<int, QString> fields;
    int writes = 0;

    // The callbacks hold a pointer to this object, so it must outlive the Access and must not
    // move.
    TMeasurementPictures::Access access()
    {
        TMeasurementPictures::Access a;
        a.hasRecord = [this] { return present; };
        // A picture without an entry reads as an empty name, which stands for the default picture.
        a.stored = [this](Picture which) { return fields.value(int(which)); };
        a.store = [this](Picture which, const QString &name) {
            fields[int(which)] = name;
            // Counts the writes made through the callback. Tests that fill the map directly leave
            // the count at 0.
            ++writes;
        };
        return a;
    }
};

// The shared picture handling of both measurement editors, against the real assets folder and the platform's
// picker and share sheet replaced by a fake: what is stored, which files are copied, kept and deleted.
class TestTMeasurementPictures : public QObject
{
    Q_OBJECT

    TOpenedUrls m_opened;
    std::unique_ptr<TShareUtils> m_share;
    TPictureRecord m_record;
    // Uses m_share and the callbacks into m_record, hence declared after both and destroyed before
    // them.
    std::unique_ptr<TMeasurementPictures> m_pictures;

    // Creates missing folders on the way and returns the path, so that a call can stand directly
    // as an argument. The result is empty if the file cannot be opened.
    static QString writeFile(const QString &path, const QByteArray &content = "picture")
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(content);
        return path;
    }
    static QString asset(const QString &name) { return TAssetFiles::directory() + QLatin1Char('/') + name; }
    // Sorted by name, so that the result can be compared with a fixed list.
    static QStringList assetFiles() { return QDir(TAssetFiles::directory()).entryList(QDir::Files, QDir::Name); }

private slots:
    void initTestCase()
    {
        // From here on file URLs go to m_opened and no viewer starts on the test machine. The
        // handler is global, so cleanupTestCase takes it out again.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "handle");
        TFakeShareUtils::install();
    }
    void cleanupTestCase()
    {
        TFakeShareUtils::uninstall();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void init()
    {
        QDir(TAssetFiles::directory()).removeRecursively();
        TFakeShareUtils::reset();
        m_opened.urls.clear();
        // Assigned in place: the record keeps its address, on which the callbacks made below
        // depend.
        m_record = TPictureRecord();
        m_share = std::make_unique<TShareUtils>();
        m_pictures = std::make_unique<TMeasurementPictures>(m_share.get(), m_record.access());
    }
    void cleanup()
    {
        // The pictures hold a plain pointer to the share object and therefore go first.
        m_pictures.reset();
        m_share.reset();
    }

    void pickedPictureIsAdoptedOnce_data()
    {
        QTest::addColumn<bool>("capture");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("choose") << false << "select:" << "png";
        // The picked file is a png in both rows; a captured picture is nevertheless stored as jpg.
        QTest::newRow("take picture") << true << "capture:" << "jpg";
    }
    void pickedPictureIsAdoptedOnce()
    {
        QFETCH(bool, capture);
        QFETCH(QString, request);
        QFETCH(QString, suffix);
        // The prepared file lies outside the assets folder, so the test also covers its way into
        // that folder.
        TFakeShareUtils::nextPick = writeFile(TFolders::tempDirectory() + QStringLiteral("/library/sensor.png"));
        m_pictures->pick(Picture::Image, capture, false);
        QCOMPARE(TFakeShareUtils::imageRequests.size(), 1);
        // The fake notes the kind of request followed by the target path, which has to lie in the
        // assets folder.
        QVERIFY(TFakeShareUtils::imageRequests.first().startsWith(request + TAssetFiles::directory() + '/'));
        QTRY_COMPARE(m_record.writes, 1);
        const QString stored = m_record.fields.value(int(Picture::Image));
        QVERIFY(TAssetFiles::isBareName(stored));
        QCOMPARE(QFileInfo(stored).suffix(), suffix);
        // Exactly the stored file is there, with no second copy beside it.
        QCOMPARE(assetFiles(), QStringList{stored});

        // The adoption listens no longer: a late second answer of the platform changes nothing.
        emit m_share->imageReady(writeFile(asset(QStringLiteral("late.png"))));
        QCOMPARE(m_record.writes, 1);
    }

    // Two picks are open and one answer arrives. It must go to the diagram, picked last, and leave
    // the icon untouched.
    void onlyTheLatestPickAdopts()
    {
        m_pictures->pick(Picture::Icon, false, false);
        m_pictures->pick(Picture::WiringDiagram, false, false);
        emit m_share->imageReady(writeFile(asset(QStringLiteral("1.pdf"))));
        QCOMPARE(m_record.fields.value(int(Picture::WiringDiagram)), QStringLiteral("1.pdf"));
        QVERIFY(m_record.fields.value(int(Picture::Icon)).isEmpty());
    }

    void delayedPickWaitsASecond()
    {
        m_pictures->pick(Picture::Icon, false, true);
        // Checked straight after the call, without running the event loop, so a request sent at
        // once would show here.
        QVERIFY(TFakeShareUtils::imageRequests.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(TFakeShareUtils::imageRequests.size(), 1, 5000);
    }

    void secondChoiceReplacesTheFirstFile()
    {
        m_pictures->adopt(Picture::Icon, writeFile(asset(QStringLiteral("first.png"))));
        // Adopting a new file deletes the one stored before, or replaced pictures would pile up in
        // the folder.
        m_pictures->adopt(Picture::Icon, writeFile(asset(QStringLiteral("second.png"))));
        QCOMPARE(m_record.fields.value(int(Picture::Icon)), QStringLiteral("second.png"));
        QCOMPARE(assetFiles(), QStringList{QStringLiteral("second.png")});
        // Adopting the stored file again keeps it.
        m_pictures->adopt(Picture::Icon, asset(QStringLiteral("second.png")));
        QCOMPARE(assetFiles(), QStringList{QStringLiteral("second.png")});
    }

    void fileElsewhereIsCopiedIn()
    {
        // The upper case suffix is deliberate: it must survive the copying and still be recognised
        // as a document.
        const QString outside = writeFile(TFolders::tempDirectory() + QStringLiteral("/Downloads/wiring.PDF"), "%PDF");
        m_pictures->adopt(Picture::WiringDiagram, outside);
        const QString stored = m_record.fields.value(int(Picture::WiringDiagram));
        QVERIFY(TAssetFiles::isBareName(stored));
        QVERIFY(stored.endsWith(QStringLiteral(".PDF")));
        QVERIFY(TAssetFiles::isDocument(stored));
        // The file is copied, not moved; the user's own file stays where it was.
        QVERIFY(QFile::exists(outside));
        QFile copy(asset(stored));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("%PDF"));
    }

    void missingFileIsReportedAndStoresNothing_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("message");
        QTest::newRow("icon") << int(Picture::Icon) << "An error occurred retrieving the icon. Is storage full?";
        QTest::newRow("photo") << int(Picture::Image) << "An error occurred retrieving the image. Is storage full?";
        // The diagram shares the wording of the photo; the icon has its own.
        QTest::newRow("diagram") << int(Picture::WiringDiagram)
                                 << "An error occurred retrieving the image. Is storage full?";
    }
    void missingFileIsReportedAndStoresNothing()
    {
        QFETCH(int, which);
        QFETCH(QString, message);
        TScriptedMessageDlg messages;
        messages.script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        // Put straight into the map, so the write count stays at 0 and a single write through the
        // callback would show below.
        m_record.fields[which] = QStringLiteral("kept.png");
        m_pictures->pick(Picture(which), false, false);
        emit m_share->imageReady(asset(QStringLiteral("no-such-file.png")));
        QTRY_COMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.shown().first().text, message);
        QCOMPARE(messages.shown().first().icon, int(TMessageDlg::ErrorIcon));
        QCOMPARE(m_record.writes, 0);
        // The pick still listens: a file that does arrive is adopted.
        emit m_share->imageReady(writeFile(asset(QStringLiteral("late.png"))));
        QCOMPARE(m_record.fields.value(which), QStringLiteral("late.png"));
    }

    // The stored name is cleared in each row, but a file is deleted just when the name is a plain
    // one inside the assets folder. Provider and resource addresses and paths leading out of the
    // folder must touch no file.
    void useDefaultDeletesOnlyTheOwnFile_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("own file") << "12345.jpg" << true;
        QTest::newRow("provider picture") << "image://SensorImageProvider/icon:Stage" << false;
        QTest::newRow("resource") << "qrc:/Images/Document.jpg" << false;
        QTest::newRow("outside the folder") << "../Stations.sqlite" << false;
    }
    void useDefaultDeletesOnlyTheOwnFile()
    {
        QFETCH(QString, stored);
        QFETCH(bool, deleted);
        const QString own = writeFile(asset(QStringLiteral("12345.jpg")));
        // A file really exists where "../Stations.sqlite" leads, so a deletion that followed the
        // path would be noticed.
        const QString database = writeFile(asset(QStringLiteral("../Stations.sqlite")), "SQLite format 3");
        m_record.fields[int(Picture::Image)] = stored;
        m_pictures->useDefault(Picture::Image);
        QVERIFY(m_record.fields.value(int(Picture::Image)).isEmpty());
        // The file 12345.jpg is present in all rows and may disappear in the first one alone.
        QCOMPARE(!QFile::exists(own), deleted);
        QVERIFY(QFile::exists(database));
        // It lies one level above the assets folder, where the clearing in init does not reach.
        QFile::remove(database);
    }

    // Sharing and opening follow the same rule: the name must be a plain one and the file must
    // exist. The name 56.pdf meets the first condition but not the second.
    void shareAndOpenOnlyAnExistingOwnFile_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("own file") << "55.pdf" << true;
        QTest::newRow("own file gone") << "56.pdf" << false;
        QTest::newRow("default") << "" << false;
        QTest::newRow("provider picture") << "image://SensorImageProvider/qv3WiringDiagram:Stage" << false;
        QTest::newRow("outside the folder") << "../Stations.sqlite" << false;
    }
    void shareAndOpenOnlyAnExistingOwnFile()
    {
        QFETCH(QString, stored);
        QFETCH(bool, handedOver);
        writeFile(asset(QStringLiteral("55.pdf")), "%PDF");
        // This file exists, so the last row is refused because of its path and not because the
        // file is missing.
        const QString database = writeFile(asset(QStringLiteral("../Stations.sqlite")), "SQLite format 3");
        m_record.fields[int(Picture::WiringDiagram)] = stored;
        m_pictures->share(Picture::WiringDiagram);
        m_pictures->openDiagramExternally(false);
        // The share sheet receives a plain path, the opener a file URL for the same file.
        QCOMPARE(TFakeShareUtils::shared, handedOver ? QStringList{asset(stored)} : QStringList());
        QCOMPARE(m_opened.urls, handedOver ? QList<QUrl>{QUrl::fromLocalFile(asset(stored))} : QList<QUrl>());
        QFile::remove(database);
    }

    void delayedOpenWaitsASecond()
    {
        writeFile(asset(QStringLiteral("7.pdf")), "%PDF");
        m_record.fields[int(Picture::WiringDiagram)] = QStringLiteral("7.pdf");
        m_pictures->openDiagramExternally(true);
        // Nothing may be opened inside the call itself; the URL arrives later through the event
        // loop.
        QVERIFY(m_opened.urls.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(m_opened.urls.size(), 1, 5000);
    }

    void withoutAMeasurementNothingHappens()
    {
        m_record.present = false;
        // The file is real, so the missing record is what stops the adoption. It must also
        // survive, as nothing took it over.
        const QString file = writeFile(asset(QStringLiteral("9.png")));
        m_pictures->pick(Picture::Icon, false, false);
        m_pictures->adopt(Picture::Icon, file);
        m_pictures->useDefault(Picture::Icon);
        QVERIFY(TFakeShareUtils::imageRequests.isEmpty());
        QCOMPARE(m_record.writes, 0);
        QVERIFY(QFile::exists(file));
    }
};

QUILLMAR_TEST_MAIN(TestTMeasurementPictures)
#include "tst_tmeasurementpictures.moc"
