#pragma once
// The "Config" dialog: application type (General or Physics), drawing mode
// (GPU or CPU, from the next start) and the visibility tree of the preview
// window's elements and of every switchable control pane. Every change is
// stored at once by the manager it calls; the dialog keeps no state.

#include "vistrandshell_export.h"

#include "ModalKit.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

class VISTRANDSHELL_EXPORT ConfigDialog : public ModalKit
{
    Q_OBJECT
public:
    explicit ConfigDialog(QWidget* parent = nullptr);

private slots:
    void on_radioButtonGeneral_clicked();
    void on_radioButtonPhysics_clicked();
    void slotItemChanged(QStandardItem* item);
    void on_pushButtonDefault_clicked();
    void on_radioButtonGPU_clicked();
    void on_radioButtonCPU_clicked();

private:
    void BuildForm();
    void FillTree();
    // Makes `area` the use area, takes the camera's settings files along to
    // it, and shows its panes.
    void ChooseUseArea(int area);
    void ShowRestartNotice();

    QRadioButton* radioButtonGeneral = nullptr;
    QRadioButton* radioButtonPhysics = nullptr;
    QRadioButton* radioButtonGPU = nullptr;
    QRadioButton* radioButtonCPU = nullptr;
    QPushButton* pushButtonDefault = nullptr;
    QTreeView* treeView = nullptr;
    QStandardItemModel* model = nullptr;
};
