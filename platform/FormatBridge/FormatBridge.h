#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QVector>

#include <vector>

#include "formatbridge_export.h"

class QBrush;
class QFont;
class QPen;
class QImage;
class QPoint;
class QPointF;
class QRect;
class QRectF;
struct _tagHVCAM_FRAME;

namespace cv {
class Mat;
}

// Stand-in for the maker's image-conversion library: static services that turn
// image files into displayable pictures and read raw-sequence and SPE headers.
//
// Every picture operation returns a new QImage that the caller owns and
// deletes, or null when the file gives no picture. All operations are
// reentrant: they keep no shared state and may run on several threads at once.
// Files come from outside, so every reader checks the sizes it finds in a
// header against the file before it allocates or reads pixels.
class FORMATBRIDGE_EXPORT FormatBridge
{
public:
    // --- Image file reading ---------------------------------------------------
    // Picture of an image file of any supported kind, chosen by suffix: TIFF
    // (page `mode`), PNG, JPEG, BMP, DICOM, ".hvr" raw sequences and SPE files.
    static QImage* ReadQImage(const QString& path, int mode);
    // Picture of a DICOM file (first frame, 8-bit, full value range).
    static QImage* GetDicomImage(const QString& path);
    // Picture of the first frame of a ".hvr" raw sequence.
    static QImage* GetHvrImage(const QString& path);
    // Picture of an SPE file: frame 0 as a grey image; a spectrum of fewer than
    // eight rows is drawn as a curve instead, one column per value up to 4096
    // columns (ReadQImage gives the frame itself at any height). `mode` is
    // reserved (pass 0).
    static QImage* GetSpeImage(const QString& path, int mode);
    // The first frame of a video file.
    static QImage* GetVideoFrame(const QString& path);

    // Number of whole frames in a ".hvr" file; 0 when the file is not one.
    static int GetHvrImageCount(const QString& path);
    // True when every listed image could be measured and all have one size.
    static bool IsImageSizeMatched(const QList<QString>& paths);
    // Pixel count and the bytes its pixels take, from the file's header only
    // (nothing is decoded); false when the size cannot be read.
    static bool GetImageSizeInfo(const QString& path, qint64& pixelCount, qint64& memorySize);
    // The two pictures side by side (left, then right, tops aligned, black
    // below the shorter one) as an 8-bit blue-green-red matrix; a null
    // picture takes no room. Empty when both are null.
    static void ConnectTwoImage(const QImage& left, const QImage& right, cv::Mat& joined);

    // --- Still images as matrices ---------------------------------------------
    // Matrices hold the file's own sample depth (8, 16 or 32 bits) with one
    // channel (grey) or three (blue, green, red); an alpha channel is dropped.
    // The multi-frame readers check every size against the file and refuse a
    // file whose frames together would not fit into the free memory; on any
    // failure they append nothing and return false.

    // The first picture of an image file, chosen by the suffix in any case:
    // TIFF (page 0), SPE and ".hvr" (frame 0), DICOM, and whatever OpenCV
    // decodes (PNG, JPEG, BMP ...). `mode` is reserved (pass 0). False, with an
    // empty matrix, when the file gives no picture.
    static bool ReadImage(const QString& path, cv::Mat& image, int mode);
    // Every frame of an SPE file as a 32-bit signed matrix; `expansion` gets
    // the file's x-calibration expansion text without the field's padding
    // (cleared first; empty when the file has no formula).
    static bool GetSpeMatVector(const QString& path, QVector<cv::Mat>& frames, QString& expansion);
    // Every page of a TIFF file.
    static bool GetTIFMatVector(const QString& path, QVector<cv::Mat>& frames);
    // Every whole frame of a ".hvr" raw sequence.
    static bool GetHvrMatVector(const QString& path, QVector<cv::Mat>& frames);
    // Bits per sample of a ".hvr" raw sequence as its first record states
    // them (at most 8 for one-byte samples); 0 when the file is not one.
    static int GetHvrImageDepth(const QString& path);

