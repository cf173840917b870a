/*
 * Defines the category under which the engine's warnings are logged.
 */
#include "WaveDeskLog.h"

Q_LOGGING_CATEGORY(lcWaveDesk, "vistrand.wavedesk")
