/*
 * Defines lcDownload once; logging rules select its messages by the name given here.
 */
#include "datalog.h"

Q_LOGGING_CATEGORY(lcDownload, "quillmar.data")
