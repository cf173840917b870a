/*
 * Defines the logging category that the report code's warnings go through.
 */
#include "SheetWriterLog.h"

Q_LOGGING_CATEGORY(lcSheetWriter, "vistrand.sheetwriter")
