#include "ttestenv.h"

#include "qmltypes.h"
#include "tapp.h"
#include "tappmenu.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tcorvane3.h"
#include "tdevicepagefixture.h"
#include "tfakekyrexdialect.h"
#include "tfakemrvdialect.h"
#include "tfakepexardialect.h"
#include "tfakeqv3dialect.h"
#include "tfakestation.h"
#include "tfolders.h"
#include "tioclient.h"
#include "tlayoutinspector.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmrvsetup.h"
#include "tqmlroots.h"
#include "tquicksettle.h"
#include "tsensorimageprovider.h"
#include "tsensorsdatabase.h"
#include "tsensorselectmodel.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"
#include "ttestapp.h"
#include "tui.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QVector>
#include <QtMath>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <memory>

namespace {

// Sizes follow the screen's density; at 120 dots per inch (a common laptop screen) a 640 px window holds less than
// at the 100 of a plain desktop screen, and that is where fields first ran into each other; at 100 the pages keep
// their lists beside their editors where at 120 they show one at a time. A page opened small is looked at on the
// plain screen, a page shrunk from large on the dense one, so both layouts are judged.
constexpr int kPlainScreenDpi = 100;
constexpr int kDenseScreenDpi = 120;
constexpr int kDesktopFontPoints = 9;
// How long the test waits for a state before it gives up: only a machine stalled for a minute reaches it, a slow
// one just takes longer.
constexpr int kPatienceMs = 60000;

// The size a user who has room works at, before making the window small.
constexpr QSize kLargeSize(1280, 1000);

// Faults of pages that this test found and whose mend is not done yet, each with the reason it is left. A row
// with such faults reports them as an expected failure, and any other fault fails it; an entry goes with its mend. Patterns are regular expressions on the fault line ("<type> (<language>) tab \"<title>\"...").
struct KnownFault
{
    const char *fault;
    const char *reason;
};
// Faults the pages are known to have, each with its reason; a fault that matches one is reported, not failed.
// Empty: every page passes as it is.
const QVector<KnownFault> kKnownFaults = {};

QString knownReason(const QString &fault)
{
    for (const KnownFault &k : kKnownFaults) {
        if (QRegularExpression(QLatin1String(k.fault)).match(fault).hasMatch())
            return QLatin1String(k.reason);
    }
    return QString();
}

// The main window as start-up makes it (Main.qml over the stations database, the sensor catalogue, the menu and
// the context properties), in the language saved before it is made. Members go in reverse order: the engine
// first, before the objects its documents bind to.
struct TMainWindow
{
    TTestApp t;
    TUI ui;
    TAppMenu appMenu;
    TCorvane3 corvane3;
    TStationsDatabase stationsDb;
    std::unique_ptr<TStationSettingsModel> model;
    std::unique_ptr<TSensorSelectModel> sensors;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;

    // dpi: the screen's dots per inch that the sizes of the pages follow.
    explicit TMainWindow(int dpi)
    {
        ui.init();
        ui.initFromScreen(dpi, dpi, 1920, 1080);
        stationsDb.openStationsDatabase();
        TFolders::setInstallDirectoryOverride(QStringLiteral(QUILLMAR_BUILD_DIR));
        TSensorsDatabase::openSensorsDatabase();
        model = std::make_unique<TStationSettingsModel>();
        TStationSettingsModel::setGlobal(model.get());
        model->initializeTable();
        model->removeAllButFirst();
        sensors = std::make_unique<TSensorSelectModel>();
        sensors->setStationTypeSource([this] { return model->currentStation().stationType; });
        registerQmlTypes();
        engine = std::make_unique<QQmlApplicationEngine>();
        QQmlContext *root = engine->rootContext();
        root->setContextProperty(QStringLiteral("app"), t.app());
        root->setContextProperty(QStringLiteral("ui"), &ui);
        root->setContextProperty(QStringLiteral("appMenu"), &appMenu);
        root->setContextProperty(QStringLiteral("corvane3"), &corvane3);
        root->setContextProperty(QStringLiteral("stationSettings"), model.get());
        root->setContextProperty(QStringLiteral("sensorsModel"), sensors.get());
        engine->addImageProvider(QStringLiteral("SensorImageProvider"), new TSensorImageProvider());
        // Pages find the shared command client and the message dialog among this engine's windows.
        TQmlRoots::setProvider([e = engine.get()] { return e->rootObjects(); });
    }

    ~TMainWindow()
    {
        setMessageDlg(nullptr);
        TQmlRoots::setProvider({});
        engine.reset();
        TStationSettingsModel::setGlobal(nullptr);
        model.reset();
        stationsDb.closeStationsDatabase();
    }

