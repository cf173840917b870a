/*
 * Shows the live histogram with its level, gamma, channel and axis-range controls. A user edit
 * writes to the camera, DeviceProfile or the histogram manager, and most edits end in UpdateUI,
 * which re-reads the controls. Each histogram delivery enters slotUpdateLevelsChart, which takes
 * the filled buffer under the record's mutex, runs UpdateUI and hands the chart bins scaled to a
 * peak of 1000. As deliveries refresh the controls continually, the edit-idle flags keep a level
 * box from being overwritten while it has focus, and forceLevelRefresh overrides them once.
 * Signals are blocked during a refresh so that it does not return as edits.
 */
#include "CameraLevelsChart.h"

#include "ui_CameraLevelsChart.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "HistogramCalculateManager.h"
#include "LevelsChart.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "ShotPipeline.h"
#include "ShotStore.h"

#include <QEvent>
#include <QMutexLocker>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdint>

namespace {

using panes::Camera;
HistogramCalculateManager* Histogram() { return HistogramCalculateManager::GetInstance(); }

// Two separate number spaces: kAutoLevels and kChannel go to GetCapaValue and SetCapaValue, the
// levels and the percentage to GetPropValue and SetPropValue. kChannel and kRightLevel may
// therefore both be 11 without clashing.
constexpr int kAutoLevels = 8;
constexpr int kChannel = 11;
constexpr int kLeftLevel = 10;
constexpr int kRightLevel = 11;
constexpr int kIgnorePercent = 42; // hundredths of a percent
constexpr int kBins = HistogramCalculateManager::kBins;
constexpr int kMaxDepth = 16;      // 2^16 bins

// The channel whose levels are shown and edited: 0 for all together, then 1 red, 2 green and 3
// blue, matching the buttons.
int Channel(DeviceCore* camera) { return camera->GetCapaValue(kChannel); }
using panes::LiveProcessRunning;

// What the pane copies out of the record under its mutex.
struct Delivery {
    int bits = 8;
    int minimum = 0;
    int maximum = 0;
    double mean = 0;
    double deviation = 0;
    int channel = 0;
    int smallest = 0;
    int largest = 0;
    // Not owned and not a copy: it points into the record's buffer that the swap handed to the
    // pane.
    const uint32_t* bins = nullptr;
};

} // namespace

// scaledBins is sized once for the largest histogram and reused by each delivery.
CameraLevelsChart::CameraLevelsChart(QWidget* parent)
    : DockShell(parent), ui(new Ui::CameraLevelsChart), scaledBins(size_t(kBins), 0)
{
    ui->setupUi(this);
    paneType = PANE_CAMERA_HISTOGRAM;
    InitUI();
    connect(this, &CameraLevelsChart::sglUpdate, this, &CameraLevelsChart::sltUpdate);
    connect(this, &CameraLevelsChart::sglDepth, this, &CameraLevelsChart::sltDepth);
    SetLayoutSpacing();

    // Emitted on the acquisition thread: the automatic connection queues it.
    connect(Histogram(), &HistogramCalculateManager::SignalUpdateHistogram, this,
            &CameraLevelsChart::slotUpdateLevelsChart);
    connect(DeviceProfile::GetInstance(), &DeviceProfile::signalDepthChanged, this, &CameraLevelsChart::sltUpdate);
    connect(DeviceProfile::GetInstance(), &DeviceProfile::signalUpdateLevelsChart, this,
            &CameraLevelsChart::sltUpdate);
}

CameraLevelsChart::~CameraLevelsChart()
{
    qCDebug(lcPanelDeck, "CameraLevelsChart::~CameraLevelsChart()");
    // Deleting the chart removes it from its parent's child list, so the widget base does not
    // delete it a second time.
    delete chart;
    delete ui;
}

