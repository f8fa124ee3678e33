/*
 * Builds the command texts sent to a Pexar station and judges the replies. For a setup,
 * getSetupCommand() picks the command from the type in the current station record and the name
 * held here, isValidSetupText() judges the reply, and setSetupText() puts the accepted text into
 * both the record and this object. The name must therefore be set before the setup is asked for
 * when the type names its file after the station.
 */
#include "tpexar.h"

#include "tstationrecordlink.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(lcPexarStation, "quillmar.pexar")

namespace {

// The longest name the station-name dialog takes, and the characters it refuses.
constexpr int kMaxNameLength = 47;
// nameFromStationFile() turns down a reply holding one of these. The dot is among them, so a text
// such as "A.B" is no name.
const QString kForbiddenNameCharacters = QStringLiteral("\\/:*?\"<>|.'");

void notImplemented(const char *what)
{
    qCDebug(lcPexarStation).noquote() << QLatin1String(what) + QLatin1String(" not implemented for Pexar family");
}

// Looks for the phrase anywhere in the text, so other words or line breaks around it do not hide
// it.
bool isFileNotFound(const QString &text)
{
    return text.contains(QLatin1String("File not found"), Qt::CaseInsensitive);
}

} // namespace

TPexar::TPexar() = default;

TPexar::~TPexar() = default;

QString TPexar::getStationName()
{
    return name;
}

// Brings the two names into step, for a name that came from the station itself.
void TPexar::setStationName(const QString &stationName)
{
    name = stationName;
    reportedStationName = stationName;
}

void TPexar::changeStationName(const QString &stationName)
{
    // The reported name stays as it was, so the two can differ until setStationName() runs.
    name = stationName;
}

QString TPexar::getVersionCommand()
{
    return QStringLiteral("!ABOUT /C");
}

QString TPexar::getStatusCommand()
{
    return QStringLiteral("!INFO /C");
}

bool TPexar::parseStatus()
{
    qCDebug(lcPexarStation) << "parseStatus() partially implemented for Pexar family";
    // An empty status, or one without the phrase, also counts as "Off"; the method still returns
    // true.
    const bool on = status.contains(QLatin1String("Recording ON"), Qt::CaseInsensitive);
    recordingStatus = on ? QCoreApplication::translate("QObject", "On", "Recording status")
                         : QCoreApplication::translate("QObject", "Off", "Recording status");
    return true;
}

QString TPexar::getTxStatusCommand()
{
    return QString();
}

QString TPexar::getScriptTaskStatusCommand()
{
    return QString();
}

bool TPexar::parseScriptTaskStatus(const QString &)
{
    return true;
}

QString TPexar::getCurrentDataCommand()
{
    return QStringLiteral("!SHOW /CSV /C");
}

bool TPexar::parseCurrentData(const QString &)
{
    notImplemented("parseCurrentData()");
    return true;
}

bool TPexar::parseDataLine(const QString &line, TReading &reading, int, int)
{
    // The caller's two columns are ignored in favour of the family's own, counted from zero. The
    // base class must be named here, or the call would come back to this override.
    return TStation::parseDataLine(line, reading, 4, 5);
}

bool TPexar::typesSetupFileByName(const QString &stationType)
{
    // The comparison is exact: "pexar2" in small letters would be treated as a type that lists its
    // setup.
    return stationType == QLatin1String("Pexar2") || stationType == QLatin1String("4620B");
}

QString TPexar::setupCommandRefusal(const QString &stationType, const QString &stationName)
{
    // For the other types the name is not part of the command, so any name will do.
    if (!typesSetupFileByName(stationType))
        return QString();
    for (const QChar c : stationName) {
        // A double quote would end the quoted file name early. Other_Control covers the codes
        // below 0x20 and those from 0x7F to 0x9F.
        if (c == QLatin1Char('"') || c.category() == QChar::Other_Control) {
            // The name is made presentable for the message: AB"1 appears as AB'1, and a tab or
            // line break becomes a space.
            return QCoreApplication::translate(
                       "QObject", "The setup of station \"%1\" cannot be read: its name holds a character that a "
                                  "file name on the station cannot carry.")
                .arg(QString(stationName).replace(QLatin1Char('"'), QLatin1Char('\'')).simplified());
        }
    }
    return QString();
}

