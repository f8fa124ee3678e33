/*
 * Backs the telemetry page: it shows and edits the transmit settings of the selected slot and
 * sends the station's telemetry commands. Typed texts pass a value rule or a choice list and are
 * stored through m_keys; setupChanged then informs the device view and refreshes the page by
 * detailChanged. Radio type, kind, mode and firmware decide what else is offered, so changing one
 * rebuilds lists or corrects dependent values. For a command, send() connects the outcome slots,
 * and the one that is called releases them with endCommand() before going on. m_currentIndex
 * counts slots from 0, keys and commands from 1.
 */
#include "tqv3telemetry.h"

#include "apphelpers.h"
#include "tappcontext.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tioclient.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tnumberinput.h"
#include "tpagelookup.h"
#include "tqv3.h"
#include "tqv3valuerules.h"
#include "tstationrecordlink.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

Q_LOGGING_CATEGORY(lcQv3Telemetry, "quillmar.qv3.telemetry")

namespace {
// Must stay the same as the context in the QT_TRANSLATE_NOOP entries below: a translation is
// looked up by context and text together, so a different name here would miss them all.
constexpr const char *kContext = "TQV3Telemetry";

// The page's own rules for texts the station keeps in fields of fixed size. An account, a phone number or a date
// format cut or filtered is a wrong one, so a longer text or another character is refused with a message; a
// script function's name is cut to the 31 characters the station keeps, and the user told.
TSetupValueRule hexIdRule()
{
    // The pattern also matches an empty text and takes both letter cases; the setters turn the
    // accepted identifier into upper case before it is stored.
    return TSetupValueRule::strictText(0, QStringLiteral("[0-9A-Fa-f]*"));
}

TSetupValueRule accountRule()
{
    // Only the length limits an account in practice: 47 characters pass, 48 do not.
    return TSetupValueRule::strictText(47, QStringLiteral(".*"));
}

TSetupValueRule phoneRule()
{
    // A plus sign may stand only at the front: "+15550100" matches, while "555-0100" does not
    // because of its hyphen. The plus counts towards the 15 characters.
    return TSetupValueRule::strictText(15, QStringLiteral("\\+?[0-9]*"));
}

// The English choice texts, marked for the translation pass.
const char *const kChoiceTexts[] = {
    QT_TRANSLATE_NOOP("TQV3Telemetry", "None"),
    QT_TRANSLATE_NOOP("TQV3Telemetry", "Environmental Satellite"),
    QT_TRANSLATE_NOOP("TQV3Telemetry", "Cell"),
    QT_TRANSLATE_NOOP("TQV3Telemetry", "Iridium"),
    QT_TRANSLATE_NOOP("TQV3Telemetry", "Scheduled"),
    QT_TRANSLATE_NOOP("TQV3Telemetry", "Random"),
    QT_TRANSLATE_NOOP("TQV3Telemetry", "Alarm"),
    QT_TRANSLATE_NOOP("TQV3Telemetry", "Measurement"),
    QT_TRANSLATE_NOOP("TQV3Telemetry", "File"),
    QT_TRANSLATE_NOOP("TQV3Telemetry", "Passive"),
    QT_TRANSLATE_NOOP("TQV3Telemetry", "Active"),
    QT_TRANSLATE_NOOP("TQV3Telemetry", "Nimbrel Cloud"),
};

// isRadioAnOption compares the station type with these names exactly, so a type that is not
// spelled here is offered neither of the extra radios.
const QStringList kQv3TypesWithRadios = {QStringLiteral("Quavon QV3-1"), QStringLiteral("Kyrex 500"),
                                         QStringLiteral("Kyrex 100")};

// No channel plan goes near this; it only keeps a typed channel inside an int.

int numberOf(const QString &text)
{
    // An empty or non-numeric text, or a number too large for int, gives 0. The channel ranges in
    // isChannelValidFor all leave 0 out, so a missing channel counts as invalid for the satellite
    // types listed there.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

bool near(const QString &power, const char *value)
{
    // Compared as numbers and not as texts, since the same power may be written with a different
    // count of decimals.
    return TNonDefaultsSetup::numbersEqual(power, QLatin1String(value));
}
}

// The lambda is asked for the slot number at each use, so m_keys follows m_currentIndex without
// being told of a new selection. Keys count from 1: index 0 reads and writes the TX1 keys.
TQV3Telemetry::TQV3Telemetry(QQuickItem *parent)
    : QQuickItem(parent), m_keys(QStringLiteral("TX"), kContext, [this] { return m_currentIndex + 1; })
{
    // The table exists for the translation tool alone and no code reads it; this keeps the
    // compiler from warning about it.
    Q_UNUSED(kChoiceTexts)
    if (TAppContext *context = TAppContext::instance())
        m_station = dynamic_cast<TQV3 *>(context->station());
    // The station has to be known before the lists are built, because populateModes asks its
    // firmware. When the current station is of another class the cast gives null, and the station
    // facts below fall back to fixed answers.
    m_keys.setStation(m_station);
    // The first notice reports a changed setup, the second only asks the page to read its values
    // again.
    m_keys.setNotices([this] { emit setupChanged(false); }, [this] { emit detailChanged(); });
    populateModes();
    m_protocols = QStringList{QStringLiteral("Nimbrel Cloud"), QStringLiteral("None")};
    populateDataSources();
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView(this));
    m_cmdClient = TPageLookup::cmdClient(this);
    if (m_deviceView) {
        connect(m_deviceView, &TDeviceView::setupLoaded, this, &TQV3Telemetry::detailChanged);
        connect(m_deviceView, &TDeviceView::setupLoaded, this, &TQV3Telemetry::onSetupLoaded);
        connect(m_deviceView, &TDeviceView::setupChanged, this, &TQV3Telemetry::detailChanged);
        connect(m_deviceView, &TDeviceView::versionChanged, this, &TQV3Telemetry::onVersionChanged);
        // The overload has to be named because onSetupChanged is overloaded. The device view's own
        // setupChanged leads only to detailChanged above, so a change does not circle between the
        // two objects.
        connect(this, &TQV3Telemetry::setupChanged, m_deviceView.data(),
                QOverload<bool>::of(&TDeviceView::onSetupChanged));
    }
    // Each setup change also refreshes the page, so a setter that has emitted setupChanged need
    // not emit detailChanged as well.
    connect(this, &TQV3Telemetry::setupChanged, this, &TQV3Telemetry::detailChanged);
}

TQV3Telemetry::~TQV3Telemetry() = default;

void TQV3Telemetry::componentComplete()
{
    // Qt requires an override to call the base class here, or the item is never marked as
    // complete.
    QQuickItem::componentComplete();
    if (TAppContext *context = TAppContext::instance())
        connect(context, &TAppContext::updateCurrentView, this, &TQV3Telemetry::onUpdateCurrentView);
    // The first activation waits until control is back in the event loop. With this as the timer's
    // context, the call is dropped if the page is destroyed within the 100 ms.
    QTimer::singleShot(100, this, &TQV3Telemetry::onActivated);
}

// --- Station facts ---------------------------------------------------------------------------------------

bool TQV3Telemetry::firmwareAfter(int version, int revision) const
{
    // Without a station the answer is true, so the page offers the choices of the newest firmware
    // instead of hiding them.
    return m_station ? m_station->firmware.isAfter(version, revision) : true;
}

int TQV3Telemetry::txCount() const
{
    // Without a station the full eight slots are assumed, which keeps indexes 0 to 7 selectable.
    return m_station ? m_station->txCount() : 8;
}

QString TQV3Telemetry::stationType() const
{
    return TStationRecordLink::currentStationType();
}

QString TQV3Telemetry::versionText() const
{
    return m_station ? m_station->versionText : QString();
}

