// The image algorithms of counting against independent references.
#include "CountingAlgorithms.h"

#include "TallyTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "MediaCodecs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

using namespace counting;

TEST(Otsu, LevelEqualsScikitImageAndOpenCvOnNaturalImages)
{
    QTemporaryDir dir;
    const QString out = RunPython(R"(
import sys, numpy as np, imageio
from skimage import data
from skimage.filters import threshold_otsu
for name in ['camera', 'coins', 'page', 'moon']:
    image = getattr(data, name)()
    imageio.imwrite(sys.argv[1] + '/' + name + '.png', image)
    print(name, int(threshold_otsu(image)))
)",
                                  {dir.path()});
    ASSERT_FALSE(out.startsWith("FAILED")) << out.toStdString();
    const QStringList lines = out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4);
    for (const QString& line : lines) {
        const QStringList parts = line.split(' ');
        const cv::Mat image = mediacodecs::ReadImage(dir.filePath(parts[0] + ".png").toStdString(), cv::IMREAD_GRAYSCALE);
        ASSERT_FALSE(image.empty());
        int level = -1;
        ASSERT_TRUE(OtsuLevel(image, level));
        cv::Mat ignored;
        const double opencv = cv::threshold(image, ignored, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
        EXPECT_EQ(level, parts[1].toInt()) << parts[0].toStdString();
        EXPECT_EQ(level, int(opencv)) << parts[0].toStdString();
    }
}

TEST(Otsu, TiesTakeTheLowerLevelAndFlatImagesKeepTheLevel)
{
    // Values 10 and 20 in equal numbers: every level from 10 to 19 separates
    // them equally well; the lowest wins.
    cv::Mat two(4, 4, CV_8UC1, cv::Scalar(10));
    two.rowRange(0, 2).setTo(20);
    int level = -1;
    ASSERT_TRUE(OtsuLevel(two, level));
    EXPECT_EQ(level, 10);

    level = 77;
    EXPECT_FALSE(OtsuLevel(cv::Mat(5, 5, CV_8UC1, cv::Scalar(130)), level));
    EXPECT_EQ(level, 77);
    EXPECT_FALSE(OtsuLevel(cv::Mat(), level));
    EXPECT_EQ(level, 77);
}

TEST(Hsi, PlanesFollowTheFormulaComputedInPython)
{
    cv::Mat bgr(1, 6, CV_8UC3);
    const cv::Vec3b pixels[] = {{0, 0, 255}, {30, 200, 90}, {250, 40, 60}, {0, 0, 0}, {128, 128, 128}, {10, 20, 250}};
    for (int i = 0; i < 6; ++i)
        bgr.at<cv::Vec3b>(0, i) = pixels[i];
    cv::Mat h, s, i;
    ASSERT_TRUE(ConvertBgrToHsi(bgr, h, s, i));
    const QString out = RunPython(R"(
import numpy as np
px = [(0, 0, 255), (30, 200, 90), (250, 40, 60), (0, 0, 0), (128, 128, 128), (10, 20, 250)]
f = np.float32
for b, g, r in px:
    B, G, R = f(b) / f(255), f(g) / f(255), f(r) / f(255)
    n = ((R - G) + (R - B)) / f(2)
    d = np.sqrt((R - G) * (R - G) + (R - B) * (G - B))
    if d == 0:
        h = f(0)
    else:
        t = np.arccos(np.clip(n / d, f(-1), f(1)))
        h = t / f(2 * np.pi) if B <= G else (f(2 * np.pi) - t) / f(2 * np.pi)
    s3 = R + G + B
    s = f(0) if s3 == 0 else f(1) - f(3) * min(R, G, B) / s3
    print(int(h * f(255)), int(s * f(255)), int(s3 / f(3) * f(255)))
)");
    ASSERT_FALSE(out.startsWith("FAILED")) << out.toStdString();
    const QStringList lines = out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 6);
    for (int k = 0; k < 6; ++k) {
        const QStringList v = lines[k].split(' ');
        // One unit of slack for single-precision rounding between libraries.
        EXPECT_NEAR(h.at<uchar>(0, k), v[0].toInt(), 1) << k;
        EXPECT_NEAR(s.at<uchar>(0, k), v[1].toInt(), 1) << k;
        EXPECT_NEAR(i.at<uchar>(0, k), v[2].toInt(), 1) << k;
    }
    EXPECT_FALSE(ConvertBgrToHsi(cv::Mat(3, 3, CV_8UC1), h, s, i));
}

