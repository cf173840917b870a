#pragma once
// The dye and pseudo-colour chooser of the live pane: every change rebuilds
// the live dye tables (when dyeing is on) and hands the palette of the
// record's pseudo-colour index to the live pseudo-colour table; switching
// Apply off only hands the palette on. GUI thread only.

#include "StainPicker.h"

class HVCamStainPicker : public StainPicker
{
    Q_OBJECT
public:
    explicit HVCamStainPicker(QWidget* parent = nullptr);

    void SetDye() override;
    void SetUndye() override;
    // Re-applies the record and binds the chooser to the live dye record.
    void Refresh();
};
