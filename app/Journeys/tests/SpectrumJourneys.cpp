// Spectrometer journeys: the physics use area chosen in the "Config"
// dialog brings the "Spectrum" tab with its panes; full vertical binning,
// multi-track and the 2D curves of the live spectrograph image; the
// conversion formulas of the x axis; spectra saved to SPE, TIFF and CSV and
// stitched. Values are checked against independent readers (numpy sums of a
// captured frame, imageio for SPE, tifffile, Python's csv).
//
// The simulated spectrograph runs without noise (HLCAM_SIM_NOISE=0), so
// that every frame is the captured one but for a count of rounding.
//
// Adding a journey: see AcquisitionJourneys.cpp.
#include "JourneyFixture.h"

#include "spectrum/CameraSpectrumStackedWidget.h"
#include "CameraUI.h"
#include "HVControlInterface.h"
#include "MeasureUI.h"
#include "spectrum/LinePlot3D.h"
#include "ShellFrame.h"
#include "spectrum/Spectrum2DDrawFrameBase.h"
#include "spectrum/Spectrum3DDrawFrameBase.h"
#include "spectrum/Spectrum3DDrawViewBase.h"
#include "spectrum/ImageSpectrumStackedWidget.h"
#include "spectrum/SpectrumDrawViewBase.h"
#include "CameraStackedWidget.h"
// Two libraries have a header of this name: the guides' one.
#include "../../../project/other/SharpnessMeter/RectangleItem.h"
#include "SharpnessMeter.h"
#include "spectrum/SpectrumView.h"
#include "FilmStrip.h"
#include "ImageUI.h"
#include "ThumbnailFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QTableWidget>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The spectrometer panes of the "Spectrum" tab in their rows, top to bottom.
const char* const kSpectrumPanes[] = {"Display Mode",      "Full Vertical Binning", "Multi-track",
                                      "Photon Counting",   "Spectral Focusing",     "Spectrum Property",
                                      "Spectrum Save",     "Step and Glue"};

class SpectrumJourneys : public Journey
{
protected:
    void SetUp() override { qputenv("HLCAM_SIM_NOISE", "0"); }
    void TearDown() override
    {
        Journey::TearDown();
        qunsetenv("HLCAM_SIM_NOISE");
    }

    // The program on `cameras` in a window of a desktop screen's size (the
    // offscreen screen is 800 x 600; the curve frame draws nothing while it
    // is 300 pixels wide or narrower).
    void Start(const QByteArray& cameras)
    {
        StartProgram(cameras);
        if (Window())
            Window()->window()->resize(1600, 1000);
        QTest::qWait(200);
    }

    // One frame of the camera at the depth chosen by `depthIndex` (-1: the
    // deepest), captured as a TIFF through the Capture button; its path in
    // `frameFile`.
    void CaptureFrameAtDepth(int depthIndex, QString& frameFile)
    {
        ShowCameraPage("Camera");
        auto* depth = Find<QComboBox>("comboBoxDepth");
        ASSERT_TRUE(depth);
        Choose(depth, depth->itemText(depthIndex < 0 ? depth->count() - 1 : depthIndex));
        WaitForLiveImages(2);
        const QStringList before = FilesBelow(DefaultSaveFolder(), "*.tif");
        Click(CaptureButton());
        ASSERT_SOON(FilesBelow(DefaultSaveFolder(), "*.tif").size() == before.size() + 1, 30000);
        frameFile = FileAddedBelow(DefaultSaveFolder(), "*.tif", before);
    }

    QTabWidget* RightTabs() const { return ShellFrame::GetInstance()->GetRightTabWidget(); }

    QStringList RightTabTitles() const
    {
        QStringList titles;
        for (int i = 0; RightTabs() && i < RightTabs()->count(); ++i)
            titles << RightTabs()->tabText(i);
        return titles;
    }

    // The right panel (unfolded with its button when folded), at the
    // "Spectrum" tab.
    void ShowSpectrumTab()
    {
        if (!RightTabs()->isVisible())
            Click(Find<QPushButton>("analysisPushButton"));
        ASSERT_SOON(RightTabs()->isVisible(), 10000);
        ClickTab(RightTabs(), "Spectrum");
    }

    // The camera's frames binned over all their rows into a spectrum of 1024
    // values (full vertical binning in the physics area), drawn as the live
    // 2D curve.
    void StartBinnedSpectrum()
    {
        Start("spectra2048:1024x256");
        ChooseUseArea("radioButtonPhysics");
        ShowSpectrumTab();
        DockShell* fvb = Pane("Full Vertical Binning");
        SetTicked(Find<QCheckBox>("checkBoxOn", fvb), true);
        Click(Find<QRadioButton>("radioButtonFVB", fvb));
        ChooseView("2D");
        ASSERT_SOON(CurveValues(LiveCurveFrame()).size() == 1024u, 20000);
    }

    // Clicks Save on the Spectrum page (scrolled to it) and waits until the
    // save has written its SPE file and may be pressed again; the file's
    // path, empty (with a failure) when none was written.
    QString SaveSpectrum()
    {
        DockShell* save = Pane("Spectrum Save");
        if (!save)
            return QString();
        const QStringList before = FilesBelow(DefaultSaveFolder(), "*.spe");
        Click(Find<QPushButton>("pushButtonSave", save));
        EXPECT_SOON(FilesBelow(DefaultSaveFolder(), "*.spe").size() == before.size() + 1 &&
                        Find<QPushButton>("pushButtonSave", save)->isEnabled(),
                    60000)
            << FilesBelow(DefaultSaveFolder(), "*");
        return FileAddedBelow(DefaultSaveFolder(), "*.spe", before);
    }

    // Chooses the view `name` ("General", "2D", ...) of the display mode
    // pane; a chosen view's button is named with "Checked" and is left so.
    void ChooseView(const QString& name)
    {
        DockShell* display = Pane("Display Mode");
        ASSERT_TRUE(display);
        for (QPushButton* button : display->findChildren<QPushButton*>())
            if (button->isVisible() && button->objectName() == "pushButton" + name + "Checked")
                return;
        Click(Find<QPushButton>("pushButton" + name, display));
    }

    Spectrum2DDrawFrameBase* LiveCurveFrame() const
    {
        return ShellFrame::GetInstance()->GetCameraUI()->GetSpectrumStackedWidget()->GetCurveFrame();
    }
    Spectrum2DDrawFrameBase* StillCurveFrame() const
    {
        return ShellFrame::GetInstance()->GetImageUI()->GetSpectrumStackedWidget()->GetCurveFrame();
    }

