#pragma once
// Reading spectra out of SPE files for the spectrum settings (background and
// reference subtraction, stitching). Internal to the settings library.
#include <QString>

#include <cstdint>
#include <vector>

namespace SpeSource {

// The spectrum of the SPE file at path (its first frame); empty when the
// file cannot be read.
std::vector<int32_t> ReadSpectrum(const QString& path);
// The width of the file's spectrum image; -1 when no image can be read.
int ReadImageWidth(const QString& path);

} // namespace SpeSource
