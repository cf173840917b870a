#pragma once
// The strip at the top of the frameless main window: the menu bar (logo,
// indicators, frame rate, Device, camera list, Config, Info) and the
// minimise, maximise/restore and close buttons. Its tool tip shows the
// versions of the program and of the camera SDK library beside it. The
// buttons act on the main widget; their icons come from the style sheets by
// object name ("app_minimize", "app_maximize" / "app_restore", "app_close").
//
// GUI thread only.

#include "vistrandshell_export.h"

#include <QFrame>

class MenuBar;
class QPushButton;

class VISTRANDSHELL_EXPORT TitleBar : public QFrame
{
    Q_OBJECT
public:
    // Bits of the button flags: a button is shown and acts only while its
    // bit is set.
    enum Button {
        ButtonClose = 1,
        ButtonMinimize = 2,
        ButtonMaximize = 4,
    };

    TitleBar(QWidget* parent, QWidget* mainWidget);

    MenuBar* GetMenuBar() const { return menuBar; }
    // The version text of the tool tip, built from the program file and the
    // camera SDK library in `folder` (empty parts when a file or its version
    // is missing).
    static QString VersionText(const QString& programFile, const QString& folder);

public slots:
    void slotCloseButtonClicked();
    void slotMinimizeButtonClicked();
    void slotMaximizeButtonClicked();
    // Maximises a normal main widget, restores a maximised one.
    void slotSwitchNormalAndMaximized();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPushButton* AddButton(const char* objectName);

    QWidget* mainWidget;
    MenuBar* menuBar = nullptr;
    QPushButton* minimizeButton = nullptr;
    QPushButton* maximizeButton = nullptr;
    QPushButton* closeButton = nullptr;
    int buttonFlags = ButtonClose | ButtonMinimize | ButtonMaximize;
};
