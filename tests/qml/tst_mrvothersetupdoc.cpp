#include "ttestenv.h"

#include "tappsettings.h"
#include "tdeviceview.h"
#include "tlayoutinspector.h"
#include "tlocationsource.h"
#include "tmessageguard.h"
#include "tmrv.h"
#include "tmrvmeasurements.h"
#include "tscriptedmessagedlg.h"
#include "ttestapp.h"
#include "tui.h"

#include <QColor>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The MRV device page as its tabs see it: the base page with the page's two password-dialog signals.
class TMrvPageStandIn : public TDeviceView
{
    Q_OBJECT
public:
    explicit TMrvPageStandIn(TStation *station)
        : TDeviceView(nullptr, station)
    {
    }
signals:
    void showChangePasswordDlg();
    void closeChangePasswordDlg();
};

void typeInto(QQuickWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

} // namespace

// The MRV Other Setup tab, its latitude and longitude converter and the station password dialog, made from
// their documents in a main window over an MRV station: what the fields show, what typing writes, that a field
// writes only while the user types in it, the converter's round trip and the password dialog's buttons. Also
// what the channel editor's number fields and a manual entry's value dialog take of what is typed.
class TestMrvOtherSetupDoc : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;
    QQuickWindow *m_main = nullptr;
    std::unique_ptr<TMrvPageStandIn> m_view;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    TMrv *m_mrv = nullptr;

    TMrvSystemModule &system() { return m_mrv->workingSetup().system; }

    QQuickItem *create(const char *document)
    {
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/") + QLatin1String(document)));
        if (!component.isReady()) {
            qWarning() << component.errors();
            return nullptr;
        }
        QObject *object = component.beginCreate(qmlContext(m_main));
        auto *item = qobject_cast<QQuickItem *>(object);
        if (item) {
            item->setParentItem(m_main->contentItem());
            item->setSize(QSizeF(640, 400));
        }
        component.completeCreate();
        return item;
    }

    static QQuickItem *child(QObject *root, const char *name)
    {
        return root->findChild<QQuickItem *>(QLatin1String(name));
    }

    static QString text(QObject *root, const char *name)
    {
        QQuickItem *item = child(root, name);
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }

    // Types into a field as a user does: focus, replace the text, and Return when finish (which in a dialog
    // accepts it).
    void typeInField(QQuickItem *field, const QString &typed, bool finish = true)
    {
        QQuickWindow *window = field->window();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        QMetaObject::invokeMethod(field, "selectAll");
        typeInto(window, typed);
        if (finish)
            QTest::keyClick(window, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        TLocationSource::setFactory([](QObject *) { return nullptr; });
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
        m_app->engine()->loadData("import QtQuick 2.12\n"
                                  "import QtQuick.Controls 2.12\n"
                                  "ApplicationWindow { visible: true; width: 800; height: 600 }\n",
                                  QUrl(QStringLiteral("qrc:///qml/TestMain.qml")));
        QVERIFY(!m_app->engine()->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(m_app->engine()->rootObjects().first());
        QVERIFY(m_main);
        m_dlg = std::make_unique<TScriptedMessageDlg>();
    }

    void cleanupTestCase()
    {
        m_dlg.reset();
        m_view.reset();
        m_app.reset();
        TLocationSource::setFactory({});
    }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_mrv = new TMrv;
        m_view = std::make_unique<TMrvPageStandIn>(m_mrv);
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("deviceView"), m_view.get());
        system().number = QStringLiteral("0000000042");
        system().name = QStringLiteral("Weir 7");
        system().timezone = 345;
        system().position = QStringLiteral("10.5\r20.25");
    }

    void cleanup()
    {
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("deviceView"), nullptr);
        m_view.reset();
        QLocale::setDefault(QLocale::c());
    }

    // The fields show the working setup; what is typed reaches it when the editing finishes, and a field shows
    // what was stored (the normalised ID, the clamped latitude).
    void pageShowsAndWritesTheSetup()
    {
        TMessageGuard guard;
        std::unique_ptr<QQuickItem> page(create("MRVOtherSetup.qml"));
        QVERIFY(page);
        QCOMPARE(text(page.get(), "idField"), QStringLiteral("0000000042"));
        QCOMPARE(text(page.get(), "nameField"), QStringLiteral("Weir 7"));
        QCOMPARE(text(page.get(), "latitudeField"), QStringLiteral("20.25"));
        QCOMPARE(text(page.get(), "longitudeField"), QStringLiteral("10.5"));
        QCOMPARE(child(page.get(), "timezoneBox")->property("currentText").toString(), QStringLiteral("+05:45"));
        QCOMPARE(text(page.get(), "passwordState"), QStringLiteral("Station is NOT password protected."));
        QVERIFY(!child(page.get(), "currentButton")->isVisible()); // no position source
        QVERIFY(!child(page.get(), "dstBox")->isVisible());
        // Without a UUID the field still reads as a field: framed, with its hint.
        QQuickItem *uuid = child(page.get(), "uuidArea");
        QCOMPARE(uuid->property("text").toString(), QString());
        QVERIFY(!uuid->property("placeholderText").toString().isEmpty());
        auto *frame = uuid->property("background").value<QQuickItem *>();
        QVERIFY(frame && frame->isVisible());
        auto *border = frame->property("border").value<QObject *>();
        QVERIFY(border && border->property("width").toReal() > 0
                && border->property("color").value<QColor>().alpha() > 0);

        typeInField(child(page.get(), "idField"), QStringLiteral("a1"));
        QCOMPARE(system().number, QStringLiteral("00000000A1"));
        QCOMPARE(text(page.get(), "idField"), QStringLiteral("00000000A1"));
        typeInField(child(page.get(), "nameField"), QStringLiteral("Dam 1"));
        QCOMPARE(system().name, QStringLiteral("Dam 1"));
        // Beyond its bound the latitude becomes the bound, and the user is told.
        const int before = m_dlg->shown().size();
        m_dlg->script({TScriptedMessageDlg::Accept});
        typeInField(child(page.get(), "latitudeField"), QStringLiteral("91"));
        QCOMPARE(system().position, QStringLiteral("10.5\r90.0"));
        QCOMPARE(text(page.get(), "latitudeField"), QStringLiteral("90.0"));
        QCOMPARE(m_dlg->shown().size(), before + 1);
        QCOMPARE(m_dlg->shown().last().text, QStringLiteral("Latitude: at most 90, set to 90."));
        // Text that is no number reaches the page, which refuses it with a message rather than a keystroke
        // filter quietly making "-1x2" into -12.
        const int messages = m_dlg->shown().size();
        m_dlg->script({TScriptedMessageDlg::Accept});
        typeInField(child(page.get(), "longitudeField"), QStringLiteral("-1x2"));
        QCOMPARE(system().position, QStringLiteral("10.5\r90.0"));
        QCOMPARE(m_dlg->shown().size(), messages + 1);
        QCOMPARE(text(page.get(), "longitudeField"), QStringLiteral("10.5"));
        typeInField(child(page.get(), "longitudeField"), QStringLiteral("-12"));
        QCOMPARE(system().position, QStringLiteral("-12\r90.0"));
        typeInField(child(page.get(), "server1Field"), QStringLiteral("time.example.org"));
        QCOMPARE(m_mrv->workingSetup().timeSync.server1, QStringLiteral("time.example.org"));
        QVERIFY(m_mrv->setupChanged());

        QSignalSpy password(m_view.get(), &TMrvPageStandIn::showChangePasswordDlg);
        QMetaObject::invokeMethod(child(page.get(), "changePasswordButton"), "clicked");
        QCOMPARE(password.count(), 1);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // Nothing overlaps or is cut at the width of the smallest main window.
    void layoutAtSmallestWindow()
    {
        std::unique_ptr<QQuickItem> page(create("MRVOtherSetup.qml"));
        QVERIFY(page);
        QTest::qWait(50);
        const QStringList faults = TLayoutInspector::faults(page.get(), QStringLiteral("MRVOtherSetup"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // "Convert..." opens the converter with the page's two values; typing in one form fills the other; a field
    // the user is not in writes nothing; OK brings both values back to the page.
    void converterRoundTrip()
    {
        TMessageGuard guard;
        std::unique_ptr<QQuickItem> page(create("MRVOtherSetup.qml"));
        QVERIFY(page);
        QMetaObject::invokeMethod(page.get(), "openLatLonDialog");
        auto *loader = page->findChild<QObject *>(QStringLiteral("latLonLoader"));
        QVERIFY(loader);
        QObject *dialog = loader->property("item").value<QObject *>();
        QVERIFY(dialog);
        auto *frame = dialog->property("contentItem").value<QQuickItem *>();
        QVERIFY(frame);
        QTRY_VERIFY(frame->window() && frame->window()->isVisible());
        QCOMPARE(text(frame, "latitudeField"), QStringLiteral("20.25"));
        QCOMPARE(text(frame, "latitudeDegrees"), QStringLiteral("20"));
        QCOMPARE(text(frame, "latitudeMinutes"), QStringLiteral("15"));
        QCOMPARE(child(frame, "latitudeSign")->property("currentText").toString(), QStringLiteral("North"));
        QCOMPARE(text(frame, "longitudeField"), QStringLiteral("10.5"));

        // A part set while its field is not being typed in writes nothing.
        child(frame, "latitudeMinutes")->setProperty("text", QStringLiteral("40"));
        QCOMPARE(text(frame, "latitudeField"), QStringLiteral("20.25"));

        typeInField(child(frame, "latitudeMinutes"), QStringLiteral("30"), false);
        QCOMPARE(text(frame, "latitudeField"), QStringLiteral("20.5"));
        typeInField(child(frame, "longitudeField"), QStringLiteral("-33.8688"), false);
        QCOMPARE(text(frame, "longitudeDegrees"), QStringLiteral("33"));
        QCOMPARE(text(frame, "longitudeMinutes"), QStringLiteral("52"));
        QCOMPARE(text(frame, "longitudeSeconds"), QStringLiteral("7"));
        QCOMPARE(text(frame, "longitudeTenths"), QStringLiteral("7"));
        QCOMPARE(child(frame, "longitudeSign")->property("currentText").toString(), QStringLiteral("West"));
        // A part beyond its bound: the field keeps what is typed (never the bound in its place); once editing
        // ends the part is refused with its range, and the part and the decimal are what they were before.
        const int told = m_dlg->shown().size();
        m_dlg->script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        typeInField(child(frame, "latitudeDegrees"), QStringLiteral("95"), false);
        QCOMPARE(text(frame, "latitudeDegrees"), QStringLiteral("95"));
        QTest::keyClick(frame->window(), Qt::Key_Tab); // Return would be OK
        QTRY_COMPARE(m_dlg->shown().size(), told + 1);
        QVERIFY2(m_dlg->shown().last().text.contains(QLatin1String("90")), qPrintable(m_dlg->shown().last().text));
        QTRY_COMPARE(text(frame, "latitudeDegrees"), QStringLiteral("20"));
        QCOMPARE(text(frame, "latitudeField"), QStringLiteral("20.5"));
        // A decimal beyond the pole goes to the page as typed: the parts show the pole, and the page's rule sets
        // the bound and says so.
        typeInField(child(frame, "latitudeField"), QStringLiteral("91"), false);
        QCOMPARE(text(frame, "latitudeDegrees"), QStringLiteral("90"));

        QMetaObject::invokeMethod(child(frame, "okButton"), "clicked");
        QTRY_VERIFY(!loader->property("item").value<QObject *>());
        QCOMPARE(system().position, QStringLiteral("-33.8688\r90.0"));
        QCOMPARE(text(page.get(), "latitudeField"), QStringLiteral("90.0"));
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The channel editor's number fields hand over what was typed: the editor reads it as every number field
    // does, so "1e9" is a count beyond the field (its limit, and the user is told), a word is refused with a
    // message, and in German a comma is the decimal point also on a desktop whose number format writes ".".
    void measurementFieldsTakeWhatIsTyped_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("told"); // a message comes
        QTest::newRow("tolerance count exponent") << "en" << QByteArray("toleranceCountField") << "1e9" << "999" << true;
        QTest::newRow("hysteresis word") << "en" << QByteArray("hysteresisField") << "zwei" << "2" << true;
        QTest::newRow("slope emptied") << "en" << QByteArray("slopeField") << "" << "1" << true;
        QTest::newRow("German density") << "de" << QByteArray("densityField") << "1,02" << "1.02" << false;
        QTest::newRow("German slope") << "de" << QByteArray("slopeField") << "1,5" << "1.5" << false;
        // Text fields hand over what was typed too: "abc!" is refused with a message, never made "0ABC".
        QTest::newRow("number abc!") << "en" << QByteArray("numberField") << "abc!" << "0001" << true;
        QTest::newRow("name with a slash") << "en" << QByteArray("nameField") << "a/b" << "Distance to Water" << true;
    }

    void measurementFieldsTakeWhatIsTyped()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, told);
        TMessageGuard guard;
        QLocale::setDefault(QLocale::c());
        TAppSettings::setCurrentLanguageCode(language);
        m_mrv->resetSetupToDefaults();
        m_view->setProperty("measurementIndex", 0);
        TMrvMeasurements editor;
        editor.onAddLimit();
        editor.onLimitSelectionChanged(0);
        editor.setHysteresis(QStringLiteral("2"));
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("measurementsDetail"), &editor);
        std::unique_ptr<QQuickItem> page(create("MRVMeasurementsDetail.qml"));
        QVERIFY(page);
        page->setSize(QSizeF(800, 2000));
        QQuickItem *input = child(page.get(), field.constData());
        QVERIFY(input);
        QTRY_VERIFY(input->isVisible());
        const int messages = m_dlg->shown().size();
        if (told)
            m_dlg->script({TScriptedMessageDlg::Accept});
        if (typed.isEmpty()) {
            typeInField(input, QString(), false);
            QTest::keyClick(input->window(), Qt::Key_Delete);
            QTest::keyClick(input->window(), Qt::Key_Return);
        } else {
            typeInField(input, typed);
        }
        QTRY_COMPARE(m_dlg->shown().size(), messages + (told ? 1 : 0));
        QTRY_COMPARE(input->property("text").toString(), shown);
        page.reset();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("measurementsDetail"), nullptr);
        TAppSettings::setCurrentLanguageCode(QString());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The unit and right digits of a channel that is no processed value cannot be changed, and look it: the
    // fields are disabled, so nothing can be typed there to vanish.
    void fixedChannelFieldsLookFixed()
    {
        m_mrv->resetSetupToDefaults();
        m_view->setProperty("measurementIndex", 0);
        TMrvMeasurements editor;
        QVERIFY(!editor.isProcessedValueMeasurement());
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("measurementsDetail"), &editor);
        std::unique_ptr<QQuickItem> page(create("MRVMeasurementsDetail.qml"));
        QVERIFY(page);
        for (const char *name : {"rightDigitsField", "unitField"}) {
            QQuickItem *field = child(page.get(), name);
            QVERIFY2(field, name);
            QVERIFY2(field->property("readOnly").toBool(), name);
            QVERIFY2(!field->isEnabled(), name);
        }
        page.reset();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("measurementsDetail"), nullptr);
    }

    // The value dialog of a manual entry takes a number as every number field reads one: in German the comma
    // also on a desktop whose number format writes "."; a word keeps OK disabled.
    void valueDialogReadsTheProgramsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("German comma") << "de" << "1,5" << true << 1.5;
        QTest::newRow("German point") << "de" << "-0.25" << true << -0.25;
        QTest::newRow("English comma") << "en" << "1,5" << false << 0.0;
        QTest::newRow("word") << "de" << "zwei" << false << 0.0;
    }

    void valueDialogReadsTheProgramsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(double, value);
        TMessageGuard guard;
        QLocale::setDefault(QLocale::c());
        TAppSettings::setCurrentLanguageCode(language);
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/CalibrateDlg.qml")));
        std::unique_ptr<QObject> dialog(component.create(qmlContext(m_main)));
        QVERIFY2(dialog, qPrintable(component.errorString()));
        dialog->setProperty("visible", true);
        auto *frame = dialog->property("contentItem").value<QQuickItem *>();
        QVERIFY(frame);
        child(frame, "valueField")->setProperty("text", typed);
        QCOMPARE(child(frame, "okButton")->isEnabled(), valid);
        if (valid) {
            QVERIFY(QMetaObject::invokeMethod(dialog.get(), "closeWith", Q_ARG(QVariant, true)));
            QCOMPARE(dialog->property("value").toDouble(), value);
            QCOMPARE(dialog->property("typedText").toString(), typed);
        }
        dialog.reset();
        TAppSettings::setCurrentLanguageCode(QString());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // A number outside the channel's range is refused as a word is: OK greyed, and the dialog says why.
    void valueDialogRefusesOutsideTheRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("rangeShown");
        QTest::newRow("exponent") << "1e9" << false << true;
        QTest::newRow("below") << "-0,5" << false << true;
        QTest::newRow("bound") << "100" << true << false;
        QTest::newRow("inside") << "12,5" << true << false;
        QTest::newRow("word") << "zwei" << false << false;
    }

    void valueDialogRefusesOutsideTheRange()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(bool, rangeShown);
        TMessageGuard guard;
        QLocale::setDefault(QLocale::c());
        TAppSettings::setCurrentLanguageCode(QStringLiteral("de"));
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/CalibrateDlg.qml")));
        std::unique_ptr<QObject> dialog(component.create(qmlContext(m_main)));
        QVERIFY2(dialog, qPrintable(component.errorString()));
        dialog->setProperty("minimum", 0.0);
        dialog->setProperty("maximum", 100.0);
        dialog->setProperty("rangeText", QStringLiteral("between 0 and 100"));
        dialog->setProperty("visible", true);
        auto *frame = dialog->property("contentItem").value<QQuickItem *>();
        QVERIFY(frame);
        child(frame, "valueField")->setProperty("text", typed);
        QCOMPARE(child(frame, "okButton")->isEnabled(), valid);
        QCOMPARE(child(frame, "rangeLabel")->opacity() > 0, rangeShown);
        // Enter does not close it either.
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "closeWith", Q_ARG(QVariant, true)));
        QCOMPARE(dialog->property("visible").toBool(), !valid);
        dialog.reset();
        TAppSettings::setCurrentLanguageCode(QString());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // Without a reading to offer (the logger's value was no number) the dialog opens empty, OK disabled: no 0 is
    // offered as the value to send.
    void valueDialogWithoutReading()
    {
        TMessageGuard guard;
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/CalibrateDlg.qml")));
        std::unique_ptr<QObject> dialog(component.create(qmlContext(m_main)));
        QVERIFY2(dialog, qPrintable(component.errorString()));
        dialog->setProperty("hasValue", false);
        dialog->setProperty("visible", true);
        auto *frame = dialog->property("contentItem").value<QQuickItem *>();
        QVERIFY(frame);
        QCOMPARE(child(frame, "valueField")->property("text").toString(), QString());
        QVERIFY(!child(frame, "okButton")->isEnabled());
        dialog.reset();
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The password dialog: OK only while both fields agree, the retype field red while they do not; OK sets the
    // password; the device page's close signal hides the dialog, which then asks to be unloaded.
    void passwordDialog()
    {
        TMessageGuard guard;
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/MRVPasswordDlg.qml")));
        std::unique_ptr<QObject> dialog(component.create(qmlContext(m_main)));
        QVERIFY2(dialog, qPrintable(component.errorString()));
        QSignalSpy unload(dialog.get(), SIGNAL(unload()));
        dialog->setProperty("visible", true);
        auto *frame = dialog->property("contentItem").value<QQuickItem *>();
        QVERIFY(frame);
        QTRY_VERIFY(frame->window() && frame->window()->isVisible());
        QTRY_VERIFY(child(frame, "passwordField")->hasActiveFocus());

        typeInField(child(frame, "passwordField"), QStringLiteral("abcdefgh"));
        QVERIFY(!child(frame, "okButton")->isEnabled());
        QCOMPARE(child(frame, "retypeField")->property("color").value<QColor>(), QColor(Qt::red));
        typeInField(child(frame, "retypeField"), QStringLiteral("abcdefgh"));
        QVERIFY(child(frame, "okButton")->isEnabled());
        // Return in the retype field has set it already: the close signal has hidden the dialog.
        QCOMPARE(system().password.size(), 17);
        QCOMPARE(system().password.toHex(), QByteArray("01e8dc4081b13434b45189a720b77b6818"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(unload.count(), 1);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestMrvOtherSetupDoc)
#include "tst_mrvothersetupdoc.moc"
