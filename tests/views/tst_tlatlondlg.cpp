#include "ttestenv.h"

#include "tlatlondlg.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

// The latitude and longitude converter: decimal degrees split into degrees, minutes, seconds, tenths and a
// hemisphere and composed back, with the bounds the dialog's fields keep, and which signals each write sends
// (the form being typed in must not be written back under the user's fingers).
class TestTLatLonDlg : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void splitsDecimalDegrees_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("tenths");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("Sydney") << "-33.8688" << 33.0 << 52.0 << 7.0 << 7.0 << "South" << "-33.8688";
        QTest::newRow("45.5125") << "45.5125" << 45.0 << 30.0 << 45.0 << 0.0 << "North" << "45.5125";
        // The seconds round up to a whole minute, and that minute to a whole degree.
        QTest::newRow("0.9999999 carries") << "0.9999999" << 1.0 << 0.0 << 0.0 << 0.0 << "North" << "0.9999999";
        QTest::newRow("89.99999 carries to 90") << "89.99999" << 90.0 << 0.0 << 0.0 << 0.0 << "North" << "89.99999";
        QTest::newRow("comma") << "12,5" << 12.0 << 30.0 << 0.0 << 0.0 << "North" << "12.5";
        // Beyond the pole the parts show the pole, and the text goes on as typed, for the opener's rule to limit
        // with a message; a text that is no number leaves the parts and goes on as typed, to be refused.
        QTest::newRow("beyond the pole") << "91" << 90.0 << 0.0 << 0.0 << 0.0 << "North" << "91";
        QTest::newRow("no number") << "abc" << 10.0 << 0.0 << 0.0 << 0.0 << "North" << "abc";
        QTest::newRow("minus zero is north") << "-0" << 0.0 << 0.0 << 0.0 << 0.0 << "North" << "0";
    }

    void splitsDecimalDegrees()
    {
        QFETCH(QString, text);
        QFETCH(double, degrees);
        QFETCH(double, minutes);
        QFETCH(double, seconds);
        QFETCH(double, tenths);
        QFETCH(QString, sign);
        QFETCH(QString, readBack);
        TLatLonDlg dlg;
        dlg.setLatitude(QStringLiteral("10")); // a value before, so that every part has to change
        dlg.setLatitude(text);
        QCOMPARE(dlg.latitudeDegrees(), degrees);
        QCOMPARE(dlg.latitudeMinutes(), minutes);
        QCOMPARE(dlg.latitudeSeconds(), seconds);
        QCOMPARE(dlg.latitudeFractionalSeconds(), tenths);
        QCOMPARE(dlg.latitudeSign(), sign);
        QCOMPARE(dlg.latitude(), readBack);
    }

    // Degrees, minutes, seconds and tenths compose the decimal value; the hemisphere gives its sign; a part
    // beyond its field's bound is taken as the bound and the value never leaves the globe.
    void composesParts_data()
    {
        QTest::addColumn<bool>("longitude");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("tenths");
        QTest::addColumn<QString>("expected");
        QTest::newRow("33 52 7.7 South") << false << "South" << 33.0 << 52.0 << 7.0 << 7.0 << "-33.868806";
        QTest::newRow("90 59 stays at the pole") << false << "North" << 90.0 << 59.0 << 0.0 << 0.0 << "90";
        QTest::newRow("degrees 95 -> 90") << false << "North" << 95.0 << 0.0 << 0.0 << 0.0 << "90";
        QTest::newRow("minutes 75 -> 59") << false << "North" << 10.0 << 75.0 << 0.0 << 0.0 << "10.983333";
        QTest::newRow("seconds 60 -> 59") << false << "North" << 10.0 << 0.0 << 60.0 << 0.0 << "10.016389";
        QTest::newRow("tenths 12 -> 9") << false << "North" << 0.0 << 0.0 << 1.0 << 12.0 << "0.00052777778";
        QTest::newRow("negative part -> 0") << false << "North" << -5.0 << 0.0 << 0.0 << 0.0 << "0";
        QTest::newRow("180 30 West") << true << "West" << 180.0 << 30.0 << 0.0 << 0.0 << "-180";
        QTest::newRow("degrees 200 -> 180") << true << "East" << 200.0 << 0.0 << 0.0 << 0.0 << "180";
        QTest::newRow("122 25 9.8 West") << true << "West" << 122.0 << 25.0 << 9.0 << 8.0 << "-122.41939";
    }

    void composesParts()
    {
        QFETCH(bool, longitude);
        QFETCH(QString, sign);
        QFETCH(double, degrees);
        QFETCH(double, minutes);
        QFETCH(double, seconds);
        QFETCH(double, tenths);
        QFETCH(QString, expected);
        TLatLonDlg dlg;
        if (longitude) {
            dlg.setLongitudeSign(sign);
            dlg.setLongitudeDegrees(degrees);
            dlg.setLongitudeMinutes(minutes);
            dlg.setLongitudeSeconds(seconds);
            dlg.setLongitudeFractionalSeconds(tenths);
            QCOMPARE(dlg.longitude(), expected);
        } else {
            dlg.setLatitudeSign(sign);
            dlg.setLatitudeDegrees(degrees);
            dlg.setLatitudeMinutes(minutes);
            dlg.setLatitudeSeconds(seconds);
            dlg.setLatitudeFractionalSeconds(tenths);
            QCOMPARE(dlg.latitude(), expected);
        }
    }

    // The hemisphere combo turns the sign of the value; a text that is no entry of the list changes nothing.
    void hemisphereTurnsTheSign()
    {
        TLatLonDlg dlg;
        dlg.setLongitude(QStringLiteral("122.5"));
        QCOMPARE(dlg.longitudeSign(), QStringLiteral("East"));
        dlg.setLongitudeSign(QStringLiteral("West"));
        QCOMPARE(dlg.longitude(), QStringLiteral("-122.5"));
        dlg.setLongitudeSign(QStringLiteral("Down"));
        QCOMPARE(dlg.longitudeSign(), QStringLiteral("West"));
        QCOMPARE(dlg.longitude(), QStringLiteral("-122.5"));
        dlg.setLongitudeSign(QStringLiteral("East"));
        QCOMPARE(dlg.longitude(), QStringLiteral("122.5"));
    }

    // Writing the decimal text announces the parts and the hemisphere, not the text; writing a part or the
    // hemisphere announces the text only. Each side of the dialog thus follows the other without echo.
    void writesAnnounceTheOtherForm()
    {
        TLatLonDlg dlg;
        QSignalSpy decimal(&dlg, &TLatLonDlg::latitudeChanged);
        QSignalSpy degrees(&dlg, &TLatLonDlg::latitudeDegreesChanged);
        QSignalSpy tenths(&dlg, &TLatLonDlg::latitudeFractionalSecondsChanged);
        QSignalSpy sign(&dlg, &TLatLonDlg::latitudeSignChanged);
        QSignalSpy longitude(&dlg, &TLatLonDlg::longitudeChanged);
        dlg.setLatitude(QStringLiteral("-33.8688"));
        QCOMPARE(decimal.count(), 0);
        QCOMPARE(degrees.count(), 1);
        QCOMPARE(tenths.count(), 1);
        QCOMPARE(sign.count(), 1);
        dlg.setLatitudeMinutes(10);
        dlg.setLatitudeSign(QStringLiteral("North"));
        QCOMPARE(decimal.count(), 2);
        QCOMPARE(degrees.count(), 1);
        QCOMPARE(sign.count(), 1);
        QCOMPARE(longitude.count(), 0);
        QCOMPARE(dlg.latitude(), QStringLiteral("33.168806"));
    }

    // The decimal text follows the user's locale both ways.
    void germanDecimalComma()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TLatLonDlg dlg;
        dlg.setLatitude(QStringLiteral("-33,8688"));
        QCOMPARE(dlg.latitudeMinutes(), 52.0);
        QCOMPARE(dlg.latitude(), QStringLiteral("-33,8688"));
        dlg.setLatitude(QStringLiteral("12.25"));
        QCOMPARE(dlg.latitude(), QStringLiteral("12,25"));
    }
};

QUILLMAR_TEST_MAIN(TestTLatLonDlg)
#include "tst_tlatlondlg.moc"
