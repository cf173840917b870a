#pragma once
// The narrow vertical strip of icon buttons laid over the right edge of an
// image view: zoom, black background, full screen, flips, rotation, and in
// the still views save as, crop, image information and close compare, with
// a handle that collapses the strip. It only emits signals and posts
// notifications; the owning stack wires them and re-centres the strip on
// signalUpdatePos(). GUI thread only.
#include "shellframe_export.h"

#include <QFrame>

#include <memory>

class QPushButton;

namespace Ui {
class ViewToolBar;
}

class SHELLFRAME_EXPORT ViewToolBar : public QFrame
{
    Q_OBJECT
public:
    // `cameraView`: the live variant (no save as and crop buttons).
    ViewToolBar(QWidget* parent, bool cameraView);
    ~ViewToolBar() override;

    // Each shows or hides one optional button, then updates the height.
    void SetCloseCompareVisible(bool visible);
    void SetHorizontalMirrorVisible(bool visible);
    void SetVerticalMirrorVisible(bool visible);
    void SetRotateVisible(bool visible);
    // Enables the rotate button (the height stays).
    void SetRotateEnabled(bool enabled);

signals:
    // 0 zoom in, 1 zoom out, 2 one to one, 3 fit.
    void signalSetZoomType(int type);
    // 0 rotate by 90 degrees, 1 horizontal flip, 2 vertical flip.
    void signalRotateImage(int type);
    void signalSaveAs();
    void signalCrop();
    void signalCloseCompare();
    void signalImageInfo();
    void signalUpdatePos();

public slots:
    void slotSetImageInfoButtonVisible(bool visible);
    void on_pushButtonZoomIn_clicked();
    void on_pushButtonZoomOut_clicked();
    void on_pushButton1vs1_clicked();
    void on_pushButtonFit_clicked();
    void on_pushButtonBlackBackground_clicked();
    void on_pushButtonFullScreen_clicked();
    void on_pushButtonHorizontalMirror_clicked();
    void on_pushButtonVerticalMirror_clicked();
    void on_pushButtonRotate90_clicked();
    void on_pushButtonSaveAs_clicked();
    void on_pushButtonCrop_clicked();
    void on_pushButtonCloseCompare_clicked();
    void on_pushButtonImageInfo_clicked();
    void on_pushButtonShow_clicked();
    void on_pushButtonHide_clicked();

private:
    // Collapsed: s(10); else s(10) + s(35) x (7 + the optional buttons not hidden).
    void UpdateHeight();
    void SetOptionalVisible(QPushButton* button, bool visible);

    std::unique_ptr<Ui::ViewToolBar> ui;
};
