#pragma once

#include "tcmdclient.h"
#include "tdownloadscene.h"
#include "tfakelogserver.h"
#include "tfakestation.h"
#include "tioclient.h"

#include <memory>

// A download scene with a link on loopback: the fake station serving logs, the I/O client and the command client
// (timings shortened), installed as the download context's command client.
class TDownloadLink : public TDownloadScene
{
public:
    explicit TDownloadLink(const QString &stationType = QStringLiteral("Quavon QV3-1"),
                           const QString &connectType = QStringLiteral("TCP/IP"));
    ~TDownloadLink() override;

    // Opens the link (an empty command) and waits until it is up; false when it did not come up.
    bool connect(int timeoutMs = 8000);
    // Points the record at another type and connect type (a connect type this machine cannot open goes to the
    // fake station over TCP all the same).
    void useStation(const QString &stationType, const QString &connectType = QStringLiteral("TCP/IP"));
    // Makes the station answer the log commands (those beginning with prefix) with silence.
    void silenceLogCommands(const QByteArray &prefix);

    std::unique_ptr<TFakeStation> fake;
    std::unique_ptr<TFakeLogServer> logs;
    std::unique_ptr<TIOClient> io;
    std::unique_ptr<TCmdClient> cmd;
};
