// Shared pieces of the 2D curve frame tests: a current frame record of a
// chosen size, hand-made hand-over records and spectra.
#pragma once

#include "spectrum/Spectrum2DDrawFrameBase.h"

#include "HvImage.h"
#include "LiveView.h"
#include "ShotStore.h"
#include "SpectrumCurveBuffers.h"
#include "SpectrumUIManager.h"

#include <QApplication>
#include <qcustomplot.h>
#include <QMutexLocker>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// A spectrum record with arrays of its own, filled and published the way
// the spectrum manager does it.
class HandMadeSpectrum
{
public:
    HandMadeSpectrum(int width, int rows) { Allocate(width, rows); }
    ~HandMadeSpectrum() { Free(); }

    // Re-allocates under the mutex (a new frame size).
    void Allocate(int width, int rows)
    {
        QMutexLocker lock(&set.mutex);
        FreeArrays();
        const size_t n = size_t(width) * size_t(rows);
        set.back = new int[n]();
        set.front = new int[n]();
        set.spare = new int[n]();
        set.width = width;
        set.rows = rows;
        ++set.generation;
        set.takenSequence = set.sequence;
    }
    // Frees under the mutex (the preview stopped).
    void Free()
    {
        QMutexLocker lock(&set.mutex);
        FreeArrays();
        ++set.generation;
        set.takenSequence = set.sequence;
    }
    // Writes `values` (rows x width) into the back buffer and publishes it
    // as made from a frame `count` pixels wide (default: the stride).
    void Publish(const std::vector<int>& values, int count = -1)
    {
        std::copy(values.begin(), values.begin() + std::min(values.size(), size_t(set.width) * set.rows), set.back);
        QMutexLocker lock(&set.mutex);
        set.count = count < 0 ? set.width : count;
        std::swap(set.back, set.front);
        ++set.sequence;
    }

    SPECTRUM_CURVE_BUFFERS set;

private:
    void FreeArrays()
    {
        delete[] set.back;
        delete[] set.front;
        delete[] set.spare;
        set.back = set.front = set.spare = nullptr;
        set.width = set.rows = 0;
    }
};

// Two Gaussian peaks (at 300, height 3000, and at 700, height 2000) on a
// base of 100 with a deterministic noise of a few counts.
inline std::vector<int> TwoPeaks(int width)
{
    std::vector<int> values(size_t(width), 0);
    unsigned state = 12345;
    for (int x = 0; x < width; ++x) {
        state = state * 1103515245u + 12345u;
        const int noise = int((state >> 16) % 7) - 3;
        const double a = 3000.0 * std::exp(-std::pow((x - 300) / 12.0, 2));
        const double b = 2000.0 * std::exp(-std::pow((x - 700) / 15.0, 2));
        values[size_t(x)] = 100 + int(a + b) + noise;
    }
    return values;
}

class SpectrumFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The acquisition loop registers its own frame record when it is
        // made; the tests' record must come after it.
        LiveView::GetInstance();
        SetFrameSize(1024, 256);
        settings = SpectrumUIManager::GetInstance();
        settings->SetDirectionHorizontal();
        settings->SetZoomAutoFlag(false);
        settings->SetPeakNumber(2);
        settings->SetDisplayMode2DPeak();
        frame = std::make_unique<Spectrum2DDrawFrameBase>();
        frame->resize(900, 500);
        frame->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        frame.reset();
        ShotStore::GetInstance()->RegisterFrame(nullptr);
    }
    void SetFrameSize(int width, int height)
    {
        record.width = uint16_t(width);
        record.height = uint16_t(height);
        ShotStore::GetInstance()->RegisterFrame(&record);
    }
    // The values graph 0 shows.
    std::vector<double> Shown() const
    {
        std::vector<double> values;
        auto data = frame->GetPlot()->graph(0)->data();
        for (auto it = data->constBegin(); it != data->constEnd(); ++it)
            values.push_back(it->value);
        return values;
    }

    HVCAM_FRAME record{};
    SpectrumUIManager* settings = nullptr;
    std::unique_ptr<Spectrum2DDrawFrameBase> frame;
};
