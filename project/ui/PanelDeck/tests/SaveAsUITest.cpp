// The save-target part of the acquisition pane on the simulated mono camera
// (which reports its acquisition buffer): the acquire buffer applied by the
// worker (once per released drag, automatically from the measured frame
// rate, the last of quick applies, brought back within the limit), the main
// window disabled and the preview stopped while the worker runs, the write
// buffer and the RAM / disk choice with the video part's auto stop, and the
// colours of the status bars.
#include "AcquireUIFixture.h"
#include "FpsCalculateManager.h"
#include "HLCamSim.h"
#include "Orvek880DeviceCore.h"
#include "SettingsHub.h"
#include "TriggerManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <atomic>
#include <vector>

namespace {

class SaveAsPaneTest : public AcquireUIFixture<Probe<Orvek880DeviceCore>>
{
protected:
    SaveAsPaneTest() : AcquireUIFixture("orvek880:256x256") {}

    void SetUp() override
    {
        AcquireUIFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The hub's switch of the main window, as the main window receives it (queued).
        QObject::connect(SettingsHub::GetInstance(), &SettingsHub::signalSetMainWindowEnabled, &receiver,
                         [this](bool enabled) { windowEnabled.push_back(enabled); }, Qt::QueuedConnection);
    }
    void TearDown() override
    {
        EXPECT_SOON(!SaveAs()->GetBufferWorker().isRunning(), 30000);
        FpsCalculateManager::GetInstance()->SetFixedTime(-1);
        AcquireUIFixture::TearDown();
    }

    template <typename T>
    T* Part(const char* name) const
    {
        return Child<T>(SaveAs(), name);
    }
    QSlider* AcquireSlider() const { return Part<QSlider>("horizontalSliderAcquireBuffer"); }
    QSlider* WriteSlider() const { return Part<QSlider>("horizontalSliderWriteBuffer"); }
    QComboBox* BufferType() const { return Part<QComboBox>("comboBoxRAMBufferSetType"); }
    QString AcquireText() const { return Part<QLabel>("labelAcquireBufferCapacity")->text(); }
    // The worker has ended and the pane shows what it applied.
    bool Applied(int frames) const
    {
        const RAMBufferSetManager& worker = SaveAs()->GetBufferWorker();
        return !worker.isRunning() && worker.GetAppliedFrames() == frames &&
               TriggerManager::GetInstance()->GetAcquireBufferFrames() == frames;
    }
    // The camera's own trigger record.
    int CameraBufferFrames() const
    {
        HLCAM_TRIGGER_ATTR trigger{};
        EXPECT_EQ(HLCAM_OK, HLCAM_Cap_GetTrigger(Handle(), &trigger));
        return trigger.nBufferFrames;
    }
    static QString Capacity(int frames, int megabytes)
    {
        return QString("%1 fr. / %2 MB").arg(frames).arg(megabytes);
    }
    // The frame-rate meter closes a window of `frames` frames over `elapsedMs`.
    static void MeasureFps(int frames, int elapsedMs)
    {
        static qint64 base = 1000000;
        FpsCalculateManager* fps = FpsCalculateManager::GetInstance();
        base += 100000; // far from any earlier window: the next frame closes it and starts anew
        fps->SetFixedTime(base);
        fps->UpdateFps();
        for (int i = 1; i < frames; ++i) {
            fps->SetFixedTime(base + i * 1000 / frames);
            fps->UpdateFps();
        }
        fps->SetFixedTime(base + elapsedMs);
        fps->UpdateFps();
    }

