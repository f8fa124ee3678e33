/*
 * Presents the Stations table of the "Stations" connection as a list model and keeps an editable
 * copy of one row, m_current, as the current station. Field setters change m_current and write the
 * matching cell at once through setRoleValue() and setData(), while operations that touch several
 * rows or tables run in one transaction and then call select() to reload the list. Row 0 is the
 * "New Station" placeholder, which is never removed or moved. Relay passwords stay out of the
 * table: they live in the credential store under the station's name. The table layout and its
 * upgrade steps are here too, as is the reading of station records from JSON. One model is the
 * global one, and the change list and sensor metadata ask it for the current station id.
 */
#include "tstationsettingsmodel.h"

#include "dbjson.h"
#include "tappsettings.h"
#include "tassetfiles.h"
#include "tchangelist.h"
#include "tcredentialstore.h"
#include "tdbtransaction.h"
#include "tsensormetadata.h"
#include "tstationsfilelimits.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSettings>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>
#include <memory>

Q_LOGGING_CATEGORY(lcStationModel, "quillmar.db")

namespace {

// Positions in this list serve as column indexes in records and as offsets for the roles, so the
// order has to match columnNames() and the physical order of the table. "alter table add column"
// appends at the end, so a new column goes last here, in columnNames() and in createTable(), and
// needs its own upgrade step.
enum Column {
    ColId, ColName, ColStationType, ColImageSource, ColConnectType, ColTcpipHost, ColTcpipPort,
    ColRedirStationName, ColRedirUserName, ColRedirPassword, ColSerialPort, ColGetSetupOnConnect,
    ColGetRecentDataOnConnect, ColNotes, ColPics, ColSetup, ColUsbDevice, ColIncludeHeader, ColIncludeEvents,
    ColDisableGraph, ColPhoneNumber, ColUseInitString, ColInitString, ColBaudRate, ColParity, ColDataBits,
    ColStopBits, ColHardwareFlow, ColVersion, ColScript, ColBleDevice, ColGroupFormat
};

// Column and role differ by a fixed offset: ColName is 1, so its role is kFirstRole + 1. data()
// and setData() subtract the same offset to get back to the column.
constexpr int roleOf(Column c) { return TStationSettingsModel::kFirstRole + c; }

const QString kTable = QStringLiteral("Stations");

// Looks the connection up by name at each call. It has to be registered before the first model is
// made, since an unknown name gives an invalid handle and not an error.
QSqlDatabase stationsDb()
{
    return QSqlDatabase::database(QStringLiteral("Stations"));
}

// Not owned. The first model constructed takes this place, setGlobal() can hand it to another, and
// the destructor of the model held here clears it.
TStationSettingsModel *g_global = nullptr;

// The list is stored as one comma-separated text, so a picture name must not contain a comma:
// splitPics() would read it back as two names.
QString joinPics(const QStringList &pics)
{
    return pics.join(QLatin1Char(','));
}

// Empty parts are skipped so that an empty column gives an empty list and not a list with one
// empty name; "a.jpg,,b.jpg" gives two entries.
QStringList splitPics(const QString &text)
{
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Keyed by the station's name, which is unique in the list and does not change when stations are reordered
// (their ids do), so reordering never touches the credential store. The placeholder row has an entry of its
// own: its name follows the user's language.
QString passwordKey(const QString &stationName, bool placeholder)
{
    return placeholder ? QStringLiteral("Stations/RirovazidePasswordOfNewStation")
                       : QStringLiteral("Stations/RirovazidePassword/") + stationName;
}

// Custom files a station row refers to: its image and its site pictures.
QStringList customFilesOf(const TStationSettings &s)
{
    QStringList files;
    if (TAssetFiles::isCustom(s.imageSource))
        files << s.imageSource;
    for (const QString &pic : s.pics) {
        if (TAssetFiles::isCustom(pic))
            files << pic;
    }
    return files;
}

// Deletes the pending changes and the metadata rows of a station (inside the caller's transaction).
bool deleteStationRows(const QSqlDatabase &db, int stationId, QString *error)
{
    // The Stations row itself is left to the caller. The first statement that fails ends the loop
    // with its text in error; what ran before it is undone only by the caller's rollback.
    for (const char *sql : {"DELETE FROM Changes WHERE station_id = :id",
                            "DELETE FROM KyrexMeasurementMetaData WHERE station_id = :id"}) {
        QSqlQuery q(db);
        q.prepare(QLatin1String(sql));
        q.bindValue(QStringLiteral(":id"), stationId);
        if (!q.exec()) {
            *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

// One step of the table upgrade. A step without columns is handled by code of its own in
// upgradeTable().
struct UpgradeStep
{
    // The highest stored version that still needs the step, not the version it leads to.
    int upTo;
    const char *logLine;
    QVector<QPair<const char *, const char *>> columns; // column, type
};

} // namespace

// The station sources are installed before the table is read. With OnFieldChange each accepted
// setData() goes to the database at once, so there is no submitAll() to call and no revertAll() to
// fall back on.
TStationSettingsModel::TStationSettingsModel(QObject *parent)
    : QSqlTableModel(parent, stationsDb())
{
    installCurrentStationSources();
    setTable(kTable);
    setEditStrategy(QSqlTableModel::OnFieldChange);
    select();
}

// Only the global model takes the sources down; a second model can come and go without disturbing
// the current station of the first.
TStationSettingsModel::~TStationSettingsModel()
{
    if (g_global == this) {
        g_global = nullptr;
        TChangeList::setCurrentStationIdSource({});
        TSensorMetaData::setCurrentStationIdSource({});
        TConnectSettings::setDefaultConnectTypeSource({});
    }
}

TStationSettingsModel *TStationSettingsModel::global()
{
    return g_global;
}

// The pointer is set before the sources are installed, because installCurrentStationSources()
// returns early while another model is global. With null only the pointer changes: the installed
// sources then answer -1 and Serial.
void TStationSettingsModel::setGlobal(TStationSettingsModel *model)
{
    g_global = model;
    if (model)
        model->installCurrentStationSources();
}

// Makes this model the provider of the current station unless another one already is, so a further
// model built for a passing purpose does not take over.
void TStationSettingsModel::installCurrentStationSources()
{
    if (g_global && g_global != this)
        return;
    g_global = this;
    TStationRecordLink::install(this);
    TCurrentRecord::install(this);
    // The sources look at g_global when they are called and capture nothing. They therefore follow
    // each change of m_current and of the global model, and give -1 when there is none.
    TChangeList::setCurrentStationIdSource([] { return g_global ? g_global->m_current.id : -1; });
    TSensorMetaData::setCurrentStationIdSource([] { return g_global ? g_global->m_current.id : -1; });
    TConnectSettings::setDefaultConnectTypeSource([] {
        return g_global ? g_global->m_current.defaultConnectType() : TConnectSettings::Serial;
    });
}

// --- Table layout --------------------------------------------------------------------------------------------

const QStringList &TStationSettingsModel::columnNames()
{
    // Listed in the order of the Column enum. insertStation() builds its statement from this list,
    // roleNames() its role names, and upgradeDropsTable() tests an old table against it.
    static const QStringList names = {
        "id", "name", "stationType", "imageSource", "connectType", "tcpipHost", "tcpipPort", "redirStationName",
        "redirUserName", "redirPassword", "serialPort", "getSetupOnConnect", "getRecentDataOnConnect", "notes",
        "pics", "setup", "usbDevice", "includeHeader", "includeEvents", "disableGraph", "phoneNumber",
        "useInitString", "initString", "baudRate", "parity", "dataBits", "stopBits", "hardwareFlow", "version",
        "script", "bleDevice", "groupFormat"};
    return names;
}

// Creates the complete current layout, so a table made here needs none of the upgrade steps. As
// "integer primary key" the id is SQLite's row id: an insert that leaves it out gets one assigned.
bool TStationSettingsModel::createTable()
{
    qCDebug(lcStationModel) << "Creating Stations table";
    QSqlQuery q(stationsDb());
    if (q.exec(QStringLiteral(
            "create table if not exists Stations (id integer primary key, name text, stationType text, "
            "imageSource text, connectType text, tcpipHost text, tcpipPort integer, redirStationName text, "
            "redirUserName text, redirPassword text, serialPort text, getSetupOnConnect integer, "
            "getRecentDataOnConnect integer, notes text, pics text, setup blob, usbDevice text, includeHeader "
            "integer, includeEvents integer, disableGraph integer, phoneNumber text, useInitString integer, "
            "initString text, baudRate integer, parity integer, dataBits integer, stopBits integer, hardwareFlow "
            "integer, version text, script blob, bleDevice text, groupFormat integer)")))
        return true;
    qCDebug(lcStationModel) << "Create Stations table failed!" << q.lastError();
    return false;
}

// True only when the stored version is 2 or lower, the table exists and at least one current
// column is missing from it. It changes nothing, so it can be asked before the upgrade, for
// instance to copy the file first.
bool TStationSettingsModel::upgradeDropsTable(int storedVersion)
{
    QSqlDatabase db = stationsDb();
    if (storedVersion > 2 || !db.tables(QSql::Tables).contains(kTable))
        return false;
    // A table that already has every current column holds real stations (a file whose version was never
    // written, say): it is upgraded in place. Only the layout of the early test versions is dropped.
    const QSqlRecord record = db.record(kTable);
    for (const QString &column : columnNames()) {
        if (!record.contains(column))
            return true;
    }
    return false;
}

// Brings the table from stored version v to the current columns: drop an early layout, create a
// missing table, or run the steps v has not had. It neither opens a transaction nor writes the new
// version; both are up to the caller, who must treat false as a failed upgrade.
bool TStationSettingsModel::upgradeTable(int v)
{
    QSqlDatabase db = stationsDb();
    bool ok = true;
    // Asked before anything is changed, since the answer depends on the columns the table has now.
    if (upgradeDropsTable(v)) {
        qCDebug(lcStationModel) << "Removing old test stations table";
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("drop table if exists Stations"))) {
            qCDebug(lcStationModel) << "Drop Stations table failed!" << q.lastError();
            return false;
        }
        // The dropped stations' pending changes and metadata go with them: their ids will be given again.
        for (const char *table : {"Changes", "KyrexMeasurementMetaData"}) {
            // A table that does not exist yet has no rows to clear, and a DELETE on it would fail
            // and stop the upgrade.
            if (!db.tables(QSql::Tables).contains(QLatin1String(table)))
                continue;
            if (!q.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)))) {
                qCDebug(lcStationModel) << "Removing the rows of the dropped stations failed!" << q.lastError();
                return false;
            }
        }
    } else if (v <= 2 && db.tables(QSql::Tables).contains(kTable)) {
        v = kCurrentLayoutVersion; // every column is there already
    }
    // Reached both for a new file and after the drop above. The new table is complete, so the
    // steps are skipped.
    if (!db.tables(QSql::Tables).contains(kTable))
        return createTable();

    // Steps run from top to bottom and later ones rely on earlier ones: step 10 reads
    // disableGraph, which step 5 adds.
    static const QVector<UpgradeStep> steps = {
        {4, "Adding usbDevice column", {{"usbDevice", "text"}}},
        {5, "Adding includeHeader, includeEvents, and disableGraph columns",
         {{"includeHeader", "integer"}, {"includeEvents", "integer"}, {"disableGraph", "integer"}}},
        {6, "Adding modem settings to stations database",
         {{"phoneNumber", "text"}, {"useInitString", "integer"}, {"initString", "text"}, {"baudRate", "integer"},
          {"parity", "integer"}, {"dataBits", "integer"}, {"stopBits", "integer"}, {"hardwareFlow", "integer"}}},
        {7, "Adding station version column", {{"version", "text"}}},
        {8, "Adding script column", {{"script", "blob"}}},
        {9, "Adding bleDevice column", {{"bleDevice", "text"}}},
        {10, nullptr, {}},
        {11, "Adding groupFormat column", {{"groupFormat", "integer"}}},
    };
    for (const UpgradeStep &step : steps) {
        // A stored version of 8 skips the steps up to 7 and runs 8, 9, 10 and 11: it gets script
        // and bleDevice, has its graph switch carried over, and gets groupFormat.
        if (v > step.upTo)
            continue;
        if (step.upTo == 10) {
            // The old per-station graph switch becomes two application options.
            QSqlQuery q(db);
            // The station with the lowest id decides for the whole application. An empty table or
            // a failed query is logged and does not fail the upgrade.
            if (q.exec(QStringLiteral("select disableGraph from Stations order by id limit 1")) && q.next()) {
                if (q.value(0).toBool()) {
                    // These options lie outside the database, so a rollback does not take them
                    // back; running the step again with the same row only writes the same two
                    // values.
                    std::unique_ptr<QSettings> settings(TAppSettings::settings());
                    settings->setValue(QStringLiteral("PromptToSaveFileAfterDownload"), true);
                    settings->setValue(QStringLiteral("DataTabDefaultViewToTable"), true);
                }
            } else {
                qCDebug(lcStationModel) << "Failed retrieving disableGraph" << q.lastError();
            }
            continue;
        }
        qCDebug(lcStationModel) << step.logLine;
        for (const auto &column : step.columns) {
            const QString name = QString::fromLatin1(column.first);
            // A column left by an interrupted earlier upgrade is already there: not an error.
            if (db.record(kTable).contains(name)) {
                qCDebug(lcStationModel) << "Column" << name << "already present";
                continue;
            }
            QSqlQuery q(db);
            // Column names and types cannot be bound as parameters, so they are put into the text;
            // they come from the constant list above, never from input.
            if (!q.exec(QStringLiteral("alter table Stations add column %1 %2").arg(name, QLatin1String(column.second)))) {
                qCDebug(lcStationModel) << QStringLiteral("Add %1 column failed!").arg(name) << q.lastError();
                // The remaining columns are still tried, so the log names every one that fails,
                // and the caller gets false at the end.
                ok = false;
            }
        }
    }
    return ok;
}

