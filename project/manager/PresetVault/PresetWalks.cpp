// Saving, loading and resetting presets: the walks over the camera and its
// setting managers.
#include "PresetVault.h"

#include "BinningManager.h"
#include "CalculateROIManager.h"
#include "CoverConfigManager.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "ExposureControlManager.h"
#include "HistogramCalculateManager.h"
#include "PresetSections.h"
#include "PresetVaultLog.h"
#include "ROIManager.h"
#include "SettingsHub.h"
#include "TemperatureManager.h"
#include "TriggerManager.h"
#include "UseAreaManager.h"

#include <QMutexLocker>
#include <QThread>

#include <cmath>

namespace {

// Capabilities and properties of the camera SDK that presets touch.
enum : int {
    kCapaFanGear = 7,
    kCapaAutoLevels = 8,
    kCapaRotateA = 25,
    kCapaRotateB = 26,
    kCapaAutoExposureTimeMode = 36,
    kPropLeftLevels = 10,
    kPropRightLevels = 11,
    kPropLightFrequency = 19,
    kProp3DNoiseLevel = 23,
};

// The SDK profile of a group: its name, "DftGroup" for the unnamed preset.
QByteArray ProfileName(const QString& name)
{
    return name.isEmpty() ? QByteArray("DftGroup") : name.toUtf8();
}

} // namespace

bool PresetVault::StopPreview()
{
    return preview.stop ? preview.stop() : true;
}

void PresetVault::RestorePreview()
{
    if (preview.restore)
        preview.restore();
}

// The common end of LoadParameter and ResetAll. The cover is reset while the preview is still
// stopped; the panel and the zone shapes are updated after it has been restored.
void PresetVault::FinishCameraChange()
{
    CoverConfigManager::GetInstance()->ResetCover();
    RestorePreview();
    SettingsHub::GetInstance()->UpdateCameraPanelDeck();
    DeviceProfile::GetInstance()->UpdateZoneShapes();
}

void PresetVault::SaveParameter(const QString& name)
{
    QMutexLocker lock(&mutex);
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    const QString path = GetCameraConfigFilePath(name);
    if (path.isEmpty())
        return;
    const bool genicam = camera->IsSupportGenicamCamera();
    if (genicam)
        StopPreview();
    QByteArray profile = ProfileName(name);
    // Comes before the list and the files are touched, so a failed profile leaves no group name
    // without its settings. Only cameras that skip StopPreview above get here, so returning does
    // not leave the preview stopped.
    if (!genicam && !camera->SaveProfiles(profile.data())) {
        PRESET_WARNING("the camera did not save profile %s; preset not saved", profile.constData());
        return;
    }
    // The unnamed preset does not enter the list and leaves the index alone. A new name goes to
    // the end; saving a known one again keeps its position.
    if (!name.isEmpty()) {
        if (!groupNameList.contains(name))
            groupNameList.append(name);
        currentGroupIndex = groupNameList.indexOf(name);
    }
    PRESET_DEBUG("[PresetVault::SaveParameter] %s", qUtf8Printable(path));
    // The index and list must be up to date by now, as they are written into the preset's own file
    // here and into the base file below. GetParameterGroupNameList reads only the base file, so
    // without the second write a new group would be missing from the next reading.
    SaveConfig(path);
    PresetSections::Run(PresetSections::Walk::Save, path);
    PRESET_DEBUG("[PresetVault::SaveParameter] %s end", qUtf8Printable(path));
    SaveConfig();
    if (genicam)
        RestorePreview();
}

void PresetVault::LoadParameter(const QString& name)
{
    QMutexLocker lock(&mutex);
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    if (!IsPlainName(name)) {
        PRESET_WARNING("refused group name %s: not a plain file name", qUtf8Printable(name));
        return;
    }
    // Cleared for every preset, and set again only in the "Industry" branch, so the mode does not
    // outlive a change to another group.
    UseAreaManager::GetInstance()->SetIndustryMode(false);
    // Handled before the preview is stopped, because ResetAll stops it and calls
    // FinishCameraChange itself.
    if (name == DefaultGroupName()) {
        ResetAll();
        return;
    }
    if (!StopPreview()) {
        PRESET_WARNING("preview could not be stopped; preset %s not loaded", qUtf8Printable(name));
        return;
    }
    if (name == FluorescenceGroupName()) {
        LoadFluorescenceMode();
    } else if (name == IndustryGroupName()) {
        // The mode goes first: SetUseAreaCameraParameter asks the same manager whether the
        // industry area applies.
        UseAreaManager::GetInstance()->SetIndustryMode(true);
        SetUseAreaCameraParameter();
    } else {
        LoadSavedPreset(name);
    }
    FinishCameraChange();
}

