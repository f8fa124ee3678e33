/*
 * Installs a process-wide factory that makes the writers' progress objects fakes and counts them;
 * the count is never reset.
 */
#include "tfakewriteprogress.h"

#include "tdownloadcontext.h"

namespace {
int g_created = 0;
}

void TFakeWriteProgress::install(bool on)
{
    if (!on) {
        TDownloadContext::setProgressFactory({});
        return;
    }
    TDownloadContext::setProgressFactory([]() -> TWriteProgress * {
        ++g_created;
        return new TFakeWriteProgress;
    });
}

int TFakeWriteProgress::created()
{
    return g_created;
}
