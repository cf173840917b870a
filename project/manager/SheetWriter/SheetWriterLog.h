#pragma once
// The report library's logging category, "vistrand.sheetwriter".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSheetWriter)
