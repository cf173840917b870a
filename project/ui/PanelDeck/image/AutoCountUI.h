#pragma once
// The counting console ("Console"): the wizard of automatic object counting
// on the current still image. One page at a time fills its page slot: the
// start page, the region, segmentation, detection and data-type pages; the
// page shown always matches the counting manager's step (start 0, region 1,
// segmentation 2, detection 3, data types 4). Counting works on a copy of
// the main document's image in the compare document, shown in the
// image-compare view.
//
// The console restarts the wizard whenever it is refreshed with a current
// image document (notifications 71 and 75 among others). The end of an
// automatic cut (notification 20) is taken over only while the detection
// page that started it is still shown; otherwise the counting manager is
// told that it is dropped, which frees cutting for the next count. GUI
// thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <memory>

class ImageSegmentUI;
class ObjectDataTypeSettingUI;
class ObjectDetectUI;
class RegionSelectionUI;

namespace Ui {
class AutoCountUI;
}

class PANELDECK_EXPORT AutoCountUI : public DockShell
{
    Q_OBJECT
public:
    explicit AutoCountUI(QWidget* parent = nullptr);
    ~AutoCountUI() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int message, void* param) override;

protected:
    void showEvent(QShowEvent* event) override;

public:

    // The widget now in the page slot.
    QWidget* CurrentPage() const { return currentPage; }
    QWidget* StartPage() const;
    RegionSelectionUI* RegionPage() const { return regionSelectionUI.get(); }
    ImageSegmentUI* SegmentPage() const { return imageSegmentUI.get(); }
    ObjectDetectUI* DetectPage() const { return objectDetectUI.get(); }
    ObjectDataTypeSettingUI* DataTypePage() const { return objectDataTypeSettingUI.get(); }

private slots:
    void on_pushButtonStartCounting_clicked();
    void slotRestartCounting(QWidget* page);
    void slotRegionSelectionUINext();
    void slotImageSegmentUIBack();
    void slotImageSegmentUINext();
    void slotObjectDetectUIBack();
    void slotObjectDetectUINext();
    void slotObjectDataTypeSettingUIBack();
    void on_checkBoxDataTable_clicked(bool checked);

private:
    // Takes `from` out of the page slot and shows `to` there.
    void SwitchPage(QWidget* from, QWidget* to);
    // Start page and counting step 0; a pending automatic cut is abandoned.
    void ShowStartPage();

    Ui::AutoCountUI* ui; // owned
    // The pages: parentless until first shown, then children of the pane's
    // content; members, so they go (and the data-type page leaves the
    // notification hub) before the pane's base part.
    std::unique_ptr<RegionSelectionUI> regionSelectionUI;
    std::unique_ptr<ImageSegmentUI> imageSegmentUI;
    std::unique_ptr<ObjectDetectUI> objectDetectUI;
    std::unique_ptr<ObjectDataTypeSettingUI> objectDataTypeSettingUI;
    QWidget* currentPage = nullptr;
};
