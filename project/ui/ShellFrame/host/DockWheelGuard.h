#pragma once
// The mouse wheel over the side docks scrolls their pages. A combo box or a
// spin box on a dock's page takes the wheel only while it has the keyboard
// focus (given by a click or by Tab, never by the wheel itself); without the
// focus the wheel passes it by to the widgets under it, so the page scrolls
// and the value stays. One application-wide event filter does this for every
// such control below the docks it guards, made before or after (the editors
// of the property browsers included).
//
// GUI thread only.
#include "shellframe_export.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

class SHELLFRAME_EXPORT DockWheelGuard : public QObject
{
    Q_OBJECT
public:
    // The guard of the running application (made on the first call and
    // installed as its event filter).
    static DockWheelGuard* GetInstance();
    // Guards the controls below `dock` from now on.
    void Guard(QWidget* dock);
    // Whether the wheel over `control` is kept from it: a combo box or spin
    // box below a guarded dock.
    bool IsGuarded(const QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DockWheelGuard() = default;
    QList<QPointer<QWidget>> docks;
};
