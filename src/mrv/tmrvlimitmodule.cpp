/*
 * Keeps the settings of one limit and carries them to and from the configuration file and into the
 * comparison of program and station. A new module starts from setDefaults, and readParameter then
 * replaces the fields a file supplies, one parameter per call. differsFrom and differencesText
 * look at the same ten fields, the first for a yes or no and the second for a line on each
 * difference. The text lists turn stored codes into words for these lines.
 */
#include "tmrvlimitmodule.h"

#include "apphelpers.h"

#include <QCoreApplication>

namespace {

// The operator of a threshold code, within quotation marks. Any code other than "at or above" tests at or
// below, as the logger only tells 0 from the rest.
QString thresholdText(quint32 code)
{
    // The index is 0 or 1 whatever the code, so a stray code from a file cannot run past the two
    // texts: 0 gives ">=" in quotation marks, 1 and 7 both give "<=".
    const QStringList texts = mrvThresholdTestTexts();
    return QLatin1Char('"') + texts.at(code == TMrvLimitModule::ThresholdAtOrAbove ? 0 : 1) + QLatin1Char('"');
}

} // namespace

QStringList mrvGradientDirectionTexts()
{
    // Translated on each call, so the list follows the translators installed at that moment.
    return {QCoreApplication::translate("QObject", "Rising"), QCoreApplication::translate("QObject", "Falling"),
            QCoreApplication::translate("QObject", "Rising+Falling")};
}

QStringList mrvThresholdTestTexts()
{
    return {QStringLiteral(">="), QStringLiteral("<=")};
}

TMrvLimitModule::TMrvLimitModule()
    : TMrvModule(419)
{
    setDefaults();
}

void TMrvLimitModule::setDefaults()
{
    setDefaultVariant();
    actionIndex = 0;
    limitValue = 0.0f;
    thresholdTest = ThresholdAtOrAbove;
    executeAtLimitEnd = 0;
    hysteresis = 0.0f;
    toleranceCount = 1;
    gradientEnabled = 0;
    gradientThreshold = 0.0f;
    gradientDirection = 0;
    gradientDeadtime = 1;
}

TMrvModule *TMrvLimitModule::newInstance() const
{
    return new TMrvLimitModule;
}

quint32 TMrvLimitModule::groupPosition() const
{
    // For 10003 this gives 0 and actionPosition gives 3; for 10000, still a group, this gives
    // 10000 and actionPosition gives 0.
    return actionIndex <= ActionReferenceBase ? actionIndex : 0;
}

quint32 TMrvLimitModule::actionPosition() const
{
    // The values are unsigned, so without the test 5 - 10000 would wrap round to a huge position.
    return actionIndex > ActionReferenceBase ? actionIndex - ActionReferenceBase : 0;
}

bool TMrvLimitModule::differsFrom(const TMrvModule &other) const
{
    const auto *o = peer<TMrvLimitModule>(other);
    // A module that peer cannot match counts as different here, while differencesText has no line
    // for it.
    if (!o)
        return true;
    // variant is not among the fields compared.
    return actionIndex != o->actionIndex || !fuzzyEqual(limitValue, o->limitValue)
        || thresholdTest != o->thresholdTest || executeAtLimitEnd != o->executeAtLimitEnd
        || !fuzzyEqual(hysteresis, o->hysteresis) || toleranceCount != o->toleranceCount
        || gradientEnabled != o->gradientEnabled || !fuzzyEqual(gradientThreshold, o->gradientThreshold)
        || gradientDirection != o->gradientDirection || gradientDeadtime != o->gradientDeadtime;
}

