#include "BinningManager.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "ExposureControlManager.h"
#include "FileSaveManager.h"
#include "ROIManager.h"
#include "SettingsFileCheck.h"
#include "SettingsLink.h"

#include <QSettings>

#include <algorithm>

namespace {
constexpr int kBinningCapa = 37;
}

BinningManager* BinningManager::instance = nullptr;

BinningManager* BinningManager::GetInstance()
{
    if (!instance)
        instance = new BinningManager();
    return instance;
}

BinningManager::BinningManager()
{
    Init();
    LoadConfig();
}

void BinningManager::Init()
{
    sumBinning = 1;
    anybinExtend = false;
    anybinEnable = false;
    anybinSquare = false;
    anybinVertical = 1;
    anybinHorizontal = 1;
    binModeIndex = 0;
    binningModeList.clear();
    binningModeList << tr("Sum") << tr("Average");
}

void BinningManager::SetConfigPath(const QString& path)
{
    configPath = path;
}

void BinningManager::LoadConfig()
{
    LoadConfig(CommonKit::GetConfigurePath("BinningManager"));
}

void BinningManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup("BinningManager");
    sumBinning = settings.value("sumBinning", sumBinning).toInt();
    anybinExtend = settings.value("anybinExtend", anybinExtend).toBool();
    anybinEnable = settings.value("anybinEnable", anybinEnable).toBool();
    anybinSquare = settings.value("anybinSquare", anybinSquare).toBool();
    anybinVertical = settings.value("anybinVertical", anybinVertical).toInt();
    anybinHorizontal = settings.value("anybinHorizontal", anybinHorizontal).toInt();
    binModeIndex = settings.value("binModeIndex", binModeIndex).toInt();
    settings.endGroup();
    // The mode indexes the two-entry mode list.
    if (binModeIndex < 0 || binModeIndex >= binningModeList.size())
        binModeIndex = 0;
}

void BinningManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup("BinningManager");
    settings.setValue("sumBinning", sumBinning);
    settings.setValue("anybinExtend", anybinExtend);
    settings.setValue("anybinEnable", anybinEnable);
    settings.setValue("anybinSquare", anybinSquare);
    settings.setValue("anybinVertical", anybinVertical);
    settings.setValue("anybinHorizontal", anybinHorizontal);
    settings.setValue("binModeIndex", binModeIndex);
    settings.endGroup();
}

void BinningManager::SaveConfig()
{
    if (!configPath.isEmpty())
        SaveConfig(configPath);
}

bool BinningManager::IsPhysicsMono()
{
    return SettingsLink::IsPhysicsArea();
}

bool BinningManager::IsCapabilityBinningCamera()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsSupportCapa(kBinningCapa) && c->GetCapaMaxValue(kBinningCapa) < 5 &&
           !c->IsTalsi12_18_19();
}

bool BinningManager::IsSupportAnyBin()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsSupportAnyBin();
}

bool BinningManager::IsSupportBinning()
{
    return IsCapabilityBinningCamera();
}

bool BinningManager::IsSupportBinningVisible()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return false;
    if (c->IsSupportGenicamCamera() && !c->IsGenICamCustomUI())
        return false;
    return c->IsSupportCapa(kBinningCapa) ? true : c->IsSupportAnyBin();
}

bool BinningManager::IsSupportExtendDynamicRange()
{
    return IsPhysicsMono() && IsSupportAnyBin();
}

bool BinningManager::IsExtendDynamicRange()
{
    return anybinExtend && IsSupportExtendDynamicRange();
}

void BinningManager::SetBinning(int index)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    index = std::min(index, c->GetCapaMaxValue(kBinningCapa));
    sumBinning = index;
    ROIManager::GetInstance()->CloseROI();
    c->SetResolution(c->GetResolution());
    c->SetBinning(index);
    if (index > 1) {
        ExposureControlManager::GetInstance()->SetExposureMode(0);
        if (c->IsGenICamCustomUI())
            FileSaveManager::GetInstance()->SetSaveAdjustedImageChecked(true);
    }
    emit signalBinningChanged();
}

void BinningManager::SetBinning()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    if (!IsPhysicsMono())
        anybinExtend = false;
    if ((c->IsKR14BWAll() || c->IsKR38BW()) && c->GetBinning() != 0)
        c->SetBinning(0);
    if (IsCapabilityBinningCamera()) {
        c->SetBinning(sumBinning);
        return;
    }
    c->SetAnyBin(HLCAM_BIN_ATTR{anybinEnable ? 1 : 0, binModeIndex, anybinHorizontal, anybinVertical});
}

void BinningManager::SetAnyBin(HLCAM_BIN_ATTR& record)
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    if (anybinExtend)
        record.bEnable = 0;
    c->SetAnyBin(record);
    c->GetAnyBin(&record);
    binModeIndex = record.nMode;
    anybinEnable = record.bEnable != 0;
    anybinHorizontal = record.nHorizontal;
    anybinVertical = record.nVertical;
    SaveConfig();
}

void BinningManager::SetAnyBin(int horizontal, int vertical)
{
    HLCAM_BIN_ATTR record{};
    record.nMode = binModeIndex;
    record.nHorizontal = horizontal;
    record.nVertical = anybinSquare ? horizontal : vertical;
    record.bEnable = (horizontal == 1 && vertical == 1) ? 0 : 1;
    SetAnyBin(record);
    emit signalBinningChanged();
}

void BinningManager::SetBinModeIndex(int mode)
{
    binModeIndex = mode;
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    HLCAM_BIN_ATTR record{};
    c->GetAnyBin(&record);
    record.nMode = mode;
    SetAnyBin(record);
    DeviceProfile::GetInstance()->SetDefaultLevel();
    SaveConfig();
}

void BinningManager::SetSquare(bool square)
{
    anybinSquare = square;
    if (DeviceCore* c = DeviceCore::GetInstance()) {
        HLCAM_BIN_ATTR record{};
        c->GetAnyBin(&record);
        if (record.bEnable && record.nVertical != record.nHorizontal) {
            record.nVertical = record.nHorizontal;
            SetAnyBin(record);
        }
    }
    SaveConfig();
}

void BinningManager::SetExtendDynamicRange(bool on)
{
    anybinExtend = on && IsPhysicsMono();
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    HLCAM_BIN_ATTR record{};
    c->GetAnyBin(&record);
    if (!on) {
        record.bEnable = 1;
        record.nHorizontal = anybinHorizontal;
        record.nVertical = anybinVertical;
    }
    SetAnyBin(record);
    DeviceProfile::GetInstance()->SetDefaultLevel();
}

void BinningManager::CloseAnyBin()
{
    if (IsCapabilityBinningCamera())
        return;
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    HLCAM_BIN_ATTR record{};
    c->GetAnyBin(&record);
    record.bEnable = 0;
    record.nHorizontal = 1;
    record.nVertical = 1;
    c->SetAnyBin(record);
}

void BinningManager::SetDefault()
{
    Init();
    if (DeviceCore* c = DeviceCore::GetInstance()) {
        c->SetAnyBin(HLCAM_BIN_ATTR{0, 0, 1, 1});
        c->SetDefaultBinning();
    }
}
