// Sensor ROI: presets, single and multiple regions with their clamps, the
// reported offsets, the multi-ROI messages and persistence.
#include "CameraLogManager.h"
#include "ProfileFixture.h"
#include "SpectrumUIManager.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>

namespace {

// Checks how a requested sensor region is clamped, aligned, stored, sent to the simulated camera
// and reported back. The manager keeps a stored region beside the one the camera holds, so cases
// often read both. Single mode uses the camera's ordinary region, multi mode its list of regions,
// and the cases switch between them through the manual operation index. The last case loads
// settings on one thread while another reads them. The manager is shared, so its defaults are
// restored around every case.
class ROIManagerTest : public ProfileTest
{
protected:
    ROIManagerTest() : ProfileTest("orvek880,vantor8:256x192") {}
    void SetUp() override
    {
        ProfileTest::SetUp();
        // Runs after the base SetUp so that the defaults go to this case's camera and file.
        roi->SetDefault();
    }
    void TearDown() override
    {
        // Comes before the base TearDown, which clears the path and leaves no camera current.
        roi->SetDefault();
        ProfileTest::TearDown();
    }
    void SetStoredHOffset(int offset)
    {
        // Changes one field of a copy and puts the record back. The camera keeps its own region,
        // which lets a case make the two offsets differ.
        HLCAM_ROI_ATTR stored = roi->GetStoredROIAttr();
        stored.nHOffset = offset;
        roi->SetROIRect(stored);
    }
    ROIManager* roi = ROIManager::GetInstance();
};

TEST_F(ROIManagerTest, PresetQuarterOfA2048FrameIsCentredAndLogged)
{
    // Index 2 is the quarter: 2048 / 4 is 512, and centring gives an offset of (2048 - 512) / 2 =
    // 768.
    roi->SetPresetSizeIndex(2, 2048, 2048);
    EXPECT_EQ(2, roi->GetPresetSizeIndex());
    EXPECT_EQ(1, roi->GetStoredROIAttr().bEnable);
    EXPECT_EQ(512, roi->GetStoredROIAttr().nWidth);
    EXPECT_EQ(512, roi->GetStoredROIAttr().nHeight);
    EXPECT_EQ(768, roi->GetStoredROIAttr().nHOffset);
    EXPECT_EQ(768, roi->GetStoredROIAttr().nVOffset);
    // The log lists the two offsets first, then the size.
    EXPECT_EQ("Set ROI [768,768,512,512]",
              CameraLogManager::GetInstance()->GetLogMessages().last().description);
    HLCAM_ROI_ATTR onCamera{};
    ASSERT_TRUE(camera->GetROI(&onCamera));
    EXPECT_EQ(512, onCamera.nWidth);
    EXPECT_EQ(1, IniValue("ROIManager/roiAttr.bEnable").toInt());

    // Set beforehand so that the change of preset can be seen to clear it.
    SpectrumUIManager::GetInstance()->SetSpeedingUpFlag(true);
    roi->SetPresetSizeIndex(0, 2048, 2048);
    EXPECT_FALSE(SpectrumUIManager::GetInstance()->GetSpeedingUpFlag());
    EXPECT_EQ(0, roi->GetStoredROIAttr().bEnable);
    EXPECT_EQ(2048, roi->GetStoredROIAttr().nWidth);
    EXPECT_EQ(0, roi->GetStoredROIAttr().nHOffset);
    EXPECT_EQ("Set ROI Full", CameraLogManager::GetInstance()->GetLogMessages().last().description);
}

TEST_F(ROIManagerTest, PresetSizesAreAlignedToFourPixels)
{
    // Sizes and offsets are rounded down to multiples of 4: 2050 / 2 = 1025 becomes 1024 and 1030
    // / 2 = 515 becomes 512. The offsets 513 and 259 become 512 and 256.
    roi->SetPresetSizeIndex(1, 2050, 1030);
    EXPECT_EQ(1024, roi->GetStoredROIAttr().nWidth);
    EXPECT_EQ(512, roi->GetStoredROIAttr().nHeight);
    EXPECT_EQ(512, roi->GetStoredROIAttr().nHOffset);
    EXPECT_EQ(256, roi->GetStoredROIAttr().nVOffset);
    // An index that names no preset is the full frame.
    roi->SetPresetSizeIndex(40, 2048, 2048);
    EXPECT_EQ(0, roi->GetPresetSizeIndex());
    EXPECT_EQ(0, roi->GetStoredROIAttr().bEnable);
}

TEST_F(ROIManagerTest, ReportedOffsetIsTheSmallerOfCameraAndStoredOffset)
{
    HLCAM_ROI_ATTR attr{1, 100, 100, 512, 512};
    roi->SetROIAttr(attr, true);
    // The camera stays at 100, so a stored 104 reports 100, a stored 96 reports 96, and a negative
    // offset is raised to 0.
    SetStoredHOffset(104);
    EXPECT_EQ(100, roi->GetROIAttr().nHOffset);
    SetStoredHOffset(96);
    EXPECT_EQ(96, roi->GetROIAttr().nHOffset);
    SetStoredHOffset(-8);
    EXPECT_EQ(0, roi->GetROIAttr().nHOffset);
    EXPECT_TRUE(roi->IsROIChecked());
}

TEST_F(ROIManagerTest, MultipleRegionsAreClampedAlignedAndFittedIntoTheFrame)
{
    // The numbers below rest on this frame width.
    ASSERT_EQ(2048, camera->GetWidth(camera->GetResolution()));
    roi->SetManualOperationIndex(1);
    EXPECT_TRUE(roi->IsMultiROI());

    // The size of 3 is raised to the minimum of 8 and the offset of -5 to 0. 2045 moves back to
    // 2040 so that 8 rows end at 2048.
    roi->SetROIAttr(HLCAM_ROI_ATTR{1, -5, 2045, 3, 3}, false);
    EXPECT_EQ(8, roi->GetStoredROIAttr().nWidth);
    EXPECT_EQ(8, roi->GetStoredROIAttr().nHeight);
    EXPECT_EQ(0, roi->GetStoredROIAttr().nHOffset);
    EXPECT_EQ(2040, roi->GetStoredROIAttr().nVOffset);

    // The width of 1003 is cut to 1000; starting at 1500 it would pass the right edge, so the
    // offset moves back to 2048 - 1000 = 1048.
    roi->SetROIAttr(HLCAM_ROI_ATTR{1, 1500, 0, 1003, 64}, true);
    EXPECT_EQ(1000, roi->GetStoredROIAttr().nWidth);
    EXPECT_EQ(1048, roi->GetStoredROIAttr().nHOffset);
    EXPECT_EQ(1, roi->GetStoredROIAttr().bEnable);
    HLCAM_MULTIROI_ATTR onCamera{};
    ASSERT_TRUE(camera->GetMultiROI(&onCamera));
    EXPECT_EQ(2, onCamera.nMode);
    EXPECT_EQ(1048, onCamera.nHOffset);
}

// Waits for the next modal message box, keeps its title and texts and
// closes it; false when none came.
bool CloseNextMessage(QString& title, QString& text)
{
    // The label texts are appended below and callers reuse their strings, so old content must go
    // first.
    title.clear();
    text.clear();
    bool seen = false;
    QTimer poll;
    // A modal box runs its own event loop and would hold up the test; the timer still fires inside
    // that loop and can close the box from there.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // No box is open yet; the timer simply tries again after 5 ms.
        if (!box)
            return;
        seen = true;
        title = box->windowTitle();
        // The message is gathered from the box's child labels, so this works without knowing the
        // type of the dialog.
        for (QLabel* label : box->findChildren<QLabel*>())
            text += label->text();
        if (auto* dialog = qobject_cast<QDialog*>(box))
            dialog->reject();
        else
            box->close();
    });
    poll.start(5);
    // Waiting also processes events, which lets the timer fire; after 10 seconds without a box the
    // result is false.
    return QTest::qWaitFor([&] { return seen; }, 10000);
}

