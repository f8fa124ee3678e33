/*
 * Plays a logger's console from the object's public fields, read when a command arrives, so a
 * field changed between two commands shows in the next reply. The recording commands write the
 * flag that infoText() reads back.
 */
#include "tfakepexardialect.h"

#include "tfakestation.h"

QByteArray TFakePexarDialect::pexarVersionText()
{
    return QByteArray("Pexar.exe Version 3.20 Build 118\r\n");
}

QByteArray TFakePexarDialect::model3740VersionText()
{
    return QByteArray("3740.exe Version 2.05 Build 41\r\n");
}

QByteArray TFakePexarDialect::infoText() const
{
    return QByteArray("Date 05/01/2024 Time 10:00:00\r\n") + (recording ? "Recording ON\r\n" : "Recording OFF\r\n")
        + "Battery 12.8 V\r\nLog 1204 of 65535 records\r\n";
}

void TFakePexarDialect::install(TFakeStation &station)
{
    station.addReply("!", TFakeStation::etx("\r\n"));
    // Fetched before the new handler is set; fetched afterwards it would be the new handler
    // itself.
    const TFakeStation::CommandHandler previous = station.commandHandler();
    station.setCommandHandler([this, &station, previous](const QByteArray &command) {
        if (command == "!ABOUT /C") {
            station.send(TFakeStation::etx(version));
            return true;
        }
        if (command == "!TYPE STATION.DAT") {
            // Returning true without sending marks the command as taken, so the previous handler
            // is not asked and the line stays silent.
            if (!answerNameFile)
                return true;
            station.send(TFakeStation::etx(nameFile.isEmpty() ? QByteArray("File not found\r\n") : nameFile));
            return true;
        }
        if (command == "!INFO /C") {
            station.send(TFakeStation::etx(infoText()));
            return true;
        }
        if (command == "!SHOW /CSV /C") {
            station.send(TFakeStation::etx(currentValues));
            return true;
        }
        if (command == "!LIST /C") {
            station.send(TFakeStation::etx(listing));
            return true;
        }
        if (command.startsWith("!TYPE \"") && command.endsWith("\" /C")) {
            // Cuts the 7 characters before the name and the 4 after it: a command of 25 characters
            // leaves the 14 of "North Weir.SSF".
            const QByteArray file = command.mid(7, command.size() - 7 - 4);
            station.send(TFakeStation::etx(setupFiles.value(file, "File not found\r\n")));
            return true;
        }
        if (command == "!RECORDING ON" || command == "!RECORDING OFF") {
            recordingCommands << command;
            recording = command.endsWith("ON");
            station.send(TFakeStation::etx("OK\r\n"));
            return true;
        }
        return previous && previous(command);
    });
}
