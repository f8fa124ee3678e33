/*
 * Reads the name live from the action, so the row holds no copy of it, and announces a tick only
 * when its value really changes.
 */
#include "tmrvactionlistobject.h"

#include "tmrvactionmodule.h"

TMrvActionListObject::TMrvActionListObject(TMrvActionModule *action, TMrvActionGroupModule *group, QObject *parent)
    : QObject(parent)
    , m_action(action)
    , m_group(group)
{
}

QString TMrvActionListObject::name() const
{
    return m_action ? m_action->name : QStringLiteral("nullactionmod");
}

void TMrvActionListObject::setIsChecked(bool value)
{
    if (m_isChecked == value)
        return;
    m_isChecked = value;
    emit isCheckedChanged();
}
