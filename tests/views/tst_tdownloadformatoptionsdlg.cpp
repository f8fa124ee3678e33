/*
 * Exercises the download format dialog against real settings and a station scene. Before each test
 * a new scene is built and the format keys are removed, so a dialog starts from its defaults
 * unless the test stores values first. Tests then call setters and compare three things: the raw
 * stored value, what the getter reports, and how many change signals were sent. These can differ
 * on purpose, since a getter may show a friendlier name or a value masked by another option.
 */
#include "ttestenv.h"

#include "tappsettings.h"
#include "tdownloadformatoptionsdlg.h"
#include "tdownloadoptions.h"
#include "tdownloadscene.h"
#include "tscriptedusermessage.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The format options: what each property reads from the settings, what each setter writes, and the rules tying
// the separators, the events choices and the optional column together.
class TestTDownloadFormatOptionsDlg : public QObject
{
    Q_OBJECT

    std::unique_ptr<TDownloadScene> m_scene;

    // Asks for the scoped settings anew on each call, so a check reads what was stored and not
    // what the dialog reports.
    static QVariant storedValue(const QString &key) { return TAppSettings::scopedSettings()->value(key); }
    static void store(const QString &key, const QVariant &value) { TAppSettings::scopedSettings()->setValue(key, value); }

private slots:
    // Qt Test runs this before each test function and before each data row, so rows cannot pass
    // values on to one another.
    void init()
    {
        // Drops any old scene first; with the next line alone, the new scene would be constructed
        // while the old one still existed.
        m_scene.reset();
        m_scene.reset(new TDownloadScene);
        auto s = TAppSettings::scopedSettings();
        s->remove(QStringLiteral("DownloadSeparateDateTime"));
        // Keys are removed rather than set to a default, because several tests depend on a key
        // being unset.
        for (const char *key : {"DownloadDateFormat", "DownloadTimeFormat", "DownloadFieldSeparator",
                                "DownloadDecimalSeparator", "DownloadErrorValue", "DownloadOptionalColumnValue",
                                "DownloadUseChannelNameNotId", "DownloadSeparateDataAndEvents", "DownloadFlagEvents"})
            s->remove(QLatin1String(key));
    }
    void cleanup() { m_scene.reset(); }

    void defaults()
    {
        TDownloadFormatOptionsDlg dlg;
        QVERIFY(dlg.separateDateTime());
        QCOMPARE(dlg.timeFormat(), QStringLiteral("hh:mm:ss"));
        QCOMPARE(dlg.errorValue(), QString());
        QVERIFY(dlg.separateDataAndEvents());
        QVERIFY(!dlg.flagEvents());
        // The expected separators depend on the machine's locale: a decimal comma makes the
        // default column separator a semi-colon, since a comma would then be ambiguous.
        const QChar decimal = QLocale().decimalPoint();
        QCOMPARE(dlg.decimalSeparator(), QString(decimal));
        QCOMPARE(dlg.columnSeparator(), decimal == QLatin1Char(',') ? QStringLiteral("Semi-colon") : QStringLiteral("Comma"));
        QCOMPARE(dlg.timeFormats(), (QStringList{"hhmmss", "hh:mm:ss", "hh.mm.ss"}));
        // Only the first seven formats are pinned; entries after them may change without failing
        // here.
        QCOMPARE(dlg.dateFormats().mid(0, 7), (QStringList{"yyyyMMdd", "yyyy/MM/dd", "dd/MM/yyyy", "MM/dd/yyyy",
                                                          "yyyy-MM-dd", "dd-MM-yyyy", "MM-dd-yyyy"}));
        QCOMPARE(dlg.columnSeparators(), (QStringList{"Comma", "Semi-colon", "Space", "Tab"}));
        QCOMPARE(dlg.errorValues(), (QStringList{"", "---", "NAN"}));
    }

