/*
 * Redirects the DSNU feature name and leaves the rest to NewGenIDeviceCore.
 */
#include "ZE213BPMainManager.h"

ZE213BPMainManager::ZE213BPMainManager(_tagHLCAM* handle) : NewGenIDeviceCore(handle) {}

const char* ZE213BPMainManager::GetDSNUNodeName() { return "NUCEnable"; }
