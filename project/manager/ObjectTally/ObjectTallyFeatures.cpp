// Object detection, feature values, range filters, tables, statistics and the
// report workbook.
#include "ObjectTally.h"

#include "CountingAlgorithms.h"
#include "ObjectTallyLog.h"
#include "TargetDrawPropertyManager.h"

#include "CalibrationManager.h"
#include "CommonKit.h"
#include "PixelModel.h"
#include "xlsxdocument.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <cmath>

// --- Feature table ----------------------------------------------------------------------------

void ObjectTally::InitDataTypeMap()
{
    // The position of a name in this list becomes its OBJECT_DATA_TYPE value, so the order must
    // match the enum; a swapped pair would label one measurement with the name of another. The
    // names are translated text, and the same text later serves as the key by which RangeOf finds
    // a type.
    const QStringList names{tr("Area"),
                            tr("Perimeter"),
                            tr("Radius"),
                            tr("Diameter"),
                            tr("Roundness"),
                            tr("Center X"),
                            tr("Center Y"),
                            tr("Long Axis"),
                            tr("Short Axis"),
                            tr("Direction"),
                            tr("Integral"),
                            tr("Standard Deviation"),
                            tr("Mean Gray Value"),
                            tr("Max Gray Value"),
                            tr("Min Gray Value")};
    for (int i = 0; i < names.size(); ++i) {
        dataTypeNameMap.insert(i, names[i]);
        nameDataTypeMap.insert(names[i], OBJECT_DATA_TYPE(i));
        // A range that already exists is kept, so a repeated call allocates nothing twice; its
        // limits are reset below all the same.
        if (!dataRangeList.contains(OBJECT_DATA_TYPE(i)))
            dataRangeList.insert(OBJECT_DATA_TYPE(i), new OBJECT_DATA_RANGE);
    }
    SetDefaultDataRange();
}

// Needs an entry in dataRangeList for each type named here, because value() gives a null pointer
// for a missing key. InitDataTypeMap therefore calls it only after filling the map.
void ObjectTally::SetDefaultDataRange()
{
    for (OBJECT_DATA_RANGE* range : qAsConst(dataRangeList)) {
        range->enabled = false;
        range->minValue = 0.0;
        range->maxValue = 10000000.0;
    }
    for (OBJECT_DATA_TYPE type : {OBJECT_AREA, OBJECT_ROUNDNESS, OBJECT_LONG_AXIS, OBJECT_SHORT_AXIS})
        dataRangeList.value(type)->enabled = true;
    // A lower limit of 0 would drop objects with a negative direction as soon as this type is
    // enabled.
    dataRangeList.value(OBJECT_DIRECTION)->minValue = -1000.0;
    dataRangeList.value(OBJECT_DIRECTION)->maxValue = 1000.0;
}

// Builds the heading with its unit, for example "Radius_um" when the calibration unit is "um".
// RangeOf knows only the bare names, so a heading with a unit cannot be passed to AddDataType or
// the other setters.
QString ObjectTally::GetDataTypeName(OBJECT_DATA_TYPE type) const
{
    const QString unit = CalibrationManager::GetInstance()->GetCurrentCalibration().Unit;
    const QString name = dataTypeNameMap.value(int(type));
    switch (type) {
    case OBJECT_AREA:
        return name + "_" + unit + CommonKit::GetSpecialSymbol(178);
    case OBJECT_PERIMETER:
    case OBJECT_RADIUS:
    case OBJECT_DIAMETER:
    case OBJECT_LONG_AXIS:
    case OBJECT_SHORT_AXIS:
        return name + "_" + unit;
    default:
        return name;
    }
}

