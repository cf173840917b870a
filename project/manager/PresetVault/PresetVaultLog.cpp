/*
 * Defines the logging category once, so that all users of the header share it.
 */
#include "PresetVaultLog.h"

Q_LOGGING_CATEGORY(lcPresetVault, "vistrand.presetvault")