    // Loads the window at the given size, or at the smallest size it allows when none is given.
    bool load(const QSize &size = QSize())
    {
        engine->load(QUrl(QStringLiteral("qrc:///qml/Main.qml")));
        if (engine->rootObjects().isEmpty())
            return false;
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        if (!window || window->minimumWidth() <= 0 || window->minimumHeight() <= 0)
            return false;
        window->resize(size.isValid() ? size : QSize(window->minimumWidth(), window->minimumHeight()));
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        if (auto *dlg = window->findChild<TMessageDlg *>(QStringLiteral("msgDlg")))
            setMessageDlg(dlg); // this test's engine is not the application's
        return true;
    }

    QVariant evaluate(const QString &expression) const
    {
        QQuickItem *connectView = window->findChild<QQuickItem *>(QStringLiteral("connectView"));
        QQmlExpression e(qmlContext(connectView), connectView, expression);
        return e.evaluate();
    }

    QQuickItem *page() const
    {
        auto *stack = window->findChild<QObject *>(QStringLiteral("stackView"));
        return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
    }
};

// The fake station of a family, answering its connect sequence, and the station record that reaches it. A QV3
// station does not record, so the header's sync button keeps its hint up on every tab.
struct TFamilyStation
{
    TFakeStation station;
    TFakeKyrexDialect kyrex;
    TFakePexarDialect pexar;
    TFakeMrvDialect mrv;
    TStationSettings record;

    bool isMrv() const { return record.stationType == QLatin1String("Plovex lumeDax 1000"); }

    bool start(const QString &type, const QString &name)
    {
        if (!station.listen())
            return false;
        station.setDefaultReply(TFakeStation::etx("\r\n"));
        record.name = name;
        record.stationType = type;
        record.connectSettings.connectType = TConnectSettings::TCPIP;
        record.connectSettings.tcpipHost = TFakeStation::host();
        record.connectSettings.tcpipPort = station.port();
        record.getSetupOnConnect = true;
        record.getRecentDataOnConnect = false;
        // The station's own setup: nothing to settle when it connects.
        if (isMrv()) {
            TMrvSetup setup;
            setup.setDefaults();
            setup.system.name = name;
            mrv.setup = setup.serialize();
            mrv.install(station);
            record.setup = mrv.setup;
        } else if (type.contains(QLatin1String("Vane"))) {
            kyrex.modem = type == QLatin1String("IridiumVane") ? "Iridium" : "GPRS GC864";
            kyrex.install(station);
            record.setup = kyrex.setupText();
        } else if (type == QLatin1String("Pexar2")) {
            pexar.install(station);
        } else {
            TFakeQV3Dialect::install(station);
            QByteArray setup = TFakeQV3Dialect::setupText();
            // A Kyrex 500 runs the QV3 core and names its own model; this one has a cell modem, which its first
            // transmission uses (its status then offers the radio diagnostics).
            if (type == QLatin1String("Kyrex 500")) {
                station.addReply("!VER", TFakeStation::etx("Kyrex 500 Cell Version 8.28 revision 3432\r\n"));
                setup += "!TX1 ENABLE=On\r\n!TX1 RADIO TYPE=Cell\r\n";
            }
            station.addReply("!SCRIPT DIR", TFakeStation::etx(""));
            station.addReply("!SCRIPT ISSAVED", TFakeStation::etx("Yes\r\n"));
            TFakeQV3Dialect::useSetup(station, setup);
            QByteArray status = TFakeQV3Dialect::statusText();
            status.replace("Recording = On", "Recording = Off");
            station.addReply("!STATUS", TFakeStation::etx(status));
            record.setup = setup;
        }
        return true;
    }
};

// Sets the program's language and the desktop text size (9 points) at the screen's density before a main window
// is made: the offscreen platform would take 12 points, and pictures taken under a real window system then show
// what the verdict is about.
void prepareScreen(const QString &language, int dpi)
{
    TAppSettings::scopedSettings()->setValue(QStringLiteral("UserSelectedLanguageCode"), language);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(kDesktopFontPoints * dpi / 72.0));
    QGuiApplication::setFont(font);
}

// Tab pages and dialogs hang below the tab view's items: search the item tree.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The popups a page or tab declares (the choice lists of its combo boxes among them); tool tips are left out,
// they show only while pointed at.
QList<QObject *> popupsOf(QObject *root, const QList<QObject *> &besides = {})
{
    QList<QObject *> out;
    const auto all = root->findChildren<QObject *>();
    for (QObject *o : all) {
        if (o->inherits("QQuickPopup") && !o->inherits("QQuickToolTip") && !besides.contains(o))
            out << o;
    }
    return out;
}

