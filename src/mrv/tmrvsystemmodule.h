#pragma once

#include "tmrvmodule.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The station-wide settings of an MRV logger: its number (shown as the station ID) and name, the logger's
// language, time zone and daylight-saving rule, the station password as a digest, the configuration backup
// over an IP transmission, the position and three UUIDs. Every setup embeds exactly one. Main thread only.
//
// The password is never held in plain form: the single byte 0x00 means no password, otherwise 0x01 and the
// 16-byte MD5 digest of the password's Latin-1 bytes; a station is protected exactly when it holds more than
// one byte.
class TMrvSystemModule : public TMrvModule
{
public:
    static constexpr quint32 FunctionCode = 257;
    static constexpr int NumberMaxLength = 10;  // bytes in the file
    static constexpr int NameMaxLength = 40;
    static constexpr int UuidCount = 3;

    // Language codes of the logger.
    static constexpr quint32 LanguageGerman = 0;
    static constexpr quint32 LanguageEnglish = 1;
    static constexpr quint32 LanguageFrench = 2;
    static constexpr quint32 LanguageSpanish = 3;

    TMrvSystemModule();

    QString number;           // 2
    QString name;             // 3
    quint32 language = LanguageEnglish; // 4
    qint32 timezone = 0;      // 5: minutes east of UTC
    quint32 europeanDst = 0;  // 6: not 0 = the European daylight-saving rule applies
    QByteArray password;      // 7
    quint32 backupTx = 0;     // 8: 1-based position of the IP transmission that takes backups, 0 for none
    quint32 backupFormat = 1; // 9: mrvBackupFormats() position
    QString position;         // 10: longitude, carriage return, latitude; "." as decimal point
    QStringList uuids;        // 11: always three texts

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    // The logger language for the program's two-letter language code: "de", "fr" and "es" their own, anything
    // else English. Exact and case-sensitive, as the program's codes are lower case.
    static quint32 languageFromCode(const QString &languageCode);
    // Translated name of a language code; "Unknown" outside the table.
    static QString languageText(qint64 language);

    // The longitude and latitude parts of position; "0.0" for both unless it has exactly two lines. With
    // localized, "." becomes the default locale's decimal point.
    QString longitudeText(bool localized) const;
    QString latitudeText(bool localized) const;
    // "latitude/longitude", both localized.
    QString latLonText() const;

private:
    QString positionPart(int part, bool localized) const;
};

// A UTC offset in minutes as "+hh:mm" / "-hh:mm" (330 -> "+05:30", -570 -> "-09:30"); hours above 99 take
// more digits.
QString mrvTimezoneText(qint32 minutes);
