/*
 * Builds the frame around the two feature pages and carries signals and refreshes between them and
 * the owner. The constructor makes the controls and two placeholder tabs; InitUI swaps the
 * placeholders for the pages and may run again, because a page is created only while its pointer
 * is null. A refresh takes two routes: a flag on NodeWorker for the device page and a signal for
 * the stream page. The pages' signals are emitted again as the browser's own, with a teardown of
 * the stream page ahead of the reset signal.
 */
#include "NodeBrowser.h"

#include "CameraPropertyUI.h"
#include "CameralinkProperty.h"
#include "DeviceCore.h"
#include "NodeBrowserLog.h"
#include "NodeWorker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The combo box index is written to this capability and read back from it unchanged, so the order
// of the three entries is part of the stored value.
constexpr int kCapaNodeVisibility = 69;
}

NodeBrowser::NodeBrowser(QWidget* parent) : QWidget(parent)
{
    setObjectName("NodeBrowser");
    resize(400, 629);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    checkBoxVisibility = new QCheckBox(tr("Visibility :"), this);
    checkBoxVisibility->setObjectName("checkBoxVisibility");
    comboBoxVisibility = new QComboBox(this);
    comboBoxVisibility->setObjectName("comboBoxVisibility");
    labelFrameCount = new QLabel(this);
    labelFrameCount->setObjectName("labelFrameCount");
    row->addWidget(checkBoxVisibility);
    row->addWidget(comboBoxVisibility);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(labelFrameCount);
    layout->addLayout(row);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName("tabWidget");
    tabWidget->addTab(new QWidget, "Tab 1");
    tabWidget->addTab(new QWidget, "Tab 2");
    layout->addWidget(tabWidget);
    // Finds the children by object name for the on_checkBoxVisibility_clicked and
    // on_comboBoxVisibility_currentIndexChanged slots, so it has to follow every setObjectName
    // call above.
    QMetaObject::connectSlotsByName(this);

    // Setting the state in code emits toggled but not clicked, so the slot that hides the tabs
    // does not run here.
    checkBoxVisibility->setChecked(true);
    labelFrameCount->setText(tr("Counter : %1").arg(0));
}

NodeBrowser::~NodeBrowser()
{
    // The pages go while the tab widget still exists; as its children they would otherwise be
    // deleted only after this body.
    delete devicePage;
    devicePage = nullptr;
    delete streamPage;
    streamPage = nullptr;
    NODE_DEBUG("NodeBrowser::~NodeBrowser()");
}

void NodeBrowser::InitUI()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!devicePage) {
        devicePage = new CameraPropertyUI(tabWidget);
        connect(devicePage, &CameraPropertyUI::signalUpdateUI, this, &NodeBrowser::slotUpdateUI);
        connect(devicePage, &CameraPropertyUI::signalDepthChanged, this, &NodeBrowser::slotDepthChanged);
        connect(devicePage, &CameraPropertyUI::signalChunkModeChanged, this, &NodeBrowser::slotChunkModeChanged);
        connect(devicePage, &CameraPropertyUI::signalReset, this, &NodeBrowser::slotReset);
        connect(devicePage, &CameraPropertyUI::signalGenICamValueChanged, this,
                &NodeBrowser::slotGenICamValueChanged);
    }
    if (!streamPage && camera && camera->IsSupportGenicamCameralink()) {
        streamPage = new CameralinkProperty(tabWidget);
        connect(streamPage, &CameralinkProperty::signalPreview, this, &NodeBrowser::slotPreview);
    }
    if (devicePage) {
        // removeTab does not delete the page widget. Placeholders are therefore deleted here,
        // while pages from an earlier call are kept and inserted again below.
        while (tabWidget->count() > 0) {
            QWidget* page = tabWidget->widget(0);
            tabWidget->removeTab(0);
            if (page != devicePage && page != streamPage)
                delete page; // the form's placeholders
        }
        tabWidget->insertTab(0, devicePage, tr("Device Properties"));
        if (streamPage) {
            tabWidget->insertTab(1, streamPage, tr("Stream Properties"));
            // Does nothing on a tree that is already built, but builds it again after slotReset
            // has torn it down.
            streamPage->InitUI();
        }
    }
    const bool visibility = camera && camera->IsSupportCapa(kCapaNodeVisibility);
    checkBoxVisibility->setVisible(visibility);
    comboBoxVisibility->setVisible(visibility);
    // Clearing and filling the box moves its index to -1 and then 0. Unblocked, each move would
    // run the selector slot, overwrite the camera's stored visibility and rebuild the pages before
    // the stored index is read below.
    const QSignalBlocker blocker(comboBoxVisibility);
    comboBoxVisibility->clear();
    comboBoxVisibility->addItems({"Beginner", "Expert", "Guru"});
    if (camera)
        comboBoxVisibility->setCurrentIndex(camera->GetCapaValue(kCapaNodeVisibility));
}

void NodeBrowser::UninitUI()
{
    if (streamPage)
        streamPage->UninitUI();
}

void NodeBrowser::UpdateUI()
{
    // Only leaves a request for the worker; nothing is read from the camera in this call.
    if (devicePage)
        NodeWorker::GetInstance()->updateRequest = true;
    if (streamPage)
        emit streamPage->sglUpdate();
}

void NodeBrowser::SetHeight(int height)
{
    tabWidget->setFixedHeight(height);
}

void NodeBrowser::HideLabelFrameCount()
{
    labelFrameCount->hide();
}

void NodeBrowser::slotPreview(bool value) { emit signalPreview(value); }
void NodeBrowser::slotDepthChanged() { emit signalDepthChanged(); }
void NodeBrowser::slotChunkModeChanged() { emit signalChunkModeChanged(); }
void NodeBrowser::slotGenICamValueChanged() { emit signalGenICamValueChanged(); }
void NodeBrowser::slotUpdateUI() { emit signalUpdateUI(); }

void NodeBrowser::slotReset()
{
    // The grabber's tree is gone before the owner hears of the reset, so no stream page property
    // outlives it into the owner's handling.
    if (streamPage)
        streamPage->UninitUI();
    emit signalReset();
}

void NodeBrowser::slotUpdateFrameCount(int value)
{
    // A count that has passed the int range shows as its unsigned value: -1 reads 4294967295.
    labelFrameCount->setText(tr("Counter : %1").arg(unsigned(value)));
}

void NodeBrowser::slotUpdate()
{
    InitUI();
    UpdateUI();
    NODE_DEBUG(" NodeBrowser::slotUpdate()");
}

void NodeBrowser::on_checkBoxVisibility_clicked(bool checked)
{
    tabWidget->setVisible(checked);
}

// Stores the level first, then renews the pages, then asks for the update, so that the request
// meets the new trees. The stream page needs UninitUI before InitUI, which would otherwise leave a
// built tree as it is.
void NodeBrowser::on_comboBoxVisibility_currentIndexChanged(int index)
{
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->SetCapaValue(kCapaNodeVisibility, index);
    if (devicePage)
        devicePage->RefreshVisibility();
    if (streamPage) {
        streamPage->UninitUI();
        streamPage->InitUI();
    }
    UpdateUI();
}
