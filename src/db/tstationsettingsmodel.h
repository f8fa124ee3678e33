#pragma once

#include "tcurrentrecord.h"
#include "tstationrecordlink.h"
#include "tstationsettings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlTableModel>
#include <QStringList>

// The list model of table Stations (connection "Stations") and keeper of the current station record: the station
// selected on the connection screen, which is also the station a device page works with. Each column is offered
// to QML as role 256 + column. Row 0 (lowest id) is the "New Station" placeholder.
//
// Every field setter changes one field of the current record and writes it into that station's row at once.
// Operations that touch several rows or tables (swap, shift, save-as, remove, type change) run in one database
// transaction: on failure nothing changes and lastError() tells why.
//
// The Rirovazide password of a station lives in the protected credential store under the station's name, never
// in the table; the entry follows the station when it is renamed, saved under another name or removed.
//
// Main thread only. The program creates one instance at start-up (context property "stationSettings") and
// installs it as the source of the current station id for the change list and the metadata store, and as the
// station model's record link.
class TStationSettingsModel : public QSqlTableModel, public TStationRecordLink, public TCurrentRecord
{
    Q_OBJECT
    Q_PROPERTY(bool isNew READ isNew NOTIFY settingsChanged)
    Q_PROPERTY(bool isKyrex READ isKyrex NOTIFY settingsChanged)
    Q_PROPERTY(bool isGprsVane READ isGprsVane NOTIFY settingsChanged)
    Q_PROPERTY(bool isCdmaVane READ isCdmaVane NOTIFY settingsChanged)
    Q_PROPERTY(bool isIridiumVane READ isIridiumVane NOTIFY settingsChanged)
    Q_PROPERTY(bool isHspaVane READ isHspaVane NOTIFY settingsChanged)
    Q_PROPERTY(bool isKyrex2Fed READ isKyrex2Fed NOTIFY settingsChanged)
    Q_PROPERTY(bool isKyrex2Muni READ isKyrex2Muni NOTIFY settingsChanged)
    Q_PROPERTY(bool isQuavon3 READ isQuavon3 NOTIFY settingsChanged)
    Q_PROPERTY(bool isQv3Lite READ isQv3Lite NOTIFY settingsChanged)
    Q_PROPERTY(bool isQv3Sdi READ isQv3Sdi NOTIFY settingsChanged)
    Q_PROPERTY(bool isQv3Xmtr READ isQv3Xmtr NOTIFY settingsChanged)
    Q_PROPERTY(bool isPexar2 READ isPexar2 NOTIFY settingsChanged)
    Q_PROPERTY(bool is4620B READ is4620B NOTIFY settingsChanged)
    Q_PROPERTY(bool is3740 READ is3740 NOTIFY settingsChanged)
    Q_PROPERTY(bool is2850 READ is2850 NOTIFY settingsChanged)
    Q_PROPERTY(bool isMRV READ isMRV NOTIFY settingsChanged)
    Q_PROPERTY(bool isKyrexFamily READ isKyrexFamily NOTIFY settingsChanged)
    Q_PROPERTY(bool isKyrex2Family READ isKyrex2Family NOTIFY settingsChanged)
    Q_PROPERTY(bool isQuavonFamily READ isQuavonFamily NOTIFY settingsChanged)
    Q_PROPERTY(bool isPexarFamily READ isPexarFamily NOTIFY settingsChanged)
    Q_PROPERTY(bool is3740Family READ is3740Family NOTIFY settingsChanged)
    Q_PROPERTY(QString version READ version NOTIFY settingsChanged)
    Q_PROPERTY(bool isRemote READ isRemote NOTIFY settingsChanged)
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY settingsChanged)

