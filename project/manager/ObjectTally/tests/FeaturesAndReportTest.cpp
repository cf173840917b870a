// Counting II: features, filters, tables, statistics, the report workbook and
// cutting on the worker thread.
#include "Soon.h"
#include "CountingFixture.h"

#include "AutoCutManager.h"

#include "CalibrationManager.h"

#include <QGraphicsPolygonItem>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <tuple>

namespace {

const QString kSquare = QString("_pixel") + QChar(0x00B2);

auto Fields(const parResult& r)
{
    return std::make_tuple(r.area, r.perimeter, r.diameter, r.centerX, r.centerY, r.longAxis, r.shortAxis,
                           r.direction, r.roundness, r.integral, r.stdDev, r.meanGray, r.maxGray, r.minGray);
}

} // namespace

TEST_F(CountingFixture, TablesFollowTheEnabledFeaturesAndTheFilters)
{
    tally->SetDefaultDataRange();
    CountBrightObjects();
    QList<QStringList> rows;
    tally->GetObjectData(rows);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], (QStringList{"NO.", "Area" + kSquare, "Roundness", "Long Axis_pixel", "Short Axis_pixel"}));
    EXPECT_EQ(rows[3][0], "3");
    EXPECT_EQ(rows[1][1], QString::number(tally->GetShowParResultList()[0].area, 'f', 3));

    QList<QStringList> ranges;
    tally->GetDataRangeList(ranges);
    EXPECT_EQ(ranges.size(), 4);
    EXPECT_EQ(ranges[0], (QStringList{"Area", "0.000", "10000000.000"}));

    // Areas about 314, 707 and 1257: keep the middle one only.
    tally->ModifyDataMinValue("Area", 500);
    tally->ModifyDataMaxValue("Area", 1000);
    tally->TargetDataFilterAndDisplay();
    ASSERT_EQ(tally->GetShowParResultList().size(), 1u);
    EXPECT_NEAR(tally->GetShowParResultList()[0].centerX, 40, 1);
    tally->AddDataType("Mean Gray Value");
    tally->ModifyDataMinValue("Mean Gray Value", 300);
    tally->TargetDataFilterAndDisplay();
    EXPECT_TRUE(tally->GetShowParResultList().empty());
    tally->DeleteDataType("Mean Gray Value");
    tally->AddDataType("No Such Feature"); // ignored
    tally->ModifyDataMinValue("Area", 2000);
    tally->ModifyDataMaxValue("Area", 1000); // minimum above maximum: nothing passes
    tally->TargetDataFilterAndDisplay();
    EXPECT_TRUE(tally->GetShowParResultList().empty());

    tally->SetDefaultDataRange();
    tally->TargetDataFilterAndDisplay();
    ASSERT_EQ(tally->GetShowParResultList().size(), 3u);
    const float third = tally->GetShowParResultList()[2].centerX;
    tally->DeleteObjectData(1);
    tally->DeleteObjectData(7); // not a shown object: ignored
    tally->DeleteObjectData(-1);
    ASSERT_EQ(tally->GetShowParResultList().size(), 2u);
    EXPECT_EQ(tally->GetShowParResultList()[1].centerX, third);
    EXPECT_EQ(tally->GetTargetTextList()[1]->toPlainText(), "2"); // numbers are positions

    // Statistics with the precision, the count too.
    QList<QStringList> statistics;
    tally->GetStatisticsData(statistics);
    ASSERT_EQ(statistics.size(), 5);
    EXPECT_EQ(statistics[0], (QStringList{"Function", "Mean", "Standard Deviation", "Minimum", "Maximum", "Range",
                                          "Sum", "Count Number"}));
    EXPECT_EQ(statistics[2][0], "Roundness");
    EXPECT_EQ(statistics[2][7], "2.000");
    const double a = tally->GetShowParResultList()[0].area, b = tally->GetShowParResultList()[1].area;
    EXPECT_EQ(statistics[1][1], QString::number((a + b) / 2, 'f', 3));
    EXPECT_EQ(statistics[1][2], QString::number(std::abs(a - b) / 2, 'f', 3));
    EXPECT_EQ(statistics[1][5], QString::number(std::abs(a - b), 'f', 3));
}

