// Still-image journeys: stills captured into the file strip, opened in the
// image view and worked on from the image panes; what the user gets is read
// from the strip, the image view's document and the files written.
//
// Adding a journey: see AcquisitionJourneys.cpp. Journeys whose work runs on
// threads of the program's own are named in THREAD_TESTS.
#include "JourneyFixture.h"

#include "MenuChoice.h"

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
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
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

    // A channel of a fluorescence still as the journey draws it: an 8-bit
    // grey PNG of kChannelSize below the journey's home.
    static constexpr QSize kChannelSize{200, 150};
    static QString WriteChannel(const QString& name, const std::function<void(QImage&)>& draw)
    {
        const QString folder = QDir::homePath() + "/Channels";
        QDir().mkpath(folder);
        QImage still(kChannelSize, QImage::Format_Grayscale8);
        draw(still);
        const QString path = folder + "/" + name;
        EXPECT_TRUE(still.save(path));
        return path;
    }
    // Three channels whose sum overflows 8 bits where all of them are bright.
    static QStringList WriteThreeChannels()
    {
        return {WriteChannel("nuclei.png",
                             [](QImage& still) {
                                 still.fill(10);
                                 QPainter painter(&still);
                                 painter.setPen(Qt::NoPen);
                                 painter.setBrush(QColor(120, 120, 120));
                                 painter.drawEllipse(QPointF(70, 75), 40, 40);
                             }),
                WriteChannel("ramp.png",
                             [](QImage& still) {
                                 for (int y = 0; y < still.height(); ++y)
                                     for (int x = 0; x < still.width(); ++x)
                                         still.scanLine(y)[x] = uchar(x * 100 / (still.width() - 1));
                             }),
                WriteChannel("membrane.png", [](QImage& still) {
                    still.fill(20);
                    QPainter(&still).fillRect(QRect(90, 40, 80, 70), QColor(150, 150, 150));
                })};
    }

    // The three channels written and opened one after the other from the
    // file view, each then on the strip.
    void OpenThreeChannels(QStringList& channels)
    {
        channels = WriteThreeChannels();
        for (const QString& channel : channels) {
            ShowBottomTab("File Preview");
            ASSERT_NO_FATAL_FAILURE(OpenStill(channel, kChannelSize));
            ASSERT_SOON(StripFiles().contains(channel), 10000) << channel << " not in " << StripFiles();
        }
    }

    // The strip's tile of `file`.
    static ThumbnailFrame* Tile(const QString& file)
    {
        for (ThumbnailFrame* tile : FilmStrip::GetInstance()->GetTiles())
            if (QDir::cleanPath(tile->GetPath()) == file)
                return tile;
        ADD_FAILURE() << "no tile of " << file;
        return nullptr;
    }
    // The tiles of `files` whose select buttons are shown, and those checked.
    static int SelectButtonsShown(const QStringList& files)
    {
        int shown = 0;
        for (const QString& file : files) {
            ThumbnailFrame* tile = Tile(file);
            shown += tile && tile->GetSelectButton() && tile->GetSelectButton()->isVisible();
        }
        return shown;
    }
    static int TilesChecked(const QStringList& files)
    {
        int checked = 0;
        for (const QString& file : files) {
            ThumbnailFrame* tile = Tile(file);
            checked += tile && tile->IsChecked();
        }
        return checked;
    }

    // Right-clicks the strip's tile of `file` and takes `entry` from the
    // strip's menu; false (the menu closed) when the entry is not offered.
    bool ChooseFromStripMenu(const QString& file, const QString& entry)
    {
        return ChooseFromPopUpMenu(entry, [&] { ClickStripTile(file, Qt::NoModifier, Qt::RightButton); });
    }
    // Right-clicks the file view's `tile` and takes `entry` from the file
    // view's menu; false when the entry is not offered.
    bool ChooseFromFileViewMenu(QWidget* tile, const QString& entry)
    {
        return ChooseFromPopUpMenu(entry,
                              [&] { QTest::mouseClick(tile, Qt::RightButton, Qt::NoModifier, tile->rect().center()); });
    }

    // The shown picture of `document` compared by numpy with the saturated
    // 8-bit sum of `sources` read from their files: the number of pixels that
    // differ (-1 for another size), and the statistics of the sum as the
    // Histogram pane shows them (pixel count, minimum, maximum, mean).
    struct CompositeCheck
    {
        int differing = -1;
        QStringList statistics;
    };
    static CompositeCheck CheckComposite(PictureStore* document, const QStringList& sources)
    {
        const QString shown = QDir::homePath() + "/shown-composite.png";
        EXPECT_TRUE(document->GetPicture().save(shown));
        const ReaderResult read = RunPython("import json, sys, cv2, numpy\n"
                                            "shown = cv2.imread(sys.argv[1], cv2.IMREAD_COLOR)\n"
                                            "total = sum(cv2.imread(p, cv2.IMREAD_COLOR).astype(numpy.int32)\n"
                                            "            for p in sys.argv[2:])\n"
                                            "total = numpy.minimum(total, 255).astype(numpy.uint8)\n"
                                            "differing = -1\n"
                                            "if shown is not None and shown.shape == total.shape:\n"
                                            "    differing = int(numpy.count_nonzero((shown != total).any(axis=2)))\n"
                                            "grey = total[:, :, 0]\n"
                                            "print(json.dumps({'differing': differing, 'statistics': [\n"
                                            "    str(grey.size), str(int(grey.min())), str(int(grey.max())),\n"
                                            "    '%.4f' % grey.mean()]}))",
                                            QStringList{shown} + sources);
        EXPECT_EQ(0, read.exitCode) << read.err;
        const QJsonObject result = QJsonDocument::fromJson(read.out.toUtf8()).object();
        CompositeCheck check;
        check.differing = result.value("differing").toInt(-1);
        for (const QJsonValue& value : result.value("statistics").toArray())
            check.statistics << value.toString();
        return check;
    }

    // The statistics the Adjustment page's Histogram pane shows.
    QStringList HistogramStatistics() const
    {
        DockShell* pane = Pane("Histogram");
        QStringList texts;
        for (const char* name : {"labelCounts", "labelMininum", "labelMaxinum", "labelMean"}) {
            auto* label = pane ? Find<QLabel>(name, pane) : nullptr;
            texts << (label ? label->text() : QString());
        }
        return texts;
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

    // The new image is open as the stills are: the image panes work on it,
    // and a click on its tile shows it again after another image.
    EXPECT_SOON(Pane("Advanced Process")->isEnabled(), 5000) << "the image panes are disabled";
    ThumbnailFrame* result = FilmStrip::GetInstance()->GetTiles().last();
    ClickStripTile(stills[1]);
    ASSERT_SOON(document->GetFileName() == QFileInfo(stills[1]).fileName(), 10000) << document->GetFileName();
    ASSERT_NO_FATAL_FAILURE(ClickStripTile(result));
    EXPECT_SOON(document->GetFileName().isEmpty() && document->GetImageSizeString() == "640x480", 10000)
        << document->GetFileName() << " shown";
    EXPECT_TRUE(Pane("Advanced Process")->isEnabled());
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

// Three grey channels of a fluorescence still, opened from the file view,
// are chosen for the Color Composite pane as a user chooses them: "Select
// Source Images" shows the select buttons on the strip's tiles, the stills
// are checked there (by their buttons, or all at once with the strip menu's
// "Select All", offered only then), and "Composite" shows their sum, as
// numpy adds the files up, with the Adjustment page's statistics of the
// sum, not of the last channel shown. The composite ends the selection: the
// select buttons go and the tiles are unchecked. It opens as a merge's
// result does, with a tile of its own: the image panes work on it, a click
// on its tile shows it again, and "Select All" takes it with the channels,
// each image once (a still clicked again was opened a second time, and
// "Select All" summed it twice).
TEST_F(StillJourneys, TheStillsCheckedOnTheStripMakeTheColorCompositeThatTheViewAndTheAdjustmentPageShow)
{
    StartProgram("none");
    QStringList channels;
    ASSERT_NO_FATAL_FAILURE(OpenThreeChannels(channels));
    PictureStore* document = Coordinator::GetInstance()->GetPictureStore();
    ASSERT_TRUE(document);
    FilmStrip* strip = FilmStrip::GetInstance();
    // The composites made, saved as the view showed them.
    QStringList composites;

    // Each row starts on a channel shown (a click on its tile when another
    // image is), described by the Adjustment page.
    const struct
    {
        const char* how;
        int shown;
        std::function<void()> check;
    } rows[] = {
        {"by their select buttons", 0,
         [&] {
             for (const QString& channel : channels) {
                 ThumbnailFrame* tile = Tile(channel);
                 ASSERT_TRUE(tile && tile->GetSelectButton());
                 Click(tile->GetSelectButton());
                 // The click opens the still, as a click on the tile does.
                 ASSERT_SOON(document->GetFileName() == QFileInfo(channel).fileName(), 10000)
                     << document->GetFileName();
             }
         }},
        // The user clicks Composite at once.
        {"with the strip menu's Select All, the composite before included", 2,
         [&] { ASSERT_TRUE(ChooseFromStripMenu(channels.first(), "Select All")) << "Select All is not offered"; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        const QString shown = channels[row.shown];
        if (document->GetFileName() != QFileInfo(shown).fileName())
            ClickStripTile(shown);
        ASSERT_SOON(document->GetFileName() == QFileInfo(shown).fileName(), 10000) << document->GetFileName();
        const QStringList channelShown = CheckComposite(document, {shown}).statistics;
        ShowImagePage("Adjustment");
        ASSERT_SOON(HistogramStatistics() == channelShown, 10000) << HistogramStatistics() << " for " << channelShown;

        ShowImagePage("Process");
        DockShell* pane = Pane("Color Composite");
        ASSERT_TRUE(pane);
        ASSERT_NO_FATAL_FAILURE(SetTicked(Find<QCheckBox>("checkBoxStart", pane), true));
        ASSERT_SOON(SelectButtonsShown(channels) == channels.size(), 5000)
            << "select buttons shown on " << SelectButtonsShown(channels) << " of the channels' tiles";
        ASSERT_NO_FATAL_FAILURE(row.check());
        EXPECT_SOON(TilesChecked(channels) == channels.size(), 10000)
            << TilesChecked(channels) << " of the channels' tiles checked";

        const int tiles = strip->GetTiles().size();
        Click(Find<QPushButton>("pushButtonComposite", pane));
        ASSERT_SOON(document->GetFileName().isEmpty() && document->GetImageSizeString() == "200x150", 10000)
            << "no composite shown: " << document->GetFileName();
        QCoreApplication::processEvents();
        const QStringList sources = channels + composites;
        const CompositeCheck composite = CheckComposite(document, sources);
        EXPECT_EQ(0, composite.differing) << "pixels of the view differ from the sum of " << sources;
        for (const QString& channel : channels)
            ASSERT_NE(CheckComposite(document, {channel}).statistics, composite.statistics);
        composites << QDir::homePath() + QString("/composite-%1.png").arg(composites.size() + 1);
        ASSERT_TRUE(document->GetPicture().save(composites.last()));
        Screenshot("colour-composite");

        // A tile of its own, without a file; the image panes work on it.
        ASSERT_EQ(tiles + 1, strip->GetTiles().size()) << "no tile for the composite";
        ThumbnailFrame* compositeTile = strip->GetTiles().last();
        EXPECT_TRUE(compositeTile->GetPath().isEmpty());
        EXPECT_SOON(pane->isEnabled() && Pane("Histogram")->isEnabled(), 5000) << "the image panes are disabled";

        // The selection ended with the composite.
        EXPECT_SOON(SelectButtonsShown(channels) == 0 && TilesChecked(channels) == 0, 5000)
            << SelectButtonsShown(channels) << " select buttons shown, " << TilesChecked(channels) << " checked";
        EXPECT_FALSE(Find<QCheckBox>("checkBoxStart", pane)->isChecked());

        ShowImagePage("Adjustment");
        EXPECT_SOON(HistogramStatistics() == composite.statistics, 10000)
            << HistogramStatistics() << " shown for the composite's " << composite.statistics;

        // Another still shown, then the composite again by its tile.
        ClickStripTile(channels[1]);
        ASSERT_SOON(document->GetFileName() == QFileInfo(channels[1]).fileName(), 10000) << document->GetFileName();
        ASSERT_NO_FATAL_FAILURE(ClickStripTile(compositeTile));
        ASSERT_SOON(document->GetFileName().isEmpty(), 10000) << document->GetFileName() << " shown";
        QCoreApplication::processEvents();
        EXPECT_EQ(0, CheckComposite(document, sources).differing) << "the composite is not shown again";
        EXPECT_SOON(HistogramStatistics() == composite.statistics, 10000)
            << HistogramStatistics() << " shown for the composite's " << composite.statistics;
        EXPECT_TRUE(Pane("Histogram")->isEnabled());
    }
}

// "Select All" reads the stills of the tiles that were never opened before
// it checks them. A Composite clicked right after it is made of them all,
// where it found nothing checked yet and did nothing; a Composite with
// nothing checked says so.
TEST_F(StillJourneys, ACompositeClickedRightAfterSelectAllTakesTheStillsNotOpenedBefore)
{
    StartProgram("none");
    const QStringList channels = WriteThreeChannels();
    // The three files go to the strip with the file view's Import; the
    // first one is opened from its tile.
    ShowBottomTab("File Preview");
    QWidget* fileTile = FileTile(channels.first());
    ASSERT_TRUE(fileTile);
    ASSERT_TRUE(ChooseFromFileViewMenu(fileTile, "Select All(A)"));
    ASSERT_TRUE(ChooseFromFileViewMenu(fileTile, "Import"));
    // The tiles are laid out on the strip once shown.
    ASSERT_SOON(std::all_of(channels.cbegin(), channels.cend(),
                            [this](const QString& channel) {
                                return StripFiles().contains(channel) && Tile(channel)->isVisible();
                            }),
                10000)
        << StripFiles();
    PictureStore* document = Coordinator::GetInstance()->GetPictureStore();
    ASSERT_TRUE(document);
    ClickStripTile(channels.first());
    ASSERT_SOON(document->GetFileName() == QFileInfo(channels.first()).fileName(), 10000) << document->GetFileName();

    ShowImagePage("Process");
    DockShell* pane = Pane("Color Composite");
    ASSERT_TRUE(pane);
    ASSERT_SOON(pane->isEnabled(), 10000);
    ASSERT_NO_FATAL_FAILURE(SetTicked(Find<QCheckBox>("checkBoxStart", pane), true));
    ASSERT_SOON(SelectButtonsShown(channels) == channels.size(), 5000);
    auto told = std::make_shared<QString>();
    AnswerNextDialog([told](QDialog* dialog) {
        for (QLabel* label : dialog->findChildren<QLabel*>())
            *told += label->text();
    });
    Click(Find<QPushButton>("pushButtonComposite", pane));
    EXPECT_SOON(told->contains("No image is checked"), 10000) << "told: " << told->toStdString();
    EXPECT_EQ(QFileInfo(channels.first()).fileName(), document->GetFileName());

    ASSERT_TRUE(ChooseFromStripMenu(channels.first(), "Select All")) << "Select All is not offered";
    // Nothing is told this time (a box told is answered, so that the journey
    // goes on to fail).
    auto toldAgain = std::make_shared<QString>();
    AnswerNextDialog(
        [toldAgain](QDialog* dialog) {
            for (QLabel* label : dialog->findChildren<QLabel*>())
                *toldAgain += label->text();
        },
        0, 15000);
    Click(Find<QPushButton>("pushButtonComposite", pane));
    ASSERT_SOON(document->GetFileName().isEmpty() && document->GetImageSizeString() == "200x150", 10000)
        << "no composite shown: " << document->GetFileName() << ", told: " << toldAgain->toStdString();
    EXPECT_TRUE(toldAgain->isEmpty()) << toldAgain->toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(0, CheckComposite(document, channels).differing) << "pixels of the view differ from the sum of "
                                                                 << channels;
}

// Unticking "Select Source Images" hides the strip's select buttons,
// unchecks the tiles (the strip menu offers no "Select All" then), and the
// stills checked before are no longer chosen: ticked again, the composite
// of the one still checked then is that still alone.
TEST_F(StillJourneys, UntickingSelectSourceImagesHidesTheSelectButtonsAndForgetsTheStillsChecked)
{
    StartProgram("none");
    QStringList channels;
    ASSERT_NO_FATAL_FAILURE(OpenThreeChannels(channels));
    PictureStore* document = Coordinator::GetInstance()->GetPictureStore();
    ASSERT_TRUE(document);
    ShowImagePage("Process");
    DockShell* pane = Pane("Color Composite");
    ASSERT_TRUE(pane);
    auto* select = Find<QCheckBox>("checkBoxStart", pane);
    ASSERT_NO_FATAL_FAILURE(SetTicked(select, true));
    ASSERT_SOON(SelectButtonsShown(channels) == channels.size(), 5000);
    for (const QString& channel : channels.mid(0, 2)) {
        Click(Tile(channel)->GetSelectButton());
        ASSERT_SOON(document->GetFileName() == QFileInfo(channel).fileName(), 10000) << document->GetFileName();
    }
    ASSERT_EQ(2, TilesChecked(channels));

    ASSERT_NO_FATAL_FAILURE(SetTicked(select, false));
    EXPECT_SOON(SelectButtonsShown(channels) == 0, 5000) << SelectButtonsShown(channels) << " select buttons shown";
    EXPECT_EQ(0, TilesChecked(channels));
    EXPECT_FALSE(ChooseFromStripMenu(channels.first(), "Select All")) << "Select All offered without select buttons";

    ASSERT_NO_FATAL_FAILURE(SetTicked(select, true));
    ASSERT_SOON(SelectButtonsShown(channels) == channels.size(), 5000);
    EXPECT_EQ(0, TilesChecked(channels)) << "the tiles came back checked";
    Click(Tile(channels.last())->GetSelectButton());
    ASSERT_SOON(document->GetFileName() == QFileInfo(channels.last()).fileName(), 10000) << document->GetFileName();
    Click(Find<QPushButton>("pushButtonComposite", pane));
    ASSERT_SOON(document->GetFileName().isEmpty() && document->GetImageSizeString() == "200x150", 10000)
        << "no composite shown: " << document->GetFileName();
    QCoreApplication::processEvents();
    EXPECT_EQ(0, CheckComposite(document, {channels.last()}).differing)
        << "the composite is not the one still checked alone";
}