    // The values of the curve shown, and their x positions.
    static std::vector<double> CurveValues(Spectrum2DDrawFrameBase* frame)
    {
        std::vector<double> values;
        for (const QCPGraphData& point : *frame->GetPlot()->graph(0)->data())
            values.push_back(point.value);
        return values;
    }
    static std::vector<double> CurveKeys(Spectrum2DDrawFrameBase* frame)
    {
        std::vector<double> keys;
        for (const QCPGraphData& point : *frame->GetPlot()->graph(0)->data())
            keys.push_back(point.key);
        return keys;
    }
};

// Numbers of a JSON array.
std::vector<double> Doubles(const QJsonValue& array)
{
    std::vector<double> numbers;
    for (const QJsonValue& value : array.toArray())
        numbers.push_back(value.toDouble());
    return numbers;
}

// The numbers that `script`, an independent reader given `path`, prints as
// one JSON list.
std::vector<double> PythonNumbers(const QString& script, const QString& path)
{
    const ReaderResult read = RunPython(script, {path});
    EXPECT_EQ(0, read.exitCode) << read.err;
    return Doubles(QJsonDocument::fromJson(read.out.toUtf8()).array());
}

// Whether a spectrum binned from a live frame is `sums`, binned from another
// frame of the still scene: a pixel of one frame may round to the next count
// (one count per summed row at most); wrong rows, columns or scaling are
// off by far more.
constexpr double kRoundingPerColumn = 256;
bool Matches(const std::vector<double>& shown, const std::vector<double>& sums)
{
    if (shown.size() != sums.size())
        return false;
    for (size_t i = 0; i < sums.size(); ++i)
        if (std::abs(shown[i] - sums[i]) > kRoundingPerColumn)
            return false;
    return true;
}
std::string Deviation(const std::vector<double>& shown, const std::vector<double>& sums)
{
    double worst = 0;
    int differing = 0;
    for (size_t i = 0; i < std::min(shown.size(), sums.size()); ++i) {
        worst = std::max(worst, std::abs(shown[i] - sums[i]));
        differing += shown[i] != sums[i];
    }
    return std::to_string(differing) + " columns differ, by " + std::to_string(worst) + " at most";
}

// numpy's column sums of the image that tifffile reads from `path`.
std::vector<double> ColumnSums(const QString& path)
{
    return PythonNumbers("import sys, json, numpy, tifffile\n"
                         "a = tifffile.imread(sys.argv[1]).astype(numpy.int64)\n"
                         "print(json.dumps(a.sum(axis=0).tolist()))",
                         path);
}

} // namespace

TEST_F(SpectrumJourneys, ThePhysicsAreaShowsTheSpectrumTabWithItsPanesInTheirRows)
{
    Start("spectra2048:1024x256");
    EXPECT_FALSE(RightTabTitles().contains("Spectrum")) << RightTabTitles();
    Screenshot("spectrum-general-area");

    ChooseUseArea("radioButtonPhysics");
    ASSERT_SOON(RightTabTitles().value(0) == "Spectrum", 10000) << RightTabTitles();
    EXPECT_EQ(4, RightTabs()->count()) << RightTabTitles();
    ShowSpectrumTab();
    QWidget* page = RightTabs()->widget(0);
    int lastTop = -1;
    for (const char* title : kSpectrumPanes) {
        SCOPED_TRACE(title);
        DockShell* pane = Pane(title);
        ASSERT_TRUE(pane);
        EXPECT_TRUE(page->isAncestorOf(pane)) << "on the Spectrum page";
        EXPECT_SOON(pane->isVisible(), 5000);
        const int top = pane->mapTo(page, QPoint(0, 0)).y();
        EXPECT_GT(top, lastTop) << "below the pane of the row before";
        lastTop = top;
    }
    Screenshot("spectrum-tab");
    // On a small laptop screen the page still fits its dock: it scrolls
    // up and down, never sideways, so nothing is cut off at either side.
    Window()->window()->resize(1366, 768);
    auto* scroll = qobject_cast<QScrollArea*>(RightTabs()->widget(0));
    ASSERT_TRUE(scroll);
    EXPECT_SOON(Window()->window()->width() == 1366 && !scroll->horizontalScrollBar()->isVisible(), 10000)
        << "the page needs " << scroll->widget()->minimumSizeHint().width() << " px of "
        << scroll->viewport()->width();
    Screenshot("spectrum-tab-1366");

    // The view buttons of the display mode pane show their icons: five
    // different pictures, the chosen view's highlighted.
    QList<QImage> icons;
    int highlighted = 0;
    for (const QString& view : {"General", "Physics", "2DWithPeak", "2D", "3D"}) {
        QPushButton* button = nullptr;
        for (QPushButton* each : Pane("Display Mode")->findChildren<QPushButton*>())
            if (each->objectName() == "pushButton" + view || each->objectName() == "pushButton" + view + "Checked")
                button = each;
        ASSERT_TRUE(button) << view;
        highlighted += button->objectName().endsWith("Checked");
        const QImage icon = button->icon().pixmap(button->iconSize()).toImage();
        EXPECT_FALSE(icon.isNull()) << view << " has no icon";
        EXPECT_FALSE(icons.contains(icon)) << view << " shows the icon of another view";
        icons << icon;
    }
    EXPECT_EQ(1, highlighted);

    // Another area takes the tab away again.
    ChooseUseArea("radioButtonGeneral");
    EXPECT_SOON(!RightTabTitles().contains("Spectrum"), 10000) << RightTabTitles();
    EXPECT_EQ(3, RightTabs()->count());
}

