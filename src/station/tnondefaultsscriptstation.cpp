#include "tnondefaultsscriptstation.h"

#include "checksums.h"
#include "tstationrecordlink.h"

#include <QCoreApplication>

namespace {

const QString kMeasurement = QStringLiteral("Measurement");
const QString kTask = QStringLiteral("Task");
const QString kTxFormat = QStringLiteral("TxFormat");

// The function type a decorator line declares, or empty for any other line.
QString decoratorType(const QString &line)
{
    if (line.compare(QLatin1String("@MEASUREMENT"), Qt::CaseInsensitive) == 0)
        return kMeasurement;
    if (line.compare(QLatin1String("@TASK"), Qt::CaseInsensitive) == 0)
        return kTask;
    if (line.compare(QLatin1String("@TXFORMAT"), Qt::CaseInsensitive) == 0)
        return kTxFormat;
    return QString();
}

// A line without the carriage return a CR LF script leaves at its end.
QString withoutCr(const QString &line)
{
    return line.endsWith(QLatin1Char('\r')) ? line.left(line.size() - 1) : line;
}

// A function the setup names is found only under its exact name: the station's script calls it by that name,
// and a Python name differing in case is another name (the function's usage and its details compare so too).
bool containsExactly(const QStringList &list, const QString &text)
{
    return list.contains(text, Qt::CaseSensitive);
}

} // namespace

TNonDefaultsScriptStation::TNonDefaultsScriptStation(TNonDefaultsSetup *setupStore)
    : TNonDefaultsStation(setupStore)
{
}

TNonDefaultsScriptStation::~TNonDefaultsScriptStation() = default;

void TNonDefaultsScriptStation::clearSetup()
{
    setSetupText(QByteArray());
    clearScript();
}

void TNonDefaultsScriptStation::loadSetup()
{
    TNonDefaultsStation::loadSetup();
    script = TStationRecordLink::currentScript();
    parseScriptDetails();
}

quint32 TNonDefaultsScriptStation::scriptCrc() const
{
    return crc32SignExtended(script);
}

bool TNonDefaultsScriptStation::isSetupChanged()
{
    if (!setup->changeList.isEmpty())
        return true;
    if (!supportsScripts())
        return false;
    return stationScriptCrc != scriptCrc() || !scriptSaved;
}

QStringList TNonDefaultsScriptStation::scriptDifferenceLines()
{
    if (!supportsScripts())
        return QStringList();
    if (stationScriptCrc != scriptCrc())
        return {QCoreApplication::translate("QObject", "Python scripts differ")};
    if (!scriptSaved)
        return {QCoreApplication::translate("QObject", "Python script not saved")};
    return QStringList();
}

QStringList TNonDefaultsScriptStation::getSetupDifferencesToText(const QByteArray &text)
{
    return TNonDefaultsStation::getSetupDifferencesToText(text) + scriptDifferenceLines();
}

QStringList TNonDefaultsScriptStation::getSetupDifferences()
{
    return TNonDefaultsStation::getSetupDifferences() + scriptDifferenceLines();
}

int TNonDefaultsScriptStation::countOn(const QString &keyPattern, int last)
{
    int on = 0;
    for (int n = 1; n <= last; ++n) {
        if (setup->isOn(keyPattern.arg(n)))
            ++on;
    }
    return on;
}

int TNonDefaultsScriptStation::getActiveScriptTaskCount()
{
    return countOn(QStringLiteral("S%1 ACTIVE"), getScriptTaskCount());
}

void TNonDefaultsScriptStation::setScript(const QByteArray &bytes)
{
    if (bytes == script)
        return;
    scriptChangedByUser = stationScriptCrc != crc32SignExtended(bytes);
    script = bytes;
    TStationRecordLink::storeCurrentScript(script);
    parseScriptDetails();
}

void TNonDefaultsScriptStation::clearScript()
{
    script.clear();
    scriptChangedByUser = false;
    TStationRecordLink::storeCurrentScript(script);
    parseScriptDetails();
}

