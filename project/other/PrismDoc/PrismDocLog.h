#pragma once
// Logging category of the SPE library ("vistrand.prismdoc").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPrismDoc)
