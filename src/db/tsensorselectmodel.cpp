/*
 * Feeds a sensor picker from the Sensors table. A row becomes a TSensor, and from it follow in
 * turn the sensor's interfaces, the interface in use, the parameters offered for that interface
 * and the chosen parameter. A change of filter runs a fixed chain: new SQL condition, rows read
 * again, model names rebuilt, sensor found again by its id, view told through reselect. Chosen
 * values are kept as the stored words; getters translate them and setters map a shown text back.
 * The "Sensors" connection must exist before a model is built, and initialize() does the first
 * fill.
 */
#include "tsensorselectmodel.h"

#include "tappsettings.h"
#include "tsensorpictures.h"
#include "tsensorparamselector.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
Q_LOGGING_CATEGORY(lcSensorSelect, "quillmar.db")

const QString kAny = QStringLiteral("Any");
constexpr int kFirstRole = Qt::UserRole; // 256: role = 256 + column

QString trIn(const char *context, const QString &text)
{
    // The UTF-8 copy is a temporary that lives until the call returns, which is long enough for
    // translate(). A text without a translation comes back unchanged, so new catalogue entries
    // still show in their stored wording.
    return QCoreApplication::translate(context, text.toUtf8().constData());
}

QStringList trList(const char *context, const QStringList &list)
{
    QStringList out;
    out.reserve(list.size());
    for (const QString &s : list)
        out << trIn(context, s);
    return out;
}

bool isEnglish()
{
    return TAppSettings::currentLanguageCode() == QLatin1String("en");
}

// Failure is only logged; the caller learns nothing of it.
void createCatalogueTable(const QSqlDatabase &db, const QString &name, const QString &statement)
{
    // This lookup minds upper and lower case while SQLite does not, so the statements also say "if
    // not exists": a table stored under another casing gets past this test and is still left
    // alone.
    if (db.tables().contains(name))
        return;
    qCDebug(lcSensorSelect).noquote() << name + QStringLiteral(" table not found!");
    qCDebug(lcSensorSelect).noquote() << QStringLiteral("Creating ") + name + QStringLiteral(" table");
    QSqlQuery query(db);
    if (!query.exec(statement))
        qCDebug(lcSensorSelect).noquote() << QStringLiteral("Create ") + name + QStringLiteral(" table failed!")
                                          << query.lastError();
}
} // namespace

TSensorSelectModel::TSensorSelectModel(QObject *parent)
    : QSqlTableModel(parent, QSqlDatabase::database(QStringLiteral("Sensors")))
{
    // setTable() reads the column layout from the database right here, so the table has to exist
    // by now. No rows are loaded until select() runs.
    setTable(QStringLiteral("Sensors"));
    // Edits, inserted records and row removals go to the database at once; no method here calls
    // submitAll().
    setEditStrategy(QSqlTableModel::OnFieldChange);
    // Column 1 is the model name. Row numbers therefore follow the alphabet and can shift whenever
    // a sensor is added or removed; only the id identifies a sensor across a reload.
    setSort(1, Qt::AscendingOrder);
}

// Defaulted here and not in the header, because the unique_ptr needs the complete
// TSensorParamSelector to delete it and the header only forward-declares that class.
TSensorSelectModel::~TSensorSelectModel() = default;

void TSensorSelectModel::initializeTables()
{
    const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Sensors"));
    // The column order is a contract: sensorAt() reads by position and roleNames() names by
    // position, so a new column belongs at the end and in both of them. Column names may differ in
    // case ("qv3lite" here, "qv3Lite" in the filter), since neither SQLite nor QSqlRecord minds
    // it.
    createCatalogueTable(db, QStringLiteral("Sensors"),
                         QStringLiteral("create table if not exists Sensors (id integer primary key, model text, "
                                        "manufacturer text, description text, sdi12 integer, analog integer, digital "
                                        "integer, other integer, kyrex integer, quavon3 integer, pexar integer, qv3Sdi "
                                        "integer, kyrex100 integer, kyrex500 integer, sensorImage text, qv3lite integer)"));
    createCatalogueTable(db, QStringLiteral("SensorImages"),
                         QStringLiteral("create table if not exists SensorImages (id integer primary key, name text, image blob)"));
    createCatalogueTable(db, QStringLiteral("IconImages"),
                         QStringLiteral("create table if not exists IconImages (id integer primary key, name text, image blob)"));
}

