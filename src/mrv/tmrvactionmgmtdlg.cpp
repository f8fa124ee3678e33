/*
 * Edits the actions and action groups of the station's working setup and keeps the references to
 * them in step. m_actionList and m_groupList hold the same module pointers in the same order as
 * the setup, so a row number plus one is the position that group bytes and limits store; adding
 * and deleting must therefore change both sides. Selecting an action derives its transmission row
 * and channel ticks, and selecting a group builds its member rows. Setters write straight into the
 * selected module, and signals make the page read the values again.
 */
#include "tmrvactionmgmtdlg.h"

#include "apphelpers.h"
#include "tappcontext.h"
#include "tdeviceview.h"
#include "tmessagebox.h"
#include "tmrv.h"
#include "tmrveditorpartners.h"
#include "tmrvactiongroupmodule.h"
#include "tmrvactionlistobject.h"
#include "tmrvactionmodule.h"
#include "tmrvchannelslistmodel.h"
#include "tmrvintervaltable.h"
#include "tmrvlimitmodule.h"
#include "tmrvsmstxmodule.h"
#include "tmrvtxmodule.h"
#include "tnumberinput.h"
#include "tpagelookup.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace {
Q_LOGGING_CATEGORY(lcActionMgmt, "quillmar.mrv")

constexpr quint32 MaxIndex = 255;
}

TMrvActionMgmtDlg::TMrvActionMgmtDlg(QQuickItem *parent)
    : QQuickItem(parent)
    , m_deviceView(qobject_cast<TDeviceView *>(TPageLookup::deviceView(this)))
{
    TAppContext *context = TAppContext::instance();
    // The cast gives null for a station of another type; setup() is then null too and all lists
    // stay empty.
    m_station = context ? dynamic_cast<TMrv *>(context->station()) : nullptr;
    // A setup received or imported while the dialog is open replaces every module: the lists must not keep
    // pointing at the old ones.
    if (m_deviceView)
        connect(m_deviceView, &TDeviceView::setupLoaded, this, &TMrvActionMgmtDlg::onSetupReplaced);
    refreshLists();
}

// ---- Rules ----------------------------------------------------------------------------------------------------

bool TMrvActionMgmtDlg::isValidName(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        const ushort u = c.unicode();
        return (u >= 0x20 && u <= 0x7E) || (u >= 0xA1 && u <= 0xFF);
    });
}

bool TMrvActionMgmtDlg::isValidDialNumber(const QString &text)
{
    // A plus sign is accepted only in front. Empty text matches as well, so a dial number can be
    // cleared.
    static const QRegularExpression pattern(QStringLiteral("^\\+?[0-9#*,;]*$"));
    return pattern.match(text).hasMatch();
}

std::optional<quint32> TMrvActionMgmtDlg::takenIndex(const QString &text)
{
    // The allowed range is 1 to 255. No value means the text could not be taken, and the caller
    // then keeps the stored index.
    const std::optional<qint64> index =
        TMrvEditorPartners::takeWhole(text, 1, MaxIndex, tr("Index"), TMrvEditorPartners::Beyond::Clamp);
    if (!index)
        return std::nullopt;
    return quint32(*index);
}

// ---- Helpers --------------------------------------------------------------------------------------------------

TMrvSetup *TMrvActionMgmtDlg::setup() const
{
    return m_station ? &m_station->workingSetup() : nullptr;
}

TMrvActionModule *TMrvActionMgmtDlg::currentAction() const
{
    return m_selectedAction >= 0 && m_selectedAction < m_actionList.size() ? m_actionList.at(m_selectedAction)
                                                                            : nullptr;
}

TMrvActionGroupModule *TMrvActionMgmtDlg::currentGroup() const
{
    // onGroupSelectionChanged() stores the page's index unchecked, so this range test is what
    // turns -1 or a row past the end into "no group".
    return m_selectedGroup >= 0 && m_selectedGroup < m_groupList.size() ? m_groupList.at(m_selectedGroup) : nullptr;
}

int TMrvActionMgmtDlg::ipTransmissionCount() const
{
    return setup() ? setup()->transmissions.size() : 0;
}

int TMrvActionMgmtDlg::smsTransmissionCount() const
{
    return setup() ? setup()->smsTransmissions.size() : 0;
}

