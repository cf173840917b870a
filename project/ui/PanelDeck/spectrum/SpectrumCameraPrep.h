#pragma once
// Shared by the full vertical binning and multi-track panes: before either
// mode starts, the camera is set to read its whole sensor unbinned.

namespace spectrumpanes {

// Switches free binning back to 1 x 1 (when the camera has free binning and
// the stored vertical factor is not 0) and an active region of interest off.
// Without a camera only the region step can apply. GUI thread.
void PrepareCameraForSpectrum();

} // namespace spectrumpanes
