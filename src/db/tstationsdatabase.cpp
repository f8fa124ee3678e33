/*
 * Opens and upgrades the stations database on the "Stations" connection, and carries its contents
 * to and from a compressed stations file. Opening probes the file, copies it aside if tables will
 * go, upgrades it in one transaction and falls back to read only if that fails. Export turns the
 * tables and the picture files into one JSON document behind a length header; import runs the
 * other way through decodeStationsFile(), checkImport() and importPlan(). Database and pictures
 * folder are replaced together or not at all. Failing steps leave their text in m_lastErrorText
 * for the caller to show.
 */
#include "tstationsdatabase.h"

#include "apphelpers.h"

#include "tfolders.h"
#include "tassetfiles.h"
#include "tchangelist.h"
#include "tcredentialstore.h"
#include "tdbtransaction.h"
#include "tsensormetadata.h"
#include "tstationsfilelimits.h"
#include "dbjson.h"
#include "tstationsettingsmodel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtEndian>

#include <limits>

#include <zlib.h>

Q_LOGGING_CATEGORY(lcStationsDb, "quillmar.db")

namespace {

const QString kConnection = QStringLiteral("Stations");

QSqlDatabase db()
{
    // Looks the connection up by name on each call and opens it if it is closed, so no handle is
    // kept that could outlive a reopening.
    return QSqlDatabase::database(kConnection);
}

QString invalidFileText()
{
    // The context is spelled out because a free function has no tr() of its own.
    return QCoreApplication::translate("TStationsDatabase", "The file does not appear to be a valid stations database file");
}

} // namespace

TStationsDatabase::TStationsDatabase(QObject *parent)
    : QObject(parent)
{
}

TStationsDatabase::~TStationsDatabase() = default;

// Keeps the text for the user and logs the same text. Callers return their own failure value
// afterwards.
void TStationsDatabase::fail(const QString &text)
{
    m_lastErrorText = text;
    qCDebug(lcStationsDb).noquote() << text;
}

QString TStationsDatabase::databasePath()
{
    return QDir(TFolders::offlineStoragePath()).absolutePath() + QStringLiteral("/Stations.sqlite");
}

// Static, so the message can be fetched without the object that opened the database.
QString TStationsDatabase::s_startupProblem;

QString TStationsDatabase::takeStartupProblem()
{
    QString text;
    // The swap empties the stored text, so a problem is handed out once and a second call gets an
    // empty string.
    text.swap(s_startupProblem);
    return text;
}

