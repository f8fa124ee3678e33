#include "ttestenv.h"

#include "mrvmodeminfo.h"
#include "tcarriertable.h"
#include "tcmdrecorder.h"
#include "tdeviceview.h"
#include "tfakemrvdialect.h"
#include "tioclient.h"
#include "tlinkrig.h"
#include "tlogcapture.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvmodemsettings.h"
#include "tmrvproxysettings.h"
#include "tscriptedmessagedlg.h"
#include "tsqlitefixture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const QString kConnection = QStringLiteral("CellProviders");

// A providers table as the packaged database has it, with a preset that exists twice and one without a dial
// number, written by the sqlite3 tool.
const QByteArray kProvidersSql =
    "CREATE TABLE providers (region text NOT NULL, country text NOT NULL, provider text NOT NULL, apn text NOT NULL,"
    " username text, password text, dialnumber text, catm1index integer, userdefined integer NOT NULL DEFAULT 0,"
    " favorite integer NOT NULL DEFAULT 0);\n"
    "INSERT INTO providers VALUES ('Europe', 'Germany', 'Bergwerk Mobil', 'internet.bergwerk', '', '', '*99#', 0, 0, 0);\n"
    "INSERT INTO providers VALUES ('Europe', 'Germany', 'Bergwerk Mobil', 'm2m.bergwerk', 'bw', 'bwpw', '*99***1#', 7, 0, 0);\n"
    "INSERT INTO providers VALUES ('Europe', 'Austria', 'Alpenfunk', 'data.alpenfunk', '', '', '*99#', 0, 0, 0);\n"
    "INSERT INTO providers VALUES ('Europe', 'France', 'Hexaphone', 'web.hexaphone', 'hexa', 'hexa', '*99#', 0, 0, 0);\n"
    "INSERT INTO providers VALUES ('Europe', 'France', 'Hexaphone', 'web.hexaphone', 'hexa', 'hexa', '*99#', 0, 0, 0);\n"
    "INSERT INTO providers VALUES ('North America', 'Canada', 'Maple Wireless', 'iot.maple', '', '', '*99#', 1, 0, 0);\n"
    "INSERT INTO providers VALUES ('Other', 'Japan', 'Sakura Net', 'web.sakura', '', '', '*99#', 0, 0, 1);\n";

// German region names, as the German translation gives them.
class TGermanRegions : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "TMrvModemSettings") != 0)
            return QString();
        if (qstrcmp(source, "Europe") == 0)
            return QStringLiteral("Europa");
        if (qstrcmp(source, "North America") == 0)
            return QStringLiteral("Nordamerika");
        if (qstrcmp(source, "Other") == 0)
            return QStringLiteral("Andere");
        if (qstrcmp(source, "Favorites") == 0)
            return QStringLiteral("Favoriten");
        return QString();
    }
};

// An MRV logger on the fake station with its device page, and a scripted message dialog.
struct Bench
{
    Bench()
        : rig(QStringLiteral("Plovex lumeDax 1000"))
        , mrv(new TMrv)
        , view(std::make_unique<TDeviceView>(nullptr, mrv)) // the context owns the station
    {
        dialect.install(rig.station);
        rig.io->addTerminator(dialect.terminator);
    }

    TMrvIpConnectionModule &ip() { return mrv->workingSetup().ipConnection; }
    TMrvComDevicesModule &modem() { return mrv->workingSetup().comDevice2; }

    TLinkRig rig;
    TFakeMrvDialect dialect;
    TMrv *mrv;
    std::unique_ptr<TDeviceView> view;
    TScriptedMessageDlg dlg;
};

} // namespace

// The MRV modem page's editor on the working setup of an MRV station: the modem fields and their rules, the
// carrier look-ups, the access-point presets of a providers table built with sqlite3, and the modem block of the
// logger's diagnosis read from the fake station.
class TestTMrvModemSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString dbPath() const { return m_dir.filePath(QStringLiteral("CellProviders.sqlite")); }

    // A fresh providers file as the "CellProviders" connection; read only when asked.
    bool openProviders(bool readOnly = false)
    {
        closeProviders();
        if (!TSqliteFixture::build(dbPath(), kProvidersSql))
            return false;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(dbPath());
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        return db.open();
    }

    static void closeProviders()
    {
        if (QSqlDatabase::contains(kConnection)) {
            QSqlDatabase::database(kConnection, false).close();
            QSqlDatabase::removeDatabase(kConnection);
        }
    }

    QString sql(const QByteArray &statement) const { return TSqliteFixture::query(dbPath(), statement); }

