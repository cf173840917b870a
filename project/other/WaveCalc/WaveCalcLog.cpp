/*
 * Defines the peak search's logging category, whose debug messages are off by default.
 */
#include "WaveCalcLog.h"

Q_LOGGING_CATEGORY(lcWaveCalcPeaks, "vistrand.wavecalc.peaks", QtWarningMsg)