bool TStationsDatabase::openStationsDatabase()
{
    m_lastErrorText.clear();
    s_startupProblem.clear();
    // SQLite creates a database file but not the folder around it.
    QDir().mkpath(TFolders::offlineStoragePath());
    QSqlDatabase d = QSqlDatabase::contains(kConnection)
        ? QSqlDatabase::database(kConnection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    // Options and file name take effect only when a connection opens. A reused connection may
    // still carry the read-only option from an earlier failed upgrade, so it is closed and its
    // options are cleared first.
    d.close();
    d.setConnectOptions(QString());
    d.setDatabaseName(databasePath());
    if (!d.open()) {
        qCDebug(lcStationsDb) << "Database failed to open!" << d.lastError();
        m_lastErrorText = tr("The stations database could not be opened: %1").arg(d.lastError().text());
        s_startupProblem = m_lastErrorText;
        return false;
    }
    // False from here on does not mean that there is no connection: the file is reopened for
    // reading, and s_startupProblem says so.
    if (upgradeStationsDatabase())
        return true;
    // Nothing may be written into a file this program could not read or bring up to date: for the rest of
    // the run the stations are read only, and the user is told at start.
    d.close();
    // The lock is put into SQLite itself, so every later write on this connection fails, whichever
    // class attempts it.
    d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    d.open();
    s_startupProblem = m_lastErrorText + QStringLiteral("\n\n")
        + tr("The stations are shown as far as they can be read. Changes to them cannot be saved in this run.");
    return false;
}

bool TStationsDatabase::copyAside(int version)
{
    // Version 3 gives the base name "Stations-before-upgrade-from-v3"; uniqueFilePath() builds the
    // full path from it. This runs before the upgrade's transaction begins, so the copy shows the
    // file as it was found.
    QString base = QStringLiteral("Stations-before-upgrade-from-v%1").arg(version);
    const QString path = uniqueFilePath(QFileInfo(databasePath()).absolutePath(), base, QStringLiteral(".sqlite"));
    if (path.isEmpty() || !QFile::copy(databasePath(), path)) {
        qCDebug(lcStationsDb) << "Copying the stations database aside failed:" << path;
        return false;
    }
    qCDebug(lcStationsDb) << "Stations database copied to" << path << "before its upgrade";
    return true;
}

bool TStationsDatabase::upgradeStationsDatabase()
{
    {
        // A file that is no database (or no longer one) is left exactly as it is.
        QSqlQuery probe(db());
        // Opening proves little, as SQLite reads the file only with the first statement. Counting
        // the schema table forces that read: a real but empty database answers 0, a foreign file
        // fails. The enclosing block ends the query before the upgrade starts.
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !probe.next()) {
            qCDebug(lcStationsDb) << "Stations database cannot be read:" << probe.lastError();
            fail(tr("The stations database cannot be read (%1). The file was left as it is.")
                     .arg(probe.lastError().databaseText()));
            return false;
        }
    }
    // A newly created file reports 0 and so passes through the same upgrade steps as an old one.
    const int v = schemaVersion();
    // Steps that drop a table (the stations of an early test layout, tables of older versions) go only with
    // a copy of the file beside it.
    const QStringList tables = db().tables(QSql::Tables);
    // Either leftover table is enough to ask for the copy, whatever the stored version says.
    const bool drops = TStationSettingsModel::upgradeDropsTable(v) || tables.contains(QStringLiteral("StationSensors"))
        || tables.contains(QStringLiteral("KyrexChanges"));
    if (drops && !copyAside(v)) {
        fail(tr("The stations database needs an upgrade that removes old tables, and no copy of it could be made "
                "first. Nothing was changed."));
        return false;
    }
    bool ok = true;
    {
        // One unit: a failed step or version write leaves the file exactly as it was, so the next start
        // repeats the upgrade from the same version instead of mistaking a new table for an old one.
        TDbTransaction unit(db());
        // If the transaction could not be started, no step runs, since it could not be taken back.
        ok = unit.isActive();
        if (ok) {
            TChangeList::createTable();
            ok = TStationSettingsModel::upgradeTable(v);
            TSensorMetaData::createTable();
        }
        qCDebug(lcStationsDb) << "Current stations database schema user version:" << v;
        // The version is only ever raised; a file with a higher number keeps it. SQLite writes
        // user_version inside the transaction, so a rollback takes the number back along with the
        // tables.
        if (ok && v < kSchemaVersion)
            ok = setSchemaVersion(kSchemaVersion);
        if (ok)
            ok = unit.commit();
        else
            unit.rollback();
    }
    if (!ok) {
        fail(tr("The stations database could not be brought up to date. Nothing was changed."));
        return false;
    }
    if (v < kSchemaVersion)
        qCDebug(lcStationsDb) << "New stations database schema user version:" << schemaVersion();
    // Comes after the commit because the credential store takes no part in the transaction and
    // could not be rolled back. Its outcome does not change the result of the upgrade.
    moveRelayPasswordsToCredentialStore();
    return true;
}

void TStationsDatabase::moveRelayPasswordsToCredentialStore()
{
    // Older tables kept the relay password in clear: move it to the credential store, then empty the column.
    QSqlQuery q(db());
    // The fourth column tells whether the row has the lowest id, that is, whether it is the
    // placeholder; setRelayPassword() receives that as its third argument. Rows already emptied do
    // not match, so repeating this at each start costs little.
    if (!q.exec(QStringLiteral("SELECT id, name, redirPassword, id = (SELECT MIN(id) FROM Stations) FROM Stations "
                               "WHERE redirPassword IS NOT NULL AND redirPassword <> ''")))
        return;
    QList<int> moved;
    while (q.next()) {
        // Only rows whose password was accepted are remembered. The others keep theirs in the
        // column, and the next start tries again.
        if (TStationSettingsModel::setRelayPassword(q.value(1).toString(), q.value(2).toString(), q.value(3).toBool()))
            moved << q.value(0).toInt();
    }
    // Ends the read before the same table is written to. Storing comes before clearing, so a stop
    // in between leaves a password in both places rather than in neither.
    q.finish();
    for (int id : qAsConst(moved)) {
        QSqlQuery clear(db());
        clear.prepare(QStringLiteral("UPDATE Stations SET redirPassword = '' WHERE id = :id"));
        clear.bindValue(QStringLiteral(":id"), id);
        clear.exec();
    }
    if (!moved.isEmpty())
        qCDebug(lcStationsDb) << "Moved" << moved.size() << "relay passwords to the credential store";
}

// When the version cannot be read the current one is returned, so the file is not treated as an
// old one to be upgraded.
int TStationsDatabase::schemaVersion() const
{
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("PRAGMA user_version")) || !q.exec() || !q.next()) {
        qCDebug(lcStationsDb) << "Stations database get schema sql error: " << q.lastError();
        return kSchemaVersion;
    }
    return q.value(0).toInt();
}

