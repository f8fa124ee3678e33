#include "ttestenv.h"

#include "tappcontext.h"
#include "tappsettings.h"
#include "tdeviceview.h"
#include "tlocationsource.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvothersetup.h"
#include "tpagelookup.h"
#include "tscriptedmessagedlg.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"

#include <QFile>
#include <QLocale>
#include <QNmeaPositionInfoSource>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

const QString kMrvType = QStringLiteral("Plovex lumeDax 1000");

// The companion desktop software as the page reaches it by name: "pending" as the test sets it.
class TCorvane3StandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool pending MEMBER pending)
public:
    // Published as a property through MEMBER, so code that knows this object only as a QObject can
    // read it by name.
    bool pending = false;
    // Counts the calls, which tells a wait that was cleared from one that was never set; the flag
    // alone would read false in both cases.
    int cleared = 0;
public slots:
    // Being a slot, it can be invoked by name through the meta-object system.
    void clearPending()
    {
        pending = false;
        ++cleared;
    }
};

// The application menu's item list as rows "section/label|icon", with the operations the pages use.
class TMenuStandIn : public QObject
{
    Q_OBJECT
public:
    QStringList rows;
signals:
    void selectMenuItem(const QString &label, const QString &section);
public slots:
    void addItem(const QString &label, const QString &section, const QString &imageSource)
    {
        rows << section + QLatin1Char('/') + label + QLatin1Char('|') + imageSource;
    }
    void resetMenu() { rows.clear(); }
    // Gives the first matching row, or -1 if none matches. Label and section have to match
    // exactly, including letter case.
    int findItem(const QString &label, const QString &section) const
    {
        for (int i = 0; i < rows.size(); ++i) {
            // Takes the part before the first bar, so the icon plays no role in the search.
            if (rows.at(i).section(QLatin1Char('|'), 0, 0) == section + QLatin1Char('/') + label)
                return i;
        }
        return -1;
    }
    // Removes the first match and returns true; without a match the rows stay as they are and the
    // answer is false.
    bool removeItem(const QString &label, const QString &section)
    {
        const int i = findItem(label, section);
        if (i >= 0)
            rows.removeAt(i);
        return i >= 0;
    }
    // Later rows move down by one. Inserting at the index a row was just removed from therefore
    // keeps the order of the menu. The index has to lie between 0 and the number of rows.
    void insertItemAtIndex(const QString &label, const QString &section, const QString &imageSource, int idx)
    {
        rows.insert(idx, section + QLatin1Char('/') + label + QLatin1Char('|') + imageSource);
    }
};

} // namespace

// The MRV Other Setup page object over a real stations database and the working setup of an MRV station: the
// station ID and its question while the desktop software waits, the station name against the stored stations,
// time zones, the position in two locales, UUIDs and time servers with their character rules, and the phone's
// position from an NMEA file.
class TestTMrvOtherSetup : public QObject
{
    Q_OBJECT

    std::unique_ptr<TAppContext> m_context;
    std::unique_ptr<TStationsDatabase> m_db;
    std::unique_ptr<TStationSettingsModel> m_model;
    // Built in openPage, not in init, because it needs the device; tests that listen to it have to
    // open the page first.
    std::unique_ptr<TDeviceView> m_view;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    TCorvane3StandIn m_corvane3;
    TMenuStandIn m_menu;
    // A plain pointer, set by openPage and not deleted in this class. It is not cleared in cleanup
    // either, so it may be used only after the current test has called openPage.
    TMrv *m_mrv = nullptr;

    // Gives a reference into the working setup. Writing through it goes past the page and its
    // signals, which the tests use to prepare values. Needs openPage first.
    TMrvSystemModule &system() { return m_mrv->workingSetup().system; }

    void addStation(const QString &name)
    {
        TStationSettings s;
        s.name = name;
        s.stationType = kMrvType;
        m_model->addStation(s);
    }

    // The stored stations in list order.
    QStringList storedNames() const
    {
        // Includes row 0, the placeholder "New Station", so the lists expected in the tests start
        // with it.
        QStringList names;
        for (int row = 0; row < m_model->getCount(); ++row)
            names << m_model->getName(row);
        return names;
    }