TEST(HoleFilling, EnclosedBackgroundBecomesObjectAndOneGapsClose)
{
    cv::Mat ring = cv::Mat::zeros(40, 40, CV_8UC1);
    cv::circle(ring, {20, 20}, 12, cv::Scalar(255), 3);
    cv::Mat broken = ring.clone();
    broken.col(20).rowRange(0, 12).setTo(0); // a one-pixel gap in the ring
    cv::Mat filled;
    ASSERT_EQ(FillObjectHoles(broken, filled), 0);
    EXPECT_EQ(filled.at<uchar>(20, 20), 255);
    EXPECT_EQ(filled.at<uchar>(2, 2), 0);
    const cv::Mat inner = Discs({40, 40}, {{{20, 20}, 12}});
    const cv::Mat outer = Discs({40, 40}, {{{20, 20}, 15}});
    EXPECT_EQ(cv::countNonZero(inner & ~filled), 0); // hole and gap filled
    EXPECT_EQ(cv::countNonZero(filled & ~outer), 0); // nothing outside the ring

    cv::Mat untouched(2, 2, CV_8UC1, cv::Scalar(9));
    EXPECT_EQ(FillObjectHoles(cv::Mat(), untouched), 1);
    EXPECT_EQ(untouched.at<uchar>(0, 0), 9);
}

TEST(Measurement, DiscFeaturesMatchTheirGeometry)
{
    cv::Mat mask = Discs({200, 120}, {{{50, 60}, 20}, {{140, 50}, 35}});
    cv::Mat image(mask.size(), CV_8UC1);
    cv::randu(image, cv::Scalar(0), cv::Scalar(256));
    std::vector<std::vector<cv::Point>> contours;
    std::vector<parResult> results;
    ASSERT_EQ(MeasureObjectContours(image, mask, contours, results), 0);
    ASSERT_EQ(results.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        const parResult& r = results[k];
        const bool small = r.area < 3000;
        const double radius = small ? 20 : 35;
        const cv::Point2f centre = small ? cv::Point2f(50, 60) : cv::Point2f(140, 50);
        EXPECT_NEAR(r.area, M_PI * radius * radius, 0.06 * M_PI * radius * radius);
        EXPECT_NEAR(r.centerX, centre.x, 0.5);
        EXPECT_NEAR(r.centerY, centre.y, 0.5);
        EXPECT_NEAR(r.longAxis, 2 * radius, 2.0);
        EXPECT_NEAR(r.shortAxis, 2 * radius, 2.0);
        EXPECT_FLOAT_EQ(r.diameter, (r.longAxis + r.shortAxis) / 2);
        EXPECT_GT(r.roundness, 0.85);
        EXPECT_LE(r.roundness, 1.0);

        // Grey statistics against OpenCV on the filled contour.
        cv::Mat inside = cv::Mat::zeros(mask.size(), CV_8UC1);
        cv::drawContours(inside, contours, int(k), cv::Scalar(255), cv::FILLED);
        cv::Scalar mean, deviation;
        cv::meanStdDev(image, mean, deviation, inside);
        double lo = 0, hi = 0;
        cv::minMaxLoc(image, &lo, &hi, nullptr, nullptr, inside);
        EXPECT_NEAR(r.meanGray, mean[0], 1e-9);
        EXPECT_NEAR(r.stdDev, deviation[0], 1e-6);
        EXPECT_EQ(r.minGray, int(lo));
        EXPECT_EQ(r.maxGray, int(hi));
        EXPECT_EQ(r.integral, int(std::llround(mean[0] * cv::countNonZero(inside))));
    }
}

TEST(Measurement, FewPointContoursTinyObjectsAndBrightGiantsAreHandled)
{
    // An axis-parallel rectangle has 4 contour points.
    cv::Mat mask = cv::Mat::zeros(60, 60, CV_8UC1);
    cv::rectangle(mask, cv::Rect(10, 12, 20, 8), cv::Scalar(255), cv::FILLED);
    mask.at<uchar>(40, 40) = 255; // one pixel: area 0, never listed
    cv::Mat image(mask.size(), CV_8UC1, cv::Scalar(100));
    std::vector<std::vector<cv::Point>> contours;
    std::vector<parResult> results;
    MeasureObjectContours(image, mask, contours, results);
    ASSERT_EQ(results.size(), 1u);
    const parResult& r = results[0];
    EXPECT_EQ(contours[0].size(), 4u);
    EXPECT_DOUBLE_EQ(r.area, 19.0 * 7.0);
    EXPECT_DOUBLE_EQ(r.perimeter, 2 * (19.0 + 7.0));
    EXPECT_EQ(r.integral, 160 * 100);
    EXPECT_EQ(r.minGray, 100);
    EXPECT_DOUBLE_EQ(r.stdDev, 0.0);
    EXPECT_TRUE(r.direction == 0.0f || r.direction == 90.0f || r.direction == -90.0f);

    // 3000 x 3000 pixels at 255 sum beyond the int range: saturated, not wrapped.
    cv::Mat big(3004, 3004, CV_8UC1, cv::Scalar(255));
    results.clear();
    contours.clear();
    MeasureObjectContours(big, big, contours, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].integral, INT_MAX);
    EXPECT_DOUBLE_EQ(results[0].meanGray, 255.0);

    EXPECT_EQ(MeasureObjectContours(cv::Mat(), mask, contours, results), 1);
}

