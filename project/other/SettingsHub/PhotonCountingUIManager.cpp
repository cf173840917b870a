/*
 * Turns the grey values of frames into photon counts and adds them up per pixel over a set number
 * of frames. Setting the overlap flag arms a run. The first usable frame given to Overlap makes
 * StartRun fix the pixel count, gain and thresholds, later frames of that size are added, and
 * EndRun clears the run once the target is reached. An energy or range changed during a run
 * therefore takes effect with the next run, while the target is read again at each counted frame.
 */
#include "PhotonCountingUIManager.h"

#include "SettingsFileCheck.h"
#include "SettingsHubLog.h"

#include <CommonKit.h>

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const char* kPhotonCountingGroup = "PhotonCountingUIManager";

// Truncation toward zero into 0 .. 65535 (the thresholds and the gain are
// 16-bit; large energies and ranges must not make the conversion undefined).
uint16_t TruncToU16(double v)
{
    // Written as a negated test so that NaN, which fails every comparison, gives 0 instead of
    // reaching the cast.
    if (!(v > 0.0))
        return 0;
    // Infinity ends here too; only values strictly between 0 and 65535 are cast, so 10.16 gives
    // 10.
    if (v >= 65535.0)
        return 65535;
    return uint16_t(v);
}

} // namespace

PhotonCountingUIManager* PhotonCountingUIManager::GetInstance()
{
    static PhotonCountingUIManager* instance = new PhotonCountingUIManager();
    return instance;
}

// The member initialisers have run before the body, so LoadConfig finds the path set and the
// built-in values ready as its fallbacks.
PhotonCountingUIManager::PhotonCountingUIManager() : configPath(CommonKit::GetConfigurePath("Spectrum"))
{
    LoadConfig();
}

PhotonCountingUIManager::PhotonCountingUIManager(PhotonCountingUIManager&& other) noexcept
{
    *this = std::move(other);
}

// Atomics cannot be moved, so the two flags are copied by a load and a store. The transfer as a
// whole is not atomic: neither object may be in use on another thread meanwhile.
PhotonCountingUIManager& PhotonCountingUIManager::operator=(PhotonCountingUIManager&& other) noexcept
{
    if (this == &other)
        return *this;
    configPath = other.configPath;
    photonCountingOn = other.photonCountingOn.load();
    targetFrameCount = other.targetFrameCount;
    photonEnergy = other.photonEnergy;
    recognitionRange = other.recognitionRange;
    overlap = other.overlap.load();
    framesAccumulated = other.framesAccumulated;
    countBuffer = std::move(other.countBuffer);
    countLength = other.countLength;
    // The moved-from buffer is null, so its length must drop to 0 as well. A further frame of a
    // run still open there then fails the size test in Overlap instead of being written through a
    // null pointer.
    other.countLength = 0;
    referenceEnergy = other.referenceEnergy;
    gainFactor = other.gainFactor;
    gain = other.gain;
    baseline = other.baseline;
    lowerThreshold = other.lowerThreshold;
    upperThreshold = other.upperThreshold;
    return *this;
}

void PhotonCountingUIManager::SetPhotonCountingOnFlag(bool on)
{
    photonCountingOn = on;
    SaveConfig();
}

void PhotonCountingUIManager::SetTargetFrameCount(int count)
{
    targetFrameCount = std::max(count, 2);
    SaveConfig();
}

void PhotonCountingUIManager::SetPhotonEnergy(double energy)
{
    // The comparison sends NaN to 1.0 along with everything too small, so -3 gives 1.0 and 2000000
    // gives 100000.0.
    photonEnergy = std::min(energy > 1.0 ? energy : 1.0, 100000.0);
    SaveConfig();
}

void PhotonCountingUIManager::SetRecognitionRange(double range)
{
    recognitionRange = std::min(range > 0.0 ? range : 0.0, 100000.0);
    SaveConfig();
}

