/*
 * Reads and edits the settings of the one measurement selected on the device page, and runs its
 * refresh, forced reading, calibration and templates. Keys are built from the current index at
 * each access, so a new selection needs only detailChanged to refresh the fields. Typed values
 * pass their setting's rule before they are stored; setupChanged then tells of settings (false) or
 * sensor metadata (true). Commands share one client and answer in slots, where m_calibrating,
 * m_awaitingOffset and m_forceReadingAfterSend remember what the reply is for. Each new sequence
 * starts with disarm, which clears them.
 */
#include "tkyrexmeasurements.h"

#include "apphelpers.h"
#include "tassetfiles.h"
#include "tnumberinput.h"
#include "tappcontext.h"
#include "tappsettings.h"
#include "tcmdclient.h"
#include "tdbtransaction.h"
#include "tioclient.h"
#include "tkyrex.h"
#include "tkyrexdeviceview.h"
#include "tkyrexparamselector.h"
#include "tkyrexsetup.h"
#include "tkyrexvaluerules.h"
#include "tmessagebox.h"
#include "tmessagedlg.h"
#include "tmeasurementtemplate.h"
#include "tpagelookup.h"
#include "tsensorselectmodel.h"
#include "tshareutils.h"
#include "treading.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlDatabase>

#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcKyrexMeasurements, "quillmar.kyrex.measurements")

using Field = TKyrexMeasurements::Field;
using Choice = TKyrexMeasurements::Choice;

// OnOff values are stored through setOnOff without a rule, and Real values are shown with the
// locale's decimal point. Text, Int, UInt and Time are treated alike in this code; their limits
// are in the rules.
enum class Kind : quint8 { Text, OnOff, Int, UInt, Real, Time };

// Ties a property to its setup key without the measurement's prefix, which keyOf adds: "LABEL"
// becomes "M3 LABEL" for the third measurement.
struct Binding
{
    // Not consulted by the lookup, which goes by position: the rows must stand in the order of
    // Field.
    Field field;
    const char *key;
    Kind kind;
};

// One row a property: the key it edits and what kind of value it holds. How a written text is held to its
// limits is the setting's rule (TKyrexValueRules), which an imported file's value passes too.
const Binding kBindings[] = {
    {Field::Active, "ACTIVE", Kind::OnOff},
    {Field::Label, "LABEL", Kind::Text},
    {Field::RightDigits, "RIGHT DIGITS", Kind::Int},
    {Field::MeasTime, "MEAS TIME", Kind::Text},
    {Field::MeasInterval, "MEAS INTERVAL", Kind::Time},
    {Field::AveragingTime, "AVERAGING TIME", Kind::Text},
    {Field::SamplingInterval, "SAMPLING INTERVAL", Kind::Real},
    {Field::Subsamples, "SUBSAMPLES", Kind::Int},
    {Field::Rollover, "ROLLOVER", Kind::UInt},
    {Field::Debounce, "DEBOUNCE", Kind::OnOff},
    {Field::Sdi12Address, "SDI-12 ADDRESS", Kind::Text},
    {Field::Sdi12Command, "SDI-12 COMMAND", Kind::Text},
    {Field::Sdi12Param, "SDI-12 PARAM", Kind::Int},
    {Field::Sdi12OverRS485, "SDI-12 OVER RS-485", Kind::OnOff},
    {Field::Warmup, "WARMUP", Kind::Int},
    {Field::MetaIndex, "META INDEX", Kind::Int},
    {Field::Timeout, "TIMEOUT", Kind::Int},
    {Field::ModbusDeviceId, "MODBUS DEVICE ID", Kind::Int},
    {Field::ModbusRegNumber, "MODBUS REG NUMBER", Kind::Int},
    {Field::ModbusTimeout, "MODBUS TIMEOUT", Kind::Int},
    {Field::ModbusRetries, "MODBUS RETRIES", Kind::Int},
    {Field::Slope, "SLOPE", Kind::Real},
    {Field::Offset, "OFFSET", Kind::Real},
    {Field::UseEquation, "USE EQUATION", Kind::OnOff},
    {Field::Alarm1Threshold, "ALARM 1 THRESHOLD", Kind::Real},
    {Field::Alarm2Threshold, "ALARM 2 THRESHOLD", Kind::Real},
    {Field::Alarm3Threshold, "ALARM 3 THRESHOLD", Kind::Real},
    {Field::AlarmDeadband, "ALARM DEADBAND", Kind::Real},
    {Field::LoggingInterval, "LOGGING INTERVAL", Kind::Text},
    {Field::TxDataTime, "TX DATA TIME", Kind::Text},
    {Field::TxDataInterval, "TX DATA INTERVAL", Kind::Text},
    {Field::LogErrorValue, "LOG ERROR VALUE", Kind::Real},
    {Field::Details, "DETAILS", Kind::OnOff},
};

const Binding &bindingOf(Field field)
{
    // The enumerator is the index. A new field needs its row at the same place in the table, or
    // the properties after it would edit their neighbour's setting.
    return kBindings[int(field)];
}

// Each list a row: the key it edits. Its items are the setting's rule (TKyrexValueRules), which an imported
// file's value passes too.
struct ChoiceRow
{
    // As in Binding, this names the row for the reader of the table, while choiceKey goes by
    // position.
    Choice choice;
    const char *key;
};

const ChoiceRow kChoiceRows[] = {
    {Choice::MeasType, "MEAS TYPE"},
    {Choice::Result, "RESULT"},
    {Choice::WindType, "WIND TYPE"},
    {Choice::WindAveraging, "WIND AVERAGING"},
    {Choice::AnalogType, "ANALOG TYPE"},
    {Choice::InputRange, "INPUT RANGE"},
    {Choice::DigitalType, "DIGITAL TYPE"},
    {Choice::ModbusRegType, "MODBUS REG TYPE"},
    {Choice::ModbusValue, "MODBUS VALUE"},
    {Choice::ModbusMSW, "MODBUS MSW"},
    {Choice::Alarm1Type, "ALARM 1 TYPE"},
    {Choice::Alarm2Type, "ALARM 2 TYPE"},
    {Choice::Alarm3Type, "ALARM 3 TYPE"},
    {Choice::AlarmTxMode, "ALARM TX MODE"},
    {Choice::AlarmLogging, "ALARM LOGGING"},
    {Choice::AlarmROCInterval, "ALARM ROC INTERVAL"},
    {Choice::TxContent, "TX DATA CONTENT"},
};

// Takes TxContent as the last enumerator, so a choice added after it must be named here instead.
// The check covers the count, 17 rows now; the order has to be kept by hand.
static_assert(sizeof(kChoiceRows) / sizeof(kChoiceRows[0]) == size_t(Choice::TxContent) + 1,
              "one row for each choice, in the order of Choice");

const char *choiceKey(Choice choice)
{
    return kChoiceRows[int(choice)].key;
}

QStringList itemsOf(Choice choice)
{
    // The items come untranslated and in the rule's order. modbusMSWEnabled counts on that order,
    // and the translated lists follow it.
    return TKyrexValueRules::measurement(QLatin1String(choiceKey(choice))).items();
}

QString trItem(const QString &item)
{
    // Looked up at run time in this class's translation context. An item without a translation
    // comes back unchanged and is shown as it is.
    return QCoreApplication::translate("TKyrexMeasurements", item.toUtf8().constData());
}

// Orders by code unit, whatever the locale: "%" comes before the letters and capitals before small
// letters, so "W/m2" stands before "atm".
bool lessByCodeUnits(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

} // namespace

// 65 seconds. Not a constant: a new value takes effect with the next forced reading.
int TKyrexMeasurements::forceReadingTimeoutMs = 65000;
// Five minutes, set for the command that carries the calibration value.
int TKyrexMeasurements::calibrationTimeoutMs = 300000;