    // --- Matrix conversion --------------------------------------------------------
    // Converts to the OpenCV type `mode` (16: 8-bit blue, green, red; 0: 8-bit
    // grey). Deeper samples are stretched from their minimum to their maximum.
    // src and dst may be the same matrix. False for an empty source or an
    // unsupported mode.
    static bool ConvertColorMode(const cv::Mat& src, cv::Mat& dst, int mode);
    // Picture of a matrix converted to `mode` (16). Null for an empty matrix.
    // The brush fills the picture before the pixels are drawn over it.
    static QImage* ConvertCvToQImage(const cv::Mat& image, int mode, const QBrush& brush);
    // Record buffer at the PIXELS. The frame resized to width x height
    // (area averaging when shrinking), in its own sample type and channels;
    // empty for an empty frame or size.
    static cv::Mat ResizeHVImg(const _tagHVCAM_FRAME* image, int width, int height);
    // Grey picture of the inverted matrix (a 255 mask shows black on white).
    static QImage* InverseMonoImage(const cv::Mat& image);

    // --- Matrix measurement -------------------------------------------------------
    // `channel` 0 measures grey ((15 B + 75 G + 38 R) >> 7 for colour), 1 to 3
    // plane 0 to 2 of a colour matrix (a grey matrix ignores it). Sample values
    // are read as integers, each depth with its own range (also beyond 16 bits
    // and below zero); floating-point values are cut toward zero and held
    // within the int range.

    // Counts every value into histogram[value]; the caller's array holds 256
    // entries for 8-bit matrices and 65536 for deeper ones. min and max get the
    // smallest and largest value present. False (nothing counted) when empty.
    static bool CalculateHistogram(const cv::Mat& image, int* histogram, int& min, int& max, int channel);
    // Statistics of the pixels of `rect` clipped to the matrix. False, all
    // results 0, when nothing of the rectangle lies inside.
    static bool CalculateRoiInfo(const cv::Mat& image, const QRectF& rect, int& min, int& max, double& mean,
                                 double& stdDev, int& count, int channel);
    // Histogram of `rect` with `count` equal bins from min to max (values
    // outside are left out). A new array of `count` doubles, or null.
    static double* CalculateROIHistogramData(const cv::Mat& image, const QRect& rect, int min, int max,
                                             int channel, int count);
    // The bins of a region histogram from min to max: one per value while the
    // range holds at most kRoiHistogramBins values (every 8- and 16-bit
    // range), else kRoiHistogramBins bins of equal width. 0 when max < min.
    static constexpr int kRoiHistogramBins = 65536;
    static int RoiHistogramBinCount(int min, int max);
    // Grey value of every point (0 outside the matrix). A new array of
    // points.size() doubles, or null for an empty matrix or list.
    static double* CalculateGrayListOnLine(const cv::Mat& image, const QVector<QPoint>& points);
    // Mean grey value of each column x0..x1 over the rows y0..y1 (0 outside).
    // A new array of x1 - x0 + 1 doubles, or null.
    static double* CalculateGrayListOnRect(const cv::Mat& image, int x0, int x1, int y0, int y1);
    // The channel values at (x, y): one for grey, red, green, blue for colour.
    // Empty outside the matrix.
    static QVector<double> GetPixel(const cv::Mat& image, int x, int y);

    // --- Levels ------------------------------------------------------------------------
    // A copy of the matrix whose plane `channel` (0-based) is stretched
    // linearly so that `left` becomes 0 and `right` the largest sample value
    // of the depth, clamped; the other planes are unchanged.
    static cv::Mat AdjustLevelsPhotoshopStyle(const cv::Mat& image, int channel, double left, double right);
    // Finds grey levels that clip `clipPercent` percent of the pixels at each
    // end, returns them in left and right and writes the stretched image
    // into dst. False for an empty source.
    static bool BrightnessAndContrastAuto(const cv::Mat& src, cv::Mat& dst, double clipPercent, int& left,
                                          int& right);

    // --- Raw-sequence and SPE headers ----------------------------------------
    // Appends one pointer per frame, in frame order, to a copy of that frame's
    // header block (1024 bytes). The blocks belong to the caller, who may change
    // them and must release them with FreeHvrImageHeaderList. Appends nothing
    // when the file cannot be read.
    static void GetHvrImageHeaderList(const QString& path, std::vector<unsigned char*>& headers);
    // Releases the blocks of GetHvrImageHeaderList and empties the vector.
    static void FreeHvrImageHeaderList(std::vector<unsigned char*>& headers);
    // Text describing the frames lost while the sequence was recorded.
    static QString GetHvrImageLostFrameInfo(const QString& path);
    // Fills a caller-owned PrismDoc::METADATA record from an SPE file's header
    // and footer. Returns false (record unchanged) when the file cannot be read.
    static bool GetPrismDocHeader(const QString& path, void* record);

