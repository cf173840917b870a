#pragma once
// The region page of the counting wizard (counting step 1): the whole image,
// rectangles or polygons drawn on the counting view. The console moves
// between the pages; this page only tells the counting manager the region
// kind, and says how a rectangle or polygon is drawn. GUI thread only.

#include "paneldeck_export.h"

#include <QWidget>

class PictureStore;
class QLabel;

namespace Ui {
class RegionSelectionUI;
}

class PANELDECK_EXPORT RegionSelectionUI : public QWidget
{
    Q_OBJECT
public:
    explicit RegionSelectionUI(QWidget* parent = nullptr);
    ~RegionSelectionUI() override;

    // The current image document, set by the console; not read here.
    void SetPictureStore(PictureStore* store) { pictureStore = store; }

signals:
    void signalRestartCounting(QWidget* page);
    void signalRegionSelectionUINext();

private slots:
    void on_radioButtonAll_clicked();
    void on_radioButtonRectangle_clicked();
    void on_radioButtonPolygon_clicked();
    void on_pushButtonRestartCounting_clicked();
    void on_pushButtonNext_clicked();

private:
    // The line under the region kinds: how to draw the kind chosen.
    void ShowHint(int type);

    Ui::RegionSelectionUI* ui; // owned
    QLabel* hint = nullptr;    // child of the page
    PictureStore* pictureStore = nullptr;
};
