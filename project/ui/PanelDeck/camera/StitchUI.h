#pragma once
// Live stitching of the post-processing pane ("Stitching(Live)"): the speed
// and panorama background colour of ImageStitchManager, Start/Stop and Save
// of the frame pipeline's live stitching, and the size and memory figures
// of the growing panorama (refreshed with every new live result). The
// widget is disabled while live focus merging runs. GUI thread only.

#include "paneldeck_export.h"

#include <QImage>
#include <QWidget>

namespace Ui {
class StitchUI;
}

class PANELDECK_EXPORT StitchUI : public QWidget
{
    Q_OBJECT
public:
    explicit StitchUI(QWidget* parent = nullptr);
    ~StitchUI() override;

private slots:
    void on_comboBoxSpeed_currentIndexChanged(int index);
    void on_pushButtonBackgroundColor_clicked();
    void on_pushButtonStitch_clicked();
    void on_pushButtonSave_clicked();

public slots:
    void slotUpdateInfoUI(QImage image);
    void slotUpdateUI();

private:
    void InitComboBox();
    // Paints the colour button with the stored colour (grey on a mono camera).
    void UpdateBackgroundColorButton();

    Ui::StitchUI* ui; // owned
};
