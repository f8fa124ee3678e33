#pragma once

#include "trirovazidenamefetch.h"
#include "tstationsimportplan.h"

#include <QJsonDocument>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>

#include <functional>

class TIOClient;
class TShareUtils;
class TStationSettingsModel;
class TStationsDatabase;

// The connection screen ("ConnectView.qml"): the station list, the editor of the selected station, station and
// site pictures, the Rirovazide station-name fetch, the Bluetooth LE scan, the stations-file menu commands and
// Connect / Work Offline. It keeps little state of its own: every station field it shows is a field of the
// station table model's current record, and its setters write through that model. GUI thread only.
//
// Seams for tests (and for start-up, which installs the real ones): the station model, the I/O client, the
// stations database and the Bluetooth LE scanner factory can be handed over before the page completes.
class TConnectView : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(TStationSettingsModel *stationModel READ stationModel CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY settingsChanged)
    Q_PROPERTY(QString stationType READ stationType WRITE setStationType NOTIFY settingsChanged)
    Q_PROPERTY(QStringList stationTypes READ stationTypes CONSTANT)
    Q_PROPERTY(QString imageSource READ imageSource WRITE setImageSource NOTIFY settingsChanged)
    Q_PROPERTY(bool isImageSourceDefault READ isImageSourceDefault NOTIFY settingsChanged)
    Q_PROPERTY(QString connectType READ connectType WRITE setConnectType NOTIFY settingsChanged)
    Q_PROPERTY(QStringList connectTypes READ connectTypes NOTIFY connectTypesChanged)
    Q_PROPERTY(QString tcpipHost READ tcpipHost WRITE setTcpipHost NOTIFY settingsChanged)
    Q_PROPERTY(int tcpipPort READ tcpipPort WRITE setTcpipPort NOTIFY settingsChanged)
    Q_PROPERTY(QString redirUserName READ redirUserName WRITE setRedirUserName NOTIFY settingsChanged)
    Q_PROPERTY(QString redirPassword READ redirPassword WRITE setRedirPassword NOTIFY settingsChanged)
    Q_PROPERTY(QString redirStationName READ redirStationName WRITE setRedirStationName NOTIFY settingsChanged)
    Q_PROPERTY(QStringList redirStationNames READ redirStationNames WRITE setRedirStationNames NOTIFY redirStationNamesChanged)
    Q_PROPERTY(bool redirUpdateActive READ redirUpdateActive WRITE setRedirUpdateActive NOTIFY redirUpdateActiveChanged)
    Q_PROPERTY(QString serialPort READ serialPort WRITE setSerialPort NOTIFY settingsChanged)
    Q_PROPERTY(QStringList serialPorts READ serialPorts NOTIFY serialPortsChanged)
    Q_PROPERTY(QString usbDevice READ usbDevice WRITE setUsbDevice NOTIFY settingsChanged)
    Q_PROPERTY(QStringList usbDevices READ usbDevices NOTIFY usbDevicesChanged)
    Q_PROPERTY(QString bleDevice READ bleDevice WRITE setBleDevice NOTIFY settingsChanged)
    Q_PROPERTY(QStringList bleDevices READ bleDevices NOTIFY settingsChanged)
    Q_PROPERTY(int bleFoundDevicesCount READ bleFoundDevicesCount NOTIFY settingsChanged)
    Q_PROPERTY(bool enableConnect READ enableConnect NOTIFY enableConnectChanged)
    Q_PROPERTY(bool bleScanActive READ bleScanActive NOTIFY bleScanActiveChanged)
    Q_PROPERTY(bool getSetupOnConnect READ getSetupOnConnect WRITE setGetSetupOnConnect NOTIFY settingsChanged)
    Q_PROPERTY(bool isRemote READ isRemote NOTIFY settingsChanged)
    Q_PROPERTY(bool getRecentDataOnConnect READ getRecentDataOnConnect WRITE setGetRecentDataOnConnect NOTIFY settingsChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY settingsChanged)
    Q_PROPERTY(QStringList pics READ pics WRITE setPics NOTIFY settingsChanged)
    Q_PROPERTY(QString lastStation READ lastStation NOTIFY settingsChanged)
    Q_PROPERTY(bool unacknowledgedBleScanError READ unacknowledgedBleScanError NOTIFY unacknowledgedBleScanErrorChanged)
    // What the scan line says about the last scan besides its count: that this computer has no Bluetooth
    // adapter (no message box for that); empty otherwise.
    Q_PROPERTY(QString bleScanNote READ bleScanNote NOTIFY bleScanNoteChanged)
    // Whether the selected row is the "New Station" placeholder (row 0), which the user cannot rename or
    // remove. A saved station whose name happens to read like the placeholder's is not it.
    Q_PROPERTY(bool isPlaceholder READ isPlaceholder NOTIFY settingsChanged)

