#pragma once

#include <QString>
#include <QStringList>

// The station family's source of the parameter names that its measurement templates offer for a catalogue
// sensor over one interface. The sensor catalogue model owns the selector installed in it and deletes it
// through this base.
class TSensorParamSelector
{
public:
    virtual ~TSensorParamSelector();
    // The label of the parameter choice on the picker page.
    virtual QString paramLabel() const = 0;
    // The parameter names for the sensor over the interface ("SDI-12", "Analog", "Digital", "Other"), in the
    // order the database yields them; empty when there are none or the query fails (the failure is logged).
    virtual QStringList paramList(int sensorId, const QString &interface) const = 0;
};
