#pragma once
// Live extended depth of field of the post-processing pane ("EDF(Live)"):
// the quality (pyramid layers of ImageStitchManager) and Start/Stop of the
// frame pipeline's live focus merging. The widget is disabled while live
// stitching runs; the button and the quality box follow the pipeline's
// real state on every refresh. GUI thread only.

#include "paneldeck_export.h"

#include <QWidget>

namespace Ui {
class EDFUI;
}

class PANELDECK_EXPORT EDFUI : public QWidget
{
    Q_OBJECT
public:
    explicit EDFUI(QWidget* parent = nullptr);
    ~EDFUI() override;

    // slotUpdateUI() while a camera is open.
    void UpdateUI();

private slots:
    void on_comboBoxPyramid_currentIndexChanged(int index);
    void on_pushButtonEDF_clicked();

public slots:
    void slotUpdateUI();

private:
    void InitComboBox();

    Ui::EDFUI* ui; // owned
};
