/*
 * Shows the camera's rolling-scan settings and sends each edit to it. Every control handler goes
 * through Apply, which runs one camera call and then UpdateRollingScanUI, so the controls end on
 * the values the camera reports. UpdatePanelDeck has to load lists and ranges before that refresh
 * can place values in them. The scan mode and readout direction are used both as list indexes and
 * as the conditions that enable other controls.
 */
#include "RollingScanUI.h"

#include "ui_RollingScanUI.h"

#include "DeviceCore.h"
#include "ExposureControlManager.h"
#include "HardwareManager.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"

#include <QIntValidator>
#include <QSignalBlocker>

#include <functional>
#include <memory>
#include <vector>

namespace {
using panes::Camera;

// Blocks the signals of every object given for its lifetime.
class BlockSignals
{
public:
    // QSignalBlocker puts back the state it found, so an object that was already blocked stays
    // blocked when this one ends.
    explicit BlockSignals(const QList<QObject*>& objects)
    {
        for (QObject* object : objects)
            blockers.push_back(std::make_unique<QSignalBlocker>(object));
    }

private:
    // QSignalBlocker cannot be copied; holding each by pointer lets the list grow to however many
    // objects are passed.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
};

// Bounds typing to the camera's range; a number beyond it or an empty box is
// brought into the range on Enter or focus loss (instead of being left
// there unapplied), and then applied.
class ClampingIntValidator : public QIntValidator
{
public:
    explicit ClampingIntValidator(QObject* parent) : QIntValidator(parent) {}
    // Qt calls this when Enter or focus loss meets text the validator does not accept. With a
    // range of 10 to 500, 700 becomes 500, 3 becomes 10, and an empty box, which does not parse,
    // becomes 10.
    void fixup(QString& input) const override
    {
        bool ok = false;
        const int value = input.toInt(&ok, 10);
        input = QString::number(ok ? qBound(bottom(), value, top()) : bottom());
    }
};
} // namespace

RollingScanUI::RollingScanUI(QWidget* parent)
    : DockShell(parent), ui(new Ui::RollingScanUI), delayValidator(new ClampingIntValidator(this)),
      slitValidator(new ClampingIntValidator(this))
{
    ui->setupUi(this);
    paneType = PANE_ROLLING_SCAN;
    SetFrameLayout(ui->gridLayout_4, true);
    // Until UpdatePanelDeck sets the camera's limits, the validators have the full int range.
    ui->lineEditLineTimeDelay->setValidator(delayValidator);
    ui->lineEditSlitHeight->setValidator(slitValidator);

    // The pane base swallows the wheel over the lists.
    for (QWidget* list : {ui->comboBoxRollingScanMode, ui->comboBoxReadoutDirection, ui->comboBoxReadoutDirectionReset})
        list->installEventFilter(this);

    // The refresh reads the image mode and its gain to choose the slit step and which controls are
    // enabled, so a mode change must run it.
    connect(ExposureControlManager::GetInstance(), &ExposureControlManager::signalImageModeChanged, this,
            &RollingScanUI::UpdateRollingScanUI);
}

RollingScanUI::~RollingScanUI()
{
    qCDebug(lcPanelDeck, "RollingScanUI::~DockShell()");
    delete ui;
}

// A control whose change signal leads to a camera write belongs in this list; if left out,
// refilling or refreshing it would send the shown value back to the camera.
QList<QObject*> RollingScanUI::ValueControls() const
{
    return {ui->comboBoxRollingScanMode,    ui->horizontalSliderLineTimeDelay, ui->lineEditLineTimeDelay,
            ui->horizontalSliderSlitHeight, ui->lineEditSlitHeight,            ui->comboBoxReadoutDirection,
            ui->comboBoxReadoutDirectionReset};
}

void RollingScanUI::UpdatePanelDeck()
{
    DeviceCore* camera = Camera();
    if (!camera || !camera->IsSupportRollingScan())
        return;
    {
        // Clearing a filled list would report index -1, filling an empty one
        // index 0, and a narrower range would move a slider: none of that may
        // reach the camera.
        const BlockSignals blocked(ValueControls());
        HardwareManager* hardware = HardwareManager::GetInstance();
        ui->comboBoxRollingScanMode->clear();
        ui->comboBoxRollingScanMode->addItems(hardware->GetRollingScanModeList());

        // Slider and validator get the same limits, so a typed number that passes is also one the
        // slider can show.
        const int delayMin = camera->GetMinLineTimeDelay();
        const int delayMax = camera->GetMaxLineTimeDelay();
        ui->horizontalSliderLineTimeDelay->setRange(delayMin, delayMax);
        delayValidator->setRange(delayMin, delayMax);

        const int slitMin = camera->GetMinSlitHeight();
        const int slitMax = camera->GetMaxSlitHeight();
        ui->horizontalSliderSlitHeight->setRange(slitMin, slitMax);
        slitValidator->setRange(slitMin, slitMax);

        ui->comboBoxReadoutDirection->clear();
        ui->comboBoxReadoutDirection->addItems(hardware->GetReadoutDirectionList());
        ui->comboBoxReadoutDirectionReset->clear();
        ui->comboBoxReadoutDirectionReset->addItems(hardware->GetReadoutDirectionResetList());
    }
    // Has to follow the refill, which leaves the lists on their first entries and the sliders
    // wherever the new ranges pushed them.
    UpdateRollingScanUI();
}

bool RollingScanUI::IsSupport()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return true;
    return camera->IsSupportRollingScan();
}

