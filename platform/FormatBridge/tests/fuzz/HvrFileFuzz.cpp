// Fuzzing harness: a ".hvr" raw sequence as a user opens it, read the way
// the program reads one: frame count and depth, the picture of the first
// frame, every frame as a matrix, the frame headers and the lost-frame text,
// and the file as a background image for a 64 x 48 grey frame.
#include <QImage>
#include <opencv2/core.hpp>

#include <memory>
#include <vector>

#include "BackgroundRead.h"
#include "FormatBridge.h"
#include "FuzzSupport.h"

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

    ReadAsBackground(path);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::WarmUp(LLVMFuzzerTestOneInput, {QByteArray()});
    return 0;
}
