/*
 * Runs Qt tests that fill a fresh stations database with three known stations, export it, change
 * or damage the result and import it again. Before each test, init() builds the database, the
 * model, the pictures, the pending changes and the sensor metadata, and cleanup() takes them down.
 * The tests follow two paths: the document itself (exportDatabase, checkImport, importPlan or
 * importDatabase) and its packed bytes (exportStationsFile, decodeStationsFile). Many of them
 * compare snapshots, because a successful import must reproduce the export exactly and a refused
 * one must leave tables and picture files untouched. Row 0 of the model is the placeholder, so
 * station n of a document is model row n + 1.
 */
#include "tdebuglines.h"
#include "ttestenv.h"
#include "tfolders.h"
#include "tassetfiles.h"
#include "ttestassets.h"
#include "tteststationsfiles.h"
#include "tchangelist.h"
#include "tsensormetadata.h"
#include "tstationsdatabase.h"
#include "tstationsdbfixture.h"
#include "tstationsettingsmodel.h"
#include "tstationsfilelimits.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QSqlQuery>
#include <QtEndian>
#include <QtTest>

#include <functional>
#include <memory>

#include <zlib.h>

using DocEdit = std::function<void(QJsonObject &content)>;
// QTest::addColumn and QFETCH pass values through QVariant, which needs the function type
// registered as a metatype.
Q_DECLARE_METATYPE(DocEdit)

// Export of the whole stations database into the stations document and its ".kvz" file, and the import that
// replaces everything with a document's content, or refuses it and leaves everything as it was.
class TestStationsExport : public QObject
{
    Q_OBJECT

private:
    // Opened before the model is made and released after it. Keep this member above m_model, so
    // that implicit destruction, which runs in reverse order, also ends the model first.
    std::unique_ptr<TStationsDatabase> m_db;
    std::unique_ptr<TStationSettingsModel> m_model;

    // Snapshot of the pictures folder as file name to content. Comparing two such maps finds
    // added, missing and altered files in one step, whatever order the folder lists them in.
    // Subfolders are not looked at.
    static QMap<QString, QByteArray> assetFiles()
    {
        QMap<QString, QByteArray> out;
        const QDir dir(TAssetFiles::directory());
        for (const QFileInfo &info : dir.entryInfoList(QDir::Files)) {
            QFile f(info.absoluteFilePath());
            f.open(QIODevice::ReadOnly);
            out.insert(info.fileName(), f.readAll());
        }
        return out;
    }

    // Runs the statement on the database file through the fixture, not through the model, so a
    // check sees what is really stored. Trimming removes the line end after the value, which would
    // make a QCOMPARE with plain text fail.
    static QString scalar(const QString &sql)
    {
        return TStationsDbFixture::sqlite3(TStationsDatabase::databasePath(), sql).trimmed();
    }

    // Adds one station together with rows in the other tables. The counts checked later come from
    // here: each call makes two sensor metadata rows (6 for three stations) and three picture
    // files: station image, site picture and icon (9 for three stations). The "qrc:" and "image:"
    // addresses name no file in the folder and must pass through the export as they are.
    void addStation(const QString &name, const QString &type)
    {
        TStationSettings s;
        s.name = name;
        s.stationType = type;
        s.includeHeader = true;
        s.setup = QByteArray("!STATION NAME=") + name.toUtf8() + "\r\n";
        // The length is given because the data starts with a zero byte; without it the constructor
        // would stop there and store an empty script. The bytes 00, 01 and FF followed by "
        // script" make 10.
        s.script = QByteArray("\x00\x01\xff script", 10);
        QByteArray image;
        // Every byte value occurs once, so a picture that was treated as text somewhere on its way
        // would come back changed. The name added below gives each station's image its own
        // content.
        for (int i = 0; i < 256; ++i)
            image.append(char(i));
        s.imageSource = TTestAssets::create(image + name.toUtf8());
        s.pics = QStringList{TTestAssets::create("site " + name.toUtf8()),
                             QStringLiteral("qrc:/Images/AddNewImage.jpg")};
        m_model->addStation(s);
        // The change list and the metadata calls below take no station argument: they write for
        // the current station, so it has to be selected first.
        m_model->setCurrentStation(m_model->findStation(name));
        TChangeList().insert(QStringLiteral("!NAME=") + name);
        TSensorMetaData::updateTable(1, QStringLiteral("model"), name);
        TSensorMetaData::updateTable(1, QStringLiteral("iconSource"), TTestAssets::create("icon " + name.toUtf8()));
        TSensorMetaData::updateTable(2, QStringLiteral("imageSource"), QStringLiteral("image://SensorImageProvider/sensor:X"));
    }

    // Returns a copy of the inner object. Tests can edit it freely and the document it came from
    // stays as it was, which lets them compare against the original later.
    static QJsonObject content(const QJsonDocument &doc)
    {
        return doc.object().value(QLatin1String("stations-database")).toObject();
    }

