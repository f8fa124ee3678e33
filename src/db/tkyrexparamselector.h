#pragma once

#include "tsensorparamselector.h"

// The Kyrex family's parameter selector: the parameter names of the KyrexMeasurementTemplates rows of a
// sensor and interface, duplicates included. Reads the "Sensors" connection; main thread.
class TKyrexParamSelector : public TSensorParamSelector
{
public:
    QString paramLabel() const override;
    QStringList paramList(int sensorId, const QString &interface) const override;

protected:
    // The template table whose rows are listed; a family with its own table names it (a fixed name, never input).
    virtual QString templatesTable() const { return QStringLiteral("KyrexMeasurementTemplates"); }
    // Whose list a log line is about ("kyrex measurement").
    virtual const char *logName() const { return "kyrex measurement"; }
};
