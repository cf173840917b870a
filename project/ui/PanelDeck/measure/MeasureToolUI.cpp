/*
 * Builds a grid of checkable drawing tools from the plugin list and keeps the buttons, the tool
 * mode in GaugeDesk and the data type boxes in step. A button is tied to its plugin by its
 * tooltip, which FindPluginIndex turns back into a list index. Clicks and notifications meet in
 * ActivateToolButton, which starts a tool, and in LeaveDrawingTool, which ends one for select or
 * delete mode. currentToolButton outlives that change, so a right press can bring the last tool
 * back. Setting a button's check state in code emits no clicked signal, so the matching mode is
 * always set by a separate call.
 */
#include "MeasureToolUI.h"

#include "ui_MeasureToolUI.h"

#include "../PanelDeckLog.h"

#include "CommonKit.h"
#include "Coordinator.h"
#include "GaugeDesk.h"
#include "GraphicsPluginBase.h"
#include "MeasureConfigManager.h"
#include "NoticeBox.h"
#include "SheetWriter.h"
#include "SignalHub.h"
#include "ViewRegistry.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {

// The name is both the tooltip the user reads and the key by which a button finds its plugin, so
// buttons and lookups must both get it from here.
QString ToolTypeName(int type)
{
    return MeasureConfigManager::GetInstance()->GetGraphicsTypeName(type);
}

// The icon rule matches the object name "pushButtonGraph", which InitToolButtons has to give each
// button. The type fills the file name: type 7 takes "7.png".
QString ToolButtonStyle(int type)
{
    return QStringLiteral(
               "QPushButton:hover{background-color: rgb(220, 220, 220);}"
               "QPushButton:pressed{background-color: rgb(180, 180, 180);}"
               "QPushButton:checked{background-color: rgb(180, 180, 180);}"
               "QPushButton#pushButtonGraph{width: 30px;height: 30px;border: 0px;icon-size: 25px 25px;"
               "qproperty-icon: url(:/iconEx/measure/%1.png);}")
        .arg(type);
}

// The tool's icon, plain and highlighted while its button is checked.
QIcon ToolIcon(int type)
{
    // The On state is what a checked button paints: type 7 shows "7.png" and, while checked,
    // "7Checked.png".
    QIcon icon(QStringLiteral(":/iconEx/measure/%1.png").arg(type));
    icon.addFile(QStringLiteral(":/iconEx/measure/%1Checked.png").arg(type), QSize(), QIcon::Normal, QIcon::On);
    return icon;
}

// The button's style sheet names the plain icon, and every polish sets that
// one again; the keeper puts the two-state icon back after each.
class ToolIconKeeper : public QObject
{
public:
    // The button is the keeper's parent and deletes it, which is why the caller can create one
    // without storing the pointer.
    ToolIconKeeper(QPushButton* button, int type) : QObject(button), icon(ToolIcon(type))
    {
        button->installEventFilter(this);
        button->setIcon(icon);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
            static_cast<QPushButton*>(watched)->setIcon(icon);
        // False lets the button handle the event as well.
        return false;
    }

private:
    const QIcon icon;
};

} // namespace

MeasureToolUI::MeasureToolUI(QWidget* parent) : DockShell(parent), ui(new Ui::MeasureToolUI)
{
    ui->setupUi(this);
    paneType = PANE_MEASURE_TOOL;
    // Creates mainLayout, so it has to run before SetFrameLayout uses it.
    InitToolButtons();
    SetFrameLayout(mainLayout, true);
    ui->pushButtonCombined->setChecked(MeasureConfigManager::GetInstance()->IsCombineGraphics());
}

MeasureToolUI::~MeasureToolUI()
{
    delete ui;
}

// Looked up anew for each use and null when there is no desk, so callers test the result.
GaugeDesk* MeasureToolUI::CurrentDesk()
{
    return Coordinator::GetInstance()->GetGaugeDesk();
}

// A shape still being drawn belongs to the tool in use; it is deleted on a change of tool or mode
// so that no half-finished shape stays on the desk.
void MeasureToolUI::DropUnfinishedGraphics()
{
    GaugeDesk* desk = CurrentDesk();
    if (desk && desk->IsGraphicsDrawing())
        desk->DeleteCurrentGraphics();
}

int MeasureToolUI::FindPluginIndex(const QString& name)
{
    const QList<GraphicsPluginBase*>& plugins = *GaugeDesk::GetGraphicsPluginsList();
    // Searching from the end means that of two plugins with the same type name the later one wins:
    // in Line, Circle, Line the name "Line" gives 2.
    for (int i = plugins.size() - 1; i >= 0; --i) {
        if (ToolTypeName(plugins.at(i)->GetToolInfo().type) == name)
            return i;
    }
    return -1;
}

