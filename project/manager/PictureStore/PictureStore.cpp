#include "PictureStore.h"

#include "GaugeDesk.h"
#include "MultiImageRun.h"
#include "PixelModel.h"

#include <QGraphicsScene>
#include <QWidget>

PictureStore::PictureStore(QGraphicsScene* scene, QObject* parent) : SheetWriter(scene, nullptr, parent)
{
    qRegisterMetaType<ROI_ANALYSIS_INFO>();
    current = new PixelModel(this);
    // Another image shown: the pointer position the view wrote belongs to
    // the one before, until the pointer moves over the new one; so does a
    // measurement begun on it and not finished (a line tool's first click
    // left standing would otherwise follow the pointer onto the new image
    // and be finished there by the next click).
    connect(this, &PictureStore::signalResetImageSize, this, [this] {
        pos = QPoint(-1, -1);
        if (GaugeDesk* desk = GetGaugeDesk())
            desk->AbandonGraphicsDraw();
    });
}

PictureStore::~PictureStore()
{
    // A merge still running is stopped and waited for; it leaves nothing.
    multiImageRun.reset();
    if (multiImageBar && !multiImageBar->parent())
        delete multiImageBar;
    for (PixelModel* model : GetPixelModelList())
        delete model;
}

QList<PixelModel*> PictureStore::GetPixelModelList() const
{
    QList<PixelModel*> list;
    for (int i = 0; i < PixelModel::GetPixelModelCount(); ++i) {
        PixelModel* model = PixelModel::GetPixelModel(i);
        if (model->GetParentManager() == this)
            list.append(model);
    }
    return list;
}

PixelModel* PictureStore::ModelOf(QObject* thumbnail) const
{
    if (!thumbnail)
        return nullptr;
    for (PixelModel* model : GetPixelModelList()) {
        if (model->GetThumbnail() == thumbnail)
            return model;
    }
    return nullptr;
}

bool PictureStore::SetImage(const QString& path, const QImage* image, void* matrix)
{
    // The views forget the size of what they showed: the new image is
    // fitted once, whatever its size.
    emit signalResetImageSize();
    {
        QMutexLocker lock(&handOverMutex);
        current->SetImage(path, image ? *image : QImage(), matrix);
    }
    rotate = 0;
    rotations.remove(current);
    if (current->GetCurMat()->empty()) {
        AnnounceShown();
        return false;
    }
    AnnounceOpened(path);
    if (!image)
        current->PaintCurrentImage();
    AnnounceShown();
    return true;
}

void PictureStore::SavePreviousImage()
{
    if (current->GetCurMat()->empty() && !current->GetThumbnail())
        return;
    auto* model = new PixelModel(this);
    QMutexLocker lock(&handOverMutex);
    current = model;
}

bool PictureStore::DropFailedOpen(PixelModel* model, PixelModel* previous)
{
    if (model != current || !current->GetCurMat()->empty())
        return false;
    // The reader may have painted the file's picture before the image model
    // found nothing in it: the view shows the image current again.
    if (!previous || previous == current || previous->GetParentManager() != this) {
        CloseImage(); // nothing was shown before
        return true;
    }
    {
        QMutexLocker lock(&handOverMutex);
        current = previous;
    }
    rotations.remove(model);
    delete model;
    rotate = rotations.value(current);
    if (!current->GetCurMat()->empty())
        current->PaintCurrentImage();
    AnnounceShown();
    return true;
}

PixelModel* PictureStore::NewPixelModel(const QString& path, QObject* thumbnail)
{
    return ShowModelOf(path, thumbnail, [&path](PixelModel* model) { model->SetImage(path, QImage(), nullptr); });
}

PixelModel* PictureStore::NewPixelModel(const QString& path, QObject* thumbnail, PixelFile* content)
{
    if (!content && !ModelOf(thumbnail))
        return nullptr;
    return ShowModelOf(path, thumbnail,
                       [&path, content](PixelModel* model) { model->SetImage(path, std::move(*content)); });
}

PixelModel* PictureStore::ShowModelOf(const QString& path, QObject* thumbnail,
                                      const std::function<void(PixelModel*)>& open)
{
    PixelModel* model = ModelOf(thumbnail);
    const bool opened = !model;
    if (opened) {
        if (current->GetCurMat()->empty() && !current->GetThumbnail())
            model = current;
        else
            model = new PixelModel(this);
        model->SetThumbnail(thumbnail);
        {
            QMutexLocker lock(&handOverMutex);
            open(model);
        }
        AnnounceOpened(path);
    }
    const bool another = model != current;
    if (another)
        emit signalResetImageSize();
    {
        QMutexLocker lock(&handOverMutex);
        current = model;
    }
    rotate = rotations.value(current);
    // The view shows the model now current, not the picture of the one
    // before.
    if ((opened || another) && !current->GetCurMat()->empty())
        current->PaintCurrentImage();
    AnnounceShown();
    return model;
}

bool PictureStore::IsNonImage() const
{
    // Asked by the views while the camera update thread may be reading a
    // file into the current model or making another model current.
    QMutexLocker lock(&handOverMutex);
    return current->GetCurMat()->empty();
}

bool PictureStore::IsThumbnailOpened(QObject* thumbnail) const
{
    return thumbnail && current->GetThumbnail() == thumbnail;
}

void PictureStore::CloseImage()
{
    current->CloseImage();
    current->SetThumbnail(nullptr);
    rotate = 0;
    rotations.remove(current);
    picture = QImage();
    emit signalPaintQImage(picture);
    emit signalResetImageInfo();
    emit signalResetImageSize();
    emit signalCurrentFileFrameNumber(0);
}

void PictureStore::CloseImage(QObject* thumbnail)
{
    PixelModel* model = ModelOf(thumbnail);
    if (!model)
        return;
    if (model == current) {
        CloseImage();
        return;
    }
    rotations.remove(model);
    delete model;
}

void PictureStore::CloseAllImage()
{
    for (PixelModel* model : GetPixelModelList()) {
        if (model != current) {
            rotations.remove(model);
            delete model;
        }
    }
    CloseImage();
}

void PictureStore::SetFilePath(QObject* thumbnail, const QString& path)
{
    if (PixelModel* model = ModelOf(thumbnail))
        model->SetImageFilePath(path);
}

bool PictureStore::IsSupportRedGain() const
{
    return current->GetChannels() >= 3;
}

void PictureStore::UpdateLineProfileData()
{
    if (IsNonImage() || !IsLineProfileChecked())
        return;
    const QLineF line = GetLineProfileLine();
    int count = 0;
    double* data = GetLineProfileGraphicsType() == 1
                       ? current->GetLineProfileRectangleHistogramData(count, line.p1(), line.p2())
                       : current->GetLineProfileLineHistogramData(count, line.p1(), line.p2());
    emit signalUpdateLineProfileData(data, count);
    delete[] data;
}

void PictureStore::ExportROIAnalysisInfo(const QVector<QRectF>& rects)
{
    exportedRects = rects;
}

void PictureStore::slotPaintPreview(QImage image)
{
    if (sender() && sender() != current)
        return;
    picture = image;
    emit signalPaintQImage(image);
}
