/*
 * Connects the measurement page to the setup and sensor metadata of the current station, for the
 * measurement selected on the device page. Getters read straight from the setup under a key built
 * from the selected index; setters check the value by rule or choice list, store it and end in
 * finishWrite(), which signals a setup change or just a refresh. Metadata and pictures take a
 * parallel path through setMetaField() and emitMetaChanged(). Batches hold back both kinds of
 * signal while a reset or template writes many settings. attach() has to succeed first: until then
 * getters return empty or fallback values and setters do nothing.
 */
#include "tqv3measurements.h"

#include "apphelpers.h"
#include "tassetfiles.h"
#include "tnumberinput.h"
#include "tdbtransaction.h"
#include "tqv3livereadings.h"
#include "tqv3measurementtemplate.h"
#include "tqv3paramselector.h"
#include "tqv3setup.h"
#include "tsensorselectmodel.h"
#include "tappcontext.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tnondefaultsscriptstation.h"
#include "tnondefaultsstation.h"
#include "tpagelookup.h"
#include "tqv3.h"
#include "tqv3stationinfo.h"
#include "tqv3valuerules.h"
#include "tsensormetadata.h"
#include "tsensorpictures.h"
#include "tmeasurementpictures.h"
#include "tshareutils.h"
#include "tstationrecordlink.h"
#include "tstationsettingsmodel.h"

#include <QFile>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QRegularExpression>
#include <QMetaProperty>
#include <QSqlDatabase>

Q_LOGGING_CATEGORY(lcQv3Measurements, "quillmar.qv3.measurements")

namespace {

// Upper case because it is compared with the upper-cased stored type. The list item that gets
// stored is spelled "Modbus", so this constant must not be written to the setup.
const QString kModbus = QStringLiteral("MODBUS");
const QString kModbusPort = QStringLiteral("MODBUS PORT");
// Used both for comparing and for storing, so it has to equal the item of the Modbus port list.
const QString kRs232 = QStringLiteral("RS232");
constexpr int kMaxUnitsLength = 3;
constexpr int kMaxScriptFunctionLength = 31;

} // namespace

// The picture helper gets its access to the record through callbacks, so it needs no knowledge of
// stations or indexes. Each callback looks up the selected measurement when it runs, which means a
// picture always goes to the measurement selected at that moment, not to the one selected at
// construction.
TQV3Measurements::TQV3Measurements(QQuickItem *parent)
    : QQuickItem(parent)
    , m_shareUtils(new TShareUtils(this))
{
    TMeasurementPictures::Access access;
    access.hasRecord = [this] { return metaData() != nullptr; };
    access.stored = [this](Picture which) { return storedPicture(which); };
    access.store = [this](Picture which, const QString &name) { setMetaField(TMeasurementPictures::field(which), name); };
    // The helper is a child of this item, so Qt deletes it together with the editor whose pointer
    // the callbacks hold.
    m_pictures = new TMeasurementPictures(m_shareUtils, std::move(access), this);
    // The constant lists and the help text are read once, by the page's first bindings, which run before the
    // editor is complete: they must be there from the start (the page is created over the current station).
    loadEquationHelp();
    buildLists(false);
}

TQV3Measurements::~TQV3Measurements() = default;

// Attaching waits for this point because the lookups of the device page and command client start
// from this item, which has its place on the page only after the QML engine has created it.
void TQV3Measurements::componentComplete()
{
    QQuickItem::componentComplete();
    attach();
}

// Creation order: station, equation help, lists (again, now that the station is known for certain), device page
// and its four connections, metadata, command client, then the unit list completed from the setup.
void TQV3Measurements::attach()
{
    TAppContext *context = TAppContext::instance();
    // The cast gives null for a station of another kind as well as for no station at all, so both
    // cases take the same way out below.
    m_station = context ? dynamic_cast<TNonDefaultsStation *>(context->station()) : nullptr;
    loadEquationHelp();
    buildLists(false);
    m_deviceView = qobject_cast<TDeviceView *>(TPageLookup::deviceView(this));
    if (!m_station || !m_deviceView) {
        qCWarning(lcQv3Measurements) << "Measurement editor without" << (m_station ? "device page" : "QV3 station")
                                     << "- editing is off";
        // Clears the station also when it was found but the device page is missing, so the editor
        // is never half attached. Returning here leaves m_live unset too, which the live reading
        // calls further down check for.
        m_station = nullptr;
        return;
    }
    connect(m_deviceView, &TDeviceView::setupLoaded, this, &TQV3Measurements::detailChanged);
    // Qt calls slots in the order of connection, so on a new selection the page first hears that
    // its details changed and then that a measurement was selected.
    connect(m_deviceView, &TDeviceView::measurementIndexChanged, this, &TQV3Measurements::detailChanged);
    connect(m_deviceView, &TDeviceView::measurementIndexChanged, this, &TQV3Measurements::measurementSelected);
    // These two connections form the change loop: a write here is announced to the device page,
    // and the device page's own signal comes back to onSetupChanged(), which refreshes this page.
    // Both sides have overloads, so the bool version is picked explicitly.
    connect(m_deviceView, &TDeviceView::setupChanged, this, qOverload<bool>(&TQV3Measurements::onSetupChanged));
    connect(this, &TQV3Measurements::setupChanged, m_deviceView, qOverload<bool>(&TDeviceView::onSetupChanged));
    connect(m_deviceView, &TDeviceView::versionChanged, this, &TQV3Measurements::onVersionChanged);
    // "Send SDI-12 Command" follows the link.
    connect(m_deviceView, &TDeviceView::ioConnectedChanged, this, &TQV3Measurements::detailChanged);
    m_cmdClient = TPageLookup::cmdClient(this);
    // Created after the checks, so a valid m_live also tells that attaching went through. Its
    // signals are passed on as the editor's own, and the page needs to listen to one object only.
    m_live = new TQV3LiveReadings(this);
    connect(m_live, &TQV3LiveReadings::detailChanged, this, &TQV3Measurements::detailChanged);
    connect(m_live, &TQV3LiveReadings::promptForCalibrationValue, this, &TQV3Measurements::promptForCalibrationValue);
    connect(m_live, &TQV3LiveReadings::doLivePoll, this, &TQV3Measurements::doLivePoll);
    if (!m_cmdClient)
        qCDebug(lcQv3Measurements) << "Measurement editor without command client";
    // Called directly to do the first pass: it completes the unit list from the setup and
    // refreshes bindings that were evaluated while no station was attached.
    onSetupChanged(true);
    if (auto *sensors = qobject_cast<TSensorSelectModel *>(TPageLookup::contextObject(QStringLiteral("sensorsModel"), this)))
        sensors->setParamSelector(new TQv3ParamSelector);
}

// Like the five calls after it, this one hands over to the live reading helper and does nothing
// when the editor never attached, so the page can call it without asking first.
void TQV3Measurements::initiateRefresh()
{
    if (m_live)
        m_live->initiateRefresh();
}

void TQV3Measurements::checkSendSetupAndForceReading()
{
    if (m_live)
        m_live->checkSendSetupAndForceReading();
}

void TQV3Measurements::checkSetupSyncAndCalibrate()
{
    if (m_live)
        m_live->checkSetupSyncAndCalibrate();
}

void TQV3Measurements::initiateCalibration(QString value)
{
    if (m_live)
        m_live->initiateCalibration(value);
}

void TQV3Measurements::onCalibrationCancel()
{
    if (m_live)
        m_live->onCalibrationCancel();
}

void TQV3Measurements::checkDoLivePoll()
{
    if (m_live)
        m_live->checkDoLivePoll();
}

// Looks for the help text of the current language first, for example QV3EquationHelp_de.txt for
// the code "de", and falls back to the file without a language code. If that cannot be opened
// either, the text is cleared, so a help text loaded earlier does not remain.
void TQV3Measurements::loadEquationHelp()
{
    QString path = QStringLiteral(":/Help/QV3EquationHelp_%1.txt").arg(TAppSettings::currentLanguageCode());
    if (!QFile::exists(path))
        path = QStringLiteral(":/Help/QV3EquationHelp.txt");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_equationHelp.clear();
        return;
    }
    QByteArray bytes = file.readAll();
    // The text ends at the first NUL byte if the file has one; whatever follows it is not shown.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // The help files are written in UTF-8 so that the translations keep their accents.
    m_equationHelp = QString::fromUtf8(bytes);
}

// Called with false from the constructor and again from attach(), when everything is built, and
// with true when the version arrives, when just the firmware-dependent lists are replaced. The
// unit list is filled on the first call and then left alone, because completeUnitTypes() adds the
// setup's own units to it and a rebuild would lose them.
void TQV3Measurements::buildLists(bool firmwareOnly)
{
    const QString type = stationType();
    const TFirmwareVersion fw = firmware();
    for (int i = 0; i < TQV3MeasurementChoices::kListCount; ++i) {
        // The cast relies on the enumerators being numbered from 0 without gaps and on kListCount
        // being equal to their number. A new list needs that count raised, or it is never built.
        const auto which = List(i);
        if (which == List::UnitTypes && !m_lists[size_t(i)].isEmpty())
            continue; // the unit list only grows while the editor lives
        if (firmwareOnly && !TQV3MeasurementChoices::dependsOnFirmware(which))
            continue;
        m_lists[size_t(i)] = TQV3MeasurementChoices::build(which, type, fw);
    }
}

// The lists come first, so that the page finds the new items when the signal makes it read them.
void TQV3Measurements::onVersionChanged()
{
    buildLists(true);
    emit detailChanged();
}

QString TQV3Measurements::stationType() const
{
    return TStationRecordLink::currentStationType();
}

// The constructor builds lists before m_station is set, so the application's current station
// serves as a stand-by. A station without QV3 information gives a default version object.
TFirmwareVersion TQV3Measurements::firmware() const
{
    TAppContext *context = TAppContext::instance();
    TStation *station = m_station ? m_station : (context ? context->station() : nullptr);
    if (auto *info = dynamic_cast<TQV3StationInfo *>(station))
        return TFirmwareVersion(info->schemaFirmwareVersion(), info->schemaFirmwareRevision());
    return TFirmwareVersion();
}

