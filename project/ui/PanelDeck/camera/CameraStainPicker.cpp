/*
 * Wraps one HVCamStainPicker in a frameless-margin pane and decides when it can be used. A refresh
 * through UpdatePanelDeck sets the enabled state and reloads the picker, while sglUpdate only
 * reloads it. A change of the save thread only changes the enabled state.
 */
#include "CameraStainPicker.h"

#include "FrameSaveManager.h"
#include "HVCamStainPicker.h"
#include "PaneManagers.h"
#include "ShotPipeline.h"

#include <QVBoxLayout>

namespace {

using panes::LiveProcessRunning;

} // namespace

CameraStainPicker::CameraStainPicker(QWidget* parent) : DockShell(parent)
{
    setWindowTitle(tr("Form"));
    verticalLayoutAll = new QVBoxLayout;
    verticalLayoutAll->setObjectName(QStringLiteral("verticalLayoutAll"));
    verticalLayoutAll->setContentsMargins(0, 0, 0, 0);
    paneType = PANE_CAMERA_PSEUDO_COLOR;
    picker = new HVCamStainPicker(this);
    verticalLayoutAll->addWidget(picker);
    verticalLayoutAll->setContentsMargins(0, 0, 0, 0);
    connect(this, &CameraStainPicker::sglUpdate, this, &CameraStainPicker::sltUpdate);
    SetFrameLayout(verticalLayoutAll, true);
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &CameraStainPicker::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

CameraStainPicker::~CameraStainPicker() = default;

void CameraStainPicker::UpdatePanelDeck()
{
    setEnabled(!FrameSaveManager::GetInstance()->isRunning() && !LiveProcessRunning());
    picker->Refresh();
}

void CameraStainPicker::onFrameSaveThreadRunningChanged(bool saveRunning)
{
    // Uses the state carried by the signal, since delivery is queued, but reads live processing
    // afresh: the end of a save leaves the pane disabled while such a process still runs.
    setEnabled(!saveRunning && !LiveProcessRunning());
}

void CameraStainPicker::sltUpdate()
{
    if (picker)
        picker->Refresh();
}
