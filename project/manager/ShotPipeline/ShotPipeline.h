#pragma once
// The live-processing worker of the frame pipeline: while the camera runs,
// each frame it can take is merged into one sharp result (type 2, live
// extended depth of field) or placed into a growing panorama (type 3, live
// stitching), shown downscaled, and saved in the chosen formats when it is
// stopped.
//
// Threads: the GUI thread starts and stops it and runs the slots and the
// navigation overlay; the acquisition thread hands frames over with
// ObtainingToProcess (by exchanging buffers, at most one frame in flight);
// the worker thread processes, draws and saves. The run, accept and ready
// flags are atomics; the semaphore counts the frames handed over.
#include "HvImage.h"
#include "shotpipeline_export.h"

#include <QImage>
#include <QMutex>
#include <QRect>
#include <QPoint>
#include <QSemaphore>
#include <QSize>
#include <QThread>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class PanoJoin;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsTextItem;
struct _tagHVCAM_BUFFER_NODE;

class SHOTPIPELINE_EXPORT ShotPipeline : public QThread
{
    Q_OBJECT
public:
    static constexpr int kEdf = 2;
    static constexpr int kStitch = 3;

    static ShotPipeline* GetInstance();
    ~ShotPipeline() override;

    // Starts live processing of `type`, or stops it while it runs. 0: refused
    // (the save thread runs, too little memory, the dialog was cancelled, no
    // buffers); 1: started, or stopped.
    int StartProcess(int type);
    // Acquisition thread: null when no frame is wanted (the caller keeps its
    // buffer), else the buffer the caller captures into from now on (the
    // frame's buffer pointer is already set to it) while the worker takes
    // `buffer`.
    unsigned char* ObtainingToProcess(HVCAM_FRAME& frame, unsigned char* buffer, int size);
    void StopProcess();

    int GetProcessType() const { return processType.load(); }
    void SetProcessType(int type) { processType = type; }
    bool IsEDFProcess() const { return processType == kEdf; }
    bool IsStitchProcess() const { return processType == kStitch; }
    bool IsStitchSaveChecked() const { return saveRequest.load(); }
    void SetStitchSaveChecked(bool on);
    QSize GetImageSize();
    float GetVistrandMemory() const { return processMemoryGB.load(); }
    float GetFreeMemory() const { return freeMemoryGB.load(); }
    int GetMemoryUsage() const { return memoryLoad.load(); }
    int GetProcessedFrames() const { return processedFrames.load(); }

    void AddStitchNavigationGraphics(QGraphicsScene* scene);
    void RemoveStitchNavigationGraphics(QGraphicsScene* scene);

    // The Save-As choice: the suffix of `dialogPath` after its last "."
    // chooses one format, compared case-sensitively (".tif"/".tiff" 2,
    // ".jpg"/".jpeg" 8, ".png" 4, ".dcm" 32, ".hvr" 1; any other suffix keeps
    // `formats`); `base` becomes the path up to that ".".
    static void ApplySaveAsChoice(const QString& dialogPath, QString& base, int& formats);

    // Test seam: the available physical memory in bytes (default
    // CommonKit::GetSystemMemorySize).
    void SetAvailableMemoryQuery(std::function<qint64()> query) { availableMemory = std::move(query); }

signals:
    void signalDraw(QImage image);
    void signalUpdateUI();
    void signalUpdateStitchArea(bool addItemToSceneFlag);
    void signalUpdateStitchNavigationGraphics();
    void signalFinishFrameProcess();

public slots:
    void slotScaleFactorChanged(double value);
    void slotFrameProcessFinish();
    void slotUpdateStitchNavigationGraphics();

protected:
    void run() override;

private:
    ShotPipeline();
    bool Init();
    bool Uninit();
    bool ProcessCheck();
    bool IsMemoryEnough();
    // False when live focus merging cannot be set up for the frame (told
    // to the user); the caller then restores and releases.
    bool SetCameraParameter();
    void RestoreCameraParameter();
    bool ImageEDF(HVCAM_FRAME* frame, HVCAM_FRAME* accumulation);
    bool ImageStitch(HVCAM_FRAME* frame);
    void Draw(HVCAM_FRAME* image);
    static float CalculateDisplayImageScaleFactor(int width, int height);
    QRect GetStitchArea();
    QPoint GetStitchOffset();
    void UpdateStitchNavigationGraphics();
    void SetHVRHeader();
    bool SaveEDFImage();
    bool SaveStitchImage(bool changeBackground);
    // The base path and format bits of a save (the Save-As choice applied).
    void SaveTarget(const QString& subFolder, QString& base, int& formats) const;

    std::atomic<int> processType{kEdf};
    QVector<_tagHVCAM_BUFFER_NODE*> ring;
    _tagHVCAM_BUFFER_NODE* handCursor = nullptr;
    _tagHVCAM_BUFFER_NODE* workCursor = nullptr;
    unsigned char* accumulation = nullptr;
    std::atomic<HVCAM_FRAME*> result{nullptr};
    // Held by a hand-over and by the release of the ring, so that a late
    // hand-over never meets a freed ring.
    QMutex handOverMutex;
    std::unique_ptr<QImage> displayImage;
    std::unique_ptr<PanoJoin> stitcher;
    // Stitching feedback: written by the worker, read by the overlay on the
    // GUI thread, under feedbackMutex.
    mutable QMutex feedbackMutex;
    bool offsetValid = true;
    QPoint currentPosition;
    QPoint offsetPosition;
    QSize panoramaSize;
    int savedAutoExposure = 0;
    int savedAutoWhiteBalance = 0;
    int savedGenICamWhiteBalance = 0;
    int savedFlatField = 0;
    std::atomic<int> processedFrames{0};
    std::atomic<bool> running{false};
    std::atomic<bool> accepting{false};
    std::atomic<bool> ready{false};
    QSemaphore frameSemaphore;
    std::atomic<bool> saveRequest{false};
    bool memoryWarningArmed = true;
    std::atomic<float> processMemoryGB{0.0f};
    std::atomic<float> freeMemoryGB{0.0f};
    std::atomic<int> memoryLoad{0};
    std::atomic<float> displayFactor{0.1f};
    QGraphicsRectItem* stitchAreaItem = nullptr;
    QGraphicsRectItem* currentFieldItem = nullptr;
    QGraphicsTextItem* labelItem = nullptr;
    double viewScale = 1.0;
    std::function<qint64()> availableMemory;
};