// Expects LoadParameter to have checked the camera and the name and stopped the preview. Binning
// is cleared at the start and applied again by SetBinning only after the settings are loaded and
// the regions of interest set.
void PresetVault::LoadSavedPreset(const QString& name)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    QByteArray profile = ProfileName(name);
    BinningManager::GetInstance()->CloseAnyBin();
    camera->SetDefaultBinning();
    if (name.isEmpty() && newCamera) {
        // A camera new to this folder has nothing to load: each manager
        // keeps what it has where the file says nothing, and that would be
        // the camera open before (its region of interest, binning, trigger,
        // regions). It starts from the managers' defaults instead.
        newCamera = false;
        PresetSections::ResetCameraSettings();
    }

    // Built after the reset above, which must come before all loading; run later, it would
    // overwrite what the file supplied.
    const QString path = GetCameraConfigFilePath(name);
    CalculateROIManager* focus = CalculateROIManager::GetFocusROI();
    focus->LoadConfig(path);
    focus->SetROI();

    // The profile goes before the walk, so what the managers apply while loading lands on top of
    // the profile's values.
    camera->LoadProfiles(profile.data());
    PresetSections::Run(PresetSections::Walk::Load, path);

    CalculateROIManager::GetExposureTimeROI()->SetROI();
    // Set a second time, since the profile and all the managers have been loaded after the first
    // call.
    focus->SetROI();
    // A named preset keeps the values it was saved with; the use area's parameters are laid over
    // the unnamed one only.
    if (name.isEmpty())
        SetUseAreaCameraParameter();
    if (!camera->IsSupportGenicamCamera())
        ROIManager::GetInstance()->SetROI();
    BinningManager::GetInstance()->SetBinning();
    TriggerManager::GetInstance()->InitTrigger();
    TemperatureManager::GetInstance()->SetTemperature();
}

void PresetVault::LoadParameterID(int index)
{
    QMutexLocker lock(&mutex);
    if (groupNameList.isEmpty())
        return;
    currentGroupIndex = index;
    SaveConfig();
    // at() needs a valid index. The list is not empty here, so clamping always yields one: index 7
    // in a list of three loads entry 2.
    ClampIndex();
    LoadParameter(groupNameList.at(currentGroupIndex));
}

void PresetVault::LoadParameterMode()
{
    QMutexLocker lock(&mutex);
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera || camera->IsSupportGenicamCamera())
        return;
    // Called for its effect on the fields: it fills the list and the index from the base file of
    // the camera now open. Without it, the group looked up below could belong to the camera
    // before.
    GetParameterGroupNameList();
    ClampIndex();
    UseAreaManager::GetInstance()->SetIndustryMode(false);
    const QString current = groupNameList.value(currentGroupIndex);
    // Only the two built-in modes are applied again. For any other group, the industry mode is
    // switched off and the camera is left as it is.
    if (current == FluorescenceGroupName()) {
        LoadFluorescenceMode();
    } else if (current == IndustryGroupName()) {
        UseAreaManager::GetInstance()->SetIndustryMode(true);
        SetUseAreaCameraParameter();
    }
}

void PresetVault::LoadFluorescenceMode()
{
    QMutexLocker lock(&mutex);
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    camera->SetCapaValue(kCapaAutoLevels, 3);
    // Automatic exposure is switched off before the fixed time is set, as it could otherwise
    // change that time again.
    camera->SetAutoExposure(0);
    camera->SetExposureTime(100.0);
    CalculateROIManager::GetExposureTimeROI()->SetROIChecked(false);
}

void PresetVault::SetUseAreaCameraParameter()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    const bool industry = UseAreaManager::GetInstance()->IsIndustryArea();
    ExposureControlManager* exposure = ExposureControlManager::GetInstance();
    // On this model the mode is written in both cases, 0 here and 3 in the industry branch, so
    // leaving the industry area takes the 3 back.
    if (camera->IsVantorEx() && !industry)
        camera->SetCapaValue(kCapaAutoExposureTimeMode, 0);
    if (industry) {
        if (camera->IsVantorEx()) {
            // Automatic white balance goes off before the three gains and the colour temperature
            // return to their defaults, so that it cannot move them again. Other models take the
            // opposite course and have it switched on.
            camera->SetAutoWhiteBalance(false);
            camera->SetGamma(180);
            camera->SetCapaValue(kCapaAutoExposureTimeMode, 3);
            camera->SetDefaultRedGain();
            camera->SetDefaultGreenGain();
            camera->SetDefaultBlueGain();
            camera->SetDefaultColorTemperature();
        } else if (!camera->GetAutoWhiteBalance()) {
            camera->SetAutoWhiteBalance(true);
        }
        // Only mode 0 at binning 1 is raised to mode 1; another mode or a binned image keeps its
        // exposure mode.
        if (exposure->GetExposureMode() == 0 && camera->GetBinning() == 1)
            exposure->SetExposureMode(1);
    }
    // Applies in every use area, not just the industry one.
    if (exposure->IsSupportOnceAE() && camera->GetAutoExposure() != 0)
        camera->SetDefaultAutoExposure();
}

