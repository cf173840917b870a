#pragma once
// The "Advanced Process" pane: starts the processing of several still images
// into one. Each button (Stitching, EDF, HDR) first tells the user in a
// message which images to select, then puts the current document into its
// multi-image mode (3 stitching, 1 focus stacking, 2 high dynamic range);
// the selection and the processing follow there. The EDF quality box holds
// the settings hub's quality, read once when the pane is built and saved at
// every change. GUI thread.
#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class AdvancedProcessUI;
}

class PANELDECK_EXPORT AdvancedProcessUI : public DockShell
{
    Q_OBJECT
public:
    explicit AdvancedProcessUI(QWidget* parent = nullptr);
    ~AdvancedProcessUI() override;

    bool IsSupport() override { return true; }

private slots:
    void on_pushButtonStitch_clicked();
    void on_pushButtonEDF_clicked();
    void on_pushButtonHDR_clicked();
    void on_comboBoxEDFQuality_currentIndexChanged(int index);

private:
    void InitComboBox();
    // Shows the message, then sets the document's mode once it is closed.
    void StartMode(const QString& title, const QString& text, int mode);

    Ui::AdvancedProcessUI* ui; // owned
};