// Maps a type name as the program uses it to the name kept in the table. Names without a pair pass
// through unchanged. A pair added or altered here needs the same change in currentType(), or a
// station would come back under another type than it was saved with.
QString TStationSettingsModel::storedType(const QString &type)
{
    if (type == QLatin1String("Plovex lumeDax 1000"))
        return QStringLiteral("lumeDax 1000");
    if (type == QLatin1String("Quavon QV3-1"))
        return QStringLiteral("Quavon3");
    if (type == QLatin1String("Quavon QV3-Lite"))
        return QStringLiteral("QV3-Lite");
    if (type == QLatin1String("Quavon QV3-SDI"))
        return QStringLiteral("QV3-SDI");
    if (type == QLatin1String("Quavon QV3-XMTR"))
        return QStringLiteral("QV3-XMTR");
    return type;
}

// The inverse of storedType(). A name that is already in the program's form is returned as it is,
// so applying this twice does no harm, and stationFromJson() can accept either form.
QString TStationSettingsModel::currentType(const QString &stored)
{
    if (stored == QLatin1String("lumeDax 1000"))
        return QStringLiteral("Plovex lumeDax 1000");
    if (stored == QLatin1String("Quavon3"))
        return QStringLiteral("Quavon QV3-1");
    if (stored == QLatin1String("QV3-Lite"))
        return QStringLiteral("Quavon QV3-Lite");
    if (stored == QLatin1String("QV3-SDI"))
        return QStringLiteral("Quavon QV3-SDI");
    if (stored == QLatin1String("QV3-XMTR"))
        return QStringLiteral("Quavon QV3-XMTR");
    return stored;
}

// The result depends on the translator installed at the moment of the call, which is why
// initializeTable() writes it into row 0 again even when the table already has rows.
QString TStationSettingsModel::newStationName()
{
    return QCoreApplication::translate("QObject", "New Station");
}