void TSensorSelectModel::setParamSelector(TSensorParamSelector *selector)
{
    // The pointer already installed must not be passed again: reset() would delete the object and
    // keep pointing at it. Interfaces and parameters worked out earlier stay as they are until the
    // next selection or filter change.
    m_selector.reset(selector);
}

QStringList TSensorSelectModel::paramList(int sensorId, const QString &interface) const
{
    // Without a selector no sensor has parameters, so narrowInterfaces() keeps no interface and an
    // interface filter other than "Any" excludes every row.
    return m_selector ? m_selector->paramList(sensorId, interface) : QStringList();
}

TSensor TSensorSelectModel::sensorAt(int row) const
{
    TSensor s;
    // Row -1 is the ordinary "nothing selected" and gives a default sensor silently; other rows
    // out of range give the same but are logged.
    if (row == -1)
        return s;
    if (row < 0 || row >= rowCount()) {
        qCDebug(lcSensorSelect) << "Bad index retrieving sensor";
        return s;
    }
    // Positions 0 to 15 follow the create statement in initializeTables(). A NULL flag reads as 0
    // and so counts as not set.
    const QSqlRecord r = record(row);
    s.id = r.value(0).toInt();
    s.model = r.value(1).toString();
    s.manufacturer = r.value(2).toString();
    s.description = r.value(3).toString();
    s.sdi12 = r.value(4).toInt() != 0;
    s.analog = r.value(5).toInt() != 0;
    s.digital = r.value(6).toInt() != 0;
    s.other = r.value(7).toInt() != 0;
    s.kyrex = r.value(8).toInt() != 0;
    s.quavon3 = r.value(9).toInt() != 0;
    s.pexar = r.value(10).toInt() != 0;
    s.qv3Sdi = r.value(11).toInt() != 0;
    s.kyrex100 = r.value(12).toInt() != 0;
    s.kyrex500 = r.value(13).toInt() != 0;
    s.imageName = r.value(14).toString();
    s.qv3Lite = r.value(15).toInt() != 0;
    return s;
}

QString TSensorSelectModel::getStationFilter() const
{
    if (!m_stationTypeSource) {
        qCDebug(lcSensorSelect) << "Unexpected call to getStationFilter() when station settings object undefined!";
        return QString();
    }
    const QString type = m_stationTypeSource();
    // Several station types share one catalogue flag: "GPRSVane" and "HSPAVane", for example, both
    // give "kyrex=1". The type must match a key exactly, case included.
    static const QHash<QString, QString> conditions = {
        {QStringLiteral("Kyrex"), QStringLiteral("kyrex=1")},
        {QStringLiteral("GPRSVane"), QStringLiteral("kyrex=1")},
        {QStringLiteral("CDMAVane"), QStringLiteral("kyrex=1")},
        {QStringLiteral("IridiumVane"), QStringLiteral("kyrex=1")},
        {QStringLiteral("HSPAVane"), QStringLiteral("kyrex=1")},
        {QStringLiteral("Kyrex 100"), QStringLiteral("kyrex100=1")},
        {QStringLiteral("Kyrex 500"), QStringLiteral("kyrex500=1")},
        {QStringLiteral("Quavon QV3-1"), QStringLiteral("quavon3=1")},
        {QStringLiteral("Quavon QV3-SDI"), QStringLiteral("qv3Sdi=1")},
        {QStringLiteral("Quavon QV3-Lite"), QStringLiteral("qv3Lite=1")},
        {QStringLiteral("Pexar2"), QStringLiteral("pexar=1")},
        {QStringLiteral("4620B"), QStringLiteral("pexar=1")},
    };
    // A type not listed gives an empty condition, which leaves the catalogue unrestricted by
    // family.
    return conditions.value(type);
}

// ---------------------------------------------------------------------------------------------- properties

