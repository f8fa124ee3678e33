/*
 * Runs the antenna aiming object without its page and compares what it shows with figures worked
 * out separately. The static angle formula is tested against vector geometry; the other tests
 * build an aim object, give it a satellite and a station position, and read back the formatted
 * texts. That position comes by three paths: typed text, a GPS reply from the fake station when
 * the link is up, and a phone position source when it is down. The position source factory and the
 * default locale are shared by the whole process, so a test that changes them has to leave them as
 * it found them for the next.
 */
#include "ttestenv.h"

#include "tcmdclient.h"
#include "tfakeqv3dialect.h"
#include "tlocationsource.h"
#include "tmessagedlg.h"
#include "tqv3.h"
#include "tqv3antennaaim.h"
#include "tscriptedmessagedlg.h"
#include "tlinkrig.h"

#include "tdebuglines.h"

#include <QFile>
#include <QNmeaPositionInfoSource>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
// Look angles computed the long way, independently of the dialog's formulas: station and satellite as vectors
// from the earth's centre (the earth a sphere of radius 1, the orbit at 1 / 0.1512), the line of sight expressed
// in the station's east, north and up directions.
void independentLookAngles(double lat, double lon, double satLon, double &azimuth, double &elevation)
{
    // Degrees to radians: the trigonometric functions below take radians, and both results are
    // divided by this again to give degrees.
    const double r = M_PI / 180.0;
    const double b = lat * r, l = lon * r, s = satLon * r;
    // The orbit radius in earth radii, about 6.61. It has to be in the same unit as the station
    // vector, which has length 1.
    const double orbit = 1.0 / 0.1512;
    // The station as a unit vector from the earth's centre. On a sphere this is also the local up
    // direction, which is why the up component below is taken as a product with p.
    const double p[3] = {std::cos(b) * std::cos(l), std::cos(b) * std::sin(l), std::sin(b)};
    const double sat[3] = {orbit * std::cos(s), orbit * std::sin(s), 0.0};
    // The line of sight runs from the station to the satellite, not from the earth's centre; the
    // difference matters because the orbit is only a few radii away.
    const double d[3] = {sat[0] - p[0], sat[1] - p[1], sat[2] - p[2]};
    const double east[3] = {-std::sin(l), std::cos(l), 0.0};
    const double north[3] = {-std::sin(b) * std::cos(l), -std::sin(b) * std::sin(l), std::cos(b)};
    const double de = d[0] * east[0] + d[1] * east[1] + d[2] * east[2];
    const double dn = d[0] * north[0] + d[1] * north[1] + d[2] * north[2];
    const double du = d[0] * p[0] + d[1] * p[1] + d[2] * p[2];
    const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // atan2 with east first and north second counts clockwise from north, but gives -180 to 180.
    // Adding 360 and taking the remainder brings it to 0 up to 360: the row at latitude 60,
    // longitude 100 comes out near -5.77 and becomes 354.23.
    azimuth = std::fmod(std::atan2(de, dn) / r + 360.0, 360.0);
    // The up component over the full length is the sine of the elevation, so a satellite under the
    // horizon gives a negative angle instead of an error.
    elevation = std::asin(du / len) / r;
}

QString nmeaFixture()
{
    return QStringLiteral(QUILLMAR_TEST_FILES) + QStringLiteral("/nmea/station.nmea");
}

// Makes componentComplete callable from a test. The objects here are built in C++, so no QML
// engine calls it for them.
class TCompletedAim : public TQV3AntennaAim
{
public:
    using TQV3AntennaAim::componentComplete;
};
}

// Antenna aiming: the look angles against an independent computation, the longitude wrap and the refused
// latitude, the satellite chosen for a slot, the station's GPS position from the fake station, and the phone's
// position from a recorded NMEA source (or no source at all).
class TestTQV3AntennaAim : public QObject
{
    Q_OBJECT

    // The checks below expect some of the program's debug lines: they are on whatever rules the run was given.
    TDebugLines m_debugLines;

private slots:
    void init()
    {
        // No position source unless a test gives one: the tests never ask the machine where it is.
        TLocationSource::setFactory([](QObject *) { return nullptr; });
    }

    // Takes away the factory again after each test, so a source installed by one test is not
    // handed to objects built later.
    void cleanup() { TLocationSource::setFactory({}); }

