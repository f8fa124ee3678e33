/*
 * Runs random changes on a TSetupMap and on a plain QMap side by side and compares the two after
 * each step. flatten() turns the present content into a base that later copies share, and changes
 * then lie above it as written keys. The tests cover reading and writing, the independence of
 * copies, and differingKeys(), which can answer only for maps over the same base. The random
 * numbers come from fixed seeds, so a failing run can be repeated.
 */
#include "tsetupmap.h"

#include <QMap>
#include <QRandomGenerator>
#include <QtTest>

// A setup map reads and writes as a QMap does, whatever mix of shared base and written keys lies beneath, and
// names every key in which two maps over the same base differ.
class TestTSetupMap : public QObject
{
    Q_OBJECT

    using Model = QMap<QString, QString>;

    // Makes one row per seed and names it after the seed, so a failure report tells which sequence
    // to run again.
    static void seeds(std::initializer_list<quint32> list)
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : list)
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }

    static QString keyOf(QRandomGenerator &random)
    {
        // Few keys, so that writes meet the base's keys, each other and removed keys often; some sort between.
        static const QStringList keys = {"A", "B", "B1", "C", "M1 ACTIVE", "M1 LABEL", "M10 LABEL", "M2 LABEL",
                                         "TX1 ENABLE", "Z", ""};
        return keys.at(random.bounded(keys.size()));
    }

    // Compares content, order, lookups and walks. A failed QCOMPARE returns from this helper only,
    // so the calling loop goes on although the test is already marked as failed.
    static void compareWhole(const TSetupMap &map, const Model &model)
    {
        QCOMPARE(map.size(), model.size());
        QCOMPARE(map.isEmpty(), model.isEmpty());
        QCOMPARE(map.keys(), model.keys());
        auto m = model.constBegin();
        for (auto it = map.constBegin(); it != map.constEnd(); ++it, ++m) {
            QCOMPARE(it.key(), m.key());
            QCOMPARE(it.value(), m.value());
        }
        QVERIFY(m == model.constEnd());
        // B0, "M1 ", M2 and ZZ are never inserted. They test lookups that miss, and lowerBound()
        // for keys that fall between others or, like ZZ, behind the last one.
        for (const QString &key : {"A", "B", "B0", "B1", "M1 ", "M1 LABEL", "M2", "TX1 ENABLE", "ZZ", ""}) {
            QCOMPARE(map.contains(key), model.contains(key));
            QCOMPARE(map.value(key, "none"), model.value(key, "none"));
            const auto found = map.constFind(key);
            QCOMPARE(found != map.constEnd(), model.contains(key));
            // A walk on from the key found meets what the model's does.
            auto modelFound = model.constFind(key);
            for (auto it = found; it != map.constEnd(); ++it, ++modelFound) {
                QVERIFY(modelFound != model.constEnd());
                QCOMPARE(it.key(), modelFound.key());
                QCOMPARE(it.value(), modelFound.value());
            }
            QVERIFY(modelFound == model.constEnd());
            const auto lower = map.lowerBound(key);
            const auto modelLower = model.lowerBound(key);
            QCOMPARE(lower == map.constEnd(), modelLower == model.constEnd());
            // The end has no key to read, so the keys are compared only when a position was found.
            if (lower != map.constEnd())
                QCOMPARE(lower.key(), modelLower.key());
        }
    }

    // One random change, to both.
    static void change(QRandomGenerator &random, TSetupMap &map, Model &model)
    {
        const QString key = keyOf(random);
        // A third of the values are empty and the others run from 0 to 3. So few values make it
        // likely that a write repeats what the base already holds.
        const QString value = random.bounded(3) == 0 ? QString() : QString::number(random.bounded(4));
        switch (random.bounded(6)) {
        case 0:
            map.insert(key, value);
            model.insert(key, value);
            break;
        case 1:
            map[key] = value;
            model[key] = value;
            break;
        case 2: // a read through the writable operator inserts a missing key, as QMap's does
            QCOMPARE(QString(map[key]), QString(model[key]));
            break;
        case 3:
            QCOMPARE(map.remove(key), model.remove(key));
            break;
        case 4:
            // Changes only how the content is stored, so the model has nothing to do and must
            // still compare equal.
            map.flatten();
            break;
        default:
            // Clearing happens in about one of 120 changes (1/6 times 1/20), or the maps would
            // seldom grow beyond a few keys.
            if (random.bounded(20) == 0) {
                map.clear();
                model.clear();
            }
            break;
        }
    }

