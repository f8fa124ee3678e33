#include "tapp.h"
#include "ttestenv.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

class TestTApp : public QObject
{
    Q_OBJECT

private slots:
    void titleAddendum()
    {
        TApp app;
        QSignalSpy spy(&app, &TApp::titleChanged);
        app.setTitle(QString());
        QCOMPARE(app.title(), QStringLiteral("Quillmar"));
        QCOMPARE(spy.count(), 0);
        app.setTitle(QStringLiteral("Station 1"));
        app.setTitle(QStringLiteral("Station 1"));
        QCOMPARE(app.title(), QStringLiteral("Quillmar - Station 1"));
        QCOMPARE(spy.count(), 1);
    }

    void foldersUnderTestRoot()
    {
        QVERIFY(TApp::offlineStoragePath().startsWith(TApp::rootOverride()));
        QVERIFY(!TApp::rootOverride().isEmpty());
    }
};

QUILLMAR_TEST_MAIN(TestTApp)
#include "tst_tapp.moc"
