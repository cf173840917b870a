// The pixel read-out: position handling, mono and colour frames, texts,
// and reads on one thread while the view moves the mouse on another.
#include "PixelInfoManager.h"

#include "../../../other/WaveCalc/tests/FrameBlock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// With no frame read yet, the combined text takes the RGB form with -1 in each channel, while the
// gray text stays empty.
TEST(PixelInfo, BeforeAnyReadTheTextsShowTheOriginAndNoValue)
{
    PixelInfoManager info;
    EXPECT_EQ(QPointF(0, 0), info.GetPos());
    EXPECT_EQ(QString("Pos:(0,0) RGB:(-1,-1,-1)"), info.GetPixelInfo());
    EXPECT_EQ(QString(), info.GetGrayInfo());
    EXPECT_EQ(QString("(-1, -1, -1)"), info.GetRGBInfo());
    EXPECT_EQ(QString("(0, 0)"), info.GetPosInfo());
}

TEST(PixelInfo, TheMousePositionIsTruncatedAndKeptInsideTheFrame)
{
    PixelInfoManager info;
    // Truncation goes toward zero, so -3.7 becomes -3 where rounding down would give -4. The
    // negative x is kept for now, since the limits come from the frame passed to the next read.
    info.slotUpdateMousePosition(QPointF(-3.7, 10.9));
    EXPECT_EQ(QPointF(-3, 10), info.GetPos());
    FrameBlock frame(20, 12, 2);
    // OpenCV's at() takes row before column, so this is x 0, y 10, where the stored (-3, 10) lands
    // once limited. 40000 is above 32767, so a signed 16-bit read would show up as a wrong number.
    frame.Pixels().at<uint16_t>(10, 0) = 40000;
    QSignalSpy spy(&info, &PixelInfoManager::signalUpdatePixelInfo);
    info.UpdatePixelInfo(frame.Frame());
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ(QPointF(0, 10), spy.at(0).at(0).toPointF());
    EXPECT_EQ(QString("40000"), spy.at(0).at(1).toString());
    EXPECT_EQ(QString("Pos:(0,10) Gray:40000"), info.GetPixelInfo());
    EXPECT_EQ(QString("40000"), info.GetGrayInfo());
    // After a mono read the RGB text carries the plain gray value, without brackets.
    EXPECT_EQ(QString("40000"), info.GetRGBInfo());

    // Beyond the far corner: the last pixel, and the kept position is stored.
    info.SetPixelCoordinates(500, 500);
    frame.Pixels().at<uint16_t>(11, 19) = 7;
    info.UpdatePixelInfo(frame.Frame());
    EXPECT_EQ(QPointF(19, 11), info.GetPos());
    EXPECT_EQ(QString("7"), info.GetGrayInfo());
}

TEST(PixelInfo, ColourFramesListRedGreenBlue)
{
    PixelInfoManager info;
    for (int bytes : {1, 2}) {
        FrameBlock frame(8, 4, bytes, 3);
        // Copying a cv::Mat shares its data, so writing through this header changes the frame
        // itself.
        cv::Mat pixels = frame.Pixels();
        // Channels are stored blue first, so the expected text takes indexes 2, 1, 0: (10, 20, 30)
        // reads as "(30, 20, 10)". The two-byte values exceed 255, which exposes a read of only
        // one byte.
        const cv::Scalar bgr = bytes == 1 ? cv::Scalar(10, 20, 30) : cv::Scalar(1000, 2000, 3000);
        pixels(cv::Rect(5, 2, 1, 1)).setTo(bgr);
        info.SetPixelCoordinates(5, 2);
        QSignalSpy spy(&info, &PixelInfoManager::signalUpdatePixelInfo);
        info.UpdatePixelInfo(frame.Frame());
        const QString expected = QString("(%1, %2, %3)").arg(bgr[2]).arg(bgr[1]).arg(bgr[0]);
        ASSERT_EQ(1, spy.count());
        EXPECT_EQ(expected, spy.at(0).at(1).toString());
        EXPECT_EQ(expected, info.GetRGBInfo());
        EXPECT_EQ(QString(), info.GetGrayInfo());
        EXPECT_EQ(QString("Pos:(5,2) RGB:(%1,%2,%3)").arg(bgr[2]).arg(bgr[1]).arg(bgr[0]), info.GetPixelInfo());
    }
    // A record it cannot read emits nothing.
    QSignalSpy spy(&info, &PixelInfoManager::signalUpdatePixelInfo);
    info.UpdatePixelInfo(HVCAM_FRAME{});
    EXPECT_EQ(0, spy.count());
}

TEST(PixelInfo, ReadsWhileTheMouseMovesStayInsideTheFrame)
{
    PixelInfoManager info;
    FrameBlock frame(16, 16, 1);
    // A uniform frame makes the expected text independent of where the mouse is at each read.
    frame.Pixels().setTo(9);
    std::atomic<bool> done{false};
    std::thread mouse([&] {
        // Both coordinates range from -20 to 29, so they pass both edges of the 16-pixel frame.
        for (int i = 0; !done; ++i)
            info.slotUpdateMousePosition(QPointF(i % 50 - 20, (i * 7) % 50 - 20));
    });
    for (int i = 0; i < 2000; ++i) {
        info.UpdatePixelInfo(frame.Frame());
        ASSERT_EQ(QString("9"), info.GetGrayInfo());
    }
    // The flag must be set before the join, because the mouse loop has no other exit.
    done = true;
    mouse.join();
}
