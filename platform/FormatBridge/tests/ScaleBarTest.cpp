// The scale bar burnt into an 8-bit colour copy of a 16-bit frame.
#include "FormatBridge.h"
#include "FrameBlock.h"

#include <QFont>
#include <QGuiApplication>
#include <QPen>
#include <QRectF>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(ScaleBar, LineAndTextAreBurntIntoABlueGreenRedCopy)
{
    // Text needs the fonts of a GUI application (offscreen here).
    std::unique_ptr<QGuiApplication> app;
    int argc = 1;
    char name[] = "ScaleBarTest";
    char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    FrameBlock block(80, 40);
    for (int i = 0; i < 80 * 40; ++i)
        block.Pixels<quint16>()[i] = 0x4000; // a quarter of full scale
    HVCAM_FRAME frame = block.Frame();
    std::vector<unsigned char> out(1024 + 80 * 40 * 3, 0);
    QFont font;
    font.setPixelSize(10);
    ASSERT_TRUE(FormatBridge::GetFrameWithScaleInfo(&frame, QRectF(10, 30, 40, 2), QRectF(10, 5, 60, 20),
                                                    QRectF(10, 30, 40, 2), "10 um", out.data(),
                                                    QPen(Qt::white), QPen(QColor(255, 0, 0), 2), font, true));
    EXPECT_EQ(frame.buffer, out.data());
    EXPECT_EQ(frame.channels, 3);
    EXPECT_EQ(frame.elementBytes, 1);
    EXPECT_EQ(frame.widthStep, 240u);
    const unsigned char* px = out.data() + 1024;
    auto at = [&](int x, int y, int c) { return int(px[(y * 80 + x) * 3 + c]); };
    // Red line in blue, green, red order; the frame's grey elsewhere.
    EXPECT_EQ(at(30, 31, 2), 255);
    EXPECT_EQ(at(30, 31, 0), 0);
    EXPECT_EQ(at(75, 38, 0), at(75, 38, 2));
    EXPECT_NEAR(at(75, 38, 1), 64, 2);
    int white = 0;
    for (int y = 5; y < 25; ++y)
        for (int x = 10; x < 70; ++x)
            white += at(x, y, 0) > 200 && at(x, y, 1) > 200 && at(x, y, 2) > 200;
    EXPECT_GT(white, 5) << "the text is drawn";
    // The copy's record keeps the rest of the original record.
    HVCAM_FRAME copy;
    std::memcpy(&copy, out.data(), sizeof copy);
    EXPECT_EQ(copy.width, 80);
    EXPECT_EQ(copy.imageSize, 80u * 40 * 3);
}
