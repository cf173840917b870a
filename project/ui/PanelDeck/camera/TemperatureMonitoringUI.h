#pragma once
// The temperature chart pane ("Temperature"): one sample from every tenth
// sensor temperature reading of the coordinator's status poll (about one per
// 10 s), a sliding 20-minute window on the chart, and a CSV export of up to
// 4,321 samples (12 hours).
//
// GUI thread only; the readings arrive queued from the poll thread. Memory
// and drawing stay bounded: the chart never holds more than 121 points.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QDateTime>
#include <QList>
#include <QPointF>

#include <functional>

namespace QtCharts {
class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;
} // namespace QtCharts

namespace Ui {
class TemperatureMonitoringUI;
}

class PANELDECK_EXPORT TemperatureMonitoringUI : public DockShell
{
    Q_OBJECT
public:
    explicit TemperatureMonitoringUI(QWidget* parent = nullptr);
    ~TemperatureMonitoringUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

    // The time stamp of each new sample; the local clock unless replaced
    // (tests step it to add hours of samples at once).
    using Clock = std::function<QDateTime()>;
    void SetClock(Clock clock);

public slots:
    // One reading of the sensor temperature.
    void slotUpdateCurrentTemperature(double value);
    // The coordinator is about to switch cameras: the recorded samples go.
    void slotSwitchCamera();

private slots:
    void on_pushButtonExport_clicked();

private:
    void BuildChart();
    void AddSample(double value);
    // Recomputes lower/upper from the points on the chart: at least 20
    // degrees around them, and never with a point on the plot's edge.
    void ComputeRange();

    Ui::TemperatureMonitoringUI* ui; // owned
    QtCharts::QChartView* chartView = nullptr; // child of the pane; owns the chart
    QtCharts::QChart* chart = nullptr;         // owns the series and the axes
    QtCharts::QLineSeries* series = nullptr;
    QtCharts::QDateTimeAxis* timeAxis = nullptr;
    QtCharts::QValueAxis* valueAxis = nullptr;
    double lower = -20.0;
    double upper = 20.0;
    // x: milliseconds since the epoch, y: temperature; oldest first.
    QList<QPointF> exportBuffer;
    int readingCount = 0;
    Clock clock;
};
