/*
 * Adds nothing to Talsi6617DeviceCore but a type of its own.
 */
#include "Talsi6617ProDeviceCore.h"

Talsi6617ProDeviceCore::Talsi6617ProDeviceCore(_tagHLCAM* handle) : Talsi6617DeviceCore(handle) {}
