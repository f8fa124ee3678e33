/*
 * Defines the category that log messages of the core sources go to.
 */
#include "corelog.h"

Q_LOGGING_CATEGORY(lcCore, "quillmar.core")
