// The live preview on the simulated cameras: lifecycle and restart marks,
// the idle and active turns, the hand-overs, the throttled display, the
// display shift rule, freezing, stopping while receivers are slow, and the
// background subtraction and image math the camera applies.
#include "LiveView.h"

#include "BinningManager.h"
#include "CameraLogManager.h"
#include "DeviceProfile.h"
#include "ExposureControlManager.h"
#include "FileSaveManager.h"
#include "FedFrameRate.h"
#include "FpsCalculateManager.h"
#include "FrameSaveManager.h"
#include "FormatBridge.h"
#include "ImageCalculateManager.h"
#include "ImageProcessManager.h"
#include "ResolutionManager.h"
#include "ShotStore.h"
#include "SpectrumUIManager.h"
#include "TriggerManager.h"
#include "WaveDesk.h"
#include "USBDeviceCore.h"
#include "HLCamSim.h"
#include "../../../model/DeviceCore/tests/SimSdkOf.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace {

class LiveCamera : public USBDeviceCore
{
public:
    explicit LiveCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
    // The registry's closed cameras, kept until their grace time is over.
    static size_t Retired() { return RetiredCameraCount(); }
    static int Grace() { return RetireGraceMs(); }
    static void SetGrace(int ms) { SetRetireGraceMs(ms); }
};

// What the simulated camera captures into: whether its capture runs, and the
// block attached to it.
int Capturing(DeviceCore* camera)
{
    int capturing = -1;
    EXPECT_EQ(HLCAM_OK, HLCAM_Sim_GetCaptureState(camera->GetCameraHandle(), &capturing, nullptr));
    return capturing;
}
unsigned char* Attached(DeviceCore* camera)
{
    unsigned char* attached = nullptr;
    EXPECT_EQ(HLCAM_OK, HLCAM_Sim_GetCaptureState(camera->GetCameraHandle(), nullptr, &attached));
    return attached;
}

// Records every hand-over; the capture copy and live processing take
// nothing (the loop keeps its buffer), as an idle pipeline does.
class RecordingPipeline : public LiveViewPipeline
{
public:
    unsigned char* ObtainingToSave(HVCAM_FRAME& frame, unsigned char* buffer, int) override
    {
        ++saves;
        rawSaves += frame.format == 16 ? 1 : 0;
        return buffer;
    }
    unsigned char* ObtainingToProcess(HVCAM_FRAME& frame, unsigned char* buffer, int size) override
    {
        ++processes;
        // Mean of the usual-format frame, for the background tests.
        if (frame.buffer && frame.channels == 1 && frame.headerSize + qint64(frame.imageSize) <= size) {
            const unsigned char* pixels = buffer + frame.headerSize;
            double sum = 0;
            const size_t n = size_t(frame.width) * frame.height;
            for (size_t i = 0; i < n; ++i)
                sum += frame.elementBytes == 1 ? pixels[i] : reinterpret_cast<const uint16_t*>(pixels)[i];
            lastMean = sum / double(n);
        }
        return nullptr;
    }
    void GetCallbackFrame() override { ++callbacks; }
    bool IsSaving() override { return saving; }
    void FrameSave(bool video, bool delayCapture) override
    {
        ++frameSaves;
        lastVideo = video;
        lastDelay = delayCapture;
        if (onStart)
            onStart();
    }
    void FrameSaveAsPrismDoc(bool on) override
    {
        spectrumSaves += on ? 1 : 0;
        if (onStart)
            onStart();
    }
    // What a capture start does besides (asks the user, say); GUI thread.
    std::function<void()> onStart;

    std::atomic<int> saves{0}, rawSaves{0}, processes{0}, callbacks{0}, frameSaves{0}, spectrumSaves{0};
    std::atomic<bool> saving{false}, lastVideo{false}, lastDelay{false};
    std::atomic<double> lastMean{0.0};
};

QStringList logLines;
std::mutex logMutex;
void CollectLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    std::lock_guard<std::mutex> lock(logMutex);
    logLines.append(text);
}

// Records a signal of the preview thread on this thread: the connection is
// queued, as a view's is (a QSignalSpy would record on the emitting thread).
template <typename... Args>
class QueuedRecorder : public QObject
{
public:
    template <typename Signal>
    QueuedRecorder(const LiveView* view, Signal signal)
    {
        connection = connect(view, signal, this, [this](Args... args) { calls.append(std::make_tuple(args...)); });
    }
    // The preview thread may still be posting: no more calls once the
    // connection is gone, and the undelivered ones go first.
    ~QueuedRecorder() override
    {
        disconnect(connection);
        QCoreApplication::removePostedEvents(this);
    }
    int count() const { return calls.size(); }
    QList<std::tuple<Args...>> calls;

private:
    QMetaObject::Connection connection;
};

class LiveViewTest : public ::testing::Test
{
protected:
    void Open(const char* cameras)
    {
        sdk = std::make_unique<SimSdkOf<LiveCamera>>(cameras);
        camera = sdk->Open(0);
        ASSERT_TRUE(camera);
        LiveCamera::MakeCurrent(camera.get());
        ShotStore::GetInstance()->RefreshOwnFrame();
        view = LiveView::GetInstance();
        view->SetPipeline(&pipeline);
        files = FileSaveManager::GetInstance();
        files->SetKeepPreviewChecked(true);
        files->SetSaveAdjustedImageChecked(false);
    }
    // The cameras opened as the program opens them: listed by the registry,
    // the first one current.
    void OpenList(const char* cameras)
    {
        qputenv("HLCAM_SIM_CAMERAS", cameras);
        DeviceCore::SetCameraType(HLCAM_TRANSPORT_ALL);
        listFolder = listDir.path().toLocal8Bit();
        listed = true;
        ASSERT_TRUE(DeviceCore::OpenCameraList(listFolder.data(), false));
        ShotStore::GetInstance()->RefreshOwnFrame();
        view = LiveView::GetInstance();
        ASSERT_TRUE(view->SetPipeline(&pipeline));
        files = FileSaveManager::GetInstance();
        files->SetKeepPreviewChecked(true);
        files->SetSaveAdjustedImageChecked(false);
    }
    void TearDown() override
    {
        if (view) {
            view->StopPreview();
            view->SetPipeline(nullptr);
        }
        qInstallMessageHandler(nullptr);
        camera.reset();
        LiveCamera::MakeCurrent(nullptr);
        sdk.reset();
        if (listed) {
            DeviceCore::CloseCameraList();
            qunsetenv("HLCAM_SIM_CAMERAS");
            listed = false;
        }
    }
    // Runs the event loop until `done` or the time limit.
    template <typename Done>
    static bool WaitFor(Done done, int ms = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < ms)
            QTest::qWait(10);
        return done();
    }

    std::unique_ptr<SimSdkOf<LiveCamera>> sdk;
    std::unique_ptr<LiveCamera> camera;
    QTemporaryDir listDir;
    QByteArray listFolder;
    bool listed = false;
    RecordingPipeline pipeline;
    LiveView* view = nullptr;
    FileSaveManager* files = nullptr;
};

} // namespace

