/*
 * Turns a parsed stations document into a plan of stations, sensor metadata and pictures, or into
 * a plan that carries just an error. Two outcomes run through the checks: a fault confined to one
 * record skips that record and notes it for the user, while others, such as an unacceptable
 * picture name or a repeated id, refuse the whole file. Pictures are checked first, then stations,
 * whose missing ids are filled in before the metadata is matched against them. That order matters,
 * because the metadata step keeps rows by looking up the finished id set.
 */
#include "tstationsimportplan.h"

#include "dbjson.h"
#include "tassetfiles.h"
#include "tsensormetadata.h"
#include "tstationsettingsmodel.h"
#include "tstationsfilelimits.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QSet>

#include <limits>

Q_LOGGING_CATEGORY(lcImportPlan, "quillmar.db")

namespace {

constexpr qint64 kMaxStationId = 2147483646; // one below the largest row id a 32-bit id can name

// A text from the file as it may be shown to the user: control characters replaced, at most 60 characters.
QString shown(const QString &text)
{
    // The cut comes before the replacement, so a 61-character text gives 60 characters plus three
    // dots, and a huge one costs no more to scan than a short one.
    QString out = text.left(60);
    for (QChar &c : out) {
        if (hasControlCharacter(QString(c)))
            c = QLatin1Char('?');
    }
    return text.size() > 60 ? out + QStringLiteral("...") : out;
}

// Works on the raw JSON so that a record which cannot be read can still be named in its message.
// Without a usable name the label is the position counted from 1: index 0 gives "number 1".
QString stationLabel(const QJsonObject &o, int index)
{
    const QJsonValue name = o.value(QLatin1String("name"));
    if (name.isString() && !name.toString().trimmed().isEmpty())
        return QStringLiteral("\"%1\"").arg(shown(name.toString()));
    return TStationsImportPlan::tr("number %1").arg(index + 1);
}

} // namespace