QStringList TSensorSelectModel::models() const { return trList("SensorsDatabaseModel", m_models); }
QString TSensorSelectModel::model() const { return trIn("SensorsDatabaseModel", m_sensor.model); }
QString TSensorSelectModel::manufacturer() const { return trIn("SensorsDatabaseManufacturer", m_sensor.manufacturer); }
QStringList TSensorSelectModel::interfaces() const { return trList("SensorsDatabaseInterface", m_interfaces); }
QString TSensorSelectModel::interface() const { return trIn("SensorsDatabaseInterface", m_interface); }
QStringList TSensorSelectModel::params() const { return trList("SensorsDatabaseParam", m_params); }
QString TSensorSelectModel::param() const { return trIn("SensorsDatabaseParam", m_param); }
QString TSensorSelectModel::description() const { return trIn("SensorsDatabaseDescription", m_sensor.description); }
QStringList TSensorSelectModel::manufacturerFilters() const
{
    return trList("SensorsDatabaseManufacturer", m_manufacturerFilters);
}
QString TSensorSelectModel::manufacturerFilter() const
{
    return trIn("SensorsDatabaseManufacturer", m_manufacturerFilter);
}
QStringList TSensorSelectModel::interfaceFilters() const
{
    return trList("SensorsDatabaseInterface", m_interfaceFilters);
}
QString TSensorSelectModel::interfaceFilter() const { return trIn("SensorsDatabaseInterface", m_interfaceFilter); }

QImage TSensorSelectModel::image() const
{
    // A sensor without a picture name gives a null image and no lookup is made.
    if (m_sensor.imageName.isEmpty())
        return QImage();
    return TSensorPictures::picture(QStringLiteral("sensor"), m_sensor.imageName);
}

QString TSensorSelectModel::mapText(const QStringList &list, const QString &text, const char *context)
{
    // Turns a text shown to the user back into the stored word by comparing it with each entry as
    // stored and as translated; the first match wins. A text that matches nothing is returned as
    // it came, so the setters then take it literally.
    for (const QString &s : list) {
        if (s == text || trIn(context, s) == text)
            return s;
    }
    return text;
}

// ------------------------------------------------------------------------------------------------ selection

void TSensorSelectModel::narrowInterfaces(const QStringList &sensorInterfaces)
{
    // Works on m_sensor.id, so the caller sets m_sensor first. The filter picks the candidates:
    // "Any" takes all of the sensor's interfaces, another filter takes just that one, or none when
    // the sensor lacks it.
    QStringList taken;
    if (m_interfaceFilter == kAny)
        taken = sensorInterfaces;
    else if (sensorInterfaces.contains(m_interfaceFilter))
        taken << m_interfaceFilter;
    // An interface without parameters cannot be used for a template and is dropped. A sensor with
    // SDI-12 and Analog whose selector offers parameters only for Analog ends up with the list
    // {"Analog"}.
    QStringList kept;
    for (const QString &i : qAsConst(taken)) {
        if (!paramList(m_sensor.id, i).isEmpty())
            kept << i;
    }
    if (kept != m_interfaces) {
        m_interfaces = kept;
        emit interfacesChanged();
    }
}

void TSensorSelectModel::setCurrentIndex(int idx)
{
    // The same row number is taken as the same sensor. After a filter change that no longer holds,
    // which is why the filter setters go through selectSensorByIdAndParam(), which has no such
    // shortcut.
    if (idx == m_currentIndex)
        return;
    m_currentIndex = idx;
    // The sensor is replaced before the first signal, so a handler already reads the new one.
    // Interface, parameter list and parameter follow step by step, each announced only if it
    // changed; a handler of an early signal can still see the old later values.
    m_sensor = sensorAt(idx);
    narrowInterfaces(m_sensor.interfaces());
    // value(0) of an empty list is an empty string, so a sensor without usable interfaces clears
    // the interface, and likewise the parameter further down.
    const QString iface = m_interfaces.value(0);
    if (iface != m_interface) {
        m_interface = iface;
        emit interfaceChanged();
    }
    const QStringList list = paramList(m_sensor.id, m_interface);
    if (list != m_params) {
        m_params = list;
        emit paramsChanged();
    }
    const QString p = m_params.value(0);
    if (p != m_param) {
        m_param = p;
        emit paramChanged();
    }
    // Sent last, when all values that depend on the sensor agree with each other.
    emit sensorChanged();
}