TEST_F(LiveViewTest, StartAndStopKeepTheirMarksAndSettersRestartOnlyARunningPreview)
{
    Open("orvek880:256x128");
    qInstallMessageHandler(CollectLog);
    EXPECT_TRUE(view->StopPreview());
    EXPECT_FALSE(view->IsRestartMarked());
    {
        std::lock_guard<std::mutex> lock(logMutex);
        EXPECT_TRUE(logLines.contains("Preview thread has been stopped!"));
    }
    view->SetFreeze();
    EXPECT_FALSE(view->IsFrozen()) << "stopped: nothing to freeze";

    ASSERT_TRUE(view->StartPreview());
    EXPECT_TRUE(view->IsPreviewRunning());
    EXPECT_TRUE(view->StartPreview()) << "already running";
    ASSERT_TRUE(WaitFor([&] { return pipeline.processes > 2; }));

    // The current resolution: no stop, no restart (the image count of this
    // start keeps growing).
    ASSERT_TRUE(WaitFor([&] { return view->GetShownImageCount() > 0; }));
    const int shown = view->GetShownImageCount();
    view->SetResolution(ResolutionManager::GetInstance()->GetResolution());
    EXPECT_TRUE(view->IsPreviewRunning());
    EXPECT_FALSE(view->IsRestartMarked());
    ASSERT_TRUE(WaitFor([&] { return view->GetShownImageCount() > shown; }));

    // A setter on a running preview stops it and starts it again.
    view->SetShutter(0);
    EXPECT_TRUE(view->IsPreviewRunning());
    EXPECT_FALSE(view->IsRestartMarked());

    EXPECT_TRUE(view->StopPreview());
    EXPECT_FALSE(view->IsPreviewRunning());
    EXPECT_TRUE(view->IsRestartMarked());
    EXPECT_EQ(nullptr, view->GetFrameRecord().buffer) << "capture buffer released";
    // A setter on a stopped preview leaves it stopped and clears the mark.
    view->SetSquare(false);
    EXPECT_FALSE(view->IsPreviewRunning());
    EXPECT_FALSE(view->IsRestartMarked());
    view->RestorePreview();
    EXPECT_FALSE(view->IsPreviewRunning());

    // slotPreview(false) marks, slotPreview(true) restores.
    ASSERT_TRUE(view->StartPreview());
    view->slotPreview(false);
    EXPECT_FALSE(view->IsPreviewRunning());
    view->slotPreview(true);
    EXPECT_TRUE(view->IsPreviewRunning());
}

// A camera whose waits fail at once (unplugged, or a GigE Vision camera the
// transport has lost) until the program notices and stops the preview: the
// preview thread asks it again at a measured pace instead of spinning a
// processor for that time.
TEST_F(LiveViewTest, APreviewOfACameraWhoseWaitsFailAtOnceDoesNotSpin)
{
    Open("orvek880:256x128");
    const auto plugBack = qScopeGuard([] { HLCAM_Sim_SetCameras(nullptr); });
    ASSERT_TRUE(view->StartPreview());
    ASSERT_TRUE(WaitFor([&] { return pipeline.processes > 3; }));
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &unit));
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    QTest::qWait(50);
    const int waits = view->GetWaitCount();
    QTest::qWait(500);
    EXPECT_LT(view->GetWaitCount() - waits, 100) << "waits in half a second";
    EXPECT_TRUE(view->StopPreview());
}

// A camera opened (switched to, or found again) whose capture cannot start
// (here: unplugged since): the views drop the picture of the camera before
// instead of keeping it under the new camera's name, are not left waiting
// for a first image, and the camera log says that the capture did not start.
TEST_F(LiveViewTest, ACameraOpenedThatCannotStartLeavesNoPictureOfTheCameraBeforeAndSaysSo)
{
    Open("orvek880:256x128");
    const auto plugBack = qScopeGuard([] { HLCAM_Sim_SetCameras(nullptr); });
    QueuedRecorder<QImage> images(view, &LiveView::signalPreviewImage);
    QueuedRecorder<bool> updates(view, &LiveView::signalSetUpdatesEnabled);
    ASSERT_TRUE(view->StartPreview());
    ASSERT_TRUE(WaitFor([&] { return images.count() > 0; }));
    ASSERT_TRUE(view->StopPreview());
    QCoreApplication::processEvents();
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &unit));
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    images.calls.clear();
    updates.calls.clear();
    const QString said = "The camera could not start its capture: no live image.";
    auto saidTimes = [&] {
        int times = 0;
        for (const CameraLogManager::LogModel& entry : CameraLogManager::GetInstance()->GetLogMessages())
            times += entry.description == said ? 1 : 0;
        return times;
    };
    const int saidBefore = saidTimes();

    view->SetNewCamera(true);
    EXPECT_FALSE(view->StartPreview());
    QCoreApplication::processEvents();
    ASSERT_EQ(1, images.count());
    EXPECT_TRUE(std::get<0>(images.calls.first()).isNull()) << "the picture before is not dropped";
    EXPECT_TRUE(updates.calls.isEmpty() || std::get<0>(updates.calls.last())) << "the views wait for a first image";
    EXPECT_EQ(saidBefore + 1, saidTimes());
}