    // --- Spectra and batch conversion ----------------------------------------
    // The values of an SPE file's first frame, row after row; empty when the
    // file cannot be read. `mode` is reserved (pass 0).
    static std::vector<int> GetSpeData(const QString& path, int mode);
    // Writes every frame of a ".hvr" raw sequence as a single TIFF file
    // (8- or 16-bit, grey or RGB) named <counter>.tif in outputFolder,
    // counting `counter` up by one per frame written. Returns the number of
    // frames written; 0 or less (minus the files written) when the sequence
    // cannot be read or a file cannot be written. It ends at that failure,
    // which `failedFile` (when given) names: the TIFF file, of which nothing
    // is left, or `sourceFile` when it cannot be read.
    static int ExtractHvrToTif(const QString& sourceFile, const QString& outputFolder, int& counter,
                               QString* failedFile = nullptr);
    // Writes the sample values of an image file as a CSV table beside it (the
    // name with its suffix replaced by ".csv"): one line per pixel row, one
    // value per grey pixel or three (red, green, blue) per colour pixel. SPE
    // files give their first frame, ".hvr" sequences their first frame. False
    // when the file cannot be read or the table cannot be written.
    static bool ConvertImageToCSV(const QString& file);

    // --- Spectra and ROI statistics of camera frames --------------------------
    // A frame is the shared frame record: its pixels start at buffer +
    // headerSize, rows widthStep bytes apart, 8-bit samples when elementBytes
    // is 1, else 16-bit; a colour pixel counts with its grey value
    // (15 x blue + 75 x green + 38 x red) >> 7. Every call checks the record
    // (pointer, geometry, row length) and returns false, leaving the outputs
    // alone, for one it cannot read. `minimum` and `maximum` are running values
    // seeded by the caller (2^(8 x bytes per element) - 1 and 0): they are
    // lowered and raised by every value written, never reset.
    //
    // Full vertical binning: values[x] = sum of column x over rows top to
    // bottom (inclusive, kept inside the frame), for every column of the frame
    // (frame width values). A sum above 2^31 - 1 is written as 2^31 - 1.
    static bool CalculateAreaFVB(const _tagHVCAM_FRAME& frame, int top, int bottom, int* values,
                                 int& minimum, int& maximum);
    // One binned spectrum per track: row t (rowStride values from
    // values + t x rowStride; rowStride 0 means the frame width) holds the
    // column sums over the rows of track t, for the columns the track covers
    // (x from trunc(left) to trunc(right) - 1, rows likewise from its top and
    // bottom, kept inside the frame); the other columns of the row are 0
    // (cleared, not counted in the running minimum and maximum).
    // rowStride must be at least the frame width.
    static bool CalculateMultiTrackFVB(const _tagHVCAM_FRAME& frame, int* values, int& minimum,
                                       int& maximum, const QList<QRectF>& tracks, int rowStride = 0);
    // The pixel values along the straight line from `from` to `to` (both
    // inside the frame), one per step of the longer axis, both ends included:
    // max(|dx|, |dy|) + 1 values. Note the order of the running values.
    static bool GetSpectrumLineData(const _tagHVCAM_FRAME& frame, const QPoint& from, const QPoint& to,
                                    int* values, int& maximum, int& minimum);
    // Minimum, maximum, mean and standard deviation (over n, not n - 1) of the
    // pixels of rect.toRect() inside the frame. False when the rectangle holds
    // no pixel of the frame.
    static bool CalculateROIInfo(const _tagHVCAM_FRAME& frame, const QRectF& rect, int& minimum,
                                 int& maximum, double& mean, double& standardDeviation);
    // Histogram of the pixels of `rect` inside the frame with `count` equal
    // bins from minimum to maximum (values outside are left out); `option`
    // chooses the sample as for the matrix form (0 grey, 1 to 3 a colour
    // plane). A new array of `count` doubles (delete[] by the caller), or
    // null for a frame it cannot read, a count below 1 or maximum < minimum.
    static double* CalculateROIHistogramData(const _tagHVCAM_FRAME& frame, const QRect& rect, int minimum,
                                             int maximum, int option, int count);
    // Line profile: the values of the pixels nearest to the straight line
    // from `start` to `end` (image coordinates, rounded), one per step of the
    // longer axis; points outside the frame are left out. Appends to `values`.
    static bool CalculateLineProfileLineData(const _tagHVCAM_FRAME& frame, const QPointF& start,
                                             const QPointF& end, QList<double>& values);
    // Rectangle profile: for every column of the rectangle spanned by the two
    // corners (rounded, kept inside the frame), left to right, the mean of
    // its pixels. Appends to `values`.
    static bool CalculateLineProfileRectData(const _tagHVCAM_FRAME& frame, const QPointF& first,
                                             const QPointF& second, QList<double>& values);

