#pragma once
// The display mode pane ("Display Mode"): how spectra are shown (five view
// modes), the spectrum direction on the sensor, how many peaks are labelled,
// the x axis (pixel number, or wavelength through the selected conversion
// formula, with its unit) and, in the image view, the conversion formula
// that came with the open image. Below the controls a small live preview
// shows the camera image with the FVB band and the multi-track shade while
// either mode is on.
//
// The pane keeps no settings: each control calls one setter of the spectrum
// settings facade and the facade's signals refresh the pane. The band and
// track overlays exist only while they draw something. GUI thread; the
// acquisition thread's images and detections arrive queued.

#include "DockShell.h"
#include "paneldeck_export.h"

class QGraphicsView;
class SharpnessMeter;

namespace Ui {
class DisplayModeUI;
}

namespace spectrumpanes {
class DrawViewBase;
}

class PANELDECK_EXPORT DisplayModeUI : public DockShell
{
    Q_OBJECT
public:
    explicit DisplayModeUI(QWidget* parent = nullptr);
    ~DisplayModeUI() override;

    void UpdatePanelDeck() override;

    // The preview (its own class is not exported: read it through its
    // meta-object) and the overlays, for tests.
    QGraphicsView* Preview() const;
    SharpnessMeter* BandOverlay() const { return bandOverlay; }
    SharpnessMeter* TrackOverlay() const { return trackOverlay; }

public slots:
    void slotUpdateUI();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_pushButtonGeneral_clicked(bool);
    void on_pushButtonPhysics_clicked(bool);
    void on_pushButton2DWithPeak_clicked(bool);
    void on_pushButton2D_clicked(bool);
    void on_pushButton3D_clicked(bool);
    void on_pushButtonAddConversation_clicked(bool);
    void on_comboBoxUnitRules_currentIndexChanged(int index);
    void on_comboBoxAxis_currentIndexChanged(int index);
    void on_comboBoxUnit_currentIndexChanged(int index);
    void on_radioButtonHorizontal_clicked(bool);
    void on_radioButtonVertical_clicked(bool);
    void on_spinBobPeak_valueChanged(int value);
    void on_checkBoxApply_clicked(bool checked);
    void SlotSpectralineFVB();
    void SlotFVBOnFlagChanged(bool on);
    void SlotMultiTrackOnFlagChanged();
    void SlotUpdateUI();
    void SlotFVBClose();
    void SlotFVBSpeedingFlagChanged(bool on);

private:
    void UpdateUI();
    // Shows the preview at its full size; the next image refits it.
    void ShowPreviewForRefit();
    void DiscardBandOverlay();
    // The formula cut to the label's width ("..." at its end), whole in the
    // label's tool tip when cut.
    void ShowExpansionText();

    Ui::DisplayModeUI* ui; // owned
    SharpnessMeter* bandOverlay = nullptr;  // owned; null while no band is drawn
    SharpnessMeter* trackOverlay = nullptr; // owned; null while no tracks are drawn
    spectrumpanes::DrawViewBase* preview;   // child widget
    QString expansionText;                  // "X= " and the open image's formula
};
