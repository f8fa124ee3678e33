#include "tappsettings.h"
#include "tfolders.h"
#include "tassetfiles.h"
#include "tchangelist.h"
#include "tbleserialscanner.h"
#include "tconnectview.h"
#include "tfakerelay.h"
#include "tsilentkeyring.h"
#include "tlinkendpoints.h"
#include "tmessagebox.h"
#include "tplatforminfo.h"
#include "tplatformshareutils.h"
#include "tshareutils.h"
#include "tmessagedlg.h"
#include "tsensormetadata.h"
#include "tstationsdatabase.h"
#include "tstationsettings.h"
#include "tstationsettingsmodel.h"
#include "tappcontext.h"
#include "tioclient.h"
#include "ttestenv.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QtTest>

// A Bluetooth LE scanner stand-in with the scanner's signals and operations; the test decides what it finds.
class TFakeScanner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool scanning MEMBER scanning)
public:
    using QObject::QObject;
    // Entries have the form "address;name", such as "00:11;MV2X-0001". The view offers the name
    // and stores the whole entry.
    QStringList found;
    // Emitting a signal does not change this flag, so a test that ends a scan sets it to false
    // itself before it emits.
    bool scanning = false;
    // This class shares no base with the scanner but QObject, so the view can reach these
    // operations only by name through the meta-object. Renaming one, or dropping Q_INVOKABLE,
    // breaks that silently at run time.
    Q_INVOKABLE void startScan() { scanning = true; }
    // The flag falls before the signal goes out, so a slot that reads it sees the scan already
    // stopped.
    Q_INVOKABLE void stopScan() { scanning = false; emit scanCanceled(); }
    Q_INVOKABLE QStringList foundDevices() const { return found; }
signals:
    void scanCanceled();
    void scanCompleted();
    // The tests send 1 for Bluetooth being switched off and TBleSerialScanner::NoAdapter for a
    // computer without an adapter.
    void error(int code);
};

// The platform's picking and sharing, as the test wants it: requests are recorded, results sent by the test.
class TFakeShareUtils : public TPlatformShareUtils
{
    Q_OBJECT
public:
    using TPlatformShareUtils::TPlatformShareUtils;
    // Static because a factory creates the object and the test holds no typed pointer to it. The
    // lists therefore outlive a test, and each test that uses one clears it first.
    static inline QStringList requests;
    static inline QStringList shared;
    void share(const QString &, const QUrl &) override {}
    void shareFile(const QString &path) override { shared << path; }
    // Records the path and the extension joined by '|' and answers nothing; a test that wants a
    // result emits it itself.
    void selectFile(const QString &path, const QString &ext, const QString &) override { requests << path + QLatin1Char('|') + ext; }
    // Recording without answering is also how a cancelled pick looks to the caller.
    void selectImage(const QString &path) override { requests << path; }
    void captureImage(const QString &path) override { requests << path; }
    void preventSleep(bool) override {}
    void vibrate() override {}
};

// The connection screen's rules over a real stations database: names, types, removal, opening a station,
// pictures, the stations file and the Bluetooth LE scan results. Questions go to a message-dialog stand-in
// that the test answers.
class TestConnectView : public QObject
{
    Q_OBJECT

    std::unique_ptr<TIOClient> m_io;
    // Members are destroyed in reverse order, so the context goes before the client declared above
    // it.
    std::unique_ptr<TAppContext> m_context;
    // Opened in init() for each test. The SQL in this class reaches the same database through the
    // connection named "Stations".
    std::unique_ptr<TStationsDatabase> m_db;
    std::unique_ptr<TStationSettingsModel> m_model;
    // Never shown to anyone: the tests read its text and emit its accepted or rejected signal in
    // place of a click.
    std::unique_ptr<TMessageDlg> m_dlg;
    // Belongs to the view made last. The QPointer turns null when that scanner is deleted, so it
    // cannot dangle after the view is gone.
    QPointer<TFakeScanner> m_scanner;

    // Stores a station and returns its row, looked up by name, so a test must use a name that is
    // not in the list yet. Row 0 is the placeholder; the first station added after init() lands in
    // row 1.
    int addStation(const QString &name, const QString &type, const QString &connectType)
    {
        TStationSettings s;
        s.name = name;
        s.stationType = type;
        s.imageSource = TStationSettingsModel::defaultImageSource(type);
        s.connectSettings.connectType = connectType;
        s.connectSettings.tcpipHost = QStringLiteral("127.0.0.1");
        // A setup that is not empty gives the type change and refusal tests something that could
        // be lost.
        s.setup = QByteArrayLiteral("!M1 ACTIVE=On\n");
        m_model->addStation(s);
        return m_model->findStation(name);
    }

    // Makes a view with the given row selected. It relies on init() having set the default station
    // model, and selecting also moves the model's current station, which the tests read directly
    // afterwards.
    std::unique_ptr<TConnectView> makeView(int selectRow)
    {
        auto v = std::make_unique<TConnectView>();
        // The cast gives null unless the scanner factory from initTestCase() is in place.
        m_scanner = qobject_cast<TFakeScanner *>(v->scanner());
        v->selectStation(selectRow);
        return v;
    }

    // The text of the message shown last, and answers it.
    QString answer(bool accept)
    {
        // The text is copied and cleared before the signal is sent, because the handler may put up
        // a follow-up message at once. Clearing afterwards would wipe that message; the refused
        // removal test reads it with a second call. An empty text later on also proves that
        // nothing new was said.
        const QString text = m_dlg->text();
        m_dlg->setText(QString());
        if (accept)
            emit m_dlg->accepted();
        else
            emit m_dlg->rejected();
        return text;
    }

    // Runs a counting query with one bound station id. A query that fails gives -1, which cannot
    // pass for a true count of 0 or 1.
    static int count(const QString &sql, int id)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        q.prepare(sql);
        q.addBindValue(id);
        if (!q.exec() || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    // Lists the names in row order, the placeholder in row 0 included, which is why expected lists
    // start with getName(0).
    QStringList names() const
    {
        QStringList out;
        for (int r = 0; r < m_model->rowCount(); ++r)
            out << m_model->getName(r);
        return out;
    }

private slots:
    // Runs once for the whole class. What is set here stays for all the tests, unlike the
    // database, model and dialog, which are made anew for each.
    void initTestCase()
    {
        m_io = std::make_unique<TIOClient>();
        // The shared pointer is a raw one; m_io keeps the client alive for as long as this test
        // object exists.
        TIOClient::setShared(m_io.get());
        m_context = std::make_unique<TAppContext>();
        // Has to be set before the first view is made, since the view's scanner comes from this
        // factory.
        TConnectView::setScannerFactory([](QObject *parent) { return new TFakeScanner(parent); });
    }

    // Gives each test a list that holds nothing but the first row, with the model and dialog
    // installed where the view looks for them.
    void init()
    {
        m_db = std::make_unique<TStationsDatabase>();
        // A failure here leaves init() at once, and QtTest then skips the test function instead of
        // running it without a database.
        QVERIFY(m_db->openStationsDatabase());
        m_model = std::make_unique<TStationSettingsModel>();
        TStationSettingsModel::setGlobal(m_model.get());
        m_model->initializeTable();
        // The database outlasts a test, so stations stored by the one before are dropped here. The
        // tests count on this: with two stations added, for example, they expect three rows.
        m_model->removeAllButFirst();
        m_dlg = std::make_unique<TMessageDlg>();
        m_dlg->setVisible(false);
        setMessageDlg(m_dlg.get());
        TConnectView::setDefaultStationModel(m_model.get());
    }

    // The order matters: the global pointers are cleared first, then the model is destroyed, and
    // the database it works on is closed last. The views are locals of the test functions and are
    // already gone by now.
    void cleanup()
    {
        setMessageDlg(nullptr);
        TConnectView::setDefaultStationModel(nullptr);
        TStationSettingsModel::setGlobal(nullptr);
        m_model.reset();
        m_db->closeStationsDatabase();
        m_db.reset();
    }

    // Each row gives a name and the message it must draw. "%1" stands for the refused name and is
    // filled in by the test; the other message has no such place.
    void renameRefused_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("says");
        const QString taken = QStringLiteral("A station named \"%1\" already exists. Please name the station using a unique name.");
        const QString control = QStringLiteral("Please give the station a name without control characters.");
        QTest::newRow("name of another station") << "Bravo" << taken;
        // The placeholder's name is reserved without regard to letter case.
        QTest::newRow("placeholder in other letter case") << "new station" << taken;
        // It is reserved in other languages too, whatever language the program runs in.
        QTest::newRow("placeholder in another language") << "Neue Station" << taken;
        QTest::newRow("line break") << "Weir\nNorth" << control;
        // U+0085 lies above the ASCII control range, so a check for codes below 32 alone would let
        // it through.
        QTest::newRow("C1 control character") << QString::fromUtf8("Weir\u0085") << control;
        // A name of nothing but blanks draws the same message as one with control characters.
        QTest::newRow("blanks only") << "   " << control;
    }

