/*
 * Turns clicks on the zoom buttons into signals and keeps the automatic zoom flag in
 * SpectrumUIManager in step with them. Zooming in or out by hand clears the flag, a reset sets it
 * and the auto button toggles it. The flag is changed before the signal goes out, so a directly
 * connected receiver already reads the new state.
 */
#include "SpectrumZoomUI.h"
#include "ui_SpectrumZoomUI.h"

#include "CommonKit.h"
#include "SpectrumUIManager.h"

SpectrumZoomUI::SpectrumZoomUI(QWidget* parent, bool showAutoButton)
    : QWidget(parent), ui(new Ui::SpectrumZoomUI), showAutoButton(showAutoButton)
{
    // The buttons exist only after this call. It also connects the on_..._clicked slots by object
    // name, so a slot and its button must be renamed together.
    ui->setupUi(this);
    const QSize button(CommonKit::GetActualSize(30), CommonKit::GetActualSize(30));
    const QSize icon(CommonKit::GetActualSize(20), CommonKit::GetActualSize(20));
    for (QPushButton* zoom : {ui->pushButton2DHZoomIn, ui->pushButton2DHZoomOut, ui->pushButton2DZoomIn,
                              ui->pushButton2DZoomOut, ui->pushButton2DScaleReset}) {
        zoom->setFixedSize(button);
        zoom->setIconSize(icon);
    }
    // The flag's change signal matters only to the auto button, so it is connected just when that
    // button is in use.
    if (showAutoButton) {
        ui->pushButtonRescaleAuto->setFixedSize(button);
        ui->pushButtonRescaleAuto->setIconSize(icon);
        connect(SpectrumUIManager::GetInstance(), &SpectrumUIManager::SignalZoomAutoFlagChange, this,
                &SpectrumZoomUI::SlotDisplayModePropertyChange);
    }
    ui->pushButtonRescaleAuto->setVisible(showAutoButton);
}

SpectrumZoomUI::~SpectrumZoomUI()
{
    delete ui;
}

void SpectrumZoomUI::SlotDisplayModePropertyChange()
{
    UpdateAutoButton();
}

void SpectrumZoomUI::UpdateAutoButton()
{
    const bool on = SpectrumUIManager::GetInstance()->GetZoomAutoFlag();
    // The object name selects the style rule for the on or off look. Setting the style sheet
    // afterwards makes Qt match the rules against the new name. The click slot stays connected,
    // because its connection was made under the first name.
    ui->pushButtonRescaleAuto->setObjectName(on ? "pushButtonRescaleAuto" : "pushButtonAutoRescaleClose");
    ui->pushButtonRescaleAuto->setStyleSheet("");
}

void SpectrumZoomUI::on_pushButton2DZoomIn_clicked(bool)
{
    SpectrumUIManager::GetInstance()->SetZoomAutoFlag(false);
    emit SignalZoomIn();
}

void SpectrumZoomUI::on_pushButton2DZoomOut_clicked(bool)
{
    SpectrumUIManager::GetInstance()->SetZoomAutoFlag(false);
    emit SignalZoomOut();
}

void SpectrumZoomUI::on_pushButton2DScaleReset_clicked(bool)
{
    SpectrumUIManager::GetInstance()->SetZoomAutoFlag(true);
    emit SignalZoomReset();
}

void SpectrumZoomUI::on_pushButton2DHZoomIn_clicked(bool)
{
    SpectrumUIManager::GetInstance()->SetZoomAutoFlag(false);
    emit SignalHorizontalZoomIn();
}

void SpectrumZoomUI::on_pushButton2DHZoomOut_clicked(bool)
{
    SpectrumUIManager::GetInstance()->SetZoomAutoFlag(false);
    emit SignalHorizontalZoomOut();
}

void SpectrumZoomUI::on_pushButtonRescaleAuto_clicked(bool)
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    settings->SetZoomAutoFlag(!settings->GetZoomAutoFlag());
    emit SignalZoomAuto();
    // Run after the toggle, so the button shows the new state at once, even if no change signal is
    // connected.
    UpdateAutoButton();
}
