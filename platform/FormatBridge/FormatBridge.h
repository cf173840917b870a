#pragma once

#include <QList>
#include <QString>

#include <vector>

#include "formatbridge_export.h"

class QImage;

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
