/*
 * Translates between format names such as yyyy-MM-dd and the templates stored for them, using one
 * map for both directions. date() and time() each share one constant table, built on the first
 * call. A text the table does not know passes through unchanged either way, so a custom template
 * can be displayed and stored again.
 */
#include "tmrvformattemplates.h"

#include <utility>

TMrvFormatTemplates::TMrvFormatTemplates(QString defaultName, QMap<QString, QString> templates)
    : m_defaultName(std::move(defaultName))
    , m_templates(std::move(templates))
{
}

const TMrvFormatTemplates &TMrvFormatTemplates::date()
{
    // The numbers in a template are a start position, counted from 1, and a length within
    // yyyyMMdd: date(1,4) is yyyy, date(5,2) is MM and date(7,2) is dd.
    static const TMrvFormatTemplates table(
        QStringLiteral("yyyyMMdd"),
        {{QStringLiteral("yyyyMMdd"), QStringLiteral("<date>")},
         {QStringLiteral("yyyy/MM/dd"), QStringLiteral("<date(1,4)>/<date(5,2)>/<date(7,2)>")},
         {QStringLiteral("dd/MM/yyyy"), QStringLiteral("<date(7,2)>/<date(5,2)>/<date(1,4)>")},
         {QStringLiteral("MM/dd/yyyy"), QStringLiteral("<date(5,2)>/<date(7,2)>/<date(1,4)>")},
         {QStringLiteral("yyyy-MM-dd"), QStringLiteral("<date(1,4)>-<date(5,2)>-<date(7,2)>")},
         {QStringLiteral("dd-MM-yyyy"), QStringLiteral("<date(7,2)>-<date(5,2)>-<date(1,4)>")},
         {QStringLiteral("MM-dd-yyyy"), QStringLiteral("<date(5,2)>-<date(7,2)>-<date(1,4)>")},
         {QStringLiteral("yyyy.MM.dd"), QStringLiteral("<date(1,4)>.<date(5,2)>.<date(7,2)>")},
         {QStringLiteral("dd.MM.yyyy"), QStringLiteral("<date(7,2)>.<date(5,2)>.<date(1,4)>")},
         {QStringLiteral("MM.dd.yyyy"), QStringLiteral("<date(5,2)>.<date(7,2)>.<date(1,4)>")}});
    return table;
}

const TMrvFormatTemplates &TMrvFormatTemplates::time()
{
    // Positions count within hhmmss, so time(3,2) is mm, and time(1,4) leaves out the seconds.
    static const TMrvFormatTemplates table(
        QStringLiteral("hhmmss"),
        {{QStringLiteral("hhmmss"), QStringLiteral("<time>")},
         {QStringLiteral("hh:mm:ss"), QStringLiteral("<time(1,2)>:<time(3,2)>:<time(5,2)>")},
         {QStringLiteral("hh.mm.ss"), QStringLiteral("<time(1,2)>.<time(3,2)>.<time(5,2)>")},
         {QStringLiteral("hhmm"), QStringLiteral("<time(1,4)>")},
         {QStringLiteral("hh:mm"), QStringLiteral("<time(1,2)>:<time(3,2)>")},
         {QStringLiteral("hh.mm"), QStringLiteral("<time(1,2)>.<time(3,2)>")}});
    return table;
}

QString TMrvFormatTemplates::nameOf(const QString &stored) const
{
    if (stored.isEmpty())
        return m_defaultName;
    for (auto it = m_templates.cbegin(); it != m_templates.cend(); ++it) {
        // The templates in each table differ from one another, so the first match is the only one.
        if (it.value() == stored)
            return it.key();
    }
    return stored;
}

QString TMrvFormatTemplates::templateOf(const QString &text) const
{
    // The default is stored as an empty text, not as its table entry, and nameOf reads empty back
    // as the default. Only this name ignores case; the lookup below needs an exact match.
    if (text.compare(m_defaultName, Qt::CaseInsensitive) == 0)
        return QString();
    return m_templates.value(text, text);
}
