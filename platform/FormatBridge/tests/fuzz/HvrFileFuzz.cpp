// Fuzzing harness: a ".hvr" raw sequence as a user opens it, read the way
// the program reads one: frame count and depth, the picture of the first
// frame, every frame as a matrix, the frame headers and the lost-frame text,
// and the file as a background image for a 64 x 48 grey frame.
#include <QImage>
#include <opencv2/core.hpp>

#include <memory>
#include <vector>

#include "FormatBridge.h"
#include "FuzzSupport.h"
#include "HvImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::EnsureApplication();
    const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.hvr"));
    FormatBridge::GetHvrImageCount(path);
    FormatBridge::GetHvrImageDepth(path);
    std::unique_ptr<QImage> picture(FormatBridge::GetHvrImage(path));
    cv::Mat first;
    FormatBridge::ReadImage(path, first, 0);
    QVector<cv::Mat> frames;
    FormatBridge::GetHvrMatVector(path, frames);
    std::vector<unsigned char*> headers;
    FormatBridge::GetHvrImageHeaderList(path, headers);
    FormatBridge::FreeHvrImageHeaderList(headers);
    FormatBridge::GetHvrImageLostFrameInfo(path);

    std::vector<uint8_t> pixels(64 * 48);
    HVCAM_FRAME record{};
    record.headerSize = 1024;
    record.width = 64;
    record.height = 48;
    record.widthStep = 64;
    record.depth = 8;
    record.channels = 1;
    record.elementBytes = 1;
    record.imageSize = uint32_t(pixels.size());
    record.buffer = pixels.data();
    FormatBridge::ReadHVImage(path, record);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::WarmUp(LLVMFuzzerTestOneInput, {QByteArray()});
    return 0;
}
