#pragma once
// The spectrometer mode's per-frame engine: binned (FVB) and multi-track
// spectra for the spectrum views, automatic spectral-line detection, photon
// counting over a number of saved frames, ROI statistics tables and the start
// of spectral stitching. The settings it follows live in SpectrumUIManager.
//
// Threads: DoFVB, DoMultiTrackFVB, DoSpectralineAutoDetect and InitBuffer run
// on the acquisition thread; Overlap, the per-frame ROI export and
// CloseROIFile on the save thread; the getters, the dialog export and
// StartSpectrumStitch on the GUI thread. Release runs after the acquisition
// thread has ended. Each curve buffer set is published under its own mutex
// (see SpectrumCurveBuffers.h); the update signals are emitted directly on
// the acquisition thread.
#include "wavedesk_export.h"

#include "HvCamFrame.h"
#include "SpectrumCurveBuffers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>
#include <memory>

class WaveCalc;
class QWidget;

class WAVEDESK_EXPORT WaveDesk : public QObject
{
    Q_OBJECT
public:
    // Multi-track buffers hold this many track rows.
    static constexpr int kMaxTracks = 20;
    // FVB, multi-track and line detection each run at most once per this.
    static constexpr qint64 kThrottleMs = 500;

    static WaveDesk* GetInstance();
    // Constructs a separate engine (tests); the program uses GetInstance().
    WaveDesk();
    ~WaveDesk() override;

    // (Re)creates both buffer sets for frames up to `size`; nothing for an
    // invalid size or the size the buffers already have.
    void InitBuffer(QSize size);
    // Frees the six curve arrays (each set under its mutex) and forgets the
    // kept frame.
    void Release();

    void DoFVB(const HVCAM_FRAME& frame);
    void DoMultiTrackFVB(const HVCAM_FRAME& frame);
    void DoSpectralineAutoDetect(const HVCAM_FRAME& frame);

    // One photon-counting step on a saved frame; false when counting is off.
    bool Overlap(HVCAM_FRAME& frame);

    // Appends the ROI statistics of one frame to the open ROI table, creating
    // it (named `fileName`, or the next save path + ".csv") when none is open.
    void ExportROIAnalysisInfo(QVector<QRectF> rects, HVCAM_FRAME frame, QString fileName);
    // Asks for a file and writes the statistics of the last frame seen by the
    // line detection into it; no dialog without rectangles.
    void ExportROIAnalysisInfo(QVector<QRectF> rects);
    void CloseROIFile();

    // Stitches the collected spectra into an SPE file at the next save path;
    // its thumbnail is added when it was written.
    bool StartSpectrumStitch();

    void ClearSharpnessMeter();
    void UpdateSpectrumSharpnessMeter();
    QList<float> GetAngleList();
    QList<float> GetDistanceList();
    QList<QPointF> GetEndPointList();
    QList<QRect> GetExtendRectList();
    QList<QPoint> GetLinePointList();

    SPECTRUM_CURVE_BUFFERS* GetFVBBuffers() { return &fvbBuffers; }
    SPECTRUM_CURVE_BUFFERS* GetMultiTrackBuffers() { return &multiTrackBuffers; }

    // Test seams: the millisecond clock of the throttles (monotonic by
    // default) and the save-file question of the dialog export.
    using Clock = std::function<qint64()>;
    using SaveFileQuestion = std::function<QString(QWidget* parent, const QString& caption,
                                                   const QString& proposed, const QString& filter)>;
    void SetClock(Clock clock);
    void SetSaveFileQuestion(SaveFileQuestion question);

signals:
    void SignalUpdateFVB(void* buffers);
    void SignalUpdateMultiTrack(void* buffers);
    void SignalSpectralineAutoDetectFinish();
    void SignalSpectralineFVB();

private:
    void Init();
    void CreateFVBBuffer();
    void CreateMultiTrackBuffer();
    static void CreateBuffers(SPECTRUM_CURVE_BUFFERS& set, int width, int rows);
    static void FreeBuffers(SPECTRUM_CURVE_BUFFERS& set);
    // Restarts `lastRun` and answers true when at least the throttle time has
    // passed since it was last restarted.
    bool Due(qint64& lastRun);
    bool IsDoSpectralineAutoDetect();
    void Append(const HVCAM_FRAME& frame);
    uint32_t Grayscale2PhotonCount(int value) const;
    void EndPhotonCounting();
    // Returns the frame's row as published in the buffers: false when the
    // buffers are missing or narrower than the frame.
    bool FitsBuffers(const SPECTRUM_CURVE_BUFFERS& set, const HVCAM_FRAME& frame);

    WaveCalc* waveCalc = nullptr; // not owned; fetched at the first detection
    Clock clock;
    QElapsedTimer monotonic;
    qint64 lastSpectrum = 0;  // shared by FVB and multi-track
    qint64 lastDetection = 0;
    QSize bufferSize;
    SPECTRUM_CURVE_BUFFERS fvbBuffers;
    SPECTRUM_CURVE_BUFFERS multiTrackBuffers;

    // The last frame record seen by the line detection (not its pixels).
    QMutex keptFrameMutex; // guards keptFrame
    HVCAM_FRAME keptFrame{};

    // ROI table: written by the save thread during a capture and by the GUI
    // thread's dialog export; both under roiMutex.
    QMutex roiMutex; // guards roiFile and roiFrameCount
    QFile roiFile;
    int roiFrameCount = 0;
    // The per-frame export with roiMutex held.
    void AppendROITable(const QVector<QRectF>& rects, const HVCAM_FRAME& frame, QString fileName);
    void CloseROIFileLocked();
    SaveFileQuestion saveFileQuestion;

    // Photon counting (the save thread's own).
    static constexpr double kElectronEnergy = 3.65; // eV per electron
    static constexpr double kConversion = 0.7;
    static constexpr int kBaseline = 70;
    int overlapFrames = 0;
    double photonEnergy = 0.0;
    double recognitionRange = 0.0;
    std::unique_ptr<uint32_t[]> photonCounts;
    int countWidth = 0;
    int countHeight = 0;
    double aduPerPhoton = 1.0;
    // 32 bits: with energies up to 100000 eV and ranges up to 100000 % the
    // upper level far exceeds 16 bits.
    int64_t threshold = 0;
    int64_t upperLevel = 0;
};
