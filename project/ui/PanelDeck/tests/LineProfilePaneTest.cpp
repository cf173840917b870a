// The line profile pane and its plot: axis ticks, what the plot draws, the
// plot mode and graphic type in the report library, live and still-image
// profiles, and the CSV export read back by python's csv module. The still
// image's profile is checked against numpy on the same file.
#include "AnalysisPaneFixture.h"
#include "PaneFixture.h"

#include "Coordinator.h"
#include "DockShell.h"
#include "HistogramCalculateManager.h"
#include "LiveView.h"
#include "NotifyIds.h"
#include "PanelDeck.h"
#include "PictureStore.h"
#include "SheetWriter.h"
#include "Soon.h"
#include "USBDeviceCore.h"
#include "analysis/HistogramDrawUI.h"
#include "analysis/LineProfileUI.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QImage>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

const QColor kCurve(40, 128, 140, 255);

// Catches the desktop's "open this file" requests.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

TEST(HistogramDrawTicks, MajorAndMinorTicksByTable)
{
    const struct {
        int raw;
        int step;
    } steps[] = {{341, 300}, {80, 80}, {7, 7}, {1, 1}, {0, 1}, {1999, 1000}, {65535, 60000}};
    for (const auto& c : steps)
        EXPECT_EQ(c.step, LineProfileDrawUI::MajorStep(c.raw)) << c.raw;

    const struct {
        int lo, hi;
        QVector<int> majors;
    } majors[] = {
        {0, 1023, {300, 600, 900}},
        {10, 40, {20, 30}},   // step 10 from the first multiple above lo
        {-50, 50, {0, 30}},   // step 30; the remainder truncates toward zero
        {5, 5, {}},           // one value: no tick
        {0, 3, {1, 2}},
        // A profile of a 32-bit still over the whole int range.
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), {-1000000000, 0, 1000000000, 2000000000}},
    };
    for (const auto& c : majors)
        EXPECT_EQ(c.majors, LineProfileDrawUI::CalcMajorTicks(c.lo, c.hi, 3)) << c.lo << ".." << c.hi;

    const struct {
        QVector<double> majors;
        double low, high;
        QVector<double> minors;
    } minors[] = {
        {{100, 200}, 0, 300, {80, 60, 40, 20, 120, 140, 160, 180, 220, 240, 260, 280}},
        {{100, 200}, 50, 250, {80, 60, 120, 140, 160, 180, 220, 240}},
        {{50}, 0, 300, {40, 30, 20, 10}}, // one major: a fifth of it, nothing after
        {{}, 0, 300, {}},                 // no major: no minor
    };
    for (const auto& c : minors)
        EXPECT_EQ(c.minors, LineProfileDrawUI::CalcMinorTicks(c.majors, c.low, c.high));
}

TEST(HistogramDraw, ShortProfilesKeepTheCurveAndFlatOnesLieOnTheBottom)
{
    LineProfileDrawUI plot;
    EXPECT_EQ(200, plot.height());
    EXPECT_EQ(180, plot.PlotHeight());
    const double five[] = {1, 5, 3, 9, 2};
    plot.SetData(five, 5);
    ASSERT_TRUE(plot.HasData());
    for (int n = 1; n <= 3; ++n) {
        plot.SetData(five, n);
        EXPECT_EQ(5, plot.GetCount()) << n << " samples keep the previous curve";
    }
    plot.Clear();
    EXPECT_FALSE(plot.HasData());

    // All samples equal: the curve runs along the bottom and the value axis
    // has no tick (no label left of the plot).
    const double flat[] = {7, 7, 7, 7, 7, 7};
    plot.SetData(flat, 6);
    plot.resize(400, 200);
    RecordingDevice device(plot.size());
    plot.render(&device);
    const RecordingEngine& engine = device.Engine();
    ASSERT_EQ(5, engine.CountLines(kCurve));
    for (const auto& line : engine.lines)
        if (line.colour == kCurve) {
            EXPECT_EQ(plot.PlotHeight(), int(line.line.y1()));
            EXPECT_EQ(plot.PlotHeight(), int(line.line.y2()));
        }
    for (const auto& text : engine.texts)
        EXPECT_GE(int(text.at.y()), plot.height() - 1) << "only index labels, at the bottom: " << text.text.toStdString();
}

