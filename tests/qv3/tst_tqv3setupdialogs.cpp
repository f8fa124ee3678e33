/*
 * Drives the two list models and the whitelist dialog object directly against one station, which
 * init() makes current anew for each case. An edit goes through setData() or a dialog setter into
 * the setup that store() returns. The cases then compare the stored text, how often the device
 * view sent syncChanged and how often the model or dialog asked for a redraw. The fixture objects
 * build on each other, so init() creates record, context, device and view in that order and
 * cleanup() releases them in reverse.
 */
#include "ttestenv.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tqv3.h"
#include "tqv3gpvarslistmodel.h"
#include "tqv3ipwhitelistdlg.h"
#include "tqv3ipwhitelistlistmodel.h"
#include "tscriptedmessagedlg.h"
#include "tteststationrecord.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The IP whitelist and general-purpose variable dialogs' C++ parts over a real QV3 schema: edits become pending
// change lines, the device page's sync indicator follows, unchanged or refused edits redraw the row.
class TestTQV3SetupDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTestStationRecord> m_record;
    std::unique_ptr<TAppContext> m_context;
    std::unique_ptr<TDeviceView> m_view;
    std::unique_ptr<TScriptedMessageDlg> m_dlg;
    // Created by init() and handed to the view. cleanup() neither deletes nor clears it, so it is
    // good only between the two.
    TQV3 *m_qv3 = nullptr;

    TNonDefaultsSetup *store() const { return m_qv3->setup; }

