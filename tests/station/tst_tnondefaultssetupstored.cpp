#include "tchangelist.h"
#include "tcurrentstationfixture.h"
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
    TCurrentStationFixture m_fixture;
    TStationSettingsModel *m_model = nullptr;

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
        TStationSettings s;
        s.name = QStringLiteral("Weir");
        s.stationType = QStringLiteral("Kyrex");
        s.setup = "!M1 LABEL=Stage\r";
        QVERIFY(m_fixture.open(s));
        m_model = m_fixture.model();
    }

    void cleanup()
    {
        m_model = nullptr;
        m_fixture.close();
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