private slots:
    void readsAndWritesAsAMap_data()
    {
        seeds({1u, 7u, 42u, 2024u, 99991u});
    }
    void readsAndWritesAsAMap()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        TSetupMap map{{"B", "1"}, {"M1 ACTIVE", "OFF"}, {"M1 LABEL", "M1"}, {"TX1 ENABLE", "OFF"}};
        Model model{{"B", "1"}, {"M1 ACTIVE", "OFF"}, {"M1 LABEL", "M1"}, {"TX1 ENABLE", "OFF"}};
        // Makes the four starting entries the base, so that the changes below are writes over it.
        map.flatten();
        for (int step = 0; step < 400; ++step) {
            change(random, map, model);
            compareWhole(map, model);
        }
    }

    void copiesAreIndependent_data()
    {
        seeds({3u, 11u, 500u, 65537u});
    }
    void copiesAreIndependent()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        TSetupMap map;
        Model model;
        // Later rounds may hit the same key again, so the base has at most six entries.
        for (int i = 0; i < 6; ++i) {
            const QString key = keyOf(random);
            map.insert(key, QString::number(i));
            model.insert(key, QString::number(i));
        }
        map.flatten();
        for (int step = 0; step < 300; ++step) {
            // Only the copy is changed. The original must still match the old model, which fails
            // if a write reaches the data that both share.
            TSetupMap copy = map;
            Model copyModel = model;
            change(random, copy, copyModel);
            compareWhole(copy, copyModel);
            compareWhole(map, model);
            QCOMPARE(copy == map, copyModel == model);
            QCOMPARE(copy != map, copyModel != model);
            // Now and then the copy becomes the next original, so that copies of already changed
            // maps are tested as well.
            if (random.bounded(3) == 0) {
                map = copy;
                model = copyModel;
            }
        }
    }

    void differingKeysNameEveryDifference_data()
    {
        seeds({5u, 13u, 777u, 31337u});
    }
    void differingKeysNameEveryDifference()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        TSetupMap defaults{{"A", "0"}, {"B", "1"}, {"M1 LABEL", "M1"}, {"M2 LABEL", "M2"}, {"Z", ""}};
        defaults.flatten();
        for (int round = 0; round < 100; ++round) {
            TSetupMap a = defaults;
            TSetupMap b = defaults;
            Model am;
            Model bm;
            for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it)
                am.insert(it.key(), it.value());
            bm = am;
            // Makes zero to five changes, each to one of the two maps at random, so either side or
            // neither may differ from the base.
            for (int i = random.bounded(6); i > 0; --i) {
                if (random.bounded(2))
                    change(random, a, am);
                else
                    change(random, b, bm);
            }
            QStringList keys;
            if (!a.differingKeys(b, keys)) {
                // Only a clear (or a flatten) leaves a map off the shared base.
                continue;
            }
            QStringList sorted = keys;
            std::sort(sorted.begin(), sorted.end());
            // The keys must come in sorted order and, by the next check, without duplicates.
            QCOMPARE(keys, sorted);
            QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), keys.size());
            QSet<QString> all;
            for (const QString &k : am.keys() + bm.keys())
                all.insert(k);
            for (const QString &k : all) {
                // Presence is compared as well as value, because value() gives an empty string for
                // a missing key. Z is empty in the base, so removing it on one side shows only
                // through contains().
                const bool differs = am.contains(k) != bm.contains(k) || am.value(k) != bm.value(k);
                // The check goes one way: each key that differs must be named, but a named key
                // that turns out equal is not reported.
                if (differs)
                    QVERIFY2(keys.contains(k), qPrintable(k));
            }
        }
        // The entry for A is the same, but this map was flattened on its own and so has another
        // base. differingKeys() then returns false instead of listing anything.
        TSetupMap other{{"A", "0"}};
        other.flatten();
        QStringList keys;
        QVERIFY(!defaults.differingKeys(other, keys));
    }

    // Writing the value that the base already has does not count as a write, so A stays unwritten
    // after receiving "0" again. B does become a written key with "2", and the base that defaults
    // shares must still say "1".
    void baseValueStaysUnwritten()
    {
        TSetupMap defaults{{"A", "0"}, {"B", "1"}};
        defaults.flatten();
        TSetupMap map = defaults;
        map.insert("A", "0");
        QVERIFY(!map.hasWrites());
        QVERIFY(map.sameValueIn(map.constFind("A"), defaults));
        map.insert("B", "2");
        QVERIFY(map.hasWrites());
        QVERIFY(map.writtenUnder("B"));
        QVERIFY(!map.writtenUnder("A"));
        QVERIFY(!map.sameValueIn(map.constFind("B"), defaults));
        QCOMPARE(defaults.value("B"), QStringLiteral("1"));
    }
};

// No window system is needed here: the guiless main creates only a core application.
QTEST_GUILESS_MAIN(TestTSetupMap)
#include "tst_tsetupmap.moc"
