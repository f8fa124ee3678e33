#pragma once

#include "tmrvactionlistmodel.h"
#include "tmrvchannelmap.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <optional>

class TDeviceView;
class TMrv;
class TMrvActionGroupModule;
class TMrvActionModule;
class TMrvChannelsListModel;
class TMrvSetup;

// The "Action Management" dialog of an MRV station: the alarm actions and action groups of the working setup,
// edited in place. The root item of "MRVActionMgmtDlg.qml"; the channel editor opens it with "Manage Actions...".
//
// The station (TMrv) is the current one when the dialog is made, the device page the one TPageLookup finds then;
// without an MRV station every read is empty and every write ignored. actionList and groupList point at the very
// modules of the working setup, so a field edit changes the setup at once; adding and deleting change the setup's
// lists and these alike. After each edit the dialog has the station compare its setups (checkSetupChanged) and
// the page show the new sync state (syncChanged): "the check" below.
//
// References stay right when something is deleted: a group's member bytes are 1-based action positions and a
// limit names a group by its position (1 to 10000) or an action as 10000 plus its position, so deleting an
// action or a group drops the references to it (0: none) and lowers those behind it.
//
// Every rule the document applies to what the user types (name characters, dial number characters, index range,
// interval choices) is applied here too: a value that cannot be taken is refused and the field reads the old
// value again (detailChanged). Main thread only.
class TMrvActionMgmtDlg : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QStringList actionNames READ actionNames NOTIFY actionNamesChanged)
    Q_PROPERTY(QStringList groupNames READ groupNames NOTIFY groupNamesChanged)
    Q_PROPERTY(QStringList actionTypes2 READ actionTypes2 NOTIFY detailChanged)
    Q_PROPERTY(QStringList txActionTypes READ txActionTypes NOTIFY detailChanged)
    Q_PROPERTY(QStringList allTransmissionNames READ allTransmissionNames NOTIFY detailChanged)
    Q_PROPERTY(QStringList limitIntervals READ limitIntervals NOTIFY detailChanged)
    Q_PROPERTY(QStringList txTypes READ txTypes NOTIFY detailChanged)
    Q_PROPERTY(bool canAddAction READ canAddAction NOTIFY actionNamesChanged)
    Q_PROPERTY(bool canDeleteAction READ canDeleteAction NOTIFY actionNamesChanged)
    Q_PROPERTY(bool canAddGroup READ canAddGroup NOTIFY groupNamesChanged)
    Q_PROPERTY(bool canDeleteGroup READ canDeleteGroup NOTIFY groupNamesChanged)
    Q_PROPERTY(TMrvActionListModel *actionListModel READ actionListModel NOTIFY actionListModelChanged)
    Q_PROPERTY(QString actionName READ actionName WRITE setActionName NOTIFY detailChanged)
    Q_PROPERTY(QString actionIndex READ actionIndex WRITE setActionIndex NOTIFY detailChanged)
    Q_PROPERTY(int actionType2 READ actionType2 WRITE setActionType2 NOTIFY detailChanged)
    Q_PROPERTY(QString dialNumber READ dialNumber WRITE setDialNumber NOTIFY detailChanged)
    Q_PROPERTY(QString smsPrefix READ smsPrefix WRITE setSmsPrefix NOTIFY detailChanged)
    Q_PROPERTY(int txActionType READ txActionType WRITE setTxActionType NOTIFY detailChanged)
    Q_PROPERTY(QStringList measurementIntervals READ measurementIntervals NOTIFY detailChanged)
    Q_PROPERTY(QString measurementInterval READ measurementInterval WRITE setMeasurementInterval NOTIFY detailChanged)
    Q_PROPERTY(QString storageInterval READ storageInterval WRITE setStorageInterval NOTIFY detailChanged)
    Q_PROPERTY(int actionCount READ actionCount NOTIFY actionNamesChanged)
    Q_PROPERTY(int groupCount READ groupCount NOTIFY groupNamesChanged)
    Q_PROPERTY(int limitIntervalIndex READ limitIntervalIndex WRITE setLimitIntervalIndex NOTIFY detailChanged)
    Q_PROPERTY(int allTransmissionIndex READ allTransmissionIndex WRITE setAllTransmissionIndex NOTIFY detailChanged)
    Q_PROPERTY(int txType READ txType WRITE setTxType NOTIFY detailChanged)
    Q_PROPERTY(QStringList sensorDisplayNames READ sensorDisplayNames NOTIFY detailChanged)
    Q_PROPERTY(TMrvChannelsListModel *channelModel READ channelModel NOTIFY detailChanged)
    Q_PROPERTY(QString groupName READ groupName WRITE setGroupName NOTIFY detailChanged)