// --- Key operations ----------------------------------------------------------------------------------------

int TQV3Measurements::measurementIndex() const
{
    return m_deviceView ? m_deviceView->measurementIndex() : 0;
}

// The index counts from 0 and the setup from 1: index 4 and "LABEL" give "M5 LABEL". The name is
// filled in last, so a percent sign in it would not be taken for a placeholder.
QString TQV3Measurements::key(const QString &name) const
{
    return QStringLiteral("M%1 %2").arg(measurementIndex() + 1).arg(name);
}

// Returns the stored English text. Display getters translate it or change its decimal point, so
// rules and comparisons should start from here instead.
QString TQV3Measurements::getMeasurementValue(const QString &name) const
{
    if (!isAttached())
        return QString();
    return m_station->setup->value(key(name));
}

// Takes the complete key, "M5 LABEL" and not "LABEL", which also lets it write settings outside a
// measurement. It uses m_station unchecked, so callers test isAttached() first. The result is
// treated as "the setup changed" and belongs in finishWrite().
bool TQV3Measurements::store(const QString &fullKey, const QString &value)
{
    return m_station->setSetupValue(fullKey, value);
}

// The common end of every setting write. In a batch it merely remembers whether anything changed.
// Otherwise a real change goes out as setupChanged(false), while an unchanged value still
// refreshes the page, since a field may be showing text that differs from what is stored.
void TQV3Measurements::finishWrite(bool changed)
{
    if (m_batchDepth > 0) {
        m_batchSetupChanged = m_batchSetupChanged || changed;
        return;
    }
    if (changed)
        emit setupChanged(false);
    else
        emit detailChanged();
}

// Stores the text as it comes, without limits or matching. It suits values that were checked
// before or picked from a list; typed text goes through setByRule().
void TQV3Measurements::setMeasurementValue(const QString &name, const QString &value)
{
    if (!isAttached())
        return;
    finishWrite(store(key(name), value));
}

void TQV3Measurements::setByRule(const QString &name, const QString &value)
{
    // A slip of the keyboard must not become 0: a slope of 0 would zero every reading. The same rule holds an
    // imported setup file's values (TQV3Setup::valueRule).
    setByRule(name, TQV3ValueRules::measurement(name, stationType(), firmware()), value);
}

void TQV3Measurements::setByRule(const QString &name, const TSetupValueRule &rule, const QString &value)
{
    if (!isAttached())
        return;
    // An empty optional means the text was refused and nothing is stored. Otherwise it holds the
    // text to store, which can differ from what was typed, for instance when the rule shortens it.
    const std::optional<QString> taken = typedByRule(rule, value);
    if (!taken) {
        emit detailChanged(); // the field shows the kept value again
        return;
    }
    setMeasurementValue(name, *taken);
}

// The upper-casing accepts "On" as well as "ON". Anything else, including the empty text of an
// unattached editor, counts as off.
bool TQV3Measurements::isMeasurementOn(const QString &name) const
{
    return getMeasurementValue(name).toUpper() == QLatin1String("ON");
}

void TQV3Measurements::setMeasurementOnOff(const QString &name, bool on)
{
    if (!isAttached())
        return;
    finishWrite(m_station->setup->setOnOff(key(name), on));
}

// Takes the displayed text in English or in the current language and stores the English item, so
// the setup does not depend on the language of the user. Text that matches no item leaves the
// setting as it was.
void TQV3Measurements::setChoice(const QString &name, List which, const QString &text)
{
    const QString item = TQV3MeasurementChoices::match(list(which), text);
    if (item.isEmpty())
        return;
    setMeasurementValue(name, item);
}

// --- Change flow -------------------------------------------------------------------------------------------

void TQV3Measurements::onSetupChanged(bool bMeta)
{
    // The unit list is searched only for metadata changes, which also include the first pass from
    // attach(). The test of bMeta has to stand first, because completeUnitTypes() changes the list
    // as it answers.
    if (bMeta && completeUnitTypes())
        emit unitTypesChanged();
    emit detailChanged();
}

// Every measurement's units join the list (compared without regard to case); the list stays sorted by character
// codes. Always the 32 QV3 slots, whatever the station.
bool TQV3Measurements::completeUnitTypes()
{
    // Without a station there is no setup to read the units from, and the list keeps its built-in
    // items.
    if (!isAttached())
        return false;
    QStringList &units = m_lists[size_t(List::UnitTypes)];
    bool added = false;
    for (int n = 1; n <= TQV3::kMeasurementCount; ++n) {
        const QString u = m_station->setup->value(QStringLiteral("M%1 UNITS").arg(n));
        bool present = false;
        // The const view keeps the loop from detaching the shared list. The append comes after
        // this loop has ended, so it cannot disturb the iteration.
        for (const QString &known : qAsConst(units)) {
            if (known.compare(u, Qt::CaseInsensitive) == 0) {
                present = true;
                break;
            }
        }
        // With "psi" in the list, a measurement that uses "PSI" adds nothing. A unit missing so
        // far is added and is then known to the later measurements, so two of them with the same
        // new unit add it once.
        if (!present) {
            units.append(u);
            std::sort(units.begin(), units.end());
            added = true;
        }
    }
    return added;
}

// An equal list returns without a signal, which keeps a two-way binding from answering itself
// endlessly.
void TQV3Measurements::setUnitTypes(const QStringList &units)
{
    if (units == m_lists[size_t(List::UnitTypes)])
        return;
    m_lists[size_t(List::UnitTypes)] = units;
    emit unitTypesChanged();
}

// --- Measurement type --------------------------------------------------------------------------------------

QString TQV3Measurements::measurementType() const
{
    // Reads the English item and translates it for display; setMeasurementType() goes the other
    // way by matching the text against the list.
    return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("MEAS TYPE")));
}

// The QV3-Lite and QV3-SDI have no RS485 Modbus port while the schema's default port is RS485: a measurement that
// becomes Modbus moves to RS232, and one that stops being Modbus before the setup went out takes the station's
// port back, so no forced change stays pending and the page shows what the station keeps. The whole write ends
// with one signal.
void TQV3Measurements::setMeasurementType(const QString &value)
{
    if (!isAttached())
        return;
    // Only types offered for this station and firmware can be stored; other text ends here before
    // any write.
    const QString item = TQV3MeasurementChoices::match(list(List::MeasurementTypes), value);
    if (item.isEmpty())
        return;
    // Stored before the port is looked at, since the port rule below reads the new type back from
    // the setup.
    bool changed = store(key(QStringLiteral("MEAS TYPE")), item);
    if (TQV3MeasurementChoices::hasRs232OnlyModbus(stationType())) {
        const QString portKey = key(kModbusPort);
        const bool modbus = getMeasurementValue(QStringLiteral("MEAS TYPE")).toUpper() == kModbus;
        if (modbus) {
            // A port that is already RS232 is left alone. In these combined writes store() stands
            // to the left of "||", because the other way round an earlier change would cut the
            // expression short and skip the write.
            if (m_station->setup->value(portKey).toUpper() != kRs232)
                changed = store(portKey, kRs232) || changed;
        } else if (m_station->setup->pendingValue(portKey) == kRs232) {
            // Only a waiting RS232 is taken back; any other pending port stays. Storing the
            // station's own value is what withdraws the forced change.
            changed = store(portKey, m_station->setup->stationValue(portKey)) || changed;
        }
    }
    finishWrite(changed);
}

bool TQV3Measurements::hasConfiguration(const QString &measType) const
{
    return TQV3MeasurementChoices::hasConfiguration(measType);
}

// Asks the device page to change the selection, calling its method by name. Nothing is set here:
// the editor follows when the device page reports the new index through measurementIndexChanged.
void TQV3Measurements::selectMeasurement(int index)
{
    if (m_deviceView)
        QMetaObject::invokeMethod(m_deviceView, "onSelectMeasurement", Q_ARG(int, index));
}

// --- Special writes ----------------------------------------------------------------------------------------

QString TQV3Measurements::interval() const
{
    return getMeasurementValue(QStringLiteral("MEAS INTERVAL"));
}

void TQV3Measurements::setInterval(const QString &value)
{
    // Writes the measurement interval alone; pickInterval() is the variant that can take the
    // logging interval along.
    setByRule(QStringLiteral("MEAS INTERVAL"), value);
}

// Choosing an interval from the picker also moves the logging interval if the two were equal
// before. With both at "00:15:00", picking "01:00:00" sets both; with logging at "01:00:00" and
// measuring at "00:15:00", only the measurement interval changes.
void TQV3Measurements::pickInterval(const QString &value)
{
    if (!isAttached())
        return;
    const QString old = interval();
    // Has to be decided before the first write, because afterwards the old interval is gone and
    // the comparison would say something else.
    const bool followed = loggingInterval() == old;
    const TSetupValueRule::Result result =
        TQV3ValueRules::measurement(QStringLiteral("MEAS INTERVAL"), stationType(), firmware()).apply(value);
    // A refused value leaves both intervals as they were, and the signal makes the page show the
    // kept one.
    if (refusedValue(result)) {
        emit detailChanged();
        return;
    }
    // The value as the rule returns it goes to both keys, not the picked text, so that the two
    // remain equal and the logging interval follows the next pick too.
    const QString clamped = result.value;
    bool changed = store(key(QStringLiteral("MEAS INTERVAL")), clamped);
    if (followed)
        changed = store(key(QStringLiteral("LOGGING INTERVAL")), clamped) || changed;
    finishWrite(changed);
}

QString TQV3Measurements::rollover() const
{
    return getMeasurementValue(QStringLiteral("ROLLOVER"));
}

// The counter rollover: an unsigned 32-bit count, at most 4294967280.
void TQV3Measurements::setRollover(const QString &value)
{
    setByRule(QStringLiteral("ROLLOVER"), value);
}