// The dialogs a page or tab loads when asked: loaders of a "...Dlg.qml" document that are not loaded yet.
QList<QObject *> dialogLoadersOf(QObject *root, const QList<QObject *> &besides = {})
{
    QList<QObject *> out;
    const auto all = root->findChildren<QObject *>();
    for (QObject *o : all) {
        if (o->inherits("QQuickLoader") && !besides.contains(o) && !o->property("active").toBool()
            && o->property("source").toUrl().path().endsWith(QLatin1String("Dlg.qml")))
            out << o;
    }
    return out;
}

// Titles of the tab bar that a user cannot read whole: each must lie inside the bar, clear of the lines drawn
// along its top and bottom edges.
QStringList tabBarFaults(QQuickItem *page, const QString &where)
{
    constexpr qreal kEdgeLinePx = 2;
    QStringList out;
    QQuickItem *bar = findItem(page, QStringLiteral("tabBar"));
    if (!bar || !bar->isVisible())
        return out;
    const QRectF inside = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()))
                              .adjusted(0, kEdgeLinePx, 0, -kEdgeLinePx);
    QList<QQuickItem *> items = bar->childItems();
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        if (!item->isVisible())
            continue;
        items << item->childItems();
        if (!item->inherits("QQuickText") || item->property("text").toString().isEmpty())
            continue;
        const qreal h = std::min(item->height(), item->property("contentHeight").toReal());
        const QRectF text = item->mapRectToScene(QRectF(0, 0, item->width(), h));
        if (!inside.contains(text))
            out << where + QStringLiteral(": tab bar title ") + TLayoutInspector::describe(item)
                       + QStringLiteral(" runs past the bar's edge");
    }
    return out;
}

// A tab that shows its list and its editor one at a time (too narrow for both side by side): the shared
// master-detail view, or a page of its own making with the same two operations (the Scripts tab).
QQuickItem *narrowMasterDetail(QQuickItem *tab)
{
    QList<QQuickItem *> items{tab};
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        const QMetaObject *meta = item->metaObject();
        if (meta->indexOfMethod("showDetail()") >= 0 && meta->indexOfProperty("sideBySide") >= 0)
            return item->property("sideBySide").toBool() ? nullptr : item;
        items << item->childItems();
    }
    return nullptr;
}

// Shows the list (master) or the editor (detail) of a narrow master-detail tab.
void showPane(QQuickItem *masterDetail, bool list)
{
    if (!list)
        QMetaObject::invokeMethod(masterDetail, "showDetail");
    else if (masterDetail->metaObject()->indexOfMethod("showMaster()") >= 0)
        QMetaObject::invokeMethod(masterDetail, "showMaster");
    else
        masterDetail->setProperty("masterShown", true);
}

QString nameOf(const QObject *o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()).section(QStringLiteral("_QML"), 0, 0)
                                     : o->objectName();
}

} // namespace

// Every family's device page in the main window at its smallest size, in English and in German (whose texts run
// longest), connected to the fake station of its family: each tab in turn ("More..." included), each dialog the
// page or a tab declares, opened on its own, each dialog it loads on demand, and the menu drawer over the page
// with the page's entries. The page is opened at the
// smallest size, or opened large, walked through and then shrunk to the smallest size. A page is judged once it
// is at rest (TQuickSettle), so a slow machine gives the same verdict as a fast one. A visible input control that
// overlaps another one or a label, a label or a control whose text is cut, and a control or a label that cannot be
// scrolled into view whole fail the row with one line per fault.
class TestPageLayout : public QObject
{
    Q_OBJECT

    QStringList m_faults;
    QQuickWindow *m_window = nullptr;
    // The device page's tab view and the tab bar below it, in this row.
    QQuickItem *m_tabView = nullptr;
    QQuickItem *m_tabBar = nullptr;
    // The popups looked at in this row: a dialog's own choice lists are opened while the dialog shows, and not
    // again with the page's.
    QSet<QObject *> m_seenPopups;

    // Waits for the windows to come to rest; what is still busy after a generous while fails the row.
    bool settle(const QString &where)
    {
        QStringList busy;
        if (TQuickSettle::wait(TQuickSettle::shownWindows(), kPatienceMs, &busy))
            return true;
        m_faults << where + QStringLiteral(": never came to rest: ") + busy.join(QStringLiteral(", "));
        qInfo().noquote() << m_faults.last();
        return false;
    }

