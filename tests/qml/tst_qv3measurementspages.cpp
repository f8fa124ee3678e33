/*
 * Loads the measurements tab alone into one shared window and checks it by object name, beside a
 * page object whose setup the tests can read and write directly. openTab builds the station
 * record, the page and then the tab, and closeTab takes them down in reverse after each test, so
 * no setup carries over. Tests change values either through the editor or by writing the setup and
 * emitting setupLoaded. The window and the engine live for the whole run.
 */
#include "ttestenv.h"

#include "tapp.h"
#include "tmessageguard.h"
#include "tnondefaultsdeviceview.h"
#include "tqv3.h"
#include "ttestqv3page.h"
#include "tqv3measurements.h"
#include "tlistrowclick.h"
#include "ttestapp.h"
#include "tteststationrecord.h"
#include "tsensorimageprovider.h"
#include "tsensorselectmodel.h"
#include "tui.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>


// The QV3 measurements tab as a user meets it: inside a window, beside a QV3 device page over a QV3 station.
// It loads without a warning, shows the rows that apply to each measurement type and no others, steps through
// all measurements without recording anything, and the equation templates reach the editor.
class TestQV3MeasurementsPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;
    // Record and page exist only between openTab and closeTab; code that outlives a tab has to
    // expect null here.
    std::unique_ptr<TTestStationRecord> m_record;
    std::unique_ptr<TTestQV3Page> m_page;
    std::unique_ptr<TSensorSelectModel> m_sensors;
    // Created from a component without a parent, so this class owns it and deletes it.
    QQuickWindow *m_window = nullptr;
    // Owned here as well: setParentItem gives it a visual parent, not an owner.
    QQuickItem *m_tab = nullptr;

    // The editor is the root item of the tab itself, so this is a cast and not a search.
    TQV3Measurements *editor() const { return qobject_cast<TQV3Measurements *>(m_tab); }

    QQuickItem *item(const char *name) const { return m_tab->findChild<QQuickItem *>(QLatin1String(name)); }

    // isVisible() also takes the ancestors into account, so a row in a hidden section counts as
    // hidden. A name that is not found counts as not shown too.
    bool shown(const char *name) const
    {
        QQuickItem *i = item(name);
        return i && i->isVisible();
    }

    void openTab(const QString &type, int version, int revision)
    {
        // Lets a test open a second tab without leaking the first; with nothing open it does
        // nothing.
        closeTab();
        m_record = std::make_unique<TTestStationRecord>(1, type);
        m_page = std::make_unique<TTestQV3Page>();
        // The firmware is set before the tab exists, so its first bindings already see the right
        // version.
        m_page->qv3()->firmware = TFirmwareVersion(version, revision);
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/QV3MeasurementsTab.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Creation is split in two so that the tab gets its place in the window before
        // completeCreate finishes its bindings and completion handlers. The window's context
        // descends from the root context, which makes "ui" and "sensorsModel" visible to the tab.
        QObject *object = component.beginCreate(qmlContext(m_window));
        m_tab = qobject_cast<QQuickItem *>(object);
        QVERIFY(m_tab);
        m_tab->setParentItem(m_window->contentItem());
        component.completeCreate();
        // Nothing hands m_page to the tab, so being attached shows that the editor found the page
        // by itself.
        QVERIFY(editor() && editor()->isAttached());
        QTRY_VERIFY(item("qv3MeasurementsDetail"));
        QTRY_VERIFY(item("qv3MeasurementsMaster"));
        // On a narrow window the list comes first; the editor shows once a measurement is chosen.
        QVERIFY(QMetaObject::invokeMethod(item("masterDetailView"), "showDetail"));
    }

    void closeTab()
    {
        // The tab goes first because it is bound to the page. Deleting null and resetting empty
        // pointers is harmless, so this may run twice.
        delete m_tab;
        m_tab = nullptr;
        m_page.reset();
        m_record.reset();
    }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
        m_app->engine()->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
        m_sensors = std::make_unique<TSensorSelectModel>();
        // The source is a callback, so the station type is read when the model asks and follows
        // the record of the current test. With no tab open it yields an empty string.
        m_sensors->setStationTypeSource([this] { return m_record ? m_record->stationType() : QString(); });
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("sensorsModel"), m_sensors.get());
        QQmlComponent window(m_app->engine());
        window.setData("import QtQuick.Controls 2.12\nApplicationWindow { width: 900; height: 700; visible: true }",
                       QUrl());
        // The window outlives the local component that creates it. Creating it in the root context
        // is what later gives openTab a usable context.
        m_window = qobject_cast<QQuickWindow *>(window.create(m_app->engine()->rootContext()));
        QVERIFY(m_window);
    }

    void cleanupTestCase()
    {
        closeTab();
        // Objects made from QML have to go before their engine, so the window is deleted ahead of
        // m_app.
        delete m_window;
        m_sensors.reset();
        m_app.reset();
    }

    // Qt Test calls this after each test function and each data row, also when a check has failed,
    // so the next one starts without a tab.
    void cleanup() { closeTab(); }

    void rowsFollowTheType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        // The pool from which the hidden rows are worked out. A name listed here is checked for
        // every type, either as visible or as hidden.
        const QStringList all{"windResultRow", "analogTypeRow", "digitalTypeRow", "sdi12PortRow", "sendSdi12Button",
                              "modbusPortRow", "accumulationResetRow", "metaIndexRow", "warmupSecsRow",
                              "noConfigurationNote"};
        // Gives the names in the pool that are not in the given list. For SDI-12, 3 of the 10 are
        // shown, so the other 7 must be hidden.
        auto others = [&all](const QStringList &shown) {
            QStringList rest;
            for (const QString &name : all)
                if (!shown.contains(name))
                    rest << name;
            return rest;
        };
        const QStringList sdi{"sdi12PortRow", "sendSdi12Button", "warmupSecsRow"};
        const QStringList wind{"windResultRow"};
        // modbusMSWRow is not in the pool, so it is checked as visible here but not as hidden for
        // the other types. Modbus therefore has 8 hidden names, not 7.
        const QStringList modbus{"modbusPortRow", "warmupSecsRow", "modbusMSWRow"};
        const QStringList battery{"noConfigurationNote"};
        const QStringList precip{"accumulationResetRow"};
        QTest::newRow("SDI-12") << "SDI-12" << sdi << others(sdi);
        // averagingResultRow is outside the pool and added by hand. The test sets an averaging
        // time first, so the row has to stay hidden for Wind even with averaging on.
        QTest::newRow("Wind") << "Wind" << wind << (others(wind) << "averagingResultRow");
        QTest::newRow("Modbus") << "Modbus" << modbus << others(modbus);
        QTest::newRow("Battery") << "Battery" << battery << others(battery);
        QTest::newRow("Precip") << "Precip Accumulation" << precip << (others(precip) << "accuResetHourRow");
    }

    void rowsFollowTheType()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        openTab(QStringLiteral("Quavon QV3-1"), 840, 3400);
        // Starts after the tab has loaded, so it collects only messages caused by the edits below.
        TMessageGuard guard;
        editor()->setAveragingTime(QStringLiteral("00:05:00"));
        editor()->setMeasurementType(type);
        // The rows are checked at once, without polling: the bindings must have followed the new
        // type by the time the setter returns.
        for (const QString &name : visible)
            QVERIFY2(shown(qPrintable(name)), qPrintable(name));
        for (const QString &name : hidden)
            QVERIFY2(!shown(qPrintable(name)), qPrintable(name));
        QVERIFY(shown("samplingIntervalRow"));
        QVERIFY2(guard.unexpected().isEmpty(), qPrintable(guard.unexpected().join('\n')));
    }

    // The lists that never change (SDI-12 addresses, Modbus ports, accumulation resets) and the equation help are
    // read by the page as it is built: each offers its entries and shows the station's value.
    void fixedListsShowTheStationsValue_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("entries");
        // SDI-12 addresses are one character from 0-9, a-z or A-Z, which makes 10 + 26 + 26 = 62
        // entries.
        QTest::newRow("SDI-12 address") << "SDI-12" << "M1 SDI-12 ADDRESS" << "7" << "sdi12AddressRowBox" << 62;
        // Zero is an address like the others and must appear as the text "0", not as an empty
        // choice.
        QTest::newRow("SDI-12 address 0") << "SDI-12" << "M1 SDI-12 ADDRESS" << "0" << "sdi12AddressRowBox" << 62;
        QTest::newRow("Modbus port") << "Modbus" << "M1 MODBUS PORT" << "RS232" << "modbusPortRowBox" << 2;
        QTest::newRow("accumulation reset")
            << "Precip Accumulation" << "M1 ACCUMULATION RESET" << "Monthly" << "accumulationResetRowBox" << 4;
    }

    void fixedListsShowTheStationsValue()
    {
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, box);
        QFETCH(int, entries);
        openTab(QStringLiteral("Quavon QV3-1"), 840, 3400);
        // Writing to programSetup goes around the editor, so nothing on the page needs to react
        // yet. Type and value are both stored before the single signal, so the page reads them
        // together.
        m_page->qv3()->setup->programSetup[QStringLiteral("M1 MEAS TYPE")] = type;
        m_page->qv3()->setup->programSetup[key] = value;
        emit m_page->setupLoaded();
        QQuickItem *combo = item(qPrintable(box));
        QVERIFY(combo && combo->isVisible());
        QCOMPARE(combo->property("count").toInt(), entries);
        // Comparing the text, not the index, shows that the stored value matches an entry exactly
        // as it is spelled.
        QCOMPARE(combo->property("currentText").toString(), value);
        QObject *help = m_tab->findChild<QObject *>(QStringLiteral("equationHelpDlg"));
        QVERIFY(help);
        // Trimmed, so a help text made up only of blanks or line breaks would fail.
        QVERIFY(!help->property("text").toString().trimmed().isEmpty());
    }

    // A QV3-SDI offers no Analog: a stored "Analog" shows no type row and the note with no type name.
    void typeNotOffered()
    {
        openTab(QStringLiteral("Quavon QV3-SDI"), -1, -1);
        // Stored directly, as if it had come from the station, because the case is a type already
        // in the setup and not one chosen in the editor.
        m_page->qv3()->setup->programSetup[QStringLiteral("M1 MEAS TYPE")] = QStringLiteral("Analog");
        emit m_page->setupLoaded();
        QVERIFY(shown("noConfigurationNote"));
        QVERIFY(!shown("analogTypeRow"));
    }

    // Stepping through every measurement with the whole page bound records no change line.
    void steppingWritesNothing()
    {
        openTab(QStringLiteral("Quavon QV3-Lite"), 839, 3387);
        TMessageGuard guard;
        for (int i = 0; i < TQV3::kMeasurementCount; ++i) {
            editor()->selectMeasurement(i);
            // Gives queued QML work a chance to run at every step, so that a delayed write-back
            // would happen before the checks below.
            QCoreApplication::processEvents();
        }
        // The last index reached is the count minus one, so this also fixes the count at 32.
        QCOMPARE(m_page->measurementIndex(), 31);
        // Both places an edit could leave a trace are checked: the change rows of station 1, the
        // number openTab gives the record, and the setup in memory.
        QVERIFY(TTestStationRecord::changeRows(1).isEmpty());
        QVERIFY(!m_page->qv3()->isSetupChanged());
        QVERIFY2(guard.unexpected().isEmpty(), qPrintable(guard.unexpected().join('\n')));
    }

    // A label typed without Enter, then another measurement clicked in the list: the text belongs to the
    // measurement it was typed for, and the editor then shows the one clicked.
    void typedTextKeptWhenAnotherRowIsClicked()
    {
        openTab(QStringLiteral("Quavon QV3-1"), -1, -1);
        // An item gets active focus only in an active window, and activation is asynchronous,
        // hence the wait.
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        auto *field = item("labelRowField");
        auto *list = item("measurementList");
        QVERIFY(field && list);
        QTRY_VERIFY(field->isVisible() && list->isVisible());
        field->forceActiveFocus();
        QVERIFY(field->hasActiveFocus());
        // Setting the property changes the text without Enter, so at this point the label is still
        // uncommitted.
        field->setProperty("text", QStringLiteral("Pegel"));

        // Row 2 is M3. The click has to commit the text while M1 is still selected; if the index
        // changed first, "Pegel" would end up under M3, which the checks below rule out.
        QVERIFY(TListRowClick::click(m_window, list, 2));

        QTRY_COMPARE(m_page->measurementIndex(), 2);
        QCOMPARE(m_page->qv3()->setup->value(QStringLiteral("M1 LABEL")), QStringLiteral("Pegel"));
        QVERIFY(m_page->qv3()->setup->value(QStringLiteral("M3 LABEL")) != QLatin1String("Pegel"));
        // Polled, because the field may take over the new measurement's label a little after the
        // index changes.
        QTRY_COMPARE(field->property("text").toString(), m_page->qv3()->setup->value(QStringLiteral("M3 LABEL")));
    }

    // "Copy" on M1, "Paste" on M2: M2 takes M1's settings.
    void copyAndPasteFromTheList()
    {
        openTab(QStringLiteral("Quavon QV3-1"), -1, -1);
        editor()->setMeasurementLabel(QStringLiteral("Stage"));
        QObject *menu = m_tab->findChild<QObject *>(QStringLiteral("measurementContextMenu"));
        QObject *copy = m_tab->findChild<QObject *>(QStringLiteral("copyMeasurementItem"));
        QObject *paste = m_tab->findChild<QObject *>(QStringLiteral("pasteMeasurementItem"));
        QVERIFY(menu && copy && paste);
        // The menu is never opened; setting its row takes the place of the right click. Rows count
        // from zero, so 0 is M1 and 1 is M2.
        menu->setProperty("row", 0);
        // Nothing has been copied yet, so pasting must be disabled.
        QVERIFY(!paste->property("enabled").toBool());
        QMetaObject::invokeMethod(copy, "triggered");
        menu->setProperty("row", 1);
        QVERIFY(paste->property("enabled").toBool());
        // The text names the source of the copy, M1, although the menu is now on M2.
        QCOMPARE(paste->property("text").toString(), QStringLiteral("Paste (M1)"));
        QMetaObject::invokeMethod(paste, "triggered");
        QCOMPARE(m_page->qv3()->setup->value(QStringLiteral("M2 LABEL")), QStringLiteral("Stage"));
    }

    void equationTemplateReachesTheEditor()
    {
        openTab(QStringLiteral("Quavon QV3-1"), -1, -1);
        // The equation is switched on first, so the template is applied to a measurement that uses
        // one.
        editor()->setUseEquation(true);
        QObject *dlg = m_tab->findChild<QObject *>(QStringLiteral("equationDlg"));
        QVERIFY(dlg);
        const QVariantList templates = dlg->property("templates").toList();
        QCOMPARE(templates.size(), 11);
        QCOMPARE(templates.last().toMap().value("name").toString(), QStringLiteral("Thermistor 2.5V Vref"));
        QObject *box = m_tab->findChild<QObject *>(QStringLiteral("equationTemplateBox"));
        QVERIFY(box);
        // Index 10 is the last of the 11 templates, the thermistor entry whose name was checked
        // above.
        box->setProperty("currentIndex", 10);
        QMetaObject::invokeMethod(dlg, "accept");
        QTRY_VERIFY(editor()->equation().startsWith(QStringLiteral("{Red=+2.5Vref")));
        // The template must fit within 125 characters, and the setup must hold the same text that
        // the editor shows.
        QVERIFY(editor()->equation().size() <= 125);
        QCOMPARE(m_page->qv3()->setup->value(QStringLiteral("M1 EQUATION")), editor()->equation());
    }
    // The template picker over the editor keeps its buttons on the editor's area, however small the window: a
    // click on "Select" picks the template instead of landing on whatever lies below the editor.
    void templatePickerButtonsStayOnTheEditor_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("roomy") << QSize(900, 700);
        QTest::newRow("smallest window") << QSize(640, 330);
    }

    void templatePickerButtonsStayOnTheEditor()
    {
        QFETCH(QSize, size);
        // Resized before the tab opens, so the tab is laid out for this size from the start.
        m_window->resize(size);
        openTab(QStringLiteral("Quavon QV3-SDI"), -1, -1);
        // Window resizing may take effect later, so the test waits until the tab and then the
        // editor have the new size; measuring earlier could use stale geometry.
        QTRY_COMPARE(m_tab->size(), QSizeF(size));
        QQuickItem *detail = item("qv3MeasurementsDetail");
        QTRY_COMPARE(detail->height(), qreal(size.height()));
        QQuickItem *open = item("sensorTemplateButton");
        QVERIFY(open);
        QMetaObject::invokeMethod(open, "clicked");
        QQuickItem *picker = nullptr;
        // The picker is looked for repeatedly because it may appear only some time after the
        // click.
        QTRY_VERIFY((picker = m_tab->findChild<QQuickItem *>(QStringLiteral("sensorSelect"))));
        // Editor and buttons are both mapped to scene coordinates, otherwise their rectangles
        // could not be compared.
        const QRectF area = detail->mapRectToScene(QRectF(0, 0, detail->width(), detail->height()));
        for (const char *name : {"cancelButton", "selectButton"}) {
            auto *button = picker->findChild<QQuickItem *>(QLatin1String(name));
            QVERIFY(button);
            // A button without height has not been laid out yet, and its rectangle would say
            // nothing about where it ends up.
            QTRY_VERIFY(button->isVisible() && button->height() > 0);
            const QRectF r = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            // The whole button must lie inside, not just its centre. In an area from y 0 to 330, a
            // button at y 300 with a height of 40 ends at 340 and fails.
            QVERIFY2(area.contains(r), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside the editor's %6x%7")
                                                      .arg(QLatin1String(name)).arg(r.x()).arg(r.y()).arg(r.width())
                                                      .arg(r.height()).arg(area.width()).arg(area.height())));
        }
        // The window is shared and cleanup() leaves its size alone, so the starting size is
        // restored for whatever runs next.
        m_window->resize(900, 700);
    }
};

QUILLMAR_TEST_MAIN(TestQV3MeasurementsPages)
#include "tst_qv3measurementspages.moc"
