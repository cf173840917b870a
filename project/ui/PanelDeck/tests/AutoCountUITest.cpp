// The counting console on the generated disc picture: the whole road from
// "Start Counting" to the object table and the report, checked against
// scikit-image, numpy and openpyxl; the step machine; restarts.
#include "AutoCountFixture.h"

#include "SignalHub.h"
#include "image/ImageSegmentUI.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsPolygonItem>
#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace {

// The column of `rows` whose header starts with `name`; -1 when none.
int Column(const QList<QStringList>& rows, const QString& name)
{
    for (int c = 0; c < rows.value(0).size(); ++c)
        if (rows[0][c].startsWith(name))
            return c;
    return -1;
}

// Selects `names` in the data-type page's feature list and presses "Add".
void AddFeatures(QWidget* page, const QStringList& names)
{
    auto* list = Child<QListWidget>(page, "listWidget");
    list->clearSelection();
    for (const QString& name : names)
        for (QListWidgetItem* item : list->findItems(name, Qt::MatchExactly))
            item->setSelected(true);
    Child<QAbstractButton>(page, "pushButtonAdd")->click();
}

// The objects of a mask (4-connected).
int Components(const cv::Mat& mask)
{
    cv::Mat labels;
    return cv::connectedComponents(mask, labels, 4) - 1;
}

int LargeDiscs(const QJsonObject& key)
{
    int large = 0;
    for (const QJsonValue& disc : key["separate"].toArray())
        large += disc.toArray()[2].toInt() >= 20;
    return large;
}

} // namespace

TEST_F(AutoCountFixture, NoCutCountsWhatScikitImageLabelsOnTheOtsuMaskWithAreasWithinThePerimeter)
{
    const QJsonObject& key = CountPicture::Get().key;
    GoToStep(4);
    AddFeatures(pane->CurrentPage(), {"Center X", "Center Y"});
    ASSERT_TRUE(Click("pushButtonOK"));

    const QList<QStringList> rows = ObjectRows();
    const QJsonArray regions = key["regions"].toArray();
    EXPECT_EQ(55, rows.size() - 1) << "50 separate discs, 5 pairs as one object each, border discs dropped";
    EXPECT_EQ(55, regions.size()) << "scikit-image on the same picture";
    const int area = Column(rows, "Area"), x = Column(rows, "Center X"), y = Column(rows, "Center Y");
    ASSERT_TRUE(area > 0 && x > 0 && y > 0) << rows[0].join(",").toStdString();
    EXPECT_EQ("Area_pixel" + QString(QChar(0x00B2)), rows[0][area]);

    QVector<bool> matched(regions.size(), false);
    for (int r = 1; r < rows.size(); ++r) {
        const double ox = rows[r][x].toDouble(), oy = rows[r][y].toDouble(), oa = rows[r][area].toDouble();
        int best = -1;
        double nearest = 1e9;
        for (int k = 0; k < regions.size(); ++k) {
            const QJsonObject region = regions[k].toObject();
            const double d = std::hypot(region["x"].toDouble() - ox, region["y"].toDouble() - oy);
            if (d < nearest) {
                nearest = d;
                best = k;
            }
        }
        ASSERT_GE(best, 0);
        EXPECT_LT(nearest, 3.0) << "object " << r << " at " << ox << "," << oy;
        EXPECT_FALSE(matched[best]) << "two objects on one region";
        matched[best] = true;
        const double skArea = regions[best].toObject()["area"].toDouble();
        const double perimeter = 2.0 * std::sqrt(M_PI * skArea); // of a disc of that area
        EXPECT_NEAR(skArea, oa, perimeter) << "object " << r;
    }
}

