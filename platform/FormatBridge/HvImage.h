#pragma once
// The frame records shared by camera buffers, capture blocks and ".hvr"
// files. A frame block is the 1024-byte image record HVIMG followed by the
// pixels; HVIMG begins with the camera frame record HVCAM_FRAME (the same
// memory as the camera SDK's frame record) and carries a copy of the
// sequence header HVR_HEADER. Every number is little-endian; the offsets
// below are the file format, checked at compile time.
//
// Buffer pointer convention: in a block handed between the pipeline's
// stages `buffer` points at the START of the block (the record); the pixels
// begin `headerSize` bytes after it. Each function that takes a record says
// when it expects the pixels instead.
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// The sequence header: acquisition settings copied into every frame record
// of a raw sequence. Texts are NUL-terminated within their fields.
typedef struct _tagHVR_HEADER
{
    int32_t horizontalBinning;  //   0
    int32_t verticalBinning;    //   4
    int32_t dpcOn;              //   8: defect-pixel correction, 0 off
    float temperature;          //  12: sensor, degrees Celsius
    char cameraModel[24];       //  16
    char cameraSN[24];          //  40: local 8-bit
    char softwareVersion[24];   //  64
    char dateTime[24];          //  88
    char resolution[24];        // 112
    char gainMode[24];          // 136: local 8-bit
    char triggerMode[24];       // 160: local 8-bit
    char operationMode[24];     // 184: line-scan cameras
    char scanDirection[24];     // 208
    char tdiStages[24];         // 232
    char digitalGain[24];       // 256
    char analogGain[24];        // 280
    char pixelFormat[24];       // 304
    char savePath[100];         // 328: local 8-bit
    float lineTime;             // 428: ms; negative: not recorded
    uint8_t reserved0[4];       // 432: not copied into records
    int32_t frameTotal;         // 436: -1 in every record
    float offset;               // 440: black level; negative: not recorded
    float exposureTime;         // 444: ms; -1 none, -2 the f64 at record offset 136
    uint8_t depth;              // 448: bits
    char dpcLevel[8];           // 449
    uint8_t timeStampFlag;      // 457: non-zero: time stamps are meaningful
    uint8_t reserved1[2];       // 458
    float signalGain;           // 460: negative: not recorded
} HVR_HEADER;

// The image record: the first 1024 bytes of every frame block.
typedef struct _tagHVIMG
{
    HVCAM_FRAME frame;          //   0
    uint8_t reserved0[72];      //  64: camera-written statistics, kept as they are
    double exposure;            // 136: ms
    uint8_t reserved1[176];     // 144
    double timeStamp;           // 320: ms, relative to the first frame of a file
    double interval;            // 328: ms since the previous frame
    uint8_t reserved2[56];      // 336
    HVR_HEADER hvrHeader;       // 392
    uint8_t reserved3[168];     // 856
} HVIMG;

// Offsets of the camera frame record.
static_assert(offsetof(HVCAM_FRAME, signature) == 0, "record layout");
static_assert(offsetof(HVCAM_FRAME, headerSize) == 8, "record layout");
static_assert(offsetof(HVCAM_FRAME, width) == 12, "record layout");
static_assert(offsetof(HVCAM_FRAME, height) == 14, "record layout");
static_assert(offsetof(HVCAM_FRAME, widthStep) == 16, "record layout");
static_assert(offsetof(HVCAM_FRAME, depth) == 20, "record layout");
static_assert(offsetof(HVCAM_FRAME, channels) == 22, "record layout");
static_assert(offsetof(HVCAM_FRAME, elementBytes) == 23, "record layout");
static_assert(offsetof(HVCAM_FRAME, format) == 24, "record layout");
static_assert(offsetof(HVCAM_FRAME, frameIndex) == 28, "record layout");
static_assert(offsetof(HVCAM_FRAME, imageSize) == 32, "record layout");
static_assert(offsetof(HVCAM_FRAME, reservedCount) == 36, "record layout");
static_assert(offsetof(HVCAM_FRAME, pixelFormat) == 40, "record layout");
static_assert(offsetof(HVCAM_FRAME, buffer) == 48, "record layout");
static_assert(offsetof(HVCAM_FRAME, buffer2) == 56, "record layout");
static_assert(sizeof(HVCAM_FRAME) == 64, "record layout");

