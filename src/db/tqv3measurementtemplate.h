#pragma once

#include "tmeasurementtemplate.h"

// A QV3 measurement template: the record of a Kyrex template (same fields), stored as a row of
// Qv3MeasurementTemplates in the sensors database with its wiring diagram in Qv3WiringDiagrams and its icon in
// IconImages, by name, with its units. All operations use the "Sensors" connection of the main thread; values are
// bound, never spliced.
class TQv3MeasurementTemplate : public TMeasurementTemplate
{
public:
    // Stores the "file:" pictures under their file names (once per name) and inserts this record as a new row.
    // False (logged) when the row could not be stored.
    bool addTemplate();
    // Fills out from the first row (lowest id) of the sensor and parameter; false (out untouched) when there is none.
    static bool selectTemplate(int sensorId, const QString &paramName, TQv3MeasurementTemplate &out);
    // The same, preferring a row of that interface when the sensor and parameter have rows of several.
    static bool selectTemplate(int sensorId, const QString &paramName, const QString &interface,
                               TQv3MeasurementTemplate &out);
};
