#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// Which rows of the QV3 measurement detail page apply to a measurement, and the page's logging choice, decided
// from the measurement's stored (English) values so that a test asks them without a page. The page binds each
// row's visibility and enabled state to the maps built here and writes nothing while deriving them.
//
// Plain values and functions; main thread (the logging texts are translated).
class TQV3MeasurementFields
{
public:
    // What the rules look at: stored values of the shown measurement and the editor's support flags.
    struct Values
    {
        QString type;
        QString analogType;
        QString digitalType;
        QString modbusRegType;
        QString modbusValue;
        QString accumulationReset;
        QString averagingTime;
        QString samplingInterval; // stored, "." as decimal point
        QString loggingInterval;
        bool logReading = true;
        bool useScript = false;
        bool ioConnected = false;
        bool typeOffered = true; // the stored type is an item of the type list
        bool supportsModbusMaster = false;
        bool supportsModbusMasterMSW = false;
        bool supportsScripts = false;
        bool supportsLogReading = false;
        bool supportsTxDataDuration = false;
        bool supportsSensorTemplates = false;
        bool supportsWiringDiagram = true;
    };

    enum class Logging { LogAll, LogOnInterval, DoNotLog };

    // Field name -> shown, for every field whose visibility depends on the measurement (names in shownNames()).
    static QVariantMap shown(const Values &v);
    // Field name -> enabled, for the fields that can be disabled (names in enabledNames()).
    static QVariantMap enabled(const Values &v);
    static QStringList shownNames();
    static QStringList enabledNames();

    // The rows of one transmission slot in the "Tx Content" section: content is the slot's stored (English)
    // data content, duration its stored data duration, interval the measurement interval. Keys "dataTime",
    // "dataInterval", "noRedundantData" (the check box), "noRedundantDataChecked" (its state), "dataDuration"
    // and "numberOfValuesToTx".
    static QVariantMap txRow(const QString &content, const QString &duration, const QString &interval,
                             bool supportsTxDataDuration);

    // The logging choice's entries (translated): "Log all", "Log on interval" and, with log-reading support,
    // "Do not log".
    static QStringList loggingChoices(bool supportsLogReading);
    // The choice derived from the stored values.
    static Logging derivedLogging(const Values &v);
    static QString loggingText(Logging choice);
    // The choice a displayed entry names; false when it names none.
    static bool loggingFromText(const QString &text, Logging &choice);
};
