#pragma once
// The "Device" dialog: the opened cameras by interface (a double click
// switches to one) and, below them, the camera-type boxes that choose which
// interfaces are searched.

#include "vistrandshell_export.h"

#include "ModalKit.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class TreeView;

class VISTRANDSHELL_EXPORT DeviceDialog : public ModalKit
{
    Q_OBJECT
public:
    explicit DeviceDialog(QWidget* parent = nullptr);

private slots:
    void on_pushButtonClose_clicked();

private:
    TreeView* treeView;
};
