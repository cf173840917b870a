#include "TiffDataCheck.h"

#include <algorithm>
#include <cstdint>

namespace formatbridge {

namespace {

// How many pixel bytes one coded byte can become at most, at or above each
// codec's worst case so that real files always pass: PackBits repeats a byte
// at most 128 times for 2 bytes; deflate's longest match of 258 bytes costs
// about 2 bits; LZW's strings grow one byte per 9 to 12-bit code; JPEG spends
// at least a bit on each 8x8 block with Huffman coding (arithmetic coding is
// rare in TIFF and gets the same 8-fold room); a fax row costs at least a bit.
// Codecs with run or constant-block coding (ZSTD, LZMA, LERC, WebP, JBIG ...)
// can reach tens of thousands to one.
double MostExpansion(uint16_t compression, uint64_t rowBytes)
{
    switch (compression) {
    case COMPRESSION_NONE:
        return 1;
    case COMPRESSION_PACKBITS:
        return 64;
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
        return 1040;
    case COMPRESSION_LZW:
    case COMPRESSION_PIXARLOG:
    case COMPRESSION_JPEG:
    case COMPRESSION_OJPEG:
        return 4096;
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTRLEW:
    case COMPRESSION_CCITTFAX3:
    case COMPRESSION_CCITTFAX4:
        return 8.0 * double(std::max<uint64_t>(rowBytes, 1));
    default:
        return 65536;
    }
}

} // namespace

bool TiffPageDataFits(TIFF* tif, QString& reason)
{
    uint32_t height = 0;
    uint16_t samples = 1, planar = PLANARCONFIG_CONTIG, compression = COMPRESSION_NONE;
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    const bool tiled = TIFFIsTiled(tif);
    const uint32_t pieces = tiled ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
    const char* piece = tiled ? "tile" : "strip";
    // The raw bytes of the page as stored (YCbCr subsampled as in the file);
    // libtiff gives 0 when the sizes overflow.
    const double pixelBytes =
        tiled ? double(TIFFTileSize64(tif)) * pieces
              : double(TIFFVStripSize64(tif, height)) * (planar == PLANARCONFIG_SEPARATE ? samples : 1);
    if (pieces == 0 || pixelBytes <= 0) {
        reason = QStringLiteral("the header gives no %1 layout").arg(QLatin1String(piece));
        return false;
    }
    const uint64_t fileSize = TIFFGetSizeProc(tif)(TIFFClientdata(tif));
    double coded = 0;
    for (uint32_t i = 0; i < pieces; ++i) {
        const uint64_t bytes = TIFFGetStrileByteCount(tif, i);
        if (bytes == 0)
            continue; // libtiff refuses it when it is read
        const uint64_t offset = TIFFGetStrileOffset(tif, i);
        if (offset > fileSize || bytes > fileSize - offset) {
            reason = QStringLiteral("%1 %2 (%3 bytes at %4) lies outside the file of %5 bytes")
                         .arg(QLatin1String(piece))
                         .arg(i)
                         .arg(bytes)
                         .arg(offset)
                         .arg(fileSize);
            return false;
        }
        coded += double(bytes);
    }
    const double most = coded * MostExpansion(compression, TIFFScanlineSize64(tif));
    if (most < pixelBytes) {
        reason = QStringLiteral("%1 bytes of pixel data (compression %2) cannot hold the %3 bytes the header claims")
                     .arg(QString::number(coded, 'f', 0))
                     .arg(compression)
                     .arg(QString::number(pixelBytes, 'f', 0));
        return false;
    }
    return true;
}

} // namespace formatbridge
