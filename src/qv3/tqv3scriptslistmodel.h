#pragma once

#include <QAbstractListModel>
#include <QPointer>

class TDeviceView;
class TNonDefaultsScriptStation;

// One row per script task S1..S8 of the current station's setup, for the task list of the Scripts tab. Keeps no
// copy: every data() call reads the current station's setup store, so a row shows the values as they stand.
// Follows the device page ("deviceView") for its whole life: every setup change refreshes all rows and
// announces countEnabled again; a version change brings the row count to the station's task count.
// Main thread only.
class TQV3ScriptsListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int countEnabled READ countEnabled NOTIFY countEnabledChanged)

public:
    enum Roles { MonikerRole = Qt::UserRole + 1, ActiveRole, LabelRole, IconSourceRole, TriggerRole,
                 ScriptFunctionRole };

    explicit TQV3ScriptsListModel(QObject *parent = nullptr);
    ~TQV3ScriptsListModel() override;

    int count() const { return m_rowCount; }
    int countEnabled() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countEnabledChanged();

public slots:
    void onSetupChanged(bool bMeta);
    void onSetupChanged() { onSetupChanged(false); }
    void onVersionChanged();

private:
    TNonDefaultsScriptStation *station() const;

    QPointer<TDeviceView> m_deviceView;
    int m_rowCount = 0;
};