bool TMrvActionMgmtDlg::transmissionSelected() const
{
    // Transmissions are numbered as one combined list, the IP ones first and the SMS ones after
    // them: with 3 IP and 2 SMS transmissions the valid rows are 0 to 4.
    return m_selectedTransmission >= 0 && m_selectedTransmission < ipTransmissionCount() + smsTransmissionCount();
}

QStringList TMrvActionMgmtDlg::channelNumbers() const
{
    QStringList numbers;
    if (const TMrvSetup *s = setup()) {
        for (const TMrvChannel *channel : s->channels)
            numbers.append(TMrvSetup::channelNumber(*channel));
    }
    return numbers;
}

void TMrvActionMgmtDlg::check()
{
    if (m_station)
        m_station->checkSetupChanged();
    if (m_deviceView)
        emit m_deviceView->syncChanged();
}

void TMrvActionMgmtDlg::refreshLists()
{
    const TMrvSetup *s = setup();
    m_actionList = s ? s->actions : QList<TMrvActionModule *>();
    m_groupList = s ? s->actionGroups : QList<TMrvActionGroupModule *>();
    // Row numbers of the old lists mean nothing in the new ones, so every selection goes back to
    // none, and the channel ticks go with the action they belonged to.
    m_selectedAction = -1;
    m_selectedGroup = -1;
    m_selectedTransmission = -1;
    m_channelEnabled.clear();
}

void TMrvActionMgmtDlg::onSetupReplaced()
{
    clearMembers();
    // Rows taken out of m_members remain children of the dialog, so searching the children also
    // reaches those that the model no longer lists.
    for (TMrvActionListObject *row : findChildren<TMrvActionListObject *>(QString(), Qt::FindDirectChildrenOnly)) {
        row->forgetAction();
        row->forgetGroup();
    }
    refreshLists();
    emit actionNamesChanged();
    emit groupNamesChanged();
    emit detailChanged();
}

void TMrvActionMgmtDlg::forgetRowsOf(const TMrvActionModule *action, const TMrvActionGroupModule *group)
{
    // A null argument leaves that half alone: deleteAction() passes only an action and
    // deleteGroup() only a group. The call has to come before the module is deleted, since a row's
    // name() reads through its pointer.
    for (TMrvActionListObject *row : findChildren<TMrvActionListObject *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (action && row->action() == action)
            row->forgetAction();
        if (group && row->group() == group)
            row->forgetGroup();
    }
}

// ---- Lists and choices ----------------------------------------------------------------------------------------

QStringList TMrvActionMgmtDlg::actionNames() const
{
    QStringList names;
    for (const TMrvActionModule *action : m_actionList)
        names.append(action->name);
    return names;
}

QStringList TMrvActionMgmtDlg::groupNames() const
{
    QStringList names;
    for (const TMrvActionGroupModule *group : m_groupList)
        names.append(group->name);
    return names;
}

QStringList TMrvActionMgmtDlg::actionTypes2() const
{
    return {tr("Send SMS Alarm"), tr("Trigger Transmission"), tr("Change Transmission Interval"),
            tr("Change Measurement Interval")};
}

QStringList TMrvActionMgmtDlg::txActionTypes() const
{
    return {tr("Limit alarm message"), tr("Interval change")};
}

QStringList TMrvActionMgmtDlg::txTypes() const
{
    return {tr("IP Transmission"), tr("SMS Transmission")};
}

QStringList TMrvActionMgmtDlg::allTransmissionNames()
{
    // The order built here is the numbering that setAllTransmissionIndex() and limitIntervals()
    // decode. Two IP transmissions and one SMS transmission give TX1, TX2, SMS1, so row 2 is the
    // first SMS transmission. An SMS entry shows its first phone number in place of a name.
    m_transmissionNames.clear();
    if (const TMrvSetup *s = setup()) {
        for (int i = 0; i < s->transmissions.size(); ++i)
            m_transmissionNames.append(QStringLiteral("TX%1: ").arg(i + 1) + s->transmissions.at(i)->name);
        for (int i = 0; i < s->smsTransmissions.size(); ++i)
            m_transmissionNames.append(QStringLiteral("SMS%1: ").arg(i + 1) + s->smsTransmissions.at(i)->phoneNumber1);
    }
    return m_transmissionNames;
}

