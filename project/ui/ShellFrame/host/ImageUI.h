#pragma once
// The host of the still-image pane plug-ins: the image tabs ("Adjustment",
// "Process", "Automatic Counting") under the Return Camera and Apply
// buttons in the left panel, and the image's centre page (the still image
// stack inside the multi-page frame). The panes are enabled exactly while
// an image that they can work on is shown, and keep their state during an
// automatic counting run. GUI thread only.
#include "ViewRegistry.h"
#include "shellframe_export.h"

#include <QPointer>

class ImageNavigateUI;
class ImageSpectrumStackedWidget;
class ImageStackedWidget;
class MultiImageWidget;
class QStackedWidget;
class QTabWidget;

class SHELLFRAME_EXPORT ImageUI : public ViewRegistry
{
    Q_OBJECT
public:
    ImageUI();
    ~ImageUI() override;

    void LoadPluginUI(QWidget* parent);
    // A new left panel page: the navigation buttons above the image tabs.
    QWidget* CreatePanelPage();
    // The multi-page frame around a page stack of the still image stack
    // (page 0) and the image spectrum stack (page 1); made once.
    QWidget* CreateCenterPage(QWidget* parent);
    // Page 1 outside the general spectrometer display mode, else page 0;
    // page 0 always while the image-compare view (a compare, or counting
    // with its counting view) is shown, which lives there.
    void UpdateDisplayMode();
    // The page of the view type now current (ShowViewPage alone, without
    // telling the spectrum stack of a display-mode change).
    void ShowViewPage();

    ImageStackedWidget* GetImageStackedWidget() const;
    ImageSpectrumStackedWidget* GetSpectrumStackedWidget() const;
    QStackedWidget* GetImagePageStack() const;
    MultiImageWidget* GetMultiImageWidget() const;
    QTabWidget* GetImageTabWidget() const;
    ImageNavigateUI* GetImageNavigateUI() const;
    const QList<HVControlInterface*>& Plugins() const { return plugins; }

public slots:
    void slotImageTabWidgetCurrentChanged(int index);
    void slotUpdateImagePanelDeck();

private:
    QPointer<ImageNavigateUI> navigateUI;
    QPointer<QTabWidget> imageTabs;
    QPointer<ImageStackedWidget> stillStack;
    QPointer<ImageSpectrumStackedWidget> spectrumStack;
    QPointer<QStackedWidget> pageStack;
    QPointer<MultiImageWidget> multiImage;
};
