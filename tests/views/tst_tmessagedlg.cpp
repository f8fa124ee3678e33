/*
 * Checks TMessageDlg on its own: what closing without a button means, what reset clears and keeps,
 * which image belongs to an icon and how the checkbox is stored. The tests set the texts and
 * flags, call the method or emit the signal directly and count the results with spies or small
 * receivers. No dialog has to appear on screen for this. Each test builds its own dialog, while
 * the settings behind the checkbox are shared.
 */
#include "ttestenv.h"

#include "tappsettings.h"
#include "tmessagedlg.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
// Answers the dialog's "OK" and "Cancel" in German, as an installed translation would.
class TGermanButtons : public QTranslator
{
public:
    // Translates nothing but the two texts in the dialog's own context. The null string returned
    // for others tells Qt that there is no translation here.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "TMessageDlg") != 0)
            return QString();
        if (qstrcmp(sourceText, "Cancel") == 0)
            return QStringLiteral("Abbrechen");
        if (qstrcmp(sourceText, "OK") == 0)
            return QStringLiteral("Okay");
        return QString();
    }
    // The base class reports empty as long as no file is loaded; this tells Qt that the translator
    // has something to offer.
    bool isEmpty() const override { return false; }
};
}

// A receiver that can be connected by its SLOT string and counts the calls.
class TCounter : public QObject
{
    Q_OBJECT
public:
    int hits = 0;
public slots:
    void hit() { ++hits; }
};

class TestTMessageDlg : public QObject
{
    Q_OBJECT

private slots:
    // Closing without a button counts as the button that a user would expect it to mean. A lone OK
    // is accepted, a reject button called Cancel is rejected, and an option button called Cancel
    // is chosen if it closes the dialog. In the other rows no signal is sent.
    void closeWithoutButton_data()
    {
        QTest::addColumn<QString>("acceptText");
        QTest::addColumn<QString>("rejectText");
        QTest::addColumn<QString>("optionText");
        QTest::addColumn<bool>("optionCloses");
        QTest::addColumn<QString>("expected"); // accepted, rejected, option or none
        QTest::newRow("OK only") << "OK" << "" << "" << false << "accepted";
        QTest::newRow("Yes only") << "Yes" << "" << "" << false << "none";
        QTest::newRow("Yes and Cancel") << "Yes" << "Cancel" << "" << false << "rejected";
        QTest::newRow("Yes and No") << "Yes" << "No" << "" << false << "none";
        QTest::newRow("option Cancel closes") << "Yes" << "No" << "Cancel" << true << "option";
        // The option text takes precedence: although the reject button says Cancel too, nothing is
        // emitted, because the option does not close the dialog.
        QTest::newRow("option Cancel stays") << "Yes" << "Cancel" << "Cancel" << false << "none";
        // With an option button present, OK is no longer the sole choice, so closing does not
        // accept.
        QTest::newRow("option other closes") << "OK" << "" << "Later" << true << "none";
    }

    void closeWithoutButton()
    {
        QFETCH(QString, acceptText);
        QFETCH(QString, rejectText);
        QFETCH(QString, optionText);
        QFETCH(bool, optionCloses);
        QFETCH(QString, expected);
        TMessageDlg dlg;
        dlg.setAcceptText(acceptText);
        dlg.setRejectText(rejectText);
        dlg.setOptionText(optionText);
        dlg.setOptionClosesDialog(optionCloses);
        QSignalSpy accepted(&dlg, &TMessageDlg::accepted);
        QSignalSpy rejected(&dlg, &TMessageDlg::rejected);
        QSignalSpy option(&dlg, &TMessageDlg::optionSelected);
        // Called directly in place of a real close. At most one of the three spies may count a
        // signal.
        dlg.onClosedWithoutAction();
        QCOMPARE(accepted.size(), expected == QLatin1String("accepted") ? 1 : 0);
        QCOMPARE(rejected.size(), expected == QLatin1String("rejected") ? 1 : 0);
        QCOMPARE(option.size(), expected == QLatin1String("option") ? 1 : 0);
    }

    // The button texts are compared with the translated words. While German is installed, the
    // English "Cancel" means nothing special and "Abbrechen" does.
    void closeMatchesTranslatedButtons()
    {
        TGermanButtons german;
        QCoreApplication::installTranslator(&german);
        TMessageDlg dlg;
        QSignalSpy rejected(&dlg, &TMessageDlg::rejected);
        dlg.setAcceptText(QStringLiteral("Ja"));
        dlg.setRejectText(QStringLiteral("Cancel"));
        dlg.onClosedWithoutAction();
        QCOMPARE(rejected.size(), 0);
        dlg.setRejectText(QStringLiteral("Abbrechen"));
        dlg.onClosedWithoutAction();
        QCOMPARE(rejected.size(), 1);
        // Translators apply to the whole application, and the other tests rely on the English
        // words.
        QCoreApplication::removeTranslator(&german);
    }

