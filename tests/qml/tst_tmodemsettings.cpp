/*
 * Checks the modem settings editor, alone and inside its dialog, by replacing the place it reads
 * from and writes to. init() installs a default reader that returns m_record and a default writer
 * that collects each write in m_writes. Tests fill the record before they create an editor, since
 * it opens with the record's values. onAccept() only adds to m_writes; the record changes when a
 * test calls apply(), so the writes can be inspected first or a second editor opened on the
 * result.
 */
#include "ttestenv.h"

#include "tmessageguard.h"
#include "tmodemsettings.h"
#include "tscriptedmessagedlg.h"
#include "ttestapp.h"
#include "tui.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QTranslator>
#include <QtTest>

// The editor over a stand-in for the current record and the station model's setters.
class TestTModemSettings : public QObject
{
    Q_OBJECT

    TConnectSettings m_record;
    // Field names and values in the order written; empty means that nothing was stored since
    // init() or the last apply().
    QList<QPair<QString, QVariant>> m_writes;

    // Applies the writes to the stand-in record, as the station model's setters do to the current row.
    void apply()
    {
        // A field name that is not listed here is skipped without notice, so a new field needs its
        // own branch before a round trip can show it.
        for (const auto &w : qAsConst(m_writes)) {
            if (w.first == QLatin1String("phoneNumber")) m_record.phoneNumber = w.second.toString();
            else if (w.first == QLatin1String("initString")) m_record.initString = w.second.toString();
            else if (w.first == QLatin1String("baudRate")) m_record.baudRate = w.second.toInt();
            else if (w.first == QLatin1String("parity")) m_record.parity = w.second.toInt();
            else if (w.first == QLatin1String("dataBits")) m_record.dataBits = w.second.toInt();
            else if (w.first == QLatin1String("stopBits")) m_record.stopBits = w.second.toInt();
            else if (w.first == QLatin1String("hardwareFlow")) m_record.hardwareFlow = w.second.toBool();
        }
        // Emptied so that a later check for no writes sees only what came after this call, as the
        // Cancel part of dialogOkAndCancel() relies on.
        m_writes.clear();
    }

private slots:
    // Runs before each test and each data row, so no record or write carries over. The reader and
    // writer are static defaults, which is how the editor behind the QML dialog gets them without
    // being handed anything.
    void init()
    {
        m_record = TConnectSettings();
        m_writes.clear();
        TModemSettings::setDefaultReader([this] { return m_record; });
        TModemSettings::setDefaultWriter([this](const QString &f, const QVariant &v) { m_writes << qMakePair(f, v); });
    }

    void cleanupTestCase()
    {
        // Both functions capture this, and the static defaults would otherwise outlive the test
        // object.
        TModemSettings::setDefaultReader(nullptr);
        TModemSettings::setDefaultWriter(nullptr);
    }

    void writesEveryFieldInOrder()
    {
        // Set in the record only, never in the editor: it must still be written, because accepting
        // stores all fields and not just the edited ones.
        m_record.phoneNumber = QStringLiteral("+1 555 0100");
        TModemSettings editor;
        editor.setInitString(QStringLiteral("AT&F"));
        editor.onAccept();
        QStringList fields;
        for (const auto &w : qAsConst(m_writes))
            fields << w.first;
        // Comparing whole lists catches a missing, repeated or misplaced field, and makes the
        // indexes used below valid.
        QCOMPARE(fields, (QStringList{"phoneNumber", "initString", "baudRate", "parity", "dataBits", "stopBits",
                                      "hardwareFlow"}));
        QCOMPARE(m_writes[0].second.toString(), QStringLiteral("+1 555 0100"));
        QCOMPARE(m_writes[1].second.toString(), QStringLiteral("AT&F"));
    }

    void zerosOpenAsDefaultsAndStoreThem()
    {
        // A stored 0 stands for no choice: the editor opens with 115200 and 8, and accepting
        // stores these numbers in place of the zeros.
        m_record.baudRate = 0;
        m_record.dataBits = 0;
        TModemSettings editor;
        QCOMPARE(editor.baudRate(), QStringLiteral("115200"));
        QCOMPARE(editor.dataBits(), QStringLiteral("8"));
        editor.onAccept();
        apply();
        QCOMPARE(m_record.baudRate, 115200);
        QCOMPARE(m_record.dataBits, 8);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("baud");
        QTest::addColumn<QString>("parity");
        QTest::addColumn<QString>("stopBits");
        QTest::addColumn<int>("storedBaud");
        // Parity is stored as a number: 0 for NoParity, 1 for EvenParity, 2 for OddParity and 4
        // for MarkParity, as the tests here show.
        QTest::addColumn<int>("storedParity");
        // Not the number of stop bits but a code: "1" is stored as 0, "1.5" as 1 and "2" as 2.
        QTest::addColumn<int>("storedStop");
        QTest::addColumn<QString>("reopenedBaud");
        QTest::newRow("typed baud off the list") << "1200" << "EvenParity" << "2" << 1200 << 1 << 2 << "1200";
        QTest::newRow("mark parity, 1.5 stop") << "9600" << "MarkParity" << "1.5" << 9600 << 4 << 1 << "9600";
        // Texts that match no choice are stored as 0, so they reopen as NoParity and one stop bit,
        // while the baud rate of the same row is kept.
        QTest::newRow("unknown texts") << "19200" << "Sometimes" << "3" << 19200 << 0 << 0 << "19200";
    }

