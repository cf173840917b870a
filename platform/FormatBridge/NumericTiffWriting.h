#pragma once
// Shared writer of one-page numeric TIFF files (internal to the library).
#include <QString>

// Writes height rows of width x samples values of `bits` bits in the TIFF
// sample format `sampleFormat` (SAMPLEFORMAT_UINT, _INT, ...), uncompressed,
// grey or red-green-blue. A failed write removes the file and returns false.
bool WriteNumericTiff(const QString& path, const void* data, int width, int height, int samples, int bits,
                      int sampleFormat);