    void inspect(QQuickItem *root, const QString &where)
    {
        m_faults << TLayoutInspector::faults(root, where) << TLayoutInspector::unreachable(root, where);
    }

    // Nothing of a tab's page that the user could see lies under the tab bar.
    void underTheTabBar(const QString &where)
    {
        if (m_tabView && m_tabBar && m_tabBar->isVisible())
            m_faults << TLayoutInspector::coveredBy(m_tabView, m_tabBar, where);
    }

    // A dialog may be a popup inside the main window or a window of its own (every window that shows besides
    // the main window is the dialog's).
    void inspectOpenDialog(QObject *dialog, const QString &where)
    {
        if (dialog->inherits("QQuickPopup")) {
            auto *content = dialog->property("contentItem").value<QQuickItem *>();
            // The popup's own item holds its title and buttons as well as its content.
            QQuickItem *box = content && content->parentItem() ? content->parentItem() : content;
            if (box) {
                inspect(box, where);
                choicesShowWhole(box, where);
            }
            inspectPopups(popupsOf(dialog), where);
            return;
        }
        auto windows = TQuickSettle::shownWindows();
        windows.removeAll(m_window);
        // A desktop gives a dialog window the size its content asks for; the offscreen platform leaves one that
        // names no size of its own at 1 x 1. Give it what a desktop would.
        bool resized = false;
        for (QQuickWindow *window : qAsConst(windows)) {
            const auto content = window->contentItem()->childItems();
            if (window->width() <= 1 && window->height() <= 1 && !content.isEmpty()) {
                window->resize(qCeil(content.first()->implicitWidth()), qCeil(content.first()->implicitHeight()));
                resized = true;
            }
        }
        if (resized && !settle(where))
            return;
        for (QQuickWindow *window : qAsConst(windows)) {
            inspect(window->contentItem(), where);
            choicesShowWhole(window->contentItem(), where);
            inspectPopups(popupsOf(window->contentItem()), where);
        }
    }

