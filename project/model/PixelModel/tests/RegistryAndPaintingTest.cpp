// The registry of models and painting with its notification.
#include "PixelModel.h"

#include "ModelTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Stands for the image manager that owns models and receives their pictures.
class ImageManager : public QObject
{
    Q_OBJECT
public:
    int painted = 0;
    QSize lastSize;
public slots:
    // The tests connect nothing themselves: handing the manager to a PixelModel is enough for its
    // pictures to arrive here.
    void slotPaintPreview(QImage image)
    {
        ++painted;
        lastSize = image.size();
    }
};

} // namespace

TEST(Registry, ModelsAreFoundByIndexAndThumbnailAndOutsideIndexesGiveNull)
{
    // Indexes are taken relative to this count, so models that are already registered don't
    // disturb the test.
    const int before = PixelModel::GetPixelModelCount();
    QObject itemA, itemB;
    ImageManager manager;
    auto* a = new PixelModel(&manager);
    auto* b = new PixelModel(&manager);
    a->SetThumbnail(&itemA);
    b->SetThumbnail(&itemB);
    // New models are appended, so the index follows the order of creation.
    EXPECT_EQ(PixelModel::GetPixelModel(before), a);
    EXPECT_EQ(PixelModel::GetPixelModel(before + 1), b);
    EXPECT_EQ(PixelModel::GetPixelModel(before + 2), nullptr);
    EXPECT_EQ(PixelModel::GetPixelModel(-1), nullptr);
    EXPECT_EQ(PixelModel::GetPixelModelIndex(&itemB), before + 1);
    EXPECT_FALSE(PixelModel::IsPixelModelExist(&manager));

    // A model is checked through its thumbnail, not through its own pointer.
    PixelModel::SetImageChecked(&itemB, true);
    QList<PixelModel*> checked;
    a->GetCheckedImageList(checked);
    EXPECT_EQ(checked, QList<PixelModel*>{b});
    PixelModel::SetAllImageChecked(true);
    checked.clear();
    a->GetCheckedImageList(checked);
    EXPECT_EQ(checked, (QList<PixelModel*>{a, b}));

    // Closing unchecks the model and forgets its thumbnail, but only the destructor takes it out
    // of the registry.
    a->CloseImage();
    EXPECT_FALSE(a->IsImageChecked());
    EXPECT_EQ(a->GetThumbnail(), nullptr);
    EXPECT_EQ(PixelModel::GetPixelModelCount(), before + 2); // closing keeps it registered
    delete b;
    EXPECT_EQ(PixelModel::GetPixelModelIndex(&itemB), -1);
    delete a;
    EXPECT_EQ(PixelModel::GetPixelModelCount(), before);
}

TEST(Registry, RemoveAndReleaseWorkPerManager)
{
    // The test relies on absolute counts and on index 0, so it can't start with models left over
    // from elsewhere.
    ASSERT_EQ(PixelModel::GetPixelModelCount(), 0);
    ImageManager first, second;
    auto* a = new PixelModel(&first);
    auto* b = new PixelModel(&second);
    EXPECT_EQ(a->RemoveAndGetPixelModel(), nullptr); // two models: nothing changes
    EXPECT_EQ(PixelModel::GetPixelModelCount(), 2);

    auto* c = new PixelModel(&first);
    auto* d = new PixelModel(&first);
    // The call unregisters d and returns a, the first model of the same manager. It doesn't delete
    // d, so the test has to.
    EXPECT_EQ(d->RemoveAndGetPixelModel(), a);
    EXPECT_EQ(PixelModel::GetPixelModelCount(), 3);
    // None of these models has a thumbnail, so a search for null matches the first entry.
    EXPECT_EQ(PixelModel::GetPixelModelIndex(nullptr), 0);
    delete d; // already unregistered

    auto* e = new PixelModel(&first);
    // The argument is the one model to keep. The others of its manager are deleted, so a and e
    // must not be used after this.
    c->ReleasePixelModelList(c); // a and e go, b belongs to another manager
    EXPECT_EQ(PixelModel::GetPixelModelCount(), 2);
    EXPECT_EQ(PixelModel::GetPixelModel(0), b);
    // c has moved up from index 2 to 1, since removing a model shifts those after it.
    EXPECT_EQ(PixelModel::GetPixelModel(1), c);
    Q_UNUSED(e);
    // With null no model is spared, so c is gone too and only b remains to be deleted.
    c->ReleasePixelModelList(nullptr); // may delete the caller itself
    EXPECT_EQ(PixelModel::GetPixelModelCount(), 1);
    delete b;
}

