/*
 * Runs the list operations of TStationSettingsModel against a real database file and checks that
 * what belongs to a station stays with it. Change lines and metadata rows hang on the station's
 * id, pictures are files named in its columns, and the relay password lies in a credential store.
 * addMarkedStation gives a station such marks under its own name, and verifyMarks reads them back
 * after an operation. Row 0 is the placeholder "New Station". Change lines and metadata go to the
 * current station, so setCurrentStation has to come before writing them.
 */
#include "ttestenv.h"
#include "tappsettings.h"
#include "tassetfiles.h"
#include "ttestassets.h"
#include "tchangelist.h"
#include "tconnectsettings.h"
#include "tcredentialstore.h"
#include "tmemorycredentialstore.h"
#include "tsensormetadata.h"
#include "tstationsdatabase.h"
#include "tstationsdbfixture.h"
#include "tstationsettingsmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// The station table model over a fresh stations database per test: list operations keep every station's
// pending changes, metadata rows, picture files and relay password with it.
class TestStationSettingsModel : public QObject
{
    Q_OBJECT

private:
    // Declared before the model so that the model is destroyed first, as it works on the
    // connection this object opens. cleanup keeps the same order.
    std::unique_ptr<TStationsDatabase> m_db;
    std::unique_ptr<TStationSettingsModel> m_model;

    // Asks the file through sqlite3, so a check sees what was committed and not what the model
    // keeps in memory.
    static QString scalar(const QString &sql)
    {
        return TStationsDbFixture::sqlite3(TStationsDatabase::databasePath(), sql).trimmed();
    }

    // A stored station with its own marks: a change line, a metadata row with a custom icon, a password.
    void addMarkedStation(const QString &name, int id = -1, const QString &type = QStringLiteral("Quavon QV3-1"))
    {
        // The marks are built from the name, so a mixed-up one is recognised by its content. With
        // an id of -1 the model chooses the id.
        TStationSettings s;
        s.id = id;
        s.name = name;
        s.stationType = type;
        s.imageSource = TTestAssets::create("image of " + name.toUtf8(), QStringLiteral("jpg"));
        s.pics = QStringList{TTestAssets::create("site of " + name.toUtf8(), QStringLiteral("jpg"))};
        s.connectSettings.redirPassword = QStringLiteral("pw-") + name;
        m_model->addStation(s);
        const int row = m_model->findStation(name);
        QVERIFY(row >= 0);
        // The calls below name no station and write for the current one. Without this line the
        // marks would land on whichever station was chosen before.
        m_model->setCurrentStation(row);
        TChangeList list;
        list.insert(QStringLiteral("!NAME=") + name);
        // Both calls address key 0 and fill the same row, so the station ends up with a single
        // metadata row.
        TSensorMetaData::updateTable(0, QStringLiteral("model"), name);
        TSensorMetaData::updateTable(0, QStringLiteral("iconSource"),
                                     TTestAssets::create("icon of " + name.toUtf8(), QStringLiteral("jpg")));
    }

    // Whether the station of a row still has exactly its own marks.
    void verifyMarks(int row, const QString &name)
    {
        // The id comes from the row under test, so the check follows a station whose id has
        // changed in a swap or shift.
        TStationSettings s;
        m_model->getStationSettings(row, s);
        QCOMPARE(s.name, name);
        // group_concat joins the matching rows with commas, so an extra line shows as
        // "!NAME=A,!NAME=B" and a lost one as an empty text.
        QCOMPARE(scalar(QStringLiteral("select group_concat(change) from Changes where station_id = %1;").arg(s.id)),
                 QStringLiteral("!NAME=") + name);
        QCOMPARE(scalar(QStringLiteral("select group_concat(model) from KyrexMeasurementMetaData where station_id = %1;").arg(s.id)),
                 name);
        QCOMPARE(s.connectSettings.redirPassword, QStringLiteral("pw-") + name);
        // Compared by content and not by file name, because an operation may copy a picture into a
        // new file.
        QCOMPARE(TTestAssets::read(s.imageSource), "image of " + name.toUtf8());
    }

