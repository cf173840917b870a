/*
 * Changes only GetMove, from the PW value of 16 to 1.
 */
#include "PW8812DeviceCore.h"

PW8812DeviceCore::PW8812DeviceCore(_tagHLCAM* handle) : PWDeviceCore(handle) {}

int PW8812DeviceCore::GetMove() { return 1; }
