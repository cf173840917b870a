#pragma once
// The program's top-level window: frameless, with the title bar above the
// main window. It starts the coordinator's initial camera open and, when
// the camera thread reports the cameras open, builds the title bar and the
// main window, deletes the splash and shows itself maximised. It owns the
// full-screen modes (plain and on a black background, left with Escape or
// the exit button in the bottom-right corner), the keys of the whole window,
// and disables the window while the camera thread works or a save stops.
//
// GUI thread only; the camera thread's signals arrive queued.

#include "HVObserver.h"
#include "vistrandshell_export.h"

#include <QPointer>
#include <QWidget>

class CHLHelperFrameLess;
class HLMainWindow;
class QPushButton;
class QVBoxLayout;
class StartDialog;
class TitleBar;

class VISTRANDSHELL_EXPORT MainWidget : public QWidget, public HVObserver
{
    Q_OBJECT
public:
    explicit MainWidget(StartDialog* splash, QWidget* parent = nullptr);
    // Closes the camera list, stops the hot-plug watching, leaves the hub.
    ~MainWidget() override;

    void UpdateObserver(int id, void* data) override;

    HLMainWindow* GetMainWindow() const { return mainWindow; }
    TitleBar* GetTitleBar() const { return titleBar; }
    CHLHelperFrameLess* GetFrameLess() const { return frameLess; }
    QPushButton* GetExitFullScreenButton() const { return exitButton; }

public slots:
    void slotFullScreen();
    void slotBlackBackground();
    void slotExitFullScreen();
    void slotInitUI();
    void slotEnabledUI(bool running);
    void slotSetMainWindowEnabled(bool enabled);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The common steps of both full-screen modes.
    void EnterFullScreen();
    void PlaceExitButton();

    QVBoxLayout* formLayout = nullptr;
    QPointer<StartDialog> splash;
    TitleBar* titleBar = nullptr;
    CHLHelperFrameLess* frameLess = nullptr;
    HLMainWindow* mainWindow = nullptr;
    QPushButton* exitButton = nullptr;
    bool attached = false;
};
