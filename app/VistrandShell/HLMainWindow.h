#pragma once
// The main window below the title bar: a QMainWindow whose centre is the
// centre stack of ShellFrame and whose left, right and bottom docks hold
// ShellFrame's left stack, right tabs and bottom tabs (fixed 380, 380 and
// 250 pixels of a 1920-wide screen, no title bars, not movable). The docks
// follow the settings hub's visible and checked flags. Every 5 s it checks
// the memory load and warns once per full-memory episode while images are
// open, until the user ticks "Don't show again.".
//
// GUI thread only.

#include "HVObserver.h"
#include "vistrandshell_export.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>

class CenterStackedWidget;
class QDockWidget;

class VISTRANDSHELL_EXPORT HLMainWindow : public QMainWindow, public HVObserver
{
    Q_OBJECT
public:
    explicit HLMainWindow(QWidget* parent = nullptr);
    ~HLMainWindow() override;

    void UpdateObserver(int id, void* data) override;

    QDockWidget* GetLeftDock() const { return leftDock; }
    QDockWidget* GetRightDock() const { return rightDock; }
    QDockWidget* GetBottomDock() const { return bottomDock; }
    CenterStackedWidget* GetCenterStackedWidget() const { return centerStack; }
    QTimer* GetMemoryTimer() { return &memoryTimer; }
    bool IsMemoryWarningOff() const { return memoryWarningOff; }

    // The memory load in percent that the timer checks; the system's load
    // (CommonKit::GetSystemMemoryUsage) unless replaced (tests).
    void SetMemoryLoadSource(std::function<unsigned long()> source);

signals:
    void signalUpdateCenterStackedWidget();
    void signalSetBlackBackground(bool value);

public slots:
    void slotUpdateDockWidget();
    void slotIfOutOfMemory();

private:
    QDockWidget* MakeDock(Qt::DockWidgetArea area, QWidget* content);

    QDockWidget* leftDock = nullptr;
    QDockWidget* rightDock = nullptr;
    QDockWidget* bottomDock = nullptr;
    CenterStackedWidget* centerStack = nullptr;
    bool memoryWarningOff = false;
    // A warning is open: the timer does not stack a second one on it.
    bool memoryWarningShown = false;
    QTimer memoryTimer;
    std::function<unsigned long()> memoryLoad;
};

// Sets the settings hub's left, right and bottom panel visible flags and asks
// the centre stack to refresh its panel buttons and, through them, the docks.
VISTRANDSHELL_EXPORT void SetSidePanelsVisible(HLMainWindow* window, bool visible);
