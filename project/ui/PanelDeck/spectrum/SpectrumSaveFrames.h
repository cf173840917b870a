#pragma once
// Shared by the photon counting and spectrum save panes: the number of frames
// the next spectrum save writes, as the save settings allow it.

namespace spectrumpanes {

// Whether a camera is open: without one no frame size is known, and the
// frame counts and saves of the spectrum panes are off.
bool HasCamera();

// Switches RAM saving on and asks the save settings for `count` frames of a
// spectrum save; returns the count they keep (cut to the frame blocks that
// fit into free memory and the spectra that fit onto the save disk, at
// least 1). Needs an open camera.
int SetSaveFrameCount(int count);

} // namespace spectrumpanes