QString TQV3Measurements::sdi12Param() const
{
    return getMeasurementValue(QStringLiteral("SDI-12 PARAM"));
}

void TQV3Measurements::setSdi12Param(const QString &value)
{
    setByRule(QStringLiteral("SDI-12 PARAM"), value);
}

QString TQV3Measurements::equation() const
{
    return getMeasurementValue(QStringLiteral("EQUATION"));
}

// The station takes the equation as one line of at most 125 characters.
void TQV3Measurements::setEquation(const QString &value)
{
    if (!isAttached())
        return;
    // Line breaks become spaces before the length rule is applied, so the rule sees the text in
    // its final form. A Windows line break turns into two spaces, one for each character.
    QString e = value;
    e.replace(QLatin1Char('\r'), QLatin1Char(' '));
    e.replace(QLatin1Char('\n'), QLatin1Char(' '));
    setByRule(QStringLiteral("EQUATION"), e);
}

// The station name belongs to the whole station, so its key has no measurement prefix and does not
// depend on the selection.
QString TQV3Measurements::stationName() const
{
    return isAttached() ? m_station->setup->value(QStringLiteral("STATION NAME")) : QString();
}

void TQV3Measurements::setStationName(const QString &value)
{
    if (!isAttached())
        return;
    finishWrite(store(QStringLiteral("STATION NAME"), value));
    // The settings model keeps a name of its own for other views, so it is told as well. Where the
    // page offers no such model, only the setup is written.
    if (auto *model = qobject_cast<TStationSettingsModel *>(TPageLookup::contextObject(QStringLiteral("stationSettings"), this)))
        model->setName(value);
}

// --- Live readings -----------------------------------------------------------------------------------------

QString TQV3Measurements::lastReading() const
{
    // The index is compared with the number of readings because currentData can hold fewer entries
    // than there are measurements; the text is then empty.
    const int i = measurementIndex();
    if (!isAttached() || i >= m_station->currentData.size())
        return QString();
    return m_station->currentData.at(i).valueText();
}

// The numeric form of the last reading. A missing reading and one that is not a number both give
// 0.0, so a caller that must tell them from a real zero has to use lastReading().
double TQV3Measurements::lastReadingValue() const
{
    const int i = measurementIndex();
    if (!isAttached() || i >= m_station->currentData.size())
        return 0.0;
    bool ok = false;
    const double v = m_station->currentData.at(i).value.toDouble(&ok);
    return ok ? v : 0.0;
}

QString TQV3Measurements::lastReadingTimestamp() const
{
    const int i = measurementIndex();
    if (!isAttached() || i >= m_station->currentData.size())
        return QString();
    return m_station->currentData.at(i).timestampText();
}

QString TQV3Measurements::nextReadingTimestamp() const
{
    // The cast of a null station is null again, so this one test covers both no station and a
    // station of another type.
    auto *qv3 = dynamic_cast<TQV3 *>(m_station);
    return qv3 && isAttached() ? qv3->nextTimeText(measurementIndex()) : QString();
}

QStringList TQV3Measurements::scriptFunctions() const
{
    // Script function names come from the station, not from the setup; a station type without
    // scripts gives an empty list.
    auto *script = dynamic_cast<TNonDefaultsScriptStation *>(m_station);
    return script && isAttached() ? script->measurementFunctionNames : QStringList();
}

// --- Support flags and page rules ----------------------------------------------------------------------------

bool TQV3Measurements::supportsSensorTemplates() const
{
    // The support flags are worked out anew on each call from station type and firmware, so they
    // follow a version that arrives late without being stored or reset.
    return TQV3MeasurementChoices::supportsSensorTemplates(stationType());
}

bool TQV3Measurements::supportsModbusMaster() const
{
    return TQV3MeasurementChoices::supportsModbusMaster(stationType(), firmware());
}

bool TQV3Measurements::supportsModbusMasterMSW() const
{
    return TQV3MeasurementChoices::supportsModbusMasterMSW(firmware());
}

bool TQV3Measurements::supportsScripts() const
{
    // Unlike the flags around it, this one asks the station object and not the type name, so it is
    // false until a station is attached.
    auto *script = dynamic_cast<TNonDefaultsScriptStation *>(m_station);
    return script && script->supportsScripts();
}

bool TQV3Measurements::supportsLogReading() const
{
    return TQV3MeasurementChoices::supportsLogReading(firmware());
}

bool TQV3Measurements::supportsTxDataDuration() const
{
    return TQV3MeasurementChoices::supportsTxDataDuration(firmware());
}

bool TQV3Measurements::isQuavonFamily() const
{
    return TQV3MeasurementChoices::isQuavonType(stationType());
}

// Gathers one snapshot for the row rules, which then need neither station nor page. It reads the
// stored texts and not the page's getters, since those translate choices and localize decimal
// points, and the rules compare English items and parse numbers with ".".
TQV3MeasurementFields::Values TQV3Measurements::fieldValues() const
{
    TQV3MeasurementFields::Values v;
    v.type = getMeasurementValue(QStringLiteral("MEAS TYPE"));
    // The type counts as offered when it matches an item of the current list. A Modbus type stored
    // on a station whose firmware has no Modbus is not offered, and the page then shows no rows
    // for it.
    v.typeOffered = !TQV3MeasurementChoices::match(list(List::MeasurementTypes), v.type).isEmpty();
    v.analogType = getMeasurementValue(QStringLiteral("ANALOG TYPE"));
    v.digitalType = getMeasurementValue(QStringLiteral("DIGITAL TYPE"));
    v.modbusRegType = getMeasurementValue(QStringLiteral("MODBUS REG TYPE"));
    v.modbusValue = getMeasurementValue(QStringLiteral("MODBUS VALUE"));
    v.accumulationReset = getMeasurementValue(QStringLiteral("ACCUMULATION RESET"));
    v.averagingTime = getMeasurementValue(QStringLiteral("AVERAGING TIME"));
    v.samplingInterval = getMeasurementValue(QStringLiteral("SAMPLING INTERVAL"));
    v.loggingInterval = getMeasurementValue(QStringLiteral("LOGGING INTERVAL"));
    v.useScript = isMeasurementOn(QStringLiteral("USE SCRIPT"));
    v.ioConnected = m_deviceView && m_deviceView->ioConnected();
    v.supportsModbusMaster = supportsModbusMaster();
    v.supportsModbusMasterMSW = supportsModbusMasterMSW();
    v.supportsScripts = supportsScripts();
    v.supportsLogReading = supportsLogReading();
    v.supportsTxDataDuration = supportsTxDataDuration();
    v.supportsSensorTemplates = supportsSensorTemplates();
    // "LOG READING" exists only on firmware that can switch logging off.
    v.logReading = !v.supportsLogReading || isMeasurementOn(QStringLiteral("LOG READING"));
    return v;
}

// Built from a fresh snapshot on each call, so the page gets current rows simply by reading it
// again after detailChanged().
QVariantMap TQV3Measurements::shownFields() const
{
    return TQV3MeasurementFields::shown(fieldValues());
}

QVariantMap TQV3Measurements::enabledFields() const
{
    return TQV3MeasurementFields::enabled(fieldValues());
}

QStringList TQV3Measurements::loggingChoices() const
{
    return TQV3MeasurementFields::loggingChoices(supportsLogReading());
}

QString TQV3Measurements::loggingChoice() const
{
    // The displayed choice is not stored anywhere; it is derived from "LOGGING INTERVAL" and "LOG
    // READING", the two settings that setLoggingChoice() writes.
    return TQV3MeasurementFields::loggingText(TQV3MeasurementFields::derivedLogging(fieldValues()));
}

// Translates one choice into two settings. "Log all" sets the interval to zero, "Log on interval"
// needs an interval other than zero, and both switch log reading on where the firmware has it. "Do
// not log" touches log reading only, so the interval is still there when logging is switched on
// again.
void TQV3Measurements::setLoggingChoice(const QString &choice)
{
    TQV3MeasurementFields::Logging logging;
    // The short circuit matters for the variable too: it is filled by loggingFromText() and read
    // only when that returned true.
    if (!isAttached() || !TQV3MeasurementFields::loggingFromText(choice, logging))
        return;
    const bool logReadingKey = supportsLogReading();
    const QString intervalKey = key(QStringLiteral("LOGGING INTERVAL"));
    bool changed = false;
    switch (logging) {
    case TQV3MeasurementFields::Logging::LogAll:
        changed = store(intervalKey, QStringLiteral("00:00:00"));
        break;
    case TQV3MeasurementFields::Logging::LogOnInterval:
        // An interval the user set earlier is kept. Only a zero interval, which stands for "Log
        // all", is replaced by the measurement interval.
        if (loggingInterval() == QLatin1String("00:00:00"))
            changed = store(intervalKey, interval());
        break;
    case TQV3MeasurementFields::Logging::DoNotLog:
        // On firmware without log reading nothing is written, and finishWrite() with false just
        // makes the page show the true choice again.
        if (logReadingKey)
            changed = m_station->setup->setOnOff(key(QStringLiteral("LOG READING")), false);
        finishWrite(changed);
        return;
    }
    // Runs after either of the first two choices, since derivedLogging() would otherwise go on
    // reporting "Do not log" whatever the interval is.
    if (logReadingKey)
        changed = m_station->setup->setOnOff(key(QStringLiteral("LOG READING")), true) || changed;
    finishWrite(changed);
}

QVariantMap TQV3Measurements::txRowFields(const QString &content, const QString &duration) const
{
    // The page may pass the displayed text, while the row rules compare English words such as
    // "INDIVIDUAL". Text that matches no item is passed on unchanged and then shows none of the
    // rows tied to a particular content.
    const QString english = TQV3MeasurementChoices::match(list(List::TxContents), content);
    return TQV3MeasurementFields::txRow(english.isEmpty() ? content : english, duration, interval(),
                                       supportsTxDataDuration());
}