void CameraLevelsChart::InitUI()
{
    chart = new LevelsChart(this); // connects its gamma handle to slotSetGamma
    chart->SetIsDynamicHistogram(true);
    ui->verticalLayoutHist->insertWidget(0, chart);
    connect(chart, &LevelsChart::sglSetLeftValue, this, &CameraLevelsChart::slotSetLeftValue);
    connect(chart, &LevelsChart::sglSetRightValue, this, &CameraLevelsChart::slotSetRightValue);

    ui->groupBox->setStyleSheet(QStringLiteral(
        "QGroupBox{ margin-top: 0px; } QGroupBox:title{ margin-top: 0px; } QGroupBox{ padding-top: 2px; }"));
    // The filter reports focus changes of the two level boxes, from which eventFilter keeps the
    // edit-idle flags.
    ui->spinBoxMax->installEventFilter(this);
    ui->spinBoxMin->installEventFilter(this);
    {
        // The first addItem moves the index from -1 to 0; unblocked, the handler would switch the
        // histogram manager to the linear display just because the pane was built.
        const QSignalBlocker blocker(ui->comboBoxDrawType);
        ui->comboBoxDrawType->addItem(tr("Line"));
        ui->comboBoxDrawType->addItem(tr("Logarithm"));
    }
    const int size = CommonKit::GetActualSize(25);
    for (QPushButton* zoom : {ui->pushButtonZoomIn, ui->pushButtonZoomOut}) {
        zoom->setIconSize(QSize(size, size));
        zoom->setFixedHeight(size);
    }
    // Without this, typing 200 would send 2, 20 and 200 in turn, and each would be checked against
    // the opposite level and written to the camera.
    ui->spinBoxMin->setKeyboardTracking(false);
    ui->spinBoxMax->setKeyboardTracking(false);
}

// A plain switch that does not nest: passing false unblocks the boxes whatever an outer caller had
// set.
void CameraLevelsChart::SetBlockSignal(bool block)
{
    for (QWidget* widget : {static_cast<QWidget*>(ui->comboBoxDrawType), static_cast<QWidget*>(ui->comboBoxShowRange),
                            static_cast<QWidget*>(ui->doubleSpinBoxIgnore), static_cast<QWidget*>(ui->spinBoxMin),
                            static_cast<QWidget*>(ui->spinBoxMax)})
        widget->blockSignals(block);
}

void CameraLevelsChart::UpdatePanelDeck()
{
    InitControls();
    UpdateUI();
}

void CameraLevelsChart::InitControls()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    SetBlockSignal(true);
    const bool rgb = camera->IsSupportHistogramRGB();
    ui->pushButtonRGB->setText(rgb ? tr("RGB") : tr("Gray"));
    for (QPushButton* button : {ui->pushButtonRed, ui->pushButtonGreen, ui->pushButtonBlue})
        button->setVisible(rgb);
    ui->checkBoxAutoMin->setEnabled(camera->IsSupportAutoLevel());
    ui->checkBoxAutoMax->setEnabled(camera->IsSupportAutoLevel());
    const bool percent = camera->IsSupportAutoLevelPercent();
    if (percent) {
        double min = 0, max = 0;
        camera->GetAutoLevelPercentRange(min, max);
        // The camera counts hundredths of a percent and the box shows percent: a range of 0 to
        // 1000 becomes 0 to 10.
        ui->doubleSpinBoxIgnore->setRange(min / 100, max / 100);
        ui->doubleSpinBoxIgnore->setSingleStep(0.1);
    }
    for (QWidget* widget : {static_cast<QWidget*>(ui->doubleSpinBoxIgnore), static_cast<QWidget*>(ui->labelPercent),
                            static_cast<QWidget*>(ui->labelIgnore)})
        widget->setVisible(percent);
    SetBlockSignal(false);
}

void CameraLevelsChart::InitShowRange()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    constexpr int kLowestShownBits = 5;
    const QSignalBlocker blocker(ui->comboBoxShowRange);
    ui->comboBoxShowRange->clear();
    // The full depth comes first: a 12-bit camera gets "12bit" down to "5bit", eight entries. The
    // zoom buttons depend on this order, and a depth below 5 leaves the list empty.
    for (int bits = camera->GetBitOfDepth(); bits >= kLowestShownBits; --bits)
        ui->comboBoxShowRange->addItem(QStringLiteral("%1bit").arg(bits));
}