TEST_F(LiveViewTest, IdleTurnsNeverWaitAndOnlyTheCallbackFeedsCapture)
{
    Open("orvek880:256x128");
    files->SetKeepPreviewChecked(false);
    files->SetSaveAdjustedImageChecked(false);
    // The preview lives for the whole program and counts its waits since it
    // was made: this case counts from what earlier ones left.
    const int waitsBefore = view->GetWaitCount();
    ASSERT_TRUE(view->StartPreview());
    ASSERT_TRUE(WaitFor([&] { return pipeline.callbacks > 3; }));
    QTest::qWait(100);
    EXPECT_EQ(waitsBefore, view->GetWaitCount());
    EXPECT_EQ(0, pipeline.saves);
    EXPECT_EQ(0, pipeline.processes);
    view->StopPreview();

    // Keep-preview on, save-adjusted off, free binning 1 x 1: frames are
    // analysed and offered to live processing, never copied for capture.
    ASSERT_TRUE(BinningManager::GetInstance()->IsOriginBin());
    files->SetKeepPreviewChecked(true);
    ASSERT_TRUE(view->StartPreview());
    ASSERT_TRUE(WaitFor([&] { return pipeline.processes > 3; }));
    EXPECT_GT(view->GetWaitCount(), waitsBefore);
    EXPECT_EQ(0, pipeline.saves);
    view->StopPreview();

    // Save-adjusted on: the processed frame goes to capture on every turn.
    files->SetSaveAdjustedImageChecked(true);
    ASSERT_TRUE(view->StartPreview());
    ASSERT_TRUE(WaitFor([&] { return pipeline.saves > 3; }));
    EXPECT_EQ(0, pipeline.rawSaves);
    view->StopPreview();
}

TEST_F(LiveViewTest, TheDisplayIsThrottledAndFollowsTheFrameKind)
{
    struct Case
    {
        const char* cameras;
        QImage::Format format;
    } cases[] = {{"orvek880:320x200", QImage::Format_Grayscale8}, {"vantor8:320x200", QImage::Format_RGB888}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameras);
        Open(c.cameras);
        QueuedRecorder<QImage> images(view, &LiveView::signalPreviewImage);
        QueuedRecorder<bool> updates(view, &LiveView::signalSetUpdatesEnabled);
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(view->StartPreview());
        ASSERT_TRUE(WaitFor([&] { return images.count() >= 5; }));
        view->StopPreview();
        const qint64 elapsed = timer.elapsed();
        QTest::qWait(20);
        EXPECT_LE(images.count(), elapsed / 41 + 2) << "at most one image per 41 ms";
        const QImage image = std::get<0>(images.calls.first());
        EXPECT_EQ(c.format, image.format());
        EXPECT_EQ(QSize(320, 200), image.size());
        // Updates are switched off for the new size, on after the first image.
        ASSERT_GE(updates.count(), 1);
        EXPECT_TRUE(std::get<0>(updates.calls.last()));
        TearDown();
        view = nullptr;
    }
}

TEST_F(LiveViewTest, FrozenPreviewsKeepAnalysingAndHandingOverWithoutImages)
{
    Open("orvek880:256x128");
    ASSERT_TRUE(view->StartPreview());
    QSignalSpy frozenUi(view, &LiveView::signalUpdateFrozenUI);
    view->SetFreeze();
    EXPECT_TRUE(view->IsFrozen());
    ASSERT_EQ(1, frozenUi.count());
    QueuedRecorder<QImage> images(view, &LiveView::signalPreviewImage);
    const int before = pipeline.processes;
    ASSERT_TRUE(WaitFor([&] { return pipeline.processes > before + 5; }));
    QTest::qWait(20);
    EXPECT_EQ(0, images.count());
    view->SetFreeze();
    EXPECT_FALSE(view->IsFrozen());
    ASSERT_TRUE(WaitFor([&] { return images.count() > 0; }));
}

TEST_F(LiveViewTest, StoppingEndsWhileReceiversAreSlow)
{
    Open("orvek880:256x128");
    // A receiver on another thread that sleeps in its slot, and one on this
    // thread that is never served while the stop runs.
    QObject slowContext;
    std::atomic<int> slowCalls{0};
    QObject::connect(
        view, &LiveView::signalPreviewImage, &slowContext,
        [&](QImage) {
            ++slowCalls;
            QThread::msleep(300);
        },
        Qt::DirectConnection);
    int queuedCalls = 0;
    QObject::connect(view, &LiveView::signalPreviewImage, &slowContext, [&](QImage) { ++queuedCalls; });
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(view->StartPreview());
        ASSERT_TRUE(WaitFor([&] { return slowCalls > round; }));
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(view->StopPreview());
        EXPECT_LT(timer.elapsed(), 3000);
    }
    QObject::disconnect(view, nullptr, &slowContext, nullptr);
}

namespace {

// A target that keeps each live-processing hand-over for a while, as a
// busy one does (for as long as it is held), and notes when a call is
// under way.
class SlowPipeline : public RecordingPipeline
{
public:
    unsigned char* ObtainingToProcess(HVCAM_FRAME&, unsigned char*, int) override
    {
        inside = true;
        QThread::msleep(300);
        while (held)
            QThread::msleep(5);
        ++processes;
        inside = false;
        return nullptr;
    }
    std::atomic<bool> inside{false};
    std::atomic<bool> held{false};
};

} // namespace

// The owner of a target may destroy it once another has replaced it: the
// change waits for the hand-over under way, and the preview goes on with
// the new target.
TEST_F(LiveViewTest, ATargetReplacedWhileAFrameIsHandedOverIsOutOfUseOnceTheChangeReturns)
{
    Open("orvek880:256x128");
    auto slow = std::make_unique<SlowPipeline>();
    view->SetPipeline(slow.get());
    ASSERT_TRUE(view->StartPreview());
    ASSERT_TRUE(WaitFor([&] { return slow->inside.load(); }));
    EXPECT_TRUE(view->SetPipeline(&pipeline));
    EXPECT_FALSE(slow->inside);
    slow.reset();
    EXPECT_TRUE(view->IsPreviewRunning());
    EXPECT_FALSE(view->IsRestartMarked());
    const int before = pipeline.processes;
    ASSERT_TRUE(WaitFor([&] { return pipeline.processes > before + 2; }));
}

