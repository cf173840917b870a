#include "TriggerManager.h"

#include "DeviceCore.h"
#include "SettingsFileCheck.h"

#include <QSettings>

#include <algorithm>

namespace {
constexpr int kSignalFilterCapa = 71;
constexpr int kTransportInfo = 3;
constexpr int kTransportCoaXPress = 6;
constexpr int kCameraLink = 2;
} // namespace

TriggerManager* TriggerManager::instance = nullptr;

TriggerManager* TriggerManager::GetInstance()
{
    if (!instance)
        instance = new TriggerManager();
    return instance;
}

TriggerManager::TriggerManager()
{
    Init();
}

void TriggerManager::Init()
{
    trigger.nTgrMode = 0;
    trigger.nExpMode = 0;
    trigger.nEdgeMode = 1;
    trigger.nDelayTm = 0;
    trigger.nFrames = 1;
    trigger.nBufferFrames = 2;
    modeBeforeSoftwareTrigger = 0;
    triggerStartModeFlag = false;
    cc1Flag = false;
    levelSelect = 0;
    modeMap.clear();
}

bool TriggerManager::IsNewStandardModel()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c &&
           (c->IsOrvek521DNew() || c->IsOrvek307DNew() || c->IsOrvek73V2New() || c->IsOrvek520BSIV3New());
}

bool TriggerManager::IsSupportSynchronization()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return false;
    return c->IsOrvek73V2() || c->IsOrvekZD73() || c->IsOrvekZD520BSI() || c->IsOrvek520BSIV2() ||
           c->IsOrvek520D() || (c->IsOrvek520BSIV3() && c->GetImageMode() != 4);
}

bool TriggerManager::IsCameraLinkCC1()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsOrvek880Series() && c->GetCommunicationInterfaceID() == kCameraLink;
}

QStringList TriggerManager::GetTriggerKindList()
{
    DeviceCore* c = DeviceCore::GetInstance();
    QStringList list;
    list << tr("Internal");
    if (IsNewStandardModel())
        list << tr("Standard(Overlap)") << tr("Standard(Non-Overlap)");
    else
        list << tr("Standard");
    if (IsSupportSynchronization())
        list << tr("Synchronization");
    if (c && c->IsOrvek73V2())
        list << tr("Global");
    cc1Flag = false;
    if (IsCameraLinkCC1()) {
        list << tr("CC1");
        cc1Flag = true;
    }
    list << tr("Software Trigger");
    InitTriggerModeMap();
    return list;
}

void TriggerManager::InitTriggerModeMap()
{
    DeviceCore* c = DeviceCore::GetInstance();
    modeMap.clear();
    int index = 0;
    modeMap[index++] = 0;
    modeMap[index++] = 1;
    if (IsNewStandardModel())
        modeMap[index++] = 17;
    if (IsSupportSynchronization() || IsCameraLinkCC1())
        modeMap[index++] = 2;
    if (c && c->IsOrvek73V2())
        modeMap[index++] = 3;
    modeMap[index++] = 4;
}

int TriggerManager::GetTriggerIndex() const
{
    for (auto it = modeMap.cbegin(); it != modeMap.cend(); ++it) {
        if (it.value() == trigger.nTgrMode)
            return it.key();
    }
    return 0;
}

void TriggerManager::SetTriggerIndex(int index)
{
    trigger.nTgrMode = modeMap.value(index, 0);
    SetTriggerAndSaveConfig();
}

QString TriggerManager::GetTriggerModeString()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && c->IsSupportGenicamCamera()) {
        const char* text = c->GetElementString("TriggerMode");
        return QString::fromLatin1(text ? text : "");
    }
    const QStringList list = GetTriggerKindList();
    return list.value(GetTriggerIndex());
}

QStringList TriggerManager::GetTriggerLevelList()
{
    QStringList list;
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return list;
    std::vector<char*> texts;
    c->GetTriggerLevelSelectList(texts);
    for (const char* text : texts)
        list << QString::fromLatin1(text ? text : "");
    return list;
}

void TriggerManager::SetLevelSelect(int value)
{
    levelSelect = value;
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetTriggerLevelSelect(value);
    SaveConfig();
}

void TriggerManager::SetExposureMode(int value)
{
    trigger.nExpMode = value;
    SetTriggerAndSaveConfig();
}

void TriggerManager::SetEdgeMode(int value)
{
    trigger.nEdgeMode = value;
    SetTriggerAndSaveConfig();
}

void TriggerManager::SetDelayTime(int value)
{
    trigger.nDelayTm = value;
    SetTriggerAndSaveConfig();
}

void TriggerManager::SetFrames(int value)
{
    trigger.nFrames = std::clamp(value, 1, 65535);
    SetTriggerAndSaveConfig();
}

void TriggerManager::SetSoftwareTriggerChecked(bool on)
{
    if (on) {
        if (trigger.nTgrMode != 4) {
            modeBeforeSoftwareTrigger = trigger.nTgrMode;
            trigger.nTgrMode = 4;
        }
    } else {
        trigger.nTgrMode = modeBeforeSoftwareTrigger;
    }
    trigger.nBufferFrames = 1;
    SetTriggerAndSaveConfig();
}