    // --- Numeric TIFF files ---------------------------------------------------
    // Writes width x height unsigned values of `bits` bits (8, 16 or 32) as a
    // one-page grey TIFF. False for other depths, empty sizes or a file that
    // cannot be written (a partial file is removed).
    static bool SaveBufferToTiff(const void* buffer, int width, int height, const QString& path, int bits);
    // Writes width x height signed 32-bit values with `channels` samples per
    // pixel (1 or 3) as a one-page TIFF (spectra, which the background
    // subtraction can make negative); false as for SaveBufferToTiff.
    static bool Save32BitMat(const QString& path, const int* values, int width, int height, int channels);

    // --- Frames of the capture pipeline -----------------------------------------
    // A frame block is the 1024-byte record (HvImage.h) followed by the
    // pixels (rows of widthStep bytes; colour in blue, green, red order).
    // Each function says where the record's `buffer` must point: at the
    // BLOCK (the record; pixels at buffer + headerSize) or at the PIXELS.
    //
    // Record buffer at the block. Writes the frame as 8-bit samples, three
    // per pixel (red, green, blue when `rgbOrder`, else blue, green, red),
    // rows of 3 x width bytes, into `out`; 16-bit samples are shifted down by
    // (depth - 8). False for a frame without buffer or geometry.
    static bool ConvertFrameTo24BitBuf(const _tagHVCAM_FRAME* frame, unsigned char* out, bool rgbOrder);
    // Writes an RGB picture back into a block (record at `block`): 8-bit
    // blue, green, red pixels after the record, whose geometry becomes
    // that of the picture (3 channels, 1 byte per sample, depth 8). The
    // block must have room for 3 x width x height bytes after the record.
    static bool ConvertImage(const QImage& image, unsigned char* block);
    // Record buffer at the block. A new block (delete[] by the caller) with
    // the frame resized to width x height (bilinear) and the record copied
    // with the new geometry and its buffer at the new block; null on failure.
    static unsigned char* ResizeImage(const _tagHVCAM_FRAME* frame, int width, int height);
    // Record buffer at the block. Burns `text` into the top-left corner of
    // the pixels, in place, at full scale for the frame's depth.
    static void PutTextHVImg(_tagHVCAM_FRAME* frame, const QString& text);
    // Record buffer at the PIXELS. Copies the record and the pixels into
    // `block` with blue and red exchanged; the copy's buffer points at its
    // pixels. `block` has room for headerSize + imageSize bytes.
    static bool ConvertBGR2RGB(const _tagHVCAM_FRAME* frame, unsigned char* block);
    // Record buffer at the block. Multiplies every sample by `factor` in
    // place, saturating at the sample type's maximum.
    static void FrameScale(_tagHVCAM_FRAME* frame, double factor);
    // Record buffer at the block. Sums each h x v bin of every channel into
    // `samples` (outWidth x outHeight x channels 32-bit values).
    static bool ImageAnyBin(const _tagHVCAM_FRAME* frame, int h, int v, int outWidth, int outHeight,
                            quint32* samples);

