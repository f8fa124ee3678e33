/*
 * Keeps three callables, for the station, the command client and the progress dialog, and asks
 * them anew on each call, so no result is cached. Setting one replaces the one before, and setting
 * an empty one brings the fallback back.
 */
#include "tdownloadcontext.h"

#include "tcmdclient.h"
#include "tqmlroots.h"
#include "twriteprogress.h"

namespace {
// A local static is built on first use, so a source can be installed before this file's own
// globals would be ready.
TDownloadContext::StationSource &stationSource()
{
    static TDownloadContext::StationSource source;
    return source;
}
TDownloadContext::CmdClientSource &cmdClientSource()
{
    static TDownloadContext::CmdClientSource source;
    return source;
}
TDownloadContext::ProgressFactory &progressFactory()
{
    static TDownloadContext::ProgressFactory factory;
    return factory;
}
} // namespace

void TDownloadContext::setStationSource(StationSource source)
{
    stationSource() = std::move(source);
}

void TDownloadContext::setCmdClientSource(CmdClientSource source)
{
    cmdClientSource() = std::move(source);
}

void TDownloadContext::setProgressFactory(ProgressFactory factory)
{
    progressFactory() = std::move(factory);
}

TStation *TDownloadContext::station()
{
    return stationSource() ? stationSource()() : nullptr;
}

TCmdClient *TDownloadContext::cmdClient()
{
    // An installed source has the last word: its null is returned without the search below.
    if (cmdClientSource())
        return cmdClientSource()();
    const QList<QObject *> roots = TQmlRoots::roots();
    if (roots.isEmpty() || !roots.first())
        return nullptr;
    return roots.first()->findChild<TCmdClient *>(QStringLiteral("cmdClient"));
}

TWriteProgress *TDownloadContext::createProgress()
{
    return progressFactory() ? progressFactory()() : nullptr;
}
