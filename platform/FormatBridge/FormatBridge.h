#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QVector>

#include <vector>

#include "formatbridge_export.h"

class QBrush;
class QImage;
class QRect;
class QRectF;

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
    // eight rows is drawn as a curve instead. `mode` is reserved (pass 0).
    static QImage* GetSpeImage(const QString& path, int mode);
    // The first frame of a video file.
    static QImage* GetVideoFrame(const QString& path);

    // Number of whole frames in a ".hvr" file; 0 when the file is not one.
    static int GetHvrImageCount(const QString& path);
    // True when every listed image could be measured and all have one size.
    static bool IsImageSizeMatched(const QList<QString>& paths);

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
    // the file's x-calibration expansion text (cleared first).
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
    // Grey picture of the inverted matrix (a 255 mask shows black on white).
    static QImage* InverseMonoImage(const cv::Mat& image);

    // --- Matrix measurement -------------------------------------------------------
    // `channel` 0 measures grey ((15 B + 75 G + 38 R) >> 7 for colour), 1 to 3
    // plane 0 to 2 of a colour matrix (a grey matrix ignores it). Sample values
    // are read as integers; 32-bit matrices are clamped to 0..65535.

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
    // counting `counter` up by one per frame. Returns the number of frames
    // written; 0 or less when the sequence cannot be read or a file cannot be
    // written.
    static int ExtractHvrToTif(const QString& sourceFile, const QString& outputFolder, int& counter);
    // Writes the sample values of an image file as a CSV table beside it (the
    // name with its suffix replaced by ".csv"): one line per pixel row, one
    // value per grey pixel or three (red, green, blue) per colour pixel. SPE
    // files give their first frame, ".hvr" sequences their first frame. False
    // when the file cannot be read or the table cannot be written.
    static bool ConvertImageToCSV(const QString& file);
};
