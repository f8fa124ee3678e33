#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class TCmdClient;
class TDeviceView;
class TMrv;

// A channel value entered or calibrated by hand on an MRV logger, run for the MRV device page: make sure the
// logger holds the program's setup (sending it after a question), start the logger's observer for the channel,
// offer its current value for editing (promptForEnterManualValue; the page's value dialog answers with
// initiateEnterManualValue), send the new value ("!observer entry" or, for a channel that calibrates its
// measured value, "!observer adjust"), read the channel again and fetch the logger's setup, which the
// adjustment may have changed.
//
// The channel is the page's measurementIndex. Each step is one command of the command client and starts the
// next from its result slot; nothing is queued. A command's error and timeout go to the page's own handlers
// (an error box), a cancel ends the exchange. A value that is no number is refused with a message and nothing
// is sent; a number typed in the user's locale ("1,5") is sent written with "." ("1.5").
//
// The page and the station are not owned; the page owns this object. The command client is the page's (found by
// name while the page has none). fetchSetup is the
// page's get-setup that adopts the received setup without a question. Main thread.
class TMrvManualEntry : public QObject
{
    Q_OBJECT

public:
    TMrvManualEntry(TDeviceView *page, TMrv *station, std::function<void()> fetchSetup);

    // The commands of the steps, for a channel number and a value text.
    static QString startObserverCommand(const QString &channel);
    static QString enterValueCommand(const QString &channel, const QString &value, bool calibrate);

signals:
    void promptForEnterManualValue(QString value);

public slots:
    void checkEnterManualValue();
    void sendSetupAndCalibrate();
    void onSendSetupForCalibrateComplete(bool success);
    void startObserverAndEnterManualValue();
    void onStartObserverComplete(QString result);
    void initiateEnterManualValue(QString value);
    void onEnterManualValueComplete(QString result);
    void initiateInstantaneousMeasurement();
    void onInstantaneousMeasurementComplete(QString result);
    void onCommandError(QString result);
    void onCommandTimeout(QString result);
    void onCommandCancel();

private:
    TCmdClient *client() const;
    int index() const;
    // The channel number of the selected channel of the working or the reference setup; empty when the
    // channel or its channel module is missing.
    QString channelNumber(bool reference) const;
    void send(const QString &command, const QString &statusText, const char *completeSlot);
    void dropReceivers();
    void showRetrievalError();

    QPointer<TDeviceView> m_page;
    TMrv *m_station = nullptr;
    std::function<void()> m_fetchSetup;
    QMetaObject::Connection m_sendSetupConnection;
};
