// Stations database: export and import of 200 stations with 50 MB of pictures (wall time and peak memory;
// target: peak below 4x the pictures' size), the refusal of small files that unpack to hundreds of megabytes
// (target: well under 1 s, no growth), and moving row 1 to row 300 in a 300-station list (target under 1 s;
// statements counted).
#include "ttestenv.h"
#include "tteststationsfiles.h"
#include "tassetfiles.h"
#include "tchangelist.h"
#include "tsensormetadata.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>
#include <QLoggingCategory>
#include <QtEndian>

#include <cstdio>

namespace {

qint64 procStatusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Resets the peak resident size so that each phase reports its own peak.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

struct Phase
{
    const char *name;
    qint64 baseKb;
    QElapsedTimer timer;
    Phase(const char *n) : name(n), baseKb(procStatusKb("VmRSS:")) { resetPeak(); timer.start(); }
    qint64 ms = 0;
    double growthMb = 0;
    void report(double assetsMb)
    {
        ms = timer.elapsed();
        const qint64 peakKb = procStatusKb("VmHWM:");
        growthMb = (peakKb - baseKb) / 1024.0;
        std::printf("%-8s %6lld ms  peak RSS %7.1f MB  growth over start %7.1f MB  (%.2fx assets)\n", name,
                    static_cast<long long>(ms), peakKb / 1024.0, growthMb, growthMb / assetsMb);
    }
    // The export and import target: the memory they take stays below four times the pictures' size.
    bool withinAssets(double assetsMb) const
    {
        const bool met = growthMb < 4 * assetsMb;
        std::printf("         (target below 4x assets: %s)\n", met ? "met" : "MISSED");
        return met;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TTestEnv env;

    TStationsDatabase db;
    if (!db.openStationsDatabase())
        return 1;
    auto *model = new TStationSettingsModel;
    model->initializeTable();

    // 200 stations, each with a 256 KB picture of random (incompressible) bytes: 50 MB in all.
    constexpr int kStations = 200;
    constexpr int kPictureBytes = 256 * 1024;
    QRandomGenerator rng(7);
    for (int i = 0; i < kStations; ++i) {
        QByteArray bytes(kPictureBytes, Qt::Uninitialized);
        rng.fillRange(reinterpret_cast<quint32 *>(bytes.data()), kPictureBytes / 4);
        const QString path = TAssetFiles::newPath(QStringLiteral("jpg"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        TStationSettings s;
        s.name = QStringLiteral("Station %1").arg(i);
        s.imageSource = QFileInfo(path).fileName();
        s.setup = QByteArray("!STATION NAME=x\r\n").repeated(50);
        model->addStation(s);
        model->setCurrentStation(model->getCount() - 1);
        TSensorMetaData::updateTable(0, QStringLiteral("model"), QStringLiteral("Model %1").arg(i));
    }
    const double assetsMb = kStations * double(kPictureBytes) / (1024.0 * 1024.0);
    std::printf("stations: %d, pictures: %.1f MB\n", kStations, assetsMb);

    bool met = true;
    QByteArray file;
    {
        Phase phase("export");
        file = db.exportStationsFile();
        phase.report(assetsMb);
        met = phase.withinAssets(assetsMb) && met;
    }
    std::printf("stations file: %.1f MB\n", file.size() / (1024.0 * 1024.0));
    {
        Phase phase("import");
        QJsonDocument doc;
        QString error;
        QByteArray bytes = std::move(file);
        if (!TStationsDatabase::decodeStationsFile(bytes, &doc, &error) || (bytes.clear(), !db.importDatabase(doc))) {
            std::printf("import failed: %s\n", qPrintable(error + db.lastErrorText()));
            return 1;
        }
        doc = QJsonDocument();
        phase.report(assetsMb);
        met = phase.withinAssets(assetsMb) && met;
    }
    std::printf("stations after import: %d\n", model->getCount() - 1);

    // A small file of zeros that unpacks to 300 MB: announced truthfully, and announced as 1 MB.
    {
        constexpr qint64 kInflated = 300LL * 1024 * 1024;
        QByteArray bomb = TTestStationsFiles::unpackingBomb(kInflated);
        std::printf("bomb file: %.1f KB unpacking to %lld MB\n", bomb.size() / 1024.0, kInflated >> 20);
        for (const quint32 announced : {quint32(kInflated), 1024u * 1024u}) {
            qToBigEndian<quint32>(announced, reinterpret_cast<uchar *>(bomb.data()));
            Phase phase(announced == kInflated ? "bomb" : "liar");
            QJsonDocument doc;
            QString error;
            const bool taken = TStationsDatabase::decodeStationsFile(bomb, &doc, &error);
            phase.report(assetsMb);
            const bool refusedInTime = !taken && phase.ms < 1000;
            met = refusedInTime && met;
            std::printf("         %s (target: refused well under 1000 ms: %s)\n", taken ? "TAKEN" : "refused",
                        refusedInTime ? "met" : "MISSED");
        }
    }

    // 300 stations (plus the placeholder), each with a pending change and a metadata row; move row 1 to 300.
    model->removeAllButFirst();
    for (int i = 0; i < 300; ++i) {
        TStationSettings s;
        s.name = QStringLiteral("S%1").arg(i);
        model->addStation(s);
        model->setCurrentStation(model->getCount() - 1);
        TChangeList().insert(QStringLiteral("!NAME=S%1").arg(i));
        TSensorMetaData::updateTable(0, QStringLiteral("model"), QStringLiteral("S%1").arg(i));
    }
    QElapsedTimer timer;
    timer.start();
    model->shiftStations(1, 300);
    const qint64 ms = timer.elapsed();
    std::printf("shift 1->300 of 300 stations: %lld ms, %d statements (target < 1000 ms: %s)\n",
                static_cast<long long>(ms), model->lastStatementCount(), ms < 1000 ? "met" : "MISSED");
    met = ms < 1000 && met;
    const bool ordered = model->getName(300) == QLatin1String("S0") && model->getName(1) == QLatin1String("S1");
    std::printf("order after shift %s\n", ordered ? "correct" : "WRONG");
    delete model;
    db.closeStationsDatabase();
    return ordered && met ? 0 : 1;
}
