/*
 * Lets the user split the image by brightness or colour levels, automatically or by hand, and
 * clean up the resulting mask. The working state sits in the ObjectTally singleton: the slots pass
 * it the mode, the levels or a mask operation, and UpdateThreshold reads the levels back into the
 * spin boxes and the chart. Choosing a colour space or a component changes which histogram is
 * drawn. The page does not change pages itself; it emits signals for restart, back and next.
 */
#include "ImageSegmentUI.h"

#include "ui_ImageSegmentUI.h"

#include "CommonKit.h"
#include "LevelsChart.h"
#include "ObjectTally.h"

#include <QLabel>
#include <QSignalBlocker>

#include <vector>

namespace {

// These two are not translated because the slots compare the chosen text with them. The translated
// gray entry is recognised by matching neither.
const QString kHsi = QStringLiteral("HSI");
const QString kRgb = QStringLiteral("RGB");

} // namespace

ImageSegmentUI::ImageSegmentUI(QWidget* parent) : QWidget(parent), ui(new Ui::ImageSegmentUI)
{
    // The generated setupUi also links the on_... slots by name, so from here on a change of a
    // control calls its slot.
    ui->setupUi(this);
    chart = new LevelsChart(this);
    chart->setFixedHeight(CommonKit::GetActualSize(100));
    ui->verticalLayoutSegment->insertWidget(2, chart);
    {
        // Filling the combo box is not a choice of the user.
        const QSignalBlocker blocker(ui->comboBoxColorSpace);
        ui->comboBoxColorSpace->addItems({tr("Gray"), kHsi, kRgb});
        ui->comboBoxColorSpace->setCurrentIndex(0);
    }
    connect(chart, &LevelsChart::sglSetLeftValue, this, &ImageSegmentUI::slotSetLeftValue);
    connect(chart, &LevelsChart::sglSetRightValue, this, &ImageSegmentUI::slotSetRightValue);
    // The chart starts locked, as in the automatic modes; choosing manual segmentation unlocks it.
    chart->EnabledUI(false);
    emptyRegion = new QLabel(this);
    emptyRegion->setObjectName(QStringLiteral("labelEmptyRegion"));
    emptyRegion->setWordWrap(true);
    emptyRegion->hide();
    ui->verticalLayout->insertWidget(0, emptyRegion);
}

void ImageSegmentUI::ShowRegionEmpty(bool empty)
{
    emptyRegion->setText(tr("The region is empty: go back and draw it on the image, or choose All."));
    emptyRegion->setVisible(empty);
}

ImageSegmentUI::~ImageSegmentUI()
{
    delete ui;
}

// Component 0 is gray, 1 to 3 are red, green and blue, and 4 to 6 are H, S and I. Nothing is drawn
// without an image or outside counting step 2, so the former curve stays.
void ImageSegmentUI::ShowHistogram(int component)
{
    ObjectTally* tally = ObjectTally::GetInstance();
    if (!pictureStore || tally->GetAutoCountStep() != 2)
        return;
    static const Qt::GlobalColor colours[] = {Qt::gray,  Qt::red,      Qt::green,    Qt::blue,
                                              Qt::white, Qt::darkGray, Qt::lightGray};
    // Keeps the index within the seven colours above.
    if (component < 0 || component > 6)
        return;
    // One zeroed bin for each possible 16-bit value, as the tally writes through a bare pointer.
    std::vector<int> histogram(65536, 0);
    int unused = 0, peak = 0, depth = 8;
    tally->GetHistogramData(component, histogram.data(), unused, peak, depth);
    chart->SetHistogramData(histogram.data(), 0, 0, 8, QColor(colours[component]), 8);
    chart->update();
}

void ImageSegmentUI::UpdateThreshold()
{
    int low = 0, high = 255;
    ObjectTally::GetInstance()->GetThreshold(low, high);
    {
        // Without the blockers setValue would call the valueChanged slots, which set the threshold
        // and come back here, and a half-updated pair of levels could be written to the tally.
        const QSignalBlocker left(ui->spinBoxLeft);
        const QSignalBlocker right(ui->spinBoxRight);
        ui->spinBoxLeft->setValue(low);
        ui->spinBoxRight->setValue(high);
    }
    chart->SetLeftVal(low);
    chart->SetRightVal(high);
}

// --- Modes -------------------------------------------------------------------------------

void ImageSegmentUI::SetAutomaticMode(int mode)
{
    // If another colour space was chosen, this calls on_comboBoxColorSpace_currentTextChanged,
    // which switches the component buttons off and draws the gray histogram.
    ui->comboBoxColorSpace->setCurrentIndex(0);
    ui->comboBoxColorSpace->setEnabled(false);
    chart->EnabledUI(false);
    ui->spinBoxLeft->setEnabled(false);
    ui->spinBoxRight->setEnabled(false);
    // The mode is set before the levels are read, so that UpdateThreshold shows those the tally
    // holds under the new mode.
    ObjectTally::GetInstance()->SetSegmentMode(mode);
    UpdateThreshold();
}

