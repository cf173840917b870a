// The still-image pseudo-colour and colour composite panes, and the five
// factories of this group of panes: rebinding the chooser to each image's
// dye record, Apply off, a palette compared with numpy, the composite's
// offset cross, the notification that ends the source selection, the
// composite itself and the Histogram pane describing it.
#include "StillPaneFixture.h"

#include "DyeConfigManager.h"
#include "FilmStrip.h"
#include "HistogramDrawUI.h"
#include "image/HVImgStainPicker.h"
#include "image/ImageFluorescenceUI.h"
#include "image/ImageLevelsChart.h"
#include "image/ImageStainPicker.h"
#include "LevelsChart.h"
#include "PanelDeck.h"
#include "SettingsHub.h"
#include "SignalHub.h"
#include "Soon.h"
#include "ThumbnailFrame.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <opencv2/core.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace {

bool WriteRaw(const QString& path, const cv::Mat& image)
{
    QFile file(path);
    const cv::Mat packed = image.isContinuous() ? image : image.clone();
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(packed.data), qint64(packed.total() * packed.elemSize())) ==
               qint64(packed.total() * packed.elemSize());
}

cv::Mat Ramp(int width, int height)
{
    cv::Mat ramp(height, width, CV_8UC1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ramp.at<uchar>(y, x) = uchar((x + y * width) % 256);
    return ramp;
}

class ImageStainPickerTest : public StillPaneTest<ImageStainPicker>
{
protected:
    ImageStainPickerTest() : StillPaneTest(&PanelDeck::GetImageStainPicker) {}
    template <typename T>
    T* FindInPicker(const char* name) const
    {
        return Child<T>(pane->Picker(), name);
    }
};

class ImageFluorescenceTest : public StillPaneTest<ImageFluorescenceUI>
{
protected:
    ImageFluorescenceTest() : StillPaneTest(&PanelDeck::GetImageFluorescenceUI) {}
    void TearDown() override
    {
        PictureStore::SetFluorescenceSynthesisState(false);
        StillPaneTest::TearDown();
    }
    void Click(const char* name, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            Find<QPushButton>(name)->click();
    }
    QPoint Shown() { return QPoint(Find<QSpinBox>("spinBoxX")->value(), Find<QSpinBox>("spinBoxY")->value()); }
};

} // namespace

TEST(ImagePaneFactories, PanesUpdateWithoutAnImageView)
{
    QWidget parent;
    for (auto factory : {&PanelDeck::GetImageDeconvolutionUI, &PanelDeck::GetImageLevelsChart,
                         &PanelDeck::GetImageStainPicker, &PanelDeck::GetImageFluorescenceUI,
                         &PanelDeck::GetCameraStainPicker}) {
        auto* shell = qobject_cast<DockShell*>(factory(&parent));
        ASSERT_TRUE(shell);
        shell->UpdatePanelDeck(); // nothing to show: nothing happens
    }
}

TEST_F(ImageStainPickerTest, ASecondImageRebindsTheChooserToItsOwnRecord)
{
    ASSERT_TRUE(Open(Ramp(32, 16)));
    PixelModel* first = Model();
    EXPECT_EQ(first->GetDyeConfigManager(), pane->Picker()->Record());
    first->GetDyeConfigManager()->SetDyeMode(DyeConfigManager::PseudoMode);
    FindInPicker<QCheckBox>("checkBoxApply")->click();
    EXPECT_TRUE(first->GetDyeConfigManager()->IsApply());

    ASSERT_TRUE(OpenAnother(Ramp(16, 16)));
    ASSERT_NE(first, Model());
    EXPECT_EQ(Model()->GetDyeConfigManager(), pane->Picker()->Record());
    EXPECT_FALSE(FindInPicker<QCheckBox>("checkBoxApply")->isChecked()) << "the second image's own record";

    // The notification of a processing change rebinds as well.
    Store()->SavePreviousImage();
    cv::Mat third(8, 8, CV_8UC1, cv::Scalar(3));
    ASSERT_TRUE(Store()->SetImage(QString(), nullptr, &third));
    GlobalNotifyObserver(NotifyId::ImageProcessingChanged, nullptr);
    EXPECT_EQ(Model()->GetDyeConfigManager(), pane->Picker()->Record());
}

