#pragma once
// Takes `entry` from the pop-up menu that `popUp` opens (a right click, as a
// rule), as the user does: the menu is looked for while it waits in a loop of
// its own, or after the click when it is shown later, for up to ten seconds.
// False (the menu closed) when it does not offer the entry visible and
// enabled, or no menu opened.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>

inline bool ChooseFromPopUpMenu(const QString& entry, const std::function<void()>& popUp)
{
    bool chosen = false;
    QTimer picker;
    picker.setInterval(20);
    QElapsedTimer limit;
    limit.start();
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (limit.hasExpired(10000))
                picker.stop();
            return;
        }
        picker.stop();
        for (QAction* action : menu->actions())
            if (action->text() == entry && action->isVisible() && action->isEnabled()) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                chosen = true;
                return;
            }
        menu->close();
    });
    picker.start();
    popUp();
    if (!QTest::qWaitFor([&picker] { return !picker.isActive(); }, 15000))
        picker.stop();
    return chosen;
}
