/*
 * Checks how the channels of an MRV station are presented, by running TMrvChannelPresentation over
 * two setups, a reference and a working one. Where it matters which setup an operation reads, the
 * test makes the two differ, so a value from the wrong one fails. The presentation object sees
 * edits made to the setups after its construction, so some tests change them between calls.
 * Parsing of data lines needs the channel table to be prepared first. Most tables of cases pair
 * with a test body that builds the channels, and the row indexes only make sense against that
 * list.
 */
#include "tindependentreaders.h"
#include "tlogcapture.h"
#include "tmrvchannelmodule.h"
#include "tmrvchannelpresentation.h"
#include "tmrvcomdevicesmodule.h"
#include "tmrvinstantaneousmodule.h"
#include "tmrvipconnectionmodule.h"
#include "tmrvipserversmodule.h"
#include "tmrvloggertemperaturesensormodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvpressuresensormodule.h"
#include "tmrvprocessedvaluesensormodule.h"
#include "tmrvsetup.h"
#include "tmrvsmscommandquerymodule.h"
#include "tmrvtriggermodule.h"
#include "ttestenv.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Codes by which findModule picks a module out of a channel. Each has to be paired with its own
// class in module(), as nothing checks the pairing.
constexpr quint32 InstantaneousCode = 305;
constexpr quint32 TriggerCode = 306;
constexpr quint32 PressureCode = 320;
constexpr quint32 ProcessedValueCode = 327;

// Takes the first module on trust as the channel module. It must not be called on a channel whose
// first module was taken out or is of another type, such as the trigger-only channel in
// axisBounds.
TMrvChannelModule *head(TMrvChannel *channel)
{
    return static_cast<TMrvChannelModule *>(channel->first());
}

// The cast is unchecked: T has to be the class that belongs to the code, or the caller writes into
// an object of another type.
template<class T>
T *module(TMrvChannel *channel, quint32 code)
{
    return static_cast<T *>(TMrvSetup::findModule(*channel, code));
}

// A channel holding only its channel module and the given modules.
TMrvChannel *bareChannel(const QString &number, const QString &unit, const QList<TMrvModule *> &modules)
{
    // The channel module goes in first because head() expects it there. The caller gets a heap
    // object and hands it on to a setup's channel list.
    auto *channel = new TMrvChannel;
    auto *first = new TMrvChannelModule;
    first->number = number;
    first->name = QStringLiteral("Channel ") + number;
    first->unit = unit;
    channel->append(first);
    channel->append(modules);
    return channel;
}

// The input counts channels from 1, so processedFrom(8) follows the channel at list index 7.
TMrvProcessedValueSensorModule *processedFrom(quint32 input)
{
    auto *sensor = new TMrvProcessedValueSensorModule;
    sensor->inputChannel = input;
    return sensor;
}

// reading fields name|label|units|value|quality|digits|time|station
QString describe(const TReading &r)
{
    // Joining the fields lets one comparison cover a whole reading. An empty field shows as two
    // bars in a row, as in "0009|0009||-3" for a channel without a unit. The active flag is left
    // out and is checked on its own.
    return QStringList{r.name, r.label, r.units, r.value, r.quality, QString::number(r.rightDigits),
                       r.timestamp.toString(Qt::ISODate), r.stationId}
        .join(QLatin1Char('|'));
}

// The names of the elements of an XML text, in document order.
QStringList elementNames(const QString &xml)
{
    QStringList names;
    QXmlStreamReader reader(xml);
    // The reader is also at its end after an error, so malformed text ends the loop too. The
    // result is then a single "error: ..." entry in place of the names, which makes a comparison
    // fail with the reason in its message.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            names << reader.name().toString();
    }
    return reader.hasError() ? QStringList{QStringLiteral("error: ") + reader.errorString()} : names;
}

} // namespace

// The MRV channels as the program presents them: which setup each operation reads, the recent-data line, the
// one-channel command, icons, axis bounds and the station description.
class TestTMrvChannelPresentation : public QObject
{
    Q_OBJECT