    QStringList names() const
    {
        QStringList out;
        for (int row = 0; row < m_model->getCount(); ++row)
            out << m_model->getName(row);
        return out;
    }

private slots:
    void init()
    {
        TStationsDbFixture::resetStationsDatabase();
        QDir(TAssetFiles::directory()).removeRecursively();
        m_db.reset(new TStationsDatabase);
        // The database has to be open before a model is made. On the empty table initializeTable
        // then adds the placeholder, hence the count of 1.
        QVERIFY(m_db->openStationsDatabase());
        m_model.reset(new TStationSettingsModel);
        m_model->initializeTable();
        QCOMPARE(m_model->getCount(), 1);
    }

    void cleanup()
    {
        m_model.reset();
        m_db.reset();
        TStationsDbFixture::resetStationsDatabase();
    }

    void addStationTakesNextId()
    {
        // The ids arrive out of order. The next one is the highest plus one, 9 + 1 = 10, and not
        // the last one added plus one, which would be 7. The new station is row 4, after the
        // placeholder and these three.
        for (int id : {4, 9, 6}) {
            TStationSettings s;
            s.id = id;
            s.name = QStringLiteral("S%1").arg(id);
            m_model->addStation(s);
        }
        m_model->addStation();
        QCOMPARE(m_model->getCount(), 5);
        QCOMPARE(m_model->roleValue(4, 256).toString(), QStringLiteral("10"));
        QCOMPARE(m_model->getName(4), QStringLiteral("Kyrex"));
        QCOMPARE(m_model->roleValue(4, 258).toString(), QStringLiteral("GPRSVane"));
        QCOMPARE(m_model->getName(-1), QString());
    }

    void swapCarriesEverything()
    {
        addMarkedStation(QStringLiteral("A"), 5);
        addMarkedStation(QStringLiteral("B"), 7);
        m_model->setCurrentStation(1);
        // Ids stay with the rows while the stations change places: row 2 still has id 7, but now
        // holds A. Change lines and metadata rows therefore have to be rewritten to the other id.
        m_model->swapStations(1, 2);
        QCOMPARE(names(), (QStringList{"New Station", "B", "A"}));
        QCOMPARE(m_model->roleValue(2, 256).toString(), QStringLiteral("7"));
        verifyMarks(1, QStringLiteral("B"));
        verifyMarks(2, QStringLiteral("A"));
        // The current record follows its station to its new id and row.
        QCOMPARE(m_model->currentStation().id, 7);
        QCOMPARE(m_model->currentStation().row, 2);
        // Exchanging two ids needs a step in between, as A's rows put straight under 7 could not
        // be told from B's. No change line may remain under a negative interim id.
        QCOMPARE(scalar(QStringLiteral("select count(*) from Changes where station_id < 0;")), QStringLiteral("0"));
    }

    void swapWithStationHolding9999()
    {
        // Both are ordinary ids here. An exchange that borrowed 9999 as its interim id would mix
        // its rows with A's.
        addMarkedStation(QStringLiteral("A"), 9999);
        addMarkedStation(QStringLiteral("B"), 10000);
        m_model->swapStations(1, 2);
        verifyMarks(1, QStringLiteral("B"));
        verifyMarks(2, QStringLiteral("A"));
    }