TEST(HistogramDraw, LongProfileIsDrawnOneSegmentPerColumn)
{
    LineProfileDrawUI plot;
    QVector<double> samples(1024);
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = (i * 37) % 1000;
    plot.SetData(samples.constData(), samples.size());
    plot.resize(400, 200);
    {
        RecordingDevice first(plot.size());
        plot.render(&first); // lays out the axis for this maximum
    }
    // A plot exactly 300 pixels wide.
    plot.resize(plot.width() + 300 - plot.PlotWidth(), 200);
    RecordingDevice device(plot.size());
    plot.render(&device);
    ASSERT_EQ(300, plot.PlotWidth());
    EXPECT_EQ(299, device.Engine().CountLines(kCurve)) << "one segment from each column to the next";
    int column = plot.PlotLeft();
    for (const auto& line : device.Engine().lines) {
        if (line.colour != kCurve)
            continue;
        EXPECT_EQ(column, int(line.line.x1()));
        EXPECT_EQ(column + 1, int(line.line.x2()));
        ++column;
    }

    // Up to the plot's width the samples are joined one by one.
    plot.SetData(samples.constData(), 300);
    RecordingDevice fewer(plot.size());
    plot.render(&fewer);
    EXPECT_EQ(299, fewer.Engine().CountLines(kCurve));
}

// A profile of a 32-bit still may run from the lowest int to the highest:
// its curve and its value axis are drawn.
TEST(HistogramDraw, AProfileOverTheWholeIntRangeIsDrawnWithItsValueTicks)
{
    LineProfileDrawUI plot;
    const double extremes[] = {std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max(), 5};
    plot.SetData(extremes, 4);
    plot.resize(400, 200);
    RecordingDevice device(plot.size());
    plot.render(&device);
    EXPECT_EQ(3, device.Engine().CountLines(kCurve));
    QStringList labels;
    for (const auto& text : device.Engine().texts)
        labels << text.text;
    EXPECT_TRUE(labels.contains("2000000000")) << labels.join(" ").toStdString();
}

class LineProfilePaneTest : public AnalysisPaneTest<LineProfileUI>
{
protected:
    LineProfilePaneTest() : AnalysisPaneTest(&PanelDeck::GetLineProfileUI) {}

    QCheckBox* Plot() const { return Find<QCheckBox>("checkBoxStart"); }
    QRadioButton* Line() const { return Find<QRadioButton>("radioButtonLine"); }
    QRadioButton* Rectangle() const { return Find<QRadioButton>("radioButtonRectangle"); }
    QPushButton* Export() const { return Find<QPushButton>("pushButtonSave"); }
    QWidget* Main() const { return Find<QWidget>("widgetMainUI"); }

    void LiveProfile(const QList<double>& values)
    {
        pane->slotUpdateLineProfileData(QVariant::fromValue(values));
    }
};

