/*
 * Stacks three child widgets in one pane and passes each pane update on to them; the pane holds no
 * processing state itself.
 */
#include "PostProcessUI.h"

#include "ui_PostProcessUI.h"

#include "EDFUI.h"
#include "FrameProcessUI.h"
#include "PanelDeckLog.h"
#include "StitchUI.h"

PostProcessUI::PostProcessUI(QWidget* parent) : DockShell(parent), ui(new Ui::PostProcessUI)
{
    ui->setupUi(this);
    paneType = PANE_POST_PROCESS;
    // The order of the addWidget calls is the order on screen. Being children of the pane, the
    // three are deleted by Qt along with it.
    stitch = new StitchUI(this);
    ui->verticalLayoutAll->addWidget(stitch);
    edf = new EDFUI(this);
    ui->verticalLayoutAll->addWidget(edf);
    frameProcess = new FrameProcessUI(this);
    ui->verticalLayoutAll->addWidget(frameProcess);
    SetFrameLayout(ui->verticalLayoutAll, true);
}

PostProcessUI::~PostProcessUI()
{
    qCDebug(lcPanelDeck, "PostProcessUI::~DockShell()");
    delete ui;
}

void PostProcessUI::UpdatePanelDeck()
{
    edf->UpdateUI();
    frameProcess->UpdateRangeUI();
    stitch->slotUpdateUI();
}
