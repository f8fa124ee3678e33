#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

class TDeviceView;
class TStation;

// The QV3 dashboard (QV3Dashboard.qml, the first tab of the QV3 device page): a one-screen summary of the
// station's last status, the station rename and the jump to one measurement's series on the Data tab. It keeps
// no data of its own: every text is computed from the current station object and the current station record
// when QML reads it, and QML reads them again on statusChanged(), which follows every new status, transmission
// status, loaded setup and setup change of the device page.
//
// The device page (found by name when the dashboard is built) and the station (the application context's,
// taken then) are not owned; the dashboard only exists inside a device page, which outlives it. Main thread.
class TQV3Dashboard : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString stationName READ stationName NOTIFY statusChanged)
    Q_PROPERTY(QString stationNamePending READ stationNamePending NOTIFY statusChanged)
    Q_PROPERTY(QString stationType READ stationType NOTIFY statusChanged)
    Q_PROPERTY(QString stationTime READ stationTime NOTIFY statusChanged)
    Q_PROPERTY(QString recordingSince READ recordingSince NOTIFY statusChanged)
    Q_PROPERTY(QString measurementsEnabled READ measurementsEnabled NOTIFY statusChanged)
    Q_PROPERTY(QString alarmStatus READ alarmStatus NOTIFY statusChanged)
    Q_PROPERTY(QString batteryStatus READ batteryStatus NOTIFY statusChanged)
    Q_PROPERTY(QString batteryUnderLoadStatus READ batteryUnderLoadStatus NOTIFY statusChanged)
    Q_PROPERTY(QString transmitStatus READ transmitStatus NOTIFY statusChanged)
    Q_PROPERTY(QString errors READ errors NOTIFY statusChanged)
    Q_PROPERTY(QString measurementsStatus READ measurementsStatus NOTIFY statusChanged)
    // For the page document: the enabled count as a number (-1 unknown), drawn bold red at 0.
    Q_PROPERTY(int enabledCount READ enabledCount NOTIFY statusChanged)
    // For the page document: the device page whose slots the buttons call (refreshStatus, checkClearStatus, ...).
    Q_PROPERTY(QObject *devicePage READ devicePage CONSTANT)

public:
    // The longest station name a QV3-family station keeps.
    static constexpr int kMaxStationNameLength = 47;

    explicit TQV3Dashboard(QQuickItem *parent = nullptr);

    QString stationName() const;
    QString stationNamePending() const;
    QString stationType() const;
    QString stationTime() const;
    QString recordingSince() const;
    QString measurementsEnabled() const;
    QString alarmStatus() const;
    QString batteryStatus() const;
    QString batteryUnderLoadStatus() const;
    QString transmitStatus() const;
    QString errors() const;
    QString measurementsStatus() const;
    int enabledCount() const;
    QObject *devicePage() const;

    // Whether the station-name dialog would accept the name: not blank, at most 47 characters, none of
    // \ / : * ? " < > | . and the apostrophe.
    static bool isValidStationName(const QString &name);

signals:
    void statusChanged();

public slots:
    void onSetupChanged(bool bMeta = false);
    // Refuses a default name ("New Station" in any of its languages, any case), the exact name of another entry
    // of the stations list, and a name the station-name dialog would not take, with a warning; otherwise renames.
    void checkChangeStationName(QString s);
    virtual void changeStationName(QString s);
    // Asks the device page for the Data tab showing measurement idxSelectedGraph + 1 alone.
    void viewSeriesOnDataTab(int idxSelectedGraph);

protected:
    // The family's limits on a station name, and the warning that names them.
    virtual bool acceptsStationName(const QString &name) const { return isValidStationName(name); }
    virtual QString stationNameRules() const;
    // Not blank, at most maxLength characters, none of the forbidden ones.
    static bool fitsNameRules(const QString &name, int maxLength, const QString &forbidden);

    bool isConnected() const;
    // A default name ("New Station" in any of its languages, any case) or the exact name of another entry of
    // the stations list; the current entry's own name is free.
    static bool isNameTaken(const QString &name);

    QPointer<TDeviceView> m_deviceView;
    TStation *m_station = nullptr;
};
