/*
 * Defines the category object behind the header's declaration, named "quillmar.tools" for logging
 * rules.
 */
#include "stationtoolslog.h"

Q_LOGGING_CATEGORY(lcStationTools, "quillmar.tools")
