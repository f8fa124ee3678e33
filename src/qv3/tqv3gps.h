#pragma once

#include "tgpssatsignal.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>

class TCmdClient;
class TDeviceView;
class TStation;

// The GPS tab of the QV3 device page (QV3GPS.qml): the station's answer to "!STATUS GPS" as text, one C/N0 bar
// per satellite in view (drawn by the document from getSatId/getSatCNo), the GPS time synchronisation
// "!GPS SYNC" and the setup key "LOCAL TIME OFFSET" in minutes.
//
// The station, the device page and the main window's command client are found when the page is built and not
// owned. Commands follow the command client's four-result contract; every result slot drops this page's
// receivers first, so a later command of another page never reaches it. After "!GPS SYNC" the command dialog
// stays up 1500 ms until the status is read again; a page that goes away meanwhile takes the dialog down.
// Main thread.
class TQv3Gps : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString localTimeOffset READ localTimeOffset WRITE setLocalTimeOffset NOTIFY detailChanged)
    Q_PROPERTY(QString gpsStatus READ gpsStatus WRITE setGpsStatus NOTIFY detailChanged)
    Q_PROPERTY(int satsInView READ satsInView NOTIFY detailChanged)

public:
    static constexpr int kActivateDelayMs = 100;
    static constexpr int kRefreshAfterSyncMs = 1500;
    static constexpr int kMaxOffsetMinutes = 1440;

    explicit TQv3Gps(QQuickItem *parent = nullptr);
    ~TQv3Gps() override;

    QString localTimeOffset() const;
    // Reads the text as whole minutes (not a number: 0), clamps to -1440..1440 and stores it as a setup value.
    void setLocalTimeOffset(const QString &text);
    QString gpsStatus() const { return m_gpsStatus; }
    void setGpsStatus(const QString &text);
    int satsInView() const { return int(m_satellites.size()); }

    Q_INVOKABLE int getSatId(int idx) const;
    Q_INVOKABLE int getSatCNo(int idx) const;

    // The satellites of a "!STATUS GPS" reply, from the line after "Signal Quality (SatID/Signal CNo): " (up to
    // " at " when that follows), as blank-separated "id/cno" pairs. Sets wellFormed false when the marker is
    // there but a piece was no pair (or there was none); true otherwise.
    static QList<TGpsSatSignal> parseSignalQuality(const QString &reply, bool *wellFormed = nullptr,
                                                   QString *pairText = nullptr);

signals:
    void detailChanged();
    void setupChanged(bool bMeta = false);

public slots:
    void onActivated();
    void onUpdateCurrentView();
    void onRefreshStatus();
    void onRefreshStatusComplete(QString result);
    void onStartGpsSync();
    void onSyncGpsComplete(QString result);
    void onCommandError(QString result);
    void onCommandTimeout(QString result);
    void onCommandCancel();

protected:
    void componentComplete() override;

private:
    bool isLinkUp() const;
    void send(const QString &command, const QString &statusText, const char *completeSlot);
    void releaseReceivers();

    TStation *m_station = nullptr;
    QPointer<TDeviceView> m_deviceView;
    QPointer<TCmdClient> m_cmdClient;
    QString m_gpsStatus;
    QList<TGpsSatSignal> m_satellites;
    QTimer m_refreshAfterSync;
};
