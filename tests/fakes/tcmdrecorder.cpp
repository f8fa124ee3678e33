/*
 * Hooks the recorder to a client through SLOT strings, which Qt resolves at run time.
 */
#include "tcmdrecorder.h"

#include "tcmdclient.h"

void TCmdRecorder::attach(TCmdClient *client)
{
    client->connectReceiver(this, SLOT(onCommandComplete(QString)), SLOT(onCommandError(QString)),
                            SLOT(onCommandTimeout(QString)), SLOT(onCommandCancel()));
}
