#pragma once

#include <QString>

#include <tiffio.h>

namespace formatbridge {

// True when the strips or tiles of the current page lie inside the file and
// hold enough coded bytes for the pixel bytes its header claims, given the
// most the page's compression can expand data; else false with the reason.
// Pages are checked before anything their size is allocated, so that a few
// damaged header bytes cannot make a reader allocate or fill a huge picture.
bool TiffPageDataFits(TIFF* tif, QString& reason);

} // namespace formatbridge
