#pragma once

#include "tmrvmodule.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <tuple>

// One IP transmission of the logger (function code 278, category 9): when it sends (a scheduled interval and
// time of day, and three limit intervals that alarm actions can switch it to), to which of the setup's IP
// servers and with how many retries, which channels in which data format, and how the CSV formats lay out
// their text. A setup holds at most two, in list order; writing numbers them 1 and 2 (see serialize).
//
// The fields are the file's parameters 2 to 30, in order. Times and intervals are whole seconds. Texts are
// Latin-1 in the file and cut to the lengths below when written; none is scrambled. The CSV fields (decimal
// separator to useQuotes) are kept whatever the format, although only the CSV formats use them.
class TMrvTxModule : public TMrvModule
{
public:
    // Data format codes (parameter 11).
    static constexpr quint32 FormatZrxp = 3;
    static constexpr quint32 FormatMis = 4;
    static constexpr quint32 FormatMl = 5;
    static constexpr quint32 FormatCsv = 6;
    static constexpr quint32 FormatZrxpV3 = 7;
    static constexpr quint32 FormatCsvColumn = 8;

    // Compression codes (parameter 18).
    static constexpr quint32 CompressionNone = 0;
    static constexpr quint32 CompressionGzip = 2;

    // Longest texts the file takes, in Latin-1 bytes.
    static constexpr int NameMaxLength = 40;
    static constexpr int SensorsMaxLength = 64; // 16 channel numbers of 4 characters
    static constexpr int SeparatorMaxLength = 4;
    static constexpr int ErrorValueMaxLength = 16;
    static constexpr int TemplateMaxLength = 64;

    TMrvTxModule();

    void setDefaults() override;
    TMrvModule *newInstance() const override;
    bool differsFrom(const TMrvModule &other) const override;
    QStringList differencesText(const TMrvModule &other) const override;
    // Also sets index to the instance number the codec hands out, so the setup's transmissions are numbered
    // 1 and 2 in list order whatever they held before.
    void serialize(TMrvConfigFile &codec) override;
    void readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec) override;

    // The name of a data format code ("CSV" and "CSV Column" translated, the others fixed); "Plovex-ML" for an
    // unknown code, which is logged.
    static QString dataFormatName(quint32 code);
    // The untranslated name of a data format code, by which pages tell the formats apart in every language;
    // "Plovex-ML" for an unknown code, which is logged.
    static QString dataFormatKey(quint32 code);
    // Position of a data format in the editor's list (Plovex MIS, Plovex-ML, CSV, CSV Column, ZRXP V3, ZRXP);
    // an unknown code is logged and gives the position of Plovex-ML.
    static int uiIndexFromDataFormat(quint32 code);
    // The data format at a position of the editor's list; a position outside it is logged and gives Plovex-ML.
    static quint32 dataFormatFromUiIndex(int index);

    QString name;                    // 2
    quint32 index = 1;               // 3: 1 or 2; overwritten by serialize
    quint32 interval = 86400;        // 4: key of the schedule choice table (0 disabled, 604801..604807 weekly)
    quint32 connection = 1;          // 5
    QVector<quint32> servers;        // 6: server 1 and 2, 1-based positions in the setup's IP servers, 0 none
    quint32 serverRetries = 1;       // 7
    quint32 connectionRetries = 1;   // 8
    quint32 redundancyMode = 0;      // 9: 0 server 2 as backup, 1 both servers
    QString sensors;                 // 10: 4-character channel numbers, ascending, no separator
    quint32 dataFormat = FormatMl;   // 11
    quint32 offset = 0;              // 12: time of day, seconds after midnight
    QVector<quint32> limitIntervals; // 13: limit intervals 1 to 3
    quint32 includeStationInfo = 1;  // 14
    quint32 includeStationEvents = 0; // 15
    quint32 includeChannelEvents = 0; // 16
    quint32 includeStatistics = 1;   // 17: compared, but without a difference line
    quint32 compression = CompressionNone; // 18
    quint32 uuidIndex = 1;           // 19
    quint32 streamData = 0;          // 20
    QString decimalSeparator;        // 21: "." or ","
    QString columnSeparator;         // 22: ",", ";", blank or tab
    QString errorValue;              // 23: text written for a value in error
    QString dateFormat;              // 24: template over "yyyyMMdd", e.g. "<date(1,4)>-<date(5,2)>-<date(7,2)>"
    QString timeFormat;              // 25: template over "hhmmss"
    QString headerColumn;            // 26: first column ("<station>", "<uuid>"), none when empty
    quint32 useChannelNameNotId = 0; // 27
    quint32 separateDateTime = 1;    // 28
    quint32 includeHeader = 1;       // 29
    quint32 useQuotes = 0;           // 30

private:
    // The column separator as read, keeping a blank separator (see the reading of texts in TMrvConfigFile).
    void readColumnSeparator(int entryIndex, const TMrvConfigFile &codec);

    // Every compared field, parameters 2 to 30.
    auto comparedFields() const
    {
        return std::tie(name, index, interval, connection, servers, serverRetries, connectionRetries,
                        redundancyMode, sensors, dataFormat, offset, limitIntervals, includeStationInfo,
                        includeStationEvents, includeChannelEvents, includeStatistics, compression, uuidIndex,
                        streamData, decimalSeparator, columnSeparator, errorValue, dateFormat, timeFormat,
                        headerColumn, useChannelNameNotId, separateDateTime, includeHeader, useQuotes);
    }
};
