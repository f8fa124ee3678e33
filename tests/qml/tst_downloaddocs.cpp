/*
 * Opens the format options, the format prompt and the file list as real dialogs and checks what
 * they store, return and delete. Each test prepares the settings or files first, calls open() to
 * create and show the document, then finds controls by object name below the returned frame and
 * works them through properties and signals. Questions and warnings to the user are answered by a
 * scripted message object, which must exist before the step that raises them. The tests share one
 * application and its settings.
 */
#include "ttestenv.h"

#include "tappsettings.h"
#include "tmessageguard.h"
#include "tmrvsavefile.h"
#include "tscriptedusermessage.h"
#include "ttestapp.h"
#include "tui.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The pages of the data files: the format options, the format prompt and the downloaded files list, shown as the
// data tab shows them.
class TestDownloadDocs : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestApp> m_app;
    TUI m_ui;

    // Searches the visual tree depth first, starting with root itself, and returns the first match
    // or null. The root must not be null.
    static QQuickItem *findItem(QQuickItem *root, const QString &name)
    {
        if (root->objectName() == name)
            return root;
        const auto children = root->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // Creates the document and shows it; the caller owns the result. The frame is written only on
    // success, so callers start it at null and check both. The dialog outlives the local component
    // that made it.
    std::unique_ptr<QObject> open(const QString &document, QQuickItem **frame)
    {
        QQmlComponent component(m_app->engine(), QUrl(QStringLiteral("qrc:///qml/") + document));
        std::unique_ptr<QObject> dlg(component.create());
        if (!dlg) {
            qWarning() << component.errorString();
            return nullptr;
        }
        QMetaObject::invokeMethod(dlg.get(), "open");
        *frame = dlg->property("contentItem").value<QQuickItem *>();
        return dlg;
    }

private slots:
    void initTestCase()
    {
        m_app = std::make_unique<TTestApp>(TTestApp::WithEngine);
        m_ui.init();
        m_app->engine()->rootContext()->setContextProperty(QStringLiteral("ui"), &m_ui);
    }
    void cleanupTestCase() { m_app.reset(); }

    void formatOptionsWriteAndFollowTheSettings()
    {
        {
            // The inner block releases the settings object before the dialog opens and reads the
            // two starting values.
            auto s = TAppSettings::scopedSettings();
            s->setValue(QStringLiteral("DownloadDecimalSeparator"), QStringLiteral("."));
            s->setValue(QStringLiteral("DownloadFieldSeparator"), QStringLiteral(","));
        }
        TMessageGuard guard;
        QQuickItem *frame = nullptr;
        std::unique_ptr<QObject> dlg = open(QStringLiteral("DownloadFormatOptionsDlg.qml"), &frame);
        QVERIFY(dlg && frame);
        // The signal is declared in QML and has no C++ member pointer, hence the string form.
        QSignalSpy unload(dlg.get(), SIGNAL(unload()));
        QTRY_VERIFY(frame->window() && frame->window()->isVisible());

        QQuickItem *column = findItem(frame, QStringLiteral("columnSeparatorCombo"));
        QQuickItem *optional = findItem(frame, QStringLiteral("optionalColumnCombo"));
        QQuickItem *decimal = findItem(frame, QStringLiteral("decimalSeparatorCombo"));
        QVERIFY(column && optional && decimal);
        QCOMPARE(column->property("currentText").toString(), QStringLiteral("Comma"));

        // Picking "Semi-colon" stores ";".
        QMetaObject::invokeMethod(column, "activated", Q_ARG(int, 1));
        QCOMPARE(TAppSettings::scopedSettings()->value(QStringLiteral("DownloadFieldSeparator")).toString(),
                 QStringLiteral(";"));

        // A typed optional column is stored as its token and shown by name.
        optional->setProperty("editText", QStringLiteral("station id"));
        QMetaObject::invokeMethod(optional, "accepted");
        QCOMPARE(TAppSettings::scopedSettings()->value(QStringLiteral("DownloadOptionalColumnValue")).toString(),
                 QStringLiteral("<station>"));
        QCOMPARE(optional->property("editText").toString(), QStringLiteral("Station ID"));

        // A refused decimal separator shows the stored one again.
        TScriptedUserMessage messages;
        messages.setAnswerImmediately(true);
        messages.script({TScriptedUserMessage::Accept});
        // The field separator returns to "," first, so that picking "," as the decimal separator
        // asks for a character already in use and raises exactly one message.
        QMetaObject::invokeMethod(column, "activated", Q_ARG(int, 0)); // back to ","
        QMetaObject::invokeMethod(decimal, "activated", Q_ARG(int, 1)); // "," refused
        QTRY_COMPARE(messages.shown().size(), 1);
        QCOMPARE(decimal->property("currentText").toString(), QStringLiteral("."));

        QTest::keyClick(frame->window(), Qt::Key_Escape);
        QTRY_COMPARE(unload.size(), 1);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    void formatPrompt_data()
    {
        // A pick of -1 leaves the combo untouched and so tests the default. The cancel row still
        // expects "ZRXP": the format follows the combo even when the prompt is rejected, so a
        // caller has to go by the signal and not by the format.
        QTest::addColumn<int>("pick");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("format");
        QTest::newRow("MIS accepted") << 1 << true << "MIS";
        QTest::newRow("Plovex-ML named as the data tab names it") << 2 << true << TMRVSaveFile::formatName(TMRVSaveFile::plovexml);
        QTest::newRow("cancel") << 3 << false << "ZRXP";
        QTest::newRow("CSV by default") << -1 << true << "CSV";
    }
    void formatPrompt()
    {
        QFETCH(int, pick);
        QFETCH(bool, ok);
        TMessageGuard guard;
        QQuickItem *frame = nullptr;
        std::unique_ptr<QObject> dlg = open(QStringLiteral("FormatPromptDlg.qml"), &frame);
        QVERIFY(dlg && frame);
        // The prompt offers the data tab's own names, whether handed over or by default.
        QCOMPARE(dlg->property("formats").toStringList(), TMRVSaveFile::formatNames());
        dlg->setProperty("formats", TMRVSaveFile::formatNames());
        QSignalSpy accepted(dlg.get(), SIGNAL(accepted()));
        QSignalSpy rejected(dlg.get(), SIGNAL(rejected()));
        QTRY_VERIFY(frame->window() && frame->window()->isVisible());
        if (pick >= 0) {
            QQuickItem *combo = findItem(frame, QStringLiteral("formatCombo"));
            // Both steps are needed to imitate a pick, since changing the index from code does not
            // emit activated.
            combo->setProperty("currentIndex", pick);
            QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, pick));
        }
        QQuickItem *button = findItem(frame, ok ? QStringLiteral("okButton") : QStringLiteral("cancelButton"));
        QMetaObject::invokeMethod(button, "clicked");
        // The sum waits for either signal and rules out both having come; the next check tells
        // which one it was.
        QTRY_COMPARE(accepted.count() + rejected.count(), 1);
        QCOMPARE(accepted.count(), ok ? 1 : 0);
        // QTEST fetches the expected value from the "format" column itself, so that column has no
        // QFETCH above.
        QTEST(dlg->property("format").toString(), "format");
        QVERIFY(!dlg->property("visible").toBool());
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // The list shows the folder; a delete question hides the page without unloading it; Close unloads it.
    void logFilesPage()
    {
        QTemporaryDir dir;
        // The folder setting has to be in place before the page opens and lists its files.
        TAppSettings::scopedSettings()->setValue(QStringLiteral("DataDownloadsDirectory"), dir.path());
        for (const char *name : {"Weir_events_20240304_20240310.csv", "Weir_log_20240304_20240310.csv"}) {
            QFile f(dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("12345");
        }
        TMessageGuard guard;
        TScriptedUserMessage messages;
        messages.script({TScriptedUserMessage::Accept});
        QQuickItem *frame = nullptr;
        std::unique_ptr<QObject> dlg = open(QStringLiteral("LogFilesDlg.qml"), &frame);
        QVERIFY(dlg && frame);
        QSignalSpy unload(dlg.get(), SIGNAL(unload()));
        QTRY_VERIFY(frame->window() && frame->window()->isVisible());
        QObject *model = frame->findChild<QObject *>(QStringLiteral("logFilesModel"));
        QVERIFY(model);
        QTRY_COMPARE(model->property("count").toInt(), 2);
        // Two files of five bytes make 10 bytes, which rounds to 0.01 kB.
        QCOMPARE(findItem(frame, QStringLiteral("spaceUsedLabel"))->property("text").toString(),
                 QStringLiteral("0.01 kB"));
        QVERIFY(findItem(frame, QStringLiteral("deleteAllButton"))->isVisible());

        QMetaObject::invokeMethod(model, "checkDeleteLogFile", Q_ARG(QString, QStringLiteral("Weir_log_20240304_20240310.csv")),
                                  Q_ARG(int, 1));
        // Immediate answers are not switched on here, unlike in the format options test, so the
        // hidden state can be observed before the scripted answer brings the page back. During
        // that time unload must stay silent, because the page is still needed.
        QTRY_VERIFY(!dlg->property("visible").toBool());
        QCOMPARE(unload.count(), 0);
        QTRY_VERIFY(dlg->property("visible").toBool()); // answered Yes: shown again
        // Checked without waiting: by the time the page is shown again, both the list and the
        // folder must reflect the deletion.
        QCOMPARE(model->property("count").toInt(), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Weir_events_20240304_20240310.csv"});
        QCOMPARE(unload.count(), 0);

        QMetaObject::invokeMethod(findItem(frame, QStringLiteral("closeButton")), "clicked");
        QTRY_COMPARE(unload.count(), 1);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestDownloadDocs)
#include "tst_downloaddocs.moc"
