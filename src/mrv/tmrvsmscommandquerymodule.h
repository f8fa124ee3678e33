#pragma once

#include "tmrvmodule.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <tuple>

// SMS listening of the logger (function code 280, category 9): on a schedule the logger looks for SMS commands,
// which must carry the password held here. A setup holds this module only while SMS listening is enabled.
//
// The fields are the file's parameters 2 to 7, in order. Times and intervals are whole seconds. Texts are
// Latin-1 in the file, without a length limit; the password is written scrambled and never shown in a
// difference line.
class TMrvSmsCommandQueryModule : public TMrvModule
{
public:
    // The settings key of the password a new module starts with; a site may replace the shipped value.
    static const char *const DefaultPasswordKey;
    static const char *const ShippedDefaultPassword;

    TMrvSmsCommandQueryModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    // The password a new module starts with: the application setting DefaultPasswordKey, else the shipped value.
    static QString defaultPassword();
    // The password is the one every logger is shipped with (in any letter case): anyone who knows it can command
    // the logger by SMS.
    bool usesShippedPassword() const;

    quint32 parameter2 = 2;    // 2: kept and compared, never shown or changed by the program
    quint32 interval = 86400;  // 3: key of the SMS listening interval table (900 to 86400)
    quint32 offset = 43200;    // 4: time of day, seconds after midnight
    QString password;          // 5: at least 3 characters before sending
    QString additionalText;    // 6
    quint32 commandAck = 0;    // 7: acknowledge SMS commands, 0 or 1

private:
    auto comparedFields() const
    {
        return std::tie(parameter2, interval, offset, password, additionalText, commandAck);
    }
};
