#pragma once

#include "tmrvmodule.h"

#include <QByteArray>
#include <QString>

// A named, ordered set of actions that a limit can name as a whole (function code 260). Each byte of actions
// is the 1-based position (1 to 255) of one member in the setup's action list, in member order; the setup
// resolves them.
class TMrvActionGroupModule : public TMrvModule
{
public:
    TMrvActionGroupModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    QString name;       // 2
    QByteArray actions; // 3
};
