#pragma once
// The measurement data pane ("Measure Data", bottom panel, no title bar):
// every value row of the finished graphics in the visible layers of the
// current view's measurement manager, newest on top, with the export of the
// values through a report template, to a fixed-width text file or to the
// clipboard, and the switch that appends every finished measurement to
// "real-time_measurement_data.xlsx" in the capture folder. The table is
// rebuilt from the manager on every refresh.
//
// GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QList>
#include <QStringList>

class QHBoxLayout;

namespace Ui {
class GraphicsDataUI;
}

class PANELDECK_EXPORT GraphicsDataUI : public DockShell
{
    Q_OBJECT
public:
    explicit GraphicsDataUI(QWidget* parent = nullptr);
    ~GraphicsDataUI() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int message, void* param) override;

    // The name of the real-time workbook in the capture folder.
    static QString RealtimeFileName();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void slotUpdateUI();
    void on_pushButtonExportToExcel_clicked();
    void on_pushButtonExportToTXT_clicked();
    void on_pushButtonCopy_clicked();
    void slotTemplateChanged();
    void on_checkBoxRealTimeSave_clicked(bool checked);

private:
    void SetTableHeader();
    // The data rows of the current measurement manager, in data order.
    static QList<QStringList> DataRows();
    // A file on the desktop named by `prefix` and the time, for a save dialog
    // (in the home folder when there is no desktop folder).
    static QString ProposedExportPath(const QString& prefix);

    // The row of the switch, the template list and the three buttons needs
    // more than a laptop screen's bottom panel gives in many languages: while
    // the pane is narrower than that row, the buttons make a second row
    // under it (`buttonRow`, owned by the pane's layout).
    void FitControlRows();

    Ui::GraphicsDataUI* ui; // owned
    QHBoxLayout* buttonRow = nullptr;
};
