// The counting manager: singleton, step machine, region and segmentation.
#include "ObjectTally.h"

#include "AutoCutManager.h"
#include "CalibrationManager.h"
#include "CountingAlgorithms.h"
#include "ObjectTallyLog.h"
#include "TargetDrawPropertyManager.h"

#include "FormatBridge.h"
#include "PixelModel.h"
#include "SettingsHub.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTimer>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// What a first count of a large picture works in, besides the picture the
// image model holds: the colour and grey copies and the masks (about 30 MB
// at 2048 x 2048), OpenCV's buffers, and the outline and number items of
// the objects (about 50 MB for 3,000 objects; the number items are made in
// it ahead of the count, StockNumbers), with room for the display pictures
// made meanwhile.
constexpr std::size_t kWorkingMemory = std::size_t(160) << 20;
constexpr std::size_t kReservePiece = std::size_t(4) << 20;

// Memory a process touches for the first time is slow to get (on virtual
// machines slower than the work a count does on it), and a first count
// would pay that for all of its working memory. So, once per process, the
// heap is told to hand out buffers of up to 32 MB itself and to keep what is
// freed, and a helper thread touches the working memory ahead of the count
// (in huge pages where the system allows) and gives it back to the heap,
// where the count then finds it. The heap grows by that much for good.
class WorkingMemory
{
public:
    static void Reserve() { Instance().Start(); }

    // True once the working memory is back in the heap.
    static bool Ready() { return Instance().ready; }

    // At the end of the process the helper stops touching and is joined.
    ~WorkingMemory()
    {
        stop = true;
        if (helper.joinable())
            helper.join();
    }

private:
    static WorkingMemory& Instance()
    {
        static WorkingMemory memory;
        return memory;
    }

    void Start()
    {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, int(2 * kWorkingMemory));
        std::vector<char*> pieces;
        for (std::size_t reserved = 0; reserved < kWorkingMemory; reserved += kReservePiece) {
            char* piece = static_cast<char*>(std::malloc(kReservePiece));
            if (!piece)
                break;
            pieces.push_back(piece);
        }
        // Only the helper uses the pieces until it frees them.
        helper = std::thread([this, pieces] {
            const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
            constexpr std::uintptr_t huge = std::uintptr_t(2) << 20;
            for (char* piece : pieces) {
                if (stop)
                    break;
                // Advice only: without transparent huge pages nothing changes.
                const std::uintptr_t from = (std::uintptr_t(piece) + huge - 1) & ~(huge - 1);
                const std::uintptr_t to = (std::uintptr_t(piece) + kReservePiece) & ~(huge - 1);
                if (to > from)
                    madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
                volatile char* bytes = piece;
                for (std::size_t at = 0; at < kReservePiece; at += page)
                    bytes[at] = 0;
            }
            for (char* piece : pieces)
                std::free(piece);
            ready = true;
        });
    }

    std::atomic<bool> stop{false};
    std::atomic<bool> ready{false};
    std::thread helper;
};

} // namespace

QMap<QString, ObjectTally::OBJECT_DATA_TYPE> ObjectTally::nameDataTypeMap;
QMap<ObjectTally::OBJECT_DATA_TYPE, ObjectTally::OBJECT_DATA_RANGE*> ObjectTally::dataRangeList;
TargetDrawPropertyManager* ObjectTally::targetDrawPropertyManager = nullptr;

ObjectTally* ObjectTally::GetInstance()
{
    static ObjectTally* const instance = new ObjectTally();
    return instance;
}

ObjectTally::ObjectTally()
{
    InitDataTypeMap();
    if (!targetDrawPropertyManager)
        targetDrawPropertyManager = new TargetDrawPropertyManager;
}

ObjectTally::~ObjectTally() = default;

