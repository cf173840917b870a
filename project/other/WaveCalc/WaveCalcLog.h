#pragma once
#include <QLoggingCategory>

// Per-call diagnostics of the peak search (runs with every drawn curve; off
// by default).
Q_DECLARE_LOGGING_CATEGORY(lcWaveCalcPeaks)
