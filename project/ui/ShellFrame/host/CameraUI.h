#pragma once
// The host of the camera pane plug-ins: the camera tabs ("Camera",
// "Adjustment", "Hardware" when the camera has it, "Acquisition") under the
// Live and Capture buttons in the left panel, and the camera's centre page
// (the live view stack). It keeps the panes enabled exactly while a camera
// is open. GUI thread only.
#include "ViewRegistry.h"
#include "shellframe_export.h"

#include <QPointer>

class CameraSpectrumStackedWidget;
class CameraStackedWidget;
class CapturePreviewUI;
class QStackedWidget;
class QTabWidget;

class SHELLFRAME_EXPORT CameraUI : public ViewRegistry
{
    Q_OBJECT
public:
    CameraUI();
    ~CameraUI() override;

    // Loads the camera plug-ins and creates their panes on `parent`.
    void LoadPluginUI(QWidget* parent);
    // A new left panel page: the capture buttons above the camera tabs.
    QWidget* CreatePanelPage();
    // A page stack of the live view (page 0) and the spectrum view (page 1);
    // the views are made on the first call.
    QStackedWidget* CreateCenterPage(QWidget* parent);
    // Page 1 outside the general spectrometer display mode, else page 0.
    void UpdateDisplayMode();
    // Refreshes every pane, the capture buttons, the tabs, the live stack
    // and the bottom tabs.
    void UpdateUI();
    // Rebuilds the tabs from index 2 on: "Hardware" (when `hardware`) and
    // "Acquisition".
    void UpdateTabs(bool hardware);

    CameraStackedWidget* GetCameraStackedWidget() const;
    CameraSpectrumStackedWidget* GetSpectrumStackedWidget() const;
    QTabWidget* GetCameraTabWidget() const;
    CapturePreviewUI* GetCapturePreviewUI() const;
    QStackedWidget* GetCenterPage() const;
    const QList<HVControlInterface*>& Plugins() const { return plugins; }

public slots:
    void slotCameraTabWidgetCurrentChanged(int index);
    void slotUpdateUI();

private:
    QPointer<CapturePreviewUI> capturePreviewUI;
    QPointer<QTabWidget> cameraTabs;
    QPointer<QStackedWidget> centerPage;
    QPointer<CameraStackedWidget> liveStack;
    QPointer<CameraSpectrumStackedWidget> spectrumStack;
};
