#pragma once
// The live pseudo-colour pane ("Pseudo Color"): the dye and pseudo-colour
// chooser bound to the live dye record of DyeManager; the acquisition side
// colours the frames. Disabled while frames are saved or live focus merging
// or stitching runs. GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

class HVCamStainPicker;
class QVBoxLayout;

class PANELDECK_EXPORT CameraStainPicker : public DockShell
{
    Q_OBJECT
public:
    explicit CameraStainPicker(QWidget* parent = nullptr);
    ~CameraStainPicker() override;

    void UpdatePanelDeck() override;

    HVCamStainPicker* Picker() const { return picker; }

signals:
    void sglUpdate();

public slots:
    void sltUpdate();
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private:
    QVBoxLayout* verticalLayoutAll;
    HVCamStainPicker* picker; // child of the pane
};