void ImageSegmentUI::on_radioButtonAutoBright_clicked()
{
    SetAutomaticMode(0);
}

void ImageSegmentUI::on_radioButtonAutoDark_clicked()
{
    SetAutomaticMode(1);
}

void ImageSegmentUI::on_radioButtonManualSegment_clicked()
{
    // The component buttons stay as they are: they become usable only once HSI or RGB is chosen.
    ui->comboBoxColorSpace->setEnabled(true);
    chart->EnabledUI(true);
    ui->spinBoxLeft->setEnabled(true);
    ui->spinBoxRight->setEnabled(true);
    // Manual segmentation starts from the levels the automatic mode left.
    ObjectTally::GetInstance()->SetSegmentMode(2);
}

// --- Colour space and components ----------------------------------------------------------

void ImageSegmentUI::on_comboBoxColorSpace_currentTextChanged(const QString& text)
{
    // The same three buttons serve both colour spaces and are only relabelled.
    const bool hsi = text == kHsi;
    const QList<QPushButton*> buttons{ui->pushButtonRed, ui->pushButtonGreen, ui->pushButtonBlue};
    const QStringList names = hsi ? QStringList{"H", "S", "I"} : QStringList{"R", "G", "B"};
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setText(names[i]);
    if (!hsi && text != kRgb) {
        for (QPushButton* button : buttons) {
            button->setEnabled(false);
            button->setChecked(false);
        }
        ShowHistogram(0);
        return;
    }
    for (QPushButton* button : buttons)
        button->setEnabled(true);
    // HSI opens on I, the third button and component 6; RGB opens on red, the first button and
    // component 1.
    const int checked = hsi ? 2 : 0;
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == checked);
    ShowHistogram(hsi ? 6 : 1);
}

void ImageSegmentUI::ChooseComponent(int index)
{
    // The buttons are made exclusive by hand; setChecked emits no clicked signal, so this does not
    // call itself again.
    const QList<QPushButton*> buttons{ui->pushButtonRed, ui->pushButtonGreen, ui->pushButtonBlue};
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == index);
    const int first = ui->comboBoxColorSpace->currentText() == kRgb ? 1 : 4;
    ShowHistogram(first + index);
}

void ImageSegmentUI::on_pushButtonRed_clicked()
{
    ChooseComponent(0);
}

void ImageSegmentUI::on_pushButtonGreen_clicked()
{
    ChooseComponent(1);
}

void ImageSegmentUI::on_pushButtonBlue_clicked()
{
    ChooseComponent(2);
}

// --- Levels ------------------------------------------------------------------------------------

void ImageSegmentUI::slotSetLeftValue(int value)
{
    ui->spinBoxLeft->setValue(value); // as if typed: the threshold follows
    ui->radioButtonManualSegment->setChecked(true);
    // Checking the radio button by code emits no clicked signal, so its slot does not run and the
    // colour space box is enabled here.
    ui->comboBoxColorSpace->setEnabled(true);
}

void ImageSegmentUI::on_spinBoxLeft_valueChanged(int value)
{
    ObjectTally::GetInstance()->SetLowThreshold(value);
    // Both levels are read back, so the fields and the chart show what the tally kept.
    UpdateThreshold();
}

void ImageSegmentUI::slotSetRightValue(int value)
{
    ui->spinBoxRight->setValue(value);
    ui->radioButtonManualSegment->setChecked(true);
    ui->comboBoxColorSpace->setEnabled(true);
}

void ImageSegmentUI::on_spinBoxRight_valueChanged(int value)
{
    ObjectTally::GetInstance()->SetHighThreshold(value);
    UpdateThreshold();
}

// --- Mask clean-up ------------------------------------------------------------------------------

void ImageSegmentUI::on_pushButtonDilate_clicked()
{
    // The number selects the operation: 0 dilates, 1 erodes, 2 opens and 3 closes.
    ObjectTally::GetInstance()->MorphologyOperation(0);
}

void ImageSegmentUI::on_pushButtonErode_clicked()
{
    ObjectTally::GetInstance()->MorphologyOperation(1);
}

void ImageSegmentUI::on_pushButtonOpen_clicked()
{
    ObjectTally::GetInstance()->MorphologyOperation(2);
}

void ImageSegmentUI::on_pushButtonClose_clicked()
{
    ObjectTally::GetInstance()->MorphologyOperation(3);
}

void ImageSegmentUI::on_pushButtonFillHole_clicked()
{
    ObjectTally::GetInstance()->FillHole();
}

// --- Navigation ---------------------------------------------------------------------------------

void ImageSegmentUI::on_pushButtonRestartCounting_clicked()
{
    // Passes the page itself along, so the receiver knows which one asked.
    emit signalRestartCounting(this);
}

void ImageSegmentUI::on_pushButtonBack_clicked()
{
    emit signalImageSegmentUIBack();
}

void ImageSegmentUI::on_pushButtonNext_clicked()
{
    emit signalImageSegmentUINext();
}