    // Stations "Weir 7" and "Pump 3" stored, the row "current" current (-1: a record never stored), and a
    // device page over a new MRV station whose setup names it so.
    void openPage(int current)
    {
        // The placeholder holds row 0, so these become rows 1 and 2, unless a test has stored a
        // station before calling this.
        addStation(QStringLiteral("Weir 7"));
        addStation(QStringLiteral("Pump 3"));
        // Set before the device and its view are created, and before the name below is taken from
        // the current station.
        m_model->setCurrentStation(current);
        m_mrv = new TMrv;
        m_view = std::make_unique<TDeviceView>(nullptr, m_mrv);
        // Row 0 and -1 have no stored station behind them, so the setup is then called "Logger", a
        // name that matches none of the stored ones.
        system().name = current > 0 ? m_model->currentStation().name : QStringLiteral("Logger");
        // Ten characters, the full length of a station number. The tests recognise an unchanged
        // number by this text.
        system().number = QStringLiteral("0000000042");
        // Longitude first, then a carriage return, then latitude: 10.5 is the longitude and 20.25
        // the latitude.
        system().position = QStringLiteral("10.5\r20.25");
        // Has to come after the edits above. It makes the prepared setup the reference, so
        // setupChanged reports only what a test does later.
        m_mrv->setReferenceSetup(m_mrv->workingSetup().serialize());
    }

private slots:
    void initTestCase()
    {
        // The lookup keeps a pointer to a member of this test object, which is why cleanupTestCase
        // takes both names out again.
        TPageLookup::setStandIn(QStringLiteral("corvane3"), &m_corvane3);
        TPageLookup::setStandIn(QStringLiteral("appMenu"), &m_menu);
    }

    void cleanupTestCase()
    {
        TPageLookup::setStandIn(QStringLiteral("corvane3"), nullptr);
        TPageLookup::setStandIn(QStringLiteral("appMenu"), nullptr);
    }

    void init()
    {
        // A fixed locale makes the expected texts independent of the machine. Tests about number
        // formats set their own before they open the page.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // No position source by default, so a test does not depend on the hardware;
        // currentLocation puts in its own factory.
        TLocationSource::setFactory([](QObject *) { return nullptr; });
        m_context = std::make_unique<TAppContext>();
        m_db = std::make_unique<TStationsDatabase>();
        // If the database does not open, the check fails and QtTest leaves out the test function.
        QVERIFY(m_db->openStationsDatabase());
        m_model = std::make_unique<TStationSettingsModel>();
        // Registers a plain pointer; the model still belongs to this object, so the registration
        // has to be withdrawn before the model is deleted.
        TStationSettingsModel::setGlobal(m_model.get());
        m_model->initializeTable();
        // Leaves the placeholder in row 0 and drops stations stored by earlier tests, which would
        // shift the row numbers openPage relies on.
        m_model->removeAllButFirst();
        m_dlg = std::make_unique<TScriptedMessageDlg>();
        // The dialog answers within the call that shows it, so a test can check the outcome in the
        // next line without running an event loop.
        m_dlg->setAnswerImmediately(true);
        m_corvane3.pending = false;
        m_corvane3.cleared = 0;
        m_menu.rows.clear();
    }

    void cleanup()
    {
        // Reverse order of creation: the view goes before the model, the model before the
        // database, and the context last, so nothing is deleted while a later object may still
        // need it.
        m_dlg.reset();
        m_view.reset();
        // Before the model is deleted, so the global pointer does not outlive it.
        TStationSettingsModel::setGlobal(nullptr);
        m_model.reset();
        m_db.reset();
        m_context.reset();
        TLocationSource::setFactory({});
        QLocale::setDefault(QLocale::c());
        // Only position sets a language, but clearing it here also covers the case where that test
        // ends early.
        TAppSettings::setCurrentLanguageCode(QString());
    }

    // ---- Station ID ----------------------------------------------------------------------------------------

