// What the main window's content connects to the image managers: the image
// producers, new image copies, the views' mouse events and the 32-bit test.
#include "PictureStore.h"
#include "PictureStoreManagers.h"

#include "GaugeDesk.h"
#include "PixelModel.h"

#include <QMouseEvent>

#include <opencv2/core.hpp>

void AdvancedProcessManager::slotMergeImages(QList<QString> paths)
{
    mergeList = paths;
}

AdvancedProcessManager* PictureStore::GetAdvancedProcessManager()
{
    static auto* manager = new AdvancedProcessManager;
    return manager;
}

FluorescenceSynthesisManager* PictureStore::GetFluorescenceSynthesisManager()
{
    static auto* manager = new FluorescenceSynthesisManager;
    return manager;
}

bool PictureStore::Is32BitMat() const
{
    const int depth = current ? current->GetDepth() : CV_8U;
    return !IsNonImage() && (depth == CV_32S || depth == CV_32F);
}

void PictureStore::slotNewImageCopy(void* matrix)
{
    const auto* mat = static_cast<const cv::Mat*>(matrix);
    if (!mat || mat->empty())
        return;
    cv::Mat copy = mat->clone();
    SavePreviousImage();
    if (SetImage(QString(), nullptr, &copy)) {
        emit sglAddThumbnail(GetPicture());
        AnnounceNewPicture();
    }
}

// The still view's pointer reaches the line profile and the measurement
// manager of the view's scene, as the live view's does: a measuring tool or
// the calibration line is drawn on a still with the same clicks.
void PictureStore::slotMouseMoveEvent(QMouseEvent* event)
{
    if (!event)
        return;
    if (event->buttons() & Qt::LeftButton)
        LineProfileMouseMoveEvent(event);
    if (GaugeDesk* measure = GetGaugeDesk())
        measure->mouseMoveEvent(event);
}

void PictureStore::slotMousePressEvent(QMouseEvent* event, QPointF)
{
    if (!event)
        return;
    LineProfileMousePressEvent(event);
    if (GaugeDesk* measure = GetGaugeDesk())
        measure->mousePressEvent(event);
}

void PictureStore::slotMouseReleaseEvent(QMouseEvent* event)
{
    if (!event)
        return;
    if (GaugeDesk* measure = GetGaugeDesk())
        measure->mouseReleaseEvent(event);
}

void PictureStore::slotMouseDoubleClickEvent(QMouseEvent* event)
{
    if (!event)
        return;
    if (GaugeDesk* measure = GetGaugeDesk())
        measure->mouseDoubleClickEvent(event);
}
