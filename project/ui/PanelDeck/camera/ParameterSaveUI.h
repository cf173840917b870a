#pragma once
// The parameter groups pane ("User Parameters Group"): saves the current
// camera settings under a name, loads, deletes, exports and imports groups
// and goes back to "Default". The groups and their files are PresetVault's;
// the pane shows the list and calls it.
//
// GUI thread only. Load and Reset All run their preset operation as a
// queued call after the click has returned, so the button shows disabled
// while the group loads.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class ParameterSaveUI;
}

class PANELDECK_EXPORT ParameterSaveUI : public DockShell
{
    Q_OBJECT
public:
    explicit ParameterSaveUI(QWidget* parent = nullptr);
    ~ParameterSaveUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

    // The most groups the list may hold, built-in groups included.
    static constexpr int kMaxGroups = 50;

public slots:
    void sltLoadParameter();
    void sltResetParameter();
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private slots:
    void on_pushButtonSave_clicked();
    void on_pushButtonLoad_clicked();
    void on_pushButtonDelete_clicked();
    void on_pushButtonExport_clicked();
    void on_pushButtonImport_clicked();
    void on_pushButtonResetAll_clicked();

private:
    // The folder chosen in the folder dialog; empty when cancelled.
    QString BrowseFolder();

    Ui::ParameterSaveUI* ui; // owned
};