TEST_F(AutoCountFixture, AutoCutSplitsThePairsLocksTheWizardUntilItEndsAndBoundaryDiscsCountWhenIncluded)
{
    GoToStep(3);
    ASSERT_TRUE(Click("radioButtonAutoCut"));
    // Until notification 20 reaches the console the page cannot be left.
    for (const char* name : {"pushButtonBack", "pushButtonNext", "pushButtonRestartCounting"})
        EXPECT_FALSE(Control(name)->isEnabled()) << name;
    EXPECT_FALSE(Control<QGroupBox>("groupBox")->isEnabled());
    EXPECT_TRUE(Control("radioButtonRegion")->isEnabled()) << "display modes stay usable";
    EXPECT_TRUE(Control("checkBoxBoundProcess")->isEnabled());
    WaitForCut();
    for (const char* name : {"pushButtonBack", "pushButtonNext", "pushButtonRestartCounting"})
        EXPECT_TRUE(Control(name)->isEnabled()) << name;
    EXPECT_TRUE(Control<QGroupBox>("groupBox")->isEnabled());

    ASSERT_TRUE(Click("pushButtonNext"));
    ASSERT_TRUE(Click("pushButtonOK"));
    EXPECT_EQ(60, ObjectCount()) << "50 separate discs and 10 pair halves";

    // Back keeps the cut mask; the border discs count once included.
    ASSERT_TRUE(Click("pushButtonBack"));
    ASSERT_EQ(3, Step());
    EXPECT_TRUE(Control("radioButtonNoCut")->isChecked()) << "the cutting mode shows No Cut after leaving";
    Control("checkBoxBoundProcess")->click();
    ASSERT_TRUE(Click("pushButtonNext"));
    ASSERT_TRUE(Click("pushButtonOK"));
    EXPECT_EQ(63, ObjectCount());
}

TEST_F(AutoCountFixture, RaisingTheAreaMinimumAboveTheSmallDiscsLeavesExactlyTheLargeOnes)
{
    const QJsonObject& key = CountPicture::Get().key;
    GoToStep(4, {"radioButtonAutoBright", "radioButtonAutoCut", false});
    ASSERT_EQ(60, ObjectCount());
    auto* table = Control<QTableWidget>("tableWidget");
    ASSERT_EQ("Area", table->item(0, 0)->text());
    table->item(0, 1)->setText("600"); // small discs: at most pi * 11^2 = 380
    QCoreApplication::processEvents();
    EXPECT_EQ("600.000", table->item(0, 1)->text());
    ASSERT_TRUE(Click("pushButtonOK"));
    const QList<QStringList> rows = ObjectRows();
    EXPECT_EQ(LargeDiscs(key) + 2 * key["pairs"].toArray().size(), rows.size() - 1);
    for (int r = 1; r < rows.size(); ++r)
        EXPECT_GE(rows[r][1].toDouble(), 600.0);
}

TEST_F(AutoCountFixture, TheReportOpensInOpenpyxlWithTheTableAndTheStatisticsNumpyComputes)
{
    GoToStep(4);
    const int count = ObjectCount();
    ASSERT_EQ(55, count);
    QTemporaryDir folder;
    // The dialog adds the extension, also to a name with a dot of its own.
    const QString path = folder.filePath("count_0.5um");
    const auto answered = AnswerNextFileDialog(path);
    ASSERT_TRUE(Click("pushButtonExportReport"));
    ASSERT_TRUE(*answered);
    ASSERT_TRUE(QFileInfo::exists(path + ".xlsx"));

    const QString script = R"(
import sys, openpyxl, numpy
wb = openpyxl.load_workbook(sys.argv[1])
print("|".join(wb.sheetnames))
table = [list(r) for r in wb["Automatic Counting Table"].iter_rows(values_only=True)]
stats = [list(r) for r in wb["Automatic Counting Statistics"].iter_rows(values_only=True)]
print(len(table))
print("|".join(str(v) for v in table[0]))
area = numpy.array([float(str(r[1])) for r in table[1:]])
row = [r for r in stats if str(r[0]).startswith("Area")][0]
print(float(str(row[7])), round(float(numpy.std(area)), 3), float(str(row[2])))
)";
    const QStringList lines = RunPython(script, {path + ".xlsx"}).split('\n');
    ASSERT_EQ(4, lines.size()) << lines.join('\n').toStdString();
    EXPECT_EQ("Automatic Counting Image|Automatic Counting Table|Automatic Counting Statistics", lines[0]);
    EXPECT_EQ(count + 1, lines[1].toInt());
    const QStringList header = lines[2].split('|');
    EXPECT_EQ("NO.", header.value(0));
    EXPECT_EQ("Long Axis_pixel", header.value(3)) << "lengths carry the unit";
    const QStringList numbers = lines[3].split(' ');
    EXPECT_EQ(count, numbers.value(0).toDouble());
    EXPECT_NEAR(numbers.value(1).toDouble(), numbers.value(2).toDouble(), 0.0015)
        << "population standard deviation of the table's Area column";

    // A cancelled dialog writes nothing.
    const auto cancelled = AnswerNextFileDialog(QString());
    ASSERT_TRUE(Click("pushButtonExportReport"));
    EXPECT_TRUE(*cancelled);
    EXPECT_EQ(1u, QDir(folder.path()).entryList(QDir::Files).size());
}

