// The temperature chart pane, driven reading by reading with a stepped clock:
// sampling, the value and time axes of the sliding window, the camera switch
// and the CSV export (read back by Python's csv module).
#include "Soon.h"
#include "camera/TemperatureMonitoringUI.h"
#include "camera/TemperatureUI.h"

#include "CameraManager.h"

#include "Coordinator.h"
#include "Orvek880DeviceCore.h"
#include "PanelDeck.h"
#include "TemperaturePaneFixture.h"
#include "USBDeviceCore.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <cmath>
#include <thread>

using namespace QtCharts;

namespace {

constexpr qint64 kSampleMs = 10 * 1000;
constexpr qint64 kWindowMs = 1200 * 1000;

template <typename Camera>
class ChartFixture : public CoolingPaneFixture<Camera>
{
protected:
    explicit ChartFixture(const char* cameras) : CoolingPaneFixture<Camera>(cameras) {}

    void SetUp() override
    {
        CoolingPaneFixture<Camera>::SetUp();
        pane.reset(static_cast<TemperatureMonitoringUI*>(PanelDeck::GetTemperatureMonitoringUI(nullptr)));
        pane->SetClock([this] {
            const QDateTime now = next;
            next = next.addMSecs(kSampleMs);
            return now;
        });
        QChartView* view = pane->findChild<QChartView*>();
        ASSERT_TRUE(view);
        series = qobject_cast<QLineSeries*>(view->chart()->series().value(0));
        timeAxis = qobject_cast<QDateTimeAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
        valueAxis = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).value(0));
        ASSERT_TRUE(series && timeAxis && valueAxis);
    }
    void TearDown() override
    {
        pane.reset();
        CoolingPaneFixture<Camera>::TearDown();
    }

    // Ten readings: one sample.
    void Sample(double value)
    {
        for (int i = 0; i < 10; ++i)
            pane->slotUpdateCurrentTemperature(value);
    }
    qint64 Ms(int sample) const { return start.toMSecsSinceEpoch() + sample * kSampleMs; }

    // Presses Export and answers the save dialog with `path` (empty: cancel).
    // False when no save dialog opened.
    bool Export(const QString& path)
    {
        DialogAnswerer answerer;
        bool fileDialog = false;
        answerer.answer = [&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            fileDialog = files;
            if (!files || path.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed as a user would; the dialog's own accept checks the name.
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(name);
            proposed = files->selectedFiles().value(0);
            filters = files->nameFilters();
            name->setText(path);
            static_cast<QDialog*>(files)->accept();
        };
        Child<QPushButton>(pane.get(), "pushButtonExport")->click();
        return fileDialog;
    }
    QStringList Lines(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QString proposed;    // the file the last save dialog proposed
    QStringList filters; // and its filters
    const QDateTime start{QDate(2026, 3, 1), QTime(10, 0, 0)};
    QDateTime next = start;
    QTemporaryDir dir;
    std::unique_ptr<TemperatureMonitoringUI> pane;
    QLineSeries* series = nullptr;
    QDateTimeAxis* timeAxis = nullptr;
    QValueAxis* valueAxis = nullptr;
};

class MonitoringPaneTest : public ChartFixture<Orvek880DeviceCore>
{
protected:
    MonitoringPaneTest() : ChartFixture("orvek880:256x256") {}
};

TEST_F(MonitoringPaneTest, IsAnUntitledPaneOfItsType)
{
    EXPECT_EQ(DockShell::PANE_TEMPERATURE_MONITORING, pane->GetPanelDeckType());
    EXPECT_EQ("Temperature", pane->GetPanelDeckTitle());
    EXPECT_TRUE(pane->IsSupport());
    EXPECT_EQ(nullptr, pane->GetFrame()) << "no framed title bar";
    EXPECT_EQ(-20.0, valueAxis->min());
    EXPECT_EQ(20.0, valueAxis->max());
    EXPECT_EQ(kWindowMs, timeAxis->min().msecsTo(timeAxis->max()));
}

// Eleven times along a wide axis; on a narrow bottom panel only as many as
// fit side by side uncut.
TEST_F(MonitoringPaneTest, TheTimeAxisShowsAsManyTimesAsFitUncut)
{
    pane->show();
    for (const int width : {1200, 560}) {
        pane->resize(width, 220);
        QApplication::processEvents();
        QChart* chart = pane->findChild<QChartView*>()->chart();
        const int label = QFontMetrics(timeAxis->labelsFont()).horizontalAdvance("00:00:00");
        const double room = chart->plotArea().width() / std::max(1, timeAxis->tickCount() - 1);
        EXPECT_GE(room, label) << width << " px: " << timeAxis->tickCount() << " times";
        if (width == 1200)
            EXPECT_EQ(11, timeAxis->tickCount());
        EXPECT_GE(timeAxis->tickCount(), 2);
    }
}

// The slanted temperatures up the value axis are never cut short ("110....")
// however wide they are: on a low bottom panel fewer of them, on a tall one
// the full five.
TEST_F(MonitoringPaneTest, TheValueAxisShowsItsTemperaturesUncut)
{
    pane->show();
    QChartView* view = pane->findChild<QChartView*>();
    const struct {
        int height;
        double from;
    } cases[] = {{200, 100.0}, {200, -120.0}, {200, -5.0}, {480, 100.0}};
    for (const auto& c : cases) {
        pane->slotSwitchCamera();
        for (int i = 0; i < 12; ++i)
            Sample(c.from + i * 1.7);
        pane->resize(900, c.height);
        QApplication::processEvents();
        QStringList labels;
        for (QGraphicsItem* item : view->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                labels << text->toPlainText();
        int temperatures = 0;
        for (const QString& label : labels) {
            EXPECT_FALSE(label.contains("...") || label.contains(QChar(0x2026))) << label.toStdString();
            bool number = false;
            label.toDouble(&number);
            temperatures += number;
        }
        EXPECT_GE(temperatures, 2) << c.height << " px from " << c.from;
        if (c.height == 480)
            EXPECT_EQ(5, valueAxis->tickCount());
    }
}

TEST_F(MonitoringPaneTest, EveryTenthReadingAddsAPoint)
{
    for (int reading = 1; reading <= 30; ++reading) {
        pane->slotUpdateCurrentTemperature(reading);
        EXPECT_EQ(reading / 10, series->count()) << reading;
    }
    EXPECT_EQ(10.0, series->at(0).y());
    EXPECT_EQ(30.0, series->at(2).y());

    // Readings without a camera are not counted: the interrupted count goes on.
    for (int i = 0; i < 4; ++i)
        pane->slotUpdateCurrentTemperature(1.0);
    Probe<Orvek880DeviceCore>::MakeCurrent(nullptr);
    EXPECT_TRUE(pane->IsSupport());
    for (int i = 0; i < 20; ++i)
        pane->slotUpdateCurrentTemperature(1.0);
    Probe<Orvek880DeviceCore>::MakeCurrent(camera.get());
    for (int i = 0; i < 5; ++i)
        pane->slotUpdateCurrentTemperature(1.0);
    EXPECT_EQ(3, series->count());
    pane->slotUpdateCurrentTemperature(1.0);
    EXPECT_EQ(4, series->count());
}

TEST_F(MonitoringPaneTest, ValueAxisSpansAtLeastTwentyDegreesAroundTheSamples)
{
    const struct {
        std::vector<double> samples;
        double min, max;
    } cases[] = {
        {{0.0, 0.0, 0.0}, -10.0, 10.0},
        {{24.0, 26.0, 25.0, 24.5}, 15.0, 35.0},
        // Past 20 degrees (and just below) a twentieth of the span stays
        // clear above and below the readings.
        {{-30.0, 10.0, 0.0}, -32.0, 12.0},
        {{0.0, 19.0, 10.0}, -0.95, 19.95},
    };
    for (const auto& c : cases) {
        pane->slotSwitchCamera();
        for (double value : c.samples)
            Sample(value);
        // The widening is worked out in single precision.
        EXPECT_NEAR(c.min, valueAxis->min(), 1e-6) << c.samples.size();
        EXPECT_NEAR(c.max, valueAxis->max(), 1e-6) << c.samples.size();
    }
    // Past ten points the same holds, now over every point shown.
    pane->slotSwitchCamera();
    for (int i = 0; i < 12; ++i)
        Sample(0.0);
    EXPECT_DOUBLE_EQ(-10.0, valueAxis->min());
    EXPECT_DOUBLE_EQ(10.0, valueAxis->max());
}

TEST_F(MonitoringPaneTest, FullWindowDropsItsFirstFiveMinutes)
{
    for (int i = 0; i < 122; ++i) {
        Sample(20.0 + i % 3);
        EXPECT_EQ(kWindowMs, timeAxis->min().msecsTo(timeAxis->max())) << i;
        if (i >= 10) {
            EXPECT_EQ(qint64(series->at(0).x()), timeAxis->min().toMSecsSinceEpoch()) << i;
        }
    }
    ASSERT_EQ(92, series->count());
    EXPECT_EQ(Ms(30), qint64(series->at(0).x())) << "the former 31st sample leads";
    EXPECT_EQ(Ms(30), timeAxis->min().toMSecsSinceEpoch());
    EXPECT_EQ(Ms(121), qint64(series->at(91).x()));
    for (int i = 122; i < 400; ++i) {
        Sample(20.0);
        ASSERT_GE(series->count(), 92);
        ASSERT_LE(series->count(), 121);
    }
}

TEST_F(MonitoringPaneTest, NarrowerRangeNeverShrinksTheAxisUntilABoundIsReached)
{
    for (int i = 0; i < 11; ++i)
        Sample(20.0);
    EXPECT_DOUBLE_EQ(10.0, valueAxis->min());
    EXPECT_DOUBLE_EQ(30.0, valueAxis->max());
    Sample(60.0);
    Sample(-20.0);
    EXPECT_DOUBLE_EQ(-24.0, valueAxis->min());
    EXPECT_DOUBLE_EQ(64.0, valueAxis->max());
    // Both excursions scroll off with the first 30 points; the computed
    // 10..30 lies strictly inside, so the axis keeps its width.
    for (int i = 13; i < 150; ++i)
        Sample(20.0);
    for (const QPointF& point : series->points())
        ASSERT_EQ(20.0, point.y());
    EXPECT_DOUBLE_EQ(-24.0, valueAxis->min());
    EXPECT_DOUBLE_EQ(64.0, valueAxis->max());
    // A computed bound reaches the axis's own: the computed range as a whole.
    Sample(70.0);
    EXPECT_DOUBLE_EQ(17.5, valueAxis->min());
    EXPECT_DOUBLE_EQ(72.5, valueAxis->max());
}

// A camera cooled from the room to -10 degrees (or warmed back up) keeps its
// first readings on the chart for 20 minutes, and they stretch the value axis
// well past 20 degrees; the steady temperature is then the lowest (highest)
// reading of all. It used to lie on the plot's edge, under the time axis'
// line, so that no line was seen while the panel read -9.7 to -10.00.
TEST_F(MonitoringPaneTest, ASteadyTemperatureAfterAWarmStartIsDrawnInsideThePlot)
{
    pane->resize(900, 250); // the bottom dock
    pane->show();
    QChart* chart = pane->findChild<QChartView*>()->chart();
    const struct {
        const char* name;
        double from, to;
    } cases[] = {{"cooled from 25 to -10", 25.0, -10.0}, {"warmed from -10 to 25", -10.0, 25.0}};
    for (const auto& c : cases) {
        pane->slotSwitchCamera();
        // About a minute to settle, then the readings of a steady sensor.
        for (int i = 0; i < 6; ++i)
            Sample(c.to + (c.from - c.to) * std::exp(-i));
        for (int i = 6; i < 121; ++i)
            Sample(c.to + (i % 3) * (c.to < 0 ? 0.15 : -0.15));
        ASSERT_EQ(121, series->count()) << "the warm readings are still shown";
        QApplication::processEvents();
        const QRectF plot = chart->plotArea();
        ASSERT_GT(plot.height(), 50.0);
        // Clear of the edges by more than the line's own width.
        const double clear = series->pen().widthF() + 1.0;
        for (int i = 6; i < series->count(); ++i) {
            const QPointF at = chart->mapToPosition(series->at(i), series);
            ASSERT_GT(plot.bottom() - at.y(), clear) << c.name << ", sample " << i << " at " << series->at(i).y();
            ASSERT_GT(at.y() - plot.top(), clear) << c.name << ", sample " << i << " at " << series->at(i).y();
        }
        // And still all of the readings in sight.
        EXPECT_LE(valueAxis->min(), std::min(c.from, c.to) - 1.0) << c.name;
        EXPECT_GE(valueAxis->max(), std::max(c.from, c.to) + 1.0) << c.name;
    }
}

TEST_F(MonitoringPaneTest, ExportIsReadByPythonCsv)
{
    Sample(21.4567);
    Sample(-9.999);
    Sample(0.0);
    const QString path = dir.filePath("temperature.csv");
    ASSERT_TRUE(Export(path));
    EXPECT_EQ(QDir::current().absoluteFilePath("temperature.csv"), proposed);
    EXPECT_EQ(QStringList{"csv File(*.csv)"}, filters);
    const QStringList lines = Lines(path);
    ASSERT_EQ(4, lines.size());
    for (const QString& line : lines)
        EXPECT_TRUE(line.endsWith(',')) << line.toStdString();

    // Python's csv module: three fields per row, the last one empty.
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import csv,sys\n"
                  "for row in csv.reader(open(sys.argv[1], newline='', encoding='utf-8')):\n"
                  "    print('|'.join(row) + '#%d' % len(row))\n",
                  path});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(0, python.exitCode()) << python.readAllStandardError().toStdString();
    const QStringList rows = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const QString format = "yyyy-MM-dd hh:mm:ss";
    const QStringList expected{
        "Time|Temperature|#3",
        QDateTime::fromMSecsSinceEpoch(Ms(0)).toString(format) + "|21.46|#3",
        QDateTime::fromMSecsSinceEpoch(Ms(1)).toString(format) + "|-10.00|#3",
        QDateTime::fromMSecsSinceEpoch(Ms(2)).toString(format) + "|0.00|#3",
    };
    EXPECT_EQ(expected, rows);
    EXPECT_EQ("2026-03-01 10:00:10", QDateTime::fromMSecsSinceEpoch(Ms(1)).toString(format));
}

