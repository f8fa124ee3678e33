#pragma once

#include "tstationdownloader.h"

// Reads the log of a Pexar-family station: "!GET /F" for one of the station's log files in CSV form; the station
// answers with comma-separated lines and a final ETX. With events asked for, the measurement log is read first and
// the "system" (events) log after it, so that a download with events still brings the measurements.
class TPexarDownloader : public TStationDownloader
{
    Q_OBJECT

public:
    explicit TPexarDownloader(QObject *parent = nullptr);

    // The request for the measurement log ("ssp" or "data").
    QString logCommand() override;
    // The request for the events log ("system").
    QString eventsCommand() const;

public slots:
    void onTimer() override;

protected:
    bool prepare(TDownloadOptions *options, QString *errorText) override;
    bool decodeLine(QString &line, TReading &reading) override;
    void sendAbort() override;

private:
    QString commandFor(const QString &file) const;

    bool m_eventsPhase = false;
    // A line of the event list has been decoded: what follows is no answer to the request.
    bool m_eventsDecoded = false;
};