// A stop that gives up waiting for a thread stuck in a hand-over reports
// it and leaves the buffers; once the thread has ended, the next stop, or
// the next start before its own set-up, gives them back and ends the
// camera's capture (no data callbacks after the stop that follows).
TEST_F(LiveViewTest, AStopThatGaveUpWaitingLeavesTheReleaseToTheNextStopOrStart)
{
    Open("orvek880:256x128");
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "next: a start" : "next: a stop");
        SlowPipeline slow;
        slow.held = true;
        view->SetPipeline(&slow);
        ASSERT_TRUE(view->StartPreview());
        ASSERT_TRUE(WaitFor([&] { return slow.inside.load(); }));
        EXPECT_FALSE(view->StopPreview()) << "the thread is held beyond the wait";
        slow.held = false;
        ASSERT_TRUE(view->wait(30000));
        EXPECT_NE(nullptr, view->GetFrameRecord().buffer) << "kept while the thread ran";
        if (restart) {
            ASSERT_TRUE(view->StartPreview());
            const int before = slow.processes;
            EXPECT_TRUE(WaitFor([&] { return slow.processes > before + 2; }));
        }
        EXPECT_TRUE(view->StopPreview());
        EXPECT_EQ(nullptr, view->GetFrameRecord().buffer) << "capture buffer released";
        const int callbacks = slow.callbacks;
        QTest::qWait(300);
        EXPECT_EQ(callbacks, slow.callbacks) << "the camera still delivers data";
        view->SetPipeline(&pipeline);
    }
}

// The release a stop that gave up waiting left belongs to the camera it was
// left capturing on: a camera chosen meanwhile, and a second stop that also
// gives up, do not move it. A start is refused while the thread runs; the
// next start after it has ended stops the first camera and takes the capture
// buffer off it before the buffer is freed, and the second camera runs.
TEST_F(LiveViewTest, TheReleaseAStopLeftStopsTheCameraLeftCapturingNotTheOneChosenSince)
{
    OpenList("orvek880:256x128,orvek880:320x200");
    DeviceCore* first = DeviceCore::GetInstance(0);
    DeviceCore* second = DeviceCore::GetInstance(1);
    ASSERT_TRUE(first && second);
    for (const bool stopAgain : {false, true}) {
        SCOPED_TRACE(stopAgain ? "a second stop gave up as well" : "one stop gave up");
        DeviceCore::SetCurrentCamera(0);
        ShotStore::GetInstance()->RefreshOwnFrame();
        SlowPipeline slow;
        slow.held = true;
        ASSERT_TRUE(view->SetPipeline(&slow));
        ASSERT_TRUE(view->StartPreview());
        unsigned char* const kept = view->GetStartFrame().buffer;
        ASSERT_TRUE(WaitFor([&] { return slow.inside.load(); }));
        EXPECT_FALSE(view->StopPreview()) << "the thread is held beyond the wait";

        DeviceCore::SetCurrentCamera(1);
        ShotStore::GetInstance()->RefreshOwnFrame();
        EXPECT_FALSE(view->StartPreview()) << "the held thread still runs";
        if (stopAgain) {
            EXPECT_FALSE(view->StopPreview());
        }
        slow.held = false;
        ASSERT_TRUE(view->wait(30000));
        EXPECT_EQ(1, Capturing(first)) << "left capturing";
        EXPECT_EQ(kept, Attached(first));

        ASSERT_TRUE(view->StartPreview());
        EXPECT_EQ(0, Capturing(first)) << "the first camera still captures";
        EXPECT_EQ(nullptr, Attached(first)) << "the freed buffer is still attached to the first camera";
        EXPECT_EQ(1, Capturing(second));
        EXPECT_EQ(view->GetStartFrame().buffer, Attached(second));
        EXPECT_EQ(320, view->GetStartFrame().width);
        const int before = slow.processes;
        EXPECT_TRUE(WaitFor([&] { return slow.processes > before + 2; }));
        EXPECT_TRUE(view->StopPreview());
        EXPECT_EQ(0, Capturing(second));
        EXPECT_EQ(nullptr, Attached(second));
        ASSERT_TRUE(view->SetPipeline(&pipeline));
    }
}

// A camera closed while the release its stop left is pending has ended its
// capture with its handle, and its object is deleted by a close once its
// grace time is over: the release frees the buffer and leaves that camera
// alone (under AddressSanitizer a call on the deleted camera fails this
// test), and the camera opened since runs.
TEST_F(LiveViewTest, TheReleaseAStopLeftLeavesACameraClosedSinceAlone)
{
    OpenList("orvek880:256x128");
    SlowPipeline slow;
    slow.held = true;
    ASSERT_TRUE(view->SetPipeline(&slow));
    ASSERT_TRUE(view->StartPreview());
    ASSERT_TRUE(WaitFor([&] { return slow.inside.load(); }));
    EXPECT_FALSE(view->StopPreview()) << "the thread is held beyond the wait";
    DeviceCore::CloseCameraList();
    slow.held = false;
    ASSERT_TRUE(view->wait(30000));
    const int grace = LiveCamera::Grace();
    LiveCamera::SetGrace(0);
    DeviceCore::CloseCameraList();
    LiveCamera::SetGrace(grace);
    ASSERT_EQ(0u, LiveCamera::Retired()) << "the closed camera is deleted";

    ASSERT_TRUE(DeviceCore::OpenCameraList(listFolder.data(), false));
    ShotStore::GetInstance()->RefreshOwnFrame();
    DeviceCore* opened = DeviceCore::GetInstance();
    ASSERT_TRUE(opened);
    ASSERT_TRUE(view->StartPreview());
    EXPECT_EQ(1, Capturing(opened));
    EXPECT_EQ(view->GetStartFrame().buffer, Attached(opened));
    const int before = slow.processes;
    EXPECT_TRUE(WaitFor([&] { return slow.processes > before + 2; }));
    EXPECT_TRUE(view->StopPreview());
    ASSERT_TRUE(view->SetPipeline(&pipeline));
}

// A target change whose stop gives up waiting for the preview thread says
// so and leaves the old target in place, as it may still be in use; once
// the thread has ended, the change gives back what the stop left (the
// camera's capture, whose data callback uses the target, stopped) before it
// is made, and does not start the preview that stop ended.
TEST_F(LiveViewTest, ATargetChangeWhoseStopGaveUpWaitingKeepsTheOldTargetAndSaysSo)
{
    Open("orvek880:256x128");
    auto slow = std::make_unique<SlowPipeline>();
    slow->held = true;
    ASSERT_TRUE(view->SetPipeline(slow.get()));
    ASSERT_TRUE(view->StartPreview());
    ASSERT_TRUE(WaitFor([&] { return slow->inside.load(); }));
    EXPECT_FALSE(view->SetPipeline(&pipeline)) << "the thread is held beyond the wait";
    EXPECT_EQ(slow.get(), view->GetPipeline()) << "replaced while in use";
    EXPECT_FALSE(view->IsPreviewRunning());
    EXPECT_TRUE(view->IsRestartMarked()) << "as after a stop that gave up";

    slow->held = false;
    ASSERT_TRUE(view->wait(30000));
    EXPECT_EQ(1, Capturing(camera.get())) << "left capturing";
    EXPECT_TRUE(view->SetPipeline(&pipeline));
    EXPECT_EQ(&pipeline, view->GetPipeline());
    EXPECT_EQ(0, Capturing(camera.get())) << "the camera's data callback may still use the old target";
    EXPECT_EQ(nullptr, view->GetFrameRecord().buffer) << "capture buffer released";
    EXPECT_FALSE(view->IsPreviewRunning());
    EXPECT_TRUE(view->IsRestartMarked());
    slow.reset();
}