TEST_F(SpectrumJourneys, FullVerticalBinningDrawsTheBinnedSpectrumOnTheWavelengthAxisOfAFormula)
{
    Start("spectra2048:1024x256");
    // A frame of the camera at its full depth, for the independent sums.
    QString frameFile;
    ASSERT_NO_FATAL_FAILURE(CaptureFrameAtDepth(-1, frameFile));
    ASSERT_FALSE(frameFile.isEmpty());
    const std::vector<double> sums = ColumnSums(frameFile);
    ASSERT_EQ(1024u, sums.size()) << frameFile;

    ChooseUseArea("radioButtonPhysics");
    ShowSpectrumTab();
    DockShell* fvb = Pane("Full Vertical Binning");
    SetTicked(Find<QCheckBox>("checkBoxOn", fvb), true);
    Click(Find<QRadioButton>("radioButtonFVB", fvb));
    DockShell* display = Pane("Display Mode");
    Click(Find<QPushButton>("pushButton2D", display));

    // The 2D curve: the sum of every row of the frame, column by column.
    Spectrum2DDrawFrameBase* curve = LiveCurveFrame();
    ASSERT_SOON(curve->isVisible(), 10000);
    EXPECT_SOON(Matches(CurveValues(curve), sums), 20000)
        << "the curve has " << CurveValues(curve).size() << " points; " << Deviation(CurveValues(curve), sums);
    Screenshot("spectrum-physics-fvb");

    // A conversion formula: the axis shows 2*x+400 at pixel x.
    auto listed = std::make_shared<QStringList>();
    AnswerNextDialog([listed](QDialog* dialog) {
        auto* text = dialog->findChild<QTextEdit*>("textEdit");
        auto* add = dialog->findChild<QPushButton*>("pushButtonAdd");
        auto* rules = dialog->findChild<QComboBox*>("comboBoxUnitRules");
        if (!text || !add || !rules)
            return;
        text->setFocus();
        QTest::keyClicks(text, "2*x+400");
        QTest::mouseClick(add, Qt::LeftButton);
        for (int i = 0; i < rules->count(); ++i)
            *listed << rules->itemText(i);
    });
    Click(Find<QPushButton>("pushButtonAddConversation", display));
    EXPECT_SOON(QApplication::activeModalWidget() == nullptr, 20000);
    EXPECT_EQ(QStringList({"x", "2*x+400"}), *listed);
    Choose(Find<QComboBox>("comboBoxAxis", display), "Wavelength");
    auto* rules = Find<QComboBox>("comboBoxUnitRules", display);
    ASSERT_TRUE(rules);
    EXPECT_EQ("2*x+400", rules->currentText());
    std::vector<double> expected(1024);
    for (int x = 0; x < 1024; ++x)
        expected[size_t(x)] = 2.0 * x + 400.0;
    EXPECT_SOON(CurveKeys(curve) == expected, 20000) << "first key " << CurveKeys(curve).front();
    EXPECT_TRUE(Matches(CurveValues(curve), sums)) << "the values stay the spectrum's";

    // A formula without x: the warning, and nothing is added.
    auto warning = std::make_shared<QStringList>();
    auto after = std::make_shared<QStringList>();
    AnswerNextDialog([this, warning, after](QDialog* dialog) {
        auto* text = dialog->findChild<QTextEdit*>("textEdit");
        auto* add = dialog->findChild<QPushButton*>("pushButtonAdd");
        auto* rules = dialog->findChild<QComboBox*>("comboBoxUnitRules");
        if (!text || !add || !rules)
            return;
        AnswerNextDialog([warning](QDialog* notice) {
            *warning << notice->windowTitle();
            for (QLabel* label : notice->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    *warning << label->text();
        });
        text->setFocus();
        QTest::keyClicks(text, "2*3");
        QTest::mouseClick(add, Qt::LeftButton);
        for (int i = 0; i < rules->count(); ++i)
            *after << rules->itemText(i);
        *after << text->toPlainText();
    });
    Click(Find<QPushButton>("pushButtonAddConversation", display));
    EXPECT_SOON(QApplication::activeModalWidget() == nullptr, 20000);
    EXPECT_TRUE(warning->contains("Conversation formula is invalid.")) << *warning;
    EXPECT_EQ(QStringList({"x", "2*x+400", "2*3"}), *after) << "the list unchanged, the text kept";
    EXPECT_EQ(expected, CurveKeys(curve));
}

namespace {

// What imageio's SPE plug-in reads from `path` (the reader script of the SPE
// library's tests).
QJsonObject ReadSpe(const QString& path)
{
    const ReaderResult read =
        RunPython(QString("import runpy, sys\nsys.argv = sys.argv[1:]\nrunpy.run_path(sys.argv[0], run_name='__main__')"),
                  {QStringLiteral(VISTRAND_SOURCE_DIR "/project/other/PrismDoc/tests/data/read_spe_imageio.py"), path});
    EXPECT_EQ(0, read.exitCode) << read.out << read.err;
    return QJsonDocument::fromJson(read.out.toUtf8()).object();
}

// The rows of a spectrum TIFF (tifffile) and the "Pixel Value" column of a
// spectrum table (Python's csv).
std::vector<double> TiffValues(const QString& path)
{
    return PythonNumbers("import sys, json, tifffile\n"
                         "print(json.dumps(tifffile.imread(sys.argv[1]).ravel().tolist()))",
                         path);
}
std::vector<double> CsvValues(const QString& path)
{
    return PythonNumbers("import sys, json, csv\n"
                         "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
                         "print(json.dumps([float(r[1]) for r in rows[1:] if r]))",
                         path);
}

} // namespace

TEST_F(SpectrumJourneys, BinnedSpectraSavedToSpeTiffAndCsvThenThreeSpeFilesStitched)
{
    ASSERT_NO_FATAL_FAILURE(StartBinnedSpectrum());
    Spectrum2DDrawFrameBase* curve = LiveCurveFrame();
    // The scene stands still: every spectrum is the one shown.
    const std::vector<double> shown = CurveValues(curve);

    // Three spectra into one SPE file, a TIFF and a table each.
    DockShell* save = Pane("Spectrum Save");
    TypeInto(Find<QSpinBox>("spinBoxNumber", save), "3");
    SetTicked(Find<QCheckBox>("checkBoxTIF", save), true);
    SetTicked(Find<QCheckBox>("checkCSV", save), true);
    auto saveSpectra = [&](int tiffs) {
        const QStringList before = FilesBelow(DefaultSaveFolder(), "*.spe");
        Click(Find<QPushButton>("pushButtonSave", save));
        EXPECT_SOON(FilesBelow(DefaultSaveFolder(), "*.spe").size() == before.size() + 1 &&
                        FilesBelow(DefaultSaveFolder(), "*.tif").size() == tiffs &&
                        Find<QPushButton>("pushButtonSave", save)->isEnabled(),
                    60000)
            << FilesBelow(DefaultSaveFolder(), "*");
        return FileAddedBelow(DefaultSaveFolder(), "*.spe", before);
    };
    const QString first = saveSpectra(3);
    const QJsonObject spe = ReadSpe(first);
    EXPECT_EQ(1024, spe["width"].toInt());
    EXPECT_EQ(1, spe["height"].toInt());
    ASSERT_EQ(3, spe["frames"].toInt()) << first;
    std::vector<std::vector<double>> saved;
    for (int f = 0; f < 3; ++f) {
        saved.push_back(Doubles(spe["data"].toArray()[f]));
        EXPECT_TRUE(Matches(saved.back(), shown)) << "frame " << f << " of " << first << ": "
                                                  << Deviation(saved.back(), shown);
    }
    EXPECT_EQ(16, spe["adc_resolution"].toInt()) << "the camera's bit depth in the header";
    const QStringList tiffs = FilesBelow(DefaultSaveFolder(), "*.tif");
    const QStringList tables = FilesBelow(DefaultSaveFolder(), "*.csv");
    ASSERT_EQ(3, tiffs.size());
    ASSERT_EQ(3, tables.size());
    // Each spectrum's TIFF and table hold exactly a spectrum of the SPE file.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QFileInfo(tiffs[i]).completeBaseName(), QFileInfo(tables[i]).completeBaseName());
        const std::vector<double> tiffValues = TiffValues(tiffs[i]);
        EXPECT_NE(saved.end(), std::find(saved.begin(), saved.end(), tiffValues)) << tiffs[i];
        EXPECT_EQ(tiffValues, CsvValues(tables[i])) << tables[i];
    }

    // Two more files of one spectrum each, then the three stitched with
    // overlaps of 100 and 50 columns.
    TypeInto(Find<QSpinBox>("spinBoxNumber", save), "1");
    SetTicked(Find<QCheckBox>("checkBoxTIF", save), false);
    SetTicked(Find<QCheckBox>("checkCSV", save), false);
    const QStringList files = {first, saveSpectra(3), saveSpectra(3)};
    DockShell* stitch = Pane("Step and Glue");
    const int overlaps[] = {100, 50, 0};
    for (int i = 0; i < 3; ++i) {
        AnswerNextDialog(
            [file = files[i]](QDialog* dialog) {
                if (auto* chooser = qobject_cast<QFileDialog*>(dialog)) {
                    chooser->selectFile(file);
                    dialog->accept(); // as "Open" does
                }
            },
            0);
        Click(Find<QPushButton>("pushButtonFileSelect", stitch));
        EXPECT_SOON(QApplication::activeModalWidget() == nullptr, 20000);
        EXPECT_EQ(QDir::cleanPath(files[i]), QDir::cleanPath(Find<QLineEdit>("lineEditFile", stitch)->text()));
        TypeInto(Find<QSpinBox>("spinBoxOverlapWidth", stitch), QString::number(overlaps[i]));
        TypeInto(Find<QSpinBox>("spinBoxOverlapDataRatio", stitch), "50");
        Click(Find<QPushButton>("pushButtonAdd", stitch));
    }
    auto* table = Find<QTableWidget>("tableWidget", stitch);
    ASSERT_EQ(3, table->rowCount());
    int joinedWidth = 0;
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(QString::number(overlaps[row]), table->item(row, 1)->text()) << "row " << row;
        joinedWidth += 1024 - (row < 2 ? table->item(row, 1)->text().toInt() : 0);
    }
    const QStringList before = FilesBelow(DefaultSaveFolder(), "*.spe");
    Click(Find<QPushButton>("pushButtonStepAndGlue", stitch));
    ASSERT_SOON(FilesBelow(DefaultSaveFolder(), "*.spe").size() == before.size() + 1, 20000)
        << FilesBelow(DefaultSaveFolder(), "*");
    const QString joined = FileAddedBelow(DefaultSaveFolder(), "*.spe", before);
    const QJsonObject glued = ReadSpe(joined);
    EXPECT_EQ(joinedWidth, glued["width"].toInt()) << joined;
    EXPECT_EQ(1, glued["frames"].toInt());
    const std::vector<double> values = Doubles(glued["data"].toArray()[0]);
    ASSERT_EQ(size_t(joinedWidth), values.size());
    // Outside the overlaps the joined spectrum is the saved ones'.
    const std::vector<double> head = Doubles(ReadSpe(files[0])["data"].toArray()[0]);
    const std::vector<double> tail = Doubles(ReadSpe(files[2])["data"].toArray()[0]);
    ASSERT_EQ(1024u, head.size());
    ASSERT_EQ(1024u, tail.size());
    EXPECT_TRUE(std::equal(head.begin(), head.begin() + 924, values.begin()));
    EXPECT_TRUE(std::equal(tail.begin() + 50, tail.end(), values.end() - 974));
    EXPECT_SOON(StripFiles().contains(QDir::cleanPath(joined)), 10000) << StripFiles();
}

