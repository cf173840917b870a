#pragma once
// The still-image histogram pane ("Histogram", built on the pane without
// title or frame): the histogram of the current image with its black and
// white display levels and gamma, the channel, the shown bit range with
// zoom, the image statistics and the export of the statistics and every
// pixel value to a CSV file on the export thread.
//
// Every value shown is read back from the current still-image document at
// each refresh. The export takes the five statistics texts, the path and a
// copy of the grey values on the GUI thread and hands them to the export
// thread, which reads nothing else; an export asked for while one runs is
// not done. GUI thread only (sltSave runs on the export thread).

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QSize>
#include <QStringList>
#include <QVector>

class LevelsChart;
class SaveThread;
struct ImageLevelsChartForm;

class PANELDECK_EXPORT ImageLevelsChart : public DockShell
{
    Q_OBJECT
public:
    explicit ImageLevelsChart(QWidget* parent = nullptr);
    ~ImageLevelsChart() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int id, void* data) override;

    LevelsChart* Chart() const { return chart; }
    // The export thread runs (a test waits for it).
    bool IsExporting() const;

public slots:
    void on_pushButtonRGB_clicked();
    void on_pushButtonR_clicked();
    void on_pushButtonG_clicked();
    void on_pushButtonB_clicked();
    void on_pushButtonAuto_clicked();
    void on_spinBoxLeft_valueChanged(int value);
    void on_spinBoxRight_valueChanged(int value);
    void on_pushButtonDefaultLevel_clicked();
    void on_comboBoxShowRange_currentIndexChanged(int index);
    void on_pushButtonZoomIn_clicked();
    void on_pushButtonZoomOut_clicked();
    void on_pushButtonApply_clicked();
    void slotSetLeftValue(int value);
    void slotSetRightValue(int value);
    void slotSetGamma(float gamma);
    void slotUpdateUI();
    void on_pushButtonExport_clicked();
    // Writes the export taken by on_pushButtonExport_clicked (export thread).
    void sltSave();

private:
    // What one export writes, taken on the GUI thread.
    struct Export
    {
        QString path;
        QStringList statistics;
        QVector<double> values;
        QSize size;
    };

    void UpdateHistogram();
    void SetChannel(int channel);
    void SetBlockSignal(bool block);

    ImageLevelsChartForm* ui; // owned
    LevelsChart* chart = nullptr; // child of the pane, deleted with the form
    SaveThread* saveThread = nullptr; // owned
    QString exportPath;
    // Written on the GUI thread only while the export thread is not running,
    // read by it while it runs.
    Export pending;
};
