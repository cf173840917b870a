#pragma once

#include <QImage>
#include <QString>

namespace formatbridge {

// What a picture file is for the readers: a JPEG or BMP by its suffix, else
// a JPEG, BMP or PNG by its first bytes whatever its name, since the decoders
// that choose by content would otherwise take a misnamed file past the checks
// made for its kind.
enum class PictureKind
{
    Jpeg,
    Bmp,
    Png,
    Other
};
PictureKind PictureKindOf(const QString& path);

// A JPEG file decoded with libjpeg: grey pictures grey, all others RGB. Null,
// with the reason in `reason`, when the file is damaged or cut off (libjpeg's
// warnings about missing or corrupt data count as errors here) or too large.
QImage ReadJpegPicture(const QString& path, QString& reason);

// The size of a JPEG file's picture, read from its header with libjpeg as
// ReadJpegPicture reads it (Qt's JPEG plug-in can take seconds over a few
// damaged bytes); false when the header is damaged or cut off.
bool ReadJpegSize(const QString& path, QSize& size);

// True when a BMP or PNG file can hold the pixels its header promises,
// checked before a decoder allocates the picture; else false with the
// reason. A BMP must hold all its pixel data (run-length coded files: an
// end-of-picture mark inside the file); a PNG's compressed data must be at
// least what deflate needs for its rows; other pictures that Qt knows must
// not claim far more pixels than their file has bytes. JPEG is measured as
// it is decoded.
bool PictureDataFits(const QString& path, PictureKind kind, QString& reason);

// A picture of 16-bit colour samples (64-bit formats) as 8-bit RGB, the
// colour stretched from its smallest to its largest sample like other deep
// pictures; alpha, when there is some, is scaled to 8 bits.
QImage StretchDeepColour(const QImage& image);

} // namespace formatbridge
