/*
 * Passes each choice of the page straight to the counting manager as a number and signals when the
 * user wants to change page. An automatic cut is the exception: it also sets autoCutPending and
 * locks the page, and nothing in this class unlocks it, so whoever handles the end of the cut must
 * call SetCutControlsEnabled(true).
 */
#include "ObjectDetectUI.h"

#include "ui_ObjectDetectUI.h"

#include "ObjectTally.h"

ObjectDetectUI::ObjectDetectUI(QWidget* parent) : QWidget(parent), ui(new Ui::ObjectDetectUI)
{
    ui->setupUi(this);
}

ObjectDetectUI::~ObjectDetectUI()
{
    delete ui;
}

void ObjectDetectUI::SetCutControlsEnabled(bool enabled)
{
    ui->pushButtonBack->setEnabled(enabled);
    ui->pushButtonNext->setEnabled(enabled);
    ui->pushButtonRestartCounting->setEnabled(enabled);
    ui->groupBox->setEnabled(enabled);
}

void ObjectDetectUI::on_radioButtonContour_clicked()
{
    ObjectTally::GetInstance()->SetDisplayMode(0);
}

void ObjectDetectUI::on_radioButtonRegion_clicked()
{
    ObjectTally::GetInstance()->SetDisplayMode(1);
}

void ObjectDetectUI::on_radioButtonAutoCut_clicked()
{
    // The thread's end is announced (notification 20) even when the cut was
    // quick. The group is disabled while a cut runs, so this click always
    // starts one.
    ObjectTally::GetInstance()->SetObjectCutMode(0);
    autoCutPending = true;
    SetCutControlsEnabled(false);
}

void ObjectDetectUI::on_radioButtonManualCut_clicked()
{
    ObjectTally::GetInstance()->SetObjectCutMode(1);
}

void ObjectDetectUI::on_radioButtonNoCut_clicked()
{
    ObjectTally::GetInstance()->SetObjectCutMode(2);
}

void ObjectDetectUI::on_radioButtonMergeObject_clicked()
{
    ObjectTally::GetInstance()->SetObjectCutMode(3);
}

void ObjectDetectUI::on_checkBoxBoundProcess_clicked(bool checked)
{
    // Checked keeps the objects on the border.
    ObjectTally::GetInstance()->SetBoundProcessState(checked ? 0 : 1);
}

void ObjectDetectUI::on_pushButtonRestartCounting_clicked()
{
    // setChecked does not emit clicked, so only the button moves to No Cut; the manager's cutting
    // mode is not changed from here. The same holds for Back and Next.
    ui->radioButtonNoCut->setChecked(true);
    emit signalRestartCounting(this);
}

void ObjectDetectUI::on_pushButtonBack_clicked()
{
    ui->radioButtonNoCut->setChecked(true);
    emit signalObjectDetectUIBack();
}

void ObjectDetectUI::on_pushButtonNext_clicked()
{
    ui->radioButtonNoCut->setChecked(true);
    emit signalObjectDetectUINext();
}
