// Binned and multi-track spectra for the views, and the automatic line
// detection; each at most once per throttle period.
#include "WaveDesk.h"

#include "FormatBridge.h"
#include "SpectrumUIManager.h"
#include "WaveCalc.h"

#include <algorithm>

namespace {

// The starting minimum handed to the calculations is the largest value a pixel of one or two bytes
// can hold.
int SeedMinimum(const HVCAM_FRAME& frame)
{
    return frame.elementBytes == 1 ? 255 : 65535;
}

// Publishes a finished back buffer: stores the range and the frame's width
// and exchanges back and front under the set's mutex.
void Publish(SPECTRUM_CURVE_BUFFERS& set, int minimum, int maximum, int count)
{
    // Only pointers change hands, so the lock is short. Afterwards back is the former front and
    // still carries older values, which the next calculation has to overwrite.
    QMutexLocker lock(&set.mutex);
    set.minimum = minimum;
    set.maximum = maximum;
    set.count = count;
    std::swap(set.back, set.front);
    ++set.sequence;
}

} // namespace

void WaveDesk::DoFVB(const HVCAM_FRAME& frame)
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    // Due comes last because it restarts the throttle: a frame refused for the flag or its width
    // must not use up the period shared with the multi-track spectra.
    if (!settings->GetFVBOnFlag() || !FitsBuffers(fvbBuffers, frame) || !Due(lastSpectrum))
        return;
    int top = 0, bottom = 0;
    if (settings->IsFVBModeAll() || settings->GetSpeedingUpFlag()) {
        // Both rows are inclusive, so a height of 2048 gives rows 0 to 2047. When neither branch
        // applies, only row 0 is binned.
        bottom = frame.height - 1;
    } else if (settings->IsFVBModeAuto()) {
        top = settings->GetTop();
        bottom = settings->GetBottom();
    }
    int minimum = SeedMinimum(frame), maximum = 0;
    // The back array is filled without the mutex, since views touch only front and spare. If this
    // fails, the last published curve stays in place.
    if (!FormatBridge::CalculateAreaFVB(frame, top, bottom, fvbBuffers.back, minimum, maximum))
        return;
    Publish(fvbBuffers, minimum, maximum, frame.width);
    emit SignalUpdateFVB(&fvbBuffers);
}

void WaveDesk::DoMultiTrackFVB(const HVCAM_FRAME& frame)
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    if (!settings->GetMultiTrackOnFlag() || !FitsBuffers(multiTrackBuffers, frame) || !Due(lastSpectrum))
        return;
    QList<QRectF> tracks = settings->GetMultiTrackList();
    // The back array has room for kMaxTracks rows; of 25 tracks the first 20 are used.
    if (tracks.size() > kMaxTracks)
        tracks = tracks.mid(0, kMaxTracks);
    int minimum = SeedMinimum(frame), maximum = 0;
    const int width = multiTrackBuffers.width;
    // Without tracks the whole array is cleared, so that curves left from an earlier exchange do
    // not show up again.
    if (tracks.isEmpty())
        std::fill(multiTrackBuffers.back, multiTrackBuffers.back + size_t(width) * kMaxTracks, 0);
    if (!FormatBridge::CalculateMultiTrackFVB(frame, multiTrackBuffers.back, minimum, maximum, tracks, width))
        return;
    Publish(multiTrackBuffers, minimum, maximum, frame.width);
    emit SignalUpdateMultiTrack(&multiTrackBuffers);
}

bool WaveDesk::IsDoSpectralineAutoDetect()
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    // While FVB is on, its mode alone decides; focus assistance counts only when FVB is off.
    if (settings->GetFVBOnFlag())
        return !settings->IsFVBModeAll() && !settings->GetSpeedingUpFlag();
    return settings->GetFocusAssitanceFlag();
}

void WaveDesk::DoSpectralineAutoDetect(const HVCAM_FRAME& frame)
{
    {
        // Kept before the checks below, so the dialog export has a frame even when detection is
        // off or throttled.
        QMutexLocker lock(&keptFrameMutex);
        keptFrame = frame;
    }
    if (!IsDoSpectralineAutoDetect() || !Due(lastDetection))
        return;
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    if (!waveCalc)
        waveCalc = WaveCalc::GetInstance();
    // The position is set in percent: 25 is passed as 0.25. The signals follow this call so that
    // their receivers find the new results in the getters.
    waveCalc->AlgSpectralineAutoDetect(frame, settings->GetThresholdValue(),
                                       float(settings->GetMeasurementPosition() / 100.0));
    if (settings->GetFocusAssitanceFlag())
        emit SignalSpectralineAutoDetectFinish();
    if (settings->GetFVBOnFlag())
        emit SignalSpectralineFVB();
}
