#include "ttestenv.h"

#include "tappcontext.h"
#include "tappsettings.h"
#include "tmessagedlg.h"
#include "tmrv.h"
#include "tmrvactiongroupmodule.h"
#include "tmrvactionmodule.h"
#include "tmrvchannelmodule.h"
#include "tmrvlimitmodule.h"
#include "tmrvmeanmodule.h"
#include "tmrvmeasurements.h"
#include "tmrvpressuresensormodule.h"
#include "tmrvprocessedvaluesensormodule.h"
#include "tmrvsmstxmodule.h"
#include "tmrvtriggermodule.h"
#include "tmrvtxmodule.h"
#include "tscriptedmessagedlg.h"
#include "ttestmrvpage.h"

#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The MRV channel editor on the working setup of the current MRV station (the five channels of a new logger,
// pressure first): the rules its setters apply, the units that follow the pressure sensor, the decimal fields,
// the processed value input, and the processing modules it inserts, moves and deletes.
class TestTMrvMeasurements : public QObject
{
    Q_OBJECT

    std::unique_ptr<TAppContext> m_context;
    std::unique_ptr<TTestMrvPage> m_page;
    TMrv *m_mrv = nullptr;

    TMrvSetup &setup() { return m_mrv->workingSetup(); }
    TMrvChannel &channel(int row) { return *setup().channels[row]; }
    template<class T>
    T *module(int row, quint32 code) { return TMrvMeasurements::moduleOf<T>(channel(row), code); }
    TMrvChannelModule *channelModule(int row) { return module<TMrvChannelModule>(row, TMrvMeasurements::ChannelCode); }
    TMrvPressureSensorModule *pressure() { return module<TMrvPressureSensorModule>(0, TMrvMeasurements::PressureCode); }
    QList<quint32> codes(int row)
    {
        QList<quint32> list;
        for (const TMrvModule *m : channel(row))
            list.append(m->functionCode);
        return list;
    }
    void addProcessedValueChannel()
    {
        TMrvChannel *pv = setup().createProcessedValueChannel(quint32(setup().channels.size() + 1));
        setup().channels.append(pv);
    }

private slots:
    void init()
    {
        m_context = std::make_unique<TAppContext>();
        m_mrv = new TMrv;
        m_mrv->resetSetupToDefaults();
        m_mrv->setReferenceSetup(m_mrv->workingSetup().serialize());
        m_page = std::make_unique<TTestMrvPage>(m_mrv); // the context owns the station
        m_page->onSelectMeasurement(0);
    }

    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        TAppSettings::setCurrentLanguageCode(QString());
        m_page.reset();
        m_context.reset();
    }

    // --- Channel head and sensor --------------------------------------------------------------------------

    // What the number field stores: upper case, padded; refused texts leave the number and re-show it, and the
    // user is told why: the channel that has the number already, the length, the character. An emptied field
    // and the logger's own word "INFO" keep the number without a word.
    void numberRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("reshown");
        QTest::addColumn<QString>("told"); // the message shown; empty: none
        const QString chars = QStringLiteral("Number: the text holds characters that are not allowed there and was "
                                             "not taken.");
        QTest::newRow("padded") << "12" << "0012" << true << "";
        QTest::newRow("upper case") << "ab" << "00AB" << true << "";
        QTest::newRow("brackets and dash") << "(1)-" << "(1)-" << false << "";
        QTest::newRow("underscore") << "a_1" << "0A_1" << true << "";
        QTest::newRow("INFO") << "info" << "0001" << true << "";
        QTest::newRow("other channel's") << "0002" << "0001" << true
                                         << "The channel number 0002 is already used by the channel \"Temp\". The "
                                            "number was not changed.";
        QTest::newRow("other channel's, padded") << "2" << "0001" << true
                                                 << "The channel number 0002 is already used by the channel "
                                                    "\"Temp\". The number was not changed.";
        QTest::newRow("empty") << "" << "0001" << true << "";
        QTest::newRow("colon") << "0:1" << "0001" << true << chars;
        QTest::newRow("star") << "1*" << "0001" << true << chars;
        QTest::newRow("caret") << "^" << "0001" << true << chars;
        QTest::newRow("too long") << "12345" << "0001" << true
                                  << "Number: at most 4 characters. The text was not taken.";
    }
    void numberRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, reshown);
        QFETCH(QString, told);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        TMrvMeasurements editor;
        QCOMPARE(editor.number(), QStringLiteral("0001"));
        channelModule(1)->name = QStringLiteral("Temp");
        QSignalSpy detail(&editor, &TMrvMeasurements::detailChanged);
        editor.setNumber(typed);
        QCOMPARE(channelModule(0)->number, stored);
        QCOMPARE(m_mrv->setupChanged(), stored != QLatin1String("0001"));
        if (reshown)
            QVERIFY(!detail.isEmpty());
        QCOMPARE(dlg.shown().size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QCOMPARE(dlg.shown().first().text, told);
    }

    // A name takes 40 characters and none of the refused ones; a unit 10. A longer text is refused with a message
    // naming the length, never cut.
    void nameAndUnit()
    {
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        for (int i = 0; i < 7; ++i)
            dlg.script({TScriptedMessageDlg::Accept});
        TMrvMeasurements editor;
        const QString old = channelModule(0)->name;
        for (const QString &bad : {QStringLiteral("a/b"), QStringLiteral("a&b"), QStringLiteral("it's"),
                                   QStringLiteral("a\nb"), QStringLiteral("a|b")}) {
            editor.setName(bad);
            QCOMPARE(channelModule(0)->name, old);
        }
        QCOMPARE(dlg.shown().size(), 5);
        editor.setName(QString(41, QLatin1Char('x')));
        QCOMPARE(channelModule(0)->name, old);
        QCOMPARE(dlg.shown().size(), 6);
        QVERIFY2(dlg.shown().last().text.contains(QStringLiteral("at most 40 characters")),
                 qPrintable(dlg.shown().last().text));
        editor.setName(QString(40, QLatin1Char('x')));
        QCOMPARE(channelModule(0)->name, QString(40, QLatin1Char('x')));
        m_page->onSelectMeasurement(2);
        const QString unit = channelModule(2)->unit;
        editor.setUnit(QStringLiteral("abcdefghijkl"));
        QCOMPARE(channelModule(2)->unit, unit);
        QVERIFY2(dlg.shown().last().text.contains(QStringLiteral("Unit: at most 10 characters")),
                 qPrintable(dlg.shown().last().text));
        editor.setUnit(QStringLiteral("abcdefghij"));
        QCOMPARE(channelModule(2)->unit, QStringLiteral("abcdefghij"));
        QCOMPARE(dlg.shown().size(), 7);
    }

    // UUID 1 is taken as the station's UUID is, without white space: a pasted line break would otherwise split the
    // file's list of three UUIDs and push UUID 2 and 3 out of place at the logger.
    void uuidKeepsTheListWhole()
    {
        TMrvMeasurements editor;
        TMrvChannelModule *channel = channelModule(0);
        channel->uuids = QStringList{QString(), QStringLiteral("second"), QStringLiteral("third")};
        QSignalSpy detail(&editor, &TMrvMeasurements::detailChanged);
        editor.setUuid1(QStringLiteral(" 3f2a-77\r\n"));
        QCOMPARE(channel->uuids, (QStringList{"3f2a-77", "second", "third"}));
        QCOMPARE(editor.uuid1(), QStringLiteral("3f2a-77"));
        QVERIFY(detail.count() >= 1); // the field shows what was taken

        TMrvSetup atLogger;
        QVERIFY(atLogger.set(setup().serialize()));
        const auto *back = static_cast<const TMrvChannelModule *>(
            TMrvSetup::findModule(*atLogger.channels.first(), TMrvMeasurements::ChannelCode));
        QVERIFY(back);
        QCOMPARE(back->uuids, (QStringList{"3f2a-77", "second", "third"}));
    }

    // The file holds one Latin-1 byte a character: a name or unit beyond Latin-1 would reach the logger with "?"
    // in its place, and is refused as typed; Latin-1 letters and signs are taken.
    void nameAndUnitInTheFilesCharacters_data()
    {
        QTest::addColumn<bool>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("name in Latin-1") << false << QStringLiteral("Temp\u00E9rature \u00B0C") << true;
        QTest::newRow("name beyond Latin-1") << false << QStringLiteral("H\u0151m\u00E9rs\u00E9klet")
                                             << false;
        QTest::newRow("unit in Latin-1") << true << QStringLiteral("\u00B5S/cm") << true;
        QTest::newRow("unit beyond Latin-1") << true << QStringLiteral("\u2030") << false;
    }
    void nameAndUnitInTheFilesCharacters()
    {
        QFETCH(bool, unit);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        dlg.script({TScriptedMessageDlg::Accept});
        TMrvMeasurements editor;
        QString &field = unit ? channelModule(0)->unit : channelModule(0)->name;
        const QString old = field;
        if (unit)
            editor.setUnit(typed);
        else
            editor.setName(typed);
        QCOMPARE(field, taken ? typed : old);
        QCOMPARE(dlg.shown().size(), taken ? 0 : 1);
    }

    // A pressure channel's unit follows the sensor: Water Level in ft, then Pressure in psi, and back.
    void unitFollowsPressure()
    {
        TMrvMeasurements editor;
        editor.setPressureMeasurementType(pressure()->measurementTypes.value(0));
        editor.setLevelUnit(QStringLiteral("ft"));
        editor.setPressureUnit(QStringLiteral("psi"));
        QCOMPARE(channelModule(0)->unit, QStringLiteral("ft"));
        QCOMPARE(channelModule(0)->rightDigits, 2u);
        editor.setPressureMeasurementType(pressure()->measurementTypes.value(1));
        QCOMPARE(editor.unit(), QStringLiteral("psi"));
        QCOMPARE(editor.rightDigits(), QStringLiteral("3"));
        editor.setPressureMeasurementType(pressure()->measurementTypes.value(0));
        QCOMPARE(editor.unit(), QStringLiteral("ft"));
        QCOMPARE(editor.rightDigits(), QStringLiteral("2"));
    }

    // Decimal fields read the user's locale and clamp; the field shows what is stored. (Text that is no number:
    // numberFields.)
    void decimalFields_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("stored");
        QTest::newRow("gravity above") << "C" << "gravity" << "9.9" << 9.83363f;
        QTest::newRow("gravity below") << "C" << "gravity" << "1" << 9.74936f;
        QTest::newRow("density high") << "C" << "waterDensity" << "3" << 2.0f;
        QTest::newRow("German comma") << "de_DE" << "gravity" << "9,8" << 9.8f;
    }
    void decimalFields()
    {
        QFETCH(QString, locale);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(float, stored);
        QLocale::setDefault(QLocale(locale));
        TMrvMeasurements editor;
        QSignalSpy detail(&editor, &TMrvMeasurements::detailChanged);
        QVERIFY(editor.setProperty(field.toLatin1(), typed));
        const float value = field == QLatin1String("gravity") ? pressure()->gravity : pressure()->waterDensity;
        QCOMPARE(value, stored);
        QVERIFY(detail.size() >= 1);
        QCOMPARE(editor.property(field.toLatin1()).toString(), QStringLiteral("%L1").arg(double(stored), 0, 'g', 7));
    }

    // Every number field of the editor reads a typed number by one rule: the point, and the comma of the language
    // the program speaks whatever the desktop's number format; a text that is no number is refused with a message
    // and the field keeps its value, never 0 or a range bound. Beyond its range a field whose logger value has a
    // range of its own (gravity, density, the counts, the gradient threshold) takes the bound and says so once;
    // any other field refuses the number with a message naming the range and keeps its value.
    void numberFields_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // what the field shows afterwards
        QTest::addColumn<QString>("told");  // the one message shown (a part of it); empty: none
        const QString kept = QStringLiteral("The value was not changed.");
        // German on a desktop whose number format writes "1.5" (the tests' C locale).
        QTest::newRow("German slope") << "de" << QByteArray("slope") << "2" << "1,5" << "1.5" << "";
        QTest::newRow("German density") << "de" << QByteArray("waterDensity") << "1" << "1,02" << "1.02" << "";
        QTest::newRow("German gravity") << "de" << QByteArray("gravity") << "9.8" << "9,81" << "9.81" << "";
        QTest::newRow("German storage delta") << "de" << QByteArray("storageDelta") << "2" << "0,5" << "0.5" << "";
        QTest::newRow("German point") << "de" << QByteArray("offset") << "2" << "0.25" << "0.25" << "";
        QTest::newRow("English hysteresis word") << "en" << QByteArray("hysteresis") << "2" << "zwei" << "2" << kept;
        QTest::newRow("English comma") << "en" << QByteArray("slope") << "2" << "1,5" << "2" << kept;
        QTest::newRow("emptied slope") << "en" << QByteArray("slope") << "2" << "" << "2" << kept;
        QTest::newRow("emptied offset") << "en" << QByteArray("offset") << "3" << " " << "3" << kept;
        QTest::newRow("density word") << "en" << QByteArray("waterDensity") << "1" << "abc" << "1" << kept;
        QTest::newRow("gravity letters") << "de" << QByteArray("gravity") << "9.8" << "9,8x" << "9.8" << kept;
        QTest::newRow("limit value letters") << "en" << QByteArray("limitThreshold") << "5" << "5x" << "5" << kept;
        QTest::newRow("gradient threshold word") << "en" << QByteArray("gradientThreshold") << "1" << "e" << "1"
                                                 << kept;
        QTest::newRow("storage delta word") << "en" << QByteArray("storageDelta") << "2" << "zwei" << "2" << kept;
        QTest::newRow("storage delta negative") << "en" << QByteArray("storageDelta") << "2" << "-1" << "2" << kept;
        QTest::newRow("tolerance count word") << "en" << QByteArray("toleranceCount") << "5" << "zwei" << "5" << kept;
        QTest::newRow("tolerance count fraction") << "de" << QByteArray("toleranceCount") << "5" << "2,5" << "5"
                                                  << kept;
        QTest::newRow("deadtime emptied") << "en" << QByteArray("gradientDeadtime") << "30" << "" << "30" << kept;
        QTest::newRow("German deadtime") << "de" << QByteArray("gradientDeadtime") << "30" << "20,0" << "20" << "";
        QTest::newRow("min good values letters") << "en" << QByteArray("validityCount") << "2" << "x" << "2" << kept;
        QTest::newRow("right digits letter") << "en" << QByteArray("rightDigits") << "3" << "a" << "3" << kept;
        QTest::newRow("right digits emptied") << "en" << QByteArray("rightDigits") << "3" << "" << "3" << kept;
        // Beyond the range: where the value has a range of its own, the bound, told once.
        QTest::newRow("gravity exponent") << "en" << QByteArray("gravity") << "9.81" << "1e9" << "9.83363"
                                          << "Gravity: at most 9.83363, set to 9.83363.";
        // The bound as the field shows it again when the field is left once more: no second message.
        QTest::newRow("gravity at its bound") << "en" << QByteArray("gravity") << "9.83363" << "9.83363" << "9.83363"
                                              << "";
        QTest::newRow("density zero") << "de" << QByteArray("waterDensity") << "1" << "0" << "0.5"
                                      << "Density: at least 0.5, set to 0.5.";
        QTest::newRow("tolerance count exponent") << "en" << QByteArray("toleranceCount") << "1" << "1e9" << "999"
                                                  << "Tolerance count: at most 999, set to 999.";
        QTest::newRow("tolerance count zero") << "en" << QByteArray("toleranceCount") << "5" << "0" << "1"
                                              << "Tolerance count: at least 1, set to 1.";
        QTest::newRow("deadtime 99999") << "en" << QByteArray("gradientDeadtime") << "30" << "99999" << "999"
                                        << "Gradient deadtime: at most 999, set to 999.";
        QTest::newRow("min good values beyond the samples") << "en" << QByteArray("validityCount") << "2" << "99999"
                                                            << "4" << "Min good values: at most 4, set to 4.";
        QTest::newRow("gradient threshold negative") << "en" << QByteArray("gradientThreshold") << "1" << "-5" << "0"
                                                     << "Gradient threshold: at least 0, set to 0.";
        // Beyond the range where the logger's value has none: refused, the range named.
        QTest::newRow("right digits 12") << "en" << QByteArray("rightDigits") << "3" << "12" << "3"
                                         << "Right digits: the value must lie between 0 and 9. " + kept;
        QTest::newRow("slope beyond a float") << "en" << QByteArray("slope") << "2" << "1e39" << "2"
                                              << "Slope: the value must lie between -3.4e+38 and 3.4e+38. " + kept;
    }
    void numberFields()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, field);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, told);
        TAppSettings::setCurrentLanguageCode(language);
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        TMrvMeasurements editor;
        // Every field of the pressure channel there: a limit selected, averaging over four samples, a delta.
        editor.onAddLimit();
        editor.onLimitSelectionChanged(0);
        editor.setGradientEnabled(true);
        editor.setMeanEnabled(true);
        editor.setSamplingInterval(QStringLiteral("00:15:00"));
        editor.setStorageDeltaEnabled(true);
        editor.setProperty(field.constData(), before);
        QCOMPARE(editor.property(field.constData()).toString(), before);
        QVERIFY(dlg.shown().isEmpty());

        QSignalSpy detail(&editor, &TMrvMeasurements::detailChanged);
        editor.setProperty(field.constData(), typed);
        QCOMPARE(editor.property(field.constData()).toString(), shown);
        QCOMPARE(dlg.shown().size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty()) {
            QCOMPARE(dlg.shown().first().icon, int(TMessageDlg::WarningIcon));
            QVERIFY2(dlg.shown().first().text.contains(told), qPrintable(dlg.shown().first().text));
        }
        // The field shows what is stored: the kept value after a refusal, the bound after a clamp.
        if (!told.isEmpty() || shown != typed)
            QVERIFY(!detail.isEmpty());
    }

    // Renumbering a channel renumbers it where the transmissions and alarm actions name it, and the last reading
    // shown is looked up again by the new number.
    void renumberFollowsReferences()
    {
        setup().createTransmission();
        setup().transmissions.first()->sensors = QStringLiteral("00010002UBAT");
        setup().createSmsTransmission();
        setup().smsTransmissions.first()->sensors = QStringLiteral("0002");
        auto *action = new TMrvActionModule;
        action->type = TMrvActionModule::TypeMeasurementInterval;
        action->channelList = QStringLiteral("0002PBAT");
        setup().actions.append(action);
        m_page->onSelectMeasurement(1);
        TMrvMeasurements editor;
        QSignalSpy reading(&editor, &TMrvMeasurements::lastReadingChanged);
        editor.setNumber(QStringLiteral("12"));
        QCOMPARE(channelModule(1)->number, QStringLiteral("0012"));
        QCOMPARE(reading.count(), 1); // the last reading shown is the new number's, not the old one's
        QCOMPARE(setup().transmissions.first()->sensors, QStringLiteral("00010012UBAT"));
        QCOMPARE(setup().smsTransmissions.first()->sensors, QStringLiteral("0012"));
        QCOMPARE(action->channelList, QStringLiteral("0012PBAT"));
        // The text stays in ascending order, as the editors write it.
        editor.setNumber(QStringLiteral("ZZ"));
        QCOMPARE(setup().transmissions.first()->sensors, QStringLiteral("000100ZZUBAT"));
        QCOMPARE(setup().validateSetupWarnings().filter(QStringLiteral("does not exist")), QStringList());
    }

    // Choosing as input a channel that offers fewer intervals moves the processed value's interval.
    void processedInputMovesInterval()
    {
        addProcessedValueChannel();
        m_page->onSelectMeasurement(5);
        TMrvMeasurements editor;
        editor.setProcessedValueChannelDescriptor(editor.processedValueChannelDescriptors().value(0));
        editor.setSamplingInterval(QStringLiteral("00:00:05"));
        QCOMPARE(editor.samplingInterval(), QStringLiteral("00:00:05"));
        // The supply voltage channel (row 2) offers intervals from 00:15:00 on.
        const QString supply = editor.processedValueChannelDescriptors().value(2);
        editor.setProcessedValueChannelDescriptor(supply);
        QCOMPARE(module<TMrvProcessedValueSensorModule>(5, TMrvMeasurements::ProcessedValueCode)->inputChannel, 3u);
        QCOMPARE(editor.samplingInterval(), QStringLiteral("00:15:00"));
        QCOMPARE(editor.unit(), TMrvSetup::channelUnit(channel(2)));
        QCOMPARE(editor.samplingIntervals().size(), 11);
    }

    // With one channel there is nothing to choose as input.
    void singleChannelNoDescriptors()
    {
        while (setup().channels.size() > 1)
            setup().removeChannel(setup().channels.size());
        TMrvMeasurements editor;
        QVERIFY(editor.processedValueChannelDescriptors().isEmpty());
        m_page->onSelectMeasurement(3); // no such channel: defaults, nothing written
        editor.setName(QStringLiteral("X"));
        QCOMPARE(editor.name(), QString());
        QCOMPARE(editor.rightDigits(), QStringLiteral("2"));
    }

    // --- Processing ---------------------------------------------------------------------------------------

    // The minimum of good values is cut to the samples per averaging interval.
    void validityCount_data()
    {
        QTest::addColumn<QString>("sampling");
        QTest::addColumn<QString>("averaging");
        QTest::addColumn<uint>("request");
        QTest::addColumn<uint>("stored");
        QTest::newRow("15 min in 1 h") << "00:15:00" << "01:00:00" << 10u << 4u;
        QTest::newRow("1 h in 15 min") << "01:00:00" << "00:15:00" << 3u << 0u;
        QTest::newRow("equal") << "00:15:00" << "00:15:00" << 1u << 1u;
    }
    void validityCount()
    {
        QFETCH(QString, sampling);
        QFETCH(QString, averaging);
        QFETCH(uint, request);
        QFETCH(uint, stored);
        TMrvMeasurements editor;
        editor.setMeanEnabled(true);
        editor.setSamplingInterval(sampling);
        editor.setMeanInterval(averaging);
        QCOMPARE(editor.meanInterval(), averaging);
        QSignalSpy detail(&editor, &TMrvMeasurements::detailChanged);
        editor.setValidityCount(QString::number(request));
        QCOMPARE(module<TMrvMeanModule>(0, TMrvMeasurements::MeanCode)->minGoodValues, stored);
        QVERIFY(!detail.isEmpty()); // the field shows the stored count
    }

    // A pressure channel takes three limits, another one; a first limit after a mean stands behind it.
    void limits()
    {
        TMrvMeasurements editor;
        QCOMPARE(editor.maxLimitCount(), 3);
        for (int i = 0; i < 3; ++i)
            editor.onAddLimit();
        QCOMPARE(editor.limitNames(), (QStringList{"Limit1", "Limit2", "Limit3"}));
        m_page->onSelectMeasurement(1);
        QCOMPARE(editor.maxLimitCount(), 1);

        editor.setMeanEnabled(true);
        editor.onAddLimit();
        QList<quint32> list = codes(1);
        QVERIFY(list.indexOf(TMrvMeasurements::LimitCode) > list.indexOf(TMrvMeasurements::MeanCode));
        editor.onLimitSelectionChanged(0);
        QVERIFY(!editor.limitAppliesToSampledValue());
        editor.setLimitAppliesToSampledValue(true);
        list = codes(1);
        QVERIFY(list.indexOf(TMrvMeasurements::LimitCode) < list.indexOf(TMrvMeasurements::MeanCode));
        QVERIFY(editor.limitAppliesToSampledValue());

        // Without a mean module the limit cannot move to the averaged value.
        editor.setMeanEnabled(false);
        const QList<quint32> before = codes(1);
        editor.setLimitAppliesToSampledValue(false);
        QCOMPARE(codes(1), before);
    }

    // The action list: "None", the actions, the groups; a stale reference shows no entry and stays stored.
    void actionReferences()
    {
        for (const char *name : {"A1", "A2"}) {
            auto *action = new TMrvActionModule;
            action->name = QString::fromLatin1(name);
            setup().actions.append(action);
        }
        auto *group = new TMrvActionGroupModule;
        group->name = QStringLiteral("G1");
        setup().actionGroups.append(group);
        TMrvMeasurements editor;
        editor.onAddLimit();
        editor.onLimitSelectionChanged(0);
        auto *limit = module<TMrvLimitModule>(0, TMrvMeasurements::LimitCode);
        QCOMPARE(editor.actions(), (QStringList{"None", "A1", "A2", "G1"}));
        editor.setAction(3);
        QCOMPARE(limit->actionIndex, 1u);
        editor.setAction(2);
        QCOMPARE(limit->actionIndex, 10002u);
        QCOMPARE(editor.action(), 2);
        editor.setAction(0);
        QCOMPARE(limit->actionIndex, 0u);

        for (quint32 stale : {10005u, 4u}) {
            limit->actionIndex = stale;
            QCOMPARE(editor.action(), -1);
            editor.setLimitThreshold(QStringLiteral("2"));
            QCOMPARE(limit->actionIndex, stale);
        }
        editor.setAction(1);
        QCOMPARE(limit->actionIndex, 10001u);
    }

    // Counts are cut to 999 and the field re-shown; a negative gradient threshold is 0, a negative delta ignored.
    void limitFieldCuts()
    {
        TMrvMeasurements editor;
        editor.onAddLimit();
        editor.onLimitSelectionChanged(0);
        auto *limit = module<TMrvLimitModule>(0, TMrvMeasurements::LimitCode);
        QSignalSpy detail(&editor, &TMrvMeasurements::detailChanged);
        editor.setToleranceCount(QStringLiteral("1500"));
        QCOMPARE(limit->toleranceCount, 999u);
        QVERIFY(!detail.isEmpty());
        editor.setGradientThreshold(QStringLiteral("-5"));
        QCOMPARE(limit->gradientThreshold, 0.0f);
        editor.setStorageDeltaEnabled(true);
        editor.setStorageDelta(QStringLiteral("2"));
        editor.setStorageDelta(QStringLiteral("-1"));
        QCOMPARE(editor.storageDelta(), QStringLiteral("2"));
    }

    // Clearing "Enable limits" asks; "No" keeps the limits and re-shows the box, "Yes" deletes them all.
    void deleteAllLimits()
    {
        TScriptedMessageDlg dlg;
        dlg.setAnswerImmediately(true);
        TMrvMeasurements editor;
        editor.onAddLimit();
        editor.onAddLimit();
        dlg.script({TScriptedMessageDlg::Reject});
        QSignalSpy detail(&editor, &TMrvMeasurements::detailChanged);
        editor.setLimitsEnabled(false);
        QCOMPARE(dlg.shown().size(), 1);
        QCOMPARE(dlg.shown().at(0).text, QStringLiteral("Delete all limits?"));
        QCOMPARE(dlg.shown().at(0).icon, int(TMessageDlg::WarningIcon));
        QCOMPARE(editor.limitNames().size(), 2);
        QVERIFY(editor.limitsEnabled());
        QCOMPARE(detail.size(), 1);
        dlg.script({TScriptedMessageDlg::Accept});
        editor.setLimitsEnabled(false);
        QVERIFY(editor.limitNames().isEmpty());
        QVERIFY(!editor.limitsEnabled());
        QVERIFY(!codes(0).contains(TMrvMeasurements::LimitCode));
    }

    // Switching averaging, extremes and storage delta on puts each module at its place.
    void moduleOrder()
    {
        TMrvMeasurements editor;
        editor.setExtremesEnabled(false);
        editor.setMeanEnabled(true);
        editor.setExtremesEnabled(true);
        QList<quint32> list = codes(0);
        QCOMPARE(list.indexOf(TMrvMeasurements::ExtremesCode) + 1, list.indexOf(TMrvMeasurements::MeanCode));
        editor.setStorageDeltaEnabled(true);
        list = codes(0);
        QCOMPARE(list.indexOf(TMrvMeasurements::StorageDeltaCode) + 1, list.indexOf(TMrvMeasurements::StorageCode));
        editor.setMeanEnabled(false);
        QVERIFY(!codes(0).contains(TMrvMeasurements::MeanCode));
        QVERIFY(m_mrv->setupChanged());
    }

    // The live poll dialog's label.
    void livePollLabel()
    {
        TMrvMeasurements editor;
        channelModule(0)->number = QStringLiteral("0001");
        channelModule(0)->name = QStringLiteral("Level");
        QCOMPARE(editor.livePollLabel(), QStringLiteral("0001 - Level"));
        channelModule(0)->name.clear();
        QCOMPARE(editor.livePollLabel(), QStringLiteral("0001"));
    }
};

QUILLMAR_TEST_MAIN(TestTMrvMeasurements)
#include "tst_tmrvmeasurements.moc"