TEST_F(ROIManagerTest, RefusedRegionsShowTheCamerasMessage)
{
    roi->SetManualOperationIndex(1);
    roi->SetROIAttr(HLCAM_ROI_ATTR{1, 0, 0, 64, 64}, true);
    QString title, text;
    // Covers 32 to 96 in both directions and so overlaps the first region, which ends at 64.
    roi->SetMultiROIFastAttr(HLCAM_ROI_ATTR{1, 32, 32, 64, 64});
    ASSERT_TRUE(CloseNextMessage(title, text));
    EXPECT_TRUE(text.contains("The ROIs you selected are overlapped!")) << text.toStdString();
    // The caption may show up as the window title or as a label, so either place counts.
    EXPECT_TRUE(title.contains("MultiROI") || text.contains("MultiROI")) << title.toStdString();

    // The camera holds at most 256 regions.
    for (int i = 1; i < 256; ++i)
        roi->SetMultiROIFastAttr(HLCAM_ROI_ATTR{1, (i % 128) * 16, 128 + (i / 128) * 16, 8, 8});
    // The first region plus 255 from the loop make 256. Those are 8 pixels wide on a 16 pixel grid
    // starting at row 128, so none overlap, and this one is refused purely for the count.
    roi->SetMultiROIFastAttr(HLCAM_ROI_ATTR{1, 0, 1024, 8, 8});
    ASSERT_TRUE(CloseNextMessage(title, text));
    EXPECT_TRUE(text.contains("It can support to select no more than 256 ROIs!")) << text.toStdString();
    // After a refusal the stored region is left switched off.
    EXPECT_EQ(0, roi->GetStoredROIAttr().bEnable);
}