bool TStationsDatabase::setSchemaVersion(int version)
{
    QSqlQuery q(db());
    if (!q.prepare(QStringLiteral("PRAGMA user_version=") + QString::number(version))) {
        qCDebug(lcStationsDb) << "Stations database set schema sql prepare error: " << q.lastError();
        return false;
    }
    if (!q.exec()) {
        qCDebug(lcStationsDb) << "Stations database set schema sql exec error: " << q.lastError();
        return false;
    }
    return true;
}

void TStationsDatabase::closeStationsDatabase()
{
    // The false keeps Qt from opening a closed connection just to close it. The connection stays
    // registered, and openStationsDatabase() uses it again.
    QSqlDatabase d = QSqlDatabase::database(kConnection, false);
    d.close();
}

// --- Export ------------------------------------------------------------------------------------------------

QJsonArray TStationsDatabase::tableToJsonArray(const QString &table) const
{
    // An SQL error gives an empty array just as an empty table does; the difference is only in the
    // log.
    QJsonArray out;
    // Only the program's two table names reach the statement text.
    const bool stations = table.compare(QLatin1String("stations"), Qt::CaseInsensitive) == 0;
    if (!stations && table.compare(QLatin1String("kyrexmeasurementmetadata"), Qt::CaseInsensitive) != 0)
        return out;
    QSqlQuery q(db());
    // Rows are read once from first to last, so Qt need not keep the earlier ones in memory.
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT * FROM ") + table)) {
        qCDebug(lcStationsDb) << "TStationsDatabase::tableToJsonArray(), sql prepare error:" << q.lastError();
        return out;
    }
    if (!q.exec()) {
        qCDebug(lcStationsDb) << "TStationsDatabase::tableToJsonArray(), sql exec error:" << q.lastError();
        return out;
    }
    // The placeholder row (the lowest id) stays on this device. It is told by its place, not by its name: a
    // station that is called like the placeholder in some language is a station like any other.
    const qint64 placeholderId = stations ? this->placeholderId() : -1;
    const QSqlRecord rec = q.record();
    while (q.next()) {
        QJsonObject o;
        for (int c = 0; c < rec.count(); ++c) {
            const QVariant v = q.value(c);
            const QString name = rec.fieldName(c);
            if (v.isNull()) {
                // NULL is written as an empty text, so a reader of the file cannot tell the two
                // apart.
                o.insert(name, QString(QLatin1String("")));
                continue;
            }
            // The type is that of the value in this row. Integers are widened to 64 bits, and
            // binary data becomes Base64 because JSON has no type for it.
            switch (static_cast<int>(v.type())) {
            case QMetaType::QString:
                o.insert(name, v.toString());
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                o.insert(name, v.toLongLong());
                break;
            case QMetaType::QByteArray:
                o.insert(name, QString::fromLatin1(v.toByteArray().toBase64()));
                break;
            default:
                break; // floating point: left out
            }
        }
        // An empty table has the placeholder id -1. The password is overwritten after the column
        // loop, so it replaces whatever was read from the row.
        if (stations) {
            if (o.value(QLatin1String("id")).toVariant().toLongLong() == placeholderId)
                continue;
            // The relay password lives in the credential store; a value an older version left in the column
            // (kept there while no keyring takes it) never leaves the device.
            o.insert(QStringLiteral("redirPassword"), QString(QLatin1String("")));
        }
        out.append(o);
    }
    return out;
}

// Gives one object per file with the file name as its only key and the Base64 content as value,
// the shape importAssets() reads. Files that cannot be opened are left out, and all contents are
// held in memory together.
QJsonArray TStationsDatabase::assetsToJsonArray() const
{
    QJsonArray out;
    const QDir dir(TAssetFiles::directory());
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &info : files) {
        QFile f(info.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QJsonObject o;
        o.insert(info.fileName(), QString::fromLatin1(f.readAll().toBase64()));
        out.append(o);
    }
    return out;
}

// Builds the whole document in memory, with the four members that looksLikeStationsDocument() asks
// for. It applies no size limits; exportStationsFile() writes the same layout piece by piece and
// checks it.
QJsonDocument TStationsDatabase::exportDatabase() const
{
    QJsonObject content;
    content.insert(QStringLiteral("schema"), kSchemaVersion);
    content.insert(QStringLiteral("stations"), tableToJsonArray(QStringLiteral("stations")));
    content.insert(QStringLiteral("kyrexmeasurementmetadata"), tableToJsonArray(QStringLiteral("kyrexmeasurementmetadata")));
    content.insert(QStringLiteral("assets"), assetsToJsonArray());
    QJsonObject root;
    root.insert(QStringLiteral("stations-database"), content);
    return QJsonDocument(root);
}

