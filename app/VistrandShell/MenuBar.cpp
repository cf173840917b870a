/*
 * The constructor builds the strip, wires it to the camera thread, live view, frame counter and
 * save thread, and sets the first state. A list update travels from slotCameraListClick through
 * the coordinator to the camera thread, whose signal refills the list; the refill starts a timer,
 * and its step opens the list if pendingRefresh says that a user asked. Changes made by code block
 * the list's signals, so that a changed index means a choice by the user.
 */
#include "MenuBar.h"

#include "CameraListCombobox.h"
#include "CameraListInformationDialog.h"
#include "CameraUpdateThread.h"
#include "CommonKit.h"
#include "ConfigDialog.h"
#include "Coordinator.h"
#include "DeviceDialog.h"
#include "FpsCalculateManager.h"
#include "FrameSaveManager.h"
#include "InformationMenu.h"
#include "LiveView.h"
#include "SettingsHub.h"
#include "ShotPipeline.h"
#include "SignalHub.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyledItemDelegate>

namespace {

constexpr int kButtonWidth = 90;
constexpr int kStripHeight = 35;
constexpr int kLeftMargin = 20;
constexpr int kIndicatorPointSize = 9;
constexpr int kFrozenIconSize = 16;

} // namespace

MenuBar::MenuBar(QWidget* parent) : QWidget(parent)
{
    // Must come first: the connections and sizes below use the widgets it creates.
    BuildForm();
    informationMenu = new InformationMenu(this);
    pushButtonFrozen->hide();

    Coordinator* coordinator = Coordinator::GetInstance();
    connect(static_cast<CameraUpdateThread*>(coordinator->GetCameraUpdateThread()),
            &CameraUpdateThread::signalUpdateCameraList, this, &MenuBar::slotUpdateCameraListUI);
    connect(LiveView::GetInstance(), &LiveView::signalUpdateFrozenUI, this, &MenuBar::slotFrozenStateUpdate);
    connect(comboBoxCameraList, &CameraListCombobox::clicked, this, &MenuBar::slotCameraListClick);
    // Prepared before FillCameraList, which starts the timer at its end.
    openListTimer.setSingleShot(true);
    openListTimer.setInterval(kOpenListDelayMs);
    connect(&openListTimer, &QTimer::timeout, this, &MenuBar::slotResizedCameraList);
    FillCameraList();
    GlobalAttachObserver(this);

    const int buttonWidth = CommonKit::GetActualSize(kButtonWidth);
    const int strip = CommonKit::GetActualSize(kStripHeight);
    for (QPushButton* button : {pushButtonDevice, pushButtonConfig, pushButtonInfo, pushButtonIcon})
        button->setFixedWidth(buttonWidth);
    // Replaces the fitted width that FillCameraList has just set; it holds until the next refill
    // fits the list again.
    comboBoxCameraList->setFixedWidth(2 * buttonWidth);
    // Icons follow the scaled strip height, cut to whole pixels: a strip of 35 gives a logo of 21
    // and button icons of 17.
    const int logo = int(strip * 0.618);
    pushButtonIcon->setIconSize(QSize(logo, logo));
    const int icon = int(strip * 0.5);
    for (QPushButton* button : {pushButtonDevice, pushButtonConfig, pushButtonInfo})
        button->setIconSize(QSize(icon, icon));
    pushButtonFrozen->setIconSize(QSize(kFrozenIconSize, kFrozenIconSize));
    labelCtrl->hide();

    connect(SettingsHub::GetInstance(), &SettingsHub::signalUpdateCtrlLabel, this, &MenuBar::slotUpdateCtrlLabel);
    connect(FpsCalculateManager::GetInstance(), &FpsCalculateManager::signalUpdateFps, this, &MenuBar::slotUpdateFps);
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &MenuBar::slotOnFrameSaveThreadRunningChanged, Qt::QueuedConnection);
    ShotPipeline* pipeline = ShotPipeline::GetInstance();
    connect(pipeline, &QThread::started, this, &MenuBar::slotUpdateDeviceControlState);
    connect(pipeline, &QThread::finished, this, &MenuBar::slotUpdateDeviceControlState);
    // The signals above report changes only, so the state at this moment is read once by hand.
    slotUpdateDeviceControlState();
}

MenuBar::~MenuBar()
{
    GlobalDetachObserver(this);
}

