/*
 * Keeps the status messages as a flat list of rows and wraps each change in the begin and end
 * calls that attached views need to stay in step.
 */
#include "tmrvsetupstatuslistmodel.h"

TMrvSetupStatusListModel::TMrvSetupStatusListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TMrvSetupStatusListModel::setErrorsAndWarnings(const QStringList &errors, const QStringList &warnings)
{
    // beginRemoveRows needs a last row no smaller than the first; an empty list would pass 0 and
    // -1.
    if (!m_items.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_items.size() - 1);
        m_items.clear();
        endRemoveRows();
    }
    for (const QString &error : errors)
        append(true, error);
    for (const QString &warning : warnings)
        append(false, warning);
}

void TMrvSetupStatusListModel::append(bool isError, const QString &text)
{
    // The size before the append is the index of the new row, which beginInsertRows must announce
    // before m_items changes.
    const int row = m_items.size();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(TMrvSetupStatusItem{isError, text});
    endInsertRows();
}

int TMrvSetupStatusListModel::rowCount(const QModelIndex &parent) const
{
    // Rows hang under the invalid root index only; a row has no children of its own.
    return parent.isValid() ? 0 : m_items.size();
}

int TMrvSetupStatusListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant TMrvSetupStatusListModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // An invalid index has row -1 and ends here too.
    if (row < 0 || row >= m_items.size())
        return QVariant();
    const TMrvSetupStatusItem &item = m_items.at(row);
    switch (role) {
    case IconSourceRole:
        return item.isError ? QStringLiteral("qrc:/Images/ErrorIcon.png") : QStringLiteral("qrc:/Images/WarningIcon.png");
    case ItemTextRole:
        return item.text;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TMrvSetupStatusListModel::roleNames() const
{
    // QML delegates read the rows by these names, so a renamed one has to change there as well.
    return {{IconSourceRole, "iconSource"}, {ItemTextRole, "itemText"}};
}