// Does not check the camera pointer: ResetAll, its caller, has done so. It takes this path for
// cameras that are not GenICam; the others reset themselves with one call.
void PresetVault::ResetCameraCapabilities()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    camera->SetDefaultResolution();
    camera->SetDefaultBitOfDepth();
    camera->SetDefaultAutoExposure();
    camera->SetDefaultHorizontalMirror();
    camera->SetDefaultVerticalMirror();
    camera->SetDefaultAutoWhiteBalance();
    for (int id : {8, 11, 13, 15, 24})
        camera->SetCapaValue(id, camera->GetCapaDefaultValue(id));
    // Written as a plain 0 or 1: a default of 2 becomes 1, and 0 stays 0.
    for (int id : {kCapaRotateB, kCapaRotateA})
        camera->SetCapaValue(id, camera->GetCapaDefaultValue(id) != 0 ? 1 : 0);
    camera->SetCapaValue(kCapaFanGear, camera->GetCapaDefaultValue(kCapaFanGear));
    camera->SetDefaultTecGear();
    camera->SetDefaultBinning();
    camera->SetDefaultShift();
    camera->SetDefaultGlobalGain();
    camera->SetDefaultImageMode();
    if (camera->IsSupportImageModeGain())
        camera->SetDefaultImageModeGain();
    camera->SetDefaultShutter();
    camera->SetDefaultExposureTime();
    ExposureControlManager::GetInstance()->SetDefaultBrightness();
    camera->SetDefaultCoolingTemperature();
    camera->SetDefaultDPCLevel();
    // The default is a double and is cut to a whole number towards zero, so 250.7 is written as
    // 250. The two other properties below are written uncut.
    for (int id : {kPropLeftLevels, kPropRightLevels})
        camera->SetPropValue(id, std::trunc(camera->GetPropDefaultValue(id)));
    camera->SetDefalutChannelGain();
    camera->SetDefaultColorTemperature();
    camera->SetPropValue(kPropLightFrequency, camera->GetPropDefaultValue(kPropLightFrequency));
    DeviceProfile::GetInstance()->SetDefaultAdjust();
    camera->SetPropValue(kProp3DNoiseLevel, camera->GetPropDefaultValue(kProp3DNoiseLevel));
    camera->SetDefaultTriggerOutEnable();
    camera->SetDefaultTestImage();
    camera->SetDefaultLEDEnable();
    camera->SetDefaultPIEnable();
    camera->SetDefaultRollingScanParameter();
    camera->SetAutoLevelPercentDefault();
    camera->SetDefaultPixelRatio();
    // Switched on whatever the camera's own default is, unlike the calls around it.
    camera->SetTimeStampEnable(true);
    camera->SetDefaultAutoExposureAjustType();
    camera->SetDefaultExposureAdjustUpperLimit();
    camera->SetDefaultGainAdjustUpperLimit();
    camera->SetDefaultFrameRate();
}

void PresetVault::ResetAll()
{
    QMutexLocker lock(&mutex);
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    StopPreview();
    if (camera->IsSupportGenicamCamera())
        camera->ResetAll();
    else
        ResetCameraCapabilities();
    // Must follow the camera reset, which would undo it. The same holds for SetCameraDefault,
    // which replaces some of the defaults just written, such as the DPC level and the global gain.
    SetUseAreaCameraParameter();
    SetCameraDefault();
    PresetSections::Run(PresetSections::Walk::Reset);
    HistogramCalculateManager::GetInstance()->SetHistogramStatisticsState(true);
    if (camera->IsFenloV1()) {
        // This model applies its automatic exposure late after a reset.
        QThread::msleep(500);
        // Writes back the value just read, so the setting is sent again after the pause without
        // being changed. The mutex stays locked meanwhile, and other preset operations wait the
        // half second too.
        camera->SetAutoExposure(camera->GetAutoExposure());
    }
    FinishCameraChange();
}

void PresetVault::SetCameraDefault()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    if (camera->IsSupportDPCLevel()) {
        double min = 0.0;
        double max = 0.0;
        camera->GetDPCLevelRange(min, max);
        // Lowers the default by one step only where it equals the top of a range ending at 3: 3
        // becomes 2. With a maximum of 5, a default of 3 stays.
        if (max == 3.0 && camera->GetDefaultDPCLevel() == 3.0)
            camera->SetDPCLevel(2);
    }
    TemperatureManager* temperature = TemperatureManager::GetInstance();
    if (temperature->IsShowTemperatureUI())
        temperature->SetDefault();
    if (camera->IsOrvek307D() || camera->IsOrvek521D()) {
        camera->SetGlobalGain(0.0);
        // ResetCameraCapabilities writes the same value, but SetFirstTimeUseParameter gets here
        // without a reset before it.
        camera->SetPropValue(kPropRightLevels, std::trunc(camera->GetPropDefaultValue(kPropRightLevels)));
    }
}

void PresetVault::SetFirstTimeUseParameter()
{
    QMutexLocker lock(&mutex);
    // The flag is not cleared here. SaveConfig writes it as false, so until the base file is saved
    // another call applies the defaults again.
    if (IsFirstTimeUse())
        SetCameraDefault();
}