QStringList TQV3Measurements::txContentsForRow(int row) const
{
    // Row 1 of a Quavon station gets the shorter list without "All Logged" and "Individual"; the
    // other rows, and all rows of other station types, get the full one.
    return row == 1 && isQuavonFamily() ? txContents2() : txContents();
}

// --- Sensor metadata ---------------------------------------------------------------------------------------

TSensorMetaData *TQV3Measurements::metaData() const
{
    // Returns an element inside the station's own container, so the editor does not own it. The
    // pointer belongs to the measurement selected now; fetch it again after a change of selection
    // or a rearrangement instead of keeping it.
    const int i = measurementIndex();
    if (!isAttached() || i < 0 || i >= m_station->sensorMetaData.size())
        return nullptr;
    return &m_station->sensorMetaData[i];
}

// Stores one field of the shown measurement's record and its table row; a write of the present value does nothing.
void TQV3Measurements::setMetaField(const QString &field, const QVariant &value)
{
    TSensorMetaData *record = metaData();
    if (!record)
        return;
    // Holds the record's present value, so that writing the same value again causes neither a
    // database write nor a signal. A new field needs a branch in this chain and in the one below:
    // the first makes the comparison work, the second updates the record in memory.
    QVariant present;
    if (field == QLatin1String("sensorId"))
        present = record->sensorId;
    else if (field == QLatin1String("paramName"))
        present = record->paramName;
    else if (field == QLatin1String("manufacturer"))
        present = record->manufacturer;
    else if (field == QLatin1String("model"))
        present = record->model;
    else if (field == QLatin1String("description"))
        present = record->description;
    else if (field == QLatin1String("iconSource"))
        present = record->iconSource;
    else if (field == QLatin1String("imageSource"))
        present = record->imageSource;
    else if (field == QLatin1String("wiringDiagramSource"))
        present = record->wiringDiagramSource;
    if (present == value)
        return;
    if (field == QLatin1String("sensorId"))
        record->sensorId = value.toInt();
    else if (field == QLatin1String("paramName"))
        record->paramName = value.toString();
    else if (field == QLatin1String("manufacturer"))
        record->manufacturer = value.toString();
    else if (field == QLatin1String("model"))
        record->model = value.toString();
    else if (field == QLatin1String("description"))
        record->description = value.toString();
    else if (field == QLatin1String("iconSource"))
        record->iconSource = value.toString();
    else if (field == QLatin1String("imageSource"))
        record->imageSource = value.toString();
    else if (field == QLatin1String("wiringDiagramSource"))
        record->wiringDiagramSource = value.toString();
    // The table row is written after the record, under the same field name, so these names are
    // also the names the table update expects.
    TSensorMetaData::updateTable(measurementIndex(), field, value);
    emitMetaChanged();
}

// The metadata counterpart of finishWrite(). It signals true, which makes onSetupChanged() look
// through the units as well, and in a batch it only leaves a note for endBatch().
void TQV3Measurements::emitMetaChanged()
{
    if (m_batchDepth > 0)
        m_batchMetaChanged = true;
    else
        emit setupChanged(true);
}

// Batches can be nested: the notes are cleared by the outermost call only, so an inner batch does
// not erase changes that the outer one has already seen. Each call needs its matching decrement,
// or the editor would stay silent from then on.
void TQV3Measurements::beginBatch()
{
    if (m_batchDepth++ == 0) {
        m_batchSetupChanged = false;
        m_batchMetaChanged = false;
    }
}

// Only the end of the outermost batch sends signals, at most one of each kind. An inner end
// returns early, and its detail request is dropped because the outer code signals for itself.
void TQV3Measurements::endBatch(bool detail)
{
    if (--m_batchDepth > 0)
        return;
    if (m_batchSetupChanged)
        emit setupChanged(false);
    if (m_batchMetaChanged)
        emit setupChanged(true);
    if (detail)
        emit detailChanged();
}

// --- Pictures ----------------------------------------------------------------------------------------------

QString TQV3Measurements::storedPicture(Picture which) const
{
    // Gives the name as kept in the record, which is empty while the default picture is in use.
    // iconSource() and its relatives ask the station instead.
    const TSensorMetaData *record = metaData();
    if (!record)
        return QString();
    switch (which) {
    case Picture::Icon:
        return record->iconSource;
    case Picture::Image:
        return record->imageSource;
    case Picture::WiringDiagram:
        return record->wiringDiagramSource;
    }
    return QString();
}

// The picture calls from here on name the picture concerned and leave the work to m_pictures,
// which reads and stores through the callbacks set in the constructor.
void TQV3Measurements::useDefaultSensorIconSource() { m_pictures->useDefault(Picture::Icon); }
void TQV3Measurements::useDefaultSensorImage() { m_pictures->useDefault(Picture::Image); }
void TQV3Measurements::useDefaultWiringDiagramSource() { m_pictures->useDefault(Picture::WiringDiagram); }
// The second argument tells the two ways of picking apart: false selects an existing picture, true
// captures a new one. The delay flag is passed on as the page gives it.
void TQV3Measurements::selectSensorIcon(bool delayCall) { m_pictures->pick(Picture::Icon, false, delayCall); }
void TQV3Measurements::captureSensorIcon(bool delayCall) { m_pictures->pick(Picture::Icon, true, delayCall); }
void TQV3Measurements::selectSensorImage(bool delayCall) { m_pictures->pick(Picture::Image, false, delayCall); }
void TQV3Measurements::captureSensorImage(bool delayCall) { m_pictures->pick(Picture::Image, true, delayCall); }
void TQV3Measurements::selectWiringDiagram(bool delayCall)
{
    m_pictures->pick(Picture::WiringDiagram, false, delayCall);
}
void TQV3Measurements::captureWiringDiagram(bool delayCall)
{
    m_pictures->pick(Picture::WiringDiagram, true, delayCall);
}
// Takes over a file the page already has a path for, in contrast to the picking calls above.
void TQV3Measurements::setSensorIcon(const QString &path) { m_pictures->adopt(Picture::Icon, path); }
void TQV3Measurements::setSensorImage(const QString &path) { m_pictures->adopt(Picture::Image, path); }
void TQV3Measurements::setWiringDiagram(const QString &path) { m_pictures->adopt(Picture::WiringDiagram, path); }
void TQV3Measurements::saveSensorIcon() { m_pictures->share(Picture::Icon); }
void TQV3Measurements::saveSensorImage() { m_pictures->share(Picture::Image); }
void TQV3Measurements::saveWiringDiagram() { m_pictures->share(Picture::WiringDiagram); }
void TQV3Measurements::openWiringDiagramExternally(bool delayCall) { m_pictures->openDiagramExternally(delayCall); }

// --- Defaults and rearranging ------------------------------------------------------------------------------

namespace {

// The settings a reset puts back, in order, each through the editor's own setter (its limits apply). The
// transmission-content keys of every slot follow "SCRIPT FUNCTION".
struct TResetEntry
{
    // The setting's name without the measurement prefix; key() adds the prefix for the selected
    // measurement.
    const char *key;
    // The name of the Qt property of this class that writes the setting. It is looked up at run
    // time, so a renamed property has to be renamed here by hand.
    const char *property;
};
// The sequence is the order of writing. The type comes before the Modbus port because setting the
// type can itself change the port, and the port's own default is then written after it.
constexpr TResetEntry kResetBeforeTx[] = {
    {"ACTIVE", "measurementEnabled"}, {"LABEL", "measurementLabel"}, {"UNITS", "units"},
    {"RIGHT DIGITS", "rightDigits"}, {"MEAS TYPE", "measurementType"}, {"SDI-12 PORT", "sdi12Port"},
    {"SDI-12 ADDRESS", "sdi12Address"}, {"SDI-12 COMMAND", "sdi12Command"}, {"SDI-12 PARAM", "sdi12Param"},
    {"ANALOG TYPE", "analogType"}, {"INPUT RANGE", "inputRange"}, {"WIND RESULT", "windResult"},
    {"SPEED INDEX", "speedIndex"}, {"DIRECTION INDEX", "directionIndex"}, {"META INDEX", "metaIndex"},
    {"DIGITAL TYPE", "digitalType"}, {"DC HIGH OR AC LOW", "dcHighOrAcLow"}, {"DEBOUNCE", "debounce"},
    {"ROLLOVER", "rollover"}, {"ACCUMULATION RESET", "accumulationReset"}, {"ACCU RESET MONTH", "accuResetMonth"},
    {"ACCU RESET DAY", "accuResetDay"}, {"ACCU RESET HOUR", "accuResetHour"}, {"MODBUS PORT", "modbusPort"},
    {"MODBUS DEVICE ID", "modbusDeviceId"}, {"MODBUS REG TYPE", "modbusRegType"},
    {"MODBUS REG NUMBER", "modbusRegNumber"}, {"MODBUS VALUE", "modbusValue"}, {"MODBUS MSW", "modbusMSW"},
    {"MODBUS TIMEOUT", "modbusTimeout"}, {"MODBUS RETRIES", "modbusRetries"}, {"WARMUP", "warmupSecs"},
    {"MEAS INTERVAL", "interval"}, {"MEAS TIME", "time"}, {"AVERAGING TIME", "averagingTime"},
    {"SAMPLING INTERVAL", "samplingInterval"}, {"SUBSAMPLES", "subsamples"}, {"RESULT", "averagingResult"},
    {"LOGGING INTERVAL", "loggingInterval"}, {"LOG READING", "logReading"}, {"LOG ERROR VALUE", "logErrorValue"},
    {"DETAILS", "details"}, {"SLOPE", "slope"}, {"OFFSET", "offset"}, {"USE EQUATION", "useEquation"},
    {"EQUATION", "equation"}, {"USE SCRIPT", "useScript"}, {"SCRIPT FUNCTION", "scriptFunction"},
};
constexpr TResetEntry kResetAfterTx[] = {
    {"ALARM 1 TYPE", "alarm1Type"}, {"ALARM 1 THRESHOLD", "alarm1Threshold"}, {"ALARM 2 TYPE", "alarm2Type"},
    {"ALARM 2 THRESHOLD", "alarm2Threshold"}, {"ALARM 3 TYPE", "alarm3Type"},
    {"ALARM 3 THRESHOLD", "alarm3Threshold"}, {"ALARM TX MODE", "alarmTxMode"},
    {"ALARM ROC INTERVAL", "alarmROCInterval"}, {"ALARM DEADBAND", "alarmDeadband"},
    {"ALARM LOGGING", "alarmLogging"},
};
// Base names without a slot number. The number is appended without a space, so slot 2 of the first
// one is "TX DATA CONTENT2". They have no entry in the property tables and are written straight to
// the setup.
constexpr const char *kResetTxKeys[] = {"TX DATA CONTENT", "TX DATA TIME", "TX DATA INTERVAL", "TX DATA DURATION",
                                        "NUMBER OF VALUES TO TX"};

} // namespace