// Asks the credential store directly, which can mean waiting for the keyring. getStationSettings()
// therefore passes this call on as a function instead of making it.
QString TStationSettingsModel::relayPassword(const QString &stationName, bool placeholder)
{
    return TCredentialStore::instance()->read(passwordKey(stationName, placeholder));
}

// An empty password removes the entry, and the outcome of that removal is not reported: the result
// is then true. Otherwise the result is that of the write.
bool TStationSettingsModel::setRelayPassword(const QString &stationName, const QString &password, bool placeholder)
{
    TCredentialStore *store = TCredentialStore::instance();
    const QString key = passwordKey(stationName, placeholder);
    return password.isEmpty() ? (store->remove(key), true) : store->write(key, password);
}

// Adds one row and returns its id, or -1 on failure. An id of -1 in s means that SQLite chooses
// one; any other id is used as given, so the insert fails if it is taken. It opens no transaction,
// stores no password and does not reload the model: saveStationAs() runs it inside its own
// transaction, and callers call select() afterwards.
int TStationSettingsModel::insertStation(const TStationSettings &s)
{
    const QStringList &cols = columnNames();
    const bool withId = s.id != -1;
    QStringList names;
    QStringList params;
    // Column 0 is the id. Without an id the loop starts at 1, so the statement names 31 of the 32
    // columns. Each name listed here needs a bindValue() below, also when a column is added.
    for (int c = withId ? 0 : 1; c < cols.size(); ++c) {
        names << cols.at(c);
        params << QLatin1Char(':') + cols.at(c);
    }
    QSqlQuery q(stationsDb());
    if (!q.prepare(QStringLiteral("INSERT INTO Stations (%1) VALUES (%2)").arg(names.join(QLatin1String(", ")),
                                                                             params.join(QLatin1String(", "))))) {
        qCDebug(lcStationModel) << "Failed inserting record!" << q.lastError().text();
        return -1;
    }
    const TConnectSettings &cs = s.connectSettings;
    if (withId)
        q.bindValue(QStringLiteral(":id"), s.id);
    q.bindValue(QStringLiteral(":name"), s.name);
    // The table holds the stored form of the type; getStationSettings() and data() turn it back
    // with currentType().
    q.bindValue(QStringLiteral(":stationType"), storedType(s.stationType));
    q.bindValue(QStringLiteral(":imageSource"), s.imageSource);
    q.bindValue(QStringLiteral(":connectType"), cs.connectType);
    q.bindValue(QStringLiteral(":tcpipHost"), cs.tcpipHost);
    q.bindValue(QStringLiteral(":tcpipPort"), cs.tcpipPort);
    q.bindValue(QStringLiteral(":redirStationName"), cs.redirStationName);
    q.bindValue(QStringLiteral(":redirUserName"), cs.redirUserName);
    q.bindValue(QStringLiteral(":redirPassword"), QString(QLatin1String(""))); // kept in the credential store
    q.bindValue(QStringLiteral(":serialPort"), cs.serialPort);
    q.bindValue(QStringLiteral(":getSetupOnConnect"), int(s.getSetupOnConnect));
    q.bindValue(QStringLiteral(":getRecentDataOnConnect"), int(s.getRecentDataOnConnect));
    q.bindValue(QStringLiteral(":notes"), s.notes);
    q.bindValue(QStringLiteral(":pics"), joinPics(s.pics));
    // A null array would be bound as SQL NULL, so an empty one that is not null takes its place.
    // The script below is treated the same way.
    q.bindValue(QStringLiteral(":setup"), s.setup.isNull() ? QByteArray("") : s.setup);
    q.bindValue(QStringLiteral(":usbDevice"), cs.usbDevice);
    q.bindValue(QStringLiteral(":includeHeader"), int(s.includeHeader));
    q.bindValue(QStringLiteral(":includeEvents"), int(s.includeEvents));
    q.bindValue(QStringLiteral(":disableGraph"), int(s.disableGraph));
    q.bindValue(QStringLiteral(":phoneNumber"), cs.phoneNumber);
    q.bindValue(QStringLiteral(":useInitString"), int(cs.useInitString));
    q.bindValue(QStringLiteral(":initString"), cs.initString);
    q.bindValue(QStringLiteral(":baudRate"), cs.baudRate);
    q.bindValue(QStringLiteral(":parity"), cs.parity);
    q.bindValue(QStringLiteral(":dataBits"), cs.dataBits);
    q.bindValue(QStringLiteral(":stopBits"), cs.stopBits);
    q.bindValue(QStringLiteral(":hardwareFlow"), int(cs.hardwareFlow));
    q.bindValue(QStringLiteral(":version"), s.version);
    q.bindValue(QStringLiteral(":script"), s.script.isNull() ? QByteArray("") : s.script);
    q.bindValue(QStringLiteral(":bleDevice"), cs.bleDevice);
    q.bindValue(QStringLiteral(":groupFormat"), int(s.groupFormat));
    if (!q.exec()) {
        qCDebug(lcStationModel) << "Failed inserting record!" << q.lastError().text();
        return -1;
    }
    // With an id of its own the station keeps it; otherwise this is the row id SQLite assigned to
    // the insert just made.
    return withId ? s.id : q.lastInsertId().toInt();
}

// Masks the relay password in a copy of the record, for the log. A record without that member does
// not gain one.
QJsonObject TStationSettingsModel::withoutSecrets(const QJsonObject &object)
{
    QJsonObject copy = object;
    if (copy.contains(QLatin1String("redirPassword")))
        copy[QStringLiteral("redirPassword")] = QStringLiteral("<hidden>");
    return copy;
}

