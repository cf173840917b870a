/*
 * Builds the device dialog in its constructor: a row holding the tree of cameras, the camera-type
 * boxes and a row with the Close button. The outer layout is handed to the ModalKit frame first
 * and filled further afterwards, which works because the row layouts already belong to it.
 */
#include "DeviceDialog.h"

#include "CameraTypeSetWidget.h"
#include "CommonKit.h"
#include "TreeView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

DeviceDialog::DeviceDialog(QWidget* parent) : ModalKit(parent)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 10);
    auto* treeRow = new QHBoxLayout;
    treeRow->setObjectName(QStringLiteral("horizontalLayout"));
    layout->addLayout(treeRow, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonRow->addStretch();
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("pushButtonClose"));
    close->setMinimumWidth(77);
    close->setAutoFillBackground(true);
    close->setDefault(false);
    close->setAutoDefault(false);
    buttonRow->addWidget(close);
    layout->addLayout(buttonRow);

    SetFrameLayout(layout, tr("Device"), true);
    treeView = new TreeView;
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView->setHeaderHidden(true);
    treeView->expandAll();
    treeRow->addWidget(treeView);
    resize(CommonKit::GetActualSize(380), CommonKit::GetActualSize(280));
    // Index 1 puts the boxes between the tree row (0) and the button row, which moves from 1 to 2.
    layout->insertWidget(1, new CameraTypeSetWidget(this));
    // Finds the button through its object name, so "pushButtonClose" and the slot's name must
    // change together.
    QMetaObject::connectSlotsByName(this);
}

void DeviceDialog::on_pushButtonClose_clicked()
{
    close();
}