TEST_F(CountingFixture, CalibrationRescalesValuesAndSuffixesWithoutDetection)
{
    tally->SetDefaultDataRange();
    CountBrightObjects();
    const parResult first = tally->GetShowParResultList()[0];
    CalibrationManager* calibration = CalibrationManager::GetInstance();
    calibration->AddCalibration(calibration->CreateCalibration("half", 10, 20, "um", 0.5, QString(), QString()));
    QList<QStringList> rows;
    tally->GetObjectData(rows);
    EXPECT_EQ(rows[0][1], "Area_um" + QString(QChar(0x00B2)));
    EXPECT_EQ(rows[0][3], "Long Axis_um");
    EXPECT_EQ(rows[1][1], QString::number(first.area * 0.25, 'f', 3));
    EXPECT_EQ(rows[1][3], QString::number(double(first.longAxis) * 0.5, 'f', 3));
    EXPECT_DOUBLE_EQ(ObjectTally::GetObjectDataValue(ObjectTally::OBJECT_RADIUS, first), first.diameter * 0.25);
    EXPECT_DOUBLE_EQ(ObjectTally::GetObjectDataValue(ObjectTally::OBJECT_CENTER_X, first), first.centerX);
    calibration->SetCurrentCalibration(0);
}

TEST_F(CountingFixture, HandDrawnObjectsAreMeasuredAndDroppedByTheNextFilter)
{
    tally->SetDefaultDataRange();
    CountBrightObjects();
    tally->SetDrawChecked(true);
    QSignalSpy changed(tally, &ObjectTally::signalAutoCountDataChanged);
    Press(10, 100);
    Move(30, 100);
    Move(30, 115);
    Move(10, 115);
    Press(10, 115);
    ASSERT_EQ(tally->GetShowParResultList().size(), 4u);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(tally->GetTargetTextList().last()->toPlainText(), "4");
    EXPECT_DOUBLE_EQ(tally->GetShowParResultList()[3].area, 20.0 * 15.0);
    tally->SetDrawChecked(false);
    tally->TargetDataFilterAndDisplay();
    EXPECT_EQ(tally->GetShowParResultList().size(), 3u);
}

TEST_F(CountingFixture, BorderObjectsAreDroppedOrKeptWithoutTheFrame)
{
    cv::Mat edge = DiscPicture();
    cv::circle(edge, {150, 100}, 18, cv::Scalar::all(230), cv::FILLED); // crosses the right and bottom edge
    model.SetImage(QString(), QImage(), &edge);
    tally->SetDefaultDataRange();
    CountBrightObjects();
    EXPECT_EQ(tally->GetShowParResultList().size(), 3u);
    tally->SetAutoCountStep(3);
    tally->SetBoundProcessState(0);
    tally->SetAutoCountStep(4);
    tally->TargetDataFilterAndDisplay();
    ASSERT_EQ(tally->GetShowParResultList().size(), 4u);
    for (const auto& contour : tally->GetShowContourList())
        for (const cv::Point& p : contour)
            EXPECT_TRUE(p.x >= 2 && p.y >= 2 && p.x <= edge.cols - 3 && p.y <= edge.rows - 3);
    tally->SetBoundProcessState(1);
}