// Turns one record of a stations document into settings. A required member that is missing or no
// text, an unusable name, a number out of range, an oversized text or unreadable Base64 refuses
// the record; an optional member of the wrong kind is passed over. out is written only on success,
// and why, which may be null, gets the reason as a translated text.
bool TStationSettingsModel::stationFromJson(const QJsonObject &o, TStationSettings *out, QString *why)
{
    logJsonFieldMismatch(o, columnNames(), lcStationModel(), "station");
    auto refuse = [&o, why](const QString &reason) {
        // The record is logged whole, so it has to go through withoutSecrets() first.
        qCDebug(lcStationModel).noquote() << "Malformed station record:"
                                          << QJsonDocument(withoutSecrets(o)).toJson(QJsonDocument::Compact);
        if (why)
            *why = reason;
        return false;
    };
    // Only these four must be present as text. "setup" may be empty, and so may the two types, but
    // the name is tested further below.
    for (const char *required : {"name", "stationType", "connectType", "setup"}) {
        if (!o.contains(QLatin1String(required)))
            return refuse(tr("the record is incomplete (no \"%1\")").arg(QLatin1String(required)));
        if (!o.value(QLatin1String(required)).isString())
            return refuse(tr("\"%1\" is not text").arg(QLatin1String(required)));
    }
    const QString name = o.value(QLatin1String("name")).toString();
    // Trimming serves this test only: a name of blanks is refused, while one with leading or
    // trailing blanks is taken over unchanged.
    if (name.trimmed().isEmpty())
        return refuse(tr("it has no name"));
    if (hasControlCharacter(name))
        return refuse(tr("its name holds control characters"));

    TStationSettings s;
    s.row = -1;
    s.id = -1;
    QString bad; // the first member whose value cannot be taken
    // Limits the value to the range of int before the cast. A value that cannot be taken leaves
    // the default in place and notes the problem, unless an earlier one is already noted.
    auto takeInt = [&](const char *member, int &field) {
        const QJsonValue v = o.value(QLatin1String(member));
        if (!v.isDouble())
            return; // not a number: the default stays
        qint64 whole = 0;
        if (jsonWholeNumber(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), &whole))
            field = int(whole);
        else if (bad.isEmpty())
            bad = tr("the value of \"%1\" is out of range").arg(QLatin1String(member));
    };
    // Flags are integer columns in the table, so a number is accepted beside true and false: 0 is
    // false, any other number true. Anything else leaves the default.
    auto takeBool = [&o](const char *member, bool &field) {
        const QJsonValue v = o.value(QLatin1String(member));
        if (v.isBool())
            field = v.toBool();
        else if (v.isDouble())
            field = v.toDouble() != 0;
    };
    // The limit counts UTF-16 units, as QString does. A text that is too long is not cut: it
    // refuses the record.
    auto takeText = [&](const char *member, QString &field) {
        const QJsonValue v = o.value(QLatin1String(member));
        if (!v.isString())
            return;
        if (v.toString().size() > TStationsFileLimits::kMaxTextChars) {
            if (bad.isEmpty())
                bad = tr("\"%1\" is longer than %2 characters").arg(QLatin1String(member)).arg(TStationsFileLimits::kMaxTextChars);
            return;
        }
        field = v.toString();
    };
    // Clears the field before looking at the member, so a missing "script" gives a null array
    // whatever the defaults hold.
    auto takeBytes = [&](const char *member, QByteArray &field) {
        const QJsonValue v = o.value(QLatin1String(member));
        field = QByteArray();
        if (!v.isString())
            return;
        const QString text = v.toString();
        // Base64 takes 4 characters for each started group of 3 bytes. With a limit of 10 bytes
        // this would be (10 + 2) / 3 * 4 = 16 characters. The length is tested first so that an
        // oversized member is never decoded.
        if (text.size() > (TStationsFileLimits::kMaxBlobBytes + 2) / 3 * 4) {
            if (bad.isEmpty())
                bad = tr("\"%1\" is larger than %2 MB").arg(QLatin1String(member)).arg(TStationsFileLimits::kMaxBlobBytes >> 20);
            return;
        }
        // Without the abort option Qt skips characters that are not Base64 and returns shifted
        // data as if nothing had happened; with it a damaged member is noticed and refuses the
        // record.
        const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            if (bad.isEmpty())
                bad = tr("\"%1\" is not readable (no Base64)").arg(QLatin1String(member));
            return;
        }
        field = *decoded;
    };
    TConnectSettings &cs = s.connectSettings;
    // A record without an id keeps -1, and insertStation() then lets SQLite choose. With an id the
    // station keeps it, which matters because pending changes and metadata refer to their station
    // by that number.
    takeInt("id", s.id);
    takeInt("tcpipPort", cs.tcpipPort);
    takeInt("baudRate", cs.baudRate);
    takeInt("parity", cs.parity);
    takeInt("dataBits", cs.dataBits);
    takeInt("stopBits", cs.stopBits);
    takeBool("getSetupOnConnect", s.getSetupOnConnect);
    takeBool("getRecentDataOnConnect", s.getRecentDataOnConnect);
    takeBool("includeHeader", s.includeHeader);
    takeBool("includeEvents", s.includeEvents);
    takeBool("disableGraph", s.disableGraph);
    takeBool("useInitString", cs.useInitString);
    takeBool("hardwareFlow", cs.hardwareFlow);
    takeBool("groupFormat", s.groupFormat);
    takeText("name", s.name);
    takeText("stationType", s.stationType);
    // Runs after the text is taken, so that a record with the stored form of the type and one with
    // the program's form give the same station.
    s.stationType = currentType(s.stationType);
    takeText("imageSource", s.imageSource);
    takeText("connectType", cs.connectType);
    takeText("tcpipHost", cs.tcpipHost);
    takeText("redirStationName", cs.redirStationName);
    takeText("redirUserName", cs.redirUserName);
    // A fresh record reads the defaults' password; an import brings its own or none.
    QString importedPassword;
    takeText("redirPassword", importedPassword);
    cs.redirPassword = importedPassword;
    takeText("serialPort", cs.serialPort);
    takeText("usbDevice", cs.usbDevice);
    takeText("notes", s.notes);
    takeText("phoneNumber", cs.phoneNumber);
    takeText("initString", cs.initString);
    takeText("version", s.version);
    takeText("bleDevice", cs.bleDevice);
    QString pics;
    takeText("pics", pics);
    s.pics = splitPics(pics);
    takeBytes("setup", s.setup);
    takeBytes("script", s.script);
    // Judged once, after all members are read. bad holds the first problem in the order of the
    // calls above, and out is still untouched at this point.
    if (!bad.isEmpty())
        return refuse(bad);
    *out = s;
    return true;
}

// --- Model --------------------------------------------------------------------------------------------------

bool TStationSettingsModel::select()
{
    // A QSqlTableModel counts only the rows fetched so far. idOfRow(), findStation(), rowOfId()
    // and the bounds checks rely on rowCount(), so a station beyond the first batch would not
    // exist for them without the loop below. A failed select skips the loop.
    const bool ok = QSqlTableModel::select();
    // SQLite reports no result size: fetch everything so that counts and rows are complete.
    while (ok && canFetchMore())
        fetchMore();
    return ok;
}

// For the model's own roles the row comes from index and the column from the role; the column of
// index is ignored. Values leave as text, numbers and flags included, so a flag that is set reads
// "1". A cell that does not exist gives an empty text instead of an invalid value.
QVariant TStationSettingsModel::data(const QModelIndex &index, int role) const
{
    if (role < kFirstRole)
        return QSqlTableModel::data(index, role);
    const QModelIndex cell = this->index(index.row(), role - kFirstRole);
    const QVariant v = QSqlTableModel::data(cell, Qt::DisplayRole);
    if (!v.isValid())
        return QString(QLatin1String(""));
    if (role == roleOf(ColStationType))
        return currentType(v.toString());
    return v.toString();
}

// Takes a value either by role, where the role names the column, or for the cell itself with
// Qt::EditRole; other roles are refused. The base class writes to the database at once because of
// OnFieldChange, and settingsChanged is emitted only after that write succeeded.
bool TStationSettingsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    QModelIndex cell = index;
    QVariant stored = value;
    if (role >= kFirstRole) {
        cell = this->index(index.row(), role - kFirstRole);
        // Only the path by role translates the type. An edit of the cell itself with Qt::EditRole
        // has to bring the stored form.
        if (role == roleOf(ColStationType))
            stored = storedType(value.toString());
    } else if (role != Qt::EditRole) {
        return false;
    }
    if (!cell.isValid())
        return false;
    if (!QSqlTableModel::setData(cell, stored, Qt::EditRole))
        return false;
    emit dataChanged(cell, cell);
    emit settingsChanged();
    return true;
}

QHash<int, QByteArray> TStationSettingsModel::roleNames() const
{
    QHash<int, QByteArray> roles;
    const QStringList &cols = columnNames();
    for (int c = 0; c < cols.size(); ++c)
        roles.insert(kFirstRole + c, cols.at(c).toLatin1());
    // These two roles are published under other names than their columns: a view has to ask for
    // dataBitsRole and stopBitsRole, while the table keeps dataBits and stopBits.
    roles[roleOf(ColDataBits)] = "dataBitsRole";
    roles[roleOf(ColStopBits)] = "stopBitsRole";
    return roles;
}

// Standard Qt roles are answered with the name column, the model's own roles through data(). A row
// that does not exist gives an empty text in both cases.
QVariant TStationSettingsModel::roleValue(int row, int role) const
{
    if (role < kFirstRole) {
        const QVariant v = QSqlTableModel::data(index(row, ColName), role);
        return v.isValid() ? v : QVariant(QString(QLatin1String("")));
    }
    return data(index(row, 0), role);
}

// Checks row and role, then writes through setData(). A record that is not in the table has row -1
// and ends here with false, which is how the field setters can work on such a record without
// touching the database.
bool TStationSettingsModel::setRoleValue(int row, int role, const QVariant &value)
{
    if (row < 0 || row >= rowCount() || role < kFirstRole || role >= kFirstRole + kColumnCount)
        return false;
    return setData(index(row, 0), value, role);
}

// A row is a position in the list, an id the key that the other tables refer to. Removing or
// moving stations changes which id a row has, so an id must be asked for again after each reload.
int TStationSettingsModel::idOfRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    return QSqlTableModel::data(index(row, ColId)).toInt();
}

