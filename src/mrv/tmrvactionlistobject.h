#pragma once

#include <QObject>
#include <QString>

class TMrvActionGroupModule;
class TMrvActionModule;

// One row of the group members list of the action management dialog: an action of the setup and whether it is
// a member of the group the row was built for. Neither module is owned; the dialog that makes the row (its
// parent) clears a pointer before the module it names is destroyed, and a row without an action reads its name
// as "nullactionmod". Main thread only.
class TMrvActionListObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool isChecked READ isChecked WRITE setIsChecked NOTIFY isCheckedChanged)

public:
    TMrvActionListObject(TMrvActionModule *action, TMrvActionGroupModule *group, QObject *parent = nullptr);

    QString name() const;
    bool isChecked() const { return m_isChecked; }
    Q_INVOKABLE void setIsChecked(bool value);

    TMrvActionModule *action() const { return m_action; }
    TMrvActionGroupModule *group() const { return m_group; }
    // The module is about to be destroyed: the row names nothing from now on.
    void forgetAction() { m_action = nullptr; }
    void forgetGroup() { m_group = nullptr; }

signals:
    void nameChanged();
    void isCheckedChanged();

private:
    TMrvActionModule *m_action = nullptr;
    TMrvActionGroupModule *m_group = nullptr;
    bool m_isChecked = false;
};
