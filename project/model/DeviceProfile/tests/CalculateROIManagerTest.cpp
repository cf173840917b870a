// Regions of the automatic functions: defaults, camera writes, persistence,
// the focus restart, the overlays and the hub's re-synchronisation.
#include "ProfileFixture.h"

#include "ZoneShapes.h"

#include <QGraphicsScene>
#include <QSignalSpy>

#include <memory>

namespace {

// Works on two simulated cameras: the fixture's camera is the colour one with automatic focus, and
// the hub test opens the second, a mono one. The regions are singletons, so SetUp resets the three
// used most; a test that checks the black balance region has to uncheck it itself.
class CalculateROIManagerTest : public ProfileTest
{
protected:
    CalculateROIManagerTest() : ProfileTest("vantoraf12,orvek880:256x256") {}
    void SetUp() override
    {
        ProfileTest::SetUp();
        for (CalculateROIManager* region : {exposure, whiteBalance, focus})
            region->SetDefault();
    }
    CalculateROIManager* exposure = CalculateROIManager::GetExposureTimeROI();
    CalculateROIManager* whiteBalance = CalculateROIManager::GetWhiteBalanceROI();
    CalculateROIManager* focus = CalculateROIManager::GetFocusROI();
};

TEST_F(CalculateROIManagerTest, NewRegionIs150SquareAtTheOriginAndUnchecked)
{
    EXPECT_EQ(QRect(0, 0, 150, 150), exposure->GetROI());
    EXPECT_FALSE(exposure->IsROIChecked());
    EXPECT_EQ(4, exposure->GetType());
    // The file already holds the values because SetDefault in SetUp saves them. The group name
    // ends in the region's type, 4 here, which keeps the regions apart in one file.
    EXPECT_EQ(0, IniValue("CalculateROIManager4/roi.bEnable").toInt());
    EXPECT_EQ(150, IniValue("CalculateROIManager4/roi.nWidth").toInt());
    EXPECT_EQ(CalculateROIManager::GetExposureTimeROI(), exposure);
}

TEST_F(CalculateROIManagerTest, SettingARegionSwitchesItOnWritesTheCameraAndSaves)
{
    exposure->SetROI(QRect(10, 20, 300, 200));
    EXPECT_TRUE(exposure->IsROIChecked());
    HLCAM_CALC_ROI_ATTR onCamera{};
    // The type is an input: it selects which region's record the camera returns.
    onCamera.nType = 4;
    ASSERT_TRUE(camera->GetCalcROI(&onCamera));
    EXPECT_EQ(1, onCamera.bEnable);
    EXPECT_EQ(10, onCamera.nHOffset);
    EXPECT_EQ(300, onCamera.nWidth);
    EXPECT_EQ(1, IniValue("CalculateROIManager4/roi.bEnable").toInt());
    EXPECT_EQ(20, IniValue("CalculateROIManager4/roi.nVOffset").toInt());

    // SetDefault overwrites the saved region, so the load that follows returns the defaults and
    // not (10, 20, 300, 200).
    exposure->SetDefault();
    exposure->LoadConfig(iniPath);
    EXPECT_EQ(QRect(0, 0, 150, 150), exposure->GetROI());
    exposure->SetROI(QRect(10, 20, 300, 200));
    exposure->SetDefault();
    // Changes one key in a file that holds the defaults. Only x becomes 64 after the load, which
    // shows that the fields are read one by one.
    QSettings(iniPath, QSettings::IniFormat).setValue("CalculateROIManager4/roi.nHOffset", 64);
    exposure->LoadConfig(iniPath);
    EXPECT_EQ(QRect(64, 0, 150, 150), exposure->GetROI());
}

TEST_F(CalculateROIManagerTest, CentringUsesAnArithmeticHalf)
{
    // (1000 - 150) / 2 = 425 and (800 - 150) / 2 = 325.
    exposure->SetCenter(1000, 800);
    EXPECT_EQ(QRect(425, 325, 150, 150), exposure->GetROI());
    // One pixel smaller than the region: the difference is -1, and its half is rounded down to -1,
    // where an integer division would give 0.
    exposure->SetCenter(149, 149);
    EXPECT_EQ(QRect(-1, -1, 150, 150), exposure->GetROI());
    // Moves the region back to the origin and keeps its size.
    exposure->SetStartPoint();
    EXPECT_EQ(QRect(0, 0, 150, 150), exposure->GetROI());
}

TEST_F(CalculateROIManagerTest, MovingTheFocusRegionWritesItAndKeepsTheAutomaticFocusMode)
{
    ASSERT_TRUE(camera->IsSupportCapa(33));
    // Collects the values written to capability 33, the focus mode, as reported by the camera's
    // log signal.
    QList<int> writes;
    QObject::connect(camera.get(), &DeviceCore::signalAddCapabilityLog, [&](int id, int value) {
        if (id == 33)
            writes << value;
    });
    // A running focus (status 1) is not stopped; the mode is written again,
    // which the camera layer drops as unchanged.
    camera->SetCapaValue(33, 2);
    // The case needs a focus that is really running, so the test stops here if the status is not
    // 1.
    ASSERT_EQ(1, camera->GetCapaValue(34));
    // Drops the write of 2 made by the test itself; what arrives from here on comes from SetROI.
    writes.clear();
    focus->SetROI(QRect(8, 8, 64, 64));
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(2, camera->GetCapaValue(33));
    // An empty write list alone would also fit a call that did nothing, so the region is read back
    // from the camera under type 3.
    HLCAM_CALC_ROI_ATTR onCamera{};
    onCamera.nType = 3;
    ASSERT_TRUE(camera->GetCalcROI(&onCamera));
    EXPECT_EQ(8, onCamera.nHOffset);
    EXPECT_EQ(64, onCamera.nWidth);

    // With automatic focus off nothing is written.
    camera->SetCapaValue(33, 0);
    // Again removes the test's own write, here the one that switched the mode off.
    writes.clear();
    focus->SetROI(QRect(16, 16, 64, 64));
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(0, camera->GetCapaValue(33));
}

TEST_F(CalculateROIManagerTest, CheckingARegionSignalsTheOverlay)
{
    // The signal's first argument is the new checked state, which the overlay follows; the same
    // change also has to reach the file.
    QSignalSpy spy(exposure, &CalculateROIManager::signalUpdateRegionItem);
    exposure->SetROIChecked(true);
    ASSERT_EQ(1, spy.count());
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_EQ(1, IniValue("CalculateROIManager4/roi.bEnable").toInt());
}

TEST_F(CalculateROIManagerTest, AddingAnOverlayUnchecksTheOtherOverlaysButNotBlackBalance)
{
    QGraphicsScene scene;
    CalculateROIManager* black = CalculateROIManager::GetBlackBalanceOffsetROI();
    // Each overlay is added before its region is checked, because SetChecked has no effect on a
    // region without an overlay, as white balance shows next.
    for (CalculateROIManager* region : {exposure, focus, black}) {
        region->AddRegionItem(&scene);
        region->SetChecked(true);
    }
    whiteBalance->SetChecked(true); // no overlay yet: nothing to check
    EXPECT_FALSE(whiteBalance->IsChecked());
    whiteBalance->AddRegionItem(&scene);
    EXPECT_FALSE(exposure->IsChecked());
    EXPECT_FALSE(focus->IsChecked());
    EXPECT_TRUE(black->IsChecked());

    auto* item = qobject_cast<ZoneShapes*>(whiteBalance->GetRegionItem());
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(QRectF(whiteBalance->GetROI()), item->regionRect);
    // Removing hides the item but leaves it in its scene, so the pointer stays valid and the next
    // step can still use it.
    whiteBalance->RemoveRegionItem(&scene);
    EXPECT_FALSE(item->isVisible());
    EXPECT_EQ(&scene, item->scene());

    // A drag on the overlay becomes the region.
    emit item->signalRegionChanged(QRectF(12, 14, 40, 30));
    // The dragged rectangle takes the same way as SetROI: it is stored and switches the region on.
    EXPECT_EQ(QRect(12, 14, 40, 30), whiteBalance->GetROI());
    EXPECT_TRUE(whiteBalance->IsROIChecked());
    // The managers outlive this test, so a region left checked would carry over into the next one.
    for (CalculateROIManager* region : {exposure, focus, black, whiteBalance})
        region->SetChecked(false);
}

TEST_F(CalculateROIManagerTest, AnOverlayWhoseSceneWasDestroyedIsNeverUsedAgain)
{
    // Owned by a pointer so that the scene can be destroyed in the middle of the test while both
    // regions still refer to their overlays.
    auto scene = std::make_unique<QGraphicsScene>();
    exposure->AddRegionItem(scene.get());
    focus->AddRegionItem(scene.get());
    ASSERT_TRUE(exposure->GetRegionItem());
    scene.reset(); // the scene deletes its items; the managers live on

    // Under ASan any of these would touch the freed item.
    EXPECT_EQ(nullptr, exposure->GetRegionItem());
    EXPECT_FALSE(exposure->IsChecked());
    EXPECT_FALSE(exposure->IsMouseHover());
    // These three calls have no result to check: they must simply return without an overlay, even
    // with a null scene.
    exposure->SetChecked(true);
    exposure->MoveTo(QPointF(5, 5));
    exposure->RemoveRegionItem(nullptr);

    // A new scene gets a new overlay; unchecking the others skips the gone one.
    QGraphicsScene next;
    // White balance goes first, so that adding exposure has one living overlay to uncheck and the
    // vanished one of focus to skip. Focus gets no new overlay until it is added itself.
    whiteBalance->AddRegionItem(&next);
    exposure->AddRegionItem(&next);
    auto* item = qobject_cast<ZoneShapes*>(exposure->GetRegionItem());
    ASSERT_TRUE(item);
    EXPECT_EQ(&next, item->scene());
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(nullptr, focus->GetRegionItem());
}

TEST_F(CalculateROIManagerTest, HubResyncFollowsTheCameraSupport)
{
    auto mono = sdk.Open(1);
    ASSERT_TRUE(mono);
    // The regions and the hub work on the current camera, so the mono one has to be in place
    // before any region is checked.
    TestCamera::MakeCurrent(mono.get());
    ASSERT_FALSE(mono->IsSupportAreaWhiteBalance());
    whiteBalance->SetROIChecked(true);
    // Created after white balance was checked, so that this change is not counted and the single
    // signal expected below comes from the hub.
    QSignalSpy white(whiteBalance, &CalculateROIManager::signalUpdateRegionItem);
    focus->SetROIChecked(true);
    exposure->SetROIChecked(true);

    // White balance differs from the other two: its overlay is told to switch off, but its stored
    // state survives for a camera that supports it. Focus and exposure lose their checked state.
    DeviceProfile::GetInstance()->UpdateZoneShapes();
    ASSERT_EQ(1, white.count());
    EXPECT_FALSE(white.at(0).at(0).toBool());
    EXPECT_TRUE(whiteBalance->IsROIChecked()); // stored state kept
    EXPECT_FALSE(focus->IsROIChecked());       // no automatic focus
    EXPECT_FALSE(exposure->IsROIChecked());    // no area exposure

    // The colour camera with automatic focus and area white balance.
    TestCamera::MakeCurrent(camera.get());
    // Focus was unchecked on the mono camera; with the mode at 1 the hub has to check it again, so
    // the mode is set before the second update.
    camera->SetCapaValue(33, 1);
    white.clear();
    DeviceProfile::GetInstance()->UpdateZoneShapes();
    EXPECT_TRUE(focus->IsROIChecked());
    ASSERT_EQ(1, white.count());
    EXPECT_TRUE(white.at(0).at(0).toBool());
    // Ends with automatic focus off again, after the update that needed it.
    camera->SetCapaValue(33, 0);
}

} // namespace
