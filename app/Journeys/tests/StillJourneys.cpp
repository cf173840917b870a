// Still-image journeys: stills captured into the file strip, opened in the
// image view and worked on from the image panes; what the user gets is read
// from the strip, the image view's document and the files written.
//
// Adding a journey: see AcquisitionJourneys.cpp. Journeys whose work runs on
// threads of the program's own are named in THREAD_TESTS.
#include "JourneyFixture.h"

#include "Coordinator.h"
#include "FilmStrip.h"
#include "HistogramDrawUI.h"
#include "ImageUI.h"
#include "LevelsChart.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "ShellFrame.h"
#include "ThumbnailFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <vector>

#include <opencv2/core.hpp>

namespace {

class StillJourneys : public Journey
{
protected:
    // Captures one still with the capture button; its file once it is in
    // the strip.
    QString CaptureStill()
    {
        const QStringList before = FilesBelow(DefaultSaveFolder(), "*.tif");
        Click(CaptureButton());
        EXPECT_SOON(FilesBelow(DefaultSaveFolder(), "*.tif").size() == before.size() + 1, 30000);
        const QString file = FileAddedBelow(DefaultSaveFolder(), "*.tif", before);
        if (!file.isEmpty())
            EXPECT_SOON(StripFiles().contains(file), 10000) << file << " not in " << StripFiles();
        return file;
    }

    // The image pages of the left panel ("Adjustment", "Process", ...).
    void ShowImagePage(const QString& title)
    {
        ClickTab(ShellFrame::GetInstance()->GetImageUI()->GetImageTabWidget(), title);
    }

    // Three stills of the live image, captured one after the other.
    QStringList CaptureThreeStills()
    {
        QStringList stills;
        for (int i = 0; i < 3; ++i) {
            WaitForLiveImages(2);
            stills << CaptureStill();
        }
        return stills;
    }

    // Chooses the stills for the merge of the Advanced Process pane's
    // `button` as a user does: the first still is opened, the button
    // explains what to choose (its explanation is returned), the others join
    // with Ctrl held and the bar over the view counts them all.
    QString ChooseStillsToMerge(const char* button, const QStringList& stills)
    {
        PictureStore* document = Coordinator::GetInstance()->GetPictureStore();
        ClickStripTile(stills[0]);
        EXPECT_SOON(document->GetFileName() == QFileInfo(stills[0]).fileName(), 10000) << document->GetFileName();
        ShowImagePage("Process");
        auto explained = AnswerNextDialog([](QDialog*) {});
        Click(Find<QPushButton>(button, Pane("Advanced Process")));
        EXPECT_SOON(!explained->isEmpty(), 10000);
        for (int i = 1; i < stills.size(); ++i)
            ClickStripTile(stills[i], Qt::ControlModifier);
        auto* count = Find<QLabel>("labelMultiImage");
        EXPECT_SOON(count && count->text().endsWith(QString(": %1").arg(stills.size())), 5000)
            << (count ? count->text() : QString("no count"));
        return *explained;
    }
};

} // namespace

TEST_F(StillJourneys, ThreeStillsFocusStackedFromTheAdvancedProcessPaneOpenAsANewImage)
{
    StartProgram("vantoraf12:640x480");
    const QStringList stills = CaptureThreeStills();
    ASSERT_EQ(3, stills.size());

    // The first still opens in the image view; the EDF button explains what
    // to choose; the other two stills join the choice with Ctrl held and the
    // bar over the view counts them.
    PictureStore* document = Coordinator::GetInstance()->GetPictureStore();
    ASSERT_TRUE(document);
    EXPECT_EQ("EDF", ChooseStillsToMerge("pushButtonEDF", stills));
    ASSERT_FALSE(HasFailure());
    auto* count = Find<QLabel>("labelMultiImage");
    Screenshot("journey-edf-selection");

    const int tiles = FilmStrip::GetInstance()->GetTiles().size();
    Click(Find<QPushButton>("pushButtonMultiImageRun"));
    // The result opens as a new unsaved image: a tile without a file, shown
    // in the image view at the stills' size.
    ASSERT_SOON(FilmStrip::GetInstance()->GetTiles().size() == tiles + 1, 120000);
    EXPECT_TRUE(FilmStrip::GetInstance()->GetTiles().last()->GetPath().isEmpty());
    EXPECT_SOON(document->GetImageSizeString() == "640x480" && document->GetFileName().isEmpty(), 10000)
        << document->GetImageSizeString() << " " << document->GetFileName();
    EXPECT_FALSE(count->isVisible()) << "the mode ends with the result";
    EXPECT_EQ(0, document->GetAdvancedProcessType());
    EXPECT_EQ(3, StripFiles().filter(".tif").size()) << "no file was written";
    Screenshot("journey-edf-result");
}

