#include "SpectrumSaveFrames.h"

#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "ShotStore.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>

namespace spectrumpanes {

bool HasCamera() { return DeviceCore::GetInstance() != nullptr; }

int SetSaveFrameCount(int count)
{
    FileSaveManager* files = FileSaveManager::GetInstance();
    files->SetRamSaveChecked(true);
    const qint64 frameBytes = ShotStore::GetInstance()->GetSaveFrameSize();
    files->SetTotalFrame(count, int(std::min<qint64>(INT_MAX, frameBytes)));
    return files->GetTotalFrame();
}

} // namespace spectrumpanes