void ObjectTally::Prepare()
{
    static std::once_flag once;
    std::call_once(once, [this] {
        WorkingMemory::Reserve();
        QGraphicsTextItem numbers(QStringLiteral("0123456789"));
        numbers.setFont(GetTargetDrawProperty().font);
        QImage canvas(numbers.boundingRect().size().toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        QPainter painter(&canvas);
        QStyleOptionGraphicsItem option;
        option.exposedRect = numbers.boundingRect();
        numbers.paint(&painter, &option, nullptr);
        painter.end();
        CalibrationManager::GetInstance();
        StockNumbers();
    });
}

bool ObjectTally::IsPrepared() const
{
    return WorkingMemory::Ready() && numbersStocked;
}

void ObjectTally::StockNumbers()
{
    // The items are made in the memory touched for counting, once it is
    // back in the heap; each batch takes a few milliseconds of the GUI thread.
    if (!WorkingMemory::Ready()) {
        QTimer::singleShot(5, this, &ObjectTally::StockNumbers);
        return;
    }
    constexpr int batch = 64;
    const TARGET_DRAW_PROPERTY property = GetTargetDrawProperty();
    for (int made = 0; made < batch && numberItems.size() < kNumberStock; ++made)
        NumberItem(numberItems.size(), property);
    numbersStocked = numberItems.size() >= kNumberStock;
    if (!numbersStocked)
        QTimer::singleShot(0, this, &ObjectTally::StockNumbers);
}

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
    if (autoCountStep == 4) {
        DeleteTargetItem();
        DropObjectOutlineInProgress();
    }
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
        greyMat.release();
        break;
    case 2:
        FinishRegionInProgress();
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

bool ObjectTally::IsRegionEmpty() const
{
    return !regionFull && (regionMat.empty() || cv::countNonZero(regionMat) == 0);
}

// --- Region and segmentation -------------------------------------------------------------

namespace {

// Makes `mask` an 8-bit mask of `size` whose pixels are about to be
// overwritten: its own pixels when nobody else holds them (so that a new
// segmentation touches no fresh memory), new ones otherwise.
void Overwritable(cv::Mat& mask, cv::Size size)
{
    const bool own = mask.u && mask.u->refcount == 1 && mask.size() == size && mask.type() == CV_8UC1;
    if (!own) {
        mask.release();
        mask.create(size, CV_8UC1);
    }
}

} // namespace

void ObjectTally::SetImageRegion()
{
    regionFull = regionType == 0; // the whole image, border pixels included
    Overwritable(regionMat, srcMat.size());
    regionMat.setTo(cv::Scalar(regionFull ? 255 : 0));
    if (regionFull)
        return;
    std::vector<std::vector<cv::Point>> polygons;
    if (regionType == 1) {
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

// Segmentation, the histogram and detection all read the grey of the working
// image: it is converted once.
const cv::Mat& ObjectTally::GreyMat()
{
    if (greyMat.empty() && !srcMat.empty()) {
        if (srcMat.channels() == 1)
            greyMat = srcMat;
        else if (srcMat.channels() == 3)
            cv::cvtColor(srcMat, greyMat, cv::COLOR_BGR2GRAY);
        else if (srcMat.channels() == 4)
            cv::cvtColor(srcMat, greyMat, cv::COLOR_BGRA2GRAY);
    }
    return greyMat;
}

// Otsu's level over the whole grey image, then the image thresholded at it
// into `mask`; false (level and mask untouched) for an image without data.
bool ObjectTally::AutoThreshold(const cv::Mat& grey, int type, int& level, cv::Mat& mask)
{
    if (grey.empty() || grey.type() != CV_8UC1)
        return false;
    if (!counting::OtsuLevel(grey, level))
        qCDebug(lcObjectTally, "automatic level not found, keeping %d", level);
    cv::threshold(grey, mask, level, 255, type);
    return true;
}

// 255 in `mask` where the component's value lies in [low, high]; false
// (mask untouched) when the component cannot be made.
bool ObjectTally::RangeSegment(int low, int high, int component, cv::Mat& mask)
{
    if (srcMat.empty())
        return false;
    cv::Mat plane;
    if (srcMat.channels() == 1) {
        plane = srcMat;
    } else if (component == 0) {
        plane = GreyMat();
    } else if (component >= 1 && component <= 3) {
        cv::extractChannel(srcMat, plane, 3 - component); // 1 red (plane 2), 2 green, 3 blue
    } else {
        cv::Mat hsi[3];
        if (!counting::ConvertBgrToHsi(srcMat, hsi[0], hsi[1], hsi[2]))
            return false;
        plane = hsi[component - 4];
    }
    cv::inRange(plane, cv::Scalar(low), cv::Scalar(high), mask);
    return true;
}

void ObjectTally::ImageSegment()
{
    qCDebug(lcObjectTally, "void ObjectTally::ImageSegment()");
    if (IsMaskLocked())
        return;
    const cv::Size size = srcMat.size();
    Overwritable(objectMat, size);
    bool segmented = false;
    if (segmentMode == 0) {
        highThreshold = 255;
        segmented = AutoThreshold(GreyMat(), cv::THRESH_BINARY, lowThreshold, objectMat);
    } else if (segmentMode == 1) {
        lowThreshold = 0;
        segmented = AutoThreshold(GreyMat(), cv::THRESH_BINARY_INV, highThreshold, objectMat);
        qCDebug(lcObjectTally, "%d %d ", lowThreshold, highThreshold);
    } else if (segmentMode == 2 && histogramType >= 0 && histogramType <= 6) {
        segmented = RangeSegment(lowThreshold, highThreshold, histogramType, objectMat);
    }
    // Nothing outside the region is ever object. The region holds only 0 and
    // 255, so masking is an AND (and nothing to do for the whole image).
    if (!segmented || objectMat.size() != size || regionMat.size() != size)
        objectMat = cv::Mat::zeros(size, CV_8UC1);
    else if (!regionFull)
        cv::bitwise_and(objectMat, regionMat, objectMat);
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
            plane = GreyMat();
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
    // A cut runs until its result is taken: a worker that has ended but
    // whose end is still on its way to the pane has not handed it over.
    if (worker->isRunning() || cutPending) {
        qCWarning(lcObjectTally, "an automatic cut is running: cut mode %d ignored", mode);
        return;
    }
    objectCutMode = mode;
    DeleteManualCutLineItem();
    if (mode == 0) {
        // The worker gets its own copy, so the mask may change meanwhile
        // without racing with the cut.
        worker->SetMask(objectMat.clone());
        cutPending = true;
        worker->start();
        // A thread that could not be made (the system's limit of threads
        // reached) neither runs nor ends. Its end is announced all the same,
        // after the caller has returned, so that the counting pane takes
        // the mask back as it was and cutting is free again.
        if (!worker->isRunning() && !worker->isFinished()) {
            qCWarning(lcObjectTally, "the automatic cut could not be started: the mask stays uncut");
            QMetaObject::invokeMethod(worker, &AutoCutManager::slotFinished, Qt::QueuedConnection);
        }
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
    // A worker still running leaves the mask as it is. One whose run has
    // returned is joined, so that everything its run wrote is seen here; its
    // end is announced while the thread still winds down, so the join may
    // have to wait for that moment.
    if (worker->isRunning())
        return;
    worker->wait();
    objectMat = worker->GetMask();
    cutPending = false;
    ShowMask();
}

void ObjectTally::AutoCutDropped()
{
    AutoCutManager* worker = AutoCutManager::GetInstance();
    // A worker still running belongs to a cut whose own end comes later.
    if (worker->isRunning())
        return;
    worker->wait();
    cutPending = false;
}
