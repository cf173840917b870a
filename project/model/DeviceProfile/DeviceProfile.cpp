/*
 * Answers questions about camera-wide defaults and writes them to the open camera, while a small
 * locked record keeps the histogram axis width, the flat-field flag and the settings path. The
 * level operations read the bit depth, store it as the axis width and only then emit, so receivers
 * redraw with the new width. Gamma defaults pass through GetDefaultGamma, which puts one family of
 * cameras in industry mode on a fixed value. The Update and Notify methods only emit a signal.
 */
#include "DeviceProfile.h"

#include "CalculateROIManager.h"
#include "DeviceCore.h"
#include "ProfileLog.h"
#include "SettingsFileCheck.h"
#include "SettingsLink.h"

#include <QSettings>

namespace {
// The first two ids go to the property calls, the next two to the capability calls; they are not
// interchangeable.
constexpr int kLeftLevels = 10;
constexpr int kRightLevels = 11;
constexpr int kBlackBalanceCapa = 21;
constexpr int kAutoFocusCapa = 33;
constexpr int kIndustryVantorGamma = 180;
} // namespace

DeviceProfile* DeviceProfile::GetInstance()
{
    // C++ initialises a local static once even when two threads arrive together, so the first call
    // may come from either the GUI or the camera update thread.
    static DeviceProfile* const instance = new DeviceProfile();
    return instance;
}

void DeviceProfile::SetConfigPath(const QString& path)
{
    state.With([&](State& st) { st.configPath = path; });
}

void DeviceProfile::SetFlatFieldCorrectEnabled(bool enabled)
{
    state.With([&](State& st) { st.flatFieldCorrectEnabled = enabled; });
}

void DeviceProfile::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup("DeviceProfile");
    // A missing key keeps the width now in force.
    const int bits = settings.value("histogramAxisShowBit", GetAxisShowBit()).toInt();
    settings.endGroup();
    state.With([&](State& st) { st.axisShowBit = bits; });
}

void DeviceProfile::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup("DeviceProfile");
    settings.setValue("histogramAxisShowBit", GetAxisShowBit());
    settings.endGroup();
}

void DeviceProfile::SaveConfig()
{
    const QString path = state.Get().configPath;
    if (!path.isEmpty())
        SaveConfig(path);
}

void DeviceProfile::SetAxisShowBit(int bits)
{
    state.With([&](State& st) { st.axisShowBit = bits == 0 ? 8 : bits; });
}

void DeviceProfile::SetDefault()
{
    if (DeviceCore* camera = DeviceCore::GetInstance()) {
        const int bits = camera->GetBitOfDepth();
        state.With([&](State& st) { st.axisShowBit = bits; });
    }
}

void DeviceProfile::UpdateAcquireUI()
{
    // With Qt's default connection type, a receiver living in another thread gets the signal
    // queued, so these relays may be called from the camera update thread.
    emit signalUpdateAcquireUI();
}
void DeviceProfile::UpdateAdjustUI()
{
    emit signalUpdateAdjustUI();
}
void DeviceProfile::UpdateBinningUI()
{
    emit signalUpdateBinningUI();
}
void DeviceProfile::UpdateNodeBrowser()
{
    emit signalUpdateNodeBrowser();
}
void DeviceProfile::UpdateLevelsChart()
{
    emit signalUpdateLevelsChart();
}
void DeviceProfile::UpdateTriggerUI()
{
    emit signalUpdateTriggerUI();
}
void DeviceProfile::UpdateExposureUI()
{
    emit signalUpdateExposureUI();
}
void DeviceProfile::NotifyMonoChanged()
{
    emit signalMonoChanged();
}
void DeviceProfile::NotifyPreviewStateChanged()
{
    emit signalPreviewStateChanged();
}

