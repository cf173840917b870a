/*
 * Defines the vistrand.commonkit logging category that the CommonKit sources write to.
 */
#include "CommonKitLog.h"

Q_LOGGING_CATEGORY(lcCommonKit, "vistrand.commonkit")