// Three 16-bit stills focus stacked (and then merged to HDR) from the
// Advanced Process pane: the new 8-bit image is shown, and the Adjustment
// page's histogram pane describes it, not the last still it showed: its
// statistics are the new image's and its range is 8 bits.
TEST_F(StillJourneys, AfterAMergeTheAdjustmentPageDescribesTheNewImage)
{
    StartProgram("orvek880:320x240");
    ShowCameraPage("Camera");
    auto* depth = Find<QComboBox>("comboBoxDepth");
    ASSERT_TRUE(depth);
    Choose(depth, depth->itemText(depth->count() - 1)); // the deepest
    const QStringList stills = CaptureThreeStills();
    ASSERT_EQ(3, stills.size());
    PictureStore* document = Coordinator::GetInstance()->GetPictureStore();
    ASSERT_TRUE(document);

    // The statistics the page shows, and those of the shown image's own
    // matrix (OpenCV).
    const auto shown = [this] {
        DockShell* pane = Pane("Histogram");
        QStringList texts;
        for (const char* name : {"labelCounts", "labelMininum", "labelMaxinum", "labelMean"})
            texts << (pane ? Find<QLabel>(name, pane)->text() : QString());
        return texts;
    };
    const auto ofImage = [document] {
        const cv::Mat image = document->pixelModel->GetMat();
        double low = 0, high = 0;
        cv::minMaxLoc(image, &low, &high);
        return QStringList{QString::number(qint64(image.total())), QString::number(low), QString::number(high),
                           QString::number(cv::mean(image)[0], 'f', 4)};
    };

    const struct
    {
        const char* button;
        const char* title;
    } merges[] = {{"pushButtonEDF", "EDF"}, {"pushButtonHDR", "HDR"}};
    for (const auto& merge : merges) {
        SCOPED_TRACE(merge.title);
        // The first still is shown and the page describes it.
        ClickStripTile(stills[0]);
        ASSERT_SOON(document->GetFileName() == QFileInfo(stills[0]).fileName(), 10000) << document->GetFileName();
        ShowImagePage("Adjustment");
        ASSERT_SOON(document->pixelModel->GetDepth() == CV_16U && shown() == ofImage(), 10000)
            << shown() << " shown for " << ofImage();
        EXPECT_EQ("16bit", Find<QComboBox>("comboBoxShowRange", Pane("Histogram"))->currentText());

        ChooseStillsToMerge(merge.button, stills);
        ASSERT_FALSE(HasFailure());
        const int tiles = FilmStrip::GetInstance()->GetTiles().size();
        Click(Find<QPushButton>("pushButtonMultiImageRun"));
        ASSERT_SOON(FilmStrip::GetInstance()->GetTiles().size() == tiles + 1, 120000);
        ASSERT_SOON(document->GetFileName().isEmpty() && document->pixelModel->GetDepth() == CV_8U, 10000);

        // Back on the Adjustment page: the new image's statistics and its
        // 8-bit range.
        ShowImagePage("Adjustment");
        EXPECT_SOON(shown() == ofImage(), 10000) << shown() << " shown for " << ofImage();
        EXPECT_EQ("8bit", Find<QComboBox>("comboBoxShowRange", Pane("Histogram"))->currentText());
        EXPECT_LE(Find<QLabel>("labelMaxinum", Pane("Histogram"))->text().toInt(), 255);
        Screenshot(QString("merge-statistics-%1").arg(merge.title));
    }
}

