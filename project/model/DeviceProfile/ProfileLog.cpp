/*
 * Defines the category object that the header only declares.
 */
#include "ProfileLog.h"

Q_LOGGING_CATEGORY(lcDeviceProfile, "vistrand.deviceprofile")