TEST(Painting, EveryRepaintReachesTheManagerAndPostsOneNotification)
{
    // Declared before the model, the manager is destroyed after it and can receive pictures for
    // the model's whole life.
    ImageManager manager;
    PixelModel model(&manager);
    QSignalSpy spy(&model, &PixelModel::signalPaintQImage);
    NotifyCounter notes;

    cv::Mat picture = Pattern(12, 7, CV_16UC3);
    // Opening with a matrix and a null QImage doesn't paint, so the count stays 0 until the
    // explicit call.
    model.SetImage(QString(), QImage(), &picture);
    EXPECT_EQ(spy.count(), 0);
    model.PaintCurrentImage();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(manager.painted, 1);
    EXPECT_EQ(manager.lastSize, QSize(12, 7));
    EXPECT_EQ(notes.Count(NotifyId::ImageRepainted), 1);

    // The inverted mask: object pixels (255) are painted black.
    cv::Mat mask = cv::Mat::zeros(5, 5, CV_8UC1);
    // OpenCV takes row then column and QImage takes x then y, so this sample is pixel (3, 2)
    // below.
    mask.at<uchar>(2, 3) = 255;
    model.PaintInverseImage(mask);
    ASSERT_EQ(spy.count(), 2);
    const QImage shown = spy.last().at(0).value<QImage>();
    EXPECT_EQ(qGray(shown.pixel(3, 2)), 0);
    EXPECT_EQ(qGray(shown.pixel(0, 0)), 255);
    EXPECT_EQ(notes.Count(NotifyId::ImageRepainted), 2);

    // Empty pictures post nothing.
    cv::Mat empty;
    model.PaintImage(empty);
    model.PaintInverseImage(empty);
    model.PaintQImage(QImage());
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(notes.Count(NotifyId::ImageRepainted), 2);

    // Opening with a picture paints it at once.
    QImage given(4, 3, QImage::Format_RGB888);
    given.fill(Qt::red);
    // The QImage triggers the painting, even though a matrix is passed along with it.
    model.SetImage(QString(), given, &picture);
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(notes.Count(NotifyId::ImageRepainted), 3);
}

TEST(Analysis, ProfilesAndRegionStatisticsOnTheModelsMatrices)
{
    cv::Mat grey(10, 20, CV_8UC1);
    // Each value is x * 10 + y with y below 10, so it names exactly one pixel. The range is 0 to
    // 199.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            grey.at<uchar>(y, x) = uchar(x * 10 + y);
    PixelModel model;
    model.SetImage(QString(), QImage(), &grey);

    int count = 0;
    // The caller owns the returned array, hence the unique_ptr. Both ends count: x = 2 to 6 gives
    // five samples, 23 to 63 in steps of 10.
    std::unique_ptr<double[]> line(model.GetLineHistogramData(count, QPointF(2, 3), QPointF(6, 3)));
    ASSERT_EQ(count, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(line[size_t(i)], (2 + i) * 10 + 3);

    // The corners may come in any order and fractions are cut: 5.7 becomes 5, so columns 3 to 5
    // give three means. Rounding to 6 would give four.
    std::unique_ptr<double[]> columns(model.GetLineProfileRectangleHistogramData(count, QPointF(5.7, 8), QPointF(3, 2)));
    ASSERT_EQ(count, 3);
    EXPECT_DOUBLE_EQ(columns[0], 30 + 5.0); // mean of rows 2..8
    EXPECT_DOUBLE_EQ(columns[2], 50 + 5.0);

    int lo = 0, hi = 0, pixels = 0;
    double mean = 0, deviation = 0;
    // Only columns 18 and 19 and rows 8 and 9 lie inside the picture, which leaves the values 188,
    // 189, 198 and 199.
    ASSERT_TRUE(model.GetRoiInfo(QRectF(18, 8, 10, 10), lo, hi, mean, deviation, pixels));
    EXPECT_EQ(pixels, 4); // clipped to the image
    EXPECT_EQ(lo, 188);
    EXPECT_EQ(hi, 199);
    EXPECT_DOUBLE_EQ(mean, (188 + 189 + 198 + 199) / 4.0);

    // Four bins are asked for. Together they hold all 20 * 10 = 200 pixels, so none is lost at the
    // edge of a bin.
    std::unique_ptr<double[]> bins(model.GetRoiHistogramData(QRectF(0, 0, 20, 10), 0, 255, count = 4));
    ASSERT_TRUE(bins);
    EXPECT_EQ(bins[0] + bins[1] + bins[2] + bins[3], 200.0);

    int histogram[256] = {};
    model.CalculateHistogramData(histogram, lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 199);
    // 123 occurs once, at x = 12, y = 3.
    EXPECT_EQ(histogram[123], 1);

    // An empty model gives no arrays and no statistics.
    PixelModel empty;
    EXPECT_EQ(empty.GetLineHistogramData(count, QPointF(0, 0), QPointF(3, 3)), nullptr);
    EXPECT_EQ(empty.GetLineProfileRectangleHistogramData(count, QPointF(0, 0), QPointF(3, 3)), nullptr);
    EXPECT_EQ(empty.GetRoiHistogramData(QRectF(0, 0, 3, 3), 0, 255, count), nullptr);
    EXPECT_FALSE(empty.GetRoiInfo(QRectF(0, 0, 3, 3), lo, hi, mean, deviation, pixels));
    // The pixel count is set to 0 even when the call fails, and doesn't keep the 4 from above.
    EXPECT_EQ(pixels, 0);
    EXPECT_EQ(empty.GetPixelString(QPointF(1, 1)), "");
}

#include "RegistryAndPaintingTest.moc"
