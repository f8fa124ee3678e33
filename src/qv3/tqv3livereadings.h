#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class TCmdClient;
class TDeviceView;
class TQV3;

// The live commands of the QV3 measurement page for the measurement it shows (n = the device page's
// measurementIndex + 1): Refresh reads the next-reading time ("!M<n> NEXT") and the last reading
// ("!M<n> LAST"); Measure forces a reading ("!M<n> MEAS", 65000 ms); Calibrate takes the reading the user
// expects, has the station adjust the offset ("!M<n> = <value>", 300000 ms), reads the offset back
// ("!M<n> Offset") as a value the station already holds, and measures again; Live Poll asks first when the
// page is out of sync. The measurement editor owns one and forwards its signals to the page.
//
// A calibration stores an offset only after the station accepted the value and answered the offset read with
// a number; a refusal (TQV3::isErrorReply) at either step is shown as an error and stores nothing. Only a
// number is sent as a calibration value. A setup send started here is awaited through one connection to the
// device page's sendSetupComplete, dropped when it reports; when the user declines the send in the device page
// (its sendSetupDeclined, where the page has it), or starts a Refresh, whatever waited for the send is over.
//
// Partners are found when the object is made: the current station from the application context, the device
// page and the command client by name (TPageLookup). Main thread only.
class TQV3LiveReadings : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMeasureTimeoutMs = 65000;
    static constexpr int kCalibrateTimeoutMs = 300000;

    explicit TQV3LiveReadings(QObject *parent = nullptr);
    ~TQV3LiveReadings() override;

    bool forceAfterSetupSend() const { return m_forceAfterSetupSend; }
    bool calibrating() const { return m_calibrating; }
    bool readingOffset() const { return m_readingOffset; }
    // A calibration value: a finite number in the C or the current locale's form (TNumberInput), nothing else.
    static bool isCalibrationValue(const QString &text);

signals:
    void detailChanged();
    void promptForCalibrationValue();
    void doLivePoll();

public slots:
    void initiateRefresh();
    void onRefreshNextTimeComplete(QString result);
    void initiateRefreshLastReading();
    void onRefreshLastReadingComplete(QString result);
    void onRefreshError(QString result);
    void onRefreshTimeout(QString result);
    void onRefreshCancel();
    void checkSendSetupAndForceReading();
    void sendSetupAndForceReading();
    void initiateForceReading();
    void onForceReadingComplete(QString result);
    void onForceReadingError(QString result);
    void onForceReadingTimeout(QString result);
    void onForceReadingCancel();
    void checkSetupSyncAndCalibrate();
    void sendSetupAndCalibrate();
    void initiateRefreshAndCalibration();
    void initiateCalibration(QString value);
    void onCalibrationComplete(QString result);
    void onCalibrationError(QString result);
    void onCalibrationTimeout(QString result);
    void onCalibrationCancel();
    void checkDoLivePoll();
    void onSendSetupComplete(bool success);
    void onSendSetupDeclined();

private:
    int number() const;
    void send(const QString &command, const QString &status, const char *completeSlot, const char *errorSlot,
              const char *timeoutSlot, const char *cancelSlot, int timeoutMs);
    void sendRefresh(const QString &command, const QString &status, const char *completeSlot);
    void disconnectReceivers();
    void awaitSetupSend();
    void stopAwaitingSetupSend();
    void endCalibration();
    void showError(const QString &text);

    TQV3 *m_station = nullptr;
    QPointer<TDeviceView> m_deviceView;
    QPointer<TCmdClient> m_cmdClient;
    bool m_forceAfterSetupSend = false;
    bool m_calibrating = false;
    bool m_readingOffset = false;
    QMetaObject::Connection m_sendConnection;
    QMetaObject::Connection m_declineConnection;
};
