#pragma once

#include "tmrvstationinfo.h"
#include "tteststation.h"

#include <QString>

// The test station as the station tools see a family: its version command, whether its firmware can be
// upgraded over the link and the newer firmware the program would offer, all set by the test. The version
// reply is kept as the family keeps it (setVersion / getVersion). As an MRV logger it reports the IP
// transmissions and units the test sets.
class TToolTestStation : public TTestStation, public TMrvStationInfo
{
public:
    explicit TToolTestStation(const QString &versionCommand = QStringLiteral("!VER"));

    QString getVersionCommand() override { return m_versionCommand; }
    bool canUpgrade() override { return upgradable; }
    QString getAvailableUpgrade() override { return availableUpgrade; }

    int ipTransmissionCount() const override { return ipTransmissions; }
    bool usesMetricUnits() const override { return metricUnits; }

    bool upgradable = false;
    int ipTransmissions = 0;
    bool metricUnits = false;
    QString availableUpgrade;

private:
    QString m_versionCommand;
};
