#pragma once

#include "tmrvmodule.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// A maintenance window of the logger. The program gives its parameters no meaning: it keeps the windows a
// received file holds and writes them back unchanged (texts only cut to the lengths the file allows). They are
// never reported as different; the setup compares only how many it holds. Main thread only.
class TMrvMaintenanceWindowModule : public TMrvModule
{
public:
    static constexpr quint32 FunctionCode = 276;
    static constexpr int Parameter3MaxLength = 40; // bytes in the file
    static constexpr int Parameter8MaxLength = 89;
    static constexpr int ArrayCount = 4;           // values of parameters 6 and 7

    TMrvMaintenanceWindowModule();

    quint32 parameter2 = 1;
    QString parameter3;
    quint32 parameter4 = 1;
    quint32 parameter5 = 0;
    QVector<quint32> parameter6;
    QVector<quint32> parameter7;
    QString parameter8;

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    // Always false / empty.
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;
};