QStringList TMrvActionMgmtDlg::limitIntervals() const
{
    if (!currentAction() || !transmissionSelected())
        return {};
    const TMrvSetup *s = setup();
    const int ip = ipTransmissionCount();
    // Taking off the IP count turns a combined row into an SMS row: with 2 IP transmissions, row 3
    // is SMS entry 1, counted from 0. transmissionSelected() has already ruled out rows beyond
    // both lists and a missing setup.
    const QVector<quint32> &seconds = m_selectedTransmission < ip
                                          ? s->transmissions.at(m_selectedTransmission)->limitIntervals
                                          : s->smsTransmissions.at(m_selectedTransmission - ip)->limitIntervals;
    QStringList texts;
    for (quint32 value : seconds)
        texts.append(mrvLimitIntervals().text(value));
    return texts;
}

QStringList TMrvActionMgmtDlg::measurementIntervals() const
{
    // intervalSeconds() recognises this first entry by the same translated text, so the wording
    // must be the same in both places.
    return QStringList{tr("Off")} + mrvSamplingIntervals().texts();
}

QStringList TMrvActionMgmtDlg::sensorDisplayNames() const
{
    QStringList names;
    if (const TMrvSetup *s = setup()) {
        for (const TMrvChannel *channel : s->channels)
            names.append(TMrvSetup::channelName(*channel) + QLatin1Char('(') + TMrvSetup::channelNumber(*channel)
                         + QLatin1Char(')'));
    }
    return names;
}

TMrvChannelsListModel *TMrvActionMgmtDlg::channelModel()
{
    // Made on the first request and kept as a child of the dialog, so later calls return the same
    // model.
    if (!m_channelModel)
        m_channelModel = new TMrvChannelsListModel(this);
    return m_channelModel;
}

// ---- The selected action --------------------------------------------------------------------------------------

QString TMrvActionMgmtDlg::actionName()
{
    TMrvActionModule *action = currentAction();
    if (!action)
        return QString();
    // Reading can change the module: an empty name is replaced in the action itself, which is why
    // this getter is not const.
    if (action->name.isEmpty())
        action->name = QStringLiteral("unnamed");
    return action->name;
}

void TMrvActionMgmtDlg::setActionName(const QString &name)
{
    TMrvActionModule *action = currentAction();
    if (!action || name == action->name)
        return;
    if (!isValidName(name)) {
        TMrvEditorPartners::refuse(tr("Name"));
        emit detailChanged(); // the field shows the name that stays
        return;
    }
    action->name = name;
    emit actionNamesChanged();
    // Member rows read their name from the action and do not notice this rename themselves, so all
    // of them are announced as changed. The count test keeps the last index from becoming -1 on an
    // empty list.
    if (m_members.count() > 0)
        emit m_members.dataChanged(m_members.index(0), m_members.index(m_members.count() - 1));
    check();
}

QString TMrvActionMgmtDlg::actionIndex() const
{
    const TMrvActionModule *action = currentAction();
    return action ? QString::number(action->index) : QString();
}

void TMrvActionMgmtDlg::setActionIndex(const QString &text)
{
    TMrvActionModule *action = currentAction();
    if (!action)
        return;
    const std::optional<quint32> index = takenIndex(text);
    if (!index || *index == action->index) {
        emit detailChanged(); // "abc", or "0" typed over an index of 1: the field shows the stored index again
        return;
    }
    action->index = *index;
    emit detailChanged();
    check();
}

int TMrvActionMgmtDlg::actionType2() const
{
    const TMrvActionModule *action = currentAction();
    return action ? action->kindChoice() : 0;
}

void TMrvActionMgmtDlg::setActionType2(int choice)
{
    TMrvActionModule *action = currentAction();
    if (!action)
        return;
    // The module translates the choice into its own fields, so the page has to read all details
    // again afterwards.
    action->setKindChoice(choice);
    emit detailChanged();
    check();
}

QString TMrvActionMgmtDlg::dialNumber() const
{
    const TMrvActionModule *action = currentAction();
    return action ? action->dialNumber : QString();
}

void TMrvActionMgmtDlg::setDialNumber(const QString &text)
{
    TMrvActionModule *action = currentAction();
    // Unchanged text leaves before the pattern is tried, so a stored number that would not match
    // is not refused merely because the page hands it back.
    if (!action || text == action->dialNumber)
        return;
    if (!isValidDialNumber(text)) {
        TMrvEditorPartners::refuse(tr("Dial number"));
        emit detailChanged();
        return;
    }
    action->dialNumber = text;
    check();
}

QString TMrvActionMgmtDlg::smsPrefix() const
{
    const TMrvActionModule *action = currentAction();
    return action ? action->smsPrefix : QString();
}

