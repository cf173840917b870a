// Photon counting: saved frames are turned into photon counts per pixel and
// summed; after the target number of frames the sums are written as a 32-bit
// TIFF and counting switches itself off.
#include "WaveDesk.h"

#include "FileSaveManager.h"
#include "FormatBridge.h"
#include "SpectrumUIManager.h"
#include "WaveDeskLog.h"

#include <algorithm>
#include <climits>
#include <cmath>

bool WaveDesk::Overlap(HVCAM_FRAME& frame)
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    if (!settings->GetOverlapFlag())
        return false;
    if (overlapFrames == 0) {
        countWidth = frame.width;
        countHeight = frame.height;
        photonCounts.reset(new uint32_t[size_t(countWidth) * size_t(countHeight)]());
        photonEnergy = settings->GetPhotonEnergy();
        recognitionRange = settings->GetRecognitionRange() / 100.0;
        aduPerPhoton = photonEnergy / kElectronEnergy * kConversion;
        threshold = int64_t(std::trunc(aduPerPhoton * recognitionRange + kBaseline));
        upperLevel = int64_t(std::trunc((recognitionRange + 1.0) * aduPerPhoton + kBaseline));
    }
    if (frame.width != countWidth || frame.height != countHeight || !frame.buffer) {
        // The sum buffer is sized by the first frame; another size is not counted.
        qCWarning(lcWaveDesk, "photon counting: frame %dx%d skipped in a %dx%d run", int(frame.width),
                  int(frame.height), countWidth, countHeight);
        return true;
    }
    ++overlapFrames;
    Append(frame);
    if (overlapFrames >= settings->GetTargetFrameCount()) {
        FileSaveManager* files = FileSaveManager::GetInstance();
        // A name free of TIFF files also when TIFF is not a chosen format.
        const QString path =
            files->GetFileSavePath(true, QString(), QStringList{QStringLiteral(".tif")}) + ".tif";
        if (FormatBridge::SaveBufferToTiff(photonCounts.get(), countWidth, countHeight, path, 32)) {
            files->nameList.clear();
            files->nameList.append(path);
        } else {
            qCWarning(lcWaveDesk, "photon counts not written to %s", qUtf8Printable(path));
        }
        EndPhotonCounting();
    }
    return true;
}

void WaveDesk::EndPhotonCounting()
{
    SpectrumUIManager::GetInstance()->SetOverlapFlag(false);
    overlapFrames = 0;
    photonCounts.reset();
    countWidth = countHeight = 0;
}

void WaveDesk::Append(const HVCAM_FRAME& frame)
{
    const uint8_t* pixels = frame.buffer + frame.headerSize;
    const bool wide = frame.elementBytes != 1;
    const size_t rowBytes = size_t(frame.width) * (wide ? 2 : 1);
    const size_t step = frame.widthStep >= rowBytes ? frame.widthStep : rowBytes;
    uint32_t* sums = photonCounts.get();
    for (int y = 0; y < countHeight; ++y) {
        const uint8_t* row = pixels + size_t(y) * step;
        uint32_t* out = sums + size_t(y) * size_t(countWidth);
        for (int x = 0; x < countWidth; ++x) {
            const int value = wide ? reinterpret_cast<const uint16_t*>(row)[x] : row[x];
            const uint64_t sum = uint64_t(out[x]) + Grayscale2PhotonCount(value);
            out[x] = uint32_t(std::min<uint64_t>(sum, uint64_t(INT_MAX)));
        }
    }
}

uint32_t WaveDesk::Grayscale2PhotonCount(int value) const
{
    if (!(aduPerPhoton > 0.0) || value <= threshold)
        return 0;
    // Above the threshold but below the upper level: 1; from there one more
    // per aduPerPhoton.
    const double count = std::trunc(double(value - upperLevel) / aduPerPhoton + 2.0);
    if (count <= 0.0)
        return 0;
    return uint32_t(std::min(count, double(INT_MAX)));
}
