// Reads a file the way a background image is loaded for a live view: into a
// 64 x 48 grey 8-bit frame, whose geometry the file must match.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "FormatBridge.h"
#include "HvImage.h"

inline void ReadAsBackground(const QString& path)
{
    std::vector<uint8_t> pixels(64 * 48);
    HVCAM_FRAME record{};
    record.headerSize = 1024;
    record.width = 64;
    record.height = 48;
    record.widthStep = 64;
    record.depth = 8;
    record.channels = 1;
    record.elementBytes = 1;
    record.imageSize = uint32_t(pixels.size());
    record.buffer = pixels.data();
    FormatBridge::ReadHVImage(path, record);
}