int TQV3Telemetry::qv3Ver() const
{
    // No station and a station that has not reported its firmware yet may look the same to a
    // caller: test for kUnknown before comparing the number.
    return m_station ? m_station->firmware.number() : TFirmwareVersion::kUnknown;
}

int TQV3Telemetry::qv3Rev() const
{
    return m_station ? m_station->firmware.revision() : TFirmwareVersion::kUnknown;
}

QString TQV3Telemetry::storedUpper(const char *name) const
{
    // Upper case on this side means the word compared against must be written in capitals, as in
    // isEnvironmentalSatellite.
    return m_keys.value(QLatin1String(name)).toUpper();
}

bool TQV3Telemetry::isKind(const char *english) const
{
    // Both sides are in the language shown, so a caller passes the English word and the test still
    // holds on a translated page.
    return kind().toUpper() == m_keys.translated(QLatin1String(english)).toUpper();
}

bool TQV3Telemetry::isEnvironmentalSatellite() const
{
    return storedUpper("RADIO TYPE") == QLatin1String("ENVIRONMENTAL SATELLITE");
}

bool TQV3Telemetry::isIridiumRadioEnabled() const
{
    return TQV3IndexedKeys::isOnText(m_keys.stationValue(QStringLiteral("IRIDIUM ENABLE")));
}

bool TQV3Telemetry::isRadioAnOption(const QString &word) const
{
    if (!kQv3TypesWithRadios.contains(stationType()))
        return false;
    const QString version = versionText();
    // Until the version text is known the radio stays on offer; afterwards the text must name it.
    // An empty version thus means "possible", not "absent".
    return version.isEmpty() || version.contains(word);
}

bool TQV3Telemetry::supportsScripts() const
{
    // Unlike firmwareAfter, this is false without a station: no function names could be listed
    // either.
    return m_station && m_station->supportsScripts();
}

QStringList TQV3Telemetry::scriptFormatFunctions() const
{
    return m_station ? m_station->txFormatFunctionNames : QStringList();
}

// --- Lists -------------------------------------------------------------------------------------------------

void TQV3Telemetry::populateModes()
{
    // m_modeValues holds what is stored and m_modes what is shown, paired by position: row 0 is
    // "Internet Only" and "TCP/IP". An entry must be added to both lists at the same place,
    // because mode() looks up a row in one and reads it from the other.
    m_modeValues = QStringList{QStringLiteral("Internet Only"), QStringLiteral("SMS Only")};
    m_modes = QStringList{QStringLiteral("TCP/IP"), QStringLiteral("SMS")};
    if (firmwareAfter(810, 2518)) {
        m_modeValues << QStringLiteral("FTP Only");
        m_modes << QStringLiteral("FTP");
    }
    if (firmwareAfter(821, 2913)) {
        m_modeValues << QStringLiteral("HTTP Only");
        m_modes << QStringLiteral("HTTP");
    }
}

void TQV3Telemetry::populateRadioTypes()
{
    // "None" is always offered; the other entries depend on the station type and version text, so
    // the list is rebuilt on each activation.
    m_radioTypes = QStringList{QStringLiteral("None")};
    if (TQV3::isQv3Type(stationType()))
        m_radioTypes << QStringLiteral("Environmental Satellite");
    if (isCellAnOption())
        m_radioTypes << QStringLiteral("Cell");
    if (isIridiumAnOption())
        m_radioTypes << QStringLiteral("Iridium");
    emit radioTypesChanged();
}

void TQV3Telemetry::populateKinds()
{
    m_kinds = QStringList{QStringLiteral("Scheduled")};
    // The second kind follows the stored RADIO TYPE, so a new radio type has to be stored before
    // this runs. chooseRadioType relies on this entry being at position 1.
    m_kinds << (isEnvironmentalSatellite() ? QStringLiteral("Random") : QStringLiteral("Alarm"));
    emit kindsChanged();
}

void TQV3Telemetry::populateSatelliteTypes()
{
    // The list depends on the stored KIND of the current slot, so a caller stores the kind or
    // changes the slot first.
    const QString kind = m_keys.value(QStringLiteral("KIND"));
    const bool lite = stationType() == QLatin1String("Quavon QV3-Lite");
    const QStringList liteTypes{QStringLiteral("GOES 300"), QStringLiteral("GOES 1200"),
                                QStringLiteral("CGMS 100 International"), QStringLiteral("Japan GMS 100")};
    const QStringList randomTypes{QStringLiteral("GOES 300"),
                                  QStringLiteral("GOES 1200"),
                                  QStringLiteral("EUMETSAT SRDCP 100"),
                                  QStringLiteral("EUMETSAT HRDCP 1200"),
                                  QStringLiteral("CGMS 100 International"),
                                  QStringLiteral("Japan GMS 100"),
                                  QStringLiteral("Feng Yun FY")};
    // Scheduled and Random share a base list, and the Lite type has one short list for both. Only
    // a scheduled slot on the other types gets the ARGOS, SCD and INSAT entries, the last of them
    // by firmware.
    if (kind == QLatin1String("Scheduled") || kind == QLatin1String("Random")) {
        if (lite) {
            m_satelliteTypes = liteTypes;
        } else {
            m_satelliteTypes = randomTypes;
            if (kind == QLatin1String("Scheduled")) {
                m_satelliteTypes << QStringLiteral("ARGOS") << QStringLiteral("SCD") << QStringLiteral("ARGOS/SCD")
                                 << QStringLiteral("India INSAT PRBS") << QStringLiteral("India INSAT TDMA");
                if (firmwareAfter(833, 3360))
                    m_satelliteTypes << QStringLiteral("India INSAT Enhanced TDMA");
            }
        }
    } else {
        // Any other kind, Alarm or an empty value included, leaves a single satellite type.
        m_satelliteTypes = QStringList{QStringLiteral("GOES 300")};
    }
    emit satelliteTypesChanged();
}

void TQV3Telemetry::populateFormats()
{
    m_formats = QStringList{QStringLiteral("Pseudobinary B")};
    if (!isRandom()) {
        m_formats << QStringLiteral("SHEF") << QStringLiteral("SHEFFIX") << QStringLiteral("ASCII Column")
                  << QStringLiteral("ASCII Sensor") << QStringLiteral("Pseudobinary C")
                  << QStringLiteral("Pseudobinary D") << QStringLiteral("CSV") << QStringLiteral("MIS");
    }
    // The sort is case-sensitive and decides which format chooseKind falls back to. The full list
    // starts with "ASCII Column"; for a random slot "Pseudobinary B" is the only entry.
    std::sort(m_formats.begin(), m_formats.end());
    emit txFormatsChanged();
}

void TQV3Telemetry::populateDataSources()
{
    m_dataSources = QStringList{QStringLiteral("Measurement"), QStringLiteral("File")};
}

void TQV3Telemetry::populateFtpModes()
{
    m_ftpModes = QStringList{QStringLiteral("Passive"), QStringLiteral("Active")};
}

// --- Radio type, kind, data source, schedule -----------------------------------------------------------------

void TQV3Telemetry::setRadioType(const QString &text)
{
    // This stores the choice without looking at the lock and without adjusting the kind.
    // chooseRadioType is the call that does both.
    m_keys.setChoice(QStringLiteral("RADIO TYPE"), m_radioTypes, text);
}

void TQV3Telemetry::setKind(const QString &text)
{
    m_keys.setChoice(QStringLiteral("KIND"), m_kinds, text);
}

void TQV3Telemetry::setDataSource(const QString &text)
{
    m_keys.setChoice(QStringLiteral("DATA SOURCE"), m_dataSources, text);
}

bool TQV3Telemetry::isRadioChoiceLocked() const
{
    // The first two slots of the four Quavon types are the station's own satellite pair.
    return m_currentIndex <= 1 && TQV3::isQv3Type(stationType());
}