// Centre and axes come from the ellipse OpenCV fits to the outline (its
// corners from 7 on, else every outline point from 5 on) where that ellipse
// describes the object: centre inside the object's bounding box and within
// a quarter of its diagonal (a pixel at least) of the filled object's
// centroid, at least a pixel wide and no axis longer than the box's
// diagonal. Otherwise, and under 5
// outline points, from the moments of the outline, with no axis longer than
// that diagonal. Never the corner of the image, never an ellipse of
// thousands of pixels beside a speck or a cut particle.
TEST(Measurement, CentreAndAxesComeFromAnEllipseThatDescribesTheObject)
{
    enum Source { WholeOutlineFit, Moments };
    struct Row
    {
        const char* object;
        cv::Rect box;
        size_t corners;
        Source source;
        cv::Point2d centre;
        double shortAxis, longAxis;
    };
    const Row rows[] = {
        // 4 outline points: the moments' axes 4 sqrt(1/12) of a unit square.
        {"2 x 2 square", {120, 60, 2, 2}, 4, Moments, {120.5, 60.5}, 1.1547, 1.1547},
        // 70 outline points (the corners' fit would give (18.0, 18.0), 22.63 x 29.21).
        {"square with a corner cut at 45 degrees", {10, 10, 21, 21}, 5, WholeOutlineFit, {18.886, 18.886}, 20.073,
         24.578},
        {"diamond", {15, 70, 31, 31}, 4, WholeOutlineFit, {30.0, 85.0}, 25.151, 25.151},
        // Outline points on two lines: the fit has no width.
        {"12 x 2 bar", {20, 60, 12, 2}, 4, Moments, {25.5, 60.5}, 1.1547, 12.166},
        // The fits are longer than the bars (53.5 and 40.6).
        {"36 x 6 bar", {40, 20, 36, 6}, 4, Moments, {57.5, 22.5}, 5.7735, 36.497},
        {"9 x 31 bar", {100, 10, 9, 31}, 4, Moments, {104.0, 25.0}, 9.2376, 32.280},
        // The fit is the whole disc, centred off the cap (80, 47.9; 73.0 x 113.3).
        {"cap of a disc cut straight", {62, 97, 37, 9}, 23, Moments, {80.0, 99.993}, 7.7721, 33.065},
        // Specks of a camera still. Eight pixels across a diagonal: the fit
        // through its six outline points has no width (1.4142 x 1e-18).
        {"diagonal speck", {140, 20, 4, 4}, 4, Moments, {141.5, 21.5}, 1.6330, 3.2660},
        // A stroke with a hook: the fit (2.866 x 7.153) is centred at its
        // corner (140.24, 35.77), 2.1 pixels from the centroid (141.1, 37.7).
        {"hooked stroke", {140, 35, 3, 7}, 6, Moments, {141.083, 36.5}, 1.0215, 3.0842},
        // A shallow V: the fit (14.8 x 52.6) is centred at (32.0, 37.16),
        // above the stroke's box yet only 5.3 pixels from its centroid. The
        // moments' long axis (61.37) is cut to the box's diagonal.
        {"shallow V stroke", {5, 39, 55, 8}, 46, Moments, {32.0, 42.452}, 6.4182, 55.579},
    };
    cv::Mat mask = cv::Mat::zeros(120, 160, CV_8UC1);
    mask(cv::Rect(120, 60, 2, 2)).setTo(255);
    cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{{{10, 10}, {30, 10}, {30, 20}, {20, 30}, {10, 30}}},
                 cv::Scalar(255));
    cv::fillConvexPoly(mask, std::vector<cv::Point>{{30, 70}, {45, 85}, {30, 100}, {15, 85}}, cv::Scalar(255));
    mask(cv::Rect(20, 60, 12, 2)).setTo(255);
    mask(cv::Rect(40, 20, 36, 6)).setTo(255);
    mask(cv::Rect(100, 10, 9, 31)).setTo(255);
    cv::Mat cap = cv::Mat::zeros(mask.size(), CV_8UC1);
    cv::circle(cap, {80, 80}, 25, cv::Scalar(255), cv::FILLED);
    cap.rowRange(0, 97).setTo(0);
    mask |= cap;
    for (const cv::Point pixel : {cv::Point{142, 20}, {141, 21}, {142, 21}, {143, 21}, {140, 22}, {141, 22}, {142, 22},
                                  {141, 23}, {142, 35}, {141, 36}, {142, 36}, {140, 37}, {141, 37}, {141, 38}, {141, 39},
                                  {141, 40}, {141, 41}})
        mask.at<uchar>(pixel) = 255;
    cv::polylines(mask, std::vector<std::vector<cv::Point>>{{{6, 40}, {32, 45}, {58, 40}}}, false, cv::Scalar(255), 2,
                  cv::LINE_8);
    cv::Mat image(mask.size(), CV_8UC1, cv::Scalar(90));

    std::vector<std::vector<cv::Point>> contours;
    std::vector<parResult> results;
    ASSERT_EQ(MeasureObjectContours(image, mask, contours, results), 0);
    ASSERT_EQ(results.size(), std::size(rows));
    // The references: OpenCV's own unsimplified outlines of the same mask.
    std::vector<std::vector<cv::Point>> whole;
    cv::findContours(mask.clone(), whole, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.object);
        const auto box = [&](const std::vector<cv::Point>& c) { return cv::boundingRect(c) == row.box; };
        const auto found = std::find_if(contours.begin(), contours.end(), box);
        const auto outline = std::find_if(whole.begin(), whole.end(), box);
        ASSERT_NE(found, contours.end());
        ASSERT_NE(outline, whole.end());
        EXPECT_EQ(found->size(), row.corners);
        const parResult& r = results[size_t(found - contours.begin())];
        EXPECT_NEAR(r.centerX, row.centre.x, 1e-3);
        EXPECT_NEAR(r.centerY, row.centre.y, 1e-3);
        EXPECT_NEAR(r.shortAxis, row.shortAxis, 1e-3);
        EXPECT_NEAR(r.longAxis, row.longAxis, 1e-3);
        EXPECT_FLOAT_EQ(r.diameter, (r.longAxis + r.shortAxis) / 2);
        if (row.source == WholeOutlineFit) {
            const cv::RotatedRect fit = cv::fitEllipse(*outline);
            EXPECT_NEAR(r.centerX, fit.center.x, 1e-3);
            EXPECT_NEAR(r.centerY, fit.center.y, 1e-3);
            EXPECT_NEAR(r.longAxis, std::max(fit.size.width, fit.size.height), 1e-3);
            EXPECT_NEAR(r.shortAxis, std::min(fit.size.width, fit.size.height), 1e-3);
        } else {
            const cv::Moments m = cv::moments(*outline);
            EXPECT_NEAR(r.centerX, m.m10 / m.m00, 1e-3);
            EXPECT_NEAR(r.centerY, m.m01 / m.m00, 1e-3);
        }
        EXPECT_GT(r.shortAxis, 0.0f);
        EXPECT_LE(r.longAxis, std::hypot(row.box.width, row.box.height) + 1e-4);
    }
}