    void lookAngles_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("satLon");
        QTest::addColumn<double>("azimuth"); // -1: only against the independent computation
        // By hand: the satellite is 2 degrees east of the station, atan(tan 2 / sin 38.5) is 3.21
        // degrees, and 180 - 3.21 gives 176.79.
        QTest::newRow("38.5/-77 to GOES East") << 38.5 << -77.0 << -75.0 << 176.79;
        // Here the satellite is 58 degrees to the west, so the angle is added to south instead:
        // 180 + 68.74 = 248.74.
        QTest::newRow("38.5/-77 to GOES West") << 38.5 << -77.0 << -135.0 << 248.74;
        // South of the equator the satellite stands to the north, so the azimuth is counted back
        // from 360: 360 - 30.81 = 329.19.
        QTest::newRow("-33.9/18.4 to EUMETSAT") << -33.9 << 18.4 << 0.0 << 329.19;
        // On the equator the sine of the latitude is 0, so a formula that divides by it needs
        // care. The answer must be exactly east here and exactly west in the next row.
        QTest::newRow("equator, satellite to the east") << 0.0 << -77.0 << -75.0 << 90.0;
        QTest::newRow("equator, satellite to the west") << 0.0 << -73.0 << -75.0 << 270.0;
        QTest::newRow("-10/-77 to GOES East") << -10.0 << -77.0 << -75.0 << 11.37;
        QTest::newRow("far north") << 70.0 << 20.0 << 41.5 << -1.0;
        // The longitudes are 175 degrees apart, so the elevation is negative. It must still agree
        // with the independent value and not be cut off at 0.
        QTest::newRow("below the horizon") << 60.0 << 100.0 << -75.0 << -1.0;
    }

    void lookAngles()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, satLon);
        QFETCH(double, azimuth);
        double az = 0, el = 0;
        independentLookAngles(lat, lon, satLon, az, el);
        const TQV3AntennaAim::LookAngles angles = TQV3AntennaAim::lookAngles(lat, lon, satLon);
        // A plain difference is enough because no row has an azimuth close to north, where 359.99
        // and 0.01 would look far apart. A new row of that kind needs a comparison that wraps.
        QVERIFY2(std::fabs(angles.azimuth - az) < 0.05, qPrintable(QStringLiteral("%1 vs %2").arg(angles.azimuth).arg(az)));
        QVERIFY2(std::fabs(angles.elevation - el) < 0.05, qPrintable(QStringLiteral("%1 vs %2").arg(angles.elevation).arg(el)));
        // The fixed figures also guard against a mistake shared by both computations; rows marked
        // -1 have no such figure.
        if (azimuth >= 0)
            QVERIFY(std::fabs(angles.azimuth - azimuth) < 0.05);
    }

    void wrapLongitude_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wrapped");
        // One turn is taken off or added until the value fits: 200 - 360 = -160, and in the next
        // row -190 + 360 = 170.
        QTest::newRow("200") << "200" << "-160.00";
        QTest::newRow("-190") << "-190" << "170.00";
        QTest::newRow("361") << "361" << "1.00";
        QTest::newRow("360") << "360" << "0.00";
        // The range is open at its lower end: -180 and 180 are the same meridian, and the positive
        // form is the one that is kept.
        QTest::newRow("-180") << "-180" << "180.00";
        QTest::newRow("180") << "180" << "180.00";
        QTest::newRow("-77") << "-77" << "-77.00";
        // This function turns text that is no number into 0.00. The edit handlers refuse such text
        // before it can become a position, as typedTextThatIsNoNumberIsRefused checks.
        QTest::newRow("letters") << "abc" << "0.00";
    }

    void wrapLongitude()
    {
        QFETCH(QString, text);
        TQV3AntennaAim aim;
        QTEST(aim.validateLatOrLon(text), "wrapped");
    }

    // The worked example through the page's own path: typed fields, the satellite's row, the angles.
    void calculateFromTypedPosition()
    {
        TQV3AntennaAim aim;
        // For the GOES 300 type the channel decides between two satellites: 195 gives GOES East
        // here, while 196 and 0 give GOES West in the rows of satelliteForSlot.
        aim.setSatelliteFromTypeAndChannel(QStringLiteral("GOES 300"), 195);
        QCOMPARE(aim.satellite(), QStringLiteral("GOES East"));
        QCOMPARE(aim.satelliteLongitude(), QStringLiteral("-75.00"));
        aim.onEditStationLatitude(QStringLiteral("38.5"));
        aim.onEditStationLongitude(QStringLiteral("-77"));
        QCOMPARE(aim.stationLatitude(), QStringLiteral("38.50"));
        QCOMPARE(aim.stationLongitude(), QStringLiteral("-77.00"));
        // The same figures as the first row of lookAngles_data, now reached through the stored
        // texts, so rounding to two decimals and the order of the edits are covered too.
        QCOMPARE(aim.azimuth(), QStringLiteral("176.79"));
        QCOMPARE(aim.elevation(), QStringLiteral("45.36"));
        QCOMPARE(aim.locationStatus(), QStringLiteral("lat/lon source: manual entry"));
        // The argument is the row of the satellite list. Choosing it sets the longitude and
        // recomputes the angles at once, with no further call.
        aim.onChangeSatellite(1);
        QCOMPARE(aim.satelliteLongitude(), QStringLiteral("-135.00"));
        QCOMPARE(aim.azimuth(), QStringLiteral("248.74"));
        // "Other" keeps the longitude of the previous satellite.
        aim.onChangeSatellite(TQV3AntennaAim::kOtherRow);
        QCOMPARE(aim.satelliteLongitude(), QStringLiteral("-135.00"));
    }

    // A typed position is read as every number field reads one: the C form on a German desktop as well.
    void typedPositionInEitherForm_data()
    {
        // The locale column changes both sides of the test: how the typed text may be read and how
        // the stored value is shown.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("azimuth");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // The point is the group separator in German, so a reader that knew only that locale would
        // not take 38.5 as thirty-eight and a half. Whatever was typed, the field then shows the
        // German form, 38,50.
        QTest::newRow("German desktop, point") << german << "38.5" << "38,50" << "176,79";
        QTest::newRow("German desktop, comma") << german << "38,5" << "38,50" << "176,79";
        QTest::newRow("English desktop") << english << "38.5" << "38.50" << "176.79";
    }

    void typedPositionInEitherForm()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, latitude);
        // The default locale holds for the whole process and is set before the object is built, so
        // everything the object reads or formats uses it.
        QLocale::setDefault(locale);
        TQV3AntennaAim aim;
        aim.setSatellite(QStringLiteral("GOES East"));
        aim.onEditStationLongitude(QStringLiteral("-77"));
        aim.onEditStationLatitude(latitude);
        // The texts are copied out first and compared only after the locale is back: a failing
        // QTEST returns from the function at once, and the tests after it would otherwise run with
        // German numbers.
        const QString latitudeShown = aim.stationLatitude();
        const QString azimuth = aim.azimuth();
        QLocale::setDefault(QLocale::c());
        QTEST(latitudeShown, "shown");
        QTEST(azimuth, "azimuth");
    }

    // What is no number is refused with a message: the field keeps its value and the angles stay those of it.
    void typedTextThatIsNoNumberIsRefused_data()
    {
        // The number picks the edit handler in the test and also the entry in the list of signal
        // counts, so the order latitude, longitude, satellite has to match in both places.
        QTest::addColumn<int>("field");
        QTest::newRow("station latitude") << 0;
        QTest::newRow("station longitude") << 1;
        QTest::newRow("satellite longitude") << 2;
    }

    void typedTextThatIsNoNumberIsRefused()
    {
        QFETCH(int, field);
        TScriptedMessageDlg dlg;
        TQV3AntennaAim aim;
        aim.setSatellite(QStringLiteral("GOES East"));
        aim.onEditStationLatitude(QStringLiteral("38.5"));
        aim.onEditStationLongitude(QStringLiteral("-77"));
        QCOMPARE(aim.azimuth(), QStringLiteral("176.79"));
        // The spies start after the valid entries, so the one signal expected below can only come
        // from the refused edit.
        QSignalSpy latitudeShown(&aim, &TQV3AntennaAim::stationLatitudeChanged);
        QSignalSpy longitudeShown(&aim, &TQV3AntennaAim::stationLongitudeChanged);
        QSignalSpy satelliteShown(&aim, &TQV3AntennaAim::satelliteLongitudeChanged);
        // The answer is queued before the edit because the message comes up inside that call: the
        // check of the shown messages follows it without any waiting.
        dlg.script({TScriptedMessageDlg::Accept});
        if (field == 0)
            aim.onEditStationLatitude(QStringLiteral("38.5N"));
        else if (field == 1)
            aim.onEditStationLongitude(QStringLiteral("abc"));
        else
            aim.onEditSatelliteLongitude(QStringLiteral("-75x"));
        QCOMPARE(dlg.shown().size(), 1);
        QCOMPARE(dlg.shown().at(0).icon, int(TMessageDlg::WarningIcon));
        QVERIFY(dlg.shown().at(0).text.contains(QLatin1String("is not a number")));
        // The field is shown its kept value again.
        QCOMPARE((QList<int>{latitudeShown.count(), longitudeShown.count(), satelliteShown.count()}).at(field), 1);
        // All three fields are compared in each row, so a refusal that disturbed one of the other
        // two would be noticed as well.
        QCOMPARE(aim.stationLatitude(), QStringLiteral("38.50"));
        QCOMPARE(aim.stationLongitude(), QStringLiteral("-77.00"));
        QCOMPARE(aim.satelliteLongitude(), QStringLiteral("-75.00"));
        QCOMPARE(aim.azimuth(), QStringLiteral("176.79"));
        QCOMPARE(aim.elevation(), QStringLiteral("45.36"));
    }

    void latitudeBeyond90IsRefused()
    {
        TScriptedMessageDlg dlg;
        dlg.script({TScriptedMessageDlg::Accept});
        TQV3AntennaAim aim;
        aim.setSatellite(QStringLiteral("GOES East"));
        aim.onEditStationLongitude(QStringLiteral("-77"));
        // Shows that there were angles before the bad latitude, so the empty texts below are the
        // result of the 95 and not of a position still incomplete.
        QVERIFY(!aim.azimuth().isEmpty());
        dlg.script({TScriptedMessageDlg::Accept});
        aim.onEditStationLatitude(QStringLiteral("95"));
        // Unlike text that is no number, which leaves the old angles standing, a number out of
        // range empties both of them.
        QCOMPARE(aim.azimuth(), QString());
        QCOMPARE(aim.elevation(), QString());
        QCOMPARE(dlg.shown().last().icon, int(TMessageDlg::WarningIcon));
        QVERIFY(dlg.shown().last().text.contains(QLatin1String("90")));
    }

    void satelliteForSlot_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("satellite");
        // An empty first column means that no satellite was chosen beforehand, so the result
        // depends on the type and channel alone.
        QTest::newRow("GOES 300, 196") << "" << "GOES 300" << 196 << "GOES West";
        QTest::newRow("GOES 300, 0") << "" << "GOES 300" << 0 << "GOES West";
        // A choice that already suits the type is kept: the midway entry fits a GOES slot, and in
        // the next row the IODC satellite fits a EUMETSAT slot. GOES East does not fit EUMETSAT
        // and is replaced in the row after that.
        QTest::newRow("midway stays") << "Midway GOES East and Central" << "GOES 1200" << 7
                                      << "Midway GOES East and Central";
        QTest::newRow("IODC stays") << "EUMETSAT IODC" << "EUMETSAT HRDCP 1200" << 1 << "EUMETSAT IODC";
        QTest::newRow("EUMETSAT") << "GOES East" << "EUMETSAT SRDCP 100" << 1 << "EUMETSAT";
        QTest::newRow("INSAT") << "" << "India INSAT 300" << 1 << "INSAT";
        QTest::newRow("Japan") << "" << "Japan GMS 100" << 1 << "MTSAT";
        // The ARGOS type brings no satellite of its own here; without an earlier choice the result
        // is GOES East.
        QTest::newRow("ARGOS") << "" << "ARGOS" << 1 << "GOES East";
    }

    void satelliteForSlot()
    {
        QFETCH(QString, before);
        QFETCH(QString, type);
        QFETCH(int, channel);
        TQV3AntennaAim aim;
        if (!before.isEmpty())
            aim.setSatellite(before);
        aim.setSatelliteFromTypeAndChannel(type, channel);
        QTEST(aim.satellite(), "satellite");
    }

    // The station's GPS position through the main window's command client.
    void stationGps()
    {
        TLinkRig rig(QStringLiteral("Quavon QV3-1"));
        // The dialect and the station object are in place before the link opens, so the fake
        // station can answer from the first command on.
        TFakeQV3Dialect::install(rig.station);
        rig.setStationObject(new TQV3);
        QVERIFY(rig.connectLink());
        TCompletedAim aim;
        aim.componentComplete();
        aim.setSatellite(QStringLiteral("GOES West"));
        aim.onUpdateStationLocation();
        // The reply arrives through the event loop, so the test waits for the source text. The
        // position must be complete by the time that text changes, since the fields are read
        // straight after it.
        QTRY_COMPARE_WITH_TIMEOUT(aim.locationStatus(), QStringLiteral("lat/lon source: Quavon3 GPS"), 10000);
        QCOMPARE(aim.stationLatitude(), QStringLiteral("45.51"));
        QCOMPARE(aim.stationLongitude(), QStringLiteral("-122.68"));
        QVERIFY(!aim.azimuth().isEmpty());
        // Proves that the position was asked of the station and did not come from a local source.
        QVERIFY(rig.station.commands().contains("!STATUS GPS"));

        // A reply without a position keeps the fields and warns.
        TScriptedMessageDlg dlg;
        dlg.script({TScriptedMessageDlg::Accept});
        // Replaces the dialect's answer to this one command from here on; the rest of the dialect
        // stays in use.
        rig.station.addReply("!STATUS GPS", TFakeStation::etx("GPS: no fix\r\n"));
        // Takes one debug line of any wording. Qt Test fails the test if no such line comes, so
        // this also demands that the failed parse is logged.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".*")));
        aim.initiateGetGps();
        QTRY_COMPARE_WITH_TIMEOUT(dlg.shown().size(), 1, 10000);
        QCOMPARE(dlg.shown().first().text,
                 QStringLiteral("An error occurred parsing GPS info. Is GPS antenna connected to Quavon?"));
        QCOMPARE(aim.stationLatitude(), QStringLiteral("45.51"));
    }

    // A reply whose numbers name no place gets the parse warning, a request the station turns down its own words;
    // the typed position and the angles stay.
    void stationGpsOffTheGlobe_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const QString parse = QStringLiteral("An error occurred parsing GPS info. Is GPS antenna connected to Quavon?");
        // Kept as an int because the rows must stream exactly the type of their column; the enum
        // value itself would not match.
        const int warning = TMessageDlg::WarningIcon;
        // The letter o stands for the degree sign, so this reads as "nan" degrees and the next row
        // as "inf" degrees. Qt's number conversion accepts both words, so a successful conversion
        // alone does not make a position. A valid latitude such as 45o 30' 36" is 45 + 0.5 + 0.01
        // = 45.51.
        QTest::newRow("nan") << QByteArray("Lat N nano 0' 0\" Long W 122o 40' 48\"\r\n") << parse << warning;
        QTest::newRow("inf") << QByteArray("Lat N 45o 30' 36\" Long W info 0' 0\"\r\n") << parse << warning;
        QTest::newRow("latitude 91") << QByteArray("Lat N 91o 0' 0\" Long W 122o 40' 48\"\r\n") << parse << warning;
        // The text expected in the message has no line end, so the reply is trimmed before it is
        // shown, and the icon is the error icon instead of the warning.
        QTest::newRow("refused") << QByteArray("ERROR: GPS disabled\r\n") << "ERROR: GPS disabled"
                                 << int(TMessageDlg::ErrorIcon);
        QTest::newRow("unknown command") << QByteArray("Unknown command\r\n") << "Unknown command"
                                         << int(TMessageDlg::ErrorIcon);
    }

    void stationGpsOffTheGlobe()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        TLinkRig rig(QStringLiteral("Quavon QV3-1"));
        TFakeQV3Dialect::install(rig.station);
        // Set after the dialect is installed, so that this reply is the one that counts for the
        // GPS command.
        rig.station.addReply("!STATUS GPS", TFakeStation::etx(reply));
        rig.setStationObject(new TQV3);
        QVERIFY(rig.connectLink());
        TCompletedAim aim;
        aim.componentComplete();
        aim.setSatellite(QStringLiteral("GOES East"));
        // A typed position gives the failed request something to spoil; the checks at the end
        // compare fields, angles and source text with it.
        aim.onEditStationLatitude(QStringLiteral("38.5"));
        aim.onEditStationLongitude(QStringLiteral("-77"));
        QCOMPARE(aim.azimuth(), QStringLiteral("176.79"));
        TScriptedMessageDlg dlg;
        dlg.script({TScriptedMessageDlg::Accept});
        // Only the parse failures write this debug line. Expecting it for the refused rows too
        // would fail them, since an expected message that does not come is an error in Qt Test.
        if (message.startsWith(QLatin1String("An error occurred parsing")))
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Error parsing geo info:")));
        aim.onUpdateStationLocation();
        QTRY_COMPARE_WITH_TIMEOUT(dlg.shown().size(), 1, 10000);
        QCOMPARE(dlg.shown().first().text, message);
        QTEST(dlg.shown().first().icon, "icon");
        QCOMPARE(aim.stationLatitude(), QStringLiteral("38.50"));
        QCOMPARE(aim.stationLongitude(), QStringLiteral("-77.00"));
        QCOMPARE(aim.azimuth(), QStringLiteral("176.79"));
        QCOMPARE(aim.locationStatus(), QStringLiteral("lat/lon source: manual entry"));
    }

    // With the link down, the phone's position waits for the map-pin button: a report never fills the station
    // fields by itself (the field being typed in shows the stored text, so a report would replace the typing).
    void phonePositionFromNmea()
    {
        // The source belongs to the parent it is given and the file belongs to the source.
        // setDevice does not take ownership, so without that parent the file would leak, and as a
        // local object it would be gone before the first sentence was read.
        TLocationSource::setFactory([](QObject *parent) {
            auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
            auto *file = new QFile(nmeaFixture(), source);
            file->open(QIODevice::ReadOnly);
            source->setDevice(file);
            return source;
        });
        // The rig is built but connectLink is not called: with the link down, the update button
        // has to fall back to the local device.
        TLinkRig rig(QStringLiteral("Quavon QV3-1"));
        TQV3AntennaAim aim;
        QVERIFY(aim.positionSource());
        QSignalSpy located(&aim, &TQV3AntennaAim::deviceLocationChanged);
        aim.setSatellite(QStringLiteral("GOES East"));
        QSignalSpy latitudeShown(&aim, &TQV3AntennaAim::stationLatitudeChanged);
        QTRY_VERIFY_WITH_TIMEOUT(aim.deviceLocationAvailable(), 10000);
        // The wait gives a fill of the fields that came a little after the report time to show
        // itself; checking at once could miss it.
        QTest::qWait(100);
        QCOMPARE(latitudeShown.count(), 0);
        QCOMPARE(aim.stationLatitude(), QString());
        QCOMPARE(aim.stationLongitude(), QString());
        QCOMPARE(aim.locationStatus(), QStringLiteral("lat/lon source: manual entry"));

        aim.onUpdateStationLocation();
        QCOMPARE(aim.stationLatitude(), QStringLiteral("38.50"));
        QCOMPARE(aim.stationLongitude(), QStringLiteral("-77.00"));
        QCOMPARE(aim.locationStatus(), QStringLiteral("lat/lon source: local device"));
        QCOMPARE(aim.azimuth(), QStringLiteral("176.79"));
        // A lower bound only, because how many reports have come by now depends on the recording
        // and on timing.
        QVERIFY(located.count() >= 1);
    }

    void noPositionSource()
    {
        // Registered before the object is built, because the line is expected from its search for
        // a source. The factory set in init returns null, so that search finds nothing.
        QTest::ignoreMessage(QtDebugMsg, "Antenna aim: default location source not available");
        TQV3AntennaAim aim;
        QVERIFY(!aim.positionSource());
        QVERIFY(!aim.deviceLocationAvailable());
        aim.onUpdateStationLocation(); // link down, no phone position: nothing
        QCOMPARE(aim.stationLatitude(), QString());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code is included below
// the class; without it the test would not link.
QUILLMAR_TEST_MAIN(TestTQV3AntennaAim)
#include "tst_tqv3antennaaim.moc"