// Makes a row current by copying it. m_current does not follow later changes of the table by
// itself, so operations that move or remove rows have to bring it up to date.
void TStationSettingsModel::setCurrentStation(int row)
{
    getStationSettings(row, m_current);
    emit settingsChanged();
}

// Fills out from one row, the counterpart of insertStation(). For a row that does not exist the
// texts are empty, the numbers 0 and the flags false; the id is then 0 and not -1, so row has to
// be checked before the id is used.
void TStationSettingsModel::getStationSettings(int row, TStationSettings &out) const
{
    const QSqlRecord rec = record(row); // empty for a row that does not exist
    auto text = [&rec](Column c) { return rec.value(c).toString(); };
    auto integer = [&rec](Column c) { return rec.value(c).toInt(); };
    auto flag = [&rec](Column c) { return rec.value(c).toInt() != 0; };
    auto bytes = [&rec](Column c) {
        const QVariant v = rec.value(c);
        // Keeps NULL apart from an empty value: NULL gives a null array, an empty blob an empty
        // one.
        return v.isNull() ? QByteArray() : v.toByteArray();
    };
    out.id = integer(ColId);
    out.name = text(ColName);
    out.stationType = currentType(text(ColStationType));
    out.imageSource = text(ColImageSource);
    TConnectSettings &cs = out.connectSettings;
    cs.connectType = text(ColConnectType);
    cs.tcpipHost = text(ColTcpipHost);
    cs.tcpipPort = integer(ColTcpipPort);
    cs.redirStationName = text(ColRedirStationName);
    cs.redirUserName = text(ColRedirUserName);
    // A row that does not exist has no name to look a password up by, so the field is emptied and
    // nothing is left over from the record out held before.
    if (row < 0 || row >= rowCount()) {
        cs.redirPassword.clear();
    } else {
        // The fetch function holds copies of the name and the placeholder flag. It refers neither
        // to out nor to the row number, both of which may have changed by the time the password is
        // asked for.
        const QString name = out.name;
        const bool placeholder = row == 0;
        cs.redirPassword = TDeferredSecret::fetchedBy([name, placeholder] { return relayPassword(name, placeholder); });
    }
    cs.serialPort = text(ColSerialPort);
    cs.usbDevice = text(ColUsbDevice);
    out.getSetupOnConnect = flag(ColGetSetupOnConnect);
    out.getRecentDataOnConnect = flag(ColGetRecentDataOnConnect);
    out.notes = text(ColNotes);
    out.pics = splitPics(text(ColPics));
    out.setup = bytes(ColSetup);
    out.includeHeader = flag(ColIncludeHeader);
    out.includeEvents = flag(ColIncludeEvents);
    out.disableGraph = flag(ColDisableGraph);
    cs.phoneNumber = text(ColPhoneNumber);
    cs.useInitString = flag(ColUseInitString);
    cs.initString = text(ColInitString);
    cs.baudRate = integer(ColBaudRate);
    cs.parity = integer(ColParity);
    cs.dataBits = integer(ColDataBits);
    cs.stopBits = integer(ColStopBits);
    cs.hardwareFlow = flag(ColHardwareFlow);
    out.version = text(ColVersion);
    out.script = bytes(ColScript);
    cs.bleDevice = text(ColBleDevice);
    out.groupFormat = flag(ColGroupFormat);
    out.row = row;
}

// The one way a failed operation is reported: the text stays readable for the caller, goes to the
// log and is sent with errorOccurred. Operations clear the stored text when they start, so what is
// there belongs to the last of them.
void TStationSettingsModel::fail(const QString &text)
{
    m_lastErrorText = text;
    qCDebug(lcStationModel) << text;
    emit errorOccurred(text);
}

// --- Field setters ------------------------------------------------------------------------------------------

#define QM_SETTER(Name, Type, Field, Col)                               \
    void TStationSettingsModel::Name(Type value)                        \
    {                                                                   \
        if (m_current.Field == value)                                   \
            return;                                                     \
        m_current.Field = value;                                        \
        setRoleValue(m_current.row, roleOf(Col), value);                  \
    }

// Each setter generated here returns early for an equal value, so no write and no signal follow.
// Otherwise m_current changes first, then the cell, and settingsChanged comes from setData(). A
// record with row -1 is changed in memory only. The field and the column are given separately and
// nothing checks that they belong together.
QM_SETTER(setImageSource, const QString &, imageSource, ColImageSource)
QM_SETTER(setConnectType, const QString &, connectSettings.connectType, ColConnectType)
QM_SETTER(setTcpipHost, const QString &, connectSettings.tcpipHost, ColTcpipHost)
QM_SETTER(setTcpipPort, int, connectSettings.tcpipPort, ColTcpipPort)
QM_SETTER(setRedirStationName, const QString &, connectSettings.redirStationName, ColRedirStationName)
QM_SETTER(setRedirUserName, const QString &, connectSettings.redirUserName, ColRedirUserName)
QM_SETTER(setSerialPort, const QString &, connectSettings.serialPort, ColSerialPort)
QM_SETTER(setGetSetupOnConnect, bool, getSetupOnConnect, ColGetSetupOnConnect)
QM_SETTER(setGetRecentDataOnConnect, bool, getRecentDataOnConnect, ColGetRecentDataOnConnect)
QM_SETTER(setNotes, const QString &, notes, ColNotes)
QM_SETTER(setUsbDevice, const QString &, connectSettings.usbDevice, ColUsbDevice)
QM_SETTER(setIncludeHeader, bool, includeHeader, ColIncludeHeader)
QM_SETTER(setIncludeEvents, bool, includeEvents, ColIncludeEvents)
QM_SETTER(setPhoneNumber, const QString &, connectSettings.phoneNumber, ColPhoneNumber)
QM_SETTER(setInitString, const QString &, connectSettings.initString, ColInitString)
QM_SETTER(setBaudRate, int, connectSettings.baudRate, ColBaudRate)
QM_SETTER(setParity, int, connectSettings.parity, ColParity)
QM_SETTER(setDataBits, int, connectSettings.dataBits, ColDataBits)
QM_SETTER(setStopBits, int, connectSettings.stopBits, ColStopBits)
QM_SETTER(setHardwareFlow, bool, connectSettings.hardwareFlow, ColHardwareFlow)
QM_SETTER(setVersion, const QString &, version, ColVersion)
QM_SETTER(setBleDevice, const QString &, connectSettings.bleDevice, ColBleDevice)
QM_SETTER(setGroupFormat, bool, groupFormat, ColGroupFormat)

#undef QM_SETTER

void TStationSettingsModel::setName(const QString &name)
{
    // The placeholder row is named by the program (in the user's language), never by the user. Any other
    // station may be renamed, also one that came with a name like the placeholder's.
    if (m_current.name == name || m_current.row == 0)
        return;
    // The old name is needed after the change, because the password entry is stored under it.
    const QString previous = m_current.name;
    m_current.name = name;
    // Asking for the password here can still find the old entry: its fetch function holds the name
    // the record was loaded with. If the row was not written, the entries in the store stay as
    // they are.
    if (setRoleValue(m_current.row, roleOf(ColName), name) && !m_current.connectSettings.redirPassword.isEmpty()) {
        // The password entry follows the name it is kept under.
        setRelayPassword(name, m_current.connectSettings.redirPassword);
        // Another row may carry the old name, for instance after an import. The entry is then
        // still in use and stays.
        if (findStation(previous) < 0)
            setRelayPassword(previous, QString());
    }
}

void TStationSettingsModel::setStationType(const QString &type)
{
    // A plain field write: device pages and the setup store name the type a station reports. Only the
    // user's type change (changeStationType) drops the stored setup, pending changes and metadata.
    if (m_current.stationType == type)
        return;
    m_current.stationType = type;
    setRoleValue(m_current.row, roleOf(ColStationType), type);
}