// Turns a raw pixel measurement into the value that the filter, the tables and the statistics
// share, so range limits are in calibrated units too. Lengths are multiplied by k once and areas
// twice: with k = 0.5, an area of 200 pixels gives 50 and a diameter of 20 pixels gives a radius
// of 5. Centres stay in pixels, and the direction and grey values are not scaled.
double ObjectTally::GetObjectDataValue(OBJECT_DATA_TYPE type, const parResult& r)
{
    const double k = CalibrationManager::GetInstance()->GetCurrentCalibration().UnitPixel;
    switch (type) {
    case OBJECT_AREA:
        return k * r.area * k;
    case OBJECT_PERIMETER:
        return k * r.perimeter;
    case OBJECT_RADIUS:
        return double(r.diameter) * k * 0.5;
    case OBJECT_DIAMETER:
        return double(r.diameter) * k;
    case OBJECT_ROUNDNESS:
        return r.roundness;
    case OBJECT_CENTER_X:
        return double(r.centerX);
    case OBJECT_CENTER_Y:
        return double(r.centerY);
    case OBJECT_LONG_AXIS:
        return double(r.longAxis) * k;
    case OBJECT_SHORT_AXIS:
        return double(r.shortAxis) * k;
    case OBJECT_DIRECTION:
        return double(r.direction);
    case OBJECT_INTEGRAL:
        return double(r.integral);
    case OBJECT_STANDARD_DEVIATION:
        return r.stdDev;
    case OBJECT_MEAN_GRAY:
        return r.meanGray;
    case OBJECT_MAX_GRAY:
        return double(r.maxGray);
    case OBJECT_MIN_GRAY:
        return double(r.minGray);
    }
    return 0.0;
}

// Returns null for a name that is not in the map, which the four setters below take as a request
// to do nothing.
ObjectTally::OBJECT_DATA_RANGE* ObjectTally::RangeOf(const QString& name) const
{
    const auto it = nameDataTypeMap.constFind(name);
    return it == nameDataTypeMap.constEnd() ? nullptr : dataRangeList.value(it.value());
}

void ObjectTally::AddDataType(const QString& name)
{
    if (OBJECT_DATA_RANGE* range = RangeOf(name))
        range->enabled = true;
}

// Only the flag is cleared: the limits stay, so enabling the type again brings back the range it
// had.
void ObjectTally::DeleteDataType(const QString& name)
{
    if (OBJECT_DATA_RANGE* range = RangeOf(name))
        range->enabled = false;
}

// Stores the limit without filtering; the shown objects change when RemoveInvalidData runs next.
void ObjectTally::ModifyDataMinValue(const QString& name, double value)
{
    if (OBJECT_DATA_RANGE* range = RangeOf(name))
        range->minValue = value;
}

void ObjectTally::ModifyDataMaxValue(const QString& name, double value)
{
    if (OBJECT_DATA_RANGE* range = RangeOf(name))
        range->maxValue = value;
}

// Appends the bare names, enabled or not, in enum order. The loop relies on OBJECT_MIN_GRAY being
// the last type.
void ObjectTally::GetAllDataTypeName(QStringList& names) const
{
    for (int i = 0; i <= OBJECT_MIN_GRAY; ++i)
        names << dataTypeNameMap.value(i);
}

// Walks dataRangeList in the same order as GetObjectData does for its cells, which keeps each
// heading above its own column.
void ObjectTally::GetDataTypeNameList(QStringList& names) const
{
    for (auto it = dataRangeList.constBegin(); it != dataRangeList.constEnd(); ++it)
        if (it.value()->enabled)
            names << GetDataTypeName(it.key());
}

QString ObjectTally::Number(double value) const
{
    return QString::number(value, 'f', GetTargetDrawProperty().precision);
}

// Gives bare names, unlike the table headings, so a row's first cell can be handed back to the
// range setters.
void ObjectTally::GetDataRangeList(QList<QStringList>& rows) const
{
    for (auto it = dataRangeList.constBegin(); it != dataRangeList.constEnd(); ++it)
        if (it.value()->enabled)
            rows << QStringList{dataTypeNameMap.value(int(it.key())), Number(it.value()->minValue),
                                Number(it.value()->maxValue)};
}

// --- Detection and filtering ---------------------------------------------------------------------

void ObjectTally::TargetDetectAndCalculateData()
{
    contourList.clear();
    parResultList.clear();
    borderObjectCount = 0;
    if (srcMat.empty() || objectMat.empty())
        return;
    counting::MeasureObjectContours(GreyMat(), objectMat, contourList, parResultList);
    if (boundProcessState) {
        // The complete lists are moved aside so that the members can receive the objects that
        // remain. The difference in size is the number excluded: 120 found and 112 kept gives 8.
        const auto contours = std::move(contourList);
        const auto results = std::move(parResultList);
        contourList.clear();
        parResultList.clear();
        counting::ExcludeBorderObjects(contours, results, objectMat.cols, objectMat.rows, contourList, parResultList);
        borderObjectCount = int(contours.size() - contourList.size());
    }
}

