#include "tmrvactionlistmodel.h"

#include "tmrvactionlistobject.h"

#include <QQmlEngine>

TMrvActionListModel::TMrvActionListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // get(), append() and insert() hand row objects to and from QML, which needs the pointer type registered.
    qRegisterMetaType<TMrvActionListObject *>();
}

int TMrvActionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

// Views and QML ask about the invalid index and about rows just removed as a matter of course: such an index
// has no data, and no warning is printed for it each time.
bool TMrvActionListModel::isRow(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && !index.parent().isValid() && index.column() == 0
        && index.row() >= 0 && index.row() < m_rows.size();
}

QVariant TMrvActionListModel::data(const QModelIndex &index, int role) const
{
    if (!isRow(index))
        return QVariant();
    const TMrvActionListObject *row = m_rows.at(index.row());
    if (role == NameRole)
        return row->name();
    if (role == IsCheckedRole)
        return row->isChecked();
    return QVariant();
}

bool TMrvActionListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != IsCheckedRole || !isRow(index))
        return false;
    TMrvActionListObject *row = m_rows.at(index.row());
    const bool changed = row->isChecked() != value.toBool();
    row->setIsChecked(value.toBool()); // a change is announced by the row itself (rowObjectChanged)
    if (!changed)
        emit dataChanged(index, index, {IsCheckedRole});
    return true;
}

Qt::ItemFlags TMrvActionListModel::flags(const QModelIndex &index) const
{
    if (!isRow(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable;
}

QHash<int, QByteArray> TMrvActionListModel::roleNames() const
{
    return {{NameRole, "name"}, {IsCheckedRole, "isChecked"}};
}

void TMrvActionListModel::append(TMrvActionListObject *o)
{
    if (!o)
        return;
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append(o);
    watch(o);
    endInsertRows();
    emit countChanged(m_rows.size());
}

void TMrvActionListModel::insert(TMrvActionListObject *o, int i)
{
    if (!o || i < 0 || i > m_rows.size())
        return;
    beginInsertRows(QModelIndex(), i, i);
    m_rows.insert(i, o);
    watch(o);
    emit countChanged(m_rows.size());
    endInsertRows();
}

TMrvActionListObject *TMrvActionListModel::get(int i) const
{
    if (i < 0 || i >= m_rows.size())
        return nullptr;
    return m_rows.at(i);
}

bool TMrvActionListModel::removeAt(int i)
{
    if (i < 0 || i >= m_rows.size())
        return false;
    beginRemoveRows(QModelIndex(), i, i);
    unwatch(m_rows.takeAt(i));
    endRemoveRows();
    emit countChanged(m_rows.size());
    return true;
}

bool TMrvActionListModel::move(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_rows.size() || to >= m_rows.size())
        return false;
    TMrvActionListObject *o = m_rows.at(from);
    beginRemoveRows(QModelIndex(), from, from);
    m_rows.removeAt(from);
    endRemoveRows();
    beginInsertRows(QModelIndex(), to, to);
    m_rows.insert(to, o);
    endInsertRows();
    return true;
}

void TMrvActionListModel::clear()
{
    if (m_rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
    for (TMrvActionListObject *o : qAsConst(m_rows))
        unwatch(o);
    m_rows.clear();
    endRemoveRows();
}

void TMrvActionListModel::watch(TMrvActionListObject *o)
{
    // The rows belong to the dialog that made them; QML must never collect one it was handed by get().
    QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
    connect(o, &TMrvActionListObject::isCheckedChanged, this, &TMrvActionListModel::rowObjectChanged);
    connect(o, &TMrvActionListObject::nameChanged, this, &TMrvActionListModel::rowObjectChanged);
}

void TMrvActionListModel::unwatch(TMrvActionListObject *o)
{
    disconnect(o, nullptr, this, nullptr);
}

void TMrvActionListModel::rowObjectChanged()
{
    auto *o = qobject_cast<TMrvActionListObject *>(sender());
    // A row object may stand in the list more than once (a member named twice in a group).
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i) == o)
            emit dataChanged(index(i), index(i));
    }
}
