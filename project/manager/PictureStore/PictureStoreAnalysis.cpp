// ROI analysis of the current still image: the statistics and histogram of
// the selected rectangle in the selected channel, and the table of all
// rectangles exported as CSV.
#include "PictureStore.h"

#include "BoxShapes.h"
#include "CommonKit.h"
#include "FormatBridge.h"
#include "NoticeBox.h"
#include "PixelModel.h"
#include "SaveFileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// The report library's channels (1 red, 2 green, 3 blue) as the matrix
// planes of the measurements (blue, green, red); 0 and -1 measure grey.
int MatrixChannel(int channel)
{
    // The result is OpenCV's plane index plus one, which leaves 0 free for grey: red is plane 2
    // and becomes 3, blue is plane 0 and becomes 1.
    switch (channel) {
    case 1:
        return 3;
    case 2:
        return 2;
    case 3:
        return 1;
    default:
        return 0;
    }
}

} // namespace

// Fills `info` for one rectangle. On false the fields may be partly set, so callers must discard
// them; `info.index` is left to the caller.
static bool MeasureRect(const cv::Mat& image, const QRectF& rect, int channel, ROI_ANALYSIS_INFO& info,
                        bool withHistogram)
{
    int count = 0;
    if (!FormatBridge::CalculateRoiInfo(image, rect, info.minimum, info.maximum, info.mean, info.standardDeviation,
                                        count, MatrixChannel(channel)))
        return false;
    // The rectangle is rounded to whole pixels and cut to the image, so one starting at x = -3
    // with width 10 is reported as columns 0 to 6, width 7.
    info.rect = rect.toRect().intersected(QRect(0, 0, image.cols, image.rows));
    info.width = image.cols;
    info.height = image.rows;
    // A flat region has no deviation; 0 avoids the division, and the table prints "-" for it. A
    // mean of 200 with deviation 4 gives 50.
    info.noise = info.standardDeviation > 0.0 ? info.mean / info.standardDeviation : 0.0;
    // A 32-bit or floating-point still may span the whole int range: its
    // histogram has bins of equal width, as many as a 16-bit one at most.
    info.binCount = FormatBridge::RoiHistogramBinCount(info.minimum, info.maximum);
    info.histogram.clear();
    if (withHistogram) {
        // The returned array is owned here and freed once its bins are copied. Without an array
        // the histogram stays empty, yet the statistics still count as measured.
        std::unique_ptr<double[]> bins(FormatBridge::CalculateROIHistogramData(
            image, info.rect, info.minimum, info.maximum, MatrixChannel(channel), info.binCount));
        if (bins)
            info.histogram = QVector<double>(bins.get(), bins.get() + info.binCount);
    }
    return true;
}

// Only the sign of `index` matters: a negative one clears the selection, otherwise the rectangle
// measured and the index sent come from GetSelectedItemInfo.
bool PictureStore::SetROIAnalysisInfo(int index, int)
{
    if (index < 0) {
        GetROIItems()->SetSelectedNone();
        SyncROIItems();
        return false;
    }
    SyncROIItems();
    int selected = -1;
    QRectF rect;
    int option = 0;
    // The image test comes first, so the matrix is dereferenced below only while an image is open.
    if (IsNonImage() || !GetSelectedItemInfo(selected, rect, option))
        return false;
    ROI_ANALYSIS_INFO info;
    info.index = selected;
    if (!MeasureRect(*current->GetCurMat(), rect, selectedChannel, info, true))
        return false;
    emit signalROIAnalysisInfoUpdate(info);
    return true;
}

void PictureStore::SetSelectedChannel(int channel)
{
    SheetWriter::SetSelectedChannel(channel);
    // Only the current model is told here; this call does not touch the manager's other models.
    current->SetSelectedChannel(channel);
}

// Measures each rectangle afresh in the selected channel, without the histogram, which the table
// does not use.
QList<QStringList> PictureStore::ROIAnalysisRows()
{
    QList<QStringList> rows;
    rows << QStringList{tr("No."),     tr("X"),    tr("Y"),      tr("Counts"), tr("Minimum"),
                        tr("Maximum"), tr("Mean"), tr("StdDev"), tr("SNR")};
    const QVector<QRectF> rects = GetROIItems()->GetRects();
    const QStringList names = GetROIItems()->getItemNames();
    for (int i = 0; i < rects.size(); ++i) {
        ROI_ANALYSIS_INFO info;
        // There may be fewer names than rectangles; the third one without a name becomes "ROI 3".
        const QString name = i < names.size() ? names.at(i) : QStringLiteral("ROI %1").arg(i + 1);
        // A rectangle that cannot be measured keeps its place as a short row with count 0, so rows
        // still follow the rectangle order.
        if (IsNonImage() || !MeasureRect(*current->GetCurMat(), rects.at(i), selectedChannel, info, false)) {
            rows << QStringList{name, QString(), QString(), QStringLiteral("0")};
            continue;
        }
        const QRect& r = info.rect;
        // Both ends are inclusive: left 10 and width 5 print "10 to 14". The count is multiplied
        // in 64 bits, since 50000 x 50000 pixels would overflow an int.
        rows << QStringList{name,
                            QStringLiteral("%1 to %2").arg(r.left()).arg(r.right()),
                            QStringLiteral("%1 to %2").arg(r.top()).arg(r.bottom()),
                            QString::number(qint64(r.width()) * r.height()),
                            QString::number(info.minimum),
                            QString::number(info.maximum),
                            QString::number(info.mean, 'f', 2),
                            QString::number(info.standardDeviation, 'f', 3),
                            info.standardDeviation > 0.0 ? QString::number(info.noise, 'f', 5) : QStringLiteral("-")};
    }
    return rows;
}

void PictureStore::ExportAllROIAnalysisInfo()
{
    if (GetROIItems()->itemsCount() == 0 || IsNonImage())
        return;
    const QFileInfo image(current->GetImageFilePath());
    // Only the last suffix is dropped: with the untranslated ending, "cells.01.tif" proposes
    // "cells.01_ROI.csv" in the image's folder.
    const QString proposed = image.absolutePath() + QLatin1Char('/') + image.completeBaseName() + tr("_ROI") +
                             QStringLiteral(".csv");
    const QString path = SaveFileDialog::GetSaveFileName(QApplication::activeWindow(), tr("Save"), proposed,
                                                         QStringLiteral("csv File(*.csv)"));
    if (path.isEmpty())
        return;
    // Recorded only after a path was chosen, so cancelling the dialog keeps the rectangles of the
    // previous export.
    exportedRects = GetROIItems()->GetRects();
    if (!CommonKit::SaveToCSV(path, ROIAnalysisRows()))
        NoticeBox::about(QApplication::activeWindow(), tr("Warning"),
                         tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
}
