#include "ttestenv.h"

#include "tdevicepagefixture.h"
#include "tfakepexardialect.h"
#include "tpexar.h"
#include "tpexardeviceview.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The Pexar page as QML would complete it.
class TTestPexarPage : public TPexarDeviceView
{
public:
    void complete()
    {
        classBegin();
        componentComplete();
    }
};

const QString kFileNotFound = QStringLiteral("File not found");

} // namespace

// The Pexar device page against the fake Pexar station: the connect sequence with the station-name step, the
// names it reads, the raw setup it keeps, and the four tabs it describes.
class TestTPexarDeviceView : public QObject, public TDevicePageFixture
{
    Q_OBJECT

    std::unique_ptr<TTestPexarPage> m_page;
    TFakePexarDialect m_pexar;

    // A saved station of the type, the fake station speaking the Pexar dialect as set up in m_pexar.
    TTestPexarPage *open(const QString &type, const QString &name = QStringLiteral("North Weir"),
                         const QByteArray &storedSetup = QByteArray(), bool getSetupOnConnect = true)
    {
        if (type == QLatin1String("3740") || type == QLatin1String("2850"))
            m_pexar.version = TFakePexarDialect::model3740VersionText();
        m_pexar.install(*m_station);
        useSavedStation(name, storedSetup, getSetupOnConnect);
        m_model->setStationType(type);
        return TDevicePageFixture::openPage(m_page);
    }

private slots:
    void initTestCase() { initFixture(); }
    void cleanupTestCase() { cleanupFixture(); }
    void init()
    {
        initCase();
        m_pexar = TFakePexarDialect();
    }

    void cleanup()
    {
        m_page.reset();
        cleanupCase();
    }

    // The name is read before every status; the Pexar2 setup file is typed by the name just read.
    void wireOrder()
    {
        TTestPexarPage *page = open(QStringLiteral("Pexar2"));
        QVERIFY(dynamic_cast<TPexar *>(page->station()));
        QVERIFY(sequenceEnded());
        const QStringList expected{"!ABOUT /C", "!TYPE STATION.DAT", "!INFO /C", "!SHOW /CSV /C",
                                   "!TYPE \"North Weir.SSF\" /C"};
        QCOMPARE(commands(), expected);
        QCOMPARE(page->stationName(), QStringLiteral("North Weir"));
        QCOMPARE(page->station()->reportedStationName, QStringLiteral("North Weir"));
        QCOMPARE(page->setup().toUtf8(), m_pexar.setupFiles.value("North Weir.SSF"));
        QCOMPARE(m_model->currentStation().setup, m_pexar.setupFiles.value("North Weir.SSF"));
        QVERIFY(page->isRecording());
        QVERIFY(shownTexts().isEmpty());
    }

    // Refresh on the Dashboard tab reads the name first, and a status change renews the name's bindings.
    void refreshReadsNameFirst()
    {
        TTestPexarPage *page = open(QStringLiteral("Pexar2"));
        QVERIFY(sequenceEnded());
        m_station->clearRecorded();
        m_pexar.nameFile = "South Weir\r\n";
        QSignalSpy names(page, &TDeviceView::stationNameChanged);
        page->refreshStatus();
        QTRY_COMPARE_WITH_TIMEOUT(commands(), (QStringList{"!TYPE STATION.DAT", "!INFO /C", "!SHOW /CSV /C"}),
                                  10000);
        QTRY_VERIFY(names.count() >= 1);
        QCOMPARE(page->stationName(), QStringLiteral("South Weir"));
    }

    // Recording is switched with the family's commands, and the status that follows reads the name first.
    void recordingOffThenStatus()
    {
        TTestPexarPage *page = open(QStringLiteral("Pexar2"));
        QVERIFY(sequenceEnded());
        m_station->clearRecorded();
        page->initiateStopRecording();
        QTRY_COMPARE_WITH_TIMEOUT(commands(), (QStringList{"!RECORDING OFF", "!TYPE STATION.DAT", "!INFO /C",
                                                           "!SHOW /CSV /C"}),
                                  10000);
        QTRY_VERIFY(!page->isRecording());
        QCOMPARE(m_pexar.recordingCommands, (QList<QByteArray>{"!RECORDING OFF"}));
    }

    // A timed-out name read ends there: no status is asked for.
    void nameTimeoutSendsNoStatus()
    {
        m_pexar.answerNameFile = false;
        open(QStringLiteral("Pexar2"));
        QVERIFY(sequenceEnded(20000));
        QCOMPARE(commands(), (QStringList{"!ABOUT /C", "!TYPE STATION.DAT"}));
        QCOMPARE(shownTexts().size(), 1);
    }