// Messages are ignored, since the strip gets its news through signals; the override is there for
// the observer interface.
void MenuBar::UpdateObserver(int, void*) {}

void MenuBar::BuildForm()
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(kLeftMargin, 0, 0, 0);

    pushButtonIcon = AddButton("pushButtonIcon", QString());
    layout->addWidget(pushButtonIcon);
    // The expanding gap takes all spare width, which keeps the logo at the left and pushes the
    // rest to the right.
    layout->addItem(new QSpacerItem(40, 35, QSizePolicy::Expanding, QSizePolicy::Minimum));

    labelCtrl = new QLabel(QStringLiteral("    Ctrl    "), this);
    labelCtrl->setObjectName(QStringLiteral("labelCtrl"));
    QFont indicatorFont = labelCtrl->font();
    indicatorFont.setPointSize(kIndicatorPointSize);
    labelCtrl->setFont(indicatorFont);
    layout->addWidget(labelCtrl);

    pushButtonFrozen = AddButton("pushButtonFrozen", QString());
    pushButtonFrozen->setCheckable(false);
    pushButtonFrozen->setFlat(false);
    layout->addWidget(pushButtonFrozen);

    labelFPS = new QLabel(this);
    labelFPS->setObjectName(QStringLiteral("labelFPS"));
    labelFPS->setFont(indicatorFont);
    layout->addWidget(labelFPS);

    pushButtonDevice = AddButton("pushButtonDevice", tr("Device"));
    layout->addWidget(pushButtonDevice);

    comboBoxCameraList = new CameraListCombobox(this);
    comboBoxCameraList->setObjectName(QStringLiteral("comboBoxCameraList"));
    // Entries drawn as list items, so that the popup's colours above apply.
    comboBoxCameraList->setItemDelegate(new QStyledItemDelegate(comboBoxCameraList));
    layout->addWidget(comboBoxCameraList);

    pushButtonUpdateDevice = AddButton("pushButtonUpdateDevice", QString());
    pushButtonUpdateDevice->setToolTip(tr("Update device"));
    layout->addWidget(pushButtonUpdateDevice);

    pushButtonConfig = AddButton("pushButtonConfig", tr("Config"));
    layout->addWidget(pushButtonConfig);
    pushButtonInfo = AddButton("pushButtonInfo", tr("Info"));
    layout->addWidget(pushButtonInfo);

    // Connects slots called on_<object name>_<signal> to the children with those names. It has to
    // run after the children are named, and renaming an object or its slot on one side alone
    // leaves the button or list without its action.
    QMetaObject::connectSlotsByName(this);
}