private slots:
    void cleanup() { closeProviders(); }

    // --- The modem ------------------------------------------------------------------------------------------

    // What the setters take: what the page's field would let through, up to its length; a refused text (one
    // character too many included: "99999" for a PIN of four) keeps the stored value and tells the user.
    void modemSetters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // "old": refused
        QTest::newRow("PIN digits") << "pin" << "0815" << "0815";
        QTest::newRow("PIN with a letter") << "pin" << "12a" << "old";
        QTest::newRow("PIN too long") << "pin" << "99999" << "old";
        QTest::newRow("PIN at its length") << "pin" << "9999" << "9999";
        QTest::newRow("phone international") << "phoneNumber" << "+491701234567" << "+491701234567";
        QTest::newRow("phone with a blank") << "phoneNumber" << "+49 1" << "old";
        QTest::newRow("phone plus inside") << "phoneNumber" << "1+2" << "old";
        QTest::newRow("carrier code letters") << "carrierCode" << "262a1" << "old";
        QTest::newRow("carrier code too long") << "carrierCode" << "2620112" << "old";
        QTest::newRow("APN with CR") << "apnAccessPoint" << "web\rx" << "old";
        QTest::newRow("APN with NUL") << "apnAccessPoint" << QStringLiteral("web") + QChar(0) + "x" << "old";
        QTest::newRow("APN too long") << "apnAccessPoint" << QString(45, 'a') << "old";
        QTest::newRow("provider with LF") << "providerName" << "a\nb" << "old";
        QTest::newRow("provider too long") << "providerName" << QString(33, 'p') << "old";
        // The file holds Latin-1: a character beyond it would reach the logger as "?".
        QTest::newRow("provider beyond Latin-1") << "providerName" << QStringLiteral("Mobil \u20AC") << "old";
        QTest::newRow("provider in Latin-1") << "providerName" << QStringLiteral("T\u00E9l\u00E9com")
                                             << QStringLiteral("T\u00E9l\u00E9com");
        QTest::newRow("APN beyond Latin-1") << "apnAccessPoint" << QStringLiteral("web.\u0142\u00F3d\u017A")
                                            << "old";
        QTest::newRow("APN password with CR") << "apnPassword" << "pw\r" << "old";
        QTest::newRow("dial number letters") << "gprsDialupNumber" << "*99#x" << "old";
        QTest::newRow("dial number too long") << "gprsDialupNumber" << QString(22, '9') << "old";
        QTest::newRow("proxy address with CR") << "proxyAddress" << "proxy.example\r" << "old";
        QTest::newRow("proxy address too long") << "proxyAddress" << QString(41, 'x') << "old";
        QTest::newRow("proxy user with NUL") << "proxyUsername" << QStringLiteral("u") + QChar(0) << "old";
        QTest::newRow("proxy exceptions too long") << "proxyExceptions" << QString(61, 'e') << "old";
    }

    void modemSetters()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Bench bench;
        bench.dlg.setAnswerImmediately(true);
        bench.dlg.script({TScriptedMessageDlg::Accept});
        TMrvModemSettings m;
        const QByteArray name = field.toLatin1();
        m.setProperty(name, QStringLiteral("123")); // a value every field takes
        const QString old = m.property(name).toString();
        QSignalSpy sync(bench.view.get(), &TDeviceView::syncChanged);
        QVERIFY(m.setProperty(name, typed));
        if (stored == QLatin1String("old")) {
            QCOMPARE(m.property(name).toString(), old);
            QCOMPARE(bench.dlg.shown().size(), 1);
            QCOMPARE(bench.dlg.shown().first().icon, int(TMessageDlg::WarningIcon));
        } else {
            QCOMPARE(m.property(name).toString(), stored);
            QVERIFY(bench.dlg.shown().isEmpty());
            QVERIFY(sync.count() >= 1);
        }
    }

    // The proxy port is clamped to the ports there are.
    void proxyPortClamped_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("99999") << 99999 << 65535;
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("8081") << 8081 << 8081;
    }

    void proxyPortClamped()
    {
        QFETCH(int, typed);
        QFETCH(int, stored);
        Bench bench;
        TMrvModemSettings m;
        m.setProxyPort(typed);
        QCOMPARE(int(bench.ip().proxyPort), stored);
        TMrvProxySettings dlg;
        dlg.setPort(typed);
        QCOMPARE(dlg.port(), stored);
    }

    // A carrier code is the whole code in an operator's parentheses: a part of a code names no operator.
    void carrierCodeMatchesWholeCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("carrier");
        QTest::newRow("whole code") << "41201" << "Afghanistan" << "AWCC (41201)";
        QTest::newRow("part of a code") << "201" << "Unknown" << "Unknown";
        QTest::newRow("no such code") << "99999" << "Unknown" << "Unknown";
    }

    void carrierCodeMatchesWholeCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, location);
        QFETCH(QString, carrier);
        Bench bench;
        TMrvModemSettings m;
        m.setCarrierCode(code);
        QCOMPARE(m.carrierLocation(), location);
        QCOMPARE(m.carrier(), carrier);
        QCOMPARE(bench.modem().carrierCode, code);
    }

    // Choosing a country takes its first operator's code; a text that is no country changes nothing.
    void carrierLocationChoosesFirstOperator()
    {
        Bench bench;
        TMrvModemSettings m;
        QSignalSpy changed(&m, &TMrvModemSettings::detailChanged);
        m.setCarrierLocation(QStringLiteral("Afghanistan"));
        QCOMPARE(m.carrierCode(), TCarrierTable::codeOf(m.carriers().first()));
        QCOMPARE(m.carrier(), m.carriers().first());
        const QString code = m.carrierCode();
        m.setCarrierLocation(QStringLiteral("Atlantis"));
        QCOMPARE(m.carrierLocation(), QStringLiteral("Afghanistan"));
        QCOMPARE(m.carrierCode(), code);
        QCOMPARE(changed.count(), 2);
        m.setCarrier(QStringLiteral("Unknown"));
        QCOMPARE(m.carrierCode(), QString());
    }

    // Neither the PIN nor a password reaches a log line, whatever is typed or refused.
    void secretsNeverLogged()
    {
        Bench bench;
        bench.dlg.setAnswerImmediately(true);
        bench.dlg.script({TScriptedMessageDlg::Accept});
        TLogCapture log;
        {
            TMrvModemSettings m;
            m.setPin(QStringLiteral("4711"));
            m.setPin(QStringLiteral("47x9"));
            m.setApnPassword(QStringLiteral("Secr3tApn"));
            m.setProxyPassword(QStringLiteral("Pr0xyPw"));
        }
        QCOMPARE(bench.modem().pin, QStringLiteral("4711"));
        QVERIFY(bench.mrv->setupChanged());
        const QString all = log.lines().join(QLatin1Char('\n'));
        QVERIFY2(!all.contains(QLatin1String("4711")), qPrintable(all));
        QVERIFY(!all.contains(QLatin1String("47x9")));
        QVERIFY(!all.contains(QLatin1String("Secr3tApn")));
        QVERIFY(!all.contains(QLatin1String("Pr0xyPw")));
    }

    // --- The modem block of the diagnosis -------------------------------------------------------------------

    void modemBlock_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("another section follows")
            << "*****SYSTEM INFO *****\r\nUp\r\n*****MODEM INFO *****\r\nIMEI: 1\r\n*****GPS INFO *****\r\nFix\r\n"
            << "*****MODEM INFO *****\r\nIMEI: 1\r\n";
        QTest::newRow("the modem section last")
            << "*****SYSTEM INFO *****\r\nUp\r\n*****MODEM INFO *****\r\nIMEI: 1\r\n"
            << "*****MODEM INFO *****\r\nIMEI: 1\r\n";
        QTest::newRow("no modem section") << "*****SYSTEM INFO *****\r\nUp\r\n" << "";
        QTest::newRow("stars right after the header") << "*****MODEM INFO ******\r\n" << "*****MODEM INFO ******\r\n";
        QTest::newRow("a header right after the header") << "*****MODEM INFO **********GPS\r\n"
                                                         << "*****MODEM INFO *****";
    }

    void modemBlock()
    {
        QFETCH(QString, reply);
        QFETCH(QString, shown);
        Bench bench;
        TMrvModemSettings m;
        m.setModemInfoText(QStringLiteral("before"));
        m.onGetModemInfoComplete(reply);
        QCOMPARE(m.modemInfoText(), shown);
        // The diagnostics page shows the reply from the modem header to its end.
        QCOMPARE(mrvModemInfoToEnd(reply), reply.mid(reply.indexOf(mrvModemInfoMarker()) < 0
                                                         ? reply.size()
                                                         : reply.indexOf(mrvModemInfoMarker())));
    }

    // Against the fake logger: the diagnosis command goes out with the longer timeout and the modem block is
    // shown.
    void modemInfoFromLogger()
    {
        Bench bench;
        QVERIFY(bench.rig.connectLink());
        TMrvModemSettings m;
        m.setCmdClient(bench.rig.cmdClient);
        const int timeout = bench.rig.cmdClient->commandTimeout();
        m.initiateGetModemInfo();
        QCOMPARE(bench.rig.cmdClient->commandTimeout(), timeout + TMrvModemSettings::ModemInfoExtraTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m.modemInfoText().isEmpty(), 10000);
        QCOMPARE(m.modemInfoText(), QStringLiteral("*****MODEM INFO *****\r\nModem: LTE Cat M1/NB2\r\n"
                                                   "IMEI: 866349041234567\r\nOperator: Bergwerk Mobil (26201)\r\n"
                                                   "Signal: -71 dBm\r\nRegistration: home network\r\n"));
        QCOMPARE(bench.rig.commands().last(), QStringLiteral("!diagnosis read system"));
        QVERIFY(bench.dlg.shown().isEmpty());
    }

    // A send changes what the modem block reports (the roaming and APN the logger was given): a successful send
    // has it read again once the device page's own reads after the send are done, at once while the page shows,
    // else when it shows next; a failed send reads nothing.
    void modemInfoReadAgainAfterSend_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("sent");
        QTest::newRow("page in front") << true << true;
        QTest::newRow("page behind another") << false << true;
        QTest::newRow("send failed") << true << false;
    }

    void modemInfoReadAgainAfterSend()
    {
        QFETCH(bool, visible);
        QFETCH(bool, sent);
        Bench bench;
        QVERIFY(bench.rig.connectLink());
        TMrvModemSettings m;
        m.setCmdClient(bench.rig.cmdClient);
        m.setModemInfoText(QStringLiteral("*****MODEM INFO *****\r\nAPN: old.apn\r\n"));
        bench.rig.station.addReply("!diagnosis read system",
                                   TFakeStation::etx("*****MODEM INFO *****\r\nAPN: new.apn\r\nRoaming: 1\r\n"));
        const QString after = QStringLiteral("*****MODEM INFO *****\r\nAPN: new.apn\r\nRoaming: 1\r\n");
        m.setVisible(visible);
        // The device page reads the logger's status after the send; its reply takes a while.
        TFakeStation::Reply slow(bench.dialect.systemInfoReply());
        slow.delayMs = 600;
        bench.rig.station.addReply("!system info", slow);
        TCmdRecorder page;
        page.attach(bench.rig.cmdClient);
        bench.rig.cmdClient->sendCommand(QStringLiteral("!system info"));
        emit bench.view->sendSetupComplete(sent);
        QTRY_COMPARE_WITH_TIMEOUT(page.results.size(), 1, 10000);
        QVERIFY2(page.results.first().startsWith(QLatin1String("complete:")), qPrintable(page.results.first()));
        if (!sent || !visible) {
            QTest::qWait(500);
            QVERIFY(!bench.rig.commands().contains(QStringLiteral("!diagnosis read system")));
            QVERIFY(m.modemInfoText().contains(QLatin1String("old.apn")));
            if (!sent)
                return;
            m.setVisible(true);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m.modemInfoText(), after, 10000);
        QCOMPARE(bench.rig.commands().count(QStringLiteral("!diagnosis read system")), 1);
        QVERIFY(bench.dlg.shown().isEmpty());
    }

    // A logger that does not answer: the timeout's text in the area, the link's timeout message in a box.
    void modemInfoTimeout()
    {
        Bench bench;
        TFakeStation::Reply silent;
        silent.silent = true;
        bench.rig.station.addReply("!diagnosis read system", silent);
        QVERIFY(bench.rig.connectLink());
        TMrvModemSettings m;
        m.setCmdClient(bench.rig.cmdClient);
        m.setModemInfoText(QStringLiteral("old block"));
        bench.rig.cmdClient->setCommandTimeout(200);
        m.initiateGetModemInfo();
        QTRY_COMPARE_WITH_TIMEOUT(bench.dlg.shown().size(), 1, 15000);
        QCOMPARE(bench.dlg.shown().first().text, bench.rig.io->timeoutMessage());
        QCOMPARE(bench.dlg.shown().first().icon, int(TMessageDlg::ErrorIcon));
        QVERIFY(!m.modemInfoText().isEmpty());
        QVERIFY(m.modemInfoText() != QLatin1String("old block"));
    }

    // --- Access-point presets ------------------------------------------------------------------------------

    // Region → country → provider → APN: a region without the country clears the country, the provider and the
    // APN and the Cat M1 index; user name, password and access number stay.
    void cascadeClears()
    {
        QVERIFY(openProviders());
        Bench bench;
        TMrvModemSettings m;
        m.setRegion(QStringLiteral("Europe"));
        QCOMPARE(m.countries(), (QStringList{"", "Germany", "Austria", "France"}));
        m.setCountry(QStringLiteral("Germany"));
        QCOMPARE(m.providerNames(), (QStringList{"", "Bergwerk Mobil"}));
        m.setProviderName(QStringLiteral("Bergwerk Mobil"));
        QCOMPARE(m.apnAccessPoints(), (QStringList{"internet.bergwerk", "m2m.bergwerk"}));
        QCOMPARE(m.apnAccessPoint(), QStringLiteral("internet.bergwerk"));
        m.setApnAccessPoint(QStringLiteral("m2m.bergwerk"));
        QCOMPARE(m.apnUsername(), QStringLiteral("bw"));
        QCOMPARE(m.apnPassword(), QStringLiteral("bwpw"));
        QCOMPARE(m.gprsDialupNumber(), QStringLiteral("*99***1#"));
        QCOMPARE(bench.ip().catM1Index, 7u);

        m.setRegion(QStringLiteral("North America"));
        QCOMPARE(m.country(), QString());
        QCOMPARE(m.providerName(), QString());
        QCOMPARE(m.apnAccessPoint(), QString());
        QCOMPARE(bench.ip().catM1Index, 0u);
        QCOMPARE(m.apnUsername(), QStringLiteral("bw"));
        QCOMPARE(m.apnPassword(), QStringLiteral("bwpw"));
        QCOMPARE(m.gprsDialupNumber(), QStringLiteral("*99***1#"));
        // The empty region lists every country; "Favorites" those of favourite rows in any region.
        m.setRegion(QString());
        QCOMPARE(m.countries().size(), 6);
        m.setRegion(QStringLiteral("Favorites"));
        QCOMPARE(m.countries(), (QStringList{"", "Japan"}));
    }

    // An empty APN with a provider set fills user name, password, number and index from the provider's first
    // row, whatever its APN.
    void emptyApnFillsFromFirstRow()
    {
        QVERIFY(openProviders());
        Bench bench;
        TMrvModemSettings m;
        m.setProviderName(QStringLiteral("Bergwerk Mobil"));
        m.setApnAccessPoint(QStringLiteral("m2m.bergwerk"));
        QCOMPARE(m.apnUsername(), QStringLiteral("bw"));
        m.setApnAccessPoint(QString());
        QCOMPARE(m.apnAccessPoint(), QString());
        QCOMPARE(m.apnUsername(), QString());
        QCOMPARE(m.gprsDialupNumber(), QStringLiteral("*99#"));
        QCOMPARE(bench.ip().catM1Index, 0u);
    }

    // A provider typed by hand takes the Cat M1 index of its name, in either spelling of China Mobile.
    void typedProviderTakesCatM1Index_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<uint>("index");
        QTest::newRow("T-Mobile") << "t-mobile" << 11u;
        QTest::newRow("logger's spelling") << "China Modbile (CMCC)" << 2u;
        QTest::newRow("right spelling") << "China Mobile (CMCC)" << 2u;
        QTest::newRow("unknown") << "Nobody Wireless" << 0u;
    }

    void typedProviderTakesCatM1Index()
    {
        QFETCH(QString, provider);
        QFETCH(uint, index);
        QVERIFY(openProviders());
        Bench bench;
        TMrvModemSettings m;
        m.setProviderName(provider);
        QCOMPARE(bench.ip().catM1Index, quint32(index));
        QCOMPARE(TMrvModemSettings::getCatM1Index(provider), quint32(index));
    }

    // Saving is offered with region, country, provider and number only, for no provider and APN already there,
    // and never under "Favorites".
    void saveOffered()
    {
        QVERIFY(openProviders());
        Bench bench;
        TMrvModemSettings m;
        m.setRegion(QStringLiteral("Europe"));
        m.setCountry(QStringLiteral("Germany"));
        QVERIFY(!m.saveEntryEnabled());
        m.setProviderName(QStringLiteral("Own Mobile"));
        m.setApnAccessPoint(QStringLiteral("own.apn"));
        m.setGprsDialupNumber(QString());
        QVERIFY(!m.saveEntryEnabled());
        m.setGprsDialupNumber(QStringLiteral("*99#"));
        QVERIFY(m.saveEntryEnabled());
        m.setApnAccessPoint(QStringLiteral("own.apn")); // unchanged
        m.setProviderName(QStringLiteral("Bergwerk Mobil"));
        QCOMPARE(m.apnAccessPoint(), QStringLiteral("internet.bergwerk"));
        QVERIFY(!m.saveEntryEnabled()); // that provider and APN are in the table
        m.setProviderName(QStringLiteral("Own Mobile"));
        m.setApnAccessPoint(QStringLiteral("own.apn"));
        m.setRegion(QStringLiteral("Favorites"));
        m.setCountry(QStringLiteral("Japan"));
        m.setProviderName(QStringLiteral("Own Mobile"));
        m.setApnAccessPoint(QStringLiteral("own.apn"));
        QVERIFY(!m.saveEntryEnabled());
    }

    // The favourite box of an entry that is in the table twice shows the first row and sets both.
    void favoriteSetsEveryEqualRow()
    {
        QVERIFY(openProviders());
        Bench bench;
        TMrvModemSettings m;
        m.setProviderName(QStringLiteral("Hexaphone"));
        QCOMPARE(m.apnAccessPoint(), QStringLiteral("web.hexaphone"));
        QVERIFY(m.favoriteEnabled());
        QVERIFY(!m.favorite());
        QVERIFY(!m.deleteEntryEnabled());
        m.setFavorite(true);
        QVERIFY(m.favorite());
        QCOMPARE(sql("SELECT COUNT(*) FROM providers WHERE provider = 'Hexaphone' AND favorite = 1;"),
                 QStringLiteral("2"));
    }

    // A name with quotes, a semicolon and SQL in it is stored and found as written; the table stays.
    void injectionStaysData()
    {
        QVERIFY(openProviders());
        Bench bench;
        bench.dlg.script({TScriptedMessageDlg::Accept});
        const QString evil = QStringLiteral("it's\"; DROP TABLE providers;--");
        TMrvModemSettings m;
        m.setRegion(QStringLiteral("Europe"));
        m.setCountry(evil);
        m.setProviderName(evil);
        m.setApnAccessPoint(evil);
        QVERIFY(m.saveEntryEnabled());
        m.checkSaveCurrentEntryToDatabase();
        QTRY_VERIFY(m.deleteEntryEnabled());
        QCOMPARE(sql("SELECT COUNT(*) FROM providers;"), QStringLiteral("8"));
        QCOMPARE(sql("SELECT provider FROM providers WHERE userdefined = 1;"), evil);
        m.setRegion(QStringLiteral("Favorites"));
        QVERIFY(m.countries().contains(evil));
    }

    // A text the database would read back otherwise (a noncharacter, a surrogate without its partner) is refused
    // with a message naming it; nothing is saved. A provider name is the setup's too: one the logger's file cannot
    // hold is refused as typed already, before anything is offered for saving.
    void unkeepableTextRefused_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("code"); // empty: refused as typed
        QTest::newRow("noncharacter in the provider") << "Germany" << QString("Own") + QChar(0xFFFF) << "";
        QTest::newRow("lone surrogate in the country") << QString("Land") + QChar(0xD83D) << "Own" << "D83D";
        QTest::newRow("U+FFFE") << "Germany" << QString(QChar(0xFFFE)) << "";
    }
    void unkeepableTextRefused()
    {
        QFETCH(QString, country);
        QFETCH(QString, provider);
        QFETCH(QString, code);
        QVERIFY(openProviders());
        Bench bench;
        bench.dlg.script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        TMrvModemSettings m;
        m.setRegion(QStringLiteral("Europe"));
        m.setCountry(country);
        m.setProviderName(provider);
        m.setApnAccessPoint(QStringLiteral("own.apn"));
        m.checkSaveCurrentEntryToDatabase();
        if (code.isEmpty()) {
            QTRY_VERIFY(!bench.dlg.shown().isEmpty());
            QCOMPARE(bench.dlg.shown().first().text,
                     QStringLiteral("Provider name: the text holds characters that are not allowed there and was "
                                    "not taken."));
            QVERIFY(m.providerName() != provider);
        } else {
            QTRY_COMPARE(bench.dlg.shown().size(), 2);
            QCOMPARE(bench.dlg.shown().at(1).text,
                     QStringLiteral("The settings were not saved in the providers database: \"%1\" holds a character "
                                    "the providers database cannot keep (U+%2).")
                         .arg(country, code));
        }
        QCOMPARE(sql("SELECT COUNT(*) FROM providers;"), QStringLiteral("7"));
    }

    // An entry saved while the program speaks German is stored under its region's own word: it shows in that
    // region and in "Favorites", and becomes deletable; deleting keeps the setup's values.
    void savedUnderRegionKeyInGerman()
    {
        QVERIFY(openProviders());
        TGermanRegions german;
        QCoreApplication::installTranslator(&german);
        Bench bench;
        bench.dlg.script({TScriptedMessageDlg::Accept});
        TMrvModemSettings m;
        QCOMPARE(m.regions(), (QStringList{"", "Europa", "Nordamerika", "Andere", "Favoriten"}));
        m.setRegion(QStringLiteral("Europa"));
        m.setCountry(QStringLiteral("Deutschland"));
        m.setProviderName(QStringLiteral("Eigenfunk"));
        m.setApnAccessPoint(QStringLiteral("eigen.apn"));
        m.setGprsDialupNumber(QStringLiteral("*99#"));
        m.checkSaveCurrentEntryToDatabase();
        QTRY_VERIFY(m.deleteEntryEnabled());
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(sql("SELECT region, country, userdefined, favorite FROM providers WHERE provider = 'Eigenfunk';"),
                 QStringLiteral("Europe|Deutschland|1|1"));

        TMrvModemSettings again;
        again.initRegion();
        again.initCountry();
        QCOMPARE(again.region(), QStringLiteral("Europe"));
        QCOMPARE(again.country(), QStringLiteral("Deutschland"));
        QVERIFY(again.countries().contains(QStringLiteral("Deutschland")));
        again.setRegion(QStringLiteral("Favorites"));
        QVERIFY(again.countries().contains(QStringLiteral("Deutschland")));
        QVERIFY(again.favorite());

        bench.dlg.script({TScriptedMessageDlg::Accept});
        again.checkDeleteCurrentEntryFromDatabase();
        QTRY_VERIFY(!again.favoriteEnabled());
        QVERIFY(!again.deleteEntryEnabled());
        QCOMPARE(again.providerName(), QStringLiteral("Eigenfunk"));
        QCOMPARE(sql("SELECT COUNT(*) FROM providers WHERE provider = 'Eigenfunk';"), QStringLiteral("0"));
    }

    // A save or delete the database refuses tells the user the database's words.
    void failedWriteShowsDatabaseError_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("delete") << false;
    }

    void failedWriteShowsDatabaseError()
    {
        QFETCH(bool, save);
        QVERIFY(openProviders(true));
        Bench bench;
        bench.dlg.script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        TMrvModemSettings m;
        m.setRegion(QStringLiteral("Europe"));
        m.setCountry(QStringLiteral("Germany"));
        m.setProviderName(save ? QStringLiteral("Own Mobile") : QStringLiteral("Hexaphone"));
        m.setGprsDialupNumber(save ? QStringLiteral("*99#") : QStringLiteral("*99#"));
        if (save)
            m.checkSaveCurrentEntryToDatabase();
        else
            m.checkDeleteCurrentEntryFromDatabase();
        QTRY_COMPARE(bench.dlg.shown().size(), 2);
        QCOMPARE(bench.dlg.shown().at(1).icon, int(TMessageDlg::ErrorIcon));
        QVERIFY2(bench.dlg.shown().at(1).text.contains(QLatin1String("readonly"), Qt::CaseInsensitive),
                 qPrintable(bench.dlg.shown().at(1).text));
        QCOMPARE(sql("SELECT COUNT(*) FROM providers;"), QStringLiteral("7"));
    }

    // --- The proxy dialog ------------------------------------------------------------------------------------

    // "Cancel" (the dialog dropped without onAccept) leaves the setup as it was.
    void proxyCancelKeepsSetup()
    {
        Bench bench;
        bench.ip().proxyAddress = QStringLiteral("proxy.one");
        {
            TMrvProxySettings dlg;
            QCOMPARE(dlg.address(), QStringLiteral("proxy.one"));
            QCOMPARE(dlg.port(), 8080);
            dlg.setAddress(QStringLiteral("proxy.two"));
            dlg.setPort(3128);
            dlg.setUsername(QStringLiteral("me"));
        }
        QCOMPARE(bench.ip().proxyAddress, QStringLiteral("proxy.one"));
        QCOMPARE(bench.ip().proxyPort, 8080u);
        QVERIFY(!bench.mrv->setupChanged());
    }

    // "OK" writes the copy; unchanged it still has the station compare and the page sync, and nothing changed.
    void proxyAcceptWritesAndSyncs()
    {
        Bench bench;
        QSignalSpy sync(bench.view.get(), &TDeviceView::syncChanged);
        {
            TMrvProxySettings dlg;
            dlg.onAccept();
        }
        QCOMPARE(sync.count(), 1);
        QVERIFY(!bench.mrv->setupChanged());
        TMrvProxySettings dlg;
        dlg.setAddress(QStringLiteral("proxy.example"));
        dlg.setExceptions(QStringLiteral("10.0.0.1,intranet"));
        dlg.setPassword(QStringLiteral("s3cret"));
        dlg.setPort(99999);
        dlg.setUsername(QStringLiteral("me"));
        dlg.onAccept();
        QCOMPARE(sync.count(), 2);
        QVERIFY(bench.mrv->setupChanged());
        QCOMPARE(bench.ip().proxyAddress, QStringLiteral("proxy.example"));
        QCOMPARE(bench.ip().proxyExceptions, QStringLiteral("10.0.0.1,intranet"));
        QCOMPARE(bench.ip().proxyPassword, QStringLiteral("s3cret"));
        QCOMPARE(bench.ip().proxyPort, 65535u);
        QCOMPARE(bench.ip().proxyUsername, QStringLiteral("me"));
    }
};

QUILLMAR_TEST_MAIN(TestTMrvModemSettings)
#include "tst_tmrvmodemsettings.moc"
