/*
 * Answers from the device singleton whether a camera is open, and sets a spectrum save's frame
 * count with RAM saving already switched on.
 */
#include "SpectrumSaveFrames.h"

#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "FrameSaveManager.h"

namespace spectrumpanes {

bool HasCamera() { return DeviceCore::GetInstance() != nullptr; }

int SetSaveFrameCount(int count)
{
    FileSaveManager* files = FileSaveManager::GetInstance();
    files->SetRamSaveChecked(true);
    return FrameSaveManager::GetInstance()->SetTotalFrame(count, FrameSaveManager::SaveKind::Spectrum);
}

} // namespace spectrumpanes