// Only asks the question; the reset itself is the slot named in the call. That slot is found by
// its name at run time, so renaming it would not cause a compile error but would leave the answer
// without effect.
void TQV3Measurements::checkSetMeasurementToDefaults()
{
    if (!isAttached())
        return;
    const QString text = tr("Set measurement M%1 %2 to default values?")
                             .arg(measurementIndex() + 1)
                             .arg(measurementLabel());
    messageBox(text, TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this,
               SLOT(setMeasurementToDefaults()));
}

// Resets the selected measurement in two parts, first the sensor metadata and pictures, then every
// setting the firmware knows. All of it runs in one batch, so the page does not refresh for each
// of the many writes. configureWithTemplate() calls this as its first step, and then the signals
// are left to the outer batch.
void TQV3Measurements::setMeasurementToDefaults()
{
    if (!isAttached() || !metaData())
        return;
    const int i = measurementIndex();
    // One transaction spans the whole reset, so the many table writes are committed together.
    TDbTransaction transaction(QSqlDatabase::database(QStringLiteral("Stations")));
    beginBatch();
    setSensorId(-1);
    setParamName(QString());
    setSensorModel(QString());
    setDescription(QString());
    setManufacturer(QString());
    useDefaultSensorIconSource();
    useDefaultSensorImage();
    useDefaultWiringDiagramSource();
    // Comes after the field writes above, since setMetaField() updates the table for each changed
    // field. Removing the row first would let those updates follow the removal.
    TSensorMetaData::removeKey(i, TSensorMetaData::currentStationId());

    // A separate setup created for the same station information, to which nothing has been
    // written, so its values are the defaults. It also knows which keys this station's firmware
    // has.
    TQV3Setup defaults(dynamic_cast<TQV3StationInfo *>(m_station));
    const QMetaObject *mo = metaObject();
    auto apply = [&](const TResetEntry &entry) {
        const QString fullKey = key(QLatin1String(entry.key));
        if (!defaults.isKnownKey(fullKey))
            return; // a key this firmware does not have (the Modbus word order of older firmware)
        const QString value = defaults.value(fullKey);
        // An unknown property name gives an invalid property, and writing to it does nothing, so a
        // misspelled table entry is skipped without a message.
        const QMetaProperty property = mo->property(mo->indexOfProperty(entry.property));
        // On/off settings need a real bool. Left to Qt's own conversion, the text "OFF" would
        // become true, because a non-empty string other than "0" or "false" converts to true.
        if (property.type() == QVariant::Bool)
            property.write(this, value.toUpper() == QLatin1String("ON"));
        else
            property.write(this, value);
    };
    for (const TResetEntry &entry : kResetBeforeTx)
        apply(entry);
    auto *info = dynamic_cast<TQV3StationInfo *>(m_station);
    // The number of transmission slots comes from the station's schema; without that information
    // no slot keys are written.
    const int slotCount = info ? info->schemaTxCount() : 0;
    for (int k = 1; k <= slotCount; ++k) {
        for (const char *name : kResetTxKeys) {
            const QString keyName = QStringLiteral("%1%2").arg(QLatin1String(name)).arg(k);
            // Slots can differ in the keys they have, so each one is checked against the schema
            // before it is written.
            if (defaults.isKnownKey(key(keyName)))
                setMeasurementValue(keyName, defaults.value(key(keyName)));
        }
    }
    for (const TResetEntry &entry : kResetAfterTx)
        apply(entry);
    // A failed commit is logged and not shown to the user. The signals still go out afterwards,
    // because the values in memory have changed.
    if (!transaction.commit())
        qCWarning(lcQv3Measurements) << "Measurement reset of M" << i + 1 << "could not be stored";
    endBatch(true);
}

// The common frame for swapping, moving and copying. The station check comes before the work runs,
// so the callers' lambdas can use m_station without testing it. Both kinds of change are signalled
// after the commit, as settings and metadata move together.
void TQV3Measurements::rearrange(const std::function<void()> &work)
{
    if (!isAttached())
        return;
    TDbTransaction transaction(QSqlDatabase::database(QStringLiteral("Stations")));
    work();
    if (!transaction.commit())
        qCWarning(lcQv3Measurements) << "Rearranged measurements could not be stored";
    emit setupChanged(false);
    emit setupChanged(true);
}

void TQV3Measurements::swapMeasurements(int idx1, int idx2)
{
    // The lambda runs inside rearrange() and not later, so the captured indexes and the station
    // pointer are still current when it is called.
    rearrange([=] { m_station->swapMeasurements(idx1, idx2); });
}

void TQV3Measurements::shiftMeasurements(int idx1, int idx2)
{
    // Moves one measurement to another place, whereas swapMeasurements() exchanges two.
    rearrange([=] { m_station->moveMeasurement(idx1, idx2); });
}

void TQV3Measurements::copyMeasurement(int idxFrom, int idxTo)
{
    rearrange([=] { m_station->copyMeasurement(idxFrom, idxTo); });
}

// -1 stands for "no sensor from the catalogue". The reset writes the same value, and
// addNewTemplate() refuses any negative number.
int TQV3Measurements::sensorId() const
{
    const TSensorMetaData *record = metaData();
    return record ? record->sensorId : -1;
}

void TQV3Measurements::setSensorId(int value)
{
    setMetaField(QStringLiteral("sensorId"), value);
}

// The text getters for the metadata return an empty string when there is no record, so the page
// can bind to them before a station is attached.
QString TQV3Measurements::paramName() const
{
    const TSensorMetaData *record = metaData();
    return record ? record->paramName : QString();
}

void TQV3Measurements::setParamName(const QString &value)
{
    setMetaField(QStringLiteral("paramName"), value);
}

QString TQV3Measurements::manufacturer() const
{
    const TSensorMetaData *record = metaData();
    return record ? record->manufacturer : QString();
}

void TQV3Measurements::setManufacturer(const QString &value)
{
    setMetaField(QStringLiteral("manufacturer"), value);
}

// The property is called sensorModel while the record and table field is "model"; the setter below
// has to use the field's name.
QString TQV3Measurements::sensorModel() const
{
    const TSensorMetaData *record = metaData();
    return record ? record->model : QString();
}

void TQV3Measurements::setSensorModel(const QString &value)
{
    setMetaField(QStringLiteral("model"), value);
}

QString TQV3Measurements::description() const
{
    const TSensorMetaData *record = metaData();
    return record ? record->description : QString();
}

void TQV3Measurements::setDescription(const QString &value)
{
    setMetaField(QStringLiteral("description"), value);
}

// Asks the station for the picture to show, while setIconSource() writes the name kept in the
// record. The two need not be equal, so isIconSourceDefault() looks at the record and not at this
// result. The image and wiring diagram below follow the same pattern.
QString TQV3Measurements::iconSource() const
{
    return isAttached() ? m_station->getIconSource(measurementIndex()) : QString();
}

void TQV3Measurements::setIconSource(const QString &value)
{
    setMetaField(QStringLiteral("iconSource"), value);
}

// An empty name in the record means the default picture, and a missing record counts as default
// too.
bool TQV3Measurements::isIconSourceDefault() const
{
    const TSensorMetaData *record = metaData();
    return !record || record->iconSource.isEmpty();
}

QString TQV3Measurements::imageSource() const
{
    return isAttached() ? m_station->getImageSource(measurementIndex()) : QString();
}

void TQV3Measurements::setImageSource(const QString &value)
{
    setMetaField(QStringLiteral("imageSource"), value);
}

bool TQV3Measurements::isImageSourceDefault() const
{
    const TSensorMetaData *record = metaData();
    return !record || record->imageSource.isEmpty();
}

QString TQV3Measurements::wiringDiagramSource() const
{
    return isAttached() ? m_station->getWiringDiagramSource(measurementIndex()) : QString();
}

void TQV3Measurements::setWiringDiagramSource(const QString &value)
{
    setMetaField(QStringLiteral("wiringDiagramSource"), value);
}

bool TQV3Measurements::isWiringDiagramSourceDefault() const
{
    const TSensorMetaData *record = metaData();
    return !record || record->wiringDiagramSource.isEmpty();
}

// A diagram document (a PDF) is opened externally by the page rather than shown.
bool TQV3Measurements::isWiringDiagramADocument() const { return TAssetFiles::isDocument(wiringDiagramSource()); }

// --- Plain settings ----------------------------------------------------------------------------------------

QString TQV3Measurements::measurementLabel() const { return getMeasurementValue(QStringLiteral("LABEL")); }
// Passes only the setting's name; the limits come from the rule that TQV3ValueRules holds for it,
// given station type and firmware. Most typed settings below work this way.
void TQV3Measurements::setMeasurementLabel(const QString &value) { setByRule(QStringLiteral("LABEL"), value); }

QString TQV3Measurements::units() const { return getMeasurementValue(QStringLiteral("UNITS")); }
// The station keeps three characters of the units and 31 of a script function's name: a longer text is cut,
// and the user told so.
void TQV3Measurements::setUnits(const QString &value)
{
    // Gives its own text rule instead of the one looked up by name, which is how the limit of
    // three characters gets applied here.
    setByRule(QStringLiteral("UNITS"), TSetupValueRule::text(kMaxUnitsLength, true), value);
}

