#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace formatbridge {

// First frame of a DICOM file as an 8-bit picture; null on any failure.
QImage ReadDicomImage(const QString& path);
bool ReadDicomSize(const QString& path, QSize& size);

} // namespace formatbridge
