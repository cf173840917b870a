// Batch conversions of the file tools: raw sequences to single TIFF files and
// images to CSV tables.
#include "FormatBridge.h"

#include "DisplayConversion.h"
#include "HvrLayout.h"
#include "TiffWriting.h"

#include "PrismDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QTextStream>

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

namespace formatbridge {

namespace {

// A table of sample values, written row by row.
struct SampleTable
{
    // Each reader fills values with exactly height x width x valuesPerPixel entries before it
    // returns true; the CSV writer walks them with a running index and checks no bounds.
    int width = 0;
    int height = 0;
    int valuesPerPixel = 1;
    std::vector<qint64> values; // height x width x valuesPerPixel
};

// Gets the samples and the header through two separate calls that each take the path, so their
// sizes have to be matched before the table can be used.
bool TableFromSpe(const QString& path, SampleTable& table)
{
    const std::vector<int> data = FormatBridge::GetSpeData(path, 0);
    PrismDoc::METADATA meta;
    if (data.empty() || !FormatBridge::GetPrismDocHeader(path, &meta))
        return false;
    table.width = meta.width;
    table.height = meta.height;
    // The product is taken in 64 bits. A 4 x 3 header needs exactly 12 samples; 11 or 13 refuse
    // the file, since rows would otherwise shift or run past the data.
    if (qint64(table.width) * table.height != qint64(data.size()))
        return false;
    table.values.assign(data.begin(), data.end());
    return true;
}

// Reads one image block right after the header, so a sequence gives the table of its first frame.
// Sample values keep their full depth.
bool TableFromHvr(const QString& path, SampleTable& table)
{
    QFile file(path);
    HvrLayout layout;
    if (!file.open(QIODevice::ReadOnly) || !ReadHvrLayout(file, layout) || !file.seek(layout.headerSize))
        return false;
    const QByteArray pixels = file.read(layout.imageSize);
    if (pixels.size() != int(layout.imageSize))
        return false;
    // Three or more channels give three values, fewer give one. With four channels the pixel step
    // below still counts the fourth, which is skipped.
    const int colourValues = layout.channels >= 3 ? 3 : 1;
    table.width = layout.width;
    table.height = layout.height;
    table.valuesPerPixel = colourValues;
    table.values.reserve(size_t(layout.width) * layout.height * colourValues);
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.constData());
    for (int y = 0; y < layout.height; ++y) {
        // Rows start widthStep bytes apart, which may be more than width x channels x
        // elementBytes, so padding never reaches the table.
        const unsigned char* row = bytes + qint64(y) * layout.widthStep;
        for (int x = 0; x < layout.width; ++x) {
            const unsigned char* px = row + qint64(x) * layout.channels * layout.elementBytes;
            auto sample = [&](int c) -> qint64 {
                const unsigned char* s = px + c * layout.elementBytes;
                return layout.elementBytes == 1 ? s[0] : ReadU16(s);
            };
            if (colourValues == 3) {
                table.values.push_back(sample(2)); // red, green, blue from B, G, R
                table.values.push_back(sample(1));
                table.values.push_back(sample(0));
            } else {
                table.values.push_back(sample(0));
            }
        }
    }
    return true;
}

// Takes every suffix other than spe and hvr. Grey pictures give one value a pixel, all others red,
// green and blue.
bool TableFromPicture(const QString& path, SampleTable& table)
{
    QImage image;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("dcm")) {
        // The returned image is on the heap and owned here. A null one leaves `image` null, which
        // fails below like an unreadable picture.
        std::unique_ptr<QImage> dicom(FormatBridge::GetDicomImage(path));
        if (dicom)
            image = *dicom;
    } else {
        QImageReader reader(path);
        const QSize size = reader.size();
        // The header size is checked before the pixels are decoded. A format that cannot tell its
        // size beforehand passes on to read().
        if (size.isValid() && qint64(size.width()) * size.height() > kMaxPixels)
            return false;
        image = reader.read();
    }
    if (image.isNull())
        return false;
    table.width = image.width();
    table.height = image.height();
    // Both flags are taken from the format as read, because the conversions below replace it.
    // 16-bit grey stays as it is; deeper colour drops to 8 bits a sample and alpha is lost.
    const bool grey16 = image.format() == QImage::Format_Grayscale16;
    const bool grey8 = image.format() == QImage::Format_Grayscale8 ||
                       (image.format() == QImage::Format_Indexed8 && image.isGrayscale());
    if (!grey16 && !grey8)
        image = image.convertToFormat(QImage::Format_RGB888);
    else if (!grey16)
        image = image.convertToFormat(QImage::Format_Grayscale8);
    table.valuesPerPixel = (grey16 || grey8) ? 1 : 3;
    table.values.reserve(size_t(table.width) * table.height * table.valuesPerPixel);
    for (int y = 0; y < table.height; ++y) {
        // Qt pads 8-bit rows to four bytes, so each row is fetched by itself: a grey row of 5
        // pixels takes 8 bytes, of which 5 are read.
        const uchar* row = image.constScanLine(y);
        if (grey16) {
            const auto* r16 = reinterpret_cast<const quint16*>(row);
            for (int x = 0; x < table.width; ++x)
                table.values.push_back(r16[x]);
        } else {
            for (int x = 0; x < table.width * table.valuesPerPixel; ++x)
                table.values.push_back(row[x]);
        }
    }
    return true;
}

} // namespace

} // namespace formatbridge

