// Background and reference subtraction of the current image, checked against
// numpy on files written by tifffile, with Reset (12) and Apply, the files
// that cannot be used, and the multi-image mode.
#include "PictureStore.h"
#include "PictureStoreTestImages.h"

#include "../../ShotPipeline/tests/PythonReader.h"
#include "../../../../platform/FormatBridge/tests/HvrFixture.h"
#include "ImageConfigManager.h"
#include "MediaCodecs.h"
#include "PixelModel.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGraphicsScene>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <functional>

namespace {

// 16-bit inputs of one size: the image, a background, a reference, a
// background of three pages, and inputs that do not fit (another size, 8-bit).
const char* kInputs = R"PY(
import sys, os, numpy as np, tifffile
d = sys.argv[1]
rng = np.random.default_rng(75)
h, w = 40, 52
img = rng.integers(0, 65536, (h, w), dtype=np.uint16)
tifffile.imwrite(os.path.join(d, 'image.tif'), img)
tifffile.imwrite(os.path.join(d, 'background.tif'), rng.integers(0, 30000, (h, w), dtype=np.uint16))
tifffile.imwrite(os.path.join(d, 'reference.tif'), rng.integers(0, 20000, (h, w), dtype=np.uint16))
tifffile.imwrite(os.path.join(d, 'pages.tif'), rng.integers(0, 40000, (3, h, w), dtype=np.uint16),
                 photometric='minisblack')
tifffile.imwrite(os.path.join(d, 'small.tif'), rng.integers(0, 65536, (h - 1, w), dtype=np.uint16))
tifffile.imwrite(os.path.join(d, 'eight.tif'), rng.integers(0, 256, (h, w), dtype=np.uint8))
print('ok')
)PY";

// The result file against numpy: the image minus each subtrahend in turn
// (a file of several pages counts as their rounded mean), clipped to 16 bits.
const char* kExpected = R"PY(
import sys, numpy as np, tifffile
load = lambda p: tifffile.imread(p).astype(np.int64)
out, expected = load(sys.argv[1]), load(sys.argv[2])
for path in sys.argv[3:]:
    s = load(path)
    if s.ndim == 3:
        s = np.rint(s.mean(axis=0)).astype(np.int64)
    expected = np.clip(expected - s, 0, 65535)
print('ok' if out.dtype == expected.dtype and np.array_equal(out, expected) else
      'differs by up to %d' % int(np.abs(out - expected).max()))
)PY";

// Runs `action`, closing every modal message it shows; their texts.
QStringList ClosingMessages(const std::function<void()>& action)
{
    QStringList texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&texts] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        QStringList shown;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                shown << label->text();
        texts << shown.join('\n');
        dialog->reject();
    });
    poll.start(0);
    action();
    return texts;
}

class PictureStoreBackground : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ("ok", RunPython(kInputs, {dir.path()}));
        Use(QString(), QString());
    }

    // The settings the subtraction reads: a path switches its image on.
    static void Use(const QString& background, const QString& reference)
    {
        ImageConfigManager* settings = ImageConfigManager::GetInstance();
        settings->SetBackgroundImagePath(background);
        settings->SetReferenceImagePath(reference);
        settings->SetBackgroundImageChecked(!background.isEmpty());
        settings->SetReferenceImageChecked(!reference.isEmpty());
    }
    QString In(const char* name) const { return dir.filePath(name); }
    // The shown image against numpy's result for these subtrahends.
    QString Matches(const QStringList& subtrahends)
    {
        const QString out = dir.filePath(QStringLiteral("out%1.tif").arg(++outputs));
        if (!store.SaveImageAs(out))
            return "not saved";
        return RunPython(kExpected, QStringList{out, In("image.tif")} + subtrahends);
    }
    // Subtracts, closing the messages it shows (their texts go to `told`).
    bool Subtract(QStringList* told = nullptr)
    {
        bool done = false;
        const QStringList texts = ClosingMessages([&] { done = store.SubtractBackgroundImage(); });
        if (told)
            *told = texts;
        else
            EXPECT_TRUE(texts.isEmpty()) << texts.join(" | ").toStdString();
        return done;
    }
    cv::Mat Shown() const { return store.pixelModel->GetCurMat()->clone(); }
    cv::Mat Committed() const { return store.pixelModel->GetBakMat()->clone(); }

    QTemporaryDir dir;
    QGraphicsScene scene;
    PictureStore store{&scene};
    int outputs = 0;
};

} // namespace

TEST_F(PictureStoreBackground, BackgroundAndReferenceMatchNumpyAndResetDropsThem)
{
    ASSERT_TRUE(store.SetImage(In("image.tif"), nullptr, nullptr));
    const cv::Mat original = Read(In("image.tif"));
    ASSERT_TRUE(Same(original, Shown()));

    const struct
    {
        const char* background;
        const char* reference;
    } cases[] = {{"background.tif", ""}, {"", "reference.tif"}, {"background.tif", "reference.tif"}, {"pages.tif", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.background) + " " + c.reference);
        QStringList used;
        for (const char* name : {c.background, c.reference})
            if (*name)
                used << In(name);
        Use(*c.background ? In(c.background) : QString(), *c.reference ? In(c.reference) : QString());
        EXPECT_TRUE(Subtract());
        EXPECT_EQ("ok", Matches(used));
        // A second subtraction starts again from the image before the first.
        EXPECT_TRUE(Subtract());
        EXPECT_EQ("ok", Matches(used));
        store.ResetCurImage(12);
        EXPECT_TRUE(Same(original, Shown()));
        EXPECT_TRUE(Same(original, Committed()));
    }
}