TEST_F(LiveViewTest, CaptureFromAStoppedPreviewStartsItAndEndsIt)
{
    Open("orvek880:256x128");
    view->FrameSave(true, false);
    EXPECT_TRUE(view->IsPreviewRunning());
    EXPECT_EQ(1, pipeline.frameSaves);
    EXPECT_TRUE(pipeline.lastVideo);
    pipeline.saving = true;
    view->FrameSave(true, false); // stops the running save: no new start
    EXPECT_EQ(2, pipeline.frameSaves);
    pipeline.saving = false;
    QSignalSpy told(DeviceProfile::GetInstance(), &DeviceProfile::signalPreviewStateChanged);
    view->RestoreStopPreview();
    EXPECT_FALSE(view->IsPreviewRunning()) << "it had been started for the save";
    EXPECT_EQ(1, told.size()) << "the stop is told as the start was (the live button reads it)";

    // Started by the user: the end of the save leaves it running.
    ASSERT_TRUE(view->StartPreview());
    view->SpectrunDataSave();
    EXPECT_EQ(1, pipeline.spectrumSaves);
    told.clear();
    view->RestoreStopPreview();
    EXPECT_TRUE(view->IsPreviewRunning());
    EXPECT_EQ(0, told.size());

    // The data callback reaches the pipeline.
    LiveView::OnCallbackBuffer(nullptr);
    EXPECT_GT(pipeline.callbacks, 0);
}

// A capture start may ask the user (the save dialog, a message box that it
// cannot start) in an event loop of its own. A worker that stops the preview
// meanwhile, as the camera update thread does for a camera that went, is
// not held up until the user answers: the window it greys for its run would
// hold the answer back for good.
TEST_F(LiveViewTest, AWorkersStopIsNotHeldUpByACaptureStartWaitingForTheUser)
{
    Open("orvek880:256x128");
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"capture", [this] { view->FrameSave(false, false); }},
        {"spectrum save", [this] { view->SpectrunDataSave(); }},
    };
    for (const auto& [name, start] : starts) {
        std::atomic<bool> stopped{false};
        bool stoppedWhileAsking = false;
        std::thread worker;
        pipeline.onStart = [&] {
            worker = std::thread([&] {
                view->StopPreview();
                stopped = true;
            });
            stoppedWhileAsking = QTest::qWaitFor([&] { return stopped.load(); }, 10000);
        };
        start();
        pipeline.onStart = nullptr;
        if (worker.joinable())
            worker.join();
        EXPECT_TRUE(stoppedWhileAsking) << name << ": the stop waited for the start's question";
        EXPECT_FALSE(view->IsPreviewRunning()) << name;
    }
}

// The live view stopped and started again (the file view looked at, a
// capture from a stopped live view): a stream of the same camera with the
// same exposure, frame rate, binning and region keeps the rate measured
// before it stopped until its own frames give one; with any of them changed,
// or on another camera of the same model and settings, it has none (0) and
// never the rate of the stream before.
TEST_F(LiveViewTest, AStreamStartedAgainAtThePaceBeforeKeepsItsRateAndOnlyThen)
{
    Open("orvek880:256x128,orvek880:256x128");
    std::unique_ptr<LiveCamera> other = sdk->Open(1);
    ASSERT_TRUE(other);
    FedFrameRate fed;
    FpsCalculateManager* fps = fed.fps;
    _tagHLCAM_ROI_ATTR full{};
    ASSERT_TRUE(camera->GetROI(&full));
    const double exposure = camera->GetExposureTime();
    const double frameRate = camera->GetFrameRate();
    const int binning = camera->GetBinning();
    const struct
    {
        const char* change;
        std::function<void()> apply, undo;
        float kept;
    } rows[] = {
        {"nothing", [] {}, [] {}, 25.0f},
        {"the exposure", [&] { camera->SetExposureTime(exposure + 1.0); }, [&] { camera->SetExposureTime(exposure); },
         0.0f},
        {"the frame rate", [&] { camera->SetFrameRate(20.0); }, [&] { camera->SetFrameRate(frameRate); }, 0.0f},
        {"the binning", [&] { camera->SetBinning(2); }, [&] { camera->SetBinning(binning); }, 0.0f},
        {"the region",
         [&] {
             _tagHLCAM_ROI_ATTR half{1, 0, 0, full.nWidth / 2, full.nHeight / 2};
             ASSERT_TRUE(camera->SetROI(half));
         },
         [&] { ASSERT_TRUE(camera->SetROI(full)); }, 0.0f},
        {"the camera", [&] { LiveCamera::MakeCurrent(other.get()); },
         [&] { LiveCamera::MakeCurrent(camera.get()); }, 0.0f},
    };
    qint64 now = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.change);
        ASSERT_TRUE(view->StartPreview());
        now = fed.Frames(now, now + 1100, 40); // 25 frames a second
        ASSERT_FLOAT_EQ(25.0f, fps->GetFps());
        ASSERT_TRUE(view->StopPreview());
        row.apply();
        QSignalSpy shown(fps, &FpsCalculateManager::signalUpdateFps);
        ASSERT_TRUE(view->StartPreview());
        EXPECT_EQ(row.kept, fps->GetFps());
        ASSERT_EQ(1, shown.count());
        EXPECT_EQ(row.kept, shown.at(0).at(0).toFloat()) << "the rate shown";
        ASSERT_TRUE(view->StopPreview());
        row.undo();
        now += 5000;
    }
}

