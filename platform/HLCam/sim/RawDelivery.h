// How the simulated cameras deliver raw frames through HLCAM_Buf_GetData:
// unpacked (the default), GigE Vision "Packed" 10/12-bit or PFNC 10p/12p
// packing, and the Bayer phase of colour sensors. Chosen once at
// HLCAM_Api_Init (see HLCam.h for the option texts).
#pragma once

#include <opencv2/core.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace hlcam {

enum class RawPacking {
    Unpacked,   // 8 or 16-bit containers, LSB-aligned
    GigEPacked, // 10/12-bit: 2 samples in 3 bytes, the high bits of each in a byte
    Pfnc,       // 10p: 4 samples in 5 bytes; 12p: 2 in 3; LSB first
};

// Top-left 2 x 2 cell of a Bayer delivery.
enum class BayerPhase { RG, GR, GB, BG };

struct RawDelivery {
    RawPacking packing = RawPacking::Unpacked;
    BayerPhase phase = BayerPhase::RG;
};

// Parses the option texts ("unpacked", "packed", "pfnc"; "rg", "gr", "gb",
// "bg"); an unknown or empty text keeps the default.
RawPacking ParseRawPacking(const std::string& text);
BayerPhase ParseBayerPhase(const std::string& text);

// Pixel-format code of a delivery: mono or Bayer, bit depth, packing, phase.
// Packing applies to 10 and 12-bit frames only; other depths are unpacked.
uint32_t RawPixelFormat(bool bayer, int depth, const RawDelivery& delivery);

// Turns a native frame (mono, or Bayer RGGB; CV_8UC1 or CV_16UC1) into the
// bytes of the delivery. Returns false when the frame is delivered as it is
// (mono or RG phase, unpacked); otherwise fills `out`.
bool EncodeRawFrame(const cv::Mat& native, bool bayer, int depth, const RawDelivery& delivery,
                    std::vector<uint8_t>& out);

} // namespace hlcam