    void stationNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refreshed"); // detailChanged: the field shows the stored number
        // Filled with zeros from the left up to ten and turned to upper case: two characters get
        // eight zeros in front.
        QTest::newRow("a1 padded, upper case") << "a1" << "00000000A1" << true;
        QTest::newRow("all ten") << "AB-(1)_x9z" << "AB-(1)_X9Z" << true;
        // Zero is not a station number, in whatever length it is typed, and neither is an empty
        // text; the old number stays.
        QTest::newRow("0 keeps the number") << "0" << "0000000042" << true;
        QTest::newRow("all zero keeps it") << "0000000000" << "0000000042" << true;
        QTest::newRow("empty keeps it") << "" << "0000000042" << true;
        // Too long is refused as a whole and not cut, because a cut number would name another
        // station.
        QTest::newRow("11 characters refused") << "12345678901" << "0000000042" << true;
        QTest::newRow("blank refused") << "a b" << "0000000042" << true;
        QTest::newRow("line break refused") << "12\r\n" << "0000000042" << true;
        // The literal is split because a hexadecimal escape takes in every hex digit that follows;
        // written together, the 1 would become part of the second byte.
        QTest::newRow("letter outside ASCII") << QString::fromUtf8("\xC3\xA9" "1") << "0000000042" << true;
        // The typed text already equals the stored form, so the field shows the right text and
        // needs no refresh, although the number does change.
        QTest::newRow("already normal") << "0000000077" << "0000000077" << false;
    }

    void stationNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refreshed);
        openPage(1);
        TMrvOtherSetup page;
        QSignalSpy detail(&page, &TMrvOtherSetup::detailChanged);
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        QSignalSpy title(m_view.get(), &TDeviceView::stationNameChanged);
        page.setStationNumber(typed);
        QCOMPARE(page.stationNumber(), stored);
        // Only whether the field was refreshed matters here, not how often.
        QCOMPARE(detail.count() > 0, refreshed);
        // Derived from the expected text: a refused or empty entry ends with the old number and
        // must neither mark the setup nor renew the title.
        const bool changed = stored != QLatin1String("0000000042");
        QCOMPARE(sync.count(), changed ? 1 : 0);
        QCOMPARE(title.count(), changed ? 1 : 0);
        QCOMPARE(m_mrv->setupChanged(), changed);
    }

    // While the desktop software waits for this station, a new ID is asked for first; the same ID asks nothing.
    // "Yes" clears the wait and puts "Send Setup to Corvane 3..." where "Update Setup in Corvane 3..." stood.
    void stationNumberWhileExchangePending_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("stored");
        // Leave is given as the answer, and the new number still has to arrive, which shows that
        // no question stands in the way.
        QTest::newRow("nothing pending") << false << "7" << int(TScriptedMessageDlg::Leave) << false << "0000000007";
        // The station waits, but the number is the one it already has, so the link is not in
        // danger and no question is due.
        QTest::newRow("same text") << true << "0000000042" << int(TScriptedMessageDlg::Accept) << false
                                   << "0000000042";
        QTest::newRow("pending, No") << true << "7" << int(TScriptedMessageDlg::Reject) << true << "0000000042";
        QTest::newRow("pending, Yes") << true << "7" << int(TScriptedMessageDlg::Accept) << true << "0000000007";
    }

    void stationNumberWhileExchangePending()
    {
        QFETCH(bool, pending);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QString, stored);
        openPage(1);
        // Set after init has reset the flag and before the page exists, so the page finds the wait
        // already in place.
        m_corvane3.pending = pending;
        // The entry to be replaced stands third, between others, so the test also sees whether the
        // new one lands in the same place.
        const QStringList menuBefore{"Station/Stations...|qrc:/Images/DisconnectIcon.png",
                                     "Setup/Import Setup...|qrc:/Images/MeasurementsIcon.png",
                                     "Setup/Update Setup in Corvane 3...|qrc:/Images/CloudToIcon.png",
                                     "Setup/Export Setup...|qrc:/Images/FloppyDisk.png"};
        m_menu.rows = menuBefore;
        TMrvOtherSetup page;
        QSignalSpy detail(&page, &TMrvOtherSetup::detailChanged);
        // The answer has to be queued before the call that asks the question.
        m_dlg->script({TScriptedMessageDlg::Answer(answer)});
        // This is the entry point with the question in front; setStationNumber, used in the test
        // above, is called there without one.
        page.checkChangeStationId(typed);

        QCOMPARE(m_dlg->shown().size(), asked ? 1 : 0);
        QCOMPARE(page.stationNumber(), stored);
        // The wait is cleared and the menu changed only after a question that was answered with
        // Yes, not when the number is simply accepted.
        const bool confirmed = asked && answer == TScriptedMessageDlg::Accept;
        QStringList menuAfter = menuBefore;
        // Same row and same icon; only the label changes.
        if (confirmed)
            menuAfter[2] = QStringLiteral("Setup/Send Setup to Corvane 3...|qrc:/Images/CloudToIcon.png");
        QCOMPARE(m_menu.rows, menuAfter);
        QCOMPARE(m_corvane3.cleared, confirmed ? 1 : 0);
        // Without a question the list of shown dialogs is empty, and first() below may not be
        // called on an empty list.
        if (!asked)
            return;
        const TScriptedMessageDlg::Shown &question = m_dlg->shown().first();
        QCOMPARE(question.text, QStringLiteral("This change will break the link back to Corvane 3! Continue with "
                                               "change to Station ID?"));
        QCOMPARE(question.icon, int(TMessageDlg::WarningIcon));
        QCOMPARE(question.acceptText, QStringLiteral("Yes"));
        QCOMPARE(question.rejectText, QStringLiteral("No"));
        QCOMPARE(question.optionText, QString());
        // "No" shows the unchanged number again.
        if (!confirmed)
            QCOMPARE(detail.count(), 1);
    }

    // ---- Station name ----------------------------------------------------------------------------------------

    void stationName_data()
    {
        QTest::addColumn<int>("current"); // row of the open station: 0 the placeholder, -1 never stored
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("storedAfter");
        const QString unique = QStringLiteral("A station named \"%1\" already exists. Please name the station "
                                              "using a unique name.");
        // The list a refused name has to leave untouched. Its indexes are the rows: 0 the
        // placeholder, 1 and 2 the stations from openPage.
        const QStringList before{"New Station", "Weir 7", "Pump 3"};
        QTest::newRow("unique name, stored station renamed")
            << 1 << "Dam 1" << true << QStringList{"New Station", "Dam 1", "Pump 3"};
        QTest::newRow("another station's name") << 1 << "Pump 3" << false << before;
        QTest::newRow("the placeholder's name") << 1 << "New Station" << false << before;
        // Names of stored stations are compared with letter case, so "pump 3" may stand beside
        // "Pump 3".
        QTest::newRow("differs only in case: accepted")
            << 1 << "pump 3" << true << QStringList{"New Station", "pump 3", "Pump 3"};
        QTest::newRow("own name in another case: a change to send")
            << 1 << "WEIR 7" << true << QStringList{"New Station", "WEIR 7", "Pump 3"};
        QTest::newRow("row 0: another station's name") << 0 << "Pump 3" << false << before;
        // Row 0 belongs to no station: the name goes into the setup, but the placeholder in the
        // list must not be renamed.
        QTest::newRow("row 0: unique name, placeholder keeps its own") << 0 << "Dam 1" << true << before;
        // With no row of its own, the station is still checked against the stored names.
        QTest::newRow("never stored: another station's name") << -1 << "Weir 7" << false << before;
        QTest::newRow("never stored: unique name, nothing renamed") << -1 << "Dam 1" << true << before;
        // The default names are refused in all four languages and in any letter case, unlike
        // stored names, although no such station is in the list.
        QTest::newRow("German default name") << 1 << "NEUE STATION" << false << before;
        QTest::newRow("Spanish default name") << 1 << QString::fromUtf8("nueva estaci\xC3\xB3n") << false << before;
        QTest::newRow("French default name") << 1 << "Nouvelle station" << false << before;
        QTest::newRow("English default name") << 2 << "new STATION" << false << before;
    }

    void stationName()
    {
        QFETCH(int, current);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QStringList, storedAfter);
        openPage(current);
        // Kept because the name depends on the row: "Weir 7" for row 1, "Logger" for rows 0 and
        // -1.
        const QString nameBefore = system().name;
        TMrvOtherSetup page;
        QSignalSpy detail(&page, &TMrvOtherSetup::detailChanged);
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        QSignalSpy title(m_view.get(), &TDeviceView::stationNameChanged);
        page.setStationName(typed);
        // Checked ahead of the branch, since the list has an expected state for accepted and
        // refused names alike.
        QCOMPARE(storedNames(), storedAfter);
        if (accepted) {
            QVERIFY(m_dlg->shown().isEmpty());
            QCOMPARE(page.stationName(), typed);
            QCOMPARE(sync.count(), 1);
            QCOMPARE(title.count(), 1);
            QVERIFY(m_mrv->setupChanged());
            // The checks below belong to a refused name and expect a dialog, which does not exist
            // here.
            return;
        }
        QCOMPARE(page.stationName(), nameBefore);
        // One refresh, so the field drops the refused text and shows the old name again.
        QCOMPARE(detail.count(), 1);
        QCOMPARE(sync.count(), 0);
        QCOMPARE(m_dlg->shown().size(), 1);
        // A default name gets the same message as a name in use, with the text exactly as it was
        // typed.
        QCOMPARE(m_dlg->shown().first().text,
                 QStringLiteral("A station named \"%1\" already exists. Please name the station using a unique "
                                "name.")
                     .arg(typed));
        QCOMPARE(m_dlg->shown().first().icon, int(TMessageDlg::WarningIcon));
        QCOMPARE(m_dlg->shown().first().acceptText, QStringLiteral("OK"));
        QVERIFY(!m_mrv->setupChanged());
    }

    // A station stored under a placeholder-like name (one imported so) is renamed like any other.
    void storedStationWithDefaultNameIsRenamed()
    {
        // Stored ahead of openPage, so it takes row 1 and becomes the current station, while "Weir
        // 7" and "Pump 3" move to rows 2 and 3.
        addStation(QStringLiteral("Neue Station"));
        openPage(1);
        TMrvOtherSetup page;
        // The ban on default names concerns the new name; the old one does not keep the station
        // from being renamed in the list.
        page.setStationName(QStringLiteral("Dam 2"));
        QCOMPARE(page.stationName(), QStringLiteral("Dam 2"));
        QCOMPARE(storedNames(), (QStringList{"New Station", "Dam 2", "Weir 7", "Pump 3"}));
    }

    void stationNameCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // The limit is inclusive: 40 characters pass, 41 are refused and not cut.
        QTest::newRow("40 characters") << QString(40, QLatin1Char('n')) << true;
        QTest::newRow("signs allowed") << "Weir #2 (east) - 50% @ km 3.5; ok!" << true;
        QTest::newRow("41 characters") << QString(41, QLatin1Char('n')) << false;
        QTest::newRow("carriage return") << "Weir\r8" << false;
        QTest::newRow("line feed") << "Weir\n8" << false;
        // The NUL is added as a QChar, because a plain C string would end at it and the rest would
        // be lost.
        QTest::newRow("NUL") << QStringLiteral("Weir") + QChar(0) + QStringLiteral("8") << false;
        QTest::newRow("ampersand") << "Weir & Dam" << false;
        QTest::newRow("apostrophe") << "Bob's weir" << false;
        QTest::newRow("slash") << "Weir/Dam" << false;
        QTest::newRow("outside ASCII") << QString::fromUtf8("M\xC3\xBChle") << false;
        // Blanks are allowed between other characters, but a name of nothing else counts as no
        // name.
        QTest::newRow("blank only") << "   " << false;
        QTest::newRow("empty") << "" << false;
    }

    void stationNameCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        openPage(1);
        TMrvOtherSetup page;
        page.setStationName(typed);
        QCOMPARE(page.stationName(), accepted ? typed : QStringLiteral("Weir 7"));
        // The stored station has to agree with the page: renamed together with it, or left alone
        // together with it.
        QCOMPARE(m_model->currentStation().name, accepted ? typed : QStringLiteral("Weir 7"));
        QCOMPARE(m_dlg->shown().size(), accepted ? 0 : 1);
        if (!accepted)
            QVERIFY(m_dlg->shown().first().text.startsWith(
                QStringLiteral("A station name must have 1 to 40 characters")));
    }

    // ---- Time zone -------------------------------------------------------------------------------------------

    void timezone_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("minutes");
        // 5 * 60 + 45 = 345 minutes. The sign covers both parts: -09:30 is -(9 * 60 + 30) = -570.
        QTest::newRow("+05:45") << "+05:45" << 345;
        QTest::newRow("-09:30") << "-09:30" << -570;
        QTest::newRow("-03:00") << "-03:00" << -180;
        QTest::newRow("minus zero hours") << "-00:30" << 30;
        // Only a text of exactly two numeric parts is taken. In the other rows the 60 set by the
        // test stays.
        QTest::newRow("one part") << "+05" << 60;
        QTest::newRow("three parts") << "+05:30:00" << 60;
        QTest::newRow("no number") << "ab:cd" << 60;
    }

    void timezone()
    {
        QFETCH(QString, typed);
        QFETCH(int, minutes);
        openPage(1);
        system().timezone = 60;
        // Runs before the spy is made, so a signal caused by the direct edit above is not counted
        // with the page's own.
        m_mrv->checkSetupChanged();
        TMrvOtherSetup page;
        QCOMPARE(page.timezones().size(), 40);
        QCOMPARE(page.timezone(), QStringLiteral("+01:00"));
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        page.setTimezone(typed);
        QCOMPARE(system().timezone, minutes);
        // A refused text leaves the 60 minutes in place and must send nothing.
        QCOMPARE(sync.count(), minutes == 60 ? 0 : 1);
        // Only offsets from the page's list are expected back in the form they were typed.
        if (page.timezones().contains(typed))
            QCOMPARE(page.timezone(), typed);
    }

    // ---- Position ----------------------------------------------------------------------------------------

    // A typed position is read as every number field reads a number (the point, and the comma of the program's
    // language or the user's locale); a text that is no number is refused with a message and the stored text
    // stays; a number beyond the bounds becomes the bound, and the user is told.
    void position_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("latitude");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // the whole position text; "10.5\r20.25" before
        QTest::addColumn<QString>("shown");  // the field afterwards
        QTest::addColumn<QString>("told"); // the one message shown (a part of it); empty: none
        // The part of the message common to all refused numbers, used for any text that is no
        // number in the row's language.
        const QString kept = QStringLiteral("The value was not changed.");
        for (const char *name : {"en_US", "de_DE"}) {
            const bool de = QByteArray(name) == "de_DE";
            const QString language = QLatin1String(name).left(2);
            // Starts a row with its first two columns, locale and language, and hands it back, so
            // the calls below add the remaining five: latitude, typed, stored, shown and told.
            auto row = [name, language](const char *what) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name), QLatin1String(what))))
                       << name << language;
            };
            // The bound is stored in place of the typed number and the user is told so. The
            // longitude in front of the carriage return must stay as it was.
            row("latitude 91") << true << "91" << "10.5\r90.0" << (de ? "90,0" : "90.0")
                              << "Latitude: at most 90, set to 90.";
            row("latitude -90") << true << "-90" << "10.5\r-90.0" << (de ? "-90,0" : "-90.0") << "";
            // A comma is a decimal point only in a language that writes one.
            if (de)
                row("latitude comma") << true << "12,5" << "10.5\r12.5" << "12,5" << "";
            else
                row("latitude comma") << true << "12,5" << "10.5\r20.25" << "20.25" << kept;
            // The point is read in German too; only the way the field shows the number follows the
            // locale.
            row("latitude point") << true << "12.5" << "10.5\r12.5" << (de ? "12,5" : "12.5") << "";
            row("latitude no number") << true << "abc" << "10.5\r20.25" << (de ? "20,25" : "20.25") << kept;
            row("latitude two points") << true << "1.2.3" << "10.5\r20.25" << (de ? "20,25" : "20.25") << kept;
            // A carriage return separates the two numbers in the stored text, so one inside a
            // number would break it into three parts.
            row("latitude line break") << true << "1\r2" << "10.5\r20.25" << (de ? "20,25" : "20.25") << kept;
            row("latitude emptied") << true << "" << "10.5\r20.25" << (de ? "20,25" : "20.25") << kept;
            // As the phone's position may be formatted.
            row("latitude exponent") << true << "1e-05" << "10.5\r0.00001" << (de ? "0,00001" : "0.00001") << "";
            // Longitude is the first part of the stored text and is bounded at 180 either way,
            // where latitude is bounded at 90.
            row("longitude -181") << false << "-181" << "-180.0\r20.25" << (de ? "-180,0" : "-180.0")
                                  << "Longitude: at least -180, set to -180.";
            // An exponent is read as a number first and bounded afterwards, so this row gives 180
            // and not a refusal.
            row("longitude 1e9") << false << "1e9" << "180.0\r20.25" << (de ? "180,0" : "180.0")
                                 << "Longitude: at most 180, set to 180.";
            row("longitude -180 kept") << false << "-180" << "-180\r20.25" << "-180" << "";
            row("longitude 180") << false << "180" << "180.0\r20.25" << (de ? "180,0" : "180.0") << "";
            row("longitude -77.0365") << false << "-77.0365" << "-77.0365\r20.25" << (de ? "-77,0365" : "-77.0365")
                                      << "";
        }
        // German on a desktop whose number format writes "12.5".
        QTest::newRow("C de latitude comma") << "C" << "de" << true << "47,5" << "10.5\r47.5" << "47.5" << "";
        // The comma is accepted because of the language, while the field is shown by the locale,
        // here with a point. Either of the two may allow the comma.
        QTest::newRow("C de longitude comma") << "C" << "de" << false << "-8,25" << "-8.25\r20.25" << "-8.25" << "";
        // Neither English nor the C locale writes a decimal comma, so the same text is refused.
        QTest::newRow("C en longitude comma") << "C" << "en" << false << "-8,25" << "10.5\r20.25" << "10.5" << kept;
    }

    void position()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(bool, latitude);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, told);
        // Locale and language are set before the page is made, so it sees them from the start.
        QLocale::setDefault(QLocale(locale));
        TAppSettings::setCurrentLanguageCode(language);
        openPage(1);
        TMrvOtherSetup page;
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        if (latitude)
            page.setLatitude(typed);
        else
            page.setLongitude(typed);
        // Compares the whole text, so damage to the coordinate that was not edited would show as
        // well.
        QCOMPARE(system().position, stored);
        QCOMPARE(latitude ? page.latitude() : page.longitude(), shown);
        // A bounded number counts as a change even though a message came with it; a refused one
        // does not.
        QCOMPARE(sync.count(), stored == QLatin1String("10.5\r20.25") ? 0 : 1);
        QCOMPARE(m_dlg->shown().size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(m_dlg->shown().first().text.contains(told), qPrintable(m_dlg->shown().first().text));
    }

    // A position text without exactly one carriage return reads 0 in both fields; writing one field rebuilds
    // the text from it and 0.
    void positionWithoutCarriageReturn()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        openPage(1);
        system().position = QStringLiteral("52.1 13.4");
        TMrvOtherSetup page;
        QCOMPARE(page.latitude(), QStringLiteral("0,0"));
        QCOMPARE(page.longitude(), QStringLiteral("0,0"));
        page.setLongitude(QStringLiteral("13,4"));
        // The stored text uses the point whatever the locale: 13,4 becomes 13.4. The latitude
        // takes 0.0, as the old text had no part that could be read as one.
        QCOMPARE(system().position, QStringLiteral("13.4\r0.0"));
    }

    // ---- UUIDs and time sync ------------------------------------------------------------------------------

    void uuid_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Blanks, tabs and line breaks go, also those inside the text, so a UUID pasted in groups
        // becomes one run of characters.
        QTest::newRow("white space removed") << " 1234 5678\r\n9abc\t" << "123456789abc";
        QTest::newRow("cut to 64") << QString(70, QLatin1Char('f')) << QString(64, QLatin1Char('f'));
        // Refused as a whole, unlike white space, which is taken out.
        QTest::newRow("NUL refused") << QStringLiteral("12") + QChar(0) + QStringLiteral("34") << "old-uuid";
    }

    void uuid()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        openPage(1);
        // The list counts from 0, so element 1 is what the page calls uuid2.
        system().uuids[1] = QStringLiteral("old-uuid");
        TMrvOtherSetup page;
        QSignalSpy detail(&page, &TMrvOtherSetup::detailChanged);
        page.setUuid2(typed);
        QCOMPARE(page.uuid2(), stored);
        // Setting one UUID must not change the length of the list, as the others are found by
        // position.
        QCOMPARE(system().uuids.size(), 3);
        // Expected for the refused text too, because the field then still shows what was typed and
        // has to go back.
        QCOMPARE(detail.count(), 1); // the field shows the stored text
    }

    void timeServers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("host") << "pool.ntp.org" << true;
        QTest::newRow("address and port") << "192.168.1.10:123" << true;
        // An empty address is a valid entry and replaces the old one, whereas an empty station
        // number keeps its value.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blank") << "ntp host" << false;
        QTest::newRow("line break") << "ntp\r\nhost" << false;
        QTest::newRow("NUL") << QStringLiteral("ntp") + QChar(0) << false;
    }

    void timeServers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        openPage(1);
        m_mrv->workingSetup().timeSync.server2 = QStringLiteral("old.host");
        TMrvOtherSetup page;
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        page.setServerAddress2(typed);
        QCOMPARE(page.serverAddress2(), accepted ? typed : QStringLiteral("old.host"));
        // Each accepted text differs from "old.host", so one signal is due; a refused one leaves
        // the setup as it was.
        QCOMPARE(sync.count(), accepted ? 1 : 0);
    }

    // Switching the time sync always marks the setup and refreshes the page, also with the value it has.
    void timeSyncAlwaysWrites()
    {
        openPage(1);
        TMrvOtherSetup page;
        QSignalSpy detail(&page, &TMrvOtherSetup::detailChanged);
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        // The starting value is read, not assumed, so the test holds whichever default the setup
        // has.
        const bool was = page.tsActive();
        // Writes the value that is already there. It counts as a full write, hence the two signals
        // of each kind expected below.
        page.setTsActive(was);
        page.setTsActive(!was);
        QCOMPARE(page.tsActive(), !was);
        QCOMPARE(sync.count(), 2);
        QCOMPARE(detail.count(), 2);
        QVERIFY(m_mrv->setupChanged());
    }

    // ---- The phone's position ----------------------------------------------------------------------------

    void currentLocation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("de_DE") << "de_DE";
    }

    void currentLocation()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // Ownership runs through the parents: the source belongs to the given parent and the file
        // to the source, so nothing is deleted here.
        TLocationSource::setFactory([](QObject *parent) {
            // Simulation mode replays the recorded sentences by the times they carry, so the first
            // position arrives only after a while.
            auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
            auto *file = new QFile(QStringLiteral(QUILLMAR_TEST_FILES "/nmea/station.nmea"), source);
            file->open(QIODevice::ReadOnly);
            source->setDevice(file);
            return source;
        });
        // The factory is in place before the page is made, in case the page asks for its source on
        // creation.
        openPage(1);
        TMrvOtherSetup page;
        // Having a source is not enough; the page offers the position only after one has arrived.
        QVERIFY(!page.locationServicesAvailable());
        QSignalSpy located(&page, &TMrvOtherSetup::deviceLocationChanged);
        // Runs the event loop until the signal comes, for up to ten seconds, and returns false if
        // it does not.
        QVERIFY(located.wait(10000));
        QVERIFY(page.locationServicesAvailable());

        // The answers are used in order: the first call is turned down, the second accepted.
        m_dlg->script({TScriptedMessageDlg::Reject, TScriptedMessageDlg::Accept});
        page.checkSetCurrentLocation();
        // The question comes before the write, so turning it down leaves the prepared position.
        QCOMPARE(system().position, QStringLiteral("10.5\r20.25"));
        page.checkSetCurrentLocation();
        QCOMPARE(m_dlg->shown().size(), 2);
        QCOMPARE(m_dlg->shown().first().text, QStringLiteral("Set latitude and longitude using current location?"));
        QCOMPARE(m_dlg->shown().first().acceptText, QStringLiteral("Yes"));
        // Longitude -77, then latitude 38.5. Both locales expect the same text, so the decimal
        // comma of German must not get into the stored form.
        QCOMPARE(system().position, QStringLiteral("-77\r38.5"));
    }

    // Without a position source the page never offers the phone's position.
    void noPositionSource()
    {
        openPage(1);
        TMrvOtherSetup page;
        QSignalSpy located(&page, &TMrvOtherSetup::deviceLocationChanged);
        // Time for a signal that should not come; checking at once could miss a late one.
        QTest::qWait(100);
        QVERIFY(!page.locationServicesAvailable());
        QCOMPARE(located.count(), 0);
    }

    // A setup the device page announces (received, loaded, edited elsewhere) refreshes every field, and so
    // does the tab when it is shown again, a moment later.
    void pageSignalsRefresh()
    {
        openPage(1);
        TMrvOtherSetup page;
        QSignalSpy detail(&page, &TMrvOtherSetup::detailChanged);
        // Sent from the view directly, without a real change of the setup, so only the page's
        // connections are tested.
        emit m_view->setupChanged(true);
        emit m_view->setupLoaded();
        // Both refreshes have happened by now, without an event loop in between.
        QCOMPARE(detail.count(), 2);
        page.setVisible(false);
        page.setVisible(true);
        // Still two straight after the tab is shown: this refresh comes later, from the event
        // loop.
        QCOMPARE(detail.count(), 2);
        // Keeps the event loop running until the third refresh arrives, or fails after the time
        // limit of the macro.
        QTRY_COMPARE(detail.count(), 3);
    }
};

QUILLMAR_TEST_MAIN(TestTMrvOtherSetup)
#include "tst_tmrvothersetup.moc"