    QObject receiver;
    std::vector<bool> windowEnabled;
};

TEST_F(SaveAsPaneTest, DraggingTheAcquireSliderShowsTheCapacityAndAppliesOnceOnRelease)
{
    const int megabytes = Files()->GetAcquireBufferCapacity();
    EXPECT_EQ(60, megabytes);
    EXPECT_EQ(4, AcquireSlider()->minimum());
    EXPECT_EQ(ShotStore::GetInstance()->GetMaxAcquireBufferFrames(), AcquireSlider()->maximum());
    EXPECT_FALSE(AcquireSlider()->hasTracking());
    MeasureFps(2, 1300); // 1.5 frames per second: 2 frames
    BufferType()->setCurrentIndex(0); // "Auto" first, so that the drag must turn it back
    ASSERT_SOON(Applied(2) && windowEnabled.size() == 2, 30000);
    windowEnabled.clear();
    const long writes = HLCAM_Sim_GetCallCount("HLCAM_Cap_SetTrigger");

    AcquireSlider()->setSliderDown(true);
    for (int position : {20, 35, 50}) {
        AcquireSlider()->setSliderPosition(position);
        EXPECT_EQ(Capacity(position, megabytes), AcquireText());
    }
    QApplication::processEvents();
    EXPECT_FALSE(SaveAs()->GetBufferWorker().isRunning()) << "nothing is applied while dragging";
    EXPECT_EQ(writes, HLCAM_Sim_GetCallCount("HLCAM_Cap_SetTrigger"));
    AcquireSlider()->setSliderDown(false);
    ASSERT_SOON(Applied(50) && windowEnabled.size() == 2, 30000);
    EXPECT_EQ(50, CameraBufferFrames());
    EXPECT_EQ(writes + 1, HLCAM_Sim_GetCallCount("HLCAM_Cap_SetTrigger")) << "applied once";
    EXPECT_EQ((std::vector<bool>{false, true}), windowEnabled);
    EXPECT_EQ("Manual", BufferType()->currentText());
    EXPECT_EQ(50, AcquireSlider()->value());
    EXPECT_EQ(Capacity(50, megabytes), AcquireText());
}

TEST_F(SaveAsPaneTest, AutoAppliesAboutOneSecondOfFramesAndHalfTheWriteLimit)
{
    MeasureFps(25, 1012); // 24.7 frames per second
    ASSERT_NEAR(24.7, FpsCalculateManager::GetInstance()->GetFps(), 0.01);
    BufferType()->setCurrentIndex(0);
    ASSERT_SOON(Applied(24), 30000);
    EXPECT_EQ(24, CameraBufferFrames());
    EXPECT_EQ(WriteSlider()->maximum() / 2, ShotStore::GetInstance()->GetWriteBufferFrames());
    EXPECT_EQ(WriteSlider()->maximum() / 2, Files()->GetWriteBufferFrames());
    EXPECT_SOON(AcquireSlider()->value() == 24, 5000);
    EXPECT_EQ(WriteSlider()->maximum() / 2, WriteSlider()->value());
    EXPECT_EQ("Auto", BufferType()->currentText());
    EXPECT_EQ(Capacity(WriteSlider()->maximum() / 2, Files()->GetWriteBufferCapacity()),
              Part<QLabel>("labelWriteBufferCapacity")->text());

    // Below 2 frames per second: 2 frames; the slider shows its minimum.
    AcquireSlider()->setValue(30);
    ASSERT_SOON(Applied(30), 30000);
    MeasureFps(2, 1300); // 1.5 frames per second
    BufferType()->setCurrentIndex(0);
    ASSERT_SOON(Applied(2), 30000);
    EXPECT_EQ(2, CameraBufferFrames());
    EXPECT_SOON(AcquireSlider()->value() == 4, 5000);
    EXPECT_EQ(Capacity(4, Files()->GetAcquireBufferCapacity()), AcquireText());

    // A manual write size turns the choice back to "Manual".
    BufferType()->setCurrentIndex(0);
    ASSERT_SOON(Applied(2), 30000);
    WriteSlider()->setValue(7);
    EXPECT_EQ(7, ShotStore::GetInstance()->GetWriteBufferFrames());
    EXPECT_EQ("Manual", BufferType()->currentText());

    // A stream not measured yet (the live view just started, a new frame
    // rate): the rate the camera is set to, 8 frames a second, as a capture
    // takes it (it took 2 frames, as if the camera had no rate).
    const double frameRate = camera->GetFrameRate();
    const auto restore = qScopeGuard([&] {
        camera->SetFrameRate(frameRate);
        FpsCalculateManager::GetInstance()->StartNewStream();
    });
    camera->SetFrameRate(8.0);
    FpsCalculateManager::GetInstance()->StartNewStream(StreamPace::Of(camera.get()));
    ASSERT_EQ(0.0f, FpsCalculateManager::GetInstance()->GetFps());
    BufferType()->setCurrentIndex(0);
    ASSERT_SOON(Applied(8), 30000);
    EXPECT_EQ(8, CameraBufferFrames());
}

TEST_F(SaveAsPaneTest, TheWorkerStopsThePreviewWithTheWindowDisabledAndRestartsIt)
{
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    ASSERT_SOON(LiveView::GetInstance()->GetWaitCount() > 0, 10000);
    windowEnabled.clear();
    const long stops = HLCAM_Sim_GetCallCount("HLCAM_Cap_Stop");
    // Seen on the worker's thread when it switches the window back on.
    std::atomic<int> previewRunningAtEnd{-1};
    QObject::connect(SettingsHub::GetInstance(), &SettingsHub::signalSetMainWindowEnabled, &receiver,
                     [&previewRunningAtEnd](bool enabled) {
                         if (enabled)
                             previewRunningAtEnd = LiveView::GetInstance()->IsPreviewRunning() ? 1 : 0;
                     },
                     Qt::DirectConnection);
    AcquireSlider()->setValue(12);
    ASSERT_SOON(Applied(12) && windowEnabled.size() == 2, 30000);
    EXPECT_EQ((std::vector<bool>{false, true}), windowEnabled);
    EXPECT_GT(HLCAM_Sim_GetCallCount("HLCAM_Cap_Stop"), stops) << "the preview was stopped";
    EXPECT_EQ(1, previewRunningAtEnd.load());
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning());
    EXPECT_EQ(12, CameraBufferFrames());
}

