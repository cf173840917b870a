// Live processing: the navigation overlay, the raw frame header and saving
// the result, and the finish on the GUI thread.
#include "ShotPipeline.h"

#include "CameraNameManager.h"
#include "CommonKit.h"
#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "FilmStrip.h"
#include "FormatBridge.h"
#include "FrameSaveManager.h"
#include "ImageStitchManager.h"
#include "PanoJoin.h"
#include "SettingsHub.h"
#include "ShotPipelineLog.h"
#include "ShotStore.h"

#include <QFile>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPen>

#include <cstring>
#include <memory>
#include <new>

// The current frame's place in panorama pixels. With a stitch scale of 2, a 4000 x 3000 frame
// covers 2000 x 1500. The scale is held at 1 or more to avoid a division by zero, and the
// rectangle is empty before the first frame.
QRect ShotPipeline::GetStitchArea()
{
    QMutexLocker lock(&feedbackMutex);
    if (!stitcher)
        return QRect();
    const QSize frameSize = ShotStore::GetInstance()->CurrentFrameSize();
    const int scale = std::max(1, ImageStitchManager::GetInstance()->GetStitchScale());
    return QRect(currentPosition, QSize(frameSize.width() / scale, frameSize.height() / scale));
}

// The offset last stored by ImageStitch, or the origin while there is no stitcher.
QPoint ShotPipeline::GetStitchOffset()
{
    QMutexLocker lock(&feedbackMutex);
    return stitcher ? offsetPosition : QPoint();
}

// Creates the overlay items on first use, then places them from the worker's latest feedback. Runs
// on the GUI thread, as graphics items require.
void ShotPipeline::UpdateStitchNavigationGraphics()
{
    const double scale = viewScale > 0.0 ? viewScale : 1.0;
    QPen pen;
    // Dividing by the view scale keeps the line equally thick on screen: at scale 2 the pen is 1.5
    // wide and is drawn as 3. The font size below follows the same idea.
    pen.setWidthF(3.0 / scale);
    pen.setStyle(Qt::DashDotLine);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // The three items are created and deleted together, so one of them tells whether all are new.
    // The closing signal passes this on, so that a receiver knows the items still have to enter
    // the scene.
    const bool created = !stitchAreaItem;
    if (!stitchAreaItem)
        stitchAreaItem = new QGraphicsRectItem();
    if (!labelItem)
        labelItem = new QGraphicsTextItem();
    if (!currentFieldItem)
        currentFieldItem = new QGraphicsRectItem();
    bool valid = true;
    {
        // The scope must end before GetStitchArea and GetStitchOffset are called. They lock the
        // same mutex, which is not recursive, so holding it would deadlock.
        QMutexLocker lock(&feedbackMutex);
        valid = offsetValid;
    }
    QPen areaPen = pen;
    areaPen.setColor(Qt::green);
    stitchAreaItem->setPen(areaPen);
    const QColor fieldColour = valid ? Qt::yellow : Qt::red;
    QPen fieldPen = pen;
    fieldPen.setColor(fieldColour);
    currentFieldItem->setPen(fieldPen);
    labelItem->setDefaultTextColor(fieldColour);
    const qreal factor = displayFactor.load();
    const QRect area = GetStitchArea();
    // Converts panorama pixels to pixels of the downscaled display image. With factor 0.2 a
    // top-left corner of (100, 50) becomes (20, 10).
    const QRect scaled(area.topLeft() * factor, area.bottomRight() * factor);
    stitchAreaItem->setRect(scaled);
    const QPoint offset = GetStitchOffset() * factor;
    // Adding the same offset to opposite edges moves the rectangle without changing its size.
    currentFieldItem->setRect(scaled.adjusted(offset.x(), offset.y(), offset.x(), offset.y()));
    labelItem->setPlainText(valid ? tr("Succeed") : tr("Failed"));
    QFont font = labelItem->font();
    // Held at 1 point or more, because Qt rejects a font size of zero or below and a strong zoom
    // would come close to it.
    font.setPointSizeF(std::max(1.0, CommonKit::GetActualSize(16) / scale));
    labelItem->setFont(font);
    labelItem->setPos(scaled.topLeft());
    emit signalUpdateStitchArea(created);
}

// Adds the items that exist and are not yet in this scene, so repeated calls do no harm. The scene
// owns them from then on.
void ShotPipeline::AddStitchNavigationGraphics(QGraphicsScene* scene)
{
    if (!scene)
        return;
    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(stitchAreaItem), static_cast<QGraphicsItem*>(currentFieldItem),
                                static_cast<QGraphicsItem*>(labelItem)})
        if (item && item->scene() != scene)
            scene->addItem(item);
}

