/*
 * Adds only a constructor; all answers come from the 5K TDI base.
 */
#include "Orvek5KTDIHEXDeviceCore.h"

Orvek5KTDIHEXDeviceCore::Orvek5KTDIHEXDeviceCore(_tagHLCAM* handle) : Orvek5KTDIDeviceCore(handle) {}

