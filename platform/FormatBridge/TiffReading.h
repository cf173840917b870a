#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace formatbridge {

// One page (0-based) of a TIFF file as a display picture; null on any failure.
QImage ReadTiffPage(const QString& path, int page);
// Size of the first page without decoding pixels; false when not a TIFF.
bool ReadTiffSize(const QString& path, QSize& size);

} // namespace formatbridge