public:
    // The setup holds at most this many actions and groups: a member byte names an action from 1 to 255.
    static constexpr int MaxActions = 255;
    static constexpr int MaxGroups = 255;

    explicit TMrvActionMgmtDlg(QQuickItem *parent = nullptr);

    // Rules of the text fields, shared with the document's validators: a name takes the characters from blank
    // to "~" and the Latin-1 characters 0xA1 to 0xFF; a dial number is an optional "+" followed by digits, "#",
    // "*", "," and ";".
    static bool isValidName(const QString &text);
    static bool isValidDialNumber(const QString &text);
    // The index text read by the one number rule of the MRV editors (TMrvEditorPartners::takeWhole) and limited
    // to 1..255: 256 or more becomes 255, 0 or less 1, and the user is told. A text that is no whole number (an
    // emptied field too) is refused with its message and gives nothing, never an index of 1 in its place.
    static std::optional<quint32> takenIndex(const QString &text);

    QStringList actionNames() const;
    QStringList groupNames() const;
    QStringList actionTypes2() const;
    QStringList txActionTypes() const;
    QStringList allTransmissionNames();
    QStringList limitIntervals() const;
    QStringList txTypes() const;
    bool canAddAction() const { return m_actionList.size() < MaxActions; }
    bool canDeleteAction() const { return !m_actionList.isEmpty(); }
    bool canAddGroup() const { return m_groupList.size() < MaxGroups; }
    bool canDeleteGroup() const { return !m_groupList.isEmpty(); }
    TMrvActionListModel *actionListModel() { return &m_members; }
    QString actionName();
    void setActionName(const QString &name);
    QString actionIndex() const;
    void setActionIndex(const QString &text);
    int actionType2() const;
    void setActionType2(int choice);
    QString dialNumber() const;
    void setDialNumber(const QString &text);
    QString smsPrefix() const;
    void setSmsPrefix(const QString &text);
    int txActionType() const;
    void setTxActionType(int value);
    QStringList measurementIntervals() const;
    QString measurementInterval() const;
    void setMeasurementInterval(const QString &text);
    QString storageInterval() const;
    void setStorageInterval(const QString &text);
    int actionCount() const { return m_actionList.size(); }
    int groupCount() const { return m_groupList.size(); }
    int limitIntervalIndex() const;
    void setLimitIntervalIndex(int value);
    int allTransmissionIndex() const { return m_selectedTransmission; }
    void setAllTransmissionIndex(int value);
    int txType() const;
    void setTxType(int value);
    QStringList sensorDisplayNames() const;
    TMrvChannelsListModel *channelModel();
    QString groupName() const;
    void setGroupName(const QString &name);

    int selectedAction() const { return m_selectedAction; }
    int selectedGroup() const { return m_selectedGroup; }

    Q_INVOKABLE bool getChannelEnabled(const QString &ID);
    Q_INVOKABLE void setChannelEnabled(const QString &ID, bool enabled);

public slots:
    void addNewAction();
    void deleteAction(int index);
    void addNewGroup();
    void deleteGroup(int index);
    // Moves the members row and returns its new row (the row itself when it cannot move).
    int moveActionUp(int index);
    int moveActionDown(int index);
    bool isActionSelected(int index);
    void setActionSelected(int index, bool selected);
    void updateGroupByteArray();
    void onActionSelectionChanged(int index);
    void onGroupSelectionChanged(int index);
    // The dialog closes: the check.
    void onActionsChanged();

signals:
    void detailChanged();
    void actionNamesChanged();
    void groupNamesChanged();
    void actionListModelChanged();

private:
    TMrvSetup *setup() const;
    TMrvActionModule *currentAction() const;
    TMrvActionGroupModule *currentGroup() const;
    bool transmissionSelected() const;
    int ipTransmissionCount() const;
    int smsTransmissionCount() const;
    QStringList channelNumbers() const;
    // The seconds of an interval text: 0 for "Off"; false for a text that is not one of the choices.
    bool intervalSeconds(const QString &text, quint32 &seconds) const;
    QString intervalText(quint32 seconds) const;
    // The station compares its setups and the page shows the sync state.
    void check();
    // Copies the working setup's lists and forgets every selection (at creation and when the setup is replaced).
    void refreshLists();
    void onSetupReplaced();
    // Rows made for a module that is about to go name nothing any more.
    void forgetRowsOf(const TMrvActionModule *action, const TMrvActionGroupModule *group);
    void clearMembers();
    void fillMembers();
    // Member bytes and limit references after the action or group at the 1-based position was deleted.
    void renumberAfterActionDeleted(quint32 position);
    void renumberAfterGroupDeleted(quint32 position);
    int moveMember(int from, int to);

    TMrv *m_station = nullptr;
    QPointer<TDeviceView> m_deviceView;
    int m_selectedAction = -1;
    int m_selectedGroup = -1;
    int m_selectedTransmission = -1;
    QList<TMrvActionGroupModule *> m_groupList;
    QList<TMrvActionModule *> m_actionList;
    QStringList m_transmissionNames;
    TMrvActionListModel m_members;
    TMrvChannelMap m_channelEnabled;
    TMrvChannelsListModel *m_channelModel = nullptr;
};
