#pragma once

#include <QString>

// A QV3 measurement template: how one measurement was set up for a catalogue sensor and parameter, a row of
// Qv3MeasurementTemplates in the sensors database, with its wiring diagram (Qv3WiringDiagrams) and icon
// (IconImages) stored by name. Before addTemplate, iconName and wiringDiagramName hold the measurement's picture
// sources (URLs); afterwards the picture names. The table keeps no units: a template leaves a measurement's
// units as the template record has them (empty after selectTemplate unless the caller set them).
// All operations use the "Sensors" connection of the main thread; values are bound, never spliced.
class TQv3MeasurementTemplate
{
public:
    int id = -1;
    int sensorId = -1;
    QString paramName;
    QString interface;
    QString units;
    QString iconName;
    QString wiringDiagramName;
    QString setup; // "!Mx KEY=value" lines separated by line feeds; x is the measurement number

    // Stores the "file:" pictures under their file names (once per name) and inserts this record as a new row.
    // False (logged) when the row could not be stored.
    bool addTemplate();
    // Fills out from the first row of the sensor and parameter; false (out untouched) when there is none.
    static bool selectTemplate(int sensorId, const QString &paramName, TQv3MeasurementTemplate &out);
};
