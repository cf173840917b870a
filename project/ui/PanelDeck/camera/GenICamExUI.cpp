/*
 * Ties a fixed block of controls and a node tree to the open GenICam camera. Features() pairs each
 * fixed feature name with its control; FillLists walks that table for the list entries,
 * UpdateFixedBlock for the values and enabled states. A change by the user goes the other way,
 * from the control's slot to GenicamManager, and ends in AfterWrite, which refreshes tree and
 * block. Signals of the tree and the device profile trigger the same refresh, and the processing
 * thread locks the pane while it runs. The lists have to be filled before the block can show a
 * current entry.
 */
#include "GenICamExUI.h"

#include "ui_GenICamExUI.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "FpsCalculateManager.h"
#include "GenicamManager.h"
#include "LiveView.h"
#include "NodeBrowser.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "ShotPipeline.h"

namespace {
using panes::Camera;
GenicamManager* Genicam()
{
    return GenicamManager::GetInstance();
}
constexpr int kTreeHeight = 660;

const char kOperationMode[] = "OperationMode";
const char kLineRate[] = "AcquisitionLineRate";
const char kExposureTime[] = "ExposureTime";
const char kStages[] = "TDIStagesP1";
const char kScanDirection[] = "ScanDirection";
const char kPixelFormat[] = "PixelFormat";
const char kTriggerMode[] = "TriggerMode";
const char kAnalogGain[] = "AnalogGain";
const char kDigitalGain[] = "DigitalGain";

// The camera names the entries of its lists itself, in English; the names
// that mean the same on every camera are shown in the program's language
// (the item index stays the entry's value), the others as the camera spells
// them.
const char* const kCommonEntryNames[] = {QT_TRANSLATE_NOOP("GenICamExUI", "Off"),
                                         QT_TRANSLATE_NOOP("GenICamExUI", "On")};

// Gives back as many entries as it gets, in the same order, because the slots pass the item index
// on as the value. The match is exact: "Off" is translated, "OFF" stays as it is.
QStringList ShownEntryNames(const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names) {
        QString text = name;
        for (const char* common : kCommonEntryNames)
            if (name == QLatin1String(common))
                text = GenICamExUI::tr(common);
        shown << text;
    }
    return shown;
}
} // namespace

GenICamExUI::GenICamExUI(QWidget* parent) : DockShell(parent), ui(new Ui::GenICamExUI)
{
    ui->setupUi(this);
    paneType = PANE_GENICAM;
    SetFrameLayout(ui->verticalLayoutGenICam, true);

    nodeBrowser = new NodeBrowser(this);
    connect(nodeBrowser, &NodeBrowser::signalPreview, LiveView::GetInstance(), &LiveView::slotPreview);
    connect(nodeBrowser, &NodeBrowser::signalDepthChanged, this, &GenICamExUI::slotDepthChanged);
    connect(nodeBrowser, &NodeBrowser::signalChunkModeChanged, this, &GenICamExUI::slotChunkModeChanged);
    ui->verticalLayout->addWidget(nodeBrowser);
    nodeBrowser->SetHeight(CommonKit::GetActualSize(kTreeHeight));
    // Has to follow the creation of the NodeBrowser, since the connections made there start or end
    // at it.
    ConnectCoordinator();
    connect(nodeBrowser, &NodeBrowser::signalUpdateUI, this, &GenICamExUI::slotUpdateUI);
    connect(nodeBrowser, &NodeBrowser::signalGenICamValueChanged, this,
            &GenICamExUI::slotGenICamValueChanged);
    connect(DeviceProfile::GetInstance(), &DeviceProfile::signalPreviewStateChanged, this,
            &GenICamExUI::slotUpdateUI);
    connect(DeviceProfile::GetInstance(), &DeviceProfile::signalUpdateNodeBrowser, this,
            &GenICamExUI::slotUpdateUI);
    connect(ShotPipeline::GetInstance(), &QThread::started, this, &GenICamExUI::slotUpdateThreadStateUI);
    connect(ShotPipeline::GetInstance(), &QThread::finished, this, &GenICamExUI::slotUpdateThreadStateUI);
}

