// Fuzzing harness: a DICOM, PNG, JPEG or BMP file (the first byte chooses
// the suffix, which chooses the reader) opened as a picture and as a matrix,
// and measured for the image-size check of a batch.
#include <QImage>
#include <opencv2/core.hpp>

#include <memory>

#include "FormatBridge.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzzsupport::EnsureApplication();
    static const char* const suffixes[] = {"dcm", "png", "jpg", "bmp"};
    const QString name = QStringLiteral("input.") + QLatin1String(suffixes[data[0] % 4]);
    const QString path = fuzzsupport::WriteInput(data + 1, size - 1, name);
    std::unique_ptr<QImage>(FormatBridge::ReadQImage(path, 0));
    if (data[0] % 4 == 0)
        std::unique_ptr<QImage>(FormatBridge::GetDicomImage(path));
    cv::Mat picture;
    FormatBridge::ReadImage(path, picture, 0);
    FormatBridge::IsImageSizeMatched({path, path});
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::WarmUp(LLVMFuzzerTestOneInput, {QByteArray(1, 0), QByteArray(1, 1), QByteArray(1, 2), QByteArray(1, 3)});
    return 0;
}
