#pragma once
// The image panel's button bar: Return Camera switches back to the camera
// view (enabled only while a camera is open), Apply keeps the adjustments
// previewed on the current still image. GUI thread only.
#include "shellframe_export.h"

#include <QWidget>

#include <memory>

namespace Ui {
class ImageNavigateUI;
}

class SHELLFRAME_EXPORT ImageNavigateUI : public QWidget
{
    Q_OBJECT
public:
    explicit ImageNavigateUI(QWidget* parent = nullptr);
    ~ImageNavigateUI() override;

public slots:
    void slotUpdateUI();
    void on_pushButtonCamera_clicked();
    void on_pushButtonNewImageCopy_clicked();

private:
    std::unique_ptr<Ui::ImageNavigateUI> ui;
};
