/*
 * Runs device pages against a fake station over TCP, with the program's shared objects replaced by
 * ones the tests control. initFixture() and cleanupFixture() handle what outlives a single case,
 * such as the shared TIOClient and the download factory; initCase() and cleanupCase() build and
 * drop the database, model, station and client. A test then calls useSavedStation() or
 * useNewStation(), follows its page with watchPage() and sequenceEnded(), and reads commands() and
 * shownTexts().
 */
#include "tdevicepagefixture.h"

#include "tdeviceview.h"
#include "tdownloadcontext.h"
#include "tfolders.h"
#include "tpagelookup.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

void TFakeDownload::start()
{
    ++starts;
    if (keepsRecord)
        m_record.initForDeviceView();
    // Queued, so the signal arrives after start() has returned. With this as the context object,
    // the call is dropped if the download is deleted first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The outcome is read when the queued call runs, not at start(). Any text other than
            // "timeout" and "cancel" ends in complete().
            if (outcome == QLatin1String("timeout"))
                emit timeout(QStringLiteral("Timed-out downloading recent data."));
            else if (outcome == QLatin1String("cancel"))
                emit cancel();
            else {
                // As the log download does at its end: the record fitted to the readings that arrived.
                if (keepsRecord && !given.isEmpty()) {
                    // Both ends begin at the first reading and are widened from there, so the
                    // readings may come in any order: 10:05, 10:00, 10:10 gives 10:00 to 10:10.
                    // The check for an empty list protects first().
                    m_record.startTime = m_record.endTime = given.first().timestamp;
                    for (const TReading &r : qAsConst(given)) {
                        m_record.startTime = qMin(m_record.startTime, r.timestamp);
                        m_record.endTime = qMax(m_record.endTime, r.timestamp);
                    }
                }
                emit complete();
            }
        },
        Qt::QueuedConnection);
}

TPageLogDownload::TPageLogDownload(TDeviceView *page, TCmdClient *client, TFakeStation *station,
                                   const TFakeStation::Reply &log)
{
    // The sources are class-wide and may be asked after the page or client is gone; the guarded
    // pointers then give null and not a dangling address.
    QPointer<TDeviceView> view(page);
    QPointer<TCmdClient> cmd(client);
    TDownloadContext::setStationSource([view] { return view ? view->station() : nullptr; });
    TDownloadContext::setCmdClientSource([cmd] { return cmd.data(); });
    station->addPatternReply(QRegularExpression(QStringLiteral("^!LOG")), log);
    // The options and the page's link to the download are set before start(), which may use them
    // at once.
    options.initForDeviceView();
    page->setLogDownload(&download);
    download.start(&options);
}

TPageLogDownload::~TPageLogDownload()
{
    // Empty functions replace the lambdas, which would otherwise stay installed for the next test.
    TDownloadContext::setStationSource({});
    TDownloadContext::setCmdClientSource({});
}

TCmdClient::Timings TDevicePageFixture::fastTimings()
{
    // The reply waits of 1500 leave a busy machine time to answer, while the delays that only pace
    // the sequence drop to 10.
    TCmdClient::Timings t;
    t.responseLong = 1500;
    t.responseShort = 1500;
    t.wakeRemote = 1500;
    t.connectDelay = 10;
    t.wakeAfterConnect = 10;
    t.commandAfterConnect = 10;
    t.statusRefresh = 50;
    t.cancelAfterClose = 10;
    return t;
}

void TDevicePageFixture::initFixture()
{
    m_io = std::make_unique<TIOClient>();
    TIOClient::setShared(m_io.get());
    m_context = std::make_unique<TFixtureContext>();
    TCmdClient::setDefaultTimings(fastTimings());
    TRecentDataDownload::setFactory([] { return new TFakeDownload; });
}

void TDevicePageFixture::cleanupFixture()
{
    TRecentDataDownload::setFactory({});
    m_context.reset();
    // The shared pointer does not own the client, so it is cleared before the object is deleted.
    TIOClient::setShared(nullptr);
    m_io.reset();
}

void TDevicePageFixture::initCase()
{
    m_db = std::make_unique<TStationsDatabase>();
    QVERIFY(m_db->openStationsDatabase());
    m_model = std::make_unique<TStationSettingsModel>();
    TStationSettingsModel::setGlobal(m_model.get());
    m_model->initializeTable();
    // The database may still hold stations of an earlier case. The first row stays, as
    // useNewStation() selects row 0.
    m_model->removeAllButFirst();
    // These fields are static, so values set by an earlier case would carry over.
    TFakeDownload::keepsRecord = false;
    TFakeDownload::given.clear();

    m_station = std::make_unique<TFakeStation>();
    QVERIFY(m_station->listen());
    // A command without an entry of its own gets an empty line, so the page does not wait in vain
    // for it.
    m_station->setDefaultReply(TFakeStation::etx("\r\n"));
    answerStation();

    m_client = std::make_unique<TCmdClient>();
    m_client->setIOClient(m_io.get());
    m_client->setTimings(fastTimings());
    // Code that looks up "cmdClient" through TPageLookup gets this client, with the fast timings.
    TPageLookup::setStandIn(QStringLiteral("cmdClient"), m_client.get());
    m_dlg = std::make_unique<TScriptedMessageDlg>();
    m_menu = std::make_unique<TFakeAppMenu>();
    m_context->titles.clear();
    m_context->exits = 0;
    m_context->setConnectOffline(false);
    TFakeDownload::outcome = QStringLiteral("complete");
    TFakeDownload::starts = 0;
}