public:
    static constexpr int kFirstRole = Qt::UserRole; // 256: role of column 0 (id)
    static constexpr int kColumnCount = 32;
    // The schema version of the table layout in columnNames().
    static constexpr int kCurrentLayoutVersion = 12;
    // Station id used while stations exchange ids. Valid ids are positive, so none can be caught up.
    static constexpr int kExchangeId = -2147483647 - 1;

    explicit TStationSettingsModel(QObject *parent = nullptr);
    ~TStationSettingsModel() override;

    // The program's station model (the one published to QML), or null before start-up made it.
    static TStationSettingsModel *global();
    static void setGlobal(TStationSettingsModel *model);

    // Table layout and upgrade, called by the stations database.
    static const QStringList &columnNames();
    static bool createTable();
    // Brings the table of stored version v to the current layout. False when a step failed (the caller
    // rolls the whole upgrade back); a column that is already there is not an error. A table of version 2
    // or less is dropped, with every pending change and metadata row, unless it has every current column.
    static bool upgradeTable(int storedVersion);
    // Whether upgradeTable(storedVersion) would drop the table (the caller copies the file aside first).
    static bool upgradeDropsTable(int storedVersion);
    static QString storedType(const QString &type);   // current station-type text -> stored form
    static QString currentType(const QString &stored); // stored form -> current station-type text
    static QString newStationName();                    // "New Station" in the current language

    // Relay passwords in the credential store, kept under the station's name (an empty one removes it); the
    // placeholder row's entry does not depend on its name, which follows the language.
    static QString relayPassword(const QString &stationName, bool placeholder = false);
    static bool setRelayPassword(const QString &stationName, const QString &password, bool placeholder = false);

    // Inserts s as a new row (with s.id when it is not -1) and returns its id, or -1 (error logged).
    static int insertStation(const TStationSettings &s);
    // A station record from an exported JSON object; false for a record that cannot be taken whole (logged
    // without secrets; *why, in the user's language, says what is wrong): a required member missing or not
    // text, no name or one with control characters, a number out of range, a text or blob over the stations
    // file limits, a setup or script that is no Base64.
    static bool stationFromJson(const QJsonObject &object, TStationSettings *out, QString *why = nullptr);
    // The object for the log: every member except secret ones.
    static QJsonObject withoutSecrets(const QJsonObject &object);

    // QAbstractItemModel
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    // TStationRecordLink: the current record for the station model.
    QString stationType() const override { return m_current.stationType; }
    QByteArray setup() const override { return m_current.setup; }
    QByteArray script() const override { return m_current.script; }

    const TStationSettings &currentStation() const { return m_current; }
    TStationSettings currentRecord() const override { return m_current; }
    int currentStationId() const { return m_current.id; }
    void setCurrentStation(int row);
    void getStationSettings(int row, TStationSettings &out) const;
    QVariant roleValue(int row, int role) const;
    bool setRoleValue(int row, int role, const QVariant &value);

    // Field setters of the current record: each writes its column at once.
    // Renames the current station; does nothing for the placeholder row.
    void setName(const QString &name);
    // Writes the type field only (a station reporting its type keeps its setup).
    void setStationType(const QString &type);
    // The user's change of the current station's type: the type's default picture, no stored setup, no
    // pending changes, no sensor metadata, in one transaction; the old pictures' files are deleted once it has
    // committed. False (nothing changed, errorOccurred) on failure.
    bool changeStationType(const QString &type);
    void setImageSource(const QString &source);
    void setConnectType(const QString &type);
    void setTcpipHost(const QString &host);
    void setTcpipPort(int port);
    void setRedirStationName(const QString &name);
    void setRedirUserName(const QString &name);
    void setRedirPassword(const QString &password);
    void setSerialPort(const QString &port);
    void setGetSetupOnConnect(bool on);
    void setGetRecentDataOnConnect(bool on);
    void setNotes(const QString &notes);
    void setPics(const QStringList &pics);
    void addPic(const QString &name);
    void removePic(const QString &name);
    void deletePic(const QString &name) { removePic(name); }
    // Also the station model's way to store the current setup: false when the row could not be written.
    bool setSetup(const QByteArray &setup) override;
    void setUsbDevice(const QString &device);
    void setIncludeHeader(bool on);
    void setIncludeEvents(bool on);
    void setPhoneNumber(const QString &number);
    void setInitString(const QString &init);
    void setBaudRate(int rate);
    void setParity(int parity);
    void setDataBits(int bits);
    void setStopBits(int bits);
    void setHardwareFlow(bool on);
    // TCurrentRecord: one modem field by name.
    bool setModemField(const QString &field, const QVariant &value) override;
    void setVersion(const QString &version);
    // Also the station model's way to store the current script: false when the row could not be written.
    bool setScript(const QByteArray &script) override;
    void setBleDevice(const QString &device);
    void setGroupFormat(bool on);

    QStringList allowedConnectTypes() const;
    void keepScannedBleDevice(const QStringList &found);
    static QString defaultStationName(const QString &type);
    static QString defaultImageSource(const QString &type);
    void removeAllButFirst();
    void importStations(const QJsonArray &array);

    // The last failure of a multi-step operation, in the user's language; empty after a success.
    QString lastErrorText() const { return m_lastErrorText; }
    // Statements executed by the last swap or shift (for the benchmark).
    int lastStatementCount() const { return m_statementCount; }

    bool isNew() const;
    bool isKyrex() const { return typeIs("Kyrex"); }
    bool isGprsVane() const { return typeIs("GPRSVane"); }
    bool isCdmaVane() const { return typeIs("CDMAVane"); }
    bool isIridiumVane() const { return typeIs("IridiumVane"); }
    bool isHspaVane() const { return typeIs("HSPAVane"); }
    bool isKyrex2Fed() const { return typeIs("Kyrex 500"); }
    bool isKyrex2Muni() const { return typeIs("Kyrex 100"); }
    bool isQuavon3() const { return typeIs("Quavon QV3-1"); }
    bool isQv3Lite() const { return typeIs("Quavon QV3-Lite"); }
    bool isQv3Sdi() const { return typeIs("Quavon QV3-SDI"); }
    bool isQv3Xmtr() const { return typeIs("Quavon QV3-XMTR"); }
    bool isPexar2() const { return typeIs("Pexar2"); }
    bool is4620B() const { return typeIs("4620B"); }
    bool is3740() const { return typeIs("3740"); }
    bool is2850() const { return typeIs("2850"); }
    bool isMRV() const { return typeIs("Plovex lumeDax 1000"); }
    bool isKyrexFamily() const;
    bool isKyrex2Family() const { return isKyrex2Fed() || isKyrex2Muni(); }
    bool isQuavonFamily() const { return isQuavon3() || isQv3Lite() || isQv3Sdi() || isQv3Xmtr(); }
    bool isPexarFamily() const { return isPexar2() || is4620B(); }
    bool is3740Family() const { return is3740() || is2850(); }
    QString version() const { return m_current.version; }
    bool isRemote() const;
    QString imageSource() const { return m_current.imageSource; }