TEST_F(AutoCountFixture, EveryTransitionShowsThePageOfTheCountingStep)
{
    QWidget* region = pane->RegionPage();
    QWidget* segment = pane->SegmentPage();
    QWidget* detect = pane->DetectPage();
    QWidget* types = pane->DataTypePage();
    QWidget* start = pane->StartPage();
    EXPECT_EQ(start, pane->CurrentPage());
    EXPECT_EQ(0, Step());
    const struct {
        const char* button;
        QWidget* page;
        int step;
    } moves[] = {
        {"pushButtonStartCounting", region, 1}, {"pushButtonNext", segment, 2}, {"pushButtonBack", region, 1},
        {"pushButtonNext", segment, 2},         {"pushButtonNext", detect, 3},  {"pushButtonBack", segment, 2},
        {"pushButtonNext", detect, 3},          {"pushButtonNext", types, 4},   {"pushButtonBack", detect, 3},
        {"pushButtonNext", types, 4},
    };
    int shot = 0;
    for (const auto& move : moves) {
        ASSERT_TRUE(Click(move.button)) << move.button;
        EXPECT_EQ(move.page, pane->CurrentPage()) << move.button << " to step " << move.step;
        EXPECT_EQ(move.step, Step()) << move.button;
        for (QWidget* page : {start, region, segment, detect, types})
            EXPECT_EQ(page == move.page, page->isVisible()) << "one page in the slot";
        WriteScreenshot(pane.get(), QString("autocount-%1-step%2").arg(++shot).arg(move.step));
    }
    ASSERT_TRUE(Click("pushButtonOK"));
    WriteScreenshot(&views->compare, "autocount-counted-view");
}

TEST_F(AutoCountFixture, RestartFromEveryPageShowsTheStartPageAndLeavesTheCompareView)
{
    for (int step = 1; step <= 4; ++step) {
        GoToStep(step);
        EXPECT_TRUE(SettingsHub::GetInstance()->IsImageCompareView()) << step;
        ASSERT_TRUE(Click("pushButtonRestartCounting")) << step;
        EXPECT_EQ(pane->StartPage(), pane->CurrentPage()) << step;
        EXPECT_TRUE(pane->StartPage()->isVisible());
        EXPECT_EQ(0, Step());
        EXPECT_EQ(SettingsHub::ImageView, SettingsHub::GetInstance()->GetViewType()) << step;
    }
}

TEST_F(AutoCountFixture, NotificationsRestartTheWizardAfterTheRangeTableWasRefilled)
{
    GoToStep(4);
    auto* table = Control<QTableWidget>("tableWidget");
    tally->ModifyDataMinValue("Area", 123); // not through the page: the table is stale
    ASSERT_EQ("0.000", table->item(0, 1)->text());
    GlobalNotifyObserver(NotifyId::ImageProcessingChanged, nullptr);
    EXPECT_EQ(pane->StartPage(), pane->CurrentPage());
    EXPECT_EQ(0, Step());
    EXPECT_EQ("123.000", table->item(0, 1)->text());

    GoToStep(2);
    GlobalNotifyObserver(NotifyId::PaneConfigChanged, nullptr);
    EXPECT_EQ(pane->StartPage(), pane->CurrentPage());
    EXPECT_EQ(0, Step());
    GlobalNotifyObserver(NotifyId::PaneConfigChanged, nullptr); // a repeated restart changes nothing
    EXPECT_EQ(0, Step());
}