    void roundTrip()
    {
        QFETCH(QString, baud);
        QFETCH(QString, parity);
        QFETCH(QString, stopBits);
        QFETCH(int, storedBaud);
        QFETCH(int, storedParity);
        QFETCH(int, storedStop);
        QFETCH(QString, reopenedBaud);
        {
            // The inner scope ends this editor before the next one opens, so the reopened values
            // can come only from the record.
            TModemSettings editor;
            editor.setBaudRate(baud);
            editor.setParity(parity);
            editor.setStopBits(stopBits);
            editor.onAccept();
            apply();
        }
        QCOMPARE(m_record.baudRate, storedBaud);
        QCOMPARE(m_record.parity, storedParity);
        QCOMPARE(m_record.stopBits, storedStop);
        TModemSettings reopened;
        QCOMPARE(reopened.baudRate(), reopenedBaud);
        // The expected text is made from the stored number, so the row with unknown texts is
        // checked against the fallback and not against what was typed.
        QCOMPARE(reopened.parity(), TModemSettings::parityText(storedParity));
        QCOMPARE(reopened.stopBits(), TModemSettings::stopBitsText(storedStop));
    }

    // The fields take whatever is typed: a dial string with a letter, a baud rate or a number of data bits that is
    // no positive whole number is refused with a message naming it, and nothing is written (never a filtered
    // number or a rate of 0).
    void refusedTextsWriteNothing_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("baud");
        QTest::addColumn<QString>("dataBits");
        QTest::addColumn<QString>("named");
        // One field per row is wrong, so the message can only be about that one. It has to quote
        // the whole text, not just the offending letter.
        QTest::newRow("letter in the number") << "0176 12a4" << "9600" << "8" << "0176 12a4";
        QTest::newRow("baud not a number") << "0176" << "fast" << "8" << "fast";
        // An emptied field has no text to name, so the message shows an empty pair of quotes.
        QTest::newRow("baud emptied") << "0176" << "" << "8" << "\"\"";
        // Reading only the leading digits would turn this into a valid 8; the whole text has to be
        // a number.
        QTest::newRow("data bits 8x") << "0176" << "9600" << "8x" << "8x";
    }

    void refusedTextsWriteNothing()
    {
        QFETCH(QString, phone);
        QFETCH(QString, baud);
        QFETCH(QString, dataBits);
        QFETCH(QString, named);
        TScriptedMessageDlg messages;
        // The message is answered as soon as it appears, so onAccept() can return without anyone
        // pressing a button.
        messages.setAnswerImmediately(true);
        messages.script({TScriptedMessageDlg::Accept});
        TModemSettings editor;
        editor.setPhoneNumber(phone);
        editor.setBaudRate(baud);
        editor.setDataBits(dataBits);
        QVERIFY(!editor.onAccept());
        QVERIFY(m_writes.isEmpty());
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY2(messages.shown().first().text.contains(named), qPrintable(messages.shown().first().text));
    }

    void outOfRangeStoredValuesOpenAsDefaults()
    {
        // Neither number belongs to a choice. The editor falls back to NoParity and "1", and
        // accepting replaces 7 and 3 in the record with 0 and 0.
        m_record.parity = 7;
        m_record.stopBits = 3;
        TModemSettings editor;
        QCOMPARE(editor.parity(), QStringLiteral("NoParity"));
        QCOMPARE(editor.stopBits(), QStringLiteral("1"));
        editor.onAccept();
        apply();
        QCOMPARE(m_record.parity, 0);
        QCOMPARE(m_record.stopBits, 0);
    }

    // In another language the list shows translated names, and OK still stores the right numbers.
    void translatedParityNamesStoreNumbers()
    {
        class TParityTranslator : public QTranslator
        {
        public:
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                // Checking the context as well leaves the same word untranslated where other
                // classes use it.
                if (qstrcmp(context, "TModemSettings") == 0 && qstrcmp(source, "MarkParity") == 0)
                    return QStringLiteral("Markierung");
                if (qstrcmp(context, "TModemSettings") == 0 && qstrcmp(source, "EvenParity") == 0)
                    return QStringLiteral("Gerade");
                // A null string means no translation here, so Qt goes on to other translators and
                // finally to the source text.
                return QString();
            }
            // A QTranslator without a loaded file reports itself as empty, and installTranslator()
            // would then return false and announce no language change.
            bool isEmpty() const override { return false; }
        } translator;
        // Installed before the editor is created, so that its list and its current choice are
        // already in the other language.
        QCoreApplication::installTranslator(&translator);
        m_record.parity = 4;
        TModemSettings editor;
        QVERIFY(editor.parities().contains(QStringLiteral("Markierung")));
        QCOMPARE(editor.parity(), QStringLiteral("Markierung"));
        // The translated name must lead back to the same number as EvenParity, which is 1.
        editor.setParity(QStringLiteral("Gerade"));
        editor.onAccept();
        apply();
        QCOMPARE(m_record.parity, 1);
        // Later tests compare the untranslated names, so the translator must not stay installed.
        QCoreApplication::removeTranslator(&translator);
    }

    // The dialog: OK copies the controls (the typed baud rate, the lists' choices, the check box) into the
    // editor and stores them; Cancel stores nothing, even after the init-string area was edited.
    void dialogOkAndCancel()
    {
        // Created before the application and the dialogs, so that warnings from loading them count
        // as well.
        TMessageGuard guard;
        TTestApp app(TTestApp::WithEngine);
        TUI ui;
        ui.init();
        app.engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &ui);
        m_record.phoneNumber = QStringLiteral("555");
        m_record.parity = 2;
        // Each call builds a new dialog from the record as it is at that moment; the caller owns
        // the result.
        auto create = [&app]() {
            QQmlComponent component(app.engine(), QUrl(QStringLiteral("qrc:///qml/ModemSettingsDlg.qml")));
            QObject *dlg = component.create();
            if (!dlg)
                qWarning() << component.errors();
            return dlg;
        };
        std::unique_ptr<QObject> dlg(create());
        QVERIFY(dlg);
        QObject *baud = dlg->findChild<QObject *>(QStringLiteral("baudBox"));
        QObject *parity = dlg->findChild<QObject *>(QStringLiteral("parityBox"));
        QObject *init = dlg->findChild<QObject *>(QStringLiteral("initArea"));
        QObject *phone = dlg->findChild<QObject *>(QStringLiteral("phoneField"));
        QVERIFY(baud && parity && init && phone);
        QCOMPARE(parity->property("currentText").toString(), QStringLiteral("OddParity"));
        QCOMPARE(phone->property("text").toString(), QStringLiteral("555"));
        baud->setProperty("editText", QStringLiteral("1200"));
        // The list is in the order of the stored numbers, so index 4 is stored as parity 4.
        parity->setProperty("currentIndex", 4);
        init->setProperty("text", QStringLiteral("ATZ"));
        QVERIFY(QMetaObject::invokeMethod(dlg.get(), "doAccept"));
        apply();
        QCOMPARE(m_record.baudRate, 1200);
        QCOMPARE(m_record.parity, 4);
        QCOMPARE(m_record.initString, QStringLiteral("ATZ"));
        // The phone field was not touched, so OK must store the number the dialog opened with.
        QCOMPARE(m_record.phoneNumber, QStringLiteral("555"));

        // Opened after apply(), so it has to show the 1200 stored by the first dialog.
        std::unique_ptr<QObject> again(create());
        QVERIFY(again);
        QCOMPARE(again->findChild<QObject *>(QStringLiteral("baudBox"))->property("editText").toString(),
                 QStringLiteral("1200"));
        again->findChild<QObject *>(QStringLiteral("initArea"))->setProperty("text", QStringLiteral("AT&F"));
        QVERIFY(QMetaObject::invokeMethod(again.get(), "doReject"));
        // The writes of the first dialog were cleared by apply(), so an entry here could only come
        // from the canceled one.
        QVERIFY(m_writes.isEmpty());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    void cancelWritesNothing()
    {
        {
            // Values set without onAccept() stay in the editor and are lost with it; neither the
            // setters nor the destructor may write.
            TModemSettings editor;
            editor.setInitString(QStringLiteral("ATZ"));
            editor.setPhoneNumber(QStringLiteral("123"));
        }
        QVERIFY(m_writes.isEmpty());
    }
};

QUILLMAR_TEST_MAIN(TestTModemSettings)
#include "tst_tmodemsettings.moc"