void TQV3Telemetry::chooseRadioType(const QString &text)
{
    // A locked slot or a text that is not in the list is dropped without a message, and nothing is
    // stored.
    if (isRadioChoiceLocked() || m_keys.matchChoice(m_radioTypes, text).isEmpty())
        return;
    setRadioType(text);
    // The kinds are rebuilt from the radio type just stored, and only then is the stored kind
    // checked against them. Going from the satellite radio with kind Random to Cell gives
    // Scheduled and Alarm; Random is no longer among them, so Alarm is chosen. Scheduled is in
    // both lists and stays.
    populateKinds();
    const QString stored = m_keys.value(QStringLiteral("KIND"));
    if (m_keys.matchChoice(m_kinds, stored).isEmpty() && m_kinds.size() > 1)
        chooseKind(m_kinds.at(1));
}

void TQV3Telemetry::chooseKind(const QString &text)
{
    if (isRadioChoiceLocked() || m_keys.matchChoice(m_kinds, text).isEmpty())
        return;
    // The kind is stored before the two lists are built, as both are built for the kind the slot
    // has now.
    setKind(text);
    populateSatelliteTypes();
    populateFormats();
    const QString stored = m_keys.value(QStringLiteral("FORMAT"));
    // A format the new kind still offers is kept. Moving from Scheduled with SHEF to Random leaves
    // only "Pseudobinary B", so that replaces SHEF.
    if (!m_formats.contains(stored) && !m_formats.isEmpty())
        setFormat(m_formats.first());
}

void TQV3Telemetry::setScheduledTime(const QString &text)
{
    // This setter and its neighbours carry no limits of their own: setTxByRule finds the rule by
    // the key name, so the name passed must be the station's key exactly.
    setTxByRule(QStringLiteral("SCHEDULED TIME"), text);
}

void TQV3Telemetry::setScheduledInterval(const QString &text)
{
    setTxByRule(QStringLiteral("SCHEDULED INTERVAL"), text);
}

void TQV3Telemetry::setAlarmInterval(const QString &text)
{
    setTxByRule(QStringLiteral("ALARM INTERVAL"), text);
}

void TQV3Telemetry::setBurstInterval(const QString &text)
{
    setTxByRule(QStringLiteral("BURST INTERVAL"), text);
}

void TQV3Telemetry::setNumberOfTxsPerBurst(const QString &text)
{
    setTxByRule(QStringLiteral("NUMBER OF TXS PER BURST"), text);
}

void TQV3Telemetry::setWindowLength(const QString &text)
{
    setTxByRule(QStringLiteral("WINDOW LENGTH"), text);
}

void TQV3Telemetry::setMaxFilesPerTx(const QString &text)
{
    setTxByRule(QStringLiteral("MAX FILES PER TX"), text);
}

void TQV3Telemetry::setFileExpiryPeriod(const QString &text)
{
    setTxByRule(QStringLiteral("FILE EXPIRY PERIOD"), text);
}

void TQV3Telemetry::setBytesToTxAtATime(const QString &text)
{
    setTxByRule(QStringLiteral("BYTES TO TX AT A TIME"), text);
}

void TQV3Telemetry::setSensorCutoffOffset(const QString &text)
{
    setTxByRule(QStringLiteral("SENSOR CUTOFF OFFSET"), text);
}

QString TQV3Telemetry::maxTxTime() const
{
    // The store may hand the number alone (it cuts numbers at their first blank) or with its unit.
    const QString stored = m_keys.value(QStringLiteral("MAX TX TIME")).section(QLatin1Char(' '), 0, 0);
    // Both stored forms are shown alike: "5" and "5 min" each become "5 min".
    return stored + QStringLiteral(" min");
}

void TQV3Telemetry::setMaxTxTime(const QString &text)
{
    // The field shows the time with its unit, so it may come back with it.
    QString minutes = text.trimmed();
    // The unit is taken off before the number is read and put back when it is stored: "15 min"
    // becomes "15 ", is read within the limits 3 to 240 and is stored as "15 min".
    if (minutes.endsWith(QLatin1String("min"), Qt::CaseInsensitive))
        minutes.chop(3);
    setTxNumber(QStringLiteral("MAX TX TIME"), TNumberInput::whole(minutes, 3, 240), QStringLiteral(" min"));
}

void TQV3Telemetry::setServerPort(const QString &text)
{
    setTxByRule(QStringLiteral("SERVER PORT"), text);
}

void TQV3Telemetry::setLabel(const QString &text)
{
    setTxByRule(QStringLiteral("LABEL"), text);
}

void TQV3Telemetry::setBackupServer(const QString &text)
{
    setTxByRule(QStringLiteral("BACKUP SERVER"), text);
}

QString TQV3Telemetry::powerOutput() const
{
    // Only the shown text gets the local decimal point; isAntenna works on the stored value.
    return localizeDecimalPoint(m_keys.value(QStringLiteral("POWER OUTPUT")));
}

void TQV3Telemetry::setPowerOutput(const QString &text)
{
    setTxByRule(QStringLiteral("POWER OUTPUT"), text);
}

TSetupValueRule TQV3Telemetry::txRule(const QString &name) const
{
    // The rule can depend on the slot number, the firmware and the radio type, so it is asked for
    // at each use and not kept. Without a station a default firmware version is passed.
    return TQV3ValueRules::transmitter(name, m_currentIndex + 1, m_station ? m_station->firmware : TFirmwareVersion(),
                                       isEnvironmentalSatellite());
}

bool TQV3Telemetry::setTxByRule(const QString &name, const QString &text)
{
    // A slip of the keyboard must not become 0 on its way to the station; an imported file's value passes the
    // same rule (TQV3Setup::valueRule).
    return setTxByRule(name, txRule(name), text);
}

bool TQV3Telemetry::setTxByRule(const QString &name, const TSetupValueRule &rule, const QString &text)
{
    // The accepted text can differ from what was typed, for instance when the rule cuts it. What
    // is stored is therefore the returned value, never the text argument.
    const std::optional<QString> taken = typedByRule(rule, text);
    if (!taken) {
        emit detailChanged(); // the field shows the kept value again
        return false;
    }
    return setTxValue(name, *taken);
}

bool TQV3Telemetry::setTxNumber(const QString &name, const TNumberInput &number, const QString &unit)
{
    // A slip of the keyboard must not become 0 on its way to the station.
    if (refusedNumber(number)) {
        emit detailChanged(); // the field shows the kept value again
        return false;
    }
    return setTxValue(name, number.text() + unit);
}

void TQV3Telemetry::setStatus(const QString &text)
{
    // The status is only shown. It is not part of the setup, so no setupChanged is emitted.
    m_status = text;
    emit detailChanged();
}

// --- Satellite -------------------------------------------------------------------------------------------------

void TQV3Telemetry::setSatelliteType(const QString &text)
{
    // The text may be the shown or the stored wording; matchChoice gives the list's own entry, and
    // an unknown text changes nothing.
    const QString entry = m_keys.matchChoice(m_satelliteTypes, text);
    if (entry.isEmpty())
        return;
    // The antenna must be read before the new type is stored, because the same power means another
    // antenna under another type. Power 7 is the omni for GOES 300 but the Yagi for CGMS 100
    // International; read afterwards, the user's omni would have turned into a Yagi. When neither
    // the dome hat nor the omni matches, Yagi is taken.
    const Antenna shown = getDomeHat() ? Antenna::DomeHat : getOmni() ? Antenna::Omni : Antenna::Yagi;
    if (!setTxValue(QStringLiteral("SATELLITE TYPE"), entry))
        return;
    // Writes the powers that belong to the same antenna under the new type. In the example above,
    // the omni goes from 7 to 14.
    selectAntenna(shown);
    // The type stays stored even if the channels do not fit it; the user is only told. Both
    // channels are judged first so that one message covers both.
    const bool channelOk = isChannelValid(numberOf(channel()));
    const bool scdOk = isScdChannelValid(numberOf(scdChannel()));
    QString warning;
    if (!channelOk && !scdOk)
        warning = tr("Both Channel and SCD Channel are invalid for the current satellite type. Please check your "
                     "channel assignments and update accordingly");
    else if (!channelOk)
        warning = tr("Channel is invalid for the current satellite type. Please check your channel assignment and "
                     "update accordingly");
    else if (!scdOk)
        warning = tr("SCD Channel is invalid for the current satellite type. Please check your channel assignment "
                     "and update accordingly");
    if (!warning.isEmpty())
        messageBox(warning, TMessageDlg::WarningIcon, tr("OK"));
}