void CameraLevelsChart::UpdateUI()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    const bool idle = !LiveProcessRunning();
    setEnabled(idle);
    // Comes before the range is selected further down, since the entry is looked up by its text in
    // this list.
    InitShowRange();
    SetBlockSignal(true);

    // A side in automatic mode has its box disabled, and the ignored percentage is usable while at
    // least one side is automatic.
    const bool autoLeft = camera->IsAutoLeftLevel();
    const bool autoRight = camera->IsAutoRightLevel();
    ui->checkBoxAutoMin->setChecked(autoLeft);
    ui->checkBoxAutoMax->setChecked(autoRight);
    ui->spinBoxMin->setEnabled(!autoLeft);
    ui->spinBoxMax->setEnabled(!autoRight);
    for (QWidget* widget : {static_cast<QWidget*>(ui->doubleSpinBoxIgnore), static_cast<QWidget*>(ui->labelPercent),
                            static_cast<QWidget*>(ui->labelIgnore)})
        widget->setEnabled(autoLeft || autoRight);

    // Must stay within the blocked stretch: setRange and setValue would otherwise run the level
    // handlers, which write to the camera and call UpdateUI again.
    UpdateLevels();

    if (camera->IsSupportGamma()) {
        double min = 0, max = 0;
        camera->GetGammaRange(min, max);
        // Gamma is held in hundredths, so 100 on the camera is 1.0 on the chart.
        chart->SetGammaRange(float(min / 100), float(max / 100), float(camera->GetGamma() / 100.0), true);
    }

    const int channel = Channel(camera);
    for (QPushButton* button : {ui->pushButtonRGB, ui->pushButtonRed, ui->pushButtonGreen, ui->pushButtonBlue})
        button->setChecked(false);
    // An unexpected channel number falls back to the combined button. setChecked does not emit
    // clicked, so the camera's channel is not written.
    switch (channel) {
    case 1: ui->pushButtonRed->setChecked(true); break;
    case 2: ui->pushButtonGreen->setChecked(true); break;
    case 3: ui->pushButtonBlue->setChecked(true); break;
    default: ui->pushButtonRGB->setChecked(true); break;
    }

    const int shownBits = DeviceProfile::GetInstance()->GetAxisShowBit();
    ui->comboBoxShowRange->setCurrentIndex(ui->comboBoxShowRange->findText(QStringLiteral("%1bit").arg(shownBits)));
    ui->comboBoxDrawType->setCurrentIndex(Histogram()->IsLogarithmHistogram() ? 1 : 0);
    chart->SetShowBitRange(shownBits);

    // The chart's handles follow the camera at each refresh, even while a focused box is held back
    // by its edit flag.
    chart->SetLeftVal(int(camera->GetPropValue(kLeftLevel, channel)));
    chart->SetRightVal(int(camera->GetPropValue(kRightLevel, channel)));
    chart->update();

    SetBlockSignal(false);
    // Histogram statistics are switched off together with the pane while a live process runs, and
    // back on when it is idle.
    DoSetVisible(idle);
}

void CameraLevelsChart::UpdateLevels()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    const int channel = Channel(camera);
    double min = 0, max = 0;
    // The box is overwritten when the camera drives the level, when nobody is editing it, or when
    // a handler has just asked for it. With manual levels and the cursor in the box none of these
    // holds, so a delivery leaves a half-typed number alone.
    if (camera->IsSupportProp(kLeftLevel) && (camera->IsAutoLeftLevel() || minEditIdle || forceLevelRefresh)) {
        camera->GetPropRange(kLeftLevel, min, max, 0);
        // The range goes first, because setValue clamps to the range in force.
        ui->spinBoxMin->setRange(int(min), int(max));
        const int left = int(camera->GetPropValue(kLeftLevel, channel));
        ui->spinBoxMin->setValue(left);
        chart->SetLeftVal(left);
    }
    if (camera->IsSupportProp(kRightLevel) && (camera->IsAutoRightLevel() || maxEditIdle || forceLevelRefresh)) {
        camera->GetPropRange(kRightLevel, min, max, 0);
        ui->spinBoxMax->setRange(int(min), int(max));
        const int right = int(camera->GetPropValue(kRightLevel, channel));
        ui->spinBoxMax->setValue(right);
        chart->SetRightVal(right);
    }
    ui->doubleSpinBoxIgnore->setValue(
        camera->IsSupportAutoLevelPercent() ? camera->GetPropValue(kIgnorePercent, 0) / 100 : 0.0);
    // The override lasts for one refresh; later deliveries obey the edit flags again.
    forceLevelRefresh = false;
}

void CameraLevelsChart::SetDefaultLevels()
{
    DeviceCore* camera = Camera();
    // Manual defaults are not written while the camera itself drives the left level.
    if (!camera || camera->IsAutoLeftLevel())
        return;
    for (int level : {kLeftLevel, kRightLevel}) {
        if (!camera->IsSupportProp(level))
            continue;
        // The default is read once, for channel 0, and written to all four channels, so the
        // combined and the colour levels agree.
        const int value = int(camera->GetPropDefaultValue(level, 0));
        for (int channel = 0; channel < 4; ++channel)
            camera->SetPropValue(level, value, channel);
    }
}

