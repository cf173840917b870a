#pragma once
// The data-type page of the counting wizard (counting step 4): which object
// features are filtered, with a minimum and a maximum each, applying the
// filter, drawing objects by hand and exporting the counting report. The
// range table shows the counting manager's filters and is refilled after
// every change; the manager keeps the values whole, the table shows them in
// the drawing precision.
//
// The page is a notification observer from construction to destruction
// (it reacts to none). GUI thread only.

#include "HVObserver.h"

#include "paneldeck_export.h"

#include <QWidget>

class PictureStore;
class QLabel;

namespace Ui {
class ObjectDataTypeSettingUI;
}

class PANELDECK_EXPORT ObjectDataTypeSettingUI : public QWidget, public HVObserver
{
    Q_OBJECT
public:
    explicit ObjectDataTypeSettingUI(QWidget* parent = nullptr);
    ~ObjectDataTypeSettingUI() override;

    // The current image document, set by the console; not read here.
    void SetPictureStore(PictureStore* store) { pictureStore = store; }
    void UpdateObserver(int message, void* param) override;
    // Takes the notice of an empty result away (a new count starts).
    void ClearResultNotice();

signals:
    void signalRestartCounting(QWidget* page);
    void signalObjectDataTypeSettingUIBack();

public slots:
    // Refills the range table from the counting manager.
    void slotUpdateUI();

private slots:
    void on_pushButtonAdd_clicked();
    void on_pushButtonDelete_clicked();
    void on_pushButtonDefault_clicked();
    void slotCellChanged(int row, int column);
    void on_pushButtonOK_clicked();
    void on_checkBoxDraw_clicked(bool checked);
    void on_pushButtonExportReport_clicked();
    void on_pushButtonRestartCounting_clicked();
    void on_pushButtonBack_clicked();

private:
    // After "OK": says why no object is shown, when none is.
    void ShowResultNotice();

    Ui::ObjectDataTypeSettingUI* ui; // owned
    QLabel* resultNotice = nullptr;  // child of the page
    PictureStore* pictureStore = nullptr;
    // Set while the table is refilled (and until the first refill): the
    // table's own cell signals are then no edits.
    bool updating = true;
};
