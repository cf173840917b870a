// The live histogram hand-over with the real acquisition thread: every frame
// delivers a histogram while the pane swaps the buffers on the GUI thread,
// and while the pane holds the record's mutex the acquisition thread skips
// the histogram but keeps delivering frames.
#include "camera/CameraLevelsChart.h"

#include "FileSaveManager.h"
#include "HistogramCalculateManager.h"
#include "HistogramDrawUI.h"
#include "LevelsChart.h"
#include "PaneFixture.h"
#include "PanelDeck.h"
#include "Soon.h"
#include "USBDeviceCore.h"

#include <QDeadlineTimer>
#include <QImage>

#include <atomic>
#include <memory>
#include <thread>

namespace {

class LiveHistogram : public ShownPaneFixture<Probe<USBDeviceCore>, CameraLevelsChart>
{
protected:
    LiveHistogram() : ShownPaneFixture("vantor8:128x96", &PanelDeck::GetCameraLevelsChart) {}
    void TearDown() override
    {
        ShownPaneFixture::TearDown();
        HistogramCalculateManager::GetInstance()->SetClock(nullptr);
        HistogramCalculateManager::GetInstance()->Release();
    }
};

TEST_F(LiveHistogram, PaneSwapsWhileTheAcquisitionThreadNeverWaits)
{
    HistogramCalculateManager* histogram = HistogramCalculateManager::GetInstance();
    // As the camera update thread does on opening; the preview thread waits
    // for the frames itself (not through the data callback).
    ASSERT_TRUE(histogram->Create());
    FileSaveManager::GetInstance()->SetKeepPreviewChecked(true);
    // Every frame is a second later: each one delivers a histogram.
    auto now = std::make_shared<std::atomic<qint64>>(0);
    histogram->SetClock([now] { return now->fetch_add(1000) + 1000; });
    // Shared with the acquisition thread's calls, which may outlive this body.
    struct Counts {
        std::atomic<int> produced{0}, frames{0}, shown{0};
    };
    auto counts = std::make_shared<Counts>();
    std::atomic<int>& produced = counts->produced;
    std::atomic<int>& frames = counts->frames;
    std::atomic<int>& shown = counts->shown;
    QObject::connect(histogram, &HistogramCalculateManager::SignalUpdateHistogram, pane.get(),
                     [counts](void*) { ++counts->produced; }, Qt::DirectConnection);
    QObject::connect(LiveView::GetInstance(), &LiveView::signalPreviewImage, pane.get(),
                     [counts](const QImage&) { ++counts->frames; }, Qt::DirectConnection);
    // Queued after the pane's own slot: counts the deliveries it handled.
    QObject::connect(histogram, &HistogramCalculateManager::SignalUpdateHistogram, pane.get(),
                     [counts](void*) { ++counts->shown; });
    pane->UpdatePanelDeck();
    ASSERT_TRUE(histogram->GetHistogramInfo()->statisticsOn);
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    ASSERT_SOON(shown >= 40, 60000) << produced << " produced, " << frames << " frames";
    EXPECT_FALSE(pane->Chart()->Plot()->ShownBins().empty());

    // The pane holds the mutex (a long swap): frames go on, histograms wait.
    QMutex* mutex = histogram->GetHistogramInfo()->mutex;
    ASSERT_TRUE(mutex);
    int producedWhileHeld = -1, framesWhileHeld = 0;
    std::thread holder([&] {
        QMutexLocker lock(mutex);
        const QDeadlineTimer deadline(20000);
        // A histogram copied just before the lock was taken is announced
        // after the unlock, before its frame's preview: counting starts with
        // the next preview.
        const int first = frames;
        while (frames == first && !deadline.hasExpired())
            std::this_thread::yield();
        const int p0 = produced, f0 = frames;
        while (frames < f0 + 5 && !deadline.hasExpired())
            std::this_thread::yield();
        producedWhileHeld = produced - p0;
        framesWhileHeld = frames - f0;
    });
    holder.join();
    EXPECT_GE(framesWhileHeld, 5);
    EXPECT_EQ(0, producedWhileHeld);
    const int before = shown;
    ASSERT_SOON(shown >= before + 5, 60000);
    EXPECT_TRUE(LiveView::GetInstance()->StopPreview());
}

// The camera thread closes and opens the camera (Release, Create) while
// deliveries are on their way to the pane: the record the pane reads keeps
// its buffers and its mutex.
TEST_F(LiveHistogram, ReopeningTheCameraKeepsTheBuffersThePaneReads)
{
    HistogramCalculateManager* histogram = HistogramCalculateManager::GetInstance();
    ASSERT_TRUE(histogram->Create());
    FileSaveManager::GetInstance()->SetKeepPreviewChecked(true);
    auto now = std::make_shared<std::atomic<qint64>>(0);
    histogram->SetClock([now] { return now->fetch_add(1000) + 1000; });
    auto shown = std::make_shared<std::atomic<int>>(0);
    QObject::connect(histogram, &HistogramCalculateManager::SignalUpdateHistogram, pane.get(),
                     [shown](void*) { ++*shown; });
    pane->UpdatePanelDeck();
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    ASSERT_SOON(*shown >= 3, 60000);

    HISTOGRAM_INFO* info = histogram->GetHistogramInfo();
    QMutex* const mutex = info->mutex;
    std::atomic<bool> done{false};
    std::thread camera([&] {
        for (int i = 0; i < 300; ++i) {
            histogram->Release();
            std::this_thread::yield();
            histogram->Create();
        }
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents();
    camera.join();
    EXPECT_EQ(mutex, info->mutex);
    const int before = *shown;
    ASSERT_SOON(*shown >= before + 3, 60000);
    EXPECT_FALSE(pane->Chart()->Plot()->ShownBins().empty());
    EXPECT_TRUE(LiveView::GetInstance()->StopPreview());
}

} // namespace
