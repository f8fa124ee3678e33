#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class TCmdClient;

// Records the results a command client delivers, in the string form a view's four slots receive them:
// "complete:<reply>", "error:<text>", "timeout:<text>", "cancel". Optionally runs a step from inside the result
// slot, as views send their next command from there.
class TCmdRecorder : public QObject
{
    Q_OBJECT

public:
    explicit TCmdRecorder(QObject *parent = nullptr) : QObject(parent) {}

    // Connects this recorder's four slots as the client's receivers (replacing earlier ones).
    void attach(TCmdClient *client);

    QStringList results;

public slots:
    void onCommandComplete(QString result) { results << QStringLiteral("complete:") + result; }
    void onCommandError(QString result) { results << QStringLiteral("error:") + result; }
    void onCommandTimeout(QString result) { results << QStringLiteral("timeout:") + result; }
    void onCommandCancel() { results << QStringLiteral("cancel"); }
};
