#pragma once
// The "Mask" group of the auxiliary settings pane: lays a mask rectangle over
// the live image, drawn with the mouse ("Select Mask") or typed as position
// and size ("Set Area and Coordinate of Mask", "OK"), and sets its opacity.
// The mask state, rectangle and opacity are CoverConfigManager's; the live
// view's selection overlay draws and snaps the rectangle. The widget keeps
// nothing of its own. GUI thread only.

#include "paneldeck_export.h"

#include <QWidget>

namespace Ui {
class CoverUI;
}

class PANELDECK_EXPORT CoverUI : public QWidget
{
    Q_OBJECT
public:
    explicit CoverUI(QWidget* parent = nullptr);
    ~CoverUI() override;

public slots:
    void slotUpdateUI();

private slots:
    void on_checkBoxSelectCover_clicked(bool checked);
    void on_checkBoxSetCover_clicked(bool checked);
    void on_pushButtonSetCover_clicked();
    void on_horizontalSliderTransparency_valueChanged(int value);

private:
    Ui::CoverUI* ui; // owned
};