// The name must match the on_..._clicked slot, if the button has one; the text arrives already
// translated.
QPushButton* MenuBar::AddButton(const char* objectName, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

// --- Indicators --------------------------------------------------------------------------

void MenuBar::slotUpdateFps(float fps)
{
    // 0: a new stream (another camera, a new exposure) has no rate yet; the
    // last one shown was another stream's.
    labelFPS->setText(fps > 0.0f ? QString::asprintf("%.1f fps", double(fps)) : QString());
}

void MenuBar::slotFrozenStateUpdate(bool frozen)
{
    pushButtonFrozen->setVisible(frozen);
}

void MenuBar::slotUpdateCtrlLabel()
{
    // The signal carries no value; the state is read from the hub when the slot runs.
    labelCtrl->setVisible(SettingsHub::GetInstance()->IsCtrlPressed());
}

// --- Dialogs ------------------------------------------------------------------------------

void MenuBar::on_pushButtonDevice_clicked()
{
    // exec() returns when the dialog is closed, so a local object is enough. The parent is the
    // top-level window, not this narrow strip.
    DeviceDialog dialog(window());
    dialog.exec();
}

void MenuBar::on_pushButtonConfig_clicked()
{
    ConfigDialog dialog(window());
    dialog.exec();
}

void MenuBar::on_pushButtonInfo_clicked()
{
    informationMenu->show();
    // The menu hangs from the button's lower left corner, given in screen coordinates: a button 35
    // high at (1500, 0) puts it at (1500, 35).
    informationMenu->move(pushButtonInfo->mapToGlobal(QPoint(0, pushButtonInfo->height())));
}

// --- Camera list ----------------------------------------------------------------------------

void MenuBar::FillCameraList()
{
    const QStringList names = Coordinator::GetInstance()->GetCameraNameList();
    {
        // Clearing the list and adding the first entry both change the current index; unblocked,
        // the second would reach SwitchCamera with index 0.
        const QSignalBlocker blocker(comboBoxCameraList);
        comboBoxCameraList->clear();
        if (names.isEmpty())
            comboBoxCameraList->addItem(tr("No Camera"));
        else
            comboBoxCameraList->addItems(names);
    }
    // Read back from the list rather than taken from names, so that the "No Camera" entry is
    // measured too.
    QStringList entries;
    for (int i = 0; i < comboBoxCameraList->count(); ++i)
        entries << comboBoxCameraList->itemText(i);
    comboBoxCameraList->setFixedWidth(FittedListWidth(entries, QFontMetrics(comboBoxCameraList->font())));
    // Starting a running timer begins its delay again: two refills 300 ms apart give one step, 500
    // ms after the second.
    openListTimer.start();
}

// Length is counted in characters, not pixels: of "Cam 1" (5) and "Camera 12" (9) the second is
// measured, as "Camera 12######". An empty list gives the width of "######" alone.
int MenuBar::FittedListWidth(const QStringList& entries, const QFontMetrics& metrics)
{
    QString longest;
    for (const QString& entry : entries) {
        if (entry.size() > longest.size())
            longest = entry;
    }
    return metrics.horizontalAdvance(longest + QStringLiteral("######"));
}

void MenuBar::slotUpdateCameraListUI()
{
    FillCameraList();
    // FillCameraList's blocker has ended by now; without a new one, selecting the live camera
    // would count as a user's choice.
    const QSignalBlocker blocker(comboBoxCameraList);
    comboBoxCameraList->setCurrentIndex(Coordinator::GetInstance()->GetCameraIndex());
}

void MenuBar::on_comboBoxCameraList_currentIndexChanged(int index)
{
    // A combo box reports -1 when nothing is selected.
    if (index < 0)
        return;
    Coordinator* coordinator = Coordinator::GetInstance();
    // The camera thread drops a switch asked for while it runs: the list
    // goes back to the camera that stays live instead of showing the choice.
    if (static_cast<QThread*>(coordinator->GetCameraUpdateThread())->isRunning()) {
        // Setting the index back would otherwise enter this slot again.
        const QSignalBlocker blocker(comboBoxCameraList);
        comboBoxCameraList->setCurrentIndex(coordinator->GetCameraIndex());
        return;
    }
    // The entries were added in the order of the coordinator's names, so the row is passed on as
    // the camera index.
    coordinator->SwitchCamera(index);
}

void MenuBar::slotCameraListClick()
{
    // A repeated request uses the tip that is still there. It is opened with show(), not exec(),
    // so this slot goes on to start the update.
    if (!tipDialog)
        tipDialog = new CameraListInformationDialog(tr("Tips"), tr("Updating camera list ..."), this);
    tipDialog->show();
    // Set before the update is asked for, so that its refill finds the request.
    pendingRefresh = true;
    // A step left over from a refill before this request must not close the
    // tip and open the old list: only the refill this request brings counts.
    openListTimer.stop();
    Coordinator::GetInstance()->UpdateCameraList();
}

void MenuBar::on_pushButtonUpdateDevice_clicked()
{
    slotCameraListClick();
}

void MenuBar::slotResizedCameraList()
{
    // Refills after a start or a camera switch get here as well; without a user's request the list
    // stays closed.
    if (!pendingRefresh || !tipDialog)
        return;
    tipDialog->hide();
    // The guarded pointer becomes null with the delete, so the next request makes a new tip.
    delete tipDialog;
    comboBoxCameraList->showPopup();
    pendingRefresh = false;
}

// --- Device control state -----------------------------------------------------------------

void MenuBar::slotUpdateDeviceControlState()
{
    const bool idle = Coordinator::IsCameraChangeAllowed();
    comboBoxCameraList->setEnabled(idle);
    pushButtonUpdateDevice->setEnabled(idle);
}

void MenuBar::slotOnFrameSaveThreadRunningChanged(bool)
{
    // The flag is ignored because saving alone does not decide; the full condition is checked
    // again.
    slotUpdateDeviceControlState();
}