// A spectrum binned over 256 rows of 16-bit pixels holds sums far above
// 16 bits. Saved to SPE and opened again from the file view, it shows the
// values the file holds, as the live curve did: the curve, the read-out
// under the pointer, the histogram pane's statistics and the strip's tile.
TEST_F(SpectrumJourneys, ASavedSpectrumAbove16BitsReopensWithTheValuesTheFileHolds)
{
    ASSERT_NO_FATAL_FAILURE(StartBinnedSpectrum());

    TypeInto(Find<QSpinBox>("spinBoxNumber", Pane("Spectrum Save")), "1");
    const QString file = SaveSpectrum();
    ASSERT_FALSE(file.isEmpty());
    const std::vector<double> held = Doubles(ReadSpe(file)["data"].toArray()[0]);
    ASSERT_EQ(1024u, held.size()) << file;
    const double lowest = *std::min_element(held.begin(), held.end());
    const double highest = *std::max_element(held.begin(), held.end());
    const size_t peak = size_t(std::max_element(held.begin(), held.end()) - held.begin());
    ASSERT_GT(highest, 65535.0) << "the binned sums exceed 16 bits";
    double sum = 0;
    for (double v : held)
        sum += v;

    // Opened from the file view as a user opens any file.
    ShowBottomTab("File Preview");
    ASSERT_NO_FATAL_FAILURE(OpenFromFileView(file));
    SpectrumView* spectral = ShellFrame::GetInstance()->GetImageUI()->GetSpectrumStackedWidget()->GetSpectrumView();
    ASSERT_SOON(spectral->GetDrawView()->GetImageSize() == QSize(1024, 1), 30000)
        << "the spectral image view shows " << spectral->GetDrawView()->GetImageSize().width() << "x"
        << spectral->GetDrawView()->GetImageSize().height();

    // The curve is the file's spectrum, point for point.
    ShowSpectrumTab();
    ChooseView("2D");
    Spectrum2DDrawFrameBase* curve = StillCurveFrame();
    ASSERT_SOON(curve->isVisible(), 10000);
    EXPECT_SOON(CurveValues(curve) == held, 20000) << [&] {
        const std::vector<double> shown = CurveValues(curve);
        return std::to_string(shown.size()) + " points, highest " +
               std::to_string(shown.empty() ? 0.0 : *std::max_element(shown.begin(), shown.end())) + " of " +
               std::to_string(highest);
    }();
    Screenshot("spectrum-reopened-curve");

    // The read-out over the peak: the file's value there, every digit.
    ChooseView("General");
    ASSERT_SOON(StillView() && StillView()->isVisible(), 10000);
    MoveOnImage(StillView(), {double(peak), 0});
    auto* position = Find<QLabel>("labelPos");
    auto* value = Find<QLabel>("labelGrayValue");
    ASSERT_TRUE(position && value);
    EXPECT_SOON(position->text() == QString("(%1, 0)").arg(peak), 5000) << position->text();
    EXPECT_EQ(QString::number(qint64(held[peak])), value->text()) << "at " << peak;
    Screenshot("spectrum-reopened-picture");

    // The histogram pane's statistics over the 1024 values.
    ShowImagePage("Adjustment");
    DockShell* histogram = Pane("Histogram");
    ASSERT_TRUE(histogram);
    EXPECT_SOON(Find<QLabel>("labelCounts", histogram)->text() == "1024", 10000)
        << Find<QLabel>("labelCounts", histogram)->text();
    EXPECT_EQ(QString::number(qint64(lowest)), Find<QLabel>("labelMininum", histogram)->text());
    EXPECT_EQ(QString::number(qint64(highest)), Find<QLabel>("labelMaxinum", histogram)->text());
    EXPECT_NEAR(sum / 1024, Find<QLabel>("labelMean", histogram)->text().toDouble(), 1e-3)
        << Find<QLabel>("labelMean", histogram)->text();
    Screenshot("spectrum-reopened-statistics");

    // The strip's tiles of the file draw the spectrum's curve: from the
    // bottom of the tile to its top, no flat line.
    int tiles = 0;
    for (ThumbnailFrame* tile : FilmStrip::GetInstance()->GetTiles()) {
        if (QDir::cleanPath(tile->GetPath()) != QDir::cleanPath(file))
            continue;
        ++tiles;
        const QImage picture = tile->GetPictureLabel()->pixmap(Qt::ReturnByValue).toImage();
        int top = picture.height(), bottom = -1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (const QColor c = picture.pixelColor(x, y); c.blue() > c.red() + 60) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_GT(bottom - top, picture.height() / 2)
            << "the tile's curve spans rows " << top << " to " << bottom << " of " << picture.height();
    }
    EXPECT_GE(tiles, 1) << StripFiles();
}

