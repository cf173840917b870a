/*
 * Defines the Qt logging category that the header only declares.
 */
#include "DeviceCoreLog.h"

Q_LOGGING_CATEGORY(lcDeviceCore, "vistrand.devicecore")