TEST_F(AutoCountFixture, BackFromDetectionShowsAFreshMaskWithoutMorphologyOrCuts)
{
    GoToStep(2);
    const cv::Mat segmented = tally->GetObjectMat().clone();
    ASSERT_TRUE(Click("pushButtonDilate"));
    ASSERT_GT(cv::countNonZero(tally->GetObjectMat() != segmented), 0);
    ASSERT_TRUE(Click("pushButtonNext"));
    ASSERT_TRUE(Click("radioButtonMergeObject"));
    ASSERT_TRUE(Click("pushButtonBack"));
    EXPECT_EQ(2, Step());
    EXPECT_EQ(0, cv::countNonZero(tally->GetObjectMat() != segmented));
}

// The late end of a cut whose counting was restarted is dropped, and ends
// the cut all the same: the next count cuts automatically, by hand and by
// merging.
TEST_F(AutoCountFixture, ARestartDuringTheAutomaticCutDropsItsLateResultAndTheNextCountCutsAgain)
{
    GoToStep(3);
    ASSERT_TRUE(Click("radioButtonAutoCut"));
    // The refresh arrives before the cut's end: the wizard restarts.
    GlobalNotifyObserver(NotifyId::ImageProcessingChanged, nullptr);
    ASSERT_EQ(0, Step());
    const cv::Mat uncut = tally->GetObjectMat().clone();
    ASSERT_SOON(!AutoCutManager::GetInstance()->isRunning(), 60000);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(0, cv::countNonZero(tally->GetObjectMat() != uncut)) << "the late cut is not copied";
    EXPECT_EQ(pane->StartPage(), pane->CurrentPage());
    for (const char* name : {"pushButtonBack", "pushButtonNext", "pushButtonRestartCounting"})
        EXPECT_TRUE(Child<QAbstractButton>(pane->DetectPage(), name)->isEnabled()) << name;
    EXPECT_TRUE(Child<QGroupBox>(pane->DetectPage(), "groupBox")->isEnabled());

    GoToStep(3, {"radioButtonAutoBright", "radioButtonAutoCut", false});
    ASSERT_TRUE(Click("pushButtonNext"));
    ASSERT_TRUE(Click("pushButtonOK"));
    EXPECT_EQ(60, ObjectCount()) << "the pairs are not cut";

    // A cut line across a separate disc, drawn with the mouse: a click at
    // each end, a double click at the last one.
    ASSERT_TRUE(Click("pushButtonBack"));
    ASSERT_TRUE(Click("radioButtonManualCut"));
    EXPECT_EQ(1, tally->GetObjectCutMode());
    const QJsonArray disc = CountPicture::Get().key["separate"].toArray().first().toArray();
    const double x = disc[0].toDouble(), y = disc[1].toDouble(), r = disc[2].toDouble();
    const int before = Components(tally->GetObjectMat());
    PathOnCountingView({{x, y - r - 2}}, false);
    PathOnCountingView({{x, y + r + 2}}, false);
    QWidget* port = views->compare.viewport();
    const QPoint end = views->compare.mapFromScene(QPointF(x, y + r + 2));
    QMouseEvent twice(QEvent::MouseButtonDblClick, end, port->mapToGlobal(end), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(port, &twice);
    EXPECT_EQ(before + 1, Components(tally->GetObjectMat())) << "the disc is not cut in two";

    const cv::Mat cutByHand = tally->GetObjectMat().clone();
    ASSERT_TRUE(Click("radioButtonMergeObject"));
    EXPECT_EQ(3, tally->GetObjectCutMode());
    EXPECT_GT(cv::countNonZero(tally->GetObjectMat() != cutByHand), 0) << "nothing merged";
}

TEST_F(AutoCountFixture, StartingWithoutAnImageKeepsTheStartPageAndLeavesTheCompareView)
{
    coordinator->mainPictureStore->CloseImage();
    SettingsHub::GetInstance()->SetImageCompareView();
    ASSERT_TRUE(Click("pushButtonStartCounting"));
    EXPECT_EQ(pane->StartPage(), pane->CurrentPage());
    EXPECT_EQ(0, Step());
    EXPECT_EQ(SettingsHub::ImageView, SettingsHub::GetInstance()->GetViewType());
}

TEST_F(AutoCountFixture, ThePaneGoesWithItsPagesAndNoObserverIsLeftBehind)
{
    GoToStep(4);
    Click("pushButtonRestartCounting");
    pane.reset();
    // A page left attached to the hub would be reached here after its end.
    GlobalNotifyObserver(NotifyId::AutoCutFinished, nullptr);
    GlobalNotifyObserver(NotifyId::ImageProcessingChanged, nullptr);
    SUCCEED();
}

TEST_F(AutoCountFixture, AReportThatCannotBeWrittenIsReportedToTheUser)
{
    GoToStep(4);
    QTemporaryDir folder;
    const QString path = folder.filePath("missing/count.xlsx");
    QString shown;
    std::shared_ptr<bool> noticed;
    const auto answered = AnswerNextModal([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        ASSERT_TRUE(dialog);
        dialog->selectFile(path);
        noticed = AnswerNextModalWith(0, &shown);
        static_cast<QDialog*>(dialog)->accept();
    });
    ASSERT_TRUE(Click("pushButtonExportReport"));
    ASSERT_TRUE(*answered);
    ASSERT_TRUE(noticed && *noticed) << "no message about the failed report";
    EXPECT_TRUE(shown.contains(path)) << shown.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
}

// What counting needs whatever the picture is prepared when the user opens
// the counting pane, and only then: a session that never shows it does not
// pay for it. Runs in a process of its own (the preparation is once per
// process).
TEST(CountingPreparation, ShowingTheCountingPanePreparesCountingAndMakingItDoesNot)
{
    ObjectTally* tally = ObjectTally::GetInstance();
    ASSERT_FALSE(tally->IsPrepared());
    std::unique_ptr<QWidget> pane(PanelDeck::GetAutoCountUI(nullptr));
    // Longer than a preparation takes here once started (about a second
    // under load): made but never shown, the pane leaves counting as it is.
    EXPECT_FALSE(QTest::qWaitFor([tally] { return tally->IsPrepared(); }, 2500))
        << "prepared before the pane was shown";
    pane->show();
    EXPECT_SOON(tally->IsPrepared(), 60000);
}

// Auto Dark, the segmentation counting starts with, takes the dark ground of
// the bright discs for an object. Inside a rectangle that object is listed
// (one object the size of the rectangle); on the whole picture it touches
// the border and is left out. Both times the objects' page says so, in the
// same words.
TEST_F(AutoCountFixture, TheGroundTakenForAnObjectIsNamedWhateverTheRegion)
{
    const QString ground = "The segmentation took the ground for an object.";
    ASSERT_TRUE(Click("pushButtonStartCounting"));
    ASSERT_TRUE(Click("radioButtonRectangle"));
    PathOnCountingView({{300, 300}, {500, 480}, {700, 650}}, true);
    ASSERT_EQ(1, tally->GetRegionRectList().size());
    ASSERT_TRUE(Click("pushButtonNext"));
    ASSERT_TRUE(Click("radioButtonAutoDark"));
    ASSERT_TRUE(Click("pushButtonNext"));
    ASSERT_TRUE(Click("pushButtonNext"));
    ASSERT_TRUE(Click("pushButtonOK"));
    const QList<QStringList> rows = ObjectRows();
    ASSERT_EQ(1, rows.size() - 1);
    EXPECT_NEAR(400.0 * 350.0, rows[1][Column(rows, "Area")].toDouble(), 400.0 * 350.0 * 0.01);
    EXPECT_TRUE(ResultNotice().startsWith(ground)) << ResultNotice().toStdString();

    ASSERT_TRUE(Click("pushButtonRestartCounting"));
    GoToStep(4, {"radioButtonAutoDark"});
    EXPECT_EQ(0, ObjectCount());
    EXPECT_TRUE(ResultNotice().startsWith(ground)) << ResultNotice().toStdString();

    // Auto Bright counts the discs: no notice.
    ASSERT_TRUE(Click("pushButtonRestartCounting"));
    GoToStep(4);
    EXPECT_EQ(55, ObjectCount());
    EXPECT_TRUE(ResultNotice().isEmpty()) << ResultNotice().toStdString();
}

// Many separate discs that together cover more than half of the picture
// are objects, not the ground: only one object larger than half the region
// is the ground taken for an object.
TEST_F(AutoCountFixture, SeparateObjectsThatTogetherCoverMostOfTheRegionAreNotTakenForTheGround)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("crowded.png");
    QImage picture(400, 300, QImage::Format_Grayscale8);
    picture.fill(30);
    {
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 200, 200));
        for (int row = 0; row < 9; ++row)
            for (int column = 0; column < 13; ++column)
                painter.drawEllipse(QPointF(20 + 30 * column, 30 + 30 * row), 14, 14);
    }
    ASSERT_TRUE(picture.save(path));
    ASSERT_TRUE(coordinator->mainPictureStore->SetImage(path, nullptr, nullptr));
    GoToStep(4);
    ASSERT_GT(2 * cv::countNonZero(tally->GetObjectMat()), 400 * 300) << "the discs cover less than half";
    EXPECT_EQ(117, ObjectCount());
    EXPECT_TRUE(ResultNotice().isEmpty()) << ResultNotice().toStdString();
}