// The gain and thresholds are worked out here and nowhere else, which keeps them the same for all
// frames of a run.
void PhotonCountingUIManager::StartRun(const _tagHVCAM_FRAME& frame)
{
    countLength = size_t(frame.width) * frame.height;
    // The trailing parentheses set the counters to zero; without them the sums would start from
    // arbitrary memory.
    countBuffer.reset(new uint16_t[countLength]());
    // Energies below 3.65 / 0.7 would give a gain of 0, and every count
    // divides by the gain: one grey level per photon is the finest step.
    gain = std::max<uint16_t>(1, TruncToU16(photonEnergy / referenceEnergy * gainFactor));
    // With energy 53 and range 50 the gain is 53 / 3.65 * 0.7 = 10.16, cut to 10, and the
    // thresholds are 570 and 580. The default energy 3.65 gives gain 1 and thresholds 120 and 121.
    // When the lower threshold saturates at 65535, each pixel counts 0.
    lowerThreshold = TruncToU16(double(gain) * recognitionRange + baseline);
    upperThreshold = TruncToU16((recognitionRange + 1.0) * gain + baseline);
}

// Leaves gain and thresholds alone, so Grayscale2PhotonCount goes on answering with those of the
// last run. The zero frame count is what makes Overlap start a new run.
void PhotonCountingUIManager::EndRun()
{
    overlap = false;
    framesAccumulated = 0;
    countBuffer.reset();
    countLength = 0;
}

short PhotonCountingUIManager::Grayscale2PhotonCount(unsigned short value) const
{
    if (value <= lowerThreshold)
        return 0;
    // Signed difference: a value between the two thresholds is below the
    // upper one and must not wrap around to a huge count.
    const int difference = int(value) - int(upperThreshold);
    // With gain 10 and thresholds 570 and 580, 570 gives 0, 575 gives -5 / 10 + 2 = 2 and 600
    // gives 20 / 10 + 2 = 4.
    return short(difference / std::max<int>(gain, 1) + 2);
}

void PhotonCountingUIManager::Overlap(_tagHVCAM_FRAME& frame)
{
    if (!overlap)
        return;
    const size_t pixels = size_t(frame.width) * frame.height;
    // Tested before StartRun, so an empty frame cannot open a run with no counters.
    if (!frame.buffer || pixels == 0)
        return;
    if (framesAccumulated == 0)
        StartRun(frame);
    else if (pixels != countLength) {
        // The count buffer was sized by the run's first frame.
        qCWarning(lcSettings, "photon counting: a %dx%d frame does not match the run; skipped",
                  int(frame.width), int(frame.height));
        return;
    }
    // Reached only by frames that fit the run, so a skipped frame does not bring the target
    // nearer.
    ++framesAccumulated;

    const uint8_t* pixelsStart = frame.buffer + frame.headerSize;
    uint16_t* counts = countBuffer.get();
    if (frame.elementBytes == 1) {
        for (size_t i = 0; i < pixels; ++i)
            counts[i] = uint16_t(counts[i] + uint16_t(Grayscale2PhotonCount(pixelsStart[i])));
    } else {
        for (size_t i = 0; i < pixels; ++i) {
            // Samples are read low byte first whatever the host order: bytes 0x34 0x12 give
            // 0x1234.
            const uint16_t p = uint16_t(pixelsStart[2 * i] | (pixelsStart[2 * i + 1] << 8));
            // The inner cast turns a count above 32767, which comes back as a negative short, into
            // its unsigned value before it is added.
            counts[i] = uint16_t(counts[i] + uint16_t(Grayscale2PhotonCount(p)));
        }
    }
    // The target may have been lowered below the frames already taken.
    if (framesAccumulated >= targetFrameCount)
        EndRun();
}

void PhotonCountingUIManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup(kPhotonCountingGroup);
    // The current value serves as the default, so a missing key changes nothing.
    targetFrameCount = s.value("targetFrameCount", targetFrameCount).toInt();
    photonEnergy = s.value("photonEnergy", photonEnergy).toDouble();
    recognitionRange = s.value("recognitionRange", recognitionRange).toDouble();
    s.endGroup();
}

void PhotonCountingUIManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup(kPhotonCountingGroup);
    s.setValue("targetFrameCount", targetFrameCount);
    s.setValue("photonEnergy", photonEnergy);
    s.setValue("recognitionRange", recognitionRange);
    s.endGroup();
}

void PhotonCountingUIManager::SetDefault()
{
    photonCountingOn = false;
    targetFrameCount = 5;
    photonEnergy = 3.65;
    recognitionRange = 50.0;
    // Set before saving, so the defaults go to the standard file even if SetConfigPath had chosen
    // another one. A run in progress is not touched.
    configPath = CommonKit::GetConfigurePath("Spectrum");
    SaveConfig();
}