TEST_F(ROIManagerTest, SwitchingRegionsOffResetsThePresetInBothModes)
{
    roi->SetPresetSizeIndex(1, 2048, 2048);
    roi->CloseROI();
    EXPECT_EQ(0, roi->GetPresetSizeIndex());
    EXPECT_FALSE(roi->IsROIChecked());

    roi->SetManualOperationIndex(1);
    roi->SetPresetSizeIndex(2, 2048, 2048);
    // Makes sure there is a preset to lose before the next call clears it.
    ASSERT_EQ(2, roi->GetPresetSizeIndex());
    // A region with its enable field at 0 switches regions off, and the preset goes back to full
    // size with it.
    roi->SetROIAttr(HLCAM_ROI_ATTR{0, 0, 0, 64, 64}, true);
    EXPECT_EQ(0, roi->GetPresetSizeIndex());
    // The fast switch reaches the camera directly: its mode reads 2 when on and 0 when off.
    roi->SetMultiROIFastEnable(true);
    HLCAM_MULTIROI_ATTR onCamera{};
    ASSERT_TRUE(camera->GetMultiROI(&onCamera));
    EXPECT_EQ(2, onCamera.nMode);
    roi->SetMultiROIFastEnable(false);
    ASSERT_TRUE(camera->GetMultiROI(&onCamera));
    EXPECT_EQ(0, onCamera.nMode);

    // Back in single mode the fast multi-region operations do nothing.
    roi->SetManualOperationIndex(0);
    roi->SetMultiROIFastEnable(true);
    EXPECT_EQ(0, roi->GetStoredROIAttr().bEnable);
}

TEST_F(ROIManagerTest, EnableRulesAndLists)
{
    EXPECT_EQ(QStringList({"Single", "Multi"}), roi->GetManualOpList());
    EXPECT_EQ(QStringList({"Full Size", "1/2", "1/4", "1/8"}), roi->GetPresetSizeList());
    EXPECT_TRUE(roi->GetPresetSizeEnable());
    // ROI mode swaps the two ways of choosing a region: presets become unavailable and drawing by
    // hand becomes available.
    roi->SetROIMode(true);
    EXPECT_FALSE(roi->GetPresetSizeEnable());
    EXPECT_TRUE(roi->IsEnableManualROI());
    QSignalSpy frame(roi, &ROIManager::signalSetROIFrameVisible);
    // Once drawing has started it cannot be started again, so the enable rule turns false while
    // the frame is shown.
    roi->SetManualROIChecked(true);
    EXPECT_TRUE(roi->IsStartManualROI());
    EXPECT_FALSE(roi->IsEnableManualROI());
    ASSERT_EQ(1, frame.count());
    EXPECT_TRUE(frame.at(0).at(0).toBool());
    roi->slotStopManualROI();
    EXPECT_FALSE(roi->IsStartManualROI());
    EXPECT_TRUE(roi->IsSupportROISetting());

    // The second simulated camera offers only single regions, and with GenICam on, ROI setting is
    // not supported at all.
    auto colour = sdk.Open(1);
    TestCamera::MakeCurrent(colour.get());
    EXPECT_EQ(QStringList({"Single"}), roi->GetManualOpList());
    colour->genicam = true;
    EXPECT_FALSE(roi->IsSupportROISetting());
    // The second camera is destroyed when this test ends, while TearDown still resets the manager
    // with a camera current.
    TestCamera::MakeCurrent(camera.get());
}

