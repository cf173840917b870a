#pragma once
// The "Line Profile" pane: with "Plot" on, the user draws a line or a
// rectangle on the current view (the graphic belongs to the view's report
// manager); the grey values along it come back as a profile from the live
// camera (the histogram calculator, about twice a second) or from the still
// image's document manager, and are plotted and can be exported as a CSV
// table. The pane keeps the last profile; the line-profile mode itself lives
// in the report library. GUI thread only.
#include "DockShell.h"
#include "paneldeck_export.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace Ui {
class LineProfileUI;
}
class HistogramDrawUI;

class PANELDECK_EXPORT LineProfileUI : public DockShell
{
    Q_OBJECT
public:
    explicit LineProfileUI(QWidget* parent = nullptr);
    ~LineProfileUI() override;

    void UpdatePanelDeck() override;
    // Notification 80 (analysis type changed) re-reads the line-profile mode
    // unless the line profile is the current analysis; others are ignored.
    void UpdateObserver(int code, void* data) override;

    HistogramDrawUI* Plot() const { return plot; }
    // The last profile (kept when an empty one arrives).
    QVector<double> GetProfile() const;
    QString GetExportFolder() const { return exportFolder; }

public slots:
    void on_checkBoxStart_clicked(bool checked);
    void on_radioButtonLine_clicked();
    void on_radioButtonRectangle_clicked();
    void on_pushButtonSave_clicked();
    // Live profile: a QList<double>; an empty list means no profile.
    void slotUpdateLineProfileData(QVariant var);
    // Still-image profile: `size` values at `dst`, which stay the sender's.
    void slotUpdateLineProfileData(double* dst, int size);

private:
    void ShowProfile(const double* values, int size);
    void ClearPlot();

    Ui::LineProfileUI* ui;
    HistogramDrawUI* plot = nullptr;
    QString exportFolder;
    std::unique_ptr<double[]> profile;
    int profileSize = 0;
};
