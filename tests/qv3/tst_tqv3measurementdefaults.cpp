/*
 * Applies edits that concern a whole measurement and checks that three places stay in step: the
 * setup store, the sensor metadata with its table row, and the picture files in the assets folder.
 * The editor's setters and its reset work on the measurement selected on the page, while swap,
 * shift and copy take indexes. Indexes start at 0 and store keys at 1, so index 2 is M3. Tests
 * place small files in the folder, hand their names to the editor and then look at which files are
 * left.
 */
#include "ttestenv.h"

#include "tqv3editorrig.h"

#include "tappcontext.h"
#include "tassetfiles.h"
#include "tdbtransaction.h"
#include "tnondefaultsdeviceview.h"
#include "tqv3.h"
#include "ttestqv3page.h"
#include "ttestqv3editor.h"
#include "tqv3measurements.h"
#include "tteststationrecord.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QtTest>

#include <memory>

namespace {



// Returns the bare file name, the form in which the metadata refers to a picture, or an empty
// string if the file cannot be opened. The file is closed on return, so its content is on disk
// before the editor sees it.
QString makeAsset(const QString &name)
{
    QFile f(TAssetFiles::directory() + QLatin1Char('/') + name);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("picture");
    return name;
}

bool assetExists(const QString &name)
{
    return QFile::exists(TAssetFiles::directory() + QLatin1Char('/') + name);
}

} // namespace

// Whole measurements: the reset to the QV3 defaults with its metadata and pictures, and swap, shift and copy with
// the references of wind measurements and the signals the page relies on.
class TestTQV3MeasurementDefaults : public QObject, public TQV3EditorRig
{
    Q_OBJECT

    QString value(const QString &key) const { return store()->value(key); }

private slots:
    void init() { open(QStringLiteral("Quavon QV3-1")); }

    void cleanup()
    {
        close();
    }

    void resetToDefaults()
    {
        // Replaces the station that init() opened, because the check of "M3 TX DATA CONTENT4"
        // below needs a fourth slot.
        open(QStringLiteral("Quavon QV3-SDI"), 820, 2838); // four transmission slots
        m_page->onSelectMeasurement(2);
        // Every value set here for M3 differs from the default expected below, so a field the
        // reset leaves out is noticed. The M4 label is the counterpart: it must survive.
        m_editor->setMeasurementEnabled(true);
        m_editor->setMeasurementLabel(QStringLiteral("Stage"));
        m_editor->setMeasurementType(QStringLiteral("Modbus"));
        m_editor->setInterval(QStringLiteral("00:01:00"));
        store()->setValue(QStringLiteral("M3 TX DATA CONTENT2"), QStringLiteral("Exclude"));
        store()->setValue(QStringLiteral("M4 LABEL"), QStringLiteral("Other"));
        m_editor->setManufacturer(QStringLiteral("Acme"));
        const QString icon = makeAsset(QStringLiteral("1700000000001"));
        m_editor->setIconSource(icon);
        // This picture is a built-in resource, not a file in the assets folder, so only the icon
        // leaves a file for the reset to delete.
        m_editor->setImageSource(QStringLiteral("qrc:/Images/QV3.jpg"));

        // Both signals write into one list, which keeps their order relative to each other. They
        // are connected after the edits above, so only the reset is recorded; a true flag appears
        // as "setupChanged(1)".
        QStringList events;
        connect(m_editor.get(), &TQV3Measurements::setupChanged, this,
                [&events](bool meta) { events << QStringLiteral("setupChanged(%1)").arg(meta); });
        connect(m_editor.get(), &TQV3Measurements::detailChanged, this, [&events] { events << "detailChanged"; });
        m_editor->setMeasurementToDefaults();

        QCOMPARE(value("M3 LABEL"), QStringLiteral("Sense3"));
        QCOMPARE(value("M3 MEAS TYPE"), QStringLiteral("SDI-12"));
        QCOMPARE(value("M3 MEAS INTERVAL"), QStringLiteral("00:15:00"));
        QCOMPARE(value("M3 ACTIVE").toUpper(), QStringLiteral("OFF"));
        // The default depends on the slot: the second one gets "Last", while the first and fourth
        // get "All Logged".
        QCOMPARE(value("M3 TX DATA CONTENT2"), QStringLiteral("Last"));
        QCOMPARE(value("M3 TX DATA CONTENT1"), QStringLiteral("All Logged"));
        QCOMPARE(value("M3 TX DATA CONTENT4"), QStringLiteral("All Logged"));
        // The station holds the defaults: nothing of M3 stays pending; M4 keeps its change.
        QCOMPARE(changes(), QStringList{"!M4 LABEL=Other"});
        // detailChanged has to come last, so that a page reading its fields again on that signal
        // finds the finished defaults.
        QCOMPARE(events.last(), QStringLiteral("detailChanged"));
        QVERIFY(events.contains(QStringLiteral("setupChanged(1)")));

        QVERIFY(!assetExists(icon));
        QVERIFY(m_editor->isIconSourceDefault());
        QVERIFY(m_editor->isImageSourceDefault());
        QCOMPARE(m_editor->manufacturer(), QString());
        TSensorMetaData row;
        // The row itself has to be gone from the table; a row with emptied fields would still
        // load.
        QVERIFY(!TSensorMetaData::loadFromTable(2, row));
    }