// Objects are measured in parallel: the lists must still follow OpenCV's
// contour order, every record must belong to its contour, and the caller's
// mask (here with objects on the cleared frame) must stay as it was.
TEST(Measurement, ManyObjectsKeepOpenCvsOrderAndTheMaskItsFrame)
{
    cv::Mat mask = cv::Mat::zeros(300, 400, CV_8UC1);
    cv::RNG random(5);
    for (int i = 0; i < 400; ++i)
        cv::circle(mask, {random.uniform(-5, 405), random.uniform(-5, 305)}, random.uniform(1, 9), cv::Scalar(255),
                   cv::FILLED);
    mask.at<uchar>(150, 200) = 255; // a lone pixel: area 0, skipped
    const cv::Mat before = mask.clone();
    cv::Mat image(mask.size(), CV_8UC1);
    cv::randu(image, cv::Scalar(0), cv::Scalar(256));

    std::vector<std::vector<cv::Point>> contours;
    std::vector<parResult> results;
    ASSERT_EQ(MeasureObjectContours(image, mask, contours, results), 0);
    EXPECT_EQ(cv::countNonZero(mask != before), 0);

    cv::Mat cleared = mask.clone();
    cleared.rowRange(0, 2).setTo(0);
    cleared.rowRange(cleared.rows - 2, cleared.rows).setTo(0);
    cleared.colRange(0, 2).setTo(0);
    cleared.colRange(cleared.cols - 2, cleared.cols).setTo(0);
    std::vector<std::vector<cv::Point>> expected;
    cv::findContours(cleared, expected, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [](const std::vector<cv::Point>& c) { return cv::contourArea(c) <= 0.0; }),
                   expected.end());
    ASSERT_GT(expected.size(), 100u);
    ASSERT_EQ(contours, expected);
    ASSERT_EQ(results.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(results[i].area, std::fabs(cv::contourArea(expected[i]))) << i;
        EXPECT_DOUBLE_EQ(results[i].perimeter, cv::arcLength(expected[i], true)) << i;
        cv::Mat inside = cv::Mat::zeros(mask.size(), CV_8UC1);
        cv::drawContours(inside, expected, int(i), cv::Scalar(255), cv::FILLED);
        EXPECT_NEAR(results[i].meanGray, cv::mean(image, inside)[0], 1e-9) << i;
    }
}

