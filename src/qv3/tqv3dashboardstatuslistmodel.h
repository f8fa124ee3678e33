#pragma once

#include <QAbstractListModel>
#include <QPointer>

class TDeviceView;
class TStation;

// The common part of the dashboard's transmission and script-task rows: a model that keeps its own copy of one
// of the station's status lists and replaces it as a whole on each refresh, so the rows never change between two
// refreshes even when the station object parses a new reply in between. A subclass names the list (takeCopy,
// copyCount) and its roles. The device page is found at construction (not owned); the station is asked of the
// application context at construction and again at every refresh. Main thread.
class TQV3DashboardStatusListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int count() const { return m_rows; }

signals:
    void countChanged();

public slots:
    void onStatusChanged();

protected:
    explicit TQV3DashboardStatusListModel(QObject *parent);

    // Replaces the copy with the station's current list (an empty list when there is no station).
    virtual void takeCopy(TStation *station) = 0;
    virtual int copyCount() const = 0;
    static TStation *currentStation();
    // The first copy, from the subclass's constructor.
    void takeFirstCopy();

    QPointer<TDeviceView> m_deviceView;

private:
    // The rows the views were told of: between a removal and the next insertion the copy is replaced, and the
    // views must never see its new size before the insertion is announced.
    int m_rows = 0;
};