// Live at 10 ms (about 100 frames a second), the camera's exposure goes to
// 100 ms while it streams: by the camera's own continuous automatic
// exposure (its longest exposure 100 ms), switched on before the start or
// while live, or by a write the rate is not told of (as a GenICam node's).
// 10 frames a second are measured there. The live view stops and starts
// again at 10 ms (a Record from the stopped live view): the new stream has
// no rate (0), and a capture to memory by time takes the ring of the rate
// the camera is expected to run at at 10 ms, not 23 frames of 10 a second
// (the video played ten times slow, the capture ended after 0.2 s). Either
// order of change and stop: stopped at 100 ms and 10 ms set after the stop,
// or back at 10 ms before the stop after the window closed at 100 ms (the
// camera itself, its longest exposure lowered, with automatic exposure left
// on; or automatic exposure switched off and 10 ms set while live).
TEST_F(LiveViewTest, AStreamStartedAgainKeepsNoRateMeasuredAtAnExposureTheCameraChangedWhileItRan)
{
    Open("orvek880:256x128");
    // A camera whose automatic exposure is continuous only (no one-shot).
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetCapaRange(camera->GetCameraHandle(), HLCAM_CAPA_AUTO_EXPOSURE, 0, 1));
    ExposureControlManager* exposure = ExposureControlManager::GetInstance();
    exposure->UpdateExposureControlRange();
    ASSERT_TRUE(exposure->IsSupportAutoAE());
    FedFrameRate fed;
    FpsCalculateManager* fps = fed.fps;
    FrameSaveManager* capture = FrameSaveManager::GetInstance();
    files->SetRamSaveChecked(true);
    files->SetTotalFrameChecked(false);
    files->SetTotalTime({0, 2, 0});
    files->SetPlayFpsChecked(false);
    camera->SetPropValue(HLCAM_PROP_TARGET, 240); // brighter than the scene at 100 ms
    const auto restore = qScopeGuard([&] {
        view->StopPreview();
        exposure->SetExposureMode(0);
        camera->SetPropValue(HLCAM_PROP_MAX_EXPOSURE_TIME, 1000);
    });
    const auto exposureIs = [&](double ms) { return WaitFor([&] { return camera->GetExposureTime() == ms; }); };
    const auto manualAt10 = [&] {
        exposure->SetExposureMode(0);
        exposure->SetExpTime(10.0);
    };
    enum Change { Write, AutomaticFromTheStart, AutomaticWhileLive };
    const struct
    {
        const char* change;
        Change by;
        std::function<void()> beforeStop, afterStop;
    } rows[] = {
        {"automatic exposure; switched off and 10 ms set after the stop", AutomaticFromTheStart, [] {}, manualAt10},
        {"automatic exposure, back at 10 ms by itself before the stop and left on", AutomaticFromTheStart,
         [&] {
             camera->SetPropValue(HLCAM_PROP_MAX_EXPOSURE_TIME, 10);
             ASSERT_TRUE(exposureIs(10.0)) << camera->GetExposureTime() << " ms";
         },
         [] {}},
        {"automatic exposure, back at 10 ms by itself before the stop and switched off after it",
         AutomaticFromTheStart,
         [&] {
             camera->SetPropValue(HLCAM_PROP_MAX_EXPOSURE_TIME, 10);
             ASSERT_TRUE(exposureIs(10.0)) << camera->GetExposureTime() << " ms";
         },
         [&] { exposure->SetExposureMode(0); }},
        {"automatic exposure switched on while live, off and 10 ms set before the stop", AutomaticWhileLive,
         manualAt10, [] {}},
        {"a write the rate is not told of; 10 ms set after the stop", Write, [] {},
         [&] { exposure->SetExpTime(10.0); }},
    };
    qint64 now = 0;
    const auto feed = [&](qint64 every) { now = fed.Frames(now, now + 2200, every); }; // two windows' frames
    for (const auto& row : rows) {
        SCOPED_TRACE(row.change);
        manualAt10();
        camera->SetPropValue(HLCAM_PROP_MAX_EXPOSURE_TIME, 100);
        ASSERT_EQ(10.0, camera->GetExposureTime());
        if (row.by == AutomaticFromTheStart)
            exposure->SetExposureMode(1);
        ASSERT_TRUE(view->StartPreview());
        feed(10);
        if (row.by == AutomaticWhileLive)
            exposure->SetExposureMode(1);
        if (row.by == Write)
            camera->SetExposureTime(100.0);
        else
            ASSERT_TRUE(exposureIs(100.0)) << camera->GetExposureTime() << " ms";
        feed(100);
        ASSERT_FLOAT_EQ(10.0f, fps->GetFps());
        row.beforeStop();
        ASSERT_TRUE(view->StopPreview());
        row.afterStop();
        ASSERT_EQ(10.0, camera->GetExposureTime());

        ASSERT_TRUE(view->StartPreview());
        EXPECT_EQ(0.0f, fps->GetFps()) << "the rate at 100 ms kept";
        const double expected = FpsCalculateManager::ExpectedFps(camera.get());
        ASSERT_GT(expected, 90.0) << "10 ms and a short readout";
        EXPECT_EQ(int((2.0 * expected + 1.0) * 1.1), capture->GetBufListSize());
        ASSERT_TRUE(view->StopPreview());
        now += 5000;
    }
    // Nothing changed while it ran: the rate is kept.
    manualAt10();
    ASSERT_TRUE(view->StartPreview());
    feed(10);
    ASSERT_TRUE(view->StopPreview());
    ASSERT_TRUE(view->StartPreview());
    EXPECT_FLOAT_EQ(100.0f, fps->GetFps());
}