TEST_F(CountingFixture, ReportHoldsThreeSheetsThePictureAndTheTables)
{
    QTemporaryDir dir;
    tally->SetDefaultDataRange();
    CountBrightObjects();
    tally->HighlightObject(1);
    const QString path = dir.filePath("report.xlsx");
    ASSERT_TRUE(tally->ExportReport(path));

    const char* dump = R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
print('|'.join(wb.sheetnames))
ws = wb.worksheets[0]
for image in ws._images:
    a = image.anchor._from
    print('picture', a.row, a.col, image.width, image.height)
for ws in wb.worksheets[1:]:
    for row in ws.iter_rows(values_only=True):
        print('\t'.join('' if v is None else str(v) for v in row))
)";
    QStringList expected{"Automatic Counting Image|Automatic Counting Table|Automatic Counting Statistics",
                         QString("picture 0 0 %1 %2").arg(picture.cols).arg(picture.rows)};
    QList<QStringList> rows;
    tally->GetObjectData(rows);
    tally->GetStatisticsData(rows);
    for (const QStringList& row : rows)
        expected << row.join('\t');
    EXPECT_EQ(RunPython(dump, {path}).trimmed(), expected.join('\n'));

    // No objects: headers and the "nan" rows.
    tally->SetAutoCountStep(3);
    const QString empty = dir.filePath("empty.xlsx");
    ASSERT_TRUE(tally->ExportReport(empty));
    const QStringList lines = RunPython(dump, {empty}).trimmed().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[2], "NO.\tArea" + kSquare + "\tRoundness\tLong Axis_pixel\tShort Axis_pixel");
    EXPECT_EQ(lines[4], "Area" + kSquare + "\tnan\tnan\t0.000\t0.000\t0.000\t0.000\t0.000");

    EXPECT_FALSE(tally->ExportReport(dir.filePath("no/such/folder/report.xlsx")));
}

TEST_F(CountingFixture, AutomaticCutRunsOnTheWorkerAndAnnouncesItsEnd)
{
    // Two touching discs become two objects.
    cv::Mat touching(120, 160, CV_8UC3, cv::Scalar::all(20));
    cv::circle(touching, {55, 60}, 25, cv::Scalar::all(220), cv::FILLED);
    cv::circle(touching, {100, 60}, 25, cv::Scalar::all(220), cv::FILLED);
    model.SetImage(QString(), QImage(), &touching);
    tally->SetAutoCountStep(1);
    tally->SetAutoCountStep(2);
    tally->SetSegmentMode(0);
    tally->SetAutoCountStep(3);
    const cv::Mat uncut = tally->GetObjectMat().clone();
    ASSERT_EQ(Components(uncut), 1);

    NotifyRecorder notes;
    struct Finished : HVObserver
    {
        Finished() { GlobalAttachObserver(this); }
        ~Finished() override { GlobalDetachObserver(this); }
        void UpdateObserver(int message, void*) override
        {
            if (message == NotifyId::AutoCutFinished) {
                onGuiThread = QThread::currentThread() == qApp->thread();
                ObjectTally::GetInstance()->AutoCutFinished(); // as the counting pane does
            }
        }
        bool onGuiThread = false;
    } pane;
    tally->SetObjectCutMode(0);
    tally->MorphologyOperation(0); // refused while the worker runs (or a no-op race-free copy)
    tally->SetObjectCutMode(0);    // a second cut while one runs is ignored
    ASSERT_SOON((notes.Count(NotifyId::AutoCutFinished)) == (1), 30000);
    EXPECT_TRUE(pane.onGuiThread);
    EXPECT_EQ(Components(tally->GetObjectMat()), 2);
    // The cut may add a rim of one pixel where labels reach the background.
    cv::Mat rim;
    cv::dilate(uncut, rim, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));
    EXPECT_EQ(cv::countNonZero(tally->GetObjectMat() & ~rim), 0);
    QTest::qWait(50);
    EXPECT_EQ(notes.Count(NotifyId::AutoCutFinished), 1);

    // Merge closes a two-pixel gap and leaves an empty mask empty.
    cv::Mat gap(120, 160, CV_8UC3, cv::Scalar::all(20));
    cv::rectangle(gap, cv::Rect(20, 20, 40, 40), cv::Scalar::all(220), cv::FILLED);
    cv::rectangle(gap, cv::Rect(62, 20, 40, 40), cv::Scalar::all(220), cv::FILLED);
    model.SetImage(QString(), QImage(), &gap);
    tally->SetAutoCountStep(0);
    tally->SetAutoCountStep(1);
    tally->SetAutoCountStep(2);
    tally->SetSegmentMode(2);
    tally->SetLowThreshold(200);
    tally->SetHighThreshold(255);
    EXPECT_EQ(Components(tally->GetObjectMat()), 2);
    tally->SetAutoCountStep(3);
    tally->SetObjectCutMode(3);
    EXPECT_EQ(Components(tally->GetObjectMat()), 1);
    tally->SetAutoCountStep(2);
    tally->SetLowThreshold(256);
    tally->SetAutoCountStep(3);
    const int shown = notes.Count(NotifyId::ImageRepainted);
    tally->SetObjectCutMode(3);
    EXPECT_EQ(cv::countNonZero(tally->GetObjectMat()), 0);
    EXPECT_EQ(notes.Count(NotifyId::ImageRepainted), shown + 1);
}

