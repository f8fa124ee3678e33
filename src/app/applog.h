#pragma once

#include <QLoggingCategory>

// Logging category of the application shell (start-up, application object, settings, helpers).
Q_DECLARE_LOGGING_CATEGORY(lcApp)
