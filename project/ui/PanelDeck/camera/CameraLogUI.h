#pragma once
// The camera log pane ("Camera Log"): the user-visible camera operation log
// of CameraLogManager as a two-column table, newest entry at the bottom, and
// its CSV export. It has no title bar.
//
// GUI thread only; the log's update signal may come from any thread and then
// arrives queued.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class CameraLogUI;
}

class PANELDECK_EXPORT CameraLogUI : public DockShell
{
    Q_OBJECT
public:
    explicit CameraLogUI(QWidget* parent = nullptr);
    ~CameraLogUI() override;

    void UpdatePanelDeck() override;

public slots:
    void SlotUpdateLogTable();

private slots:
    void on_pushButtonExport_clicked();

private:
    Ui::CameraLogUI* ui; // owned
};
