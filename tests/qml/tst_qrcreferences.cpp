#include "ttestenv.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// Every resource that a document or a source names ("qrc:/..." or ":/..." with a file name) is compiled in:
// a picture, sound or page that is named but missing shows nothing, or fails, only when the user gets there.
class TestQrcReferences : public QObject
{
    Q_OBJECT

    // Pages that parts of the program outside this build provide. Each is opened only through a path that
    // tells the user when it is missing; take a name out of this list when its document is added.
    static QStringList notInThisBuild()
    {
        return {
            // The MRV station password dialog: its loader on the MRV page stays empty without it.
            "qml/MRVPasswordDlg.qml"};
    }

private slots:
    void everyReferenceResolves()
    {
        // A resource path: after "qrc:" and its slashes, or a ":/" at the start of a string literal; it ends
        // in a file suffix (so a bare "qrc:/" prefix test is no reference).
        static const QRegularExpression reference(
            QStringLiteral("(?:qrc:/*|\":/)([A-Za-z0-9_][A-Za-z0-9_ ()./-]*\\.(?:qml|js|png|jpg|jpeg|svg|wav|html|txt|json))"));
        QStringList missing;
        QStringList seen;
        for (const char *folder : {"qml", "src"}) {
            QDirIterator it(QStringLiteral(QUILLMAR_SOURCE_DIR) + QLatin1Char('/') + QLatin1String(folder),
                            {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
                for (int n = 0; n < lines.size(); ++n) {
                    auto matches = reference.globalMatch(lines.at(n));
                    while (matches.hasNext()) {
                        const QString resource = matches.next().captured(1);
                        seen << resource;
                        if (!QFile::exists(QStringLiteral(":/") + resource) && !notInThisBuild().contains(resource))
                            missing << QStringLiteral("%1:%2: %3").arg(path.mid(int(qstrlen(QUILLMAR_SOURCE_DIR)) + 1))
                                           .arg(n + 1).arg(resource);
                    }
                }
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("named but not compiled in:\n") + missing.join('\n')));
        // The search finds what it must: pictures, documents and the camera's shutter sound.
        for (const char *known : {"Images/ImageNotFound.jpg", "qml/ConnectView.qml", "Sounds/Shutter.wav"})
            QVERIFY2(seen.contains(QLatin1String(known)), known);
        // The list of absent pages holds only names that are still absent and still named.
        for (const QString &absent : notInThisBuild()) {
            QVERIFY2(!QFile::exists(QStringLiteral(":/") + absent), qPrintable(absent + QStringLiteral(" is there now")));
            QVERIFY2(seen.contains(absent), qPrintable(absent + QStringLiteral(" is named nowhere")));
        }
    }

    // The shutter sound is a sound a player takes: a RIFF WAVE file of PCM samples.
    void shutterSoundIsAWaveFile()
    {
        QFile f(QStringLiteral(":/Sounds/Shutter.wav"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray head = f.read(36);
        QVERIFY(head.startsWith("RIFF"));
        QCOMPARE(head.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(quint8(head.at(20)), quint8(1)); // PCM
        QVERIFY(f.size() > 1000);
    }
};

QUILLMAR_TEST_MAIN(TestQrcReferences)
#include "tst_qrcreferences.moc"