TEST_F(PictureStoreBackground, ApplyKeepsTheResultAndLaterResetsKeepIt)
{
    ASSERT_TRUE(store.SetImage(In("image.tif"), nullptr, nullptr));
    Use(In("background.tif"), In("reference.tif"));
    ASSERT_TRUE(Subtract());
    const cv::Mat result = Shown();
    store.SetAdjustApply(0);
    EXPECT_TRUE(Same(result, Committed()));
    store.ResetCurImage(12);
    EXPECT_TRUE(Same(result, Shown()));
    // The next subtraction works on the applied image.
    Use(In("background.tif"), QString());
    ASSERT_TRUE(Subtract());
    cv::Mat twice;
    cv::subtract(result, Read(In("background.tif")), twice);
    EXPECT_TRUE(Same(twice, Shown()));
}

TEST_F(PictureStoreBackground, ARawSequenceBackgroundCountsAsTheMeanOfItsFrames)
{
    const QString image = dir.filePath("image.hvr");
    const QString background = dir.filePath("background.hvr");
    ASSERT_TRUE(hvrfixture::WriteFile(image, {hvrfixture::MakeRecord(16, 8)}));
    ASSERT_TRUE(hvrfixture::WriteFile(background, {hvrfixture::MakeRecord(16, 8, 1, 1, 0),
                                                   hvrfixture::MakeRecord(16, 8, 1, 1, 1)}));
    ASSERT_TRUE(store.SetImage(image, nullptr, nullptr));
    Use(background, QString());
    ASSERT_TRUE(Subtract());
    // The fixture's sample at byte i of frame n is (i * 7 + n * 13) & 0xFF.
    const cv::Mat shown = Shown();
    ASSERT_EQ(CV_8UC1, shown.type());
    int differing = 0;
    for (int i = 0; i < 16 * 8; ++i) {
        const int first = (i * 7) & 0xFF, second = (i * 7 + 13) & 0xFF;
        const int expected = std::max(0, first - cvRound((first + second) / 2.0));
        differing += shown.at<uchar>(i / 16, i % 16) != expected;
    }
    EXPECT_EQ(0, differing);
}

TEST_F(PictureStoreBackground, WhatCannotBeSubtractedIsToldAndChangesNothing)
{
    // Both switches off: nothing, no message (the pane's button is off then).
    EXPECT_FALSE(Subtract());
    Use(In("background.tif"), QString());
    QStringList told;
    EXPECT_FALSE(Subtract(&told));
    ASSERT_EQ(1, told.size());
    EXPECT_TRUE(told.first().startsWith("Please open an image first.")) << told.first().toStdString();

    ASSERT_TRUE(store.SetImage(In("image.tif"), nullptr, nullptr));
    const cv::Mat original = Shown();
    QFile garbage(In("garbage.tif"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a TIFF at all");
    garbage.close();
    const struct
    {
        QString background;
        QString reference;
        const char* told;
    } cases[] = {
        {In("missing.tif"), QString(), "could not be read"},
        {In("garbage.tif"), QString(), "could not be read"},
        {In("small.tif"), QString(), "(52 x 39, 16-bit, 1 channel) does not match the image (52 x 40, 16-bit, 1 channel)"},
        {QString(), In("eight.tif"), "(52 x 40, 8-bit, 1 channel) does not match"},
        // The reference is checked before the background is subtracted.
        {In("background.tif"), In("small.tif"), "reference image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        Use(c.background, c.reference);
        EXPECT_FALSE(Subtract(&told));
        ASSERT_EQ(1, told.size());
        EXPECT_TRUE(told.first().contains(c.told)) << told.first().toStdString();
        EXPECT_TRUE(Same(original, Shown()));
        EXPECT_TRUE(Same(original, Committed()));
    }
    // A switch on without a path asks for the file.
    ImageConfigManager::GetInstance()->SetBackgroundImagePath(QString());
    ImageConfigManager::GetInstance()->SetBackgroundImageChecked(true);
    ImageConfigManager::GetInstance()->SetReferenceImageChecked(false);
    EXPECT_FALSE(Subtract(&told));
    ASSERT_EQ(1, told.size());
    EXPECT_TRUE(told.first().startsWith("Please choose the background image first.")) << told.first().toStdString();
}

TEST(PictureStoreAdvancedProcess, TheModeIsOneOfTheThreeOrNone)
{
    QGraphicsScene scene;
    PictureStore store(&scene);
    EXPECT_EQ(0, store.GetAdvancedProcessType());
    for (int mode : {1, 2, 3, 0}) {
        store.SetAdvancedProcessType(mode);
        EXPECT_EQ(mode, store.GetAdvancedProcessType());
    }
    store.SetAdvancedProcessType(2);
    store.SetAdvancedProcessType(4);
    store.SetAdvancedProcessType(-1);
    EXPECT_EQ(2, store.GetAdvancedProcessType());
}
