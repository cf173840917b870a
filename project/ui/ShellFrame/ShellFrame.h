#pragma once
// The one object that puts the main window's content together: pane hosts,
// the four containers of the centre and the docks, and the view switching.
// The executable reaches it only through GetInstance, InitMainUI, UpdateUI
// and GetCameraInfoUI; everything else happens through signals.
//
// GUI thread only. Every connection made here is automatic; the senders
// live on the GUI thread.
#include "HVObserver.h"
#include "shellframe_export.h"

#include "CenterStackedWidget.h"
#include "WidgetSwitchUI.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>

class CameraUI;
class CompareFrame;
class DrawViewBase;
class FileSystemView;
class IconRender;
class ImageUI;
class MeasureUI;
class PictureStore;
class QMouseEvent;
class StackedWidgetBase;
class QWidget;

class SHELLFRAME_EXPORT ShellFrame : public QObject, public HVObserver
{
    Q_OBJECT
public:
    // Created on the first call; lives until the process ends.
    static ShellFrame* GetInstance();
    ~ShellFrame() override;

    // Builds the centre stack, the left stack, the right tabs and the bottom
    // tabs on `parent` (the main window); called once.
    void InitMainUI(QWidget* parent);
    // Loads the control-pane plug-ins of the three hosts; the panes are made
    // with `parent` as their parent.
    void LoadPluginUI(QWidget* parent);

    // The steps of InitMainUI that fill one container each.
    QStackedWidget* GetCenterStackedWidget(QWidget* parent);
    QStackedWidget* GetLeftStackedWidget(QWidget* parent);
    QTabWidget* GetRightTabWidget(QWidget* parent);
    QTabWidget* GetBottomTabWidget(QWidget* parent);

    // The four containers (null before InitMainUI).
    CenterStackedWidget* GetCenterStackedWidget() const { return centerStack; }
    QStackedWidget* GetLeftStackedWidget() const { return leftStack; }
    QTabWidget* GetRightTabWidget() const { return rightTabs; }
    QTabWidget* GetBottomTabWidget() const { return bottomTabs; }

    // New pages of the measure host for the right tabs, and of the camera
    // and image hosts for the left stack.
    QWidget* GetSpectrumWidget();
    QWidget* GetDataAnalysisWidget();
    QWidget* GetToolPropertyWidget();
    QWidget* GetReportWidget();
    QWidget* GetCameraPanelDeckScrollArea();
    QWidget* GetImagePanelDeckScrollArea();

    // A read-only name/value table describing the open camera ("Name" /
    // "No Camera" without one).
    QWidget* GetCameraInfoUI();

    void UpdateUI();
    void ActivateMeasurePanelDeck();
    void SetCameraBottomPanelDeckPanel(QTabWidget* tabs);
    void SetImageBottomPanelDeckPanel(QTabWidget* tabs);
    void SetMeasureBottomPanelDeckPanel(QTabWidget* tabs);
    // The view's four mouse signals to `receiver`'s slots of the same names.
    static void ConnectImageViewMouseEvent(QObject* view, QObject* receiver);
    // The mouse of a still view: automatic counting takes it first while
    // the view shows the counting scene; the rest goes to `store`.
    static void ConnectStillViewMouseEvent(DrawViewBase* view, PictureStore* store);

    // Notification 71: the view stacks' tool bars follow the settings.
    void UpdateObserver(int id, void* data) override;

    // The parts, for the main window and for tests.
    CameraUI* GetCameraUI() const { return cameraUI; }
    ImageUI* GetImageUI() const { return imageUI; }
    MeasureUI* GetMeasureUI() const { return measureUI; }
    CompareFrame* GetCompareFrame() const { return compareFrame; }
    FileSystemView* GetFileSystemView() const;
    IconRender* GetIconRender() const;
    WidgetSwitchUI* GetWidgetSwitchUI() const { return widgetSwitchUI; }

public slots:
    void slotRightTabWidgetCurrentChanged(int index);
    void slotBottomTabWidgetCurrentChanged(int index);
    void slotSwitchView();
    void slotMouseMoveEvent(QMouseEvent* event);
    void slotMousePressEvent(QMouseEvent* event, QPointF point);
    void slotMouseReleaseEvent(QMouseEvent* event);
    void slotMouseDoubleClickEvent(QMouseEvent* event);
    void slotUpdateUseArea();
    void slotUpdateImageCompareFrame();
    void slotDisplayModeChange();

private:
    ShellFrame();
    // The compare view steps of a view switch.
    void HostCompareFrame(StackedWidgetBase* stack);
    void ShowCameraCompare();
    void ShowImageCompare();
    void LeaveCompare(int view);
    void UpdateViewStacks();

    // Both go into the window's stacks, which own them from then on; until
    // then (and when the window went first) the pointers tell.
    QPointer<FileSystemView> fileSystemView;
    QPointer<IconRender> iconRender;
    CameraUI* cameraUI = nullptr;
    ImageUI* imageUI = nullptr;
    MeasureUI* measureUI = nullptr;
    CompareFrame* compareFrame = nullptr;
    QPointer<CenterStackedWidget> centerStack;
    QPointer<QStackedWidget> leftStack;
    QPointer<QTabWidget> rightTabs;
    QPointer<QTabWidget> bottomTabs;
    QPointer<WidgetSwitchUI> widgetSwitchUI;
};
