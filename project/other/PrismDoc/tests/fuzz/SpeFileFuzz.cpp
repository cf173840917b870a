// Fuzzing harness: an SPE file as a user opens it. The document loads the
// header and the XML footer and hands out every frame (at most the first
// 64); the image readers build the picture, the matrices, the spectrum and
// the metadata record from it.
#include <QImage>
#include <opencv2/core.hpp>

#include <memory>

#include "FormatBridge.h"
#include "FuzzSupport.h"
#include "PrismDoc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::EnsureApplication();
    const QString path = fuzzsupport::WriteInput(data, size, QStringLiteral("input.spe"));
    {
        PrismDoc document;
        if (document.LoadPrismDoc(path)) {
            const auto* metadata = static_cast<const PrismDoc::METADATA*>(document.GetMetadata());
            for (int i = -1; i <= int(metadata->frameCount) && i < 64; ++i) {
                std::unique_ptr<int[]> frame(document.GetFrameByIndex(i));
                document.GetDataVectorByIndex(i);
            }
            document.GetXCalirationExpansion();
        }
    }
    PrismDoc::METADATA record;
    FormatBridge::GetPrismDocHeader(path, &record);
    std::unique_ptr<QImage>(FormatBridge::GetSpeImage(path, 0));
    QVector<cv::Mat> frames;
    QString expansion;
    FormatBridge::GetSpeMatVector(path, frames, expansion);
    FormatBridge::GetSpeData(path, 0);
    cv::Mat first;
    FormatBridge::ReadImage(path, first, 0);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::WarmUp(LLVMFuzzerTestOneInput, {QByteArray()});
    return 0;
}