// Tells whether a single connected object covers more than half of the region, a sign that the
// background was picked instead of the objects. Empty or differently sized masks give false.
bool ObjectTally::IsGroundTakenForObject() const
{
    if (objectMat.empty() || regionMat.size() != objectMat.size())
        return false;
    const double region = regionFull ? double(regionMat.total()) : double(cv::countNonZero(regionMat));
    // No component can be larger than all of them together, so this cheap count avoids the
    // labelling in most small cases. In a region of 1000 pixels, components of 400 and 300 pass
    // here (1400 > 1000) but fail below (800); one of 501 succeeds with 1002. Exactly half is not
    // enough.
    if (!(2.0 * cv::countNonZero(objectMat) > region))
        return false; // all objects together are not that large
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(objectMat, labels, stats, centroids, 8, CV_32S);
    // Label 0 is the background of the mask and is skipped.
    for (int label = 1; label < count; ++label)
        if (2.0 * stats.at<int>(label, cv::CC_STAT_AREA) > region)
            return true;
    return false;
}

// Measures a hand-drawn polygon by filling it into an empty mask and running the same measurement
// as for detected objects. Corners are cut to whole pixels. Only the first contour found is used,
// and the outputs keep their old content when the image is empty or nothing is found. Either
// output may be null.
void ObjectTally::CalculatePolygonContourAndData(const cv::Mat& image, const QPolygonF& polygon,
                                                 std::vector<cv::Point>* contour, parResult* result)
{
    if (image.empty())
        return;
    cv::Mat mask = cv::Mat::zeros(image.size(), CV_8UC1);
    std::vector<cv::Point> points;
    for (const QPointF& p : polygon)
        points.emplace_back(int(p.x()), int(p.y()));
    if (!points.empty())
        cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{points}, cv::Scalar(255), cv::LINE_8);
    std::vector<std::vector<cv::Point>> contours;
    std::vector<parResult> results;
    counting::MeasureObjectContours(image, mask, contours, results);
    if (!contours.empty() && contour)
        *contour = contours.front();
    if (!results.empty() && result)
        *result = results.front();
}

// Rebuilds the shown lists from the full detection, which stays untouched, so new limits can be
// applied without detecting again. Objects drawn by hand exist only in the shown lists and are
// lost here, while deleted detected ones return if they pass.
void ObjectTally::RemoveInvalidData()
{
    showContourList.clear();
    showParResultList.clear();
    // Contour and result share an index, so both are copied or neither is.
    for (size_t i = 0; i < contourList.size() && i < parResultList.size(); ++i) {
        bool keep = true;
        for (auto it = dataRangeList.constBegin(); keep && it != dataRangeList.constEnd(); ++it) {
            if (!it.value()->enabled)
                continue;
            const double value = GetObjectDataValue(it.key(), parResultList[i]);
            // Both limits are inclusive, and an object must pass every enabled range; the loop
            // stops at the first one that fails.
            keep = !(value < it.value()->minValue || value > it.value()->maxValue);
        }
        if (keep) {
            showContourList.push_back(contourList[i]);
            showParResultList.push_back(parResultList[i]);
        }
    }
}

void ObjectTally::TargetDataFilterAndDisplay()
{
    RemoveInvalidData();
    // The working image is handed to the view before the objects join the
    // scene: the view takes a picture in a queued call, and a picture that
    // came after the scene's change would paint thousands of outlines and
    // numbers a second time.
    Repaint();
    DrawTarget();
    emit signalAutoCountDataChanged();
}

// The index counts from 0 in the shown lists, so the object numbered 5 has index 4. Both lists
// lose the entry to stay paired, and the redraw renumbers the objects after it.
void ObjectTally::DeleteObjectData(int index)
{
    if (index < 0 || size_t(index) >= showContourList.size() || size_t(index) >= showParResultList.size())
        return;
    showContourList.erase(showContourList.begin() + index);
    showParResultList.erase(showParResultList.begin() + index);
    DrawTarget();
    emit signalAutoCountDataChanged();
}

