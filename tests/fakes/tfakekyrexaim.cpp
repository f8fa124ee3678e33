/*
 * Simulates a signal readout by listening to the station in two ways: the command handler starts
 * the readout and answers carriage returns, while the signal for received bytes looks for the ESC
 * that ends it. Both share the active flag.
 */
#include "tfakekyrexaim.h"

#include "tfakestation.h"

TFakeKyrexAim::TFakeKyrexAim(TFakeStation &station, QObject *parent)
    : QObject(parent)
    , m_station(station)
{
    station.setCommandHandler([this](const QByteArray &command) {
        QByteArray c = command;
        c.replace('\x1b', QByteArray()); // an ESC that ended a readout sits before the next command
        if (c == "!AIM") {
            m_active = true;
            if (!silent)
                m_station.send(TFakeStation::Reply("Signal strength\r\n" + nextReport()));
            return true;
        }
        // An empty command is a bare carriage return. Outside a readout it is left unhandled.
        if (c.isEmpty() && m_active) {
            ++m_carriageReturns;
            if (!silent)
                m_station.send(TFakeStation::Reply(nextReport()));
            return true;
        }
        return false;
    });
    connect(&station, &TFakeStation::bytesReceived, this, [this](const QByteArray &bytes) {
        const int n = bytes.count('\x1b');
        if (n > 0) {
            m_escapes += n;
            m_active = false;
        }
    });
}

QByteArray TFakeKyrexAim::nextReport()
{
    // The index wraps: with five values the sixth report (m_reports 5) takes the first again. The
    // empty case must be caught before the modulo, which would divide by zero.
    const int value = values.isEmpty() ? 0 : values.at(m_reports % values.size());
    ++m_reports;
    return QByteArray::number(value) + "/5\r\n";
}
