#include "TemperatureMonitoringUI.h"

#include "ui_TemperatureMonitoringUI.h"

#include "CommonKit.h"
#include "Coordinator.h"
#include "DeviceCore.h"
#include "PanelDeckLog.h"
#include "SaveFileDialog.h"
#include "TemperatureManager.h"

#include <QDir>
#include <QFile>
#include <QGraphicsLayout>
#include <QTextStream>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

using namespace QtCharts;

namespace {
constexpr int kReadingsPerSample = 10;
constexpr int kWindowSeconds = 1200;   // 20 minutes on the time axis
constexpr int kTimeTicks = 11;         // times on the time axis when there is room
constexpr int kValueTicks = 5;         // temperatures up the value axis when there is room
constexpr qreal kLabelPadding = 4.0;   // Qt Charts' space above and below an axis label
constexpr int kMaxChartPoints = 121;   // then the oldest 30 (5 minutes) go
constexpr int kDroppedPoints = 30;
constexpr int kRangeFromPoints = 10;   // past this many points the value axis only widens
constexpr int kMaxExportPoints = 4320; // 12 hours; one more is held before the oldest goes
constexpr float kMinimumSpan = 20.0f;  // degrees the value axis spans at least
constexpr float kEdgeMargin = 0.05f;   // of the readings' span, clear above and below them
} // namespace

TemperatureMonitoringUI::TemperatureMonitoringUI(QWidget* parent)
    : DockShell(parent), ui(new Ui::TemperatureMonitoringUI),
      clock([] { return QDateTime::currentDateTime(); })
{
    ui->setupUi(this);
    paneType = PANE_TEMPERATURE_MONITORING;
    BuildChart();
    connect(TemperatureManager::GetInstance(), &TemperatureManager::signalUpdateCurrentTemperature, this,
            &TemperatureMonitoringUI::slotUpdateCurrentTemperature);
    connect(Coordinator::GetInstance(), &Coordinator::signalSwitchCamera, this,
            &TemperatureMonitoringUI::slotSwitchCamera);
    SetLayoutSpacing();
    setMinimumHeight(CommonKit::GetActualSize(170));
}

TemperatureMonitoringUI::~TemperatureMonitoringUI()
{
    qCDebug(lcPanelDeck, "TemperatureMonitoringUI::~DockShell()");
    delete ui;
}

void TemperatureMonitoringUI::BuildChart()
{
    chart = new QChart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundBrush(QColor(245, 245, 245));

    QFont font = this->font();
    font.setFamily("Segoe UI");
    font.setPixelSize(CommonKit::GetActualSize(12));

    timeAxis = new QDateTimeAxis();
    timeAxis->setTitleText(tr("Time"));
    timeAxis->setFormat("hh:mm:ss");
    timeAxis->setTickCount(kTimeTicks);
    const QDateTime now = QDateTime::currentDateTime();
    timeAxis->setRange(now, now.addSecs(kWindowSeconds));

    valueAxis = new QValueAxis();
    valueAxis->setTitleText(tr("Temperature"));
    valueAxis->setLabelFormat("%.2f");
    valueAxis->setLabelsAngle(330);
    valueAxis->setRange(lower, upper);

    series = new QLineSeries();
    series->setPointsVisible(false);
    chart->addSeries(series);
    chart->addAxis(timeAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(timeAxis);
    series->attachAxis(valueAxis);

    chart->setFont(font);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(timeAxis), static_cast<QAbstractAxis*>(valueAxis)}) {
        axis->setTitleFont(font);
        axis->setLabelsFont(font);
    }

    chartView = new QChartView(chart, ui->widget);
    ui->gridLayout->addWidget(chartView, 0, 0);

    // Eleven times along the axis where they fit; on a narrow panel fewer,
    // so that no time is cut short to "10:2...".
    connect(chart, &QChart::plotAreaChanged, this, [this, font](const QRectF& area) {
        const int label = QFontMetrics(font).horizontalAdvance(QStringLiteral("00:00:00")) + 12;
        timeAxis->setTickCount(qBound(2, int(area.width()) / label + 1, kTimeTicks));
    });
    // Five temperatures up the axis where their slanted labels fit: Qt
    // Charts gives each label an equal share of the axis' height (less its
    // padding above and below) and cuts a taller one short to "110....";
    // on a low panel fewer.
    const auto fitValueTicks = [this, font] {
        const QFontMetricsF metrics(font);
        const qreal width =
            std::max(metrics.horizontalAdvance(QString::asprintf("%.2f", valueAxis->min())),
                     metrics.horizontalAdvance(QString::asprintf("%.2f", valueAxis->max())));
        // Turned by 30 degrees a label rises by half its width and most of
        // its height.
        const qreal slanted = width * 0.5 + metrics.height() * 0.87;
        const qreal share = slanted + 2 * kLabelPadding + 2;
        valueAxis->setTickCount(qBound(2, int(chart->plotArea().height() / share), kValueTicks));
    };
    connect(chart, &QChart::plotAreaChanged, this, fitValueTicks);
    connect(valueAxis, &QValueAxis::rangeChanged, this, fitValueTicks);
}

