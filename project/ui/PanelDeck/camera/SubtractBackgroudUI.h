#pragma once
// Live background and reference subtraction of the pre-processing pane: a
// switch, the stored path and a "..." chooser for each image. The paths and
// switches belong to ImageCalculateManager, whose setters report a result
// code that ShowBackgroundImageWarning turns into a warning; the refresh
// then shows what the manager kept. GUI thread only.

#include "paneldeck_export.h"

#include <QWidget>

class ImageCalculateManager;

namespace Ui {
class SubtractBackgroudUI;
}

class PANELDECK_EXPORT SubtractBackgroudUI : public QWidget
{
    Q_OBJECT
public:
    explicit SubtractBackgroudUI(QWidget* parent = nullptr);
    ~SubtractBackgroudUI() override;

    // Shown only for cameras with a background record; nothing without a camera.
    void UpdateUI();

private slots:
    void on_checkBoxBackground_clicked(bool checked);
    void on_pushButtonBackground_clicked();
    void on_checkBoxReference_clicked(bool checked);
    void on_pushButtonReference_clicked();

private:
    // Chooses the image whose stored path `path` gives and hands it to
    // `choose`; a cancelled dialog changes nothing.
    void ChooseImage(QString (ImageCalculateManager::*path)() const,
                     int (ImageCalculateManager::*choose)(const QString&));
    // An open-file dialog for a TIFF or .hvr image started at `path`; empty
    // when cancelled.
    static QString GetOpenFilePath(const QString& path);

    Ui::SubtractBackgroudUI* ui; // owned
};
