#pragma once

#include <QMenu>

#include "filmstrip_export.h"

// Context menu of the thumbnail strip. Its parent must be the strip: the
// actions are connected to the strip's slots by signature.
class FILMSTRIP_EXPORT FilmStripMenu : public QMenu
{
    Q_OBJECT

public:
    enum ActionIndex {
        SelectAll, DeselectAll, Rename, Close, CloseAll, Delete, Compare, SaveCompare, ExtractHvr, ExtractTif,
        ImageInfo, ActionCount
    };

    explicit FilmStripMenu(QWidget* parent);
    ~FilmStripMenu() override;

    void SetCompareState(bool enabled, bool checked);
    void UpdateCompareActions();
    // Sets the enabled states from the strip's state (see the implementation).
    void UpdateStates(int tileCount, int selectedCount, bool isHvr, bool isMultiFrameHvr, bool hasFile, bool isSpe);
    void Popup(const QPoint& globalPos, int tileCount, int selectedCount, bool isHvr, bool isMultiFrameHvr,
               bool hasFile, bool isSpe);
    QAction* GetAction(ActionIndex index) const { return m_actions[index]; }

signals:
    void signalSaveCompare();

public slots:
    void slotSaveCompare();

private:
    QAction* m_actions[ActionCount] = {};
};
