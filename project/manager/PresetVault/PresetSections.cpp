/*
 * Applies one operation (set path, save, load or reset) to the settings managers in a fixed order.
 * A table maps each name to up to four callbacks, and a separate list of names per operation says
 * who takes part and when. Run walks such a list, looks each name up and calls the matching
 * callback, skipping names without an entry and entries without that callback. ResetCameraSettings
 * walks the reset list with a stricter filter. A new manager therefore needs a table entry and its
 * name, spelled alike, in each list it should join.
 */
#include "PresetSections.h"

#include "BinningManager.h"
#include "CalculateROIManager.h"
#include "CoverConfigManager.h"
#include "DarkFieldCorrectManager.h"
#include "DeviceProfile.h"
#include "DyeManager.h"
#include "FileSaveManager.h"
#include "GenicamManager.h"
#include "HistogramCalculateManager.h"
#include "ImageCalculateManager.h"
#include "ImageProcessManager.h"
#include "IntensityManager.h"
#include "ImageStitchManager.h"
#include "JpegImageSizeManager.h"
#include "PresetVaultLog.h"
#include "ROIManager.h"
#include "ResolutionManager.h"
#include "SpectrumUIManager.h"
#include "TemperatureManager.h"
#include "TriggerManager.h"
#include "TriggerOutManager.h"

#include <cstring>

