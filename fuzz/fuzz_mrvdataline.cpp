// The MRV station's recent-data lines ("stationId;channelId;yyyyMMdd;hhmmss;value") against the channel table
// of a new logger's setup. The input is one line, taken as UTF-8. Invariants: a line is taken exactly when it
// has five fields and a valid date and time; a taken reading has a valid UTC timestamp, its name the second
// field, its value the fifth, quality "B" exactly for a bracketed value, and the caller's flag untouched. Date
// and time agree with Qt's own readers wherever the fields are plain digits.
#include "fuzzsupport.h"
#include "tmrvchannelpresentation.h"
#include "tmrvsetup.h"

#include <QString>
#include <QStringList>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::startApplication("fuzz_mrvdataline");
    static TMrvSetup *reference = [] {
        auto *setup = new TMrvSetup;
        setup->setDefaults();
        return setup;
    }();
    static TMrvChannelPresentation channels = [] {
        TMrvChannelPresentation presentation(*reference, *reference);
        presentation.prepareChannelTable();
        return presentation;
    }();
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    TReading reading;
    reading.active = true;
    const bool taken = channels.parseDataLine(line, reading);
    const QStringList fields = line.split(QLatin1Char(';'));
    if (fields.size() != TMrvChannelPresentation::DataLineFields) {
        fuzz::check(!taken);
        return 0;
    }
    // Qt's general readers as the reference; the line parser is stricter: exactly 8 and 6 digits.
    const QDate date = QDate::fromString(fields.at(2), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(fields.at(3), QStringLiteral("hhmmss"));
    const auto digits = [](const QString &field, int count) {
        if (field.size() != count)
            return false;
        for (const QChar c : field) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        return true;
    };
    const bool readable = date.isValid() && time.isValid() && digits(fields.at(2), 8) && digits(fields.at(3), 6);
    fuzz::check(taken == readable);
    if (!taken)
        return 0;
    fuzz::check(reading.active && reading.timestamp.isValid() && reading.timestamp.timeSpec() == Qt::UTC);
    fuzz::check(reading.timestamp.date() == date && reading.timestamp.time() == time);
    fuzz::check(reading.name == fields.at(1) && reading.value == fields.at(4) && reading.stationId == fields.at(0));
    const bool bracketed = reading.value.startsWith(QLatin1Char('[')) && reading.value.endsWith(QLatin1Char(']'));
    fuzz::check(reading.quality == (bracketed ? QLatin1String("B") : QLatin1String("G")));
    return 0;
}
