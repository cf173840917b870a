/*
 * Mirrors the mask state of CoverConfigManager in the widgets and passes user input back to it.
 * Both directions meet in slotUpdateUI, which runs at construction, on the manager's update signal
 * and after an opacity change. It rewrites every field from the manager, so typed numbers count
 * only once the set button hands them over.
 */
#include "CoverUI.h"

#include "ui_CoverUI.h"

#include "CoverConfigManager.h"
#include "ROIManager.h"

#include <QIntValidator>
#include <QSignalBlocker>

namespace {
CoverConfigManager* Cover() { return CoverConfigManager::GetInstance(); }
// A field's text as an unsigned decimal number; empty or unreadable is 0.
int FieldValue(const QLineEdit* edit)
{
    bool ok = false;
    const uint value = edit->text().toUInt(&ok);
    // The cap is applied while the number is still unsigned, so the conversion to int cannot
    // overflow: 70000 gives 65536, and "-5" does not parse and gives 0.
    return ok ? int(qMin<uint>(value, 65536)) : 0;
}
} // namespace

CoverUI::CoverUI(QWidget* parent) : QWidget(parent), ui(new Ui::CoverUI)
{
    ui->setupUi(this);
    for (QLineEdit* edit : {ui->lineEditStartX, ui->lineEditStartY, ui->lineEditWidth, ui->lineEditHeight})
        edit->setValidator(new QIntValidator(0, 65536, edit));
    {
        // setRange moves a value below 2 up to 2 and would emit valueChanged, which setupUi has
        // already connected; unblocked, that would overwrite the manager's opacity with 0.2.
        const QSignalBlocker blocker(ui->horizontalSliderTransparency);
        ui->horizontalSliderTransparency->setRange(2, 10);
    }
    connect(Cover(), &CoverConfigManager::signalUpdateCoverUI, this, &CoverUI::slotUpdateUI);
    slotUpdateUI();
}

CoverUI::~CoverUI() { delete ui; }

void CoverUI::slotUpdateUI()
{
    CoverConfigManager* cover = Cover();
    const bool drawing = cover->IsManualCoverChecked() || cover->IsManualCoverFinished();
    const bool typing = cover->IsFillCoverChecked() || cover->IsFillCoverFinished();
    // The two ways of setting the mask exclude each other.
    ui->checkBoxSelectCover->setChecked(drawing);
    ui->checkBoxSelectCover->setEnabled(!typing);
    // setChecked does not emit clicked, so updating the boxes here never calls the handlers that
    // write to the manager.
    ui->checkBoxSetCover->setChecked(typing);
    ui->checkBoxSetCover->setEnabled(!drawing);

    const QRect rect = cover->GetCoverRect();
    ui->lineEditStartX->setText(QString::number(rect.left()));
    ui->lineEditStartY->setText(QString::number(rect.top()));
    ui->lineEditWidth->setText(QString::number(rect.width()));
    ui->lineEditHeight->setText(QString::number(rect.height()));
    ui->widget->setEnabled(ui->checkBoxSetCover->isChecked());
    ui->pushButtonSetCover->setEnabled(ui->checkBoxSetCover->isChecked());

    const float opacity = cover->GetOpacity();
    {
        // Blocked because the slider's handler calls this method again after storing the value. An
        // opacity of 0.5 puts the slider at 5.
        const QSignalBlocker blocker(ui->horizontalSliderTransparency);
        ui->horizontalSliderTransparency->setValue(int(opacity * 10.0f));
    }
    ui->labelValueTransparency->setText(QString::number(double(opacity), 'f', 1));
}

void CoverUI::on_checkBoxSelectCover_clicked(bool checked)
{
    // Manual ROI selection is switched off first, whether the box was checked or cleared.
    ROIManager::GetInstance()->SetManualROIChecked(false);
    Cover()->SetManualCoverChecked(checked);
}

void CoverUI::on_checkBoxSetCover_clicked(bool checked) { Cover()->SetFillCoverChecked(checked); }

void CoverUI::on_pushButtonSetCover_clicked()
{
    ROIManager::GetInstance()->SetManualROIChecked(false);
    const QRect rect(FieldValue(ui->lineEditStartX), FieldValue(ui->lineEditStartY), FieldValue(ui->lineEditWidth),
                     FieldValue(ui->lineEditHeight));
    Cover()->SetFillCoverFinished(rect);
}

void CoverUI::on_horizontalSliderTransparency_valueChanged(int value)
{
    Cover()->SetOpacity(float(value) / 10.0f);
    slotUpdateUI(); // the manager sends no refresh for the opacity
}
