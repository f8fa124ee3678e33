#pragma once

#include "tmrvsetup.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <limits>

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
// The channel is named by its number from the start (the page's selected channel, or the channel of a reading
// on the dashboard) and that number is carried through every step: it is looked up again in the working setup
// before each command (also after a setup send), and in the reference setup for the value command, never taken
// from a position that a deletion or the logger's own order of readings can change. A channel that is gone, or
// that has no manual entry, is refused with a message and nothing is sent.
//
// Each step is one command of the command client and starts the next from its result slot; nothing is queued.
// A command's error and timeout go to the page's own handlers (an error box), a cancel ends the exchange. A value
// that is no number, or a number outside the channel's range (valueRange), is refused with a message and nothing
// is sent; a number typed in the user's language or locale ("1,5") is sent written with "." ("1.5").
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

    // The values the exchange's channel takes: the bounds of its chart axis, the range the channel measures in
    // (a 10 bar sonde in metres 0 to 100). A value outside them would ruin the channel's scaling, so it is
    // refused; without a channel any number.
    struct Range
    {
        double low = -std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::max();
        bool contains(double value) const { return value >= low && value <= high; }
    };
    Range valueRange() const;
    // The refusal of a value outside the range, naming it; and what the value dialog shows for one.
    static QString outsideRangeText(const Range &range);
    static QString rangeHintText(const Range &range);

signals:
    void promptForEnterManualValue(QString value);

public slots:
    // The selected channel of the page (its measurementIndex in the working setup).
    void checkEnterManualValue();
    // The channel with this number (the dashboard's reading).
    void checkEnterChannelValue(const QString &channel);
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
    // The channel of the exchange in the setup; null when no channel carries its number.
    const TMrvChannel *channelIn(const TMrvSetup &setup) const;
    // Tells the user that the exchange's channel is no longer in the setup; nothing further is sent.
    void refuseGoneChannel();
    void send(const QString &command, const QString &statusText, const char *completeSlot);
    void dropReceivers();
    void showRetrievalError();

    QPointer<TDeviceView> m_page;
    TMrv *m_station = nullptr;
    std::function<void()> m_fetchSetup;
    QMetaObject::Connection m_sendSetupConnection;
    QString m_channel; // the number of the channel of the exchange that runs
};
