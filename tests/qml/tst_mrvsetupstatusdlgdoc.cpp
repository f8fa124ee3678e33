#include "ttestenv.h"

#include "tmessageguard.h"
#include "tmrvsetupstatusdlg.h"
#include "tpagehost.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The MRV setup status dialog made from its document over a page: header and buttons for each mix of errors and
// warnings, the focus when it opens, and one answer per showing from a button, a key or the window.
class TestMrvSetupStatusDlgDoc : public QObject
{
    Q_OBJECT

    std::unique_ptr<TPageHost> m_host;
    std::unique_ptr<TMrvSetupStatusDlg> m_dlg;

    QObject *dialog() const { return m_dlg->findChild<QObject *>(QStringLiteral("statusDialog")); }
    QQuickItem *frame() const { return dialog()->property("contentItem").value<QQuickItem *>(); }
    QQuickItem *item(const char *name) const { return frame()->findChild<QQuickItem *>(QLatin1String(name)); }
    bool dialogVisible() const { return dialog()->property("visible").toBool(); }
    QString text(const char *name) const { return item(name)->property("text").toString(); }

    // As the device page does it: open first, then fill the lists.
    void showWith(const QStringList &errors, const QStringList &warnings)
    {
        emit m_dlg->show();
        m_dlg->setErrorsAndWarnings(errors, warnings);
        QTRY_VERIFY(frame()->window() && frame()->window()->isVisible());
        frame()->window()->requestActivate();
    }

private slots:
    void initTestCase() { m_host = std::make_unique<TPageHost>(); }

    void init()
    {
        m_dlg.reset(TMrvSetupStatusDlg::create(m_host->page()));
        QVERIFY(m_dlg);
        QCOMPARE(m_dlg->parentItem(), m_host->page());
        QVERIFY(dialog());
    }

    void cleanup() { m_dlg.reset(); }

    void cleanupTestCase() { m_host.reset(); }

    // With errors the user can only close; with warnings alone (or nothing found) go on or cancel. The reject
    // button holds the focus in every case, so Return never sends by accident.
    void headerAndButtons_data()
    {
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("acceptShown");
        QTest::addColumn<QString>("reject");
        const QStringList errors{"Channel 0001 has no name."};
        const QStringList warnings{"Server 1 has no address.", "Transmission 2 is off."};
        QTest::newRow("errors") << errors << QStringList()
                                << "The setup contains the following errors. Please correct the errors before "
                                   "sending the setup."
                                << "qrc:/Images/ErrorIcon.png" << false << "Close";
        QTest::newRow("warnings") << QStringList() << warnings
                                  << "The setup contains the following warnings. Do you want to send the setup "
                                     "anyway?"
                                  << "qrc:/Images/WarningIcon.png" << true << "Cancel";
        QTest::newRow("both") << errors << warnings
                              << "The setup contains the following errors and warnings. Please correct the errors "
                                 "before sending the setup."
                              << "qrc:/Images/ErrorIcon.png" << false << "Close";
        QTest::newRow("none") << QStringList() << QStringList() << "No errors or warnings were found in the setup."
                              << "qrc:/Images/WarningIcon.png" << true << "Cancel";
    }