TEST(Measurement, BorderExclusionDropsObjectsNearTheEdges)
{
    // Width 100, height 80: x < 3, x > 95, y < 3 or y > 75 is too near.
    const std::vector<std::pair<cv::Rect, bool>> cases = {
        {cv::Rect(3, 10, 5, 5), true},   {cv::Rect(2, 10, 5, 5), false}, {cv::Rect(90, 10, 6, 5), true},
        {cv::Rect(90, 10, 7, 5), false}, {cv::Rect(40, 3, 5, 5), true},  {cv::Rect(40, 70, 5, 6), true},
        {cv::Rect(40, 70, 5, 7), false},
    };
    std::vector<std::vector<cv::Point>> contours;
    std::vector<parResult> results;
    for (const auto& c : cases) {
        const cv::Rect& r = c.first;
        contours.push_back({r.tl(), {r.x + r.width - 1, r.y}, r.br() - cv::Point(1, 1), {r.x, r.y + r.height - 1}});
        results.emplace_back();
    }
    std::vector<std::vector<cv::Point>> kept;
    std::vector<parResult> keptResults;
    ExcludeBorderObjects(contours, results, 100, 80, kept, keptResults);
    size_t k = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        if (!cases[i].second)
            continue;
        ASSERT_LT(k, kept.size());
        EXPECT_EQ(kept[k++], contours[i]) << i;
    }
    EXPECT_EQ(k, kept.size());
    EXPECT_EQ(keptResults.size(), kept.size());
}

TEST(Cutting, TouchingDiscsSplitAlongTheNeckAndSingleBlobsStayWhole)
{
    cv::Mat pair = Discs({120, 70}, {{{35, 35}, 22}, {{80, 35}, 22}}); // overlapping: a narrow waist
    ASSERT_EQ(Components(pair), 1);
    cv::Mat cut;
    ASSERT_EQ(AutoCutObjects(pair, cut), 0);
    EXPECT_EQ(Components(cut), 2);
    // The separating line runs through the waist at x ~ 57.
    EXPECT_EQ(cut.at<uchar>(35, 57) == 0 || cut.at<uchar>(35, 58) == 0 || cut.at<uchar>(35, 56) == 0, true);
    // Away from the line the discs keep their pixels.
    EXPECT_LT(cv::countNonZero(pair & ~cut), 120);

    cv::Mat single = Discs({80, 80}, {{{40, 40}, 25}});
    ASSERT_EQ(AutoCutObjects(single, cut), 0);
    EXPECT_EQ(Components(cut), 1);
    EXPECT_EQ(cv::countNonZero(single != cut), 0);

    // A one-row sliver is kept as it is; a hole is filled before cutting.
    cv::Mat sliver = cv::Mat::zeros(30, 60, CV_8UC1);
    sliver.row(10).colRange(5, 50).setTo(255);
    ASSERT_EQ(AutoCutObjects(sliver, cut), 0);
    EXPECT_EQ(cv::countNonZero(sliver != cut), 0);
    cv::Mat ring = Discs({80, 80}, {{{40, 40}, 25}});
    cv::circle(ring, {40, 40}, 6, cv::Scalar(0), cv::FILLED);
    ASSERT_EQ(AutoCutObjects(ring, cut), 0);
    EXPECT_EQ(cut.at<uchar>(40, 40), 255);

    cv::Mat kept(3, 3, CV_8UC1, cv::Scalar(7));
    EXPECT_EQ(AutoCutObjects(cv::Mat(), kept), 1);
    EXPECT_EQ(AutoCutObjects(cv::Mat(10, 10, CV_8UC3, cv::Scalar::all(255)), kept), 1);
    EXPECT_EQ(SplitTouchingObjects(cv::Mat(10, 10, CV_8UC3), kept), 2);
    EXPECT_EQ(SplitTouchingObjects(cv::Mat(), kept), 1);
    EXPECT_EQ(kept.at<uchar>(0, 0), 7);
}