using namespace formatbridge;

// Gives the number of files written when the whole sequence succeeds, and that number negated when
// it stops early: 3 of 10 frames give -3. A failure before the first file gives 0, as a refused
// source does.
int FormatBridge::ExtractHvrToTif(const QString& sourceFile, const QString& outputFolder, int& counter,
                                  QString* failedFile)
{
    QFile file(sourceFile);
    HvrLayout layout;
    if (!file.open(QIODevice::ReadOnly) || !ReadHvrLayout(file, layout) || layout.channels == 2 ||
        qint64(layout.width) * layout.height > kMaxPixels) {
        if (failedFile)
            *failedFile = sourceFile;
        return 0;
    }
    // A folder that cannot be made fails the first file, which is named.
    QDir().mkpath(outputFolder);
    // The callback reports success with an empty string and failure with the name of the file to
    // blame: the source for a bad block, the target for a failed write.
    const int written =
        WriteHvrFrames(file, layout, sourceFile, failedFile, [&](const QByteArray& block, qint64) {
            // A block whose record gives another frame than the first is
            // no frame of this sequence: the sequence fails there.
            if (!IsHvrBlockOf(block, layout))
                return sourceFile;
            const auto* pixels =
                reinterpret_cast<const unsigned char*>(block.constData()) + layout.headerSize;
            // The view points into `block` without copying, so it must not outlive this call.
            const FrameView view{pixels,          layout.width,        layout.height,
                                 layout.channels, layout.elementBytes, qint64(layout.widthStep)};
            const QString name = QDir(outputFolder).filePath(QString::number(counter) + ".tif");
            if (!WriteTiff(name, view))
                return name;
            // Counted up only after a successful write, so numbers have no gaps. The caller's
            // counter carries on over several sources: starting at 7, three frames become 7.tif to
            // 9.tif and leave it at 10.
            ++counter;
            return QString();
        });
    return written < layout.frameCount ? -written : written;
}

bool FormatBridge::ConvertImageToCSV(const QString& file)
{
    SampleTable table;
    const QString suffix = QFileInfo(file).suffix().toLower();
    bool read = false;
    // Exceptions from the readers, such as running out of memory for a large table, end as a plain
    // false.
    try {
        if (suffix == QLatin1String("spe"))
            read = TableFromSpe(file, table);
        else if (suffix == QLatin1String("hvr"))
            read = TableFromHvr(file, table);
        else
            read = TableFromPicture(file, table);
    } catch (const std::exception&) {
        read = false;
    }
    if (!read)
        return false;

    const QFileInfo info(file);
    // Only the last suffix is replaced: a.b.spe becomes a.b.csv in the same folder.
    const QString target = info.dir().filePath(info.completeBaseName() + ".csv");
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed
    // conversion keeps an earlier table.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&out);
    // Colour samples get a column each: a row 2 pixels wide has 6 columns, r,g,b,r,g,b.
    const int perRow = table.width * table.valuesPerPixel;
    size_t k = 0;
    for (int y = 0; y < table.height; ++y) {
        for (int x = 0; x < perRow; ++x, ++k) {
            if (x > 0)
                stream << ',';
            stream << table.values[k];
        }
        stream << '\n';
    }
    // The text stream has its own buffer, which must reach the file before commit closes it.
    stream.flush();
    return out.commit();
}