    // A short choice list shows every choice when it opens: nobody scrolls a list of four to look for a fifth,
    // and a list cut by a small window hides a choice without a sign. Long lists scroll as every list does. Each
    // shown combo box of a few choices is opened, looked at (its rows as every screen is: a row's text cut is a
    // fault) and closed again.
    void choicesShowWhole(QQuickItem *root, const QString &where)
    {
        constexpr int kFewChoices = 8;
        QList<QQuickItem *> boxes;
        QList<QQuickItem *> items{root};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeFirst();
            if (!item->isVisible() || !item->isEnabled())
                continue;
            if (item->inherits("QQuickComboBox")) {
                const int count = item->property("count").toInt();
                if (count > 1 && count <= kFewChoices)
                    boxes << item;
                continue;
            }
            items << item->childItems();
        }
        for (QQuickItem *box : qAsConst(boxes)) {
            auto *popup = box->property("popup").value<QObject *>();
            if (!popup || m_seenPopups.contains(popup))
                continue;
            m_seenPopups.insert(popup);
            QMetaObject::invokeMethod(popup, "open");
            if (QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, kPatienceMs)
                && settle(where)) {
                auto *list = popup->property("contentItem").value<QQuickItem *>();
                if (list && list->parentItem())
                    inspect(list->parentItem(), where + QStringLiteral(" choice list of ")
                                                    + TLayoutInspector::describe(box));
                if (list && list->inherits("QQuickFlickable")
                    && list->property("contentHeight").toReal() > list->height() + 1.0)
                    m_faults << where + QStringLiteral(": the choice list of ") + TLayoutInspector::describe(box)
                                    + QStringLiteral(" shows only part of its %1 choices")
                                          .arg(box->property("count").toInt());
            }
            QMetaObject::invokeMethod(popup, "close");
            QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, kPatienceMs);
        }
    }

    // The last field of an editor, given the keyboard focus (as Tab gives it), is scrolled into view whole.
    void focusShowsLastField(QQuickItem *root, const QString &where)
    {
        QQuickItem *last = nullptr;
        QList<QQuickItem *> items{root};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeFirst();
            if (!item->isVisible() || !item->isEnabled())
                continue;
            if (item->activeFocusOnTab() && item->width() > 0 && item->height() > 0
                && !item->inherits("QQuickAbstractButton")) {
                last = item;
                continue;
            }
            items = item->childItems() + items;
        }
        if (!last)
            return;
        // Focus reaches a field only in the window that has the keyboard; a dialog window looked at before may
        // have kept it (a window counts as active while one of its dialogs has it).
        m_window->requestActivate();
        if (!QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == m_window; }, kPatienceMs)) {
            m_faults << where + QStringLiteral(": the window never became active again");
            return;
        }
        last->forceActiveFocus(Qt::TabFocusReason);
        if (!last->hasActiveFocus()) {
            m_faults << where + QStringLiteral(": ") + TLayoutInspector::describe(last)
                            + QStringLiteral(" cannot take the focus");
            return;
        }
        if (!settle(where))
            return;
        const QRectF field = last->mapRectToScene(QRectF(0, 0, last->width(), last->height()));
        for (QQuickItem *p = last->parentItem(); p; p = p->parentItem()) {
            if (!p->clip())
                continue;
            const QRectF view = p->mapRectToScene(QRectF(0, 0, p->width(), p->height())).adjusted(-1, -1, 1, 1);
            // A field larger than a view (a text area in its own scroller) needs only to show in it.
            const bool larger = field.width() > view.width() || field.height() > view.height();
            if (larger ? !view.intersects(field) : !view.contains(field)) {
                m_faults << where + QStringLiteral(": ") + TLayoutInspector::describe(last)
                                + QStringLiteral(" given the focus stays out of view");
                return;
            }
        }
    }

    void inspectPopups(const QList<QObject *> &popups, const QString &where)
    {
        for (QObject *popup : popups) {
            if (m_seenPopups.contains(popup))
                continue;
            m_seenPopups.insert(popup);
            const QString name = where + QStringLiteral(" dialog ") + nameOf(popup);
            QMetaObject::invokeMethod(popup, "open");
            QTRY_VERIFY_WITH_TIMEOUT(popup->property("opened").toBool(), kPatienceMs);
            if (settle(name))
                inspectOpenDialog(popup, name);
            QMetaObject::invokeMethod(popup, "close");
            QTRY_VERIFY_WITH_TIMEOUT(!popup->property("visible").toBool(), kPatienceMs);
        }
    }

    // Loads each dialog, shows it as its page would, looks at it and puts it away again.
    void inspectLoadedDialogs(const QList<QObject *> &loaders, const QString &where)
    {
        for (QObject *loader : loaders) {
            if (loader->property("active").toBool())
                continue;
            const QString document = loader->property("source").toUrl().fileName();
            const QString name = where + QStringLiteral(" dialog ") + document;
            loader->setProperty("active", true);
            QTRY_VERIFY_WITH_TIMEOUT(loader->property("item").value<QObject *>(), kPatienceMs);
            auto *dialog = loader->property("item").value<QObject *>();
            if (dialog->inherits("QQuickPopup"))
                QMetaObject::invokeMethod(dialog, "open");
            else
                dialog->setProperty("visible", true);
            if (settle(name) && dialog->property("visible").toBool())
                inspectOpenDialog(dialog, name);
            if (dialog->inherits("QQuickPopup"))
                QMetaObject::invokeMethod(dialog, "close");
            else
                dialog->setProperty("visible", false);
            settle(name);
            loader->setProperty("active", false);
            settle(name);
        }
    }

    // Chooses the family's station on the connection screen (looking at the screen as the user leaves it) and
    // opens its device page, connected to the fake station and at the end of its connect sequence. The MRV
    // logger's links (Bluetooth LE, serial) are none this test can open: the command client runs its connect type
    // as usual while its link goes to the fake logger on loopback. Null, with a failure, when it does not open.
    QQuickItem *openDevicePage(TMainWindow &main, TFamilyStation &fs, const QString &family)
    {
        const int row = main.model->findStation(fs.record.name);
        if (row <= 0) {
            QTest::qFail("The station is not in the list", __FILE__, __LINE__);
            return nullptr;
        }
        main.evaluate(QStringLiteral("connectView.selectStation(%1)").arg(row));
        if (settle(family + QStringLiteral(" connection screen")))
            inspect(main.window->contentItem(), family + QStringLiteral(" connection screen"));
        auto *cmdClient = main.window->findChild<TCmdClient *>(QStringLiteral("cmdClient"));
        if (!cmdClient) {
            QTest::qFail("No command client", __FILE__, __LINE__);
            return nullptr;
        }
        if (fs.isMrv()) {
            TConnectSettings link;
            link.connectType = TConnectSettings::TCPIP;
            link.tcpipHost = TFakeStation::host();
            link.tcpipPort = fs.station.port();
            cmdClient->setLinkOverride(link);
        }
        main.evaluate(QStringLiteral("connectView.openStation(false, true)"));
        QQuickItem *page = nullptr;
        if (!QTest::qWaitFor([&] { return (page = main.page()) && page->objectName() == QLatin1String("deviceView"); },
                             kPatienceMs)) {
            QTest::qFail(qPrintable(QStringLiteral("No device page for %1 stations").arg(fs.record.stationType)),
                         __FILE__, __LINE__);
            return nullptr;
        }
        if (!QTest::qWaitFor([page] { return page->property("ioConnected").toBool()
                                             && !page->property("inConnectSequence").toBool(); },
                             kPatienceMs)) {
            QTest::qFail("The page never connected", __FILE__, __LINE__);
            return nullptr;
        }
        // Choosing a Bluetooth LE station starts a scan, which this machine cannot run: its notice is no fault
        // of the page.
        auto *msgDlg = main.window->findChild<QObject *>(QStringLiteral("msgDlg"));
        if (fs.isMrv() && msgDlg && msgDlg->property("visible").toBool()
            && msgDlg->property("text").toString().contains(QLatin1String("Bluetooth"))) {
            QMetaObject::invokeMethod(msgDlg, "accepted");
            msgDlg->setProperty("visible", false);
        }
        return page;
    }

    static QQuickItem *tabAt(QQuickItem *tabView, int i)
    {
        QVariant tabValue;
        QMetaObject::invokeMethod(tabView, "getTab", Q_RETURN_ARG(QVariant, tabValue), Q_ARG(QVariant, i));
        return tabValue.value<QQuickItem *>();
    }

