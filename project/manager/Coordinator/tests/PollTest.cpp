#include <algorithm>
// The status poll and the mirror and rotate command on simulated cameras.
#include "CoordinatorFixture.h"

#include "CameraManager.h"
#include "DeviceProfile.h"

#include <QElapsedTimer>
#include <QScopeGuard>

namespace {

// Signals of the poll, received on the GUI thread.
struct PollRecorder
{
    explicit PollRecorder(CameraManager* poll)
    {
        QObject::connect(poll, &CameraManager::signalUpdateExposureTime, &context, [this] { events << "exposure"; });
        QObject::connect(poll, &CameraManager::signalUpdateGlobalGain, &context, [this] { events << "gain"; });
        QObject::connect(poll, &CameraManager::signalUpdateAEOnce, &context, [this] { events << "aeOnce"; });
        QObject::connect(poll, &CameraManager::signalUpdateWhiteBalance, &context, [this] { events << "wb"; });
        QObject::connect(poll, &CameraManager::signalUpdateAutoFocusStatus, &context,
                         [this](QString text) { events << "focusStatus:" + text; });
        QObject::connect(poll, &CameraManager::signalUpdateFocusPosition, &context,
                         [this](int value) { events << QString("focus:%1").arg(value); });
        QObject::connect(poll, &CameraManager::signalUpdateFrameCount, &context,
                         [this](int value) { events << QString("frames:%1").arg(value >= 0); });
        QObject::connect(poll, &CameraManager::signalUpdateRotateDegree, &context,
                         [this](int value) { events << QString("rotate:%1").arg(value); });
        QObject::connect(DeviceProfile::GetInstance(), &DeviceProfile::signalUpdateLevelsChart, &context,
                         [this] { events << "levels"; });
    }
    QObject context;
    QStringList events;
};

class PollTest : public CoordinatorTest
{
protected:
    explicit PollTest(const char* cameras = "orvek880:256x256") : CoordinatorTest(cameras) {}
    void SetUp() override
    {
        CoordinatorTest::SetUp();
        OpenInitially();
        ASSERT_TRUE(DeviceCore::GetInstance());
        poll = CameraManager::GetInstance();
        ASSERT_TRUE(poll->isRunning()) << "started at the end of every open";
        poll->Stop();
        recorder = std::make_unique<PollRecorder>(poll);
    }
    CameraManager* poll = nullptr;
    std::unique_ptr<PollRecorder> recorder;
};

TEST(FocusStatus, Texts)
{
    const QString texts[] = {"", "Focusing", "Focus completed", "Defocus", ""};
    for (int value = 0; value < 5; ++value)
        EXPECT_EQ(texts[value], CameraManager::FocusStatusText(value)) << value;
    EXPECT_EQ("", CameraManager::FocusStatusText(-1));
}

TEST_F(PollTest, ABitDepthChangeResetsTheLevelsAndAutomaticExposureIsFollowed)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    EXPECT_EQ(camera->GetBitOfDepth(), poll->GetLastBitDepth());
    poll->PollOnce();
    EXPECT_FALSE(recorder->events.contains("levels"));
    poll->SetLastBitDepth(1);
    poll->PollOnce();
    EXPECT_GE(recorder->events.count("levels"), 1);
    EXPECT_EQ(camera->GetBitOfDepth(), poll->GetLastBitDepth());

    recorder->events.clear();
    camera->SetAutoExposure(1);
    poll->PollOnce();
    EXPECT_TRUE(recorder->events.contains("exposure"));
    EXPECT_FALSE(recorder->events.contains("frames:1")) << "a USB camera has no GenICam frame count";

    // One-shot: pending until the camera switches automatic exposure off.
    camera->SetAutoExposure(2);
    coordinator->StartAEOnce();
    EXPECT_TRUE(poll->IsAEOncePending());
    poll->PollOnce();
    EXPECT_FALSE(recorder->events.contains("aeOnce"));
    EXPECT_TRUE(poll->IsAEOncePending());
    camera->SetAutoExposure(0);
    poll->PollOnce();
    EXPECT_EQ(1, recorder->events.count("aeOnce"));
    EXPECT_FALSE(poll->IsAEOncePending());
}

// A one-shot started just as the poll saw the one before settled (the
// exposure pane's box can start one while another is pending) was taken as
// reported with it: nothing followed it, and the pane stayed greyed.
TEST_F(PollTest, AOneShotStartedWhileThePollReportsTheOneBeforeStaysPending)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    camera->SetAutoExposure(2);
    coordinator->StartAEOnce();
    camera->SetAutoExposure(0);
    // The user starts the next one-shot while the poll reports the first.
    QObject user;
    QObject::connect(
        poll, &CameraManager::signalUpdateAEOnce, &user,
        [&] {
            camera->SetAutoExposure(2);
            coordinator->StartAEOnce();
        },
        Qt::DirectConnection);
    poll->PollOnce();
    QObject::disconnect(poll, &CameraManager::signalUpdateAEOnce, &user, nullptr);
    EXPECT_TRUE(poll->IsAEOncePending());
    poll->PollOnce();
    EXPECT_TRUE(poll->IsAEOncePending()) << "the second one-shot still runs";
    camera->SetAutoExposure(0);
    poll->PollOnce();
    EXPECT_FALSE(poll->IsAEOncePending());
    QCoreApplication::processEvents();
    EXPECT_EQ(2, recorder->events.count("aeOnce"));
}

