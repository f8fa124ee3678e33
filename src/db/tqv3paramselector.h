#pragma once

#include "tkyrexparamselector.h"

// The QV3 family's parameter selector: the parameter names of the Qv3MeasurementTemplates rows of a sensor and
// interface. Reads the "Sensors" connection; main thread.
class TQv3ParamSelector : public TKyrexParamSelector
{
protected:
    QString templatesTable() const override { return QStringLiteral("Qv3MeasurementTemplates"); }
    const char *logName() const override { return "qv3 measurement"; }
};