TEST_F(MonitoringPaneTest, ExportKeepsTheLatest4321Samples)
{
    for (int i = 0; i < 4400; ++i)
        Sample(i % 50 - 20.0);
    const QString path = dir.filePath("long.csv");
    ASSERT_TRUE(Export(path));
    const QStringList lines = Lines(path);
    ASSERT_EQ(1 + 4321, lines.size());
    const QString format = "yyyy-MM-dd hh:mm:ss";
    EXPECT_TRUE(lines[1].startsWith(QDateTime::fromMSecsSinceEpoch(Ms(4400 - 4321)).toString(format)));
    EXPECT_TRUE(lines.last().startsWith(QDateTime::fromMSecsSinceEpoch(Ms(4399)).toString(format)));
    EXPECT_TRUE(lines.last().endsWith(",29.00,")) << lines.last().toStdString();
    EXPECT_LE(series->count(), 121);
}

TEST_F(MonitoringPaneTest, CameraSwitchEmptiesChartAndExport)
{
    for (int i = 0; i < 15; ++i)
        Sample(5.0);
    emit Coordinator::GetInstance()->signalSwitchCamera();
    EXPECT_EQ(0, series->count());
    const QString path = dir.filePath("switched.csv");
    ASSERT_TRUE(Export(path));
    EXPECT_EQ(QStringList{"Time,Temperature,"}, Lines(path));
    Sample(6.0);
    EXPECT_EQ(1, series->count());
}

