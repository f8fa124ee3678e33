#pragma once

#include "tqv3dashboard.h"

class TMrv;

// The MRV dashboard (MRVDashboard.qml, the first tab of the MRV device page): the QV3 dashboard's summary of the
// station's last status, rename and jump to the Data tab, over the current MRV station (TMrv). Connected, the
// texts come from what the logger reported (its status, transmission records and current readings); offline,
// from the working setup. Every text is computed when QML reads it and read again on statusChanged(), which
// follows every status, loaded setup, setup change, rename, new current data and link change of the device page.
//
// It also starts a channel's manual entry or calibration on the device page. It sends no command itself.
// The device page and the station are not owned (see TQV3Dashboard). Main thread.
class TMrvDashboard : public TQV3Dashboard
{
    Q_OBJECT
    // Replace the QV3 dashboard's texts of the same names.
    Q_PROPERTY(QString stationNamePending READ stationNamePending NOTIFY statusChanged)
    Q_PROPERTY(QString measurementsEnabled READ measurementsEnabled NOTIFY statusChanged)
    Q_PROPERTY(QString batteryStatus READ batteryStatus NOTIFY statusChanged)
    Q_PROPERTY(QString transmitStatus READ transmitStatus NOTIFY statusChanged)
    Q_PROPERTY(QString measurementsStatus READ measurementsStatus NOTIFY statusChanged)
    Q_PROPERTY(QString stationId READ stationId NOTIFY statusChanged)
    Q_PROPERTY(QString batteryWarning READ batteryWarning NOTIFY statusChanged)

public:
    // The longest station name the MRV logger keeps.
    static constexpr int kMaxStationNameLength = 40;
    // The logger keeps this many IP transmissions at most.
    static constexpr int kMaxTransmissions = 2;

    explicit TMrvDashboard(QQuickItem *parent = nullptr);

    QString stationNamePending() const;
    QString measurementsEnabled() const;
    QString batteryStatus() const;
    QString transmitStatus() const;
    QString measurementsStatus() const;
    QString stationId() const;
    QString batteryWarning() const;

    // Whether the logger can take the name: not blank, at most 40 characters, on one line, none of
    // \ / : * ? " < > | & and the apostrophe (the rules of the station-name dialog for this logger).
    static bool isValidStationName(const QString &name);

public slots:
    void onSetupLoaded() { emit statusChanged(); }
    void onSetupChanged() { emit statusChanged(); }
    // The working setup takes the name (a pending change), and a saved stations-list entry too. The QV3
    // dashboard's checkChangeStationName comes first, with the logger's limits.
    void changeStationName(QString s) override;
    // Hands the reading's channel to the Data tab and shows that tab; an index outside the readings only logs.
    void viewSeriesOnDataTab(int idxSelectedGraph);
    // Starts the manual entry or calibration of the channel of reading idx (its number, not its row: the
    // logger lists its readings in its own order, and the setup may have lost a channel since).
    void checkEnterManualValue(int idx);
    // The same for the channel with that number: selected on the device page where the working setup holds it,
    // and the device page's exchange run for that number.
    void checkEnterChannelValue(const QString &channel);
    // The manual-entry tests of the channel of reading idx (by its number, in the reference setup).
    bool supportsEnterManualValue(int idx) const;
    bool supportsCalibration(int idx) const;
    void onCommandTimeout(QString result);
    void onCommandError(QString result);
    void onCommandCancel();

protected:
    bool acceptsStationName(const QString &name) const override { return isValidStationName(name); }
    QString stationNameRules() const override;

private:
    TMrv *mrv() const;
    // The channel number of reading idx of the current data; empty outside them.
    QString readingChannel(int idx) const;
};