void TMrvActionMgmtDlg::setSmsPrefix(const QString &text)
{
    TMrvActionModule *action = currentAction();
    if (!action || text == action->smsPrefix)
        return;
    // The prefix goes into the file as the names do: one Latin-1 byte a character, no line breaks.
    if (!isValidName(text)) {
        TMrvEditorPartners::refuse(tr("SMS prefix"));
        emit detailChanged();
        return;
    }
    action->smsPrefix = text;
    check();
}

int TMrvActionMgmtDlg::txActionType() const
{
    const TMrvActionModule *action = currentAction();
    return action ? int(action->txActionType) : 0;
}

void TMrvActionMgmtDlg::setTxActionType(int value)
{
    TMrvActionModule *action = currentAction();
    // Negative values must go before the cast, which would turn -1 into 4294967295.
    if (!action || value < 0 || quint32(value) == action->txActionType)
        return;
    action->txActionType = quint32(value);
    check();
    emit detailChanged();
}

int TMrvActionMgmtDlg::txType() const
{
    const TMrvActionModule *action = currentAction();
    return action ? int(action->txType) : 0;
}

void TMrvActionMgmtDlg::setTxType(int value)
{
    TMrvActionModule *action = currentAction();
    if (!action || value < 0 || quint32(value) == action->txType)
        return;
    action->txType = quint32(value);
    check();
    emit detailChanged();
}

int TMrvActionMgmtDlg::limitIntervalIndex() const
{
    const TMrvActionModule *action = currentAction();
    return action ? int(action->limitInterval) : 0;
}

void TMrvActionMgmtDlg::setLimitIntervalIndex(int value)
{
    TMrvActionModule *action = currentAction();
    // A transmission has three limit intervals, numbered from 1.
    if (!action || !transmissionSelected() || value < 1 || value > 3)
        return;
    action->limitInterval = quint32(value);
    emit detailChanged();
    check();
}

void TMrvActionMgmtDlg::setAllTransmissionIndex(int value)
{
    TMrvActionModule *action = currentAction();
    const int ip = ipTransmissionCount();
    // Only a row of the combined list: anything else would name a transmission that does not exist.
    if (!action || value < 0 || value >= ip + smsTransmissionCount())
        return;
    m_selectedTransmission = value;
    // Splits the combined row into a type and an instance counted from 1 within that type. With 2
    // IP transmissions, row 1 becomes type 0, instance 2, and row 3 becomes type 1, instance 2.
    // onActionSelectionChanged() does the reverse.
    if (value >= ip) {
        action->txType = 1;
        action->txInstance = quint32(value - ip + 1);
    } else {
        action->txType = 0;
        action->txInstance = quint32(value + 1);
    }
    emit detailChanged();
    check();
}

bool TMrvActionMgmtDlg::intervalSeconds(const QString &text, quint32 &seconds) const
{
    // Succeeds only for "Off" or for one of the listed sampling intervals; for other text the
    // result is false and seconds keeps its value, so the setters leave the action as it is.
    if (text == tr("Off")) {
        seconds = 0;
        return true;
    }
    if (!mrvSamplingIntervals().texts().contains(text))
        return false;
    seconds = quint32(timeTextToMs(text) / 1000);
    return true;
}

QString TMrvActionMgmtDlg::intervalText(quint32 seconds) const
{
    if (seconds == 0)
        return tr("Off");
    // 2147483 seconds is the longest time whose milliseconds still fit an int (2147483000 against
    // a limit of 2147483647); one second more would overflow the conversion below.
    if (seconds > quint32(INT_MAX / 1000))
        return QString(); // longer than any choice: the page selects none
    return msToTimeText(int(seconds * 1000));
}

QString TMrvActionMgmtDlg::measurementInterval() const
{
    const TMrvActionModule *action = currentAction();
    // Without a selected action the value is 0, which reads as "Off".
    return intervalText(action ? action->sampleInterval : 0);
}

void TMrvActionMgmtDlg::setMeasurementInterval(const QString &text)
{
    TMrvActionModule *action = currentAction();
    quint32 seconds = 0;
    if (!action || !intervalSeconds(text, seconds))
        return;
    action->sampleInterval = seconds;
    check();
}

QString TMrvActionMgmtDlg::storageInterval() const
{
    const TMrvActionModule *action = currentAction();
    return intervalText(action ? action->storageInterval : 0);
}