TEST_F(SaveAsPaneTest, TheCameraKeepsTheLastOfQuickApplies)
{
    for (int round = 0; round < 4; ++round) {
        AcquireSlider()->setValue(10 + round);
        if (round % 2)
            QApplication::processEvents();
        AcquireSlider()->setValue(40 + round);
        ASSERT_SOON(Applied(40 + round), 30000) << round;
        EXPECT_EQ(40 + round, CameraBufferFrames());
        EXPECT_SOON(AcquireSlider()->value() == 40 + round, 5000);
    }

    // A count given after the worker's last look at it (here: while the
    // worker switches the window back on) is applied by one more run.
    // The call made on the GUI thread captures nothing: Qt frees the call's
    // storage on the worker after a wait the thread checker cannot see.
    // The flag is static too: the worker may look at it once more after the
    // case has ended.
    static SaveAsUI* part = nullptr;
    part = SaveAs();
    static std::atomic<bool> given;
    given = false;
    QObject::connect(SettingsHub::GetInstance(), &SettingsHub::signalSetMainWindowEnabled, &receiver,
                     [](bool enabled) {
                         if (!enabled || given)
                             return;
                         given = true;
                         QMetaObject::invokeMethod(
                             part, [] { Child<QSlider>(part, "horizontalSliderAcquireBuffer")->setValue(77); },
                             Qt::BlockingQueuedConnection);
                     },
                     Qt::DirectConnection);
    AcquireSlider()->setValue(66);
    ASSERT_SOON(given && Applied(77), 30000);
    EXPECT_EQ(77, CameraBufferFrames());
    EXPECT_SOON(AcquireSlider()->value() == 77, 5000);
}

TEST_F(SaveAsPaneTest, ACameraBufferAboveTheLimitIsBroughtBackByTheStatusUpdate)
{
    EXPECT_TRUE(Part<QProgressBar>("progressBarAcquireBufferStatus")->isVisibleTo(SaveAs()));
    EXPECT_TRUE(Part<QLabel>("labelAcquireBufferStatus")->isVisibleTo(SaveAs()));
    const int limit = AcquireSlider()->maximum();
    ASSERT_LT(limit, ShotStore::kMaxAcquireBufferFrames);
    HLCAM_TRIGGER_ATTR trigger{};
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_GetTrigger(Handle(), &trigger));
    trigger.nBufferFrames = limit + 20;
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_SetTrigger(Handle(), &trigger));
    SaveAs()->slotUpdateRAMBufFrames();
    ASSERT_SOON(Applied(limit), 30000);
    EXPECT_EQ(limit, CameraBufferFrames());
    // The refresh after the worker's run shows the camera's new size.
    auto* bar = Part<QProgressBar>("progressBarAcquireBufferStatus");
    EXPECT_SOON(bar->maximum() == limit, 5000);
    SaveAs()->slotUpdateRAMBufFrames();
    EXPECT_TRUE(bar->text().endsWith(QString(" / %1").arg(limit))) << bar->text().toStdString();
}

TEST_F(SaveAsPaneTest, ToRamDisablesTheWriteBufferAndForcesAutoStopInTheVideoPart)
{
    Child<QRadioButton>(SaveAs(), "radioButtonDisk")->click();
    Files()->SetAutoStopChecked(false);
    pane->UpdatePanelDeck();
    auto* autoStop = Child<QCheckBox>(Video(), "checkBoxAutoStop");
    ASSERT_FALSE(autoStop->isChecked());
    EXPECT_TRUE(Part<QWidget>("widgetDiskRAMBuffer")->isEnabled());

    QTest::mouseClick(Part<QRadioButton>("radioButtonRAM"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(Files()->IsRamSave());
    EXPECT_FALSE(Part<QWidget>("widgetDiskRAMBuffer")->isEnabled());
    EXPECT_TRUE(autoStop->isChecked());
    EXPECT_TRUE(Files()->IsAutoStop());

    // Frames per stack only for raw sequences and TIFF.
    EXPECT_TRUE(Part<QSpinBox>("spinBoxFramesPerStack")->isEnabled());
    Files()->SetPngFormatChecked(true);
    Files()->SetTifFormatChecked(false);
    Files()->SetHvrFormatChecked(false);
    pane->UpdatePanelDeck();
    EXPECT_FALSE(Part<QSpinBox>("spinBoxFramesPerStack")->isEnabled());
    Files()->SetTifFormatChecked(true);
    pane->UpdatePanelDeck();
    Part<QSpinBox>("spinBoxFramesPerStack")->setValue(5);
    EXPECT_EQ(5, Files()->GetFramesPerStack());
}

TEST(SaveAsStatusBar, NinetyPercentOrAnEmptyRangeIsRed)
{
    struct Row {
        int value;
        int maximum;
        bool red;
    } rows[] = {{9, 10, true}, {8, 10, false}, {0, 0, true}, {10, 10, true}, {0, 10, false}};
    for (const Row& row : rows) {
        QProgressBar bar;
        bar.setRange(0, row.maximum);
        bar.setValue(row.value);
        SaveAsUI::UpdateStatusBarColor(&bar, 0.9);
        EXPECT_EQ(row.red, bar.styleSheet().contains("background-color:red"))
            << row.value << "/" << row.maximum << ": " << bar.styleSheet().toStdString();
        EXPECT_EQ(!row.red, bar.styleSheet().contains("qlineargradient")) << row.value << "/" << row.maximum;
    }
}

} // namespace