// A one-shot started while the poll reads the camera for the one before
// (the camera has settled, the user starts the next): the reading is of
// the first only, so the poll answers only the requests it had counted
// before it read; the second stays pending and a later round reports it.
TEST_F(PollTest, AOneShotStartedWhileThePollReadsTheCameraStaysPendingAndTheNextPollReportsIt)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    camera->SetAutoExposure(2);
    coordinator->StartAEOnce();
    camera->SetAutoExposure(0);
    int started = 0;
    poll->SetOneShotReadHook([&] {
        if (started++ > 0)
            return;
        camera->SetAutoExposure(2);
        coordinator->StartAEOnce();
    });
    const auto unhook = qScopeGuard([this] { poll->SetOneShotReadHook(nullptr); });
    poll->PollOnce();
    ASSERT_EQ(1, started) << "the round read the camera for the first one-shot";
    QCoreApplication::processEvents();
    EXPECT_EQ(1, recorder->events.count("aeOnce")) << "the first one-shot is reported";
    EXPECT_TRUE(poll->IsAEOncePending()) << "the one started during the read is not";
    poll->PollOnce();
    EXPECT_TRUE(poll->IsAEOncePending()) << "the second one-shot still runs";
    camera->SetAutoExposure(0);
    poll->PollOnce();
    EXPECT_FALSE(poll->IsAEOncePending());
    QCoreApplication::processEvents();
    EXPECT_EQ(2, recorder->events.count("aeOnce"));
}

TEST_F(PollTest, StopEndsWithinOneRoundAndASecond)
{
    poll->Start();
    ASSERT_TRUE(poll->isRunning());
    QTest::qWait(20);
    QElapsedTimer timer;
    timer.start();
    poll->Stop();
    EXPECT_FALSE(poll->isRunning());
    EXPECT_LT(timer.elapsed(), 2500);
}

TEST_F(PollTest, MirrorsActOnTheAxesAsSeenAndRotateReportsItsDegree)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    const bool horizontal = camera->GetHorizontalMirror();
    const bool vertical = camera->GetVerticalMirror();
    poll->slotSetMirrorRotate(1);
    EXPECT_NE(horizontal, camera->GetHorizontalMirror());
    EXPECT_EQ(vertical, camera->GetVerticalMirror());
    poll->slotSetMirrorRotate(1);
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning()) << "the preview is restored";

    poll->slotSetMirrorRotate(0);
    ASSERT_TRUE(camera->IsRotate90Degree());
    EXPECT_EQ(QString("rotate:%1").arg(camera->GetRotateDegree()), recorder->events.value(0));
    // Turned by 90 degrees, type 1 toggles the vertical mirror (read back
    // from the camera) and type 2 the horizontal one.
    poll->slotSetMirrorRotate(1);
    EXPECT_EQ(horizontal, camera->GetHorizontalMirror());
    EXPECT_NE(vertical, camera->GetVerticalMirror());
    poll->slotSetMirrorRotate(2);
    EXPECT_NE(horizontal, camera->GetHorizontalMirror());
    EXPECT_TRUE(LiveView::GetInstance()->IsPreviewRunning());

    coordinator->CloseCameraList();
    poll->slotSetMirrorRotate(0); // no camera: nothing
    EXPECT_EQ(1, recorder->events.filter("rotate:").size());
}

class FocusPollTest : public PollTest
{
protected:
    FocusPollTest() : PollTest("vantoraf12:160x120") {}
};

TEST_F(FocusPollTest, FocusStatusAndPositionAreAnnounced)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    camera->SetCapaValue(33, 0);
    poll->PollOnce();
    EXPECT_TRUE(recorder->events.contains("focusStatus:")) << qPrintable(recorder->events.join("|"));
    EXPECT_TRUE(recorder->events.filter("focus:").isEmpty()) << "automatic focus off";
    camera->SetCapaValue(33, 1);
    recorder->events.clear();
    // The automatic focus keeps moving the lens: the announced position lies
    // between the positions read just before and just after the poll.
    const int before = int(camera->GetPropValue(24));
    poll->PollOnce();
    const int after = int(camera->GetPropValue(24));
    const QStringList focus = recorder->events.filter("focus:");
    ASSERT_EQ(1, focus.size()) << qPrintable(recorder->events.join("|"));
    bool isNumber = false;
    const int announced = focus.first().mid(6).toInt(&isNumber);
    ASSERT_TRUE(isNumber) << qPrintable(focus.first());
    EXPECT_GE(announced, std::min(before, after));
    EXPECT_LE(announced, std::max(before, after));
}

class GenICamPollTest : public PollTest
{
protected:
    GenICamPollTest() : PollTest("ze990gige:320x256") {}
};

TEST_F(GenICamPollTest, AGenICamCameraAnnouncesItsFrameCount)
{
    poll->PollOnce();
    EXPECT_TRUE(recorder->events.contains("frames:1")) << qPrintable(recorder->events.join("|"));
}

} // namespace