// The user's change of type. The new type, its default image and an empty setup are written in the
// same transaction that deletes the station's pending changes and metadata. m_current and the
// files change only after the commit, so after a failure the record, the rows and the pictures are
// as before. An unchanged type returns true and keeps everything.
bool TStationSettingsModel::changeStationType(const QString &type)
{
    m_lastErrorText.clear();
    if (m_current.stationType == type)
        return true;
    const QString image = defaultImageSource(type);
    const int id = m_current.id;
    // The id is compared as well as the row, since a row number alone could point at another
    // station after the list has changed.
    if (m_current.row < 0 || id != idOfRow(m_current.row)) {
        // A record that is no row of the table: nothing stored to drop.
        m_current.stationType = type;
        m_current.imageSource = image;
        m_current.setup = QByteArray();
        emit settingsChanged();
        return true;
    }
    // The old custom picture and the metadata's pictures go only once the rows are gone for good.
    QStringList files = TSensorMetaData::customFilesOfStation(id);
    // Gathered before the update: afterwards neither the old image name nor the metadata rows
    // could tell which files to delete.
    if (TAssetFiles::isCustom(m_current.imageSource))
        files << m_current.imageSource;

    QSqlDatabase db = database();
    TDbTransaction unit(db);
    QSqlQuery q(db);
    bool ok = unit.isActive()
        && q.prepare(QStringLiteral("UPDATE Stations SET stationType = :type, imageSource = :image, setup = :setup "
                                    "WHERE id = :id"));
    if (ok) {
        q.bindValue(QStringLiteral(":type"), storedType(type));
        q.bindValue(QStringLiteral(":image"), image);
        q.bindValue(QStringLiteral(":setup"), QByteArray(""));
        q.bindValue(QStringLiteral(":id"), id);
        // An UPDATE that matches no row is no SQL error, so the count is checked; otherwise a
        // station that is gone would be reported as changed.
        ok = q.exec() && q.numRowsAffected() == 1;
    }
    QString error = q.lastError().text();
    if (ok && !deleteStationRows(db, id, &error))
        ok = false;
    // One path for a failed statement and a failed commit. The list is read again so that it shows
    // what the database really holds.
    if (!ok || !unit.commit()) {
        unit.rollback();
        fail(tr("The station type could not be changed: %1").arg(error.isEmpty() ? db.lastError().text() : error));
        select();
        emit settingsChanged();
        return false;
    }
    m_current.stationType = type;
    m_current.imageSource = image;
    m_current.setup = QByteArray();
    // The UPDATE went past the model, so its rows are out of date until this reload. The id has
    // not changed, and m_current.row stays valid.
    select();
    for (const QString &file : qAsConst(files))
        TAssetFiles::deleteIfCustom(file);
    emit settingsChanged();
    return true;
}

// Writes no cell of the table, so settingsChanged has to be emitted here and does not come from
// setData() as it does for the other setters.
void TStationSettingsModel::setRedirPassword(const QString &password)
{
    if (m_current.connectSettings.redirPassword == password)
        return;
    m_current.connectSettings.redirPassword = password;
    // Only a stored station has an entry; the column itself stays empty. The user goes on (a station-name
    // fetch, say) while the keyring stores it: a keyring that does not answer holds nothing up.
    if (m_current.row >= 0 && m_current.id == idOfRow(m_current.row))
        TCredentialStore::instance()->writeInBackground(passwordKey(m_current.name, m_current.row == 0), password);
    emit settingsChanged();
}

void TStationSettingsModel::setPics(const QStringList &pics)
{
    if (m_current.pics == pics)
        return;
    m_current.pics = pics;
    setRoleValue(m_current.row, roleOf(ColPics), joinPics(pics));
}

// Makes no comparison as setPics() does: the whole list is written again even when it came out the
// same.
void TStationSettingsModel::addPic(const QString &name)
{
    m_current.addPic(name);
    setRoleValue(m_current.row, roleOf(ColPics), joinPics(m_current.pics));
}

void TStationSettingsModel::removePic(const QString &name)
{
    m_current.removePic(name);
    setRoleValue(m_current.row, roleOf(ColPics), joinPics(m_current.pics));
}

// The result tells whether the setup reached the table. For a record without a row it is false,
// although m_current already holds the new value. There is no early return for equal data, so each
// call writes.
bool TStationSettingsModel::setSetup(const QByteArray &setup)
{
    m_current.setup = setup;
    return setRoleValue(m_current.row, roleOf(ColSetup), setup.isNull() ? QByteArray("") : setup);
}

// Works as setSetup() does, with false when the script is held in m_current but was not stored.
bool TStationSettingsModel::setScript(const QByteArray &script)
{
    m_current.script = script;
    return setRoleValue(m_current.row, roleOf(ColScript), script.isNull() ? QByteArray("") : script);
}

// --- Properties ---------------------------------------------------------------------------------------------

bool TStationSettingsModel::isNew() const
{
    // Goes by position or by name: a stored station further down that still carries a default name
    // counts as new too.
    return m_current.row == 0 || TStationSettings::isDefaultName(m_current.name);
}

bool TStationSettingsModel::isKyrexFamily() const
{
    return isKyrex() || isGprsVane() || isCdmaVane() || isIridiumVane() || isHspaVane();
}

// Only these two connect types count as remote; Serial, USB and BLE give false.
bool TStationSettingsModel::isRemote() const
{
    const QString &t = m_current.connectSettings.connectType;
    return t == TConnectSettings::TCPIP || t == TConnectSettings::Rirovazide;
}

// One station type has a fixed choice: BLE, and Serial as well outside mobile platforms. For the
// others the full list is filtered and keeps its order: BLE is left out, and USB stays only for
// the two families tested below.
QStringList TStationSettingsModel::allowedConnectTypes() const
{
    QStringList out;
    const bool mobile = TStationSettings::isMobilePlatform();
    const QString &type = m_current.stationType;
    if (type == QLatin1String("Plovex lumeDax 1000")) {
        out << TConnectSettings::BLE;
        if (!mobile)
            out << TConnectSettings::Serial;
        return out;
    }
    const bool usb = isQuavonFamily() || isKyrex2Family();
    for (const QString &t : TConnectSettings::connectTypes()) {
        if (t == TConnectSettings::BLE || (t == TConnectSettings::USB && !usb))
            continue;
        out << t;
    }
    return out;
}

// Adjusts the Bluetooth device of the placeholder to the result of a scan. If its stored device is
// among those found, nothing changes; otherwise the first one found takes its place, or an empty
// text when none was. With "A" stored, a scan that finds "B" and "C" stores "B".
void TStationSettingsModel::keepScannedBleDevice(const QStringList &found)
{
    if (found.contains(roleValue(0, roleOf(ColBleDevice)).toString()))
        return;
    const QString device = found.isEmpty() ? QString(QLatin1String("")) : found.first();
    // The placeholder, when it is the station shown, follows its row: Connect must use the device the list
    // offers, not one the scan no longer found and the row no longer holds.
    if (m_current.row == 0)
        m_current.connectSettings.bleDevice = device;
    setRoleValue(0, roleOf(ColBleDevice), device);
    select();
}

QString TStationSettingsModel::defaultStationName(const QString &type)
{
    return TStationSettings::defaultNameForType(type);
}

QString TStationSettingsModel::defaultImageSource(const QString &type)
{
    return TStationSettings::defaultImageForType(type);
}

// --- List operations ----------------------------------------------------------------------------------------

void TStationSettingsModel::addStation()
{
    TStationSettings s;
    s.stationType = QStringLiteral("GPRSVane");
    s.name = defaultStationName(s.stationType);
    addStation(s);
}

// Makes s the current record and inserts it. It has no result: a failed insert is only logged by
// insertStation(), and the list is read again either way.
void TStationSettingsModel::addStation(const TStationSettings &s)
{
    m_current = s;
    const int id = insertStation(s);
    // A password entry is written only for a station that is really in the table, so a failed
    // insert leaves none behind. An empty password is not passed on, which spares a call to the
    // keyring.
    if (id >= 0 && !s.connectSettings.redirPassword.isEmpty())
        setRelayPassword(s.name, s.connectSettings.redirPassword);
    select();
}

