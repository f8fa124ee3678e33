/*
 * Answers a logger's text commands from one in-memory setup. The status count, the last readings,
 * the setup listing and the log labels are worked out from that map on request, so a setup command
 * shows in the next answer. The installed handler tries the extra handler, then measurement
 * commands, fixed commands and general key=value settings, and finally the handler that was there
 * before. That order matters, because the first branch that matches answers.
 */
#include "tfakekyrexdialect.h"

#include "tfakestation.h"

#include <QRegularExpression>

QByteArray TFakeKyrexDialect::versionText()
{
    return QByteArray("Tavrin Kyrex Version 1.72 Boot 1.05\r\n");
}

QByteArray TFakeKyrexDialect::statusText(const QByteArray &modem, bool recording, int activeCount)
{
    QByteArray text = QByteArray("Recording = ") + (recording ? "On" : "Off") + "\r\n"
        "Station Name=Creek 4\r\n"
        "System Time\t2024/05/01 10:00:00\r\n";
    if (recording)
        text += "Recording since\t2024/04/01 00:00:00\r\n";
    text += QByteArray::number(activeCount) + " Meas Active\r\n"
            "Battery 12.8V\r\n";
    if (!modem.isEmpty())
        text += "Modem: " + modem + " registered, signal -71 dBm\r\n";
    return text;
}

QByteArray TFakeKyrexDialect::lastText()
{
    // Uses a fresh object, so the text reflects the initial setup and not the changes made to a
    // live dialect.
    return TFakeKyrexDialect().lastReply();
}

QList<int> TFakeKyrexDialect::activeMeasurements() const
{
    QList<int> active;
    // Counting up gives number order, which the map's keys would not: as text, "M10 ACTIVE" sorts
    // before "M2 ACTIVE". A missing key yields an empty value and so counts as off.
    for (int n = 1; n <= 16; ++n) {
        if (setup.value("M" + QByteArray::number(n) + " ACTIVE").toUpper() == "ON")
            active << n;
    }
    return active;
}

QByteArray TFakeKyrexDialect::labelOf(int n) const
{
    // A label the setup does not list is at its default.
    return setup.value("M" + QByteArray::number(n) + " LABEL", "Sense" + QByteArray::number(n));
}

QByteArray TFakeKyrexDialect::lastReply() const
{
    const QList<int> active = activeMeasurements();
    if (active.isEmpty())
        return QByteArray("0 Meas Active\r\n");
    QByteArray text;
    for (int n : active) {
        // With the initial setup, measurement 1 becomes "M1 Stage, 3.41?, 2024/05/01 10:00:00".
        // The stored reading brings its own time, and an alarm text when it has one.
        text += "M" + QByteArray::number(n) + " " + labelOf(n) + ", "
                + lastReadings.value(n, "0.00, 2024/05/01 10:00:00") + "\r\n";
    }
    return text;
}

QByteArray TFakeKyrexDialect::setupText() const
{
    QByteArray text;
    for (auto it = setup.constBegin(); it != setup.constEnd(); ++it)
        text += "!" + it.key() + "=" + it.value() + "\r\n";
    return text;
}

void TFakeKyrexDialect::shapeLog(TFakeLogServer::LogSpec &spec) const
{
    spec.unitsColumn = false;
    spec.header = "Date,Time,Label,Value,Quality";
    QStringList labels;
    for (int n : activeMeasurements())
        labels << QString::fromLatin1(labelOf(n));
    // With nothing active the spec keeps the labels it had; an empty list would make log lines
    // with an empty label.
    if (!labels.isEmpty())
        spec.labels = labels;
}

void TFakeKyrexDialect::install(TFakeStation &station)
{
    station.addReply("!", TFakeStation::etx("\r\n"));
    // What the dialect does not take goes on to the handler in place before (a log server's, say).
    const TFakeStation::CommandHandler previous = station.commandHandler();
    // The earlier handler is copied before this one takes its place. Install the dialect after
    // creating a log server on the same station, since that constructor sets the command handler
    // without chaining to an earlier one.
    station.setCommandHandler([this, &station, previous](const QByteArray &command) {
        if (extraHandler && extraHandler(command))
            return true;
        // The space before "=" separates calibration from setup: "!M1 = 4.2" matches here, while
        // "!M1 LABEL=Stage" does not and reaches the key=value branch below.
        static const QRegularExpression measCommand(QStringLiteral("^!M([0-9]+) (LAST|MEAS|= (.*)|Offset)$"));
        const QRegularExpressionMatch m = measCommand.match(QString::fromLatin1(command));
        if (m.hasMatch()) {
            measurementCommands << command;
            const int n = m.captured(1).toInt();
            const QString what = m.captured(2);
            if (what == QLatin1String("LAST")) {
                station.send(TFakeStation::etx(lastReplies.value(n, "\r\n")));
            } else if (what == QLatin1String("MEAS")) {
                TFakeStation::Reply reply(TFakeStation::etx(
                    measReplies.value(n, "M" + QByteArray::number(n) + " Stage, 4.20, 2024/05/01 10:05:00\r\n")));
                reply.delayMs = measDelayMs;
                station.send(reply);
            } else if (what == QLatin1String("Offset")) {
                station.send(TFakeStation::etx(offsetReply.isEmpty() ? " " + offset + "\r\n" : offsetReply));
            } else {
                // The value sent is not used: a calibration that succeeds sets the prepared
                // offset, and an error reply leaves the old one.
                if (!calibrateReply.startsWith("Error"))
                    offset = offsetAfterCalibration;
                station.send(TFakeStation::etx(calibrateReply));
            }
            return true;
        }
        if (command == "!VER") {
            station.send(TFakeStation::etx(version));
            return true;
        }
        if (command == "!STATUS") {
            station.send(TFakeStation::etx(statusText(modem, recording, activeMeasurements().size())));
            return true;
        }
        if (command == "!LAST") {
            station.send(TFakeStation::etx(lastReply()));
            return true;
        }
        // Whole commands are compared here, so "!TXNOW" matches its entry but "!TXNOW SMS 1" goes
        // on to the prefix test below.
        if (telemetryReplies.contains(command)) {
            station.send(TFakeStation::etx(telemetryReplies.value(command)));
            return true;
        }
        if (command.startsWith("!TXNOW SMS ")) {
            station.send(TFakeStation::etx("SMS request queued\r\n"));
            return true;
        }
        if (command == "!MEAS") {
            station.send(TFakeStation::etx("Measuring...\r\n"));
            return true;
        }
        if (command == "!SETUP DEFAULT") {
            setup.clear();
            station.send(TFakeStation::etx("Setup set to defaults\r\n"));
            return true;
        }
        if (command == "!SETUP NONDEFAULT") {
            station.send(TFakeStation::etx(setupText()));
            return true;
        }
        const int eq = command.indexOf('=');
        // Requires at least one character between "!" and "=". In "!M1 LABEL=Stage" the sign is at
        // 9, so the key is the 8 characters "M1 LABEL"; a later "=" stays in the value.
        if (command.startsWith('!') && eq > 1) {
            const QByteArray key = command.mid(1, eq - 1).toUpper();
            const QByteArray value = command.mid(eq + 1);
            setCommands << command;
            // The flag is kept beside the setup entry because the status reads the flag, not the
            // map.
            if (key == "RECORDING")
                recording = value.toUpper() == "ON";
            setup.insert(key, value);
            station.send(TFakeStation::etx("OK\r\n"));
            return true;
        }
        // Calling an empty std::function would throw, hence the test first.
        return previous && previous(command);
    });
}
