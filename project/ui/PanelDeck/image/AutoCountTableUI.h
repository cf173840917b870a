#pragma once
// The "Automatic Counting Table" pane: one row per shown object with its
// enabled features (the table's own row numbers are the object numbers). A
// click highlights the object on the counting view, the context menu's
// "Delete" removes it, and an object picked on the counting view selects its
// row.
//
// GUI thread only.

#include "CountResultPane.h"
#include "paneldeck_export.h"

#include <QPoint>

class QAction;
class QMenu;

namespace Ui {
class AutoCountTableUI;
}

class PANELDECK_EXPORT AutoCountTableUI : public CountResultPane
{
    Q_OBJECT
public:
    explicit AutoCountTableUI(QWidget* parent = nullptr);
    ~AutoCountTableUI() override;

    void UpdatePanelDeck() override;

private slots:
    void slotHighlightObject(int row, int column);
    void slotDelete();
    void slotTableWidgetPopupMenu(QPoint pos);
    void slotAutoCountHighlightObject(int index);

private:
    Ui::AutoCountTableUI* ui; // owned
    QMenu* menu = nullptr;    // child of the pane
    QAction* deleteAction = nullptr;
};
