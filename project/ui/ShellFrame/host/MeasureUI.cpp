/*
 * Loads three plug-in groups into one list, sets the enabled state of their panes and brings
 * bottom tabs to the front. Work arrives by signals from the settings hub and the counting object,
 * and by observer notifications that are told apart by id. UpdateUI recomputes every pane's state
 * from the coordinator on each run and keeps nothing between runs.
 */
#include "MeasureUI.h"

#include "Coordinator.h"
#include "DockShell.h"
#include "GaugeDesk.h"
#include "MeasureConfigManager.h"
#include "ObjectTally.h"
#include "PaneHostCommon.h"
#include "PictureStore.h"
#include "SettingsHub.h"
#include "SignalHub.h"

#include <QScrollArea>
#include <QThread>

namespace {
// Panes that work on the pixels of the shown image.
constexpr int LineProfilePane = 13;
// UpdateUI compares both numbers with the pane's GetPanelDeckType() cast to int, so they must stay
// equal to that type's values.
constexpr int ROIAnalysisPane = 64;
} // namespace

MeasureUI::MeasureUI()
{
    GaugeDesk::Init();
    GlobalAttachObserver(this);
    // Queued, so the update runs from the event loop after the emitter has finished and reads the
    // coordinator's state at that later moment.
    connect(SettingsHub::GetInstance(), &SettingsHub::signalUpdateMeasurePanelDeck, this,
            &MeasureUI::slotUpdateMeasurePanelDeck, Qt::QueuedConnection);
    connect(MeasureConfigManager::GetInstance(), &MeasureConfigManager::signalMeasureGraphicsListChanged, this,
            &MeasureUI::slotMeasureGraphicsListChanged);
    connect(ObjectTally::GetInstance(), &ObjectTally::signalAutoCountDataChanged, this,
            &MeasureUI::slotRaiseAutoCountUI);
}

MeasureUI::~MeasureUI()
{
    // Pairs with the attach in the constructor, so that no notification reaches the object after
    // its destruction.
    GlobalDetachObserver(this);
}

void MeasureUI::LoadPluginUI(QWidget* parent)
{
    LoadUIPluginAndInitUI(PaneHosts::PluginFolder(QStringLiteral("measure")), parent, false);
    LoadUIPluginAndInitUI(PaneHosts::PluginFolder(QStringLiteral("report")), parent, false);
    // Creating works on the whole list: this makes the panes of all three.
    LoadUIPluginAndInitUI(PaneHosts::PluginFolder(QStringLiteral("spectrum")), parent, true);
}

QScrollArea* MeasureUI::GetPage(int group, const QString& title, const QString& name)
{
    return GetWidget(group, title, name);
}

void MeasureUI::slotUpdateMeasurePanelDeck()
{
    UpdateUI();
}

void MeasureUI::UpdateUI()
{
    Coordinator* coordinator = Coordinator::GetInstance();
    const bool measure = coordinator->IsMeasureEnabled();
    // The still side counts as shown when the current sheet writer is not the camera's.
    const bool stillView = coordinator->GetSheetWriter() != coordinator->GetCameraSheetWriter();
    const PictureStore* store = coordinator->GetPictureStore();
    const bool pixels = coordinator->IsImageEnabled() && !(store && store->Is32BitMat());
    for (int i = plugins.size() - 1; i >= 0; --i) {
        HVControlInterface* plugin = plugins.at(i);
        plugin->UpdatePanelDeck();
        DockShell* pane = plugin->GetWidget();
        if (!pane)
            continue;
        // Each pane first follows the measurement state; in the still view the two pixel panes are
        // then overridden. With measuring disabled and an enabled image that is not 32-bit, those
        // two end up enabled and the others disabled.
        pane->setEnabled(measure);
        const int type = int(pane->GetPanelDeckType());
        if (stillView && (type == LineProfilePane || type == ROIAnalysisPane))
            pane->setEnabled(pixels);
    }
}

void MeasureUI::slotMeasureGraphicsListChanged() {}

void MeasureUI::slotRaiseAutoCountUI()
{
    // The tab is chosen by its translated title, not by an index.
    setBottomPanelCurrentIndex(tr("Automatic Counting Table"));
}

void MeasureUI::UpdateObserver(int id, void*)
{
    QString title;
    if (id == NotifyId::ClassCountChanged)
        title = tr("Class Counting");
    else if (id == NotifyId::CalibrationAdded)
        title = tr("Calibration Table");
    else
        return;
    // On the object's own thread the tab changes before this call returns. From another thread the
    // title is copied into a queued call, which Qt drops if the object is destroyed first.
    if (QThread::currentThread() == thread())
        setBottomPanelCurrentIndex(title);
    else
        QMetaObject::invokeMethod(this, [this, title] { setBottomPanelCurrentIndex(title); }, Qt::QueuedConnection);
}