TKyrexMeasurements::TKyrexMeasurements(QQuickItem *parent)
    : QQuickItem(parent)
{
    TMeasurementPictures::Access access;
    // The pictures object works on the metadata through these functions, so a changed picture is
    // written and announced like other metadata. They capture this and must not be called after it
    // is gone.
    access.hasRecord = [this] { return record() != nullptr; };
    // The lambda returns a QString by value, so the name is copied out before the temporary record
    // from metaData is destroyed.
    access.stored = [this](Picture which) { return metaData().*pictureMember(which); };
    access.store = [this](Picture which, const QString &name) {
        // The Latin-1 bytes are a temporary that lasts until setMetaText returns; the name must
        // not be kept beyond that call.
        setMetaText(pictureMember(which), TMeasurementPictures::field(which).toLatin1().constData(), name);
    };
    m_pictures = new TMeasurementPictures(new TShareUtils(this), std::move(access), this);
    m_equationHelp = readEquationHelp(TAppSettings::currentLanguageCode());
    // The three loops give 62 addresses: digits, then capitals, then small letters.
    for (char c = '0'; c <= '9'; ++c)
        m_sdi12Addresses << QString(QLatin1Char(c));
    for (char c = 'A'; c <= 'Z'; ++c)
        m_sdi12Addresses << QString(QLatin1Char(c));
    for (char c = 'a'; c <= 'z'; ++c)
        m_sdi12Addresses << QString(QLatin1Char(c));
    m_sdi12Commands = QStringList{"M!", "C!", "M1!", "C1!", "M2!", "C2!", "MC!", "CC!",
                                  "MC1!", "CC1!", "MC2!", "CC2!", "R0!", "R1!", "RC0!", "RC1!"};
    // Only the starting list: onSetupChanged adds the units it finds in the station's sensor
    // metadata.
    m_unitTypes = QStringList{"%", "A", "atm", "C", "F", "ft", "Hz", "in", "km/hr", "m",
                              "m/s", "mA", "mb", "mph", "mV", "mW", "psi", "V", "W/m2"};

    // Null when the lookup finds no Kyrex page. The index is then 0, and the commands count as
    // having no link.
    m_deviceView = qobject_cast<TKyrexDeviceView *>(TPageLookup::deviceView(this));
    if (m_deviceView) {
        connect(m_deviceView, &TDeviceView::setupLoaded, this, &TKyrexMeasurements::detailChanged);
        connect(m_deviceView, &TDeviceView::measurementIndexChanged, this, &TKyrexMeasurements::detailChanged);
        // Connected after the line above, and Qt serves connections in their order, so the fields
        // are refreshed before anyone hears of the selection.
        connect(m_deviceView, &TDeviceView::measurementIndexChanged, this,
                &TKyrexMeasurements::measurementSelected);
        // The page and this item tell each other of changes. onSetupChanged does not emit
        // setupChanged itself, which keeps the pair of connections from running in a circle.
        connect(m_deviceView, &TDeviceView::setupChanged, this, &TKyrexMeasurements::onSetupChanged);
        connect(this, &TKyrexMeasurements::setupChanged, m_deviceView,
                qOverload<bool>(&TDeviceView::onSetupChanged));
        // The capabilities follow the firmware version, and the buttons the link.
        connect(m_deviceView, &TDeviceView::versionChanged, this, &TKyrexMeasurements::detailChanged);
        connect(m_deviceView, &TDeviceView::ioConnectedChanged, this, &TKyrexMeasurements::detailChanged);
        connect(m_deviceView, &TDeviceView::currentDataChanged, this, &TKyrexMeasurements::detailChanged);
    }
    TAppContext *context = TAppContext::instance();
    // Null when the current station is of another family. The setters then return at once and the
    // readers give empty values.
    m_station = context ? dynamic_cast<TKyrex *>(context->station()) : nullptr;
    m_cmdClient = TPageLookup::cmdClient();
    // The sensor picker is shared by the families: it lists the parameters of this family's templates.
    if (auto *sensors =
            qobject_cast<TSensorSelectModel *>(TPageLookup::contextObject(QStringLiteral("sensorsModel"), this)))
        sensors->setParamSelector(new TKyrexParamSelector);
    // True makes it look through the metadata, so the station's own units are in the list from the
    // start.
    onSetupChanged(true);
}

TKyrexMeasurements::~TKyrexMeasurements() = default;

// ============================================================================================ keys and values

int TKyrexMeasurements::measurementIndex() const
{
    // Counts from 0, while keys and commands count from 1: index 2 is M3.
    return m_deviceView ? m_deviceView->measurementIndex() : 0;
}

QString TKyrexMeasurements::keyOf(const QString &keyName) const
{
    // For the third measurement "SLOPE" becomes "M3 SLOPE"; the blank is part of the prefix.
    return QStringLiteral("M%1 ").arg(measurementNumber()) + keyName;
}

QString TKyrexMeasurements::keyOf(Field field) const
{
    return keyOf(QLatin1String(bindingOf(field).key));
}

QString TKyrexMeasurements::keyOf(Choice choice) const
{
    return keyOf(QLatin1String(choiceKey(choice)));
}

QStringList TKyrexMeasurements::choiceItems(Choice choice) const
{
    return itemsOf(choice);
}

void TKyrexMeasurements::selectMeasurement(int index)
{
    // The page keeps the selection, and the new index comes back through measurementIndexChanged,
    // so nothing is stored here.
    if (m_deviceView)
        m_deviceView->onSelectMeasurement(index);
}

QStringList TKyrexMeasurements::measurementNames() const
{
    QStringList names;
    if (!m_station)
        return names;
    // A slot without a label still gets an entry, "M2" instead of "M2 Stage", so that the position
    // in the list stays the measurement's index.
    for (int n = 1; n <= TKyrex::kMeasurementCount; ++n) {
        const QString label = m_station->setup->value(QStringLiteral("M%1 LABEL").arg(n));
        names << (label.isEmpty() ? QStringLiteral("M%1").arg(n) : QStringLiteral("M%1 %2").arg(n).arg(label));
    }
    return names;
}

QString TKyrexMeasurements::rawValue(const QString &keyName) const
{
    // Gives the text as the setup holds it, neither translated nor localized. Comparisons and
    // templates need this form; text and choice give the one to show.
    return m_station ? m_station->setup->value(keyOf(keyName)) : QString();
}

QString TKyrexMeasurements::rawValue(Field field) const
{
    return rawValue(QLatin1String(bindingOf(field).key));
}

QString TKyrexMeasurements::rawChoice(Choice choice) const
{
    return rawValue(QLatin1String(choiceKey(choice)));
}

QString TKyrexMeasurements::text(Field field) const
{
    const QString value = rawValue(field);
    // Only real numbers are localized: a stored 1.5 can appear as 1,5. Times and whole numbers are
    // shown as stored.
    return bindingOf(field).kind == Kind::Real ? localizeDecimalPoint(value) : value;
}

bool TKyrexMeasurements::isOn(Field field) const
{
    // Letter case does not matter. Anything but "ON" counts as off, including an empty value and a
    // missing station.
    return rawValue(field).toUpper() == QLatin1String("ON");
}

// Writes one field of the shown measurement. typedByRule gives nothing for a text it refuses, and
// the old value stays; an accepted text is stored in the form the rule returns, which need not be
// the one typed.
void TKyrexMeasurements::setText(Field field, const QString &value)
{
    if (!m_station)
        return;
    const Binding &b = bindingOf(field);
    const QString key = keyOf(field);
    switch (b.kind) {
    case Kind::OnOff:
        // No text is refused for a switch: whatever is not "ON" turns it off.
        storeOnOff(key, value.toUpper() == QLatin1String("ON"));
        return;
    case Kind::Text:
    case Kind::Int:
    case Kind::UInt:
    case Kind::Real:
    case Kind::Time: {
        // A slip of the keyboard must not become 0: a slope of 0 would zero every reading.
        const std::optional<QString> taken = typedByRule(TKyrexValueRules::measurement(QLatin1String(b.key)), value);
        if (!taken) {
            emit detailChanged(); // the field shows the kept value again
            return;
        }
        store(key, *taken);
        return;
    }
    }
}

void TKyrexMeasurements::setOn(Field field, bool on)
{
    if (m_station)
        storeOnOff(keyOf(field), on);
}

// Stores a value that has already passed its rule. The setter's result picks the signal: a change
// is announced, and otherwise the fields are only refreshed, so that a text typed in another form
// gives way to the kept one. The callers have checked that there is a station.
void TKyrexMeasurements::store(const QString &key, const QString &value)
{
    if (m_station->setSetupValue(key, value))
        emit setupChanged(false);
    else
        emit detailChanged();
}

// The counterpart of store for switches, with the same choice of signals and the same need for a
// station.
void TKyrexMeasurements::storeOnOff(const QString &key, bool on)
{
    if (m_station->setup->setOnOff(key, on))
        emit setupChanged(false);
    else
        emit detailChanged();
}