namespace PresetSections {
namespace {

// A table entry of a manager with the four usual operations.
template <typename Get>
PresetSection Managed(const char* name, Get get)
{
    // Only the getter is captured, and it runs anew on each call. Building the table thus touches
    // no manager; an instance is fetched when its operation is used.
    return {name, [get](const QString& p) { get()->SetConfigPath(p); },
            [get](const QString& p) { get()->LoadConfig(p); },
            [get](const QString& p) { get()->SaveConfig(p); }, [get] { get()->SetDefault(); }};
}

// Built on the first call and constant afterwards, so pointers into it stay valid until the
// program ends. The order of the entries has no effect on the walks, which follow the name lists.
const std::vector<PresetSection>& Table()
{
    static const std::vector<PresetSection> table = [] {
        std::vector<PresetSection> t{
            Managed("ExposureTimeROI", [] { return CalculateROIManager::GetExposureTimeROI(); }),
            Managed("WhiteBalanceROI", [] { return CalculateROIManager::GetWhiteBalanceROI(); }),
            Managed("FocusROI", [] { return CalculateROIManager::GetFocusROI(); }),
            Managed("DyeManager", [] { return DyeManager::GetInstance(); }),
            Managed("FileSaveManager", [] { return FileSaveManager::GetInstance(); }),
            Managed("HistogramCalculateManager", [] { return HistogramCalculateManager::GetInstance(); }),
            Managed("ImageProcessManager", [] { return ImageProcessManager::GetInstance(); }),
            Managed("ImageStitchManager", [] { return ImageStitchManager::GetInstance(); }),
            Managed("JpegImageSizeManager", [] { return JpegImageSizeManager::GetInstance(); }),
            Managed("GenicamManager", [] { return GenicamManager::GetInstance(); }),
            Managed("TriggerManager", [] { return TriggerManager::GetInstance(); }),
            Managed("TriggerOutManager", [] { return TriggerOutManager::GetInstance(); }),
            Managed("ResolutionManager", [] { return ResolutionManager::GetInstance(); }),
            Managed("BinningManager", [] { return BinningManager::GetInstance(); }),
            Managed("ROIManager", [] { return ROIManager::GetInstance(); }),
            Managed("TemperatureManager", [] { return TemperatureManager::GetInstance(); }),
            Managed("DeviceProfile", [] { return DeviceProfile::GetInstance(); }),
            Managed("DarkFieldCorrectManager", [] { return DarkFieldCorrectManager::GetInstance(); }),
            Managed("ImageCalculateManager", [] { return ImageCalculateManager::GetInstance(); }),
        };
        // The cover has no factory reset of its own (ResetCover ends every load).
        t.push_back({"CoverConfigManager",
                     [](const QString& p) { CoverConfigManager::GetInstance()->SetConfigPath(p); },
                     [](const QString& p) { CoverConfigManager::GetInstance()->LoadConfig(p); },
                     [](const QString& p) { CoverConfigManager::GetInstance()->SaveConfig(p); }, nullptr});
        // The spectrometer-mode settings take part in the factory reset only.
        t.push_back({"SpectrumUIManager", nullptr, nullptr, nullptr,
                     [] { SpectrumUIManager::GetInstance()->SetDefault(); }});
        // The ROI analysis has no settings file; the factory reset ends it.
        t.push_back({"IntensityManager", nullptr, nullptr, nullptr,
                     [] { IntensityManager::GetInstance()->ResetROIAnalysis(); }});
        return t;
    }();
    return table;
}

// "IntensityManager" stands for the ROI analysis reset that ends the
// factory reset of the managers.
const std::vector<const char*> kSetPathOrder{
    "ExposureTimeROI", "WhiteBalanceROI", "FocusROI", "DarkFieldCorrectManager", "DyeManager",
    "FileSaveManager", "HistogramCalculateManager", "ImageProcessManager", "ImageStitchManager",
    "JpegImageSizeManager", "GenicamManager", "TriggerManager", "TriggerOutManager", "ResolutionManager",
    "BinningManager", "ROIManager", "TemperatureManager", "ImageCalculateManager", "CoverConfigManager",
    "DeviceProfile"};
// Having a save callback is not enough to be saved. TriggerOutManager, ResolutionManager,
// DarkFieldCorrectManager, ImageCalculateManager and CoverConfigManager have one but are not
// listed, so the save walk passes them by.
const std::vector<const char*> kSaveOrder{
    "GenicamManager", "TriggerManager", "ExposureTimeROI", "WhiteBalanceROI", "FocusROI", "FileSaveManager",
    "ImageProcessManager", "ImageStitchManager", "JpegImageSizeManager", "BinningManager", "ROIManager",
    "TemperatureManager", "DyeManager", "DeviceProfile", "HistogramCalculateManager"};
// Not the save order with additions: ResolutionManager is loaded last here, whereas the reset
// below begins with it. Keep the lists separate when changing one.
const std::vector<const char*> kLoadOrder{
    "GenicamManager", "TriggerManager", "ExposureTimeROI", "WhiteBalanceROI", "FileSaveManager",
    "ImageProcessManager", "ImageStitchManager", "JpegImageSizeManager", "BinningManager", "ROIManager",
    "TemperatureManager", "DyeManager", "ImageCalculateManager", "HistogramCalculateManager",
    "CoverConfigManager", "DeviceProfile", "ResolutionManager"};
// GenicamManager is absent although its entry has a reset, so neither Run nor ResetCameraSettings
// resets it.
const std::vector<const char*> kResetOrder{
    "ResolutionManager", "ExposureTimeROI", "WhiteBalanceROI", "FocusROI", "TriggerManager",
    "TriggerOutManager", "FileSaveManager", "ImageProcessManager", "DarkFieldCorrectManager",
    "ImageStitchManager", "JpegImageSizeManager", "BinningManager", "ROIManager", "DyeManager",
    "HistogramCalculateManager", "TemperatureManager", "ImageCalculateManager", "DeviceProfile",
    "SpectrumUIManager", "IntensityManager"};

// Names the step for the debug log only. The return after the switch covers a value outside the
// enum.
const char* WalkName(Walk walk)
{
    switch (walk) {
    case Walk::SetPath: return "SetConfigPath";
    case Walk::Save: return "SaveConfig";
    case Walk::Load: return "LoadConfig";
    case Walk::Reset: return "SetDefault";
    }
    return "";
}

} // namespace

// Reset leaves the switch and shares the final return, so every path yields a list and the
// reference is never dangling.
const std::vector<const char*>& Order(Walk walk)
{
    switch (walk) {
    case Walk::SetPath: return kSetPathOrder;
    case Walk::Save: return kSaveOrder;
    case Walk::Load: return kLoadOrder;
    case Walk::Reset: break;
    }
    return kResetOrder;
}

// Compares the text, since equal literals need not share an address. An unknown name gives null,
// which both callers check before use.
const PresetSection* Find(const char* name)
{
    for (const PresetSection& section : Table())
        if (std::strcmp(section.name, name) == 0)
            return &section;
    return nullptr;
}

// The path goes to every callback of the walk except those of Reset, which take none.
void Run(Walk walk, const QString& path)
{
    for (const char* name : Order(walk)) {
        const PresetSection* section = Find(name);
        if (!section)
            continue;
        switch (walk) {
        case Walk::SetPath:
            // Inside the switch, continue acts on the loop: the section is skipped along with its
            // log line. A break would go on to log a step that never ran.
            if (!section->setPath)
                continue;
            section->setPath(path);
            break;
        case Walk::Save:
            if (!section->save)
                continue;
            section->save(path);
            break;
        case Walk::Load:
            if (!section->load)
                continue;
            section->load(path);
            break;
        case Walk::Reset:
            if (!section->setDefault)
                continue;
            section->setDefault();
            break;
        }
        PRESET_DEBUG("%s %s", WalkName(walk), name);
    }
}

// Resets the managers that also have a settings path. Of the 20 names in the reset order this
// leaves out SpectrumUIManager and IntensityManager, whose entries have only a reset, so a new
// camera does not touch the spectrometer-mode settings or end the ROI analysis.
void ResetCameraSettings()
{
    for (const char* name : Order(Walk::Reset)) {
        const PresetSection* section = Find(name);
        if (!section || !section->setPath || !section->setDefault)
            continue;
        section->setDefault();
        PRESET_DEBUG("%s %s for a new camera", WalkName(Walk::Reset), name);
    }
}

} // namespace PresetSections