// Bright discs all cut by the picture's edge on a dark ground: Auto Bright
// finds them, border processing leaves every one out, and the objects' page
// says so (and how to keep them).
TEST_F(AutoCountFixture, ACountWhoseObjectsAllTouchTheBorderSaysSo)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("edges.png");
    QImage picture(400, 300, QImage::Format_Grayscale8);
    picture.fill(30);
    {
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 200, 200));
        for (const QPointF& centre : {QPointF(0, 150), QPointF(400, 80), QPointF(200, 0), QPointF(120, 300)})
            painter.drawEllipse(centre, 25, 25);
    }
    ASSERT_TRUE(picture.save(path));
    ASSERT_TRUE(coordinator->mainPictureStore->SetImage(path, nullptr, nullptr));
    GoToStep(4);
    EXPECT_EQ(0, ObjectCount());
    EXPECT_EQ(4, tally->GetBorderObjectCount());
    EXPECT_TRUE(ResultNotice().startsWith("Every object found touches the image border")) << ResultNotice().toStdString();
}

// An object outline started on the objects' page (Draw Target) and left
// unfinished by Back, Back is dropped with its page: the region stays the
// polygon drawn on the region page, and counting again finds what the first
// count found.
TEST_F(AutoCountFixture, AnObjectOutlineLeftUnfinishedDoesNotJoinTheRegion)
{
    ASSERT_TRUE(Click("pushButtonStartCounting"));
    ASSERT_TRUE(Click("radioButtonPolygon"));
    PathOnCountingView({{20, 20}, {500, 20}, {500, 1000}, {20, 1000}, {20, 30}}, true);
    ASSERT_EQ(1, tally->GetRegionPolygonList().size());
    ASSERT_TRUE(Click("pushButtonNext"));
    ASSERT_TRUE(Click("radioButtonAutoBright"));
    const int region = cv::countNonZero(tally->GetRegionMat());
    ASSERT_TRUE(Click("pushButtonNext"));
    ASSERT_TRUE(Click("pushButtonNext"));
    ASSERT_TRUE(Click("pushButtonOK"));
    const int counted = ObjectCount();
    ASSERT_GT(counted, 10);

    Control("checkBoxDraw")->click();
    ASSERT_TRUE(tally->IsConsuming());
    PathOnCountingView({{700, 100}, {950, 100}, {950, 900}, {700, 900}}, false); // a click, then the pointer
    ASSERT_TRUE(Click("pushButtonBack"));
    ASSERT_TRUE(Click("pushButtonBack"));
    ASSERT_EQ(2, Step());
    EXPECT_EQ(1, tally->GetRegionPolygonList().size());
    EXPECT_EQ(region, cv::countNonZero(tally->GetRegionMat()));
    int shapes = 0;
    for (QGraphicsItem* item : views->compare.scene()->items())
        shapes += dynamic_cast<QGraphicsPolygonItem*>(item) != nullptr;
    EXPECT_EQ(1, shapes) << "the abandoned outline is still on the counting view";

    ASSERT_TRUE(Click("pushButtonNext"));
    ASSERT_TRUE(Click("pushButtonNext"));
    ASSERT_TRUE(Click("pushButtonOK"));
    EXPECT_EQ(counted, ObjectCount());
}
