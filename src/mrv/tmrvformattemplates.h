#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The date and time formats an IP transmission's CSV output can use: the names the page offers ("yyyy/MM/dd",
// "hh:mm", ...) and the templates the logger keeps in the transmission's date and time format fields
// ("<date(1,4)>/<date(5,2)>/<date(7,2)>", ...). In a template "<date>" is the date as yyyyMMdd, "<time>" the
// time as hhmmss, "<date(p,n)>" / "<time(p,n)>" n characters of it from the 1-based position p, and every other
// character stands for itself. The program stores and recognises templates, it never expands them.
//
// An empty field means the default name ("yyyyMMdd", "hhmmss"). A text that is no name is taken as the user's
// own template and kept as typed. Fixed tables built on first use; main thread.
class TMrvFormatTemplates
{
public:
    static const TMrvFormatTemplates &date();
    static const TMrvFormatTemplates &time();

    // The names in ascending text order (code unit by code unit, case-sensitive).
    QStringList names() const { return m_templates.keys(); }
    QString defaultName() const { return m_defaultName; }

    // The name a stored template reads as: the default name for an empty field, the first name (text order)
    // whose template is exactly the stored one, or the stored text itself when no name has it.
    QString nameOf(const QString &stored) const;
    // What a chosen or typed text stores: empty for the default name in any letter case, the template of a
    // name (compared case-sensitively), otherwise the text itself.
    QString templateOf(const QString &text) const;

private:
    TMrvFormatTemplates(QString defaultName, QMap<QString, QString> templates);

    QString m_defaultName;
    QMap<QString, QString> m_templates;
};
