/*
 * Feeds byte chunks into the history model and reads them back, through the model's roles as a
 * view would and through its stored entries. A row number is a position in the list, a slot number
 * a place in the ring behind it, and slotOfRow leads from one to the other. The ring's capacity is
 * a static setting shared by all models, so it is set to 256 before every test and put back to 0
 * after the last.
 */
#include "ttestenv.h"

#include "tiohistorylistmodel.h"

#include <QApplication>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {
QVariant role(TIOHistoryListModel &m, int row, int r)
{
    return m.data(m.index(row), r);
}
}

class TestTIOHistoryListModel : public QObject
{
    Q_OBJECT

private slots:
    // With 256 slots the list holds 255 rows, and fullRingDropsTheOldest has that number built
    // into its loop and its expected rows.
    void init() { TIOHistoryListModel::setCapacityOverride(256); }
    void cleanupTestCase() { TIOHistoryListModel::setCapacityOverride(0); }

    void formatsChunks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("ascii");
        // A space follows each hex pair, the last one too, and CR and LF each become one dot in
        // the text column.
        QTest::newRow("line") << QByteArray("A\r\n") << "41 0D 0A " << "A..";
        // 7F and FF turn into dots, while 7E and the space (20) are shown as themselves.
        QTest::newRow("high bytes") << QByteArray("\x7F\xFF~ ") << "7F FF 7E 20 " << "..~ ";
        QTest::newRow("empty") << QByteArray() << "" << "";
    }

    void formatsChunks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, hex);
        QFETCH(QString, ascii);
        TIOHistoryListModel m;
        m.addRxSlot(bytes);
        // The empty chunk gets its row as well.
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(role(m, 0, TIOHistoryListModel::HexTextRole).toString(), hex);
        QCOMPARE(role(m, 0, TIOHistoryListModel::AsciiTextRole).toString(), ascii);
        QCOMPARE(role(m, 0, TIOHistoryListModel::RxRole).toBool(), true);
        QVERIFY(!role(m, 0, Qt::DisplayRole).isValid());
        QVERIFY(!role(m, 1, TIOHistoryListModel::HexTextRole).isValid());
    }

    void timestampText()
    {
        // Each part is padded with zeros, the milliseconds to three digits: 42 becomes 042.
        const QDateTime t(QDate(2024, 3, 5), QTime(14, 7, 9, 42));
        QCOMPARE(TIOHistoryListModel::timestampText(t), QStringLiteral("2024/03/05 14:07:09:042"));
    }

    void fullRingDropsTheOldest()
    {
        TIOHistoryListModel m;
        QSignalSpy tx(&m, &TIOHistoryListModel::tx);
        for (int i = 0; i < 255; ++i)
            m.addTxSlot(QByteArray::number(i));
        QCOMPARE(m.rowCount(), 255);
        // The spies start after the ring is full, so they see only the addition that pushes out a
        // row.
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
        m.addTxSlot("new");
        QCOMPARE(m.rowCount(), 255);
        QCOMPARE(inserted.size(), 0);
        // The row count stays at 255 while every row's content moves up by one, so the change is
        // told as one dataChanged over rows 0 to 254 and not as an insertion.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 254);
        QCOMPARE(role(m, 0, TIOHistoryListModel::AsciiTextRole).toString(), QStringLiteral("1"));
        QCOMPARE(role(m, 254, TIOHistoryListModel::AsciiTextRole).toString(), QStringLiteral("new"));
        QCOMPARE(tx.last().first().toInt(), 255); // the slot counts on round the ring
        m.addTxSlot("next");
        QCOMPARE(tx.last().first().toInt(), 0);
        // entry() takes a slot, not a row: "next" went into slot 0, while row 0 now lies in the
        // slot holding "2".
        QCOMPARE(m.entry(0).data, QByteArray("next"));
        QCOMPARE(m.entry(m.slotOfRow(0)).data, QByteArray("2"));
        // -1 and 256 lie just outside slots 0 to 255 and give an empty entry.
        QCOMPARE(m.entry(-1).data, QByteArray());
        QCOMPARE(m.entry(256).data, QByteArray());
    }

    void resetEmptiesAndStaleIndexesReadNothing()
    {
        TIOHistoryListModel m;
        m.addRxSlot("a");
        m.addTxSlot("b");
        // A plain QModelIndex is not updated by a reset, so data() has to check its row against
        // the present count.
        const QModelIndex stale = m.index(1);
        QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
        m.resetSlot();
        QCOMPARE(resets.size(), 1);
        QCOMPARE(m.rowCount(), 0);
        QVERIFY(!m.data(stale, TIOHistoryListModel::HexTextRole).isValid());
    }

    // A setup the station sends shows its secret values masked, however the link chunks it; other bytes keep
    // their exact form and show at once.
    void secretSettingValuesAreHidden_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::newRow("whole") << 1000;
        QTest::newRow("Bluetooth LE chunks") << 20;
        QTest::newRow("tiny chunks") << 3;
    }
    void secretSettingValuesAreHidden()
    {
        QFETCH(int, chunk);
        // "hunter2" has seven characters and its mask eight, so the mask does not give away the
        // length.
        const QByteArray reply("!STATION NAME=Creek\r\n!WIFI PASSPHRASE=hunter2\r\n!M1 LABEL=Stage\r\n\x03");
        TIOHistoryListModel m;
        for (int i = 0; i < reply.size(); i += chunk)
            m.addRxSlot(reply.mid(i, chunk));
        // How many rows there are depends on the chunking, so only the joined bytes are compared.
        QByteArray shown;
        for (int row = 0; row < m.rowCount(); ++row)
            shown += m.entry(m.slotOfRow(row)).data;
        QCOMPARE(shown, QByteArray("!STATION NAME=Creek\r\n!WIFI PASSPHRASE=********\r\n!M1 LABEL=Stage\r\n\x03"));
    }

    void unfinishedSettingLineShowsMaskedWithTheNextCommand()
    {
        TIOHistoryListModel m;
        m.addRxSlot(QByteArray("\xFF\xFEOK\r\n!LOGIN PASSWORD=se"));
        QCOMPARE(m.rowCount(), 1);
        // The line is shown up to the equals sign; the "se" already received is held back.
        QCOMPARE(m.entry(m.slotOfRow(0)).data, QByteArray("\xFF\xFEOK\r\n!LOGIN PASSWORD="));
        m.addTxSlot(QByteArray("!STATUS\r"));
        // The mask gets its own row ahead of the command, which keeps the order of the traffic.
        QCOMPARE(m.rowCount(), 3);
        QCOMPARE(m.entry(m.slotOfRow(1)).data, QByteArray("********"));
        QCOMPARE(m.entry(m.slotOfRow(2)).data, QByteArray("!STATUS\r"));
    }

    void noticesFromAnotherThreadKeepTheirOrder()
    {
        TIOHistoryListModel m;
        QThread thread;
        // Declared after the thread, so it is destroyed first, when the thread has already
        // finished.
        QObject emitter;
        emitter.moveToThread(&thread);
        thread.start();
        // The lambda runs in the thread that emitter was moved to, so all the signals are emitted
        // from there.
        QMetaObject::invokeMethod(&emitter, [&m] {
            emit m.reset();
            for (int i = 0; i < 100; ++i) {
                if (i % 2)
                    emit m.addRx(QByteArray::number(i));
                else
                    emit m.addTx(QByteArray::number(i));
            }
        });
        // The wait keeps this thread's event loop running, which calls queued from the other
        // thread need. 100 rows stay below the ring's 255, so none is dropped.
        QTRY_COMPARE_WITH_TIMEOUT(m.rowCount(), 100, 5000);
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(role(m, i, TIOHistoryListModel::AsciiTextRole).toString(), QString::number(i));
            QCOMPARE(role(m, i, TIOHistoryListModel::RxRole).toBool(), bool(i % 2));
        }
        thread.quit();
        // A QThread must not be destroyed while it runs, so its end is awaited here.
        thread.wait();
    }
};

QUILLMAR_TEST_MAIN(TestTIOHistoryListModel)
#include "tst_tiohistorylistmodel.moc"
