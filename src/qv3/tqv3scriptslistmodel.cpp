/*
 * Builds the task list's rows from setup keys, row n reading those that begin with "S" and n + 1.
 * The station is looked up anew on each call, but the row count is held in m_rowCount, set at
 * construction and changed only in onVersionChanged, where the view is told of added or removed
 * rows. Setup changes refresh values and leave the count alone.
 */
#include "tqv3scriptslistmodel.h"

#include "tappcontext.h"
#include "tdeviceview.h"
#include "tnondefaultsscriptstation.h"
#include "tpagelookup.h"

TQV3ScriptsListModel::TQV3ScriptsListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_deviceView(qobject_cast<TDeviceView *>(TPageLookup::deviceView(parent)))
{
    // Without a device page nothing is connected, and the row count stays as the constructor sets
    // it.
    if (m_deviceView) {
        connect(m_deviceView, &TDeviceView::setupChanged, this,
                qOverload<bool>(&TQV3ScriptsListModel::onSetupChanged));
        connect(m_deviceView, &TDeviceView::versionChanged, this, &TQV3ScriptsListModel::onVersionChanged);
    }
    if (TNonDefaultsScriptStation *s = station())
        m_rowCount = s->getScriptTaskCount();
}

TQV3ScriptsListModel::~TQV3ScriptsListModel() = default;

TNonDefaultsScriptStation *TQV3ScriptsListModel::station() const
{
    TAppContext *context = TAppContext::instance();
    // A station of another kind casts to null, which callers treat like no station.
    return context ? dynamic_cast<TNonDefaultsScriptStation *>(context->station()) : nullptr;
}

int TQV3ScriptsListModel::countEnabled() const
{
    TNonDefaultsScriptStation *s = station();
    return s ? s->getActiveScriptTaskCount() : 0;
}

int TQV3ScriptsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

QVariant TQV3ScriptsListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    TNonDefaultsScriptStation *s = station();
    // The held count can outlast the station it came from, so both are checked.
    if (!s || row < 0 || row >= m_rowCount)
        return QString();
    // The trailing blank lets key names be appended directly: row 0 gives "S1 ", then "S1 ACTIVE".
    const QString p = QStringLiteral("S%1 ").arg(row + 1);
    switch (role) {
    case MonikerRole:
        return p.trimmed();
    case ActiveRole:
        return s->setup->value(p + QLatin1String("ACTIVE")).toUpper() == QLatin1String("ON");
    case LabelRole:
        return s->setup->value(p + QLatin1String("LABEL"));
    case IconSourceRole:
        return QStringLiteral("qrc:///Images/PythonIcon2.png");
    case TriggerRole: {
        const QString trigger = s->setup->value(p + QLatin1String("TRIGGER"));
        // A scheduled task shows its interval, such as "01:00:00", instead of the word.
        if (trigger.toUpper() == QLatin1String("SCHEDULED"))
            return s->setup->value(p + QLatin1String("SCHEDULED INTERVAL"));
        return trigger;
    }
    case ScriptFunctionRole:
        return s->setup->value(p + QLatin1String("SCRIPT FUNCTION"));
    default:
        return QString();
    }
}

QHash<int, QByteArray> TQV3ScriptsListModel::roleNames() const
{
    return {{MonikerRole, "moniker"}, {ActiveRole, "active"}, {LabelRole, "label"},
            {IconSourceRole, "iconSource"}, {TriggerRole, "trigger"}, {ScriptFunctionRole, "scriptFunction"}};
}

void TQV3ScriptsListModel::onSetupChanged(bool bMeta)
{
    Q_UNUSED(bMeta)
    if (m_rowCount > 0)
        emit dataChanged(index(0), index(m_rowCount - 1));
    emit countEnabledChanged();
}

void TQV3ScriptsListModel::onVersionChanged()
{
    TNonDefaultsScriptStation *s = station();
    const int n = s ? s->getScriptTaskCount() : 0;
    if (n > m_rowCount) {
        // Both ends are inclusive: growing from 4 to 8 inserts rows 4 to 7. The count must change
        // between the begin and end calls.
        beginInsertRows(QModelIndex(), m_rowCount, n - 1);
        m_rowCount = n;
        endInsertRows();
    } else if (n < m_rowCount) {
        beginRemoveRows(QModelIndex(), n, m_rowCount - 1);
        m_rowCount = n;
        endRemoveRows();
    }
}