void TNonDefaultsScriptStation::parseScriptDetails()
{
    scriptFunctions.clear();
    measurementFunctionNames = QStringList{QString()};
    taskFunctionNames = QStringList{QString()};
    txFormatFunctionNames = QStringList{QString()};

    QStringList lines;
    const QList<QByteArray> rawLines = script.split('\n');
    lines.reserve(rawLines.size());
    for (const QByteArray &raw : rawLines) {
        const int nul = raw.indexOf('\0');
        lines.append(QString::fromUtf8(nul < 0 ? raw : raw.left(nul)));
    }

    // A function's code runs from its decorator to the next decorated function (or the end). The decorator and
    // definition lines are always followed by a line feed; any later line is too, except the script's last line
    // when the script does not end with one.
    const int last = lines.size() - 1;
    const bool endsWithLineFeed = script.endsWith('\n');
    for (int i = 0; i <= last;) {
        const QString type = decoratorType(withoutCr(lines.at(i)));
        if (!type.isEmpty()) {
            if (i == last)
                break;
            const QString definition = withoutCr(lines.at(i + 1));
            if (definition.startsWith(QLatin1String("def ")) && definition.endsWith(QLatin1Char(':'))) {
                QString declaration = definition;
                declaration.remove(QStringLiteral("def "));
                declaration.remove(QLatin1Char(':'));
                const int paren = declaration.indexOf(QLatin1Char('('));
                const QString name = paren < 0 ? declaration : declaration.left(paren);
                // A definition without a name ("def (x):") offers nothing the setup could name; an empty name
                // would read as "no function" in the choice lists.
                if (!name.isEmpty()) {
                    TScriptFunctionInfo info;
                    info.declaration = declaration;
                    info.name = name;
                    info.type = type;
                    info.code = lines.at(i) + QLatin1Char('\n') + lines.at(i + 1) + QLatin1Char('\n');
                    scriptFunctions.append(info);
                    if (type == kMeasurement)
                        measurementFunctionNames.append(info.name);
                    else if (type == kTask)
                        taskFunctionNames.append(info.name);
                    else
                        txFormatFunctionNames.append(info.name);
                }
            }
            // A definition line that does not count is passed over all the same and belongs to no function.
            i += 2;
            continue;
        }
        if (!scriptFunctions.isEmpty()) {
            QString &code = scriptFunctions.last().code;
            code += lines.at(i);
            if (i < last || endsWithLineFeed)
                code += QLatin1Char('\n');
        }
        ++i;
    }

    findMissingScriptFunctions();
}

void TNonDefaultsScriptStation::findMissingScriptFunctions()
{
    missingScriptFunctions.clear();
    auto missing = [this](const QString &name, const QString &type) {
        TScriptFunctionInfo info;
        info.declaration = name;
        info.name = name;
        info.type = type;
        missingScriptFunctions.append(info);
    };

    const int measurements = getMeasurementCount();
    for (int n = 1; n <= measurements; ++n) {
        const QString p = QStringLiteral("M%1 ").arg(n);
        if (setup->isOn(p + QLatin1String("USE SCRIPT")) && setup->isOn(p + QLatin1String("ACTIVE"))) {
            const QString f = setup->value(p + QLatin1String("SCRIPT FUNCTION"));
            if (!containsExactly(measurementFunctionNames, f))
                missing(f, kMeasurement);
        }
    }

    const int tasks = getScriptTaskCount();
    for (int n = 1; n <= tasks; ++n) {
        const QString p = QStringLiteral("S%1 ").arg(n);
        if (setup->isOn(p + QLatin1String("ACTIVE"))) {
            const QString f = setup->value(p + QLatin1String("SCRIPT FUNCTION"));
            if (!containsExactly(taskFunctionNames, f))
                missing(f, kTask);
        }
    }

    // The schema holds as many transmitters as the station has: the walk ends at the first one it lacks.
    for (int n = 1;; ++n) {
        const QString p = QStringLiteral("TX%1 ").arg(n);
        const QString customKey = p + QLatin1String("CUSTOM SCRIPT FORMAT");
        const QString enableKey = p + QLatin1String("ENABLE");
        if (!setup->isKnownKey(customKey) || !setup->isKnownKey(enableKey))
            break;
        if (setup->isOn(customKey) && setup->isOn(enableKey)) {
            const QString f = setup->value(p + QLatin1String("FORMAT FUNCTION"));
            if (!containsExactly(txFormatFunctionNames, f))
                missing(f, kTxFormat);
        }
    }
}

void TNonDefaultsScriptStation::parseScriptDir(const QString &reply)
{
    scriptName.clear();
    scriptSize = 0;
    stationScriptCrc = 0;

    const QString text = reply.trimmed();
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 3) {
        qCDebug(lcStation) << "Too few fields to parse script details";
        return;
    }
    scriptName = parts.at(0);
    // A number that does not read gives 0 (toUInt's failure value); base 0 follows the prefix of the text.
    scriptSize = parts.at(1).toUInt(nullptr, 10);
    stationScriptCrc = parts.at(2).toUInt(nullptr, 0);
}

int TNonDefaultsScriptStation::countUsedScriptFunctions()
{
    int used = 0;
    for (const TScriptFunctionInfo &info : qAsConst(scriptFunctions)) {
        if (!getScriptFunctionUsage(info.name, info.type).isEmpty())
            ++used;
    }
    return used;
}

bool TNonDefaultsScriptStation::getScriptFunction(int index, TScriptFunctionInfo &out) const
{
    if (index < 0 || index >= scriptFunctions.size())
        return false;
    out = scriptFunctions.at(index);
    return true;
}

bool TNonDefaultsScriptStation::getMissingScriptFunction(int index, TScriptFunctionInfo &out) const
{
    if (index < 0 || index >= missingScriptFunctions.size())
        return false;
    out = missingScriptFunctions.at(index);
    return true;
}