void TQV3Telemetry::setSatelliteId(const QString &text)
{
    // The station takes hexadecimal identifiers only: another character is refused with a message, never left
    // out (an identifier with a digit dropped is another station's).
    const std::optional<QString> taken = typedByRule(hexIdRule(), text);
    if (!taken) {
        emit detailChanged(); // the field shows the kept identifier again
        return;
    }
    // One spelling is kept, so the same identifier typed in the other letter case is not a new
    // value.
    const QString id = taken->toUpper();
    bool changed = false;
    if (m_currentIndex <= 1) {
        // Slots 1 and 2 share one identifier, so an edit in either writes both. The quiet calls
        // hold back the notice until both are written, and setupChanged goes out once. The |= form
        // runs the second call whatever the first returned; a short-circuit || would skip it.
        changed |= m_keys.setKeyValueQuietly(m_keys.key(1, QStringLiteral("SATELLITE ID")), id);
        changed |= m_keys.setKeyValueQuietly(m_keys.key(2, QStringLiteral("SATELLITE ID")), id);
    } else {
        changed = m_keys.setKeyValueQuietly(m_keys.key(QStringLiteral("SATELLITE ID")), id);
    }
    if (changed)
        emit setupChanged(false);
}

void TQV3Telemetry::setInsat2ndId(const QString &text)
{
    const std::optional<QString> taken = typedByRule(hexIdRule(), text);
    if (!taken) {
        emit detailChanged();
        return;
    }
    setTxValue(QStringLiteral("INSAT 2ND ID"), taken->toUpper());
}

void TQV3Telemetry::setDateFormat(const QString &text)
{
    // Thirteen characters at most, made of Y, M and D in either case and the slash: "YYYY/MM/DD"
    // passes, "DD-MM-YYYY" is refused for its hyphens.
    setTxByRule(QStringLiteral("DATE FORMAT"), TSetupValueRule::strictText(13, QStringLiteral("[YyMmDd/]*")), text);
}

void TQV3Telemetry::setScriptFormatFunction(const QString &text)
{
    setTxByRule(QStringLiteral("FORMAT FUNCTION"), TSetupValueRule::text(31, false), text);
}

void TQV3Telemetry::setServerUsername(const QString &text)
{
    setTxByRule(QStringLiteral("SERVER USERNAME"), accountRule(), text);
}

void TQV3Telemetry::setServerPassword(const QString &text)
{
    setTxByRule(QStringLiteral("SERVER PASSWORD"), accountRule(), text);
}

void TQV3Telemetry::setSmsTxPhoneA(const QString &text)
{
    setTxByRule(QStringLiteral("SMS TX PHONE A"), phoneRule(), text);
}

void TQV3Telemetry::setSmsTxPhoneB(const QString &text)
{
    setTxByRule(QStringLiteral("SMS TX PHONE B"), phoneRule(), text);
}

void TQV3Telemetry::setSmsTxPhoneC(const QString &text)
{
    setTxByRule(QStringLiteral("SMS TX PHONE C"), phoneRule(), text);
}

bool TQV3Telemetry::ch1Valid() const
{
    return isChannelValid(numberOf(channel()));
}

bool TQV3Telemetry::ch2Valid() const
{
    return isScdChannelValid(numberOf(scdChannel()));
}

bool TQV3Telemetry::isChannelValid(int channel) const
{
    return isChannelValidFor(m_keys.value(QStringLiteral("SATELLITE TYPE")), channel);
}

bool TQV3Telemetry::isScdChannelValid(int channel) const
{
    return isScdChannelValidFor(m_keys.value(QStringLiteral("SATELLITE TYPE")), channel);
}

// Tells whether a channel number exists for a satellite type; type is the stored English name. It
// depends on nothing but its arguments, so a type and channel that are not stored can be checked
// too.
bool TQV3Telemetry::isChannelValidFor(const QString &type, int c)
{
    auto in = [c](int lo, int hi) { return c >= lo && c <= hi; };
    if (type == QLatin1String("CGMS 100 International"))
        return in(1, 11);
    if (type == QLatin1String("GOES 300"))
        return in(1, 266) || in(301, 566);
    // Only every third number is valid. The lower range takes multiples of 3: 3, 6, up to 264. The
    // upper one starts at 301, which leaves 1 when divided by 3, so 301, 304, up to 565 pass and
    // 302 does not.
    if (type == QLatin1String("GOES 1200"))
        return (in(3, 264) && c % 3 == 0) || (in(301, 565) && c % 3 == 1);
    if (type == QLatin1String("EUMETSAT SRDCP 100") || type == QLatin1String("EUMETSAT HRDCP 1200"))
        return in(1, 268) || c == 666;
    if (type.contains(QLatin1String("INSAT"), Qt::CaseInsensitive))
        return in(1, 400);
    if (type == QLatin1String("Japan GMS 100") || type == QLatin1String("Feng Yun FY"))
        return in(1, 100) || c == 666;
    if (type == QLatin1String("ARGOS") || type == QLatin1String("ARGOS/SCD"))
        return in(1, 14);
    if (type == QLatin1String("SCD"))
        return in(1, 20);
    // A type without a known range accepts every number, so an empty or new type raises no
    // warning.
    return true;
}

bool TQV3Telemetry::isScdChannelValidFor(const QString &type, int c)
{
    // The second channel matters for the combined type alone; for every other type any value
    // passes, 0 included.
    return type != QLatin1String("ARGOS/SCD") || (c >= 1 && c <= 20);
}

void TQV3Telemetry::checkSetChannel(QString s)
{
    // The rule is tried here without a message, only to learn the number it would give.
    // setTxByRule below applies it again, and that is where the user hears of a refusal.
    const TSetupValueRule::Result number = txRule(QStringLiteral("CHANNEL")).apply(s);
    // The same channel again changes nothing; one beyond the range that is held to the stored one is still told.
    if (number.outcome == TSetupValueRule::Outcome::Taken && numberOf(number.value) == numberOf(channel()))
        return;
    if (!setTxByRule(QStringLiteral("CHANNEL"), s))
        return;
    // The channel is already stored at this point and stays so; the message is a warning only.
    // With GOES 300, 280 lies between the ranges that end at 266 and start at 301 and so brings it
    // up.
    if (!isChannelValid(numberOf(number.value)))
        messageBox(tr("Channel is invalid for the current satellite type. Please check your channel assignment and "
                      "update accordingly"),
                   TMessageDlg::WarningIcon, tr("OK"));
}

void TQV3Telemetry::checkSetScdChannel(QString s)
{
    // Same steps as in checkSetChannel: trying the rule first keeps an unchanged channel from
    // being stored and warned about again.
    const TSetupValueRule::Result number = txRule(QStringLiteral("SCD CHANNEL")).apply(s);
    if (number.outcome == TSetupValueRule::Outcome::Taken && numberOf(number.value) == numberOf(scdChannel()))
        return;
    if (!setTxByRule(QStringLiteral("SCD CHANNEL"), s))
        return;
    if (!isScdChannelValid(numberOf(number.value)))
        messageBox(tr("SCD Channel is invalid for the current satellite type. Please check your channel assignment "
                      "and update accordingly"),
                   TMessageDlg::WarningIcon, tr("OK"));
}