// A software- or hardware-triggered stream: its frames come at the
// trigger's rate, which neither the frame-rate setting nor the rate measured
// before knows. Started again after the triggers came faster (5 a second,
// then 2), it keeps no rate of the stream before, and until its own frames
// give one the camera's rate is unknown (0), not what its settings let
// through (about 98 frames a second): a video plays at 25 frames a second,
// and a capture to memory counts its frames (a ring of the frame count, not
// of two seconds at a rate). Once the new triggers have come, their rate is
// the camera's.
TEST_F(LiveViewTest, ATriggeredStreamStartedAgainKeepsNoRateOfTheTriggersBefore)
{
    Open("orvek880:256x128");
    FedFrameRate fed;
    FpsCalculateManager* fps = fed.fps;
    FrameSaveManager* capture = FrameSaveManager::GetInstance();
    TriggerManager* trigger = TriggerManager::GetInstance();
    files->SetRamSaveChecked(true);
    files->SetTotalFrameChecked(false);
    files->SetTotalTime({0, 2, 0});
    files->SetTotalFrame(7, 0);
    files->SetPlayFpsChecked(false);
    const auto restore = qScopeGuard([&] {
        view->StopPreview();
        trigger->StoreTriggerMode(0);
    });
    ASSERT_GT(FpsCalculateManager::ExpectedFps(camera.get()), 90.0);
    qint64 now = 0;
    const auto feed = [&](qint64 every, qint64 span) { now = fed.Frames(now, now + span, every); };
    for (const int mode : {4, 1}) {
        SCOPED_TRACE(mode == 4 ? "software trigger" : "hardware trigger");
        trigger->StoreTriggerMode(mode);
        ASSERT_TRUE(view->StartPreview());
        feed(200, 1300); // 5 triggers a second
        ASSERT_FLOAT_EQ(5.0f, fps->GetFps());
        ASSERT_TRUE(view->StopPreview());
        now += 5000;

        QSignalSpy shown(fps, &FpsCalculateManager::signalUpdateFps);
        ASSERT_TRUE(view->StartPreview());
        EXPECT_EQ(0.0f, fps->GetFps()) << "the rate of the triggers before kept";
        ASSERT_EQ(1, shown.count());
        EXPECT_EQ(0.0f, shown.at(0).at(0).toFloat()) << "the rate shown";
        EXPECT_EQ(0.0, fps->GetCameraFps()) << "the settings' rate taken for the trigger's";
        EXPECT_EQ(25.0, capture->GetPlayFps());
        EXPECT_EQ(8, capture->GetBufListSize()) << "a ring sized by a rate, not by the frame count";
        feed(500, 600); // 2 triggers a second
        EXPECT_FLOAT_EQ(2.0f, float(fps->GetCameraFps()));
        ASSERT_TRUE(view->StopPreview());
        now += 5000;
    }
}

