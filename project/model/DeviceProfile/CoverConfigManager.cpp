/*
 * Keeps the mode, rectangle and opacity of the cover in one locked record and tells its listeners
 * about changes. The setters and slots store first and emit afterwards, so a receiver that reads
 * the getters gets the new value. A finished rectangle or a new opacity is also written to the
 * file named by SetConfigPath, before the signals go out. Loading emits nothing.
 */
#include "CoverConfigManager.h"

#include "SettingsFileCheck.h"
#include "UseAreaManager.h"

#include <QSettings>

namespace {
const char kCoverConfigGroup[] = "CoverConfigManager";
}

CoverConfigManager* CoverConfigManager::GetInstance()
{
    static CoverConfigManager* const instance = new CoverConfigManager();
    return instance;
}

void CoverConfigManager::SetConfigPath(const QString& path)
{
    state.With([&](State& st) { st.configPath = path; });
}

void CoverConfigManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    const State current = state.Get();
    settings.beginGroup(kCoverConfigGroup);
    // The current values serve as defaults, so a key absent from the file keeps what is in force
    // instead of returning to the initial rectangle and 0.7.
    const QRect rect = settings.value("coverRect", current.coverRect).toRect();
    const float loadedOpacity = settings.value("opacity", current.opacity).toFloat();
    settings.endGroup();
    state.With([&](State& st) {
        st.coverRect = rect;
        st.opacity = loadedOpacity;
    });
}

void CoverConfigManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& settings = *opened;
    // One snapshot serves both keys, so the saved rectangle and opacity belong to the same moment.
    const State now = state.Get();
    settings.beginGroup(kCoverConfigGroup);
    settings.setValue("coverRect", now.coverRect);
    settings.setValue("opacity", now.opacity);
    settings.endGroup();
}

void CoverConfigManager::SaveConfig()
{
    const QString path = state.Get().configPath;
    if (!path.isEmpty())
        SaveConfig(path);
}

void CoverConfigManager::SetManualCoverChecked(bool checked)
{
    // Unchecking ends in NonCover whatever mode was active, including a fill cover.
    state.With([&](State& st) { st.coverState = checked ? ManualCoverChecked : NonCover; });
    emit signalSetCoverFrameVisible(checked);
    emit signalUpdateCoverUI();
}

void CoverConfigManager::SetFillCoverChecked(bool checked)
{
    state.With([&](State& st) { st.coverState = checked ? FillCoverChecked : NonCover; });
    // Arming the fill leaves the frame's visibility alone; only disarming hides it.
    if (!checked)
        emit signalSetCoverFrameVisible(false);
    emit signalUpdateCoverUI();
}

void CoverConfigManager::SetFillCoverFinished(const QRect& rect)
{
    state.With([&](State& st) {
        st.coverState = FillCoverFinished;
        st.coverRect = rect;
    });
    SaveConfig();
    emit signalFinishFillCover(rect);
    emit signalUpdateCoverUI();
}

void CoverConfigManager::SetOpacity(float value)
{
    state.With([&](State& st) { st.opacity = value; });
    SaveConfig();
    emit signalSetOpacity(value);
}

void CoverConfigManager::ResetCover()
{
    state.With([](State& st) { st.coverState = NonCover; });
    emit signalSetCoverFrameVisible(false);
    emit signalUpdateCoverUI();
}

void CoverConfigManager::slotStopManualCover()
{
    // Unlike ResetCover, this does not ask for the frame to be hidden.
    state.With([](State& st) { st.coverState = NonCover; });
    emit signalUpdateCoverUI();
}

void CoverConfigManager::slotManualCoverFinished(QRect rect)
{
    state.With([&](State& st) { st.coverRect = rect; });
    SaveConfig();
    emit signalUpdateCoverUI();
}

void CoverConfigManager::slotScaleFactorChanged(double)
{
    // The cover does not follow the zoom; the settings hub must exist for
    // the view that sends this.
    UseAreaManager::GetInstance();
}