// The end of a cut is announced from the worker's finished(), which the
// worker thread sends while it still winds down: the pane's call must take
// the cut mask even when it comes before the thread is fully ended.
TEST_F(CountingFixture, TheCutMaskIsTakenWhenTheEndComesBeforeTheThreadHasEnded)
{
    cv::Mat touching(120, 160, CV_8UC3, cv::Scalar::all(20));
    cv::circle(touching, {55, 60}, 25, cv::Scalar::all(220), cv::FILLED);
    cv::circle(touching, {100, 60}, 25, cv::Scalar::all(220), cv::FILLED);
    model.SetImage(QString(), QImage(), &touching);
    tally->SetAutoCountStep(1);
    tally->SetAutoCountStep(2);
    tally->SetSegmentMode(0);
    tally->SetAutoCountStep(3);
    ASSERT_EQ(Components(tally->GetObjectMat()), 1);

    struct Pane : HVObserver
    {
        Pane() { GlobalAttachObserver(this); }
        ~Pane() override { GlobalDetachObserver(this); }
        void UpdateObserver(int message, void*) override
        {
            if (message == NotifyId::AutoCutFinished) {
                ObjectTally::GetInstance()->AutoCutFinished();
                ++ends;
            }
        }
        int ends = 0;
    } pane;
    AutoCutManager* worker = AutoCutManager::GetInstance();
    // Holds the worker thread after finished() was sent, so that the
    // announcement is handled while the thread has not ended yet.
    const QMetaObject::Connection slow = QObject::connect(
        worker, &QThread::finished, worker, [] { QThread::msleep(300); }, Qt::DirectConnection);
    tally->SetObjectCutMode(0);
    ASSERT_SOON(pane.ends == 1, 30000);
    QObject::disconnect(slow);
    EXPECT_EQ(Components(tally->GetObjectMat()), 2);
}

namespace {

// Two touching discs, segmented and at the cutting step: one object until
// an automatic cut splits it in two.
void SegmentTouchingDiscs(PixelModel& model, ObjectTally* tally)
{
    cv::Mat touching(120, 160, CV_8UC3, cv::Scalar::all(20));
    cv::circle(touching, {55, 60}, 25, cv::Scalar::all(220), cv::FILLED);
    cv::circle(touching, {100, 60}, 25, cv::Scalar::all(220), cv::FILLED);
    model.SetImage(QString(), QImage(), &touching);
    tally->SetAutoCountStep(0);
    tally->SetAutoCountStep(1);
    tally->SetAutoCountStep(2);
    tally->SetSegmentMode(0);
    tally->SetAutoCountStep(3);
}

// The counting pane's side of a cut's end: the result is taken, or (the
// counting it was started for was left) dropped.
struct CutEnds : HVObserver
{
    CutEnds() { GlobalAttachObserver(this); }
    ~CutEnds() override { GlobalDetachObserver(this); }
    void UpdateObserver(int message, void*) override
    {
        if (message != NotifyId::AutoCutFinished)
            return;
        if (drop)
            ObjectTally::GetInstance()->AutoCutDropped();
        else
            ObjectTally::GetInstance()->AutoCutFinished();
        ++ends;
    }
    bool drop = false;
    int ends = 0;
};

} // namespace

// A worker whose thread has ended has not handed its cut over while its end
// is still on the way: a cut asked for then starts no second run, and one
// end is announced.
TEST_F(CountingFixture, ACutAskedForWhileTheFirstOnesEndIsOnItsWayStartsNoSecondCut)
{
    SegmentTouchingDiscs(model, tally);
    ASSERT_EQ(Components(tally->GetObjectMat()), 1);
    CutEnds pane;
    AutoCutManager* worker = AutoCutManager::GetInstance();
    tally->SetObjectCutMode(0);
    ASSERT_TRUE(worker->wait(60000)); // ended; its end waits in the event queue
    tally->SetObjectCutMode(0);
    ASSERT_SOON(pane.ends >= 1, 30000);
    ASSERT_TRUE(worker->wait(60000));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(pane.ends, 1);
    EXPECT_EQ(Components(tally->GetObjectMat()), 2);
}