// A spectrum of a 10 ms exposure saved to SPE: other programs read its
// exposure in seconds (the header's unit) and the day and time it was
// taken ("16Dec2026", "hhmmss" local and UTC), and the program's own file
// information dialog shows the exposure in milliseconds, as before.
TEST_F(SpectrumJourneys, ASavedSpectrumTellsOtherReadersItsExposureInSecondsAndTheDayItWasTaken)
{
    ASSERT_NO_FATAL_FAILURE(StartBinnedSpectrum());
    ShowCameraPage("Camera");
    DockShell* exposure = Pane("Exposure Control");
    ASSERT_TRUE(exposure);
    Choose(Find<QComboBox>("comboBoxExposureMode", exposure), "Manual");
    TypeInto(Find<QSpinBox>("spinBoxMillisecond", exposure), "10");
    WaitForLiveImages(2);

    ShowSpectrumTab();
    TypeInto(Find<QSpinBox>("spinBoxNumber", Pane("Spectrum Save")), "1");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString file = SaveSpectrum();
    ASSERT_FALSE(file.isEmpty());
    const QDateTime after = QDateTime::currentDateTime();

    const QJsonObject spe = ReadSpe(file);
    EXPECT_FLOAT_EQ(0.01f, float(spe["exposure_sec"].toDouble())) << "imageio reads the exposure in seconds";
    const QString date = spe["date"].toString(), local = spe["time_local"].toString();
    const QDateTime taken = QLocale::c().toDateTime(date + local, "ddMMMyyyyhhmmss");
    EXPECT_TRUE(taken.isValid() && before <= taken && taken <= after)
        << "date " << date << ", local time " << local << ", saved between " << before.toString(Qt::ISODate)
        << " and " << after.toString(Qt::ISODate);
    EXPECT_EQ(QLocale::c().toTime(spe["time_utc"].toString(), "hhmmss"), taken.toUTC().time())
        << "UTC time " << spe["time_utc"].toString();

    // The file information dialog of the strip's tile (its menu's "Image
    // Info") reads the file back in the program's own unit.
    const QString tile = QDir::cleanPath(file);
    ASSERT_SOON(StripFiles().contains(tile), 10000) << StripFiles();
    ClickStripTile(tile);
    auto rows = std::make_shared<QMap<QString, QString>>();
    auto shown = AnswerNextDialog(
        [rows](QDialog* dialog) {
            for (QTreeWidget* tree : dialog->findChildren<QTreeWidget*>())
                for (int i = 0; i < tree->topLevelItemCount(); ++i)
                    rows->insert(tree->topLevelItem(i)->text(0), tree->topLevelItem(i)->text(1));
        },
        0, 120000);
    // The menu waits in a loop of its own: its entry is clicked from there
    // (again while the menu stays open).
    QTimer picker;
    picker.setInterval(25);
    const QDeadlineTimer menuLimit(120000);
    int clicks = 0;
    QString entryState;
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (menuLimit.hasExpired())
                picker.stop();
            return;
        }
        QAction* entry = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == "Image Info")
                entry = action;
        if (!entry || !entry->isVisible() || !entry->isEnabled()) {
            entryState = entry ? "hidden or disabled" : "missing";
            picker.stop();
            menu->close();
            return;
        }
        ++clicks;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    });
    picker.start();
    ClickStripTile(tile, Qt::NoModifier, Qt::RightButton);
    picker.stop();
    EXPECT_TRUE(entryState.isEmpty()) << "the menu's \"Image Info\" is " << entryState;
    ASSERT_SOON(!shown->isEmpty(), 20000) << "no file information dialog after " << clicks << " clicks";
    EXPECT_EQ("10.000ms", rows->value("Exposure Time")) << "rows: " << QStringList(rows->keys());
}

