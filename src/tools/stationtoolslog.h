#pragma once

#include <QLoggingCategory>

// The station tools' log lines (terminal, set clock, SDI-12 pass-through, diagnostics).
Q_DECLARE_LOGGING_CATEGORY(lcStationTools)
