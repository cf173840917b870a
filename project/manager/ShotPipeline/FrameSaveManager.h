#pragma once
// The process-wide capture and record engine. Its save thread writes the
// frames handed over by the acquisition loop; this part holds the frame
// records' sequence header and the decoder of raw callback frames.
#include "HvImage.h"
#include "shotpipeline_export.h"

#include <QElapsedTimer>
#include <QString>
#include <QThread>

class DecoderCallbackRaw;
class ImageSaveManager;
class SheetWriter;

class SHOTPIPELINE_EXPORT FrameSaveManager : public QThread
{
    Q_OBJECT
public:
    static FrameSaveManager* GetInstance();
    ~FrameSaveManager() override;

    // Copies the sequence header into a frame record, only while the raw
    // sequence format is chosen: the texts (each cut to its field and
    // terminated), the current save path (local 8-bit, cut to 99 bytes),
    // the numbers and flags; the frame-total field is set to -1. Without
    // the raw format the record is left as it is.
    static void SetImageHeader(HVIMG* image, const HVR_HEADER& header);

    // ---- operating modes: the video flag and the time-lapse flag ----------------
    bool IsSaveAsVideo() const { return saveAsVideo; }
    bool IsDelayCaptureChecked() const { return delayCapture; }
    void SetSaveAsVideoChecked(bool on) { saveAsVideo = on; }
    void SetDelayCaptureChecked(bool on) { delayCapture = on; }
    bool IsNormalCapture() const { return !saveAsVideo && !delayCapture; }
    bool IsNormalRecord() const { return saveAsVideo && !delayCapture; }
    bool IsDelayCapture() const { return !saveAsVideo && delayCapture; }
    bool IsDelayRecord() const { return saveAsVideo && delayCapture; }

    // Derived predicates, evaluated afresh on every call.
    // Averaging or integration on, in normal capture.
    bool IsImageProcess() const;
    bool IsRAMSave() const;
    // Normal capture to disk by frame count: the one mode with a write ring.
    bool IsDiskNormalCapture() const;
    bool IsTotalFrameChecked() const;
    bool IsAutoStop() const;
    // The acquisition ends by time rather than by count.
    bool IsTimeAutoStop() const;
    // Frames combined into one saved result (averaging, integration by count
    // or by time).
    int GetProcessFrames() const;
    // Target frame count: the file-saving total times the frames per result.
    int GetTotalFrame() const;
    int GetProgressBarMaxValue() const;
    // Nodes of the acquisition ring for the current settings.
    int GetBufListSize() const;

    DecoderCallbackRaw* GetRawDecoder() const { return rawDecoder; }
    ImageSaveManager* GetImageSaver() const { return imageSaver; }
    void SetViewManager(SheetWriter* manager);

    // Converts the raw sequences of the finished capture (when the raw
    // format and the conversion are chosen) into TIFF files in the folder
    // "TIF" beside the first file ("TIF_" + its base name for a one-frame
    // capture): single files, or multi-page files when chosen.
    void ExtractHvrToTif();
    // One raw sequence to numbered single TIFF files "<counter>.tif" in
    // `folder`. A file that is not a sound raw sequence (record size 1024,
    // imageSize = widthStep x height > 0, at least one whole block)
    // converts nothing. Returns the frames converted.
    int ExtractHvrToTif(const QString& path, const QString& folder, int& counter);
    // One raw sequence to multi-page TIFF files of at most
    // FramesPerPagedRasterFile(block size) frames each: folder/<base>.tif,
    // then <base>_2.tif, ... Returns the frames converted.
    int ExtractHvrToPagedRaster(const QString& path, const QString& folder, int& counter);
    // Frames per multi-page file that keep each file below `kilobytes` x 1024
    // bytes (about 4.1 x 10^9 by default); at least 1.
    static int FramesPerPagedRasterFile(qint64 blockSize, double kilobytes = 4100000.0);
    // The size limit of ExtractHvrToPagedRaster's files, in units of 1024 bytes.
    void SetPagedRasterFileKilobytes(double kilobytes) { pagedRasterKilobytes = kilobytes; }

    // Frames accepted by the current capture.
    int obtainedCount = 0;

signals:
    void signalSetTotalSaveNumber(int value);
    void signalUpdateHvrExtractNumber(int value);

private:
    FrameSaveManager();
    void ReportExtractProgress(int counter);

    bool saveAsVideo = false;
    bool delayCapture = false;
    DecoderCallbackRaw* rawDecoder;
    ImageSaveManager* imageSaver;
    SheetWriter* viewManager = nullptr;
    QElapsedTimer progressTimer;
    double pagedRasterKilobytes = 4100000.0;
};
