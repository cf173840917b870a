#pragma once
// The still image's "Filter/Extract/Inverse Color" pane: clears one colour
// plane (Filter), keeps only it (Extract) or inverts every plane (Inverse),
// each shown from the committed image; Reset shows the committed image
// again and Apply keeps the result. The pane sets no processing mode and
// keeps nothing; it works on the current still-image document. GUI thread.
#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class ImageColorUI;
}

class PANELDECK_EXPORT ImageColorUI : public DockShell
{
    Q_OBJECT
public:
    explicit ImageColorUI(QWidget* parent = nullptr);
    ~ImageColorUI() override;

private slots:
    void on_pushButtonScreen_clicked();
    void on_pushButtonDistill_clicked();
    void on_pushButtonReverse_clicked();
    void on_pushButtonCancel_clicked();
    void on_pushButtonApply_clicked();

private:
    // The chosen colour as an OpenCV plane: 2 red, 1 green, 0 blue.
    int Plane() const;

    Ui::ImageColorUI* ui; // owned
};