// Gives the power to store for an antenna and satellite type. powerIsAntenna is its counterpart
// and reads the antenna back from the power, so a changed value here needs the matching change
// there.
QString TQV3Telemetry::antennaPower(Antenna antenna, const QString &type)
{
    if (antenna == Antenna::None)
        return QStringLiteral("0.000");
    // The column follows the order of the arguments to pick: Yagi, dome hat, omni. For GOES 300
    // and the dome hat, column 1 gives "2.5".
    const int column = antenna == Antenna::Yagi ? 0 : antenna == Antenna::DomeHat ? 1 : 2;
    auto pick = [column](const char *yagi, const char *dome, const char *omni) {
        const char *values[] = {yagi, dome, omni};
        return QString::fromLatin1(values[column]);
    };
    if (type.contains(QLatin1String("ARGOS")) || type.contains(QLatin1String("SCD")))
        return pick("2", "2", "2");
    if (type == QLatin1String("GOES 300"))
        return pick("1.25", "2.5", "7");
    if (type == QLatin1String("GOES 1200") || type.contains(QLatin1String("EUMETSAT")))
        return pick("5", "10", "14");
    if (type == QLatin1String("CGMS 100 International") || type == QLatin1String("Japan GMS 100")
        || type == QLatin1String("Feng Yun FY"))
        return pick("7", "10", "14");
    if (type.contains(QLatin1String("INSAT")))
        return pick("5", "7", "10");
    return QStringLiteral("0.000");
}

// No antenna is stored as such; it is deduced from the power p and the satellite type s. Some
// powers need the type to be told apart: 7 is the omni for GOES 300, the dome hat for an INSAT
// type and the Yagi for the GMS and Feng Yun types, and 10 is the omni for INSAT but the dome hat
// otherwise.
bool TQV3Telemetry::powerIsAntenna(Antenna antenna, const QString &p, const QString &s)
{
    const bool insat = s.contains(QLatin1String("INSAT"));
    switch (antenna) {
    case Antenna::Yagi:
        return near(p, "1.25") || near(p, "5")
            || (near(p, "7") && (s.contains(QLatin1String("GMS")) || s.contains(QLatin1String("Feng"))));
    case Antenna::DomeHat:
        return near(p, "2.5") || (near(p, "7") && insat) || (near(p, "10") && !insat);
    case Antenna::Omni:
        return (near(p, "7") && s == QLatin1String("GOES 300")) || near(p, "14") || (near(p, "10") && insat)
            || near(p, "2");
    case Antenna::None:
        break;
    }
    // No power stands for "no antenna" here, so asking for None gives false.
    return false;
}

bool TQV3Telemetry::isAntenna(Antenna antenna) const
{
    return powerIsAntenna(antenna, m_keys.value(QStringLiteral("POWER OUTPUT")),
                          m_keys.value(QStringLiteral("SATELLITE TYPE")));
}

// The tx argument is the key prefix with its slot number, such as "TX3", which makes the key "TX3
// POWER OUTPUT". A power that is already stored brings no notice.
void TQV3Telemetry::writePower(const QString &tx, const QString &satType, Antenna antenna)
{
    if (m_keys.setKeyValueQuietly(tx + QStringLiteral(" POWER OUTPUT"), antennaPower(antenna, satType)))
        emit setupChanged(false);
}

void TQV3Telemetry::selectAntenna(Antenna antenna)
{
    // One antenna serves every slot the station has; each slot's power follows its own satellite type.
    for (int n = 1; n <= txCount(); ++n)
        writePower(QStringLiteral("TX%1").arg(n), m_keys.value(n, QStringLiteral("SATELLITE TYPE")), antenna);
    // Emitted even if no power changed, so that the antenna buttons show the actual state again.
    emit detailChanged();
}

// The flag is ignored: a call selects the antenna, whatever value it carries. The same holds for
// the dome hat and omni forms.
void TQV3Telemetry::setYagi(bool b)
{
    Q_UNUSED(b)
    selectAntenna(Antenna::Yagi);
}

// This form writes one slot only, for a given type, and leaves the other slots alone. The bool
// form goes over all of them.
void TQV3Telemetry::setYagi(QString tx, QString satType_en)
{
    writePower(tx, satType_en, Antenna::Yagi);
}

void TQV3Telemetry::setDomeHat(bool b)
{
    Q_UNUSED(b)
    selectAntenna(Antenna::DomeHat);
}

void TQV3Telemetry::setDomeHat(QString tx, QString satType_en)
{
    writePower(tx, satType_en, Antenna::DomeHat);
}

void TQV3Telemetry::setOmni(bool b)
{
    Q_UNUSED(b)
    selectAntenna(Antenna::Omni);
}

void TQV3Telemetry::setOmni(QString tx, QString satType_en)
{
    writePower(tx, satType_en, Antenna::Omni);
}

void TQV3Telemetry::onSetupLoaded()
{
    // A loaded setup is shown as it is: its powers stand for its antenna, and rewriting them here would make
    // pending changes of a setup the user has not touched.
    emit detailChanged();
}

// --- Network -----------------------------------------------------------------------------------------------------

QString TQV3Telemetry::cloudWebHost()
{
    // The local keeps the settings object alive while the raw pointer from get() is in use.
    const auto settings = TAppSettings::scopedSettings();
    return TAppSettings::cloudServerHost(settings.get());
}

QString TQV3Telemetry::cloudFtpHost()
{
    const auto settings = TAppSettings::scopedSettings();
    return TAppSettings::cloudFtpHost(settings.get());
}

QString TQV3Telemetry::mode() const
{
    // A stored mode that this firmware does not offer has no row. The shown mode is then empty,
    // and with it secure transmission counts as unsupported.
    const int row = m_modeValues.indexOf(m_keys.value(QStringLiteral("MODE")));
    if (row < 0) {
        qCDebug(lcQv3Telemetry) << "TX modes out of sync";
        return QString();
    }
    return m_modes.at(row);
}

// Stores the mode, then brings the port, the server and the secure flag in line with it. The old
// mode is read first because updatePortForMode needs it to tell a default port from one the user
// chose.
void TQV3Telemetry::setMode(const QString &text)
{
    const QString oldMode = m_keys.value(QStringLiteral("MODE"));
    const QString upper = text.toUpper();
    for (int i = 0; i < m_modeValues.size(); ++i) {
        // Either wording is taken in any letter case: "ftp" and "FTP Only" both store "FTP Only".
        // A text that matches no row leaves the mode as it was.
        if (upper == m_modeValues.at(i).toUpper() || upper == m_modes.at(i).toUpper()) {
            setTxValue(QStringLiteral("MODE"), m_modeValues.at(i));
            break;
        }
    }
    const QString newMode = m_keys.value(QStringLiteral("MODE"));
    const bool portChanged = updatePortForMode(newMode, oldMode);
    const bool serverChanged = updateMainServerForMode(newMode);
    // Runs after the port update because setSecure adjusts the port once more. If the flag was on
    // and the new HTTP mode cannot be secure, the port first becomes 443, then the flag is cleared
    // and 443 moves on to 80.
    if (secure() && !supportsSecureTransmission()) {
        setSecure(false);
        emit detailChanged();
    } else if (portChanged || serverChanged) {
        emit detailChanged();
    }
}

