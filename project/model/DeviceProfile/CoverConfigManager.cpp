#include "CoverConfigManager.h"

#include "SettingsFileCheck.h"
#include "UseAreaManager.h"

#include <QSettings>

namespace {
const char kCoverConfigGroup[] = "CoverConfigManager";
}

CoverConfigManager* CoverConfigManager::instance = nullptr;

CoverConfigManager* CoverConfigManager::GetInstance()
{
    if (!instance)
        instance = new CoverConfigManager();
    return instance;
}

void CoverConfigManager::SetConfigPath(const QString& path)
{
    configPath = path;
}

void CoverConfigManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(kCoverConfigGroup);
    coverRect = settings.value("coverRect", coverRect).toRect();
    opacity = settings.value("opacity", opacity).toFloat();
    settings.endGroup();
}

void CoverConfigManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    settings.beginGroup(kCoverConfigGroup);
    settings.setValue("coverRect", coverRect);
    settings.setValue("opacity", opacity);
    settings.endGroup();
}

void CoverConfigManager::SaveConfig()
{
    if (!configPath.isEmpty())
        SaveConfig(configPath);
}

void CoverConfigManager::SetManualCoverChecked(bool checked)
{
    coverState = checked ? ManualCoverChecked : NonCover;
    emit signalSetCoverFrameVisible(checked);
    emit signalUpdateCoverUI();
}

void CoverConfigManager::SetFillCoverChecked(bool checked)
{
    coverState = checked ? FillCoverChecked : NonCover;
    if (!checked)
        emit signalSetCoverFrameVisible(false);
    emit signalUpdateCoverUI();
}

void CoverConfigManager::SetFillCoverFinished(const QRect& rect)
{
    coverState = FillCoverFinished;
    coverRect = rect;
    SaveConfig();
    emit signalFinishFillCover(rect);
    emit signalUpdateCoverUI();
}

void CoverConfigManager::SetOpacity(float value)
{
    opacity = value;
    SaveConfig();
    emit signalSetOpacity(value);
}

void CoverConfigManager::ResetCover()
{
    coverState = NonCover;
    emit signalSetCoverFrameVisible(false);
    emit signalUpdateCoverUI();
}

void CoverConfigManager::slotStopManualCover()
{
    coverState = NonCover;
    emit signalUpdateCoverUI();
}

void CoverConfigManager::slotManualCoverFinished(QRect rect)
{
    coverRect = rect;
    SaveConfig();
    emit signalUpdateCoverUI();
}

void CoverConfigManager::slotScaleFactorChanged(double)
{
    // The cover does not follow the zoom; the settings hub must exist for
    // the view that sends this.
    UseAreaManager::GetInstance();
}
