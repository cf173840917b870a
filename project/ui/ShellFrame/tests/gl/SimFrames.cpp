/*
 * Opens a simulated camera by index, turns each delivered frame into an 8-bit QImage through the
 * display conversion, and on the first failure stops and returns the frames gathered so far.
 */
#include "SimFrames.h"

#include "FormatBridge.h"
#include "HLCam.h"
#include "HvImage.h"

#include <cstring>
#include <vector>

QVector<QImage> CaptureDisplayFrames(int index, int count)
{
    QVector<QImage> frames;
    HLCAM camera{index, nullptr};
    if (HLCAM_Dev_Open(&camera) != HLCAM_OK)
        return frames;
    HLCAM_FRAME frame{};
    frame.nFormat = HLCAM_FORMAT_PROCESSED;
    if (HLCAM_Buf_Alloc(&camera, &frame) == HLCAM_OK && HLCAM_Cap_Start(&camera, 0) == HLCAM_OK) {
        std::vector<unsigned char> pixels;
        while (frames.size() < count) {
            frame.nFormat = HLCAM_FORMAT_PROCESSED;
            if (HLCAM_Buf_WaitForFrame(&camera, &frame, 5000) != HLCAM_OK)
                break;
            // The SDK's frame record is the start of the display record.
            static_assert(sizeof(HLCAM_FRAME) <= sizeof(HVCAM_FRAME), "frame records share their layout");
            HVCAM_FRAME display{};
            std::memcpy(&display, &frame, sizeof(HLCAM_FRAME));
            // Any channel count other than 3 is treated as one grey channel, for the buffer size
            // as well as the image format.
            const int channels = display.channels == 3 ? 3 : 1;
            const int row = display.width * channels;
            pixels.assign(size_t(row) * display.height, 0);
            if (!FormatBridge::ConvertFrameTo8BitBuf(display, pixels.data()))
                break;
            QImage image(display.width, display.height,
                         channels == 3 ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
            // Copied row by row because `pixels` is packed while QImage pads its rows: five RGB
            // pixels take 15 bytes here and 16 there.
            for (int y = 0; y < display.height; ++y)
                std::memcpy(image.scanLine(y), pixels.data() + size_t(y) * row, size_t(row));
            frames.append(image);
        }
        HLCAM_Cap_Stop(&camera);
        HLCAM_Buf_Release(&camera);
    }
    HLCAM_Dev_Close(&camera);
    return frames;
}