GenICamExUI::~GenICamExUI()
{
    // Only the form is deleted here; nodeBrowser goes with its Qt parent.
    delete ui;
}

// A new fixed feature needs a row here, with one of the pointers null, and a slot of its own as
// well, since the table serves showing and not writing.
QList<GenICamExUI::Feature> GenICamExUI::Features() const
{
    return {{kOperationMode, ui->comboBoxOperationMode, nullptr},
            {kLineRate, nullptr, ui->lineEditLineRate},
            {kExposureTime, nullptr, ui->lineEditExposureTime},
            {kStages, ui->comboBoxStages, nullptr},
            {kScanDirection, ui->comboBoxScanDirection, nullptr},
            {kPixelFormat, ui->comboBoxPixelFormat, nullptr},
            {kTriggerMode, ui->comboBoxTriggerMode, nullptr},
            {kAnalogGain, ui->comboBoxAnalogGain, nullptr},
            {kDigitalGain, ui->comboBoxDigitalGain, nullptr}};
}

bool GenICamExUI::IsGenICamCameraOpen()
{
    DeviceCore* camera = Camera();
    return camera && camera->IsSupportGenicamCamera() && !camera->IsGenICamCustomUI();
}

// Differs from IsGenICamCameraOpen when no camera is open: the pane then counts as supported
// although there is nothing to read. The methods that read or write the fixed features therefore
// test the other one.
bool GenICamExUI::IsSupport()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return true;
    if (camera->IsGenICamCustomUI())
        return false;
    return camera->IsSupportGenicamCamera();
}

void GenICamExUI::UpdatePanelDeck()
{
    if (!IsGenICamCameraOpen() || !IsSupport())
        return;
    qCDebug(lcPanelDeck, "GenICamExUI::UpdatePanelDeck()");
    FillLists();
    UpdateFixedBlock();
    nodeBrowser->InitUI();
    nodeBrowser->UpdateUI();
}

// Expects an open camera, as Camera() is used here without a test; UpdatePanelDeck checks before
// it calls.
void GenICamExUI::FillLists()
{
    // Only the visibility depends on TDI; the lists are filled either way.
    ui->widgetTDI->setVisible(Camera()->IsSupportTDI());
    for (const Feature& feature : Features()) {
        if (feature.combo)
            CommonKit::ComboBoxAddQStringList(feature.combo,
                                              ShownEntryNames(Genicam()->GetEnumNameList(feature.name)));
    }
}

void GenICamExUI::UpdateFixedBlock()
{
    if (!IsGenICamCameraOpen())
        return;
    for (const Feature& feature : Features()) {
        QWidget* control = feature.combo ? static_cast<QWidget*>(feature.combo) : feature.edit;
        if (feature.combo) {
            CommonKit::SetComboBoxValue(Genicam()->GetCurrentValue(feature.name), feature.combo);
        } else {
            // A text typed but not confirmed with Enter is replaced here by the camera's value at
            // the next refresh.
            const QSignalBlocker blocker(feature.edit);
            feature.edit->setText(QString::number(Genicam()->GetCurrentdbValue(feature.name), 'f', 3));
        }
        // Asked again at each refresh, since writing one node can lock or free another.
        control->setEnabled(Genicam()->GetNodeEnable(feature.name));
    }
}

void GenICamExUI::WriteEnum(int index, const char* name)
{
    if (!IsGenICamCameraOpen())
        return;
    Genicam()->SetCurrentValue(index, name);
    AfterWrite();
}

void GenICamExUI::WriteNumber(const QLineEdit* edit, const char* name)
{
    if (!IsGenICamCameraOpen())
        return;
    // An unreadable text gives 0, which the camera clamps or refuses; the
    // refresh then shows what it kept.
    Genicam()->SetCurrentdbValue(edit->text().toDouble(), name);
    AfterWrite();
}

