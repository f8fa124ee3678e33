#pragma once

#include <functional>

class TCmdClient;
class TStation;
class TWriteProgress;

// What the log downloaders and data-file writers take from the running program, installed by the layer that owns
// it (the application object) so that this layer never reaches upward: the current station, the command client
// the pages share, and the progress dialog of a file write. Without an installed source: no station, the
// "cmdClient" object under the first top-level object of the user interface (TQmlRoots), and no progress dialog.
// Main thread only.
class TDownloadContext
{
public:
    using StationSource = std::function<TStation *()>;
    using CmdClientSource = std::function<TCmdClient *()>;
    using ProgressFactory = std::function<TWriteProgress *()>;

    static void setStationSource(StationSource source);
    static void setCmdClientSource(CmdClientSource source);
    static void setProgressFactory(ProgressFactory factory);

    static TStation *station();
    static TCmdClient *cmdClient();
    // A new progress dialog, owned by the caller; null when none can be made.
    static TWriteProgress *createProgress();
};
