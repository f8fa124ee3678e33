#include "tchangelist.h"
#include "tstationsdatabase.h"
#include "tstationsettingsmodel.h"
#include "ttestenv.h"
#include "tteststation.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// The setup store working through the real station table model: the stored setup lands in the station's row,
// and the fold of the pending changes and the row update commit or roll back together.
class TestTNonDefaultsSetupStored : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TStationsDatabase> m_db;
    std::unique_ptr<TStationSettingsModel> m_model;

    static QByteArray storedSetupOf(int id)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        q.exec(QStringLiteral("SELECT setup FROM Stations WHERE id = %1").arg(id));
        return q.next() ? q.value(0).toByteArray() : QByteArray("<no row>");
    }

    static int pendingRows(int id)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Stations")));
        q.exec(QStringLiteral("SELECT count(*) FROM Changes WHERE station_id = %1").arg(id));
        return q.next() ? q.value(0).toInt() : -1;
    }

private slots:
    void init()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Stations"), false);
            if (db.isValid())
                db.close();
        }
        QFile::remove(TStationsDatabase::databasePath());
        m_db.reset(new TStationsDatabase);
        QVERIFY(m_db->openStationsDatabase());
        m_model.reset(new TStationSettingsModel);
        m_model->initializeTable();

        TStationSettings s;
        s.name = QStringLiteral("Weir");
        s.stationType = QStringLiteral("Kyrex");
        s.setup = "!M1 LABEL=Stage\r";
        m_model->addStation(s);
        const int row = m_model->findStation(QStringLiteral("Weir"));
        QVERIFY(row > 0);
        m_model->setCurrentStation(row);
        QVERIFY(m_model->currentStationId() > 0);
    }

    void cleanup()
    {
        m_model.reset();
        m_db.reset();
    }

    void loadFoldsIntoTheStationRow()
    {
        const int id = m_model->currentStationId();
        TChangeList list;
        list.insert(QStringLiteral("!M2 UNITS=°C"));
        list.insert(QStringLiteral("!RECORDING=ON"));

        TTestStation station;
        station.loadSetup();
        QCOMPARE(station.setup->value("M2 UNITS"), QStringLiteral("°C"));
        QCOMPARE(pendingRows(id), 0);
        QCOMPARE(storedSetupOf(id), station.getSetupText());
        QVERIFY(station.getSetupText().contains("!M2 UNITS=\xb0" "C\r"));
        QVERIFY(!station.isSetupChanged());

        // A received setup becomes the row's setup; what the program holds beyond it is pending again.
        station.setStationSetupText("!M1 LABEL=Stage\r");
        QCOMPARE(storedSetupOf(id), QByteArray("!M1 LABEL=Stage\r"));
        QCOMPARE(pendingRows(id), 2);
        QVERIFY(station.isSetupChanged());
    }
};

QUILLMAR_TEST_MAIN(TestTNonDefaultsSetupStored)
#include "tst_tnondefaultssetupstored.moc"