QString TQV3Measurements::time() const { return getMeasurementValue(QStringLiteral("MEAS TIME")); }
// Times are stored as they arrive, without a rule, so the caller has to supply the form "hh:mm:ss"
// that the zero-time comparisons expect.
void TQV3Measurements::setTime(const QString &value) { setMeasurementValue(QStringLiteral("MEAS TIME"), value); }

QString TQV3Measurements::averagingTime() const { return getMeasurementValue(QStringLiteral("AVERAGING TIME")); }
void TQV3Measurements::setAveragingTime(const QString &value) { setMeasurementValue(QStringLiteral("AVERAGING TIME"), value); }

QString TQV3Measurements::sdi12Address() const { return getMeasurementValue(QStringLiteral("SDI-12 ADDRESS")); }
// Goes through the value rule and not through match(), which ignores letter case and could not
// tell address "a" from "A".
void TQV3Measurements::setSdi12Address(const QString &value) { setByRule(QStringLiteral("SDI-12 ADDRESS"), value); }

QString TQV3Measurements::sdi12Command() const { return getMeasurementValue(QStringLiteral("SDI-12 COMMAND")); }
// Commands, accumulation resets and Modbus ports are shown as stored, so the displayed text is
// already the value to keep and needs no matching.
void TQV3Measurements::setSdi12Command(const QString &value) { setMeasurementValue(QStringLiteral("SDI-12 COMMAND"), value); }

QString TQV3Measurements::accumulationReset() const { return getMeasurementValue(QStringLiteral("ACCUMULATION RESET")); }
void TQV3Measurements::setAccumulationReset(const QString &value) { setMeasurementValue(QStringLiteral("ACCUMULATION RESET"), value); }

QString TQV3Measurements::modbusPort() const { return getMeasurementValue(QStringLiteral("MODBUS PORT")); }
void TQV3Measurements::setModbusPort(const QString &value) { setMeasurementValue(QStringLiteral("MODBUS PORT"), value); }

QString TQV3Measurements::scriptFunction() const { return getMeasurementValue(QStringLiteral("SCRIPT FUNCTION")); }
void TQV3Measurements::setScriptFunction(const QString &value)
{
    setByRule(QStringLiteral("SCRIPT FUNCTION"), TSetupValueRule::text(kMaxScriptFunctionLength, false), value);
}

QString TQV3Measurements::loggingInterval() const { return getMeasurementValue(QStringLiteral("LOGGING INTERVAL")); }
// Writes the interval alone. "00:00:00" here has the meaning "Log all", and any other time makes
// the choice "Log on interval" as long as log reading is on.
void TQV3Measurements::setLoggingInterval(const QString &value) { setMeasurementValue(QStringLiteral("LOGGING INTERVAL"), value); }

QString TQV3Measurements::rightDigits() const { return getMeasurementValue(QStringLiteral("RIGHT DIGITS")); }
void TQV3Measurements::setRightDigits(const QString &value)
{
    // Whole-number settings are handled as text throughout; checking them is the job of the rule,
    // and a refused entry brings the kept value back on the page.
    setByRule(QStringLiteral("RIGHT DIGITS"), value);
}

QString TQV3Measurements::subsamples() const { return getMeasurementValue(QStringLiteral("SUBSAMPLES")); }
void TQV3Measurements::setSubsamples(const QString &value)
{
    setByRule(QStringLiteral("SUBSAMPLES"), value);
}

QString TQV3Measurements::speedIndex() const { return getMeasurementValue(QStringLiteral("SPEED INDEX")); }
void TQV3Measurements::setSpeedIndex(const QString &value)
{
    setByRule(QStringLiteral("SPEED INDEX"), value);
}

QString TQV3Measurements::directionIndex() const { return getMeasurementValue(QStringLiteral("DIRECTION INDEX")); }
void TQV3Measurements::setDirectionIndex(const QString &value)
{
    setByRule(QStringLiteral("DIRECTION INDEX"), value);
}

QString TQV3Measurements::warmupSecs() const { return getMeasurementValue(QStringLiteral("WARMUP")); }
void TQV3Measurements::setWarmupSecs(const QString &value)
{
    setByRule(QStringLiteral("WARMUP"), value);
}

QString TQV3Measurements::metaIndex() const { return getMeasurementValue(QStringLiteral("META INDEX")); }
void TQV3Measurements::setMetaIndex(const QString &value)
{
    setByRule(QStringLiteral("META INDEX"), value);
}

QString TQV3Measurements::accuResetMonth() const { return getMeasurementValue(QStringLiteral("ACCU RESET MONTH")); }
void TQV3Measurements::setAccuResetMonth(const QString &value)
{
    setByRule(QStringLiteral("ACCU RESET MONTH"), value);
}

QString TQV3Measurements::accuResetDay() const { return getMeasurementValue(QStringLiteral("ACCU RESET DAY")); }
void TQV3Measurements::setAccuResetDay(const QString &value)
{
    setByRule(QStringLiteral("ACCU RESET DAY"), value);
}

QString TQV3Measurements::accuResetHour() const { return getMeasurementValue(QStringLiteral("ACCU RESET HOUR")); }
void TQV3Measurements::setAccuResetHour(const QString &value)
{
    setByRule(QStringLiteral("ACCU RESET HOUR"), value);
}

QString TQV3Measurements::modbusDeviceId() const { return getMeasurementValue(QStringLiteral("MODBUS DEVICE ID")); }
void TQV3Measurements::setModbusDeviceId(const QString &value)
{
    setByRule(QStringLiteral("MODBUS DEVICE ID"), value);
}

QString TQV3Measurements::modbusRegNumber() const { return getMeasurementValue(QStringLiteral("MODBUS REG NUMBER")); }
void TQV3Measurements::setModbusRegNumber(const QString &value)
{
    setByRule(QStringLiteral("MODBUS REG NUMBER"), value);
}

QString TQV3Measurements::modbusTimeout() const { return getMeasurementValue(QStringLiteral("MODBUS TIMEOUT")); }
void TQV3Measurements::setModbusTimeout(const QString &value)
{
    setByRule(QStringLiteral("MODBUS TIMEOUT"), value);
}

QString TQV3Measurements::modbusRetries() const { return getMeasurementValue(QStringLiteral("MODBUS RETRIES")); }
void TQV3Measurements::setModbusRetries(const QString &value)
{
    setByRule(QStringLiteral("MODBUS RETRIES"), value);
}

// The setup keeps "." as decimal point and the getter changes it for display, so "0.5" can appear
// as "0,5". The same holds for slope, offset, thresholds, deadband and error value. Code that
// calculates with these numbers has to read the stored text through getMeasurementValue().
QString TQV3Measurements::samplingInterval() const { return localizeDecimalPoint(getMeasurementValue(QStringLiteral("SAMPLING INTERVAL"))); }
void TQV3Measurements::setSamplingInterval(const QString &value)
{
    setByRule(QStringLiteral("SAMPLING INTERVAL"), value);
}

QString TQV3Measurements::slope() const { return localizeDecimalPoint(getMeasurementValue(QStringLiteral("SLOPE"))); }
void TQV3Measurements::setSlope(const QString &value)
{
    // Zero is a real value for a slope, so a typing error must be refused and not turned into it;
    // the rule behind this call sees to that.
    setByRule(QStringLiteral("SLOPE"), value);
}

QString TQV3Measurements::offset() const { return localizeDecimalPoint(getMeasurementValue(QStringLiteral("OFFSET"))); }
void TQV3Measurements::setOffset(const QString &value)
{
    setByRule(QStringLiteral("OFFSET"), value);
}

QString TQV3Measurements::alarm1Threshold() const { return localizeDecimalPoint(getMeasurementValue(QStringLiteral("ALARM 1 THRESHOLD"))); }
void TQV3Measurements::setAlarm1Threshold(const QString &value)
{
    setByRule(QStringLiteral("ALARM 1 THRESHOLD"), value);
}

QString TQV3Measurements::alarm2Threshold() const { return localizeDecimalPoint(getMeasurementValue(QStringLiteral("ALARM 2 THRESHOLD"))); }
void TQV3Measurements::setAlarm2Threshold(const QString &value)
{
    setByRule(QStringLiteral("ALARM 2 THRESHOLD"), value);
}

QString TQV3Measurements::alarm3Threshold() const { return localizeDecimalPoint(getMeasurementValue(QStringLiteral("ALARM 3 THRESHOLD"))); }
void TQV3Measurements::setAlarm3Threshold(const QString &value)
{
    setByRule(QStringLiteral("ALARM 3 THRESHOLD"), value);
}

QString TQV3Measurements::alarmDeadband() const { return localizeDecimalPoint(getMeasurementValue(QStringLiteral("ALARM DEADBAND"))); }
void TQV3Measurements::setAlarmDeadband(const QString &value)
{
    setByRule(QStringLiteral("ALARM DEADBAND"), value);
}

QString TQV3Measurements::logErrorValue() const { return localizeDecimalPoint(getMeasurementValue(QStringLiteral("LOG ERROR VALUE"))); }
void TQV3Measurements::setLogErrorValue(const QString &value)
{
    setByRule(QStringLiteral("LOG ERROR VALUE"), value);
}

// The setting's key is "ACTIVE". On/off settings are read with isMeasurementOn() and written with
// setMeasurementOnOff(), so the words for on and off appear in one place.
bool TQV3Measurements::measurementEnabled() const { return isMeasurementOn(QStringLiteral("ACTIVE")); }
void TQV3Measurements::setMeasurementEnabled(bool value) { setMeasurementOnOff(QStringLiteral("ACTIVE"), value); }

bool TQV3Measurements::debounce() const { return isMeasurementOn(QStringLiteral("DEBOUNCE")); }
void TQV3Measurements::setDebounce(bool value) { setMeasurementOnOff(QStringLiteral("DEBOUNCE"), value); }

bool TQV3Measurements::useEquation() const { return isMeasurementOn(QStringLiteral("USE EQUATION")); }
void TQV3Measurements::setUseEquation(bool value) { setMeasurementOnOff(QStringLiteral("USE EQUATION"), value); }