// --- Stations file -------------------------------------------------------------------------------------------

QByteArray TStationsDatabase::encodeStationsFile(const QJsonDocument &document)
{
    // qCompress() puts the uncompressed length in front as 4 big-endian bytes, the same framing
    // that TFramedDeflate writes and decodeStationsFile() reads.
    return qCompress(document.toJson(QJsonDocument::Indented));
}

namespace {

// Compresses text given in pieces into Qt's compressed-array framing: 4-byte big-endian length, zlib stream.
class TFramedDeflate
{
public:
    TFramedDeflate()
    {
        m_ok = deflateInit(&m_zs, Z_DEFAULT_COMPRESSION) == Z_OK;
        // Keeps the first four bytes free for the length, which is known only in finish().
        m_out.resize(4);
    }
    // If deflateInit() failed, the structure is still zeroed and deflateEnd() merely returns an
    // error.
    ~TFramedDeflate() { deflateEnd(&m_zs); }

    // Without a flush zlib may hold text back, so the output grows in bursts and is complete only
    // after finish().
    void add(const QByteArray &text) { feed(text, Z_NO_FLUSH); }
    // The text's length so far (uncompressed).
    quint64 length() const { return m_length; }

    // The framed stream; empty when compression failed. The caller checks the length against the limits.
    QByteArray finish()
    {
        // Can be called once, as the buffer is moved out to the caller.
        feed(QByteArray(), Z_FINISH);
        if (!m_ok)
            return QByteArray();
        // Fills the four reserved bytes: a length of 300 becomes 00 00 01 2C. The field has 32
        // bits, so a longer text would be cut to its low part; that is why the caller checks the
        // length.
        qToBigEndian<quint32>(quint32(m_length), reinterpret_cast<uchar *>(m_out.data()));
        return std::move(m_out);
    }

private:
    void feed(const QByteArray &text, int flush)
    {
        // After one error all further input is ignored, so the caller can go on adding and needs
        // to test only the result of finish().
        if (!m_ok)
            return;
        m_length += quint64(text.size());
        m_zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.constData()));
        m_zs.avail_in = uInt(text.size());
        int rc = Z_OK;
        do {
            const int have = m_out.size();
            const int room = 256 * 1024;
            // Makes room for 256 KiB, lets zlib write into it, then trims the buffer to what was
            // really produced. The pointer is taken after the resize because resizing may move the
            // data.
            m_out.resize(have + room);
            m_zs.next_out = reinterpret_cast<Bytef *>(m_out.data() + have);
            m_zs.avail_out = uInt(room);
            rc = deflate(&m_zs, flush);
            m_out.resize(have + room - int(m_zs.avail_out));
            // Z_BUF_ERROR is not treated as a failure: it only says that there was nothing to do,
            // as after an empty piece or output that exactly filled the room.
            if (rc == Z_STREAM_ERROR) {
                m_ok = false;
                return;
            }
        } while (m_zs.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    }

    z_stream m_zs{};
    QByteArray m_out;
    quint64 m_length = 0;
    bool m_ok = false;
};