void TKyrexMeasurements::setInterval(const QString &v)
{
    if (!m_station)
        return;
    // A logging interval that followed the interval keeps following it.
    const QString before = rawValue(Field::MeasInterval);
    // Compared before the write, since afterwards the two always differ when the interval changed.
    // With both at 00:15:00 a new 00:05:00 moves both; a logging interval of 01:00:00 stays.
    const bool loggingFollowed = rawValue(Field::LoggingInterval) == before;
    setText(Field::MeasInterval, v);
    // Read back instead of using v, because the rule may refuse or reshape it. After a refusal it
    // equals the old value, and the logging interval is left alone.
    const QString after = rawValue(Field::MeasInterval);
    if (loggingFollowed && after != before)
        setText(Field::LoggingInterval, after);
}

bool TKyrexMeasurements::logAll() const
{
    const QString logging = rawValue(Field::LoggingInterval);
    // Two settings mean that each reading is logged: an interval equal to the measuring one, and
    // zero.
    return logging == rawValue(Field::MeasInterval) || logging == QLatin1String("00:00:00");
}

void TKyrexMeasurements::setLogAll(bool on)
{
    // Off has no value of its own to store. The refresh sets the box back to what the settings
    // say, until the user enters a logging interval.
    if (on)
        setText(Field::LoggingInterval, QStringLiteral("00:00:00"));
    else
        emit detailChanged();
}

// ============================================================================================ choices

QStringList TKyrexMeasurements::translated(Choice choice) const
{
    QStringList out;
    for (const QString &item : itemsOf(choice))
        out << trItem(item);
    return out;
}

QString TKyrexMeasurements::choice(Choice choice) const
{
    // For display only. Code that decides by an item uses rawChoice, which does not change with
    // the language.
    return trItem(rawChoice(choice));
}

void TKyrexMeasurements::setChoice(Choice choice, const QString &value)
{
    if (!m_station)
        return;
    // The list shows the items translated: a translated one stands for its item (as shown first, since items
    // may differ only in letter case), and the rest passes the rule an imported value passes.
    const QStringList &items = itemsOf(choice);
    // Finds the first item whose shown text equals the value, or the end of the list when there is
    // none.
    const auto shownAs = [&](Qt::CaseSensitivity cs) {
        return std::find_if(items.cbegin(), items.cend(),
                            [&](const QString &candidate) { return trItem(candidate).compare(value, cs) == 0; });
    };
    // The exact spelling goes first. With two items "a" and "A", a search without regard to case
    // would give "a" for both.
    auto found = shownAs(Qt::CaseSensitive);
    if (found == items.cend())
        found = shownAs(Qt::CaseInsensitive);
    // A value that matches no shown text is passed on as it is. This lets setMeasurementToDefaults
    // hand in untranslated items in any language.
    const QString item = found != items.cend() ? *found : value;
    const TSetupValueRule::Result result = TKyrexValueRules::measurement(QLatin1String(choiceKey(choice))).apply(item);
    if (result.outcome == TSetupValueRule::Outcome::Refused)
        return; // as before: a text that is no item changes nothing
    // The rule's own form of the item is stored, not the text that came in.
    store(keyOf(choice), result.value);
}

void TKyrexMeasurements::setUnitTypes(const QStringList &list)
{
    // An equal list emits nothing, so a binding that writes the list back cannot start another
    // round.
    if (list == m_unitTypes)
        return;
    m_unitTypes = list;
    emit unitTypesChanged();
}

// Refreshes the fields after a change. With bMeta it first adds units from the sensor metadata
// that the list does not have yet; it removes none.
void TKyrexMeasurements::onSetupChanged(bool bMeta)
{
    if (bMeta && m_station) {
        bool grew = false;
        for (const TSensorMetaData &record : qAsConst(m_station->sensorMetaData)) {
            // Letter case is ignored, so "PSI" in the metadata counts as the "psi" already listed.
            const bool known = std::any_of(m_unitTypes.cbegin(), m_unitTypes.cend(), [&record](const QString &u) {
                return u.compare(record.units, Qt::CaseInsensitive) == 0;
            });
            if (known)
                continue;
            m_unitTypes << record.units;
            // Sorts the whole list, not only the new unit, so an order given through setUnitTypes
            // lasts only until a unit is added here.
            std::sort(m_unitTypes.begin(), m_unitTypes.end(), lessByCodeUnits);
            grew = true;
        }
        // One signal after the loop, however many units were added.
        if (grew)
            emit unitTypesChanged();
    }
    emit detailChanged();
}

// ============================================================================================ equation

QString TKyrexMeasurements::equation() const
{
    return rawValue(QStringLiteral("EQUATION"));
}

void TKyrexMeasurements::setEquation(const QString &text)
{
    if (!m_station)
        return;
    QString cleaned = text;
    // A setting takes one line: templates join their lines with a line feed and are split there
    // again, so a break inside an equation would cut it in two. Each break character becomes a
    // blank, "\r\n" two.
    cleaned.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The station keeps 125 characters: a longer equation is cut, and the user told so.
    const std::optional<QString> taken = typedByRule(TSetupValueRule::text(kMaxEquationLength, false), cleaned);
    if (!taken)
        return;
    if (taken->size() < cleaned.size())
        qCDebug(lcKyrexMeasurements).noquote()
            << QStringLiteral("Truncating equation to 125 for M") + QString::number(measurementNumber());
    store(keyOf(QStringLiteral("EQUATION")), *taken);
}

bool TKyrexMeasurements::equationTooLong() const
{
    // setEquation cuts what is typed, so this tells of a longer equation that reached the setup
    // another way.
    return equation().size() > kMaxEquationLength;
}

QString TKyrexMeasurements::readEquationHelp(const QString &languageCode)
{
    QString path = QStringLiteral(":/Help/KyrexEquationHelp_") + languageCode + QStringLiteral(".txt");
    // A language without a help file of its own gets the one without a suffix; if that cannot be
    // opened either, the help is empty.
    if (!QFile::exists(path))
        path = QStringLiteral(":/Help/KyrexEquationHelp.txt");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = f.readAll();
    // The text ends at the first NUL byte; whatever follows it is dropped.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // Each byte becomes one character, so the help files must be Latin-1. Saved as UTF-8, an
    // accented letter would show as two characters.
    return QString::fromLatin1(bytes);
}

// ============================================================================================ readings

QString TKyrexMeasurements::lastReading() const
{
    const int i = measurementIndex();
    // The list of readings can be shorter than the index asks for; the answer is then empty text.
    return m_station && i >= 0 && i < m_station->currentData.size() ? m_station->currentData.at(i).valueText()
                                                                   : QString();
}

// Gives 0 for a reading of 0 as well as for a missing or unreadable one. Where the difference
// matters, lastReading has to be asked.
double TKyrexMeasurements::lastReadingValue() const
{
    const int i = measurementIndex();
    if (!m_station || i < 0 || i >= m_station->currentData.size())
        return 0;
    bool ok = false;
    const double v = m_station->currentData.at(i).value.toDouble(&ok);
    return ok ? v : 0;
}

QString TKyrexMeasurements::lastReadingTimestamp() const
{
    const int i = measurementIndex();
    return m_station && i >= 0 && i < m_station->currentData.size()
        ? m_station->currentData.at(i).timestampText()
        : QString();
}

// ============================================================================================ capabilities, rules

bool TKyrexMeasurements::supportsModbusMaster() const
{
    // Without a station the version counts as unknown, and versionAbove settles that case too.
    // Otherwise 1062 fails and 1063 is the first to pass.
    return TKyrex::versionAbove(m_station ? m_station->mainVersion : TKyrex::kUnknownVersion, 1062);
}

bool TKyrexMeasurements::supportsModbusMasterMSW() const
{
    // Starts at 1068, later than Modbus itself: with versions 1063 to 1067 showModbusFields can
    // hold while showModbusMSW does not.
    return TKyrex::versionAbove(m_station ? m_station->mainVersion : TKyrex::kUnknownVersion, 1067);
}

// Takes the type as the page shows it, so the items are translated before they are compared. The
// last test looks for "Seametrics" within the text and so needs translations that keep the name.
bool TKyrexMeasurements::hasConfiguration(QString measType)
{
    for (const char *type : {"SDI-12", "Analog", "Wind", "Digital", "Meta", "Modbus"}) {
        if (measType == trItem(QLatin1String(type)))
            return true;
    }
    return measType.contains(QLatin1String("Seametrics"));
}

bool TKyrexMeasurements::showNoConfiguration() const
{
    // The cast is needed because hasConfiguration is not declared const; it changes no member.
    return !const_cast<TKyrexMeasurements *>(this)->hasConfiguration(measurementType());
}

