/*
 * Answers the script usage question from the setup schema alone, so a test decides the answer by
 * setting values.
 */
#include "ttestscriptstation.h"

TTestScriptStation::TTestScriptStation()
    : TTestStationFamily(&schema, 32)
{
}

QString TTestScriptStation::getScriptFunctionUsage(const QString &name, const QString &type)
{
    if (type == QLatin1String("Task")) {
        for (int n = 1; n <= 8; ++n) {
            const QString p = QStringLiteral("S%1 ").arg(n);
            // A task must also be on to count, while the measurement loop below ignores ACTIVE; a
            // match in slot 3 returns "S3".
            if (setup->isOn(p + QLatin1String("ACTIVE")) && setup->value(p + QLatin1String("SCRIPT FUNCTION")) == name)
                return p.trimmed();
        }
        return QString();
    }
    if (type != QLatin1String("Measurement"))
        return QString();
    for (int n = 1; n <= 32; ++n) {
        if (setup->value(QStringLiteral("M%1 SCRIPT FUNCTION").arg(n)) == name)
            return QStringLiteral("M%1").arg(n);
    }
    return QString();
}
