/*
 * Fills tables of the Sensors database with small generated PNGs and checks which picture an image
 * provider returns for a textual id. initTestCase must run first: it opens the database and
 * inserts the rows the other tests read. Since the stored pictures that decode differ in size,
 * comparing sizes is enough to tell which row was found. Ids that lead to no usable picture are
 * compared with a placeholder loaded from the resources. The last test asks from a pool thread
 * while a message handler gathers warnings in the file's globals.
 */
#include "tfolders.h"
#include "tsensorimageprovider.h"
#include "tsensorsdatabase.h"
#include "ttestenv.h"

#include <QBuffer>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtConcurrent>
#include <QtTest>

namespace {
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;
// Warnings and critical messages are kept, and messages of every type are passed on, so the normal
// test log stays complete. The null check also covers a message arriving after installation but
// before g_previous has been assigned.
void recordWarnings(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << msg;
    if (g_previous)
        g_previous(type, ctx, msg);
}
} // namespace

// Pictures of the sensors database by URL id: types, bare names, quoting, the not-found picture and requests
// from a loader thread.
class TestSensorImageProvider : public QObject
{
    Q_OBJECT

    TSensorImageProvider m_provider;
    QImage m_notFound;

    // PNG keeps the pixel dimensions exactly, so w and h come back unchanged when the provider
    // decodes the bytes.
    static QByteArray png(const QColor &colour, int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        return bytes;
    }

    static void store(const QString &table, const QString &name, const QByteArray &bytes)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("Sensors")));
        // A placeholder can stand for a value but not for a table name, so the table is put into
        // the text and only name and bytes are bound. Binding lets a name with quotes be stored
        // without escaping.
        q.prepare(QStringLiteral("insert into %1 (name, image) values (?, ?)").arg(table));
        q.addBindValue(name);
        q.addBindValue(bytes);
        QVERIFY(q.exec());
    }

    QImage request(const QString &id)
    {
        QSize size(-7, -7);
        // The requested 10x10 must not scale the result: lookup expects "Wind" back at its stored
        // 40x30.
        const QImage img = m_provider.requestImage(id, &size, QSize(10, 10));
        return img;
    }

private slots:
    void initTestCase()
    {
        // Has to precede the open, so that the database is opened with this directory already in
        // force.
        TFolders::setInstallDirectoryOverride(TFolders::rootOverride() + QStringLiteral("/nothing-packaged"));
        QVERIFY(TSensorsDatabase::openSensorsDatabase());
        store(QStringLiteral("SensorImages"), QStringLiteral("Wind"), png(Qt::red, 40, 30));
        store(QStringLiteral("IconImages"), QStringLiteral("Temp"), png(Qt::green, 16, 16));
        store(QStringLiteral("SensorImages"), QStringLiteral("O'Kelly \"R30\""), png(Qt::blue, 20, 10));
        store(QStringLiteral("Kyrex500WiringDiagrams"), QStringLiteral("SDI12Diagram.jpg"), png(Qt::yellow, 64, 40));
        store(QStringLiteral("SensorImages"), QStringLiteral("Broken"), QByteArray("not a picture"));
        m_notFound = QImage(QStringLiteral(":/Images/ImageNotFound.jpg"));
        // A null image has size 0x0, so without this check notFound would accept a null answer
        // from the provider.
        QVERIFY(!m_notFound.isNull());
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bare name is a sensor picture") << "Wind" << QSize(40, 30);
        QTest::newRow("sensor type") << "sensor:Wind" << QSize(40, 30);
        QTest::newRow("icon") << "icon:Temp" << QSize(16, 16);
        QTest::newRow("quotes in the name") << "sensor:O'Kelly \"R30\"" << QSize(20, 10);
        QTest::newRow("wiring diagram") << "kyrex500WiringDiagram:SDI12Diagram.jpg" << QSize(64, 40);
        QTest::newRow("text after a second colon is ignored") << "icon:Temp:extra" << QSize(16, 16);
    }

    void lookup()
    {
        QFETCH(QString, id);
        QFETCH(QSize, size);
        QCOMPARE(request(id).size(), size);
    }

    void notFound_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("type letter case counts") << "Icon:Temp";
        QTest::newRow("no such name") << "sensor:Nothing";
        QTest::newRow("bytes that do not decode") << "sensor:Broken";
        // Pasted into quoted SQL text, this name would make the condition true for all rows and
        // return a stored picture; taken as a plain value it matches none.
        QTest::newRow("quote cannot widen the lookup") << "sensor:x' OR '1'='1";
    }

    void notFound()
    {
        QFETCH(QString, id);
        const QImage img = request(id);
        QCOMPARE(img.size(), m_notFound.size());
    }

    // Asynchronous QML images are requested from a loader thread; the main thread's connection must not be
    // touched from there (Qt warns and the query fails), so the provider answers from a connection of its own.
    void loaderThreadUsesItsOwnConnection()
    {
        g_warnings.clear();
        g_previous = qInstallMessageHandler(recordWarnings);
        QThreadPool pool;
        QFuture<QSize> f = QtConcurrent::run(&pool, [this] {
            QSize size;
            return m_provider.requestImage(QStringLiteral("icon:Temp"), &size, QSize()).size();
        });
        f.waitForFinished();
        // Restored before the checks, because a failing QCOMPARE returns from the function at once
        // and would leave the recorder installed. The wait above ensures that the worker's
        // warnings are in the list before it is read.
        qInstallMessageHandler(g_previous);
        QCOMPARE(f.result(), QSize(16, 16));
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
        QVERIFY(!request(QStringLiteral("Wind")).isNull()); // the main connection still serves
    }
};

QUILLMAR_TEST_MAIN(TestSensorImageProvider)
#include "tst_sensorimageprovider.moc"