bool TKyrexMeasurements::showWindFields() const
{
    // Like the rules below, this compares the untranslated item, so the choice of fields does not
    // depend on the user's language.
    return rawChoice(Choice::MeasType) == QLatin1String("Wind");
}

bool TKyrexMeasurements::showAnalogType() const
{
    // A wind measurement borrows the analog fields when its wind type is an analog one. The wind
    // type keeps its stored value under other measurement types too, so it counts only together
    // with "Wind".
    const QString type = rawChoice(Choice::MeasType);
    const QString wind = rawChoice(Choice::WindType);
    return type == QLatin1String("Analog")
        || (type == QLatin1String("Wind")
            && (wind == QLatin1String("Wind Dir Analog") || wind == QLatin1String("Wind Speed Analog")));
}

bool TKyrexMeasurements::showInputRange() const
{
    const QString analog = rawChoice(Choice::AnalogType);
    // The analog type also stays stored when it is not in use, so the first test is needed: a
    // digital measurement with a leftover "Diff C" must not show the range.
    return showAnalogType() && (analog == QLatin1String("Diff C") || analog == QLatin1String("Diff D"));
}

bool TKyrexMeasurements::showDigitalType() const
{
    return rawChoice(Choice::MeasType) == QLatin1String("Digital");
}

bool TKyrexMeasurements::showCounterFields() const
{
    const QString digital = rawChoice(Choice::DigitalType);
    // As with the input range, a leftover counter type counts only while the measurement is
    // digital.
    return showDigitalType() && (digital == QLatin1String("Counter 1") || digital == QLatin1String("Counter 2"));
}

bool TKyrexMeasurements::showSdi12Fields() const
{
    const QString type = rawChoice(Choice::MeasType);
    const QString wind = rawChoice(Choice::WindType);
    // The SDI-12 side of the wind rule: "Wind Dir SDI" shows these fields, "Wind Dir Analog" the
    // analog ones, and a wind type of neither group shows none of them.
    return type == QLatin1String("SDI-12")
        || (type == QLatin1String("Wind")
            && (wind == QLatin1String("Wind Dir SDI") || wind == QLatin1String("Wind Speed SDI")));
}

bool TKyrexMeasurements::showModbusFields() const
{
    return rawChoice(Choice::MeasType) == QLatin1String("Modbus") && supportsModbusMaster();
}

bool TKyrexMeasurements::modbusValueEnabled() const
{
    const QString reg = rawChoice(Choice::ModbusRegType);
    // Coils and discrete inputs are single bits in Modbus, so a number format has no meaning for
    // them. With another type, or an empty one, the choice stays open.
    return reg != QLatin1String("Discrete") && reg != QLatin1String("Coil");
}

bool TKyrexMeasurements::showModbusMSW() const
{
    return showModbusFields() && supportsModbusMasterMSW();
}

bool TKyrexMeasurements::modbusMSWEnabled() const
{
    // Only the 32- and 64-bit values span more than one register.
    const int i = choiceItems(Choice::ModbusValue).indexOf(rawChoice(Choice::ModbusValue));
    // Positions in the rule's list, counted from 0. A stored text that is not in the list gives -1
    // and disables the choice. If items are inserted or reordered, these bounds must move with
    // them.
    return i >= 2 && i <= 5;
}

bool TKyrexMeasurements::showWarmup() const
{
    // Built on the rules above, so a wind measurement gets the warmup through its SDI-12 or analog
    // fields.
    return showSdi12Fields() || showAnalogType() || showDigitalType() || showModbusFields();
}

bool TKyrexMeasurements::showMetaIndex() const
{
    return rawChoice(Choice::MeasType) == QLatin1String("Meta");
}

bool TKyrexMeasurements::showTimeout() const
{
    const QString type = rawChoice(Choice::MeasType);
    return type == QLatin1String("Seametrics Flow") || type == QLatin1String("Seametrics Rate");
}

bool TKyrexMeasurements::showSamplingFields() const
{
    // Compared as text, so it depends on zero being stored in exactly this form.
    return rawValue(Field::AveragingTime) != QLatin1String("00:00:00");
}

bool TKyrexMeasurements::showSubsamples() const
{
    // A sampling interval that is empty or no number converts to 0 and hides the field, just as a
    // real 0 does.
    return showSamplingFields() && rawValue(Field::SamplingInterval).toDouble() != 0;
}

bool TKyrexMeasurements::showUseEquation() const
{
    // The equation fields are offered for M1 to M8 only; for M9 to M16 showEquation is false too,
    // whatever their settings say.
    return measurementNumber() <= 8;
}

bool TKyrexMeasurements::showEquation() const
{
    return showUseEquation() && useEquation();
}

bool TKyrexMeasurements::showTxDataFields() const
{
    return rawChoice(Choice::TxContent) == QLatin1String("Individual");
}

bool TKyrexMeasurements::commandsEnabled() const
{
    // Needs both the link and an active measurement, while sdi12CommandEnabled asks for the link
    // alone.
    return sdi12CommandEnabled() && measurementEnabled();
}

bool TKyrexMeasurements::sdi12CommandEnabled() const
{
    return m_deviceView && m_deviceView->ioConnected();
}

QString TKyrexMeasurements::defaultsQuestion() const
{
    return tr("Set measurement M%1 %2 to default values?").arg(measurementNumber()).arg(measurementLabel());
}

// ============================================================================================ commands

bool TKyrexMeasurements::send(const QString &command, const QString &statusText, int timeoutMs,
                              const char *completeSlot, const char *errorSlot, const char *timeoutSlot,
                              const char *cancelSlot)
{
    // The client may have been missing when this item was built, so the lookup is repeated until
    // it succeeds.
    if (!m_cmdClient)
        m_cmdClient = TPageLookup::cmdClient();
    if (!m_cmdClient) {
        qCDebug(lcKyrexMeasurements) << "No command client for" << command;
        return false;
    }
    // The slots are connected before the command goes out, so that a quick reply finds its
    // receiver.
    m_cmdClient->connectReceiver(this, completeSlot, errorSlot, timeoutSlot, cancelSlot);
    // Callers pass 0 to leave the client's own timeout in force.
    if (timeoutMs > 0)
        m_cmdClient->setCommandTimeout(timeoutMs);
    m_cmdClient->sendCommand(command, statusText, true, true, true);
    // True means that the command was handed over. The outcome comes later in one of the four
    // slots; after false none of them is called.
    return true;
}

// The reply slots call this first, because the next send connects its own receivers.
// onCalibrationComplete is the exception: it keeps them for its second command. Some paths come
// here twice, as when onForceReadingComplete passes on to onForceReadingError.
void TKyrexMeasurements::releaseReceivers()
{
    if (m_cmdClient)
        m_cmdClient->disconnectReceivers();
}

// Forgets what an unfinished sequence left waiting, so that a late setup send cannot start its
// reading within the new sequence. It has to run before the flags of the new sequence are set,
// since it clears them all.
void TKyrexMeasurements::disarm()
{
    m_forceReadingAfterSend = false;
    m_calibrating = false;
    m_awaitingOffset = false;
    if (m_sendSetupConnection)
        disconnect(m_sendSetupConnection);
    m_sendSetupConnection = QMetaObject::Connection();
}

void TKyrexMeasurements::armSendSetup()
{
    if (!m_deviceView)
        return;
    // The connection is kept in a member so that it serves one send: onSendSetupComplete cuts it,
    // and disarm does so when the sequence is given up.
    m_sendSetupConnection = connect(m_deviceView, &TDeviceView::sendSetupComplete, this,
                                    &TKyrexMeasurements::onSendSetupComplete);
}

// --- Refresh ---------------------------------------------------------------------------------------------

void TKyrexMeasurements::initiateRefreshLastReading()
{
    // Asks for the reading the station has stored, as in "!M3 LAST", without starting a new one.
    // The same command opens a calibration and closes it.
    send(QStringLiteral("!M%1 LAST").arg(measurementNumber()), tr("Retrieving current data..."), 0,
         SLOT(onRefreshLastReadingComplete(QString)), SLOT(onRefreshLastReadingError(QString)),
         SLOT(onRefreshLastReadingTimeout(QString)), SLOT(onRefreshLastReadingCancel()));
}

