/*
 * Makes the current model's shown image its new base, or resets it, then repaints; without an
 * image neither call does anything.
 */
#include "PictureStore.h"

#include "PixelModel.h"

void PictureStore::SetAdjustApply(int code)
{
    Q_UNUSED(code)
    if (current->GetCurMat()->empty())
        return;
    current->MatCurCloneToBak();
    current->SetImageChanged(true);
    current->PaintCurrentImage();
}

void PictureStore::ResetCurImage(int code)
{
    Q_UNUSED(code)
    if (current->GetCurMat()->empty())
        return;
    current->ResetCurImage();
    current->PaintCurrentImage();
}