private slots:
    void initTestCase()
    {
        TCmdClient::setDefaultTimings(TDevicePageFixture::fastTimings());
    }

    void everyTabAndDialog_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shrunk");
        for (const char *language : {"en", "de"}) {
            for (const bool shrunk : {false, true}) {
                const QString l = QLatin1String(language) + (shrunk ? QStringLiteral(" shrunk") : QString());
                QTest::newRow(qPrintable("Kyrex GPRSVane " + l)) << language << "GPRSVane" << "Creek 4" << shrunk;
                QTest::newRow(qPrintable("Kyrex IridiumVane " + l)) << language << "IridiumVane" << "Creek 4" << shrunk;
                QTest::newRow(qPrintable("QV3 " + l)) << language << "Quavon QV3-1" << "Weir 7" << shrunk;
                QTest::newRow(qPrintable("Kyrex 500 " + l)) << language << "Kyrex 500" << "Weir 7" << shrunk;
                QTest::newRow(qPrintable("Pexar2 " + l)) << language << "Pexar2" << "North Weir" << shrunk;
                QTest::newRow(qPrintable("MRV " + l)) << language << "Plovex lumeDax 1000" << "Dam 3" << shrunk;
            }
        }
    }

    void everyTabAndDialog()
    {
        QFETCH(QString, language);
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(bool, shrunk);
        m_faults.clear();
        m_seenPopups.clear();
        m_tabView = m_tabBar = nullptr;

        TFamilyStation fs;
        QVERIFY(fs.start(type, name));
        const int dpi = shrunk ? kDenseScreenDpi : kPlainScreenDpi;
        prepareScreen(language, dpi);
        TMainWindow main(dpi);
        TAppSettings::scopedSettings()->remove(QStringLiteral("UserSelectedLanguageCode"));
        main.model->addStation(fs.record);
        QVERIFY(main.load(shrunk ? kLargeSize : QSize()));
        m_window = main.window;
        const QString family = QStringLiteral("%1 (%2%3)").arg(type, language, shrunk ? QStringLiteral(", shrunk") : QString());
        auto *cmdClient = main.window->findChild<TCmdClient *>(QStringLiteral("cmdClient"));
        const auto linkBack = qScopeGuard([cmdClient] { if (cmdClient) cmdClient->clearLinkOverride(); });
        QQuickItem *page = openDevicePage(main, fs, family);
        QVERIFY(page);
        auto *msgDlg = main.window->findChild<QObject *>(QStringLiteral("msgDlg"));
        QVERIFY(settle(family));
        QVERIFY2(!msgDlg || !msgDlg->property("visible").toBool(),
                 qPrintable(msgDlg->property("text").toString()));

        auto *tabView = findItem(page, QStringLiteral("tabView"));
        QVERIFY(tabView);
        const int count = tabView->property("count").toInt();
        QVERIFY(count > 1);
        auto showTab = [&](int i) {
            tabView->setProperty("currentIndex", i);
            QQuickItem *tab = tabAt(tabView, i);
            QTRY_VERIFY_WITH_TIMEOUT(tab && tab->property("item").value<QQuickItem *>(), kPatienceMs);
        };
        if (shrunk) {
            // Every tab and editor laid out large first, as a user who works large and then makes room.
            for (int i = 0; i < count; ++i) {
                showTab(i);
                settle(family);
                if (QQuickItem *masterDetail = narrowMasterDetail(tabAt(tabView, i))) {
                    showPane(masterDetail, false);
                    settle(family);
                    showPane(masterDetail, true);
                }
            }
            main.window->resize(main.window->minimumWidth(), main.window->minimumHeight());
            QTRY_COMPARE_WITH_TIMEOUT(main.window->width(), main.window->minimumWidth(), kPatienceMs);
        }
        QVERIFY(settle(family));
        m_faults << tabBarFaults(page, family);
        m_tabView = tabView;
        m_tabBar = findItem(page, QStringLiteral("tabBar"));
        QList<QObject *> tabPopups;
        QList<QObject *> tabLoaders;
        const QString shots = qEnvironmentVariable("QUILLMAR_SCREENSHOT_DIR");
        const QString shotName = QStringLiteral("%1/%2-%3%4-").arg(shots, type, language,
                                                                   shrunk ? QStringLiteral("-shrunk") : QString());
        for (int i = 0; i < count; ++i) {
            showTab(i);
            QQuickItem *tab = tabAt(tabView, i);
            const QString where = QStringLiteral("%1 tab \"%2\"").arg(family, tab->property("title").toString());
            if (!settle(where))
                continue;
            inspect(main.window->contentItem(), where);
            underTheTabBar(where);
            choicesShowWhole(main.window->contentItem(), where);
            // With QUILLMAR_SCREENSHOT_DIR set (under a real display) each tab is saved for a person to look at.
            if (!shots.isEmpty())
                main.window->grabWindow().save(shotName + QString::number(i) + QStringLiteral(".png"));
            // A narrow master-detail tab shows its list and its editor one at a time: look at each.
            if (QQuickItem *masterDetail = narrowMasterDetail(tab)) {
                for (const bool list : {true, false}) {
                    showPane(masterDetail, list);
                    const QString pane = where + (list ? QStringLiteral(" list") : QStringLiteral(" editor"));
                    if (settle(pane)) {
                        inspect(main.window->contentItem(), pane);
                        underTheTabBar(pane);
                        choicesShowWhole(main.window->contentItem(), pane);
                    }
                    if (!list)
                        focusShowsLastField(masterDetail, pane);
                    if (!shots.isEmpty())
                        main.window->grabWindow().save(shotName + QString::number(i)
                                                       + (list ? QStringLiteral("-list.png") : QStringLiteral("-editor.png")));
                }
            }
            const QList<QObject *> popups = popupsOf(tab);
            inspectPopups(popups, where);
            tabPopups << popups;
            const QList<QObject *> loaders = dialogLoadersOf(tab);
            inspectLoadedDialogs(loaders, where);
            tabLoaders << loaders;
        }
        // The page's own dialogs.
        inspectPopups(popupsOf(page, tabPopups), family);
        const QList<QObject *> pageLoaders = tabLoaders + dialogLoadersOf(page, tabLoaders);
        inspectLoadedDialogs(pageLoaders, family);
        // The menu drawer, opened over the device page with the page's entries in it (those of the connected
        // station among them).
        auto *drawer = findItem(main.window->contentItem(), QStringLiteral("appMenuPanel"));
        QVERIFY(drawer);
        drawer->setProperty("state", QStringLiteral("OPEN"));
        QTRY_COMPARE_WITH_TIMEOUT(drawer->x(), 0.0, kPatienceMs);
        const QString menu = family + QStringLiteral(" menu drawer");
        if (settle(menu)) {
            inspect(drawer, menu);
            if (!shots.isEmpty())
                main.window->grabWindow().save(shotName + QStringLiteral("menu.png"));
        }
        drawer->setProperty("state", QStringLiteral("CLOSED"));
        QTRY_COMPARE_WITH_TIMEOUT(drawer->x(), -drawer->width(), kPatienceMs);
        // The main window's dialogs, opened over the device page: the menu's (options, event log) and the set
        // clock. The camera is left out: it needs a camera.
        QList<QObject *> windowLoaders = dialogLoadersOf(main.window, pageLoaders);
        windowLoaders.removeAll(main.window->findChild<QObject *>(QStringLiteral("cameraDlgLoader")));
        inspectLoadedDialogs(windowLoaders, family + QStringLiteral(" window"));

        QStringList unknown;
        QStringList reasons;
        for (const QString &fault : qAsConst(m_faults)) {
            const QString reason = knownReason(fault);
            qInfo().noquote() << (reason.isEmpty() ? "Layout fault:" : "Known layout fault:") << fault;
            if (reason.isEmpty())
                unknown << fault;
            else
                reasons << reason;
        }
        reasons.removeDuplicates();
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("%1 layout faults (listed above)").arg(unknown.size())));
        if (!reasons.isEmpty()) {
            QEXPECT_FAIL("", qPrintable(reasons.join(QStringLiteral("; "))), Continue);
            QVERIFY(reasons.isEmpty());
        }

        emit main.t->ioClient()->disconnect();
        QTRY_VERIFY_WITH_TIMEOUT(!main.t->ioClient()->isConnected(), kPatienceMs);
    }

    // A link that is slow to answer: while the Diagnostics tab waits for the station's diagnostics, the progress
    // box lies over the page, its status (German, the longest) and Cancel apart from each other, and nothing of
    // the page beneath counts as overlapping it (the box takes every press until the reply is in).
    void progressBoxOverTheDiagnostics()
    {
        m_faults.clear();
        m_seenPopups.clear();
        TFamilyStation fs;
        QVERIFY(fs.start(QStringLiteral("Quavon QV3-1"), QStringLiteral("Weir 7")));
        bool held = false;
        const TFakeStation::CommandHandler passOn = fs.station.commandHandler();
        fs.station.setCommandHandler([&held, passOn](const QByteArray &command) {
            if (command == "!DIAG") {
                held = true; // no reply until the test sends it
                return true;
            }
            return passOn && passOn(command);
        });
        prepareScreen(QStringLiteral("de"), kPlainScreenDpi);
        TMainWindow main(kPlainScreenDpi);
        TAppSettings::scopedSettings()->remove(QStringLiteral("UserSelectedLanguageCode"));
        main.model->addStation(fs.record);
        QVERIFY(main.load());
        m_window = main.window;
        QQuickItem *page = openDevicePage(main, fs, QStringLiteral("QV3 (de)"));
        QVERIFY(page);
        QVERIFY(settle(QStringLiteral("QV3 (de)")));
        auto *tabView = findItem(page, QStringLiteral("tabView"));
        QVERIFY(tabView);
        QQuickItem *diagnostics = nullptr;
        for (int i = 0; i < tabView->property("count").toInt() && !diagnostics; ++i) {
            QQuickItem *tab = tabAt(tabView, i);
            if (tab && tab->property("title").toString() == QLatin1String("Diagnose")) {
                tabView->setProperty("currentIndex", i);
                QTRY_VERIFY_WITH_TIMEOUT(tab->property("item").value<QQuickItem *>(), kPatienceMs);
                diagnostics = tab->property("item").value<QQuickItem *>();
            }
        }
        QVERIFY(diagnostics);
        QTRY_VERIFY_WITH_TIMEOUT(held, kPatienceMs);
        auto *box = main.window->findChild<QQuickItem *>(QStringLiteral("cmdClientDlg"));
        QVERIFY(box);
        QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), kPatienceMs);
        auto *status = box->findChild<QQuickItem *>(QStringLiteral("statusLabel"));
        auto *cancel = box->findChild<QQuickItem *>(QStringLiteral("cancelButton"));
        QVERIFY(status && cancel);
        QTRY_COMPARE_WITH_TIMEOUT(status->property("text").toString(), QStringLiteral("Diagnose wird abgerufen..."),
                                  kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QQuickTest::qIsPolishScheduled(status->parentItem()), kPatienceMs);
        const QRectF statusRect = status->mapRectToScene(QRectF(0, 0, status->width(), status->height()));
        const QRectF cancelRect = cancel->mapRectToScene(QRectF(0, 0, cancel->width(), cancel->height()));
        QVERIFY2(!statusRect.intersects(cancelRect), "the status lies over Cancel");
        inspect(main.window->contentItem(), QStringLiteral("QV3 (de) tab \"Diagnose\" retrieving diagnostics"));
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));

        fs.station.send(TFakeStation::etx("Diagnostics\r\n"));
        QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), kPatienceMs);
        emit main.t->ioClient()->disconnect();
        QTRY_VERIFY_WITH_TIMEOUT(!main.t->ioClient()->isConnected(), kPatienceMs);
    }
};

QUILLMAR_TEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