void TriggerManager::SetAcquireBufferFrames(int value)
{
    __atomic_store_n(&trigger.nBufferFrames, value, __ATOMIC_RELEASE);
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetAcquireBufferFrames(trigger);
}

void TriggerManager::StopFrames()
{
    SetTriggerAndSaveConfig();
}

void TriggerManager::SetTrigger()
{
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetTrigger(trigger);
    emit signalTriggerModeChanged();
}

void TriggerManager::SetTriggerAndSaveConfig()
{
    SetTrigger();
    SaveConfig();
}

int TriggerManager::GetTriggerSignalFilter()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsSupportCapa(kSignalFilterCapa) ? c->GetCapaValue(kSignalFilterCapa) : 0;
}

void TriggerManager::SetTriggerSignalFilter(int value)
{
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetCapaValue(kSignalFilterCapa, value);
}

bool TriggerManager::IsSupportTriggerSignalFilter()
{
    if (trigger.nTgrMode == 0 || trigger.nTgrMode == 4)
        return false;
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsSupportCapa(kSignalFilterCapa);
}

bool TriggerManager::IsSupportDelayTime()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->IsSupportTriggerDelayTime();
}

bool TriggerManager::GetEdgeModeEnable() const
{
    const int m = trigger.nTgrMode;
    return m == 1 || m == 2 || m == 3 || m == 17;
}

bool TriggerManager::GetDelayTimeEnable() const
{
    const int m = trigger.nTgrMode;
    if (trigger.nExpMode != 0)
        return false;
    return m == 1 || m == 17 || (m == 2 && cc1Flag);
}

bool TriggerManager::GetExposureModeEnable()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && c->IsPemba14Series())
        return false;
    const int m = trigger.nTgrMode;
    return m == 1 || m == 3 || m == 17 || (m == 2 && cc1Flag);
}

bool TriggerManager::IsCommandExposureTimeValid() const
{
    const int m = trigger.nTgrMode;
    return m == 0 || m == 4 || ((m == 1 || m == 17) && trigger.nExpMode == 0);
}

bool TriggerManager::IsFrameHeaderExposureTimeValid()
{
    DeviceCore* c = DeviceCore::GetInstance();
    return c && c->GetTimeStampEnable() != 0;
}

bool TriggerManager::IsSupportTriggerStartMode()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (c && (c->IsOrvek520BSIV3() || c->IsOrvekZD520BSI() || c->IsKR14BWAll() || c->IsKR38BW() ||
              c->IsOrvek73V2New() || c->IsOrvek521DNew() || c->IsOrvek307DNew() || c->IsTalsi12_18_19() ||
              c->IsGenICamCustomUI())) {
        triggerStartModeFlag = (trigger.nTgrMode == 1 || trigger.nTgrMode == 17) && trigger.nExpMode == 0;
    }
    return triggerStartModeFlag;
}

void TriggerManager::InitTrigger()
{
    DeviceCore* c = DeviceCore::GetInstance();
    if (!c)
        return;
    if (DeviceCore::GetIntInfo(c->GetCameraHandle(), kTransportInfo, -1) == kTransportCoaXPress)
        c->GetTrigger(&trigger);
    if (c->IsSupportTrigger())
        c->SetTrigger(trigger);
    if (c->IsSupportTriggerLevelSelect()) {
        c->SetTriggerLevelSelect(levelSelect);
        SaveConfig();
    }
}

void TriggerManager::SetDefault()
{
    Init();
    if (DeviceCore* c = DeviceCore::GetInstance())
        c->SetCapaValue(kSignalFilterCapa, c->GetCapaDefaultValue(kSignalFilterCapa));
    SetTriggerAndSaveConfig();
    InitTriggerModeMap();
}

void TriggerManager::SetConfigPath(const QString& path)
{
    configPath = path;
}

void TriggerManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    Init();
    QSettings& settings = *opened;
    settings.beginGroup("TriggerManager");
    trigger.nTgrMode = settings.value("trigger.nTgrMode", trigger.nTgrMode).toInt();
    trigger.nExpMode = settings.value("trigger.nExpMode", trigger.nExpMode).toInt();
    trigger.nEdgeMode = settings.value("trigger.nEdgeMode", trigger.nEdgeMode).toInt();
    trigger.nDelayTm = settings.value("trigger.nDelayTm", trigger.nDelayTm).toInt();
    trigger.nFrames = settings.value("trigger.nFrames", trigger.nFrames).toInt();
    levelSelect = settings.value("levelSelect", levelSelect).toInt();
    settings.endGroup();
}

void TriggerManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup("TriggerManager");
    settings.setValue("trigger.nTgrMode", trigger.nTgrMode);
    settings.setValue("trigger.nExpMode", trigger.nExpMode);
    settings.setValue("trigger.nEdgeMode", trigger.nEdgeMode);
    settings.setValue("trigger.nDelayTm", trigger.nDelayTm);
    settings.setValue("trigger.nFrames", trigger.nFrames);
    settings.setValue("levelSelect", levelSelect);
    settings.endGroup();
}

void TriggerManager::SaveConfig()
{
    if (!configPath.isEmpty())
        SaveConfig(configPath);
}
