#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// Stands in for a device page's tab manager: records the badges the page's tabs ask for.
class TStandInTabMgr : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    QStringList badged;              // titles with a badge, in the order enabled
    QMap<QString, QString> tooltips; // title -> tooltip of its badge

public slots:
    void enableBadge(const QString &title, bool enable, const QString &tooltip);
};