// A cut's end that the pane drops (the counting was restarted meanwhile),
// and a cut whose thread cannot be made, end the cut all the same: the mask
// is left as it was and the next count can cut automatically, by hand and
// by merging.
TEST_F(CountingFixture, ACutWhoseEndIsDroppedOrWhoseThreadCannotStartLeavesCuttingFree)
{
    AutoCutManager* worker = AutoCutManager::GetInstance();
    for (const bool startFails : {false, true}) {
        SCOPED_TRACE(startFails ? "the thread cannot start" : "the end is dropped after a restart");
        SegmentTouchingDiscs(model, tally);
        const cv::Mat uncut = tally->GetObjectMat().clone();
        ASSERT_EQ(Components(uncut), 1);
        CutEnds pane;
        pane.drop = !startFails;
        if (startFails)
            worker->setStackSize(1); // below any thread's least stack: the thread is not made
        tally->SetObjectCutMode(0);
        worker->setStackSize(0);
        if (!startFails)
            tally->SetAutoCountStep(0); // the restart: its cut's end comes late
        ASSERT_SOON(pane.ends == 1, 30000);
        EXPECT_EQ(cv::countNonZero(tally->GetObjectMat() != uncut), 0) << "the mask is not the uncut one";

        // The next count cuts: automatically, by hand, by merging.
        pane.drop = false;
        SegmentTouchingDiscs(model, tally);
        tally->SetObjectCutMode(0);
        ASSERT_SOON(pane.ends == 2, 30000);
        EXPECT_EQ(tally->GetObjectCutMode(), 0);
        EXPECT_EQ(Components(tally->GetObjectMat()), 2) << "the discs are not cut apart";
        tally->SetObjectCutMode(1);
        EXPECT_EQ(tally->GetObjectCutMode(), 1);
        Press(55, 30);
        Release(55, 30);
        Press(55, 90);
        Release(55, 90);
        DoubleClick(55, 90);
        EXPECT_EQ(Components(tally->GetObjectMat()), 3) << "the line across the left disc does not cut it";
        const cv::Mat cutByHand = tally->GetObjectMat().clone();
        tally->SetObjectCutMode(3);
        EXPECT_EQ(tally->GetObjectCutMode(), 3);
        EXPECT_GT(cv::countNonZero(tally->GetObjectMat() != cutByHand), 0) << "nothing merged";
        tally->SetObjectCutMode(2);
    }
}

// The counting pane prepares counting when it is created: the working
// memory is touched by a helper thread while the user may already count.
// A count made meanwhile finds the very objects of an unprepared one.
TEST_F(CountingFixture, CountingWhileThePreparationRunsFindsTheSameObjects)
{
    tally->SetDefaultDataRange();
    CountBrightObjects();
    const auto contours = tally->GetShowContourList();
    const auto results = tally->GetShowParResultList();
    ASSERT_EQ(results.size(), 3u);
    tally->SetAutoCountStep(0);

    tally->Prepare();
    tally->Prepare(); // the memory is reserved once per process
    for (int round = 0; round < 3; ++round) {
        if (round == 2)
            ASSERT_SOON(tally->IsPrepared(), 60000);
        CountBrightObjects();
        EXPECT_EQ(tally->GetShowContourList(), contours);
        ASSERT_EQ(tally->GetShowParResultList().size(), results.size());
        for (size_t i = 0; i < results.size(); ++i) {
            EXPECT_EQ(Fields(tally->GetShowParResultList()[i]), Fields(results[i])) << i;
            EXPECT_EQ(tally->GetTargetTextList()[int(i)]->toPlainText(), QString::number(i + 1));
        }
        tally->SetAutoCountStep(0);
    }
}
