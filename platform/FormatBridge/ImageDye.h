#pragma once
// Fluorescent dye table of the image conversion library: dye name to its
// excitation and emission peaks and its display colour.
#include "formatbridge_export.h"

#include <QColor>
#include <QMap>
#include <QVector>
#include <QString>

#include <cstdint>

namespace cv {
class Mat;
}

struct FLUO_DYE_TYPE
{
    int32_t excitation; // peak excitation wavelength, nm
    int32_t emission;   // peak emission wavelength, nm
    int32_t red;        // display colour, 0 to 255 each
    int32_t green;
    int32_t blue;
};

class FORMATBRIDGE_EXPORT ImageDye
{
public:
    // Fills dyeNameTypeMap once; later calls leave it as it is. GUI thread.
    static void InitFluoDyeType();

    static QMap<QString, FLUO_DYE_TYPE> dyeNameTypeMap;

    // Colours a grey picture with a dye: each output pixel is the dye colour
    // (red, green, blue 0..255) scaled by the grey level, in blue, green, red
    // order and the source's sample depth. A colour source is measured by its
    // grey value. `apply` false copies the source; `invert` dyes the inverted
    // grey level (dark structures glow). False for an empty source.
    static bool Dye(const cv::Mat& src, cv::Mat& dst, int red, int green, int blue, bool apply, bool invert);
    // Maps the grey level through a palette spread evenly over the value
    // range, interpolating between neighbouring colours; 8-bit blue, green,
    // red result. False (dst unchanged) for an empty source or palette.
    static bool Pseudo(const cv::Mat& src, cv::Mat& dst, const QVector<QColor>& colours);
};