void TMrvActionMgmtDlg::setStorageInterval(const QString &text)
{
    TMrvActionModule *action = currentAction();
    quint32 seconds = 0;
    if (!action || !intervalSeconds(text, seconds))
        return;
    action->storageInterval = seconds;
    check();
}

bool TMrvActionMgmtDlg::getChannelEnabled(const QString &ID)
{
    return m_channelEnabled.isTicked(ID);
}

void TMrvActionMgmtDlg::setChannelEnabled(const QString &ID, bool enabled)
{
    TMrvActionModule *action = currentAction();
    // The map belongs to the selected action; without one a tick has nowhere to go.
    if (!action || !m_channelEnabled.setTicked(ID, enabled))
        return;
    // The whole list is written anew from the map, so the map has to be loaded for the selected
    // action first, as onActionSelectionChanged() does.
    action->channelList = m_channelEnabled.sensorsText();
    check();
}

void TMrvActionMgmtDlg::onActionSelectionChanged(int index)
{
    if (index < -1 || index >= m_actionList.size())
        index = -1; // a row the list does not have selects nothing
    // Selecting the same row again reloads nothing: the transmission row and the channel ticks
    // stay as they are.
    if (index == m_selectedAction)
        return;
    m_selectedAction = index;
    TMrvActionModule *action = currentAction();
    if (!action) {
        emit detailChanged();
        return;
    }
    const int ip = ipTransmissionCount();
    const int sms = smsTransmissionCount();
    // The instance counts from 1 within its type, and SMS rows follow the IP rows: type 1,
    // instance 2 with 3 IP transmissions gives 2 - 1 + 3 = row 4. An IP action with instance 0
    // gives -1, which means none.
    m_selectedTransmission = int(action->txInstance) - 1 + (action->txType != 0 ? ip : 0);
    // An action naming a row outside the combined list only loses the selection; its stored type
    // and instance stay untouched until the user picks a transmission.
    if (m_selectedTransmission < 0 || m_selectedTransmission >= ip + sms) {
        qCDebug(lcActionMgmt) << "Found bad transmission index:" << m_selectedTransmission << ip << sms;
        m_selectedTransmission = -1;
    }
    m_channelEnabled.load(action->channelList, channelNumbers(), true);
    emit detailChanged();
}

void TMrvActionMgmtDlg::addNewAction()
{
    TMrvSetup *s = setup();
    if (!s || !canAddAction())
        return;
    quint32 highest = 0;
    // The new index is one above the highest in use and does not fill gaps: 1 and 4 give 5. Once
    // 255 is reached it stays at 255, so from then on an index can occur twice.
    for (const TMrvActionModule *action : qAsConst(s->actions))
        highest = std::max(highest, action->index);
    const quint32 index = std::min(highest + 1, MaxIndex);
    auto *action = new TMrvActionModule;
    action->index = index;
    action->name = tr("Action") + QString::number(index);
    action->channelList = s->channels.isEmpty() ? QString() : TMrvSetup::channelNumber(*s->channels.first());
    // Both lists get the same pointer at the end, so the positions of the existing actions do not
    // move and no group or limit needs renumbering.
    s->actions.append(action);
    m_actionList.append(action);
    // The new row starts without a tick, so the group's bytes stay as they are until the user
    // ticks it.
    if (TMrvActionGroupModule *group = currentGroup())
        m_members.append(new TMrvActionListObject(action, group, this));
    emit actionNamesChanged();
    check();
}

void TMrvActionMgmtDlg::deleteAction(int index)
{
    TMrvSetup *s = setup();
    if (!s || index < 0 || index >= m_actionList.size())
        return;
    // The selection moves to the row above while the list is still complete. That row lies before
    // the removed one and keeps its number; deleting row 0 selects nothing.
    onActionSelectionChanged(index - 1);
    TMrvActionModule *action = m_actionList.takeAt(index);
    if (currentGroup()) {
        // Runs from the end so that a removal does not shift rows still to be visited. It does not
        // stop at the first hit, because a group can name the same action twice.
        for (int row = m_members.count() - 1; row >= 0; --row) {
            if (m_members.get(row)->action() == action)
                m_members.removeAt(row);
        }
    }
    emit actionNamesChanged();
    s->actions.removeOne(action);
    // Groups and limits store positions counted from 1, so row 2 is passed on as position 3.
    renumberAfterActionDeleted(quint32(index) + 1);
    if (m_selectedAction >= m_actionList.size())
        m_selectedAction = m_actionList.size() - 1;
    check();
    // From here on no row may reach the action: rows removed above still exist as children of the
    // dialog and would otherwise keep a pointer to a deleted module.
    forgetRowsOf(action, nullptr);
    delete action;
}