void CameraLevelsChart::DoSetVisible(bool visible)
{
    Histogram()->SetHistogramStatisticsState(visible);
    setEnabled(visible);
}

bool CameraLevelsChart::eventFilter(QObject* watched, QEvent* event)
{
    const bool minBox = watched == ui->spinBoxMin;
    // Other filtered widgets keep the pane base's handling. The two level boxes bypass it and end
    // in QObject::eventFilter, which returns false and lets the event reach the box.
    if (!minBox && watched != ui->spinBoxMax)
        return DockShell::eventFilter(watched, event);
    // Gaining focus marks the box as being edited and losing it marks it idle; UpdateLevels reads
    // the flag at the next refresh.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        qCDebug(lcPanelDeck, "eventFilter type == %d", int(event->type()));
        (minBox ? minEditIdle : maxEditIdle) = event->type() == QEvent::FocusOut;
    }
    return QObject::eventFilter(watched, event);
}

void CameraLevelsChart::SetChannel(int channel)
{
    if (DeviceCore* camera = Camera()) {
        camera->SetCapaValue(kChannel, channel);
        // Levels are kept per channel, so a switch has to reload the boxes and handles.
        UpdateUI();
    }
}

void CameraLevelsChart::on_pushButtonRGB_clicked() { SetChannel(0); }
void CameraLevelsChart::on_pushButtonRed_clicked() { SetChannel(1); }
void CameraLevelsChart::on_pushButtonGreen_clicked() { SetChannel(2); }
void CameraLevelsChart::on_pushButtonBlue_clicked() { SetChannel(3); }

void CameraLevelsChart::on_checkBoxAutoMin_clicked(bool checked)
{
    // The last argument tells SetAutoLevels that this click ended an automatic mode; the other
    // side keeps its check box state.
    SetAutoLevels(checked, ui->checkBoxAutoMax->isChecked(), !checked);
}

void CameraLevelsChart::on_checkBoxAutoMax_clicked(bool checked)
{
    SetAutoLevels(ui->checkBoxAutoMin->isChecked(), checked, !checked);
}

void CameraLevelsChart::SetAutoLevels(bool left, bool right, bool unchecked)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // Read before SetAutoLevel, which may change them; the write-back below needs the levels in
    // use until now.
    const double rightLevel = camera->GetPropValue(kRightLevel, 0);
    const double leftLevel = camera->GetPropValue(kLeftLevel, 0);
    camera->SetAutoLevel(left, right);
    // This camera resets the levels when an automatic mode ends: the levels
    // in use are written back.
    if (camera->IsOrvek520DCX100() && unchecked && Channel(camera) == 0) {
        qCDebug(lcPanelDeck) << "right level" << rightLevel;
        camera->SetPropValue(kLeftLevel, int(leftLevel), 0);
        camera->SetPropValue(kRightLevel, int(rightLevel), 0);
    }
    // With both sides manual the percentage is not sent.
    ApplyIgnorePercent(left || right);
    UpdateUI();
}

void CameraLevelsChart::ApplyIgnorePercent(bool on)
{
    DeviceCore* camera = Camera();
    // The box holds percent and the camera hundredths, so 0.5 is written as 50.
    if (on && camera && camera->IsSupportAutoLevelPercent())
        camera->SetPropValue(kIgnorePercent, ui->doubleSpinBoxIgnore->value() * 100, 0);
}

void CameraLevelsChart::on_spinBoxMin_valueChanged(int value)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // The box usually still has focus here, so without the override UpdateLevels would skip it and
    // a corrected value would not appear.
    forceLevelRefresh = true;
    const int channel = Channel(camera);
    const int right = int(camera->GetPropValue(kRightLevel, channel));
    // The left level stays below the right: with right at 200, entering 250 writes 199.
    if (value >= right)
        value = right - 1;
    camera->SetPropValue(kLeftLevel, value, channel);
    UpdateUI();
}

