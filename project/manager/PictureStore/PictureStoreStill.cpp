// What the still image view asks of the image manager: showing its pictures
// in a view, the frames of a multi-frame file, rotation, crop, save-as, the
// read-out texts and the header dialog of a raw sequence.
#include "PictureStore.h"

#include "MediaCodecs.h"
#include "MetaViewer.h"
#include "NoticeBox.h"
#include "PixelModel.h"
#include "SaveFileDialog.h"
#include "SettingsHub.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QWidget>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new, empty file beside `target` for the picture to be written into,
// made as every file the program writes is (read and write for all, less
// the umask). Its path, or empty when none can be made. The writer opens it
// again by name, so it stays writable until the picture is in it (a file
// that replaces a read-only one gets that one's permissions only then).
QString CreateSavePart(const QFileInfo& target)
{
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const QByteArray suffix = QFile::encodeName(target.suffix());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = folder + "/.saving-" +
                                QByteArray::number(QRandomGenerator::global()->generate64(), 36) + '.' + suffix;
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return QString();
        }
        ::close(fd);
        return QFile::decodeName(name);
    }
    return QString();
}

// Suffixes the save-as writers take, lower case.
bool IsWritableSuffix(const QString& suffix)
{
    static const QStringList suffixes{"tif", "tiff", "png", "jpg", "jpeg", "bmp"};
    return suffixes.contains(suffix.toLower());
}

// JPEG and BMP hold 8-bit samples only: deeper images are scaled down by
// their actual bit depth (a plain conversion would saturate them).
cv::Mat ForSuffix(const cv::Mat& image, const QString& suffix, int actualDepth)
{
    const QString s = suffix.toLower();
    const bool eightOnly = s == "jpg" || s == "jpeg" || s == "bmp";
    if (!eightOnly || image.depth() == CV_8U)
        return image;
    const int bits = actualDepth > 8 && actualDepth <= 32 ? actualDepth : 16;
    cv::Mat out;
    image.convertTo(out, CV_MAKETYPE(CV_8U, image.channels()), 255.0 / (std::ldexp(1.0, bits) - 1.0));
    return out;
}

} // namespace

void PictureStore::ConnectWidthDrawView(QObject* view, bool staticView)
{
    if (!view)
        return;
    const QMetaObject* meta = view->metaObject();
    const bool hasStatic = meta->indexOfSlot("slotPaintStaticPreview(QImage)") >= 0;
    const char* slot =
        staticView && hasStatic ? SLOT(slotPaintStaticPreview(QImage)) : SLOT(slotPaintPreview(QImage));
    const char* method = staticView && hasStatic ? "slotPaintStaticPreview" : "slotPaintPreview";
    if (!connect(this, SIGNAL(signalPaintQImage(QImage)), view, slot, Qt::UniqueConnection))
        return; // already connected (or no such slot)
    drawViews.append(QPointer<QObject>(view));
    if (!picture.isNull())
        QMetaObject::invokeMethod(view, method, Q_ARG(QImage, picture));
}

bool PictureStore::SetImage(int index)
{
    if (!current->SetImage(index))
        return false;
    // Each frame is shown as the file holds it.
    rotate = 0;
    rotations.remove(current);
    current->PaintCurrentImage();
    AnnounceNewPicture();
    return true;
}

int PictureStore::GetFrameCount() const
{
    if (IsNonImage())
        return 0;
    return std::max(1, current->GetFrameCount());
}

bool PictureStore::IsHvrImage() const
{
    return !IsNonImage() && QFileInfo(current->GetImageFilePath())
                                    .suffix()
                                    .compare(QLatin1String("hvr"), Qt::CaseInsensitive) == 0;
}

QString PictureStore::GetImageSizeString() const
{
    if (IsNonImage())
        return QString();
    const QSize size = current->GetImageSize();
    return QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
}

QString PictureStore::GetPixelString() const
{
    if (IsNonImage())
        return QString();
    return current->GetPixelString(QPointF(pos));
}

QString PictureStore::GetFileName() const
{
    return current->GetImageFileName();
}

QString PictureStore::GetFileInfo() const
{
    if (IsNonImage())
        return QString();
    const QString name = GetFileName();
    return name.isEmpty() ? GetImageSizeString() : name + QLatin1Char(' ') + GetImageSizeString();
}

void PictureStore::AnnounceShown()
{
    // The histogram of the image shown spans its whole depth: 8 bits, up to
    // 16 for deeper images (the histogram has 65536 bins). Left at 8, a
    // 16-bit image showed only the values 0 to 255, and its white level
    // (65535) lay outside the chart. The panes read showBit on the manager's
    // own (GUI) thread: a file that the camera update thread opened sets it
    // there, before the news below arrives.
    QMetaObject::invokeMethod(
        this, [this] { showBit = std::clamp(GetActualDepth(), kLowestShownBits, kHighestShownBits); },
        Qt::AutoConnection);
    emit signalUpdateFileName(IsNonImage() ? QString() : GetFileName());
    emit signalUpdateFileNameAndSize(GetFileInfo());
    emit signalCurrentFileFrameNumber(GetFrameCount());
}

