/*
 * Builds the strip's context menu from a table and decides which entries can be used. Triggered
 * entries call slots of the parent, except Save Compare, which leaves as signalSaveCompare. Popup
 * refreshes the states from the counts and flags it is given and then runs the menu. The compare
 * state lives in the Compare entry itself, where the other methods read it.
 */
#include "FilmStripMenu.h"

#include "ThumbnailFrame.h"

FilmStripMenu::FilmStripMenu(QWidget* parent)
    : QMenu(parent)
{
    struct Entry { const char* text; const char* suffix; const char* icon; const char* slot; };
    // The rows must stay in the order of ActionIndex, because the row number is the index into
    // m_actions.
    const Entry entries[ActionCount] = {
        {QT_TR_NOOP("Select All"), "", ":/iconEx/otherMenu/SelectAll.png", SLOT(slotSelectAll())},
        {QT_TR_NOOP("Deselect All"), "", ":/iconEx/otherMenu/DeselectAll.png", SLOT(slotDeselectAll())},
        {QT_TR_NOOP("Rename"), "", ":/iconEx/otherMenu/Rename.png", SLOT(slotRename())},
        {QT_TR_NOOP("Close "), "", ":/iconEx/otherMenu/close.png", SLOT(slotClose())},
        {QT_TR_NOOP("Close All"), "(F9)", ":/iconEx/otherMenu/closeall.png", SLOT(slotCloseAll())},
        {QT_TR_NOOP("Delete"), "", ":/iconEx/otherMenu/delete.png", SLOT(slotDelete())},
        {QT_TR_NOOP("Compare"), "", ":/iconEx/otherMenu/compare.png", SLOT(slotCompare())},
        {QT_TR_NOOP("Save Compare"), "", ":/iconEx/otherMenu/save.png", nullptr},
        {QT_TR_NOOP("Extract to HVR"), "", ":/iconEx/otherMenu/.png", SLOT(slotExtractMPHvr())},
        {QT_TR_NOOP("Extract to TIF"), "", ":/iconEx/otherMenu/.png", SLOT(slotExtractTIF())},
        {QT_TR_NOOP("Image Info"), "", ":/iconEx/displayMenu/.png", SLOT(slotImageInfo())},
    };
    for (int i = 0; i < ActionCount; ++i) {
        const Entry& e = entries[i];
        // The suffix is added after translation and is only text, as in "Close All(F9)"; the key
        // itself is handled by a shortcut in FilmStrip.
        m_actions[i] = new QAction(QIcon(e.icon), tr(e.text) + e.suffix, this);
        addAction(m_actions[i]);
        // Save Compare has no slot in the parent and is connected separately below.
        if (e.slot)
            connect(m_actions[i], SIGNAL(triggered()), parent, e.slot);
    }
    m_actions[Compare]->setCheckable(true);
    m_actions[SaveCompare]->setEnabled(false);
    connect(m_actions[SaveCompare], &QAction::triggered, this, &FilmStripMenu::slotSaveCompare);
}

FilmStripMenu::~FilmStripMenu() = default;

void FilmStripMenu::SetCompareState(bool enabled, bool checked)
{
    // Setting the check from code does not emit triggered, so this does not start slotCompare.
    m_actions[Compare]->setChecked(checked);
    m_actions[Compare]->setEnabled(enabled);
}

void FilmStripMenu::UpdateCompareActions()
{
    // For enabled and checked, the four file entries go off and Save Compare goes on. Enabled and
    // unchecked gives the opposite, and disabled and unchecked turns all five off.
    const bool comparing = m_actions[Compare]->isChecked();
    for (ActionIndex i : {Rename, Close, CloseAll, Delete})
        m_actions[i]->setEnabled(!comparing && m_actions[Compare]->isEnabled());
    m_actions[SaveCompare]->setEnabled(comparing);
}

void FilmStripMenu::UpdateStates(int tileCount, int selectedCount, bool isHvr, bool isMultiFrameHvr, bool hasFile,
                                 bool isSpe)
{
    const bool selectMode = ThumbnailFrame::GetSelectButtonMode();
    m_actions[SelectAll]->setVisible(selectMode);
    m_actions[DeselectAll]->setVisible(selectMode);
    // While comparing, the tiles must not be renamed or removed, whatever is selected.
    if (tileCount == 0 || m_actions[Compare]->isChecked()) {
        for (ActionIndex i : {Rename, Close, CloseAll, Delete})
            m_actions[i]->setEnabled(false);
    } else {
        m_actions[CloseAll]->setEnabled(true);
        m_actions[Rename]->setEnabled(selectedCount == 1);
        m_actions[Close]->setEnabled(selectedCount > 0);
        m_actions[Delete]->setEnabled(selectedCount > 0);
    }
    // Comes after the block above because it overrides it: one selected in-memory tile enables
    // Rename there, and the lack of a file disables it here.
    if (!hasFile)
        m_actions[Rename]->setEnabled(false);
    m_actions[ExtractHvr]->setEnabled(isMultiFrameHvr);
    m_actions[ExtractTif]->setEnabled(isHvr);
    m_actions[ImageInfo]->setEnabled(isHvr || isSpe);
}

void FilmStripMenu::Popup(const QPoint& globalPos, int tileCount, int selectedCount, bool isHvr,
                          bool isMultiFrameHvr, bool hasFile, bool isSpe)
{
    // Must come first, as exec returns only once the menu has closed.
    UpdateStates(tileCount, selectedCount, isHvr, isMultiFrameHvr, hasFile, isSpe);
    exec(globalPos);
}

void FilmStripMenu::slotSaveCompare()
{
    emit signalSaveCompare();
}
