#pragma once

#include <QLoggingCategory>

// The logging category of the log downloads and data files.
Q_DECLARE_LOGGING_CATEGORY(lcDownload)