TEST(Cutting, ObjectsThatFillTheirBoundingRectangleAreKeptAndNoObjectIsLost)
{
    // Upright bars of both directions and squares of 2 x 2 to 20 x 20 fill
    // their bounding rectangles; discs do not; a pair of touching discs.
    cv::Mat mask = Discs({420, 300}, {{{40, 250}, 3}, {{80, 250}, 8}, {{130, 250}, 15}});
    std::vector<cv::Rect> rectangles = {{10, 40, 60, 4},  {10, 60, 45, 2}, {10, 80, 80, 9},
                                        {100, 40, 3, 50}, {120, 40, 2, 40}, {140, 40, 10, 70}};
    for (int side = 2, x = 5; side <= 20; x += side + 6, ++side)
        rectangles.emplace_back(x, 5, side, side);
    for (const cv::Rect& r : rectangles)
        cv::rectangle(mask, r, cv::Scalar(255), cv::FILLED);
    const cv::Mat pair = Discs(mask.size(), {{{225, 150}, 22}, {{270, 150}, 22}});
    mask |= pair;
    std::vector<std::vector<cv::Point>> objects;
    cv::findContours(mask.clone(), objects, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    ASSERT_EQ(objects.size(), rectangles.size() + 4);
    ASSERT_EQ(Components(pair), 1);

    cv::Mat cut;
    ASSERT_EQ(AutoCutObjects(mask, cut), 0);
    for (size_t i = 0; i < objects.size(); ++i) {
        cv::Mat object = cv::Mat::zeros(mask.size(), CV_8UC1);
        cv::drawContours(object, objects, int(i), cv::Scalar(255), cv::FILLED);
        const cv::Rect box = cv::boundingRect(objects[i]);
        EXPECT_GT(cv::countNonZero(cut & object), 0) << "the object at " << box << " is gone";
        if (cv::countNonZero(object & pair) == 0) {
            EXPECT_EQ(cv::countNonZero(object & ~cut), 0) << "the object at " << box << " is not whole";
        }
    }
    for (const cv::Rect& r : rectangles)
        EXPECT_EQ(cv::countNonZero(cut(r)), r.area()) << r;
    EXPECT_EQ(Components(cut & pair), 2) << "the touching discs are not two objects";
    EXPECT_EQ(Components(cut), int(objects.size()) + 1);

    // One upright rectangle alone: the cut gives it back as it is.
    const cv::Mat bar(7, 31, CV_8UC1, cv::Scalar(255));
    cv::Mat whole;
    ASSERT_EQ(SplitTouchingObjects(bar, whole), 0);
    EXPECT_EQ(cv::countNonZero(whole != bar), 0);
}

TEST(Cutting, PartsJoinedOnlyCornerToCornerKeepEveryPixelButTheCutLines)
{
    // tip(disc, dx, dy) is one step beyond the disc's pixel farthest along
    // the diagonal (dx, dy): a part drawn from there away from the disc
    // touches it only at a corner, no part pixel having a disc pixel above,
    // below or beside it.
    auto tip = [](const cv::Mat& disc, int dx, int dy) {
        cv::Point best(-1, -1);
        for (int y = 0; y < disc.rows; ++y)
            for (int x = 0; x < disc.cols; ++x)
                if (disc.at<uchar>(y, x) != 0 && (best.x < 0 || dx * x + dy * y > dx * best.x + dy * best.y))
                    best = {x, y};
        return best + cv::Point(dx, dy);
    };
    auto diagonal = [](cv::Mat& mask, cv::Point from, int dx, int dy, int length) {
        for (int k = 0; k < length; ++k)
            mask.at<uchar>(from + k * cv::Point(dx, dy)) = 255;
    };
    struct Row
    {
        const char* name;
        std::function<cv::Mat()> draw;
        int pieces;
    };
    const Row rows[] = {
        {"a small square joined at a corner",
         [&] {
             cv::Mat m = Discs({60, 60}, {{{25, 25}, 12}});
             m(cv::Rect(tip(m, 1, 1), cv::Size(2, 2))).setTo(255);
             return m;
         },
         1},
        {"a square joined at a corner, an object of its own",
         [&] {
             cv::Mat m = Discs({60, 60}, {{{25, 25}, 12}});
             m(cv::Rect(tip(m, 1, 1), cv::Size(6, 6))).setTo(255);
             return m;
         },
         2},
        {"a thin diagonal tail",
         [&] {
             cv::Mat m = Discs({60, 60}, {{{25, 35}, 12}});
             diagonal(m, tip(m, 1, -1), 1, -1, 15);
             return m;
         },
         1},
        {"a speck joined at a corner",
         [&] {
             cv::Mat m = Discs({60, 60}, {{{30, 25}, 12}});
             diagonal(m, tip(m, -1, 1), -1, 1, 1);
             return m;
         },
         1},
        {"a speck apart that the hole filling joins at a corner",
         [&] {
             // Two pixels off the disc; the 3 x 3 closing fills the gap
             // beside the disc and leaves the speck touching it diagonally.
             cv::Mat m = Discs({60, 60}, {{{30, 25}, 12}});
             m.at<uchar>(35, 40) = 255;
             return m;
         },
         1},
        {"a line at 45 degrees, one pixel wide",
         [&] {
             cv::Mat m = cv::Mat::zeros(40, 40, CV_8UC1);
             diagonal(m, {5, 5}, 1, 1, 30);
             return m;
         },
         1},
        {"two discs joined by a line at 45 degrees",
         [&] {
             cv::Mat m = Discs({90, 90}, {{{20, 20}, 10}});
             const cv::Point from = tip(m, 1, 1);
             diagonal(m, from, 1, 1, 30);
             cv::circle(m, from + cv::Point(37, 37), 10, cv::Scalar(255), cv::FILLED, cv::LINE_8);
             return m;
         },
         2},
        {"touching discs, one with a thin diagonal tail",
         [&] {
             cv::Mat m = Discs({130, 80}, {{{35, 45}, 22}, {{80, 45}, 22}});
             diagonal(m, tip(m, 1, -1), 1, -1, 12);
             return m;
         },
         2},
    };
    // The pixels of `input` missing from `cut` off the cut lines, which are
    // one or two pixels wide: a pixel of a cut line has pixels of two
    // different pieces of the cut within two pixels.
    auto lostOffTheCutLines = [](const cv::Mat& input, const cv::Mat& cut, int& pieces) {
        cv::Mat labels;
        pieces = cv::connectedComponents(cut, labels, 8) - 1;
        int lost = 0;
        for (int y = 0; y < input.rows; ++y) {
            for (int x = 0; x < input.cols; ++x) {
                if (input.at<uchar>(y, x) == 0 || cut.at<uchar>(y, x) != 0)
                    continue;
                std::set<int> near;
                for (int v = std::max(y - 2, 0); v <= std::min(y + 2, input.rows - 1); ++v)
                    for (int u = std::max(x - 2, 0); u <= std::min(x + 2, input.cols - 1); ++u)
                        if (labels.at<int>(v, u) != 0)
                            near.insert(labels.at<int>(v, u));
                if (near.size() < 2)
                    ++lost;
            }
        }
        return lost;
    };
    for (const Row& row : rows) {
        const cv::Mat mask = row.draw();
        ASSERT_GT(Components(mask), 1) << row.name << ": no part is joined only corner to corner";
        cv::Mat cut;
        int pieces = 0;
        ASSERT_EQ(AutoCutObjects(mask, cut), 0) << row.name;
        EXPECT_EQ(lostOffTheCutLines(mask, cut, pieces), 0) << row.name;
        EXPECT_EQ(pieces, row.pieces) << row.name;
        // One object is also cut alone in its bounding rectangle, without
        // the hole filling, which joins some corners above, below or beside.
        cv::Mat ignored;
        if (cv::connectedComponents(mask, ignored, 8) - 1 != 1)
            continue;
        const cv::Mat object = mask(cv::boundingRect(mask)).clone();
        ASSERT_EQ(SplitTouchingObjects(object, cut), 0) << row.name;
        EXPECT_EQ(lostOffTheCutLines(object, cut, pieces), 0) << row.name << ", cut alone";
        EXPECT_EQ(pieces, row.pieces) << row.name << ", cut alone";
    }
}

// The flood labels the ground next to an object as it discovers it, and the
// cut once kept those labels: every object that does not fill its rectangle
// grew by a ring of ground, and two objects whose rings met became one.
// Objects of a single pixel row or column were dropped.
TEST(Cutting, TheCutAddsNoGroundJoinsNoNeighboursAndDropsNoSliver)
{
    struct Shape
    {
        const char* name;
        std::function<void(cv::Mat&)> draw;
        int pieces;
    };
    const auto disc = [](cv::Point centre, int radius) {
        return [=](cv::Mat& m) { cv::circle(m, centre, radius, cv::Scalar(255), cv::FILLED, cv::LINE_8); };
    };
    const Shape shapes[] = {
        {"a disc", disc({30, 30}, 12), 1},
        {"a small disc", disc({75, 30}, 6), 1},
        {"an ellipse",
         [](cv::Mat& m) { cv::ellipse(m, {140, 35}, {30, 12}, 25, 0, 360, cv::Scalar(255), cv::FILLED, cv::LINE_8); },
         1},
        {"an L shape",
         [](cv::Mat& m) {
             m(cv::Rect(190, 10, 10, 45)).setTo(255);
             m(cv::Rect(190, 45, 40, 10)).setTo(255);
         },
         1},
        {"a line of 1 x 20", [](cv::Mat& m) { m(cv::Rect(20, 80, 20, 1)).setTo(255); }, 1},
        {"a line of 20 x 1", [](cv::Mat& m) { m(cv::Rect(60, 70, 1, 20)).setTo(255); }, 1},
        {"a single pixel", [](cv::Mat& m) { m.at<uchar>(80, 90) = 255; }, 1},
        // Two specks on a diagonal, two ground pixels between them.
        {"two specks", [&](cv::Mat& m) { disc({120, 80}, 2)(m); disc({125, 85}, 2)(m); }, 2},
        {"two touching discs", [&](cv::Mat& m) { disc({60, 125}, 22)(m); disc({105, 125}, 22)(m); }, 2},
    };
    const cv::Size size(240, 160);
    cv::Mat mask = cv::Mat::zeros(size, CV_8UC1);
    for (const Shape& shape : shapes)
        shape.draw(mask);
    cv::Mat filled;
    ASSERT_EQ(FillObjectHoles(mask, filled), 0);
    cv::Mat ignored;
    int objects = 0;
    for (const Shape& shape : shapes) {
        cv::Mat own = cv::Mat::zeros(size, CV_8UC1);
        shape.draw(own);
        cv::Mat footprint;
        FillObjectHoles(own, footprint);
        objects += cv::connectedComponents(footprint, ignored, 8) - 1;
    }
    ASSERT_EQ(objects, 10);
    ASSERT_EQ(cv::connectedComponents(filled, ignored, 8) - 1, objects) << "shapes the filling joined";

    cv::Mat cut;
    ASSERT_EQ(AutoCutObjects(mask, cut), 0);
    EXPECT_EQ(cv::countNonZero(cut & ~filled), 0) << "pixels outside the filled mask";
    // The objects of the cut that a shape's pixels lie in.
    cv::Mat labels;
    const int found = cv::connectedComponents(cut, labels, 8) - 1;
    int total = 0;
    for (const Shape& shape : shapes) {
        cv::Mat own = cv::Mat::zeros(size, CV_8UC1);
        shape.draw(own);
        cv::Mat footprint;
        FillObjectHoles(own, footprint);
        std::set<int> pieces;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                if (footprint.at<uchar>(y, x) != 0 && labels.at<int>(y, x) != 0)
                    pieces.insert(labels.at<int>(y, x));
        EXPECT_EQ(int(pieces.size()), shape.pieces) << shape.name;
        total += shape.pieces;
        if (shape.pieces == 1) {
            EXPECT_EQ(cv::countNonZero(footprint & ~cut), 0) << shape.name << " is not whole";
            // Cut alone in its bounding rectangle: given back as it is.
            const cv::Rect box = cv::boundingRect(own);
            cv::Mat alone;
            ASSERT_EQ(SplitTouchingObjects(own(box).clone(), alone), 0) << shape.name;
            EXPECT_EQ(cv::countNonZero(alone != own(box)), 0) << shape.name << ", cut alone";
        }
    }
    EXPECT_EQ(found, total);
}

TEST(Cutting, MoreThan255SeedRegionsKeepTheirOwnLabels)
{
    // 400 separate marker dots on a flat level image: each becomes a label.
    cv::Mat levels(100, 200, CV_8UC1, cv::Scalar(10));
    cv::Mat markers = cv::Mat::zeros(levels.size(), CV_8UC1);
    for (int y = 2; y < 100; y += 5)
        for (int x = 2; x < 200; x += 10)
            markers.at<uchar>(y, x) = 1;
    ASSERT_EQ(cv::countNonZero(markers), 400);
    cv::Mat labels = cv::Mat::zeros(levels.size(), CV_32SC1);
    GrowFromMarkers(levels, markers, labels);
    double lo = 0, hi = 0;
    cv::minMaxLoc(labels, &lo, &hi);
    EXPECT_EQ(hi, 400.0);
    EXPECT_EQ(lo, 1.0); // the flood reaches every pixel below level 255
    EXPECT_EQ(markers.at<uchar>(2, 2), 127);
    EXPECT_EQ(labels.at<int>(2, 12), 2);
    EXPECT_EQ(labels.at<int>(97, 192), 400);
}

TEST(Cutting, FloodStopsAtTheBackgroundLevel)
{
    // Two basins separated by a ridge at level 255 never meet.
    cv::Mat levels(10, 21, CV_8UC1, cv::Scalar(50));
    levels.col(10).setTo(255);
    cv::Mat markers = cv::Mat::zeros(levels.size(), CV_8UC1);
    markers.at<uchar>(5, 2) = 1;
    markers.at<uchar>(5, 18) = 1;
    cv::Mat labels = cv::Mat::zeros(levels.size(), CV_32SC1);
    GrowFromMarkers(levels, markers, labels);
    EXPECT_EQ(labels.at<int>(0, 0), 1);
    EXPECT_EQ(labels.at<int>(9, 20), 2);
    // The ridge pixels are labelled when discovered but never expanded from.
    EXPECT_EQ(cv::countNonZero(labels.colRange(0, 10) == 2), 0);
    EXPECT_EQ(cv::countNonZero(labels.colRange(11, 21) == 1), 0);
}
