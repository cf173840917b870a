// The still-image panes' operations on the current image: the five
// adjustments, binarization, colour planes, smoothing and the previewed
// processing mode. The image model does the arithmetic; the document picks
// the current model and repaints it.
#include "PictureStore.h"

#include "PixelModel.h"

#include <cmath>
#include <limits>

namespace {

// Modes whose preview replaces the shown image until it is applied.
bool IsPreviewMode(int type)
{
    return type == 5 || type == 6 || type == 7;
}

// The gamma factor for a value x 100 that the model stores back as that
// value: it truncates factor x 100, and 0.53f x 100 is 52.99998.
float GammaFactor(int value)
{
    float factor = value / 100.0f;
    for (int i = 0; i < 4 && int(factor * 100) < value; ++i)
        factor = std::nextafter(factor, std::numeric_limits<float>::max());
    return factor;
}

} // namespace

void PictureStore::SetProcessType(int type)
{
    const int before = processType;
    processType = type;
    SetFluorescenceSynthesisState(type == 3);
    if (type == before || !IsPreviewMode(before) || IsNonImage())
        return;
    current->ResetCurImage();
    current->PaintCurrentImage();
}

ADJUST_PARAM PictureStore::GetAdjustParameter() const
{
    return current->GetImageParameter();
}

void PictureStore::SetBrightVal(int value)
{
    if (!IsNonImage() && current->Bright(value))
        current->PaintCurrentImage();
}

void PictureStore::SetGammaVal(int value)
{
    if (!IsNonImage() && current->Gamma(GammaFactor(value)))
        current->PaintCurrentImage();
}

void PictureStore::SetContrastVal(int value)
{
    if (!IsNonImage() && current->Contrast(value))
        current->PaintCurrentImage();
}

void PictureStore::SetSaturateVal(int value)
{
    if (!IsNonImage() && current->Saturate(value))
        current->PaintCurrentImage();
}

void PictureStore::SetSharpenVal(int value)
{
    if (!IsNonImage() && current->Sharpen(value))
        current->PaintCurrentImage();
}

void PictureStore::SetAdjustDefault()
{
    if (IsNonImage())
        return;
    current->MatBakCloneToCur();
    current->PaintCurrentImage();
}

double PictureStore::Threshold(double thresh, double maxval, int type)
{
    if (IsNonImage())
        return thresh;
    const double level = current->Threshold(thresh, maxval, type);
    thresholdValue = int(level);
    current->PaintCurrentImage();
    return level;
}

void PictureStore::ColorDecomposition(int op, int channel)
{
    if (IsNonImage())
        return;
    current->ColorDecomposition(op, channel);
    current->PaintCurrentImage();
}

void PictureStore::Smooth(int type, int radius)
{
    if (IsNonImage())
        return;
    current->Smooth(type, radius);
    current->PaintCurrentImage();
}
