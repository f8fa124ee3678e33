#pragma once

#include <QAbstractListModel>
#include <QMetaObject>
#include <QPointer>

class TDeviceView;
class TNonDefaultsScriptStation;
class TScriptFunctionInfo;

// The functions found in the current station's script, one row per record of the station's list, for the table
// "Functions Available:" of the Scripts tab. Rows are read from the station at each data() call; the row count
// follows the station's list at each refresh. The model follows the device page's setup and version signals
// only while the Scripts tab is selected (exactly one connection to each, however often the tab is selected);
// each selection of that tab refreshes all rows. Main thread only.
class TQV3ScriptFunctionsListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { IsUsedRole = Qt::UserRole + 1, NameRole, TypeRole, UsageRole };

    explicit TQV3ScriptFunctionsListModel(QObject *parent = nullptr);
    ~TQV3ScriptFunctionsListModel() override;

    int count() const { return m_rowCount; }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString getName(int idx) const;

    // Whether tab idx of page is the Scripts tab (its title, or short title, "Scripts").
    static bool isScriptsTab(TDeviceView *page, int idx);
    static QString scriptsTabTitle();
    // The index of the page's Scripts tab; -1 when it has none.
    static int scriptsTabIndex(TDeviceView *page);

signals:
    void countChanged();

public slots:
    void onTabSelected(int idx);
    void onSetupChanged(bool bMeta);
    void onSetupChanged() { onSetupChanged(false); }
    virtual void onVersionChanged();

protected:
    // The list this model shows; its size after the station's lists were brought up to date.
    virtual int listSize() const;
    virtual bool record(int index, TScriptFunctionInfo &out) const;
    // Brings the row count to size, inserting or removing rows at the end; countChanged when it changed.
    void resync(int size);

    QPointer<TDeviceView> m_deviceView;
    TNonDefaultsScriptStation *m_station = nullptr;
    int m_rowCount = 0;

private:
    QMetaObject::Connection m_setupConnection;
    QMetaObject::Connection m_versionConnection;
    bool m_tabConnected = false;
};
