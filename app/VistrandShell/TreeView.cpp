/*
 * Fills a two-level model, interfaces above cameras, once in the constructor, and afterwards only
 * enables or disables the whole tree as saving and the pipeline start and stop. A double click
 * takes the camera index back out of the row's tool tip and hands it to the coordinator, so that
 * text is data and not just a hint.
 */
#include "TreeView.h"

#include "CameraNameManager.h"
#include "Coordinator.h"
#include "DeviceCore.h"
#include "FrameSaveManager.h"
#include "ShellLog.h"
#include "ShotPipeline.h"

#include <QMouseEvent>
#include <QStandardItemModel>

#include <vector>

TreeView::TreeView(QWidget* parent) : QTreeView(parent), cameraModel(new QStandardItemModel(4, 1, this))
{
    // Row numbers are the camera layer's interface identifiers.
    const char* const interfaces[] = {"USB", "GigE", "CameraLink", "CoaXPress"};
    for (int row = 0; row < 4; ++row)
        cameraModel->setItem(row, new QStandardItem(QLatin1String(interfaces[row])));

    const QStringList names = CameraNameManager::GetInstance()->GetCameraNamePortList();
    std::vector<int> ids;
    DeviceCore::GetCommunicationInterfaceIDList(ids);
    for (int i = 0; i < names.size(); ++i) {
        // Names and interface identifiers are matched by position. With three names and two
        // identifiers the third camera gets -1, for which the model has no item, so it is logged
        // and left out.
        const int id = i < int(ids.size()) ? ids[size_t(i)] : -1;
        QStandardItem* top = cameraModel->item(id);
        if (!top) {
            qCWarning(lcShell, "camera %d on unknown interface %d not listed", i, id);
            continue;
        }
        auto* camera = new QStandardItem(names.at(i));
        // The row number cannot serve as camera index, as it restarts under each interface: camera
        // 0 on USB and camera 1 on GigE are both row 0.
        camera->setToolTip(QString::number(i));
        top->appendRow(camera);
    }
    setModel(cameraModel);

    // The title bar's list follows the same changes (MenuBar).
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &TreeView::UpdateEnabled, Qt::QueuedConnection);
    ShotPipeline* pipeline = ShotPipeline::GetInstance();
    connect(pipeline, &QThread::started, this, &TreeView::UpdateEnabled);
    connect(pipeline, &QThread::finished, this, &TreeView::UpdateEnabled);
    UpdateEnabled();
}

void TreeView::UpdateEnabled()
{
    // The state is asked for afresh on each call, so it does not matter which signal led here or
    // in what order they arrive.
    setEnabled(Coordinator::IsCameraChangeAllowed());
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTreeView::mouseDoubleClickEvent(event);
        return;
    }
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !index.parent().isValid())
        return; // an interface row neither switches nor folds
    bool ok = false;
    const int camera = cameraModel->itemFromIndex(index)->toolTip().toInt(&ok);
    if (!ok)
        return;
    qCDebug(lcShell, "index: %d name: %s", camera, qUtf8Printable(index.data().toString()));
    Coordinator::GetInstance()->SwitchCamera(camera);
    QTreeView::mouseDoubleClickEvent(event);
}