// The tree is refreshed along with the block because it holds the same features and would
// otherwise keep showing the old values.
void GenICamExUI::AfterWrite()
{
    CheckPace();
    nodeBrowser->UpdateUI();
    UpdateFixedBlock();
}

// ---- slots ---------------------------------------------------------------------------------------

void GenICamExUI::slotDepthChanged()
{
    // The tree reports a changed depth here; the pixel format list does the same reset in its own
    // slot.
    DeviceProfile::GetInstance()->SetDefaultLevel();
}

void GenICamExUI::slotChunkModeChanged()
{
    DeviceProfile::GetInstance()->UpdateAcquireUI();
}

void GenICamExUI::slotUpdateUI()
{
    // The same refresh as in AfterWrite but without the pace check, as this pane has written
    // nothing.
    nodeBrowser->UpdateUI();
    UpdateFixedBlock();
}

void GenICamExUI::slotUpdateThreadStateUI()
{
    // Asks for the thread's state instead of relying on which signal came, so one slot serves both
    // start and end. The tree lies inside the pane and is locked with it.
    setEnabled(!ShotPipeline::GetInstance()->isRunning());
}

void GenICamExUI::CheckPace()
{
    // A node may set the pace of the frames (exposure, frame or line rate,
    // trigger, automatic exposure): the rate measured before is not one of
    // the new pace.
    if (DeviceCore* camera = Camera())
        FpsCalculateManager::GetInstance()->CheckPace(StreamPace::Of(camera));
}

void GenICamExUI::slotGenICamValueChanged()
{
    // Changes made in the tree arrive here and not in AfterWrite, so they need a pace check of
    // their own.
    CheckPace();
    DeviceCore* camera = Camera();
    // The signal does not say which node changed, so on a camera with gamma the chart is updated
    // after any change.
    if (camera && camera->IsSupportGamma())
        DeviceProfile::GetInstance()->UpdateLevelsChart();
}

// setupUi connects this slot and those below by their names, built from the control's name and the
// signal. Renaming a slot alone cuts the connection, with no more than a warning at run time.
void GenICamExUI::on_comboBoxOperationMode_currentIndexChanged(int index)
{
    WriteEnum(index, kOperationMode);
}
void GenICamExUI::on_lineEditLineRate_returnPressed()
{
    WriteNumber(ui->lineEditLineRate, kLineRate);
}
void GenICamExUI::on_lineEditExposureTime_returnPressed()
{
    WriteNumber(ui->lineEditExposureTime, kExposureTime);
}
void GenICamExUI::on_comboBoxStages_currentIndexChanged(int index)
{
    WriteEnum(index, kStages);
}
void GenICamExUI::on_comboBoxScanDirection_currentIndexChanged(int index)
{
    WriteEnum(index, kScanDirection);
}

// Does not go through WriteEnum because two steps belong between the write and the refresh: first
// the depth is updated, then the levels that depend on it are reset. AfterWrite comes last so that
// the tree and the block show the outcome.
void GenICamExUI::on_comboBoxPixelFormat_currentIndexChanged(int index)
{
    if (!IsGenICamCameraOpen())
        return;
    Genicam()->SetCurrentValue(index, kPixelFormat);
    // Line-scan grabbers cap their buffers by the new pixel size, and the
    // display levels follow the new depth.
    Genicam()->UpdateDepth();
    DeviceProfile::GetInstance()->SetDefaultLevel();
    AfterWrite();
}

void GenICamExUI::on_comboBoxTriggerMode_currentIndexChanged(int index)
{
    WriteEnum(index, kTriggerMode);
}
void GenICamExUI::on_comboBoxAnalogGain_currentIndexChanged(int index)
{
    WriteEnum(index, kAnalogGain);
}
void GenICamExUI::on_comboBoxDigitalGain_currentIndexChanged(int index)
{
    WriteEnum(index, kDigitalGain);
}