void TSensorSelectModel::selectSensorByIdAndParam(int id, const QString &paramName)
{
    // Finds the row by id, since row numbers change with the filter and the sorting. An id that is
    // not among the rows leaves m_currentIndex at its old number.
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (record(row).value(0).toInt() == id) {
            m_currentIndex = row;
            break;
        }
    }
    // Brings a leftover index back into range: with 5 rows left and an index of 7 it becomes 4,
    // and with no rows it becomes -1, for which sensorAt() gives a default sensor.
    if (m_currentIndex < 0 || m_currentIndex >= rows)
        m_currentIndex = rows - 1;
    m_sensor = sensorAt(m_currentIndex);
    narrowInterfaces(m_sensor.interfaces());

    // The defaults are worked out in locals and may be replaced below, so that members and signals
    // move once, straight to the final values.
    QString iface = m_interfaces.value(0);
    QStringList list = paramList(m_sensor.id, iface);
    QString p = list.value(0);
    // The wanted parameter counts only if the wanted sensor was really found and not a neighbour
    // that took over its row. The first interface offering the parameter wins; if none does, the
    // first interface and its first parameter stay.
    if (m_sensor.id == id && !paramName.isEmpty()) {
        for (const QString &i : qAsConst(m_interfaces)) {
            const QStringList l = paramList(m_sensor.id, i);
            if (l.contains(paramName)) {
                iface = i;
                list = l;
                p = paramName;
                break;
            }
        }
    }
    if (iface != m_interface) {
        m_interface = iface;
        emit interfaceChanged();
    }
    if (list != m_params) {
        m_params = list;
        emit paramsChanged();
    }
    if (p != m_param) {
        m_param = p;
        emit paramChanged();
    }
    emit sensorChanged();
}

void TSensorSelectModel::setInterface(const QString &text)
{
    const QString value = mapText(m_interfaces, text, "SensorsDatabaseInterface");
    if (value == m_interface)
        return;
    m_interface = value;
    emit interfaceChanged();
    // The parameter list belongs to the pair of sensor and interface, so it is fetched again for
    // the new interface.
    const QStringList list = paramList(m_sensor.id, m_interface);
    if (list != m_params) {
        m_params = list;
        emit paramsChanged();
    }
    // A parameter that the new interface offers too stays chosen; otherwise the first of the new
    // list takes its place, or an empty text when the list is empty.
    if (!m_params.contains(m_param)) {
        const QString p = m_params.value(0);
        if (p != m_param) {
            m_param = p;
            emit paramChanged();
        }
    }
}

void TSensorSelectModel::setParamName(const QString &text)
{
    const QString value = mapText(m_params, text, "SensorsDatabaseParam");
    if (value == m_param)
        return;
    m_param = value;
    emit paramChanged();
}

// --------------------------------------------------------------------------------------------------- filters

QStringList TSensorSelectModel::baseConditions() const
{
    // Conditions are gathered in the order family, interface, manufacturer, and applyFilter()
    // joins them, for example "kyrex=1 AND sdi12=1 AND manufacturer='A''B'" for a maker stored as
    // A'B.
    QStringList conditions;
    const QString family = getStationFilter();
    if (!family.isEmpty())
        conditions << family;
    static const QHash<QString, QString> interfaceConditions = {
        {QStringLiteral("SDI-12"), QStringLiteral("sdi12=1")},
        {QStringLiteral("Analog"), QStringLiteral("analog=1")},
        {QStringLiteral("Digital"), QStringLiteral("digital=1")},
        {QStringLiteral("Other"), QStringLiteral("other=1")},
    };
    // "Any" has no entry in the table, so it gives an empty text and adds no condition.
    const QString iface = interfaceConditions.value(m_interfaceFilter);
    if (!iface.isEmpty())
        conditions << iface;
    if (!m_manufacturerFilter.isEmpty() && m_manufacturerFilter != kAny) {
        // The name comes from the catalogue or the user: it goes through the driver's own literal
        // formatting (quotes doubled, no statement can be closed by it), never spliced in as it stands.
        QSqlField field(QStringLiteral("manufacturer"), QVariant::String);
        field.setValue(m_manufacturerFilter);
        conditions << QStringLiteral("manufacturer=") + database().driver()->formatValue(field);
    }
    return conditions;
}

void TSensorSelectModel::applyFilter(const QStringList &conditions)
{
    // An empty list gives an empty filter, which means all rows. On a model that has been read
    // before, setFilter() runs select() at once, so the rows are up to date when this returns.
    setFilter(conditions.join(QStringLiteral(" AND ")));
}