    TMrvSetup m_reference;
    // Most tests edit this setup and leave the reference at its defaults, which shows which of the
    // two an operation used.
    TMrvSetup m_working;

private slots:
    void init()
    {
        // Qt Test calls init() before each test function and each data row, all on the same
        // object. The defaults have to replace what the last run appended, removed or renamed,
        // since the tests count on five channels at indexes 0 to 4.
        m_reference.setDefaults();
        m_working.setDefaults();
        for (TMrvSetup *setup : {&m_reference, &m_working}) {
            // The units are set here because expected texts and axis bounds depend on them: the
            // first channel measures in metres, the second in degrees Celsius.
            head(setup->channels.at(0))->unit = QStringLiteral("m");
            head(setup->channels.at(1))->unit = QStringLiteral("\u00b0C");
        }
    }

    // Deleted channels keep their entry (their logged lines still decode); a renamed one gets the new name.
    void channelTableOnlyGrows()
    {
        TMrvChannelPresentation channels(m_reference, m_working);
        // This first call has to come before the removal, as it is what puts channel 0002 into the
        // table.
        channels.prepareChannelTable();
        head(m_reference.channels.at(0))->name = QStringLiteral("Level");
        // The argument counts from 1, so this takes out channel 0002, the one at index 1.
        m_reference.removeChannel(2);
        channels.prepareChannelTable();
        TReading reading;
        QVERIFY(channels.parseDataLine(QStringLiteral("42;0001;20261226;101500;1.5"), reading));
        QCOMPARE(reading.label, QStringLiteral("Level"));
        // Without its kept entry, 0002 would come back with its number as the label and no unit,
        // as 0009 does in the dataLine rows.
        QVERIFY(channels.parseDataLine(QStringLiteral("42;0002;20261226;101500;1.5"), reading));
        QCOMPARE(reading.label, QStringLiteral("Water Temperature"));
        QCOMPARE(reading.units, QStringLiteral("\u00b0C"));
    }

