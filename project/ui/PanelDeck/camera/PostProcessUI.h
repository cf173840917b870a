#pragma once
// The post-processing pane of the live stream ("Post Processing"): live
// stitching, live extended depth of field and frame integration or
// averaging, each in its own embedded widget that connects its own manager
// signals. The pane keeps nothing. GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

class EDFUI;
class FrameProcessUI;
class StitchUI;

namespace Ui {
class PostProcessUI;
}

class PANELDECK_EXPORT PostProcessUI : public DockShell
{
    Q_OBJECT
public:
    explicit PostProcessUI(QWidget* parent = nullptr);
    ~PostProcessUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override { return true; }

private:
    Ui::PostProcessUI* ui; // owned
    StitchUI* stitch;           // child widget
    EDFUI* edf;                 // child widget
    FrameProcessUI* frameProcess; // child widget
};
