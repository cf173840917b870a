#pragma once
// Three intensity jobs on the live stream, all on the preview thread:
// pseudo colour (every frame recoloured in place through a 256-entry
// palette), the intensity curves along the row and the column through an
// anchor point (spectrometer views, at most every 500 ms) and the statistics
// and grey-level histogram of the selected ROI (at most every 300 ms).
//
// One instance, never deleted. The curve mutex guards the curve buffers,
// the anchor, the grey range and the palettes; the ROI mutex guards the ROI
// selection, the ROI record and the ROI histogram buffers. The curve record and how views
// take it are described in SpectrumCurveBuffers.h. The signals are emitted
// plainly: a view must connect them queued (never blocking), so that the GUI
// thread may stop the preview at any time. After Release the curve pointers
// read as null.
#include "HvImage.h"
#include "RoiAnalysisInfo.h"
#include "SpectrumCurveBuffers.h"
#include "liveview_export.h"

#include <QColor>
#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

class LIVEVIEW_EXPORT IntensityManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRoiBins = 65536;

    static IntensityManager* GetInstance();
    // Constructs a separate manager (tests); the program uses GetInstance().
    IntensityManager();
    ~IntensityManager() override;

    // Per frame, preview thread. `bufferSize` is the size in bytes of the
    // block the frame's buffer points at (the capture buffer): a mono frame
    // is turned into three channels only when they fit it. Negative: the
    // frame-storage library's largest frame size.
    void DoImagePseudo(HVCAM_FRAME& frame, qint64 bufferSize = -1);
    void DoImageIntensityInfo(HVCAM_FRAME& frame);

    void InitSize(QSize size);
    void ResetAnchorPoint(int x, int y, QRectF rect);
    void SetAnchorPoint(int x, int y, QRectF rect);
    // Frees the curve buffers under the curve mutex; they read as null after.
    void Release();

    void ChangedColors(const QVector<QColor>& colors);
    void SetRoiRect(int index, const QRectF* rect, int option);
    void SetROIAnalysisFlag(bool on) { analysisOn = on; }
    bool GetROIAnalysisFlag() const { return analysisOn; }
    void ResetROIAnalysis();
    double* GetRoiAnalysisInfo(int&, int&, int&, int&, QRect& rect, double&, double&, double&, int&, int& index,
                               double*);
    INTENSITY_INFO& GetIntensityInfo() { return intensity; }
    // The preview thread's record: read it on that thread or while the
    // preview is stopped; other threads take the snapshot.
    ROI_ANALYSIS_INFO& GetROIAnalysisInfo() { return roiInfo; }
    ROI_ANALYSIS_INFO GetROIAnalysisSnapshot();
    // The palette now used for pseudo colour (256 RGB triples).
    std::vector<uint8_t> GetPaletteInUse();

    // Test seam: the millisecond clock of the two throttles.
    void SetClock(std::function<qint64()> clock);

signals:
    void SignalUpdateCurve(void* info);
    // The selected ROI's statistics, histogram included, by value.
    void SignalROIAnalysisUpdate(ROI_ANALYSIS_INFO info);
    void SignalPseudoColorsUpdate(QVector<QColor> colors);
    void SignalClearROIItems();
    void SignalUpdateROIUI();

private:
    // False when this frame is skipped (element width changed).
    bool FrameChangeGuard(const HVCAM_FRAME& frame);
    void MapToDrawData(HVCAM_FRAME& frame, qint64 bufferSize);
    void LineIntensity(HVCAM_FRAME& frame);
    void RoiAnalysis(HVCAM_FRAME& frame);
    void FreeCurveBuffers();

    INTENSITY_INFO intensity;
    QMutex curveMutex;
    int lowLevel = 0;
    int highLevel = 255;
    int rangeMinimum = 0;
    int rangeMaximum = 255;
    int bitDepth = 8;

    QMutex roiMutex;
    std::atomic<bool> analysisOn{false};
    QRect roiRect;
    int roiIndex = -1;
    int histogramOption = 0;
    std::vector<double> roiBuffers[3]; // fill, latest, published
    double* fill = nullptr;
    double* latest = nullptr;
    double* published = nullptr;
    bool dataReady = false;

    QSize frameSize = QSize(1, 1);
    bool sizeChanged = false;
    std::vector<uint8_t> mapping;
    HVCAM_FRAME lastFrame{};
    bool haveLastFrame = false;

    uint8_t palettes[3][768];
    uint8_t* paletteWritten;
    uint8_t* paletteReady;
    uint8_t* paletteInUse;
    bool paletteChanged = false;

    ROI_ANALYSIS_INFO roiInfo;
    QElapsedTimer monotonic;
    std::function<qint64()> clock;
    qint64 roiTimer = 0;
    qint64 lineTimer = 0;
};
