#pragma once
// The colour composite pane ("Color Composite"): switches the selection of
// source images (document mode 3) on and off, builds the composite of the
// selected images once the checks made on the film strip have landed on
// them (telling the user when none is checked), and moves the current image
// within it (its offset point, which the image model clamps to its size).
// The spin boxes always show the current image's offset. GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

struct ImageFluorescenceForm;

class PANELDECK_EXPORT ImageFluorescenceUI : public DockShell
{
    Q_OBJECT
public:
    explicit ImageFluorescenceUI(QWidget* parent = nullptr);
    ~ImageFluorescenceUI() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int id, void* data) override;

public slots:
    void on_checkBoxStart_clicked(bool checked);
    void on_pushButtonComposite_clicked();
    void on_pushButtonXMinus_clicked();
    void on_pushButtonXPlus_clicked();
    void on_pushButtonYMinus_clicked();
    void on_pushButtonYPlus_clicked();
    void on_pushButtonOrigin_clicked();
    void on_spinBoxX_valueChanged(int value);
    void on_spinBoxY_valueChanged(int value);

private:
    void StoreOffset();
    // Builds the composite of the document's checked images, or tells that
    // none is checked.
    void Composite();

    ImageFluorescenceForm* ui; // owned
    // A click of Composite waits for the strip's checks to land.
    bool compositeAsked = false;
};