// A JSON string literal (quotes included) for a text.
QByteArray jsonString(const QString &text)
{
    // A JSON document needs an array or object around it, so the text goes into an array of one
    // and the brackets are cut off: ["a"] becomes "a" with its quotes. Qt does the escaping that
    // way.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

// Writes the stations file as a stream: each picture is read, encoded and compressed before the
// next one is touched, so only the compressed output adds up in memory. On failure it returns an
// empty array and leaves the reason in m_lastErrorText.
QByteArray TStationsDatabase::exportStationsFile()
{
    m_lastErrorText.clear();
    // The tables first: a file the import would refuse, or one that would lose a station on its way, is
    // never written.
    const QJsonArray stations = tableToJsonArray(QStringLiteral("stations"));
    const QJsonArray metadata = tableToJsonArray(QStringLiteral("kyrexmeasurementmetadata"));
    if (stations.isEmpty()) {
        fail(tr("There are no stations to export."));
        return QByteArray();
    }
    // All unfit stations are collected before refusing, so the user sees them in one message and
    // not one per attempt.
    QStringList unfit;
    for (const QJsonValue &station : stations) {
        TStationSettings record;
        QString why;
        if (!TStationSettingsModel::stationFromJson(station.toObject(), &record, &why))
            unfit << tr("Station \"%1\": %2.").arg(station.toObject().value(QLatin1String("name")).toString(), why);
    }
    if (!unfit.isEmpty()) {
        fail(tr("The stations file was not written: a stations file cannot carry these stations as they are.\n%1")
                 .arg(unfit.join(QLatin1Char('\n'))));
        return QByteArray();
    }

    // Members in name order, as the document writer orders them: the pictures ("assets") go first, one file
    // at a time; the small tables follow as a document of their own, indented one level deeper.
    TFramedDeflate out;
    out.add("{\n    \"stations-database\": {\n        \"assets\": [\n");
    const QDir dir(TAssetFiles::directory());
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    bool first = true;
    for (const QFileInfo &info : files) {
        // Skipped because importAssets() gives up on the first such name, so one odd file would
        // make the whole export unusable.
        if (!TAssetFiles::isBareName(info.fileName())) {
            qCDebug(lcStationsDb) << "Export leaves out a file whose name no import takes:" << info.fileName();
            continue;
        }
        // Tested on the file size before reading. The shift by 20 turns bytes into MB for the
        // message: 5,242,880 becomes 5.
        if (info.size() > TStationsFileLimits::kMaxPictureBytes) {
            fail(tr("The stations file was not written: the picture \"%1\" is larger than %2 MB, more than a stations "
                    "file may carry.").arg(info.fileName()).arg(TStationsFileLimits::kMaxPictureBytes >> 20));
            return QByteArray();
        }
        QFile f(info.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // The comma goes in front of each entry but the first, and only once the file has been
        // opened, so a skipped file leaves no stray comma behind.
        QByteArray entry = first ? QByteArray() : QByteArray(",\n");
        first = false;
        entry += "            {\n                " + jsonString(info.fileName()) + ": \"";
        out.add(entry);
        out.add(f.readAll().toBase64());
        out.add("\"\n            }");
        if (qint64(out.length()) > TStationsFileLimits::kMaxDocumentBytes)
            break; // refused below
    }
    // The last entry ends without a line break, so one is added before the bracket; with no
    // pictures the array is simply closed.
    out.add(first ? "        ],\n" : "\n        ],\n");

    QJsonObject rest;
    // QJsonObject keeps its keys sorted, so these three come out in this order, all after
    // "assets".
    rest.insert(QStringLiteral("kyrexmeasurementmetadata"), metadata);
    rest.insert(QStringLiteral("schema"), kSchemaVersion);
    rest.insert(QStringLiteral("stations"), stations);
    const QByteArray restText = QJsonDocument(rest).toJson(QJsonDocument::Indented);
    // Drop the outer braces and indent every member line by one more level.
    const QList<QByteArray> lines = restText.split('\n');
    // Starts at 1 to pass over the opening brace. Only the outermost closing brace stands without
    // indentation, so the comparison with "}" drops that one alone. Line breaks inside texts are
    // escaped in JSON, so the split never cuts a value.
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty() || lines.at(i) == "}")
            continue;
        out.add("    " + lines.at(i) + "\n");
    }
    // Closes the inner object and the root, both opened by hand in the first piece.
    out.add("    }\n}\n");
    const qint64 length = qint64(out.length());
    QByteArray file = out.finish();
    if (file.isEmpty()) {
        fail(tr("The stations file could not be compressed."));
        return QByteArray();
    }
    // The same test that decodeStationsFile() makes, on the same two numbers: text length, and
    // stream size without the 4-byte header.
    if (!TStationsFileLimits::plausible(length, file.size() - 4)) {
        fail(tr("The stations file was not written: with its pictures it would be larger than %1 MB, more than a "
                "stations file may carry.").arg(TStationsFileLimits::kMaxDocumentBytes >> 20));
        return QByteArray();
    }
    return file;
}

