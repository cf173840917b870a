#pragma once
// The "Manual Class Counting" pane: switches manual class counting on and
// off and edits the class list (new, delete, undo, clear all, default sizes,
// name, colour, marker size, current class) of the class counting manager
// of the current view's measurement manager. While counting is on, a press
// on that view adds a point to the current class (the measurement manager
// does that). The pane keeps no class data; it reads the manager at every
// refresh. Without a measurement manager its actions do nothing.
//
// GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

class ClassCountManager;

namespace Ui {
class ClassCountUI;
}

class PANELDECK_EXPORT ClassCountUI : public DockShell
{
    Q_OBJECT
public:
    explicit ClassCountUI(QWidget* parent = nullptr);
    ~ClassCountUI() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int message, void* param) override;
    // Enables "New", "Delete", "Undo", "Clear All", "Default" and the class table together.
    void SetCountControlsEnabled(bool enabled);

private slots:
    void on_checkBox_clicked(bool checked);
    void on_pushButtonAddClass_clicked();
    void on_pushButtonDeleteClass_clicked();
    void on_pushButtonUndo_clicked();
    void on_pushButtonReset_clicked();
    void on_pushButtonDefault_clicked();
    void on_checkBoxDataTable_clicked(bool checked);
    void slotTableWidgetCellClicked(int row, int column);
    void slotTableWidgetCellChanged(int row, int column);

private:
    // The class counting manager of the current view's measurement manager; null without one.
    static ClassCountManager* Counter();
    QWidget* ColorSwatch(const QColor& color, int height);

    Ui::ClassCountUI* ui; // owned
};