TEST_F(LineProfilePaneTest, PlotModeGraphicTypeAndProfiles)
{
    EXPECT_EQ(DockShell::PANE_LINE_PROFILE, pane->GetPanelDeckType());
    EXPECT_EQ("Line Profile", pane->GetPanelDeckTitle());
    EXPECT_FALSE(Line()->isEnabled());
    EXPECT_FALSE(Rectangle()->isEnabled());
    EXPECT_FALSE(Export()->isEnabled());
    EXPECT_FALSE(Main()->isVisible());

    Plot()->click();
    EXPECT_TRUE(SheetWriter::IsLineProfileChecked());
    EXPECT_EQ(2, SheetWriter::GetAnalysisType());
    EXPECT_TRUE(Line()->isEnabled());
    EXPECT_TRUE(Rectangle()->isEnabled());
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_TRUE(pane->Plot()->isEnabled());

    LiveProfile({1, 2, 3, 4, 5});
    EXPECT_TRUE(Export()->isEnabled());
    EXPECT_EQ(5, pane->Plot()->GetCount());
    LiveProfile({7, 8});
    EXPECT_EQ((QVector<double>{7, 8}), pane->GetProfile()) << "a short profile is stored";
    EXPECT_EQ(5, pane->Plot()->GetCount()) << "but not plotted";
    EXPECT_TRUE(Export()->isEnabled());
    LiveProfile({});
    EXPECT_FALSE(Export()->isEnabled());
    EXPECT_EQ((QVector<double>{7, 8}), pane->GetProfile()) << "an empty list keeps the stored profile";

    // The image managers' arrays stay theirs: the pane copies them.
    std::vector<double> array{4, 3, 2, 1, 0};
    pane->slotUpdateLineProfileData(array.data(), int(array.size()));
    array.assign(5, -1);
    EXPECT_EQ((QVector<double>{4, 3, 2, 1, 0}), pane->GetProfile());
    pane->slotUpdateLineProfileData(array.data(), 0);
    EXPECT_FALSE(Export()->isEnabled());
    EXPECT_FALSE(pane->Plot()->HasData());

    Rectangle()->click();
    EXPECT_EQ(1, SheetWriter::GetLineProfileGraphicsType());
    Line()->click();
    EXPECT_EQ(0, SheetWriter::GetLineProfileGraphicsType());

    // Another analysis (ROI analysis here) ends the line profile: the pane
    // follows notification 80.
    LiveProfile({1, 2, 3, 4});
    SheetWriter::SetAnalysisType(1);
    QApplication::processEvents(); // the change is posted from the event loop
    EXPECT_FALSE(SheetWriter::IsLineProfileChecked());
    EXPECT_FALSE(Plot()->isChecked());
    EXPECT_FALSE(Main()->isVisible());
    EXPECT_FALSE(Line()->isEnabled());
    EXPECT_FALSE(pane->Plot()->HasData());

    Plot()->click();
    Plot()->click();
    EXPECT_FALSE(SheetWriter::IsLineProfileChecked());
    EXPECT_EQ(0, SheetWriter::GetAnalysisType());
    EXPECT_FALSE(Main()->isVisible());
}

TEST_F(LineProfilePaneTest, ExportWritesTheTableThatPythonReadsAndOpensIt)
{
    QTemporaryDir dir;
    UrlCatcher desktop;
    Plot()->click();
    Export()->click();
    EXPECT_TRUE(desktop.opened.isEmpty()) << "nothing to export yet";

    LiveProfile({10, 20.5, 30.25, 1234.5678});
    const QString path = dir.filePath("profile.csv");
    AnswerNextFileDialog(path);
    Export()->click();
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_EQ(1, desktop.opened.size());
    EXPECT_EQ(QUrl::fromLocalFile(path), desktop.opened.first());
    EXPECT_EQ(dir.path(), pane->GetExportFolder());
    const QString read = RunPython(R"PY(
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
print(len(rows))
for row in rows:
    print('|'.join(row))
)PY",
                                   {path});
    EXPECT_EQ("5\nX|Y|\n0|10.000|\n1|20.500|\n2|30.250|\n3|1234.568|", read);

    // The export paused the live profile and resumed it: the calculator's
    // empty list disables "Export" until its next profile.
    EXPECT_FALSE(Export()->isEnabled());
    EXPECT_EQ(4, pane->GetProfile().size());

    // A chosen name without a suffix gets ".csv".
    LiveProfile({1, 2, 3, 4});
    AnswerNextFileDialog(dir.filePath("plain"));
    Export()->click();
    EXPECT_TRUE(QFile::exists(dir.filePath("plain.csv")));

    // Cancelled: nothing written, nothing opened.
    desktop.opened.clear();
    LiveProfile({1, 2, 3, 4});
    AnswerNextFileDialog(QString());
    Export()->click();
    EXPECT_TRUE(desktop.opened.isEmpty());

    // A file that cannot be written: a warning, and the desktop is not asked.
    const QString blocked = dir.filePath("no/such/folder/profile.csv");
    LiveProfile({1, 2, 3, 4});
    QString warning;
    AnswerNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_TRUE(dialog);
        dialog->selectFile(blocked);
        static_cast<QDialog*>(dialog)->accept();
        AnswerNextModalWith(0, &warning); // the warning that follows
    });
    Export()->click();
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(warning.contains("could not be written")) << warning.toStdString();
}