bool TQV3Measurements::useScript() const { return isMeasurementOn(QStringLiteral("USE SCRIPT")); }
void TQV3Measurements::setUseScript(bool value) { setMeasurementOnOff(QStringLiteral("USE SCRIPT"), value); }

bool TQV3Measurements::details() const { return isMeasurementOn(QStringLiteral("DETAILS")); }
void TQV3Measurements::setDetails(bool value) { setMeasurementOnOff(QStringLiteral("DETAILS"), value); }

// Reads the setting as it stands, which is off where the firmware lacks the key. fieldValues()
// corrects for that and should be preferred for deciding whether readings are logged.
bool TQV3Measurements::logReading() const { return isMeasurementOn(QStringLiteral("LOG READING")); }
void TQV3Measurements::setLogReading(bool value) { setMeasurementOnOff(QStringLiteral("LOG READING"), value); }

// The pattern for the translated choices that follow: the getter translates the stored English
// item, and the setter matches the displayed text against its list and stores the English item.
// Key and list must belong together, or valid picks would find no match.
QString TQV3Measurements::averagingResult() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("RESULT"))); }
void TQV3Measurements::setAveragingResult(const QString &value) { setChoice(QStringLiteral("RESULT"), List::AveragingResults, value); }

QString TQV3Measurements::analogType() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("ANALOG TYPE"))); }
void TQV3Measurements::setAnalogType(const QString &value) { setChoice(QStringLiteral("ANALOG TYPE"), List::AnalogTypes, value); }

QString TQV3Measurements::inputRange() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("INPUT RANGE"))); }
void TQV3Measurements::setInputRange(const QString &value) { setChoice(QStringLiteral("INPUT RANGE"), List::InputRanges, value); }

QString TQV3Measurements::windResult() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("WIND RESULT"))); }
void TQV3Measurements::setWindResult(const QString &value) { setChoice(QStringLiteral("WIND RESULT"), List::WindResults, value); }

QString TQV3Measurements::digitalType() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("DIGITAL TYPE"))); }
void TQV3Measurements::setDigitalType(const QString &value) { setChoice(QStringLiteral("DIGITAL TYPE"), List::DigitalTypes, value); }

QString TQV3Measurements::dcHighOrAcLow() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("DC HIGH OR AC LOW"))); }
void TQV3Measurements::setDcHighOrAcLow(const QString &value) { setChoice(QStringLiteral("DC HIGH OR AC LOW"), List::DcHighOrAcLowTypes, value); }

// The SDI-12 port is shown translated and matched, unlike the Modbus port, whose names are shown
// as stored.
QString TQV3Measurements::sdi12Port() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("SDI-12 PORT"))); }
void TQV3Measurements::setSdi12Port(const QString &value) { setChoice(QStringLiteral("SDI-12 PORT"), List::Sdi12Ports, value); }

QString TQV3Measurements::modbusRegType() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("MODBUS REG TYPE"))); }
void TQV3Measurements::setModbusRegType(const QString &value) { setChoice(QStringLiteral("MODBUS REG TYPE"), List::ModbusRegTypes, value); }

QString TQV3Measurements::modbusValue() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("MODBUS VALUE"))); }
void TQV3Measurements::setModbusValue(const QString &value) { setChoice(QStringLiteral("MODBUS VALUE"), List::ModbusValues, value); }

QString TQV3Measurements::modbusMSW() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("MODBUS MSW"))); }
void TQV3Measurements::setModbusMSW(const QString &value) { setChoice(QStringLiteral("MODBUS MSW"), List::ModbusMSWs, value); }

QString TQV3Measurements::alarm1Type() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("ALARM 1 TYPE"))); }
// The three alarms have separate keys but share one list of types.
void TQV3Measurements::setAlarm1Type(const QString &value) { setChoice(QStringLiteral("ALARM 1 TYPE"), List::AlarmTypes, value); }

QString TQV3Measurements::alarm2Type() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("ALARM 2 TYPE"))); }
void TQV3Measurements::setAlarm2Type(const QString &value) { setChoice(QStringLiteral("ALARM 2 TYPE"), List::AlarmTypes, value); }

QString TQV3Measurements::alarm3Type() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("ALARM 3 TYPE"))); }
void TQV3Measurements::setAlarm3Type(const QString &value) { setChoice(QStringLiteral("ALARM 3 TYPE"), List::AlarmTypes, value); }

QString TQV3Measurements::alarmTxMode() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("ALARM TX MODE"))); }
void TQV3Measurements::setAlarmTxMode(const QString &value) { setChoice(QStringLiteral("ALARM TX MODE"), List::AlarmTxModes, value); }

QString TQV3Measurements::alarmLogging() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("ALARM LOGGING"))); }
void TQV3Measurements::setAlarmLogging(const QString &value) { setChoice(QStringLiteral("ALARM LOGGING"), List::AlarmLoggingTypes, value); }

QString TQV3Measurements::alarmROCInterval() const { return TQV3MeasurementChoices::translate(getMeasurementValue(QStringLiteral("ALARM ROC INTERVAL"))); }
void TQV3Measurements::setAlarmROCInterval(const QString &value) { setChoice(QStringLiteral("ALARM ROC INTERVAL"), List::AlarmROCIntervals, value); }

// The stored list stays English and is translated on each call, so a language change needs no
// rebuilding. The index of an item is the same in both forms.
QStringList TQV3Measurements::measurementTypes() const { return TQV3MeasurementChoices::translated(list(List::MeasurementTypes)); }

QStringList TQV3Measurements::analogTypes() const { return TQV3MeasurementChoices::translated(list(List::AnalogTypes)); }

QStringList TQV3Measurements::inputRanges() const { return TQV3MeasurementChoices::translated(list(List::InputRanges)); }

QStringList TQV3Measurements::windResults() const { return TQV3MeasurementChoices::translated(list(List::WindResults)); }

QStringList TQV3Measurements::digitalTypes() const { return TQV3MeasurementChoices::translated(list(List::DigitalTypes)); }

QStringList TQV3Measurements::dcHighOrAcLowTypes() const { return TQV3MeasurementChoices::translated(list(List::DcHighOrAcLowTypes)); }

QStringList TQV3Measurements::sdi12Ports() const { return TQV3MeasurementChoices::translated(list(List::Sdi12Ports)); }

QStringList TQV3Measurements::averagingResults() const { return TQV3MeasurementChoices::translated(list(List::AveragingResults)); }

QStringList TQV3Measurements::modbusRegTypes() const { return TQV3MeasurementChoices::translated(list(List::ModbusRegTypes)); }

QStringList TQV3Measurements::modbusValues() const { return TQV3MeasurementChoices::translated(list(List::ModbusValues)); }

QStringList TQV3Measurements::modbusMSWs() const { return TQV3MeasurementChoices::translated(list(List::ModbusMSWs)); }

QStringList TQV3Measurements::alarmTypes() const { return TQV3MeasurementChoices::translated(list(List::AlarmTypes)); }

QStringList TQV3Measurements::alarmTxModes() const { return TQV3MeasurementChoices::translated(list(List::AlarmTxModes)); }

QStringList TQV3Measurements::alarmLoggingTypes() const { return TQV3MeasurementChoices::translated(list(List::AlarmLoggingTypes)); }

QStringList TQV3Measurements::alarmROCIntervals() const { return TQV3MeasurementChoices::translated(list(List::AlarmROCIntervals)); }

QStringList TQV3Measurements::txContents() const { return TQV3MeasurementChoices::translated(list(List::TxContents)); }

QStringList TQV3Measurements::txContents2() const { return TQV3MeasurementChoices::translated(list(List::TxContents2)); }

// This list and the three below are returned as stored; they are among those that
// isShownUntranslated() names.
QStringList TQV3Measurements::sdi12Addresses() const { return list(List::Sdi12Addresses); }

QStringList TQV3Measurements::sdi12Commands() const { return list(List::Sdi12Commands); }

QStringList TQV3Measurements::accumulationResets() const { return list(List::AccumulationResets); }

QStringList TQV3Measurements::modbusPorts() const { return list(List::ModbusPorts); }

// --- Templates ---------------------------------------------------------------------------------------------