void PictureStore::AnnounceNewPicture()
{
    // On this manager's (GUI) thread, where the panes live.
    QMetaObject::invokeMethod(
        this, [] { SettingsHub::GetInstance()->UpdateImagePanelDeck(); }, Qt::AutoConnection);
}

void PictureStore::slotRotateImage(int type)
{
    if (IsNonImage() || type < 0 || type > 2)
        return;
    current->RotateImage(type);
    if (type == 0)
        rotate = (rotate + 90) % 360;
    rotations[current] = rotate;
    current->PaintCurrentImage();
    emit signalUpdateFileNameAndSize(GetFileInfo());
}

void PictureStore::slotImageCrop()
{
    if (IsNonImage())
        return;
    emit signalSetCropState(0, true);
}

void PictureStore::slotCrop(int x, int y, int width, int height, bool takeEffect)
{
    if (!takeEffect || IsNonImage())
        return;
    const cv::Mat part = current->CropImage(x, y, width, height);
    if (part.empty())
        return;
    // The cut becomes the image as opened: later rotations and adjustments
    // start from it.
    *current->GetCurMat() = part.clone();
    *current->GetBakMat() = part.clone();
    current->SetImageChanged(true);
    // Graphics placed on the old picture do not fit the new one.
    ClearAll();
    emit signalResetImageSize();
    current->PaintCurrentImage();
    emit signalUpdateFileNameAndSize(GetFileInfo());
}

bool PictureStore::SaveImageAs(const QString& path)
{
    const QFileInfo target(path);
    if (IsNonImage() || !IsWritableSuffix(target.suffix()))
        return false;
    const cv::Mat image = ForSuffix(*current->GetCurMat(), target.suffix(), current->GetActualDepth());
    // The picture is written beside the target and moved over it only when
    // it is whole, so a failed write never spoils an existing file.
    // A file that is replaced keeps its permissions.
    struct stat existing{};
    const bool replaces = ::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &existing) == 0;
    const QString part = CreateSavePart(target);
    if (part.isEmpty())
        return false;
    bool moved = false;
    const auto cleanUp = qScopeGuard([&] {
        if (!moved)
            QFile::remove(part);
    });
    const QByteArray partName = QFile::encodeName(part);
    // TIFF uncompressed, as the capture pipeline writes it: every reader
    // takes it.
    std::vector<int> params;
    if (target.suffix().startsWith(QLatin1String("tif"), Qt::CaseInsensitive))
        params = {cv::IMWRITE_TIFF_COMPRESSION, 1};
    if (!mediacodecs::WriteImage(partName.toStdString(), image, params) || QFileInfo(part).size() == 0)
        return false;
    if (replaces && ::chmod(partName.constData(), existing.st_mode & 0777) != 0)
        return false;
    // rename() replaces an existing target in one step.
    moved = std::rename(partName.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) == 0;
    return moved;
}

void PictureStore::SetSavePathChooser(std::function<QString(const QString&)> chooser)
{
    savePathChooser = std::move(chooser);
}

QWidget* PictureStore::DialogParent() const
{
    for (const QPointer<QObject>& view : drawViews) {
        if (auto* widget = qobject_cast<QWidget*>(view.data()))
            return widget->window();
    }
    return nullptr;
}

void PictureStore::slotSaveImageAs()
{
    if (IsNonImage())
        return;
    const QFileInfo opened(current->GetImageFilePath());
    const QString folder = opened.path().isEmpty() || opened.path() == "." ? QDir::homePath() : opened.path();
    const QString base =
        opened.completeBaseName().isEmpty() ? QStringLiteral("image") : opened.completeBaseName();
    const QString suggested = folder + QLatin1Char('/') + base + QStringLiteral("_copy.tif");
    QString path;
    if (savePathChooser) {
        path = savePathChooser(suggested);
    } else {
        QString filter;
        // A name typed without a suffix takes the chosen filter's.
        path = SaveFileDialog::GetSaveFileName(DialogParent(), tr("Save Image As..."), suggested,
                                               QStringLiteral("TIFF (*.tif *.tiff);;PNG (*.png);;JPEG (*.jpg *.jpeg);;"
                                                              "BMP (*.bmp)"),
                                               &filter);
    }
    if (path.isEmpty())
        return;
    if (!SaveImageAs(path))
        NoticeBox::about(DialogParent(), tr("Save Image As..."),
                         tr("The image could not be saved to %1.").arg(path));
}

void PictureStore::slotImageInfo()
{
    if (!IsHvrImage())
        return;
    MetaViewer dialog(current->GetImageFilePath(), DialogParent());
    dialog.exec();
}
