#include "SpectrumCameraPrep.h"

#include "BinningManager.h"
#include "DeviceCore.h"
#include "LiveView.h"
#include "ROIManager.h"

namespace spectrumpanes {

void PrepareCameraForSpectrum()
{
    // The record is read before binning changes, so that switching the region
    // off keeps the rectangle the user had.
    HLCAM_ROI_ATTR record = ROIManager::GetInstance()->GetROIAttr();
    DeviceCore* camera = DeviceCore::GetInstance();
    if (camera && camera->IsSupportAnyBin() && BinningManager::GetInstance()->GetAnyBinVertical() != 0)
        LiveView::GetInstance()->SetAnyBin(1, 1);
    if (ROIManager::GetInstance()->IsROIChecked()) {
        record.bEnable = 0;
        LiveView::GetInstance()->SetROIAttr(&record, true);
    }
}

} // namespace spectrumpanes