void MeasureToolUI::InitToolButtons()
{
    const int size = CommonKit::GetActualSize(25);
    const int icon = int(size * 0.8);
    mainLayout = new QGridLayout;
    mainLayout->setVerticalSpacing(3);

    int lastRow = 0;
    for (GraphicsPluginBase* plugin : *GaugeDesk::GetGraphicsPluginsList()) {
        const GRAPHICS_PLUGIN_INFO info = plugin->GetToolInfo();
        if (info.type == 0)
            continue; // the calibration tool is drawn from the calibration pane
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("pushButtonGraph"));
        button->setToolTip(ToolTypeName(info.type));
        button->setCheckable(true);
        button->setFixedHeight(size);
        button->setIconSize(QSize(icon, icon));
        button->setStyleSheet(ToolButtonStyle(info.type));
        new ToolIconKeeper(button, info.type);
        toolButtons.append(button);
        connect(button, &QPushButton::clicked, this, &MeasureToolUI::slotMeasureToolClicked);
        // Plugin rows count from 1 and grid rows from 0, so the highest plugin row is also the
        // first free grid row. With tools in rows 1 to 3 the grid uses 0 to 2, the divider goes to
        // 3, the fixed buttons to 4 and the data type box to 5.
        mainLayout->addWidget(button, info.row - 1, info.column);
        lastRow = qMax(lastRow, info.row);
    }

    auto* divider = new QPushButton(this);
    divider->setObjectName(QStringLiteral("MeasureToolDivideLine"));
    // The span is the column count reached by the tool buttons so far; the row below may widen the
    // grid afterwards.
    mainLayout->addWidget(divider, lastRow, 0, 1, mainLayout->columnCount());

    QPushButton* bottom[] = {ui->pushButtonSelect, ui->pushButtonDeleteTool, ui->pushButtonUndelete,
                             ui->pushButtonClearAll, ui->pushButtonCombined};
    for (int column = 0; column < 5; ++column) {
        bottom[column]->setFixedHeight(size);
        bottom[column]->setIconSize(QSize(icon, icon));
        mainLayout->addWidget(bottom[column], lastRow + 1, column);
    }
    mainLayout->addWidget(ui->checkBoxDataTable, lastRow + 1, 5, 1, 2);

    dataTypeGroup = new QGroupBox(tr("Data Type"), this);
    dataTypeGroup->setObjectName(QStringLiteral("groupBoxDataType"));
    dataTypeLayout = new QGridLayout(dataTypeGroup);
    dataTypeGroup->hide();
    // By now the check box in columns 5 and 6 is in place, so this span covers at least seven
    // columns.
    mainLayout->addWidget(dataTypeGroup, lastRow + 2, 0, 2, mainLayout->columnCount());
}

void MeasureToolUI::UpdatePanelDeck()
{
    // setChecked emits no clicked signal, so showing the pane's state here does not set its
    // visibility again.
    ui->checkBoxDataTable->setChecked(DockShell::IsPaneVisible(PANE_MEASURE_DATA));
}

// The two object names let a style sheet tell the states apart. Qt does not match its rules anew
// when a name changes, so the sheet is set again afterwards. The slot connected by name in setupUi
// stays connected through the renaming.
void MeasureToolUI::StyleSelectButton(bool checked)
{
    ui->pushButtonSelect->setObjectName(checked ? QStringLiteral("pushButtonNonSelect")
                                                : QStringLiteral("pushButtonSelect"));
    ui->pushButtonSelect->setStyleSheet(QString());
}

// Changes just the look of the button and the data type box; the select mode itself is set by the
// caller through GaugeDesk.
void MeasureToolUI::SetSelectButtonChecked(bool checked)
{
    qCDebug(lcPanelDeck, "SetSelectButtonChecked = %d ", int(checked));
    ui->pushButtonSelect->setChecked(checked);
    StyleSelectButton(checked);
    if (checked)
        dataTypeGroup->hide();
}

void MeasureToolUI::ActivateToolButton(QAbstractButton* button)
{
    // The old button is released before the new one is checked. Both can be the same button, as
    // after a right press, and in the reverse order it would end up unchecked.
    if (currentToolButton) {
        currentToolButton->setChecked(false);
        ClearDataTypeCheckBoxes();
    }
    currentToolButton = button;
    button->setChecked(true);

    // The button may come from another pane through StartCalibrationLine, so its tooltip must also
    // be a tool name. Without a match it stays checked and current, but the tool mode is not
    // changed.
    const int index = FindPluginIndex(button->toolTip());
    if (index < 0)
        return;
    GaugeDesk::SetCurrentGraphicsPlugin(index);
    GaugeDesk::SetGraphicsToolState(true);

    qCDebug(lcPanelDeck, "SetSelectButtonChecked = %d ", 0);
    ui->pushButtonSelect->setChecked(false);
    StyleSelectButton(false);
    ui->pushButtonDeleteTool->setChecked(false);

    ShowDataTypeCheckBoxes(GaugeDesk::GetGraphicsPluginsList()->at(index));
}

