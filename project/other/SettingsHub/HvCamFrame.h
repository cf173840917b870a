#pragma once
// The camera frame record shared between the acquisition loop, the frame
// pipeline, the spectrometer and the settings: the first part of every frame
// block (the same memory as the camera SDK's frame record). A block holds
// this record in its first headerSize bytes, then the pixels; `buffer`
// points at the start of the block. Little-endian, offsets as commented.
#include <cstdint>

typedef struct _tagHVCAM_FRAME
{
    uint8_t signature[8];   //  0: not interpreted
    uint16_t headerSize;    //  8: bytes before the pixels (1024)
    uint16_t reserved0;     // 10
    uint16_t width;         // 12: pixels per row
    uint16_t height;        // 14: rows
    uint32_t widthStep;     // 16: bytes per row
    uint8_t depth;          // 20: bits per sample as delivered
    uint8_t reserved1;      // 21
    uint8_t channels;       // 22: 1 mono, 3 colour
    uint8_t elementBytes;   // 23: 1 for 8-bit samples, otherwise 16-bit
    uint8_t format;         // 24: 16 raw, 17 the camera's processed format
    uint8_t reserved2[3];   // 25
    uint32_t frameIndex;    // 28: camera frame counter
    uint32_t imageSize;     // 32: widthStep x height
    uint32_t reservedCount; // 36
    uint32_t pixelFormat;   // 40
    uint32_t reserved3;     // 44
    uint8_t* buffer;        // 48: start of the frame block
    uint8_t* buffer2;       // 56: second pointer of the capture ring
} HVCAM_FRAME;

static_assert(sizeof(HVCAM_FRAME) == 64, "frame record layout");