// Moves the port to the default of the new mode and secure flag, but only where the present port
// was itself a default. HTTP on 80 going to FTP gets 21; HTTP on 8080 keeps 8080. Returns whether
// a port was stored.
bool TQV3Telemetry::updatePortForMode(const QString &newMode, const QString &oldMode)
{
    const QString port = serverPort();
    const QString old = oldMode.toUpper();
    auto oldWas = [&](const char *word, const char *withPort) {
        return old.contains(QLatin1String(word)) && port == QLatin1String(withPort);
    };
    const bool fromInternet = oldWas("INTERNET", "15001");
    // Coming from SMS, the port is replaced whatever it was, while the other modes must still have
    // their default port.
    const bool fromSms = old.contains(QLatin1String("SMS"));
    bool changed = false;
    auto move = [&](const char *target, bool fromDefault) {
        if (port != QLatin1String(target) && (fromInternet || fromSms || fromDefault))
            changed |= setTxValue(QStringLiteral("SERVER PORT"), QLatin1String(target));
    };
    const bool on = secure();
    if (newMode.contains(QLatin1String("HTTP"))) {
        // The first test in each call serves a secure flag switched within the same mode, the
        // second a change between FTP and HTTP with the flag kept. With the flag on, 80 becomes
        // 443 in the first case and 990 becomes 443 in the second.
        if (on)
            move("443", oldWas("HTTP", "80") || oldWas("FTP", "990"));
        else
            move("80", oldWas("HTTP", "443") || oldWas("FTP", "21"));
    } else if (newMode.contains(QLatin1String("FTP"))) {
        if (on)
            move("990", oldWas("HTTP", "443") || oldWas("FTP", "21"));
        else
            move("21", oldWas("HTTP", "80") || oldWas("FTP", "990"));
    }
    // The cloud protocol over TCP/IP has a fixed port, so here even a port the user typed is
    // replaced.
    if (newMode.contains(QLatin1String("Internet"))
        && m_keys.value(QStringLiteral("PROTOCOL")).contains(QLatin1String("Nimbrel"), Qt::CaseInsensitive))
        changed |= setTxValue(QStringLiteral("SERVER PORT"), QStringLiteral("15001"));
    return changed;
}

// Swaps the two cloud hosts only: the web host for TCP/IP and HTTP, the FTP host for FTP. A server
// that is neither of them is the user's own and is left as it is.
bool TQV3Telemetry::updateMainServerForMode(const QString &mode)
{
    const QString server = mainServer();
    const QString web = cloudWebHost();
    const QString ftp = cloudFtpHost();
    if ((mode.contains(QLatin1String("Internet"), Qt::CaseInsensitive)
         || mode.contains(QLatin1String("HTTP"), Qt::CaseInsensitive))
        && server.compare(ftp, Qt::CaseInsensitive) == 0)
        return setTxValue(QStringLiteral("MAIN SERVER"), web);
    if (mode.contains(QLatin1String("FTP"), Qt::CaseInsensitive) && server.compare(web, Qt::CaseInsensitive) == 0)
        return setTxValue(QStringLiteral("MAIN SERVER"), ftp);
    return false;
}

bool TQV3Telemetry::supportsSecureTransmission() const
{
    if (!firmwareAfter(820, 2880))
        return false;
    const QString shown = mode();
    const QString version = versionText();
    // Each mode is ruled out by a different modem name in the version text. HTTP with LE910 falls
    // through to the last line, which is false as well, since "HTTP" does not contain "FTP".
    // TCP/IP and SMS are never secure.
    if (shown.contains(QLatin1String("HTTP")) && !version.contains(QLatin1String("LE910")))
        return true;
    return shown.contains(QLatin1String("FTP")) && !version.contains(QLatin1String("HE910"));
}

void TQV3Telemetry::setSecure(bool on)
{
    // The flag is stored before the port is worked out, because updatePortForMode reads it.
    // Passing the same mode twice marks this as a change of the flag alone.
    m_keys.setOnOff(QStringLiteral("SECURE"), on);
    const QString stored = m_keys.value(QStringLiteral("MODE"));
    if (updatePortForMode(stored, stored))
        emit detailChanged();
}

// Splits a typed address into scheme, server and path. The outputs are written only where a part
// is found, so the caller must pass scheme empty and fill server and path with the values to keep.
// The text "a.b/c/d" gives server "a.b" and path "/c/d".
void TQV3Telemetry::splitServerText(const QString &text, QString &scheme, QString &server, QString &path)
{
    QString rest = text;
    for (const char *prefix : {"http://", "https://", "ftp://", "ftps://"}) {
        if (rest.startsWith(QLatin1String(prefix))) {
            scheme = QLatin1String(prefix);
            // Only the leading scheme goes: a path may well hold "http://" itself.
            rest = rest.mid(scheme.size());
            break;
        }
    }
    const int slash = rest.indexOf(QLatin1Char('/'));
    // Without a scheme the text counts as a server only if a dot comes after its first character
    // and before any slash. "/c/d" and "data/x.csv" are therefore plain paths, and the caller's
    // values stay.
    if (scheme.isEmpty()) {
        const int dot = rest.indexOf(QLatin1Char('.'));
        if (dot < 1 || (slash >= 0 && dot > slash))
            return;
    }
    if (slash == 0)
        return;
    if (slash < 0) {
        // A scheme and a host without a path: the host alone is the server.
        if (!scheme.isEmpty())
            server = rest;
        return;
    }
    server = rest.left(slash);
    path = rest.mid(slash);
}

// Sets mode, port and secure flag from a typed scheme. True means they were stored. False covers
// both a refused scheme and an empty one, so callers check whether the scheme is empty to tell
// these apart.
bool TQV3Telemetry::applyServerScheme(const QString &scheme)
{
    struct Row
    {
        const char *scheme;
        const char *mode;
        const char *port;
        bool secure;
        const char *modeShown;
    };
    static const Row rows[] = {{"http://", "HTTP Only", "80", false, "HTTP"},
                               {"https://", "HTTP Only", "443", true, "HTTP"},
                               {"ftp://", "FTP Only", "21", false, "FTP"},
                               {"ftps://", "FTP Only", "990", true, "FTP"}};
    for (const Row &row : rows) {
        if (scheme != QLatin1String(row.scheme))
            continue;
        // A scheme the station's firmware cannot serve is not taken: its mode must be offered, and secure
        // transmission must be available for a secure one.
        if (!m_modeValues.contains(QLatin1String(row.mode))) {
            messageBox(tr("This station's firmware does not support %1 transmissions.").arg(QLatin1String(row.modeShown)),
                       TMessageDlg::WarningIcon, tr("OK"));
            return false;
        }
        // Holds the stored mode, so that it can be put back if the secure check below fails.
        const QString shownBefore = m_keys.value(QStringLiteral("MODE"));
        setTxValue(QStringLiteral("MODE"), QLatin1String(row.mode));
        // The check depends on the mode in force, which is why the new mode has to be stored
        // before it is made.
        if (row.secure && !supportsSecureTransmission()) {
            setTxValue(QStringLiteral("MODE"), shownBefore);
            messageBox(tr("This station does not support secure %1 transmissions.").arg(QLatin1String(row.modeShown)),
                       TMessageDlg::WarningIcon, tr("OK"));
            return false;
        }
        // The row's port and flag are written directly. Going through setSecure would run the port
        // logic on top of the port the scheme has just set.
        setTxValue(QStringLiteral("SERVER PORT"), QLatin1String(row.port));
        m_keys.setOnOff(QStringLiteral("SECURE"), row.secure);
        return true;
    }
    return false;
}

void TQV3Telemetry::storeServerAndPath(const QString &scheme, const QString &server, const QString &path,
                                       bool pathToFtp, bool changed)
{
    // Server and path each pass their own rule, so one may be refused while the other is stored.
    setTxByRule(QStringLiteral("MAIN SERVER"), server);
    if (pathToFtp)
        setTxByRule(QStringLiteral("FTP PATH"), path);
    else
        setTxByRule(QStringLiteral("SERVER PATH"), path);
    Q_UNUSED(scheme)
    if (changed)
        emit detailChanged();
}