void TSensorSelectModel::setManufacturerFilter(const QString &text)
{
    const QString value = mapText(m_manufacturerFilters, text, "SensorsDatabaseManufacturer");
    if (value == m_manufacturerFilter)
        return;
    m_manufacturerFilter = value;
    // The filter comes first because the steps below read the rows it lets through.
    applyFilter(baseConditions());
    emit manufacturerFilterChanged();
    rebuildModels();
    // The id is passed by value, so the sensor chosen before can be looked up although m_sensor is
    // overwritten on the way. If the filter removed it, the selection falls to a row that is left.
    selectSensorByIdAndParam(m_sensor.id, QString());
    // Reading the rows again resets the model, and views lose their current item with it; this
    // tells them which row to take up.
    emit reselect(m_currentIndex);
}

void TSensorSelectModel::setInterfaceFilter(const QString &text)
{
    const QString value = mapText(m_interfaceFilters, text, "SensorsDatabaseInterface");
    if (value == m_interfaceFilter)
        return;
    m_interfaceFilter = value;
    QStringList conditions = baseConditions();
    // Two passes are needed, as the selector's answer is not in the table. The first applies the
    // plain conditions to get the candidates; the second leaves out the ids without parameters for
    // this interface, giving for example "kyrex=1 AND analog=1 AND id NOT IN (4, 9)".
    if (m_interfaceFilter != kAny) {
        applyFilter(conditions);
        QStringList excluded;
        const int rows = rowCount();
        for (int row = 0; row < rows; ++row) {
            const int sensorId = record(row).value(0).toInt();
            if (paramList(sensorId, m_interfaceFilter).isEmpty())
                excluded << QString::number(sensorId);
        }
        if (!excluded.isEmpty())
            conditions << QStringLiteral("id NOT IN (") + excluded.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    applyFilter(conditions);
    emit interfaceFilterChanged();
    rebuildModels();
    selectSensorByIdAndParam(m_sensor.id, QString());
    emit reselect(m_currentIndex);
}

// ---------------------------------------------------------------------------------------------------- lists

void TSensorSelectModel::rebuildModels()
{
    // The column comes from the role (first role + 1 is the model name), not from the index, so
    // the names arrive as data() gives them: translated in a language other than English.
    m_models.clear();
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        m_models << data(index(row, 0), kFirstRole + 1).toString();
    emit modelsChanged();
}

void TSensorSelectModel::rebuildManufacturerFilters()
{
    // "Any" always leads the list. The makers come from the rows the filter in force lets through,
    // in order of first appearance and without repeats.
    m_manufacturerFilters = QStringList{kAny};
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const QString m = record(row).value(2).toString();
        if (!m_manufacturerFilters.contains(m))
            m_manufacturerFilters << m;
    }
    emit manufacturerFiltersChanged();
}

void TSensorSelectModel::rebuildInterfaceFilters()
{
    // Built like the manufacturer list, but from the interface words that TSensor derives from its
    // flags.
    m_interfaceFilters = QStringList{kAny};
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const QStringList list = sensorAt(row).interfaces();
        for (const QString &i : list) {
            if (!m_interfaceFilters.contains(i))
                m_interfaceFilters << i;
        }
    }
    emit interfaceFiltersChanged();
}

void TSensorSelectModel::initialize()
{
    // This first select() makes the setFilter() after it query at once. Both filter lists are then
    // built while only the station family narrows the rows, so they offer all that this family
    // has.
    select();
    setFilter(getStationFilter());
    rebuildManufacturerFilters();
    rebuildInterfaceFilters();
    // On the first run the interface filter is still empty here and matches no interface; the next
    // call sets it to "Any" and fills the interfaces in.
    setManufacturerFilter(kAny);
    setInterfaceFilter(kAny);
    // Needed on a repeated call: when both filters already are "Any" their setters return early
    // and would leave the names of the previous station.
    rebuildModels();
}

// ------------------------------------------------------------------------------------------------ item data

bool TSensorSelectModel::select()
{
    const bool ok = QSqlTableModel::select();
    // Each fetchMore() adds another batch. After a failed select() the loop is not entered, and
    // the failure goes to the caller.
    while (ok && canFetchMore())
        fetchMore();
    return ok;
}

