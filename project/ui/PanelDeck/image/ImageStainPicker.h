#pragma once
// The still-image pseudo-colour pane ("Pseudo Color"): the dye and
// pseudo-colour chooser bound, at every refresh, to the dye record of the
// current image, so each image shows and keeps its own colouring. GUI
// thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

class HVImgStainPicker;
class QVBoxLayout;

class PANELDECK_EXPORT ImageStainPicker : public DockShell
{
    Q_OBJECT
public:
    explicit ImageStainPicker(QWidget* parent = nullptr);
    ~ImageStainPicker() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int id, void* data) override;

    HVImgStainPicker* Picker() const { return picker; }

private:
    QVBoxLayout* verticalLayout;
    HVImgStainPicker* picker; // child of the pane
};
