#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

// One message of the setup check: an error or a warning and its text.
struct TMrvSetupStatusItem
{
    bool isError = false;
    QString text;
};

// The rows of the setup status dialog: the errors first, then the warnings, each with its icon and text.
// setErrorsAndWarnings replaces every row. Main thread only.
class TMrvSetupStatusListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { IconSourceRole = Qt::UserRole + 1, ItemTextRole };

    explicit TMrvSetupStatusListModel(QObject *parent = nullptr);

    // Drops all rows in one removal, then appends each error and then each warning, one insertion a row.
    Q_INVOKABLE void setErrorsAndWarnings(const QStringList &errors, const QStringList &warnings);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // An empty value for a row outside the list or a role other than the two below.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void append(bool isError, const QString &text);

    QList<TMrvSetupStatusItem> m_items;
};
