// Fuzzing harness: a TIFF file as a user opens it: the picture of the first
// and second page, the first page as a matrix, every page as a matrix, and
// the file as a background image for a 64 x 48 grey frame.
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
    const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.tif"));
    for (int page : {0, 1})
        std::unique_ptr<QImage>(FormatBridge::ReadQImage(path, page));
    cv::Mat first;
    FormatBridge::ReadImage(path, first, 0);
    QVector<cv::Mat> pages;
    FormatBridge::GetTIFMatVector(path, pages);

    ReadAsBackground(path);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::WarmUp(LLVMFuzzerTestOneInput, {QByteArray("II*\0", 4)});
    return 0;
}