    // Counterpart of content(): puts an edited object back under the root member that the import
    // looks for.
    static QJsonDocument withContent(const QJsonObject &content)
    {
        QJsonObject root;
        root.insert(QStringLiteral("stations-database"), content);
        return QJsonDocument(root);
    }

private slots:
    // The order matters: old files go first, then the database is opened, and only then is the
    // model made, whose initializeTable() provides the placeholder row. Afterwards the rows are 0
    // placeholder, 1 Alpha, 2 O'Brien and 3 Gamma, and Gamma is the current station. If opening
    // fails, Qt Test does not run the test function.
    void init()
    {
        TStationsDbFixture::resetStationsDatabase();
        QDir(TAssetFiles::directory()).removeRecursively();
        m_db.reset(new TStationsDatabase);
        QVERIFY(m_db->openStationsDatabase());
        m_model.reset(new TStationSettingsModel);
        m_model->initializeTable();
        addStation(QStringLiteral("Alpha"), QStringLiteral("Quavon QV3-1"));
        // The quotes, the semicolon and the dashes would break, or end, a statement that had the
        // name pasted into its text. The name must come back from the import letter by letter.
        addStation(QStringLiteral("O'Brien\"; DROP TABLE Stations; --"), QStringLiteral("Kyrex"));
        addStation(QStringLiteral("Gamma"), QStringLiteral("Plovex lumeDax 1000"));
    }

    // The model goes before the database it works on, and both go before the database is reset, so
    // that nothing still holds it open.
    void cleanup()
    {
        m_model.reset();
        m_db.reset();
        TStationsDbFixture::resetStationsDatabase();
    }

    void documentShape()
    {
        const QJsonObject c = content(m_db->exportDatabase());
        QCOMPARE(c.value(QLatin1String("schema")).toInt(), 12);
        const QJsonArray stations = c.value(QLatin1String("stations")).toArray();
        QCOMPARE(stations.size(), 3); // the placeholder is left out
        const QJsonObject alpha = stations.at(0).toObject();
        // QJsonObject::keys() returns sorted names, so the column names are sorted too before the
        // comparison. The check makes a new column show up here until the export writes it.
        QCOMPARE(alpha.keys(), [] { QStringList k = TStationSettingsModel::columnNames(); k.sort(); return k; }());
        // The document uses another spelling of the station type than the table: "Quavon QV3-1" is
        // written as "Quavon3". The round trip test checks that the import turns it back.
        QCOMPARE(alpha.value(QLatin1String("stationType")).toString(), QStringLiteral("Quavon3"));
        QCOMPARE(alpha.value(QLatin1String("includeHeader")).toInt(), 1);
        // The member is present but empty. It has to exist, since the record must have a member
        // for each column.
        QCOMPARE(alpha.value(QLatin1String("redirPassword")).toString(), QString());
        QCOMPARE(QByteArray::fromBase64(alpha.value(QLatin1String("script")).toString().toLatin1()),
                 QByteArray("\x00\x01\xff script", 10));
        QCOMPARE(c.value(QLatin1String("kyrexmeasurementmetadata")).toArray().size(), 6);
        QCOMPARE(c.value(QLatin1String("assets")).toArray().size(), 9);

    }

    // Only the placeholder row stays behind: a station that is called like the placeholder (in this or
    // another language) is exported and comes back with the import.
    void stationNamedLikePlaceholderTravels()
    {
        for (const char *name : {"New Station", "Nueva Estación"}) {
            TStationSettings s;
            s.name = QString::fromUtf8(name);
            s.notes = QStringLiteral("kept");
            m_model->addStation(s);
        }
        const QJsonDocument exported = m_db->exportDatabase();
        const QJsonArray stations = content(exported).value(QLatin1String("stations")).toArray();
        // Three stations from init() and the two added here. The placeholder with the same name is
        // not among them, so it is told apart by something other than its name.
        QCOMPARE(stations.size(), 5);
        QCOMPARE(stations.at(3).toObject().value(QLatin1String("name")).toString(), QStringLiteral("New Station"));
        QJsonDocument decoded;
        QString error;
        QVERIFY(TStationsDatabase::decodeStationsFile(m_db->exportStationsFile(), &decoded, &error));
        QCOMPARE(decoded, exported);
        QVERIFY(m_db->importDatabase(decoded));
        QCOMPARE(m_model->getCount(), 6);
        // Index 3 in the document is row 4 in the model, because the placeholder sits in row 0
        // again after the import.
        QCOMPARE(m_model->getName(4), QStringLiteral("New Station"));
        QCOMPARE(m_model->getName(5), QString::fromUtf8("Nueva Estación"));
        QCOMPARE(m_model->roleValue(5, 269).toString(), QStringLiteral("kept"));
    }