// --- Tables --------------------------------------------------------------------------------------------

void ObjectTally::GetObjectData(QList<QStringList>& rows) const
{
    QStringList header{QStringLiteral("NO.")};
    GetDataTypeNameList(header);
    rows << header;
    for (size_t i = 0; i < showParResultList.size(); ++i) {
        QStringList row{QString::number(i + 1)};
        for (auto it = dataRangeList.constBegin(); it != dataRangeList.constEnd(); ++it)
            if (it.value()->enabled)
                row << Number(GetObjectDataValue(it.key(), showParResultList[i]));
        rows << row;
    }
}

// Appends one row per enabled type over the shown objects, after a row of headings.
void ObjectTally::GetStatisticsData(QList<QStringList>& rows) const
{
    rows << QStringList{tr("Function"), tr("Mean"),  tr("Standard Deviation"), tr("Minimum"),
                        tr("Maximum"),  tr("Range"), tr("Sum"),                tr("Count Number")};
    for (auto it = dataRangeList.constBegin(); it != dataRangeList.constEnd(); ++it) {
        if (!it.value()->enabled)
            continue;
        const double n = double(showParResultList.size());
        double sum = 0.0;
        double lo = 0.0;
        double hi = 0.0;
        for (size_t i = 0; i < showParResultList.size(); ++i) {
            const double v = GetObjectDataValue(it.key(), showParResultList[i]);
            sum += v;
            // The first value seeds both extremes; starting from 0 would report a minimum of 0 for
            // purely positive data.
            lo = i == 0 ? v : std::min(lo, v);
            hi = i == 0 ? v : std::max(hi, v);
        }
        const double mean = sum / n; // 0 / 0 with no objects: shown as "nan"
        // The deviation needs the finished mean, hence a second pass. It divides by n, not n - 1:
        // for 2, 4 and 6 the mean is 4, the squares add up to 8 and the result is about 1.633.
        double squares = 0.0;
        for (const parResult& r : showParResultList) {
            const double d = GetObjectDataValue(it.key(), r) - mean;
            squares += d * d;
        }
        const double deviation = std::sqrt(squares / n);
        rows << QStringList{GetDataTypeName(it.key()), Number(mean), Number(deviation), Number(lo),
                            Number(hi),                Number(hi - lo), Number(sum),     Number(n)};
    }
}

// --- Report ----------------------------------------------------------------------------------------------

bool ObjectTally::ExportReport(const QString& path)
{
    QXlsx::Document document;
    const QString imageSheet = tr("Automatic Counting Image");
    // A new workbook starts with one sheet: it becomes the picture sheet.
    const QStringList initial = document.sheetNames();
    if (initial.isEmpty() ? !document.addSheet(imageSheet) : !document.renameSheet(initial.front(), imageSheet)) {
        qCWarning(lcObjectTally, "ExportReport: cannot name the picture sheet");
        return false;
    }
    document.selectSheet(imageSheet);
    if (graphicsScene) {
        const QRectF area = graphicsScene->sceneRect();
        const int width = int(area.width());
        const int height = int(area.height());
        if (width > 0 && height > 0) {
            QImage picture(width, height, QImage::Format_RGB888);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            graphicsScene->render(&painter, QRectF(picture.rect()), area, Qt::KeepAspectRatio);
            // Painting has to end before the image is handed to the workbook.
            painter.end();
            document.insertImage(0, 0, picture);
        }
    }
    // Writes to the current sheet, where rows and columns count from 1. addSheet makes the new
    // sheet current, so each table must be written before the next sheet is added.
    auto writeRows = [&document](const QList<QStringList>& rows) {
        for (int i = 0; i < rows.size(); ++i)
            for (int j = 0; j < rows[i].size(); ++j)
                document.write(i + 1, j + 1, rows[i][j]);
    };
    QList<QStringList> table;
    GetObjectData(table);
    document.addSheet(tr("Automatic Counting Table"));
    writeRows(table);
    QList<QStringList> statistics;
    GetStatisticsData(statistics);
    document.addSheet(tr("Automatic Counting Statistics"));
    writeRows(statistics);
    if (!document.saveAs(path)) {
        qCWarning(lcObjectTally, "ExportReport: cannot write %s", qPrintable(path));
        return false;
    }
    return true;
}
