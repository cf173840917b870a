/*
 * Marks the camera as Rundo TDI; WMR64MMainManager supplies everything else.
 */
#include "Rundo3KTDIA2DeviceCore.h"

Rundo3KTDIA2DeviceCore::Rundo3KTDIA2DeviceCore(_tagHLCAM* handle) : WMR64MMainManager(handle) {}

bool Rundo3KTDIA2DeviceCore::IsRundoTDISeries() { return true; }
