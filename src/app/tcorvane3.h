#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

// What the desktop software is told about the current station.
struct TCorvane3StationInfo
{
    QString stationType;
    QString stationId;
    QString extraText1; // the three further texts are only emptied by this program
    QString extraText2;
    QString extraText3;
    QString updateFlag; // "true" or "false"
    QByteArray setup;
};

// Where sendSetup() takes the current station from. The owners of the station table model and of the MRV
// station install these; every function may be empty (treated as "nothing there").
struct TCorvane3Source
{
    // The current station's setup text; empty without a station.
    std::function<QByteArray()> currentSetup;
    // Type and name of the current record of the stations table.
    std::function<QString()> currentStationType;
    std::function<QString()> currentStationName;
    // The station number held in an MRV setup. Must only read: storing the setup anywhere as a side effect would
    // overwrite the current station's saved setup just because the desktop software asked for its number.
    std::function<QString(const QByteArray &setup)> mrvStationNumber;
};

// The link to the Corvane 3 desktop software (context property "corvane3"). On this platform the software is
// never present: not detected, nothing pending, no native event filtered, no signal emitted; pages behave as
// without it. Main thread only.
class TCorvane3 : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)

public:
    explicit TCorvane3(QObject *parent = nullptr);
    ~TCorvane3() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

    Q_INVOKABLE bool isDetected() const { return false; }
    Q_INVOKABLE void setConnectViewActive(bool active);
    Q_INVOKABLE void sendSetup(bool flag);

    bool pending() const { return m_pending; }
    // Clears a waiting request and logs "CV3 pending cleared".
    Q_INVOKABLE void clearPending();

    const TCorvane3StationInfo &stationInfo() const { return m_info; }
    QByteArray setup() const { return m_info.setup; }

    // The source in use starts as defaultSource(): the application's current station and the stations model's
    // current record. setSource replaces it (tests; the MRV family adds its station-number reader).
    static void setSource(const TCorvane3Source &source);
    static TCorvane3Source defaultSource();

signals:
    void changeStationType(const QString &type);
    void workOffline();
    void pendingChanged();

private:
    bool m_pending = false;
    TCorvane3StationInfo m_info;
};
