// The counting manager: singleton, step machine, region and segmentation.
#include "ObjectTally.h"

#include "AutoCutManager.h"
#include "CountingAlgorithms.h"
#include "ObjectTallyLog.h"
#include "TargetDrawPropertyManager.h"

#include "FormatBridge.h"
#include "PixelModel.h"
#include "SettingsHub.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <opencv2/imgproc.hpp>

ObjectTally* ObjectTally::instance = nullptr;
QMap<QString, ObjectTally::OBJECT_DATA_TYPE> ObjectTally::nameDataTypeMap;
QMap<ObjectTally::OBJECT_DATA_TYPE, ObjectTally::OBJECT_DATA_RANGE*> ObjectTally::dataRangeList;
TargetDrawPropertyManager* ObjectTally::targetDrawPropertyManager = nullptr;

ObjectTally* ObjectTally::GetInstance()
{
    if (!instance)
        instance = new ObjectTally;
    return instance;
}

ObjectTally::ObjectTally()
{
    InitDataTypeMap();
    if (!targetDrawPropertyManager)
        targetDrawPropertyManager = new TargetDrawPropertyManager;
}

ObjectTally::~ObjectTally() = default;

bool ObjectTally::IsMaskLocked() const
{
    const bool running = AutoCutManager::GetInstance()->isRunning();
    if (running)
        qCWarning(lcObjectTally, "the object mask is being cut: change refused");
    return running;
}

void ObjectTally::Repaint()
{
    if (pixelModel)
        pixelModel->PaintImage(srcMat);
}

void ObjectTally::ShowMask()
{
    if (pixelModel)
        pixelModel->PaintInverseImage(objectMat);
}

// --- Steps ----------------------------------------------------------------------------

void ObjectTally::SetAutoCountStep(int step)
{
    if (step == autoCountStep)
        return;
    DeleteManualCutLineItem();
    if (autoCountStep == 4)
        DeleteTargetItem();
    autoCountStep = step;
    switch (step) {
    case 0:
        if (SettingsHub::GetInstance()->GetViewType() == 4)
            SettingsHub::GetInstance()->SetImageView();
        DeleteRegionItems();
        break;
    case 1:
        srcMat = pixelModel ? pixelModel->GetMat() : cv::Mat();
        FormatBridge::ConvertColorMode(srcMat, srcMat, CV_8UC3);
        break;
    case 2:
        SetImageRegion();
        ImageSegment();
        break;
    case 4:
        TargetDetectAndCalculateData();
        break;
    default:
        break;
    }
}

void ObjectTally::Back(int step)
{
    SetAutoCountStep(step);
    if (step == 2) {
        ImageSegment();
        ShowMask();
    } else if (step == 3) {
        ShowMask();
    } else {
        Repaint();
    }
}

void ObjectTally::DeleteRegionItems()
{
    auto drop = [this](QGraphicsItem* item) {
        if (item && item->scene())
            item->scene()->removeItem(item);
        delete item;
    };
    drop(rectItem);
    rectItem = nullptr;
    drop(polygonItem);
    polygonItem = nullptr;
    for (QGraphicsRectItem* item : qAsConst(regionRectList))
        drop(item);
    regionRectList.clear();
    for (QGraphicsPolygonItem* item : qAsConst(regionPolygonList))
        drop(item);
    regionPolygonList.clear();
    pointList.clear();
}

void ObjectTally::SetRegionType(int type)
{
    regionType = type;
    DeleteRegionItems();
}

// --- Region and segmentation -------------------------------------------------------------

void ObjectTally::SetImageRegion()
{
    regionMat = cv::Mat::zeros(srcMat.size(), CV_8UC1);
    std::vector<std::vector<cv::Point>> polygons;
    if (regionType == 0) {
        polygons.push_back({cv::Point(0, 0), cv::Point(srcMat.cols - 1, 0), cv::Point(srcMat.cols - 1, srcMat.rows - 1),
                            cv::Point(0, srcMat.rows - 1)});
    } else if (regionType == 1) {
        for (QGraphicsRectItem* item : qAsConst(regionRectList)) {
            const QRectF r = item->rect();
            const int left = int(r.left()), top = int(r.top()), right = int(r.right()), bottom = int(r.bottom());
            polygons.push_back({cv::Point(left, top), cv::Point(right, top), cv::Point(right, bottom),
                                cv::Point(left, bottom)});
        }
    } else if (regionType == 2) {
        for (QGraphicsPolygonItem* item : qAsConst(regionPolygonList)) {
            std::vector<cv::Point> points;
            for (const QPointF& p : item->polygon())
                points.emplace_back(int(p.x()), int(p.y()));
            if (!points.empty())
                polygons.push_back(points);
        }
    }
    if (!regionMat.empty() && !polygons.empty())
        cv::fillPoly(regionMat, polygons, cv::Scalar(255), cv::LINE_8, 0);
}

void ObjectTally::AutoThreshold(const cv::Mat& image, int type, int& level)
{
    if (image.empty())
        return;
    cv::Mat grey = image;
    if (image.channels() == 3)
        cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    if (!counting::OtsuLevel(grey, level))
        qCDebug(lcObjectTally, "automatic level not found, keeping %d", level);
    cv::Mat result;
    cv::threshold(grey, result, level, 255, type);
    if (regionMat.size() == result.size())
        result.copyTo(objectMat, regionMat);
}

