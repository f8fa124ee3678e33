#pragma once

#include "tmrvmodule.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The logger's SNTP time synchronisation: on or off and the host names of two time servers. Every setup holds
// exactly one. Main thread only.
class TMrvTimeSyncModule : public TMrvModule
{
public:
    static constexpr quint32 FunctionCode = 277;

    TMrvTimeSyncModule();

    quint32 enabled = 1; // 2: 0 or 1
    QString server1;     // 3: host name, no length limit
    QString server2;     // 4

    // The first time server of a new setup: the setting "MrvTimeServerHost", else a public NTP pool host.
    static QString defaultServer();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;
};
