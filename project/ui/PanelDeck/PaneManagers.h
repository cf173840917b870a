#pragma once
// The managers and camera states the panes read, by the short names the
// panes' sources call them by. Declared once for every pane (the sources
// also compile together, several to a unit), defined in PaneManagers.cpp.

class DeviceCore;
class FileSaveManager;
class ImageConfigManager;
class ReportConfigManager;
class SpectrumUIManager;

namespace panes {

DeviceCore* Camera();
FileSaveManager* Files();
ImageConfigManager* Settings();
ReportConfigManager* Report();
SpectrumUIManager* Spectrum();

// Whether the live processing thread runs.
bool LiveProcessRunning();
// Whether the camera takes its frames on its own clock (trigger mode 0).
bool IsInternalTrigger();

// The camera capability of the flat-field correction.
constexpr int kFlatFieldCapa = 15;

} // namespace panes