TEST_F(ImageStainPickerTest, APaletteEqualsThePalFileAppliedByNumpyAndApplyOffUndyes)
{
    const cv::Mat grey = Ramp(256, 4);
    ASSERT_TRUE(Open(grey));
    Model()->GetDyeConfigManager()->SetDyeMode(DyeConfigManager::PseudoMode);
    pane->UpdatePanelDeck();
    FindInPicker<QCheckBox>("checkBoxApply")->click();
    FindInPicker<QPushButton>("pushButtonPseudoColor")->click();
    const cv::Mat coloured = Model()->GetMat().clone();
    ASSERT_EQ(CV_8UC3, coloured.type());

    QTemporaryDir folder;
    ASSERT_TRUE(WriteRaw(folder.filePath("grey.raw"), grey));
    ASSERT_TRUE(WriteRaw(folder.filePath("bgr.raw"), coloured));
    const QString checked = RunPython(R"PY(
import sys, numpy as np
palette = np.array([[int(v) for v in line.split()] for line in open(sys.argv[1]) if line.strip()], dtype=np.uint8)
assert palette.shape == (256, 3), palette.shape
grey = np.fromfile(sys.argv[2], dtype=np.uint8).reshape(4, 256)
bgr = np.fromfile(sys.argv[3], dtype=np.uint8).reshape(4, 256, 3)
expected = palette[grey][..., ::-1]
assert np.array_equal(bgr, expected), np.argwhere(bgr != expected)[:5]
print('ok')
)PY",
                                      {QStringLiteral(VISTRAND_SOURCE_DIR "/project/other/SettingsHub/pal/color.pal"),
                                       folder.filePath("grey.raw"), folder.filePath("bgr.raw")});
    EXPECT_EQ("ok", checked);

    FindInPicker<QCheckBox>("checkBoxApply")->click(); // off: SetUndye
    EXPECT_FALSE(Model()->GetDyeConfigManager()->IsApply());
    EXPECT_TRUE(SameMat(grey, Model()->GetMat()));
}

TEST_F(ImageFluorescenceTest, ArrowsMoveTheOffsetByOneAndTheOriginResetsIt)
{
    ASSERT_TRUE(Open(Ramp(64, 48)));
    Click("pushButtonXPlus", 10);
    EXPECT_EQ(QPoint(10, 0), Model()->GetOffsetPoint());
    Click("pushButtonYMinus", 3);
    EXPECT_EQ(QPoint(10, -3), Model()->GetOffsetPoint());
    EXPECT_EQ(QPoint(10, -3), Shown());
    Click("pushButtonOrigin");
    EXPECT_EQ(QPoint(0, 0), Model()->GetOffsetPoint());
    EXPECT_EQ(QPoint(0, 0), Shown());

    // Past the image size the model clamps and the boxes follow.
    Find<QSpinBox>("spinBoxX")->setValue(150);
    Click("pushButtonYPlus", 60);
    EXPECT_EQ(QPoint(63, 47), Model()->GetOffsetPoint());
    EXPECT_EQ(QPoint(63, 47), Shown());
}

TEST_F(ImageFluorescenceTest, NotificationTwoEndsTheSourceSelection)
{
    ASSERT_TRUE(Open(Ramp(16, 16)));
    GlobalNotifyObserver(NotifyId::FluorescenceCompositeOff, nullptr);
    EXPECT_EQ(0, Store()->processType) << "unchecked: nothing changes";
    Store()->SetProcessType(5);
    GlobalNotifyObserver(NotifyId::FluorescenceCompositeOff, nullptr);
    EXPECT_EQ(5, Store()->processType);

    Find<QCheckBox>("checkBoxStart")->click();
    EXPECT_EQ(3, Store()->processType);
    EXPECT_TRUE(PictureStore::GetFluorescenceSynthesisState());
    GlobalNotifyObserver(NotifyId::FluorescenceCompositeOff, nullptr);
    EXPECT_FALSE(Find<QCheckBox>("checkBoxStart")->isChecked());
    EXPECT_EQ(0, Store()->processType);
    EXPECT_FALSE(PictureStore::GetFluorescenceSynthesisState());
}

