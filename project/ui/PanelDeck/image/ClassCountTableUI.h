#pragma once
// The "Class Counting" table pane: the number of classes, the total count
// and per class its count and share, read from the class counting manager of
// the current view's measurement manager on every change of the counts
// (notification 15), with the export of the table to a workbook. No frame or
// title; hidden until the user shows it.
//
// GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class ClassCountTableUI;
}

class PANELDECK_EXPORT ClassCountTableUI : public DockShell
{
    Q_OBJECT
public:
    explicit ClassCountTableUI(QWidget* parent = nullptr);
    ~ClassCountTableUI() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int message, void* param) override;

private slots:
    void on_pushButtonExportToExcel_clicked();

private:
    Ui::ClassCountTableUI* ui; // owned
};