// Removes a station with its pending changes and metadata in one transaction, then its files and
// password, and finally puts m_current on a valid row. A refused index returns false with an empty
// error text; a database failure leaves everything in place and sets the text.
bool TStationSettingsModel::removeStation(int idx)
{
    m_lastErrorText.clear();
    // Row 0 is the "New Station" placeholder: no caller may remove it.
    if (idx <= 0 || idx >= rowCount())
        return false;
    TStationSettings victim;
    getStationSettings(idx, victim);
    const int id = victim.id;
    // The names are collected while the station and its metadata rows still exist, as they are the
    // only record of which files belong to it.
    QStringList files = customFilesOf(victim);
    files += TSensorMetaData::customFilesOfStation(id);

    QSqlDatabase db = database();
    TDbTransaction unit(db);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM Stations WHERE id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    // Anything but exactly one deleted row counts as a failure, so that no files are deleted for a
    // station that was not there.
    bool ok = unit.isActive() && q.exec() && q.numRowsAffected() == 1;
    QString error = q.lastError().text();
    if (ok)
        ok = deleteStationRows(db, id, &error);
    if (!ok || !unit.commit()) {
        unit.rollback();
        fail(tr("The station could not be removed: %1").arg(error));
        select();
        return false;
    }
    // Files and the password go only once the rows are gone for good.
    for (const QString &file : qAsConst(files))
        TAssetFiles::deleteIfCustom(file);
    select();
    // Asked after the reload, so the removed station no longer counts. If another station has the
    // same name, it shares the entry and the password stays.
    if (findStation(victim.name) < 0)
        setRelayPassword(victim.name, QString());
    // The current record never stays on a removed station: its row now belongs to the station below, and
    // the next edit would land there. The station that took the removed one's place becomes current.
    if (rowCount() == 0) {
        m_current = TStationSettings();
        m_current.row = -1;
        m_current.id = -1;
    } else if (m_current.id == id) {
        // With rows 0 to 3, removing row 1 makes the former row 2 current, which is now row 1.
        // Removing row 3 gives qMin(3, 2) = 2, the station above, because there is none below.
        getStationSettings(qMin(idx, rowCount() - 1), m_current);
    } else {
        // Stations below the removed one have moved up, so the current record's row is looked up
        // again by its id. A record that was never stored gets -1.
        m_current.row = rowOfId(m_current.id);
    }
    emit settingsChanged();
    return true;
}

// Searches the rows as last loaded, so it has to come after select() when ids have changed. An
// unknown id gives -1.
int TStationSettingsModel::rowOfId(int id) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (idOfRow(row) == id)
            return row;
    }
    return -1;
}

// Gives the first row with exactly this name, upper and lower case being different, or -1. The
// placeholder in row 0 is searched too.
int TStationSettingsModel::findStation(const QString &name) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (QSqlTableModel::data(index(row, ColName)).toString() == name)
            return row;
    }
    return -1;
}

// Default names count as taken even when no row has them. The current station's own name does not,
// so that it can be saved again under the same name.
bool TStationSettingsModel::isNameTaken(const QString &name) const
{
    if (TStationSettings::isDefaultName(name))
        return true;
    const int row = findStation(name);
    return row >= 0 && row != m_current.row;
}

QString TStationSettingsModel::getName(int idx) const
{
    if (idx < 0 || idx >= rowCount())
        return QString(QLatin1String(""));
    return QSqlTableModel::data(index(idx, ColName)).toString();
}

int TStationSettingsModel::getCount() const
{
    return rowCount();
}

// Gives the station with id from[i] the id to[i], in the stations, the pending changes and the
// metadata, all in one transaction. to must hold the same ids as from in another order: an id from
// outside could collide with a station that is not part of the exchange. On failure nothing is
// changed.
bool TStationSettingsModel::permuteIds(const QVector<int> &from, const QVector<int> &to)
{
    // Counts the updates of the last call: three tables, two passes and one per station, so an
    // exchange of two stations takes 12.
    m_statementCount = 0;
    QSqlDatabase db = database();

    TDbTransaction unit(db);
    QSqlQuery q(db);
    static const char *const tables[] = {"Stations", "Changes", "KyrexMeasurementMetaData"};
    static const char *const idColumns[] = {"id", "station_id", "station_id"};
    bool ok = unit.isActive();
    for (int t = 0; ok && t < 3; ++t) {
        // The same statement serves all three tables, with only the table and the id column
        // replaced. It is prepared once for each table and run with new values.
        const QString sql = QStringLiteral("UPDATE %1 SET %2 = :new WHERE %2 = :old")
                                .arg(QLatin1String(tables[t]), QLatin1String(idColumns[t]));
        ok = q.prepare(sql);
        // First every id to its own parking id (below every valid id), then to its new id, so no step
        // can meet a row that already holds the target id.
        for (int pass = 0; ok && pass < 2; ++pass) {
            for (int i = 0; ok && i < from.size(); ++i) {
                // To exchange ids 3 and 5, the first pass turns 3 into kExchangeId and 5 into
                // kExchangeId + 1; the second turns these into 5 and 3. Going from 3 to 5 directly
                // would break the primary key in Stations, and in the other two tables would mix
                // the rows of both stations for good.
                q.bindValue(QStringLiteral(":old"), pass == 0 ? from.at(i) : kExchangeId + i);
                q.bindValue(QStringLiteral(":new"), pass == 0 ? kExchangeId + i : to.at(i));
                ok = q.exec();
                ++m_statementCount;
            }
        }
    }
    if (!ok || !unit.commit()) {
        const QString error = q.lastError().text();
        unit.rollback();
        fail(tr("The stations could not be reordered: %1").arg(error));
        select();
        return false;
    }
    // The current record follows its station to the new id.
    const int at = from.indexOf(m_current.id);
    select();
    // A current station that was not part of the exchange keeps its row, because the set of ids,
    // and with it the position of each other station, is the same as before.
    if (at >= 0 && m_current.row >= 0) {
        m_current.id = to.at(at);
        m_current.row = rowOfId(m_current.id);
    }
    return true;
}

// Exchanges two places by exchanging the ids, since the order of the list follows them. Rows that
// do not exist, equal rows and row 0 are ignored without an error text.
void TStationSettingsModel::swapStations(int idx1, int idx2)
{
    m_lastErrorText.clear();
    const int a = idOfRow(idx1);
    const int b = idOfRow(idx2);
    // Row 0 is the "New Station" placeholder: it keeps the lowest id and its place.
    if (a < 0 || b < 0 || idx1 == idx2 || idx1 == 0 || idx2 == 0)
        return;
    permuteIds({a, b}, {b, a});
}

void TStationSettingsModel::shiftStations(int idx1, int idx2)
{
    m_lastErrorText.clear();
    if (idx1 == idx2 || idx1 <= 0 || idx2 <= 0 || idOfRow(idx1) < 0 || idOfRow(idx2) < 0)
        return;
    // The same outcome as exchanging neighbours one by one: the moved station takes the id of row idx2,
    // every station between moves one place toward idx1.
    const int step = idx1 < idx2 ? 1 : -1;
    // With ids 2, 5, 7 and 9 in rows 1 to 4, moving row 1 to row 4 gives from = 2, 5, 7, 9 and to
    // = 9, 2, 5, 7: the moved station gets 9 and the others each take the id before theirs. Moving
    // row 4 to row 1 walks upward: from = 9, 7, 5, 2 and to = 2, 9, 7, 5.
    QVector<int> from;
    QVector<int> to;
    // The loop ends one step past idx2, so that both ends are included in either direction.
    for (int row = idx1; row != idx2 + step; row += step)
        from << idOfRow(row);
    to << from.last();
    for (int i = 1; i < from.size(); ++i)
        to << from.at(i - 1);
    permuteIds(from, to);
}