void MeasureToolUI::ShowDataTypeCheckBoxes(GraphicsPluginBase* plugin)
{
    ClearDataTypeCheckBoxes();
    dataTypeByName.clear();
    const QMap<GRAPHICS_DATA_TYPE, bool>* map = plugin->GetDataTypeMap();
    // A plugin without a map has no data types to choose from, so the box stays out of sight.
    if (!map) {
        dataTypeGroup->hide();
        return;
    }
    int i = 0;
    for (auto it = map->cbegin(); it != map->cend(); ++it, ++i) {
        const QString name = MeasureConfigManager::GetInstance()->GetDataTypeName(it.key());
        auto* box = new QCheckBox(name, dataTypeGroup);
        box->setChecked(it.value());
        connect(box, &QCheckBox::clicked, this, &MeasureToolUI::slotSetDataTypeVisible);
        dataTypeBoxes.append(box);
        dataTypeByName.insert(name, it.key());
        // Two boxes to a row, in key order of the map: the fourth, i = 3, lands in row 1, column
        // 1.
        dataTypeLayout->addWidget(box, i / 2, i % 2);
    }
    dataTypeGroup->show();
}

void MeasureToolUI::ClearDataTypeCheckBoxes()
{
    // A deleted widget leaves its parent and its layout by itself, so the grid needs no cleaning.
    while (!dataTypeBoxes.isEmpty())
        delete dataTypeBoxes.takeLast();
}

void MeasureToolUI::slotSetDataTypeVisible(bool)
{
    // All boxes share this slot; the one clicked is found through sender(), and its text leads
    // back to the data type through dataTypeByName.
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (!box || !currentToolButton)
        return;
    const int index = FindPluginIndex(currentToolButton->toolTip());
    if (index < 0)
        return;
    GaugeDesk::GetGraphicsPluginsList()->at(index)->SetDataTypeVisible(dataTypeByName.value(box->text()),
                                                                        box->isChecked());
    GaugeDesk::UpdateAllGraphicsViews();
}

// `checked` is the state after the click, so false means that the active tool was clicked once
// more.
void MeasureToolUI::slotMeasureToolClicked(bool checked)
{
    qCDebug(lcPanelDeck, "slotMeasureToolClicked = %d ", int(checked));
    SheetWriter::SetAnalysisType(3);
    DropUnfinishedGraphics();
    if (checked) {
        GlobalNotifyObserver(NotifyId::MeasureToolChosen, nullptr);
        if (auto* button = qobject_cast<QAbstractButton*>(sender()))
            ActivateToolButton(button);
    } else {
        // The active tool was clicked again: select mode, not no mode.
        SetSelectButtonChecked(true);
        GaugeDesk::SetGraphicsSelectState(true);
    }
}

// Unchecks the tool button but keeps the pointer to it, which MeasureViewRightPress needs to
// return to that tool. With `measuring` false the analysis type goes back to 0.
void MeasureToolUI::LeaveDrawingTool(bool measuring)
{
    DropUnfinishedGraphics();
    SheetWriter::SetAnalysisType(measuring ? 3 : 0);
    if (currentToolButton) {
        currentToolButton->setChecked(false);
        ClearDataTypeCheckBoxes();
    }
}

void MeasureToolUI::on_pushButtonSelect_clicked(bool checked)
{
    qCDebug(lcPanelDeck, "on_pushButtonSelect_clicked = %d ", int(checked));
    StyleSelectButton(checked);
    LeaveDrawingTool(checked);
    GaugeDesk::SetGraphicsSelectState(checked);
    // Select and delete exclude each other, and each slot releases the other's button.
    if (ui->pushButtonDeleteTool->isChecked())
        ui->pushButtonDeleteTool->setChecked(false);
    if (checked)
        dataTypeGroup->hide();
}

void MeasureToolUI::on_pushButtonDeleteTool_clicked(bool checked)
{
    LeaveDrawingTool(checked);
    GaugeDesk::SetGraphicsDeleteState(checked);
    if (ui->pushButtonSelect->isChecked())
        SetSelectButtonChecked(false);
    if (checked)
        dataTypeGroup->hide();
}

