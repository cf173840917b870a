#include "SpeSource.h"

#include <PrismDoc.h>

namespace SpeSource {

std::vector<int32_t> ReadSpectrum(const QString& path)
{
    PrismDoc doc;
    if (!doc.LoadPrismDoc(path))
        return {};
    std::vector<int> values = doc.GetDataVectorByIndex(0);
    doc.ClosePrismDoc();
    return std::vector<int32_t>(values.begin(), values.end());
}

int ReadImageWidth(const QString& path)
{
    PrismDoc doc;
    if (!doc.LoadPrismDoc(path))
        return -1;
    const auto* meta = static_cast<const PrismDoc::METADATA*>(doc.GetMetadata());
    const int width = (meta && meta->width > 0 && meta->height > 0) ? int(meta->width) : -1;
    doc.ClosePrismDoc();
    return width;
}

} // namespace SpeSource
