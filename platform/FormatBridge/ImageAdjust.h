#pragma once
// Picture adjustments of the image conversion library.
#include "formatbridge_export.h"

struct _tagHVCAM_FRAME;

class FORMATBRIDGE_EXPORT ImageAdjust
{
public:
    // Record buffer at the block. Unsharp masking in place: the difference
    // to a Gaussian blur of sigma `radius` / 3 is added `amount` times where
    // it exceeds `threshold` (in sample units), saturating.
    static void SharpUSM(_tagHVCAM_FRAME* frame, int threshold, float amount, double radius);
};
