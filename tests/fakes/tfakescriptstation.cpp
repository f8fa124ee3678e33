/*
 * Puts a handler for the two script commands in front of the one the station already has. A load
 * clears the earlier records and installs a raw handler, which gathers the script over as many
 * chunks as it takes.
 */
#include "tfakescriptstation.h"

TFakeScriptStation::TFakeScriptStation(TFakeStation *station)
    : m_station(station)
{
    const TFakeStation::CommandHandler previous = station->commandHandler();
    station->setCommandHandler([this, previous](const QByteArray &command) {
        if (command == "!SCRIPT SAVE") {
            ++saves;
            m_station->send(saveReply);
            return true;
        }
        // Returning false sends the station on to its own reply table.
        if (command != "!SCRIPT LOAD")
            return previous ? previous(command) : false;
        ++loads;
        script.clear();
        rawAfterLoad.clear();
        loadEnded = false;
        m_station->send(loadCommandReply);
        if (refuseLoad) {
            // A station that turned the command down reads what follows as commands.
            m_station->setRawHandler([this](const QByteArray &bytes) { rawAfterLoad.append(bytes); });
            return true;
        }
        m_station->setRawHandler([this](const QByteArray &bytes) {
            rawAfterLoad.append(bytes);
            if (loadEnded)
                return;
            // The chunk "abc", 0x1A, "\r" adds "abc" to script, while rawAfterLoad keeps all five
            // bytes. When 0x1A and ESC share a chunk, 0x1A wins.
            const int end = bytes.indexOf('\x1A');
            if (end < 0 && !bytes.contains('\x1B')) {
                script.append(bytes);
                return;
            }
            if (end < 0) {
                m_station->setRawHandler({}); // cancelled with ESC: no answer, commands again
                return;
            }
            script.append(bytes.left(end));
            loadEnded = true;
            // The station runs a copy of the handler, so clearing it here does not destroy the
            // lambda that is still running.
            m_station->setRawHandler({});
            m_station->send(loadReply);
        });
        return true;
    });
}
