#pragma once

#include <QQuickItem>
#include <QString>

// The question a device page asks when the program's setup and the station's differ: send the program's setup to
// the station, get the station's setup into the program, view the differences, or do nothing. The item is the
// root of "SetupSyncDlg.qml"; it holds no setup and decides nothing, it only reports the user's choice as one of
// four signals. A page creates it once (createSetupSyncDlg), and before each showing drops its own connections,
// connects its slots anew, sets viewDifferencesEnabled and rebootRequired and emits show().
//
// The choices go through the press operations below, from the document's buttons and keys alike, so a key does
// exactly what its button does. Send, get and do nothing hide the dialog (hideDialog()) before they report;
// view differences leaves it open. A dialog closed any other way (its window's close control) reports
// doNothing() once. The mark that tells the two apart is cleared at every show(), so a reused dialog reports a
// close of its second showing as well. Main thread only.
class TSetupSyncDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool viewDifferencesEnabled READ viewDifferencesEnabled NOTIFY viewDifferencesEnabledChanged)
    Q_PROPERTY(bool rebootRequired READ rebootRequired NOTIFY rebootRequiredChanged)
    Q_PROPERTY(bool stationSetupUnread READ stationSetupUnread NOTIFY stationSetupUnreadChanged)

public:
    explicit TSetupSyncDlg(QQuickItem *parent = nullptr);
    ~TSetupSyncDlg() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool viewDifferencesEnabled() const { return m_viewDifferencesEnabled; }
    void setViewDifferencesEnabled(bool enabled);
    bool rebootRequired() const { return m_rebootRequired; }
    // Stores the value and emits rebootRequiredChanged() whether or not it changed, so the document reads it
    // afresh before every showing.
    void setRebootRequired(bool required);
    // The program has never read this station's setup: the document says so instead of "The setup has changed!"
    // and offers getting the station's setup first (it has the focus).
    bool stationSetupUnread() const { return m_stationSetupUnread; }
    void setStationSetupUnread(bool unread);

    // Whether a choice has dismissed the current showing.
    bool dismissedByChoice() const { return m_dismissedByChoice; }

    // The user's choices, from the buttons and from Enter or Return on a focused button.
    Q_INVOKABLE void pressSend();
    Q_INVOKABLE void pressGet();
    Q_INVOKABLE void pressViewDifferences();
    Q_INVOKABLE void pressDoNothing();
    // The document's dialog became hidden: unless a choice hid it, that counts as "Do Nothing".
    Q_INVOKABLE void dialogHidden();

signals:
    void titleChanged();
    void viewDifferencesEnabledChanged();
    void rebootRequiredChanged();
    void stationSetupUnreadChanged();
    void show();
    void sendSetup();
    void getSetup();
    void viewDifferences();
    void doNothing();
    // Asks the document to hide its dialog (a choice that closes it was made).
    void hideDialog();

private:
    void dismiss();

    QString m_title;
    bool m_viewDifferencesEnabled = true;
    bool m_rebootRequired = false;
    bool m_stationSetupUnread = false;
    bool m_dismissedByChoice = false;
};

// The dialog from "qrc:///qml/SetupSyncDlg.qml" in the QML engine that made page, as a child item of page. Owned by
// the caller. Null when page has no engine or the document cannot be made.
TSetupSyncDlg *createSetupSyncDlg(QQuickItem *page);