void TDevicePageFixture::cleanupCase()
{
    if (m_io->isConnected())
        emit m_io->disconnect();
    // Closing may take some turns of the event loop, so the state is polled before the objects
    // below are destroyed.
    QTRY_VERIFY(!m_io->isConnected());
    m_io->resetTerminators();
    m_client.reset();
    m_dlg.reset();
    m_menu.reset();
    m_context->setStation(nullptr);
    m_station.reset();
    // The global pointer is cleared before the model goes, and the model goes before its database
    // is closed.
    TStationSettingsModel::setGlobal(nullptr);
    m_model.reset();
    m_db->closeStationsDatabase();
    m_db.reset();
}

TStationSettings TDevicePageFixture::stationRecord(const QString &name) const
{
    TStationSettings s;
    s.name = name;
    s.stationType = kType;
    s.connectSettings.connectType = TConnectSettings::TCPIP;
    s.connectSettings.tcpipHost = TFakeStation::host();
    // The port is asked from the listening station, so initCase() must have run before a record is
    // made.
    s.connectSettings.tcpipPort = m_station->port();
    // A saved station has been connected before: it keeps the version its station reported then.
    s.version = QString::fromLatin1(kVersion).trimmed();
    return s;
}

void TDevicePageFixture::useSavedStation(const QString &name, const QByteArray &storedSetup, bool getSetupOnConnect)
{
    TStationSettings s = stationRecord(name);
    s.setup = storedSetup;
    s.getSetupOnConnect = getSetupOnConnect;
    m_model->addStation(s);
    m_model->setCurrentStation(m_model->findStation(name));
    // Row 0 is the entry for a new station, so a saved one must lie above it.
    QVERIFY(m_model->currentStation().row > 0);
}

void TDevicePageFixture::useNewStation()
{
    // Row 0 is selected first because the setters below change the current station. The setup and
    // both flags are set explicitly, as the row may keep values from earlier use.
    m_model->setCurrentStation(0);
    m_model->setStationType(kType);
    m_model->setConnectType(TConnectSettings::TCPIP);
    m_model->setTcpipHost(TFakeStation::host());
    m_model->setTcpipPort(m_station->port());
    m_model->setSetup(QByteArray());
    m_model->setGetSetupOnConnect(true);
    m_model->setGetRecentDataOnConnect(false);
}

void TDevicePageFixture::answerStation()
{
    m_station->addReply("!", TFakeStation::etx(kWake));
    m_station->addReply("!VER", TFakeStation::etx(kVersion));
    m_station->addReply("!STATUS", TFakeStation::etx(kStatusOn));
    m_station->addReply("!TXSTATUS", TFakeStation::etx(kTxStatus));
    m_station->addReply("!CURDATA", TFakeStation::etx(kCurrentData));
    m_station->addReply("!SETUP", TFakeStation::etx(kSetup));
}

// Call this before the page connects, since only later changes are recorded. The connection ends
// with the page, but the lambda uses the fixture, which must live as long.
void TDevicePageFixture::watchPage(TDeviceView *page)
{
    m_sequenceStates.clear();
    m_watched = page;
    QObject::connect(page, &TDeviceView::connectSequenceChanged, page,
                     [this, page] { m_sequenceStates << page->inConnectSequence(); });
}

bool TDevicePageFixture::sequenceEnded(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        // A sequence that has not begun also reports false, so a recorded true is required before
        // false counts as the end.
        if (m_sequenceStates.contains(true) && m_watched && !m_watched->inConnectSequence())
            return true;
        // qWait() runs the event loop; without it neither the network nor the page would move on.
        QTest::qWait(20);
    }
    return false;
}

QStringList TDevicePageFixture::commands() const
{
    QStringList out;
    const QList<QByteArray> all = m_station->commands();
    for (const QByteArray &c : all) {
        // Empty lines and the bare "!" that wakes the station are left out, so tests compare only
        // the actual commands.
        if (!c.isEmpty() && c != "!")
            out << TCmdClient::decodeReply(c); // setup lines go out in Latin-1
    }
    return out;
}

QStringList TDevicePageFixture::shownTexts() const
{
    QStringList out;
    for (const auto &s : m_dlg->shown())
        out << s.text;
    return out;
}

TFakeStation::Reply TDevicePageFixture::silent()
{
    TFakeStation::Reply r;
    r.silent = true;
    return r;
}

QString TDevicePageFixture::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = TFolders::tempDirectory() + QLatin1Char('/') + name;
    QFile file(path);
    // A short write counts as a failure as well; the caller sees an empty path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QByteArray TDevicePageFixture::readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty file give the same result, an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