void ObjectTally::RangeSegment(int low, int high, int component)
{
    if (srcMat.empty())
        return;
    cv::Mat plane;
    if (srcMat.channels() == 1) {
        plane = srcMat;
    } else if (component == 0) {
        cv::cvtColor(srcMat, plane, cv::COLOR_BGR2GRAY);
    } else if (component >= 1 && component <= 3) {
        cv::extractChannel(srcMat, plane, 3 - component); // 1 red (plane 2), 2 green, 3 blue
    } else {
        cv::Mat hsi[3];
        if (!counting::ConvertBgrToHsi(srcMat, hsi[0], hsi[1], hsi[2]))
            return;
        plane = hsi[component - 4];
    }
    cv::Mat result;
    cv::inRange(plane, cv::Scalar(low), cv::Scalar(high), result);
    if (regionMat.size() == result.size())
        result.copyTo(objectMat, regionMat);
}

void ObjectTally::ImageSegment()
{
    qCDebug(lcObjectTally, "void ObjectTally::ImageSegment()");
    if (IsMaskLocked())
        return;
    objectMat = cv::Mat::zeros(srcMat.size(), CV_8UC1);
    if (segmentMode == 0 || segmentMode == 1) {
        cv::Mat grey = srcMat;
        if (!srcMat.empty() && srcMat.channels() > 1)
            cv::cvtColor(srcMat, grey, cv::COLOR_BGR2GRAY);
        if (segmentMode == 0) {
            highThreshold = 255;
            AutoThreshold(grey, cv::THRESH_BINARY, lowThreshold);
        } else {
            lowThreshold = 0;
            AutoThreshold(grey, cv::THRESH_BINARY_INV, highThreshold);
            qCDebug(lcObjectTally, "%d %d ", lowThreshold, highThreshold);
        }
    } else if (segmentMode == 2 && histogramType >= 0 && histogramType <= 6) {
        RangeSegment(lowThreshold, highThreshold, histogramType);
    }
    ShowMask();
}

void ObjectTally::SetSegmentMode(int mode)
{
    segmentMode = mode;
    ImageSegment();
}

void ObjectTally::SetLowThreshold(int value)
{
    lowThreshold = value;
    ImageSegment();
}

void ObjectTally::SetHighThreshold(int value)
{
    highThreshold = value;
    ImageSegment();
}

void ObjectTally::GetThreshold(int& low, int& high) const
{
    low = lowThreshold;
    high = highThreshold;
}

void ObjectTally::GetHistogramData(int type, int* histogram, int&, int& peak, int& depth)
{
    histogramType = type;
    cv::Mat plane;
    if (!srcMat.empty()) {
        if (type == 0) {
            plane = srcMat;
            if (srcMat.channels() > 1)
                cv::cvtColor(srcMat, plane, cv::COLOR_BGR2GRAY);
        } else if (srcMat.channels() == 3 && type >= 1 && type <= 3) {
            cv::extractChannel(srcMat, plane, 3 - type);
        } else if (srcMat.channels() == 3 && type >= 4 && type <= 6) {
            cv::Mat hsv;
            cv::cvtColor(srcMat, hsv, cv::COLOR_BGR2HSV);
            cv::extractChannel(hsv, plane, type - 4);
        } else if (srcMat.channels() == 1) {
            plane = srcMat;
        }
    }
    std::fill(histogram, histogram + 65536, 0);
    if (!plane.empty() && plane.depth() == CV_8U) {
        for (int y = 0; y < plane.rows; ++y) {
            const uchar* row = plane.ptr<uchar>(y);
            for (int x = 0; x < plane.cols; ++x)
                ++histogram[row[x]];
        }
    }
    peak = *std::max_element(histogram, histogram + 65536);
    if (peak > 0) { // a plane without pixels leaves every entry 0
        for (int i = 0; i < 65536; ++i)
            histogram[i] = int(qint64(histogram[i]) * 1000 / peak);
    }
    depth = plane.empty() || plane.depth() == CV_8U ? 8 : 16;
    ImageSegment();
}

void ObjectTally::MorphologyOperation(int type)
{
    static const int operations[] = {cv::MORPH_DILATE, cv::MORPH_ERODE, cv::MORPH_OPEN, cv::MORPH_CLOSE};
    if (type >= 0 && type <= 3 && !objectMat.empty() && !IsMaskLocked()) {
        const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5));
        cv::morphologyEx(objectMat.clone(), objectMat, operations[type], kernel);
    }
    ShowMask();
}

void ObjectTally::FillHole()
{
    if (!IsMaskLocked()) {
        cv::Mat filled;
        if (counting::FillObjectHoles(objectMat.clone(), filled) == 0)
            objectMat = filled;
    }
    ShowMask();
}

// --- Cutting ------------------------------------------------------------------------------

void ObjectTally::SetObjectCutMode(int mode)
{
    AutoCutManager* worker = AutoCutManager::GetInstance();
    if (worker->isRunning()) {
        qCWarning(lcObjectTally, "an automatic cut is running: cut mode %d ignored", mode);
        return;
    }
    objectCutMode = mode;
    DeleteManualCutLineItem();
    if (mode == 0) {
        // The worker gets its own copy, so the mask may change meanwhile
        // without racing with the cut.
        worker->SetMask(objectMat.clone());
        worker->start();
    } else if (mode == 3) {
        if (!objectMat.empty() && objectMat.channels() == 1) {
            const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
            cv::Mat merged;
            cv::dilate(objectMat, merged, kernel);
            cv::erode(merged, objectMat, kernel);
        }
        ShowMask();
    }
}

void ObjectTally::AutoCutFinished()
{
    AutoCutManager* worker = AutoCutManager::GetInstance();
    // A worker still running leaves the mask as it is; an ended one is
    // joined, so that everything its run wrote is seen here.
    if (!worker->wait(0))
        return;
    objectMat = worker->GetMask();
    ShowMask();
}
