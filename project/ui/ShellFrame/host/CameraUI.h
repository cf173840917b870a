#pragma once
// The host of the camera pane plug-ins: the camera tabs ("Camera",
// "Adjustment", "Hardware" when the camera has it, "Acquisition") under the
// Live and Capture buttons in the left panel, and the camera's centre page
// (the live view stack). It disables the panes while no camera is open and
// gives back only what it took when a camera comes: whether a pane is usable
// with a camera is the pane's own rule (locked while a capture or live
// processing runs, the region in trigger mode ...). GUI thread only.
#include "ViewRegistry.h"
#include "shellframe_export.h"

#include <QList>
#include <QPointer>

class DockShell;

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
    // Refreshes every pane (disabling it without a camera, never enabling a
    // pane that its own rule locked), the capture buttons, the tabs, the
    // live stack and the bottom tabs.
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
    // The panes this host disabled for want of a camera.
    QList<QPointer<DockShell>> disabledWithoutCamera;
};