public slots:
    bool select() override;
    void addStation();
    void addStation(const TStationSettings &s);
    // Removes row idx with its pending changes and metadata (one transaction), then its picture files and
    // password. Row 0, the placeholder, is never removed. The current record is re-read afterwards: the
    // station now at idx (or the last one) when the removed station was current.
    bool removeStation(int idx);
    int findStation(const QString &name) const;
    // Whether the current station may not take this name: a "New Station" placeholder name in any language and
    // any case, or the name of another stored station (case-sensitive; the placeholder row counts, the current
    // station's own row does not).
    bool isNameTaken(const QString &name) const;
    void shiftStations(int idx1, int idx2);
    void swapStations(int idx1, int idx2);
    void saveStationAs(const QString &name);
    QString getName(int idx) const;
    int getCount() const;
    void initializeTable();
    void selectStation(int row) { setCurrentStation(row); }

signals:
    void settingsChanged();
    // A multi-step operation failed and changed nothing; text in the user's language, for the page to show.
    void errorOccurred(const QString &text);

private:
    bool typeIs(const char *type) const { return m_current.stationType == QLatin1String(type); }
    int idOfRow(int row) const;
    int rowOfId(int id) const;
    // Gives the stations of ids from[i] the ids to[i] (a permutation of the same set), with their change
    // rows and metadata rows, in one transaction.
    bool permuteIds(const QVector<int> &from, const QVector<int> &to);
    void fail(const QString &text);
    void installCurrentStationSources();

    TStationSettings m_current;
    QString m_lastErrorText;
    int m_statementCount = 0;
};