    // Record buffer at the block. Turns the pixel rows upside down in place.
    static bool FlipVertically(_tagHVCAM_FRAME* frame);
    // Records' buffers at their blocks (`in` and `out` may be the same).
    // Adds the samples of `in` to `sums` (width x height x channels values)
    // and writes sums / count, rounded, into `out`: after the count-th frame
    // of a run `out` holds their mean.
    static bool ImageAverage(const _tagHVCAM_FRAME* in, _tagHVCAM_FRAME* out, double* sums, int count);
    // As ImageAverage, but `out` holds the running sum capped at maxValue.
    static bool ImageIntegral(const _tagHVCAM_FRAME* in, _tagHVCAM_FRAME* out, int* sums, int maxValue);
    // Record buffer at the block. Writes an 8-bit blue-green-red copy of the
    // frame into `buffer` (record, then pixels; room for headerSize +
    // 3 x width x height bytes) with the scale bar burnt in: the line across
    // `lineRect` (along its width when `horizontal`, else along its height)
    // drawn with `scalePen`, the text in `textRect` with `textPen` and
    // `font`. `frame` then describes the copy (its buffer at `buffer`).
    // `areaRect` bounds the bar (drawing outside the frame is clipped).
    static bool GetFrameWithScaleInfo(_tagHVCAM_FRAME* frame, const QRectF& lineRect, const QRectF& textRect,
                                      const QRectF& areaRect, const QString& text, unsigned char* buffer,
                                      const QPen& textPen, const QPen& scalePen, const QFont& font,
                                      bool horizontal);

    // --- Live display and background images -------------------------------------
    // Record buffer at the block. Writes the frame as 8-bit samples into
    // `out`: one per pixel for grey frames, three (red, green, blue, ready
    // for an RGB888 picture) for colour frames, rows of width x channels
    // bytes. 16-bit samples keep their high byte. Every sample is first
    // multiplied by `multi` (integrated frames shown in real time),
    // saturating. False for a frame without buffer or geometry.
    static bool ConvertFrameTo8BitBuf(const _tagHVCAM_FRAME& frame, unsigned char* out, double multi = 1.0);
    // As ConvertFrameTo8BitBuf for 16-bit frames, with the sample moved up
    // by `shift` bits before its high byte is taken:
    // out = min(((v - offset) x scale x multi) << shift, 65535) >> 8, the
    // parenthesis kept within 0..65535. 8-bit frames convert as above.
    static bool ConvertFrameToShift8BitBuf(const _tagHVCAM_FRAME& frame, unsigned char* out, int shift, int offset,
                                           int scale, double multi = 1.0);
    // Record buffer at the PIXELS. Reads a one-frame ".hvr" sequence or the
    // first page of a TIFF file into image.buffer, which has room for
    // image.imageSize bytes: the file's width, height, channels and sample
    // size must equal the record's exactly, and the pixels are written in
    // rows of width x channels samples. False, with the buffer unchanged,
    // on any mismatch or a file that cannot be read.
    static bool ReadHVImage(const QString& path, _tagHVCAM_FRAME& image);
    // Record buffer at the PIXELS. The saturating sum of two such files
    // (read as ReadHVImage does) into image.buffer; false, buffer unchanged,
    // when either cannot be read.
    static bool ImageAdd(const QString& background, const QString& reference, _tagHVCAM_FRAME& image);

    // --- Frame files ------------------------------------------------------------------
    // Record buffer at the PIXELS. A DICOM file (secondary capture, explicit
    // little endian): grey 8/16-bit or RGB 8/16-bit as given (pass red,
    // green, blue pixels), the camera name in the model tag.
    static bool SaveDicomImage(const _tagHVCAM_FRAME* frame, const QString& path, const QString& cameraName);
    // A one-frame raw sequence: the block (record and pixels) written to
    // `path`, the record's pointers as 0; `block` is the block itself.
    static bool SaveHvrImage(const unsigned char* block, const QString& path);
    // One block (record at `block`) as a single TIFF file.
    static bool SaveHvrToTif(const unsigned char* block, const QString& path);
    // The thumbnail strip's conversions of a raw sequence. Each returns the
    // number of files written (0 when the sequence cannot be read) and ends
    // at the first file that cannot be written whole, of which nothing is
    // left; `failedFile` (when given) names that file, or `path` when the
    // sequence cannot be read, and stays as it was when all went well.
    // Every frame as "1.tif", "2.tif", ... in the folder named after the
    // file (its base name) beside it.
    static int ExtractHvrToTif(const QString& path, QString* failedFile = nullptr);
    // A split into one-frame raw sequences "1.hvr", "2.hvr", ... in the
    // folder "<base name>_HVR" beside it.
    static int DecompressHvrImage(const QString& path, QString* failedFile = nullptr);
    // 32-bit unsigned samples (width x height x channels, channels
    // interleaved) as an uncompressed TIFF.
    static bool Save32BitMat(const quint32* samples, int width, int height, int channels, const QString& path);
};
