/*
 * Passes each of the four zoom buttons on as its own signal, through slots that setupUi() connects
 * by name.
 */
#include "ZoomUI.h"

#include "ui_ZoomUI.h"

ZoomUI::ZoomUI(QWidget* parent) : QWidget(parent), ui(new Ui::ZoomUI)
{
    ui->setupUi(this);
}

ZoomUI::~ZoomUI() = default;

void ZoomUI::on_pushButtonZoomIn_clicked()
{
    emit signalZoomIn();
}

void ZoomUI::on_pushButtonZoomOut_clicked()
{
    emit signalZoomOut();
}

void ZoomUI::on_pushButton1vs1_clicked()
{
    emit signalZoom1v1();
}

void ZoomUI::on_pushButtonFit_clicked()
{
    emit signalZoomFit();
}