public:
    explicit TConnectView(QQuickItem *parent = nullptr);
    ~TConnectView() override;

    // --- Seams (defaults: the program's global station model, the shared I/O client, a database of our own) ----
    static void setDefaultStationModel(TStationSettingsModel *model);
    static void setDefaultIOClient(TIOClient *client);
    // The scanner (by default a TBleSerialScanner): a QObject with the signals scanCanceled(), scanCompleted(),
    // error(int), the invokable operations startScan(), stopScan(), foundDevices() -> QStringList and the
    // property "scanning".
    using ScannerFactory = std::function<QObject *(QObject *parent)>;
    static void setScannerFactory(const ScannerFactory &factory);
    QObject *scanner() const { return m_scanner; }
    TShareUtils *shareUtils() const { return m_shareUtils; }
    // Where the export dialog is asked for a path on a desktop (empty answer: cancelled). Tests replace it.
    using SaveDialog = std::function<QString(const QString &proposedPath)>;
    static void setSaveDialog(const SaveDialog &dialog);

    TStationSettingsModel *stationModel() const { return m_model; }
    QString name() const;
    void setName(const QString &n);
    QString stationType() const;
    void setStationType(const QString &t);
    QStringList stationTypes() const;
    QString imageSource() const;
    void setImageSource(const QString &s);
    bool isImageSourceDefault() const;
    QString connectType() const;
    void setConnectType(const QString &t);
    QStringList connectTypes() const;
    QString tcpipHost() const;
    void setTcpipHost(const QString &h);
    int tcpipPort() const;
    void setTcpipPort(int p);
    QString redirUserName() const;
    void setRedirUserName(const QString &s);
    QString redirPassword() const;
    void setRedirPassword(const QString &s);
    QString redirStationName() const;
    void setRedirStationName(const QString &s);
    QStringList redirStationNames() const { return m_redirStationNames; }
    void setRedirStationNames(const QStringList &names);
    bool redirUpdateActive() const { return m_redirUpdateActive; }
    void setRedirUpdateActive(bool active);
    QString serialPort() const;
    void setSerialPort(const QString &s);
    QStringList serialPorts() const { return {}; }
    QString usbDevice() const;
    void setUsbDevice(const QString &s);
    QStringList usbDevices() const { return {}; }
    QString bleDevice() const;
    void setBleDevice(const QString &n);
    QStringList bleDevices() const;
    int bleFoundDevicesCount() const { return foundDevices().size(); }
    bool enableConnect() const;
    bool bleScanActive() const;
    bool getSetupOnConnect() const;
    void setGetSetupOnConnect(bool on);
    bool isRemote() const;
    bool getRecentDataOnConnect() const;
    void setGetRecentDataOnConnect(bool on);
    QString notes() const;
    void setNotes(const QString &s);
    QStringList pics() const;
    void setPics(const QStringList &p);
    QString lastStation() const;
    bool unacknowledgedBleScanError() const { return m_unacknowledgedBleScanError; }
    QString bleScanNote() const { return m_bleScanNote; }
    bool isPlaceholder() const { return getIndex() == 0; }
    // base, or base with " 2", " 3" ... when another entry has that name (or it is a placeholder name).
    QString unusedStationName(const QString &base) const;

    // The device page of a station-type index.
    static QString devicePageForTypeIndex(int index);
    // The local file behind a picture source: empty for a resource URL or a name that is not a bare file name.
    static QString localPictureFile(const QString &source);

    void componentComplete() override;

    // The text of the port field, written when editing ends: a number from 0 to 65535 becomes the port; anything
    // else is refused with a message (false), the port stays, and a Connect of the same commit stops.
    Q_INVOKABLE bool setPortText(const QString &text);

    // Tells the user that this build has no device page for the selected station's family yet, and that its
    // settings are kept: a station opened from the scratch row 0 is first saved into the stations list.
    Q_INVOKABLE void notifyDevicePageMissing();