    void fallbackNames_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("nameFile");
        QTest::addColumn<QString>("reported");
        QTest::newRow("Pexar2, FILE NOT FOUND") << "Pexar2" << QByteArray("FILE NOT FOUND\r\n") << "Pexar";
        QTest::newRow("4620B, File not found") << "4620B" << QByteArray("File not found\r\n") << "3740";
        QTest::newRow("3740, file not found") << "3740" << QByteArray("file not found\r\n") << "3740";
        QTest::newRow("2850, FILE NOT FOUND") << "2850" << QByteArray("FILE NOT FOUND\r\n") << "3740";
        QTest::newRow("Pexar2, an error text") << "Pexar2" << QByteArray("Error: disk\r\nretry\r\n") << "Pexar";
    }

    // Without a usable name file the station goes by the family's name; the program's name stays.
    void fallbackNames()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, nameFile);
        QFETCH(QString, reported);
        m_pexar.nameFile = nameFile;
        // The station-name check then finds the fallback differing from the entry's name, and asks.
        m_dlg->script({TScriptedMessageDlg::Reject});
        TTestPexarPage *page = open(type, QStringLiteral("Dam 3"), "kept\r\n", false);
        QVERIFY(sequenceEnded());
        QVERIFY(shownTexts().join('\n').contains(QStringLiteral("(\"%1\")").arg(reported)));
        QCOMPARE(page->station()->reportedStationName, reported);
        QCOMPARE(page->pexar()->getStationName(), QStringLiteral("Dam 3"));
        QVERIFY(commands().contains(QStringLiteral("!INFO /C")));
    }

    // A 3740 lists its setup, whatever its name.
    void model3740ListsSetup()
    {
        TTestPexarPage *page = open(QStringLiteral("3740"));
        QVERIFY(sequenceEnded());
        QVERIFY(commands().contains(QStringLiteral("!LIST /C")));
        QCOMPARE(page->setup().toUtf8(), m_pexar.listing);
    }

    // A station without its setup file keeps the stored setup, and the user sees the reply.
    void setupFileNotFoundKeepsStoredSetup()
    {
        m_pexar.setupFiles.clear();
        TTestPexarPage *page = open(QStringLiteral("Pexar2"), QStringLiteral("North Weir"), "Stored setup\r\n");
        QVERIFY(sequenceEnded());
        QCOMPARE(m_model->currentStation().setup, QByteArray("Stored setup\r\n"));
        QCOMPARE(page->pexar()->getSetupText(), QByteArray("Stored setup\r\n"));
        QTRY_VERIFY(shownTexts().join('\n').contains(kFileNotFound));
    }

    // A name with a double quote never reaches "!TYPE": the setup read is refused with a message.
    void quotedNameRefusesSetupRead()
    {
        m_pexar.nameFile = "North Weir\r\n";
        TTestPexarPage *page = open(QStringLiteral("Pexar2"), QStringLiteral("North Weir"), "Stored\r\n", false);
        QVERIFY(sequenceEnded());
        page->pexar()->changeStationName(QStringLiteral("Weir\" /X"));
        m_station->clearRecorded();
        page->initiateGetSetup();
        QTRY_VERIFY(shownTexts().join('\n').contains(QStringLiteral("cannot be read")));
        QVERIFY(commands().isEmpty());
        QCOMPARE(m_model->currentStation().setup, QByteArray("Stored\r\n"));
    }

    void tabs_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("icon");
        QTest::newRow("0 narrow") << 0 << 599.0 << "Dash" << "qrc:///qml/Dashboard.qml"
                                  << "qrc:/Images/DashboardIcon.png";
        QTest::newRow("0 wide") << 0 << 600.0 << "Dashboard" << "qrc:///qml/Dashboard.qml"
                                << "qrc:/Images/DashboardIcon.png";
        QTest::newRow("1 narrow") << 1 << 100.0 << "Setup" << "qrc:///qml/Measurements.qml"
                                  << "qrc:/Images/MeasurementsIcon.png";
        QTest::newRow("1 wide") << 1 << 1000.0 << "Setup" << "qrc:///qml/Measurements.qml"
                                << "qrc:/Images/MeasurementsIcon.png";
        QTest::newRow("2") << 2 << 1000.0 << "Data" << "qrc:///qml/DataView.qml" << "qrc:/Images/GraphIcon.png";
        QTest::newRow("3 narrow") << 3 << 100.0 << "Diags" << "qrc:///qml/Diagnostics.qml"
                                  << "qrc:/Images/WrenchIcon.png";
        QTest::newRow("3 wide") << 3 << 1000.0 << "Diagnostics" << "qrc:///qml/Diagnostics.qml"
                                << "qrc:/Images/WrenchIcon.png";
        QTest::newRow("4") << 4 << 1000.0 << "???" << "" << "";
        QTest::newRow("-1") << -1 << 1000.0 << "???" << "" << "";
    }

    void tabs()
    {
        QFETCH(int, index);
        QFETCH(double, width);
        QFETCH(QString, title);
        QFETCH(QString, source);
        QFETCH(QString, icon);
        m_pexar.install(*m_station);
        useSavedStation(QStringLiteral("North Weir"), QByteArray(), false);
        m_model->setStationType(QStringLiteral("Pexar2"));
        m_page = std::make_unique<TTestPexarPage>();
        m_page->setDpi(120);
        QCOMPARE(m_page->tabCount(), 4);
        QCOMPARE(m_page->tabTitle(index, width), title);
        QCOMPARE(m_page->tabSource(index), source);
        QCOMPARE(m_page->tabImageSource(index), icon);
    }
};

QUILLMAR_TEST_MAIN(TestTPexarDeviceView)
#include "tst_tpexardeviceview.moc"