void TemperatureMonitoringUI::SetClock(Clock newClock)
{
    clock = newClock ? std::move(newClock) : Clock([] { return QDateTime::currentDateTime(); });
}

bool TemperatureMonitoringUI::IsSupport()
{
    if (!DeviceCore::GetInstance())
        return true;
    return TemperatureManager::GetInstance()->IsTemperatureMonitoring();
}

void TemperatureMonitoringUI::UpdatePanelDeck()
{
    IsSupport(); // nothing to refresh: the chart follows the readings
}

void TemperatureMonitoringUI::slotUpdateCurrentTemperature(double value)
{
    if (!DeviceCore::GetInstance())
        return; // a pause keeps the count where it was
    if (++readingCount < kReadingsPerSample)
        return;
    readingCount = 0;
    if (TemperatureManager::GetInstance()->IsTemperatureMonitoring())
        AddSample(value);
}

void TemperatureMonitoringUI::ComputeRange()
{
    const QVector<QPointF> points = series->pointsVector();
    if (points.size() < 2)
        return;
    const auto [low, high] = std::minmax_element(points.cbegin(), points.cend(),
                                                 [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    lower = low->y();
    upper = high->y();
    if (lower == 0.0 && upper == 0.0) {
        lower = -5.0;
        upper = 5.0;
    }
    // At least 20 degrees centred on the readings. Beyond that the lowest
    // and highest readings would lie on the plot's edges, where the axis
    // lines hide them (a sensor held at its target after a warm start is the
    // lowest reading for the 20 minutes the warm ones stay on the chart), so
    // a twentieth of the span stays clear on either side.
    const float span = static_cast<float>(upper - lower);
    const float widen = span < kMinimumSpan ? (kMinimumSpan - span) / 2.0f : 0.0f;
    const float margin = std::max(widen, kEdgeMargin * span);
    lower -= margin;
    upper += margin;
}

void TemperatureMonitoringUI::AddSample(double value)
{
    const QPointF point(static_cast<double>(clock().toMSecsSinceEpoch()),
                        static_cast<double>(static_cast<float>(value)));
    if (series->count() < kRangeFromPoints) {
        ComputeRange();
        valueAxis->setRange(lower, upper);
    }
    series->append(point);
    if (exportBuffer.size() > kMaxExportPoints)
        exportBuffer.removeFirst();
    exportBuffer.append(point);

    if (series->count() <= kRangeFromPoints)
        return;
    ComputeRange();
    if (series->count() > kMaxChartPoints)
        series->removePoints(0, kDroppedPoints);
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(series->at(0).x()));
    timeAxis->setRange(start, start.addSecs(kWindowSeconds));
    // The axis widens at once but narrows only when both computed bounds
    // reach its own, so a passed excursion stays in view.
    const bool strictlyInside = lower > valueAxis->min() && valueAxis->max() > upper;
    if (!strictlyInside)
        valueAxis->setRange(lower, upper);
}

void TemperatureMonitoringUI::slotSwitchCamera()
{
    exportBuffer.clear();
    series->clear();
}

void TemperatureMonitoringUI::on_pushButtonExport_clicked()
{
    const QString path = SaveFileDialog::GetSaveFileName(this, tr("save"), QDir::currentPath() + "/" + "temperature" + ".csv",
                                                         "csv File(*.csv)");
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCDebug(lcPanelDeck, "open file fail");
        return;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << tr("Time") << "," << tr("Temperature") << ",\n";
    for (const QPointF& point : exportBuffer)
        out << QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(point.x())).toString("yyyy-MM-dd hh:mm:ss") << ","
            << QString::number(point.y(), 'f', 2) << ",\n";
}