    // A reset inside a larger change (applying a template is one) that is rolled back leaves the record naming
    // its pictures again, so the files must still be there; once the change is stored they are gone.
    void resetDeletesPicturesOnlyOnceStored_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored") << true;
        QTest::newRow("rolled back") << false;
    }

    void resetDeletesPicturesOnlyOnceStored()
    {
        QFETCH(bool, stored);
        const QString icon = makeAsset(QStringLiteral("1700000000007"));
        const QString diagram = makeAsset(QStringLiteral("1700000000008.pdf"));
        m_editor->setIconSource(icon);
        m_editor->setWiringDiagramSource(diagram);
        {
            // The editor's own database work happens inside this outer transaction. Leaving the
            // block without commit() rolls everything back, which is what the second row tests.
            TDbTransaction change(QSqlDatabase::database(QStringLiteral("Stations")));
            m_editor->setMeasurementToDefaults();
            // Holds for both rows: right after the reset the files must still exist, because the
            // outcome of the outer change is not yet known.
            QVERIFY(assetExists(icon));
            QVERIFY(assetExists(diagram));
            if (stored)
                QVERIFY(change.commit());
        }
        // Checked after the block, when the transaction has ended. With a commit both files and
        // the metadata row are gone; after a rollback all of them remain and the row names the
        // icon again.
        QCOMPARE(assetExists(icon), !stored);
        QCOMPARE(assetExists(diagram), !stored);
        TSensorMetaData row;
        QCOMPARE(TSensorMetaData::loadFromTable(0, row), !stored);
        if (!stored)
            QCOMPARE(row.iconSource, icon);
    }

    // A stored name that is not a bare file name of the assets folder counts as no custom file: nothing outside
    // the folder is deleted.
    void resetTouchesNothingOutsideTheAssets()
    {
        const QString outside = QDir(TAssetFiles::directory()).absoluteFilePath(QStringLiteral("../Stations.sqlite"));
        {
            // Append creates the file if it is missing but does not truncate one that is already
            // there.
            QFile f(outside);
            QVERIFY(f.open(QIODevice::Append));
        }
        // Written straight into the metadata, past the editor's setters, so that the reset meets a
        // name that leads out of the folder.
        m_page->qv3()->sensorMetaData[0].iconSource = QStringLiteral("../Stations.sqlite");
        m_editor->setMeasurementToDefaults();
        QVERIFY(QFile::exists(outside));
        QVERIFY(m_editor->isIconSourceDefault());
    }

    // The second file belongs to no measurement. It must stay, which shows that the editor deletes
    // the one named file and does not sweep the folder.
    void useDefaultDeletesOnlyTheCustomFile()
    {
        const QString image = makeAsset(QStringLiteral("1700000000002"));
        const QString other = makeAsset(QStringLiteral("1700000000003"));
        m_editor->setImageSource(image);
        QVERIFY(!m_editor->isImageSourceDefault());
        m_editor->useDefaultSensorImage();
        QVERIFY(m_editor->isImageSourceDefault());
        QVERIFY(!assetExists(image));
        QVERIFY(assetExists(other));
        QCOMPARE(m_editor->imageSource(), m_page->qv3()->getDefaultImageSource(0));
    }

    // An icon chosen twice leaves one file; a file from elsewhere is copied in; a missing one changes nothing.
    void adoptedPicturesKeepOneFile()
    {
        // setSensorIcon() takes a full path, unlike setIconSource(). A file that already lies in
        // the assets folder is adopted under its own name, and the icon it replaces is deleted.
        const QString first = makeAsset(QStringLiteral("1700000000010"));
        const QString second = makeAsset(QStringLiteral("1700000000011"));
        m_editor->setSensorIcon(TAssetFiles::directory() + QLatin1Char('/') + first);
        QCOMPARE(m_page->qv3()->sensorMetaData.at(0).iconSource, first);
        m_editor->setSensorIcon(TAssetFiles::directory() + QLatin1Char('/') + second);
        QCOMPARE(m_page->qv3()->sensorMetaData.at(0).iconSource, second);
        QVERIFY(!assetExists(first));
        QVERIFY(assetExists(second));

        // A file from outside is copied under a bare name that keeps the suffix, and the user's
        // original stays where it is. The suffix matters because it decides whether the diagram
        // counts as a document.
        const QString outside = QDir(TAssetFiles::directory()).absoluteFilePath(QStringLiteral("../picked.png"));
        {
            QFile f(outside);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("png");
        }
        m_editor->setWiringDiagram(outside);
        const QString stored = m_page->qv3()->sensorMetaData.at(0).wiringDiagramSource;
        QVERIFY(TAssetFiles::isBareName(stored));
        QVERIFY(stored.endsWith(QLatin1String(".png")));
        QVERIFY(assetExists(stored));
        QVERIFY(QFile::exists(outside));
        QVERIFY(!m_editor->isWiringDiagramADocument());

        // The previous icon must not be given up before the new file is known to exist.
        m_editor->setSensorIcon(TAssetFiles::directory() + QStringLiteral("/no-such-file"));
        QCOMPARE(m_page->qv3()->sensorMetaData.at(0).iconSource, second);
    }

    // The case of the suffix does not matter, and a name without one counts as a picture.
    void documentsBySuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("document");
        QTest::newRow("pdf") << "1700000000020.PDF" << true;
        QTest::newRow("png capitals") << "1700000000021.PNG" << false;
        QTest::newRow("no suffix") << "1700000000022" << false;
    }

    void documentsBySuffix()
    {
        QFETCH(QString, name);
        m_editor->setWiringDiagramSource(makeAsset(name));
        QTEST(m_editor->isWiringDiagramADocument(), "document");
    }

    // Shifting index 0 to 3 swaps (0,1), (1,2), (2,3): the old M1 is M4, M2..M4 move up one.
    void shiftIsNeighbourSwaps()
    {
        for (int n = 1; n <= 4; ++n)
            store()->setValue(QStringLiteral("M%1 LABEL").arg(n), QStringLiteral("L%1").arg(n));
        QStringList events;
        connect(m_editor.get(), &TQV3Measurements::setupChanged, this,
                [&events](bool meta) { events << QStringLiteral("setupChanged(%1)").arg(meta); });
        // Traced on the labels, L1 L2 L3 L4 becomes L2 L1 L3 L4, then L2 L3 L1 L4, then L2 L3 L4
        // L1.
        m_editor->shiftMeasurements(0, 3);
        QCOMPARE(value("M1 LABEL"), QStringLiteral("L2"));
        QCOMPARE(value("M2 LABEL"), QStringLiteral("L3"));
        QCOMPARE(value("M3 LABEL"), QStringLiteral("L4"));
        QCOMPARE(value("M4 LABEL"), QStringLiteral("L1"));
        // Three swaps, yet only two signals: the shift reports once for the setup and once with
        // the metadata flag, not once per swap.
        QCOMPARE(events, (QStringList{"setupChanged(0)", "setupChanged(1)"}));
    }

    // Swapping M3 and M6 turns a wind measurement's speed index 3 into 6 and its direction index 6 into 3.
    void swapCarriesWindReferences()
    {
        // The stored indexes are measurement numbers starting at 1, whereas swapMeasurements()
        // counts from 0: the call with 2 and 5 swaps M3 and M6. M10 is not moved itself; only its
        // references follow.
        store()->setValue(QStringLiteral("M10 MEAS TYPE"), QStringLiteral("Wind"));
        store()->setValue(QStringLiteral("M10 SPEED INDEX"), QStringLiteral("3"));
        store()->setValue(QStringLiteral("M10 DIRECTION INDEX"), QStringLiteral("6"));
        m_editor->swapMeasurements(2, 5);
        QCOMPARE(value("M10 SPEED INDEX"), QStringLiteral("6"));
        QCOMPARE(value("M10 DIRECTION INDEX"), QStringLiteral("3"));
    }

    // Pasting onto a measurement with pictures of its own leaves none of its files behind.
    void copyReplacesTargetPictures()
    {
        const QString icon = makeAsset(QStringLiteral("1700000000030"));
        m_editor->setIconSource(icon);
        // The first icon went to M1; from here on the setters and the default checks concern M2,
        // the target of the copy.
        m_page->onSelectMeasurement(1);
        const QString targetIcon = makeAsset(QStringLiteral("1700000000031"));
        const QString targetImage = makeAsset(QStringLiteral("1700000000032"));
        m_editor->setIconSource(targetIcon);
        m_editor->setImageSource(targetImage);
        m_editor->copyMeasurement(0, 1);
        QVERIFY(!assetExists(targetIcon));
        QVERIFY(!assetExists(targetImage));
        QVERIFY(assetExists(icon));
        // The target gets a file of its own under a new name. M1 has no custom image, so the image
        // of M2 falls back to the default instead of keeping its old file.
        const QString copied = m_page->qv3()->sensorMetaData.at(1).iconSource;
        QVERIFY(copied != icon);
        QVERIFY(assetExists(copied));
        QVERIFY(m_editor->isImageSourceDefault());
    }

    // Two measurements must not share one file: resetting either of them deletes its icon, and the
    // other would then name a file that is gone. The source keeps its name, label and picture.
    void copyGivesOwnPictures()
    {
        const QString icon = makeAsset(QStringLiteral("1700000000004"));
        m_editor->setIconSource(icon);
        m_editor->setMeasurementLabel(QStringLiteral("Stage"));
        m_editor->copyMeasurement(0, 1);
        QCOMPARE(value("M2 LABEL"), QStringLiteral("Stage"));
        const QString copied = m_page->qv3()->sensorMetaData.at(1).iconSource;
        QVERIFY(!copied.isEmpty());
        QVERIFY(copied != icon);
        QVERIFY(assetExists(copied));
        QCOMPARE(m_page->qv3()->sensorMetaData.at(0).iconSource, icon);
        QCOMPARE(value("M1 LABEL"), QStringLiteral("Stage"));
    }
};

QUILLMAR_TEST_MAIN(TestTQV3MeasurementDefaults)
#include "tst_tqv3measurementdefaults.moc"
