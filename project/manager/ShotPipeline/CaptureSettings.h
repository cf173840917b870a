#pragma once
// What a capture reads of the settings, taken once when it starts (GUI
// thread): settings changed on the panes while it runs do not change its
// course, and the save thread reads none of the settings managers' fields.
#include "FileSaveManager.h"
#include "shotpipeline_export.h"

#include <QtGlobal>

struct SHOTPIPELINE_EXPORT CaptureSettings
{
    FileSaveSettings file;
    bool totalFrameChecked = true; // the effective total-frame box (trigger modes count)
    // The effective format choices of the file-saving settings: the format
    // bits (1 raw sequence, 2 TIFF, 4 PNG, 8 JPEG, 32 DICOM), the TIFF and
    // raw-sequence choices as they are answered (an empty choice is TIFF, a
    // colour camera writes no raw sequence), and the colour order of stacks.
    int saveFormat = 2;
    bool tif = true;
    bool hvr = false;
    bool swapRedBlue = true;
    int progressMax = 1;
    bool average = false;
    bool integral = false;
    bool timeIntegral = false;
    int averageNumber = 1;
    int integralNumber = 1;
    double integralTime = 0.0;
    double exposure = 0.0;  // ms
    // The camera's frame rate (FpsCalculateManager::GetCameraFps(): the rate
    // measured on the stream's frames, or until they give one, the rate the
    // camera is expected to run at); 1 when it is 0.
    double frameRate = 1.0;
    qint64 frameSize = 0;   // bytes of one frame block
    // The settings as they are now.
    static CaptureSettings Current();
};
