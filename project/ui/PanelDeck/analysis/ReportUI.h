#pragma once
// The report pane ("Report"): the report's project, sample and user names
// and notes, which parts it holds (image information, measurement data,
// class counting), and the export or printout of the current view's report
// through its report library object. Every field is stored at once in the
// report settings, from which the library builds the report; the pane only
// mirrors them. GUI thread.

#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class ReportUI;
}

class PANELDECK_EXPORT ReportUI : public DockShell
{
    Q_OBJECT
public:
    explicit ReportUI(QWidget* parent = nullptr);
    ~ReportUI() override;

    void UpdatePanelDeck() override;

public slots:
    void slotUpdateUI();

private slots:
    void on_lineEditProjectName_textChanged(const QString& text);
    void on_lineEditSampleName_textChanged(const QString& text);
    void on_lineEditUserName_textChanged(const QString& text);
    void on_textEditNotes_textChanged();
    void on_checkBoxImageInfo_clicked(bool checked);
    void on_checkBoxMeasureData_clicked(bool checked);
    void on_checkBoxClassCounting_clicked(bool checked);
    void on_pushButtonExportReport_clicked();
    void on_pushButtonPrint_clicked();
    void on_pushButtonCancel_clicked();

private:
    void loadReportFields();

    Ui::ReportUI* ui; // owned
};
