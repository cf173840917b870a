#pragma once

#include <QMenu>

#include "iconrender_export.h"

class IconRenderView;

// Context menu of the thumbnail grid; its actions call the grid's slots.
class ICONRENDER_EXPORT IconRenderMenu : public QMenu
{
    Q_OBJECT

public:
    enum ActionIndex { Open, SelectAll, DeselectAll, Import, NewFolder, Copy, Paste, Delete, Rename, ActionCount };

    explicit IconRenderMenu(IconRenderView* grid);

    // Sets the enabled states from the counts (see the implementation).
    void UpdateStates(int tileCount, int selectedCount, int copiedCount);
    // UpdateStates, then runs the menu modally at `pos`.
    void ShowMenu(const QPoint& pos, int tileCount, int selectedCount, int copiedCount);
    QAction* GetAction(ActionIndex index) const { return m_actions[index]; }

private:
    QAction* m_actions[ActionCount] = {};
};
