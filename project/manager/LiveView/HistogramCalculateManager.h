#pragma once
// The live histogram of the camera histogram pane. The camera library puts
// a histogram per channel, the channels' means and standard deviations and
// two level values in the header of every frame buffer; at most once a
// second the preview thread copies the current channel's histogram, derives
// the display histogram (optionally logarithmic) and its extremes, and
// publishes the record by pointer.
//
// One instance, never deleted. The record's mutex guards the histogram copy
// and the display pair: the preview thread copies and converts under it
// (taken with tryLock, a busy mutex skips the frame), the pane swaps the
// display and spare buffers under it. Flags and the line-profile parameters
// are set on the GUI thread while the preview thread reads them: they and
// the profile list are guarded by the manager's settings mutex; the preview
// thread takes them once per frame.
#include "HvImage.h"
#include "LockedState.h"
#include "liveview_export.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QPointF>
#include <QList>
#include <QString>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct HISTOGRAM_INFO
{
    bool statisticsOn = false;
    bool dataReady = false;
    bool lineProfileOn = false;
    int bits = 8;             // 2^bits bins
    int lowLevel = 0;
    int highLevel = 255;
    int lineProfileType = 0;  // 0 straight line, else rectangle
    int lineProfileCount = 0;
    QPointF lineStart;
    QPointF lineEnd;
    QMutex* mutex = nullptr;          // guards the three buffers below
    uint32_t* histogram = nullptr;    // 65536 counts copied from the frame header
    uint32_t* display = nullptr;      // 65536 counts, the newest display histogram
    uint32_t* spareDisplay = nullptr; // the pane's own buffer
    int firstLevel = 65536;           // lowest occupied bin
    int lastLevel = 0;                // highest occupied bin
    double mean = 0.0;
    double standardDeviation = 0.0;
    int channel = 0;
    uint32_t smallestCount = 0;
    uint32_t largestCount = 0;
};

class LIVEVIEW_EXPORT HistogramCalculateManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kBins = 65536;

    static HistogramCalculateManager* GetInstance();
    // Constructs a separate manager (tests); the program uses GetInstance().
    HistogramCalculateManager();
    ~HistogramCalculateManager() override;

    // A camera opens: empties the histogram copy and the display histogram
    // (under the record's mutex). The buffers and the mutex themselves are
    // made once with the manager and live as long as it does.
    bool Create();
    // The camera closes: withdraws a histogram not yet taken by the pane.
    void Release();

    // Per frame, preview thread; the record's buffer points at the block.
    void CalcHistogramStatistics(HVCAM_FRAME& frame);

    // Per frame, preview thread: the line profile at most twice a second.
    void CalculateLineProfileData(HVCAM_FRAME& frame);
    void SetLineProfileParameter(bool on, int type, const QPointF& start, const QPointF& end);
    // Stores the flag, clears the result and publishes the empty list.
    virtual void SetLineProfileState(bool on);
    void DeleteLineProfileData();
    QList<double> GetLineProfileData() const;

    void SetHistogramStatisticsState(bool on);
    void SetLogarithmHistogram(bool on);
    bool IsLogarithmHistogram() const { return logarithm.load(); }
    int GetDrawShift() const { return drawShift; }
    HISTOGRAM_INFO* GetHistogramInfo() { return &info; }

    void SetConfigPath(const QString& path) { configPath.Set(path); }
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetDefault();

    // Test seam: the millisecond clock of the once-a-second throttle.
    void SetClock(std::function<qint64()> clock);

signals:
    void SignalUpdateHistogram(void* info);
    // A QList<double> of profile values.
    void signalUpdateLineProfileData(QVariant var);

public slots:
    void slotSetLineProfileState(bool value);

private:
    // Under the mutex: fills the display histogram from the copy.
    void ConvertHistogramData(int copiedBits);

    HISTOGRAM_INFO info;
    // The record's buffers and mutex, made once with the manager.
    std::vector<uint32_t> histogramBuffer;
    std::vector<uint32_t> displayBuffer;
    std::vector<uint32_t> spareBuffer;
    QMutex bufferMutex;
    // Guards info's flags and line-profile parameters, and lineProfile.
    mutable QMutex settingsMutex;
    // Set by the camera update thread on a camera switch or hot plug.
    LockedState<QString> configPath;
    std::atomic<bool> logarithm{false};
    std::atomic<int> drawShift{0};
    QElapsedTimer monotonic;
    std::function<qint64()> clock;
    qint64 lastStatistics = 0;
    QList<double> lineProfile;
    // Start of the line-profile throttle; none while the profile is off.
    std::optional<qint64> lineProfileTimer;
};
