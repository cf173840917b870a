#pragma once
// The calibration table pane ("Calibration Table", bottom panel, no title
// bar): every calibration of CalibrationManager in a table with the current
// one ticked, a form to add or correct one, a context menu to delete, load and
// save the list, and the password that locks all changes. Every change asks
// for the password first (GaugeDesk::PasswordCheck); choosing the current
// calibration, selecting rows and converting the typed length do not. The
// table is rebuilt from the manager on every refresh; the pane keeps no
// calibration of its own.
//
// GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QPoint>

class QAction;
class QMenu;

namespace Ui {
class CalibrationTableUI;
}

class PANELDECK_EXPORT CalibrationTableUI : public DockShell
{
    Q_OBJECT
public:
    explicit CalibrationTableUI(QWidget* parent = nullptr);
    ~CalibrationTableUI() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int message, void* param) override;

private slots:
    void slotUpdateUI();
    void slotTableWidgetPopupMenu(QPoint pos);
    void slotTableWidgetCellClicked(int row, int column);
    void slotDeleteCalibration();
    void slotLoadCalibrationTable();
    void slotSaveCalibrationTableAs();
    void on_pushButtonAdd_clicked();
    void on_pushButtonEdit_clicked();
    void on_comboBoxUnit_currentTextChanged(const QString& unit);
    void on_pushButtonPasswordSetting_clicked();
    void on_pushButtonReset_clicked();
    void on_pushButtonElectricNoseWheelConfig_clicked();

private:
    void ShowNameExists();

    Ui::CalibrationTableUI* ui; // owned
    QMenu* menu = nullptr;      // child of the pane
    QAction* deleteAction = nullptr;
};
