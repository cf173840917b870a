#pragma once
// The measuring tool pane ("Measure Tool"): one checkable button per
// measuring-tool plug-in (the calibration tool has none: the calibration
// pane's "Draw" button stands for it), the select, delete, undelete, clear-all
// and combine buttons, the switch of the measurement data table and the
// data-type check boxes of the active tool. The buttons keep the tool mode of
// the measurement settings (0 none, 1 draw, 2 select, 3 delete) and the
// current plug-in in step; every graphics operation goes to the measurement
// manager of the current view, which may be absent.
//
// GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QList>
#include <QMap>
#include <QPointer>

class GaugeDesk;
class GraphicsPluginBase;
class QAbstractButton;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QPushButton;

namespace Ui {
class MeasureToolUI;
}

class PANELDECK_EXPORT MeasureToolUI : public DockShell
{
    Q_OBJECT
public:
    explicit MeasureToolUI(QWidget* parent = nullptr);
    ~MeasureToolUI() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int message, void* param) override;

private slots:
    void slotMeasureToolClicked(bool checked);
    void on_pushButtonSelect_clicked(bool checked);
    void on_pushButtonDeleteTool_clicked(bool checked);
    void on_pushButtonUndelete_clicked();
    void on_pushButtonClearAll_clicked();
    void on_pushButtonCombined_clicked(bool checked);
    void slotSetDataTypeVisible(bool visible);
    void on_checkBoxDataTable_clicked(bool checked);

private:
    void InitToolButtons();
    void SetSelectButtonChecked(bool checked);
    // Names the select button after its state, with no style of its own.
    void StyleSelectButton(bool checked);
    void ActivateToolButton(QAbstractButton* button);
    // Select or delete mode switched: drops a graphic being drawn, sets the
    // analysis type (3 while `measuring`, else 0) and unchecks the current
    // tool button, which stays the current one.
    void LeaveDrawingTool(bool measuring);
    void ShowDataTypeCheckBoxes(GraphicsPluginBase* plugin);
    void ClearDataTypeCheckBoxes();
    // The plug-in whose tool type name is `name`, searched from the last
    // plug-in to the first; -1 when none has it.
    static int FindPluginIndex(const QString& name);
    // Drops a graphic that is being drawn on the current view.
    static void DropUnfinishedGraphics();
    static GaugeDesk* CurrentDesk();

    Ui::MeasureToolUI* ui; // owned
    QGridLayout* mainLayout = nullptr;
    QList<QPushButton*> toolButtons;          // owned through the layout
    QPointer<QAbstractButton> currentToolButton; // may be the calibration pane's button
    QGroupBox* dataTypeGroup = nullptr;
    QGridLayout* dataTypeLayout = nullptr;
    QList<QCheckBox*> dataTypeBoxes;
    QMap<QString, int> dataTypeByName; // check box text -> GRAPHICS_DATA_TYPE
};