TEST_F(LineProfilePaneTest, StillImageProfileAlongADrawnLineMatchesNumpy)
{
    QTemporaryDir dir;
    const QString image = dir.filePath("gradient.png");
    PictureStore* store = OpenNumpyImage(image, "(x * 3 + y * 7 + (x * y) % 11) % 256");
    ASSERT_TRUE(store);
    ASSERT_EQ(store, Coordinator::GetInstance()->GetSheetWriter());
    views->image.show();

    Plot()->click();
    DragOnView(&views->image, QPointF(20, 50), QPointF(120, 50));
    EXPECT_EQ(QLineF(20, 50, 120, 50), store->GetLineProfileLine());
    const QVector<double> profile = pane->GetProfile();
    ASSERT_EQ(101, profile.size()) << "one sample per pixel of the line";
    EXPECT_TRUE(Export()->isEnabled());
    QStringList ours;
    for (double v : profile)
        ours << QString::number(int(v));
    const QString row = RunPython(R"PY(
import sys, numpy as np, imageio
img = np.asarray(imageio.imread(sys.argv[1]))
print(' '.join(str(int(v)) for v in img[50, 20:121]))
)PY",
                                  {image});
    EXPECT_EQ(row, ours.join(' '));

    // Another graphic type removes the graphic from the view.
    Rectangle()->click();
    EXPECT_TRUE(store->GetLineProfileLine().isNull());
    bool graphic = false;
    for (QGraphicsItem* item : views->image.scene()->items())
        graphic = graphic || item->zValue() >= 1000.0;
    EXPECT_FALSE(graphic);
}

TEST_F(LineProfilePaneTest, LiveProfileFollowsTheRowOfTheLiveFrame)
{
    QImage latest;
    QObject::connect(LiveView::GetInstance(), &LiveView::signalPreviewImage, pane.get(),
                     [&latest](const QImage& image) { latest = image; });
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    ASSERT_SOON(!latest.isNull(), 5000);
    views->camera.show();
    SheetWriter* camera = Coordinator::GetInstance()->GetCameraSheetWriter();
    ASSERT_EQ(camera, Coordinator::GetInstance()->GetSheetWriter());

    Plot()->click();
    const int row = 60;
    DragOnView(&views->camera, QPointF(10, row), QPointF(200, row));
    ASSERT_EQ(QLineF(10, row, 200, row), camera->GetLineProfileLine());
    QElapsedTimer clock;
    clock.start();
    EXPECT_SOON(pane->GetProfile().size() == 191, 1000);
    EXPECT_LT(clock.elapsed(), 1000) << "a profile within a second";
    ASSERT_EQ(191, pane->GetProfile().size()) << "one sample per pixel of the line";
    const QVector<double> profile = pane->GetProfile();
    pane->resize(420, 320);
    WriteScreenshot(pane.get(), "line_profile_live");
    const QImage frame = latest.convertToFormat(QImage::Format_Grayscale8);
    // The profile follows that row of the frame: strongly correlated with it
    // (the scene's few moving particles and the noise aside), and not with a
    // row far away.
    auto correlation = [&](int y) {
        double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
        const int n = profile.size();
        for (int i = 0; i < n; ++i) {
            const double a = profile[i];
            const double b = qGray(frame.pixel(10 + i, y));
            sx += a, sy += b, sxx += a * a, syy += b * b, sxy += a * b;
        }
        const double cov = sxy / n - sx / n * sy / n;
        const double va = sxx / n - sx / n * sx / n, vb = syy / n - sy / n * sy / n;
        return va > 0 && vb > 0 ? cov / std::sqrt(va * vb) : 0.0;
    };
    const double same = correlation(row);
    EXPECT_GT(same, 0.9);
    EXPECT_GT(same, correlation(row + 100) + 0.2);
    LiveView::GetInstance()->StopPreview();

    // The export pauses the live profile and resumes it.
    UrlCatcher desktop;
    QTemporaryDir dir;
    AnswerNextFileDialog(dir.filePath("live.csv"));
    Export()->click();
    EXPECT_TRUE(QFile::exists(dir.filePath("live.csv")));
}

#include "LineProfilePaneTest.moc"