// Offsets of the sequence header.
static_assert(offsetof(HVR_HEADER, horizontalBinning) == 0, "sequence header layout");
static_assert(offsetof(HVR_HEADER, verticalBinning) == 4, "sequence header layout");
static_assert(offsetof(HVR_HEADER, dpcOn) == 8, "sequence header layout");
static_assert(offsetof(HVR_HEADER, temperature) == 12, "sequence header layout");
static_assert(offsetof(HVR_HEADER, cameraModel) == 16, "sequence header layout");
static_assert(offsetof(HVR_HEADER, cameraSN) == 40, "sequence header layout");
static_assert(offsetof(HVR_HEADER, softwareVersion) == 64, "sequence header layout");
static_assert(offsetof(HVR_HEADER, dateTime) == 88, "sequence header layout");
static_assert(offsetof(HVR_HEADER, resolution) == 112, "sequence header layout");
static_assert(offsetof(HVR_HEADER, gainMode) == 136, "sequence header layout");
static_assert(offsetof(HVR_HEADER, triggerMode) == 160, "sequence header layout");
static_assert(offsetof(HVR_HEADER, operationMode) == 184, "sequence header layout");
static_assert(offsetof(HVR_HEADER, scanDirection) == 208, "sequence header layout");
static_assert(offsetof(HVR_HEADER, tdiStages) == 232, "sequence header layout");
static_assert(offsetof(HVR_HEADER, digitalGain) == 256, "sequence header layout");
static_assert(offsetof(HVR_HEADER, analogGain) == 280, "sequence header layout");
static_assert(offsetof(HVR_HEADER, pixelFormat) == 304, "sequence header layout");
static_assert(offsetof(HVR_HEADER, savePath) == 328, "sequence header layout");
static_assert(offsetof(HVR_HEADER, lineTime) == 428, "sequence header layout");
static_assert(offsetof(HVR_HEADER, reserved0) == 432, "sequence header layout");
static_assert(offsetof(HVR_HEADER, frameTotal) == 436, "sequence header layout");
static_assert(offsetof(HVR_HEADER, offset) == 440, "sequence header layout");
static_assert(offsetof(HVR_HEADER, exposureTime) == 444, "sequence header layout");
static_assert(offsetof(HVR_HEADER, depth) == 448, "sequence header layout");
static_assert(offsetof(HVR_HEADER, dpcLevel) == 449, "sequence header layout");
static_assert(offsetof(HVR_HEADER, timeStampFlag) == 457, "sequence header layout");
static_assert(offsetof(HVR_HEADER, signalGain) == 460, "sequence header layout");
static_assert(sizeof(HVR_HEADER) == 464, "sequence header layout");

// Offsets of the image record.
static_assert(offsetof(HVIMG, frame) == 0, "image record layout");
static_assert(offsetof(HVIMG, exposure) == 136, "image record layout");
static_assert(offsetof(HVIMG, timeStamp) == 320, "image record layout");
static_assert(offsetof(HVIMG, interval) == 328, "image record layout");
static_assert(offsetof(HVIMG, hvrHeader) == 392, "image record layout");
static_assert(sizeof(HVIMG) == 1024, "image record layout");

// Byte offsets of the record fields, from the start of a block, for readers
// that work on the raw bytes of a file.
namespace hvimg {
constexpr int kRecordSize = int(sizeof(HVIMG));
constexpr int kHeaderSize = int(offsetof(HVCAM_FRAME, headerSize));
constexpr int kWidth = int(offsetof(HVCAM_FRAME, width));
constexpr int kHeight = int(offsetof(HVCAM_FRAME, height));
constexpr int kWidthStep = int(offsetof(HVCAM_FRAME, widthStep));
constexpr int kDepth = int(offsetof(HVCAM_FRAME, depth));
constexpr int kChannels = int(offsetof(HVCAM_FRAME, channels));
constexpr int kElementBytes = int(offsetof(HVCAM_FRAME, elementBytes));
constexpr int kFrameIndex = int(offsetof(HVCAM_FRAME, frameIndex));
constexpr int kImageSize = int(offsetof(HVCAM_FRAME, imageSize));
constexpr int kReservedCount = int(offsetof(HVCAM_FRAME, reservedCount));
constexpr int kExposure = int(offsetof(HVIMG, exposure));
constexpr int kTimeStamp = int(offsetof(HVIMG, timeStamp));
constexpr int kInterval = int(offsetof(HVIMG, interval));
constexpr int kHvrHeader = int(offsetof(HVIMG, hvrHeader));
// A field of the sequence header, as a record offset.
#define HVIMG_HVR_OFFSET(field) (::hvimg::kHvrHeader + int(offsetof(HVR_HEADER, field)))
// The last byte a reader of the sequence header needs.
constexpr int kHvrHeaderEnd = kHvrHeader + int(sizeof(HVR_HEADER));
// The record's pointers (buffer, buffer2): addresses of this process.
constexpr int kPointers = int(offsetof(HVCAM_FRAME, buffer));
constexpr int kPointersEnd = int(sizeof(HVCAM_FRAME));
// A record as a file holds it: the pointers are written as 0 (they mean
// nothing to a reader of the file, would make identical frames differ and
// would tell the process's address layout); readers take the block from
// where they read it.
inline HVCAM_FRAME FileRecord(const void* record)
{
    HVCAM_FRAME out;
    std::memcpy(&out, record, sizeof out);
    out.buffer = nullptr;
    out.buffer2 = nullptr;
    return out;
}
} // namespace hvimg
