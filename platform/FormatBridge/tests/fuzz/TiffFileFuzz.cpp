// Fuzzing harness: a TIFF file as a user opens it: the picture of the first
// and second page, the first page as a matrix, every page as a matrix, and
// the file as a background image for a 64 x 48 grey frame.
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
    const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.tif"));
    for (int page : {0, 1})
        std::unique_ptr<QImage>(FormatBridge::ReadQImage(path, page));
    cv::Mat first;
    FormatBridge::ReadImage(path, first, 0);
    QVector<cv::Mat> pages;
    FormatBridge::GetTIFMatVector(path, pages);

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
    fuzzsupport::WarmUp(LLVMFuzzerTestOneInput, {QByteArray("II*\0", 4)});
    return 0;
}