    // Sends the same bad name down both ways in, renaming and copying to a new station, and
    // expects the same message from each and no change in the list.
    void renameRefused()
    {
        QFETCH(QString, newName);
        QFETCH(QString, says);
        addStation("Alpha", "Quavon QV3-1", "TCP/IP");
        addStation("Bravo", "Kyrex", "TCP/IP");
        auto v = makeView(1);
        QSignalSpy changed(v.get(), &TConnectView::settingsChanged);
        v->setName(newName);
        QCOMPARE(v->name(), QStringLiteral("Alpha"));
        QVERIFY(changed.count() >= 1); // the field shows the stored name again
        // arg() is called only for a text with a "%1" in it; on a text without one Qt prints a
        // warning about a missing argument.
        QCOMPARE(answer(true), says.contains(QLatin1String("%1")) ? says.arg(newName) : says);
        QCOMPARE(m_model->getName(1), QStringLiteral("Alpha"));
        v->checkCopyToNew(newName); // nor is a copy stored under that name
        QCOMPARE(answer(true), says.contains(QLatin1String("%1")) ? says.arg(newName) : says);
        // The placeholder, Alpha and Bravo: no copy was added.
        QCOMPARE(m_model->rowCount(), 3);
    }

    // The station's own name is taken, but by itself, so it is neither refused nor treated as a
    // change. A free name goes through without a message.
    void renameAcceptedAndOwnNameIgnored()
    {
        addStation("Alpha", "Quavon QV3-1", "TCP/IP");
        auto v = makeView(1);
        QSignalSpy changed(v.get(), &TConnectView::settingsChanged);
        v->setName(QStringLiteral("Alpha"));
        QCOMPARE(changed.count(), 0);
        v->setName(QStringLiteral("Alpha 2"));
        QCOMPARE(m_model->getName(1), QStringLiteral("Alpha 2"));
        QCOMPARE(m_dlg->text(), QString());
    }

    // Changes the type of a stored station and accepts the question. What depended on the old type
    // has to go from the station record, the sensor metadata and the Changes table, while settings
    // the new type allows stay.
    void typeChangeDropsSetupMetadataAndChanges()
    {
        const int row = addStation("Kyrex", "Kyrex", "TCP/IP"); // still the type's default name
        auto v = makeView(row);
        // Metadata and pending changes are filed under this id, not under the row or the name.
        const int id = m_model->currentStationId();
        TSensorMetaData meta;
        meta.model = QStringLiteral("HV-P312");
        TSensorMetaData::updateTable(id, 0, meta);
        TChangeList::insertForStation(id, QStringLiteral("!M1 LABEL=Stage"));
        QVERIFY(TSensorMetaData::containsStation(id));
        // Kyrex offers no USB and the new type does, so USB turning up later shows that the list
        // of connect types followed the change.
        QVERIFY(!v->connectTypes().contains(QStringLiteral("USB")));

        QSignalSpy typesChanged(v.get(), &TConnectView::connectTypesChanged);
        v->checkChangeStationType(QStringLiteral("Quavon QV3-1"));
        QVERIFY(answer(true).startsWith(QStringLiteral("Changing the station type will delete the station setup")));

        QCOMPARE(v->stationType(), QStringLiteral("Quavon QV3-1"));
        // The station still carried the default name of its old type, so it takes the default name
        // of the new one.
        QCOMPARE(v->name(), TStationSettingsModel::defaultStationName(QStringLiteral("Quavon QV3-1")));
        QVERIFY(m_model->currentStation().setup.isEmpty());
        QVERIFY(!TSensorMetaData::containsStation(id));
        // Exactly 0 is expected; a failed query would give -1 and fail the test as well.
        QCOMPARE(count(QStringLiteral("select count(*) from Changes where station_id = ?"), id), 0);
        QVERIFY(v->connectTypes().contains(QStringLiteral("USB")));
        QVERIFY(typesChanged.count() >= 1);
        QCOMPARE(v->connectType(), QStringLiteral("TCP/IP")); // allowed by the new type: kept
        QVERIFY(v->isImageSourceDefault());
    }

    // The counterpart with the question rejected: type and setup must both be as they were.
    void typeChangeAnsweredNoKeepsEverything()
    {
        const int row = addStation("Weir", "Kyrex", "TCP/IP");
        auto v = makeView(row);
        QSignalSpy changed(v.get(), &TConnectView::settingsChanged);
        v->checkChangeStationType(QStringLiteral("Pexar2"));
        answer(false);
        QCOMPARE(v->stationType(), QStringLiteral("Kyrex"));
        QVERIFY(!m_model->currentStation().setup.isEmpty());
        QVERIFY(changed.count() >= 1); // the type list shows the stored type again
    }

    // Row 0 holds no stored station whose setup could be lost, so its type changes at once, and
    // the connect type becomes the new type's default.
    void placeholderTypeChangeNeedsNoQuestion()
    {
        auto v = makeView(0);
        v->checkChangeStationType(QStringLiteral("Plovex lumeDax 1000"));
        QCOMPARE(m_dlg->text(), QString());
        QCOMPARE(v->stationType(), QStringLiteral("Plovex lumeDax 1000"));
        QCOMPARE(m_model->currentStation().connectSettings.connectType,
                 TStationSettings::defaultConnectTypeFor(QStringLiteral("Plovex lumeDax 1000")));
        QVERIFY(v->connectTypes().contains(QStringLiteral("BLE")));
        QVERIFY(!v->connectTypes().contains(QStringLiteral("TCP/IP")));
    }