// Serves a plain refresh and a calibration alike. While m_calibrating is set, a blank or
// unreadable reply leads to a forced reading, so that the user is asked for the true value only
// with a reading on show.
void TKyrexMeasurements::onRefreshLastReadingComplete(QString result)
{
    releaseReceivers();
    if (result.trimmed().isEmpty()) {
        if (m_calibrating) {
            qCDebug(lcKyrexMeasurements) << "Last reading is blank, attempting force measure to complete calibration";
            initiateForceReading();
        }
        return;
    }
    // Success means that the station's current data now holds the new reading, so a refresh of the
    // fields is enough to show it.
    if (m_station && m_station->parseCurrentDataLine(result)) {
        emit detailChanged();
        if (m_calibrating)
            emit promptForCalibrationValue();
        return;
    }
    // Comes before the error test on purpose: in a calibration even a refusal leads to a forced
    // reading, whose own slot reports errors.
    if (m_calibrating) {
        qCDebug(lcKyrexMeasurements) << "Parse failure, attempting force measure to complete calibration";
        initiateForceReading();
        return;
    }
    // A reply that is no reading changes nothing; one that turns the command down is told, in the station's
    // words, or the button would seem to do nothing.
    if (isErrorReply(result))
        onRefreshLastReadingError(result.trimmed());
}

void TKyrexMeasurements::onRefreshLastReadingError(QString result)
{
    releaseReceivers();
    // A flag left set would make the next plain refresh ask for a calibration value.
    m_calibrating = false;
    qCDebug(lcKyrexMeasurements).noquote() << "Error occurred during refresh last reading: " + result;
    messageBox(result, TMessageDlg::ErrorIcon, QObject::tr("OK"));
}

void TKyrexMeasurements::onRefreshLastReadingTimeout(QString)
{
    releaseReceivers();
    m_calibrating = false;
    // The time limit was the client's own here, as the command was sent with a timeout of 0.
    messageBox(tr("Timed-out refreshing last reading"), TMessageDlg::ErrorIcon, QObject::tr("OK"));
}

void TKyrexMeasurements::onRefreshLastReadingCancel()
{
    releaseReceivers();
    // The user ended the command, so there is a log line and no message.
    m_calibrating = false;
    qCDebug(lcKyrexMeasurements) << "User canceled refresh of last reading";
}

// --- Forced reading --------------------------------------------------------------------------------------

