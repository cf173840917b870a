#pragma once
// Photon counting of the spectrometer mode: the photon energy, recognition
// range and number of frames to accumulate, whether counting is on, and the
// run state of an accumulation (the overlap flag) with its own per-pixel
// count buffer.
//
// One instance, never deleted; group "PhotonCountingUIManager" of
// Spectrum.ini. The panes set the parameters on the GUI thread; a run is fed
// from the thread that calls Overlap, which also reads the parameters. The
// two flags are atomic; the run state belongs to the feeding thread.
#include "settingshub_export.h"

#include "HvCamFrame.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

class SETTINGSHUB_EXPORT PhotonCountingUIManager
{
public:
    static PhotonCountingUIManager* GetInstance();

    PhotonCountingUIManager(PhotonCountingUIManager&& other) noexcept;
    PhotonCountingUIManager& operator=(PhotonCountingUIManager&& other) noexcept;

    void SetPhotonCountingOnFlag(bool on);
    bool GetPhotonCountingOnFlag() const { return photonCountingOn; }
    // At least 2.
    void SetTargetFrameCount(int count);
    int GetTargetFrameCount() const { return targetFrameCount; }
    // Clamped to 1.0 .. 100000.0.
    void SetPhotonEnergy(double energy);
    double GetPhotonEnergy() const { return photonEnergy; }
    // Clamped to 0.0 .. 100000.0.
    void SetRecognitionRange(double range);
    double GetRecognitionRange() const { return recognitionRange; }

    // Run state; not saved. Turning the flag off pauses a run.
    void SetOverlapFlag(bool on) { overlap = on; }
    bool GetOverlapFlag() const { return overlap; }
    void StartOverlap() { overlap = true; }
    // One accumulation step; nothing while the overlap flag is off. A frame
    // whose size differs from the run's first frame is not counted.
    void Overlap(_tagHVCAM_FRAME& frame);
    // The photon count of one grey value with the current run's thresholds.
    short Grayscale2PhotonCount(unsigned short value) const;

    void LoadConfig() { LoadConfig(configPath); }
    void SaveConfig() { SaveConfig(configPath); }
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetConfigPath(const QString& path) { configPath = path; }
    void SetDefault();

private:
    PhotonCountingUIManager();
    void StartRun(const _tagHVCAM_FRAME& frame);
    void EndRun();

    static constexpr double kReferenceEnergy = 3.65;
    static constexpr double kGainFactor = 0.7;
    static constexpr uint16_t kBaseline = 70;

    QString configPath;
    std::atomic<bool> photonCountingOn{false};
    int targetFrameCount = 5;
    double photonEnergy = 3.65;
    double recognitionRange = 50.0;
    std::atomic<bool> overlap{false};
    int framesAccumulated = 0;
    std::unique_ptr<uint16_t[]> countBuffer; // one counter per pixel of the run
    size_t countLength = 0;                  // counters in countBuffer
    double referenceEnergy = kReferenceEnergy;
    double gainFactor = kGainFactor;
    uint16_t gain = 1;
    uint16_t baseline = kBaseline;
    uint16_t lowerThreshold = 0;
    uint16_t upperThreshold = 0;
};
