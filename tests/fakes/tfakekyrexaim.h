#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class TFakeStation;

// A Kyrex-family station's signal readout on the fake station: "!AIM" answers with the header line and the first
// report in one piece ("Signal strength\r\n3/5\r\n"), every bare carriage return after it with the next report
// ("n/5\r\n", cycling through the values given), until the ESC byte ends the readout. Counts what it heard.
class TFakeKyrexAim : public QObject
{
    Q_OBJECT

public:
    explicit TFakeKyrexAim(TFakeStation &station, QObject *parent = nullptr);

    // The values of the reports, in turn (default 3, 4, 5, 0, 2).
    QList<int> values{3, 4, 5, 0, 2};
    // Reports answer at once (default) or are left unanswered, for timeouts.
    bool silent = false;

    bool isActive() const { return m_active; }
    int carriageReturns() const { return m_carriageReturns; }
    int escapes() const { return m_escapes; }
    int reportsSent() const { return m_reports; }

private:
    QByteArray nextReport();

    TFakeStation &m_station;
    bool m_active = false;
    int m_carriageReturns = 0;
    int m_escapes = 0;
    int m_reports = 0;
};
