#pragma once
// Writing small SPE spectra for the spectrum tests.
#include <PrismDoc.h>

#include <QString>

#include <vector>

namespace SpeTestFiles {

// Writes base + ".spe" holding one frame of width x height values; returns
// the full path, or an empty string when writing failed.
inline QString Write(const QString& base, const std::vector<int>& values, int height = 1)
{
    PrismDoc doc;
    const int width = int(values.size()) / height;
    if (!doc.CreatePrismDoc(base) || !doc.SetMetadata(width, height) || !doc.AddFrame(values.data()) ||
        !doc.ClosePrismDoc())
        return QString();
    return base + ".spe";
}

} // namespace SpeTestFiles