    void resetDropsReceiversOfEarlierMessage()
    {
        TMessageDlg dlg;
        TCounter counter;
        int callable = 0;
        // Receivers can be connected by string or as a callable; reset has to drop both kinds, so
        // one of each is connected.
        dlg.connectAccepted(&counter, SLOT(hit()));
        dlg.connectRejected(nullptr, SLOT(hit())); // null receiver: nothing
        dlg.connectOptionSelected(&counter, nullptr); // null member: nothing
        dlg.onRejected([&] { ++callable; });
        dlg.onOptionSelected(std::function<void()>()); // empty callable: nothing
        emit dlg.accepted();
        emit dlg.rejected();
        emit dlg.optionSelected();
        // The option signal had a null member and an empty callable, so it adds to neither count.
        QCOMPARE(counter.hits, 1);
        QCOMPARE(callable, 1);

        dlg.setIcon(TMessageDlg::WarningIcon);
        dlg.setText(QStringLiteral("old"));
        dlg.setCheckboxKey(QStringLiteral("key"));
        dlg.setOptionClosesDialog(true);
        dlg.setModality(0);
        // The spies are set up after the values are written, so they count just what reset
        // announces.
        QSignalSpy textChanged(&dlg, &TMessageDlg::textChanged);
        QSignalSpy iconChanged(&dlg, &TMessageDlg::iconChanged);
        dlg.reset();
        emit dlg.accepted();
        emit dlg.rejected();
        // The signals were emitted once more after the reset; unchanged counts prove that the
        // receivers are gone.
        QCOMPARE(counter.hits, 1);
        QCOMPARE(callable, 1);
        QVERIFY(dlg.text().isEmpty());
        QVERIFY(dlg.checkboxKey().isEmpty());
        QVERIFY(!dlg.optionClosesDialog());
        // Back from 0 to the default of 2.
        QCOMPARE(dlg.modality(), 2);
        QCOMPARE(dlg.icon(), int(TMessageDlg::WarningIcon)); // the icon survives a reset
        QCOMPARE(textChanged.size(), 1);
        // The icon is announced although its value was kept.
        QCOMPARE(iconChanged.size(), 1);
    }

    // setProperty goes through Qt's property system, as QML does. The setter must not swallow an
    // equal value: two writes of "OK" give two signals.
    void writingSameValueFromQmlStillNotifies()
    {
        TMessageDlg dlg;
        QSignalSpy spy(&dlg, &TMessageDlg::acceptTextChanged);
        QVERIFY(dlg.setProperty("acceptText", QStringLiteral("OK")));
        QVERIFY(dlg.setProperty("acceptText", QStringLiteral("OK")));
        QCOMPARE(spy.size(), 2);
    }

    // The icons are numbered from 0 for none to 4 for error; a number beyond that gives an empty
    // source, as 0 does.
    void iconSourceByIcon_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("source");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("question") << 1 << "qrc:/Images/QuestionIcon.png";
        QTest::newRow("information") << 2 << "qrc:/Images/InformationIcon.png";
        QTest::newRow("warning") << 3 << "qrc:/Images/WarningIcon.png";
        QTest::newRow("error") << 4 << "qrc:/Images/ErrorIcon.png";
        QTest::newRow("out of range") << 5 << "";
    }

    // For the file check the leading "qrc" is cut away: qrc:/Images/ErrorIcon.png becomes
    // :/Images/ErrorIcon.png, the form that QFile understands.
    void iconSourceByIcon()
    {
        QFETCH(int, icon);
        QFETCH(QString, source);
        TMessageDlg dlg;
        dlg.setIcon(icon);
        QCOMPARE(dlg.iconSource(), source);
        // Every named icon is packed with the program.
        if (!source.isEmpty())
            QVERIFY2(QFile::exists(QLatin1Char(':') + source.mid(4)), qPrintable(source));
    }

    void checkboxStateIsStoredUnderKey()
    {
        TMessageDlg dlg;
        dlg.updateRegistry(true); // no key: nothing written
        std::unique_ptr<QSettings> settings(TAppSettings::settings());
        // Without a key the state has nowhere to go, so no entry with an empty name may appear.
        QVERIFY(settings->allKeys().isEmpty() || !settings->contains(QString()));
        dlg.setCheckboxKey(QStringLiteral("HideNimbrelCloudWarnings"));
        dlg.updateRegistry(true);
        // A new settings object reads back what the dialog has stored.
        settings.reset(TAppSettings::settings());
        QCOMPARE(settings->value(QStringLiteral("HideNimbrelCloudWarnings")).toBool(), true);
        // Unticking writes false over the earlier true, so the message can appear again.
        dlg.updateRegistry(false);
        settings.reset(TAppSettings::settings());
        QCOMPARE(settings->value(QStringLiteral("HideNimbrelCloudWarnings")).toBool(), false);
    }
};

QUILLMAR_TEST_MAIN(TestTMessageDlg)
#include "tst_tmessagedlg.moc"
