#include "RegionSelectionUI.h"

#include "ui_RegionSelectionUI.h"

#include "ObjectTally.h"

RegionSelectionUI::RegionSelectionUI(QWidget* parent) : QWidget(parent), ui(new Ui::RegionSelectionUI)
{
    ui->setupUi(this);
}

RegionSelectionUI::~RegionSelectionUI()
{
    delete ui;
}

void RegionSelectionUI::on_radioButtonAll_clicked()
{
    ObjectTally::GetInstance()->SetRegionType(0);
}

void RegionSelectionUI::on_radioButtonRectangle_clicked()
{
    ObjectTally::GetInstance()->SetRegionType(1);
}

void RegionSelectionUI::on_radioButtonPolygon_clicked()
{
    ObjectTally::GetInstance()->SetRegionType(2);
}

void RegionSelectionUI::on_pushButtonRestartCounting_clicked()
{
    emit signalRestartCounting(this);
}

void RegionSelectionUI::on_pushButtonNext_clicked()
{
    emit signalRegionSelectionUINext();
}
