/*
 * Offers the whole image, a rectangle or a polygon as the counting region. Each choice sends its
 * number to the counting manager and passes the same number to ShowHint, which explains how to
 * draw; moving between pages is left to the receivers of the signals.
 */
#include "RegionSelectionUI.h"

#include "ui_RegionSelectionUI.h"

#include "ObjectTally.h"

#include <QLabel>

RegionSelectionUI::RegionSelectionUI(QWidget* parent) : QWidget(parent), ui(new Ui::RegionSelectionUI)
{
    ui->setupUi(this);
    hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("labelRegionHint"));
    hint->setWordWrap(true);
    // Index 1 places the hint below the first item of the page's layout.
    ui->verticalLayout->insertWidget(1, hint);
    ShowHint(0);
}

void RegionSelectionUI::ShowHint(int type)
{
    // The counting view is the right-hand image of the compare view: the
    // left one shows the opened still and takes no region.
    if (type == 1)
        hint->setText(tr("Drag over the image on the right to draw a rectangle, or click at two of its corners."));
    else if (type == 2)
        hint->setText(tr("Drag around an area of the image on the right, or click, move around it and click "
                         "again."));
    // For the whole image, type 0, the text is left as it was and only the label is hidden.
    hint->setVisible(type == 1 || type == 2);
}

RegionSelectionUI::~RegionSelectionUI()
{
    delete ui;
}

void RegionSelectionUI::on_radioButtonAll_clicked()
{
    ObjectTally::GetInstance()->SetRegionType(0);
    ShowHint(0);
}

void RegionSelectionUI::on_radioButtonRectangle_clicked()
{
    ObjectTally::GetInstance()->SetRegionType(1);
    ShowHint(1);
}

void RegionSelectionUI::on_radioButtonPolygon_clicked()
{
    ObjectTally::GetInstance()->SetRegionType(2);
    ShowHint(2);
}

void RegionSelectionUI::on_pushButtonRestartCounting_clicked()
{
    emit signalRestartCounting(this);
}

void RegionSelectionUI::on_pushButtonNext_clicked()
{
    emit signalRegionSelectionUINext();
}