TEST_F(ImageFluorescenceTest, TheCompositeAddsTheCheckedImagesAtTheirOffsets)
{
    ASSERT_TRUE(Open(cv::Mat(20, 30, CV_8UC1, cv::Scalar(100))));
    PixelModel* first = Model();
    ASSERT_TRUE(OpenAnother(cv::Mat(20, 30, CV_8UC1, cv::Scalar(60))));
    PixelModel* second = Model();
    Click("pushButtonXPlus", 5); // the second image moves right by 5
    Find<QCheckBox>("checkBoxStart")->click();
    first->SetImageChecked(true);
    second->SetImageChecked(true);

    Click("pushButtonComposite");
    PixelModel* composite = Model();
    ASSERT_NE(second, composite) << "opened as a new image";
    const cv::Mat result = composite->GetMat();
    ASSERT_EQ(CV_8UC3, result.type());
    EXPECT_EQ(cv::Size(30, 20), result.size());
    EXPECT_EQ(cv::Vec3b(100, 100, 100), result.at<cv::Vec3b>(10, 2)) << "the first image alone";
    EXPECT_EQ(cv::Vec3b(160, 160, 160), result.at<cv::Vec3b>(10, 20)) << "both";
    EXPECT_EQ(0, Store()->processType);
    pane->UpdatePanelDeck();
    EXPECT_FALSE(Find<QCheckBox>("checkBoxStart")->isChecked()) << "the selection ended";
}

// Once the composite is shown, the Histogram pane of the Adjustment page
// describes it (its statistics and its histogram), not the last channel it
// showed: the pane is refreshed at the news of a new picture, as the image
// panes' host refreshes it.
TEST_F(ImageFluorescenceTest, TheHistogramPaneDescribesTheCompositeNotItsLastChannel)
{
    std::unique_ptr<ImageLevelsChart> histogram(
        static_cast<ImageLevelsChart*>(PanelDeck::GetImageLevelsChart(nullptr)));
    histogram->show();
    QObject::connect(SettingsHub::GetInstance(), &SettingsHub::signalUpdateImagePanelDeck, histogram.get(),
                     [&histogram] { histogram->UpdatePanelDeck(); });
    const auto shown = [&histogram] {
        QStringList texts;
        for (const char* name : {"labelCounts", "labelMininum", "labelMaxinum", "labelMean", "labelStdDev"})
            texts << Child<QLabel>(histogram.get(), name)->text();
        return texts;
    };
    // The grey levels the histogram shows anything at.
    const auto levels = [&histogram] {
        std::vector<int> present;
        const std::vector<int>& bins = histogram->Chart()->Plot()->ShownBins();
        for (int level = 0; level < 256 && level < int(bins.size()); ++level)
            if (bins[size_t(level)] > 0)
                present.push_back(level);
        return present;
    };

    const struct
    {
        const char* sources;
        std::vector<int> greys; // of the channels, each a flat 30 x 20 image
    } rows[] = {{"two channels", {100, 60}}, {"three channels", {30, 50, 90}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sources);
        QList<PixelModel*> channels;
        for (int grey : row.greys) {
            ASSERT_TRUE(OpenAnother(cv::Mat(20, 30, CV_8UC1, cv::Scalar(grey))));
            channels << Model();
        }
        histogram->UpdatePanelDeck();
        const int last = row.greys.back();
        ASSERT_EQ((std::vector<int>{last}), levels()) << "the last channel before the composite";
        Find<QCheckBox>("checkBoxStart")->click();
        for (PixelModel* channel : channels)
            channel->SetImageChecked(true);

        Click("pushButtonComposite");
        QCoreApplication::processEvents();
        ASSERT_FALSE(channels.contains(Model())) << "the composite is shown";
        int sum = 0;
        for (int grey : row.greys)
            sum += grey;
        ASSERT_TRUE(SameMat(cv::Mat(20, 30, CV_8UC3, cv::Scalar::all(sum)), Model()->GetMat()));
        EXPECT_EQ(Store()->GetStaticsDataList(), shown());
        EXPECT_EQ((std::vector<int>{sum}), levels());

        for (PixelModel* channel : channels)
            channel->SetImageChecked(false);
    }
}