void TQV3Telemetry::setMainServer(const QString &text)
{
    // The mode is read before the scheme is applied, since applying it may change the mode and
    // with it which path field is the current one.
    const bool ftpMode = mode().contains(QLatin1String("FTP"));
    const QString currentPath = ftpMode ? ftpPath() : serverPath();
    QString scheme;
    QString server = text;
    QString path = currentPath;
    // The defaults set above matter here: a text that is not split is taken whole as the server,
    // and the path keeps its current value.
    splitServerText(text, scheme, server, path);
    const bool applied = applyServerScheme(scheme);
    // A refused scheme stops everything: the user has been told, and neither server nor path is
    // stored.
    if (!scheme.isEmpty() && !applied)
        return;
    const bool changed = applied || path != currentPath;
    const bool toFtp = scheme.contains(QLatin1String("ftp"))
        || (scheme.isEmpty() && mode().contains(QLatin1String("FTP")));
    storeServerAndPath(scheme, server, path, toFtp, changed);
}

void TQV3Telemetry::setServerPath(const QString &text)
{
    setPathText(text, false);
}

void TQV3Telemetry::setFtpPath(const QString &text)
{
    setPathText(text, true);
}

// A whole address may be typed or pasted into a path field, so the text is split as in
// setMainServer but with the opposite defaults: the text is the path and the server stays. "a.b/c"
// sets the server as well, "/c" only the path.
void TQV3Telemetry::setPathText(const QString &text, bool ftpField)
{
    const QString storedServer = mainServer();
    QString scheme;
    QString server = storedServer;
    QString path = text;
    splitServerText(text, scheme, server, path);
    const bool applied = applyServerScheme(scheme);
    if (!scheme.isEmpty() && !applied)
        return;
    const bool changed = applied || server != storedServer;
    // A scheme decides where the path belongs; without one it stays in the field it was typed into.
    const bool toFtp = scheme.isEmpty() ? ftpField : scheme.contains(QLatin1String("ftp"));
    storeServerAndPath(scheme, server, path, toFtp, changed);
}

void TQV3Telemetry::setFtpMode(const QString &text)
{
    m_keys.setChoice(QStringLiteral("FTP MODE"), m_ftpModes, text);
}

void TQV3Telemetry::checkSetFtpActive(const QString &s)
{
    // Only the active mode is held back until the user agrees, and onSetFtpActiveAccept then
    // stores it. Passive is stored at once.
    if (m_keys.matchChoice(m_ftpModes, s) == QLatin1String("Active")) {
        autoHideMessageBox(tr("Active FTP is used less frequently as it requires certain ports to be open in the "
                              "server's firewall. Continue with this change?"),
                           TMessageDlg::WarningIcon, tr("Yes"), tr("No"), this, SLOT(onSetFtpActiveAccept()), this,
                           SLOT(onSetFtpActiveReject()), tr("Don't show this again"),
                           QStringLiteral("hideActiveFtpWarning"));
        return;
    }
    setFtpMode(s);
}

void TQV3Telemetry::onSetFtpActiveAccept()
{
    setFtpMode(QStringLiteral("Active"));
}

void TQV3Telemetry::setProtocol(const QString &text)
{
    m_keys.setChoice(QStringLiteral("PROTOCOL"), m_protocols, text);
}

void TQV3Telemetry::setFormat(const QString &text)
{
    const QString upper = text.toUpper();
    for (const QString &entry : qAsConst(m_formats)) {
        if (upper == entry || upper == m_keys.translated(entry).toUpper()) {
            setTxValue(QStringLiteral("FORMAT"), entry);
            return;
        }
    }
}

// --- Selection and activation ----------------------------------------------------------------------------------

void TQV3Telemetry::onSelectTelemetry(int idx)
{
    // The index counts from 0, so with four slots 0 to 3 are valid. An invalid index leaves the
    // current slot and its lists as they are.
    if (idx < 0 || idx >= txCount()) {
        qCDebug(lcQv3Telemetry) << "Invalid slot index in onSelectTelemetry" << idx;
        return;
    }
    // The index is set before the lists are built, because m_keys reads the values of whichever
    // slot is current.
    m_currentIndex = idx;
    populateRadioTypes();
    populateKinds();
    populateSatelliteTypes();
    populateFormats();
    populateDataSources();
    populateFtpModes();
    emit detailChanged();
}

void TQV3Telemetry::onVersionChanged()
{
    // The firmware decides the modes, the satellite types and the slot count: build them again, and keep the
    // slot shown one the station has.
    populateModes();
    populateSatelliteTypes();
    // If the page shows slot 8 (index 7) and the station turns out to have four slots, last is 3
    // and the page moves to slot 4.
    const int last = txCount() - 1;
    if (m_currentIndex > last && last >= 0)
        onSelectTelemetry(last);
    else
        emit detailChanged();
}

void TQV3Telemetry::onActivated()
{
    populateRadioTypes();
    // The constructor does not fill the kinds, so an empty list marks the first activation, which
    // loads everything for the current slot. Later activations keep the selection and its lists.
    if (m_kinds.isEmpty())
        onSelectTelemetry(m_currentIndex);
    // The status is read only while the link is idle: a command sent now would take the command client's
    // receivers from the page's connect sequence or from whatever else is running.
    const bool busy = (m_cmdClient && m_cmdClient->active()) || (m_deviceView && m_deviceView->inConnectSequence());
    if (m_deviceView && m_deviceView->ioConnected() && !busy)
        initiateGetTelemetryStatus();
}

void TQV3Telemetry::onUpdateCurrentView()
{
    // The signal comes from the application context and also reaches this page while it is hidden;
    // without the test, a hidden page would send the station a status command.
    if (isVisible())
        onActivated();
}

// --- Station commands ---------------------------------------------------------------------------------------------

QString TQV3Telemetry::qv3TxStatusPhrase(int index)
{
    return TQV3::txStatusPhrase(index);
}

// Starts every station command except TXFORM. completeSlot must be a SLOT() text naming a slot of
// this class that takes a QString; such names are matched at run time, so a renamed slot still
// compiles but no longer connects.
void TQV3Telemetry::send(const QString &command, const QString &progress, const char *completeSlot)
{
    if (!m_cmdClient) {
        qCWarning(lcQv3Telemetry) << "No command client for" << command;
        return;
    }
    // The receivers are connected before the command goes out, so its outcome has somewhere to
    // arrive. Each of the four outcomes must end in endCommand, which disconnects them.
    m_cmdClient->connectReceiver(this, completeSlot, SLOT(onCommandError(QString)), SLOT(onCommandTimeout(QString)),
                                 SLOT(onCommandCancel()));
    m_cmdClient->sendCommand(command, progress, true, true, true);
}