QStringList TMrvLimitModule::differencesText(const TMrvModule &other) const
{
    const auto *o = peer<TMrvLimitModule>(other);
    if (!o)
        return {};
    QStringList lines;
    const auto add = [&lines](const char *label, const QString &program, const QString &station) {
        // QT_TRANSLATE_NOOP only marks a label for the translation tools; the lookup happens here,
        // and its context has to be the same "QObject".
        lines << differenceLine(QCoreApplication::translate("QObject", label), program, station);
    };
    if (actionIndex != o->actionIndex)
        add(QT_TRANSLATE_NOOP("QObject", "Action index:"), numberText(actionIndex), numberText(o->actionIndex));
    if (executeAtLimitEnd != o->executeAtLimitEnd)
        add(QT_TRANSLATE_NOOP("QObject", "Execute at limit end too"), switchText(executeAtLimitEnd),
            switchText(o->executeAtLimitEnd));
    if (gradientEnabled != o->gradientEnabled)
        add(QT_TRANSLATE_NOOP("QObject", "Enable gradient:"), switchText(gradientEnabled),
            switchText(o->gradientEnabled));
    if (gradientDirection != o->gradientDirection) {
        // The codes go to choiceText as stored, since a file may hold one past the last text.
        const QStringList directions = mrvGradientDirectionTexts();
        add(QT_TRANSLATE_NOOP("QObject", "Gradient direction:"), choiceText(directions, gradientDirection),
            choiceText(directions, o->gradientDirection));
    }
    if (!fuzzyEqual(gradientThreshold, o->gradientThreshold))
        add(QT_TRANSLATE_NOOP("QObject", "Gradient threshold:"), localeFloatText(gradientThreshold),
            localeFloatText(o->gradientThreshold));
    if (gradientDeadtime != o->gradientDeadtime)
        add(QT_TRANSLATE_NOOP("QObject", "Gradient deadtime:"), numberText(gradientDeadtime),
            numberText(o->gradientDeadtime));
    if (!fuzzyEqual(hysteresis, o->hysteresis))
        add(QT_TRANSLATE_NOOP("QObject", "Hysteresis:"), localeFloatText(hysteresis),
            localeFloatText(o->hysteresis));
    if (!fuzzyEqual(limitValue, o->limitValue))
        add(QT_TRANSLATE_NOOP("QObject", "Value:"), localeFloatText(limitValue), localeFloatText(o->limitValue));
    if (thresholdTest != o->thresholdTest)
        add(QT_TRANSLATE_NOOP("QObject", "Threshold test:"), thresholdText(thresholdTest),
            thresholdText(o->thresholdTest));
    if (toleranceCount != o->toleranceCount)
        add(QT_TRANSLATE_NOOP("QObject", "Tolerance count:"), numberText(toleranceCount),
            numberText(o->toleranceCount));
    // A field added to the comparison needs its test here as well as in differsFrom, or a limit is
    // reported as different without a line to say why.
    return lines;
}

void TMrvLimitModule::serialize(TMrvConfigFile &codec)
{
    TMrvParamEntry entry = beginSerialize(codec);
    // The writes name no parameter number, so their order has to be that of the cases 2 to 11 in
    // readParameter.
    codec.writeUInt32(actionIndex, entry);
    codec.writeFloat(limitValue, entry);
    codec.writeUInt32(thresholdTest, entry);
    codec.writeUInt32(executeAtLimitEnd, entry);
    codec.writeFloat(hysteresis, entry);
    codec.writeUInt32(toleranceCount, entry);
    codec.writeUInt32(gradientEnabled, entry);
    codec.writeFloat(gradientThreshold, entry);
    codec.writeUInt32(gradientDirection, entry);
    codec.writeUInt32(gradientDeadtime, entry);
}

void TMrvLimitModule::readParameter(quint32 paramNumber, int entryIndex, const TMrvConfigFile &codec)
{
    // A field whose parameter the file leaves out is not touched and keeps its earlier value.
    switch (paramNumber) {
    case 1: codec.readUInt32(entryIndex, variant); break;
    case 2: codec.readUInt32(entryIndex, actionIndex); break;
    case 3: codec.readFloat(entryIndex, limitValue); break;
    case 4: codec.readUInt32(entryIndex, thresholdTest); break;
    case 5: codec.readUInt32(entryIndex, executeAtLimitEnd); break;
    case 6: codec.readFloat(entryIndex, hysteresis); break;
    case 7: codec.readUInt32(entryIndex, toleranceCount); break;
    case 8: codec.readUInt32(entryIndex, gradientEnabled); break;
    case 9: codec.readFloat(entryIndex, gradientThreshold); break;
    case 10: codec.readUInt32(entryIndex, gradientDirection); break;
    case 11: codec.readUInt32(entryIndex, gradientDeadtime); break;
    default: logUnknownParameter(entryIndex);
    }
}
