#pragma once

#include <QStringList>

class TMrvSetup;

// The checks run on a setup before it is sent to the logger or exported: errors block both, warnings the user
// may accept. Each returns its findings in a fixed order, translated, one message per entry; neither changes
// the setup. Main thread only.
class TMrvSetupValidation
{
public:
    static QStringList errors(const TMrvSetup &setup);
    static QStringList warnings(const TMrvSetup &setup);
};