public slots:
    void select();
    void selectStation(int idx);
    void addStation();
    void checkRemoveStation(int idx);
    void removeStation();
    void shiftStations(int idx1, int idx2);
    void checkCopyToNew(const QString &newStationName);
    int getIndex() const;
    void checkChangeStationType(const QString &type);
    void changeStationType();
    void updateDefaultStationName(const QString &s);
    void onConnectTypesChanged();
    QString getDefaultImageSource(const QString &s) const;

    void useDefaultStationImage();
    void selectStationImage(bool delayCall);
    void selectStationImage() { selectStationImage(false); }
    void setStationImage(const QString &path);
    void captureStationImage(bool delayCall);
    void captureStationImage() { captureStationImage(false); }
    void saveStationImage();
    void selectSiteImage(bool delayCall);
    void selectSiteImage() { selectSiteImage(false); }
    void addSiteImage(const QString &path);
    void captureSiteImage(bool delayCall);
    void captureSiteImage() { captureSiteImage(false); }
    void checkDeleteSiteImage(const QString &path);
    void deleteSiteImage();
    void saveSiteImage(const QString &path);
    void deletePic(const QString &picSource);

    void onBtnGetStationNames();
    void onRirovazideResponse();
    void onRirovazideError(const QString &result);
    // What the user is told when a station-name fetch fails: which step failed, and why where known.
    static QString relayFailureText(TRirovazideNameFetch::Failure failure, const QString &ioError, int timeoutMs);
    void resetRirovazideUpdate();

    // The device page to push for the selected station, or an empty text when it cannot be opened (the user
    // has been told why: a type without a family page, a relay that is not set up).
    QString onConnect();
    QString onWorkOffline();
    void onSelectMenuItem(const QString &label, const QString &section);

    // The stations-file commands, also reachable directly (the menu items call them).
    void exportDatabase();
    void startImport();
    void onImportFileReady(const QString &path);

protected slots:
    void importDatabase();
    void onBleScanCanceled();
    void onBleScanCompleted();
    void onBleScanError(int result);
    void onStartStopBleScan();
    void onAcknowledgeError();
    void onAboutToExitApp();

public slots:
    // Asks the documents to write the text of a field the user is typing in (flushEdits). Called before the
    // current station changes, before a station is opened, copied or exported, and when the window closes.
    void commitEdits();

signals:
    void connectTypesChanged();
    void settingsChanged();
    void selectedStationChanged();
    void stationTypeChanged();
    void enableConnectChanged();
    void wifiTimerChanged();
    void serialPortsChanged();
    void usbDevicesChanged();
    void bleScanCompleted();
    void bleScanActiveChanged();
    void redirStationNamesChanged();
    void redirUpdateActiveChanged();
    void returnedToConnectView();
    void unacknowledgedBleScanErrorChanged();
    void bleScanNoteChanged();
    // The documents write the text of the field being typed in now, synchronously, to the current station.
    void flushEdits();
    // Another station became current (or the current one moved): every field re-reads, focused or not.
    void currentRecordChanged();
    // An export or import finished (for tests and the event log); text is empty on success.
    void stationsFileDone(bool ok, const QString &text);

private:
    QString openStation(bool offline);
    // Whether the Rirovazide relay host has been set; tells the user to set it in Options when not.
    bool relayReady();
    void onRirovazideNames(const QStringList &names);
    void onRirovazideFailed(TRirovazideNameFetch::Failure failure, TRirovazideNameFetch::Step step,
                            const QString &ioError);
    QStringList foundDevices() const;
    QString bleDeviceName() const;
    void setBleScanNote(const QString &note);
    bool isPlaceholderSelected() const;
    // A picture request: the old receiving connection goes first, so a request that never answers cannot
    // deliver its late result to the receiver of a later one.
    void requestPicture(void (TConnectView::*receiver)(const QString &), bool capture);
    void dropPendingPictureRequest();
    // Ends a picture request with its result: true with the kept file's bare name, else the user was told why.
    bool takePicture(const QString &path, QString *keptName);
    void showError(const QString &text);
    void showWarning(const QString &text);
    // Why the station may not take the name typed (empty when it may): the limits of the current type.
    QString stationNameRefusal(const QString &name) const;
    // A relay user name or password with a character its login cannot carry: told, true.
    bool refusedRelayText(const QString &text);

    TStationSettingsModel *m_model = nullptr;
    TIOClient *m_ioClient = nullptr;
    TRirovazideNameFetch *m_nameFetch = nullptr;
    TShareUtils *m_shareUtils = nullptr;
    QObject *m_scanner = nullptr;
    TStationsDatabase *m_database = nullptr;
    QMetaObject::Connection m_pictureConnection;
    TStationsImportPlan m_pendingImport; // checked, waiting for the user's answer
    QString m_pendingStationType;
    bool m_redirUpdateActive = false;
    QStringList m_redirStationNames;
    int m_pendingRemoveIndex = -1;
    int m_fetchStationId = -1; // the station whose account the running station-name fetch logs into
    QString m_pendingSiteImagePath;
    bool m_unacknowledgedBleScanError = false;
    QString m_bleScanNote;
    int m_shownRow = -1;
    int m_shownId = -1;
    bool m_portRefused = false; // the last commit refused the typed port
};