// Checks in order of cost: header, inflating, parsing, shape. The caller's document is assigned
// only after the last check, so a refused file leaves it untouched.
bool TStationsDatabase::decodeStationsFile(const QByteArray &bytes, QJsonDocument *document, QString *errorText)
{
    // The short reason goes to the log and the translated text to the user, if the caller asked
    // for one. It returns false so that each check can end in one statement.
    auto refuse = [errorText](const char *why, const QString &text) {
        qCDebug(lcStationsDb) << "Stations file refused:" << why;
        if (errorText)
            *errorText = text;
        return false;
    };
    // Four bytes of header and at least one byte of stream.
    if (bytes.size() < 5)
        return refuse("too short", invalidFileText());
    const quint32 announced = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(bytes.constData()));
    // Being 64 bits wide, it keeps the product below from overflowing. 100 compressed bytes, for
    // example, allow an announcement of at most 100 * 1032 + 64 = 103,264.
    const qint64 compressed = bytes.size() - 4;
    // Decided on the announcement, before a byte is inflated: a document over the limit, or one that claims
    // far more than its compressed bytes could honestly hold, is refused at once.
    // zlib cannot expand more than about 1032:1: a header beyond that is no stations file at all.
    if (announced == 0 || qint64(announced) > compressed * 1032 + 64)
        return refuse("impossible announced size", invalidFileText());
    // The file may be genuine here and merely too large, so the user is told the limits instead of
    // being told that the file is invalid.
    if (!TStationsFileLimits::plausible(announced, compressed))
        return refuse("implausible announced size",
                      tr("The file cannot be imported: it would unpack to more than a stations file may hold (%1 MB, "
                         "or %2 times its own size).")
                          .arg(TStationsFileLimits::kMaxDocumentBytes >> 20)
                          .arg(TStationsFileLimits::kCompressionRatio));

    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return refuse("inflate init", invalidFileText());
    QByteArray text;
    // Grow with what actually comes out of the stream, never past the announced size (+1 to notice a lie).
    constexpr int kChunk = 256 * 1024;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData() + 4));
    zs.avail_in = static_cast<uInt>(compressed);
    int rc = Z_OK;
    while (rc == Z_OK) {
        const qint64 have = text.size();
        // With 300 announced the first round offers 301 bytes. An honest stream ends at 300 with
        // one byte unused; a longer one fills the extra byte and is caught by the size test at the
        // end of the loop.
        const qint64 room = qMin<qint64>(kChunk, qint64(announced) - have + 1);
        if (room <= 0)
            break;
        text.resize(int(have + room));
        zs.next_out = reinterpret_cast<Bytef *>(text.data() + have);
        zs.avail_out = static_cast<uInt>(room);
        rc = inflate(&zs, Z_NO_FLUSH);
        // Trims to the bytes really written, so that text.size() is the true total the next round
        // builds on.
        text.resize(int(have + room - zs.avail_out));
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0)
            break; // input ended without the end of the stream
        if (quint64(text.size()) > announced)
            break;
    }
    inflateEnd(&zs);
    // Both are needed: the end mark shows that the stream was complete and its checksum matched,
    // the size shows that the header told the truth.
    if (rc != Z_STREAM_END || quint64(text.size()) != announced)
        return refuse("does not inflate to its announced size", invalidFileText());

    QJsonParseError parseError;
    QJsonDocument parsed = QJsonDocument::fromJson(text, &parseError);
    // The parsed document has its own data, so the large text is released before the shape is
    // examined.
    text.clear();
    if (parsed.isNull() || !looksLikeStationsDocument(parsed))
        return refuse("not a stations document", invalidFileText());
    *document = parsed;
    return true;
}

bool TStationsDatabase::looksLikeStationsDocument(const QJsonDocument &document)
{
    // A document whose root is an array gives an empty object here and so fails the next test.
    const QJsonValue content = document.object().value(QLatin1String("stations-database"));
    if (!content.isObject() || content.toObject().isEmpty())
        return false;
    const QJsonObject o = content.toObject();
    // Looks only for the presence of the four members, not at their types or contents; those are
    // left to the import check.
    return o.contains(QLatin1String("assets")) && o.contains(QLatin1String("schema"))
        && o.contains(QLatin1String("stations")) && o.contains(QLatin1String("kyrexmeasurementmetadata"));
}

// --- Import ------------------------------------------------------------------------------------------------

void TStationsDatabase::removeAssetsDirectory()
{
    // Deletes the live pictures folder with everything in it, and there is no way back.
    // importPlan() does not use it, as it keeps the old folder until the commit.
    QDir dir(TAssetFiles::directory());
    if (dir.exists())
        dir.removeRecursively();
}

