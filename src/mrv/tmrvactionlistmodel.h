#pragma once

#include <QAbstractListModel>
#include <QList>

class TMrvActionListObject;

// The group members list of the action management dialog: one row object per action, ticked when the action is
// a member of the selected group, in display order (ticked members first, in member order). The model does not
// own its rows: removing or clearing rows drops the pointers only (the dialog owns the row objects). A change of a
// row's name or tick, however made, is announced as a change of that row. Main thread only.
class TMrvActionListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { NameRole = Qt::UserRole + 1, IsCheckedRole };

    explicit TMrvActionListModel(QObject *parent = nullptr);

    int count() const { return m_rows.size(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // "name": the row's action name; "isChecked": its tick. Invalid for another role or row.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Only "isChecked" of an existing row can be set; true then.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void append(TMrvActionListObject *o);
    // Inserts at row i (0 to count); another row changes nothing.
    Q_INVOKABLE void insert(TMrvActionListObject *o, int i);
    // The row object, or null for a row out of range.
    Q_INVOKABLE TMrvActionListObject *get(int i) const;

    // Removes the row; false for a row out of range.
    bool removeAt(int i);
    // Moves the row from to row to (removal, then insertion); only when both rows exist and differ.
    bool move(int from, int to);
    // Drops every row (removal signals; the count is announced by the caller when it matters).
    void clear();

signals:
    void countChanged(int count);

private:
    bool isRow(const QModelIndex &index) const;
    void watch(TMrvActionListObject *o);
    void unwatch(TMrvActionListObject *o);
    void rowObjectChanged();

    QList<TMrvActionListObject *> m_rows;
};