TStationsImportPlan TStationsImportPlan::check(const QJsonDocument &document, int placeholderId)
{
    TStationsImportPlan plan;
    // Empties whatever was gathered so far, so a refused plan never holds half a file. The skipped
    // messages go too; a caller that needs them must put them into the text first. The detail goes
    // to the log only and is not translated.
    auto refuse = [&plan](const QString &text, const QString &detail) {
        qCDebug(lcImportPlan).noquote() << "Stations import refused:" << detail;
        plan.m_error = text;
        plan.stations.clear();
        plan.metadata = QJsonArray();
        plan.assets = QJsonArray();
        plan.m_skipped.clear();
        return plan;
    };

    // A missing member or one of another kind turns into an empty object here, so every malformed
    // outer structure ends in the one test below.
    const QJsonValue contentValue = document.object().value(QLatin1String("stations-database"));
    const QJsonObject content = contentValue.toObject();
    const QJsonValue stationsValue = content.value(QLatin1String("stations"));
    const QJsonValue metadataValue = content.value(QLatin1String("kyrexmeasurementmetadata"));
    const QJsonValue assetsValue = content.value(QLatin1String("assets"));
    if (!contentValue.isObject() || !stationsValue.isArray() || !metadataValue.isArray() || !assetsValue.isArray()
        || !content.value(QLatin1String("schema")).isDouble()) {
        return refuse(tr("The file does not appear to be a valid stations database file"),
                      QStringLiteral("members of the wrong kind"));
    }

    // Pictures: names that stay inside the assets folder, readable content, each within the picture limit.
    for (const QJsonValue &element : assetsValue.toArray()) {
        // An empty object must be passed over before its first member is read below.
        if (!element.isObject() || element.toObject().isEmpty())
            continue;
        const QJsonObject o = element.toObject();
        const QString name = o.begin().key();
        if (!TAssetFiles::isBareName(name))
            return refuse(tr("The file cannot be imported: it names a picture \"%1\" outside the pictures folder.").arg(shown(name)),
                          QStringLiteral("asset name is not a bare file name: ") + name);
        // Base64 takes 4 characters for every 3 bytes begun, so 32 MB allow (33554432 + 2) / 3 * 4
        // = 44739244 characters. Measuring the text first refuses an oversized picture before
        // decoding takes memory for it.
        const QJsonValue data = o.begin().value();
        if (data.isString() && data.toString().size() > (TStationsFileLimits::kMaxPictureBytes + 2) / 3 * 4)
            return refuse(tr("The file cannot be imported: its picture \"%1\" is larger than %2 MB.")
                              .arg(shown(name)).arg(TStationsFileLimits::kMaxPictureBytes >> 20),
                          QStringLiteral("asset too large: ") + name);
        // The decoding serves as a test only; the plan keeps the Base64 text. Without the abort
        // option, stray characters would be ignored instead of failing the picture.
        if (!data.isString()
            || !QByteArray::fromBase64Encoding(data.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors))
            return refuse(tr("The file cannot be imported: its picture \"%1\" is not readable.").arg(shown(name)),
                          QStringLiteral("asset content is not Base64: ") + name);
        plan.assets.append(element);
    }

    // Stations.
    QSet<int> ids;
    // Holds the names of accepted stations only, so a record skipped earlier does not block a
    // later one of the same name.
    QSet<QString> names;
    const QJsonArray stations = stationsValue.toArray();
    for (int i = 0; i < stations.size(); ++i) {
        if (!stations.at(i).isObject()) {
            plan.m_skipped << tr("Station %1 of the file is no station record.").arg(i + 1);
            continue;
        }
        const QJsonObject o = stations.at(i).toObject();
        const QString label = stationLabel(o, i);
        TStationSettings s;
        QString why;
        if (!TStationSettingsModel::stationFromJson(o, &s, &why)) {
            plan.m_skipped << tr("Station %1: %2.").arg(label, why);
            continue;
        }
        // An id of -1 stands for "no id" and is filled in further down; 0, other negative ids and
        // 2147483647 skip the station.
        if (s.id != -1 && (s.id < 1 || s.id > kMaxStationId)) {
            plan.m_skipped << tr("Station %1: its id %2 is outside 1 to %3.").arg(label).arg(s.id).arg(kMaxStationId);
            continue;
        }
        // The first station of a name wins and the comparison is exact, so "Dam" and "dam" both
        // stay. A duplicate leaves here, before its id and pictures could refuse the file.
        if (names.contains(s.name)) {
            plan.m_skipped << tr("Station %1: another station of the file has this name.").arg(label);
            continue;
        }
        const TConnectSettings &cs = s.connectSettings;
        // The log detail leaves out the offending value, since one of these fields is a password.
        if (hasControlCharacter(cs.redirStationName) || hasControlCharacter(cs.redirUserName)
            || hasControlCharacter(cs.redirPassword))
            return refuse(tr("The file cannot be imported: station %1 has control characters in its Rirovazide settings.").arg(label),
                          QStringLiteral("control character in the relay fields"));
        QStringList pictures = s.pics;
        // The main picture joins a local copy of the list, so one loop covers both and the
        // station's own list stays as it was.
        pictures.prepend(s.imageSource);
        for (const QString &picture : qAsConst(pictures)) {
            if (!TAssetFiles::isAcceptableSource(picture))
                return refuse(tr("The file cannot be imported: station %1 names a picture outside the pictures folder.").arg(label),
                              QStringLiteral("station picture is not a bare file name: ") + picture);
        }
        if (s.id != -1) {
            if (ids.contains(s.id))
                return refuse(tr("The file cannot be imported: two of its stations have the id %1.").arg(s.id),
                              QStringLiteral("station id %1 appears twice").arg(s.id));
            // The kept "New Station" entry must stay the first row: ids up to its own clash with it.
            if (s.id <= placeholderId)
                return refuse(tr("The file cannot be imported: station %1 has the id %2, which this device keeps for "
                                 "its \"New Station\" entry.").arg(label).arg(s.id),
                              QStringLiteral("station id %1 is taken by the placeholder").arg(s.id));
            // Id and name are recorded only once the station has passed every check.
            ids.insert(s.id);
        }
        names.insert(s.name);
        plan.stations << s;
    }
    if (plan.stations.isEmpty()) {
        // Joined before refusing, because refuse() clears the list and the user would not learn
        // why each station was left out.
        const QString skipped = plan.m_skipped.isEmpty() ? QString() : QLatin1Char('\n') + plan.m_skipped.join(QLatin1Char('\n'));
        return refuse(tr("The file holds no station that can be imported. The stations on this device are kept.") + skipped,
                      QStringLiteral("no importable station"));
    }
    // Stations without an id come after the largest id, in file order.
    qint64 next = qMax<qint64>(placeholderId, 0) + 1;
    // With the placeholder at 1 and file ids 5 and 9, numbering starts at 10, so two stations
    // without an id get 10 and 11.
    for (int id : qAsConst(ids))
        next = qMax<qint64>(next, qint64(id) + 1);
    for (TStationSettings &s : plan.stations) {
        if (s.id != -1)
            continue;
        // The counter is 64 bits wide, so it can step past the limit and be caught here instead of
        // overflowing. A file that uses id 2147483646 leaves no room for a station without one.
        if (next > kMaxStationId)
            return refuse(tr("The file cannot be imported: it holds too many stations."), QStringLiteral("ids exhausted"));
        s.id = int(next++);
        ids.insert(s.id);
    }

    // Sensor metadata of the imported stations.
    QSet<qint64> metaIds;
    int unreadable = 0;
    int orphans = 0;
    for (const QJsonValue &element : metadataValue.toArray()) {
        if (!element.isObject())
            continue;
        const QJsonObject o = element.toObject();
        qint64 id = 0, stationId = 0, key = 0, sensorId = 0;
        constexpr qint64 intMin = std::numeric_limits<int>::min();
        constexpr qint64 intMax = std::numeric_limits<int>::max();
        // The range limits also ensure that the station id survives the cast to int below.
        bool readable = jsonWholeNumber(o.value(QLatin1String("id")), 1, intMax, &id)
            && jsonWholeNumber(o.value(QLatin1String("station_id")), intMin, intMax, &stationId)
            && jsonWholeNumber(o.value(QLatin1String("key")), intMin, intMax, &key)
            && jsonWholeNumber(o.value(QLatin1String("sensorId")), intMin, intMax, &sensorId);
        for (const QString &field : TSensorMetaData::fieldNames()) {
            const QJsonValue v = o.value(field);
            if (v.isString() && v.toString().size() > TStationsFileLimits::kMaxTextChars)
                readable = false;
        }
        // Runs before the readable test, so a bad picture name refuses the file even in a row that
        // would otherwise be dropped.
        for (const char *source : {"iconSource", "imageSource", "wiringDiagramSource"}) {
            const QJsonValue v = o.value(QLatin1String(source));
            if (v.isString() && !TAssetFiles::isAcceptableSource(v.toString()))
                return refuse(tr("The file cannot be imported: its sensor metadata names a picture outside the pictures folder."),
                              QStringLiteral("metadata picture is not a bare file name: ") + v.toString());
        }
        if (!readable) {
            ++unreadable;
            continue;
        }
        if (metaIds.contains(id))
            return refuse(tr("The file cannot be imported: two of its sensor metadata records have the id %1.").arg(id),
                          QStringLiteral("metadata id %1 appears twice").arg(id));
        // Recorded before the station lookup, so a repeated id refuses the file even when its rows
        // belong to no imported station.
        metaIds.insert(id);
        if (!ids.contains(int(stationId))) {
            ++orphans; // belongs to no station of the import: dropped
            continue;
        }
        // The row keeps its station id unchanged, which works because stations with an id in the
        // file keep it.
        plan.metadata.append(o);
    }
    // Unreadable rows reach the user as a single count, whereas rows without a station are
    // mentioned only in the log.
    if (unreadable > 0)
        plan.m_skipped << tr("%n sensor metadata record(s) of the file cannot be read.", "", unreadable);
    if (orphans > 0)
        qCDebug(lcImportPlan) << "Dropped" << orphans << "metadata rows of stations that are not imported";
    return plan;
}