// A spectrum saved from the Spectrum page of a laptop screen (1366x768)
// and opened from the file view while that page is in front and scrolled
// down to its Save pane, as a user saves and opens one: the page of the
// opened spectrum fits its dock, with no sideways scrolling.
TEST_F(SpectrumJourneys, TheSpectrumPageOfASpectrumOpenedFromItFitsTheDockOfALaptopScreen)
{
    ASSERT_NO_FATAL_FAILURE(StartBinnedSpectrum());
    ShowAtScreenSize(QSize(1366, 768));
    const QString file = SaveSpectrum();
    ASSERT_FALSE(file.isEmpty());

    ShowBottomTab("File Preview");
    ASSERT_NO_FATAL_FAILURE(OpenFromFileView(file));
    SpectrumView* spectral = ShellFrame::GetInstance()->GetImageUI()->GetSpectrumStackedWidget()->GetSpectrumView();
    ASSERT_SOON(spectral->GetDrawView()->GetImageSize() == QSize(1024, 1), 30000);
    ASSERT_SOON(StillCurveFrame()->isVisible(), 10000);
    ASSERT_EQ("Spectrum", RightTabs()->tabText(RightTabs()->currentIndex()));
    auto* page = qobject_cast<QScrollArea*>(RightTabs()->currentWidget());
    ASSERT_TRUE(page && page->widget());
    // Long enough for every pane shown to have been laid out.
    QTest::qWait(1500);
    Screenshot("spectrum-page-of-an-opened-spectrum");
    QString widest;
    for (DockShell* pane : page->widget()->findChildren<DockShell*>())
        if (pane->isVisible() && pane->minimumSizeHint().width() > page->viewport()->width())
            widest += QString(" %1 needs %2;").arg(pane->GetPanelDeckTitle()).arg(pane->minimumSizeHint().width());
    EXPECT_EQ(0, page->horizontalScrollBar()->maximum())
        << "the page is " << page->widget()->width() << " px wide in a dock of " << page->viewport()->width()
        << " px:" << widest.toStdString();
    EXPECT_LE(page->widget()->width(), page->viewport()->width()) << widest.toStdString();
    // Saved with no conversion formula chosen, the file offers none to apply.
    DockShell* display = Pane("Display Mode");
    ASSERT_TRUE(display);
    auto* apply = display->findChild<QCheckBox*>("checkBoxApply");
    ASSERT_TRUE(apply);
    EXPECT_TRUE(apply->isHidden());
}

TEST_F(SpectrumJourneys, MultiTrackShowsOneLinePerTrackAndTwoDPeakMarksThePeaks)
{
    Start("spectra2048:1024x256");
    ChooseUseArea("radioButtonPhysics");
    ShowSpectrumTab();
    DockShell* display = Pane("Display Mode");

    // 2D with peak labels on the line through the image: the simulated
    // emission lines are marked.
    Click(Find<QPushButton>("pushButton2DWithPeak", display));
    Spectrum2DDrawFrameBase* curve = LiveCurveFrame();
    ASSERT_SOON(CurveValues(curve).size() == 1024u, 20000);
    EXPECT_SOON(curve->GetPeakMarkCount() > 0, 10000);
    const std::vector<double> values = CurveValues(curve);
    for (int peak : curve->GetPeaks()) {
        ASSERT_GT(peak, 0);
        ASSERT_LT(peak, 1023);
        EXPECT_GE(values[size_t(peak)], values[size_t(peak - 1)]) << "a maximum at " << peak;
        EXPECT_GE(values[size_t(peak)], values[size_t(peak + 1)]) << "a maximum at " << peak;
    }

    // Multi-track with three standard tracks: the 3D view draws three lines.
    DockShell* tracks = Pane("Multi-track");
    SetTicked(Find<QCheckBox>("checkBoxOn", tracks), true);
    TypeInto(Find<QSpinBox>("spinBoxStart", tracks), "10");
    TypeInto(Find<QSpinBox>("spinBoxHeight", tracks), "40");
    TypeInto(Find<QSpinBox>("spinBoxChannelCycle", tracks), "80");
    TypeInto(Find<QSpinBox>("spinBoxNumber", tracks), "3");
    EXPECT_EQ(3, Find<QSpinBox>("spinBoxNumber", tracks)->value());
    Click(Find<QPushButton>("pushButton3D", display));
    auto* third = ShellFrame::GetInstance()->GetCameraUI()->GetSpectrumStackedWidget()->GetThirdPage();
    ASSERT_SOON(qobject_cast<Spectrum3DDrawFrameBase*>(third) != nullptr, 10000);
    LinePlot3D* plot = static_cast<Spectrum3DDrawFrameBase*>(
                           ShellFrame::GetInstance()->GetCameraUI()->GetSpectrumStackedWidget()->GetThirdPage())
                           ->GetView()
                           ->GetPlot();
    EXPECT_SOON(plot->Lines().size() == 3u, 20000) << plot->Lines().size() << " lines";
    Screenshot("spectrum-multi-track-3d");
}

