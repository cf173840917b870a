#pragma once
// The layer pane ("Measure Layer"): the layers of the current view's
// measurement manager with their current and visible ticks, and New, Rename
// and Delete. The layers live in the manager; the pane rebuilds its table
// from it on every refresh and keeps no state of its own.
//
// GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class LayerUI;
}

class PANELDECK_EXPORT LayerUI : public DockShell
{
    Q_OBJECT
public:
    explicit LayerUI(QWidget* parent = nullptr);
    ~LayerUI() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int message, void* param) override;

private slots:
    void slotUpdateUI();
    void on_pushButtonNew_clicked();
    void on_pushButtonDelete_clicked();
    void on_pushButtonRename_clicked();
    void slotTableWidgetCellClicked(int row, int column);
    void on_pushButtonSaveStartMeasurement_clicked();

private:
    Ui::LayerUI* ui; // owned
};