void MeasureToolUI::on_pushButtonUndelete_clicked()
{
    if (GaugeDesk* desk = CurrentDesk())
        desk->UnDeleteGraphics();
}

void MeasureToolUI::on_pushButtonClearAll_clicked()
{
    // Just the answer 1 goes on to delete; any other result leaves the measurements alone.
    if (NoticeBox::information(this, tr("Clean Measurement"), tr("Are you sure to delete all measurements?")) != 1)
        return;
    if (GaugeDesk* desk = CurrentDesk())
        desk->DeleteAllLayers();
}

void MeasureToolUI::on_pushButtonCombined_clicked(bool checked)
{
    MeasureConfigManager::GetInstance()->SetCombineGraphics(checked);
}

void MeasureToolUI::on_checkBoxDataTable_clicked(bool checked)
{
    ViewRegistry::SetVisible(PANE_MEASURE_DATA, checked);
}

void MeasureToolUI::UpdateObserver(int message, void* param)
{
    // What `param` points to depends on the message: a QString for SelectMeasureTool, a button for
    // StartCalibrationLine. The static casts check nothing, so a sender must pass exactly that
    // type.
    switch (message) {
    case NotifyId::GraphicsPressed:
        if (GaugeDesk* desk = CurrentDesk())
            desk->SetCurrentGraphics(param);
        break;
    case NotifyId::SelectMeasureTool: {
        if (!param)
            break;
        const QString name = *static_cast<const QString*>(param);
        for (QPushButton* button : qAsConst(toolButtons)) {
            if (button->toolTip() == name) {
                ActivateToolButton(button);
                break;
            }
        }
        break;
    }
    // Goes through select mode and out of it again: the first calls hide the data type box, which
    // the slot does not do when called with false. The slot then sets the analysis type from 3 to
    // 0 and turns the select state off, so neither a tool nor select mode is left active.
    case NotifyId::MetricsFlowFinished:
        qCDebug(lcPanelDeck, "slotMeasureToolClicked = %d ", 0);
        SheetWriter::SetAnalysisType(3);
        DropUnfinishedGraphics();
        SetSelectButtonChecked(true);
        GaugeDesk::SetGraphicsSelectState(true);
        ui->pushButtonSelect->setChecked(false);
        on_pushButtonSelect_clicked(false);
        break;
    // The calibration tool has no button in this grid, so the sender passes its own. A missing or
    // unchecked button means that calibration ends in select mode.
    case NotifyId::StartCalibrationLine: {
        GaugeDesk::SetGraphicsPlugin(CanvasShapes::CALIBRATION);
        DropUnfinishedGraphics();
        auto* button = static_cast<QAbstractButton*>(param);
        if (button && button->isChecked()) {
            ActivateToolButton(button);
        } else {
            SetSelectButtonChecked(true);
            GaugeDesk::SetGraphicsSelectState(true);
        }
        break;
    }
    case NotifyId::RepaintMeasureViews:
        if (GaugeDesk* desk = CurrentDesk())
            desk->UpdateGraphicsViews();
        break;
    case NotifyId::MeasureViewRightPress:
        // A right press switches between select mode and the last tool. If no tool has been used
        // yet, select mode simply stays.
        if (ui->pushButtonSelect->isChecked()) {
            if (currentToolButton) {
                currentToolButton->setChecked(true);
                ActivateToolButton(currentToolButton);
            }
        } else {
            if (currentToolButton)
                currentToolButton->setChecked(false);
            ui->pushButtonSelect->setChecked(true);
            // Called by hand, because setChecked does not trigger the clicked slot.
            on_pushButtonSelect_clicked(true);
        }
        break;
    case NotifyId::PaneConfigChanged:
        UpdatePanelDeck();
        break;
    case NotifyId::AnalysisTypeChanged: {
        const int type = SheetWriter::GetAnalysisType();
        // Types 3 and 4 end here, and 3 is the one this pane sets while measuring; 0 to 2 and 5 go
        // on and reset the buttons.
        if (type > 2 && type != 5)
            break;
        MeasureConfigManager* config = MeasureConfigManager::GetInstance();
        ui->pushButtonSelect->setChecked(config->IsGraphicsSelectChecked());
        StyleSelectButton(config->IsGraphicsSelectChecked());
        ui->pushButtonDeleteTool->setChecked(config->IsGraphicsDeleteChecked());
        if (currentToolButton)
            currentToolButton->setChecked(false);
        // Forgotten altogether here, unlike in LeaveDrawingTool, so a later right press does not
        // bring the tool back.
        currentToolButton = nullptr;
        dataTypeGroup->hide();
        break;
    }
    default:
        break;
    }
}
