/*
 * Presents the station's list of script functions as rows for a table. The model keeps its own row
 * count beside the station's list, and resync() moves that count with the insert and remove
 * notices a view needs. Selecting the Scripts tab leads through onSetupChanged() and
 * onVersionChanged() to resync() and then announces the rows as changed; selecting another tab
 * drops the connections that repeat this on later changes. listSize() and record() are virtual, so
 * a subclass can show another list by the same steps.
 */
#include "tqv3scriptfunctionslistmodel.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tnondefaultsscriptstation.h"
#include "tpagelookup.h"
#include "tscriptfunctioninfo.h"
#include "ttabmgr.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// The kinds of function a station script declares, as the script names them; the list shows them in the user's
// language (a kind the program does not know shows as the script names it).
[[maybe_unused]] constexpr const char *kFunctionKinds[] = {
    QT_TRANSLATE_NOOP("TQV3ScriptFunctionsListModel", "Measurement"),
    QT_TRANSLATE_NOOP("TQV3ScriptFunctionsListModel", "Task"),
    QT_TRANSLATE_NOOP("TQV3ScriptFunctionsListModel", "TxFormat"),
};

} // namespace

TQV3ScriptFunctionsListModel::TQV3ScriptFunctionsListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_deviceView(qobject_cast<TDeviceView *>(TPageLookup::deviceView(parent)))
{
    if (m_deviceView)
        connect(m_deviceView, &TDeviceView::tabSelected, this, &TQV3ScriptFunctionsListModel::onTabSelected);
    if (TAppContext *context = TAppContext::instance())
        m_station = dynamic_cast<TNonDefaultsScriptStation *>(context->station());
    // Set without row notices, as no view can be attached yet. A subclass with another list has to
    // set the count again in its own constructor, because a virtual call made here would not reach
    // its override.
    m_rowCount = m_station ? m_station->scriptFunctions.size() : 0;
    // The tab's document is made when the tab is first shown, perhaps after the page announced the selection:
    // being made counts as being selected.
    QTimer::singleShot(0, this, [this] {
        // If the tab's signal came first, m_tabConnected is set and the refresh is not repeated. A
        // page without a Scripts tab gives -1, which onTabSelected() treats like any other tab.
        if (!m_tabConnected && m_deviceView)
            onTabSelected(scriptsTabIndex(m_deviceView));
    });
}

TQV3ScriptFunctionsListModel::~TQV3ScriptFunctionsListModel() = default;

QString TQV3ScriptFunctionsListModel::scriptsTabTitle()
{
    return QCoreApplication::translate("TQV3Scripts", "Scripts");
}

bool TQV3ScriptFunctionsListModel::isScriptsTab(TDeviceView *page, int idx)
{
    if (!page || !page->tabMgr() || idx < 0 || idx >= page->tabMgr()->count())
        return false;
    // Tabs are recognised by their displayed, translated title. The form with the extra
    // abbreviation text is a translation entry of its own, so it has to be compared separately.
    const QString title = page->tabMgr()->title(idx);
    // The device page names the tab in its own translation context.
    return title == scriptsTabTitle() || title == QCoreApplication::translate("TQV3DeviceView", "Scripts")
           || title
                  == QCoreApplication::translate("TQV3DeviceView", "Scripts", "Abbreviation for Scripts Setup tab");
}

int TQV3ScriptFunctionsListModel::scriptsTabIndex(TDeviceView *page)
{
    const int count = page && page->tabMgr() ? page->tabMgr()->count() : 0;
    for (int i = 0; i < count; ++i) {
        if (isScriptsTab(page, i))
            return i;
    }
    return -1;
}

int TQV3ScriptFunctionsListModel::listSize() const
{
    return m_station ? m_station->scriptFunctions.size() : 0;
}

bool TQV3ScriptFunctionsListModel::record(int index, TScriptFunctionInfo &out) const
{
    return m_station && m_station->getScriptFunction(index, out);
}