void TQV3Telemetry::endCommand(const char *logLine)
{
    // A null logLine means no log entry; the receivers are released either way.
    if (logLine)
        qCDebug(lcQv3Telemetry) << logLine;
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

// Returns true when the station's reply was an error and has been shown, which tells the caller to
// leave out its success message.
bool TQV3Telemetry::showRefusal(const QString &result)
{
    if (!TQV3::isErrorReply(result))
        return false;
    messageBox(result.trimmed(), TMessageDlg::ErrorIcon, QObject::tr("OK"));
    return true;
}

void TQV3Telemetry::refreshStatusSoon()
{
    // The delay lets the completion slot that asked for it return before the next command is sent.
    QTimer::singleShot(50, this, &TQV3Telemetry::initiateGetTelemetryStatus);
}

void TQV3Telemetry::onCommandTimeout(QString result)
{
    endCommand(nullptr);
    qCDebug(lcQv3Telemetry) << "Telemetry command timed out:" << result;
    TIOClient *io = TIOClient::shared();
    messageBox(io ? io->timeoutMessage() : tr("Timed-out waiting for response."), TMessageDlg::ErrorIcon,
               QObject::tr("OK"));
}

void TQV3Telemetry::onCommandCancel()
{
    endCommand(nullptr);
}

void TQV3Telemetry::onCommandError(QString result)
{
    qCDebug(lcQv3Telemetry) << "Telemetry command error:" << result;
    endCommand(nullptr);
    messageBox(result, TMessageDlg::ErrorIcon, QObject::tr("OK"));
}

void TQV3Telemetry::initiateGetTelemetryStatus()
{
    send(QStringLiteral("!STATUS TX"), tr("Retrieving telemetry status..."),
         SLOT(onGetTelemetryStatusComplete(QString)));
}

void TQV3Telemetry::onGetTelemetryStatusComplete(QString result)
{
    endCommand("Get telemetry status complete");
    // The reply is kept as the station sent it and replaces the earlier status.
    m_status = result;
    emit detailChanged();
}

void TQV3Telemetry::checkTransmitNow()
{
    // The station transmits with the setup it holds, not with the edits still pending on the page,
    // so the question is worded differently while there are any.
    const QString text = m_station && m_station->isSetupChanged()
        ? tr("The setup has changed! If you transmit now, the data sent won't reflect the pending changes. Do you "
             "still want to transmit now?")
        : tr("Transmit now? Press Yes to proceed.");
    messageBox(text, TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(initiateTransmitNow()));
}

void TQV3Telemetry::initiateTransmitNow()
{
    // The command counts slots from 1: index 2 sends "!TX3 TXNOW".
    send(QStringLiteral("!TX%1 TXNOW").arg(m_currentIndex + 1), tr("Transmitting now..."),
         SLOT(onTransmitNowComplete(QString)));
}

void TQV3Telemetry::onTransmitNowComplete(QString result)
{
    // The receivers are released before the message appears, because confirming it starts a status
    // command that connects its own.
    endCommand("Transmit now complete");
    if (showRefusal(result))
        return;
    messageBox(tr("Transmission requested. You may periodically refresh status to monitor progress."),
               TMessageDlg::InformationIcon, tr("OK"), QString(), QString(), this,
               SLOT(initiateGetTelemetryStatus()));
}

void TQV3Telemetry::checkListenNow()
{
    messageBox(tr("Turn modem on and listen for one hour? Press Yes to proceed."), TMessageDlg::WarningIcon,
               tr("Yes"), tr("No"), QString(), this, SLOT(initiateListenNow()));
}

void TQV3Telemetry::initiateListenNow()
{
    // The duration is given in seconds: 3600 is the one hour named in the question.
    send(QStringLiteral("!TXLISTEN 3600"), tr("Listening now..."), SLOT(onListenNowComplete(QString)));
}

void TQV3Telemetry::onListenNowComplete(QString result)
{
    Q_UNUSED(result)
    endCommand("Listen now complete");
    // The reply itself is not examined; the status read that follows shows what the station made
    // of the command.
    refreshStatusSoon();
}

void TQV3Telemetry::initiateMessageCheck()
{
    send(QStringLiteral("!TXMSG"), tr("Initiating message check..."), SLOT(onMessageCheckComplete(QString)));
}

void TQV3Telemetry::onMessageCheckComplete(QString result)
{
    endCommand("Message check complete");
    if (showRefusal(result))
        return;
    messageBox(tr("Message check has been requested. Please press Refresh later to see any received messages."),
               TMessageDlg::WarningIcon, tr("OK"), QString(), QString(), this, SLOT(initiateGetTelemetryStatus()));
}

void TQV3Telemetry::checkShowTxData()
{
    // The user is asked only while changes are pending. Otherwise the data is fetched at once, as
    // reading it changes nothing on the page's setup.
    if (m_station && m_station->isSetupChanged()) {
        messageBox(tr("The setup has changed! The transmit buffer data won't reflect the pending changes. Do you "
                      "still want to view transmit buffer data?"),
                   TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(initiateShowTxData()));
        return;
    }
    initiateShowTxData();
}

void TQV3Telemetry::initiateShowTxData()
{
    // Two commands in a row fill this text, TXBUF and then TXFORM. It is emptied here so that an
    // earlier request leaves nothing behind.
    m_txData.clear();
    send(QStringLiteral("!TX%1 TXBUF").arg(m_currentIndex + 1), tr("Retrieving tx data..."),
         SLOT(onTxBufComplete(QString)));
}

void TQV3Telemetry::onTxBufComplete(QString result)
{
    endCommand("TXBUF complete");
    m_txData += tr("Last transmission") + QStringLiteral(" (TXBUF):\r\n\r\n") + result + QStringLiteral("\r\n\r\n");
    emit detailChanged();
    if (!m_cmdClient)
        return;
    // Does by hand what send() does, because this command needs a timeout of its own set before it
    // is sent. The receivers of TXBUF were released above, so only the TXFORM slots hear this
    // reply.
    m_cmdClient->connectReceiver(this, SLOT(onTxFormComplete(QString)), SLOT(onCommandError(QString)),
                                 SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
    m_cmdClient->setCommandTimeout(60000);
    m_cmdClient->sendCommand(QStringLiteral("!TX%1 TXFORM").arg(m_currentIndex + 1), tr("Retrieving tx data..."),
                             true, true, true);
}

void TQV3Telemetry::onTxFormComplete(QString result)
{
    endCommand("TXFORM complete");
    m_txData += tr("Current transmission") + QStringLiteral(" (TXFORM):\r\n\r\n") + result
        + QStringLiteral("\r\n\r\n");
    emit detailChanged();
    // The data is announced only once both parts are in. If TXFORM fails or is cancelled, this
    // signal does not come.
    emit showTxData();
}

// Builds the command from the number at the start of the text and ignores what follows it. "12
// north" gives "!VKT 12", or "!VKT GPS 12" with syncGps, and "007" is sent as 7. A text that does
// not start with a digit after any blanks gives an empty command.
QString TQV3Telemetry::sendToTavrinCommand(const QString &channelText, bool syncGps)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = leading.match(channelText);
    if (!m.hasMatch())
        return QString();
    return QStringLiteral("!VKT") + (syncGps ? QStringLiteral(" GPS") : QString()) + QLatin1Char(' ')
        + QString::number(m.captured(1).toLongLong());
}

void TQV3Telemetry::initiateSendToTavrin(QString channelText, bool syncGps)
{
    const QString command = sendToTavrinCommand(channelText, syncGps);
    // An empty command means no channel number was found, so nothing is sent and only the log says
    // so.
    if (command.isEmpty()) {
        qCDebug(lcQv3Telemetry) << "No channel number in" << channelText;
        return;
    }
    send(command, tr("Sending command..."), SLOT(onSendToTavrinComplete(QString)));
}

void TQV3Telemetry::onSendToTavrinComplete(QString result)
{
    qCDebug(lcQv3Telemetry).noquote() << "Send to Tavrin result: " + result;
    endCommand(nullptr);
    // The return value is not needed, as nothing follows: a refusal is shown and a success stays
    // silent.
    showRefusal(result);
}

void TQV3Telemetry::checkClearCounts()
{
    messageBox(tr("This will clear the status and the transmission counts. Proceed?"), TMessageDlg::WarningIcon,
               tr("Yes"), tr("No"), QString(), this, SLOT(initiateClearCounts()));
}

void TQV3Telemetry::initiateClearCounts()
{
    send(QStringLiteral("!STATUS 0"), tr("Clearing counts..."), SLOT(onClearCountsComplete(QString)));
}

void TQV3Telemetry::onClearCountsComplete(QString result)
{
    endCommand(nullptr);
    // Refused, the counts stay as they were: the user reads why, and the status read shows them.
    const QString refused = TDeviceView::clearStatusRefusalText(result);
    if (!refused.isEmpty())
        messageBox(refused, TMessageDlg::ErrorIcon, QCoreApplication::translate("QObject", "OK"));
    refreshStatusSoon();
}
