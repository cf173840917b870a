// What the spectral image view asks of the image manager: the row and
// column through a point, with the visible part and the display levels.
#include "PictureStore.h"

#include "PixelModel.h"

#include <QGraphicsScene>
#include <QSignalSpy>

#include <opencv2/core.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One emitted curve: the values of the whole row or column, their number, and the start and length
// of the visible part within them.
struct Curve
{
    std::vector<int> values;
    int size = 0;
    int offset = 0;
    int count = 0;
};

class PictureStoreSpectrum : public ::testing::Test
{
protected:
    PictureStoreSpectrum() : scene(0, 0, 64, 64), store(&scene)
    {
        QObject::connect(&store, &PictureStore::sglUpdateHorizontalCurve, [this](int* d, int size, int offset, int n) {
            // The values are copied inside the slot, so the checks do not depend on how long the
            // emitter's buffer lives.
            row = Curve{std::vector<int>(d, d + size), size, offset, n};
            // Counts emissions, which lets a test tell that no curve came at all from one that
            // came unchanged.
            ++rows;
        });
        QObject::connect(&store, &PictureStore::sglUpdateVerticalCurve, [this](int* d, int size, int offset, int n) {
            column = Curve{std::vector<int>(d, d + size), size, offset, n};
        });
    }
    // A 16-bit image: value 10 x + y at (x, y).
    void OpenGrey(int width, int height)
    {
        // The matrix takes rows first, so height comes before width. The largest value used, at
        // (39, 29), is 419.
        cv::Mat mat(height, width, CV_16UC1);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                mat.at<quint16>(y, x) = quint16(10 * x + y);
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(store.SetImage(QString(), nullptr, &mat));
    }

    QGraphicsScene scene;
    PictureStore store;
    Curve row, column;
    int rows = 0;
};

} // namespace

TEST_F(PictureStoreSpectrum, TheRowAndColumnThroughThePointComeWithTheVisiblePartAndTheLevels)
{
    OpenGrey(40, 30);
    PixelModel* model = store.GetCurrentPixelModel();
    model->SetLeftLevel(12);
    model->SetRightLevel(380);
    QSignalSpy levels(&store, &PictureStore::signalUpdateLevel);

    // The point is cut down to pixel (7, 4). The last two numbers of the region act as its right
    // and bottom edges, not as width and height: across, 0.25 to 0.75 of 40 pixels gives offset 10
    // and count 20; down, 0.5 to 1.0 of 30 gives 15 and 15.
    store.GetIntensityCurveHistogramData(QPointF(7.6, 4.2), QRectF(0.25, 0.5, 0.75, 1.0), 0);
    ASSERT_EQ(1, levels.count());
    EXPECT_EQ(QList<QVariant>({12, 380}), levels[0]);
    ASSERT_EQ(40, row.size);
    EXPECT_EQ(4, row.values[0]);        // (0, 4)
    EXPECT_EQ(394, row.values[39]);     // (39, 4)
    EXPECT_EQ(10, row.offset);
    EXPECT_EQ(20, row.count);
    ASSERT_EQ(30, column.size);
    EXPECT_EQ(70, column.values[0]);    // (7, 0)
    EXPECT_EQ(99, column.values[29]);   // (7, 29)
    EXPECT_EQ(15, column.offset);
    EXPECT_EQ(15, column.count);

    // A region reaching past the image is kept inside it.
    store.GetIntensityCurveHistogramData(QPointF(0, 0), QRectF(-0.2, 0, 1.3, 1), 0);
    // The edges -0.2 and 1.3 are held to 0 and 1, which leaves all 40 columns.
    EXPECT_EQ(0, row.offset);
    EXPECT_EQ(40, row.count);
}

TEST_F(PictureStoreSpectrum, NothingComesForAPointOutsideTheImageOrWithoutAnImage)
{
    store.GetIntensityCurveHistogramData(QPointF(1, 1), QRectF(0, 0, 1, 1), 0);
    EXPECT_EQ(0, rows);
    OpenGrey(40, 30);
    // Columns end at 39 and rows at 29, so 40 and 30 are just outside. A y of -0.5 must be refused
    // too, although plain truncation would turn it into row 0.
    for (const QPointF p : {QPointF(-1, 3), QPointF(40, 3), QPointF(3, 30), QPointF(3, -0.5)})
        store.GetIntensityCurveHistogramData(p, QRectF(0, 0, 1, 1), 0);
    EXPECT_EQ(0, rows);
    // Still inside the last pixel, (39, 29), so exactly one row arrives.
    store.GetIntensityCurveHistogramData(QPointF(39.9, 29.9), QRectF(0, 0, 1, 1), 0);
    EXPECT_EQ(1, rows);
}

TEST_F(PictureStoreSpectrum, OpeningClosingAndRepaintingTellTheViews)
{
    QSignalSpy size(&store, &PictureStore::signalResetImageSize);
    QSignalSpy info(&store, &PictureStore::signalResetImageInfo);
    QSignalSpy painted(&store, &PictureStore::signalPaintQImage);
    store.DrawImage();
    EXPECT_EQ(0, painted.count());
    OpenGrey(40, 30);
    EXPECT_EQ(1, size.count());
    // Opening may paint more than once, so the repaint below is measured against this count.
    const int paints = painted.count();
    EXPECT_GE(paints, 1);
    store.DrawImage();
    EXPECT_EQ(paints + 1, painted.count());
    EXPECT_EQ(store.GetCurrentPixelModel()->GetExpansionArea(), store.GetExpansionArea());

    QSignalSpy palette(&store, &PictureStore::signalUpdatePseudoColor);
    EXPECT_TRUE(store.SetPseudo(QVector<QColor>(256, Qt::green)));
    EXPECT_EQ(1, palette.count());

    store.CloseImage();
    EXPECT_EQ(1, info.count());
    // One size signal came from opening and the second from closing, while the info signal came
    // once over the whole test.
    EXPECT_EQ(2, size.count());
    // The same palette that was accepted above is refused once no image is open.
    EXPECT_FALSE(store.SetPseudo(QVector<QColor>(256, Qt::green)));
}