TEST_F(SpectrumJourneys, WithoutACameraTheCurvesOfOpenedSpeFilesAndAnImageAreDrawn)
{
    // Two files of another program: an SPE 2.x file of 1 x 800 32-bit
    // spectrum values, one of 1 x 700 unsigned 16-bit values (the peak
    // above the signed 16-bit range) and a 16-bit TIFF of 600 x 200, each
    // with a peak.
    QDir home(QDir::homePath());
    const QString spe = home.filePath("other-program.spe");
    const QString spe16 = home.filePath("other-program-16bit.spe");
    const QString tiff = home.filePath("other-program.tif");
    SpeSpectrum wide;
    wide.width = 800;
    wide.peakAt = 300;
    SpeSpectrum unsigned16;
    unsigned16.width = 700;
    unsigned16.peakAt = 520;
    unsigned16.base = 150;
    unsigned16.height = 60000;
    unsigned16.spread = 8;
    unsigned16.unsigned16 = true;
    const double widePeak = WriteSpeFile(spe, wide);
    const double unsigned16Peak = WriteSpeFile(spe16, unsigned16);
    ASSERT_GT(widePeak, 0);
    ASSERT_GT(unsigned16Peak, 32767) << "the peak is to lie above the signed 16-bit range";
    const ReaderResult made = RunPython(
        "import sys, numpy, tifffile\n"
        "img = numpy.tile((200 + 5000 * numpy.exp(-((numpy.arange(600) - 450) / 9.0) ** 2)), (200, 1))\n"
        "tifffile.imwrite(sys.argv[1], img.astype(numpy.uint16))\n"
        "print(int(img[0, 450]))",
        {tiff});
    ASSERT_EQ(0, made.exitCode) << made.err;
    const double imagePeak = made.out.toDouble();

    Start("none");
    ChooseUseArea("radioButtonPhysics");
    struct Case
    {
        QString file;
        QSize size;
        int peakAt;
        double peak;
    };
    for (const Case& c : {Case{spe, {800, 1}, 300, widePeak}, Case{spe16, {700, 1}, 520, unsigned16Peak},
                          Case{tiff, {600, 200}, 450, imagePeak}}) {
        SCOPED_TRACE(c.file.toStdString());
        const int width = c.size.width();
        FilmStrip::GetInstance()->slotAddToFilmStrip(c.file);
        ASSERT_SOON(StripFiles().contains(QDir::cleanPath(c.file)), 10000) << StripFiles();
        for (ThumbnailFrame* tile : FilmStrip::GetInstance()->GetTiles())
            if (QDir::cleanPath(tile->GetPath()) == QDir::cleanPath(c.file))
                Click(tile);
        // The file's own picture (a spectrum is one row of its values) is
        // shown before the user asks for its curve.
        SpectrumDrawViewBase* shown =
            ShellFrame::GetInstance()->GetImageUI()->GetSpectrumStackedWidget()->GetSpectrumView()->GetDrawView();
        ASSERT_SOON(shown->GetImageSize() == c.size, 30000)
            << "the spectral image view shows " << shown->GetImageSize().width() << "x"
            << shown->GetImageSize().height();
        ShowSpectrumTab();
        Click(Find<QPushButton>("pushButton2D", Pane("Display Mode")));
        Spectrum2DDrawFrameBase* curve = StillCurveFrame();
        ASSERT_SOON(curve->isVisible(), 10000);
        EXPECT_SOON(int(CurveValues(curve).size()) == width, 20000) << CurveValues(curve).size() << " points";
        const std::vector<double> values = CurveValues(curve);
        if (int(values.size()) == width) {
            EXPECT_EQ(c.peakAt, int(std::max_element(values.begin(), values.end()) - values.begin()));
            EXPECT_EQ(c.peak, *std::max_element(values.begin(), values.end()));
        }
        Click(Find<QPushButton>("pushButtonGeneral", Pane("Display Mode")));
    }
    Screenshot("spectrum-no-camera-curve");
}

TEST_F(SpectrumJourneys, AColourCameraTakesTheSpectrumTabAwayAndTheMonochromeOneBringsItBack)
{
    Start("spectra2048:1024x256,vantor8:320x240");
    ExpectLive({1024, 256});
    ChooseUseArea("radioButtonPhysics");
    ASSERT_SOON(RightTabTitles().value(0) == "Spectrum", 10000) << RightTabTitles();

    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    ASSERT_EQ(2, cameras->count());
    const QString monochrome = cameras->currentText();
    const QString colour = cameras->itemText(cameras->currentIndex() == 0 ? 1 : 0);
    Choose(cameras, colour);
    ExpectLive({320, 240});
    EXPECT_SOON(!RightTabTitles().contains("Spectrum"), 20000) << RightTabTitles();
    EXPECT_EQ(3, RightTabs()->count()) << RightTabTitles();

    Choose(cameras, monochrome);
    ExpectLive({1024, 256});
    EXPECT_SOON(RightTabTitles().value(0) == "Spectrum", 20000) << RightTabTitles();
    ShowSpectrumTab();
    for (const char* title : kSpectrumPanes)
        EXPECT_SOON(Pane(title) && Pane(title)->isVisible(), 5000) << title;
}

TEST_F(SpectrumJourneys, PhotonCountingOverThreeFramesCountsAsNumpyDoesOnTheCapturedFrame)
{
    Start("spectra2048:1024x256");
    // The still scene gives the same frame every time: one captured at full
    // depth is the frame that every accumulated one repeats.
    QString frameFile;
    ASSERT_NO_FATAL_FAILURE(CaptureFrameAtDepth(-1, frameFile));
    ASSERT_FALSE(frameFile.isEmpty());

    ChooseUseArea("radioButtonPhysics");
    ShowSpectrumTab();
    DockShell* pane = Pane("Photon Counting");
    ASSERT_TRUE(pane);
    SetTicked(Find<QCheckBox>("checkBoxOn", pane), true);
    TypeInto(Find<QSpinBox>("spinBoxNumber", pane), "3");
    TypeInto(Find<QLineEdit>("lineEditEnergy", pane), "8000");
    TypeInto(Find<QLineEdit>("lineEditRecognitionRange", pane), "50");
    EXPECT_EQ(3, Find<QSpinBox>("spinBoxNumber", pane)->value());

    const QStringList beforeRun = FilesBelow(DefaultSaveFolder(), "*.tif");
    QPushButton* start = Find<QPushButton>("pushButtonSuperposition", pane);
    Click(start);
    ASSERT_SOON(FilesBelow(DefaultSaveFolder(), "*.tif").size() == beforeRun.size() + 1, 60000)
        << FilesBelow(DefaultSaveFolder(), "*.tif");
    const QString counts = FileAddedBelow(DefaultSaveFolder(), "*.tif", beforeRun);
    EXPECT_SOON(start->isEnabled(), 60000) << "the save has not ended";

    // Each value v of the frame counts 0 photons up to the threshold
    // T = c * R + 70, one below the upper level U = (R + 1) * c + 70 and
    // trunc((v - U) / c + 2) from there, with c = E / 3.65 * 0.7 ADU per
    // photon; three frames sum three times that.
    const ReaderResult read = RunPython(
        "import sys, json, numpy, tifffile\n"
        "v = tifffile.imread(sys.argv[1]).astype(numpy.float64)\n"
        "got = tifffile.imread(sys.argv[2])\n"
        "c = 8000 / 3.65 * 0.7\n"
        "r = 0.5\n"
        "t = int(c * r + 70)\n"
        "u = int((r + 1) * c + 70)\n"
        "n = numpy.where(v <= t, 0, numpy.trunc((v - u) / c + 2)).astype(numpy.int64)\n"
        "expected = 3 * n\n"
        "print(json.dumps({'dtype': str(got.dtype), 'shape': list(got.shape),\n"
        "  'differ': int((got.astype(numpy.int64) != expected).sum()) if got.shape == expected.shape else -1,\n"
        "  'photons': int(expected.sum()), 'max': int(expected.max())}))",
        {frameFile, counts});
    ASSERT_EQ(0, read.exitCode) << read.err;
    const QJsonObject report = QJsonDocument::fromJson(read.out.toUtf8()).object();
    EXPECT_EQ("uint32", report["dtype"].toString());
    EXPECT_EQ(QJsonArray({256, 1024}), report["shape"].toArray());
    EXPECT_GT(report["photons"].toDouble(), 0) << "the scene holds photons at this energy";
    EXPECT_EQ(0, report["differ"].toInt()) << read.out;
}