void RollingScanUI::UpdateRollingScanUI()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    const int mode = camera->GetRollingScanMode();
    const int direction = camera->GetReadoutDirection();
    {
        // Also ends the loop that starts at a slider: its handler calls Apply, Apply calls this
        // refresh, and an unblocked setValue could start the handler again.
        const BlockSignals blocked(ValueControls());
        ui->comboBoxRollingScanMode->setCurrentIndex(mode);
        const int delay = camera->GetLineTimeDelay();
        ui->horizontalSliderLineTimeDelay->setValue(delay);
        ui->lineEditLineTimeDelay->setText(QString::number(delay));
        const int slit = camera->GetSlitHeight();
        ui->horizontalSliderSlitHeight->setValue(slit);
        ui->lineEditSlitHeight->setText(QString::number(slit));
        ui->comboBoxReadoutDirection->setCurrentIndex(direction);
        ui->comboBoxReadoutDirectionReset->setCurrentIndex(camera->GetReadoutDirectionReset());
    }
    // The single step governs the arrow keys; dragging or typing can still choose a height between
    // two steps.
    ui->horizontalSliderSlitHeight->setSingleStep(camera->GetImageModeGain() == 1 ? 2 : 1);
    // The rolling speed: the line time of the current delay, in us per row.
    ui->labelLineIntervalTimeValue->setText(QString::number(camera->GetLineIntervalTime(), 'f', 2));

    // Mode 0 locks both groups, mode 1 opens only the line time delay and mode 2 only the slit
    // height, matching the order of the mode list.
    for (QWidget* control : {static_cast<QWidget*>(ui->horizontalSliderLineTimeDelay),
                             static_cast<QWidget*>(ui->labelLineTimeDelay),
                             static_cast<QWidget*>(ui->lineEditLineTimeDelay)})
        control->setEnabled(mode == 1);
    for (QWidget* control :
         {static_cast<QWidget*>(ui->horizontalSliderSlitHeight), static_cast<QWidget*>(ui->labelSlitHeight),
          static_cast<QWidget*>(ui->lineEditSlitHeight)})
        control->setEnabled(mode == 2);

    // Image mode 4 locks the choice of scan mode and readout direction along with the line
    // interval display.
    const bool notGlobalReset = camera->GetImageMode() != 4;
    for (QWidget* control :
         {static_cast<QWidget*>(ui->labelRollingScanMode), static_cast<QWidget*>(ui->comboBoxRollingScanMode),
          static_cast<QWidget*>(ui->labelLineIntervalTime), static_cast<QWidget*>(ui->labelLineIntervalTimeValue),
          static_cast<QWidget*>(ui->labelLineIntervalTimeUnit), static_cast<QWidget*>(ui->labelReadoutDirection),
          static_cast<QWidget*>(ui->comboBoxReadoutDirection), static_cast<QWidget*>(ui->labelReadoutDirectionReset),
          static_cast<QWidget*>(ui->comboBoxReadoutDirectionReset)})
        control->setEnabled(notGlobalReset);
    // The reset choice means something only for the up-and-down cycle.
    ui->comboBoxReadoutDirectionReset->setEnabled(direction == 2);
    ui->labelReadoutDirectionReset->setEnabled(direction == 2);
}

// ---- controls ------------------------------------------------------------------------------------

void RollingScanUI::Apply(const std::function<void(DeviceCore*)>& operation)
{
    if (DeviceCore* camera = Camera())
        operation(camera);
    UpdateRollingScanUI();
}

// The list index is passed on as the camera's mode number, so the order of the entries must match
// the camera's numbering.
void RollingScanUI::on_comboBoxRollingScanMode_currentIndexChanged(int index)
{
    Apply([index](DeviceCore* camera) { camera->SetRollingScanMode(index); });
}

// Fires for each position passed during a drag, so the camera is written repeatedly; the refresh
// copies the value into the typed box.
void RollingScanUI::on_horizontalSliderLineTimeDelay_valueChanged(int value)
{
    Apply([value](DeviceCore* camera) { camera->SetLineTimeDelay(value); });
}

void RollingScanUI::on_lineEditLineTimeDelay_editingFinished()
{
    // The signal comes only once the text is acceptable, after fixup if needed, so the conversion
    // has a number within the range. Leaving the box unchanged also gets here and writes the same
    // value again.
    const int value = ui->lineEditLineTimeDelay->text().toInt(nullptr, 10);
    Apply([value](DeviceCore* camera) { camera->SetLineTimeDelay(value); });
}

void RollingScanUI::on_horizontalSliderSlitHeight_valueChanged(int value)
{
    Apply([value](DeviceCore* camera) { camera->SetSlitHeight(value); });
}

void RollingScanUI::on_lineEditSlitHeight_editingFinished()
{
    const int value = ui->lineEditSlitHeight->text().toInt(nullptr, 10);
    Apply([value](DeviceCore* camera) { camera->SetSlitHeight(value); });
}

// Besides setting the direction, the refresh in Apply opens the reset choice when index 2 is
// picked and locks it for the others.
void RollingScanUI::on_comboBoxReadoutDirection_currentIndexChanged(int index)
{
    Apply([index](DeviceCore* camera) { camera->SetReadoutDirection(index); });
}

// Reached only by a user's choice, since both the refill and the refresh block this list.
void RollingScanUI::on_comboBoxReadoutDirectionReset_currentIndexChanged(int index)
{
    Apply([index](DeviceCore* camera) { camera->SetReadoutDirectionReset(index); });
}