void TKyrexMeasurements::checkSendSetupAndForceReading()
{
    disarm();
    // With unsent changes the station would measure by its old settings while the page shows the
    // new ones, hence the question. Without a station there is nothing to compare.
    if (!m_station || !m_station->isSetupChanged()) {
        initiateForceReading();
        return;
    }
    // No is an answer too: it measures with the settings the station has now.
    messageBox(tr("The setup has changed! Do you want to send the setup before forcing a new measurement?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(sendSetupAndForceReading()),
               this, SLOT(initiateForceReading()));
}

// Yes to the question above. The connection and the flag must be in place before the send starts,
// as its end is what triggers the reading in onSendSetupComplete.
void TKyrexMeasurements::sendSetupAndForceReading()
{
    disarm();
    armSendSetup();
    m_forceReadingAfterSend = true;
    if (m_deviceView)
        m_deviceView->checkInitiateSendSetup();
}

void TKyrexMeasurements::initiateForceReading()
{
    // The station answers only after measuring, so the command gets a longer limit of its own. For
    // the third measurement it reads "!M3 MEAS".
    send(QStringLiteral("!M%1 MEAS").arg(measurementNumber()), tr("Waiting for result..."), forceReadingTimeoutMs,
         SLOT(onForceReadingComplete(QString)), SLOT(onForceReadingError(QString)),
         SLOT(onForceReadingTimeout(QString)), SLOT(onForceReadingCancel()));
}

void TKyrexMeasurements::onForceReadingComplete(QString result)
{
    releaseReceivers();
    // The station can report a timeout itself. It is treated like one of the client, so that the
    // user is told to refresh later instead of seeing a parse error.
    if (result.contains(QLatin1String("did not complete in time"))) {
        onForceReadingTimeout(result);
        return;
    }
    // An empty reply gets its own message; the parser would only report that it could not read it.
    if (result.trimmed().isEmpty()) {
        onForceReadingError(tr("Response to measurement command was empty!"));
        return;
    }
    // Tested before parsing, so that a refusal is shown in the station's words and not as a failed
    // parse.
    if (isErrorReply(result)) {
        onForceReadingError(result.trimmed());
        return;
    }
    if (!m_station || !m_station->parseCurrentDataLine(result)) {
        onForceReadingError(tr("An error occurred parsing the result of the forced measurement"));
        return;
    }
    emit detailChanged();
    // The flag stays set when a calibration had to force its reading, so the question for the true
    // value is asked from here.
    if (m_calibrating)
        emit promptForCalibrationValue();
}

void TKyrexMeasurements::onForceReadingError(QString result)
{
    releaseReceivers();
    // Ends a calibration that was waiting for this reading; without a reading there is nothing to
    // compare the true value with.
    m_calibrating = false;
    qCDebug(lcKyrexMeasurements).noquote() << "Error occurred during force reading attempt: " + result;
    messageBox(result, TMessageDlg::ErrorIcon, QObject::tr("OK"));
}

// Called by the client and by onForceReadingComplete. The text is not needed, since the message is
// the same for both.
void TKyrexMeasurements::onForceReadingTimeout(QString)
{
    releaseReceivers();
    m_calibrating = false;
    messageBox(tr("Timed-out waiting for measurement to complete. Press Refresh to see an updated value when you "
                  "expect the measurement to complete."),
               TMessageDlg::WarningIcon, QObject::tr("OK"));
}

void TKyrexMeasurements::onForceReadingCancel()
{
    // The receivers go before the stop is written, so that the rest of the canceled reply does not
    // reach the reply slots.
    releaseReceivers();
    m_calibrating = false;
    qCDebug(lcKyrexMeasurements) << "User canceled force reading";
    // The station is still measuring: a lone carriage return stops it; what it still sends is the rest of the
    // canceled reply.
    if (m_cmdClient)
        m_cmdClient->writeStop(QByteArrayLiteral("\r"), true, false, false);
}

// --- Calibration -----------------------------------------------------------------------------------------

void TKyrexMeasurements::checkSetupSyncAndCalibrate()
{
    disarm();
    if (!m_station || !m_station->isSetupChanged()) {
        // Set after disarm, which would clear it, and before the command, whose reply slot decides
        // by it whether to ask for the value.
        m_calibrating = true;
        initiateRefreshLastReading();
        return;
    }
    messageBox(tr("The setup has changed! Do you want to send the setup before calibrating?"),
               TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this, SLOT(sendSetupAndCalibrate()), this,
               SLOT(initiateRefreshAndCalibration()));
}

// Yes to the question above. Here m_calibrating alone carries the purpose across the send, and
// onSendSetupComplete goes on with a forced reading.
void TKyrexMeasurements::sendSetupAndCalibrate()
{
    disarm();
    armSendSetup();
    m_calibrating = true;
    if (m_deviceView)
        m_deviceView->checkInitiateSendSetup();
}

// The answer No: calibrates with the settings the station has now, by the same steps as when
// nothing is unsent.
void TKyrexMeasurements::initiateRefreshAndCalibration()
{
    disarm();
    m_calibrating = true;
    initiateRefreshLastReading();
}

void TKyrexMeasurements::initiateCalibration(QString value)
{
    // Only a plain number goes into the command: anything else could carry a second command. The value may come
    // as typed, with the locale's decimal point or an exponent; the station gets plain decimals with ".".
    const TNumberInput number = TNumberInput::real(value);
    if (!number.ok()) {
        // The sequence ends with a refused number. The page has to start calibration again,
        // beginning with the reading.
        m_calibrating = false;
        m_awaitingOffset = false;
        qCDebug(lcKyrexMeasurements).noquote() << "Refused calibration value" << value;
        messageBox(number.refusal(), TMessageDlg::ErrorIcon, QObject::tr("OK"));
        return;
    }
    // The next reply answers the value itself; with the flag still set, onCalibrationComplete
    // would take it for the offset.
    m_awaitingOffset = false;
    // A typed 12,5 under a comma locale goes out for the third measurement as "!M3 = 12.5".
    send(QStringLiteral("!M%1 = %2").arg(measurementNumber()).arg(number.text()), tr("Calibrating measurement..."),
         calibrationTimeoutMs, SLOT(onCalibrationComplete(QString)), SLOT(onCalibrationError(QString)),
         SLOT(onCalibrationTimeout(QString)), SLOT(onCalibrationCancel()));
}

// Looks only at the start of the trimmed reply, in any letter case: "error 5" and "?" are
// refusals, while a reading whose label contains "Error" further on is not.
bool TKyrexMeasurements::isErrorReply(const QString &reply)
{
    const QString t = reply.trimmed();
    return t.startsWith(QLatin1String("Error"), Qt::CaseInsensitive)
        || t.startsWith(QLatin1String("Invalid"), Qt::CaseInsensitive)
        || t.startsWith(QLatin1String("Unknown"), Qt::CaseInsensitive) || t.startsWith(QLatin1Char('?'));
}

// Takes two replies in turn through the same connected slots: first the one to the calibration
// value, then the one to the offset query. m_awaitingOffset tells them apart, and the receivers
// are released only at the second.
void TKyrexMeasurements::onCalibrationComplete(QString result)
{
    if (!m_awaitingOffset) {
        // The station refused the value: its offset did not change, so there is nothing to read back.
        if (isErrorReply(result)) {
            onCalibrationError(result.trimmed());
            return;
        }
        // Cleared here so that the refresh which closes the sequence does not ask for a
        // calibration value again.
        m_calibrating = false;
        // Set before the query goes out, so that even an immediate reply is read as the offset.
        m_awaitingOffset = true;
        if (m_cmdClient)
            m_cmdClient->sendCommand(QStringLiteral("!M%1 Offset").arg(measurementNumber()),
                                     tr("Retrieving offset..."), true, true, true);
        return;
    }
    releaseReceivers();
    m_awaitingOffset = false;
    // Only a number becomes the offset: an error text or a stray reply must not be stored as a setting.
    const QString offset = result.trimmed();
    bool ok = false;
    offset.toDouble(&ok);
    if (!ok) {
        qCDebug(lcKyrexMeasurements).noquote() << "Error occurred during calibration: offset reply" << result;
        messageBox(tr("The station's offset reply is not a number: %1").arg(offset), TMessageDlg::ErrorIcon,
                   QObject::tr("OK"));
        return;
    }
    if (m_station) {
        // The station already holds this offset, so it is entered as the station's value and not
        // through store, which is for the user's edits.
        m_station->setup->setStationValue(keyOf(QStringLiteral("OFFSET")), offset);
        // The received setup is rewritten with the new offset, or a later comparison would still
        // use the old one. Without a valid received setup there is nothing to bring up to date.
        if (m_deviceView && m_deviceView->isReceivedSetupValid())
            m_deviceView->setReceivedSetup(m_station->setup->stationNonDefaultsText());
    }
    emit setupChanged(false);
    // The reading on show was made with the old offset, so it is fetched again.
    initiateRefreshLastReading();
}

void TKyrexMeasurements::onCalibrationError(QString result)
{
    releaseReceivers();
    m_calibrating = false;
    // Either of the two commands may have failed, so both flags are cleared, whichever was
    // waiting.
    m_awaitingOffset = false;
    qCDebug(lcKyrexMeasurements).noquote() << "Error occurred during calibration: " + result;
    messageBox(result, TMessageDlg::ErrorIcon, QObject::tr("OK"));
}

void TKyrexMeasurements::onCalibrationTimeout(QString)
{
    releaseReceivers();
    m_calibrating = false;
    // The offset query can time out as well, after the station has already taken the value.
    m_awaitingOffset = false;
    messageBox(tr("Timed-out calibrating measurement"), TMessageDlg::ErrorIcon, QObject::tr("OK"));
}

void TKyrexMeasurements::onCalibrationCancel()
{
    releaseReceivers();
    m_calibrating = false;
    m_awaitingOffset = false;
    qCDebug(lcKyrexMeasurements) << "User canceled calibration";
}

// --- Live poll and setup sends ---------------------------------------------------------------------------

void TKyrexMeasurements::checkDoLivePoll()
{
    disarm();
    // A live poll starts unasked only with the link up, a valid received setup and no unsent
    // changes. If one of these is missing, the user is asked.
    const bool inSync = m_deviceView && m_deviceView->ioConnected() && m_deviceView->isReceivedSetupValid()
        && m_station && !m_station->isSetupChanged();
    if (inSync) {
        emit doLivePoll();
        return;
    }
    // Yes is tied straight to the signal, so the poll starts without a slot in between. No has no
    // receiver, and nothing happens.
    messageBox(tr("The setup has changed! Continue with live poll?"), TMessageDlg::WarningIcon, tr("Yes"), tr("No"),
               QString(), this, SIGNAL(doLivePoll()));
}

void TKyrexMeasurements::onSendSetupComplete(bool success)
{
    // Cut first, so that a later send started elsewhere on the page does not come back here.
    if (m_sendSetupConnection)
        disconnect(m_sendSetupConnection);
    m_sendSetupConnection = QMetaObject::Connection();
    // After a failed send the station still has its old settings, so neither the reading nor the
    // calibration goes on.
    if (!success) {
        m_forceReadingAfterSend = false;
        m_calibrating = false;
        return;
    }
    // The flag is used up here. m_calibrating in the other branch stays set, because the reply to
    // the forced reading still has to ask for the value.
    if (m_forceReadingAfterSend) {
        m_forceReadingAfterSend = false;
        initiateForceReading();
    } else if (m_calibrating) {
        // A calibration after a send starts from a fresh reading, not from the stored one.
        initiateForceReading();
    }
}

// ============================================================================================ sensor metadata

TSensorMetaData TKyrexMeasurements::metaData() const
{
    // A copy, and an empty record when the index is out of range. Changes to it do not reach the
    // station; record is for those.
    const int i = measurementIndex();
    return m_station && i >= 0 && i < m_station->sensorMetaData.size() ? m_station->sensorMetaData.at(i)
                                                                      : TSensorMetaData();
}

TSensorMetaData *TKyrexMeasurements::record()
{
    const int i = measurementIndex();
    // Points into the station's own list, so it must not be kept across anything that resizes or
    // replaces that list. Null when there is no such record.
    return m_station && i >= 0 && i < m_station->sensorMetaData.size() ? &m_station->sensorMetaData[i] : nullptr;
}

void TKyrexMeasurements::setSensorId(int id)
{
    TSensorMetaData *r = record();
    // An equal value is neither written nor announced, so repeated assignments from the page cost
    // nothing.
    if (!r || r->sensorId == id)
        return;
    // Memory first, then the table: writeMetaField compares the stored row with the record in
    // memory.
    r->sensorId = id;
    writeMetaField("sensorId", id);
    emit setupChanged(true);
}

// One setter for the text fields of the metadata. The member pointer picks the field in memory and
// name the field in the table, so callers must pass a pair that belongs together.
void TKyrexMeasurements::setMetaText(QString TSensorMetaData::*field, const char *name, const QString &value)
{
    TSensorMetaData *r = record();
    if (!r || r->*field == value)
        return;
    r->*field = value;
    writeMetaField(name, value);
    emit setupChanged(true);
}

void TKyrexMeasurements::writeMetaField(const char *name, const QVariant &value)
{
    const int index = measurementIndex();
    TSensorMetaData::updateTable(index, QLatin1String(name), value);
    // The database layer only logs a refused write; read the row back so that the user hears of it (once: the
    // description writes at every keystroke), since the record would be lost with the next start.
    TSensorMetaData stored;
    const bool found = TSensorMetaData::loadFromTable(index, stored);
    const TSensorMetaData wanted = metaData();
    // The whole record is compared, not only the field just written. An empty record also counts
    // as stored when its row is missing, since there is nothing to lose.
    const bool written = wanted.isEmpty() ? (!found || stored.isEmpty()) : (found && stored == wanted);
    // The flag is not reset here, so after one message this item stays quiet about later failures,
    // in the log as well.
    if (written || m_metaWriteFailureShown)
        return;
    m_metaWriteFailureShown = true;
    qCDebug(lcKyrexMeasurements) << "Sensor metadata not stored for M" << index + 1 << name;
    messageBox(tr("The sensor details of M%1 could not be saved in the stations database.").arg(index + 1),
               TMessageDlg::ErrorIcon, QObject::tr("OK"));
}

QString TSensorMetaData::*TKyrexMeasurements::pictureMember(Picture which)
{
    switch (which) {
    case Picture::Icon:
        return &TSensorMetaData::iconSource;
    case Picture::Image:
        return &TSensorMetaData::imageSource;
    case Picture::WiringDiagram:
        // Leaves the switch for the return below, which also gives a value outside the three cases
        // a result.
        break;
    }
    return &TSensorMetaData::wiringDiagramSource;
}

QString TKyrexMeasurements::iconSource() const
{
    return m_station ? m_station->getIconSource(measurementIndex()) : QString();
}

QString TKyrexMeasurements::imageSource() const
{
    return m_station ? m_station->getImageSource(measurementIndex()) : QString();
}

QString TKyrexMeasurements::wiringDiagramSource() const
{
    return m_station ? m_station->getWiringDiagramSource(measurementIndex()) : QString();
}

bool TKyrexMeasurements::isWiringDiagramADocument() const { return TAssetFiles::isDocument(wiringDiagramSource()); }

// ============================================================================================ defaults

void TKyrexMeasurements::checkSetMeasurementToDefaults()
{
    const QString question = defaultsQuestion();
    // The question is logged as the user sees it, with the number and label of the measurement.
    qCDebug(lcKyrexMeasurements).noquote() << question;
    messageBox(question, TMessageDlg::WarningIcon, tr("Yes"), tr("No"), QString(), this,
               SLOT(setMeasurementToDefaults()));
}

// Resets the metadata, then each setting, through the same setters the page uses, so the changes
// are checked, stored and announced as usual. It asks nothing, and configureWithTemplate relies on
// that when it calls it as its first step.
void TKyrexMeasurements::setMeasurementToDefaults()
{
    if (!m_station)
        return;
    const int index = measurementIndex();
    const TSensorMetaData blank;
    // The metadata setters skip equal values, so a measurement without sensor details writes
    // nothing here.
    setSensorId(blank.sensorId);
    setParamName(blank.paramName);
    setSensorModel(blank.model);
    setDescription(blank.description);
    setManufacturer(blank.manufacturer);
    useDefaultSensorIconSource();
    useDefaultSensorImage();
    useDefaultWiringDiagramSource();
    setUnits(blank.units);
    // Comes after the setters: each changed field writes to the table, and a row removed earlier
    // would be back as a blank one.
    TSensorMetaData::removeKey(index, TSensorMetaData::currentStationId());

    // The schema's defaults pass through the setters in their own C form, so they are held to the same limits as
    // typed values.
    TKyrexSetup defaults;
    // Reads the default of this very slot from a fresh setup, for index 2 under "M3 SLOPE", as the
    // schema may differ from slot to slot.
    const auto def = [&defaults, index](const char *keyName) {
        return defaults.value(QStringLiteral("M%1 ").arg(index + 1) + QLatin1String(keyName));
    };
    const auto defOn = [&defaults, index](const char *keyName) {
        return defaults.isOn(QStringLiteral("M%1 ").arg(index + 1) + QLatin1String(keyName));
    };
    setMeasurementEnabled(defOn("ACTIVE"));
    setMeasurementLabel(def("LABEL"));
    setRightDigits(def("RIGHT DIGITS"));
    // Set directly and not through setInterval, which could take the logging interval along; that
    // one gets its own default below.
    setText(Field::MeasInterval, def("MEAS INTERVAL"));
    setTime(def("MEAS TIME"));
    setAveragingTime(def("AVERAGING TIME"));
    setSamplingInterval(def("SAMPLING INTERVAL"));
    setSubsamples(def("SUBSAMPLES"));
    setAveragingResult(def("RESULT"));
    setLoggingInterval(def("LOGGING INTERVAL"));
    setLogErrorValue(def("LOG ERROR VALUE"));
    setDetails(defOn("DETAILS"));
    // The settings of all types are reset, not only those of the present type, so no leftover
    // shows up when the type is changed later.
    setMeasurementType(def("MEAS TYPE"));
    setSdi12Address(def("SDI-12 ADDRESS"));
    setSdi12Command(def("SDI-12 COMMAND"));
    setSdi12Param(def("SDI-12 PARAM"));
    setSdi12OverRS485(defOn("SDI-12 OVER RS-485"));
    setAnalogType(def("ANALOG TYPE"));
    setInputRange(def("INPUT RANGE"));
    setWarmupSecs(def("WARMUP"));
    setWindType(def("WIND TYPE"));
    setWindAveragingType(def("WIND AVERAGING"));
    setMetaIndex(def("META INDEX"));
    setDigitalType(def("DIGITAL TYPE"));
    setDebounce(defOn("DEBOUNCE"));
    setRollover(def("ROLLOVER"));
    setTimeoutSecs(def("TIMEOUT"));
    setModbusDeviceId(def("MODBUS DEVICE ID"));
    setModbusRegType(def("MODBUS REG TYPE"));
    setModbusRegNumber(def("MODBUS REG NUMBER"));
    setModbusValue(def("MODBUS VALUE"));
    setModbusMSW(def("MODBUS MSW"));
    setModbusTimeout(def("MODBUS TIMEOUT"));
    setModbusRetries(def("MODBUS RETRIES"));
    setSlope(def("SLOPE"));
    setOffset(def("OFFSET"));
    setUseEquation(defOn("USE EQUATION"));
    // Reset even for slots whose page offers no equation.
    setEquation(def("EQUATION"));
    setAlarm1Type(def("ALARM 1 TYPE"));
    setAlarm1Threshold(def("ALARM 1 THRESHOLD"));
    setAlarm2Type(def("ALARM 2 TYPE"));
    setAlarm2Threshold(def("ALARM 2 THRESHOLD"));
    setAlarm3Type(def("ALARM 3 TYPE"));
    setAlarm3Threshold(def("ALARM 3 THRESHOLD"));
    setAlarmTxMode(def("ALARM TX MODE"));
    setAlarmROCInterval(def("ALARM ROC INTERVAL"));
    setAlarmDeadband(def("ALARM DEADBAND"));
    setAlarmLogging(def("ALARM LOGGING"));
    setTxContent(def("TX DATA CONTENT"));
    setTxDataTime(def("TX DATA TIME"));
    setTxDataInterval(def("TX DATA INTERVAL"));
    emit detailChanged();
}

// ============================================================================================ slot moves

void TKyrexMeasurements::swapMeasurements(int idx1, int idx2)
{
    if (!m_station)
        return;
    m_station->swapMeasurements(idx1, idx2);
    // A move changes settings and metadata alike, so both kinds of change are announced, here and
    // in the two functions below.
    emit setupChanged(false);
    emit setupChanged(true);
}

void TKyrexMeasurements::shiftMeasurements(int idx1, int idx2)
{
    if (!m_station)
        return;
    m_station->moveMeasurement(idx1, idx2);
    emit setupChanged(false);
    emit setupChanged(true);
}

void TKyrexMeasurements::copyMeasurement(int idxFrom, int idxTo)
{
    // A measurement pasted onto itself would only copy its pictures again.
    if (!m_station || idxFrom == idxTo)
        return;
    m_station->copyMeasurement(idxFrom, idxTo);
    emit setupChanged(false);
    emit setupChanged(true);
}

// ============================================================================================ sensor templates

void TKyrexMeasurements::getTemplateChangeCommandsAndInterface(int option, QString &changeCmds,
                                                               QString &interface) const
{
    // Writes the measurement's settings as lines with "Mx" in place of the number, such as "!Mx
    // SLOPE=0.1", so that a template fits any slot. Only the groups that matter for the
    // measurement's type are taken.
    QStringList lines;
    // Stays "Other" for types that set nothing below, such as Modbus and Meta.
    interface = QStringLiteral("Other");
    // Takes the stored text and not the shown one, so a template does not depend on the language
    // or the decimal point of the user who made it.
    const auto add = [this, &lines](const char *keyName) {
        lines << QStringLiteral("!Mx ") + QLatin1String(keyName) + QLatin1Char('=')
                + rawValue(QLatin1String(keyName));
    };
    // Written as ON whatever the present state, so a measurement set up from the template is
    // active.
    lines << QStringLiteral("!Mx ACTIVE=ON");
    add("LABEL");
    add("RIGHT DIGITS");
    // Timing and averaging go in only with option 2. Without them, applying the template leaves
    // these settings at their defaults.
    if (option == 2) {
        for (const char *k : {"MEAS INTERVAL", "MEAS TIME", "AVERAGING TIME", "SAMPLING INTERVAL", "SUBSAMPLES",
                              "RESULT"})
            add(k);
    }
    add("MEAS TYPE");
    const QString type = rawValue(QStringLiteral("MEAS TYPE"));
    const QString wind = rawValue(QStringLiteral("WIND TYPE"));
    const bool isWind = type == QLatin1String("Wind");
    if (isWind) {
        add("WIND TYPE");
        add("WIND AVERAGING");
    }
    // The word "SDI" covers both wind types of that kind; "Analog" and "Freq" do the same for the
    // groups below.
    if (type == QLatin1String("SDI-12") || (isWind && wind.contains(QLatin1String("SDI")))) {
        for (const char *k : {"SDI-12 ADDRESS", "SDI-12 COMMAND", "SDI-12 PARAM", "SDI-12 OVER RS-485", "WARMUP"})
            add(k);
        interface = QStringLiteral("SDI-12");
    }
    if (type == QLatin1String("Analog") || (isWind && wind.contains(QLatin1String("Analog")))) {
        add("ANALOG TYPE");
        add("WARMUP");
        // The input range is kept only for the differential types, those with "Diff" in their
        // name.
        if (rawValue(QStringLiteral("ANALOG TYPE")).contains(QLatin1String("Diff")))
            add("INPUT RANGE");
        interface = QStringLiteral("Analog");
    }
    if (type == QLatin1String("Digital") || (isWind && wind.contains(QLatin1String("Freq")))) {
        add("DIGITAL TYPE");
        add("WARMUP");
        if (rawValue(QStringLiteral("DIGITAL TYPE")).contains(QLatin1String("Counter"))) {
            add("DEBOUNCE");
            add("ROLLOVER");
        }
        interface = QStringLiteral("Digital");
    }
    if (type == QLatin1String("Modbus")) {
        for (const char *k : {"MODBUS DEVICE ID", "MODBUS REG TYPE", "MODBUS REG NUMBER", "MODBUS VALUE",
                              "MODBUS MSW", "MODBUS TIMEOUT", "MODBUS RETRIES", "WARMUP"})
            add(k);
    }
    // Precipitation types have no settings of their own here; only the interface has to be named.
    if (type.contains(QLatin1String("Precip")))
        interface = QStringLiteral("Digital");
    if (type == QLatin1String("Meta"))
        add("META INDEX");
    if (type.contains(QLatin1String("Seametrics"))) {
        add("TIMEOUT");
        interface = QStringLiteral("Digital");
    }
    add("SLOPE");
    add("OFFSET");
    add("USE EQUATION");
    // An equation that is switched off is left out, so a template does not carry one that has no
    // effect.
    if (rawValue(QStringLiteral("USE EQUATION")).toUpper() == QLatin1String("ON"))
        add("EQUATION");
    // One setting a line; configureWithTemplate splits at the same character.
    changeCmds = lines.join(QLatin1Char('\n'));
}

void TKyrexMeasurements::addNewTemplate(int option)
{
    if (!m_station)
        return;
    const TSensorMetaData record = metaData();
    // The catalogue offers a sensor's templates only: one without a sensor would be stored and never found.
    if (record.sensorId < 0) {
        messageBox(tr("The measurement has no sensor from the catalogue, so a template made from it would never "
                      "be offered. No template was added."),
                   TMessageDlg::WarningIcon, QObject::tr("OK"));
        return;
    }
    TMeasurementTemplate t;
    t.sensorId = record.sensorId;
    t.paramName = record.paramName;
    t.units = record.units;
    // Fills the setup lines and the interface of the template in place, through its two output
    // parameters.
    getTemplateChangeCommandsAndInterface(option, t.setup, t.interface);
    t.wiringDiagramName = m_station->getWiringDiagramSource(measurementIndex());
    t.iconName = m_station->getIconSource(measurementIndex());
    if (t.addTemplate())
        messageBox(tr("New measurement template added based on current measurement settings."),
                   TMessageDlg::InformationIcon, QObject::tr("OK"));
    else
        messageBox(tr("The measurement template could not be stored."), TMessageDlg::ErrorIcon, QObject::tr("OK"));
}

void TKyrexMeasurements::checkConfigureWithTemplate(QString paramName)
{
    auto *sensors =
        qobject_cast<TSensorSelectModel *>(TPageLookup::contextObject(QStringLiteral("sensorsModel"), this));
    if (!m_station || !sensors)
        return;
    QString name = sensors->model();
    // Kept in the picker, because the slot behind Yes takes no arguments and reads the parameter
    // from there.
    sensors->setParamName(paramName);
    if (!paramName.isEmpty())
        name += QStringLiteral(" - ") + paramName;
    messageBox(tr("Configure measurement with default settings for %1?").arg(name), TMessageDlg::WarningIcon,
               tr("Yes"), tr("No"), QString(), this, SLOT(configureWithTemplate()));
}

QString TKyrexMeasurements::templateLineFor(const QString &line, int n)
{
    // Ties a line to measurement n: "!Mx SLOPE=0.1" with n = 3 is for M3. An empty result marks a
    // line that is no setting of a measurement, and the caller skips it.
    return TMeasurementTemplate::lineForMeasurement(line, n);
}

void TKyrexMeasurements::configureWithTemplate()
{
    auto *sensors =
        qobject_cast<TSensorSelectModel *>(TPageLookup::contextObject(QStringLiteral("sensorsModel"), this));
    if (!m_station || !sensors)
        return;
    // The sensor, the untranslated parameter and the untranslated interface together pick the
    // template; the translated names are for messages only.
    const int id = sensors->id();
    const QString param = sensors->untranslatedParam();
    TMeasurementTemplate t;
    // Look first: a sensor without a template leaves the measurement as it was, instead of half reset.
    if (!TMeasurementTemplate::selectTemplate(id, param, sensors->untranslatedInterface(), t)) {
        QString name = sensors->model();
        if (!param.isEmpty())
            name += QStringLiteral(" - ") + sensors->param();
        messageBox(tr("No measurement template was found for %1. The measurement was not changed.").arg(name),
                   TMessageDlg::ErrorIcon, QObject::tr("OK"));
        return;
    }
    const int i = measurementIndex();
    const int n = i + 1;
    // The measurement's own pictures before the reset: a template made from it names its files, which the
    // reset lets go of only once the whole change is stored (and then spares, when they are its pictures again).
    const TSensorMetaData own = metaData();
    // Held open from the reset to the last picture, so that the metadata writes of the setters are
    // stored as one change.
    TDbTransaction transaction(QSqlDatabase::database(QStringLiteral("Stations")));
    // The reset goes first: a template names only the settings its type needs, and the others must
    // hold defaults, not leftovers of the previous sensor.
    setMeasurementToDefaults();
    setSensorId(id);
    setParamName(param);
    // A generic entry stands for no particular product, so model, manufacturer and description
    // stay blank. The word is translated before the comparison, as the description may be.
    if (sensors->description().contains(tr("Generic"), Qt::CaseInsensitive)) {
        setSensorModel(QString());
        setManufacturer(QString());
        setDescription(QString());
    } else {
        setSensorModel(sensors->model());
        setManufacturer(sensors->manufacturer());
        setDescription(sensors->description());
    }
    // The units come from the template, since its slope and offset decide what the reading is
    // given in.
    setUnits(t.units);
    // Only settings of a measurement are applied, and to the shown one: a template never changes station-wide
    // settings.
    for (const QString &line : t.setup.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            continue;
        const QString own = templateLineFor(line, n);
        if (own.isEmpty()) {
            qCDebug(lcKyrexMeasurements).noquote() << "Template line for another setting skipped:" << line;
            continue;
        }
        // Goes into the setup directly, without a signal for each line; the two signals at the end
        // cover them all.
        m_station->setup->updateKnownFromChange(own);
    }
    // The sensor's image comes from the picker and not from the template, so there is no earlier
    // picture of the measurement to pass along.
    m_pictures->takeFromTemplate(Picture::Image, QStringLiteral("sensor"), sensors->currentSensor().imageName,
                                 m_station->getDefaultImageSource(i));
    // The measurement's earlier icon goes along, since the template may name that very file; the
    // wiring diagram below is handled the same way.
    m_pictures->takeFromTemplate(Picture::Icon, QStringLiteral("icon"), t.iconName, m_station->getDefaultIconSource(i),
                                 own.iconSource);
    m_pictures->takeFromTemplate(Picture::WiringDiagram, QStringLiteral("kyrexWiringDiagram"), t.wiringDiagramName,
                                 m_station->getDefaultWiringDiagramSource(i), own.wiringDiagramSource);
    if (!transaction.commit())
        qCDebug(lcKyrexMeasurements) << "Template for M" << n << "could not be stored";
    // Announced once the transaction is over. Metadata goes first, so that new units can be in the
    // list before the settings are refreshed.
    emit setupChanged(true);
    emit setupChanged(false);
}