// Writes into the live pictures folder when no folder is given. It stops at the first bad entry
// and leaves the files written so far, so the caller has to clean up, as importPlan() does with
// its staging folder.
bool TStationsDatabase::importAssets(const QJsonArray &array, const QString &folder)
{
    const QString target = folder.isEmpty() ? TAssetFiles::directory() : folder;
    QDir().mkpath(target);
    for (const QJsonValue &element : array) {
        if (!element.isObject() || element.toObject().isEmpty())
            continue;
        const QJsonObject o = element.toObject();
        // Only the first key of an entry is read; the export writes one picture per object.
        const QString name = o.begin().key();
        // The name comes from the file and becomes part of a path, so it is checked before
        // anything is opened under it.
        if (!TAssetFiles::isBareName(name)) {
            qCDebug(lcStationsDb) << "Refused imported asset name" << name;
            return false;
        }
        const auto decoded = QByteArray::fromBase64Encoding(o.begin().value().toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        // A value that is no string turns into an empty text, which decodes without error to an
        // empty picture; the isString() test is what catches it.
        if (!decoded || !o.begin().value().isString()) {
            qCDebug(lcStationsDb) << "Imported asset is not Base64:" << name;
            return false;
        }
        QFile f(target + QLatin1Char('/') + name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qCDebug(lcStationsDb) << "Failed opening imported asset" << name << f.errorString();
            return false;
        }
        const qint64 written = f.write(*decoded);
        f.close();
        // A full disk can cut a write short without an error on opening, so the count is compared.
        if (written != decoded.decoded.size()) {
            qCDebug(lcStationsDb) << "Failed saving imported asset. Wrote" << written << "bytes" << "of" << decoded.decoded.size();
            return false;
        }
    }
    return true;
}

namespace {

// Moves a folder's place over to another name.
bool renameDir(const QString &from, const QString &to)
{
    // QDir::rename() does not replace an existing target, so callers must first clear the new
    // name.
    return QDir().rename(from, to);
}

} // namespace

int TStationsDatabase::placeholderId() const
{
    QSqlQuery q(db());
    // MIN over an empty table still gives one row, holding NULL; without the isNull() test that
    // would read as id 0.
    if (q.exec(QStringLiteral("SELECT MIN(id) FROM Stations")) && q.next() && !q.value(0).isNull())
        return q.value(0).toInt();
    return -1;
}

// Writes nothing, so a plan can be made first and carried out later with importPlan().
TStationsImportPlan TStationsDatabase::checkImport(const QJsonDocument &document) const
{
    // A table without its placeholder gets one with id 1 from the import (the first row must stay it).
    const int keep = placeholderId();
    return TStationsImportPlan::check(document, keep < 0 ? kNewPlaceholderId : keep);
}

bool TStationsDatabase::importDatabase(const QJsonDocument &document)
{
    return importPlan(checkImport(document));
}

// Replaces stations and pictures in an order that can be undone up to the commit: pictures into a
// staging folder, rows in a transaction, folders swapped, then the commit. Old pictures and old
// passwords go only after that.
bool TStationsDatabase::importPlan(const TStationsImportPlan &plan)
{
    m_lastErrorText.clear();
    QSqlDatabase d = db();
    TStationSettingsModel *model = TStationSettingsModel::global();
    if (!plan.isValid()) {
        m_lastErrorText = plan.error();
        return false;
    }
    // The placeholder row (lowest id) stays with its fields; a table without one gets one.
    const bool makePlaceholder = this->placeholderId() < 0;
    const int placeholderId = makePlaceholder ? kNewPlaceholderId : this->placeholderId();
    for (const TStationSettings &s : plan.stations) {
        // The placeholder must keep the lowest id, since that is how it is recognised: with the
        // placeholder at 1, imported stations start at 2.
        if (s.id <= placeholderId) { // the database changed since the plan was made
            fail(TStationsImportPlan::tr("The file cannot be imported: station %1 has the id %2, which this device keeps "
                                         "for its \"New Station\" entry.").arg(QStringLiteral("\"%1\"").arg(s.name)).arg(s.id));
            return false;
        }
    }

    // Stage the files beside the assets folder; the folder itself is replaced only once the database is done.
    const QString assetsDir = TAssetFiles::directory();
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    // Both names lie beside the assets folder, so swapping them in is a rename and not a copy. The
    // time stamp keeps them apart from folders an interrupted import may have left.
    const QString staging = assetsDir + QStringLiteral(".import-") + stamp;
    const QString previous = assetsDir + QStringLiteral(".previous-") + stamp;
    QDir(staging).removeRecursively();
    if (!importAssets(plan.assets, staging)) {
        QDir(staging).removeRecursively();
        fail(tr("The stations could not be imported: the file's pictures could not be written."));
        return false;
    }

    // The placeholder keeps its own pictures.
    QStringList removedNames;
    {
        // The names are needed after the commit to clear the old passwords, and by then the rows
        // are gone. The block ends both queries before the transaction begins.
        QSqlQuery q(d);
        q.prepare(QStringLiteral("SELECT name FROM Stations WHERE id <> :keep"));
        q.bindValue(QStringLiteral(":keep"), placeholderId);
        if (q.exec()) {
            while (q.next())
                removedNames << q.value(0).toString();
        }
        QSqlQuery p(d);
        p.prepare(QStringLiteral("SELECT imageSource, pics FROM Stations WHERE id = :keep"));
        p.bindValue(QStringLiteral(":keep"), placeholderId);
        if (p.exec() && p.next()) {
            // pics holds names separated by commas, so "a.jpg,b.jpg" gives two; the main picture
            // is put in front of them.
            QStringList names = p.value(1).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
            names.prepend(p.value(0).toString());
            for (const QString &name : qAsConst(names)) {
                // The whole folder is about to be replaced, so the placeholder's pictures are
                // copied along. A picture of the same name from the file wins.
                if (TAssetFiles::isCustom(name) && TAssetFiles::isBareName(name)
                    && !QFileInfo::exists(staging + QLatin1Char('/') + name))
                    QFile::copy(assetsDir + QLatin1Char('/') + name, staging + QLatin1Char('/') + name);
            }
        }
    }

    TDbTransaction unit(d);
    bool ok = unit.isActive();
    QString error;
    auto run = [&](const QString &sql) {
        // After a failure the remaining statements do nothing, so the first error text is the one
        // reported.
        if (!ok)
            return;
        QSqlQuery q(d);
        q.prepare(sql);
        q.bindValue(QStringLiteral(":keep"), placeholderId);
        ok = q.exec();
        if (!ok)
            error = q.lastError().text();
    };
    // Pending changes of the removed stations go with them: their ids may come back as imported stations.
    run(QStringLiteral("DELETE FROM Stations WHERE id <> :keep"));
    run(QStringLiteral("DELETE FROM Changes WHERE station_id <> :keep"));
    run(QStringLiteral("DELETE FROM KyrexMeasurementMetaData"));
    // Inserted before the imported stations and required to get exactly the expected id, since
    // their ids were checked against it.
    if (ok && makePlaceholder) {
        TStationSettings placeholder;
        placeholder.id = placeholderId;
        placeholder.name = TStationSettingsModel::newStationName();
        ok = TStationSettingsModel::insertStation(placeholder) == placeholderId;
        if (!ok)
            error = d.lastError().text();
    }
    if (ok && !TSensorMetaData::importFromJsonArray(plan.metadata)) {
        ok = false;
        error = d.lastError().text();
    }
    for (const TStationSettings &s : qAsConst(plan.stations)) {
        if (!ok)
            break;
        // A negative id means that the row was not stored; the loop then stops, and the whole
        // import is rolled back.
        if (TStationSettingsModel::insertStation(s) < 0) {
            ok = false;
            error = tr("station \"%1\" could not be stored").arg(s.name);
        }
    }
    bool movedAssets = false;
    if (ok) {
        // The swap comes before the commit because a rename can be reversed and a commit cannot.
        // The old folder moves away first, as its name must be free for the new one.
        movedAssets = renameDir(assetsDir, previous) && renameDir(staging, assetsDir);
        if (!movedAssets) {
            ok = false;
            error = tr("the pictures folder could not be replaced");
            // The first rename worked and the second did not: the old folder is put back under its
            // name.
            if (!QFileInfo::exists(assetsDir))
                renameDir(previous, assetsDir);
        }
    }
    if (ok && !unit.commit()) {
        ok = false;
        error = d.lastError().text();
        // The database keeps its old rows, so the old pictures have to return as well; the new
        // folder is deleted first to free the name.
        QDir(assetsDir).removeRecursively();
        renameDir(previous, assetsDir);
    }
    if (!ok) {
        // Takes back the rows in each failure case. If the folders had been swapped already, the
        // staging name no longer exists and its removal does nothing.
        unit.rollback();
        QDir(staging).removeRecursively();
        fail(tr("The stations could not be imported: %1").arg(error));
        if (model)
            model->select();
        return false;
    }
    // From here on the import stands, and the old pictures are no longer needed.
    QDir(previous).removeRecursively();

    // Old passwords are cleared before new ones are set: an imported station may bear the name of
    // a removed one, and the other order would wipe its new password.
    for (const QString &name : qAsConst(removedNames))
        TStationSettingsModel::setRelayPassword(name, QString());
    for (const TStationSettings &s : qAsConst(plan.stations)) {
        if (!s.connectSettings.redirPassword.isEmpty())
            TStationSettingsModel::setRelayPassword(s.name, s.connectSettings.redirPassword);
    }
    if (model) {
        // The model reads the new rows before its current station is judged. Unless that is the
        // placeholder, the first row becomes current, or none (-1) when there are no rows.
        model->select();
        // A current record of a removed station must not lend its id to an imported one.
        if (model->currentStationId() != placeholderId)
            model->setCurrentStation(model->rowCount() > 0 ? 0 : -1);
    }
    qCDebug(lcStationsDb) << "Imported" << plan.stations.size() << "stations";
    return true;
}