// Focus stacking, HDR and stitching of three stills, chosen as a user
// chooses them, print nothing on the program's console (its standard output
// and standard error, while each runs): the merging libraries' lines go to
// their log categories, silent unless switched on. Stills of an unmoved
// camera have no offset to stitch them by: that run ends with its notice.
TEST_F(StillJourneys, FocusStackingHdrAndStitchingPrintNothingOnTheConsole)
{
    StartProgram("vantoraf12:640x480");
    const QStringList stills = CaptureThreeStills();
    ASSERT_EQ(3, stills.size());
    PictureStore* document = Coordinator::GetInstance()->GetPictureStore();
    ASSERT_TRUE(document);
    const struct
    {
        const char* button;
        const char* mode;
    } modes[] = {{"pushButtonEDF", "focus stacking"}, {"pushButtonHDR", "HDR"}, {"pushButtonStitch", "stitching"}};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.mode);
        ChooseStillsToMerge(mode.button, stills);
        ASSERT_FALSE(HasFailure());

        const int tiles = FilmStrip::GetInstance()->GetTiles().size();
        // The notice a run may end with is read and closed; the progress
        // dialog of the run is left alone.
        auto notice = std::make_shared<QString>();
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [notice] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && !qobject_cast<QProgressDialog*>(dialog) && dialog->isVisible()) {
                *notice = dialog->windowTitle();
                dialog->done(0);
            }
        });
        answer.start(10);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        Click(Find<QPushButton>("pushButtonMultiImageRun"));
        const bool ended = QTest::qWaitFor(
            [&] {
                return !document->IsMultiImageRunning() &&
                       (FilmStrip::GetInstance()->GetTiles().size() == tiles + 1 || !notice->isEmpty());
            },
            120000);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        answer.stop();
        EXPECT_TRUE(ended) << "the run did not end";
        EXPECT_EQ("", out) << "printed on standard output";
        EXPECT_EQ("", err) << "printed on standard error";
    }
}

