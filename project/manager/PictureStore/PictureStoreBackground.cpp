// Background and reference subtraction of the current still image, and the
// multi-image mode the views act on next.
#include "PictureStore.h"

#include "FormatBridge.h"
#include "ImageConfigManager.h"
#include "NoticeBox.h"
#include "PixelModel.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <opencv2/core.hpp>

struct PictureStore::PendingSubtraction
{
    QPointer<PixelModel> model;
    cv::Mat before; // the committed image before the subtraction
    cv::Mat after;  // shares its pixels with the committed image after it

    // Whether `current` is the model and still holds the image after.
    bool HeldBy(PixelModel* current) const
    {
        return model == current && current->GetBakMat()->data == after.data;
    }
};

namespace {

// The frames of a background or reference file: every page of a TIFF file,
// every frame of a ".hvr" raw sequence, else the file's first picture.
QVector<cv::Mat> ReadFrames(const QString& path)
{
    QVector<cv::Mat> frames;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff")) {
        FormatBridge::GetTIFMatVector(path, frames);
    } else if (suffix == QLatin1String("hvr")) {
        FormatBridge::GetHvrMatVector(path, frames);
    } else {
        cv::Mat picture;
        if (FormatBridge::ReadImage(path, picture, 0))
            frames.append(picture);
    }
    return frames;
}

// The mean of frames of one size and type, rounded to that type; empty when
// there is none or they differ.
cv::Mat MeanFrame(const QVector<cv::Mat>& frames)
{
    if (frames.isEmpty())
        return cv::Mat();
    if (frames.size() == 1)
        return frames.first();
    const cv::Mat& first = frames.first();
    cv::Mat sum = cv::Mat::zeros(first.size(), CV_MAKETYPE(CV_64F, first.channels()));
    for (const cv::Mat& frame : frames) {
        if (frame.size() != first.size() || frame.type() != first.type())
            return cv::Mat();
        cv::Mat wide;
        frame.convertTo(wide, sum.type());
        sum += wide;
    }
    cv::Mat mean;
    sum.convertTo(mean, first.type(), 1.0 / frames.size());
    return mean;
}

QString Described(const cv::Mat& image)
{
    const int bits = image.depth() <= CV_8S ? 8 : image.depth() <= CV_16S ? 16 : 32;
    return QStringLiteral("%1 x %2, %3-bit, %4 channel%5")
        .arg(image.cols)
        .arg(image.rows)
        .arg(bits)
        .arg(image.channels())
        .arg(image.channels() == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

bool PictureStore::SubtractBackgroundImage()
{
    ImageConfigManager* settings = ImageConfigManager::GetInstance();
    const bool background = settings->IsBackgroundImageChecked();
    const bool reference = settings->IsReferenceImageChecked();
    if (!background && !reference)
        return false;
    const QString title = tr("Subtract Background");
    if (IsNonImage()) {
        NoticeBox::about(DialogParent(), title, tr("Please open an image first."));
        return false;
    }
    // The image before a subtraction not applied yet is the one to start from.
    const cv::Mat base = pendingSubtraction && pendingSubtraction->HeldBy(current)
                             ? pendingSubtraction->before
                             : *current->GetBakMat();
    if (base.empty())
        return false;

    // Every file is read and checked before the image changes.
    cv::Mat subtrahends[2];
    const QString paths[2] = {settings->GetBackgroundImagePath(), settings->GetReferenceImagePath()};
    const QString names[2] = {tr("background image"), tr("reference image")};
    const bool used[2] = {background, reference};
    for (int i = 0; i < 2; ++i) {
        if (!used[i])
            continue;
        const QString shown = QDir::toNativeSeparators(paths[i]);
        subtrahends[i] = paths[i].isEmpty() ? cv::Mat() : MeanFrame(ReadFrames(paths[i]));
        if (subtrahends[i].empty()) {
            NoticeBox::about(DialogParent(), title,
                             paths[i].isEmpty() ? tr("Please choose the %1 first.").arg(names[i])
                                                : tr("The %1 %2 could not be read.").arg(names[i], shown));
            return false;
        }
        if (subtrahends[i].size() != base.size() || subtrahends[i].type() != base.type()) {
            NoticeBox::about(DialogParent(), title,
                             tr("The %1 %2 (%3) does not match the image (%4).")
                                 .arg(names[i], shown, Described(subtrahends[i]), Described(base)));
            return false;
        }
    }

    *current->GetBakMat() = base;
    if (background)
        current->SubtractBackgroundImage(QVector<cv::Mat>{subtrahends[0]});
    else
        current->MatBakCloneToCur();
    if (reference)
        current->SubtractReferenceImage(subtrahends[1]);
    current->SetImageChanged(true);

    auto pending = std::make_shared<PendingSubtraction>();
    pending->model = current;
    pending->before = base;
    pending->after = *current->GetBakMat();
    pendingSubtraction = pending;
    current->PaintCurrentImage();
    return true;
}

void PictureStore::DropPendingSubtraction()
{
    if (!pendingSubtraction)
        return;
    const std::shared_ptr<PendingSubtraction> pending = std::move(pendingSubtraction);
    if (pending->HeldBy(current))
        *current->GetBakMat() = pending->before;
}

