#include "SpeSource.h"

#include <FormatBridge.h>
#include <PrismDoc.h>

namespace SpeSource {

std::vector<int32_t> ReadSpectrum(const QString& path)
{
    const std::vector<int> values = FormatBridge::GetSpeData(path, 0);
    return std::vector<int32_t>(values.begin(), values.end());
}

int ReadImageWidth(const QString& path)
{
    // The spectrum width from the file's header: the picture the image
    // library draws of a spectrum is a curve of its own size.
    PrismDoc::METADATA meta;
    if (!FormatBridge::GetPrismDocHeader(path, &meta) || meta.width == 0 || meta.height == 0)
        return -1;
    return meta.width;
}

} // namespace SpeSource