void DeviceProfile::ResetLevels()
{
    // There is no null check here: callers must have made sure that a camera is open, as
    // DepthChanged and SetDefaultLevel do.
    DeviceCore* camera = DeviceCore::GetInstance();
    for (int property : {kLeftLevels, kRightLevels}) {
        if (!camera->IsSupportProp(property))
            continue;
        // The channel-0 default, as a whole number, on every channel.
        const double value = static_cast<double>(static_cast<int>(camera->GetPropDefaultValue(property, 0)));
        // A channel-0 default of 12.7, for example, is cut to 12 and written to channels 0 to 3;
        // the other channels' own defaults are not consulted.
        for (int channel = 0; channel < 4; ++channel)
            camera->SetPropValue(property, value, channel);
    }
}

void DeviceProfile::DepthChanged()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    // The automatic left level stands for both sides: when it is on, the right level is not reset
    // either.
    if (!camera || camera->IsAutoLeftLevel())
        return;
    ResetLevels();
    const int bits = camera->GetBitOfDepth();
    state.With([&](State& st) { st.axisShowBit = bits == 0 ? 8 : bits; });
    emit signalDepthChanged();
}

void DeviceProfile::SetDefaultLevel()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    // The width is taken before the automatic-level test, so it follows the camera even when the
    // levels are left alone, which DepthChanged does not do.
    const int bits = camera->GetBitOfDepth();
    state.With([&](State& st) { st.axisShowBit = bits == 0 ? 8 : bits; });
    if (!camera->IsAutoLeftLevel()) {
        PROFILE_DEBUG("DeviceProfile::SetDefaultLevel()");
        ResetLevels();
    }
    emit signalUpdateLevelsChart();
    emit signalUpdateExposureUI();
}

bool DeviceProfile::IsIndustryVantor()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    return camera && SettingsLink::IsIndustryMode() && camera->IsVantorEx();
}

void DeviceProfile::SetDefaultAdjust()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    camera->SetDefaultHue();
    camera->SetDefaultSaturation();
    camera->SetDefaultLight();
    camera->SetDefaultContrast();
    // Goes through the hub's own default instead of the camera's, so an industry-mode VantorEx
    // camera gets 180 here as well.
    camera->SetGamma(GetDefaultGamma());
    camera->SetDefaultSharpness();
    camera->SetDefaultStrength();
    camera->SetDefaultBlackLevel();
    camera->SetDefaultHDR();
    camera->SetDefaultNegative();
    camera->SetDefaultMono();
}

int DeviceProfile::GetDefaultGamma()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return 0;
    return IsIndustryVantor() ? kIndustryVantorGamma : camera->GetDefaultGamma();
}

void DeviceProfile::SetDefaultGamma()
{
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->SetGamma(GetDefaultGamma());
}

bool DeviceProfile::GetDefaultAutoWhiteBalance()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return false;
    // In industry mode a VantorEx camera reports false whatever its own default says.
    return IsIndustryVantor() ? false : camera->GetDefaultAutoWhiteBalance();
}

void DeviceProfile::SetBlackBalance(int value)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    camera->SetCapaValue(kBlackBalanceCapa, value);
    // On these three models each black balance change also sets gamma to 180, replacing the value
    // in use, whether or not industry mode is on.
    if (camera->IsVantor7Pro() || camera->IsVantor8() || camera->IsVantor23())
        camera->SetGamma(kIndustryVantorGamma);
}

void DeviceProfile::UpdateZoneShapes()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;

    CalculateROIManager* focus = CalculateROIManager::GetFocusROI();
    // Support is tested first, so the capability value is read only from a camera that has it; any
    // nonzero value checks the region.
    focus->SetROIChecked(camera->IsSupportCapa(kAutoFocusCapa) && camera->GetCapaValue(kAutoFocusCapa) != 0);

    CalculateROIManager* exposure = CalculateROIManager::GetExposureTimeROI();
    if (camera->IsSupportAreaExposure())
        exposure->SetROIChecked(exposure->IsROIChecked());
    else
        exposure->SetROIChecked(false);

    CalculateROIManager* whiteBalance = CalculateROIManager::GetWhiteBalanceROI();
    if (camera->IsSupportAreaWhiteBalance())
        whiteBalance->SetROIChecked(whiteBalance->IsROIChecked());
    else
        whiteBalance->RemoveRegionItem();
}
