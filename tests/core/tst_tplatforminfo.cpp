#include "tappsettings.h"
#include "tplatforminfo.h"
#include "ttestenv.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The mobile switch read from settings: only the application's own (isolated) store counts.
class TestTPlatformInfo : public QObject
{
    Q_OBJECT

private slots:
    void init() { qunsetenv("QUILLMAR_MOBILE"); }
    void cleanup()
    {
        TAppSettings::scopedSettings()->remove(QStringLiteral("Platform/EmulateMobile"));
        TPlatformInfo::clearMobileEmulationOverride();
    }

    void settingComesFromTheIsolatedStore()
    {
        // A stand-in for the user's real store: what a plain settings object opens in a normal run.
        QTemporaryDir userHome;
        QVERIFY(userHome.isValid());
        QSettings::setDefaultFormat(QSettings::NativeFormat);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userHome.path());
        {
            QSettings user;
            user.setValue(QStringLiteral("Platform/EmulateMobile"), true);
        }
        TPlatformInfo::clearMobileEmulationOverride();
        QVERIFY(!TPlatformInfo::mobileEmulation());

        TAppSettings::scopedSettings()->setValue(QStringLiteral("Platform/EmulateMobile"), true);
        QVERIFY(!TPlatformInfo::mobileEmulation()); // fixed for the run once read
        TPlatformInfo::clearMobileEmulationOverride();
        QVERIFY(TPlatformInfo::mobileEmulation());
        QSettings::setDefaultFormat(QSettings::IniFormat);
    }

    void environmentAndOverride()
    {
        qputenv("QUILLMAR_MOBILE", "1");
        TPlatformInfo::clearMobileEmulationOverride();
        QVERIFY(TPlatformInfo::mobileEmulation());
        TPlatformInfo::setMobileEmulationOverride(false);
        QVERIFY(!TPlatformInfo::mobileEmulation());
        qunsetenv("QUILLMAR_MOBILE");
        TPlatformInfo::clearMobileEmulationOverride();
        QVERIFY(!TPlatformInfo::mobileEmulation());
    }
};

QUILLMAR_TEST_MAIN(TestTPlatformInfo)
#include "tst_tplatforminfo.moc"