    void dataLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("reading");
        // The fields are station, channel number, date, time and value. The digits are counted
        // from the value's own text: "12.50" has two after the point, so rightDigits is 2.
        QTest::newRow("known channel") << "0000000042;0001;20261226;101500;12.50" << true
                                       << "0001|Distance to Water|m|12.50|G|2|2026-12-26T10:15:00Z|0000000042";
        // A value wholly in square brackets gets quality B instead of G and keeps its brackets.
        // The "open bracket only" row shows that one bracket is not enough.
        QTest::newRow("error value") << "0000000042;UBAT;20261226;101500;[17]" << true
                                     << "UBAT|Supply Voltage|V|[17]|B|0|2026-12-26T10:15:00Z|0000000042";
        // An unknown channel is no reason to refuse the line: the number stands in for the label
        // and the unit stays empty.
        QTest::newRow("channel not in the table") << "7;0009;20260101;000000;-3" << true
                                                  << "0009|0009||-3|G|0|2026-01-01T00:00:00Z|7";
        QTest::newRow("empty value") << "7;0001;20260101;235959;" << true
                                     << "0001|Distance to Water|m||G|0|2026-01-01T23:59:59Z|7";
        QTest::newRow("open bracket only") << "7;0001;20260101;235959;[17" << true
                                           << "0001|Distance to Water|m|[17|G|0|2026-01-01T23:59:59Z|7";
        QTest::newRow("four fields") << "7;0001;20260101;235959" << false << QString();
        QTest::newRow("six fields") << "7;0001;20260101;235959;1;2" << false << QString();
        QTest::newRow("no month 13") << "7;0001;20261301;235959;1" << false << QString();
        QTest::newRow("no hour 24") << "7;0001;20260101;240000;1" << false << QString();
        QTest::newRow("time too short") << "7;0001;20260101;23595;1" << false << QString();
        // The date has the right length of eight characters, so a length check alone would let it
        // through. Each character has to be a digit.
        QTest::newRow("sign in the date") << "7;0001;+2026101;235959;1" << false << QString();
        // The length of 24 is given because the text holds a zero character, at which a plain C
        // string would end. The literal is split so that the hex escape does not run on into the
        // digits. The date field again has eight characters, of which two are not digits.
        QTest::newRow("year not digits") << QString::fromLatin1("7;0001;\0\x16" "261226;101500;1", 24) << false
                                         << QString();
        QTest::newRow("CSV line") << "12/26/2026,10:15:00,Level,1.5" << false << QString();
    }
    void dataLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QFETCH(QString, reading);
        TMrvChannelPresentation channels(m_reference, m_working);
        channels.prepareChannelTable();
        TReading r;
        r.active = true;
        QCOMPARE(channels.parseDataLine(line, r), ok);
        // For a refused line only the return value is checked, so callers should not count on what
        // the reading holds then.
        if (ok) {
            QCOMPARE(describe(r), reading);
            QVERIFY(r.active); // the caller's
        }
    }

    // Logged data and the logger's manual entry follow the reference setup; the active count the working one.
    void listsReadTheReferenceSetup()
    {
        TMrvChannelPresentation channels(m_reference, m_working);
        head(m_working.channels.at(0))->name = QStringLiteral("Edited");
        // The working setup now has six channels and the reference still five, so a count of 6
        // next to five ids proves that each comes from its own setup.
        m_working.channels.append(m_working.createLoggerHumidityChannel(6));
        QCOMPARE(channels.activeMeasurementCount(), 6);
        QCOMPARE(channels.measurementIds(), (QStringList{"0001", "0002", "UBAT", "PBAT", "RSSI"}));
        QCOMPARE(channels.measurementLabels().first(), QStringLiteral("Distance to Water"));
        QCOMPARE(channels.measurementUnits().mid(0, 3), (QStringList{"m", "\u00b0C", "V"}));
        QCOMPARE(channels.measurementErrorValueIndicators(), (QStringList{"---", "---", "---", "---", "---"}));
    }

    void manualEntryAndCalibration_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("manualEntry");
        QTest::addColumn<int>("updateMeasured");
        QTest::addColumn<bool>("calibration");
        QTest::addColumn<bool>("manual");
        // Calibration needs both settings on. Manual entry needs observation on and the update
        // off, so the two answers are not both true in any of these rows.
        QTest::newRow("both on") << 0 << 1 << 1 << true << false;
        // The 2 shows that a value other than 1 also counts as on.
        QTest::newRow("manual entry only") << 0 << 2 << 0 << false << true;
        QTest::newRow("update only") << 0 << 0 << 1 << false << false;
        QTest::newRow("both off") << 0 << 0 << 0 << false << false;
        // With five channels, 5 is the first index past the end. Both settings are on here, so the
        // two false answers come from the index alone.
        QTest::newRow("index past the channels") << 5 << 1 << 1 << false << false;
        QTest::newRow("negative index") << -1 << 1 << 1 << false << false;
    }
    void manualEntryAndCalibration()
    {
        QFETCH(int, index);
        QFETCH(int, manualEntry);
        QFETCH(int, updateMeasured);
        QFETCH(bool, calibration);
        QFETCH(bool, manual);
        // Each channel gets the same settings, so a row's result depends on its index only by
        // whether that channel exists.
        for (TMrvChannel *channel : qAsConst(m_reference.channels)) {
            auto *instantaneous = module<TMrvInstantaneousModule>(channel, InstantaneousCode);
            instantaneous->observationEnabled = quint32(manualEntry);
            instantaneous->updateMeasuredValue = quint32(updateMeasured);
        }
        for (TMrvChannel *channel : qAsConst(m_working.channels)) { // the opposite, to show it is not read
            auto *instantaneous = module<TMrvInstantaneousModule>(channel, InstantaneousCode);
            instantaneous->observationEnabled = manualEntry ? 0 : 1;
            instantaneous->updateMeasuredValue = updateMeasured ? 0 : 1;
        }
        TMrvChannelPresentation channels(m_reference, m_working);
        QCOMPARE(channels.isInstantaneousMeasurement(index), calibration);
        QCOMPARE(channels.supportsManualEntry(index), manual);
    }

    void measureCommand_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("logged");
        QTest::newRow("channel 1") << 0 << "0001" << "!data plovexml inst 0001" << QString();
        // Letters, digits, parentheses, underscore and hyphen may stand in a number, and it enters
        // the command unchanged.
        QTest::newRow("all allowed characters") << 0 << "aZ9(_-)" << "!data plovexml inst aZ9(_-)" << QString();
        // With no such channel the base command comes back without a number, and the log says why.
        // A number that exists but cannot be used gives an empty string instead, so a caller can
        // tell the two apart.
        QTest::newRow("index past the channels") << 5 << "0001" << "!data plovexml inst"
                                                 << "Request for undefined channel";
        QTest::newRow("blank in the number") << 0 << "00 1" << QString() << "cannot go into a command";
        // A carriage return would end the first command and make the rest of the number a second
        // one, so the whole command is withheld rather than the character dropped.
        QTest::newRow("second command in the number") << 0 << "1\r!configuration reset" << QString()
                                                      << "cannot go into a command";
        QTest::newRow("semicolon") << 0 << "1;2" << QString() << "cannot go into a command";
        QTest::newRow("letter outside ASCII") << 0 << "\u00c41" << QString() << "cannot go into a command";
        // An empty number is treated as unusable, not as a missing channel: the result is empty,
        // not the bare base command.
        QTest::newRow("empty number") << 0 << "" << QString() << "cannot go into a command";
    }
    void measureCommand()
    {
        QFETCH(int, index);
        QFETCH(QString, number);
        QFETCH(QString, command);
        QFETCH(QString, logged);
        head(m_working.channels.at(0))->number = number;
        TMrvChannelPresentation channels(m_reference, m_working);
        // The capture has to exist before the call to pick up the message. Rows with no expected
        // message do not look at the log.
        TLogCapture log;
        QCOMPARE(channels.instantaneousMeasurementCommand(index, QStringLiteral("!data plovexml inst")), command);
        if (!logged.isEmpty())
            QVERIFY2(log.contains(logged), qPrintable(log.lines().join('\n')));
    }

    void measureCommandWithoutChannelModule()
    {
        // takeFirst() removes the pointer from the channel before the module is deleted, so the
        // channel holds no dangling entry. The channel still exists but has no number to offer,
        // which gives the bare base command, as for an index past the end.
        delete m_working.channels.at(0)->takeFirst();
        TMrvChannelPresentation channels(m_reference, m_working);
        QCOMPARE(channels.instantaneousMeasurementCommand(0, QStringLiteral("!data plovexml inst")),
                 QStringLiteral("!data plovexml inst"));
    }

    void icons()
    {
        m_working.channels.append(m_working.createLoggerHumidityChannel(6));
        m_working.channels.append(bareChannel("0007", "\u00b0C", {new TMrvLoggerTemperatureSensorModule}));
        m_working.channels.append(m_working.createProcessedValueChannel(8));
        TMrvChannelPresentation channels(m_reference, m_working);
        QStringList sources;
        // The loop starts one before the first channel and ends one after the last. Eight channels
        // therefore give ten sources, and the first and last are the generic icon for an index
        // without a channel.
        for (int i = -1; i <= m_working.channels.size(); ++i)
            sources << channels.channelIconSource(i);
        QCOMPARE(sources, (QStringList{"image://SensorImageProvider/icon:GenericSensor",
                                       "image://SensorImageProvider/icon:WavyLines",
                                       "image://SensorImageProvider/icon:Temp",
                                       "image://SensorImageProvider/icon:Battery",
                                       "image://SensorImageProvider/icon:LightningBolt",
                                       "qrc:///Images/SignalStrengthIcon.png",
                                       "image://SensorImageProvider/icon:LoggerHumidity",
                                       "image://SensorImageProvider/icon:Temp",
                                       "image://SensorImageProvider/icon:GenericSensor",
                                       "image://SensorImageProvider/icon:GenericSensor"}));
    }

    // The icons the program draws itself stand out on the white rows of the channel lists: a white glyph on a
    // clear ground would vanish there.
    void ownIconsShowOnWhite()
    {
        m_working.channels.append(m_working.createLoggerHumidityChannel(6));
        TMrvChannelPresentation channels(m_reference, m_working);
        const QString prefix = QStringLiteral("qrc:///Images/");
        int checked = 0;
        for (int i = 0; i < m_working.channels.size(); ++i) {
            const QString source = channels.channelIconSource(i);
            // Sources from the image provider are not files under the prefix, so they are passed
            // over.
            if (!source.startsWith(prefix))
                continue;
            // The part after the prefix is looked up in the source tree, so the test reads the
            // image file itself and needs no compiled resource.
            QImage icon(QStringLiteral(QUILLMAR_SOURCE_DIR "/qml/Images/") + source.mid(prefix.size()));
            QVERIFY2(!icon.isNull(), qPrintable(source));
            // This format has no transparency. Drawing the icon on a white ground gives the
            // colours a user would see on a white row, with clear parts turning white.
            QImage onWhite(icon.size(), QImage::Format_RGB32);
            onWhite.fill(Qt::white);
            // The unnamed painter is destroyed at the end of this statement, so painting is
            // finished before the pixels are read.
            QPainter(&onWhite).drawImage(0, 0, icon);
            int marked = 0;
            for (int y = 0; y < onWhite.height(); ++y) {
                // qGray runs from 0 for black to 255 for white. Pixels below 200 count as visible
                // against white.
                for (int x = 0; x < onWhite.width(); ++x)
                    marked += qGray(onWhite.pixel(x, y)) < 200 ? 1 : 0;
            }
            // At least a fifth of the area has to be marked. For a 32 by 32 icon of 1024 pixels
            // that means 205, as 204 * 5 is only 1020. Multiplying avoids the rounding of a
            // division.
            QVERIFY2(marked * 5 >= onWhite.width() * onWhite.height(), qPrintable(source));
            ++checked;
        }
        // Without this the test would pass unnoticed if no channel used an icon of this kind any
        // more.
        QVERIFY(checked > 0);
    }

    void pressureBound_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("bound");
        QTest::newRow("10 bar in metres") << "10 bar" << 0 << "m" << "100";
        // A range without a unit is read as bar, and one bar counts as 10 metres: 0.4 * 10 = 4.
        // The result differs from the fallback of 100, so it shows that the number was read.
        QTest::newRow("0.4 in metres") << "0.4" << 0 << "m" << "4";
        // Text that does not parse as a number gives the fallback of 100, as do an empty range, a
        // range of 0 and one above 100 bar.
        QTest::newRow("decimal comma does not read") << "0,4" << 0 << "m" << "100";
        QTest::newRow("1 bar in metres") << "1 bar" << 0 << "m" << "10";
        QTest::newRow("1 bar in centimetres") << "1 bar" << 0 << "cm" << "1000";
        // The bound is rounded to a whole number after conversion: 10 metres are 32.8 feet, which
        // gives 33, and 393.7 inches, which gives 394.
        QTest::newRow("1 bar in feet") << "1 bar" << 0 << "ft" << "33";
        QTest::newRow("1 bar in inches") << "1 bar" << 0 << "in" << "394";
        QTest::newRow("1 bar as pressure in bar") << "1 bar" << 1 << "mbar" << "1";
        QTest::newRow("1 bar in psi") << "1 bar" << 1 << "psi" << "15";
        QTest::newRow("0.4 in psi") << "0.4" << 1 << "psi" << "6";
        QTest::newRow("other measurement type") << "1 bar" << 2 << "m" << "100";
        QTest::newRow("no range known") << "" << 0 << "m" << "100";
        QTest::newRow("range above 100 bar") << "200 bar" << 0 << "m" << "100";
        QTest::newRow("range of 0") << "0 bar" << 0 << "m" << "100";
        // 100 bar is still within the limit: 100 * 10 metres * 100 = 100000 centimetres. The
        // result has to be written out in full, without an exponent.
        QTest::newRow("range of 100 bar") << "100 bar" << 0 << "cm" << "100000";
    }
    void pressureBound()
    {
        QFETCH(QString, range);
        QFETCH(int, type);
        QFETCH(QString, unit);
        QFETCH(QString, bound);
        QCOMPARE(TMrvChannelPresentation::pressureRangeBound(range, quint32(type), unit), bound);
    }

    // The bounds of the working setup's channels; processed values follow their input, and a chain that runs
    // back on itself stops with the defaults.
    void axisBounds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::newRow("pressure in metres, 1 bar") << 0 << "0.0" << "10";
        QTest::newRow("water temperature in \u00b0C") << 1 << "-25.0" << "75.0";
        QTest::newRow("supply voltage") << 2 << "0.0" << "5.0";
        QTest::newRow("power consumption") << 3 << "0.0" << "30000";
        QTest::newRow("signal strength") << 4 << "0.0" << "31";
        QTest::newRow("logger humidity") << 5 << "0.0" << "105";
        QTest::newRow("logger temperature") << 6 << "-30" << "85";
        QTest::newRow("water temperature in \u00b0F") << 7 << "-13.0" << "158.0";
        QTest::newRow("processed value of \u00b0F") << 8 << "-13.0" << "158.0";
        // Two steps are followed: index 9 has input 9, which is index 8, whose input 8 is the
        // water temperature at index 7.
        QTest::newRow("processed value of a processed value") << 9 << "-13.0" << "158.0";
        // Inputs count from 1, so 0 names no channel and the defaults of 0.0 and 100.0 apply.
        QTest::newRow("processed value of channel 0") << 10 << "0.0" << "100.0";
        QTest::newRow("processed value past the channels") << 11 << "0.0" << "100.0";
        QTest::newRow("processed value of itself") << 12 << "0.0" << "100.0";
        // Index 13 has input 16, which is index 15, and that one has input 14, which is index 13
        // again. Following inputs without a stop would never end here.
        QTest::newRow("two processed values in a circle") << 13 << "0.0" << "100.0";
        QTest::newRow("no channel module") << 14 << "0.0" << "100.0";
        QTest::newRow("other half of the circle") << 15 << "0.0" << "100.0";
        QTest::newRow("no sensor") << 16 << "0.0" << "100.0";
    }
    void axisBounds()
    {
        QFETCH(int, index);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        // The rows and the processedFrom() inputs both depend on the order of these appends. A new
        // channel belongs at the end, or the later indexes and inputs have to move with it.
        QList<TMrvChannel *> &list = m_working.channels;
        list.append(m_working.createLoggerHumidityChannel(6));                                    // 5
        list.append(bareChannel("0007", "\u00b0C", {new TMrvLoggerTemperatureSensorModule}));    // 6
        list.append(m_working.createWaterTemperatureChannel(8));                                  // 7
        head(list.at(7))->unit = QStringLiteral("\u00b0F");
        list.append(bareChannel("0009", "\u00b0F", {processedFrom(8)}));                         // 8
        list.append(bareChannel("0010", "\u00b0F", {processedFrom(9)}));                         // 9
        list.append(bareChannel("0011", "m", {processedFrom(0)}));                               // 10
        list.append(bareChannel("0012", "m", {processedFrom(99)}));                              // 11
        list.append(bareChannel("0013", "m", {processedFrom(13)}));                              // 12
        list.append(bareChannel("0014", "m", {processedFrom(16)}));                              // 13
        list.append(new TMrvChannel{new TMrvTriggerModule});                                     // 14
        list.append(bareChannel("0016", "m", {processedFrom(14)}));                              // 15
        list.append(bareChannel("0017", "m", {new TMrvTriggerModule}));                          // 16
        TMrvChannelPresentation channels(m_reference, m_working);
        QCOMPARE(channels.yMinForChannel(list.at(index)), lower);
        // The range text gives the pressure channel at index 0 its upper bound: 1 bar makes 10
        // metres. The lower bound takes no range.
        QCOMPARE(channels.yMaxForChannel(list.at(index), QStringLiteral("1 bar")), upper);
    }

    void boundsOfNoChannel()
    {
        // A null channel is allowed and gives the same defaults as a channel without a sensor,
        // even when a range is passed.
        TMrvChannelPresentation channels(m_reference, m_working);
        QCOMPARE(channels.yMinForChannel(nullptr), QStringLiteral("0.0"));
        QCOMPARE(channels.yMaxForChannel(nullptr, QStringLiteral("1 bar")), QStringLiteral("100.0"));
    }

    // The whole description of a small setup: the order of the elements, the indentation, the values.
    void descriptionOfOneChannel()
    {
        // The deleted pointers stay in the list until the next line cuts it down to the first
        // channel, so nothing may touch the entries in between.
        qDeleteAll(m_working.channels.mid(1));
        m_working.channels = m_working.channels.mid(0, 1);
        TMrvChannel *channel = m_working.channels.first();
        module<TMrvTriggerModule>(channel, TriggerCode)->samplingInterval = 60;
        auto *mean = new TMrvMeanModule;
        // The expected INTERVAL of 9000 is ten times this value. Ten times the trigger's sampling
        // interval would be 600.
        mean->averagingInterval = 900;
        channel->append(mean);
        head(channel)->rightDigits = 3;
        m_working.system.number = QStringLiteral("0000000042");
        m_working.system.name = QStringLiteral("Weir \"A\" & <B>");
        // The offset is in minutes: 60 becomes +01:00 in the description.
        m_working.system.timezone = 60;
        // A carriage return separates the two coordinates. With a blank in its place, as in
        // descriptionWithoutChannels, both come out as 0.0.
        m_working.system.position = QStringLiteral("8.55\r47.25");
        TMrvChannelPresentation channels(m_reference, m_working);
        // The text is compared character by character, so a change in element order, indentation
        // or number format fails here. YMAX is 40 because 4 bar count as 10 metres each.
        const QString expected = QStringLiteral(
            "<?xml version=\"1.0\"?>\n"
            "<STATION>\n"
            "    <DEVICETYPE>Plovex lumeDax 1000</DEVICETYPE>\n"
            "    <STATIONID>0000000042</STATIONID>\n"
            "    <STATIONNAME>Weir &quot;A&quot; &amp; &lt;B&gt;</STATIONNAME>\n"
            "    <STATIONUTC>+01:00</STATIONUTC>\n"
            "    <COORDINATEX>8.55</COORDINATEX>\n"
            "    <COORDINATEY>47.25</COORDINATEY>\n"
            "    <SENSOR>\n"
            "        <SENSORID>0001</SENSORID>\n"
            "        <SENSORNAME>Distance to Water</SENSORNAME>\n"
            "        <INTERVAL>9000</INTERVAL>\n"
            "        <UNIT>m</UNIT>\n"
            "        <RIGHTDIGITS>3</RIGHTDIGITS>\n"
            "        <AXISLABEL>Distance to Water</AXISLABEL>\n"
            "        <YMIN>0.0</YMIN>\n"
            "        <YMAX>40</YMAX>\n"
            "    </SENSOR>\n"
            "</STATION>\n");
        QCOMPARE(channels.stationDescriptionXml(QStringLiteral("4 bar")), expected);
    }

    void descriptionWithoutChannels()
    {
        qDeleteAll(m_working.channels);
        // qDeleteAll() frees the channels but leaves their pointers in the list, so it has to be
        // emptied before the presentation reads it.
        m_working.channels.clear();
        m_working.system.position = QStringLiteral("8.55 47.25");
        TMrvChannelPresentation channels(m_reference, m_working);
        const QString xml = channels.stationDescriptionXml(QString());
        // The seven station elements are written even with no channel, and no SENSOR element
        // follows.
        QCOMPARE(elementNames(xml), (QStringList{"STATION", "DEVICETYPE", "STATIONID", "STATIONNAME", "STATIONUTC",
                                                 "COORDINATEX", "COORDINATEY"}));
        QVERIFY(xml.contains(QLatin1String("<COORDINATEX>0.0</COORDINATEX>")));
        QVERIFY(xml.contains(QLatin1String("<COORDINATEY>0.0</COORDINATEY>")));
    }

    // Names with the characters XML escapes, and a control character that XML cannot carry, give a document an
    // independent reader takes; the setup's secrets are nowhere in it.
    void descriptionIsWellFormedAndHoldsNoSecret()
    {
        if (!TIndependentReaders::hasXmllint())
            QSKIP("xmllint is not installed (libxml2-utils)");
        // XML 1.0 has no way to carry this control character, not even as a character reference,
        // so escaping alone would not make the document well formed. The accented letter tests the
        // encoding.
        m_working.system.name = QStringLiteral("&<>\"' \u00e9\x01");
        head(m_working.channels.at(0))->name = QStringLiteral("a&b<c>d\"e'f");
        head(m_working.channels.at(0))->unit = QStringLiteral("<m>");
        head(m_working.channels.at(1))->number = QStringLiteral("&\x02;");
        // The literal is split so that the hex escape does not take in the digits after it. One
        // byte and sixteen characters make the 17, and the digits among them are what the search
        // below looks for.
        m_working.system.password = QByteArray("\x01" "0123456789abcdef", 17);
        auto *server = new TMrvIpServersModule;
        server->userName = QStringLiteral("fieldUser");
        server->password = QStringLiteral("serverSecret1");
        m_working.ipServers.append(server);
        m_working.ipConnection.password = QStringLiteral("apnSecret2");
        m_working.comDevice1.pin = QStringLiteral("4711");
        m_working.smsCommandQuery = new TMrvSmsCommandQueryModule;
        m_working.smsCommandQuery->password = QStringLiteral("smsSecret3");
        TMrvChannelPresentation channels(m_reference, m_working);
        const QString xml = channels.stationDescriptionXml(QStringLiteral("1 bar"));

        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("station.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bytes are UTF-8 because the XML declaration names no encoding, and UTF-8 is what a
        // reader then assumes.
        file.write(xml.toUtf8());
        // Closing writes out what is still buffered, so the other reader finds the whole document.
        file.close();
        QString why;
        QVERIFY2(TIndependentReaders::xmlWellFormed(file.fileName(), &why), qPrintable(why + xml));
        // Double quotes are escaped even in element text, while the apostrophe stays as it is.
        QVERIFY(xml.contains(QStringLiteral("<SENSORNAME>a&amp;b&lt;c&gt;d&quot;e'f</SENSORNAME>")));
        // The values differ from each other, so a failure names the one that got into the
        // description.
        for (const char *secret : {"fieldUser", "serverSecret1", "apnSecret2", "4711", "smsSecret3", "0123456789"})
            QVERIFY2(!xml.contains(QLatin1String(secret)), secret);
        const QStringList names = elementNames(xml);
        // Seven station elements, with STATION itself among them, and nine for each of the five
        // default channels, SENSOR included, make 52. Malformed text would give a list of one.
        QCOMPARE(names.size(), 7 + 5 * 9);
        // The count alone would miss a renamed element, and the set alone a repeated or dropped
        // one.
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()),
                 (QSet<QString>{"STATION", "DEVICETYPE", "STATIONID", "STATIONNAME", "STATIONUTC", "COORDINATEX",
                                "COORDINATEY", "SENSOR", "SENSORID", "SENSORNAME", "INTERVAL", "UNIT", "RIGHTDIGITS",
                                "AXISLABEL", "YMIN", "YMAX"}));
    }
};

QUILLMAR_TEST_MAIN(TestTMrvChannelPresentation)
#include "tst_tmrvchannelpresentation.moc"
