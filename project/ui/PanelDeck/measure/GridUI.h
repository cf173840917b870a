#pragma once
// The "Grid" pane: shows or hides the grid over the measurement views and
// edits its look (by line number or by line interval, line width, style and
// colour) in a property browser on the grid style manager. An edit is stored
// at once and every measurement view repaints; rows, columns and interval
// are kept to 2..500 and the pane shows the kept value at once.
//
// GUI thread only.

#include "../PropertyPane.h"
#include "paneldeck_export.h"

namespace Ui {
class GridUI;
}

class PANELDECK_EXPORT GridUI : public PropertyPane
{
    Q_OBJECT
public:
    explicit GridUI(QWidget* parent = nullptr);
    ~GridUI() override;

    void UpdatePanelDeck() override;
    // 17 (drawing properties reloaded or reset) refreshes the pane.
    void UpdateObserver(int code, void* data) override;

private slots:
    void on_checkBoxShowGrid_clicked(bool checked);
    void on_pushButtonDefault_clicked();

private:
    void InitPropertyTree();
    // Row and Column for the line-number grid, Line Interval for the other.
    void EnableTypeRows(int type);
    void PropertyValueChanged(const QString& key, const QVariant& value) override;

    Ui::GridUI* ui; // owned
};
