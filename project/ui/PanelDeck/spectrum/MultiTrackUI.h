#pragma once
// The multi-track pane ("Multi-track"): multi-track on or off, standard
// tracks (first row, height, cycle, count) or a custom list of up to 20
// tracks added one by one from a proposed start, end and height.
//
// The pane keeps no settings: each control calls one setter of the spectrum
// settings facade, which clamps what does not fit the frame, and every
// refresh reads the kept values back with the controls' signals blocked.
// Switching on first sets the camera to read its whole sensor unbinned; the
// spectrum direction stays. A new preview image size empties the custom
// list. Camera view only. GUI thread.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class MultiTrackUI;
}

class PANELDECK_EXPORT MultiTrackUI : public DockShell
{
    Q_OBJECT
public:
    explicit MultiTrackUI(QWidget* parent = nullptr);
    ~MultiTrackUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

public slots:
    void slotUpdateUI();
    void SlotStandardStartChanged();
    void SlotStandardHeightChanged();
    void SlotStandardCycleChanged();
    void SlotStandardNumberChanged();
    void SlotCustomStartChanged();
    void SlotCustomHeightChanged();
    void SlotCustomEndChanged();
    void SlotPreviewImageSizeChanged();

private slots:
    void on_checkBoxOn_clicked(bool checked);
    void on_radioButtonStandard_clicked(bool checked);
    void on_radioButtonCustom_clicked(bool checked);
    void on_pushButtonCustomAdd_clicked(bool);
    void on_pushButtonCustomDelete_clicked(bool);
    void RefreshCustomTrackTable();

private:
    void UpdateUI();

    Ui::MultiTrackUI* ui; // owned
};
