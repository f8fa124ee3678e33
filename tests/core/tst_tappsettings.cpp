/*
 * Checks that a cached settings read follows writes to the store, a settings object still open,
 * another default and another settings root. The tests work through cached() and store(), which
 * share one key. An empty value passed to store() removes the key, and cleanup uses that so each
 * test starts from the default.
 */
#include "tappsettings.h"
#include "tfolders.h"
#include "ttestenv.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The settings cache must never answer with a value the store no longer holds.
class TestTAppSettings : public QObject
{
    Q_OBJECT

    static QString cached() { return TAppSettings::cachedValue(QStringLiteral("CacheProbe"), QStringLiteral("unset")).toString(); }

    // The settings object is local and gone on return, unlike in the test that holds one open
    // while it reads.
    static void store(const QString &value)
    {
        const auto settings = TAppSettings::scopedSettings();
        if (value.isEmpty())
            settings->remove(QStringLiteral("CacheProbe"));
        else
            settings->setValue(QStringLiteral("CacheProbe"), value);
    }

private slots:
    void cleanup() { store(QString()); }

    void followsChangesBetweenReads()
    {
        QCOMPARE(cached(), QStringLiteral("unset"));
        // The repeated read can be answered from the cache, so the write that follows has to
        // displace a remembered default.
        QCOMPARE(cached(), QStringLiteral("unset"));
        store(QStringLiteral("first"));
        QCOMPARE(cached(), QStringLiteral("first"));
        store(QStringLiteral("second"));
        QCOMPARE(cached(), QStringLiteral("second"));
        store(QString());
        QCOMPARE(cached(), QStringLiteral("unset"));
    }

    // A settings object still open may write at any moment: what it has written is seen at once.
    void readsThroughWhileSettingsObjectIsOpen()
    {
        // This read gives the cache an answer that is out of date once the open object writes.
        QCOMPARE(cached(), QStringLiteral("unset"));
        const auto open = TAppSettings::scopedSettings();
        QCOMPARE(cached(), QStringLiteral("unset"));
        open->setValue(QStringLiteral("CacheProbe"), QStringLiteral("written"));
        open->sync();
        QCOMPARE(cached(), QStringLiteral("written"));
    }

    void defaultIsPartOfTheQuestion()
    {
        QCOMPARE(cached(), QStringLiteral("unset"));
        // The key is still not set; a cache that remembered answers by key alone would return
        // unset here.
        QCOMPARE(TAppSettings::cachedValue(QStringLiteral("CacheProbe"), QStringLiteral("other")).toString(),
                 QStringLiteral("other"));
    }

    // Another settings root is another store.
    void followsTheSettingsRoot()
    {
        store(QStringLiteral("here"));
        QCOMPARE(cached(), QStringLiteral("here"));
        const QString root = TFolders::rootOverride();
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        TFolders::setRootOverride(elsewhere.path());
        // The answer is kept and compared only after the root is back: a failing QCOMPARE returns
        // at once and would leave the following tests on a directory already deleted.
        const QString there = cached();
        TFolders::setRootOverride(root);
        QCOMPARE(there, QStringLiteral("unset"));
        QCOMPARE(cached(), QStringLiteral("here"));
    }
};

QUILLMAR_TEST_MAIN(TestTAppSettings)
#include "tst_tappsettings.moc"
