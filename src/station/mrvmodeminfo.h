#pragma once

#include <QString>

// The modem block of an MRV logger's "!diagnosis read system" reply. The reply is a row of sections, each headed
// by a line of stars around its name; the modem's header is "*****MODEM INFO *****". The diagnostics page and the
// modem settings both show that block, cut by these helpers.

// The header of the modem block.
QString mrvModemInfoMarker();

// The reply from the first modem header on (the header included), to the end of the reply; empty when the reply
// has no modem header.
QString mrvModemInfoToEnd(const QString &reply);

// The modem block alone: mrvModemInfoToEnd, cut before the next section header (the first "*****" after the
// block's own header); the block to the end when it is the last.
// Empty when the reply has no modem header.
QString mrvModemInfoSection(const QString &reply);