void TMrvActionMgmtDlg::renumberAfterActionDeleted(quint32 position)
{
    TMrvSetup *s = setup();
    for (TMrvActionGroupModule *group : qAsConst(s->actionGroups)) {
        QByteArray bytes;
        for (char c : qAsConst(group->actions)) {
            // The cast matters where char is signed: position 200 would otherwise read as -56 and
            // miss both comparisons. Deleting position 2 turns the bytes 1, 2, 4 into 1, 3; the
            // deleted member drops out and later ones move down.
            const quint8 member = quint8(c);
            if (member == position)
                continue;
            bytes.append(char(member > position ? member - 1 : member));
        }
        group->actions = bytes;
    }
    // Limits name actions by values above ActionReferenceBase and groups by values from 1 up to
    // it. Deleting action 2 sets base + 2 to 0, turns base + 3 into base + 2 and leaves base + 1
    // and all group references alone.
    const quint32 reference = TMrvLimitModule::ActionReferenceBase + position;
    for (TMrvChannel *channel : qAsConst(s->channels)) {
        for (TMrvModule *module : qAsConst(*channel)) {
            auto *limit = dynamic_cast<TMrvLimitModule *>(module);
            if (!limit)
                continue;
            if (limit->actionIndex == reference)
                limit->actionIndex = 0;
            else if (limit->actionIndex > reference)
                --limit->actionIndex;
        }
    }
}

// ---- Groups ---------------------------------------------------------------------------------------------------

QString TMrvActionMgmtDlg::groupName() const
{
    const TMrvActionGroupModule *group = currentGroup();
    return group ? group->name : QString();
}

void TMrvActionMgmtDlg::setGroupName(const QString &name)
{
    TMrvActionGroupModule *group = currentGroup();
    if (!group || name == group->name)
        return;
    if (!isValidName(name)) {
        TMrvEditorPartners::refuse(tr("Group name"));
        emit detailChanged();
        return;
    }
    group->name = name;
    emit groupNamesChanged();
}

void TMrvActionMgmtDlg::clearMembers()
{
    const bool hadRows = m_members.count() > 0;
    m_members.clear();
    // The model's clear() sends only the removal signals, so the new count is announced here,
    // once, and only if there were rows to lose.
    if (hadRows)
        emit m_members.countChanged(0);
}

// Builds one row for each valid member byte, ticked and in member order, then one unticked row for
// each remaining action. With 4 actions and the bytes 3, 1 the rows are 3, 1, 2, 4. Rows are only
// appended, so callers must clear the list first.
void TMrvActionMgmtDlg::fillMembers()
{
    TMrvActionGroupModule *group = currentGroup();
    if (!group)
        return;
    const int actions = m_actionList.size();
    // One element more than there are actions lets positions from 1 serve as the index directly;
    // element 0 stays unused.
    QVector<bool> member(actions + 1, false);
    for (char c : qAsConst(group->actions)) {
        const int position = quint8(c);
        // A byte that names no action of the setup gets no row. A repeated byte does get a second
        // ticked row, which keeps the duplicate when the bytes are rebuilt.
        if (position < 1 || position > actions)
            continue;
        member[position] = true;
        auto *row = new TMrvActionListObject(m_actionList.at(position - 1), group, this);
        m_members.append(row);
        row->setIsChecked(true);
    }
    for (int position = 1; position <= actions; ++position) {
        if (!member.at(position))
            m_members.append(new TMrvActionListObject(m_actionList.at(position - 1), group, this));
    }
}

void TMrvActionMgmtDlg::onGroupSelectionChanged(int index)
{
    clearMembers();
    m_selectedGroup = index;
    if (!currentGroup())
        return;
    fillMembers();
    emit detailChanged();
}

void TMrvActionMgmtDlg::addNewGroup()
{
    TMrvSetup *s = setup();
    if (!s || !canAddGroup())
        return;
    auto *group = new TMrvActionGroupModule;
    s->actionGroups.append(group);
    m_groupList.append(group);
    // The group is already in the list, so the number is the new count: the third group is called
    // Group3. After a deletion, the same name can come up again.
    group->name = tr("Group") + QString::number(m_groupList.size());
    emit groupNamesChanged();
    check();
    emit detailChanged();
}