    // A relay password that an older version left in the table (and that no keyring took) is never exported.
    void clearTextPasswordColumnNeverExported()
    {
        // Writes through the open connection directly, since the aim is a column value that the
        // model would not put there itself.
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        QVERIFY(q.exec(QStringLiteral("UPDATE Stations SET redirPassword = 'in-clear-from-v11'")));
        const QJsonArray stations = content(m_db->exportDatabase()).value(QLatin1String("stations")).toArray();
        QCOMPARE(stations.size(), 3);
        for (const QJsonValue &station : stations)
            QCOMPARE(station.toObject().value(QLatin1String("redirPassword")).toString(), QString());
        // The packed bytes would hide the password even if it were in there, so the search runs on
        // the unpacked text. qUncompress reads the same layout: a 4-byte length and then the zlib
        // stream.
        QVERIFY(!qUncompress(m_db->exportStationsFile()).contains("in-clear-from-v11"));
    }

    // Exports, then removes a station, adds another one and a stray picture, imports the file and
    // expects the first state back. The exported document and the picture snapshot are taken
    // before the changes and serve as the reference.
    void roundTripThroughStationsFile()
    {
        const QJsonDocument exported = m_db->exportDatabase();
        const QMap<QString, QByteArray> files = assetFiles();
        const QByteArray kvz = m_db->exportStationsFile();

        // An independent reader: zlib's own one-shot inflate after the 4-byte big-endian length.
        const quint32 length = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(kvz.constData()));
        QByteArray text(int(length), Qt::Uninitialized);
        // Goes in as the size of the buffer and comes out as the number of bytes written. The
        // comparison after the call therefore proves that the announced length is exact and not
        // merely large enough.
        uLongf textLength = length;
        QCOMPARE(uncompress(reinterpret_cast<Bytef *>(text.data()), &textLength,
                            reinterpret_cast<const Bytef *>(kvz.constData() + 4), uLong(kvz.size() - 4)), Z_OK);
        QCOMPARE(quint32(textLength), length);
        QJsonParseError parseError;
        QCOMPARE(QJsonDocument::fromJson(text, &parseError), exported);
        QCOMPARE(parseError.error, QJsonParseError::NoError);
        // Pins the layout of the text: indented, with members in alphabetical order, which puts
        // "assets" first.
        QVERIFY(text.startsWith("{\n    \"stations-database\": {\n        \"assets\": [\n"));

        // Change everything the import must put back; the placeholder's pending change must survive.
        m_model->setCurrentStation(0);
        TChangeList().insert(QStringLiteral("!PLACEHOLDER=1"));
        // The id is kept because the later check reads the Changes table by station id, and by
        // then another station is current.
        const int placeholderId = m_model->currentStationId();
        m_model->setCurrentStation(1);
        // Removes Alpha, so the import has to bring back its row and its metadata and not just
        // overwrite existing ones.
        QVERIFY(m_model->removeStation(1));
        TStationSettings extra;
        extra.name = QStringLiteral("Extra");
        m_model->addStation(extra);
        m_model->setCurrentStation(m_model->findStation(QStringLiteral("Extra")));
        const int extraId = m_model->currentStationId();
        TChangeList().insert(QStringLiteral("!EXTRA=1"));
        // A picture that belongs to no station. The comparison of the folders below fails if the
        // import merely adds its files to those already there.
        TTestAssets::create("stray");

        QJsonDocument decoded;
        QString error;
        QVERIFY(TStationsDatabase::decodeStationsFile(kvz, &decoded, &error));
        QVERIFY(m_db->importDatabase(decoded));

