/*
 * Connects the switches and file choosers for the background and reference images to
 * ImageCalculateManager. Each action follows the same path: call a setter, hand its result code to
 * the warning, then let UpdateUI read everything back, so a refused change disappears from the
 * controls.
 */
#include "SubtractBackgroudUI.h"

#include "ui_SubtractBackgroudUI.h"

#include "BackgroundImageWarning.h"
#include "CommonKit.h"
#include "DeviceCore.h"
#include "ImageCalculateManager.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

SubtractBackgroudUI::SubtractBackgroudUI(QWidget* parent) : QWidget(parent), ui(new Ui::SubtractBackgroudUI)
{
    ui->setupUi(this);
    ui->pushButtonBackground->setFixedWidth(CommonKit::GetActualSize(60));
    ui->pushButtonReference->setFixedWidth(CommonKit::GetActualSize(60));
}

SubtractBackgroudUI::~SubtractBackgroudUI() { delete ui; }

void SubtractBackgroudUI::UpdateUI()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    const bool supported = camera->IsSupportBackGround();
    setVisible(supported);
    if (!supported)
        return;
    const ImageCalculateManager* manager = ImageCalculateManager::GetInstance();
    const bool background = manager->GetBackgroundApply();
    const bool reference = manager->GetReferenceApply();
    // setChecked does not emit clicked, so this refresh cannot re-enter the handlers below.
    ui->checkBoxBackground->setChecked(background);
    ui->checkBoxReference->setChecked(reference);
    ui->lineEditBackground->setText(manager->GetBackgroundPath());
    ui->lineEditReference->setText(manager->GetReferencePath());
    // An image in use has its path locked; the switch must be turned off before another file can
    // be chosen.
    ui->lineEditBackground->setEnabled(!background);
    ui->pushButtonBackground->setEnabled(!background);
    ui->lineEditReference->setEnabled(!reference);
    ui->pushButtonReference->setEnabled(!reference);
}

void SubtractBackgroudUI::on_checkBoxBackground_clicked(bool checked)
{
    // The setter runs first, as the argument. UpdateUI follows whatever the result, because the
    // click has already flipped the box and the manager may not have accepted it.
    ShowBackgroundImageWarning(this, ImageCalculateManager::GetInstance()->SetBackgroundApply(checked));
    UpdateUI();
}

void SubtractBackgroudUI::on_checkBoxReference_clicked(bool checked)
{
    ShowBackgroundImageWarning(this, ImageCalculateManager::GetInstance()->SetReferenceApply(checked));
    UpdateUI();
}

void SubtractBackgroudUI::on_pushButtonBackground_clicked()
{
    ChooseImage(&ImageCalculateManager::GetBackgroundPath, &ImageCalculateManager::SetBackgroundPath);
}

void SubtractBackgroudUI::on_pushButtonReference_clicked()
{
    ChooseImage(&ImageCalculateManager::GetReferencePath, &ImageCalculateManager::SetReferencePath);
}

// The member pointers let both images share one sequence; `path` and `choose` must belong to the
// same image, or one image's file would be stored for the other.
void SubtractBackgroudUI::ChooseImage(QString (ImageCalculateManager::*path)() const,
                                      int (ImageCalculateManager::*choose)(const QString&))
{
    ImageCalculateManager* manager = ImageCalculateManager::GetInstance();
    const QString chosen = GetOpenFilePath((manager->*path)());
    if (chosen.isEmpty())
        return;
    ShowBackgroundImageWarning(this, (manager->*choose)(chosen));
    UpdateUI();
}

QString SubtractBackgroudUI::GetOpenFilePath(const QString& path)
{
    const QString tiff = tr("TIFF Files(*.tif *.tiff)");
    const QString hvr = tr("HVR Files(*.hvr)");
    // This only preselects a filter, and both stay on offer: "dark.hvr" starts on HVR, while
    // "dark.tif" or an empty path starts on TIFF.
    QString selected = QFileInfo(path).suffix() == "hvr" ? hvr : tiff;
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), tr("Choose open path"), path,
                                        tiff + ";; " + hvr, &selected);
}