// Takes each item out of the scene before deleting it, so the scene does not delete it a second
// time. `scene` may be null.
void ShotPipeline::RemoveStitchNavigationGraphics(QGraphicsScene* scene)
{
    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(stitchAreaItem), static_cast<QGraphicsItem*>(currentFieldItem),
                                static_cast<QGraphicsItem*>(labelItem)}) {
        if (!item)
            continue;
        if (scene && item->scene() == scene)
            scene->removeItem(item);
        delete item;
    }
    // Null pointers make the next update build new items and report them as created.
    stitchAreaItem = currentFieldItem = nullptr;
    labelItem = nullptr;
}

// Writes the raw-file header into the result's own block, from where SaveHvr copies it. It
// therefore has to run before the save, and does nothing when the raw format is not chosen.
void ShotPipeline::SetHVRHeader()
{
    if (!result || !FileSaveManager::GetInstance()->IsHvrFormatChecked())
        return;
    HVR_HEADER header{};
    ShotStore::GetInstance()->SetHvrHeader(header);
    HVIMG* image = reinterpret_cast<HVIMG*>(result.load());
    FrameSaveManager::SetImageHeader(image, header);
    image->hvrHeader.depth = 8;
    DeviceCore* camera = DeviceCore::GetInstance();
    image->exposure = camera ? camera->GetExposureTime() : 0.0;
}

// "out/cell.01.png" gives the base "out/cell.01" and format 4, while "out/cell.bmp" gives
// "out/cell" and keeps the formats. Without a dot both outputs stay unchanged.
void ShotPipeline::ApplySaveAsChoice(const QString& path, QString& base, int& formats)
{
    const int dot = path.lastIndexOf('.');
    if (dot < 0)
        return;
    const QString suffix = path.mid(dot);
    if (suffix == ".tif" || suffix == ".tiff")
        formats = 2;
    else if (suffix == ".jpg" || suffix == ".jpeg")
        formats = 8;
    else if (suffix == ".png")
        formats = 4;
    else if (suffix == ".dcm")
        formats = 32;
    else if (suffix == ".hvr")
        formats = 1;
    base = path.left(dot);
}

// Starts from the configured folder and formats, and lets the dialog's path override them when a
// dialog was used. The base carries no suffix; the savers append one per format.
void ShotPipeline::SaveTarget(const QString& subFolder, QString& base, int& formats) const
{
    FileSaveManager* files = FileSaveManager::GetInstance();
    base = files->GetFileSavePath(true, subFolder);
    formats = files->GetSaveFormat();
    if (files->IsUseDialog())
        ApplySaveAsChoice(files->GetDialogPath(), base, formats);
}

namespace {

// Takes a single format bit, not the whole mask. The numbers match those of ApplySaveAsChoice, and
// bit 1 falls to the default.
const char* SuffixOf(int bit)
{
    switch (bit) {
    case 8: return ".jpg";
    case 2: return ".tif";
    case 4: return ".png";
    case 32: return ".dcm";
    default: return ".hvr";
    }
}

// A DICOM file of a frame block (record at `image`, buffer at the pixels);
// colour blocks go through a red-green-blue copy.
bool SaveDicom(HVCAM_FRAME* image, const QString& path)
{
    if (image->channels != 3)
        return FormatBridge::SaveDicomImage(image, path, CameraNameManager::GetInstance()->GetCameraName());
    // Room for the header as well as the pixels, because the converted block carries its own
    // record in front.
    const size_t bytes = size_t(image->headerSize) + image->imageSize;
    std::unique_ptr<unsigned char[]> copy(new (std::nothrow) unsigned char[bytes]);
    if (!copy || !FormatBridge::ConvertBGR2RGB(image, copy.get()))
        return false;
    HVCAM_FRAME rgb;
    std::memcpy(&rgb, copy.get(), sizeof rgb);
    rgb.reservedCount = 1;
    // The copied record still holds a pointer value from elsewhere, so it is aimed at the
    // converted pixels. `copy` has to live until the file is written.
    rgb.buffer = copy.get() + rgb.headerSize;
    return FormatBridge::SaveDicomImage(&rgb, path, CameraNameManager::GetInstance()->GetCameraName());
}

// One ".hvr" frame block of the image (buffer at the pixels).
bool SaveHvr(const HVCAM_FRAME* image, const QString& path)
{
    // The file block is a 1024-byte header followed by the pixels. The header is read from the
    // memory in front of `buffer`, so the image must lie in a frame block and not be a loose pixel
    // pointer.
    const size_t bytes = size_t(image->imageSize) + 1024;
    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[bytes]);
    if (!block)
        return false;
    const unsigned char* start = image->buffer - image->headerSize;
    std::memcpy(block.get(), start, 1024);
    std::memcpy(block.get() + 1024, image->buffer, image->imageSize);
    return FormatBridge::SaveHvrImage(block.get(), path);
}

} // namespace

