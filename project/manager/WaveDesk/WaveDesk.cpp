/*
 * Sets up and tears down what the engine's threads share: the throttle clock, the two sets of
 * curve arrays and the link to the line detector. InitBuffer has to run before any spectrum can be
 * computed, because FitsBuffers turns every frame away while a set has no arrays. The line getters
 * pass on what the detector holds and give empty lists until the first detection has fetched it.
 */
#include "WaveDesk.h"

#include "SaveFileDialog.h"
#include "WaveCalc.h"
#include "WaveDeskLog.h"

#include <algorithm>
#include <cstring>

WaveDesk* WaveDesk::GetInstance()
{
    // The static holds a plain pointer, so leaving the program does not run the destructor for
    // this instance.
    static WaveDesk* instance = new WaveDesk();
    return instance;
}

WaveDesk::WaveDesk()
{
    Init();
}

WaveDesk::~WaveDesk()
{
    Release();
    CloseROIFile();
}

void WaveDesk::Init()
{
    monotonic.start();
    clock = [this] { return monotonic.elapsed(); };
    // Both throttles count from construction.
    lastSpectrum = lastDetection = clock();
    saveFileQuestion = [](QWidget* parent, const QString& caption, const QString& proposed,
                          const QString& filter) {
        return SaveFileDialog::GetSaveFileName(parent, caption, proposed, filter);
    };
}

void WaveDesk::SetClock(Clock newClock)
{
    clock = newClock ? std::move(newClock) : Clock([this] { return monotonic.elapsed(); });
    // Readings of the old clock mean nothing on the new one, so both throttles start again from
    // its present time.
    lastSpectrum = lastDetection = clock();
}

void WaveDesk::SetSaveFileQuestion(SaveFileQuestion question)
{
    if (question)
        saveFileQuestion = std::move(question);
}

bool WaveDesk::Due(qint64& lastRun)
{
    const qint64 now = clock();
    // A refused call leaves lastRun alone and so does not push the next run back: restarted at
    // 1000, a call at 1499 is refused and one at 1500 runs.
    if (now - lastRun < kThrottleMs)
        return false;
    lastRun = now;
    return true;
}

void WaveDesk::InitBuffer(QSize size)
{
    if (!size.isValid() || size.isEmpty())
        return;
    {
        QMutexLocker lock(&fvbBuffers.mutex);
        if (size == bufferSize && fvbBuffers.back)
            return;
    }
    bufferSize = size;
    CreateFVBBuffer();
    CreateMultiTrackBuffer();
}

void WaveDesk::CreateFVBBuffer()
{
    CreateBuffers(fvbBuffers, bufferSize.width(), 1);
}

void WaveDesk::CreateMultiTrackBuffer()
{
    CreateBuffers(multiTrackBuffers, bufferSize.width(), kMaxTracks);
}

void WaveDesk::CreateBuffers(SPECTRUM_CURVE_BUFFERS& set, int width, int rows)
{
    const size_t n = size_t(width) * size_t(rows);
    QMutexLocker lock(&set.mutex);
    delete[] set.back;
    delete[] set.front;
    delete[] set.spare;
    // Three arrays let both sides work without holding the mutex for long: back is being filled,
    // front is the last published result, and spare is the one a view reads after exchanging it
    // with front.
    set.back = new int[n]();
    set.front = new int[n]();
    set.spare = new int[n]();
    set.width = width;
    set.rows = rows;
    set.count = 0;
    set.minimum = set.maximum = 0;
    // The new arrays hold no result yet.
    ++set.generation;
    set.takenSequence = set.sequence;
}

void WaveDesk::FreeBuffers(SPECTRUM_CURVE_BUFFERS& set)
{
    QMutexLocker lock(&set.mutex);
    delete[] set.back;
    delete[] set.front;
    delete[] set.spare;
    // With null pointers FitsBuffers refuses frames, and a second Release deletes nothing.
    set.back = set.front = set.spare = nullptr;
    set.width = 0;
    set.rows = 0;
    set.count = 0;
    ++set.generation;
    set.takenSequence = set.sequence;
}

void WaveDesk::Release()
{
    FreeBuffers(fvbBuffers);
    FreeBuffers(multiTrackBuffers);
    bufferSize = QSize();
    QMutexLocker lock(&keptFrameMutex);
    keptFrame = HVCAM_FRAME{};
}

bool WaveDesk::FitsBuffers(const SPECTRUM_CURVE_BUFFERS& set, const HVCAM_FRAME& frame)
{
    // The back buffer belongs to this thread between the exchanges; only its
    // existence and width are read here, and both change only on this thread
    // (InitBuffer) or after it has ended (Release).
    if (!set.back)
        return false;
    // A wider frame would write past its row. A narrower one passes: 1024 columns fit buffers of
    // 2048, and count then tells how many values are valid.
    if (frame.width > set.width) {
        qCWarning(lcWaveDesk, "frame of width %d skipped: curve buffers hold %d", int(frame.width), set.width);
        return false;
    }
    return true;
}

void WaveDesk::ClearSharpnessMeter()
{
    if (waveCalc)
        waveCalc->ClearSharpnessMeter();
}

void WaveDesk::UpdateSpectrumSharpnessMeter()
{
    // Runs no detection; it only has the listeners read the present results again.
    emit SignalSpectralineAutoDetectFinish();
}

QList<float> WaveDesk::GetAngleList()
{
    return waveCalc ? waveCalc->getAngleList() : QList<float>();
}

QList<float> WaveDesk::GetDistanceList()
{
    return waveCalc ? waveCalc->getDistanceList() : QList<float>();
}

QList<QPointF> WaveDesk::GetEndPointList()
{
    return waveCalc ? waveCalc->getEndPointList() : QList<QPointF>();
}

QList<QRect> WaveDesk::GetExtendRectList()
{
    return waveCalc ? waveCalc->getExtendRectList() : QList<QRect>();
}

QList<QPoint> WaveDesk::GetLinePointList()
{
    return waveCalc ? waveCalc->getLinePointList() : QList<QPoint>();
}
