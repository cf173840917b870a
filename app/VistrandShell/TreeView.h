#pragma once
// The Device dialog's tree: the four interface rows ("USB", "GigE",
// "CameraLink", "CoaXPress") with one child per opened camera, named as the
// camera list names it and carrying its camera index as tool tip. The rows
// are read once, when the tree is built. A left double click on a camera row
// switches to that camera through the coordinator. Like the title bar's
// camera list, the tree is disabled while the cameras may not be changed
// (Coordinator::IsCameraChangeAllowed: a capture, a record or live
// processing runs).

#include "vistrandshell_export.h"

#include <QTreeView>

class QStandardItemModel;

class VISTRANDSHELL_EXPORT TreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdateEnabled();

    QStandardItemModel* cameraModel;
};
