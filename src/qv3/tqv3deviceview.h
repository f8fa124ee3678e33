#pragma once

#include "tnondefaultsscriptdeviceview.h"

#include <QByteArray>
#include <QMetaObject>
#include <QString>

class TQV3;

// The device page of the six station types the QV3 station class serves ("Quavon QV3-1", "Quavon QV3-Lite",
// "Quavon QV3-SDI", "Quavon QV3-XMTR", "Kyrex 500", "Kyrex 100"), the root item of "QV3DeviceView.qml". A thin
// layer over the script device page: it builds the QV3 station, picks the tabs by the selected station type, reads
// the next reading times ("!NEXT") before the current data, checks the sub-type the station's version names
// against the selected type (and fixes the record up when the user agrees), offers the quick-status dialog on
// disconnect and from the menu, resets the failsafe, starts the firmware upgrade and converts older Kyrex setup
// files on import.
//
// The selected type is the current station record's, read afresh at every use. The station is the application's
// (TAppContext owns it and keeps it when the page goes); qv3() is that same object, typed.
//
// Tabs: the list is built once in the constructor and changed afterwards only by the sub-type fix-up (Measurements,
// Scripts) and by a firmware version that gains or loses script support (Scripts), so the tab area follows through
// TTabMgr's insert and remove signals. Main thread only.
class TQV3DeviceView : public TNonDefaultsScriptDeviceView
{
    Q_OBJECT

public:
    explicit TQV3DeviceView(QQuickItem *parent = nullptr);
    // With a station built by the caller (a test's QV3 station over its own schema); the page takes it as the new
    // station like the one it would build.
    TQV3DeviceView(QQuickItem *parent, TQV3 *station);
    ~TQV3DeviceView() override;

    TQV3 *qv3() const { return m_qv3; }
    QString reportedStationType() const { return m_reportedStationType; }

    // The station type a version reply names by its model ("Quavon 3 Logger" and the like), the first of the four
    // names found in this order, case-sensitively; selectedType when it names none.
    static QString reportedTypeFromVersion(const QString &versionText, const QString &selectedType);
    // Whether the quick-status dialog opens by itself on disconnect: the setting "AutoShowQuickStatus", true when
    // unset.
    static bool autoShowQuickStatus();

signals:
    // Opens the quick-status dialog: mode 0 on the way to a disconnect (its buttons decide), 1 from the menu.
    void showQuickStatus(int mode);

public slots:
    void initiateGetCurrentData() override;
    void onGetNextDataComplete(QString result);
    void verifyStationSubType() override;
    void fixupStationType();
    void initiateUpgrade() override;
    void resetFailsafe();
    void onResetFailsafeComplete(QString result);
    void addTabs() override;
    void checkDisconnect() override;
    void checkShowQuickStatus();
    void onConnect() override;
    void onDisconnect() override;
    void onSelectMenuItem(QString label, QString section) override;
    void onSetupLoaded();
    void onVersionChanged();
    // Kyrex 500 and Kyrex 100 setup files of the older key form become QV3 setups; the QV3 types' stay as they
    // are.
    void prepareSetupForImport(QByteArray &ba) override;

private:
    // The rows of the tab table, by title.
    void insertMeasurementsTab(int index);
    void insertScriptsTab(int index);
    // Adds or removes the Scripts tab by the selected type and the firmware the station reported.
    void followScriptsSupport();
    bool hasTab(const QString &title) const;

    TQV3 *m_qv3 = nullptr;
    QString m_reportedStationType;
    QMetaObject::Connection m_setupConnection;
    QMetaObject::Connection m_syncConnection;
    QMetaObject::Connection m_versionConnection;
};
