#include "ttestenv.h"

#include "tmrveditorbench.h"
#include "tdeviceview.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrviptransmission.h"
#include "tmrvschedulechoices.h"
#include "tmrvsetup.h"
#include "tmrvipserversmodule.h"
#include "tmrvtxmodule.h"
#include "tscriptedmessagedlg.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The IP transmission editor on the working setup of the current MRV station: what it reads and writes through
// the page's texts, the firmware gates of the CSV features, the backup role and what happens with nothing
// selected.
class TestTMrvIpTransmission : public QObject
{
    Q_OBJECT

    std::unique_ptr<TMrvEditorBench> m_bench;

    TMrvSetup &setup() { return m_bench->setup(); }
    TMrvTxModule *tx(int i) { return setup().transmissions.at(i); }

    // An editor on the first of two transmissions.
    std::unique_ptr<TMrvIpTransmission> editor()
    {
        setup().createTransmission();
        setup().createTransmission();
        auto e = std::make_unique<TMrvIpTransmission>();
        e->onSetupLoaded();
        return e;
    }

private slots:
    void init() { m_bench = std::make_unique<TMrvEditorBench>(); }
    void cleanup() { m_bench.reset(); }

    // The schedule interval goes by its text; a text the table lacks switches the transmission off.
    void interval_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<QString>("reads");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Monday") << "Monday" << 604801u << "Monday" << true;
        QTest::newRow("12 hours") << "12:00:00" << 43200u << "12:00:00" << true;
        QTest::newRow("unknown text") << "every now and then" << 0u << "Disabled" << false;
    }

    void interval()
    {
        QFETCH(QString, text);
        QFETCH(quint32, stored);
        QFETCH(QString, reads);
        QFETCH(bool, enabled);
        auto e = editor();
        QSignalSpy rows(e.get(), &TMrvIpTransmission::setupChanged);
        e->setInterval(text);
        QCOMPARE(tx(0)->interval, stored);
        QCOMPARE(e->interval(), reads);
        QCOMPARE(e->txEnabled(), enabled);
        QCOMPARE(rows.count(), 1); // the list row shows the interval
    }

    // The data formats the logger's firmware offers, and the code each position stores.
    void formats_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<quint32>>("codes");
        QTest::addColumn<bool>("csvOptions");
        QTest::addColumn<bool>("headerOptions");
        const QStringList all{"Plovex MIS", "Plovex-ML", "CSV", "CSV Column", "ZRXP V3", "ZRXP"};
        const QList<quint32> allCodes{4, 5, 6, 8, 7, 3};
        QTest::newRow("1.0.407") << "1.0.407" << QStringList{"Plovex MIS", "Plovex-ML", "CSV", "ZRXP V3", "ZRXP"}
                                 << QList<quint32>{4, 5, 6, 7, 3} << false << false;
        QTest::newRow("1.0.408") << "1.0.408" << all << allCodes << true << false;
        QTest::newRow("1.0.409") << "1.0.409" << all << allCodes << true << true;
        QTest::newRow("unknown") << "" << all << allCodes << true << true;
    }

    void formats()
    {
        QFETCH(QString, version);
        QFETCH(QStringList, names);
        QFETCH(QList<quint32>, codes);
        QFETCH(bool, csvOptions);
        QFETCH(bool, headerOptions);
        if (!version.isEmpty())
            m_bench->mrv->setVersion(QStringLiteral("version=") + version);
        auto e = editor();
        QCOMPARE(e->formats(), names);
        QCOMPARE(e->supportsCsvOptions(), csvOptions);
        QCOMPARE(e->supportsIncludeHeader(), headerOptions);
        QCOMPARE(e->supportsUseQuotes(), headerOptions);
        for (int position = 0; position < codes.size(); ++position) {
            e->setFormat(position);
            QCOMPARE(tx(0)->dataFormat, codes.at(position));
            QCOMPARE(e->format(), position);
        }
    }

    // CSV Column stored while the firmware does not offer it: no entry is selected and the code stays stored
    // until the user picks another format; a new version re-reads the list.
    void formatTheListLacks()
    {
        m_bench->mrv->setVersion(QStringLiteral("version=1.0.407"));
        auto e = editor();
        tx(0)->dataFormat = TMrvTxModule::FormatCsvColumn;
        QCOMPARE(e->format(), -1);
        e->setFormat(-1);
        QCOMPARE(tx(0)->dataFormat, TMrvTxModule::FormatCsvColumn);
        QSignalSpy detail(e.get(), &TMrvIpTransmission::detailChanged);
        m_bench->mrv->setVersion(QStringLiteral("version=1.0.408"));
        emit m_bench->view->versionChanged();
        QVERIFY(detail.count() >= 1);
        QCOMPARE(e->format(), 3);
    }

    // The column separator is read and written by its name; one set elsewhere (a vertical bar) reads as it is,
    // is offered in the list, and stays when chosen again, so the page never shows a separator the logger does
    // not write.
    void columnSeparator_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("reads");
        QTest::newRow("tab") << "\t" << "Tab";
        QTest::newRow("blank") << " " << "Space";
        QTest::newRow("comma") << "," << "Comma";
        QTest::newRow("vertical bar") << "|" << "|";
        QTest::newRow("empty") << "" << "Semi-colon";
    }

    void columnSeparator()
    {
        QFETCH(QString, stored);
        QFETCH(QString, reads);
        auto e = editor();
        tx(0)->columnSeparator = stored;
        QCOMPARE(e->columnSeparator(), reads);
        QVERIFY(e->columnSeparators().contains(reads));
        e->setColumnSeparator(reads);
        QCOMPARE(e->columnSeparator(), reads);
        if (reads == stored)
            QCOMPARE(tx(0)->columnSeparator, stored);
        e->setColumnSeparator(QStringLiteral("Pipe"));
        QCOMPARE(tx(0)->columnSeparator, QStringLiteral(";"));
    }

    // The optional first column: the templates read as "Station ID" and "UUID" in any letter case.
    void optionalColumn_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("reads");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("storedAfter");
        QTest::newRow("capitals") << "<STATION>" << "Station ID" << "Station ID" << "<station>";
        QTest::newRow("long uuid") << "<uuid(1,64)>" << "UUID" << "uuid" << "<uuid>";
        QTest::newRow("own text") << "" << "" << "Pegel" << "Pegel";
    }

    void optionalColumn()
    {
        QFETCH(QString, stored);
        QFETCH(QString, reads);
        QFETCH(QString, written);
        QFETCH(QString, storedAfter);
        auto e = editor();
        tx(0)->headerColumn = stored;
        QCOMPARE(e->optionalColumnValue(), reads);
        e->setOptionalColumnValue(written);
        QCOMPARE(tx(0)->headerColumn, storedAfter);
    }

    // gzip is code 2; any other written value stores no compression.
    void compression()
    {
        auto e = editor();
        tx(0)->compression = 2;
        QCOMPARE(e->compression(), 1u);
        e->setCompression(5);
        QCOMPARE(tx(0)->compression, 0u);
        e->setCompression(1);
        QCOMPARE(tx(0)->compression, 2u);
    }

    // Date and time formats go through their templates.
    void dateTimeFormats()
    {
        auto e = editor();
        e->setDateFormat(QStringLiteral("YYYYMMDD"));
        QCOMPARE(tx(0)->dateFormat, QString());
        QCOMPARE(e->dateFormat(), QStringLiteral("yyyyMMdd"));
        e->setDateFormat(QStringLiteral("MM/DD/YYYY"));
        QCOMPARE(e->dateFormat(), QStringLiteral("MM/DD/YYYY"));
        tx(0)->dateFormat = QStringLiteral("<date>");
        QCOMPARE(e->dateFormat(), QStringLiteral("yyyyMMdd"));
        e->setTimeFormat(QStringLiteral("hh:mm"));
        QCOMPARE(tx(0)->timeFormat, QStringLiteral("<time(1,2)>:<time(3,2)>"));
    }

    // The backup role: switching it off in one transmission never takes it from the other.
    void enableMirror()
    {
        auto e = editor();
        setup().system.backupTx = 2;
        QVERIFY(!e->enableMirror());
        e->setEnableMirror(false);
        QCOMPARE(setup().system.backupTx, 2u);
        e->setEnableMirror(true);
        QCOMPARE(setup().system.backupTx, 1u);
        QVERIFY(e->enableMirror());
        e->setEnableMirror(false);
        QCOMPARE(setup().system.backupTx, 0u);
    }

    // The backup box is offered only on a transmission that sends over HTTP(S) (its primary server, or its
    // secondary one when both are used), whatever the other transmission does; a tick elsewhere is not taken. A
    // transmission that still holds the backup (read from the logger) shows the box so that it can be unticked.
    void mirrorOnlyOverHttp_data()
    {
        QTest::addColumn<quint32>("primary");
        QTest::addColumn<int>("secondary"); // -1: none
        QTest::addColumn<quint32>("redundancy");
        QTest::addColumn<bool>("offered");
        using M = TMrvIpServersModule;
        QTest::newRow("HTTP") << M::TypeHttp << -1 << 0u << true;
        QTest::newRow("HTTPS") << M::TypeHttps << -1 << 0u << true;
        QTest::newRow("FTP") << M::TypeFtp << -1 << 0u << false;
        QTest::newRow("MQTT") << M::TypeMqtt << -1 << 0u << false;
        QTest::newRow("FTP, HTTP as backup server") << M::TypeFtp << int(M::TypeHttp) << 0u << false;
        QTest::newRow("FTP, HTTP with both servers") << M::TypeFtp << int(M::TypeHttp) << 1u << true;
    }

    void mirrorOnlyOverHttp()
    {
        QFETCH(quint32, primary);
        QFETCH(int, secondary);
        QFETCH(quint32, redundancy);
        QFETCH(bool, offered);
        auto e = editor(); // the second transmission sends over HTTP
        if (secondary >= 0) {
            setup().createServer(0, 1);
            setup().ipServers.at(int(tx(0)->servers.at(1)) - 1)->serverType = quint32(secondary);
        }
        setup().ipServers.at(int(tx(0)->servers.at(0)) - 1)->serverType = primary;
        tx(0)->redundancyMode = redundancy;
        e->onSetupLoaded();
        QCOMPARE(e->isMirrorSectionVisible(), offered);
        e->setEnableMirror(true);
        QCOMPARE(setup().system.backupTx, offered ? 1u : 0u);
        // Held already (as read from a logger): shown, and it can be taken off.
        setup().system.backupTx = 1;
        QVERIFY(e->isMirrorSectionVisible());
        e->setEnableMirror(false);
        QCOMPARE(setup().system.backupTx, 0u);
    }

    // The page tells the formats apart by their untranslated names, whatever the list shows in the user's
    // language.
    void formatKey_data()
    {
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("key");
        QTest::newRow("CSV") << TMrvTxModule::FormatCsv << "CSV";
        QTest::newRow("CSV Column") << TMrvTxModule::FormatCsvColumn << "CSV Column";
        QTest::newRow("Plovex-ML") << TMrvTxModule::FormatMl << "Plovex-ML";
        QTest::newRow("ZRXP") << TMrvTxModule::FormatZrxp << "ZRXP";
    }

    void formatKey()
    {
        QFETCH(quint32, code);
        QFETCH(QString, key);
        // Names the way a German translation gives them, in the context the list is translated in.
        class TFormatTranslator : public QTranslator
        {
        public:
            bool isEmpty() const override { return false; }
            QString translate(const char *, const char *source, const char *, int) const override
            {
                if (qstrcmp(source, "CSV Column") == 0)
                    return QStringLiteral("CSV-Spalte");
                if (qstrcmp(source, "CSV") == 0)
                    return QStringLiteral("CSV-Datei");
                return QString();
            }
        } translator;
        QCoreApplication::installTranslator(&translator);
        auto e = editor();
        tx(0)->dataFormat = code;
        QCOMPARE(e->formatKey(), key);
        QCOMPARE(e->formatKeys().at(e->format()), key);
        QCOMPARE(e->formats().at(e->format()), TMrvTxModule::dataFormatName(code));
        QCoreApplication::removeTranslator(&translator);
    }

    // The name keeps the page's limits: 40 printable Latin-1 characters, no line breaks or NUL; a longer name is
    // refused, never cut.
    void name_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // "old": refused
        QTest::newRow("umlaut") << QString::fromUtf8("Pegel Würzburg") << QString::fromUtf8("Pegel Würzburg");
        QTest::newRow("too long") << QString(45, 'n') << "old";
        QTest::newRow("at its length") << QString(40, 'n') << QString(40, 'n');
        QTest::newRow("line feed") << "a\nb" << "old";
        QTest::newRow("carriage return") << "a\rb" << "old";
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) << "old";
        QTest::newRow("outside Latin-1") << QString::fromUtf8("Pegel €") << "old";
    }

    void name()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        auto e = editor();
        const QString old = tx(0)->name;
        e->setName(typed);
        if (stored == QLatin1String("old")) {
            QCOMPARE(tx(0)->name, old);
            QCOMPARE(dlg.shown().size(), 1);
            QCOMPARE(dlg.shown().first().icon, int(TMessageDlg::WarningIcon));
        } else {
            QCOMPARE(tx(0)->name, stored);
            QVERIFY(dlg.shown().isEmpty());
        }
    }

    // The scheduled time is a time of day as the picker hands it on: a part beyond its range or a text that is no
    // time is refused with a message and the stored time stays, never a time past a day or midnight in its place.
    void scheduledTime_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // "old": refused
        QTest::newRow("a time of day") << "06:30:15" << "06:30:15";
        QTest::newRow("last second") << "23:59:59" << "23:59:59";
        QTest::newRow("99 hours") << "99:00:00" << "old";
        QTest::newRow("75 minutes") << "10:75:00" << "old";
        QTest::newRow("midnight at the end") << "24:00:00" << "old";
        QTest::newRow("no number") << "ab:00:00" << "old";
    }

    void scheduledTime()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        auto e = editor();
        e->setOffset(QStringLiteral("01:00:00"));
        QCOMPARE(tx(0)->offset, 3600u);
        e->setOffset(typed);
        if (stored == QLatin1String("old")) {
            QCOMPARE(tx(0)->offset, 3600u);
            QCOMPARE(e->offset(), QStringLiteral("01:00:00"));
            QCOMPARE(dlg.shown().size(), 1);
            QVERIFY2(dlg.shown().first().text.contains(typed), qPrintable(dlg.shown().first().text));
        } else {
            QCOMPARE(e->offset(), stored);
            QVERIFY(dlg.shown().isEmpty());
        }
    }

    // Channels are written in text order, whatever order they were ticked in; unknown numbers drop out.
    void channels()
    {
        auto e = editor();
        const QString first = TMrvSetup::channelNumber(*setup().channels.at(0));
        const QString second = TMrvSetup::channelNumber(*setup().channels.at(1));
        tx(0)->sensors = second + QStringLiteral("XYZ9");
        e->onSelectIpTransmission(0);
        QVERIFY(e->getChannelEnabled(second));
        QVERIFY(!e->getChannelEnabled(first));
        QSignalSpy sync(m_bench->view.get(), &TDeviceView::syncChanged);
        e->setChannelEnabled(first, true);
        QCOMPARE(tx(0)->sensors, first + second);
        QCOMPARE(sync.count(), 1);
    }

    // Without a transmission: the fixed defaults, and no write reaches the setup.
    void noTransmission()
    {
        TMrvIpTransmission e;
        e.onSetupLoaded();
        QCOMPARE(e.currentIndex(), -1);
        QCOMPARE(e.interval(), QStringLiteral("24:00:00"));
        QCOMPARE(e.limitInterval1(), QStringLiteral("02:00:00"));
        QCOMPARE(e.offset(), QStringLiteral("00:00:00"));
        QCOMPARE(e.columnSeparator(), QStringLiteral("Semi-colon"));
        QCOMPARE(e.index(), 1u);
        QVERIFY(e.includeStationInfo());
        QSignalSpy sync(m_bench->view.get(), &TDeviceView::syncChanged);
        e.setName(QStringLiteral("x"));
        e.setInterval(QStringLiteral("Monday"));
        e.setFormat(2);
        e.setOffset(QStringLiteral("01:00:00"));
        e.setDateFormat(QStringLiteral("hh:mm"));
        e.setCompression(1);
        QCOMPARE(sync.count(), 0);
        QVERIFY(setup().transmissions.isEmpty());
    }

    // A removed second transmission moves the selection to the first at the next setup change.
    void selectionFollowsRemoval()
    {
        auto e = editor();
        e->setCurrentIndex(1);
        setup().deleteTransmission(1);
        emit m_bench->view->setupChanged(false);
        QCOMPARE(e->currentIndex(), 0);
    }

    // The status text appends with a line break.
    void status()
    {
        auto e = editor();
        e->setStatus(QStringLiteral("a"));
        e->setStatus(QStringLiteral("b"));
        QCOMPARE(e->status(), QStringLiteral("a\nb"));
        emit m_bench->view->clearAllStatus();
        QCOMPARE(e->status(), QString());
    }
};

QUILLMAR_TEST_MAIN(TestTMrvIpTransmission)
#include "tst_tmrviptransmission.moc"
