/*
 * Checks that values set on a TWriteProgressDlg reach the TProgressDlg it wraps, that a cancel in
 * the box travels back as the wrapper's own signal, and that the wrapper disposes of the box. A
 * second test covers the factory that install sets up for TDownloadContext.
 */
#include "ttestenv.h"

#include "tdownloadcontext.h"
#include "tprogressdlg.h"
#include "twriteprogress.h"
#include "twriteprogressdlg.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// The writers' progress forwarded to the program's progress box.
class TestTWriteProgressDlg : public QObject
{
    Q_OBJECT

private slots:
    void forwardsAndOwns()
    {
        auto *dlg = new TProgressDlg;
        // QPointer turns null when the box is destroyed, which makes the deletion visible.
        QPointer<TProgressDlg> watched(dlg);
        {
            TWriteProgressDlg progress(dlg);
            QSignalSpy cancel(&progress, &TWriteProgress::cancelPressed);
            progress.setMinValue(0);
            progress.setMaxValue(500);
            progress.setValue(42);
            progress.setCountUnitText(QString());
            progress.setStatus(QStringLiteral("Saving file..."));
            progress.setStatus2(QStringLiteral("Please wait..."));
            progress.setActive(true);
            progress.setButtonEnabled(false);
            QCOMPARE(dlg->maxValue(), 500);
            QCOMPARE(dlg->value(), 42);
            QCOMPARE(dlg->units, QString());
            QCOMPARE(dlg->status(), QStringLiteral("Saving file..."));
            QCOMPARE(dlg->status2(), QStringLiteral("Please wait..."));
            QVERIFY(dlg->active());
            QVERIFY(!dlg->buttonEnabled());
            emit dlg->cancelPressed();
            QCOMPARE(cancel.count(), 1);
        }
        // The box is hidden at once but deleted later, so it can still be read here; QTRY_VERIFY
        // then runs the event loop until it is gone.
        QVERIFY(!dlg->active());
        QTRY_VERIFY(watched.isNull());
    }

    void installWithoutParentMakesNone()
    {
        TWriteProgressDlg::install([]() -> QQuickItem * { return nullptr; });
        QCOMPARE(TDownloadContext::createProgress(), nullptr);
        // An empty function replaces the lambda, so it does not stay installed after this test.
        TWriteProgressDlg::install({});
    }
};

QUILLMAR_TEST_MAIN(TestTWriteProgressDlg)
#include "tst_twriteprogressdlg.moc"
