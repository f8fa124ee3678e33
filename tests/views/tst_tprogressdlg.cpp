/*
 * Checks how a progress value and its maximum become a short count text, and when the dialog emits
 * its change signals. Numbers and units are set first, updateCountText then builds the text from
 * them, and status2 gives it back. Each case makes its own dialog, so no state passes between
 * them.
 */
#include "ttestenv.h"

#include "tprogressdlg.h"

#include <QSignalSpy>
#include <QtTest>

// The progress box's count text and its change announcements, without a window.
class TestTProgressDlg : public QObject
{
    Q_OBJECT

private slots:
    void countText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("text");
        // The maximum alone picks the scale: above 1024 both numbers are divided by 1024 as
        // integers and the units gain a k. So 12800 of 307200 gives 12/300. The space before the
        // units stays even when they are empty.
        QTest::newRow("plain") << 512 << 1000 << "b" << "512/1000 b";
        QTest::newRow("1024 is still plain") << 1000 << 1024 << "b" << "1000/1024 b";
        QTest::newRow("1025 is kilo") << 1000 << 1025 << "b" << "0/1 kb";
        QTest::newRow("kilo drops the fraction") << 1023 << 3000 << "b" << "0/2 kb";
        QTest::newRow("kilo") << 12800 << 307200 << "b" << "12/300 kb";
        QTest::newRow("kilo without units") << 12800 << 307200 << "" << "12/300 k";
        QTest::newRow("plain without units") << 5 << 10 << "" << "5/10 ";
    }

    void countText()
    {
        QFETCH(int, value);
        QFETCH(int, maxValue);
        QFETCH(QString, units);
        QFETCH(QString, text);
        TProgressDlg dlg;
        dlg.units = units;
        dlg.setMaxValue(maxValue);
        dlg.setValue(value);
        dlg.updateCountText();
        QCOMPARE(dlg.status2(), text);
    }

    // Bindings redraw on every signal; an unchanged value must not send one.
    void unchangedValuesAnnounceNothing()
    {
        TProgressDlg dlg;
        QSignalSpy status2(&dlg, &TProgressDlg::status2Changed);
        QSignalSpy value(&dlg, &TProgressDlg::valueChanged);
        QSignalSpy active(&dlg, &TProgressDlg::activeChanged);
        dlg.setMaxValue(3000);
        dlg.setValue(1500);
        dlg.updateCountText();
        // Both setters and the update together announce the text once.
        QCOMPARE(status2.count(), 1);
        dlg.setValue(1500);
        dlg.updateCountText();
        QCOMPARE(value.count(), 1);
        QCOMPARE(status2.count(), 1);
        dlg.setValue(1600); // still 1/2 kb
        dlg.updateCountText();
        QCOMPARE(value.count(), 2);
        QCOMPARE(status2.count(), 1);
        // A new dialog is already inactive, so false changes nothing.
        dlg.setActive(false);
        QCOMPARE(active.count(), 0);
        dlg.setActive(true);
        QCOMPARE(active.count(), 1);
    }
};

QUILLMAR_TEST_MAIN(TestTProgressDlg)
#include "tst_tprogressdlg.moc"
