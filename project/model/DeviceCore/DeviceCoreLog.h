#pragma once
// Logging category of the camera access layer ("vistrand.devicecore").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDeviceCore)