void CameraLevelsChart::on_spinBoxMax_valueChanged(int value)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    forceLevelRefresh = true;
    qCDebug(lcPanelDeck, "on_spinBoxMax_valueChanged");
    const int channel = Channel(camera);
    const double left = camera->GetPropValue(kLeftLevel, channel);
    // The mirror case: with left at 100, entering 80 writes 101.
    if (!(left < value))
        value = int(left + 1);
    camera->SetPropValue(kRightLevel, value, channel);
    UpdateUI();
}

void CameraLevelsChart::slotSetLeftValue(int value)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    const int channel = Channel(camera);
    // A handle dragged to or past the other one is ignored, whereas a typed value is moved next to
    // the opposite level.
    if (!(camera->GetPropValue(kRightLevel, channel) > value))
        return;
    // Dragging takes the left side out of automatic mode and leaves the right side as its box
    // shows.
    camera->SetAutoLevel(false, ui->checkBoxAutoMax->isChecked());
    camera->SetPropValue(kLeftLevel, value, channel);
    // Counts the box as idle so that the refresh shows the dragged value even if the box has
    // focus.
    minEditIdle = true;
    UpdateUI();
}

void CameraLevelsChart::slotSetRightValue(int value)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    const int channel = Channel(camera);
    if (!(value > camera->GetPropValue(kLeftLevel, channel)))
        return;
    camera->SetAutoLevel(ui->checkBoxAutoMin->isChecked(), false);
    camera->SetPropValue(kRightLevel, value, channel);
    maxEditIdle = true;
    UpdateUI();
}

void CameraLevelsChart::on_comboBoxShowRange_currentIndexChanged(int)
{
    // "12bit" splits into "12" and an empty string, and the first part gives 12. The text is used
    // because the index depends on the camera's depth.
    const int bits = ui->comboBoxShowRange->currentText().split(QStringLiteral("bit")).value(0).toInt();
    DeviceProfile::GetInstance()->SetAxisShowBit(bits);
    UpdateUI();
}

void CameraLevelsChart::on_comboBoxDrawType_currentIndexChanged(int index)
{
    Histogram()->SetLogarithmHistogram(index != 0);
}

void CameraLevelsChart::on_pushButtonZoomIn_clicked()
{
    QComboBox* range = ui->comboBoxShowRange;
    // The next entry is one bit smaller, such as 12bit to 11bit, which halves the level axis; the
    // last entry is the limit. The index change runs the combo box handler, which stores the range
    // and refreshes.
    range->setCurrentIndex(std::min(range->currentIndex() + 1, range->count() - 1));
}

void CameraLevelsChart::on_pushButtonZoomOut_clicked()
{
    QComboBox* range = ui->comboBoxShowRange;
    // Stops at entry 0, the camera's full depth.
    range->setCurrentIndex(std::max(range->currentIndex() - 1, 0));
}

void CameraLevelsChart::on_doubleSpinBoxIgnore_valueChanged(double value)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // The box steps by 0.1 in binary fractions: a rise is rounded up so that
    // it reaches the next hundredth.
    int hundredths = int(value * 100);
    if (value > camera->GetPropValue(kIgnorePercent, 0) / 100)
        hundredths = int((value + 0.02) * 100);
    camera->SetPropValue(kIgnorePercent, hundredths, 0);
    // The box then shows what the camera kept; unblocked, a differing value would run this handler
    // again.
    const QSignalBlocker blocker(ui->doubleSpinBoxIgnore);
    ui->doubleSpinBoxIgnore->setValue(camera->GetPropValue(kIgnorePercent, 0) / 100);
}

void CameraLevelsChart::on_pushButtonDefault_clicked()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    DeviceProfile* profile = DeviceProfile::GetInstance();
    // Precedes SetDefaultLevels, which returns early while the left level is automatic.
    camera->SetCapaValue(kAutoLevels, camera->GetCapaDefaultValue(kAutoLevels));
    if (!camera->IsGenICamCustomUI())
        profile->SetDefaultGamma();
    SetDefaultLevels();
    camera->SetCapaValue(kChannel, 0);
    profile->SetAxisShowBit(camera->GetBitOfDepth());
    Histogram()->SetLogarithmHistogram(false);
    // The value is in hundredths, so 10 shows as 0.1 percent in the box.
    if (camera->IsSupportAutoLevelPercent())
        camera->SetPropValue(kIgnorePercent, 10.0, 0);
    // The adjustment pane shows gamma as well and re-reads it on this signal.
    emit profile->signalUpdateAdjustUI();
    emit profile->signalUpdateNodeBrowser();
    UpdateUI();
}

