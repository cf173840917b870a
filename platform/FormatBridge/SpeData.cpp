// The values of an SPE spectrum for the spectrum settings.
#include "FormatBridge.h"

#include "DisplayConversion.h"

#include "PrismDoc.h"

#include <QFileInfo>

#include <exception>

std::vector<int> FormatBridge::GetSpeData(const QString& path, int /*mode*/)
{
    constexpr qint64 kSpeHeaderSize = 4100;
    const qint64 fileSize = QFileInfo(path).size();
    if (fileSize < kSpeHeaderSize)
        return {};
    try {
        PrismDoc doc;
        if (!doc.LoadPrismDoc(path))
            return {};
        const auto* meta = static_cast<const PrismDoc::METADATA*>(doc.GetMetadata());
        const qint64 values = qint64(meta->width) * meta->height;
        // A header that claims more values than the file holds is damaged.
        if (values <= 0 || meta->frameCount == 0 || values > formatbridge::kMaxPixels ||
            kSpeHeaderSize + values * meta->bytesPerValue > fileSize)
            return {};
        return doc.GetDataVectorByIndex(0);
    } catch (const std::exception&) {
        return {}; // no exception leaves this library
    }
}
