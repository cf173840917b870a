/*
 * Builds the grid's context menu from a table and enables its entries to suit the current
 * selection. Each action is connected directly to a slot of the grid, so the menu itself carries
 * out no command. ShowMenu refreshes the states from the counts it is given, then opens the menu.
 */
#include "IconRenderMenu.h"

#include "IconRenderView.h"

IconRenderMenu::IconRenderMenu(IconRenderView* grid)
    : QMenu(grid)
{
    struct Entry { const char* text; const char* suffix; const char* icon; void (IconRenderView::*slot)(); };
    // Row order must follow ActionIndex, because UpdateStates finds the actions by that index.
    const Entry entries[ActionCount] = {
        {QT_TR_NOOP("Open"), "", ":/iconEx/fileSystem/Open.png", &IconRenderView::slotOpen},
        {QT_TR_NOOP("Select All"), "(A)", ":/iconEx/otherMenu/SelectAll.png", &IconRenderView::slotSelectAll},
        {QT_TR_NOOP("Deselect All"), "", ":/iconEx/otherMenu/DeselectAll.png", &IconRenderView::slotDeselectAll},
        {QT_TR_NOOP("Import"), "", ":/iconEx/fileSystem/import.png", &IconRenderView::slotImport},
        {QT_TR_NOOP("New Folder"), "(F)", ":/iconEx/fileSystem/newfolder.png", &IconRenderView::slotNewFolder},
        {QT_TR_NOOP("Copy"), "(C)", ":/iconEx/fileSystem/copy.png", &IconRenderView::slotCopy},
        {QT_TR_NOOP("Paste"), "(V)", ":/iconEx/fileSystem/paste.png", &IconRenderView::slotPaste},
        {QT_TR_NOOP("Delete"), "(D)", ":/iconEx/otherMenu/delete.png", &IconRenderView::slotDelete},
        {QT_TR_NOOP("Rename"), "(M)", ":/iconEx/otherMenu/Rename.png", &IconRenderView::slotRename},
    };
    for (int i = 0; i < ActionCount; ++i) {
        const Entry& e = entries[i];
        // QT_TR_NOOP only marks the text; tr translates it here. The suffix is appended afterwards
        // and stays untranslated.
        m_actions[i] = new QAction(QIcon(e.icon), tr(e.text) + e.suffix, this);
        addAction(m_actions[i]);
        connect(m_actions[i], &QAction::triggered, grid, e.slot);
    }
}

void IconRenderMenu::UpdateStates(int tileCount, int selectedCount, int copiedCount)
{
    // Clears what the previous showing disabled, since the code below only disables.
    for (QAction* action : m_actions)
        action->setEnabled(true);
    auto disable = [this](std::initializer_list<ActionIndex> which) {
        for (ActionIndex i : which)
            m_actions[i]->setEnabled(false);
    };
    // The first matching case decides. With 5 tiles and 3 selected, only Rename goes; with 1
    // selected, nothing does. Paste depends on copiedCount alone, and New Folder stays enabled
    // throughout.
    if (tileCount == 0)
        disable({SelectAll, DeselectAll, Open, Import, Copy, Delete, Rename});
    else if (selectedCount == 0)
        disable({DeselectAll, Open, Import, Copy, Delete, Rename});
    else if (selectedCount > 1)
        disable({Rename});
    if (copiedCount == 0)
        disable({Paste});
}

void IconRenderMenu::ShowMenu(const QPoint& pos, int tileCount, int selectedCount, int copiedCount)
{
    UpdateStates(tileCount, selectedCount, copiedCount);
    // Blocks until the menu closes, so the states must be set before it.
    exec(pos);
}