void TMrvActionMgmtDlg::deleteGroup(int index)
{
    TMrvSetup *s = setup();
    if (!s || index < 0 || index >= m_groupList.size())
        return;
    TMrvActionGroupModule *group = m_groupList.takeAt(index);
    s->actionGroups.removeOne(group);
    renumberAfterGroupDeleted(quint32(index) + 1);
    clearMembers();
    // The members list must show the group that is selected now (the next one, or the last), never stay empty
    // under it: a tick or an added action would then rebuild that group's bytes from an empty list.
    if (m_selectedGroup >= m_groupList.size())
        m_selectedGroup = m_groupList.size() - 1;
    // When no group is left the selection has become -1, and this call adds nothing.
    fillMembers();
    emit groupNamesChanged();
    check();
    emit detailChanged();
    forgetRowsOf(nullptr, group);
    delete group;
}

void TMrvActionMgmtDlg::renumberAfterGroupDeleted(quint32 position)
{
    // deleteGroup() has already made sure that there is a setup, so the pointer is not tested
    // again here.
    for (TMrvChannel *channel : qAsConst(setup()->channels)) {
        for (TMrvModule *module : qAsConst(*channel)) {
            auto *limit = dynamic_cast<TMrvLimitModule *>(module);
            if (!limit)
                continue;
            // Deleting group 2 sets a limit that names 2 to 0 and turns 3 into 2. The upper bound
            // in the next case is needed because values above ActionReferenceBase name actions,
            // whose positions do not change when a group goes.
            if (limit->actionIndex == position)
                limit->actionIndex = 0;
            else if (limit->actionIndex > position && limit->actionIndex <= TMrvLimitModule::ActionReferenceBase)
                --limit->actionIndex;
        }
    }
}

bool TMrvActionMgmtDlg::isActionSelected(int index)
{
    const TMrvActionListObject *row = m_members.get(index);
    return row && row->isChecked();
}

void TMrvActionMgmtDlg::setActionSelected(int index, bool selected)
{
    TMrvActionListObject *row = m_members.get(index);
    if (!row)
        return;
    row->setIsChecked(selected);
    // A ticked row stays where it is, so its place among the members follows from the ticked rows
    // above it.
    updateGroupByteArray();
    emit detailChanged();
}

// The reverse of fillMembers(): the ticked rows, read from top to bottom, become the group's
// bytes. Ticked rows 3 and 1, an unticked 2 and a ticked 4 give 3, 1, 4. Since the bytes are built
// from rows alone, a byte that got no row in fillMembers() is gone after the first rebuild.
void TMrvActionMgmtDlg::updateGroupByteArray()
{
    TMrvActionGroupModule *group = currentGroup();
    if (!group)
        return;
    QByteArray bytes;
    for (int row = 0; row < m_members.count(); ++row) {
        const TMrvActionListObject *member = m_members.get(row);
        if (!member->isChecked())
            continue;
        // indexOf() gives -1 for an action that is not in the list, so both that case and a row
        // without an action end up as 0 and are skipped below. The upper bound matters because a
        // position is stored in a single byte.
        const int position = member->action() ? m_actionList.indexOf(member->action()) + 1 : 0;
        if (position < 1 || position > MaxActions) {
            qCDebug(lcActionMgmt) << "Failed to find action" << member->name();
            continue;
        }
        bytes.append(char(quint8(position)));
    }
    group->actions = bytes;
}

int TMrvActionMgmtDlg::moveMember(int from, int to)
{
    // The returned row tells the caller where the member now stands; if the model refuses the
    // move, that is the old row and neither the bytes nor the setup state are touched.
    if (!m_members.move(from, to))
        return from;
    updateGroupByteArray();
    check();
    return to;
}

int TMrvActionMgmtDlg::moveActionUp(int index)
{
    // The top row and an index of -1 come back unchanged.
    return index <= 0 ? index : moveMember(index, index - 1);
}

int TMrvActionMgmtDlg::moveActionDown(int index)
{
    // The members list, not the action list, bounds the move: a group naming an action twice has more rows.
    return index >= m_members.count() - 1 ? index : moveMember(index, index + 1);
}

void TMrvActionMgmtDlg::onActionsChanged()
{
    // Nothing is rebuilt here, so the modules must already hold their new values when this is
    // called.
    check();
}
