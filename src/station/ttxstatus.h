#pragma once

#include <QDateTime>
#include <QString>

// One entry of a station's transmission status, built by the family's parseTxStatusLine. Copyable value.
// The dashboards list iconSource, moniker, type and status; the other fields are filled by the MRV family only.
class TTxStatus
{
public:
    QString iconSource; // image URL of the transmission's kind
    QString moniker;    // the transmission's short name as the station gives it
    QString type;
    QString status;     // the status text shown
    QString detail;     // MRV: first value of the entry
    QString lastResult; // MRV: result of the last transmission
    QDateTime lastTime; // MRV: time of the last transmission, UTC
    QString goodCount;  // MRV
    QString badCount;   // MRV
};