TEST_F(ROIManagerTest, IniRoundTripAndOutOfRangeIndexes)
{
    roi->SetROIMode(true);
    roi->SetROIAttr(HLCAM_ROI_ATTR{1, 64, 32, 256, 128}, true);
    roi->SetDefault();
    EXPECT_EQ(200, roi->GetStoredROIAttr().nWidth);
    EXPECT_FALSE(roi->GetROIMode());

    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setValue("ROIManager/roiMode", true);
    settings.setValue("ROIManager/roiAttr.bEnable", 1);
    settings.setValue("ROIManager/roiAttr.nWidth", 256);
    // 9 lies past the last preset and -3 below the first mode; both must load as 0.
    settings.setValue("ROIManager/presetSizeIndex", 9);
    settings.setValue("ROIManager/manualOpIndex", -3);
    settings.sync();
    roi->LoadConfig(iniPath);
    EXPECT_TRUE(roi->GetROIMode());
    EXPECT_EQ(256, roi->GetStoredROIAttr().nWidth);
    EXPECT_EQ(0, roi->GetPresetSizeIndex());
    EXPECT_EQ(0, roi->GetManualOperationIndex());
    // Sends the loaded region to the camera, as the checks on the camera's own record show.
    roi->SetROI();
    HLCAM_ROI_ATTR onCamera{};
    ASSERT_TRUE(camera->GetROI(&onCamera));
    EXPECT_EQ(1, onCamera.bEnable);
    EXPECT_EQ(256, onCamera.nWidth);

    // The first index past the four presets, and one before them.
    ASSERT_EQ(4, roi->GetPresetSizeList().size());
    for (int stored : {4, -1}) {
        settings.setValue("ROIManager/presetSizeIndex", stored);
        settings.sync();
        roi->LoadConfig(iniPath);
        EXPECT_EQ(0, roi->GetPresetSizeIndex()) << "stored " << stored;
    }
}

// A camera switch loads the settings on the camera update thread while the
// panes read the region on the GUI thread: every read sees one whole stored
// setting, never half of each.
TEST_F(ROIManagerTest, RegionReadWhileAnotherThreadLoadsIsAlwaysOneWholeSetting)
{
    struct Stored {
        bool roiMode;
        HLCAM_ROI_ATTR attr;
    };
    // The two settings differ in every field, so a mixture of them matches neither.
    const Stored kFiles[] = {{true, {1, 64, 32, 256, 128}}, {false, {0, 512, 480, 1024, 800}}};
    QStringList paths;
    for (const Stored& stored : kFiles) {
        paths << sdk.dir.filePath(QString("preset%1.ini").arg(paths.size()));
        // Destroyed at the end of each round, which flushes the file before anything loads it.
        QSettings settings(paths.last(), QSettings::IniFormat);
        settings.beginGroup("ROIManager");
        // Multiple regions: the stored region is the one reported.
        settings.setValue("manualOpIndex", 1);
        settings.setValue("roiMode", stored.roiMode);
        settings.setValue("roiAttr.bEnable", stored.attr.bEnable);
        settings.setValue("roiAttr.nHOffset", stored.attr.nHOffset);
        settings.setValue("roiAttr.nVOffset", stored.attr.nVOffset);
        settings.setValue("roiAttr.nWidth", stored.attr.nWidth);
        settings.setValue("roiAttr.nHeight", stored.attr.nHeight);
    }
    // Loaded before the thread starts, so that even the first read finds one of the two known
    // regions and not the default.
    roi->LoadConfig(paths[0]);

    std::atomic<bool> done{false};
    std::thread loader([&] {
        for (int i = 0; i < 200; ++i)
            roi->LoadConfig(paths[i % 2]);
        done = true;
    });
    int reads = 0, torn = 0;
    // Reads at least once, even if the loader has already finished.
    while (!done.load() || reads == 0) {
        const HLCAM_ROI_ATTR seen = roi->GetROIAttr();
        // All five fields must agree with the same file; a record that fits neither counts as
        // torn.
        const bool known = std::any_of(std::begin(kFiles), std::end(kFiles), [&](const Stored& s) {
            return s.attr.bEnable == seen.bEnable && s.attr.nHOffset == seen.nHOffset &&
                   s.attr.nVOffset == seen.nVOffset && s.attr.nWidth == seen.nWidth &&
                   s.attr.nHeight == seen.nHeight;
        });
        torn += known ? 0 : 1;
        // The results are not used; the calls only run these readers alongside the load.
        roi->GetPresetSizeEnable();
        roi->IsEnableManualROI();
        ++reads;
    }
    loader.join();
    EXPECT_EQ(0, torn) << "of " << reads << " reads";
    EXPECT_TRUE(roi->IsMultiROI());
    // The last round is i = 199, an odd number, so the second file is loaded last and its width of
    // 1024 must remain.
    EXPECT_EQ(kFiles[1].attr.nWidth, roi->GetROIAttr().nWidth);
}

} // namespace