// A 16-bit still, from another program (a TIFF written by tifffile) or from
// the camera (a raw sequence), opened from the file view: the histogram pane
// shows its 16-bit range with the bars of its values, both level lines and
// the mapping curve between them, and the pane fits the side panel on a
// full-HD and on a laptop screen.
TEST_F(StillJourneys, ASixteenBitStillShowsItsHistogramAndMappingLineOnEveryScreen)
{
    StartProgram("orvek880:320x240");
    const QString tiff = QDir::homePath() + "/outside-16bit.tif";
    const ReaderResult made = RunPython("import sys, numpy, tifffile\n"
                                        "y, x = numpy.mgrid[0:200, 0:300]\n"
                                        "v = 1000 + 150 * (x // 10) + 40 * (y // 20)\n"
                                        "tifffile.imwrite(sys.argv[1], v.astype(numpy.uint16))",
                                        {tiff});
    ASSERT_EQ(0, made.exitCode) << made.err;
    // A raw sequence of one frame from the camera at its 16-bit depth.
    ShowCameraPage("Acquisition");
    for (const auto& [name, ticked] : {std::pair{"checkBoxHVR", true}, std::pair{"checkBoxTIF", false}}) {
        auto* box = Find<QCheckBox>(name);
        ASSERT_TRUE(box);
        if (box->isChecked() != ticked)
            Click(box);
    }
    const QStringList before = FilesBelow(DefaultSaveFolder(), "*.hvr");
    Click(CaptureButton());
    ASSERT_SOON(FilesBelow(DefaultSaveFolder(), "*.hvr").size() == before.size() + 1, 30000);
    const QString hvr = FileAddedBelow(DefaultSaveFolder(), "*.hvr", before);
    ASSERT_SOON(CaptureButton()->objectName() == "pushButtonCapture" && Window()->isEnabled(), 30000);

    // The bars the pane draws, as numpy counts the first frame's values:
    // each bin's count in thousandths of the largest.
    const auto bars = [](const QString& path) {
        const ReaderResult read = RunPython(
            "import sys, json, numpy, tifffile\n"
            "p = sys.argv[1]\n"
            "if p.endswith('.tif'):\n"
            "    v = tifffile.imread(p)\n"
            "else:\n"
            "    d = numpy.fromfile(p, dtype=numpy.uint8)\n"
            "    header = int(d[8:10].view('<u2')[0])\n"
            "    w, h = (int(n) for n in d[12:16].view('<u2'))\n"
            "    step = int(d[16:20].view('<u4')[0])\n"
            "    rows = d[header:header + step * h].reshape(h, step)[:, :w * 2]\n"
            "    v = rows.copy().view('<u2')\n"
            "counts = numpy.bincount(v.ravel().astype(numpy.int64), minlength=65536)\n"
            "print(json.dumps((counts * 1000 // counts.max()).tolist()))",
            {path});
        EXPECT_EQ(0, read.exitCode) << read.err;
        std::vector<int> out;
        for (const QJsonValue& v : QJsonDocument::fromJson(read.out.toUtf8()).array())
            out.push_back(v.toInt());
        return out;
    };
    const struct
    {
        QString file;
        QSize size;
        std::vector<int> bars;
    } stills[] = {{tiff, {300, 200}, bars(tiff)}, {hvr, {320, 240}, bars(hvr)}};

    for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768)}) {
        // On a display the window is no smaller than the program allows for
        // that display's screen: there, only the screen's own size is looked
        // at (xvfb-run -s "-screen 0 1366x768x24"); offscreen every size.
        if (QGuiApplication::platformName() != QLatin1String("offscreen") &&
            QGuiApplication::primaryScreen()->size() != screen)
            continue;
        ShowAtScreenSize(screen);
        for (const auto& still : stills) {
            SCOPED_TRACE((QFileInfo(still.file).fileName() + QString(" at %1x%2").arg(screen.width()).arg(screen.height()))
                             .toStdString());
            ASSERT_EQ(65536u, still.bars.size());
            ShowBottomTab("File Preview");
            OpenStill(still.file, still.size);
            ShowImagePage("Adjustment");
            DockShell* pane = Pane("Histogram");
            ASSERT_TRUE(pane);
            auto* chart = pane->findChild<LevelsChart*>();
            ASSERT_TRUE(chart);
            HistogramDrawUI* plot = chart->Plot();

            // The range box offers 16 to 4 bits and shows the whole 16.
            auto* range = Find<QComboBox>("comboBoxShowRange", pane);
            ASSERT_TRUE(range);
            EXPECT_SOON(range->currentText() == "16bit", 5000) << range->currentText();
            EXPECT_EQ(13, range->count());
            EXPECT_EQ(65535, Find<QSpinBox>("spinBoxRight", pane)->maximum());
            EXPECT_EQ(65535, Find<QSpinBox>("spinBoxRight", pane)->value());

            // The chart spans the 16 bits with the image's bars, both level
            // lines and the mapping curve between them.
            EXPECT_EQ(0, plot->First());
            EXPECT_EQ(65535, plot->Last());
            EXPECT_TRUE(plot->ShownBins() == still.bars) << "the bars are not numpy's counts of the image";
            EXPECT_TRUE(plot->IsLeftLineShown() && plot->IsRightLineShown()) << "a level line is hidden";
            EXPECT_EQ(0.0, plot->LeftRatio());
            EXPECT_EQ(1.0, plot->RightRatio());

            // The pane fits the panel: no scroll bars of its own, and the
            // maximum field whole once the page is scrolled to it.
            auto* box = pane->findChild<QScrollArea*>("scrollArea");
            ASSERT_TRUE(box);
            EXPECT_FALSE(box->horizontalScrollBar()->isVisible()) << "the box scrolls sideways";
            EXPECT_FALSE(box->verticalScrollBar()->isVisible()) << "the box scrolls up and down";
            auto* right = Find<QSpinBox>("spinBoxRight", pane);
            ScrollIntoSight(right);
            QCoreApplication::processEvents();
            EXPECT_EQ(right->rect(), right->visibleRegion().boundingRect()) << "the maximum field is cut";
            Screenshot(QString("still-histogram-%1-%2").arg(QFileInfo(still.file).suffix()).arg(screen.width()));
        }
    }
}