// The checks made on the strip land on their images later when the images
// are still being read on the coordinator's camera update thread: "Select
// All" reads the stills of the tiles never opened, a select button opens its
// still. A Composite clicked at once waits for them and is made of those
// images, where it found nothing checked yet and did nothing, or took a
// still whose picture was not there yet.
TEST_F(ImageFluorescenceTest, ACompositeClickedWhileTheStripsChecksAreLandingIsMadeOfTheirImages)
{
    ASSERT_TRUE(Open(cv::Mat(20, 30, CV_8UC1, cv::Scalar(5)))); // an image without a tile
    FilmStrip* strip = FilmStrip::GetInstance();
    Coordinator* coordinator = Coordinator::GetInstance();
    // The strip's requests reach the coordinator as the main window connects them.
    QObject::connect(strip, &FilmStrip::signalOpenImage, coordinator, &Coordinator::slotOpenImage);
    QObject::connect(strip, &FilmStrip::signalSetImageChecked, coordinator, &Coordinator::slotSetImageChecked);
    QObject::connect(strip, &FilmStrip::signalSetAllImageChecked, coordinator, &Coordinator::slotSetAllImageChecked);
    // A grey still of the strip, never opened.
    const auto addChannel = [&](int grey) {
        const QString path = dir.filePath(QString("channel%1.png").arg(grey));
        QImage channel(30, 20, QImage::Format_Grayscale8);
        channel.fill(QColor(grey, grey, grey));
        EXPECT_TRUE(channel.save(path));
        strip->AddThumbnail(path, channel);
        return strip->GetTiles().last();
    };

    const struct
    {
        const char* how;
        std::vector<int> greys;
        std::function<void(const QList<ThumbnailFrame*>&)> check;
        int composite;
    } rows[] = {
        {"with Select All", {50, 80}, [&](const QList<ThumbnailFrame*>&) { strip->slotSelectAll(); }, 130},
        {"by a select button", {90},
         [](const QList<ThumbnailFrame*>& tiles) { tiles.first()->GetSelectButton()->click(); }, 90},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        QList<ThumbnailFrame*> tiles;
        for (int grey : row.greys)
            tiles << addChannel(grey);
        PixelModel* before = Model();
        Find<QCheckBox>("checkBoxStart")->click();
        row.check(tiles);
        Click("pushButtonComposite");
        ASSERT_SOON(Model() != before && Model()->GetMat().type() == CV_8UC3, 10000) << "no composite made";
        EXPECT_TRUE(SameMat(cv::Mat(20, 30, CV_8UC3, cv::Scalar::all(row.composite)), Model()->GetMat()))
            << "not the sum of the stills checked";
    }
    const QList<ThumbnailFrame*> tiles = strip->GetTiles();
    for (ThumbnailFrame* tile : tiles)
        strip->CloseThumbnail(tile);
}

// A Composite with no image checked says so and opens nothing; the source
// selection goes on.
TEST_F(ImageFluorescenceTest, ACompositeWithNoImageCheckedTellsTheUser)
{
    ASSERT_TRUE(Open(cv::Mat(20, 30, CV_8UC1, cv::Scalar(100))));
    PixelModel* shown = Model();
    Find<QCheckBox>("checkBoxStart")->click();
    auto told = std::make_shared<QString>();
    AnswerNextModal([told](QWidget* box) {
        for (QLabel* label : box->findChildren<QLabel*>())
            *told += label->text();
        box->close();
    });
    Click("pushButtonComposite");
    ASSERT_SOON(!told->isEmpty(), 10000) << "nothing told";
    EXPECT_TRUE(told->contains("No image is checked")) << told->toStdString();
    EXPECT_EQ(shown, Model());
    EXPECT_TRUE(PictureStore::GetFluorescenceSynthesisState());
}