    // Follows the usual way to create a station: set up the placeholder row, then store it under a
    // name of its own. The view must move to the new row and keep the type that was chosen.
    void placeholderIsSavedUnderANewName()
    {
        addStation("Alpha", "Kyrex", "TCP/IP");
        auto v = makeView(0);
        v->checkChangeStationType(QStringLiteral("Quavon QV3-SDI"));
        v->setTcpipHost(QStringLiteral("127.0.0.1"));
        // Made after the type change, so that only the selection caused by storing the copy is
        // counted.
        QSignalSpy selected(v.get(), &TConnectView::selectedStationChanged);
        v->checkCopyToNew(QStringLiteral("Pump House"));
        QCOMPARE(m_dlg->text(), QString());
        QCOMPARE(selected.count(), 1);
        QCOMPARE(v->name(), QStringLiteral("Pump House"));
        QCOMPARE(v->stationType(), QStringLiteral("Quavon QV3-SDI"));
        // Row 0 is the placeholder, so a stored station always has a higher index.
        QVERIFY(v->getIndex() > 0);
        QVERIFY(names().contains(QStringLiteral("Pump House")));

        // Names that are taken, or that are the placeholder's, are refused.
        const int count = m_model->rowCount();
        // One name belongs to a stored station; the other is the placeholder's in capitals.
        // Neither attempt may add a row.
        for (const QString &taken : {QStringLiteral("Alpha"), QStringLiteral("NEW STATION")}) {
            v->checkCopyToNew(taken);
            QVERIFY(answer(true).startsWith(QStringLiteral("A station named \"%1\"").arg(taken)));
        }
        QCOMPARE(m_model->rowCount(), count);
    }

