/*
 * Names "PixelSize" as the pixel-format feature but reads the current format from "PixelFormat".
 */
#include "Talsi6602MainManager.h"

Talsi6602MainManager::Talsi6602MainManager(_tagHLCAM* handle) : NewCXPDeviceCore(handle) {}

const char* Talsi6602MainManager::GetPixelFormatNodeName() { return "PixelSize"; }
int Talsi6602MainManager::GetPixelFormat() { return static_cast<int>(ReadInteger("PixelFormat")); }