// Writes the merged image once per chosen format and lists the files that succeeded. False means
// there was no result, for example after a stop before the first frame; single failures show only
// in nameList.
bool ShotPipeline::SaveEDFImage()
{
    HVCAM_FRAME* image = result.load();
    if (!image)
        return false;
    // Refreshes displayImage from the final result, which later becomes the thumbnail.
    Draw(image);
    QString base;
    int formats = 0;
    SaveTarget("edf", base, formats);
    FileSaveManager* files = FileSaveManager::GetInstance();
    files->nameList.clear();
    DeviceCore* camera = DeviceCore::GetInstance();
    // The order decides which file comes first in nameList, and that one gets the thumbnail. A
    // mask of 12 writes ".jpg" (8) and then ".png" (4).
    for (int bit : {8, 2, 4, 32, 1}) {
        if (!(formats & bit))
            continue;
        const QString path = base + SuffixOf(bit);
        bool ok = false;
        if (bit == 8 || bit == 2 || bit == 4) {
            HVCAM_FRAME record;
            // Works on a copy of the record, because this call takes the buffer at the start of
            // the block while the result must keep pointing at its pixels.
            std::memcpy(&record, image, offsetof(HVCAM_FRAME, buffer));
            record.buffer = image->buffer - image->headerSize; // the record's block
            // The camera call gets the path without a suffix and the format as a bit; nameList
            // gets the full path.
            QByteArray local = QFile::encodeName(base);
            ok = camera && camera->SaveImage(reinterpret_cast<_tagHLCAM_FRAME&>(record), local.data(), bit);
        } else if (bit == 32) {
            ok = SaveDicom(image, path);
        } else {
            ok = SaveHvr(image, path);
        }
        // A file that could not be written is not listed.
        if (ok)
            files->nameList.append(path);
    }
    return true;
}

// Saves the panorama in each chosen format. Called with false during a run, so stitching can
// continue on an unchanged background, and with true for the final save.
bool ShotPipeline::SaveStitchImage(bool changeBackground)
{
    HVCAM_FRAME* image = result.load();
    if (!image || !stitcher)
        return false;
    if (changeBackground) {
        int r = 255, g = 255, b = 255;
        ImageStitchManager::GetInstance()->GetBackgroundColor(r, g, b);
        // Done before Draw, so that the display and the files show the same background.
        stitcher->ChangeStitchingBackground(r, g, b);
    }
    Draw(image);
    QString base;
    int formats = 0;
    SaveTarget("stitching", base, formats);
    FileSaveManager* files = FileSaveManager::GetInstance();
    files->nameList.clear();
    for (int bit : {8, 2, 4, 32, 1}) {
        if (!(formats & bit))
            continue;
        const QString path = base + SuffixOf(bit);
        bool ok = false;
        if (bit == 8 || bit == 2 || bit == 4) {
            ok = stitcher->SavePanoJoin(path);
        } else {
            HVCAM_FRAME* pano = stitcher->GetPanoJoin(image);
            if (pano) {
                // A copy of the record, so its buffer can be aimed at the pixels without touching
                // the stitcher's own record.
                HVCAM_FRAME whole = *pano;
                whole.buffer = reinterpret_cast<unsigned char*>(pano) + pano->headerSize;
                ok = bit == 32 ? SaveDicom(&whole, path) : SaveHvr(&whole, path);
            }
        }
        if (ok)
            files->nameList.append(path);
    }
    return true;
}

// Finishes a run on the GUI thread. The camera settings go back while processType still tells
// which ones were changed, then the buffers are released, and last the film strip and the view are
// updated.
void ShotPipeline::slotFrameProcessFinish()
{
    wait(); // the worker has ended: everything it wrote is ordered before this
    emit signalFinishFrameProcess();
    emit signalUpdateUI();
    RestoreCameraParameter();
    // Succeeds only because the worker has ended. The display image holds its own pixels and
    // survives for the thumbnail.
    Uninit();
    FileSaveManager* files = FileSaveManager::GetInstance();
    // Without a saved file there is nothing for a thumbnail to stand for, so none is added.
    if (!files->nameList.isEmpty() && displayImage)
        FilmStrip::GetInstance()->AddThumbnail(files->nameList.first(), displayImage->copy());
    SHOT_LOG("[ShotPipeline] %d nameList", int(files->nameList.size()));
    SettingsHub::GetInstance()->UpdateCameraPanelDeck();
    files->nameList.clear();
    SHOT_LOG("[ShotPipeline] Stop process!");
    // An empty image tells the receivers that live processing no longer has a picture to show.
    emit signalDraw(QImage());
    displayImage.reset();
}