        QCOMPARE(m_db->exportDatabase(), exported);
        QCOMPARE(assetFiles(), files);
        QCOMPARE(m_model->getCount(), 4);
        QCOMPARE(scalar(QStringLiteral("select change from Changes where station_id = %1;").arg(placeholderId)),
                 QStringLiteral("!PLACEHOLDER=1"));
        // The station "Extra" is replaced by the import, and its pending changes have to go with
        // it; only the placeholder keeps its own.
        QCOMPARE(scalar(QStringLiteral("select count(*) from Changes where station_id = %1;").arg(extraId)), QStringLiteral("0"));
        TStationSettings alpha;
        m_model->getStationSettings(1, alpha);
        QCOMPARE(alpha.stationType, QStringLiteral("Quavon QV3-1"));
        QVERIFY(alpha.includeHeader);
        QCOMPARE(m_model->getName(2), QStringLiteral("O'Brien\"; DROP TABLE Stations; --"));
        // No folder named "assets." plus a suffix may be left in the storage folder once the
        // import is done. The tests for refused and failed imports check the same.
        QVERIFY(QDir(TFolders::offlineStoragePath()).entryList({QStringLiteral("assets.*")}, QDir::Dirs).isEmpty());
    }

    // The records still name their pictures, but the whole folder is gone. Export and import file
    // must cope with that, and packing a decoded document again must give the same document.
    void stationsFileWithoutPictures()
    {
        QDir(TAssetFiles::directory()).removeRecursively();
        QJsonDocument decoded;
        QString error;
        QVERIFY(TStationsDatabase::decodeStationsFile(m_db->exportStationsFile(), &decoded, &error));
        QCOMPARE(decoded, m_db->exportDatabase());
        // Using the same variable as source and target works here: the bytes are complete before
        // decodeStationsFile starts to write its result.
        QVERIFY(TStationsDatabase::decodeStationsFile(TStationsDatabase::encodeStationsFile(decoded), &decoded, &error));
        QCOMPARE(decoded, m_db->exportDatabase());
    }

    // Each row holds an edit that spoils an exported document in one place, and a piece of the
    // expected error text. The edits are functions because the rows are built before init() has
    // made the database they will be applied to.
    void hostileDocumentRefused_data()
    {
        QTest::addColumn<DocEdit>("edit");
        QTest::addColumn<QString>("says");
        // Builds an edit that sets one member of one station; index 0 is Alpha. The edit runs long
        // after this call, so it captures copies. Qt's JSON values are copies as well: the changed
        // object must be written back into the array and the array into the document, or the edit
        // has no effect.
        auto station = [](int index, const char *member, const QJsonValue &value) {
            return DocEdit([=](QJsonObject &c) {
                QJsonArray a = c.value(QLatin1String("stations")).toArray();
                QJsonObject o = a.at(index).toObject();
                o.insert(QLatin1String(member), value);
                a[index] = o;
                c.insert(QStringLiteral("stations"), a);
            });
        };
        // Adds a picture to those already in the document, as an object with the file name as its
        // only member and the Base64 content as the value.
        auto asset = [](const QString &name, const QString &base64) {
            return DocEdit([=](QJsonObject &c) {
                QJsonArray a = c.value(QLatin1String("assets")).toArray();
                a.append(QJsonObject{{name, base64}});
                c.insert(QStringLiteral("assets"), a);
            });
        };
        auto meta = [](const char *member, const QJsonValue &value) {
            return DocEdit([=](QJsonObject &c) {
                QJsonArray a = c.value(QLatin1String("kyrexmeasurementmetadata")).toArray();
                QJsonObject o = a.at(0).toObject();
                o.insert(QLatin1String(member), value);
                a[0] = o;
                c.insert(QStringLiteral("kyrexmeasurementmetadata"), a);
            });
        };
        QTest::newRow("asset ../") << asset(QStringLiteral("../evil.sh"), QStringLiteral("AAAA")) << QStringLiteral("outside the pictures folder");
        QTest::newRow("asset with folder") << asset(QStringLiteral("sub/evil"), QStringLiteral("AAAA")) << QStringLiteral("outside the pictures folder");
        QTest::newRow("asset backslash") << asset(QStringLiteral("..\\evil"), QStringLiteral("AAAA")) << QStringLiteral("outside the pictures folder");
        QTest::newRow("asset dotdot") << asset(QStringLiteral(".."), QStringLiteral("AAAA")) << QStringLiteral("outside the pictures folder");
        QTest::newRow("asset bad base64") << asset(QStringLiteral("ok.png"), QStringLiteral("@@not base64@@")) << QStringLiteral("is not readable");
        QTest::newRow("station image ../") << station(0, "imageSource", QStringLiteral("../../secret.jpg")) << QStringLiteral("names a picture outside");
        // The path follows a plain file name and a comma, so a check that looks only at the start
        // of the value would miss it.
        QTest::newRow("site picture path") << station(0, "pics", QStringLiteral("a.jpg,/etc/passwd")) << QStringLiteral("names a picture outside");
        QTest::newRow("metadata icon ../") << meta("iconSource", QStringLiteral("../x.png")) << QStringLiteral("sensor metadata names a picture outside");
        QTest::newRow("metadata wiring path") << meta("wiringDiagramSource", QStringLiteral("/tmp/x.png")) << QStringLiteral("sensor metadata names a picture outside");
        // Line breaks in the relay fields refuse the whole document, unlike control characters in
        // a station's name, which only cause that one record to be left out.
        QTest::newRow("CR in relay user") << station(1, "redirUserName", QStringLiteral("user\r\nLOGIN other")) << QStringLiteral("control characters in its Rirovazide");
        QTest::newRow("CR in relay station") << station(1, "redirStationName", QStringLiteral("st\rx")) << QStringLiteral("control characters in its Rirovazide");
        QTest::newRow("LF in relay password") << station(1, "redirPassword", QStringLiteral("pw\nx")) << QStringLiteral("control characters in its Rirovazide");
        // Gives the second station the id of the first. Metadata rows name their station by id, so
        // they could no longer be assigned to one of the two.
        QTest::newRow("clashing ids") << DocEdit([](QJsonObject &c) {
            QJsonArray a = c.value(QLatin1String("stations")).toArray();
            QJsonObject o = a.at(1).toObject();
            o.insert(QStringLiteral("id"), a.at(0).toObject().value(QLatin1String("id")));
            a[1] = o;
            c.insert(QStringLiteral("stations"), a);
        }) << QStringLiteral("two of its stations have the id");
        QTest::newRow("placeholder id") << station(1, "id", 1) << QStringLiteral("keeps for its \"New Station\" entry");
        QTest::newRow("duplicate metadata id") << DocEdit([](QJsonObject &c) {
            QJsonArray a = c.value(QLatin1String("kyrexmeasurementmetadata")).toArray();
            QJsonObject o = a.at(0).toObject();
            o.insert(QStringLiteral("id"), a.at(1).toObject().value(QLatin1String("id")));
            a[0] = o;
            c.insert(QStringLiteral("kyrexmeasurementmetadata"), a);
        }) << QStringLiteral("two of its sensor metadata records have the id");
        QTest::newRow("asset name with a C1 control character") << asset(QString::fromUtf8("a\u0085b.png"), QStringLiteral("AAAA")) << QStringLiteral("outside the pictures folder");
        // Four Base64 characters carry three bytes. Limit / 3 * 4 characters give the limit
        // rounded down to a multiple of 3, at most 2 bytes short; the 8 extra characters add 6
        // bytes, so the picture is 4 to 6 bytes over the limit. Being a multiple of 4, the length
        // itself is valid Base64.
        QTest::newRow("picture over the limit") << asset(QStringLiteral("big.jpg"), QString(TStationsFileLimits::kMaxPictureBytes / 3 * 4 + 8, QLatin1Char('A'))) << QStringLiteral("larger than 32 MB");
        // A missing "setup" normally costs only the record concerned. With every record spoiled
        // nothing is left to import, and going on would replace the user's stations with an empty
        // list.
        QTest::newRow("no station left") << DocEdit([](QJsonObject &c) {
            QJsonArray a = c.value(QLatin1String("stations")).toArray();
            for (int i = 0; i < a.size(); ++i) {
                QJsonObject o = a.at(i).toObject();
                o.remove(QStringLiteral("setup"));
                a[i] = o;
            }
            c.insert(QStringLiteral("stations"), a);
        }) << QStringLiteral("holds no station that can be imported");
        QTest::newRow("empty station list") << DocEdit([](QJsonObject &c) { c.insert(QStringLiteral("stations"), QJsonArray()); })
                                            << QStringLiteral("holds no station that can be imported");
        // The text "12" is not accepted in place of the number 12.
        QTest::newRow("schema not a number") << DocEdit([](QJsonObject &c) { c.insert(QStringLiteral("schema"), QStringLiteral("12")); })
                                             << QStringLiteral("does not appear to be a valid stations database file");
        QTest::newRow("stations not array") << DocEdit([](QJsonObject &c) { c.insert(QStringLiteral("stations"), 3); }) << QStringLiteral("does not appear to be a valid stations database file");
    }

    // Runs for each row above: the check and the import must both refuse the edited document, the
    // error must give the expected reason, and the state before and after must be equal.
    void hostileDocumentRefused()
    {
        QFETCH(DocEdit, edit);
        QFETCH(QString, says);
        const QJsonDocument before = m_db->exportDatabase();
        const QMap<QString, QByteArray> files = assetFiles();
        // Pending changes are not part of the exported document, so they need a snapshot of their
        // own. group_concat joins the rows into one value that can be compared.
        const QString changes = scalar(QStringLiteral("select group_concat(station_id || change) from Changes;"));
        QJsonObject c = content(before);
        edit(c);
        QVERIFY(!m_db->checkImport(withContent(c)).isValid());
        QVERIFY(!m_db->importDatabase(withContent(c)));
        QVERIFY2(m_db->lastErrorText().contains(says), qPrintable(m_db->lastErrorText()));
        QCOMPARE(m_db->exportDatabase(), before);
        QCOMPARE(assetFiles(), files);
        QCOMPARE(scalar(QStringLiteral("select group_concat(station_id || change) from Changes;")), changes);
        QVERIFY(!QFile::exists(TFolders::offlineStoragePath() + QStringLiteral("/evil.sh")));
        QVERIFY(QDir(TFolders::offlineStoragePath()).entryList({QStringLiteral("assets.*")}, QDir::Dirs).isEmpty());
    }

    // Records that cannot be taken whole are left out and listed; the others are imported. Numbers are checked
    // for range before any conversion (1e300 is no port and no id).
    void unreadableRecordsAreListedAndLeftOut()
    {
        QJsonObject c = content(m_db->exportDatabase());
        const QJsonArray original = c.value(QLatin1String("stations")).toArray();
        QJsonObject good = original.at(0).toObject();
        // Copies the good record under a new name, with one member changed if one is given. The id
        // is removed because equal ids refuse the whole document, and the test would then never
        // reach the single records.
        auto variant = [&good](const QString &name, const char *member, const QJsonValue &value) {
            QJsonObject o = good;
            o.remove(QStringLiteral("id"));
            o.insert(QStringLiteral("name"), name);
            if (member)
                o.insert(QLatin1String(member), value);
            return o;
        };
        QJsonObject noSetup = variant(QStringLiteral("No Setup"), nullptr, QJsonValue());
        noSetup.remove(QStringLiteral("setup"));
        const QJsonArray stations{
            good,
            noSetup,
            variant(QStringLiteral("Line\nBreak"), nullptr, QJsonValue()),
            variant(QString::fromUtf8("Nul\0Name", 8), nullptr, QJsonValue()),
            variant(QStringLiteral("Huge Port"), "tcpipPort", 1e300),
            variant(QStringLiteral("Huge Id"), "id", 1e300),
            variant(QStringLiteral("Negative Id"), "id", -7),
            variant(QStringLiteral("Largest Id"), "id", 2147483647.0),
            variant(QStringLiteral("Long Notes"), "notes", QString(TStationsFileLimits::kMaxTextChars + 1, QLatin1Char('n'))),
            variant(QStringLiteral("Bad Setup"), "setup", QStringLiteral("#not base64#")),
            QJsonValue(42),
            variant(QStringLiteral("Alpha"), nullptr, QJsonValue()), // a second "Alpha"
            variant(QStringLiteral("Without Id"), nullptr, QJsonValue()),
        };
        c.insert(QStringLiteral("stations"), stations);
        // The plan lists what will be left out before anything is imported; importPlan() then
        // carries out that same plan.
        const TStationsImportPlan plan = m_db->checkImport(withContent(c));
        QVERIFY2(plan.isValid(), qPrintable(plan.error()));
        const QStringList skipped = plan.skipped();
        // Control characters appear as "?" in the messages, so a name with a line break cannot
        // spread a message over two lines.
        for (const char *expected :
             {"Station \"No Setup\": the record is incomplete (no \"setup\").",
              "Station \"Line?Break\": its name holds control characters.",
              "Station \"Nul?Name\": its name holds control characters.",
              "Station \"Huge Port\": the value of \"tcpipPort\" is out of range.",
              "Station \"Huge Id\": the value of \"id\" is out of range.",
              "Station \"Negative Id\": its id -7 is outside 1 to 2147483646.",
              "Station \"Largest Id\": its id 2147483647 is outside 1 to 2147483646.",
              "Station \"Long Notes\": \"notes\" is longer than 65536 characters.",
              "Station \"Bad Setup\": \"setup\" is not readable (no Base64).",
              "Station 11 of the file is no station record.",
              "Station \"Alpha\": another station of the file has this name."})
            QVERIFY2(skipped.contains(QLatin1String(expected)), qPrintable(expected + QStringLiteral("\nin\n") + skipped.join('\n')));
        // 13 records went in and 11 are listed, so the first "Alpha" and "Without Id" remain.
        // Together with the placeholder that makes the 3 rows counted below.
        QCOMPARE(skipped.size(), 11);
        QVERIFY(m_db->importPlan(plan));
        QCOMPARE(m_model->getCount(), 3);
        QCOMPARE(m_model->getName(1), QStringLiteral("Alpha"));
        QCOMPARE(m_model->getName(2), QStringLiteral("Without Id"));
        TStationSettings withoutId;
        m_model->getStationSettings(2, withoutId);
        // Records that were left out do not count towards the largest id. If Alpha has id 2, the
        // new one is 3, although the file also held 2147483647.
        QCOMPARE(withoutId.id, good.value(QLatin1String("id")).toInt() + 1); // after the largest id of the file
    }

    // Metadata rows belong to the stations they name: rows of a station that is not imported are dropped;
    // rows whose numbers are out of range are counted as unreadable.
    void metadataOfStationsNotImportedIsDropped()
    {
        QJsonObject c = content(m_db->exportDatabase());
        QJsonArray meta = c.value(QLatin1String("kyrexmeasurementmetadata")).toArray();
        QJsonObject orphan = meta.at(0).toObject();
        // An id of its own is needed, since two metadata records with the same id would refuse the
        // whole document.
        orphan.insert(QStringLiteral("id"), 900);
        orphan.insert(QStringLiteral("station_id"), 777);
        meta.append(orphan);
        QJsonObject huge = meta.at(0).toObject();
        huge.insert(QStringLiteral("id"), 1e300);
        meta.append(huge);
        c.insert(QStringLiteral("kyrexmeasurementmetadata"), meta);
        const TStationsImportPlan plan = m_db->checkImport(withContent(c));
        QVERIFY(plan.isValid());
        // Eight rows go in: the six real ones, the orphan and the one with the huge id. The last
        // two are both dropped, but only the unreadable one is reported; the orphan disappears
        // without a message.
        QCOMPARE(plan.metadata.size(), 6);
        QCOMPARE(plan.skipped(), QStringList{"1 sensor metadata record(s) of the file cannot be read."});
        QVERIFY(m_db->importPlan(plan));
        QCOMPARE(scalar(QStringLiteral("select count(*) from KyrexMeasurementMetaData where station_id = 777;")), QStringLiteral("0"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from KyrexMeasurementMetaData;")), QStringLiteral("6"));
    }

    // A small file that unpacks to hundreds of megabytes is refused from its announcement, before anything of
    // that size is allocated; one whose announcement lies stops at the announced size.
    void unpackingBombsRefused()
    {
        const QByteArray truthful = TTestStationsFiles::unpackingBomb(300LL * 1024 * 1024);
        QVERIFY(truthful.size() < 2 * 1024 * 1024); // a small file
        QJsonDocument doc;
        QString error;
        QVERIFY(!TStationsDatabase::decodeStationsFile(truthful, &doc, &error));
        QVERIFY2(error.contains(QLatin1String("would unpack to more than")), qPrintable(error));

        QByteArray lying = truthful;
        // Overwrites only the 4-byte length with 1 MB and leaves the 300 MB stream behind it. The
        // size limit no longer catches the file, so unpacking has to stop when the announced size
        // is exceeded.
        qToBigEndian<quint32>(1024u * 1024u, reinterpret_cast<uchar *>(lying.data()));
        QVERIFY(!TStationsDatabase::decodeStationsFile(lying, &doc, &error));
        QCOMPARE(error, QStringLiteral("The file does not appear to be a valid stations database file"));
    }

    // The export writes only files the import takes back whole, and says why when it cannot.
    void exportWritesOnlyWhatImportTakes()
    {
        QJsonDocument decoded;
        QString error;
        QVERIFY(TStationsDatabase::decodeStationsFile(m_db->exportStationsFile(), &decoded, &error));
        const TStationsImportPlan plan = m_db->checkImport(decoded);
        QVERIFY(plan.isValid());
        QVERIFY(plan.skipped().isEmpty());
        QCOMPARE(plan.stations.size(), 3);

        m_model->setCurrentStation(1);
        // One character over the limit that the import applies to texts. setNotes() writes to the
        // current station, which is Alpha.
        m_model->setNotes(QString(TStationsFileLimits::kMaxTextChars + 1, QLatin1Char('x')));
        QVERIFY(m_db->exportStationsFile().isEmpty());
        QVERIFY2(m_db->lastErrorText().contains(QLatin1String("Station \"Alpha\": \"notes\" is longer than")),
                 qPrintable(m_db->lastErrorText()));
        m_model->setNotes(QString());

        const QString big = TAssetFiles::newPath(QStringLiteral("jpg"));
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Resizing gives the file its length without filling a buffer of that size. No station
        // names this picture, yet it stops the export, because the files in the folder count and
        // not the references to them.
        QVERIFY(f.resize(TStationsFileLimits::kMaxPictureBytes + 1));
        f.close();
        QVERIFY(m_db->exportStationsFile().isEmpty());
        QVERIFY2(m_db->lastErrorText().contains(QFileInfo(big).fileName()), qPrintable(m_db->lastErrorText()));
        QFile::remove(big);

        // Leaves only the placeholder, which is never exported, so there is nothing to write.
        m_model->removeAllButFirst();
        QVERIFY(m_db->exportStationsFile().isEmpty());
        QCOMPARE(m_db->lastErrorText(), QStringLiteral("There are no stations to export."));
    }

    // A table without its placeholder row (nothing made it yet) gets one from the import: the first imported
    // station is never taken for it (and renamed).
    void importIntoATableWithoutPlaceholder()
    {
        const QJsonDocument exported = m_db->exportDatabase();
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        // Deletes the placeholder along with the stations. Without it, Alpha would be the first
        // row of the table after the import.
        QVERIFY(q.exec(QStringLiteral("DELETE FROM Stations")));
        QVERIFY2(m_db->importDatabase(exported), qPrintable(m_db->lastErrorText()));
        // Must find the placeholder made by the import and not add a second one; the count of 4
        // below checks that.
        m_model->initializeTable();
        QCOMPARE(m_model->getCount(), 4);
        QCOMPARE(m_model->getName(0), QStringLiteral("New Station"));
        QCOMPARE(m_model->getName(1), QStringLiteral("Alpha"));
        QCOMPARE(m_model->getName(3), QStringLiteral("Gamma"));
    }

    // Makes the database refuse the last of the three stations, so the import fails after it has
    // begun to write. Rows, pictures and count must be as before, which requires the steps already
    // taken to be undone.
    void failedStepLeavesEverything()
    {
        const QJsonDocument before = m_db->exportDatabase();
        const QMap<QString, QByteArray> files = assetFiles();
        QJsonObject c = content(before);
        // Replaces the picture list with a single new file ("AAEC" is the bytes 00 01 02). If the
        // folder had been exchanged and not put back, the comparison of the files below would show
        // it.
        c.insert(QStringLiteral("assets"), QJsonArray{QJsonObject{{"new.png", "AAEC"}}});
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Stations WHEN NEW.name = 'Gamma' "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        QVERIFY(!m_db->importDatabase(withContent(c)));
        QVERIFY(m_db->lastErrorText().contains(QLatin1String("Gamma")));
        // The trigger was made only to force the failure and is removed before the state is
        // compared.
        QVERIFY(q.exec(QStringLiteral("DROP TRIGGER refuse")));
        QCOMPARE(m_db->exportDatabase(), before);
        QCOMPARE(assetFiles(), files);
        QCOMPARE(m_model->getCount(), 4);
        QVERIFY(QDir(TFolders::offlineStoragePath()).entryList({QStringLiteral("assets.*")}, QDir::Dirs).isEmpty());
    }

    // Tells two kinds of incomplete record apart. Without "setup" the station is left out; without
    // "notes" or "getSetupOnConnect" it is imported with default values. In both cases no password
    // may end up in the log.
    void malformedRecordsSkippedWithoutSecrets()
    {
        QJsonObject c = content(m_db->exportDatabase());
        QJsonArray stations = c.value(QLatin1String("stations")).toArray();
        QJsonObject noSetup = stations.at(0).toObject();
        noSetup.remove(QStringLiteral("setup"));
        noSetup.insert(QStringLiteral("redirPassword"), QStringLiteral("TOPSECRET"));
        stations[0] = noSetup;
        QJsonObject noNotes = stations.at(1).toObject();
        noNotes.remove(QStringLiteral("notes"));
        noNotes.remove(QStringLiteral("getSetupOnConnect"));
        noNotes.insert(QStringLiteral("redirPassword"), QStringLiteral("kept-pw"));
        stations[1] = noNotes;
        c.insert(QStringLiteral("stations"), stations);

        TStationsDbFixture::startCapture();
        const bool imported = m_db->importDatabase(withContent(c));
        // The capture ends before the first QVERIFY, because a failing QVERIFY leaves the function
        // at once and the capture would go on into the next test.
        const QString log = TStationsDbFixture::stopCapture().join(QLatin1Char('\n'));
        QVERIFY(imported);
        QVERIFY(log.contains(QLatin1String("Malformed station record:")));
        QVERIFY(!log.contains(QLatin1String("TOPSECRET")));
        QVERIFY(log.contains(QLatin1String("Missing station field in JSON \"notes\"")));
        QCOMPARE(m_model->getCount(), 3);
        TStationSettings s;
        m_model->getStationSettings(1, s);
        QCOMPARE(s.name, QStringLiteral("O'Brien\"; DROP TABLE Stations; --"));
        // The member was removed from the record, so this is the default, and the default is true.
        QVERIFY(s.getSetupOnConnect);
        QCOMPARE(s.connectSettings.redirPassword, QStringLiteral("kept-pw"));
        // The password came back in the settings above, yet the column is empty in every row: it
        // is kept somewhere other than this table.
        QCOMPARE(scalar(QStringLiteral("select count(*) from Stations where redirPassword <> '';")), QStringLiteral("0"));
    }

    // Packed files that must be refused with the same general message. Most of them are made from
    // one well-formed file by changing its announced length or cutting it short.
    void stationsFileRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // _data runs before init(): a small document of the right shape stands in for an export.
        const QJsonObject minimal{{"schema", 12}, {"stations", QJsonArray{QJsonObject{{"name", "A"}}}},
                                  {"kyrexmeasurementmetadata", QJsonArray()}, {"assets", QJsonArray()}};
        const QByteArray good = TStationsDatabase::encodeStationsFile(withContent(minimal));
        QByteArray huge = good;
        // Read as a signed 32-bit number this length is -16, so code that converts it too early
        // would get past a check for "too large".
        qToBigEndian<quint32>(0xFFFFFFF0u, reinterpret_cast<uchar *>(huge.data()));
        QByteArray tooBig = good;
        // The announced length has to match exactly. One more than the real length leaves a byte
        // unfilled, and one less, as in the next case, leaves a byte over.
        qToBigEndian<quint32>(qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(good.constData())) + 1,
                              reinterpret_cast<uchar *>(tooBig.data()));
        QByteArray tooSmall = good;
        qToBigEndian<quint32>(qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(good.constData())) - 1,
                              reinterpret_cast<uchar *>(tooSmall.data()));
        // A small stream that claims far more than zlib could ever expand it to.
        QByteArray bomb = qCompress(QByteArray(1000, 'x'));
        qToBigEndian<quint32>(900u * 1024u * 1024u, reinterpret_cast<uchar *>(bomb.data()));
        QJsonObject c = minimal;
        // This file unpacks without trouble; only the content lacks a member, so the refusal has
        // to come from the check of the document's shape.
        c.remove(QStringLiteral("kyrexmeasurementmetadata"));
        QTest::newRow("huge announced size") << huge;
        QTest::newRow("bomb announcement") << bomb;
        QTest::newRow("announced one more") << tooBig;
        QTest::newRow("announced one less") << tooSmall;
        QTest::newRow("truncated") << good.left(good.size() / 2);
        // Without packing, the first four characters are taken for the length: a brace, a line
        // break and two spaces are 7B 0A 20 20, which is about 2 GB.
        QTest::newRow("plain JSON") << withContent(minimal).toJson();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no metadata member") << TStationsDatabase::encodeStationsFile(withContent(c));
    }

    void stationsFileRefused()
    {
        QFETCH(QByteArray, bytes);
        QJsonDocument doc;
        QString error;
        QVERIFY(!TStationsDatabase::decodeStationsFile(bytes, &doc, &error));
        // The announcement of 900 MB also gets this general text and not the one about unpacking
        // to more than the limit, which is given when a stream could really be that large.
        QCOMPARE(error, QStringLiteral("The file does not appear to be a valid stations database file"));
    }
};

// The moc output is included after the class because Q_OBJECT is used in a source file, and the
// generated code needs the full class definition above it.
QUILLMAR_TEST_MAIN(TestStationsExport)
#include "tst_stationsexport.moc"
