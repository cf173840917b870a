/*
 * Forwards short names to the managers' singletons and answers two state questions from them. Each
 * call fetches the instance again, so no pointer is kept here.
 */
#include "PaneManagers.h"

#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "ImageConfigManager.h"
#include "ReportConfigManager.h"
#include "ShotPipeline.h"
#include "SpectrumUIManager.h"
#include "TriggerManager.h"

namespace panes {

DeviceCore* Camera() { return DeviceCore::GetInstance(); }
FileSaveManager* Files() { return FileSaveManager::GetInstance(); }
ImageConfigManager* Settings() { return ImageConfigManager::GetInstance(); }
ReportConfigManager* Report() { return ReportConfigManager::GetInstance(); }
SpectrumUIManager* Spectrum() { return SpectrumUIManager::GetInstance(); }

// A snapshot: the thread may start or stop right after the answer.
bool LiveProcessRunning() { return ShotPipeline::GetInstance()->isRunning(); }
bool IsInternalTrigger() { return TriggerManager::GetInstance()->GetTriggerMode() == 0; }

} // namespace panes