    void shift_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        // The expected list leaves out the placeholder, so row 1 is its first entry. Moving row 1
        // to 3 takes A out, closes the gap and puts A last. A swap would give C, B, A instead.
        QTest::newRow("1 to 3") << 1 << 3 << QStringList{"B", "C", "A"};
        QTest::newRow("3 to 1") << 3 << 1 << QStringList{"C", "A", "B"};
        QTest::newRow("same") << 2 << 2 << QStringList{"A", "B", "C"};
        // The "New Station" row is never moved, nor does a station take its place.
        QTest::newRow("onto the placeholder") << 2 << 0 << QStringList{"A", "B", "C"};
        QTest::newRow("the placeholder") << 0 << 2 << QStringList{"A", "B", "C"};
    }

    void shift()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        for (const char *name : {"A", "B", "C"})
            addMarkedStation(QLatin1String(name));
        m_model->shiftStations(from, to);
        QCOMPARE(names().mid(1), order);
        // Moving one station also changes the rows of those it passes, so the marks of all three
        // are checked.
        for (int i = 0; i < 3; ++i)
            verifyMarks(i + 1, order.at(i));
    }

    void saveAsFromPlaceholderMoves()
    {
        // What is entered while the placeholder is current is stored under the placeholder's id.
        // Saving under a name has to move it to the new station.
        m_model->setCurrentStation(0);
        TChangeList().insert(QStringLiteral("!NAME=Fresh"));
        TSensorMetaData::updateTable(0, QStringLiteral("model"), QStringLiteral("Fresh"));
        TSensorMetaData::updateTable(0, QStringLiteral("iconSource"),
                                     TTestAssets::create("icon of Fresh", QStringLiteral("jpg")));
        m_model->setRedirPassword(QStringLiteral("pw-Fresh"));
        m_model->setImageSource(TTestAssets::create("image of Fresh", QStringLiteral("jpg")));
        // Taken before the save, which makes the new station the current one.
        const int placeholderId = m_model->currentStation().id;

        QSignalSpy changed(m_model.get(), &TStationSettingsModel::settingsChanged);
        m_model->saveStationAs(QStringLiteral("Fresh"));
        QVERIFY(changed.count() >= 1);
        QCOMPARE(m_model->currentStation().name, QStringLiteral("Fresh"));
        verifyMarks(1, QStringLiteral("Fresh"));
        // The placeholder is left without rows; the saved station owns a picture file of its own.
        QCOMPARE(scalar(QStringLiteral("select count(*) from Changes where station_id = %1;").arg(placeholderId)), QStringLiteral("0"));
        QVERIFY(m_model->roleValue(0, 259).toString() != m_model->roleValue(1, 259).toString());
        std::unique_ptr<QSettings> settings(TAppSettings::settings());
        QCOMPARE(settings->value(QStringLiteral("Connect/StationName")).toString(), QStringLiteral("Fresh"));
    }

    void saveAsFromStationCopies()
    {
        addMarkedStation(QStringLiteral("A"));
        m_model->setCurrentStation(1);
        // Unlike a save from the placeholder, this leaves the source its rows and makes copies.
        // The copied change line still reads "!NAME=A", so verifyMarks would not fit the copy.
        m_model->saveStationAs(QStringLiteral("A copy"));
        QCOMPARE(names(), (QStringList{"New Station", "A", "A copy"}));
        verifyMarks(1, QStringLiteral("A"));
        TStationSettings a;
        TStationSettings copy;
        m_model->getStationSettings(1, a);
        m_model->getStationSettings(2, copy);
        // Same bytes, different files: removing one station never takes the other's pictures.
        QVERIFY(a.imageSource != copy.imageSource);
        QCOMPARE(TTestAssets::read(copy.imageSource), QByteArray("image of A"));
        QVERIFY(a.pics.first() != copy.pics.first());
        const QString copiedIcon = scalar(QStringLiteral("select iconSource from KyrexMeasurementMetaData where station_id = %1;").arg(copy.id));
        const QString ownIcon = scalar(QStringLiteral("select iconSource from KyrexMeasurementMetaData where station_id = %1;").arg(a.id));
        QVERIFY(copiedIcon != ownIcon);
        QCOMPARE(TTestAssets::read(copiedIcon), QByteArray("icon of A"));
        QCOMPARE(scalar(QStringLiteral("select change from Changes where station_id = %1;").arg(copy.id)), QStringLiteral("!NAME=A"));

        // Removing the copy puts the separate files to use: its picture and icon disappear from
        // the disk, while A must still be able to read its own.
        QVERIFY(m_model->removeStation(2));
        verifyMarks(1, QStringLiteral("A"));
        QVERIFY(!QFile::exists(TAssetFiles::path(copy.imageSource)));
        QVERIFY(!QFile::exists(TAssetFiles::path(copiedIcon)));
    }

    void saveAsOntoItselfKeepsRows()
    {
        addMarkedStation(QStringLiteral("A"));
        m_model->setCurrentStation(1);
        // Source and target are the same station, so clearing the target before copying would
        // destroy the very rows to be saved. The count stays 2, the placeholder and A.
        m_model->saveStationAs(QStringLiteral("A"));
        QCOMPARE(m_model->getCount(), 2);
        verifyMarks(1, QStringLiteral("A"));
    }

    void saveAsOverOtherStationReplacesIt()
    {
        addMarkedStation(QStringLiteral("A"));
        addMarkedStation(QStringLiteral("B"));
        TStationSettings oldB;
        m_model->getStationSettings(2, oldB);
        // Read before the save, which replaces B's metadata row; afterwards the table no longer
        // leads to the old icon file.
        const QString oldIcon = scalar(QStringLiteral("select iconSource from KyrexMeasurementMetaData where station_id = %1;").arg(oldB.id));
        m_model->setCurrentStation(1);
        m_model->saveStationAs(QStringLiteral("B"));
        QCOMPARE(names(), (QStringList{"New Station", "A", "B"}));
        TStationSettings newB;
        m_model->getStationSettings(2, newB);
        // B keeps its id while what hangs on it is replaced: A's change line and password take
        // over, and B's former picture and icon files are deleted.
        QCOMPARE(newB.id, oldB.id);
        QCOMPARE(scalar(QStringLiteral("select group_concat(change) from Changes where station_id = %1;").arg(newB.id)), QStringLiteral("!NAME=A"));
        QCOMPARE(newB.connectSettings.redirPassword, QStringLiteral("pw-A"));
        QVERIFY(!QFile::exists(TAssetFiles::path(oldB.imageSource)));
        QVERIFY(!QFile::exists(TAssetFiles::path(oldIcon)));
        verifyMarks(1, QStringLiteral("A"));
    }

    void saveAsWithoutHeaderForPexarTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("header");
        QTest::newRow("3740") << "3740" << false;
        QTest::newRow("Pexar2") << "Pexar2" << false;
        QTest::newRow("QV3") << "Quavon QV3-1" << true;
    }

    void saveAsWithoutHeaderForPexarTypes()
    {
        QFETCH(QString, type);
        QFETCH(bool, header);
        TStationSettings s;
        s.name = QStringLiteral("X");
        s.stationType = type;
        // The header is switched on in the input, so a false for "3740" and "Pexar2" comes from
        // the model.
        s.includeHeader = true;
        m_model->addStation(s);
        m_model->setCurrentStation(1);
        m_model->saveStationAs(QStringLiteral("Y"));
        QCOMPARE(m_model->currentStation().includeHeader, header);
        // Role 273 gives the header flag as the text "1" or "0". Row 2 is the saved station, after
        // the placeholder and X.
        QCOMPARE(m_model->roleValue(2, 273).toString(), header ? QStringLiteral("1") : QStringLiteral("0"));
    }

    void removeAndTypeChangeDropRows_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("Pexar2") << "Pexar2";
        QTest::newRow("QV3") << "Quavon QV3-1";
        QTest::newRow("lumeDax") << "Plovex lumeDax 1000";
    }

    void removeAndTypeChangeDropRows()
    {
        QFETCH(QString, type);
        addMarkedStation(QStringLiteral("A"), -1, type);
        addMarkedStation(QStringLiteral("B"), -1, type);
        m_model->setCurrentStation(1);
        // Held by value, so the id and the old picture names remain at hand after
        // changeStationType has altered the current record.
        const TStationSettings a = m_model->currentStation();
        const QString iconA = scalar(QStringLiteral("select iconSource from KyrexMeasurementMetaData where station_id = %1;").arg(a.id));
        QVERIFY(m_model->changeStationType(QStringLiteral("Kyrex")));
        QCOMPARE(m_model->roleValue(1, 258).toString(), QStringLiteral("Kyrex"));
        QCOMPARE(m_model->roleValue(1, 259).toString(), TStationSettingsModel::defaultImageSource(QStringLiteral("Kyrex")));
        QCOMPARE(m_model->currentStation().imageSource, TStationSettingsModel::defaultImageSource(QStringLiteral("Kyrex")));
        QCOMPARE(scalar(QStringLiteral("select count(*) from Changes where station_id = %1;").arg(a.id)), QStringLiteral("0"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from KyrexMeasurementMetaData where station_id = %1;").arg(a.id)), QStringLiteral("0"));
        QVERIFY(!QFile::exists(TAssetFiles::path(iconA)));
        QVERIFY(!QFile::exists(TAssetFiles::path(a.imageSource)));
        QVERIFY(QFile::exists(TAssetFiles::path(a.pics.first()))); // site pictures belong to the place, not the type

        m_model->setCurrentStation(2);
        TStationSettings b = m_model->currentStation();
        QVERIFY(m_model->removeStation(2));
        QCOMPARE(scalar(QStringLiteral("select count(*) from Changes where station_id = %1;").arg(b.id)), QStringLiteral("0"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from KyrexMeasurementMetaData where station_id = %1;").arg(b.id)), QStringLiteral("0"));
        QVERIFY(!QFile::exists(TAssetFiles::path(b.imageSource)));
        // Here the site pictures go as well, unlike after the type change above, because the
        // station itself is gone.
        QVERIFY(!QFile::exists(TAssetFiles::path(b.pics.first())));
        QCOMPARE(TStationSettingsModel::relayPassword(b.name), QString());
        // Two rows are left, so row 5 does not exist and the call is refused.
        QVERIFY(!m_model->removeStation(5));
    }

    // Device pages write the type a station reports: that alone drops nothing of the station.
    void typeFieldWriteKeepsEverything()
    {
        addMarkedStation(QStringLiteral("A"), -1, QStringLiteral("Quavon QV3-1"));
        m_model->setCurrentStation(1);
        // setStationType writes the one field, in contrast to changeStationType, which clears
        // change lines, metadata and the picture.
        m_model->setStationType(QStringLiteral("Quavon QV3-SDI"));
        QCOMPARE(m_model->roleValue(1, 258).toString(), QStringLiteral("Quavon QV3-SDI"));
        QCOMPARE(m_model->currentStation().stationType, QStringLiteral("Quavon QV3-SDI"));
        verifyMarks(1, QStringLiteral("A"));
    }

    void placeholderIsNeverRemoved()
    {
        addMarkedStation(QStringLiteral("A"));
        m_model->setCurrentStation(0);
        // Refused while another station exists, and again below when the placeholder is the last
        // row left.
        QVERIFY(!m_model->removeStation(0));
        m_model->removeAllButFirst();
        QCOMPARE(names(), QStringList{"New Station"});
        QVERIFY(!m_model->removeStation(0));
        QCOMPARE(m_model->getCount(), 1);
    }

    // After a removal the current record is a station that exists, at the row it really has: an edit never
    // lands on the station that moved up into the removed one's row.
    void removalSelectsTheStationInItsPlace_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("nowCurrent");
        // Rows 1 to 3 hold A, B and C. Removing row 2 lets C move up into it, and C becomes
        // current. After the last row nothing can move up, so the station before it, B, is chosen.
        QTest::newRow("middle, current") << 2 << 2 << "C";
        QTest::newRow("last, current") << 3 << 3 << "B";
        QTest::newRow("another above") << 1 << 2 << "A";
        // C stays current but moves from row 3 to row 2, so the row kept in the record has to
        // change with it.
        QTest::newRow("another below") << 3 << 1 << "C";
    }

    void removalSelectsTheStationInItsPlace()
    {
        QFETCH(int, current);
        QFETCH(int, removed);
        QFETCH(QString, nowCurrent);
        for (const char *name : {"A", "B", "C"})
            addMarkedStation(QLatin1String(name));
        m_model->setCurrentStation(current);
        QSignalSpy changed(m_model.get(), &TStationSettingsModel::settingsChanged);
        QVERIFY(m_model->removeStation(removed));
        QVERIFY(changed.count() >= 1);
        QCOMPARE(m_model->currentStation().name, nowCurrent);
        QCOMPARE(m_model->getName(m_model->currentStation().row), nowCurrent);
        m_model->setNotes(QStringLiteral("edited after the removal"));
        for (int row = 1; row < m_model->getCount(); ++row) {
            const QString notes = m_model->roleValue(row, 269).toString();
            // Both sides are booleans: notes must be empty exactly where the row is not the
            // current station. This catches a lost edit as well as one written to the wrong row.
            QCOMPARE(notes.isEmpty(), m_model->getName(row) != nowCurrent);
        }
    }

    // The placeholder's name follows the language; its relay password does not depend on it. A renamed
    // station keeps its password too.
    void passwordSurvivesLanguageAndRename()
    {
        m_model->setCurrentStation(0);
        m_model->setRedirPassword(QStringLiteral("pw-new"));
        // Role 257 is the name. It is written straight into the row because setName leaves the
        // placeholder's name alone.
        QVERIFY(m_model->setRoleValue(0, 257, QStringLiteral("Neue Station"))); // as a German start would
        m_model->setCurrentStation(0);
        QCOMPARE(m_model->currentStation().connectSettings.redirPassword, QStringLiteral("pw-new"));

        addMarkedStation(QStringLiteral("A"));
        m_model->setCurrentStation(1);
        m_model->setName(QStringLiteral("A renamed"));
        // Choosing another station and coming back makes the model load the record anew, so the
        // password checked is not just a value left in memory.
        m_model->setCurrentStation(0);
        m_model->setCurrentStation(1);
        QCOMPARE(m_model->currentStation().name, QStringLiteral("A renamed"));
        QCOMPARE(m_model->currentStation().connectSettings.redirPassword, QStringLiteral("pw-A"));
    }

    void failureRollsBackWholeOperation_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("operation");
        // Each trigger refuses one kind of write within an operation. Some hit the tables that
        // hang on a station, others the Stations row itself, so the rollback is tried with the
        // failure coming from different tables.
        QTest::newRow("swap") << "BEFORE UPDATE ON Changes" << "swap";
        QTest::newRow("shift") << "BEFORE UPDATE ON KyrexMeasurementMetaData" << "shift";
        QTest::newRow("save as copy") << "BEFORE INSERT ON Changes" << "saveAs";
        QTest::newRow("save over other") << "BEFORE INSERT ON Changes" << "saveOver";
        QTest::newRow("remove") << "BEFORE DELETE ON KyrexMeasurementMetaData" << "remove";
        QTest::newRow("remove, station row refused") << "BEFORE DELETE ON Stations" << "remove";
        QTest::newRow("type change") << "BEFORE DELETE ON KyrexMeasurementMetaData" << "type";
        QTest::newRow("type change, station row refused") << "BEFORE UPDATE ON Stations" << "type";
    }

    void failureRollsBackWholeOperation()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, operation);
        for (const char *name : {"A", "B", "C"})
            addMarkedStation(QLatin1String(name));
        // Counted beforehand: a failed copy must take its new files back, and a failed removal or
        // type change must not have deleted one.
        const int files = QDir(TAssetFiles::directory()).entryList(QDir::Files).size();
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        // RAISE(ABORT) undoes the refused statement but leaves an open transaction as it is, so
        // taking back the earlier statements is up to the model.
        QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(trigger)));
        m_model->setCurrentStation(1);
        QSignalSpy told(m_model.get(), &TStationSettingsModel::errorOccurred);
        if (operation == QLatin1String("swap"))
            m_model->swapStations(1, 2);
        else if (operation == QLatin1String("shift"))
            m_model->shiftStations(1, 3);
        else if (operation == QLatin1String("saveAs"))
            m_model->saveStationAs(QStringLiteral("A2"));
        else if (operation == QLatin1String("saveOver"))
            m_model->saveStationAs(QStringLiteral("C"));
        else if (operation == QLatin1String("type"))
            QVERIFY(!m_model->changeStationType(QStringLiteral("Pexar2")));
        else
            QVERIFY(!m_model->removeStation(1));
        QVERIFY(!m_model->lastErrorText().isEmpty());
        // A failure is told once, however many steps the operation has.
        QCOMPARE(told.count(), 1);
        QVERIFY(q.exec(QStringLiteral("DROP TRIGGER refuse")));
        QCOMPARE(names(), (QStringList{"New Station", "A", "B", "C"}));
        QCOMPARE(m_model->roleValue(1, 258).toString(), QStringLiteral("Quavon QV3-1"));
        // The record in memory must agree with the table again, or the next edit would start from
        // a type that was never stored.
        QCOMPARE(m_model->currentStation().stationType, QStringLiteral("Quavon QV3-1"));
        verifyMarks(1, QStringLiteral("A"));
        verifyMarks(2, QStringLiteral("B"));
        verifyMarks(3, QStringLiteral("C"));
        QCOMPARE(QDir(TAssetFiles::directory()).entryList(QDir::Files).size(), files);
    }

    void namesWithQuotesAndSql()
    {
        // Quotes, a comment mark, a whole statement and a line break in one name: pasted into SQL
        // text unescaped, it would end the string early.
        const QString name = QStringLiteral("O'Brien\"; DROP TABLE Stations; --\nsecond line");
        addMarkedStation(name);
        QCOMPARE(m_model->findStation(name), 1);
        // The lookup is case-sensitive, so names that differ just in case are different stations.
        QCOMPARE(m_model->findStation(name.toUpper()), -1);
        verifyMarks(1, name);
        m_model->setCurrentStation(1);
        m_model->setNotes(QStringLiteral("it's ; -- fine"));
        QCOMPARE(m_model->roleValue(1, 269).toString(), QStringLiteral("it's ; -- fine"));
    }

    void typeStoredUnderOldName()
    {
        addMarkedStation(QStringLiteral("A"), -1, QStringLiteral("Kyrex"));
        m_model->setCurrentStation(1);
        m_model->setStationType(QStringLiteral("Quavon QV3-1"));
        // The table keeps "Quavon3" for what the model calls "Quavon QV3-1". Direct SQL has to use
        // the stored name, while roleValue and data translate it.
        QCOMPARE(scalar(QStringLiteral("select stationType from Stations where name = 'A';")), QStringLiteral("Quavon3"));
        QCOMPARE(m_model->roleValue(1, 258).toString(), QStringLiteral("Quavon QV3-1"));
        QCOMPARE(m_model->data(m_model->index(1, 0), 258).toString(), QStringLiteral("Quavon QV3-1"));
        // The spelling is uneven, with "Role" at the end of one name and not of the other. Code
        // that finds roles by name depends on the exact text.
        QCOMPARE(m_model->roleNames().value(281), QByteArray("dataBitsRole"));
        QCOMPARE(m_model->roleNames().value(287), QByteArray("groupFormat"));
        QVERIFY(m_model->isQuavonFamily());
    }

    void passwordNeverInTable()
    {
        addMarkedStation(QStringLiteral("A"));
        m_model->setCurrentStation(1);
        m_model->setRedirPassword(QStringLiteral("s3cret"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from Stations where redirPassword <> '';")), QStringLiteral("0"));
        m_model->setCurrentStation(0);
        m_model->setCurrentStation(1);
        QCOMPARE(m_model->currentStation().connectSettings.redirPassword, QStringLiteral("s3cret"));
        // Renamed, the station keeps its password and leaves no entry under its old name.
        m_model->setName(QStringLiteral("A2"));
        m_model->setCurrentStation(1);
        QCOMPARE(m_model->currentStation().connectSettings.redirPassword, QStringLiteral("s3cret"));
        QCOMPARE(TStationSettingsModel::relayPassword(QStringLiteral("A")), QString());
    }

    // A keyring that is slow or never answers holds nothing up while records are built (at start-up, on
    // choosing a station): the relay password is asked for once, when it is first read.
    void relayPasswordAskedWhenFirstRead()
    {
        // Counts a read and passes it on, so the answers stay those of the memory store.
        class TCountingStore : public TMemoryCredentialStore
        {
        public:
            QString read(const QString &key) override
            {
                ++reads;
                return TMemoryCredentialStore::read(key);
            }
            int reads = 0;
        } store;
        // Installed before the station is added, so that its password is written to this store.
        TCredentialStore::setInstance(&store);
        // Declared after store and so destroyed before it, also when a failing check returns
        // early. Otherwise the credential store would be left pointing at a dead local object.
        struct Restore
        {
            ~Restore() { TCredentialStore::setInstance(nullptr); }
        } restore;
        addMarkedStation(QStringLiteral("A"));
        // Adding the station may already have read, so counting starts afresh with the new model
        // below.
        store.reads = 0;

        m_model.reset(new TStationSettingsModel);
        m_model->initializeTable();
        m_model->setCurrentStation(0);
        m_model->setCurrentStation(1);
        const TStationSettings current = m_model->currentStation();
        TStationSettings copy;
        m_model->getStationSettings(1, copy);
        const TConnectSettings defaults;
        QCOMPARE(store.reads, 0);

        // This copy is made before the password has been read. Reading it through again and then
        // through current costs one call, so the two share the answer.
        const TStationSettings again = current;
        QCOMPARE(again.connectSettings.redirPassword.text(), QStringLiteral("pw-A"));
        QCOMPARE(current.connectSettings.redirPassword.text(), QStringLiteral("pw-A"));
        // Checked before copy is read, because that record was built separately and may ask the
        // store itself.
        QCOMPARE(store.reads, 1);
        QCOMPARE(copy.connectSettings.redirPassword.text(), QStringLiteral("pw-A"));
        QCOMPARE(defaults.redirPassword.text(), QString());
    }

    void placeholderNameAndIsNew()
    {
        m_model->setCurrentStation(0);
        QVERIFY(m_model->isNew());
        // Has no effect on the placeholder: its name stays as it was, while setName on rows 1 and
        // 2 below does rename.
        m_model->setName(QStringLiteral("Renamed"));
        QCOMPARE(m_model->getName(0), QStringLiteral("New Station"));
        TStationSettings s;
        s.name = QStringLiteral("Neue Station");
        m_model->addStation(s);
        m_model->setCurrentStation(1);
        // The station is in row 1, so isNew goes by the name here and also knows the German one.
        QVERIFY(m_model->isNew());
        // A station called like the placeholder (in any language) is still a station the user may rename.
        m_model->setName(QStringLiteral("Weir"));
        QCOMPARE(m_model->getName(1), QStringLiteral("Weir"));
        s.name = QStringLiteral("New Station");
        m_model->addStation(s);
        m_model->setCurrentStation(2);
        m_model->setName(QStringLiteral("Dam"));
        QCOMPARE(m_model->getName(2), QStringLiteral("Dam"));
        QCOMPARE(m_model->getName(0), QStringLiteral("New Station"));
    }

    void keepScannedBleDevice_data()
    {
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("kept");
        // The row holds "id3;C" before the scan result comes in. It is not in this list, so the
        // first device found replaces it. In the next case it is found, second in the list, and
        // stays. An empty scan clears it.
        QTest::newRow("others found") << QStringList{"id1;A", "id2;B"} << "id1;A";
        QTest::newRow("own found") << QStringList{"id2;B", "id3;C"} << "id3;C";
        QTest::newRow("none") << QStringList{} << "";
    }

    void keepScannedBleDevice()
    {
        QFETCH(QStringList, found);
        QFETCH(QString, kept);
        QVERIFY(m_model->setRoleValue(0, 286, QStringLiteral("id3;C")));
        m_model->setCurrentStation(0);
        m_model->keepScannedBleDevice(found);
        QCOMPARE(m_model->roleValue(0, 286).toString(), kept);
        // The placeholder shown on the page connects to the device its row now holds.
        QCOMPARE(m_model->currentStation().connectSettings.bleDevice, kept);

        // A saved station shown meanwhile keeps its own device.
        TStationSettings s;
        s.name = QStringLiteral("Lake");
        s.connectSettings.bleDevice = QStringLiteral("id9;Z");
        m_model->addStation(s);
        m_model->setCurrentStation(m_model->findStation(s.name));
        // Puts the row back, as the first call may have changed it, so the second call starts from
        // the same state.
        QVERIFY(m_model->setRoleValue(0, 286, QStringLiteral("id3;C")));
        m_model->keepScannedBleDevice(found);
        QCOMPARE(m_model->currentStation().connectSettings.bleDevice, QStringLiteral("id9;Z"));
    }

    void picsWithStrayCommas()
    {
        // Role 270 is written as raw text. Split at the commas it has five parts, three of them
        // empty, and these must be dropped to leave the two file names.
        QVERIFY(m_model->setRoleValue(0, 270, QStringLiteral(",a.jpg,,b.jpg,")));
        TStationSettings s;
        m_model->getStationSettings(0, s);
        QCOMPARE(s.pics, (QStringList{"a.jpg", "b.jpg"}));
    }
};

QUILLMAR_TEST_MAIN(TestStationSettingsModel)
#include "tst_stationsettingsmodel.moc"