TEST_F(LiveViewTest, TheDisplayShiftFollowsTheBitDepth)
{
    struct Case
    {
        int depth, drawShift, shift;
    } cases[] = {{12, 0, 4}, {10, 0, 6}, {14, 0, 2}, {16, 1, 2}, {16, 3, 6}, {16, 0, 0}, {8, 2, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(c.shift, LiveView::DisplayShift(c.depth, c.drawShift)) << c.depth << " bits";

    // A 12-bit sample 0x0ABC shows as 0xAB shifted, and as 0x0A plainly.
    std::vector<unsigned char> block(1024 + 4, 0);
    HVCAM_FRAME frame{};
    frame.headerSize = 1024;
    frame.width = 2;
    frame.height = 1;
    frame.channels = 1;
    frame.elementBytes = 2;
    frame.widthStep = 4;
    frame.buffer = block.data();
    const uint16_t samples[] = {0x0ABC, 0x0FFF};
    std::memcpy(block.data() + 1024, samples, 4);
    unsigned char out[2];
    ASSERT_TRUE(FormatBridge::ConvertFrameToShift8BitBuf(frame, out, 4, 0, 1));
    EXPECT_EQ(0xAB, out[0]);
    EXPECT_EQ(0xFF, out[1]);
    ASSERT_TRUE(FormatBridge::ConvertFrameTo8BitBuf(frame, out));
    EXPECT_EQ(0x0A, out[0]);
    ASSERT_TRUE(FormatBridge::ConvertFrameToShift8BitBuf(frame, out, 4, 0, 1, 2.0));
    EXPECT_EQ(0xFF, out[0]) << "the multiplier saturates";
}

TEST_F(LiveViewTest, BackgroundSubtractionAndImageMathGoThroughTheCamera)
{
    Open("orvek880:256x128");
    ImageCalculateManager* calc = ImageCalculateManager::GetInstance();
    QTemporaryDir dir;
    const QString background = dir.filePath("background.tif");
    const QString reference = dir.filePath("reference.tif");

    // Stopped: nothing is applied.
    EXPECT_EQ(0, calc->SetBackgroundApply(true));
    EXPECT_FALSE(calc->GetBackgroundApply());
    EXPECT_FALSE(calc->GetReferenceApply());

    ASSERT_TRUE(view->StartPreview());
    ASSERT_TRUE(WaitFor([&] { return pipeline.lastMean > 0; }));
    const HVCAM_FRAME live = view->GetStartFrame();
    EXPECT_EQ(5, calc->SetBackgroundApply(false)) << "both off: the disabled record";
    calc->SetBackgroundPath(dir.filePath("none.tif"));
    EXPECT_EQ(2, calc->SetBackgroundApply(true));
    EXPECT_FALSE(calc->GetBackgroundApply());

    // Background and reference images of the frame's own sample size.
    const bool deep = live.elementBytes == 2;
    const int bits = deep ? 16 : 8;
    const double first = deep ? 300 : 30, secondValue = deep ? 200 : 20;
    const size_t count = size_t(live.width) * live.height;
    std::vector<uint16_t> flat16(count, uint16_t(first)), second16(count, uint16_t(secondValue));
    std::vector<uint8_t> flat8(count, uint8_t(first)), second8(count, uint8_t(secondValue));
    ASSERT_TRUE(FormatBridge::SaveBufferToTiff(deep ? (const void*)flat16.data() : flat8.data(), live.width,
                                               live.height, background, bits));
    ASSERT_TRUE(FormatBridge::SaveBufferToTiff(deep ? (const void*)second16.data() : second8.data(), live.width,
                                               live.height, reference, bits));
    // A reference that does not exist: 4, the background stays applied.
    calc->SetReferencePath(dir.filePath("none.tif"));
    calc->SetBackgroundPath(background);
    EXPECT_EQ(5, calc->SetBackgroundApply(true));
    EXPECT_EQ(4, calc->SetReferenceApply(true));
    EXPECT_TRUE(calc->GetBackgroundApply());
    EXPECT_FALSE(calc->GetReferenceApply());
    EXPECT_EQ(1u, calc->GetBackgroundRecord().bEnable);

    // Both readable: the camera subtracts their sum.
    calc->SetBackgroundApply(false);
    QTest::qWait(300);
    const double plain = pipeline.lastMean;
    ASSERT_GT(plain, 2 * (first + secondValue)) << "the scene must be brighter than the sum";
    calc->SetReferencePath(reference);
    calc->SetBackgroundApply(true);
    EXPECT_EQ(5, calc->SetReferenceApply(true));
    QTest::qWait(300);
    EXPECT_NEAR(plain - (first + secondValue), pipeline.lastMean, (first + secondValue) / 8);

    // A smaller frame after a new region: the subtraction is switched off.
    view->slotManualROI(0, 0, 128, 64, true);
    EXPECT_TRUE(view->IsPreviewRunning());
    EXPECT_EQ(128, view->GetStartFrame().width);
    EXPECT_FALSE(calc->GetBackgroundApply());
    EXPECT_FALSE(calc->GetReferenceApply());

    // Image math: the value is clamped before it reaches the camera.
    calc->SetMathValue(-5);
    EXPECT_EQ(0, calc->GetMathValue());
    calc->SetMathValue(70000);
    EXPECT_EQ(65535, calc->GetMathValue());
    calc->SetMathMode(1);
    calc->SetMathApply(true);
    EXPECT_EQ(1, calc->GetMathMode());
    EXPECT_TRUE(calc->GetMathApply());
    calc->SetDefault();
    EXPECT_FALSE(calc->GetMathApply());
}

TEST_F(LiveViewTest, SpectraAndRawHandOverRunOnTheRawFrame)
{
    Open("spectra2048:512x128");
    ResolutionManager::GetInstance()->Init();
    ASSERT_TRUE(ResolutionManager::GetInstance()->GetMaxFrameSize().isValid());
    SpectrumUIManager::GetInstance()->SetFVBOnFlag(1);
    // A receiver on this thread: the spectra arrive queued.
    QObject receiver;
    std::atomic<int> spectra{0};
    int lastValue = -1;
    QObject::connect(WaveDesk::GetInstance(), &WaveDesk::SignalUpdateFVB, &receiver, [&](void* buffers) {
        EXPECT_EQ(QThread::currentThread(), receiver.thread());
        auto* set = static_cast<SPECTRUM_CURVE_BUFFERS*>(buffers);
        QMutexLocker lock(&set->mutex);
        if (set->front)
            lastValue = set->front[10];
        ++spectra;
    });
    ASSERT_TRUE(view->StartPreview());
    ASSERT_TRUE(WaitFor([&] { return spectra >= 2; }));
    EXPECT_GT(lastValue, 0) << "a column sum of the spectrograph image";
    EXPECT_EQ(0, pipeline.saves) << "free binning 1 x 1, save-adjusted off";

    // Free binning 2 x 2 with save-adjusted off: the raw frame goes to capture.
    view->SetAnyBin(2, 2);
    EXPECT_TRUE(view->IsPreviewRunning());
    ASSERT_TRUE(WaitFor([&] { return pipeline.saves >= 3; }));
    EXPECT_EQ(pipeline.saves.load(), pipeline.rawSaves.load());
    view->SetAnyBin(1, 1);
    SpectrumUIManager::GetInstance()->SetFVBOnFlag(0);
    QObject::disconnect(WaveDesk::GetInstance(), nullptr, &receiver, nullptr);
}

TEST_F(LiveViewTest, TheDisplayMultiplierCountsFramesPerIntegration)
{
    // No camera: exposure reads 0 (taken as 1 ms) and no frame rate is
    // measured yet (taken as 1 frame per second, never a division by 0).
    ImageProcessManager* process = ImageProcessManager::GetInstance();
    // The frame processing is the process's: the cases after this one (a
    // capture integrating 40 ms would save frames by the dozen) find it as
    // a program start leaves it.
    struct Defaults
    {
        ImageProcessManager* process;
        ~Defaults() { process->SetDefault(); }
    } defaults{process};
    process->SetTimeIntegralChecked(false);
    process->SetImageIntegralNumber(5);
    EXPECT_EQ(5.0, LiveView::GetMulti());
    process->SetImageIntegralNumber(0);
    EXPECT_GE(LiveView::GetMulti(), 1.0);
    process->SetTimeIntegralChecked(true);
    process->SetIntegralTime(40);
    ASSERT_TRUE(process->IsTimeIntegral());
    EXPECT_EQ(40.0, LiveView::GetMulti()) << "40 ms of 1 ms exposures";
}

// The process ends while the preview runs on the program's own hand-over
// target (a program ended with its camera still live): every frame the
// preview thread hands over until the process is gone reaches a usable
// target. Run in a child process of its own, whose exit leaves the thread
// half a second among the objects destroyed by the end of the process.
TEST(LiveViewAtExit, FramesHandedOverWhileTheProcessEndsReachAUsableTarget)
{
    const char* marker = "VISTRAND_LIVE_EXIT_CHILD";
    if (qEnvironmentVariableIsEmpty(marker)) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(marker), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=LiveViewAtExit.FramesHandedOverWhileTheProcessEndsReachAUsableTarget")});
        ASSERT_TRUE(child.waitForFinished(120000));
        const std::string out = QString::fromLocal8Bit(child.readAll()).right(6000).toStdString();
        EXPECT_EQ(QProcess::NormalExit, child.exitStatus()) << out;
        EXPECT_EQ(0, child.exitCode()) << out;
        EXPECT_NE(std::string::npos, out.find("frames flow at the end")) << out;
        EXPECT_EQ(std::string::npos, out.find("runtime error")) << out;
        EXPECT_EQ(std::string::npos, out.find("Sanitizer")) << out;
        return;
    }
    // The child. End handlers run in the reverse order of their
    // registration: this one runs after the static objects made from here
    // on are destroyed, while the preview thread keeps handing frames over,
    // and then ends the process.
    std::atexit([] {
        QThread::msleep(500);
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(0);
    });
    SimSdkOf<LiveCamera> sdk("orvek880:256x128");
    std::unique_ptr<LiveCamera> camera = sdk.Open(0);
    ASSERT_TRUE(camera);
    LiveCamera::MakeCurrent(camera.get());
    ShotStore::GetInstance()->RefreshOwnFrame();
    FileSaveManager::GetInstance()->SetKeepPreviewChecked(true);
    FileSaveManager::GetInstance()->SetSaveAdjustedImageChecked(false);
    LiveView* view = LiveView::GetInstance();
    view->SetPipeline(nullptr);
    ASSERT_TRUE(view->StartPreview());
    const int waits = view->GetWaitCount();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->GetWaitCount() > waits + 5; }, 30000));
    std::printf("frames flow at the end\n");
    std::fflush(stdout);
    std::exit(0);
}
