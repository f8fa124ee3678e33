#pragma once

#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <functional>

class TCmdClient;
class TDeviceView;
class TQV3;
class TStation;

// The quick status of a connected QV3-family station (QV3QuickStatusDlg.qml): station clock, battery, and rows
// for errors, recording, measurements, TX1 and TX2, computed from what the program knows and then refreshed by
// one "!STATUS". Mode 0 is shown before a disconnect (accept disconnects, reject stays), mode 1 on demand.
//
// The status refresh runs on the dialog's own command client (the "cmdClient" among this item's descendants,
// declared by the dialog's own overlay), never on the main window's: without its own client the item sends
// nothing, nor while the station is still sending a log it was told to stop (the rows keep what is known). The station and the device page are the application context's when the item is made, not owned; the
// dialog is loaded for every showing and unloaded after. Main thread.
class TQV3QuickStatus : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY detailChanged)
    Q_PROPERTY(bool isAcceptButtonVisible READ isAcceptButtonVisible NOTIFY detailChanged)
    Q_PROPERTY(QString stationTime READ stationTime NOTIFY stationTimeChanged)
    Q_PROPERTY(QString batteryStatus READ batteryStatus NOTIFY detailChanged)
    Q_PROPERTY(QString errorsIcon READ errorsIcon NOTIFY detailChanged)
    Q_PROPERTY(QString errorsText READ errorsText NOTIFY detailChanged)
    Q_PROPERTY(QString recordingStatusIcon READ recordingStatusIcon NOTIFY detailChanged)
    Q_PROPERTY(QString recordingStatusText READ recordingStatusText NOTIFY detailChanged)
    Q_PROPERTY(QString measurementsStatusIcon READ measurementsStatusIcon NOTIFY detailChanged)
    Q_PROPERTY(QString measurementsStatusText READ measurementsStatusText NOTIFY detailChanged)
    Q_PROPERTY(QString tx1StatusIcon READ tx1StatusIcon NOTIFY detailChanged)
    Q_PROPERTY(QString tx1StatusText READ tx1StatusText NOTIFY detailChanged)
    Q_PROPERTY(QString tx2StatusIcon READ tx2StatusIcon NOTIFY detailChanged)
    Q_PROPERTY(QString tx2StatusText READ tx2StatusText NOTIFY detailChanged)
    Q_PROPERTY(bool autoShowQuickStatus READ autoShowQuickStatus WRITE setAutoShowQuickStatus NOTIFY detailChanged)
    // For the dialog: the device page (onCheckDisconnectAccepted/Rejected, inSync, syncIconSource).
    Q_PROPERTY(QObject *devicePage READ devicePage CONSTANT)

public:
    static constexpr int kStatusDelayMs = 10;
    static constexpr const char *kAutoShowKey = "AutoShowQuickStatus";

    explicit TQV3QuickStatus(QQuickItem *parent = nullptr);

    int mode() const { return m_mode; }
    void setMode(int mode);
    bool isAcceptButtonVisible() const { return m_mode == 0; }
    QString stationTime() const;
    QString batteryStatus() const;
    QString errorsIcon() const;
    QString errorsText() const;
    QString recordingStatusIcon() const;
    QString recordingStatusText() const;
    QString measurementsStatusIcon() const;
    QString measurementsStatusText() const;
    QString tx1StatusIcon() const;
    QString tx1StatusText() const;
    QString tx2StatusIcon() const;
    QString tx2StatusText() const;
    bool autoShowQuickStatus() const;
    void setAutoShowQuickStatus(bool show);
    QObject *devicePage() const;

    // Counts as updateStats() left them.
    int activeCount() const { return m_activeCount; }
    int tx1Count() const { return m_tx1Count; }
    int tx2Count() const { return m_tx2Count; }
    int loggedCount() const { return m_loggedCount; }
    bool tx1Enabled() const { return m_tx1Enabled; }
    bool tx2Enabled() const { return m_tx2Enabled; }

    // The current time as a UTC instant; tests set a fixed one.
    std::function<QDateTime()> currentUtc;

signals:
    void detailChanged();
    void stationTimeChanged();

public slots:
    void initializeView();
    void onCommandTimeout(QString result);
    void onCommandCancel();
    void onCommandError(QString result);
    void initiateGetStatus();
    void onGetStatusComplete(QString result);
    void updateStats();

private:
    static QString slotName(const QString &label);
    static QString slotStatusText(const QString &label, bool enabled);
    bool isKyrex2Type() const;
    bool setupReceived() const;
    QString stationValue(const QString &key) const;
    void failed(const QString &text);

    TQV3 *m_station = nullptr;
    QPointer<TDeviceView> m_deviceView;
    int m_mode = 0;
    int m_activeCount = 0;
    int m_tx1Count = 0;
    int m_tx2Count = 0;
    int m_loggedCount = 0;
    bool m_tx1Enabled = false;
    bool m_tx2Enabled = false;
    QString m_tx1Label;
    QString m_tx2Label;
    TStation *m_statusStation = nullptr;
    QPointer<TCmdClient> m_cmdClient;
};
