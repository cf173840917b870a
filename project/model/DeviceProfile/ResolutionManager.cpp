#include "ResolutionManager.h"

#include "DeviceCore.h"
#include "ProfileLog.h"
#include "ROIManager.h"
#include "SettingsFileCheck.h"
#include "TriggerManager.h"

#include <QSettings>
#include <QThread>

#include <vector>

namespace {
const char kResolutionGroup[] = "ResolutionManager";
const char kInterpolateKey[] = "currentInterpolateResolutionIndex";
constexpr int kResolutionBinningCapa = 37;
constexpr int kResolutionCapa = 0;
constexpr int kInterpolateWidth = 3264;
constexpr int kInterpolateHeight = 1836;
// Entries up to this list index are the camera's own on the fixed lists.
constexpr int kLastDirectIndex = 2;
} // namespace

ResolutionManager* ResolutionManager::instance = nullptr;

ResolutionManager* ResolutionManager::GetInstance()
{
    if (!instance)
        instance = new ResolutionManager();
    return instance;
}

bool ResolutionManager::IsFixedListModel()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && (c->IsKR32BW() || c->IsVantor23BW());
}

int ResolutionManager::ToCameraIndex(int index) const
{
    return IsFixedListModel() && index > kLastDirectIndex ? index + binIndexOffset : index;
}

int ResolutionManager::FromCameraIndex(int cameraIndex) const
{
    return IsFixedListModel() && cameraIndex > kLastDirectIndex ? cameraIndex - binIndexOffset : cameraIndex;
}

void ResolutionManager::Init()
{
    resolutionList.clear();
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    std::vector<char*> texts;
    c->GetResolutionList(texts);
    if (IsFixedListModel()) {
        resolutionList << "5472x3648" << "2736x1824(2x2Bin_High Speed)" << "1824x1216(3x3Bin_High Speed)"
                       << "2736x1824(2x2Bin)" << "1368x912(4x4Bin)" << "684x456(8x8Bin)";
        for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
            const QString text = QString::fromLatin1(texts[i] ? texts[i] : "");
            if (text.contains("2736x1824") && text.contains("Sum")) {
                binIndexOffset = i - 3;
                break;
            }
        }
        maxWidth = 5472;
        maxHeight = 3648;
    } else if (texts.empty()) {
        maxWidth = c->GetMaxWidth();
        maxHeight = c->GetMaxHeight();
    } else {
        const bool skipBinned = !c->IsKR38BW() && c->IsSupportCapa(kResolutionBinningCapa);
        qint64 largestArea = -1;
        for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
            const QString text = QString::fromLatin1(texts[i] ? texts[i] : "");
            if (skipBinned && text.contains("Bin"))
                continue;
            resolutionList << text;
            const int w = c->GetWidth(i);
            const int h = c->GetHeight(i);
            PROFILE_DEBUG("resolution %d: %d %d ", i, w, h);
            const qint64 area = qint64(w) * h;
            if (area > largestArea) {
                largestArea = area;
                maxWidth = w;
                maxHeight = h;
            }
        }
    }
    lastCameraIndex = c->GetCapaMaxValue(kResolutionCapa);
    ReadCurrentResolution();
    lastListIndex = lastCameraIndex;
    interpolateWidth = 0;
    interpolateHeight = 0;
    if (c->IsBriselII() || c->IsBriselIIS() || c->IsBriselMetrics() || c->IsBriselAF()) {
        resolutionList << QString("%1x%2").arg(kInterpolateWidth).arg(kInterpolateHeight);
        interpolateWidth = kInterpolateWidth;
        interpolateHeight = kInterpolateHeight;
        ++lastListIndex;
    }
}

void ResolutionManager::ReadCurrentResolution()
{
    if (DeviceCore* c = DeviceCore::GetInstance())
        currentResolution = FromCameraIndex(c->GetResolution());
    if (currentInterpolateResolutionIndex != -1)
        currentResolution = currentInterpolateResolutionIndex;
}

void ResolutionManager::SetConfigPath(const QString& path)
{
    configPath = path;
}

void ResolutionManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(kResolutionGroup);
    currentInterpolateResolutionIndex = settings.value(kInterpolateKey, currentInterpolateResolutionIndex).toInt();
    settings.endGroup();
    ReadCurrentResolution();
}

void ResolutionManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(kResolutionGroup);
    settings.setValue(kInterpolateKey, currentInterpolateResolutionIndex);
    settings.endGroup();
}

void ResolutionManager::SaveConfig()
{
    if (!configPath.isEmpty())
        SaveConfig(configPath);
}

void ResolutionManager::SetResolution(int index)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    const bool interpolated = lastListIndex != lastCameraIndex;
    if (interpolated && index > lastCameraIndex && index <= lastListIndex) {
        currentInterpolateResolutionIndex = index;
        // The camera delivers the full frame; the pipeline interpolates.
        c->SetResolution(0);
    } else {
        currentInterpolateResolutionIndex = -1;
        c->SetResolution(ToCameraIndex(index));
        if (c->IsBrisel5KRTSP())
            QThread::msleep(1000);
        ROIManager::GetInstance()->SetDefault();
    }
    currentResolution = index;
    SaveConfig();
}

bool ResolutionManager::IsInterpolateResolution() const
{
    return lastListIndex != lastCameraIndex && currentInterpolateResolutionIndex != -1;
}

bool ResolutionManager::IsEnableResolution()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return TriggerManager::GetInstance()->GetTriggerMode() == 0 && !(c && c->IsAnyBinOpen());
}

bool ResolutionManager::IsShowResolution()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsOrvek3150();
}

QString ResolutionManager::ShowResolution()
{
    HLCAM_ROI_ATTR roi{};
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->GetROI(&roi);
    return QString("%1x%2").arg(roi.nWidth).arg(roi.nHeight);
}

QString ResolutionManager::GetResolutionString()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && c->IsSupportGenicamCamera()) {
        const char* text = c->GetBinningString();
        return QString::fromLatin1(text ? text : "");
    }
    return resolutionList.value(currentResolution);
}

void ResolutionManager::SetDefault()
{
    DeviceCore* c = DeviceCore::GetInstance();
    currentResolution = (c && c->IsTalsi12_18_19()) ? c->GetResolution() : 0;
    currentInterpolateResolutionIndex = -1;
    SaveConfig();
}