void TQV3Measurements::getTemplateChangeCommandsAndInterface(int option, QString &changeCmds, QString &interface) const
{
    // The default for types without an interface of their own, such as Battery, Wind, Modbus and
    // Meta. The branches below replace it for SDI-12, Analog, Digital and the Precip types, the
    // latter counting as "Digital".
    interface = QStringLiteral("Other");
    // Each line has the form "!Mx NAME=value", where "Mx" stands for a measurement still to be
    // chosen, so the template can be applied to any of them. The first line always switches the
    // measurement on, whatever its present state is.
    QStringList lines{QStringLiteral("!Mx ACTIVE=ON")};
    auto add = [&](const char *name) {
        lines << QStringLiteral("!Mx %1=%2").arg(QLatin1String(name), getMeasurementValue(QLatin1String(name)));
    };
    add("LABEL");
    add("RIGHT DIGITS");
    // Option 2 also records the timing and averaging settings; with other options the template
    // leaves them out, and applying it keeps the defaults for them.
    if (option == 2) {
        for (const char *name : {"MEAS INTERVAL", "MEAS TIME", "AVERAGING TIME", "SAMPLING INTERVAL", "SUBSAMPLES",
                                 "RESULT"})
            add(name);
    }
    add("MEAS TYPE");
    // From here only settings that belong to the type are added, so the template does not carry
    // leftovers from a type chosen earlier. The stored English item is compared, hence the plain
    // literals.
    const QString type = getMeasurementValue(QStringLiteral("MEAS TYPE"));
    if (type == QLatin1String("SDI-12")) {
        for (const char *name : {"SDI-12 PORT", "SDI-12 ADDRESS", "SDI-12 COMMAND", "SDI-12 PARAM", "WARMUP"})
            add(name);
        interface = QStringLiteral("SDI-12");
    } else if (type == QLatin1String("Analog")) {
        add("ANALOG TYPE");
        add("WARMUP");
        // The input range matters for differential inputs only, the same condition under which the
        // page shows that row.
        if (getMeasurementValue(QStringLiteral("ANALOG TYPE")).contains(QLatin1String("Diff")))
            add("INPUT RANGE");
        interface = QStringLiteral("Analog");
    } else if (type == QLatin1String("Wind")) {
        for (const char *name : {"WIND RESULT", "SPEED INDEX", "DIRECTION INDEX"})
            add(name);
    } else if (type == QLatin1String("Digital")) {
        add("DIGITAL TYPE");
        add("WARMUP");
        if (getMeasurementValue(QStringLiteral("DIGITAL TYPE")).contains(QLatin1String("Counter"))) {
            add("DEBOUNCE");
            add("ROLLOVER");
        }
        interface = QStringLiteral("Digital");
    } else if (type == QLatin1String("Modbus")) {
        for (const char *name : {"MODBUS PORT", "MODBUS DEVICE ID", "MODBUS REG TYPE", "MODBUS REG NUMBER",
                                 "MODBUS VALUE", "MODBUS MSW", "MODBUS TIMEOUT", "MODBUS RETRIES", "WARMUP"})
            add(name);
    } else if (type.contains(QLatin1String("Precip"), Qt::CaseInsensitive)) {
        // The outer test covers both Precip types, because they share the interface; the reset
        // settings belong to the accumulation alone. With the reset at "Off", month, day and hour
        // have no meaning and are left out.
        if (type.contains(QLatin1String("Accumulation"), Qt::CaseInsensitive)) {
            add("ACCUMULATION RESET");
            if (!getMeasurementValue(QStringLiteral("ACCUMULATION RESET")).contains(QLatin1String("Off"),
                                                                                  Qt::CaseInsensitive)) {
                for (const char *name : {"ACCU RESET MONTH", "ACCU RESET DAY", "ACCU RESET HOUR"})
                    add(name);
            }
        }
        interface = QStringLiteral("Digital");
    } else if (type == QLatin1String("Meta")) {
        add("META INDEX");
    }
    // Slope and offset apply to any type and are always included, while the equation text and
    // script function are added only when their switch is on.
    add("SLOPE");
    add("OFFSET");
    add("USE EQUATION");
    if (getMeasurementValue(QStringLiteral("USE EQUATION")).toUpper() == QLatin1String("ON"))
        add("EQUATION");
    if (getMeasurementValue(QStringLiteral("USE SCRIPT")).contains(QLatin1String("On"), Qt::CaseInsensitive)) {
        add("USE SCRIPT");
        add("SCRIPT FUNCTION");
    }
    // The units are not among these lines; they travel in a field of their own in the template,
    // and configureWithTemplate() sets them from there.
    changeCmds = lines.join(QLatin1Char('\n'));
}

void TQV3Measurements::addNewTemplate(int option)
{
    const TSensorMetaData *record = metaData();
    if (!record)
        return;
    // The catalogue offers a sensor's templates only: one without a sensor would be stored and never found.
    if (record->sensorId < 0) {
        messageBox(tr("The measurement has no sensor from the catalogue, so a template made from it would never "
                      "be offered. No template was added."),
                   TMessageDlg::WarningIcon, tr("OK"));
        return;
    }
    TQv3MeasurementTemplate t;
    t.sensorId = record->sensorId;
    t.paramName = record->paramName;
    t.units = units();
    // Fills two fields of the template at once, the setup lines and the interface that tells apart
    // templates for the same sensor and parameter.
    getTemplateChangeCommandsAndInterface(option, t.setup, t.interface);
    // The picture names come from the station, so a default picture is recorded as well, where the
    // record itself would have an empty name.
    t.wiringDiagramName = m_station->getWiringDiagramSource(measurementIndex());
    t.iconName = m_station->getIconSource(measurementIndex());
    if (t.addTemplate())
        messageBox(tr("New measurement template added based on current measurement settings."),
                   TMessageDlg::InformationIcon, tr("OK"));
    else
        messageBox(tr("The measurement template could not be stored."), TMessageDlg::ErrorIcon, tr("OK"));
}

// Prepares the sensor model and asks for confirmation. The parameter is set in the model before
// the question, because configureWithTemplate() takes no arguments and reads the choice from there
// once the user has agreed.
void TQV3Measurements::checkConfigureWithTemplate(const QString &paramName)
{
    auto *sensors = qobject_cast<TSensorSelectModel *>(TPageLookup::contextObject(QStringLiteral("sensorsModel"), this));
    if (!isAttached() || !sensors)
        return;
    // Builds the name for the question, for example "Model - Parameter"; without a parameter it is
    // the model alone.
    QString text = sensors->model();
    sensors->setParamName(paramName);
    if (!paramName.isEmpty())
        text += QStringLiteral(" - ") + paramName;
    messageBox(tr("Configure measurement with default settings for %1?").arg(text), TMessageDlg::WarningIcon,
               tr("Yes"), tr("No"), QString(), this, SLOT(configureWithTemplate()));
}

// An empty result means the line does not address a measurement setting, and
// configureWithTemplate() skips it with a warning.
QString TQV3Measurements::templateLineFor(const QString &line, int n)
{
    return TMeasurementTemplate::lineForMeasurement(line, n);
}

QString TQV3Measurements::templateDiagramType(const QString &stationType, const QString &name)
{
    // The templates that come with the catalogue name the diagrams each type has in its own table; a template a
    // user made keeps its diagram among the QV3 diagrams, whatever the type it was made on.
    const QString own = TQV3::wiringDiagramProviderType(stationType);
    const QString common = TQV3::wiringDiagramProviderType(QString());
    return own == common || name.isEmpty() || TSensorPictures::holds(own, name) ? own : common;
}

// Applies the chosen catalogue template in a fixed order: find it, remember the old pictures,
// reset the measurement, then write sensor data, units, setup lines and pictures. The search comes
// first so that a missing template leaves the measurement untouched.
void TQV3Measurements::configureWithTemplate()
{
    auto *sensors = qobject_cast<TSensorSelectModel *>(TPageLookup::contextObject(QStringLiteral("sensorsModel"), this));
    if (!isAttached() || !sensors || !metaData())
        return;
    // The untranslated names serve for the search and for storing, while the message further down
    // uses the displayed ones.
    const int id = sensors->id();
    const QString param = sensors->untranslatedParam();
    TQv3MeasurementTemplate t;
    // A parameter the catalogue offers over several interfaces has a template for each: the one chosen is applied.
    if (!TQv3MeasurementTemplate::selectTemplate(id, param, sensors->untranslatedInterface(), t)) {
        QString name = sensors->model();
        if (!param.isEmpty())
            name += QStringLiteral(" - ") + sensors->param();
        messageBox(tr("No measurement template was found for %1. The measurement was not changed.").arg(name),
                   TMessageDlg::ErrorIcon, tr("OK"));
        return;
    }
    const int i = measurementIndex();
    const int n = i + 1;
    // The measurement's own pictures before the reset: a template made from it names its files.
    const QString ownIcon = metaData()->iconSource;
    // Copied as strings and not kept as a pointer to the record, because the reset clears these
    // fields in that same record.
    const QString ownDiagram = metaData()->wiringDiagramSource;
    TDbTransaction transaction(QSqlDatabase::database(QStringLiteral("Stations")));
    // Opened around the reset, so the batch inside setMeasurementToDefaults() is nested and its
    // signals do not show the page a half-configured measurement.
    beginBatch();
    // Starts from the defaults, so settings the template does not mention do not survive from the
    // previous sensor.
    setMeasurementToDefaults();
    setSensorId(id);
    setParamName(param);
    // The comparison uses the translated word because the description in the sensor model is the
    // displayed text. A generic sensor has no real maker or model, so these fields stay empty.
    const QString generic = tr("Generic");
    if (sensors->description().contains(generic, Qt::CaseInsensitive)) {
        setSensorModel(QString());
        setManufacturer(QString());
        setDescription(QString());
    } else {
        setSensorModel(sensors->model());
        setManufacturer(sensors->manufacturer());
        setDescription(sensors->description());
    }
    setUnits(t.units);
    // Empty lines, such as the one after a final line break, are skipped without a warning.
    for (const QString &line : t.setup.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            continue;
        const QString own = templateLineFor(line, n);
        if (own.isEmpty()) {
            qCWarning(lcQv3Measurements) << "Template line for another setting skipped:" << line;
            continue;
        }
        // Runs inside the batch, so it only records the change. The lines do not pass through the
        // page's setters, and the limits applied there do not act on them.
        finishWrite(m_station->setup->updateKnownFromChange(own));
    }
    // Pictures come last, after the reset has returned them to their defaults. The station's
    // default for this measurement is passed along, and for icon and diagram also the name used
    // before the reset.
    m_pictures->takeFromTemplate(Picture::Image, QStringLiteral("sensor"), sensors->currentSensor().imageName,
                                 m_station->getDefaultImageSource(i));
    m_pictures->takeFromTemplate(Picture::Icon, QStringLiteral("icon"), t.iconName, m_station->getDefaultIconSource(i),
                                 ownIcon);
    m_pictures->takeFromTemplate(Picture::WiringDiagram, templateDiagramType(stationType(), t.wiringDiagramName),
                                 t.wiringDiagramName, m_station->getDefaultWiringDiagramSource(i), ownDiagram);
    if (!transaction.commit())
        qCWarning(lcQv3Measurements) << "Template for M" << n << "could not be stored";
    // Closes the batch by hand instead of calling endBatch(), since both signals are to go out in
    // any case, whatever the notes say. The count has to drop before the signals, so that writes
    // made in response to them are reported normally.
    --m_batchDepth;
    // The metadata signal goes first, followed by the setup signal and a final refresh, so the
    // page reads the complete result at the end.
    emit setupChanged(true);
    emit setupChanged(false);
    emit detailChanged();
}