TEST_F(SpectrumJourneys, SpectralFocusingFramesTheLinesOpenCvFindsInTheCapturedFrame)
{
    Start("spectra2048:1024x256");
    // An 8-bit frame of the still scene: the one that every live frame
    // repeats, and the one the line detection works on.
    QString frameFile;
    ASSERT_NO_FATAL_FAILURE(CaptureFrameAtDepth(0, frameFile));
    ASSERT_FALSE(frameFile.isEmpty());

    // The lines as OpenCV finds them: the frame scaled to an L2 norm of 256,
    // thresholded where the most lines stand apart, opened with a 9 x 9 square, the outer contours whose
    // rotated rectangle is longer than a third of the height, each framed by
    // the upright rectangle around its rotated one.
    const ReaderResult found = RunPython(
        "import sys, json, math, numpy, cv2, tifffile\n"
        "img = tifffile.imread(sys.argv[1])\n"
        "g = cv2.normalize(img.astype(numpy.float32), None, alpha=256, beta=0, norm_type=cv2.NORM_L2)\n"
        "u8 = numpy.clip(numpy.rint(g), 0, 255).astype(numpy.uint8)\n"
        "def lines(t):\n"
        "    _, b = cv2.threshold(u8, t, 255, cv2.THRESH_BINARY)\n"
        "    k = cv2.getStructuringElement(cv2.MORPH_RECT, (9, 9))\n"
        "    b = cv2.dilate(cv2.erode(b, k), k)\n"
        "    cs, _ = cv2.findContours(b, cv2.RETR_EXTERNAL, cv2.CHAIN_APPROX_NONE)\n"
        "    rects = []\n"
        "    for c in cs:\n"
        "        rr = cv2.minAreaRect(c)\n"
        "        if max(rr[1]) <= img.shape[0] // 3:\n"
        "            continue\n"
        "        p = cv2.boxPoints(rr)\n"
        "        x, y = math.floor(p[:, 0].min()), math.floor(p[:, 1].min())\n"
        "        rects.append([x, y, math.ceil(p[:, 0].max()) - x + 1, math.ceil(p[:, 1].max()) - y + 1])\n"
        "    return sorted(rects)\n"
        "found = {t: lines(t) for t in range(0, int(u8.max()))}\n"
        "t = max(found, key=lambda t: (len(found[t]), -t))\n"
        "print(json.dumps({'threshold': t, 'rects': found[t], 'max': int(u8.max()),\n"
        "                  'counts': [len(found[t]) for t in sorted(found)]}))",
        {frameFile});
    ASSERT_EQ(0, found.exitCode) << found.err;
    const QJsonObject detection = QJsonDocument::fromJson(found.out.toUtf8()).object();
    const int threshold = detection["threshold"].toInt();
    QList<QRect> expected;
    for (const QJsonValue& r : detection["rects"].toArray()) {
        const QJsonArray a = r.toArray();
        expected << QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
    }
    ASSERT_GE(expected.size(), 2) << "the scene holds spectral lines: " << found.out;

    // The physics area has camera settings of its own: the same 8-bit depth
    // there.
    ChooseUseArea("radioButtonPhysics");
    ShowCameraPage("Camera");
    auto* depth = Find<QComboBox>("comboBoxDepth");
    ASSERT_TRUE(depth);
    Choose(depth, depth->itemText(0));
    WaitForLiveImages(2);
    ShowSpectrumTab();
    DockShell* pane = Pane("Spectral Focusing");
    ASSERT_TRUE(pane);
    SetTicked(Find<QCheckBox>("checkBoxFocusAssistance", pane), true);
    EXPECT_TRUE(Find<QCheckBox>("checkBoxCrosshairLines", pane)->isChecked());
    // That threshold, set with the keys.
    auto* slider = Find<QSlider>("horizontalSliderThreshold", pane);
    ASSERT_TRUE(slider);
    Click(slider);
    QTest::keyClick(slider, Qt::Key_Home);
    for (int i = 0; i < threshold; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(QString::number(threshold), Find<QLabel>("labelThreadValue", pane)->text());

    // The guides over the live image frame the same lines.
    auto shown = [] {
        QList<QRect> rects;
        SharpnessMeter* overlay =
            ShellFrame::GetInstance()->GetCameraUI()->GetCameraStackedWidget()->GetFocusOverlay();
        if (overlay)
            for (RectangleItem* item : overlay->RectItems())
                if (item->scene() && item->isVisible())
                    rects << item->Rect().toRect();
        std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) {
            return std::make_tuple(a.x(), a.y(), a.width(), a.height()) <
                   std::make_tuple(b.x(), b.y(), b.width(), b.height());
        });
        return rects;
    };
    EXPECT_SOON(shown() == expected, 20000) << shown().size() << " frames shown, " << expected.size()
                                            << " lines found by OpenCV; first shown "
                                            << (shown().isEmpty() ? QString() : QString("%1,%2 %3x%4").arg(shown()[0].x()).arg(shown()[0].y()).arg(shown()[0].width()).arg(shown()[0].height()))
                                            << ", first found " << found.out;
    Screenshot("spectrum-focus-assistance");

    // Switched off, the guides go.
    SetTicked(Find<QCheckBox>("checkBoxFocusAssistance", pane), false);
    EXPECT_SOON(shown().isEmpty(), 20000) << shown().size() << " frames left";
}
