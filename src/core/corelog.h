#pragma once

#include <QLoggingCategory>

// Logging category of the bottom layer (folders, settings, event log, helpers).
Q_DECLARE_LOGGING_CATEGORY(lcCore)
