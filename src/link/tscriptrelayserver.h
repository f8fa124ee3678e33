#pragma once

#include <QLocalServer>

// A place for a local relay that would let another program on this computer load, save and test station
// scripts through the open device page. It is never told to listen, so it accepts no connection, and its
// slots do nothing. The script device page makes one (its parent) on desktop platforms only.
class TScriptRelayServer : public QLocalServer
{
    Q_OBJECT

public:
    explicit TScriptRelayServer(QObject *parent = nullptr);
    ~TScriptRelayServer() override;

public slots:
    void onNewConnection() {}
    void onSaveScriptComplete() {}
    void onLoadScriptComplete() {}
    void onTestScriptComplete() {}
    void writeResultsToClient() {}
};
