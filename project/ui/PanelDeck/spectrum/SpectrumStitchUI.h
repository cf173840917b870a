#pragma once
// The spectrum stitching pane ("Step and Glue"): a list of up to ten SPE
// spectra, each kept with the width of its overlap with the next and the
// weight of its own data there, and "Step and Glue", which joins them into
// one single-row spectrum file. The list and the overlap settings belong to
// the stitch settings; the pane only shows them. GUI thread.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class SpectrumStitchUI;
}

class PANELDECK_EXPORT SpectrumStitchUI : public DockShell
{
    Q_OBJECT
public:
    explicit SpectrumStitchUI(QWidget* parent = nullptr);
    ~SpectrumStitchUI() override;

    void UpdatePanelDeck() override;

public slots:
    void slotUpdateUI();

private slots:
    void on_pushButtonFileSelect_clicked();
    void on_spinBoxOverlapWidth_valueChanged(int value);
    void on_spinBoxOverlapDataRatio_valueChanged(int value);
    void on_pushButtonAdd_clicked(bool checked);
    void on_pushButtonDelete_clicked(bool checked);
    void on_pushButtonStepAndGlue_clicked(bool checked);
    void on_tableWidget_cellClicked(int row, int column);

private:
    Ui::SpectrumStitchUI* ui; // owned
};
