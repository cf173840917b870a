/*
 * Forwards the handle to NewGenIDeviceCore, which supplies all the behaviour.
 */
#include "ZE812ZGDeviceCore.h"

ZE812ZGDeviceCore::ZE812ZGDeviceCore(_tagHLCAM* handle) : NewGenIDeviceCore(handle) {}
