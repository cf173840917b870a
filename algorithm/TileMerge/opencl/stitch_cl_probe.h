#pragma once
// OpenCL probe of the stitching library: chooses an AMD or NVIDIA GPU with
// at least 4096 MB, creates its context and queue and builds "cl.bin" (read
// from the library's folder). The probe only reports whether that worked and
// releases everything again; stitching never runs on OpenCL.
namespace tile {

bool probeOpenCl();

}  // namespace tile
