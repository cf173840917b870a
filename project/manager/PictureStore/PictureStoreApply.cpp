/*
 * Either commits the current image's working matrix to its backup or goes back to that backup,
 * where code 12 first undoes a subtraction still pending; an empty working matrix ends both early.
 */
#include "PictureStore.h"

#include "NotifyIds.h"
#include "PixelModel.h"
#include "SignalHub.h"

void PictureStore::SetAdjustApply(int code)
{
    Q_UNUSED(code)
    processType = 0;
    if (current->GetCurMat()->empty())
        return;
    current->MatCurCloneToBak();
    current->SetImageChanged(true);
    current->PaintCurrentImage();
    GlobalNotifyObserver(NotifyId::ImageProcessingChanged, nullptr);
}

void PictureStore::ResetCurImage(int code)
{
    if (current->GetCurMat()->empty())
        return;
    if (code == 12)
        DropPendingSubtraction();
    current->ResetCurImage();
    current->PaintCurrentImage();
}
