#pragma once

#include <QString>

// A Kyrex measurement template: how one measurement was set up for a catalogue sensor and parameter, stored in
// KyrexMeasurementTemplates of the sensors database with its wiring diagram (KyrexWiringDiagrams) and icon
// (IconImages). Before addTemplate, iconName and wiringDiagramName hold the measurement's picture sources
// (URLs); after addTemplate or selectTemplate they hold picture names. All operations use the "Sensors"
// connection of the main thread; failures are logged, never reported to the user.
class TMeasurementTemplate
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

    // A template line as a line of measurement n: "!M", digits or "x", and a blank become "!M<n> "; any other line (a
    // station-wide setting) gives an empty text, so a template only ever sets the measurement it is applied to.
    static QString lineForMeasurement(const QString &line, int n);

    // Creates KyrexMeasurementTemplates and KyrexWiringDiagrams when absent.
    static void createTables();

    // Stores the "file:" pictures under their file names (once per name) and inserts this record as a new row;
    // false when the row could not be stored.
    bool addTemplate();
    // Store a picture file's bytes under name unless a row of that name exists already.
    static void addWiringDiagram(const QString &filePath, const QString &name);
    static void addIcon(const QString &filePath, const QString &name);

    // Fills out from the template of the sensor and parameter over the given interface, else from the oldest row
    // of the sensor and parameter (a catalogue may offer one parameter over two interfaces, each with a setup of
    // its own); false (out untouched) when there is none.
    static bool selectTemplate(int sensorId, const QString &paramName, const QString &interface,
                               TMeasurementTemplate &out);
    static bool selectTemplate(int sensorId, const QString &paramName, TMeasurementTemplate &out)
    {
        return selectTemplate(sensorId, paramName, QString(), out);
    }

    // A "file:" source becomes its bare file name and the local path to read is returned; anything else (a
    // built-in or default picture) names no file: the source is emptied and the result is empty.
    static QString takeFileSource(QString &source);
    // Stores a picture file's bytes in a picture table (a fixed table name) unless a row of that name exists.
    static void addImage(const QString &table, const char *what, const QString &filePath, const QString &name);
};