    void columnSeparatorNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("semi-colon") << "Semi-colon" << ";";
        QTest::newRow("space") << "Space" << " ";
        QTest::newRow("tab") << "Tab" << "\t";
        QTest::newRow("anything else is a comma") << "Pipe" << ",";
    }
    void columnSeparatorNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        store(QStringLiteral("DownloadDecimalSeparator"), QStringLiteral("."));
        // The start value matches no row's result, so each row is a real change and signals once.
        // Starting from "," would make the "Pipe" row, which also stores ",", a write of an equal
        // value.
        store(QStringLiteral("DownloadFieldSeparator"), QStringLiteral("|"));
        TDownloadFormatOptionsDlg dlg;
        QSignalSpy changed(&dlg, &TDownloadFormatOptionsDlg::columnSeparatorChanged);
        dlg.setColumnSeparator(name);
        QCOMPARE(storedValue(QStringLiteral("DownloadFieldSeparator")).toString(), stored);
        QCOMPARE(changed.count(), 1);
        // The next download writes that separator.
        TDownloadOptions o;
        // The settings object returned here lives until the end of the statement, so the raw
        // pointer is valid for this call only.
        o.readFormatSettings(TAppSettings::scopedSettings().get());
        QCOMPARE(o.fieldSeparator, stored);
    }

    void equalValueWritesNothing()
    {
        store(QStringLiteral("DownloadDecimalSeparator"), QStringLiteral("."));
        store(QStringLiteral("DownloadFieldSeparator"), QStringLiteral(";"));
        TDownloadFormatOptionsDlg dlg;
        QSignalSpy column(&dlg, &TDownloadFormatOptionsDlg::columnSeparatorChanged);
        QSignalSpy time(&dlg, &TDownloadFormatOptionsDlg::timeFormatChanged);
        QSignalSpy separate(&dlg, &TDownloadFormatOptionsDlg::separateDateTimeChanged);
        dlg.setColumnSeparator(QStringLiteral("Semi-colon"));
        dlg.setTimeFormat(QStringLiteral("hh:mm:ss")); // the default, not stored
        dlg.setSeparateDateTime(true);
        QCOMPARE(column.count() + time.count() + separate.count(), 0);
        // Setting a default that is already in effect must leave the key unset, not store it
        // explicitly.
        QVERIFY(!TAppSettings::scopedSettings()->contains(QStringLiteral("DownloadTimeFormat")));
        dlg.setTimeFormat(QStringLiteral("hhmmss"));
        QCOMPARE(time.count(), 1);
        QCOMPARE(storedValue(QStringLiteral("DownloadTimeFormat")).toString(), QStringLiteral("hhmmss"));
    }

    // Equal separators are refused from both sides, with a word to the user.
    void equalSeparatorsRefused()
    {
        // Set up before the dialog so that the refusals below are answered without a user.
        TScriptedUserMessage messages;
        messages.setAnswerImmediately(true);
        messages.script({TScriptedUserMessage::Accept, TScriptedUserMessage::Accept});
        store(QStringLiteral("DownloadDecimalSeparator"), QStringLiteral(","));
        store(QStringLiteral("DownloadFieldSeparator"), QStringLiteral(";"));
        TDownloadFormatOptionsDlg dlg;
        QSignalSpy column(&dlg, &TDownloadFormatOptionsDlg::columnSeparatorChanged);
        dlg.setColumnSeparator(QStringLiteral("Comma"));
        QCOMPARE(storedValue(QStringLiteral("DownloadFieldSeparator")).toString(), QStringLiteral(";"));
        QCOMPARE(column.count(), 1); // the view shows the stored one again
        QCOMPARE(dlg.columnSeparator(), QStringLiteral("Semi-colon"));
        // Waits with the event loop running, as the message need not have been shown by the time
        // the setter returns.
        QTRY_COMPARE(messages.shown().size(), 1);

        dlg.setColumnSeparator(QStringLiteral("Comma"));
        // The stored pair is swapped behind the open dialog: the column is now a comma and the
        // decimal a point. The next setter must judge against these current values to refuse the
        // comma.
        store(QStringLiteral("DownloadFieldSeparator"), QStringLiteral(","));
        store(QStringLiteral("DownloadDecimalSeparator"), QStringLiteral("."));
        dlg.setDecimalSeparator(QStringLiteral(","));
        QCOMPARE(storedValue(QStringLiteral("DownloadDecimalSeparator")).toString(), QStringLiteral("."));
        // One message from the first refusal, one from the repeated "Comma" and one from the
        // decimal side make three.
        QTRY_COMPARE(messages.shown().size(), 3);
    }

    void decimalSeparator()
    {
        store(QStringLiteral("DownloadDecimalSeparator"), QStringLiteral("."));
        TDownloadFormatOptionsDlg dlg;
        QSignalSpy changed(&dlg, &TDownloadFormatOptionsDlg::decimalSeparatorChanged);
        // An empty text is ignored. Only the first character of a longer one counts: ".x" gives
        // ".", which equals the stored value and so sends nothing, while ",;" below stores ",".
        dlg.setDecimalSeparator(QString());
        dlg.setDecimalSeparator(QStringLiteral(".x"));
        QCOMPARE(changed.count(), 0);
        dlg.setDecimalSeparator(QStringLiteral(",;"));
        QCOMPARE(storedValue(QStringLiteral("DownloadDecimalSeparator")).toString(), QStringLiteral(","));
        QCOMPARE(changed.count(), 1);
        // An unset column separator follows: ";" beside a decimal comma.
        QCOMPARE(dlg.columnSeparator(), QStringLiteral("Semi-colon"));
    }

    void optionalColumn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("station id in lower case") << "station id" << "<station>" << "Station ID";
        QTest::newRow("uuid") << "uuid" << "<uuid>" << "UUID";
        QTest::newRow("a pattern as typed") << "<station(3,4)>" << "<station(3,4)>" << "<station(3,4)>";
        // The pattern is stored exactly as typed, while the getter shows the name; the 3 to 4
        // pattern above has no such name and is shown as it is.
        QTest::newRow("whole number pattern shows as Station ID") << "<STATION(1,10)>" << "<STATION(1,10)>"
                                                                  << "Station ID";
        QTest::newRow("blank") << "" << "" << "";
    }
    void optionalColumn()
    {
        QFETCH(QString, typed);
        // A value beforehand makes the blank row meaningful: an empty result then proves a write,
        // whereas an unset key would also read as empty.
        store(QStringLiteral("DownloadOptionalColumnValue"), QStringLiteral("x"));
        TDownloadFormatOptionsDlg dlg;
        dlg.setOptionalColumnValue(typed);
        QTEST(storedValue(QStringLiteral("DownloadOptionalColumnValue")).toString(), "stored");
        QTEST(dlg.optionalColumnValue(), "shown");
    }

    // The flag choice is stored on its own but takes effect only while data and events are not
    // separated. Its signal therefore follows changes to either setting.
    void eventsChoices()
    {
        TDownloadFormatOptionsDlg dlg;
        QSignalSpy separate(&dlg, &TDownloadFormatOptionsDlg::separateDataAndEventsChanged);
        QSignalSpy flag(&dlg, &TDownloadFormatOptionsDlg::flagEventsChanged);
        dlg.setFlagEvents(true);
        QCOMPARE(flag.count(), 1);
        QVERIFY(!dlg.flagEvents()); // events still go apart
        dlg.setSeparateDataAndEvents(false);
        QCOMPARE(separate.count(), 1);
        // One signal came from storing the flag, the second from the separate choice, which turned
        // the effective value from false to true.
        QCOMPARE(flag.count(), 2);
        QVERIFY(dlg.flagEvents());
        dlg.setSeparateDataAndEvents(true);
        QVERIFY(!dlg.flagEvents());
        QVERIFY(storedValue(QStringLiteral("DownloadFlagEvents")).toBool()); // kept for later
        // The stored flag is already true, so nothing is sent even though the getter reports
        // false: the comparison is with the stored value, not the effective one.
        dlg.setFlagEvents(true);
        QCOMPARE(flag.count(), 3); // only the separate change signalled
    }

    // Support starts at version 824 with build 3005, and any build of 825 passes. An unknown
    // version or build, given as -1, counts as supported, even for version 800. The legacy format
    // rules it out at 840, and the last two station types are unsupported despite unknown
    // versions.
    void supportsFlagEvents_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("revision");
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("supported");
        QTest::newRow("8.24 build 3004") << "Quavon QV3-1" << 824 << 3004 << false << false;
        QTest::newRow("8.24 build 3005") << "Quavon QV3-1" << 824 << 3005 << false << true;
        QTest::newRow("8.25") << "Kyrex 500" << 825 << 1 << false << true;
        QTest::newRow("version unknown") << "Quavon QV3-SDI" << -1 << 1 << false << true;
        QTest::newRow("build unknown") << "Quavon QV3-SDI" << 800 << -1 << false << true;
        QTest::newRow("legacy log format") << "Quavon QV3-1" << 840 << 1 << true << false;
        QTest::newRow("Pexar") << "Pexar2" << -1 << -1 << false << false;
        QTest::newRow("MRV") << "Plovex lumeDax 1000" << -1 << -1 << false << false;
    }
    void supportsFlagEvents()
    {
        QFETCH(QString, type);
        QFETCH(int, version);
        QFETCH(int, revision);
        QFETCH(bool, legacy);
        // The station is filled in before the dialog is constructed, so the result holds whether
        // the dialog reads it then or on request.
        m_scene->record.stationType = type;
        m_scene->station->version = version;
        m_scene->station->revision = revision;
        // The two format flags are set as opposites, so each row describes a station with exactly
        // one log format.
        m_scene->station->standardCsv = !legacy;
        m_scene->station->legacyCsv = legacy;
        TDownloadFormatOptionsDlg dlg;
        QTEST(dlg.supportsFlagEvents(), "supported");
    }
};

// The class uses Q_OBJECT inside a .cpp, so the generated moc code has to be included below, after
// the class definition it refers to.
QUILLMAR_TEST_MAIN(TestTDownloadFormatOptionsDlg)
#include "tst_tdownloadformatoptionsdlg.moc"
