#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// What the fake MRV logger reads from its own configuration file: the station number and name of the System
// module (function code 257, parameters 2 and 3) and, per channel module (304) in instance order, the channel's
// number, name, unit and decimals (parameters 2 to 5), per IP transmission module (278) in instance order its
// name (parameter 2), the APN of the first IP connection (274, parameter 14) and the roaming mode of the first
// communication device (273, parameter 7), texts as UTF-8. Read straight from the file's parameter
// list and tagged values as the file format lays them out, not through the program's codec, so that a misreading
// there cannot hide here. A file that is not a configuration file reads as invalid.
class TFakeMrvConfig
{
public:
    struct Channel
    {
        QByteArray number;
        QByteArray name;
        QByteArray unit;
        int rightDigits = 0;
    };

    static TFakeMrvConfig read(const QByteArray &file);
    // Every parameter of the file, one line each in file order: "<function code>.<instance> p<parameter>: <value>",
    // the value a number, a float, a quoted text (as Latin-1, up to its NUL) or the hex bytes of any other tag.
    // Empty for a file that is not a configuration file. For a person checking by hand what the logger holds.
    static QStringList parameterLines(const QByteArray &file);

    bool isValid() const { return m_valid; }
    const Channel *channel(const QByteArray &number) const;

    QByteArray stationNumber;
    QByteArray stationName;
    QList<Channel> channels;
    QList<QByteArray> transmissions; // the IP transmissions' names
    QByteArray apn;
    int roaming = -1; // -1: no communication device

private:
    bool m_valid = false;
};
