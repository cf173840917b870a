#pragma once
// The common part of the counting statistics and object table panes: a
// table pane without frame or title, hidden until the user shows it, that
// refills itself from the counting manager whenever the shown objects or the
// precision change, on a calibration change (notification 10) and on
// UpdatePanelDeck. It holds no counting data; each refill reads everything
// again. Without a current image document a refill keeps the old contents.
//
// GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QStringList>

class QTableWidget;

class PANELDECK_EXPORT CountResultPane : public DockShell
{
    Q_OBJECT
public:
    CountResultPane(QWidget* parent, PANE_TYPE type);

    void UpdateObserver(int message, void* param) override;

public slots:
    void slotUpdateUI();

protected:
    // Whether the coordinator holds a current image document.
    static bool HasImageDocument();
    // Empties the table and fills it from `rows`: row 0 is the header, each
    // further row one table row; the first `skipped` entries of every row
    // are left out. The columns fill the table, none narrower than its title
    // and values; a table too narrow for them scrolls sideways.
    static void FillTable(QTableWidget* table, const QList<QStringList>& rows, int skipped);
    // The height of the table's column header (the one it is laid out with,
    // also before the table is first shown).
    static int HeaderHeight(QTableWidget* table);
};