QVariant TSensorSelectModel::data(const QModelIndex &idx, int role) const
{
    if (role < kFirstRole)
        return QSqlTableModel::data(idx, role);
    // Custom roles address columns: role 258 is column 2, the manufacturer, whichever column the
    // index itself points at.
    const int column = role - kFirstRole;
    const QVariant value = QSqlTableModel::data(index(idx.row(), column), Qt::DisplayRole);
    // Only model, manufacturer and description are words to translate; flags, id and picture name
    // pass through as stored.
    if (!isEnglish()) {
        switch (column) {
        case 1: return trIn("SensorsDatabaseModel", value.toString());
        case 2: return trIn("SensorsDatabaseManufacturer", value.toString());
        case 3: return trIn("SensorsDatabaseDescription", value.toString());
        default: break;
        }
    }
    return value;
}

bool TSensorSelectModel::setData(const QModelIndex &idx, const QVariant &value, int role)
{
    const bool ok = QSqlTableModel::setData(idx, value, role);
    // The empty role list means that all roles may have changed, so delegates bound to the custom
    // roles refresh too.
    if (ok)
        emit dataChanged(idx, idx, QVector<int>());
    return ok;
}

QHash<int, QByteArray> TSensorSelectModel::roleNames() const
{
    // The position in this array is the column number. The hash is built afresh without Qt's
    // default names, so QML reaches the columns by these names and not by "display".
    static const char *names[] = {"id", "model", "manufacturer", "description", "sdi12", "analog", "digital", "other",
                                  "kyrex", "quavon3", "pexar", "qv3sdi", "kyrex100", "kyrex500", "imageName", "qv3lite"};
    QHash<int, QByteArray> roles;
    for (int i = 0; i < 16; ++i)
        roles.insert(kFirstRole + i, names[i]);
    return roles;
}

// ------------------------------------------------------------------------------------------- add and remove

void TSensorSelectModel::addSensor()
{
    // A named variable is needed because the overload takes a non-const reference. The result is a
    // row of default values.
    TSensor s;
    addSensor(s);
}

void TSensorSelectModel::addSensor(TSensor &s)
{
    m_sensor = s;
    QSqlRecord r = record();
    r.setGenerated(QStringLiteral("id"), false); // the database gives the new row its id
    r.setValue(QStringLiteral("model"), s.model);
    r.setValue(QStringLiteral("manufacturer"), s.manufacturer);
    r.setValue(QStringLiteral("description"), s.description);
    r.setValue(QStringLiteral("sdi12"), int(s.sdi12));
    r.setValue(QStringLiteral("analog"), int(s.analog));
    r.setValue(QStringLiteral("digital"), int(s.digital));
    r.setValue(QStringLiteral("other"), int(s.other));
    r.setValue(QStringLiteral("kyrex"), int(s.kyrex));
    r.setValue(QStringLiteral("quavon3"), int(s.quavon3));
    r.setValue(QStringLiteral("pexar"), int(s.pexar));
    r.setValue(QStringLiteral("qv3Sdi"), int(s.qv3Sdi));
    r.setValue(QStringLiteral("kyrex100"), int(s.kyrex100));
    r.setValue(QStringLiteral("kyrex500"), int(s.kyrex500));
    // The picture name belongs in the table's own column, sensorImage (there is no column "imageName").
    r.setValue(QStringLiteral("sensorImage"), s.imageName);
    r.setValue(QStringLiteral("qv3Lite"), int(s.qv3Lite));
    // Row -1 appends, and the record is written at once. A failure is logged, and the lists below
    // are then rebuilt from the unchanged table.
    if (!insertRecord(-1, r))
        qCDebug(lcSensorSelect) << "Failed inserting record!" << lastError().text();
    select();
    rebuildInterfaceFilters();
    rebuildManufacturerFilters();
    rebuildModels();
}

bool TSensorSelectModel::removeSensor(int idx)
{
    if (idx < 0 || idx >= rowCount())
        return false;
    // The row is deleted in the database at once, but the model keeps a blank line in its place
    // until select() reads the table again; the lists must therefore be rebuilt after it.
    const bool ok = removeRow(idx);
    select();
    rebuildInterfaceFilters();
    rebuildManufacturerFilters();
    rebuildModels();
    // With no row left there is nothing to select, so the sensor goes back to its defaults.
    if (rowCount() == 0)
        m_sensor = TSensor();
    return ok;
}