int TQV3ScriptFunctionsListModel::rowCount(const QModelIndex &parent) const
{
    // Rows exist only below the invalid root index; a count under a valid parent would make the
    // list look like a tree.
    return parent.isValid() ? 0 : m_rowCount;
}

QVariant TQV3ScriptFunctionsListModel::data(const QModelIndex &index, int role) const
{
    TScriptFunctionInfo info;
    // Between two refreshes the station's list can differ in length from m_rowCount, so passing
    // the range test is not enough and the result of record() is checked too.
    if (index.row() < 0 || index.row() >= m_rowCount || !record(index.row(), info))
        return QString();
    switch (role) {
    case IsUsedRole:
        // The mark is derived from the same text that UsageRole returns, so the two columns agree:
        // no usage, no mark.
        return m_station->getScriptFunctionUsage(info.name, info.type).isEmpty() ? QString() : QStringLiteral("o");
    case NameRole:
        return info.declaration;
    case TypeRole:
        return QCoreApplication::translate("TQV3ScriptFunctionsListModel", info.type.toUtf8().constData());
    case UsageRole:
        return m_station->getScriptFunctionUsage(info.name, info.type);
    default:
        return QString();
    }
}

QHash<int, QByteArray> TQV3ScriptFunctionsListModel::roleNames() const
{
    return {{IsUsedRole, "isUsed"}, {NameRole, "name"}, {TypeRole, "type"}, {UsageRole, "usage"}};
}

QString TQV3ScriptFunctionsListModel::getName(int idx) const
{
    // For an idx outside the rows index() returns an invalid index with row -1, and data() answers
    // with an empty string.
    return data(index(idx), NameRole).toString();
}

void TQV3ScriptFunctionsListModel::onTabSelected(int idx)
{
    if (isScriptsTab(m_deviceView, idx)) {
        // Done on each selection, even when already connected, because changes made while another
        // tab was open were not followed.
        onSetupChanged(false);
        if (!m_tabConnected && m_deviceView) {
            m_setupConnection = connect(m_deviceView, &TDeviceView::setupChanged, this,
                                        qOverload<bool>(&TQV3ScriptFunctionsListModel::onSetupChanged));
            m_versionConnection = connect(m_deviceView, &TDeviceView::versionChanged, this,
                                          &TQV3ScriptFunctionsListModel::onVersionChanged);
            m_tabConnected = true;
        }
        return;
    }
    if (m_tabConnected) {
        // Only these two stored connections are cut. The one to tabSelected stays, as without it
        // the model would not notice the tab being selected again.
        disconnect(m_setupConnection);
        disconnect(m_versionConnection);
        m_tabConnected = false;
    }
}

void TQV3ScriptFunctionsListModel::onSetupChanged(bool bMeta)
{
    Q_UNUSED(bMeta)
    onVersionChanged();
    // The call above has already settled the row count, so the range ends at the new last row. The
    // notice is needed even when the count is unchanged, since names and usage may differ; with no
    // rows there is no valid index to pass.
    if (m_rowCount > 0)
        emit dataChanged(index(0), index(m_rowCount - 1));
}

void TQV3ScriptFunctionsListModel::onVersionChanged()
{
    // Follows the size only; the notice that contents changed comes from onSetupChanged().
    resync(listSize());
}

void TQV3ScriptFunctionsListModel::resync(int size)
{
    if (size == m_rowCount)
        return;
    // Going from 3 rows to 5 inserts rows 3 to 4, and going from 5 to 3 removes rows 3 to 4.
    // m_rowCount has to change between the begin and end calls, where a view expects it. The rows
    // that remain are not announced here, even if the function taken out stood at the top of the
    // list.
    if (size > m_rowCount) {
        beginInsertRows(QModelIndex(), m_rowCount, size - 1);
        m_rowCount = size;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), size, m_rowCount - 1);
        m_rowCount = size;
        endRemoveRows();
    }
    emit countChanged();
}