void CameraLevelsChart::slotSetGamma(float gamma)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    qCDebug(lcPanelDeck, "[%s:%d %s] gamma: %f", __FILE__, __LINE__, Q_FUNC_INFO, double(gamma));
    // The chart works in plain gamma and the camera in hundredths: 1.5 is written as 150.
    camera->SetGamma(int(gamma * 100));
    emit DeviceProfile::GetInstance()->signalUpdateAdjustUI();
    emit DeviceProfile::GetInstance()->signalUpdateNodeBrowser();
}

void CameraLevelsChart::sltUpdate() { UpdateUI(); }

void CameraLevelsChart::sltDepth()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // Levels and axis range are tied to the bit depth, so both are reset when it changes. The list
    // and the stored range must be updated before UpdateUI, which looks the one up in the other.
    SetDefaultLevels();
    InitShowRange();
    DeviceProfile::GetInstance()->SetAxisShowBit(camera->GetBitOfDepth());
    UpdateUI();
}

void CameraLevelsChart::slotUpdateLevelsChart(void* value)
{
    auto* info = static_cast<HISTOGRAM_INFO*>(value);
    if (!info || !info->spareDisplay || !info->mutex)
        return;
    Delivery delivery;
    {
        // Only the swap and a copy of the statistics under the mutex: the
        // producer then fills the other buffer while the pane reads this one.
        QMutexLocker lock(info->mutex);
        if (!info->dataReady)
            return; // this delivery's buffer was taken by an earlier one
        std::swap(info->display, info->spareDisplay);
        info->dataReady = false;
        // Bounds the shift and the loops below: 16 bits gives 65536 bins, 0 bits gives one.
        delivery.bits = std::clamp(info->bits, 0, kMaxDepth);
        delivery.minimum = info->firstLevel;
        delivery.maximum = info->lastLevel;
        delivery.mean = info->mean;
        delivery.deviation = info->standardDeviation;
        // Keeps the index within the four-entry colour table.
        delivery.channel = std::clamp(info->channel, 0, 3);
        // The counts are unsigned 32-bit and the chart takes int: 3000000000 is capped at
        // 2147483647 instead of turning negative.
        delivery.smallest = int(std::min<uint32_t>(info->smallestCount, INT32_MAX));
        delivery.largest = int(std::min<uint32_t>(info->largestCount, INT32_MAX));
        // Taken after the swap, so it is the buffer the producer has just filled.
        delivery.bins = info->spareDisplay;
    }
    // Runs after the mutex is released, so the camera calls inside it do not hold up the producer.
    UpdateUI();

    static const Qt::GlobalColor colours[] = {Qt::gray, Qt::red, Qt::green, Qt::blue};
    const QColor colour = colours[delivery.channel];

    // Clears the whole vector, so that after a change to a lower depth no old bins remain beyond
    // the new count.
    std::fill(scaledBins.begin(), scaledBins.end(), 0);
    const int count = 1 << delivery.bits;
    // The peak comes from the bins themselves, which keeps each scaled value within 0 to 1000.
    const uint32_t largest = *std::max_element(delivery.bins, delivery.bins + count);
    // An empty histogram skips the division and stays at zero. A bin of 3000 under a peak of 12000
    // becomes 250; the product is 64-bit because a count of 5000000 times 1000 does not fit in 32
    // bits.
    if (largest != 0)
        for (int i = 0; i < count; ++i)
            scaledBins[size_t(i)] = int(uint64_t(delivery.bins[i]) * 1000u / largest);

    const QSize frame = ShotStore::GetInstance()->CurrentFrameSize();
    // The count shown is the frame's area, not the sum of the bins; one 64-bit factor keeps the
    // product from overflowing int.
    ui->countValue->setText(QString::number(qint64(frame.width()) * frame.height()));
    ui->minimumValue->setText(QString::number(delivery.minimum));
    ui->maximumValue->setText(QString::number(delivery.maximum));
    ui->meanValue->setText(QString::number(delivery.mean, 'f', 2));
    ui->stdDevValue->setText(QString::number(delivery.deviation, 'f', 3));

    // The vector is not resized after construction, so the pointer passed here stays valid between
    // deliveries.
    chart->SetHistogramData(scaledBins.data(), delivery.smallest, delivery.largest, delivery.bits, colour,
                            DeviceProfile::GetInstance()->GetAxisShowBit());
}
