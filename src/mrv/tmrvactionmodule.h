#pragma once

#include "tmrvmodule.h"

#include <QString>

// One reaction of the logger to a crossed limit (function code 259): send an SMS alarm, start a transmission,
// switch a transmission to one of its limit intervals, or change the intervals of some channels. The setup
// keeps its actions in one list; groups and limits name an action by its 1-based position there, which is
// also its instance number in the file, never by name or index.
class TMrvActionModule : public TMrvModule
{
public:
    // Values of type.
    static constexpr quint32 TypeSmsAlarm = 1;
    static constexpr quint32 TypeTransmission = 2;
    static constexpr quint32 TypeMeasurementInterval = 3;

    // The kinds of action the editor offers, in the order of its choices; see kindChoice().
    enum KindChoice {
        SendSmsAlarm = 0,
        TriggerTransmission = 1,
        ChangeTransmissionInterval = 2,
        ChangeMeasurementInterval = 3,
    };

    TMrvActionModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    // The editor choice of type and txActionType: type 1 is SendSmsAlarm, type 2 with txActionType 0 or 1
    // TriggerTransmission or ChangeTransmissionInterval, anything else ChangeMeasurementInterval.
    KindChoice kindChoice() const;
    // Sets type (and txActionType for the two transmission kinds) for an editor choice; every other field,
    // and txActionType for the other kinds, keeps its value. A choice outside 0 to 3 changes nothing.
    void setKindChoice(int choice);

    QString name;                  // 2
    quint32 index = 1;             // 3: the action's number; validation warns about two with the same
    quint32 type = TypeSmsAlarm;   // 4
    QString dialNumber;            // 5: type 1
    QString smsPrefix;             // 6: type 1
    quint32 deviceInstance = 2;    // 7: a communication device's instance; kept as read
    quint32 txActionType = 0;      // 8: type 2: 0 start the transmission, 1 switch it to a limit interval
    quint32 limitInterval = 1;     // 9: type 2 with txActionType 1: the transmission's limit interval 1 to 3
    quint32 txType = 0;            // 10: type 2: 0 an IP transmission, 1 an SMS transmission
    quint32 txInstance = 1;        // 11: type 2: 1-based position in the setup's list of transmissions of txType
    quint32 sampleInterval = 0;    // 12: type 3: seconds; 0 leaves the interval as it is
    quint32 storageInterval = 0;   // 13: type 3: seconds; 0 leaves the interval as it is
    QString channelList;           // 14: type 3: 4-digit channel numbers in ascending order; "0000" all
};
