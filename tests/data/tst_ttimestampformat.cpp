/*
 * Each format row checks that isDirect() answers as listed, that 300 pseudo-random UTC times come
 * out as from QDateTime::toString(), and that an invalid time gives an empty string.
 */
#include "ttestenv.h"

#include "ttimestampformat.h"

#include <QRandomGenerator>
#include <QtTest>

// The prepared timestamp format writes exactly what Qt's own formatter writes.
class TestTTimestampFormat : public QObject
{
    Q_OBJECT

private slots:
    void sameAsQt_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("direct");
        for (const char *f : {"MM/dd/yyyy", "hh:mm:ss", "yyyyMMdd", "hhmmss", "yyyyMMddhhmmss", "yyyy-MM-ddThh:mm:ss",
                              "dd.MM.yy", "d/M/yyyy", "H:m:s", "hh.mm.ss.zzz", "yyyy/MM/dd HH:mm", "", "[x] %"})
            QTest::newRow(f) << QString::fromLatin1(f) << true;
        for (const char *f : {"dd MMM yyyy", "dddd", "h:mm AP", "hh:mm:ss t", "'at' hh", "yyy", "s.z"})
            QTest::newRow(f) << QString::fromLatin1(f) << false;
    }
    void sameAsQt()
    {
        QFETCH(QString, format);
        QFETCH(bool, direct);
        const TTimestampFormat prepared(format);
        QCOMPARE(prepared.isDirect(), direct);
        QRandomGenerator random(42);
        for (int i = 0; i < 300; ++i) {
            // The fixed seed repeats the same times on each run. The cast to qint64 comes before
            // the multiplication because the product, up to about 1.994e12 ms or 63 years, does
            // not fit an int.
            const QDateTime t = QDateTime(QDate(1990, 1, 1), QTime(0, 0), Qt::UTC)
                                    .addMSecs(qint64(random.bounded(2000000000)) * 997);
            QCOMPARE(prepared.format(t), t.toString(format));
        }
        QCOMPARE(prepared.format(QDateTime()), QString());
    }
};

QUILLMAR_TEST_MAIN(TestTTimestampFormat)
#include "tst_ttimestampformat.moc"