private slots:
    void init()
    {
        // Typed numbers are read by the default locale, so a fixed one keeps the results
        // independent of the machine.
        QLocale::setDefault(QLocale::c());
        m_record = std::make_unique<TTestStationRecord>(1, QStringLiteral("Quavon QV3-1"));
        m_context = std::make_unique<TAppContext>();
        m_qv3 = new TQV3;
        m_view = std::make_unique<TDeviceView>(nullptr, m_qv3); // makes the station current and itself the open page
        m_dlg = std::make_unique<TScriptedMessageDlg>();
    }

    void cleanup()
    {
        m_dlg.reset();
        m_view.reset();
        m_context.reset();
        m_record.reset();
        // Undoes the locale of the German row in gpValues(), also when a failed compare has left
        // that function early.
        QLocale::setDefault(QLocale::c());
    }

    void whitelistAddressesArePendingChanges()
    {
        TQV3IpWhitelistListModel model;
        QCOMPARE(model.rowCount(), 16);
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        QSignalSpy redraw(&model, &QAbstractItemModel::dataChanged);
        // Rows count from 0 and keys from 1, so row 2 is the key WHITELIST IP3.
        QVERIFY(model.setData(model.index(2), QStringLiteral("192.168.1.*"), TQV3IpWhitelistListModel::kAddressRole));
        QCOMPARE(sync.count(), 1);
        QCOMPARE(model.data(model.index(2), TQV3IpWhitelistListModel::kAddressRole).toString(),
                 QStringLiteral("192.168.1.*"));
        QVERIFY(TTestStationRecord::changeRows(1).contains(QStringLiteral("!WHITELIST IP3=192.168.1.*")));
        // The same text again is accepted but adds no sync signal. One redraw is expected over
        // both edits together.
        QVERIFY(model.setData(model.index(2), QStringLiteral("192.168.1.*"), TQV3IpWhitelistListModel::kAddressRole));
        QCOMPARE(sync.count(), 1);
        QCOMPARE(redraw.count(), 1);
        QVERIFY(!model.setData(model.index(2), QStringLiteral("x"), Qt::DisplayRole));
        // Rows run from 0 to 15, so 16 is one past the end and must give an empty text.
        QVERIFY(model.data(model.index(16), TQV3IpWhitelistListModel::kAddressRole).toString().isEmpty());
    }

    void whitelistCheckOnClose_data()
    {
        QTest::addColumn<QString>("address16");
        QTest::addColumn<bool>("staysOn");
        // IP16 is the last address, so this row shows that the check looks through to the end of
        // the list.
        QTest::newRow("IP16 only") << "10.0.0.1" << true;
        QTest::newRow("all empty") << "" << false;
        QTest::newRow("blank only") << "  " << false;
    }

    void whitelistCheckOnClose()
    {
        QFETCH(QString, address16);
        QFETCH(bool, staysOn);
        TQV3IpWhitelistDlg dlg;
        dlg.setWhitelistEnable(true);
        // Written straight to the store and before the spy exists, so the count below holds only
        // what checkAccept() itself signals.
        store()->setValue(QStringLiteral("WHITELIST IP16"), address16);
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        m_dlg->script({TScriptedMessageDlg::Accept});
        dlg.checkAccept();
        QCOMPARE(dlg.whitelistEnable(), staysOn);
        if (!staysOn) {
            QCOMPARE(sync.count(), 1);
            // Runs the event loop while waiting, since the message may appear after checkAccept()
            // has returned.
            QTRY_COMPARE(m_dlg->shown().size(), 1);
            QCOMPARE(m_dlg->shown().first().text,
                     QStringLiteral("At least one IP address must be defined to enable IP whitelist. The feature "
                                    "has been disabled."));
            // The station's own value is Off: no pending change remains for the key.
            QVERIFY(!store()->hasPendingChange(QStringLiteral("WHITELIST ENABLE")));
        } else {
            QCOMPARE(m_dlg->shown().size(), 0);
        }
    }

    void whitelistDisabledChangesNothing()
    {
        TQV3IpWhitelistDlg dlg;
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        QSignalSpy detail(&dlg, &TQV3IpWhitelistDlg::detailChanged);
        dlg.checkAccept();
        QCOMPARE(sync.count(), 0);
        dlg.setRemoteWhitelistChange(true); // already on by default: the box is redrawn
        QCOMPARE(detail.count(), 1);
        QCOMPARE(sync.count(), 0);
    }

    void gpValues_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("syncs");
        QTest::addColumn<int>("told");
        // The typed -1 equals the stored -1.000000 as a number, so the stored text stays and
        // nothing becomes pending.
        QTest::newRow("equal as numbers") << "C" << "-1" << true << "-1.000000" << 0 << 0;
        QTest::newRow("decimal") << "C" << "2.5" << true << "2.5" << 1 << 0;
        QTest::newRow("German comma") << "de_DE" << "2,5" << true << "2.5" << 1 << 0;
        // The exponent is written out before storing: 1e-7 becomes 0.0000001.
        QTest::newRow("small, exponent") << "C" << "1e-7" << true << "0.0000001" << 1 << 0;
        QTest::newRow("no number") << "C" << "abc" << false << "-1.000000" << 0 << 1;
        // Beyond the limits the value is refused with the range, not silently.
        QTest::newRow("too large") << "C" << "2e6" << false << "-1.000000" << 0 << 1;
        // The limit itself belongs to the range.
        QTest::newRow("limit") << "C" << "-1000000" << true << "-1000000" << 1 << 0;
    }

    void gpValues()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        QFETCH(int, syncs);
        QFETCH(int, told);
        // Has to come before the edit: under de_DE the text 2,5 is read as a number and stored
        // with a point.
        QLocale::setDefault(QLocale(locale));
        TQV3GpVarsListModel model;
        QCOMPARE(model.rowCount(), 32);
        QSignalSpy sync(m_view.get(), &TDeviceView::syncChanged);
        QSignalSpy redraw(&model, &QAbstractItemModel::dataChanged);
        QCOMPARE(model.setData(model.index(4), typed, TQV3GpVarsListModel::kValueRole), accepted);
        QCOMPARE(store()->value(QStringLiteral("GP5 VALUE")), stored);
        QCOMPARE(sync.count(), syncs);
        // A change gives a sync and no redraw. Without a change the field may still show what was
        // typed, so one redraw brings the stored value back.
        QCOMPARE(redraw.count(), syncs == 0 ? 1 : 0);
        QCOMPARE(m_dlg->shown().size(), told);
    }

    void gpLabelsAndRoles()
    {
        TQV3GpVarsListModel model;
        QCOMPARE(model.data(model.index(0), TQV3GpVarsListModel::kLabelRole).toString(), QStringLiteral("Variable1"));
        // Of 25 letters typed, the first 19 are kept; the edit counts as accepted all the same.
        QVERIFY(model.setData(model.index(0), QString(25, 'L'), TQV3GpVarsListModel::kLabelRole));
        QCOMPARE(store()->value(QStringLiteral("GP1 LABEL")), QString(19, 'L'));
        QVERIFY(!model.setData(model.index(0), QStringLiteral("x"), Qt::DisplayRole));
        QVERIFY(!model.setData(model.index(32), QStringLiteral("1"), TQV3GpVarsListModel::kValueRole));
        // Qt::UserRole is 256, so these are the first two roles after it. QML delegates find the
        // fields by these names.
        QCOMPARE(model.roleNames().value(257), QByteArray("gplabel"));
        QCOMPARE(model.roleNames().value(258), QByteArray("gpvalue"));
    }
};

QUILLMAR_TEST_MAIN(TestTQV3SetupDialogs)
#include "tst_tqv3setupdialogs.moc"