// Stores the current record under name and makes that station current. There are three cases: its
// own name, where the row already holds the record; a new name, which adds a row; and the name of
// another station, which is overwritten but keeps its id and so its place. Picture files are
// copied before the transaction: after a failure the new copies are deleted, after success the
// files of the overwritten station.
void TStationSettingsModel::saveStationAs(const QString &name)
{
    m_lastErrorText.clear();
    const int r0 = m_current.row;
    const int i0 = m_current.id;
    const int n = findStation(name);
    std::unique_ptr<QSettings> settings(TAppSettings::settings());

    // Row and id must both fit; a record whose row number is out of date goes through the full
    // save below.
    if (n >= 0 && n == r0 && idOfRow(n) == i0) {
        // Saving a station under its own name: its row already holds the record; its metadata and pending
        // changes stay where they are.
        if ((isPexarFamily() || is3740Family()) && m_current.includeHeader)
            setIncludeHeader(false);
        emit settingsChanged();
        settings->setValue(QStringLiteral("Connect/StationName"), name);
        return;
    }

    // Built as a separate record, so m_current is unchanged if the save fails. With id -1 the
    // insert for a new name lets SQLite choose the id.
    TStationSettings q = TStationSettings();
    q.row = -1;
    q.id = -1;
    q.name = name;
    q.stationType = m_current.stationType;
    q.imageSource = m_current.imageSource;
    q.connectSettings = m_current.connectSettings;
    q.getSetupOnConnect = m_current.getSetupOnConnect;
    q.getRecentDataOnConnect = m_current.getRecentDataOnConnect;
    q.notes = m_current.notes;
    q.pics = m_current.pics;
    q.setup = m_current.setup;
    const bool pexarLike = isPexarFamily() || is3740Family();
    q.includeHeader = pexarLike ? false : m_current.includeHeader;
    q.includeEvents = m_current.includeEvents;
    q.groupFormat = m_current.groupFormat;
    q.disableGraph = m_current.disableGraph;
    q.version = m_current.version;
    q.script = m_current.script;

    // The saved station gets files of its own, so that no two stations share a picture file.
    QStringList newFiles;
    if (TAssetFiles::isCustom(q.imageSource)) {
        q.imageSource = TAssetFiles::copy(q.imageSource);
        // An empty name means that the copy failed. The station then gets the default image of its
        // type instead of sharing the file of the first station.
        if (q.imageSource.isEmpty())
            q.imageSource = defaultImageSource(q.stationType);
        else
            newFiles << q.imageSource;
    }
    QStringList pics;
    for (const QString &pic : qAsConst(q.pics)) {
        const QString copy = TAssetFiles::isCustom(pic) ? TAssetFiles::copy(pic) : pic;
        // A picture that could not be copied is left out of the saved station's list; the save
        // itself goes on.
        if (!copy.isEmpty())
            pics << copy;
        if (TAssetFiles::isCustom(copy))
            newFiles << copy;
    }
    q.pics = pics;

    QStringList oldFiles;
    QSqlDatabase db = database();
    TDbTransaction unit(db);
    bool ok = unit.isActive();
    int i1 = -1;
    if (ok && n < 0) {
        i1 = insertStation(q);
        ok = i1 >= 0;
    } else if (ok) {
        TStationSettings target;
        getStationSettings(n, target);
        // Overwriting keeps the target's id, so the station stays at its place in the list.
        i1 = target.id;
        // Collected before the rows are deleted. The files themselves go only after the commit.
        oldFiles = customFilesOf(target) + TSensorMetaData::customFilesOfStation(i1);
        q.id = i1;
        QSqlQuery del(db);
        del.prepare(QStringLiteral("DELETE FROM Stations WHERE id = :id"));
        del.bindValue(QStringLiteral(":id"), i1);
        // Replaces the row by deleting it and inserting the new record under the same id, which
        // insertStation() returns on success.
        ok = del.exec() && insertStation(q) == i1;
        if (ok) {
            // The overwritten station's pending changes and metadata have to go before those of
            // the source are brought in under the same id, or both sets would be mixed.
            TChangeList::removeStation(i1);
            QSqlQuery meta(db);
            meta.prepare(QStringLiteral("DELETE FROM KyrexMeasurementMetaData WHERE station_id = :id"));
            meta.bindValue(QStringLiteral(":id"), i1);
            ok = meta.exec();
        }
    }
    // A record that was never stored has id -1 and neither metadata nor pending changes to bring
    // along.
    if (ok && i0 >= 0) {
        if (r0 != 0) {
            // Saving a stored station under another name leaves both in use, so its metadata and
            // pending changes are copied.
            ok = TSensorMetaData::copyStation(i0, i1);
            if (ok)
                newFiles += TSensorMetaData::customFilesOfStation(i1); // the copies made for the saved station
            ok = ok && TChangeList::copyStation(i0, i1);
        } else {
            // Saving from the placeholder turns its data into the new station's: the rows move,
            // and the placeholder is free of them for the next station.
            ok = TSensorMetaData::moveStation(i0, i1) && TChangeList::moveStation(i0, i1);
        }
    }
    // newFiles holds just the copies made during this call, so deleting them leaves the files of
    // the source station alone.
    if (!ok || !unit.commit()) {
        const QString error = db.lastError().text();
        unit.rollback();
        for (const QString &file : qAsConst(newFiles))
            TAssetFiles::deleteIfCustom(file);
        fail(tr("The station could not be saved: %1").arg(error));
        select();
        return;
    }
    for (const QString &file : qAsConst(oldFiles))
        TAssetFiles::deleteIfCustom(file);
    // Runs after the commit, since the credential store takes no part in the transaction. An empty
    // password removes an entry that an overwritten station had under this name.
    setRelayPassword(name, q.connectSettings.redirPassword);
    select();
    // The record is read back by name because both its row and its id may be new.
    getStationSettings(findStation(name), m_current);
    emit settingsChanged();
    settings->setValue(QStringLiteral("Connect/StationName"), name);
}

// Makes sure that row 0 is the placeholder: an existing first row gets the name in the current
// language, an empty table gets a new row. It has to run after the table has been loaded, as
// rowCount() decides between the two.
void TStationSettingsModel::initializeTable()
{
    if (rowCount() > 0) {
        setRoleValue(0, roleOf(ColName), newStationName());
    } else {
        TStationSettings s;
        s.name = newStationName();
        // The placeholder of a fresh table starts without a relay password: copying the defaults' one would
        // ask the keyring at start-up, and a keyring that never answers would hold the start up.
        s.connectSettings.redirPassword.clear();
        addStation(s);
    }
    select();
}

void TStationSettingsModel::removeAllButFirst()
{
    // Goes from the bottom up, so that each removal leaves the rows still to come at their places.
    // Every station is removed in a transaction of its own; one that fails stays, and the loop
    // goes on.
    for (int row = rowCount() - 1; row >= 1; --row)
        removeStation(row);
    select();
}

// Adds the stations of an array to those already there. Elements that are no object or that
// stationFromJson() refuses are skipped, and a record whose id is already in use fails in the
// insert; neither stops the rest, and the caller gets no count.
void TStationSettingsModel::importStations(const QJsonArray &array)
{
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            continue;
        TStationSettings s;
        if (stationFromJson(element.toObject(), &s))
            addStation(s);
    }
}

// Hands a value to the setter that belongs to a column name. True means only that the name is one
// of those listed here, not that the value was written; an unknown name gives false and changes
// nothing.
bool TStationSettingsModel::setModemField(const QString &field, const QVariant &value)
{
    if (field == QLatin1String("phoneNumber"))
        setPhoneNumber(value.toString());
    else if (field == QLatin1String("initString"))
        setInitString(value.toString());
    else if (field == QLatin1String("baudRate"))
        setBaudRate(value.toInt());
    else if (field == QLatin1String("parity"))
        setParity(value.toInt());
    else if (field == QLatin1String("dataBits"))
        setDataBits(value.toInt());
    else if (field == QLatin1String("stopBits"))
        setStopBits(value.toInt());
    else if (field == QLatin1String("hardwareFlow"))
        setHardwareFlow(value.toBool());
    else
        return false;
    return true;
}
