#pragma once
// The still image's "Subtract Background" pane: a background and a reference
// image (TIFF or ".hvr"), each with its path chosen through "..." and its own
// switch, and Subtract, Reset and Apply on the current document. Paths and
// switches are ImageConfigManager settings, saved at every change; the
// document reads them itself when it subtracts and reports what it cannot
// do. Subtract is enabled while at least one switch is on. GUI thread.
#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class ImageSubtractBackgroundUI;
}

class PANELDECK_EXPORT ImageSubtractBackgroundUI : public DockShell
{
    Q_OBJECT
public:
    explicit ImageSubtractBackgroundUI(QWidget* parent = nullptr);
    ~ImageSubtractBackgroundUI() override;

    void UpdatePanelDeck() override;

private slots:
    void on_pushButtonBrowseBackgroundImagePath_clicked();
    void on_pushButtonBrowseReferenceImagePath_clicked();
    void on_pushButtonSubtractBackground_clicked();
    void on_checkBoxBackgroundImage_clicked(bool checked);
    void on_checkBoxReferenceImage_clicked(bool checked);
    void on_pushButtonReset_clicked();
    void on_pushButtonApply_clicked();

private:
    Ui::ImageSubtractBackgroundUI* ui; // owned
};
