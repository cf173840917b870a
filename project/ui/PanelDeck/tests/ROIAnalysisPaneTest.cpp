// The ROI analysis pane and its chart: the statistics labels of a record,
// the chart's copy and scale, and, through the real coordinator, intensity
// calculator and ROI rectangles on the simulated camera, adding, choosing
// and deleting rectangles, the analysis type, the channel buttons and the
// live statistics; on a still colour image the red channel's statistics are
// checked against numpy.
#include "AnalysisPaneFixture.h"
#include "PaneFixture.h"

#include "BoxShapes.h"
#include "Coordinator.h"
#include "DockShell.h"
#include "IntensityManager.h"
#include "LiveView.h"
#include "NotifyIds.h"
#include "PanelDeck.h"
#include "PictureStore.h"
#include "RectangleItem.h"
#include "SettingsHub.h"
#include "SheetWriter.h"
#include "SignalHub.h"
#include "Soon.h"
#include "USBDeviceCore.h"
#include "analysis/LevelsChartEx.h"
#include "analysis/ROIAnalysisUI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

// Drives the chart alone, without a pane or camera. SetData takes the bins, their number and the
// lowest and highest grey value. The checks build on each other, because a call that is refused
// has to leave the bins of the call before it in place.
TEST(LevelsChartEx, CopiesTheRecordedRangeAndDrawsEqualBinsFlat)
{
    LevelsChartEx chart;
    chart.resize(210, 200);
    const double bins[] = {4, 1, 9, 1};
    chart.SetData(bins, 4, 10, 13);
    EXPECT_EQ((QVector<double>{4, 1, 9, 1}), chart.GetBins());
    // The range 10 to 13 asks for four bins but the record holds two, so reading by the range
    // alone would run past the two values it was told about.
    chart.SetData(bins, 2, 10, 13);
    EXPECT_EQ((QVector<double>{4, 1}), chart.GetBins()) << "never more than the record holds";
    chart.SetData(nullptr, 4, 0, 3);
    EXPECT_EQ((QVector<double>{4, 1}), chart.GetBins()) << "no histogram changes nothing";
    // A 32-bit still's whole int range, in as many wider bins as the record holds.
    chart.SetData(bins, 4, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The number of grey values here is 2^32, which an int cannot hold, so the bin count must not
    // come from a plain int subtraction of the limits.
    EXPECT_EQ((QVector<double>{4, 1, 9, 1}), chart.GetBins());

    chart.SetData(bins, 4, 10, 13);
    RecordingDevice device(chart.size());
    chart.render(&device);
    // Frame (5, 3, 200, 190): bars between base 192 and top 4 (h = 188).
    const QVector<QLineF> bars = chart.GetBars();
    ASSERT_EQ(4, bars.size());
    // Heights are scaled between the smallest and largest bin, not from zero. With bins 4, 1, 9, 1
    // the span is 8, so 4 stands (4 - 1) * 188 / 8 = 70.5 high and its top is at 121.5. The 9
    // reaches the top at 4, and both 1s stay on the base at 192.
    const double expectedTops[] = {192 - 3 * 188 / 8.0, 192, 4, 192};
    for (int i = 0; i < 4; ++i) {
        // Each bar sits at the right edge of its quarter of the 198 wide inner area: x is 55.5,
        // 105, 154.5 and 204, so the last one lies on the frame's last column.
        EXPECT_DOUBLE_EQ(6 + (i + 1) * 198 / 4.0, bars[i].x1()) << i;
        EXPECT_DOUBLE_EQ(192, bars[i].y2()) << i;
        EXPECT_DOUBLE_EQ(expectedTops[i], bars[i].y1()) << i;
    }
    // Four lines are expected although two bars have no height: a bin at the minimum is still
    // drawn.
    EXPECT_EQ(4, device.Engine().CountLines(QColor(40, 128, 140)));

    const double equal[] = {5, 5, 5};
    chart.SetData(equal, 3, 0, 2);
    chart.render(&device);
    for (const QLineF& bar : chart.GetBars())
        EXPECT_DOUBLE_EQ(0.0, bar.length()) << "equal bins: no height, no division by zero";
    chart.Clear();
    EXPECT_TRUE(chart.GetBins().isEmpty());
}

// Gives each test a pane that has been refreshed once, plus short ways to its widgets and to the
// camera view's rectangles. The tests compare three places that must agree: the combo box, the
// rectangles on the view and the analysis type.
class ROIAnalysisPaneTest : public AnalysisPaneTest<ROIAnalysisUI>
{
protected:
    ROIAnalysisPaneTest() : AnalysisPaneTest(&PanelDeck::GetROIAnalysisUI) {}

    void SetUp() override
    {
        // The base set-up has to come first, since the following lines already use the pane.
        AnalysisPaneTest::SetUp();
        pane->resize(380, 520);
        // Without this first refresh the combo box and buttons would not yet be in the state the
        // tests start from.
        pane->UpdatePanelDeck();
    }

    QComboBox* Combo() const { return Find<QComboBox>("comboBoxRoi"); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QWidget* Detail() const { return Find<QWidget>("widgetDetail"); }
    QString Label(const char* name) const { return Find<QLabel>(name)->text(); }
    static SheetWriter* Camera() { return Coordinator::GetInstance()->GetCameraSheetWriter(); }
    // These are the camera view's rectangles only. A still image keeps its own set, which the
    // colour test takes from its PictureStore.
    static BoxShapes* Rectangles() { return Camera()->GetROIItems(); }
    static int VisibleRectangles()
    {
        int n = 0;
        // Empty entries in the list are skipped, and each visible rectangle adds one.
        for (RectangleItem* item : Rectangles()->GetItems())
            n += item && item->isVisible();
        return n;
    }
    QStringList ComboTexts() const
    {
        QStringList texts;
        for (int i = 0; i < Combo()->count(); ++i)
            texts << Combo()->itemText(i);
        return texts;
    }
};

TEST_F(ROIAnalysisPaneTest, LabelsOfARecord)
{
    EXPECT_EQ(DockShell::PANE_ROI_ANALYSIS, pane->GetPanelDeckType());
    EXPECT_EQ("ROI Analysis", pane->GetPanelDeckTitle());
    // The texts follow from inclusive pixel edges: left 10 and width 30 give "10 to 39", and 30 *
    // 40 gives 1200 pixels. Mean, deviation and noise are shown with 2, 3 and 5 decimals. In the
    // single-pixel row the deviation is 0 and the noise shows "-", although the record carries
    // 2.0.
    const struct {
        QRect rect;
        int minimum, maximum;
        double mean, noise, deviation;
        const char *x, *y, *count, *mean_, *deviation_, *noise_;
    } cases[] = {
        {QRect(10, 20, 30, 40), 3, 250, 12.345, 3.0862, 4.0, "10 to 39", "20 to 59", "1200", "12.35", "4.000",
         "3.08620"},
        {QRect(0, 0, 1, 1), 7, 7, 7.0, 2.0, 0.0, "0 to 0", "0 to 0", "1", "7.00", "0.000", "-"},
        {QRect(5, 6, 256, 192), 0, 65535, 1000.0 / 3, 0.123456789, 2700.5, "5 to 260", "6 to 197", "49152",
         "333.33", "2700.500", "0.12346"},
    };
    for (const auto& c : cases) {
        ROI_ANALYSIS_INFO record;
        record.rect = c.rect;
        record.minimum = c.minimum;
        record.maximum = c.maximum;
        record.mean = c.mean;
        record.noise = c.noise;
        record.standardDeviation = c.deviation;
        pane->slotUpdateRoiIntensityInfomation(record);
        EXPECT_EQ(c.x, Label("labelValueX"));
        EXPECT_EQ(c.y, Label("labelValueY"));
        EXPECT_EQ(c.count, Label("labelValueCounts"));
        EXPECT_EQ(c.mean_, Label("labelValueMean"));
        EXPECT_EQ(c.deviation_, Label("labelValueStandard"));
        EXPECT_EQ(c.noise_, Label("labelValueNoise"));
        EXPECT_EQ(QString::number(c.minimum), Label("labelValueMin"));
        EXPECT_EQ(QString::number(c.maximum), Label("labelMaxGray"));
    }
    // The range 10 to 12 has three grey values, matching the three bins, so the chart takes them
    // over one to one.
    ROI_ANALYSIS_INFO record;
    record.minimum = 10;
    record.maximum = 12;
    record.binCount = 3;
    record.histogram = {1, 2, 3};
    pane->slotUpdateRoiIntensityInfomation(record);
    EXPECT_EQ((QVector<double>{1, 2, 3}), pane->Chart()->GetBins());
    // Only the histogram is emptied. The bin count stays 3, so the slot has to look at the data
    // itself and not at the count.
    record.histogram.clear();
    pane->slotUpdateRoiIntensityInfomation(record);
    EXPECT_EQ((QVector<double>{1, 2, 3}), pane->Chart()->GetBins()) << "a record without histogram keeps the chart";
    // Unlike a record without a histogram, this slot empties both the chart and the labels.
    pane->slotUpdateROIUI();
    EXPECT_TRUE(pane->Chart()->GetBins().isEmpty());
    EXPECT_EQ("", Label("labelValueMean"));
    record.histogram = {3, 2, 1};
    pane->slotUpdateRoiIntensityInfomation(record);
    EXPECT_EQ((QVector<double>{3, 2, 1}), pane->Chart()->GetBins()) << "drawn again after a clear";
}

// One long sequence in which each step starts from the rectangles and selection the step before
// left behind, so steps cannot be moved or removed on their own.
TEST_F(ROIAnalysisPaneTest, RectanglesSelectionAndAnalysisTypeThroughTheCoordinator)
{
    IntensityManager* intensity = IntensityManager::GetInstance();
    // "None" holds combo index 0, so the rectangle with index n is at combo index n + 1. The
    // second rectangle, for example, is combo index 2 and selected index 1.
    EXPECT_EQ(QStringList{"None"}, ComboTexts());
    EXPECT_FALSE(Button("pushButtonDelete")->isEnabled());
    EXPECT_FALSE(Detail()->isVisible());
    // A grey camera: one "Gray" button; the export flag in the camera view.
    EXPECT_EQ("Gray", Button("pushButtonRGB")->text());
    for (const char* name : {"pushButtonR", "pushButtonG", "pushButtonB"})
        EXPECT_FALSE(Button(name)->isVisible()) << name;
    EXPECT_TRUE(Find<QCheckBox>("checkBoxExport")->isVisible());

    Button("pushButtonAdd")->click();
    EXPECT_EQ(1, SheetWriter::GetAnalysisType());
    EXPECT_EQ((QStringList{"None", "ROI 1"}), ComboTexts());
    EXPECT_EQ(1, Combo()->currentIndex());
    EXPECT_TRUE(Detail()->isVisible());
    EXPECT_TRUE(intensity->GetROIAnalysisFlag()) << "the live statistics follow the selected rectangle";
    Button("pushButtonAdd")->click();
    EXPECT_EQ(2, Combo()->currentIndex());
    EXPECT_EQ(1, Camera()->GetSelectedIndex());

    // A rectangle moved or picked on the view (notification 73) is selected.
    int first = 0;
    // The notification carries a pointer to the zero-based rectangle index. The result is checked
    // without running the event loop, so it has to be handled before the call returns.
    GlobalNotifyObserver(NotifyId::RoiRectangleChanged, &first);
    EXPECT_EQ(1, Combo()->currentIndex());
    EXPECT_EQ(0, Rectangles()->GetSelectedIndex());

    // "None" selects nothing and ends the analysis.
    Combo()->setCurrentIndex(0);
    EXPECT_EQ(0, SheetWriter::GetAnalysisType());
    EXPECT_EQ(-1, Rectangles()->GetSelectedIndex());
    EXPECT_FALSE(Detail()->isVisible());
    EXPECT_EQ(0, VisibleRectangles());
    EXPECT_FALSE(intensity->GetROIAnalysisFlag());
    // Choosing "None" only hid the rectangles: picking one brings both back and switches the
    // analysis on again.
    Combo()->setCurrentIndex(2);
    EXPECT_EQ(1, SheetWriter::GetAnalysisType());
    EXPECT_EQ(1, Rectangles()->GetSelectedIndex());
    EXPECT_EQ(2, VisibleRectangles());

    // Deleting another than the first keeps the analysis on.
    Button("pushButtonDelete")->click();
    EXPECT_EQ(1, SheetWriter::GetAnalysisType());
    EXPECT_EQ((QStringList{"None", "ROI 1"}), ComboTexts());
    // Deleting the first ends it and hides the rest.
    Button("pushButtonAdd")->click();
    // Combo index 1 is the first rectangle, whose deletion is the special case.
    Combo()->setCurrentIndex(1);
    Button("pushButtonDelete")->click();
    EXPECT_EQ(0, SheetWriter::GetAnalysisType());
    // The other rectangle still exists. It is only hidden, and the next step selects it again.
    EXPECT_EQ(1, Rectangles()->itemsCount());
    EXPECT_EQ(0, VisibleRectangles());
    EXPECT_EQ(0, Combo()->currentIndex());
    EXPECT_FALSE(Detail()->isVisible());
    EXPECT_FALSE(intensity->GetROIAnalysisFlag());

    // Another analysis (notification 80 with a type other than 1) resets the pane.
    Combo()->setCurrentIndex(1);
    ASSERT_TRUE(Detail()->isVisible());
    // The spy is created after the selection so that it counts only the signal caused by the
    // reset.
    QSignalSpy off(pane.get(), &ROIAnalysisUI::sigalUpdateIntensityHistogram);
    SheetWriter::SetAnalysisType(3);
    QApplication::processEvents(); // the change is posted from the event loop
    EXPECT_EQ(1, off.count());
    EXPECT_FALSE(Detail()->isVisible());
    EXPECT_EQ(0, Combo()->currentIndex());
    EXPECT_EQ(0, VisibleRectangles());
    EXPECT_FALSE(intensity->GetROIAnalysisFlag());

    // A click toggles the box, so the flag ends up set only because the box starts unchecked.
    Find<QCheckBox>("checkBoxExport")->click();
    EXPECT_TRUE(SettingsHub::GetInstance()->GetExportDuringAcquireFlag());
    // The image view: no acquisition, no export flag.
    Coordinator::GetInstance()->slotSetGraphicsScene(views->image.scene());
    pane->UpdatePanelDeck();
    EXPECT_FALSE(Find<QCheckBox>("checkBoxExport")->isVisible());
}

TEST_F(ROIAnalysisPaneTest, LiveStatisticsOfTheSelectedRectangle)
{
    // The first frame resets the live ROI analysis: add the rectangle after it.
    bool shown = false;
    // With the pane as context object, the lambda runs in the pane's thread even if the signal
    // comes from another one, so the flag is written in the thread that waits for it.
    QObject::connect(LiveView::GetInstance(), &LiveView::signalPreviewImage, pane.get(), [&shown] { shown = true; });
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    ASSERT_SOON(shown, 5000);
    Button("pushButtonAdd")->click();
    const QRect rect = Rectangles()->GetSelectedRectf().toRect();
    ASSERT_FALSE(rect.isEmpty());
    // A filled chart is the sign that a record has arrived. The labels below are read only after
    // that.
    EXPECT_SOON(!pane->Chart()->GetBins().isEmpty(), 5000);
    EXPECT_EQ(QString::number(rect.width() * rect.height()), Label("labelValueCounts"));
    EXPECT_EQ(QString("%1 to %2").arg(rect.left()).arg(rect.right()), Label("labelValueX"));
    const int minimum = Label("labelValueMin").toInt();
    const int maximum = Label("labelValueMax").toInt();
    EXPECT_LE(minimum, maximum);
    // There is one bin for each grey value between the limits, both included: 100 to 103 would
    // give four bins.
    EXPECT_EQ(maximum - minimum + 1, pane->Chart()->GetBins().size());
    double total = 0;
    for (double bin : pane->Chart()->GetBins())
        total += bin;
    EXPECT_DOUBLE_EQ(rect.width() * rect.height(), total) << "every pixel counted once";
    WriteScreenshot(pane.get(), "roi_analysis_live");
    LiveView::GetInstance()->StopPreview();
}

TEST_F(ROIAnalysisPaneTest, ColourImageChannelsAgreeWithNumpy)
{
    QTemporaryDir dir;
    const QString image = dir.filePath("colour.png");
    // The three channels follow different patterns, so statistics taken from the wrong channel
    // would not match.
    PictureStore* store = OpenNumpyImage(image, "np.dstack([(x + y) % 256, (x * 2) % 256, (y * 3 + x) % 256])");
    ASSERT_TRUE(store);
    pane->UpdatePanelDeck();
    EXPECT_EQ("RGB", Button("pushButtonRGB")->text());
    EXPECT_FALSE(Find<QCheckBox>("checkBoxExport")->isVisible());
    Button("pushButtonAdd")->click();
    const QRect rect = store->GetROIItems()->GetSelectedRectf().toRect();
    ASSERT_FALSE(rect.isEmpty());
    // The pane's channel numbers start at 1, while numpy's last axis starts at 0.
    const struct {
        const char* button;
        int channel;
        const char* numpy;
    } channels[] = {{"pushButtonR", 1, "img[..., 0]"}, {"pushButtonG", 2, "img[..., 1]"},
                    {"pushButtonB", 3, "img[..., 2]"}};
    for (const auto& c : channels) {
        ASSERT_TRUE(Button(c.button)->isVisible()) << c.button;
        Button(c.button)->click();
        EXPECT_EQ(c.channel, store->selectedChannel);
        EXPECT_TRUE(Button(c.button)->isChecked());
        // QString::arg replaces only %1 and leaves Python's own %d and %.2f alone. The slice end t
        // + h is exclusive, which matches a QRect whose last row is top + height - 1. v.std()
        // divides by the number of pixels, not by one less, so the pane must do the same.
        const QString expected = RunPython(QString(R"PY(
import sys, numpy as np, imageio
img = np.asarray(imageio.imread(sys.argv[1])).astype(np.int64)
l, t, w, h = map(int, sys.argv[2:6])
v = %1[t:t + h, l:l + w]
print('%d %d %.2f %.3f' % (v.min(), v.max(), v.mean(), v.std()))
)PY")
                                                   .arg(c.numpy),
                                               {image, QString::number(rect.left()), QString::number(rect.top()),
                                                QString::number(rect.width()), QString::number(rect.height())});
        EXPECT_EQ(expected, QStringList({Label("labelValueMin"), Label("labelValueMax"), Label("labelValueMean"),
                                         Label("labelValueStandard")})
                                .join(' '))
            << c.button;
    }

    // Export: one row of statistics per rectangle, read back by python.
    Button("pushButtonAdd")->click();
    const QString table = dir.filePath("rois.csv");
    // The answer has to be prepared before the click, because the click is what opens the dialog.
    AnswerNextFileDialog(table);
    Button("pushButtonExport")->click();
    const QString rows = RunPython(R"PY(
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
print(len(rows), rows[0][0], rows[1][0], rows[2][0], len(rows[1]))
)PY",
                                   {table});
    // Three rows are the header and two rectangles. The cells are the first of each row, and 10 is
    // the number of columns in the first rectangle's row.
    EXPECT_EQ("3 No. ROI 1 ROI 2 10", rows);
}