TEST_F(MonitoringPaneTest, EveryPressAsksAndACancelLosesNothing)
{
    // No samples yet: the dialog opens all the same and the header is written.
    const QString empty = dir.filePath("empty.csv");
    ASSERT_TRUE(Export(empty));
    EXPECT_EQ(QStringList{"Time,Temperature,"}, Lines(empty));

    Sample(1.0);
    EXPECT_TRUE(Export(QString())); // cancelled: nothing written, the samples stay
    EXPECT_EQ(QStringList{"empty.csv"}, QDir(dir.path()).entryList(QDir::Files));
    const QString again = dir.filePath("again.csv");
    ASSERT_TRUE(Export(again));
    EXPECT_EQ(2, Lines(again).size());
}

// The coordinator's status poll runs on its own thread; its readings reach
// both panes queued, on the GUI thread.
TEST_F(MonitoringPaneTest, StatusPollFeedsBothPanes)
{
    std::unique_ptr<QWidget> cooling(PanelDeck::GetTemperatureUI(nullptr));
    static_cast<TemperatureUI*>(cooling.get())->UpdatePanelDeck();
    std::thread poll([] {
        for (int i = 0; i < 10; ++i)
            CameraManager::GetInstance()->PollOnce();
    });
    poll.join();
    ASSERT_SOON(series->count() == 1, 5000);
    const QString shown = QString::number(temperature->GetCurrentTemperature(), 'f', 2);
    EXPECT_EQ(shown, Child<QLabel>(cooling.get(), "labelValueTemp")->text());
    EXPECT_EQ(double(float(temperature->GetCurrentTemperature())), series->at(0).y()) << "the tenth reading";
}

TEST_F(MonitoringPaneTest, Screenshot)
{
    // A camera cooled from the room to -10 degrees, then held there.
    for (int i = 0; i < 100; ++i)
        Sample(-10.0 + 35.0 * std::exp(-i / 2.0) + (i % 3) * 0.15);
    pane->resize(900, 250); // the bottom dock
    if (!WriteScreenshot(pane.get(), "TemperatureMonitoringUI"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

// ---- a camera without cooling -------------------------------------------------------------------

class UncooledMonitoringTest : public ChartFixture<USBDeviceCore>
{
protected:
    UncooledMonitoringTest() : ChartFixture("vantor8:160x120") {}
};

TEST_F(UncooledMonitoringTest, ReadingsAddNoPointAndThePaneIsNotSupported)
{
    EXPECT_FALSE(pane->IsSupport());
    for (int i = 0; i < 30; ++i)
        pane->slotUpdateCurrentTemperature(25.0);
    EXPECT_EQ(0, series->count());
}

} // namespace
