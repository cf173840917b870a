// JPEG output size: clamps, snapping to multiples of 4, the locked ratio and
// the size of the written image.
#include "JpegImageSizeManager.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks how a typed JPEG size becomes a stored one and then the size of the written image. A
// value is clamped, in pixel mode snapped to a multiple of 4, and with the ratio locked it also
// sets the other edge from the frame size passed in. The manager is shared, so each case resets it
// around a temporary INI file.
class JpegImageSizeManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        iniPath = dir.filePath("camera.ini");
        jpeg->SetConfigPath(iniPath);
        jpeg->SetDefault();
    }
    void TearDown() override
    {
        jpeg->SetDefault();
        jpeg->SetConfigPath(QString());
    }
    QTemporaryDir dir;
    QString iniPath;
    JpegImageSizeManager* jpeg = JpegImageSizeManager::GetInstance();
};

TEST_F(JpegImageSizeManagerTest, PixelValuesAreClampedAndSnappedToMultiplesOfFour)
{
    struct Case {
        int typed;
        int stored;
    };
    // 1001 goes to the nearest multiple, 1000, while 1002 lies midway and goes up to 1004. 5 ends
    // at the lower limit of 8, and 20000 at the upper limit of 10000.
    const Case cases[] = {{1001, 1000}, {5, 8}, {20000, 10000}, {1002, 1004}, {9, 8}};
    for (const Case& c : cases) {
        jpeg->SetWidth(c.typed, 2048, 1536);
        EXPECT_EQ(c.stored, jpeg->GetWidth(2048)) << c.typed;
    }
}

TEST_F(JpegImageSizeManagerTest, LockedRatioDerivesTheOtherEdge)
{
    jpeg->SetKeepAspectRatio(true);
    // 1000 * 1536 / 2048 is 750, midway between 748 and 752, and goes up.
    jpeg->SetWidth(1001, 2048, 1536);
    EXPECT_EQ(1000, jpeg->GetWidthPixels(2048));
    EXPECT_EQ(752, jpeg->GetHeightPixels(1536));

    // The width follows the snapped height: 752 * 2048 / 1536 is about 1002.7, hence 1004. The
    // typed 750 would have given 1000.
    jpeg->SetHeight(750, 2048, 1536);
    EXPECT_EQ(752, jpeg->GetHeightPixels(1536));
    EXPECT_EQ(1004, jpeg->GetWidthPixels(2048));
}

TEST_F(JpegImageSizeManagerTest, ZeroFrameEdgeLeavesTheDerivedEdgeAlone)
{
    jpeg->SetKeepAspectRatio(true);
    jpeg->SetHeightPixels(600);
    // A frame width of 0 yields no ratio, so the typed edge is stored and the height keeps its
    // 600.
    jpeg->SetWidth(800, 0, 1536);
    EXPECT_EQ(800, jpeg->GetWidthPixels(2048));
    EXPECT_EQ(600, jpeg->GetHeightPixels(1536));
    jpeg->SetHeight(400, 2048, 0);
    EXPECT_EQ(800, jpeg->GetWidthPixels(2048));
}

TEST_F(JpegImageSizeManagerTest, PercentagesAreClampedAndFollowEachOtherWhenLocked)
{
    jpeg->SetPercentageResize(true);
    // Percentages stay within 1 to 200.
    jpeg->SetHeight(0, 2048, 1536);
    EXPECT_EQ(1, jpeg->GetHeightPercentage());
    jpeg->SetHeight(250, 2048, 1536);
    EXPECT_EQ(200, jpeg->GetHeightPercentage());
    jpeg->SetKeepAspectRatio(true);
    EXPECT_EQ(100, jpeg->GetHeightPercentage()); // the width was copied
    jpeg->SetHeight(40, 2048, 1536);
    EXPECT_EQ(40, jpeg->GetWidthPercentage());
    // In percentage mode this returns the percentage itself and ignores the frame edge.
    EXPECT_EQ(40, jpeg->GetWidth(2048));
}

TEST_F(JpegImageSizeManagerTest, WrittenSizeInPercentOrPixels)
{
    jpeg->SetPercentageResize(true);
    jpeg->SetWidthPercentage(50);
    EXPECT_EQ(1024, jpeg->GetResizeWidth(2048));
    jpeg->SetWidthPercentage(1);
    // 1% of 2048 is 20.48, cut to 20; 1% of 100 would be 1 and is raised to 4.
    EXPECT_EQ(20, jpeg->GetResizeWidth(2048));
    EXPECT_EQ(4, jpeg->GetResizeWidth(100));

    jpeg->SetPercentageResize(false);
    EXPECT_EQ(2048, jpeg->GetResizeWidth(2048));
    EXPECT_EQ(2048, jpeg->GetWidth(2048));
    jpeg->SetWidthPixels(-16); // an unusable stored value means the frame's own edge
    EXPECT_EQ(2048, jpeg->GetResizeWidth(2048));
}

TEST_F(JpegImageSizeManagerTest, LockCopiesWidthToHeightAndSettingsPersist)
{
    jpeg->SetWidthPixels(640);
    jpeg->SetKeepAspectRatio(true);
    EXPECT_EQ(640, jpeg->GetHeightPixels(1536));
    jpeg->SetResizeChecked(true);

    jpeg->SetDefault();
    EXPECT_FALSE(jpeg->IsResize());
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setValue("JpegImageSizeManager/widthPixels", 320);
    settings.setValue("JpegImageSizeManager/resizeFlag", true);
    // Puts the edited keys on disk before the manager reads the file.
    settings.sync();
    jpeg->LoadConfig(iniPath);
    EXPECT_TRUE(jpeg->IsResize());
    EXPECT_EQ(320, jpeg->GetWidthPixels(2048));
    // No height is stored, so the edge passed in comes back, even when it is 0.
    EXPECT_EQ(0, jpeg->GetHeightPixels(0));
}

} // namespace
