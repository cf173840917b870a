#pragma once
// The logging category of the spectrometer focus guides ("vistrand.sharpnessmeter").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSharpnessMeter)