    void headerAndButtons()
    {
        QFETCH(QStringList, errors);
        QFETCH(QStringList, warnings);
        QFETCH(QString, header);
        QFETCH(QString, icon);
        QFETCH(bool, acceptShown);
        QFETCH(QString, reject);
        TMessageGuard guard;
        showWith(errors, warnings);
        QCOMPARE(text("headerText"), header);
        QCOMPARE(m_dlg->headerImageSource(), icon);
        QCOMPARE(item("acceptButton")->isVisible(), acceptShown);
        QCOMPARE(text("acceptButton"), QStringLiteral("Send Setup"));
        QCOMPARE(text("rejectButton"), reject);
        QTRY_VERIFY(item("rejectButton")->hasActiveFocus());
        QVERIFY(!item("acceptButton")->hasActiveFocus());

        auto *list = item("statusList");
        QCOMPARE(list->property("count").toInt(), errors.size() + warnings.size());
        QSignalSpy accepted(m_dlg.get(), &TMrvSetupStatusDlg::accept);
        QSignalSpy rejected(m_dlg.get(), &TMrvSetupStatusDlg::reject);
        QTest::keyClick(frame()->window(), Qt::Key_Return);
        QTRY_COMPARE(rejected.count(), 1);
        QCOMPARE(accepted.count(), 0);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // Exporting: the page's own header and button text, and the tooltip that speaks of the export.
    void exportTexts()
    {
        TMessageGuard guard;
        m_dlg->setWarningsHeaderText(QStringLiteral("Export anyway?"));
        m_dlg->setButtonText(QStringLiteral("Export Setup"));
        showWith({}, {QStringLiteral("Server 1 has no address.")});
        QCOMPARE(text("headerText"), QStringLiteral("Export anyway?"));
        QCOMPARE(text("acceptButton"), QStringLiteral("Export Setup"));
        QQuickItem *accept = item("acceptButton");
        QCOMPARE(QQmlProperty(accept, QStringLiteral("ToolTip.text"), qmlContext(accept)).read().toString(),
                 QStringLiteral("Ignore warnings and continue with export."));
        m_dlg->setButtonText(QStringLiteral("Send Setup"));
        m_dlg->setErrorsAndWarnings({}, {QStringLiteral("Server 1 has no address.")});
        QCOMPARE(QQmlProperty(accept, QStringLiteral("ToolTip.text"), qmlContext(accept)).read().toString(),
                 QStringLiteral("Ignore warnings and send the setup to the station."));
        dialog()->setProperty("visible", false);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // A dialog that opens under a resting pointer shows no tooltip over the button there; once the user moves the
    // pointer, the tooltip comes as usual.
    void noTipUnderARestingPointer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("send") << "acceptButton";
        QTest::newRow("cancel") << "rejectButton";
    }

    void noTipUnderARestingPointer()
    {
        QFETCH(QString, button);
        TMessageGuard guard;
        showWith({}, {QStringLiteral("Server 1 has no address.")});
        QQuickItem *under = item(qPrintable(button));
        QQuickWindow *window = frame()->window();
        QTRY_VERIFY(under->width() > 0 && under->isVisible());
        // As on a desktop with a mouse (the offscreen platform reports no hover).
        under->setProperty("hoverEnabled", true);
        const QPoint at = under->mapToScene(QPointF(under->width() / 2, under->height() / 2)).toPoint();
        QTest::mouseMove(window, at);
        QTRY_VERIFY(under->property("hovered").toBool());
        QQmlProperty tip(under, QStringLiteral("ToolTip.visible"), qmlContext(under));
        QVERIFY(tip.isValid());
        QVERIFY(!tip.read().toBool());
        QTest::mouseMove(window, at + QPoint(4, 0));
        QTRY_VERIFY(tip.read().toBool());
        dialog()->setProperty("visible", false);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }

    // Without a QML engine there is no dialog, so the page neither sends nor exports.
    void noDialogWithoutAnEngine()
    {
        QQuickItem loose;
        QVERIFY(!TMrvSetupStatusDlg::create(&loose));
    }

    // Every way out gives exactly one answer, and hiding the dialog afterwards adds none.
    void oneAnswer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("accepts");
        QTest::addColumn<int>("rejects");
        QTest::newRow("accept button") << "acceptButton" << 1 << 0;
        QTest::newRow("reject button") << "rejectButton" << 0 << 1;
        QTest::newRow("escape") << "escape" << 0 << 1;
        QTest::newRow("window closed") << "window" << 0 << 1;
    }

    void oneAnswer()
    {
        QFETCH(QString, how);
        QFETCH(int, accepts);
        QFETCH(int, rejects);
        TMessageGuard guard;
        showWith({}, {QStringLiteral("Server 1 has no address.")});
        QTRY_VERIFY(item("rejectButton")->hasActiveFocus());
        QSignalSpy accepted(m_dlg.get(), &TMrvSetupStatusDlg::accept);
        QSignalSpy rejected(m_dlg.get(), &TMrvSetupStatusDlg::reject);
        if (how == QLatin1String("escape"))
            QTest::keyClick(frame()->window(), Qt::Key_Escape);
        else if (how == QLatin1String("window"))
            dialog()->setProperty("visible", false);
        else
            QVERIFY(QMetaObject::invokeMethod(item(qPrintable(how)), "clicked"));
        QTRY_COMPARE(accepted.count() + rejected.count(), 1);
        QVERIFY(!dialogVisible());
        dialog()->setProperty("visible", false);
        QTest::qWait(50);
        QCOMPARE(accepted.count(), accepts);
        QCOMPARE(rejected.count(), rejects);
        QUILLMAR_VERIFY_NO_WARNINGS(guard);
    }
};

QUILLMAR_TEST_MAIN(TestMrvSetupStatusDlgDoc)
#include "tst_mrvsetupstatusdlgdoc.moc"
