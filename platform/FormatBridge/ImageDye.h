#pragma once
// Fluorescent dye table of the image conversion library: dye name to its
// excitation and emission peaks and its display colour.
#include "formatbridge_export.h"

#include <QMap>
#include <QString>

#include <cstdint>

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
};
