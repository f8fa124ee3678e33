#pragma once

#include <QString>

// How the station families read a station's answer to "!UPG", the request to prepare for a firmware image.
// The families differ in what they expect next, but they agree on what a refusal reads like: a station that will
// not take an image says so with "error" or "fail" in its reply (any case). Anything else, an empty reply
// included, lets the upgrade go on. A plain function holder; any thread.
class TUpgradeReply
{
public:
    static bool isRefusal(const QString &reply);
};