    // The port rows sit on the upper edge of the 16-bit range: 65535 is accepted and 65536 is not.
    // A negative port and an empty host are refused as well.
    void enableConnectForTcpIp_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("highest port") << "127.0.0.1" << 65535 << true;
        QTest::newRow("port too high") << "127.0.0.1" << 65536 << false;
        QTest::newRow("negative port") << "127.0.0.1" << -1 << false;
        QTest::newRow("no host") << "" << 3001 << false;
    }

    // The station type and connect type stay fixed, so the outcome depends on the host and port
    // alone.
    void enableConnectForTcpIp()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(bool, enabled);
        const int row = addStation("Gauge", "Quavon QV3-1", "TCP/IP");
        auto v = makeView(row);
        v->setTcpipHost(host);
        v->setTcpipPort(port);
        QCOMPARE(v->enableConnect(), enabled);
    }

    // Pairs station types with the QML page that serves them. Several types share a page, and the
    // name alone does not tell which: "Kyrex 500" goes to the QV3 page and "HSPAVane" to the Kyrex
    // one.
    void connectStoresTheStationAndGivesItsPage_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("page");
        QTest::newRow("QV3 offline") << "Quavon QV3-SDI" << true << "qrc:///qml/QV3DeviceView.qml";
        QTest::newRow("Kyrex 500 is served by the QV3 page") << "Kyrex 500" << false << "qrc:///qml/QV3DeviceView.qml";
        QTest::newRow("Kyrex family") << "HSPAVane" << false << "qrc:///qml/KyrexDeviceView.qml";
        QTest::newRow("3740") << "3740" << false << "qrc:///qml/PexarDeviceView.qml";
        QTest::newRow("MRV") << "Plovex lumeDax 1000" << true << "qrc:///qml/MRVDeviceView.qml";
    }

    // Opening a station must give the right page, set the offline flag and remember the station's
    // name for the next start.
    void connectStoresTheStationAndGivesItsPage()
    {
        QFETCH(QString, type);
        QFETCH(bool, offline);
        QFETCH(QString, page);
        const int row = addStation("Upper Dam", type, "TCP/IP");
        auto v = makeView(row);
        // The flag starts out opposite to the expected value, so the check below passes only if
        // the call really sets it.
        m_context->setConnectOffline(!offline);
        QCOMPARE(offline ? v->onWorkOffline() : v->onConnect(), page);
        QCOMPARE(m_context->getConnectOffline(), offline);
        const auto settings = TAppSettings::scopedSettings();
        // Reads the settings store itself besides lastStation(), so a name kept merely in memory
        // would not pass.
        QCOMPARE(settings->value(QStringLiteral("Connect/StationName")).toString(), QStringLiteral("Upper Dam"));
        QCOMPARE(v->lastStation(), QStringLiteral("Upper Dam"));
    }

    // A station this build has no page for keeps its settings, and the message says where: a station opened from
    // the scratch row goes into the stations list under a name of its own (not over another entry); a saved
    // one stays as it is.
    void missingPageKeepsTheStationInTheList_data()
    {
        // The savedAs column works as a switch: any text in it means the type's default name is
        // already in use. The text itself is not compared with anything.
        QTest::addColumn<bool>("scratchRow");
        QTest::addColumn<QString>("savedAs");
        QTest::newRow("scratch row") << true << QString();
        QTest::newRow("scratch row, default name taken") << true << QStringLiteral("taken");
        QTest::newRow("saved station") << false << QString();
    }

    // Opens the station first, which gives a page address as usual, and then reports that the page
    // could not be loaded. What happens to the list depends on the row the station was opened
    // from.
    void missingPageKeepsTheStationInTheList()
    {
        QFETCH(bool, scratchRow);
        QFETCH(QString, savedAs);
        const QString type = QStringLiteral("Plovex lumeDax 1000");
        const QString defaultName = TStationSettingsModel::defaultStationName(type);
        if (!savedAs.isEmpty())
            addStation(defaultName, "Kyrex", "TCP/IP");
        // Stored in each case, so that the scratch row cases also run beside a saved station of
        // the same type.
        const int saved = addStation("Lake Outlet", type, "BLE");
        auto v = makeView(scratchRow ? 0 : saved);
        if (scratchRow) {
            v->checkChangeStationType(type);
            v->setNotes(QStringLiteral("Behind the boat house."));
        }
        // Counted after the stations are in place, so a difference later comes from the missing
        // page alone.
        const int rows = m_model->rowCount();
        QCOMPARE(v->onWorkOffline(), QStringLiteral("qrc:///qml/MRVDeviceView.qml"));
        v->notifyDevicePageMissing();
        const QString text = answer(true);
        if (!scratchRow) {
            // A saved station is already in the list, so no row is added and the message names no
            // new entry.
            QCOMPARE(m_model->rowCount(), rows);
            QCOMPARE(text, QStringLiteral("The device page for Plovex lumeDax 1000 stations is not available in this "
                                          "version of Quillmar. The station's settings are saved."));
            return;
        }
        // A taken default name gets " 2" added; a free one is used as it is.
        const QString name = savedAs.isEmpty() ? defaultName : defaultName + QStringLiteral(" 2");
        QCOMPARE(m_model->rowCount(), rows + 1);
        const int row = m_model->findStation(name);
        QVERIFY(row > 0);
        // The view moves to the stored copy, so further edits go there and no longer to the
        // scratch row.
        QCOMPARE(v->getIndex(), row);
        QCOMPARE(v->stationType(), type);
        QCOMPARE(v->notes(), QStringLiteral("Behind the boat house."));
        QCOMPARE(text, QStringLiteral("The device page for Plovex lumeDax 1000 stations is not available in this "
                                      "version of Quillmar. The station's settings are saved in your stations list "
                                      "as \"%1\".").arg(name));
        // The station that already had the default name is of type Kyrex. Finding that type still
        // there shows that it was not overwritten.
        if (!savedAs.isEmpty()) {
            TStationSettings other;
            m_model->getStationSettings(m_model->findStation(defaultName), other);
            QCOMPARE(other.stationType, QStringLiteral("Kyrex"));
        }
    }

    // One type from each family, since the rows that belong to a station must go whatever its type
    // is.
    void removeStationTakesItsRowsAlong_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("QV3 family") << "Quavon QV3-Lite";
        QTest::newRow("Kyrex family") << "GPRSVane";
        QTest::newRow("Pexar family") << "Pexar2";
        QTest::newRow("MRV") << "Plovex lumeDax 1000";
    }

    // Files a metadata row and a pending change under the station's id, removes the station, and
    // looks for leftovers under that id.
    void removeStationTakesItsRowsAlong()
    {
        QFETCH(QString, type);
        addStation("Keep", "Kyrex", "TCP/IP");
        const int row = addStation("Remove", type, "TCP/IP");
        auto v = makeView(row);
        // Read before the removal, because afterwards the model's current station is a different
        // one.
        const int id = m_model->currentStationId();
        TSensorMetaData meta;
        meta.model = QStringLiteral("PV-R820");
        TSensorMetaData::updateTable(id, 1, meta);
        TChangeList::insertForStation(id, QStringLiteral("!M2 ACTIVE=On"));
        v->checkRemoveStation(row);
        QVERIFY(answer(true).contains(QStringLiteral("\"Remove\"")));
        QCOMPARE(names(), (QStringList{m_model->getName(0), "Keep"}));
        QVERIFY(!TSensorMetaData::containsStation(id));
        QCOMPARE(count(QStringLiteral("select count(*) from Changes where station_id = ?"), id), 0);
    }

    // Removing a station in the middle of the list: the station that moves up into its row becomes the
    // selected one, the list follows, and the next edit goes to that station, not to a removed record.
    void removingTheMiddleStationSelectsTheNext()
    {
        // Gives rows 1 to 3. Removing row 2 moves Charlie from 3 to 2, so the selected index stays
        // 2 while the station behind it changes.
        addStation("Alpha", "Kyrex", "TCP/IP");
        addStation("Bravo", "Kyrex", "TCP/IP");
        addStation("Charlie", "Kyrex", "TCP/IP");
        auto v = makeView(2);
        QSignalSpy selected(v.get(), &TConnectView::selectedStationChanged);
        v->checkRemoveStation(2);
        QVERIFY(answer(true).contains(QStringLiteral("\"Bravo\"")));
        QCOMPARE(names(), (QStringList{m_model->getName(0), "Alpha", "Charlie"}));
        // The selection has to be announced even though the index is the same number as before;
        // otherwise the screen would go on showing Bravo.
        QCOMPARE(selected.count(), 1);
        QCOMPARE(v->getIndex(), 2);
        QCOMPARE(v->name(), QStringLiteral("Charlie"));
        v->setNotes(QStringLiteral("typed after the removal"));
        // Role 269 gives the notes. They must be with Charlie, now in row 2, and Alpha in row 1
        // must have none.
        QCOMPARE(m_model->roleValue(2, 269).toString(), QStringLiteral("typed after the removal"));
        QCOMPARE(m_model->roleValue(1, 269).toString(), QString());
    }

    // Tries both ways: the one that asks first, which must not even ask, and the direct removal,
    // which must do nothing.
    void placeholderCannotBeRemoved()
    {
        addStation("Alpha", "Kyrex", "TCP/IP");
        auto v = makeView(0);
        v->checkRemoveStation(0);
        QCOMPARE(m_dlg->text(), QString());
        v->removeStation();
        QCOMPARE(m_model->rowCount(), 2);
    }

    // A removal or type change that the database refuses leaves the station whole: its metadata, pending
    // changes and picture files are still there.
    void refusedRemovalOrTypeChangeStripsNothing_data()
    {
        // This text becomes the condition of an SQL trigger, so each row picks the kind of
        // statement on Stations that will fail.
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<bool>("typeChange");
        QTest::newRow("removal") << "BEFORE DELETE ON Stations" << false;
        QTest::newRow("type change") << "BEFORE UPDATE ON Stations" << true;
    }

    // Gives a station something of each kind that could be stripped, makes the database refuse the
    // main statement, and checks that nothing went. It guards the order of work: dependants may be
    // deleted only once the station's own row has been changed or removed.
    void refusedRemovalOrTypeChangeStripsNothing()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, typeChange);
        const int row = addStation("Weir", "Kyrex", "TCP/IP");
        auto v = makeView(row);
        const int id = m_model->currentStationId();
        // The metadata keeps the bare file name, while the file itself lies in the assets folder.
        const QString icon = TAssetFiles::newPath(QStringLiteral("png"));
        QImage(8, 8, QImage::Format_RGB32).save(icon);
        TSensorMetaData meta;
        meta.model = QStringLiteral("PV-R820");
        meta.iconSource = QFileInfo(icon).fileName();
        TSensorMetaData::updateTable(id, 1, meta);
        TChangeList::insertForStation(id, QStringLiteral("!M2 ACTIVE=On"));
        const QString picture = TAssetFiles::newPath(QStringLiteral("jpg"));
        // A real JPEG is written, since the view refuses a file that cannot be read as a picture.
        QImage(20, 20, QImage::Format_RGB32).save(picture);
        v->setStationImage(picture);

        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        // RAISE(ABORT) makes SQLite undo the statement and return the text 'refused' as its error.
        // The trigger covers the Stations table alone, so deletes in the other tables would still
        // succeed, and a view that stripped them first would be found out.
        QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(trigger)));
        if (typeChange) {
            v->checkChangeStationType(QStringLiteral("Pexar2"));
            answer(true);
        } else {
            v->checkRemoveStation(row);
            answer(true);
        }
        // The first answer accepted the question, and accepting it brought up this second message,
        // which carries the database's own error text.
        QVERIFY(answer(true).contains(QStringLiteral("refused"))); // the failure is told
        // A trigger is stored in the database, so it would go on refusing statements in later
        // tests if it were left there.
        QVERIFY(q.exec(QStringLiteral("DROP TRIGGER refuse")));
        QCOMPARE(m_model->findStation(QStringLiteral("Weir")), row);
        QCOMPARE(m_model->roleValue(row, 258).toString(), QStringLiteral("Kyrex"));
        QVERIFY(TSensorMetaData::containsStation(id));
        // The one change inserted above is still there.
        QCOMPARE(count(QStringLiteral("select count(*) from Changes where station_id = ?"), id), 1);
        QVERIFY(QFileInfo::exists(icon));
        QVERIFY(QFileInfo::exists(picture));
        // Role 259 gives the picture's file name, which must still be the custom one.
        QCOMPARE(m_model->roleValue(row, 3 + 256).toString(), QFileInfo(picture).fileName());
        QVERIFY(!m_model->currentStation().setup.isEmpty());
    }

    // A station that came with a name like the placeholder's is an ordinary station: the user can rename it.
    void stationNamedLikePlaceholderCanBeRenamed()
    {
        // Being the placeholder goes by the row, not by the name: this station in row 1 is none,
        // while row 0 is.
        const int row = addStation("Neue Station", "Kyrex", "TCP/IP");
        auto v = makeView(row);
        QVERIFY(!v->isPlaceholder());
        v->setName(QStringLiteral("Weir"));
        QCOMPARE(m_dlg->text(), QString());
        QCOMPARE(m_model->getName(row), QStringLiteral("Weir"));
        auto p = makeView(0);
        QVERIFY(p->isPlaceholder());
    }

    // A stored station that came with a name like the placeholder's (from a stations file) is a stored
    // station: its setup goes only when the user says so, it keeps its connect type and its remembered device.
    void stationNamedLikePlaceholderKeepsItsSettings()
    {
        // A type and connect type that differ from those chosen later, so that anything reset
        // without leave would show.
        const int row = addStation("Neue Station", "Plovex lumeDax 1000", "BLE");
        // setBleDevice() writes to the model's current station, so that is selected first.
        m_model->setCurrentStation(row);
        m_model->setBleDevice(QStringLiteral("00:11;MV2X-0001"));
        auto v = makeView(row);
        m_scanner->found = QStringList{"00:22;MV2X-0002"};
        // Devices just found come first and the remembered one is added after them, each shown
        // without its address.
        QCOMPARE(v->bleDevices(), (QStringList{"MV2X-0002", "MV2X-0001"}));

        v->setConnectType(QStringLiteral("Serial"));
        v->checkChangeStationType(QStringLiteral("Kyrex"));
        // Rejected the first time, so type and setup must stay; the same change is then asked for
        // again and accepted.
        QVERIFY(answer(false).startsWith(QStringLiteral("Changing the station type will delete the station setup")));
        QCOMPARE(v->stationType(), QStringLiteral("Plovex lumeDax 1000"));
        QVERIFY(!m_model->currentStation().setup.isEmpty());

        v->checkChangeStationType(QStringLiteral("Kyrex"));
        answer(true);
        QCOMPARE(v->stationType(), QStringLiteral("Kyrex"));
        QCOMPARE(v->connectType(), QStringLiteral("Serial")); // allowed by the new type: kept
    }

    // A type the program does not know must give no page address, either connected or offline, and
    // a message instead.
    void unknownTypeOpensNoPage()
    {
        const int row = addStation("Odd", "Kyrex", "TCP/IP");
        // Written straight to the model, because the view is not the way such a type would get in;
        // it might come from a stations file, for instance.
        QVERIFY(m_model->setRoleValue(row, 258, QStringLiteral("Vanex 9000")));
        auto v = makeView(row);
        // Unknown types must not fall through to the Kyrex family.
        QVERIFY(!m_model->isKyrex());
        QCOMPARE(v->onConnect(), QString());
        QCOMPARE(answer(true), QStringLiteral("The station type \"Vanex 9000\" is not supported by this version of "
                                              "Quillmar."));
        QCOMPARE(v->onWorkOffline(), QString());
        answer(true);
    }

    // A stations database that cannot be read is told to the user when the screen comes up, not only logged.
    void unreadableDatabaseIsToldAtStart()
    {
        // The database is closed before its file is moved aside, and the file is put back at the
        // end, because cleanup() and the tests that follow use it again.
        m_db->closeStationsDatabase();
        const QString path = TStationsDatabase::databasePath();
        QFile::rename(path, path + QStringLiteral(".kept"));
        QFile garbage(path);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // 8192 bytes of 'Z' have no SQLite header, so the file exists but cannot be opened as a
        // database.
        garbage.write(QByteArray(8192, 'Z'));
        garbage.close();
        TStationsDatabase broken;
        QVERIFY(!broken.openStationsDatabase());
        auto v = makeView(0);
        // The QML engine calls this when the screen has been built; here the test does it by hand.
        v->componentComplete();
        // Waits with the event loop running, as the message need not be there the moment the call
        // returns.
        QTRY_VERIFY(m_dlg->text().contains(QStringLiteral("The stations database cannot be read")));
        QVERIFY(m_dlg->text().contains(QStringLiteral("cannot be saved in this run")));
        answer(true);
        // The broken database lets go of the file before it is deleted and the kept one takes its
        // place.
        broken.closeStationsDatabase();
        QFile::remove(path);
        QFile::rename(path + QStringLiteral(".kept"), path);
        QVERIFY(m_db->openStationsDatabase());
    }

    // Goes through the life of a station's picture: set, kept when a new one fails, replaced, and
    // dropped for the default. At each step the file on disk is checked along with the stored
    // name.
    void failedPictureKeepsTheOldOne()
    {
        const int row = addStation("Pictured", "Quavon QV3-1", "TCP/IP");
        auto v = makeView(row);
        const QString first = TAssetFiles::newPath(QStringLiteral("jpg"));
        QImage(20, 20, QImage::Format_RGB32).save(first);
        v->setStationImage(first);
        QVERIFY(!v->isImageSourceDefault());
        QCOMPARE(m_model->currentStation().imageSource, QFileInfo(first).fileName());

        // Nothing was ever written to this path, as when a picker reports a picture that it could
        // not save.
        v->setStationImage(TAssetFiles::directory() + QStringLiteral("/never-written"));
        QCOMPARE(answer(true), QStringLiteral("An error occurred retrieving the image. Is storage full?"));
        QCOMPARE(m_model->currentStation().imageSource, QFileInfo(first).fileName());
        QVERIFY(QFileInfo::exists(first));

        // A new picture replaces the old one, whose file goes; the default removes the custom file.
        QTest::qWait(2);
        // The two paths must differ, or the check that the first file is gone would look at the
        // second one.
        const QString second = TAssetFiles::newPath(QStringLiteral("jpg"));
        QImage(20, 20, QImage::Format_RGB32).save(second);
        v->setStationImage(second);
        QVERIFY(!QFileInfo::exists(first));
        v->useDefaultStationImage();
        QVERIFY(!QFileInfo::exists(second));
        QVERIFY(v->isImageSourceDefault());
    }

    // A picked file that is no readable picture is refused and not kept; the station keeps its picture.
    void pickedFileThatIsNoPictureIsRefused_data()
    {
        // The cases differ in where the file lies, because a refused file is deleted from the
        // assets folder but must leave no copy there when it came from elsewhere.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("inAssets");
        QTest::newRow("text, picked into the assets folder") << QByteArray("just some notes\n") << true;
        // The length is given because the data contains a zero byte, at which a plain C string
        // would end after four bytes.
        QTest::newRow("truncated JPEG from elsewhere") << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10) << false;
    }

    // Offers the same bad file as the station picture and as a site picture, and expects the same
    // refusal from both.
    void pickedFileThatIsNoPictureIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, inAssets);
        const int row = addStation("Pictured", "Quavon QV3-1", "TCP/IP");
        auto v = makeView(row);
        const QString path = inAssets ? TAssetFiles::newPath(QStringLiteral("jpg"))
                                      : TFolders::rootOverride() + QStringLiteral("/picked.jpg");
        QStringList before;
        // The file is written anew on each turn, since the refusal in the turn before may have
        // deleted it.
        for (bool site : {false, true}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            // Taken with the bad file already written, so in the assets case the list contains it.
            before = QDir(TAssetFiles::directory()).entryList(QDir::Files);
            if (site)
                v->addSiteImage(path);
            else
                v->setStationImage(path);
            QCOMPARE(answer(true), QStringLiteral("The selected file is not a picture that can be shown. Please choose "
                                                  "a JPEG or PNG picture."));
        }
        QVERIFY(v->isImageSourceDefault());
        QVERIFY(m_model->currentStation().pics.isEmpty());
        // The folder must hold what it held before, less the refused file if that lay in it. For
        // the file from elsewhere the list is unchanged, which shows that nothing was copied in.
        QStringList expected = before;
        if (inAssets)
            expected.removeAll(QFileInfo(path).fileName());
        QCOMPARE(QDir(TAssetFiles::directory()).entryList(QDir::Files), expected);
    }

    // A stored picture name with a path in it must neither be shown nor lead to a file outside the
    // assets folder being deleted.
    void pictureNamesStayInTheAssetsFolder()
    {
        const QString outside = TFolders::rootOverride() + QStringLiteral("/outside.jpg");
        QImage(10, 10, QImage::Format_RGB32).save(outside);
        const int row = addStation("Odd", "Kyrex", "TCP/IP");
        auto v = makeView(row);
        // Set on the model directly, as the view stores bare names. The file it points to does
        // exist, so the default is shown because of the name and not because the file is missing.
        m_model->setImageSource(QStringLiteral("../outside.jpg"));
        m_model->setPics({QStringLiteral("../outside.jpg")});
        QCOMPARE(v->imageSource(), TStationSettingsModel::defaultImageSource(QStringLiteral("Kyrex")));
        // What remains is the tile for adding a picture.
        QCOMPARE(v->pics(), QStringList{"qrc:///Images/AddNewImage.jpg"});
        // Asks for the outside file to be deleted by its full address; the reset to the default
        // picture then tries the stored name. The file must survive both.
        v->checkDeleteSiteImage(QUrl::fromLocalFile(outside).toString());
        answer(true);
        v->useDefaultStationImage();
        QVERIFY(QFileInfo::exists(outside));

        // A picture picked from elsewhere is copied into the assets folder and kept by its bare name.
        v->addSiteImage(outside);
        const QString kept = m_model->currentStation().pics.last();
        QVERIFY(TAssetFiles::isBareName(kept));
        QVERIFY(QFileInfo::exists(TAssetFiles::path(kept)));
    }

    // A pick that never answers (cancelled) must not hand a later pick's result to its receiver.
    void pictureRequestsDoNotCross()
    {
        // Set before the view is made, so that its sharing object comes from this factory.
        TShareUtils::setPlatformFactory([](QObject *parent) { return new TFakeShareUtils(parent); });
        const int row = addStation("Picked", "Quavon QV3-1", "TCP/IP");
        auto v = makeView(row);
        TFakeShareUtils::requests.clear();
        v->selectStationImage(false); // the user cancels this one: no answer
        v->selectSiteImage(false);
        QCOMPARE(TFakeShareUtils::requests.size(), 2);
        // The path the view asked for, with the extension that the picker adds to it.
        const QString path = TFakeShareUtils::requests.last() + QStringLiteral(".jpg");
        QImage(16, 12, QImage::Format_RGB32).save(path);
        emit v->shareUtils()->imageReady(path);
        // The result answers the second request, for a site picture, so it goes to the site
        // pictures.
        QCOMPARE(m_model->currentStation().pics, QStringList{QFileInfo(path).fileName()});
        QVERIFY(v->isImageSourceDefault()); // the station picture was not taken from the site pick
        QCOMPARE(v->pics().size(), 2);     // the picture and the adding tile

        // A result that arrives after its request was answered goes nowhere.
        emit v->shareUtils()->imageReady(path);
        QCOMPARE(m_model->currentStation().pics.size(), 1);
        QCOMPARE(m_dlg->text(), QString());
        TShareUtils::setPlatformFactory(TShareUtils::PlatformFactory());
    }

    void exportOnAMobileTwiceGivesTwoFiles()
    {
        TShareUtils::setPlatformFactory([](QObject *parent) { return new TFakeShareUtils(parent); });
        // With this set, the export shares the file instead of asking where to save it.
        TPlatformInfo::setMobileEmulationOverride(true);
        addStation("Alpha", "Kyrex", "TCP/IP");
        auto v = makeView(0);
        TFakeShareUtils::shared.clear();
        // The folder is emptied so that the first export finds the name "stations.kvz" free; the
        // second must then count up to "stations_01.kvz" and not write over the first.
        QDir(TFolders::tempDirectory()).removeRecursively();
        QDir().mkpath(TFolders::tempDirectory());
        v->exportDatabase();
        v->exportDatabase();
        // Undone before the checks, because a failing QCOMPARE returns at once and would leave the
        // overrides on for later tests.
        TPlatformInfo::clearMobileEmulationOverride();
        TShareUtils::setPlatformFactory(TShareUtils::PlatformFactory());
        QCOMPARE(TFakeShareUtils::shared.size(), 2);
        QCOMPARE(QFileInfo(TFakeShareUtils::shared.at(0)).fileName(), QStringLiteral("stations.kvz"));
        QCOMPARE(QFileInfo(TFakeShareUtils::shared.at(1)).fileName(), QStringLiteral("stations_01.kvz"));
        QCOMPARE(QFileInfo(TFakeShareUtils::shared.at(0)).absolutePath(), QDir(TFolders::tempDirectory()).absolutePath());
    }

    // Exports the list, changes it in both directions, and imports the file again; the names must
    // come back just as they were, in the same order.
    void stationsFileRoundTrip()
    {
        addStation("Alpha", "Quavon QV3-1", "TCP/IP");
        // Single and double quotes in a name would show up faulty quoting in the SQL or in the
        // file.
        addStation("Bravo's \"quoted\" site", "Pexar2", "Rirovazide");
        addStation("Charlie", "Plovex lumeDax 1000", "BLE");
        const QStringList before = names();
        auto v = makeView(1);
        const QString exported = TFolders::rootOverride() + QStringLiteral("/export/stations.kvz");
        QDir().mkpath(QFileInfo(exported).absolutePath());
        // The path is captured by value because the function is kept after this test has returned,
        // when a reference would no longer be valid.
        TConnectView::setSaveDialog([exported](const QString &) { return exported; });
        QSignalSpy done(v.get(), &TConnectView::stationsFileDone);
        v->exportDatabase();
        QCOMPARE(done.count(), 1);
        QVERIFY(done.at(0).at(0).toBool());
        QVERIFY(QFileInfo(exported).size() > 0);

        // One station is removed and one is added, so the import has to bring Bravo back and also
        // drop Delta.
        v->checkRemoveStation(2);
        answer(true);
        addStation("Delta", "Kyrex", "TCP/IP");
        QVERIFY(names() != before);

        // The view deletes the file it is given, so it gets a copy and the export itself stays.
        const QString picked = TAssetFiles::newPath(QString()) + QStringLiteral(".kvz");
        QVERIFY(QFile::copy(exported, picked));
        v->onImportFileReady(picked);
        QVERIFY(!QFileInfo::exists(picked)); // the picked copy goes either way
        QVERIFY(answer(true).startsWith(QStringLiteral("This will replace all station definitions")));
        // The second signal belongs to the import; the first came from the export.
        QCOMPARE(done.count(), 2);
        QVERIFY2(done.at(1).at(0).toBool(), qPrintable(done.at(1).at(1).toString()));
        QCOMPARE(names(), before);
    }

    // The whole file is checked before the question: records that will be left out are listed in it; a file
    // with nothing to import is refused with the reason and empties nothing; a clash is named as one.
    void importTellsWhatItLeavesOut_data()
    {
        // The first column names the damage the test does to an exported list, and the last tells
        // whether the user is still asked or the file is refused outright.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("asks");
        QTest::newRow("one record incomplete") << "noSetupOnFirst" << "Station \"Alpha\": the record is incomplete (no \"setup\")." << true;
        QTest::newRow("no record importable") << "noSetupOnAll" << "The file holds no station that can be imported." << false;
        QTest::newRow("ids clash") << "sameIds" << "The file cannot be imported: two of its stations have the id" << false;
    }

    // Builds a damaged but properly encoded stations file from a real export, so that the check of
    // the records is tested and not the decoding.
    void importTellsWhatItLeavesOut()
    {
        QFETCH(QString, edit);
        QFETCH(QString, says);
        QFETCH(bool, asks);
        addStation("Alpha", "Quavon QV3-1", "TCP/IP");
        addStation("Bravo", "Kyrex", "TCP/IP");
        QJsonObject content = m_db->exportDatabase().object().value(QLatin1String("stations-database")).toObject();
        QJsonArray stations = content.value(QLatin1String("stations")).toArray();
        for (int i = 0; i < stations.size(); ++i) {
            // at() returns a copy, so the changed object has to be written back into the array,
            // and the array back into the content.
            QJsonObject o = stations.at(i).toObject();
            if ((edit == QLatin1String("noSetupOnFirst") && i == 0) || edit == QLatin1String("noSetupOnAll"))
                o.remove(QStringLiteral("setup"));
            // The same id goes into each record, which makes the two stored stations clash.
            if (edit == QLatin1String("sameIds"))
                o.insert(QStringLiteral("id"), 5);
            stations[i] = o;
        }
        content.insert(QStringLiteral("stations"), stations);
        m_model->removeStation(2); // the import must bring Bravo back, or keep it when it refuses
        // Alpha is still in the list here and Bravo is not, so a completed import and a refused
        // one leave different lists.
        const QStringList before = names();
        const QString picked = TAssetFiles::newPath(QString()) + QStringLiteral(".kvz");
        QFile f(picked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(TStationsDatabase::encodeStationsFile(QJsonDocument(QJsonObject{{"stations-database", content}})));
        f.close();
        auto v = makeView(1);
        v->onImportFileReady(picked);
        const QString text = answer(true);
        QVERIFY2(text.contains(says), qPrintable(text));
        if (asks) {
            QVERIFY(text.startsWith(QStringLiteral("This will replace all station definitions")));
            QVERIFY(text.contains(QStringLiteral("will be left out")));
            // Alpha was the record left out, and the import replaces the list, so Alpha is gone
            // and Bravo is back.
            QCOMPARE(names(), (QStringList{m_model->getName(0), "Bravo"}));
        } else {
            QCOMPARE(names(), before);
        }
    }

    void badStationsFileIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The structure is right, but the content was not encoded the way an export is.
        QTest::newRow("plain JSON") << QByteArray("{\"stations-database\": {\"assets\": [], \"schema\": 12, \"stations\": [], "
                                                  "\"kyrexmeasurementmetadata\": []}}");
        // The length is given because the data starts with zero bytes: 4 bytes and 15 characters
        // make 19.
        QTest::newRow("not compressed at all") << QByteArray("\x00\x00\x00\x10garbage-garbage", 19);
        QTest::newRow("empty") << QByteArray();
    }

    // Whatever is wrong with the bytes, the user gets the same message in place of the question,
    // and the list is not touched.
    void badStationsFileIsRefused()
    {
        QFETCH(QByteArray, bytes);
        addStation("Alpha", "Quavon QV3-1", "TCP/IP");
        const QStringList before = names();
        auto v = makeView(1);
        const QString picked = TAssetFiles::newPath(QString()) + QStringLiteral(".kvz");
        QFile f(picked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        v->onImportFileReady(picked);
        QCOMPARE(answer(true), QStringLiteral("The file does not appear to be a valid stations database file"));
        QCOMPARE(names(), before);
    }

    void exportThatCannotWriteReportsIt()
    {
        addStation("Alpha", "Kyrex", "TCP/IP");
        auto v = makeView(0);
        TConnectView::setSaveDialog([](const QString &) { return QStringLiteral("/proc/no-such-dir/stations.kvz"); });
        QSignalSpy done(v.get(), &TConnectView::stationsFileDone);
        v->exportDatabase();
        QCOMPARE(answer(true), QStringLiteral("An error occurred saving the file. Is the destination write-protected?"));
        QCOMPARE(done.count(), 1);
        QVERIFY(!done.at(0).at(0).toBool());
    }

    // Takes a station without a device through a scan: connecting is impossible at first, the
    // first device found is selected, and another can then be picked by name.
    void completedScanSelectsFirstDevice()
    {
        const int row = addStation("Lake", "Plovex lumeDax 1000", "BLE");
        auto v = makeView(row);
        QVERIFY(m_scanner);
        QCOMPARE(v->bleDevice(), QString());
        QVERIFY(!v->enableConnect());
        // Called by its name through the meta-object, the way QML calls it.
        QMetaObject::invokeMethod(v.get(), "onStartStopBleScan");
        QVERIFY(v->bleScanActive());
        m_scanner->found = QStringList{"00:11;MV2X-0001", "00:22;MV2X-0002"};
        // The scanner is made to look finished before it says so.
        m_scanner->scanning = false;
        emit m_scanner->scanCompleted();
        QCOMPARE(v->bleDevice(), QStringLiteral("MV2X-0001"));
        // The model keeps the address along with the name, which the view leaves out.
        QCOMPARE(m_model->currentStation().connectSettings.bleDevice, QStringLiteral("00:11;MV2X-0001"));
        QVERIFY(v->enableConnect());
        v->setBleDevice(QStringLiteral("MV2X-0002"));
        // Picking by name alone stores the matching full entry from the scan.
        QCOMPARE(m_model->currentStation().connectSettings.bleDevice, QStringLiteral("00:22;MV2X-0002"));

        // The remembered device stays offered after a scan that misses it.
        m_scanner->found = QStringList{"00:33;MV2X-0003"};
        QCOMPARE(v->bleDevices(), (QStringList{"MV2X-0003", "MV2X-0002"}));
    }

    // Fetches the station names over a real socket from a relay running in the test, and expects
    // the first name to be chosen for a station that has none.
    void relayNamesFillTheList()
    {
        TFakeRelay relay;
        QVERIFY(relay.listen());
        relay.setAccount("crew", "secret");
        relay.setStationNames({QStringLiteral("NWEIR"), QStringLiteral("SOUTH")});
        // The relay must already be listening here, as its port is handed on.
        TLinkEndpoints::setRelayOverride(QStringLiteral("127.0.0.1"), relay.port());
        const int row = addStation("Relay", "Kyrex", "Rirovazide");
        auto v = makeView(row);
        v->setRedirUserName(QStringLiteral("crew"));
        v->setRedirPassword(QStringLiteral("secret"));
        QSignalSpy active(v.get(), &TConnectView::redirUpdateActiveChanged);
        v->onBtnGetStationNames();
        // Checked before the event loop runs again, so the fetch cannot have finished yet.
        QVERIFY(v->redirUpdateActive());
        QTRY_COMPARE_WITH_TIMEOUT(v->redirStationNames(), (QStringList{"NWEIR", "SOUTH"}), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!v->redirUpdateActive(), 15000);
        QCOMPARE(v->redirStationName(), QStringLiteral("NWEIR"));
        QCOMPARE(m_model->currentStation().connectSettings.redirStationName, QStringLiteral("NWEIR"));
        QVERIFY(v->enableConnect());
        // One change when the fetch starts and one when it ends.
        QCOMPARE(active.count(), 2);
        QCOMPARE(m_dlg->text(), QString());
        TLinkEndpoints::clearOverrides();
    }

    // Names fetched for one station's account fill no other station the user switched to meanwhile.
    void relayNamesStayWithTheirStation()
    {
        TFakeRelay relay;
        QVERIFY(relay.listen());
        relay.setAccount("crew", "secret");
        relay.setStationNames({QStringLiteral("NWEIR"), QStringLiteral("SOUTH")});
        TLinkEndpoints::setRelayOverride(QStringLiteral("127.0.0.1"), relay.port());
        // A failing check returns early, so the override is removed by a guard and not at the end
        // of the function.
        auto restore = qScopeGuard([] { TLinkEndpoints::clearOverrides(); });
        const int a = addStation("Relay A", "Kyrex", "Rirovazide");
        const int b = addStation("Relay B", "Kyrex", "Rirovazide");
        auto v = makeView(a);
        v->setRedirUserName(QStringLiteral("crew"));
        v->setRedirPassword(QStringLiteral("secret"));
        v->onBtnGetStationNames();
        QVERIFY(v->redirUpdateActive());
        // No event loop has run since the request, so the answer is dealt with after the switch to
        // the other station.
        v->selectStation(b);
        QTRY_COMPARE_WITH_TIMEOUT(v->redirStationNames(), (QStringList{"NWEIR", "SOUTH"}), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!v->redirUpdateActive(), 15000);
        // The fetched names are listed, but none is chosen for Relay B, either in the view or in
        // the stored row.
        QCOMPARE(v->redirStationName(), QString());
        QCOMPARE(m_model->roleValue(b, TStationSettingsModel::kFirstRole + 7).toString(), QString());
        QCOMPARE(m_dlg->text(), QString());
    }

    // Until a relay host is set in Options, a Rirovazide connect or station-name update says so and goes
    // nowhere; working offline needs no relay.
    void relayConnectWithoutRelayHostSaysSo()
    {
        // Account and station name are filled in below, so the relay host is the one thing
        // missing.
        const int row = addStation("Relay", "Kyrex", "Rirovazide");
        auto v = makeView(row);
        v->setRedirUserName(QStringLiteral("crew"));
        v->setRedirPassword(QStringLiteral("secret"));
        v->setRedirStationName(QStringLiteral("NWEIR"));
        const QString told = QStringLiteral("The Rirovazide relay host is not set. Please enter it in Options first.");
        // An empty page address means that the screen stays where it is.
        QCOMPARE(v->onConnect(), QString());
        QCOMPARE(answer(true), told);
        v->onBtnGetStationNames();
        QVERIFY(!v->redirUpdateActive());
        QCOMPARE(answer(true), told);
        QCOMPARE(v->onWorkOffline(), QStringLiteral("qrc:///qml/KyrexDeviceView.qml"));
        QCOMPARE(m_dlg->text(), QString());
        // With a host entered the same call gives the page. Nothing has to answer at that address,
        // since opening the page is all that is asked of the view here.
        TAppSettings::scopedSettings()->setValue(QStringLiteral("Connect/RirovazideHost"), QStringLiteral("relay.example.org"));
        QCOMPARE(v->onConnect(), QStringLiteral("qrc:///qml/KyrexDeviceView.qml"));
        // Settings outlast the test, so the host is removed to leave it unset for the others.
        TAppSettings::scopedSettings()->remove(QStringLiteral("Connect/RirovazideHost"));
    }

    // A failed fetch says what failed: a link that was refused is not a wrong password.
    void relayFailureSaysWhatFailed_data()
    {
        // Tells two failures apart: no relay listening at all, and a relay that turns the password
        // down.
        QTest::addColumn<bool>("relayUp");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("told");
        QTest::newRow("link refused")
            << false << "secret"
            << "Could not connect to the Rirovazide service: The connection was refused by the peer. Make sure the "
               "host server is running, and check that the host name and port settings are correct.";
        QTest::newRow("account refused")
            << true << "wrong" << "Failed logging into the Rirovazide service. Is your user name and password correct?";
    }

    void relayFailureSaysWhatFailed()
    {
        QFETCH(bool, relayUp);
        QFETCH(QString, password);
        TFakeRelay relay;
        QVERIFY(relay.listen());
        relay.setAccount("crew", "secret");
        // Read while the relay is still listening, because the refused case closes it before the
        // port is used.
        const quint16 port = relay.port();
        if (!relayUp)
            relay.close(); // nothing listens there any more: the connect is refused
        TLinkEndpoints::setRelayOverride(QStringLiteral("127.0.0.1"), port);
        const int row = addStation("Relay", "Kyrex", "Rirovazide");
        auto v = makeView(row);
        v->setRedirUserName(QStringLiteral("crew"));
        v->setRedirPassword(password);
        v->onBtnGetStationNames();
        QTRY_VERIFY_WITH_TIMEOUT(!v->redirUpdateActive(), 15000);
        // QTEST compares with the "told" column directly, so that column is not fetched above.
        QTEST(answer(true), "told");
        QVERIFY(v->redirStationNames().isEmpty());
        TLinkEndpoints::clearOverrides();
    }

    // The password typed and the fetch that follows, while the keyring never answers: the names come at once,
    // and the password is kept for this session.
    void aSilentKeyringHoldsUpNoFetch()
    {
        TSilentKeyring keyring(60000);
        auto restore = qScopeGuard([] { TLinkEndpoints::clearOverrides(); });
        TFakeRelay relay;
        QVERIFY(relay.listen());
        relay.setAccount("crew", "secret");
        relay.setStationNames({QStringLiteral("NWEIR")});
        TLinkEndpoints::setRelayOverride(QStringLiteral("127.0.0.1"), relay.port());
        const int row = addStation("Relay", "Kyrex", "Rirovazide");
        auto v = makeView(row);
        v->setRedirUserName(QStringLiteral("crew"));
        // Started before the password is typed, since storing it could block just as well as the
        // fetch.
        QElapsedTimer typed;
        typed.start();
        v->setRedirPassword(QStringLiteral("secret"));
        v->onBtnGetStationNames();
        QTRY_COMPARE_WITH_TIMEOUT(v->redirStationNames(), QStringList{"NWEIR"}, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!v->redirUpdateActive(), 15000);
        // A call that waited on the keyring would have held everything up for its full minute.
        QVERIFY2(typed.elapsed() < 30000, "the password or the fetch waited on the keyring");
        QCOMPARE(m_dlg->text(), QString());
        // The keyring has confirmed nothing, so this value comes from what the view itself
        // remembers.
        QCOMPARE(v->redirPassword(), QStringLiteral("secret"));
    }

    // A computer without any Bluetooth adapter is told in the scan line, without a box, and the rescan is not
    // held back for an answer; the next scan starts without the note.
    void noAdapterIsStatedInTheScanLine()
    {
        const int row = addStation("Lake", "Plovex lumeDax 1000", "BLE");
        auto v = makeView(row);
        QMetaObject::invokeMethod(v.get(), "onStartStopBleScan");
        // Ends the scan as the real one would end, with the flag down before the error is sent.
        m_scanner->scanning = false;
        emit m_scanner->error(TBleSerialScanner::NoAdapter);
        QCOMPARE(m_dlg->text(), QString());
        // An open error would hold back the rescan until the user answers it; this one must not.
        QVERIFY(!v->unacknowledgedBleScanError());
        QCOMPARE(v->bleScanNote(), QStringLiteral("No Bluetooth adapter on this computer"));
        QMetaObject::invokeMethod(v.get(), "onStartStopBleScan");
        QVERIFY(v->bleScanActive());
        QCOMPARE(v->bleScanNote(), QString());
    }

    // Bluetooth switched off is something the user can put right, so it comes as a message and
    // counts as unacknowledged until that is answered.
    void scanErrorIsShownOnce()
    {
        const int row = addStation("Lake", "Plovex lumeDax 1000", "BLE");
        auto v = makeView(row);
        emit m_scanner->error(1);
        QVERIFY(v->unacknowledgedBleScanError());
        QCOMPARE(answer(true), QStringLiteral("Unable to scan for stations: Please enable Bluetooth in system settings."));
        QVERIFY(!v->unacknowledgedBleScanError());
    }
};

// The moc output is included after the test's main because the Q_OBJECT classes are declared in
// this source file and not in a header; without it the program would not link.
QUILLMAR_TEST_MAIN(TestConnectView)
#include "tst_connectview.moc"
