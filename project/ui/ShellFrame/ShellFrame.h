#pragma once
// The one object that puts the main window's content together: pane hosts,
// the four containers of the centre and the docks, and the view switching.
// The executable reaches it only through GetInstance, InitMainUI, UpdateUI
// and GetCameraInfoUI.
#include "shellframe_export.h"

#include <QObject>

class QWidget;

class SHELLFRAME_EXPORT ShellFrame : public QObject
{
    Q_OBJECT
public:
    // Created on the first call; lives until the process ends.
    static ShellFrame* GetInstance();

    // A read-only name/value table describing the open camera ("Name" /
    // "No Camera" without one).
    QWidget* GetCameraInfoUI();

private:
    ShellFrame();
};
