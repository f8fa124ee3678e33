#pragma once

#include "tmrvmodule.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <tuple>

// One SMS transmission of the logger (function code 279, category 9): on a schedule the logger sends the data
// of chosen channels as text messages to one or two phone numbers, in one of its SMS protocols. A setup holds at
// most two, in list order.
//
// The fields are the file's parameters 2 to 10, in order. Times and intervals are whole seconds. Texts are
// Latin-1 in the file, without a length limit, and not scrambled.
class TMrvSmsTxModule : public TMrvModule
{
public:
    // SMS protocol codes (parameter 9). The editor offers Binary and Text; ProtocolBinary is only read, compared
    // and shown.
    static constexpr quint32 ProtocolBinary = 0;
    static constexpr quint32 ProtocolProtocolBinary = 1;
    static constexpr quint32 ProtocolText = 2;

    TMrvSmsTxModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    // Position of a protocol in the editor's list (Binary 0, Text 1); any other code is logged and gives 0.
    static int uiIndexFromProtocol(quint32 protocol);
    // The protocol at a position of the editor's list; any other position is logged and gives Binary.
    static quint32 protocolFromUiIndex(int index);
    // The translated name of a protocol code; "Unknown Protocol" for a code without one.
    static QString protocolName(quint32 protocol);

    quint32 parameter2 = 1;          // 2: kept and compared, never shown or changed by the program
    quint32 interval = 86400;        // 3: key of the schedule choice table (0 disabled, 604801..604807 weekly)
    quint32 offset = 0;              // 4: time of day, seconds after midnight
    QVector<quint32> limitIntervals; // 5: limit intervals 1 to 3
    QString phoneNumber1;            // 6: digits with an optional leading "+"; required before sending
    QString phoneNumber2;            // 7: may be empty
    quint32 maxMessageCount = 0;     // 8: the count minus 1, 0 to 9
    quint32 protocol = ProtocolBinary; // 9
    QString sensors;                 // 10: 4-character channel numbers, ascending, no separator

private:
    auto comparedFields() const
    {
        return std::tie(parameter2, interval, offset, limitIntervals, phoneNumber1, phoneNumber2, maxMessageCount,
                        protocol, sensors);
    }
};
