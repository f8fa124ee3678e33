/*
 * Types into the real page documents through window key events and compares what the field shows,
 * what the setup holds and whether a message appeared. open() builds a record, the device view of
 * the right family and the document inside one shared main window; cleanup() takes these down
 * again after each test. The data rows give the typed text and the expected verdict, and one
 * routine carries them out for every field. A second pair of functions does the same for the time
 * picker, where the text has to come through without a verdict. Key input needs the window active
 * and the right item focused.
 */
#include "ttestenv.h"

#include "tapp.h"
#include "tcmdclient.h"
#include "tkyrexdeviceview.h"
#include "tnondefaultsstation.h"
#include "tqv3deviceview.h"
#include "tscriptedmessagedlg.h"
#include "tsensorimageprovider.h"
#include "tsetupmap.h"
#include "ttestapp.h"
#include "tteststationrecord.h"
#include "tui.h"
#include "ttypetext.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The editable fields of the QV3 and Kyrex pages as a user meets them: text typed into the field of the page
// document and ended with Return. Whatever is typed reaches the editor's rule unchanged, and the setup then holds
// the rule's verdict on what was typed: taken, limited with a message naming the limit, or refused with a message
// and the old value kept. Never a text cut, filtered or clamped without a word on its way. The field shows what
// the setup holds.
class TestTypedFields : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;
    // Seen by the documents as "stationSettings"; inserting a key updates the bindings that read
    // it.
    QQmlPropertyMap m_flags;
    // Root object of the engine, which owns it; it is not deleted here.
    QQuickWindow *m_main = nullptr;
    std::unique_ptr<TTestStationRecord> m_record;
    std::unique_ptr<TDeviceView> m_view;
    // Owned by the test and deleted in cleanup(): the window becomes its visual parent only, which
    // does not imply ownership.
    QQuickItem *m_doc = nullptr;

    // Usable only after open() has made m_view. Gives null when the view's station is of another
    // type, which the test checks before it reads the setup.
    TNonDefaultsStation *station() const { return dynamic_cast<TNonDefaultsStation *>(m_view->station()); }

    // The document over an offline device page of the type's family (its setup the program's defaults).
    QQuickItem *open(const QString &type, const QString &document)
    {
        m_record = std::make_unique<TTestStationRecord>(1, type);
        // Set before the document is created, so that its first bindings already see the right
        // family. A type such as "GPRSVane", which does not begin with "Quavon", gets the Kyrex
        // view.
        m_flags.insert(QStringLiteral("isQuavonFamily"), type.startsWith(QLatin1String("Quavon")));
        if (type.startsWith(QLatin1String("Quavon")))
            m_view = std::make_unique<TQV3DeviceView>();
        else
            m_view = std::make_unique<TKyrexDeviceView>();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("deviceView"), m_view.get());
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/") + document));
        if (!component.isReady()) {
            qWarning() << component.errors();
            return nullptr;
        }
        // Creation is split in two so that the document has its parent and its size of 1000 x 700
        // before its completion handlers run. The window's context makes the names visible there
        // available to the document.
        QObject *object = component.beginCreate(qmlContext(m_main));
        m_doc = qobject_cast<QQuickItem *>(object);
        if (m_doc) {
            m_doc->setParentItem(m_main->contentItem());
            m_doc->setSize(QSizeF(1000, 700));
        }
        // Also has to run when the cast gave null, since a begun creation must be completed.
        component.completeCreate();
        // On a narrow window a list comes first; the editor shows once a row is chosen.
        if (auto *list = m_doc ? m_doc->findChild<QObject *>(QStringLiteral("masterDetailView")) : nullptr)
            QMetaObject::invokeMethod(list, "showDetail");
        return m_doc;
    }

    // An editable list has an editText property, while a plain text field gives an invalid
    // QVariant for it and is read through text.
    static QString shown(QObject *field)
    {
        const QVariant edit = field->property("editText");
        return edit.isValid() ? edit.toString() : field->property("text").toString();
    }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        QQmlContext *root = m_app->engine()->rootContext();
        root->setContextProperty(QStringLiteral("ui"), &m_ui);
        root->setContextProperty(QStringLiteral("stationSettings"), &m_flags);
        // The engine takes ownership of the provider.
        m_app->engine()->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
        const QByteArray mainQml = "import QtQuick 2.12\n"
                                   "import QtQuick.Controls 2.12\n"
                                   "ApplicationWindow {\n"
                                   "    visible: true\n"
                                   "    width: 1000; height: 700\n"
                                   "    CmdClientDlg { objectName: \"cmdClientDlg\"; z: 50 }\n"
                                   "}\n";
        // The address places this inline document beside the others in qml, so that CmdClientDlg
        // is found without an import.
        m_app->engine()->loadData(mainQml, QUrl(QStringLiteral("qrc:///qml/TestMain.qml")));
        QVERIFY(!m_app->engine()->rootObjects().isEmpty());
        m_main = qobject_cast<QQuickWindow *>(m_app->engine()->rootObjects().first());
        QVERIFY(m_main);
    }

    void cleanup()
    {
        // The document goes first because its bindings read deviceView. Then the context property
        // is cleared, so that the engine keeps no pointer to the view deleted next.
        delete m_doc;
        m_doc = nullptr;
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("deviceView"), nullptr);
        m_view.reset();
        m_record.reset();
    }

    void cleanupTestCase()
    {
        m_app.reset(); // the engine and its documents go before the screen metrics they use
    }

    void typedTextVerdict_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // what the setup holds afterwards; empty: the value before
        QTest::addColumn<bool>("told");

        const QString qv3 = QStringLiteral("Quavon QV3-1");
        const QString qv3Tab = QStringLiteral("QV3MeasurementsTab.qml");
        // Labels are limited by cutting: the 12 characters typed become the 11 of "Wasserstand",
        // and the user is told.
        QTest::newRow("QV3 label, over-long") << qv3 << qv3Tab << "labelRowField" << "M1 LABEL" << "Wasserstand1"
                                              << "Wasserstand" << true;
        // The degree sign is dropped and the rest kept, again with a message.
        QTest::newRow("QV3 label, a character it cannot keep") << qv3 << qv3Tab << "labelRowField" << "M1 LABEL"
                                                               << QStringLiteral("Pegel\u00b0C") << "PegelC"
                                                               << true;
        QTest::newRow("QV3 right digits, no number") << qv3 << qv3Tab << "rightDigitsRowField" << "M1 RIGHT DIGITS"
                                                     << "abc" << "" << true;
        // The text counts as the number 10, which is then limited to 7. A field that filtered out
        // the "e" or stopped at the first digit would store something else.
        QTest::newRow("QV3 right digits, exponent beyond") << qv3 << qv3Tab << "rightDigitsRowField"
                                                           << "M1 RIGHT DIGITS" << "1e1" << "7" << true;
        QTest::newRow("QV3 right digits, out of range") << qv3 << qv3Tab << "rightDigitsRowField"
                                                        << "M1 RIGHT DIGITS" << "9" << "7" << true;
        // The one row without a message: a value within the rule is taken silently.
        QTest::newRow("QV3 right digits, taken") << qv3 << qv3Tab << "rightDigitsRowField" << "M1 RIGHT DIGITS"
                                                 << "3" << "3" << false;
        // The units are an editable list, so this row goes through editText and the list's inner
        // text field.
        QTest::newRow("QV3 units, over-long") << qv3 << qv3Tab << "unitsBox" << "M1 UNITS" << "mmHg" << "mmH"
                                              << true;

        const QString kyrex = QStringLiteral("GPRSVane");
        const QString kyrexTab = QStringLiteral("KyrexMeasurementsTab.qml");
        const QString telemetry = QStringLiteral("KyrexTelemetry.qml");
        // The limit differs by family: here ten characters are cut to seven.
        QTest::newRow("Kyrex label, over-long") << kyrex << kyrexTab << "measurementLabel" << "M1 LABEL"
                                                << "Pegel Nord" << "Pegel N" << true;
        QTest::newRow("Kyrex right digits, no number") << kyrex << kyrexTab << "rightDigits" << "M1 RIGHT DIGITS"
                                                       << "x2" << "" << true;
        QTest::newRow("Kyrex right digits, exponent beyond") << kyrex << kyrexTab << "rightDigits"
                                                             << "M1 RIGHT DIGITS" << "1e1" << "7" << true;
        QTest::newRow("Kyrex server port, out of range") << kyrex << telemetry << "serverPort" << "SERVER PORT"
                                                         << "99999" << "65534" << true;
        // A number followed by other text is refused as a whole and not read as 80.
        QTest::newRow("Kyrex server port, no number") << kyrex << telemetry << "serverPort" << "SERVER PORT"
                                                      << "80x" << "" << true;
        // Unlike a label, a server name that is too long is refused and the old one stays, as a
        // shortened address would be a different one.
        QTest::newRow("Kyrex main server, over-long") << kyrex << telemetry << "mainServer" << "MAIN SERVER"
                                                      << QString(48, QLatin1Char('a')) << "" << true;
        QTest::newRow("Kyrex main server, a character it does not take")
            << kyrex << telemetry << "mainServer" << "MAIN SERVER" << "my_server.example" << "" << true;
        QTest::newRow("Kyrex SIM PIN, over-long") << kyrex << telemetry << "simPin" << "SIM PIN" << "1234567890"
                                                  << "" << true;
    }

    void typedTextVerdict()
    {
        QFETCH(QString, type);
        QFETCH(QString, document);
        QFETCH(QString, field);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, told);
        TScriptedMessageDlg messages;
        messages.setAnswerImmediately(true);
        // One message at most is expected; the second answer lets a surplus one be closed too, so
        // that it shows up in the count below.
        messages.script({TScriptedMessageDlg::Accept, TScriptedMessageDlg::Accept});
        QVERIFY(open(type, document));
        QVERIFY(station());
        // Read before anything is typed, because the rows with an empty "stored" expect exactly
        // this value afterwards.
        const QString before = station()->setup->value(key);
        if (stored.isEmpty())
            stored = before;
        m_main->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        QQuickItem *input = nullptr;
        // The search is repeated at each poll, so a field that the document creates late is still
        // found.
        QTRY_VERIFY((input = m_doc->findChild<QQuickItem *>(field)));
        QTRY_VERIFY(input->isVisible() && input->isEnabled());
        // An editable list is typed into through its text field.
        auto *edit = input->property("editText").isValid() ? input->property("contentItem").value<QQuickItem *>()
                                                            : input;
        QVERIFY(edit);
        edit->forceActiveFocus();
        QTRY_VERIFY(edit->hasActiveFocus());
        // The old content is removed first, so that the field holds the typed text alone and not a
        // mixture.
        QVERIFY(QMetaObject::invokeMethod(edit, "selectAll"));
        QTest::keyClick(m_main, Qt::Key_Delete);
        TTypeText::into(m_main, typed);
        QCOMPARE(shown(input), typed); // the field holds what was typed, not a part of it
        // Return ends the edit and hands the text to the editor; up to here the field has to show
        // it unchanged.
        QTest::keyClick(m_main, Qt::Key_Return);

        QTRY_COMPARE(station()->setup->value(key), stored);
        // For a refused text the comparison above holds from the start, so it waits for nothing.
        // This pause gives a message time to appear before the count.
        QTest::qWait(50);
        QCOMPARE(messages.shown().size(), told ? 1 : 0);
        if (told)
            QVERIFY(!messages.shown().first().text.isEmpty());
        // After the verdict the field has to follow the setup: a typed "9" turns into "7", and a
        // refused "abc" goes back to the old number.
        QTRY_COMPARE(shown(input), station()->setup->value(key));
    }

    // The shared time picker keeps what is typed into a box, a number beyond the box's bounds or a text that is
    // no number, shows it, and OK hands it on as typed for the receiver's rule; the arrows keep within the
    // bounds and take the box back to a value of its own.
    void pickerHandsOnWhatWasTyped_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<bool>("stepHours"); // an arrow step on the hours after typing
        QTest::addColumn<QString>("picked");
        // Single digits are padded to two, and the seconds stay at the 00 of the starting time
        // 12:30:00.
        QTest::newRow("in range") << "7" << "5" << false << "07:05:00";
        QTest::newRow("hours and minutes beyond") << "99" << "75" << false << "99:75:00";
        QTest::newRow("no number") << "ab" << "5" << false << "ab:05:00";
        // The step counts from the box's own last value, the starting 12, and not from the typed
        // 99; so one step up gives 13.
        QTest::newRow("an arrow step after") << "99" << "5" << true << "13:05:00";
    }

    void pickerHandsOnWhatWasTyped()
    {
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(bool, stepHours);
        QFETCH(QString, picked);
        QQmlComponent component(m_app->engine());
        // "picked" starts as "none", so the final comparison can't succeed before the picker's
        // callback has run.
        component.setData("import QtQuick 2.12\n"
                          "Item {\n"
                          "    property string picked: \"none\"\n"
                          "    DateTimePicker { id: picker; objectName: \"picker\"; twentyFourHourMax: false }\n"
                          "    function start() { picker.show(\"T\", \"12:30:00\", function(t) { picked = t }, true) }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:///qml/TestPicker.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The smart pointer removes the item and its picker on every way out, including a check
        // that fails halfway.
        std::unique_ptr<QObject> root(component.create(qmlContext(m_main)));
        auto *item = qobject_cast<QQuickItem *>(root.get());
        QVERIFY(item);
        item->setParentItem(m_main->contentItem());
        m_main->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        QVERIFY(QMetaObject::invokeMethod(item, "start"));
        auto *picker = item->findChild<QObject *>(QStringLiteral("picker"));
        QVERIFY(picker);
        QTRY_VERIFY(picker->property("opened").toBool());
        // Types over the selected content of a box and leaves it with Tab, which ends the edit.
        // Returns null when the box or its inner text field is missing, so the caller's check
        // fails there and not later.
        const auto typeIntoBox = [this, picker](const char *name, const QString &text) {
            auto *box = picker->findChild<QQuickItem *>(QLatin1String(name));
            auto *edit = box ? box->property("contentItem").value<QQuickItem *>() : nullptr;
            if (!edit)
                return static_cast<QQuickItem *>(nullptr);
            edit->forceActiveFocus();
            QMetaObject::invokeMethod(edit, "selectAll");
            TTypeText::into(m_main, text);
            QTest::keyClick(m_main, Qt::Key_Tab);
            return box;
        };
        QQuickItem *hoursBox = typeIntoBox("pickerHours", hours);
        QVERIFY(hoursBox);
        QVERIFY(typeIntoBox("pickerMinutes", minutes));
        // Reads the text in the box, not its numeric value, which could not show "ab".
        const auto shown = [](QQuickItem *box) {
            return box->property("contentItem").value<QObject *>()->property("text").toString();
        };
        QCOMPARE(shown(hoursBox), hours); // never the bound or the last value in its place
        if (stepHours) {
            // Typing the minutes moved the focus away from the hours, so it has to come back
            // before the arrow key is sent.
            hoursBox->property("contentItem").value<QQuickItem *>()->forceActiveFocus();
            QTest::keyClick(m_main, Qt::Key_Up);
        }
        QVERIFY(QMetaObject::invokeMethod(picker, "accept"));
        QTRY_COMPARE(item->property("picked").toString(), picked);
    }
};

QUILLMAR_TEST_MAIN(TestTypedFields)
#include "tst_typedfields.moc"