QString TPexar::getSetupCommand()
{
    const QString type = TStationRecordLink::currentStationType();
    if (!typesSetupFileByName(type))
        return QStringLiteral("!LIST /C");
    // The command is built only from a name that passed the check; otherwise the caller gets an
    // empty text.
    if (!setupCommandRefusal(type, name).isEmpty()) {
        qCDebug(lcPexarStation) << "No setup command: the station name cannot be quoted as a file name";
        return QString();
    }
    // The name "Creek" gives !TYPE "Creek.SSF" /C.
    return QStringLiteral("!TYPE \"") + name + QStringLiteral(".SSF\" /C");
}

QString TPexar::nameFromStationFile(const QString &reply)
{
    // This test has to come first: "File not found" is itself 14 permitted characters and would
    // otherwise pass as a station name.
    if (isFileNotFound(reply))
        return QString();
    const QString first = readLineAt(reply, 0).trimmed();
    // More than one line of text is no name file but a message of the station.
    const QString rest = reply.mid(reply.indexOf(QLatin1Char('\n')) + 1).trimmed();
    // Without a line break indexOf() gives -1 and rest is the whole reply, so the test for a break
    // keeps a plain "Creek" from being refused. "Creek" followed by a line break leaves rest empty
    // and passes too.
    if (reply.contains(QLatin1Char('\n')) && !rest.isEmpty())
        return QString();
    if (first.isEmpty() || first.size() > kMaxNameLength)
        return QString();
    for (const QChar c : first) {
        // Spaces inside a name are accepted, accented letters are not.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e || kForbiddenNameCharacters.contains(c))
            return QString();
    }
    return first;
}

QString TPexar::fallbackName(const QString &stationType)
{
    return stationType == QLatin1String("Pexar2") ? QStringLiteral("Pexar") : QStringLiteral("3740");
}

QByteArray TPexar::getSetupText()
{
    return setupText;
}

void TPexar::setSetupText(const QByteArray &text)
{
    TStationRecordLink::storeCurrentSetup(text);
    setupText = text;
}

void TPexar::loadSetup()
{
    // Goes through setSetupText(), so the text read from the record is also stored back into it
    // unchanged.
    setSetupText(TStationRecordLink::currentSetup());
}

bool TPexar::isValidSetupText(const QByteArray &reply, QString &error)
{
    // Decoded and trimmed for the checks only; the reply's bytes stay as they are. A reply of
    // nothing but white space counts as empty.
    const QString text = QString::fromUtf8(reply).trimmed();
    if (text.isEmpty()) {
        error = QCoreApplication::translate("QObject", "The station sent an empty setup. The setup in Quillmar is "
                                                       "kept.");
        return false;
    }
    if (isFileNotFound(text)) {
        error = QCoreApplication::translate("QObject", "The station has no setup file. The setup in Quillmar is "
                                                       "kept. The station replied:")
            + QLatin1Char('\n') + text;
        return false;
    }
    return true;
}

void TPexar::saveSetup()
{
    TStationRecordLink::storeCurrentSetup(setupText);
}

bool TPexar::isSetupChanged()
{
    notImplemented("isSetupChanged()");
    return false;
}

bool TPexar::isSetupChanged(const QString &)
{
    notImplemented("isSetupChanged(key)");
    return false;
}

QStringList TPexar::getSetupDifferencesToText(const QByteArray &)
{
    // One empty text rather than an empty list, so a caller that reads the first entry finds one.
    return {QString()};
}

QStringList TPexar::getSetupDifferences()
{
    return {QString()};
}

void TPexar::importSetupText(const QByteArray &)
{
}

bool TPexar::hasSensorMetaData()
{
    return false;
}

void TPexar::loadSensorMetaData()
{
    notImplemented("loadSensorMetaData()");
}

void TPexar::clearSensorMetaData()
{
    notImplemented("clearSensorMetaData()");
}

int TPexar::getActiveMeasurementCount()
{
    // Counts the readings held at the moment; parseCurrentData() adds none to them.
    return currentData.size();
}

int TPexar::getMeasurementCount()
{
    return -1;
}

QStringList TPexar::getMeasurementIds()
{
    // The labels serve as ids, so the log line of this call names getMeasurementLabels().
    return getMeasurementLabels();
}

QStringList TPexar::getMeasurementLabels()
{
    notImplemented("getMeasurementLabels()");
    return {};
}

QStringList TPexar::getMeasurementUnits()
{
    notImplemented("getMeasurementUnits()");
    return {};
}

QStringList TPexar::getMeasurementErrorValueIndicators()
{
    notImplemented("getMeasurementErrorValueIndicators()");
    return {};
}

QString TPexar::getRecordingCommand(bool on)
{
    return on ? QStringLiteral("!RECORDING ON") : QStringLiteral("!RECORDING OFF");
}
