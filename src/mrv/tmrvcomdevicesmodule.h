#pragma once

#include "tmrvmodule.h"

#include <QList>

class TCarrierTable;

// A device on one of the logger's communication interfaces (function code 273): the Bluetooth LE radio or the
// internal cellular modem. A setup holds exactly two (device 1 the radio, device 2 the modem); the modem
// settings edit device 2.
//
// Beside its parameters every module carries the choice lists that the modem settings offer, never written to
// the file: the roaming texts and the country-to-operator table. setDefaults() builds them anew.
class TMrvComDevicesModule : public TMrvModule
{
public:
    static constexpr quint32 FunctionCode = 273;

    // Device types the program knows; the logger may report others, which are kept as numbers.
    static constexpr quint32 TypeBluetooth = 0;
    static constexpr quint32 TypeModem = 1;

    // Lengths to which the file cuts the texts.
    static constexpr int MaxNameLength = 40;
    static constexpr int MaxPinLength = 4;
    static constexpr int MaxPhoneNumberLength = 40;

    TMrvComDevicesModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    // Replaces carrierLocations and carriers with the built-in country-to-operator table: "Unknown" with the one
    // operator "Unknown", then the countries in order of their names, each with its operators such as
    // "AWCC (41201)" (name, blank, mobile country and network code in the last parentheses).
    void fillCarrierTable();
    // A reader over this module's table, for the look-ups by carrier code, country and operator text.
    TCarrierTable carrierTable() const;

    // The text of a roaming value in roamingOptions; the translated "Undefined" outside the list (the value
    // taken as a signed 32-bit number).
    QString roamingText(quint32 value) const;

    QString name;                // 2
    quint32 type = TypeBluetooth; // 3
    quint32 interfaceInstance = 1; // 4: instance (1 or 2) of the COM interface the device uses
    QString pin;                 // 5: SIM PIN, secret; stored scrambled, never shown
    QString phoneNumber;         // 6
    quint32 roaming = 0;         // 7: position in roamingOptions
    QString carrierCode;         // 8: mobile country code followed by the network code, digits

    QStringList roamingOptions;    // "On", "Off": the logger's own words, not translated
    QStringList carrierLocations;  // country names
    QList<QStringList> carriers;   // per country (same position): its operator texts
};
