#pragma once
// The dye and pseudo-colour chooser of the still-image pane: every change
// colours the current image of the current still-image document, switching
// Apply off shows it uncoloured. GUI thread only.

#include "StainPicker.h"

class HVImgStainPicker : public StainPicker
{
    Q_OBJECT
public:
    explicit HVImgStainPicker(QWidget* parent = nullptr);

    void SetDye() override;
    void SetUndye() override;
};
