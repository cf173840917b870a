// Still analysis journeys: a still opened from the file view and analysed
// through the image side's pages, with the mouse on the views: automatic
// counting with rectangle and polygon regions drawn on the counting view
// (by clicks and by drags), a cut line that splits a touching pair, a click
// that picks an object, what the console says when a count finds nothing
// (also on stills of the simulated camera, whose particles are bright),
// and the counting report read back by openpyxl and checked against
// OpenCV's own measurement of the still.
//
// Adding a journey: see AcquisitionJourneys.cpp. A still of known content is
// drawn by the journey itself (StillAnalysisJourneys::WriteStill).
#include "JourneyFixture.h"
#include "ObjectTally.h"
#include "CountingAlgorithms.h"
#include "CompareChildFrame.h"
#include "Coordinator.h"
#include "GPUDrawFrame.h"
#include "ImageStackedWidget.h"
#include "ImageUI.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "ShellFrame.h"
#include "ViewToolBar.h"
#include "ZoomUI.h"

#include <QApplication>
#include <QGuiApplication>
#include <QBrush>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRadius = 22;
const QSize kCountedStillSize(480, 360);
// Dark round objects on a light ground (stained cells): three in the left
// half, two in the right half and a pair in the right half that touches.
const QList<QPointF> kLeftObjects{{70, 90}, {170, 90}, {70, 250}};
const QList<QPointF> kRightObjects{{310, 90}, {420, 90}};
const QList<QPointF> kTouchingPair{{330, 250}, {368, 250}};
// A dark bar in the left half: its outline simplifies to four corners.
const QRect kLeftBar(150, 230, 40, 16);

// Checks the report of a count of bright objects in a rectangle against
// OpenCV's own outlines of the same segmentation: argv report, still, the
// level shown on the segmentation page, the rectangle's left, top, right,
// bottom. The still is brought to 8 bits as the program opens it (its
// range stretched to 0..255 by cv2.normalize, OpenCV's convertTo).
const char* const kParticleCheck = R"(
import json, math, sys, cv2, numpy, openpyxl, tifffile
report, still = sys.argv[1], sys.argv[2]
level, left, top, right, bottom = (int(v) for v in sys.argv[3:8])
raw = tifffile.imread(still)
grey = cv2.normalize(raw, None, 0, 255, cv2.NORM_MINMAX, cv2.CV_8U)
if grey.ndim == 3:
    grey = cv2.cvtColor(grey, cv2.COLOR_RGB2GRAY)
h, w = grey.shape
region = numpy.zeros(grey.shape, numpy.uint8)
cv2.fillPoly(region, [numpy.array([[left, top], [right, top], [right, bottom], [left, bottom]], numpy.int32)], 255)
mask = numpy.where(grey > level, 255, 0).astype(numpy.uint8) & region
mask[:2, :] = 0; mask[-2:, :] = 0; mask[:, :2] = 0; mask[:, -2:] = 0
contours, _ = cv2.findContours(mask, cv2.RETR_EXTERNAL, cv2.CHAIN_APPROX_SIMPLE)
objects = {}
for c in contours:
    area, perimeter = abs(cv2.contourArea(c)), cv2.arcLength(c, True)
    if area <= 0 or perimeter <= 0:
        continue
    if any(p[0][0] < 3 or p[0][0] > w - 5 or p[0][1] < 3 or p[0][1] > h - 5 for p in c):
        continue
    objects.setdefault(('%.3f' % area, '%.3f' % perimeter), []).append(c)
def centroid(c):
    m = cv2.moments(c)
    return m['m10'] / m['m00'], m['m01'] / m['m00']
book = openpyxl.load_workbook(report)
table = list(book['Automatic Counting Table'].iter_rows(values_only=True))
head = table[0]
column = lambda name: next(i for i, t in enumerate(head) if t.startswith(name))
A, P, X, Y, L, S = (column(n) for n in ('Area', 'Perimeter', 'Center X', 'Center Y', 'Long Axis', 'Short Axis'))
faults, fits, furthest = [], 0, 0.0
for row in table[1:]:
    key = (row[A], row[P])
    if not objects.get(key):
        faults.append('object %s (area %s, perimeter %s, centre %s, %s) is no object of the region' % (row[0], row[A], row[P], row[X], row[Y]))
        continue
    x, y = float(row[X]), float(row[Y])
    # Of outlines alike (specks of a few pixels), the one nearest to the centre listed.
    c = min(objects[key], key=lambda o: math.hypot(centroid(o)[0] - x, centroid(o)[1] - y))
    objects[key] = [o for o in objects[key] if o is not c]
    long_axis, short_axis = float(row[L]), float(row[S])
    bx, by, bw, bh = cv2.boundingRect(c)
    diagonal = math.hypot(bw, bh)
    filled = numpy.zeros(grey.shape, numpy.uint8)
    cv2.drawContours(filled, [c], 0, 255, cv2.FILLED)
    m = cv2.moments(filled, True)
    cx, cy = m['m10'] / m['m00'], m['m01'] / m['m00']
    furthest = max(furthest, math.hypot(x - cx, y - cy) / diagonal)
    name = 'object %s at %.1f, %.1f (box %d, %d, %d x %d)' % (row[0], x, y, bx, by, bw, bh)
    if not (bx <= x <= bx + bw - 1 and by <= y <= by + bh - 1):
        faults.append(name + ': centre outside its box')
    if not (0 < short_axis <= long_axis <= diagonal + 0.001):
        faults.append(name + ': axes %.3f x %.3f, box diagonal %.3f' % (long_axis, short_axis, diagonal))
    if math.hypot(x - cx, y - cy) > max(1.0, 0.25 * diagonal):
        faults.append(name + ': centre far from the centroid %.1f, %.1f' % (cx, cy))
    outline = c if len(c) >= 7 else cv2.findContours(filled[by:by + bh, bx:bx + bw].copy(), cv2.RETR_EXTERNAL, cv2.CHAIN_APPROX_NONE, offset=(bx, by))[0][0]
    if len(outline) >= 5:
        (ex, ey), (ew, eh), _ = cv2.fitEllipse(outline)
        sound = all(math.isfinite(v) for v in (ex, ey, ew, eh)) and min(ew, eh) >= 1 and max(ew, eh) <= diagonal and bx <= ex <= bx + bw - 1 and by <= ey <= by + bh - 1 and math.hypot(ex - cx, ey - cy) <= max(1.0, 0.25 * diagonal)
        if sound:
            fits += 1
            if abs(ex - x) > 0.002 or abs(ey - y) > 0.002 or abs(max(ew, eh) - long_axis) > 0.002 or abs(min(ew, eh) - short_axis) > 0.002:
                faults.append(name + ': not the sound ellipse fit %.3f, %.3f, %.3f x %.3f' % (ex, ey, max(ew, eh), min(ew, eh)))
missing = sum(len(v) for v in objects.values())
if missing:
    faults.append('%d objects of the region not listed' % missing)
print(json.dumps({'listed': len(table) - 1, 'fits': fits, 'furthest': furthest, 'faults': faults}))
)";

class StillAnalysisJourneys : public Journey
{
protected:
    // Draws the still of dark discs centred on `objects` and returns its
    // path (below the journey's home).
    static QString WriteStill(const QList<QPointF>& objects, const QList<QRect>& bars = {},
                              const QString& name = "cells.png")
    {
        const QString folder = QDir::homePath() + "/Stills";
        QDir().mkpath(folder);
        QImage still(kCountedStillSize, QImage::Format_Grayscale8);
        still.fill(210);
        QPainter painter(&still);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 40));
        for (const QPointF& centre : objects)
            painter.drawEllipse(centre, kRadius, kRadius);
        for (const QRect& bar : bars)
            painter.fillRect(bar, QColor(40, 40, 40));
        painter.end();
        const QString path = folder + "/" + name;
        EXPECT_TRUE(still.save(path));
        return path;
    }

    // The side page's counting console.
    DockShell* Console() { return Pane("Console"); }

    void ClickIn(const char* name) { Click(Find<QAbstractButton>(name, Console())); }

    // Counting from its start page to the result: the region type chosen
    // (its button's name), the region drawn by `drawRegion` on the counting
    // view, automatic dark segmentation, no cut, the objects shown.
    void CountFromTheStart(const char* regionType, const std::function<void(QGraphicsView*)>& drawRegion)
    {
        ClickIn("pushButtonStartCounting");
        ASSERT_SOON(CompareView() && CompareView()->isVisible() && CompareView()->GetImageSize() == kCountedStillSize,
                    20000)
            << "the counting view did not show the still";
        Click(Find<QRadioButton>(regionType, Console()));
        drawRegion(CompareView());
        ClickIn("pushButtonNext"); // to the segmentation
        ClickIn("pushButtonNext"); // to the clean-up and cuts
        ClickIn("pushButtonNext"); // to the objects
    }

    // Adds the data types `names` to the table's columns on the objects'
    // page: picked in its list (Ctrl adds to the choice), then "Add".
    void AddDataTypes(const QStringList& names)
    {
        auto* list = Find<QListWidget>("listWidget", Console());
        ASSERT_TRUE(list);
        for (const QString& name : names) {
            const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(1, items.size()) << "no data type " << name;
            list->scrollToItem(items.front());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualItemRect(items.front()).center());
        }
        ClickIn("pushButtonAdd");
    }

    // The rows of the "Automatic Counting Table" pane once it lists `count`
    // objects: each row's cells by column title.
    QList<QMap<QString, QString>> TableRows(int count)
    {
        QTableWidget* table = nullptr;
        EXPECT_SOON((table = TableShown()) && table->rowCount() == count, 30000)
            << "the counting table lists " << (table ? table->rowCount() : -1) << " objects, not " << count
            << Diagnose();
        QList<QMap<QString, QString>> rows;
        for (int row = 0; table && row < table->rowCount(); ++row) {
            QMap<QString, QString> cells;
            for (int column = 0; column < table->columnCount(); ++column)
                if (table->horizontalHeaderItem(column) && table->item(row, column))
                    cells.insert(table->horizontalHeaderItem(column)->text(), table->item(row, column)->text());
            rows << cells;
        }
        return rows;
    }

    // The bottom tab in front and the counting table's state.
    QString Diagnose() const
    {
        QString text;
        const QTabWidget* tabs = ShellFrame::GetInstance()->GetBottomTabWidget();
        text += "; bottom tab " + tabs->tabText(tabs->currentIndex());
        for (QWidget* top : QApplication::topLevelWidgets())
            for (auto* table : top->findChildren<QTableWidget*>("tableWidget"))
                if (table->parentWidget() && QString(table->parentWidget()->metaObject()->className()) == "AutoCountTableUI")
                    text += QString("; table rows %1 visible %2").arg(table->rowCount()).arg(table->isVisible());
        // What counting holds, for a failure's message.
        const ObjectTally* tally = ObjectTally::GetInstance();
        text += QString("; counting at step %1 found %2 objects and shows %3")
                    .arg(tally->GetAutoCountStep())
                    .arg(tally->GetParResultList().size())
                    .arg(tally->GetShowParResultList().size());
        return text;
    }

    // The "Count Number" of the "Automatic Counting Statistics" pane (of
    // its first row), or an empty text.
    QString CountNumber() const
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (auto* table : top->findChildren<QTableWidget*>("tableWidget"))
                if (table->parentWidget() &&
                    QString(table->parentWidget()->metaObject()->className()) == "AutoCountStatisticsUI")
                    for (int column = 0; column < table->columnCount(); ++column)
                        if (table->horizontalHeaderItem(column) &&
                            table->horizontalHeaderItem(column)->text() == "Count Number" && table->item(0, column))
                            return table->item(0, column)->text();
        return QString();
    }

    // The text of the console's label `name` while it is shown, else empty.
    QString NoticeShown(const char* name)
    {
        for (auto* label : Console()->findChildren<QLabel*>(name))
            if (label->isVisible())
                return label->text();
        return QString();
    }

    // The results' table and statistics as bottom tabs.
    void ShowTheResultTables()
    {
        auto* dataTable = Find<QCheckBox>("checkBoxDataTable", Console());
        ASSERT_TRUE(dataTable);
        if (!dataTable->isChecked())
            Click(dataTable);
        ASSERT_TRUE(BottomTabTitles().contains("Automatic Counting Table")) << BottomTabTitles();
    }

    // The pointer on its way from `from` to the console, past the counting
    // view's left edge, no button held.
    void PointerLeavesTheView(QPointF from)
    {
        for (double x = from.x(); x > -20; x -= 40)
            MoveOnImage(CompareView(), {x, from.y()});
    }

    // The panes of the program's windows that are greyed out.
    QStringList GreyedPanes() const
    {
        QStringList greyed;
        for (QWidget* top : QApplication::topLevelWidgets())
            for (DockShell* pane : top->findChildren<DockShell*>())
                if (!pane->isEnabled())
                    greyed << pane->metaObject()->className();
        return greyed;
    }

    QTableWidget* TableShown() const
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (auto* table : top->findChildren<QTableWidget*>("tableWidget"))
                if (table->isVisible() && table->parentWidget() &&
                    QString(table->parentWidget()->metaObject()->className()) == "AutoCountTableUI")
                    return table;
        return nullptr;
    }

    // The scene items of type T that the counting view shows.
    template <class T>
    int ItemsOnCountingView() const
    {
        int count = 0;
        for (QGraphicsItem* item : CompareView()->scene()->items())
            count += dynamic_cast<T*>(item) && item->isVisible() ? 1 : 0;
        return count;
    }
};

// The screen of the user: full HD offscreen, on a display its own size
// (xvfb-run -s "-screen 0 1366x768x24" shows a laptop's).
QSize UserScreen()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return QSize(1920, 1080);
    return QGuiApplication::primaryScreen()->size();
}

// Every centre of `rows` ("Center X", "Center Y") lies within 3 pixels of one
// of `expected`, each expected centre found once.
void ExpectCentres(const QList<QMap<QString, QString>>& rows, QList<QPointF> expected)
{
    ASSERT_EQ(expected.size(), rows.size());
    for (const auto& row : rows) {
        ASSERT_TRUE(row.contains("Center X") && row.contains("Center Y")) << QStringList(row.keys());
        const QPointF centre(row.value("Center X").toDouble(), row.value("Center Y").toDouble());
        auto near = std::find_if(expected.begin(), expected.end(), [&](const QPointF& p) {
            return std::hypot(p.x() - centre.x(), p.y() - centre.y()) <= 3.0;
        });
        EXPECT_NE(expected.end(), near) << "an object centred at " << centre.x() << ", " << centre.y();
        if (near != expected.end())
            expected.erase(near);
    }
}

} // namespace

TEST_F(StillAnalysisJourneys, CountingInDrawnRegionsWithACutLineAndTheReport)
{
    const QString still = WriteStill(kLeftObjects + kRightObjects + kTouchingPair);
    StartProgram("none");
    ShowAtScreenSize(QSize(1920, 1080));
    OpenStill(still, kCountedStillSize);
    ShowImagePage("Automatic Counting");
    // The results' table and statistics are bottom tabs the user asks for.
    auto* dataTable = Find<QCheckBox>("checkBoxDataTable", Console());
    ASSERT_TRUE(dataTable);
    if (!dataTable->isChecked())
        Click(dataTable);
    ASSERT_TRUE(BottomTabTitles().contains("Automatic Counting Table")) << BottomTabTitles();

    // A rectangle over the left half: two clicks at its corners.
    CountFromTheStart("radioButtonRectangle", [this](QGraphicsView* view) {
        ClickOnImage(view, {20, 20});
        MoveOnImage(view, {150, 200});
        MoveOnImage(view, {230, 340});
        ClickOnImage(view, {230, 340});
        EXPECT_EQ(1, ItemsOnCountingView<QGraphicsRectItem>()) << "the rectangle is not drawn on the counting view";
    });
    // The objects' centres become columns of the table (kept for later
    // counts); "OK" shows the objects that pass the filters.
    AddDataTypes({"Center X", "Center Y"});
    ClickIn("pushButtonOK");
    const QList<QMap<QString, QString>> left = TableRows(3);
    ExpectCentres(left, kLeftObjects);

    // A click on an object picks it: its row in the table and its highlight
    // on the opened still.
    ClickOnImage(CompareView(), kLeftObjects[1] + QPointF(5, 5));
    QTableWidget* table = TableShown();
    ASSERT_TRUE(table);
    EXPECT_SOON(table->currentRow() >= 0, 5000) << "no row picked";
    const int picked = table->currentRow();
    EXPECT_NEAR(kLeftObjects[1].x(), left.value(picked).value("Center X").toDouble(), 3.0)
        << "the row picked is not the object clicked";
    bool highlighted = false;
    for (QGraphicsItem* item : StillView()->scene()->items())
        if (auto* shape = dynamic_cast<QGraphicsPolygonItem*>(item))
            highlighted |= shape->brush().color() == QColor(255, 190, 0) && shape->contains(kLeftObjects[1]);
    EXPECT_TRUE(highlighted) << "the object picked is not highlighted on the opened still";

    // A polygon around the right half: a click, the pointer's path, a click.
    ClickIn("pushButtonRestartCounting");
    CountFromTheStart("radioButtonPolygon", [this](QGraphicsView* view) {
        ClickOnImage(view, {255, 25});
        for (QPointF corner : {QPointF(470, 25), QPointF(470, 340), QPointF(255, 340), QPointF(255, 30)})
            MoveOnImage(view, corner);
        ClickOnImage(view, {255, 30});
        EXPECT_EQ(1, ItemsOnCountingView<QGraphicsPolygonItem>()) << "the polygon is not drawn on the counting view";
    });
    ClickIn("pushButtonOK");
    ExpectCentres(TableRows(3), kRightObjects + QList<QPointF>{(kTouchingPair[0] + kTouchingPair[1]) / 2});

    // Back to the cuts: a manual cut line through the pair's neck (a click,
    // the pointer to the end, a double click) splits it in two.
    ClickIn("pushButtonBack");
    auto* manual = Find<QRadioButton>("radioButtonManualCut", Console());
    Click(manual);
    ASSERT_TRUE(manual->isChecked());
    const double neck = (kTouchingPair[0].x() + kTouchingPair[1].x()) / 2;
    ClickOnImage(CompareView(), {neck, 215});
    MoveOnImage(CompareView(), {neck, 285});
    DoubleClickOnImage(CompareView(), {neck, 285});
    EXPECT_GE(ItemsOnCountingView<QGraphicsLineItem>(), 1) << "the cut line is not drawn";
    ClickIn("pushButtonNext");
    ClickIn("pushButtonOK");
    ExpectCentres(TableRows(4), kRightObjects + kTouchingPair);

    // The report, read back by openpyxl.
    const QString report = QDir::homePath() + "/counting.xlsx";
    auto asked = AnswerNextFileDialog(report);
    ClickIn("pushButtonExportReport");
    EXPECT_SOON(QFileInfo::exists(report), 20000) << "no report written";
    EXPECT_FALSE(asked->isEmpty()) << "no file dialog";
    const ReaderResult read = RunPython(
        "import json, sys, openpyxl\n"
        "book = openpyxl.load_workbook(sys.argv[1])\n"
        "table = [[c for c in row] for row in book['Automatic Counting Table'].iter_rows(values_only=True)]\n"
        "print(json.dumps({'sheets': book.sheetnames, 'header': table[0], 'rows': table[1:]}))",
        {report});
    ASSERT_EQ(0, read.exitCode) << read.err;
    const QJsonObject book = QJsonDocument::fromJson(read.out.toUtf8()).object();
    EXPECT_EQ(QJsonArray({"Automatic Counting Image", "Automatic Counting Table", "Automatic Counting Statistics"}),
              book["sheets"].toArray());
    QList<QMap<QString, QString>> rows;
    const QJsonArray header = book["header"].toArray();
    for (const QJsonValue& line : book["rows"].toArray()) {
        QMap<QString, QString> cells;
        for (int column = 0; column < header.size(); ++column) {
            const QJsonValue cell = line.toArray().at(column);
            cells.insert(header.at(column).toString(),
                         cell.isDouble() ? QString::number(cell.toDouble()) : cell.toString());
        }
        rows << cells;
    }
    ExpectCentres(rows, kRightObjects + kTouchingPair);
}

// A drag on the zoomed counting view draws while a region tool takes the
// mouse and pans the view otherwise.
TEST_F(StillAnalysisJourneys, TheCountingViewPansOnlyWhileNoRegionToolTakesTheMouse)
{
    const QString still = WriteStill(kLeftObjects + kRightObjects);
    StartProgram("none");
    ShowAtScreenSize(QSize(1920, 1080));
    OpenStill(still, kCountedStillSize);
    ShowImagePage("Automatic Counting");
    ClickIn("pushButtonStartCounting");
    ASSERT_SOON(CompareView() && CompareView()->isVisible() && CompareView()->GetImageSize() == kCountedStillSize, 20000)
        << "the counting view did not show the still";
    QGraphicsView* view = CompareView();
    // The view sits in its frame's scroll area, which pans it.
    QScrollArea* frame = nullptr;
    for (QWidget* up = view->parentWidget(); up && !frame; up = up->parentWidget())
        frame = qobject_cast<QScrollArea*>(up);
    ASSERT_TRUE(frame);
    // Zoomed in with the wheel until the still is larger than its frame,
    // the middle of the still in sight.
    const auto zoomIn = [&] {
        for (int step = 0; step < 4 && frame->horizontalScrollBar()->maximum() <= 0; ++step) {
            const QPoint centre = view->viewport()->rect().center();
            QWheelEvent wheel(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &wheel);
            QApplication::processEvents();
        }
        ASSERT_GT(frame->horizontalScrollBar()->maximum(), 0) << "the counting view did not zoom in";
        frame->horizontalScrollBar()->setValue(frame->horizontalScrollBar()->maximum() / 2);
        frame->verticalScrollBar()->setValue(frame->verticalScrollBar()->maximum() / 2);
    };
    const auto scrolled = [frame] {
        return QPoint(frame->horizontalScrollBar()->value(), frame->verticalScrollBar()->value());
    };
    // A drag across the middle of what the frame shows.
    const auto drag = [&] {
        const QPointF centre = view->mapToScene(view->mapFrom(frame, frame->viewport()->geometry().center()));
        DragOnImage(view, centre - QPointF(30, 20), centre + QPointF(30, 20));
    };

    // The rectangle tool takes the drag: a rectangle, no pan.
    Click(Find<QRadioButton>("radioButtonRectangle", Console()));
    zoomIn();
    const QPoint before = scrolled();
    drag();
    EXPECT_EQ(before, scrolled()) << "the view panned while a rectangle was drawn; range " << frame->horizontalScrollBar()->maximum() << " scale " << view->transform().m11();
    EXPECT_EQ(1, ItemsOnCountingView<QGraphicsRectItem>()) << "the drag drew no rectangle";

    // The whole image as the region: the same drag pans the view.
    Click(Find<QRadioButton>("radioButtonAll", Console()));
    zoomIn();
    const QPoint atRest = scrolled();
    drag();
    EXPECT_NE(atRest, scrolled()) << "the view did not pan with no tool taking the mouse";
}

// A user draws the region by dragging on the counting view, the image on
// the right that the region page names: a press at one corner, the drag, a
// release at the other, then the pointer goes on to the console. The region is what was dragged, it counts, and the objects whose
// outline simplifies to a few corners (the bar) still get their own centre,
// in the table and in the report, where OpenCV's measurement of the still
// finds it.
TEST_F(StillAnalysisJourneys, RegionsDraggedOnTheCountingViewCountTheObjectsInThem)
{
    const QString still = WriteStill(kLeftObjects + kRightObjects + kTouchingPair, {kLeftBar});
    StartProgram("none");
    ShowAtScreenSize(UserScreen());
    OpenStill(still, kCountedStillSize);
    ShowImagePage("Automatic Counting");
    ASSERT_NO_FATAL_FAILURE(ShowTheResultTables());

    ClickIn("pushButtonStartCounting");
    ASSERT_SOON(CompareView() && CompareView()->isVisible() && CompareView()->GetImageSize() == kCountedStillSize,
                20000)
        << "the counting view did not show the still";
    Click(Find<QRadioButton>("radioButtonRectangle", Console()));
    // The page says how to draw and where: on the counting view, the image
    // on the right (the opened still on the left takes no region).
    EXPECT_TRUE(NoticeShown("labelRegionHint").startsWith("Drag over the image on the right"))
        << NoticeShown("labelRegionHint");
    const auto left = [this](QWidget* view) { return view->mapTo(Window(), QPoint(0, 0)).x(); };
    EXPECT_GT(left(CompareView()), left(StillView()) + StillView()->width() / 2) << "the counting view is not on the right";
    DragOnImage(CompareView(), {20, 20}, {230, 340});
    PointerLeavesTheView({230, 340});
    QGraphicsRectItem* drawn = nullptr;
    for (QGraphicsItem* item : CompareView()->scene()->items())
        if (auto* rect = dynamic_cast<QGraphicsRectItem*>(item))
            drawn = rect;
    ASSERT_TRUE(drawn) << "the drag drew no rectangle";
    const QRectF shown = drawn->rect().normalized();
    EXPECT_TRUE(std::abs(shown.left() - 20) < 1.5 && std::abs(shown.top() - 20) < 1.5 &&
                std::abs(shown.right() - 230) < 1.5 && std::abs(shown.bottom() - 340) < 1.5)
        << "the rectangle did not stay where it was dragged: " << shown.left() << "," << shown.top() << " "
        << shown.right() << "," << shown.bottom();
    ClickIn("pushButtonNext");
    EXPECT_GT(cv::countNonZero(ObjectTally::GetInstance()->GetObjectMat()), 4 * 1000)
        << "the segmentation of the dragged region is blank" << Diagnose();
    EXPECT_TRUE(NoticeShown("labelEmptyRegion").isEmpty());
    ClickIn("pushButtonNext");
    ClickIn("pushButtonNext");
    AddDataTypes({"Center X", "Center Y"});
    ClickIn("pushButtonOK");
    const QPointF barCentre = QRectF(kLeftBar).adjusted(0, 0, -1, -1).center();
    const QList<QMap<QString, QString>> rows = TableRows(4);
    ExpectCentres(rows, kLeftObjects + QList<QPointF>{barCentre});
    for (const auto& row : rows)
        EXPECT_GT(row.value("Long Axis_pixel").toDouble(), 0.0) << "an object without axes: " << QStringList(row.values());
    EXPECT_EQ("4.000", CountNumber());
    EXPECT_TRUE(NoticeShown("labelResultNotice").isEmpty()) << NoticeShown("labelResultNotice");
    Screenshot(QString("counting-dragged-rectangle-%1x%2").arg(UserScreen().width()).arg(UserScreen().height()));

    // The report against OpenCV: every object's centre in the workbook is
    // that of the ellipse OpenCV fits to the object's whole outline.
    const QString report = QDir::homePath() + "/dragged.xlsx";
    AnswerNextFileDialog(report);
    ClickIn("pushButtonExportReport");
    ASSERT_SOON(QFileInfo::exists(report), 20000) << "no report written";
    const ReaderResult check = RunPython(R"(
import json, sys, cv2, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
table = list(book['Automatic Counting Table'].iter_rows(values_only=True))
x, y = table[0].index('Center X'), table[0].index('Center Y')
written = sorted((float(r[x]), float(r[y])) for r in table[1:])
grey = cv2.imread(sys.argv[2], cv2.IMREAD_GRAYSCALE)
mask = (grey < 128).astype('uint8') * 255
mask[:, 230:] = 0
contours, _ = cv2.findContours(mask, cv2.RETR_EXTERNAL, cv2.CHAIN_APPROX_NONE)
opencv = sorted(tuple(float(v) for v in cv2.fitEllipse(c)[0]) for c in contours)
print(json.dumps({'written': written, 'opencv': opencv}))
)",
                                         {report, still});
    ASSERT_EQ(0, check.exitCode) << check.err;
    const QJsonObject centres = QJsonDocument::fromJson(check.out.toUtf8()).object();
    const QJsonArray written = centres["written"].toArray();
    const QJsonArray opencv = centres["opencv"].toArray();
    ASSERT_EQ(4, written.size()) << check.out;
    ASSERT_EQ(4, opencv.size()) << check.out;
    for (int i = 0; i < 4; ++i)
        for (int axis = 0; axis < 2; ++axis)
            EXPECT_NEAR(opencv[i].toArray()[axis].toDouble(), written[i].toArray()[axis].toDouble(), 0.01)
                << check.out;

    // A polygon dragged around the right half, closed by the release.
    ClickIn("pushButtonRestartCounting");
    ClickIn("pushButtonStartCounting");
    ASSERT_SOON(CompareView() && CompareView()->isVisible(), 20000);
    Click(Find<QRadioButton>("radioButtonPolygon", Console()));
    EXPECT_TRUE(NoticeShown("labelRegionHint").startsWith("Drag around an area of the image on the right"))
        << NoticeShown("labelRegionHint");
    QGraphicsView* view = CompareView();
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(QPointF(255, 25)));
    for (QPointF corner : {QPointF(470, 25), QPointF(470, 340), QPointF(255, 340)})
        MoveOnImage(view, corner, Qt::LeftButton);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(QPointF(255, 30)));
    PointerLeavesTheView({255, 30});
    ClickIn("pushButtonNext");
    ClickIn("pushButtonNext");
    ClickIn("pushButtonNext");
    ClickIn("pushButtonOK");
    ExpectCentres(TableRows(3), kRightObjects + QList<QPointF>{(kTouchingPair[0] + kTouchingPair[1]) / 2});
    EXPECT_EQ("3.000", CountNumber());
}

// A count that finds nothing says why on the console, and later counts of
// the whole image, on the same still and on another (a 16-bit one), find
// their objects.
TEST_F(StillAnalysisJourneys, AnEmptyCountSaysWhyAndLaterCountsFindTheObjects)
{
    const QString still = WriteStill(kLeftObjects + kRightObjects + kTouchingPair);
    StartProgram("none");
    ShowAtScreenSize(UserScreen());
    OpenStill(still, kCountedStillSize);
    ShowImagePage("Automatic Counting");
    ASSERT_NO_FATAL_FAILURE(ShowTheResultTables());

    // A rectangle chosen and none drawn: the segmentation page says so.
    ClickIn("pushButtonStartCounting");
    ASSERT_SOON(CompareView() && CompareView()->isVisible(), 20000);
    Click(Find<QRadioButton>("radioButtonRectangle", Console()));
    ClickIn("pushButtonNext");
    EXPECT_FALSE(NoticeShown("labelEmptyRegion").isEmpty()) << "nothing says that the region is empty";
    Screenshot(QString("counting-empty-region-%1x%2").arg(UserScreen().width()).arg(UserScreen().height()));
    ClickIn("pushButtonBack");

    // A rectangle dragged over empty ground: no objects, and the page says so.
    DragOnImage(CompareView(), {100, 130}, {140, 210});
    PointerLeavesTheView({140, 210});
    ClickIn("pushButtonNext");
    EXPECT_TRUE(NoticeShown("labelEmptyRegion").isEmpty()) << NoticeShown("labelEmptyRegion");
    ClickIn("pushButtonNext");
    ClickIn("pushButtonNext");
    AddDataTypes({"Center X", "Center Y"});
    ClickIn("pushButtonOK");
    TableRows(0);
    EXPECT_EQ("0.000", CountNumber());
    EXPECT_TRUE(NoticeShown("labelResultNotice").startsWith("No objects were found")) << NoticeShown("labelResultNotice");
    Screenshot(QString("counting-nothing-found-%1x%2").arg(UserScreen().width()).arg(UserScreen().height()));

    // The whole image of the same still.
    ClickIn("pushButtonRestartCounting");
    CountFromTheStart("radioButtonAll", [](QGraphicsView*) {});
    ClickIn("pushButtonOK");
    EXPECT_EQ(6, TableRows(6).size()) << Diagnose();
    EXPECT_EQ("6.000", CountNumber());
    EXPECT_TRUE(NoticeShown("labelResultNotice").isEmpty());

    // Another still, 16 bits a pixel, written by tifffile: its two objects.
    const QString other = QDir::homePath() + "/Stills/deep.tif";
    const ReaderResult written = RunPython(R"(
import sys, numpy, tifffile
y, x = numpy.mgrid[0:300, 0:400]
still = numpy.full((300, 400), 52000, numpy.uint16)
for cx, cy in ((150, 120), (300, 200)):
    still[(x - cx) ** 2 + (y - cy) ** 2 <= 30 ** 2] = 9000
tifffile.imwrite(sys.argv[1], still)
)",
                                           {other});
    ASSERT_EQ(0, written.exitCode) << written.err;
    ClickIn("pushButtonRestartCounting");
    ShowBottomTab("File Preview");
    const QSize otherSize(400, 300);
    OpenStill(other, otherSize);
    ShowImagePage("Automatic Counting");
    ClickIn("pushButtonStartCounting");
    ASSERT_SOON(CompareView() && CompareView()->isVisible() && CompareView()->GetImageSize() == otherSize, 20000);
    Click(Find<QRadioButton>("radioButtonAll", Console()));
    ClickIn("pushButtonNext");
    ClickIn("pushButtonNext");
    ClickIn("pushButtonNext");
    ClickIn("pushButtonOK");
    ExpectCentres(TableRows(2), {{150, 120}, {300, 200}});
    EXPECT_EQ("2.000", CountNumber());
}

// The use area changed in the Config dialog while a count is shown, with
// the counting view's object picked: the counting view stays in sight, no
// pane is left greyed out, and counting again in the new use area shows
// its view.
TEST_F(StillAnalysisJourneys, ChangingTheUseAreaWhileCountingKeepsTheCountingViewAndThePanes)
{
    const QString still = WriteStill(kLeftObjects + kRightObjects + kTouchingPair);
    StartProgram("orvek880:512x512");
    ShowAtScreenSize(QSize(1920, 1080));
    ShowBottomTab("File Preview");
    OpenStill(still, kCountedStillSize);
    ShowImagePage("Automatic Counting");
    ASSERT_NO_FATAL_FAILURE(ShowTheResultTables());
    CountFromTheStart("radioButtonAll", [](QGraphicsView*) {});
    ClickIn("pushButtonOK");
    TableRows(6);
    ClickOnImage(CompareView(), kLeftObjects[0]);
    ASSERT_TRUE(GreyedPanes().isEmpty()) << GreyedPanes();

    ChooseUseArea("radioButtonPhysics");
    EXPECT_STAYS(CompareView() && CompareView()->isVisible(), 1000) << "the counting view went out of sight";
    EXPECT_TRUE(GreyedPanes().isEmpty()) << GreyedPanes();
    Screenshot("counting-after-use-area");

    // Counting again in the physics area.
    ClickIn("pushButtonRestartCounting");
    EXPECT_TRUE(GreyedPanes().isEmpty()) << GreyedPanes();
    CountFromTheStart("radioButtonAll", [](QGraphicsView*) {});
    EXPECT_TRUE(CompareView() && CompareView()->isVisible()) << "the counting view did not appear";
    ClickIn("pushButtonOK");
    TableRows(6);

    // Back in the general area after counting: the still, not the counting
    // view, and every pane usable.
    ClickIn("pushButtonRestartCounting");
    ChooseUseArea("radioButtonGeneral");
    EXPECT_SOON(StillView() && StillView()->isVisible(), 10000);
    EXPECT_TRUE(GreyedPanes().isEmpty()) << GreyedPanes();
}

// A large still (2048 x 2048) counted on a full-HD and on a laptop screen:
// each pane of the counting view keeps its header row (zoom buttons, file
// name, zoom) above the image, and the still view's floating toolbar lies
// beside the panes, not over the counting image.
TEST_F(StillAnalysisJourneys, TheCountingViewKeepsItsHeaderRowsAndTheToolbarClearOfTheImages)
{
    const QString folder = QDir::homePath() + "/Stills";
    QDir().mkpath(folder);
    const QSize large(2048, 2048);
    QImage picture(large, QImage::Format_Grayscale8);
    picture.fill(200);
    {
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 30, 30));
        for (int y = 100; y < 2048; y += 300)
            for (int x = 100; x < 2048; x += 300)
                painter.drawEllipse(QPointF(x, y), 60, 60);
    }
    const QString still = folder + "/large.png";
    ASSERT_TRUE(picture.save(still));
    StartProgram("none");
    ShowAtScreenSize(QGuiApplication::primaryScreen()->size().expandedTo(QSize(1366, 768)));
    OpenStill(still, large);
    ShowImagePage("Automatic Counting");
    ClickIn("pushButtonStartCounting");
    ASSERT_SOON(CompareView() && CompareView()->isVisible() && CompareView()->GetImageSize() == large, 30000);

    ImageStackedWidget* stack = ShellFrame::GetInstance()->GetImageUI()->GetImageStackedWidget();
    const auto inWindow = [this](const QWidget* widget) {
        return QRect(widget->mapTo(Window(), QPoint(0, 0)), widget->size());
    };
    for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768)}) {
        SCOPED_TRACE(testing::Message() << "screen " << screen.width() << "x" << screen.height());
        // On a display the window is not smaller than the program allows for
        // its screen: a size is looked at on a screen of that size
        // (xvfb-run -s "-screen 0 1366x768x24"), every size offscreen.
        QScreen* display = QGuiApplication::primaryScreen();
        if (QGuiApplication::platformName() != QLatin1String("offscreen") && display && display->size() != screen)
            continue;
        ShowAtScreenSize(screen);
        QTest::qWait(300);
        QList<CompareChildFrame*> panes;
        for (CompareChildFrame* pane : Window()->findChildren<CompareChildFrame*>())
            if (pane->isVisible() && pane->GetFrame())
                panes << pane;
        ASSERT_EQ(2, panes.size());
        for (CompareChildFrame* pane : panes) {
            const QRect image = inWindow(pane->GetFrame());
            ASSERT_FALSE(image.isEmpty());
            for (QWidget* header : {static_cast<QWidget*>(pane->GetZoomUI()), static_cast<QWidget*>(pane->GetNameCheckBox()),
                                    static_cast<QWidget*>(pane->GetScaleLabel())}) {
                EXPECT_TRUE(header->isVisible()) << header->metaObject()->className();
                EXPECT_FALSE(inWindow(header).intersects(image))
                    << header->metaObject()->className() << " lies over the image";
                EXPECT_TRUE(inWindow(pane).contains(inWindow(header).topLeft())) << header->metaObject()->className();
            }
            for (QAbstractButton* zoom : pane->GetZoomUI()->findChildren<QAbstractButton*>())
                EXPECT_TRUE(zoom->isVisible() && !inWindow(zoom).intersects(image)) << zoom->objectName();
        }
        EXPECT_TRUE(panes[0]->GetNameCheckBox()->text().contains("large.png") ||
                    panes[1]->GetNameCheckBox()->text().contains("large.png"));
        ViewToolBar* toolbar = stack->GetViewToolBar();
        if (toolbar && toolbar->isVisible())
            for (CompareChildFrame* pane : panes)
                EXPECT_FALSE(inWindow(toolbar).intersects(inWindow(pane->GetFrame())))
                    << "the toolbar lies over a pane's image";
        Screenshot(QString("counting-view-%1x%2").arg(screen.width()).arg(screen.height()));
    }
}

// Stills of the simulated monochrome camera show bright particles on a dark
// ground. Counted as the counting starts (the whole image, Auto Dark), the
// ground is taken for one object that reaches the image border and is left
// out: every such count, whatever the region, the still or the use area,
// finds nothing. The objects' page says so and names the way out; with Auto
// Bright the same still, and after it another still, count their particles,
// and the automatic cut loses none of them.
TEST_F(StillAnalysisJourneys, AStillOfBrightParticlesSaysWhyDarkSegmentationCountsNothing)
{
    StartProgram("orvek880:1024x1024");
    ShowAtScreenSize(UserScreen());
    QStringList stills;
    for (int i = 0; i < 2; ++i) {
        const QStringList before = FilesBelow(DefaultSaveFolder(), "*.tif");
        Click(CaptureButton());
        ASSERT_SOON(FilesBelow(DefaultSaveFolder(), "*.tif").size() == before.size() + 1, 30000);
        stills << FileAddedBelow(DefaultSaveFolder(), "*.tif", before);
        ASSERT_SOON(StripFiles().contains(stills.last()), 10000);
    }
    const QSize size(1024, 1024);
    OpenStill(stills[0], size);
    ShowImagePage("Automatic Counting");
    ASSERT_NO_FATAL_FAILURE(ShowTheResultTables());
    const auto countTheWholeStill = [this, size]() {
        ClickIn("pushButtonStartCounting");
        ASSERT_SOON(CompareView() && CompareView()->isVisible() && CompareView()->GetImageSize() == size, 20000)
            << "the counting view did not show the still; counting at step "
            << ObjectTally::GetInstance()->GetAutoCountStep();
        Click(Find<QRadioButton>("radioButtonAll", Console()));
        ClickIn("pushButtonNext");
        ClickIn("pushButtonNext");
        ClickIn("pushButtonNext");
        ClickIn("pushButtonOK");
    };

    ASSERT_NO_FATAL_FAILURE(countTheWholeStill());
    TableRows(0);
    EXPECT_EQ("0.000", CountNumber());
    EXPECT_TRUE(NoticeShown("labelResultNotice").startsWith("The segmentation took the ground for an object"))
        << NoticeShown("labelResultNotice").toStdString();
    Screenshot(QString("counting-ground-taken-%1x%2").arg(UserScreen().width()).arg(UserScreen().height()));

    // Back to the segmentation, Auto Bright: the particles.
    ClickIn("pushButtonBack");
    ClickIn("pushButtonBack");
    Click(Find<QRadioButton>("radioButtonAutoBright", Console()));
    ClickIn("pushButtonNext");
    ClickIn("pushButtonNext");
    ClickIn("pushButtonOK");
    EXPECT_SOON(ObjectTally::GetInstance()->GetShowParResultList().size() >= 10, 10000) << Diagnose();
    EXPECT_GE(CountNumber().toDouble(), 10.0) << CountNumber().toStdString();
    EXPECT_TRUE(NoticeShown("labelResultNotice").isEmpty()) << NoticeShown("labelResultNotice").toStdString();

    // Back to the cuts, Auto Cut: no particle is lost (the still's small
    // square dots and the test target's bars fill their bounding rectangles,
    // and the cut once dropped them). Holes are filled and specks up to two
    // pixels apart joined before the cut, so a few objects fewer may be
    // listed, but the cut mask is no smaller than the uncut one. Nor does it
    // reach beyond the filled mask: the cut once gave every object a ring of
    // ground and joined neighbours whose rings met.
    const size_t uncutCount = ObjectTally::GetInstance()->GetShowParResultList().size();
    const cv::Mat uncut = ObjectTally::GetInstance()->GetObjectMat().clone();
    cv::Mat filled;
    ASSERT_EQ(0, counting::FillObjectHoles(uncut, filled));
    ClickIn("pushButtonBack");
    ClickIn("radioButtonAutoCut");
    ASSERT_SOON(Find<QAbstractButton>("pushButtonNext", Console())->isEnabled(), 60000) << "the cut did not end";
    const cv::Mat cut = ObjectTally::GetInstance()->GetObjectMat();
    EXPECT_GE(cv::countNonZero(cut), cv::countNonZero(uncut)) << "the cut lost mask pixels";
    EXPECT_EQ(0, cv::countNonZero(cut & ~filled)) << "pixels of the cut outside the filled mask";
    ClickIn("pushButtonNext");
    ClickIn("pushButtonOK");
    EXPECT_SOON(ObjectTally::GetInstance()->GetShowParResultList().size() >= uncutCount * 9 / 10, 10000)
        << " (" << uncutCount << " without the cut)" << Diagnose();

    // The next still, counted as the page now stands (Auto Bright kept).
    ClickIn("pushButtonRestartCounting");
    ShowBottomTab("File Preview");
    OpenStill(stills[1], size);
    // Of the same size as the first: the still view shows the new one once
    // its image document holds it.
    const PictureStore* main = Coordinator::GetInstance()->GetPictureStoreMain();
    ASSERT_SOON(QFileInfo(main->GetCurrentPixelModel()->GetImageFilePath()) == QFileInfo(stills[1]) &&
                    !main->IsNonImage(),
                30000)
        << "the still view shows " << main->GetCurrentPixelModel()->GetImageFilePath();
    ShowImagePage("Automatic Counting");
    ASSERT_NO_FATAL_FAILURE(countTheWholeStill());
    EXPECT_SOON(ObjectTally::GetInstance()->GetShowParResultList().size() >= 10, 10000) << Diagnose();
    EXPECT_TRUE(NoticeShown("labelResultNotice").isEmpty()) << NoticeShown("labelResultNotice").toStdString();
}

// A still of the simulated monochrome camera (bright particles on a dark
// ground) counted in a rectangle dragged over it, with Auto Bright. Every
// object of the table and of the report is a particle of the still inside
// the rectangle: OpenCV's outer outlines of the same segmentation are the
// same objects, one for one (area and perimeter). Each object's centre lies
// inside its own bounding box, near the centroid of the filled object
// (cv2.moments), and its axes are no longer than the box's diagonal; where
// OpenCV's ellipse fit of the outline is sound (a pixel wide at least, and
// itself within the box, near the centroid, no longer than the diagonal),
// centre and axes are its.
TEST_F(StillAnalysisJourneys, EveryObjectCountedOnACameraStillIsAParticleOfTheRegionWithItsOwnCentreAndAxes)
{
    StartProgram("orvek880");
    ShowAtScreenSize(UserScreen());
    const QStringList before = FilesBelow(DefaultSaveFolder(), "*.tif");
    Click(CaptureButton());
    ASSERT_SOON(FilesBelow(DefaultSaveFolder(), "*.tif").size() == before.size() + 1, 30000);
    const QString still = FileAddedBelow(DefaultSaveFolder(), "*.tif", before);
    ASSERT_SOON(StripFiles().contains(still), 10000);
    const QSize size(2048, 2048);
    OpenStill(still, size);
    ShowImagePage("Automatic Counting");
    ASSERT_NO_FATAL_FAILURE(ShowTheResultTables());

    ClickIn("pushButtonStartCounting");
    ASSERT_SOON(CompareView() && CompareView()->isVisible() && CompareView()->GetImageSize() == size, 20000)
        << "the counting view did not show the still";
    Click(Find<QRadioButton>("radioButtonRectangle", Console()));
    DragOnImage(CompareView(), {200, 250}, {1500, 1400});
    PointerLeavesTheView({1500, 1400});
    QRect region;
    for (QGraphicsItem* item : CompareView()->scene()->items())
        if (auto* rect = dynamic_cast<QGraphicsRectItem*>(item)) {
            const QRectF r = rect->rect();
            region = QRect(QPoint(int(r.left()), int(r.top())), QPoint(int(r.right()), int(r.bottom())));
        }
    ASSERT_FALSE(region.isNull()) << "the drag drew no rectangle";
    ClickIn("pushButtonNext");
    Click(Find<QRadioButton>("radioButtonAutoBright", Console()));
    const int level = Find<QSpinBox>("spinBoxLeft", Console())->value();
    ClickIn("pushButtonNext");
    ClickIn("pushButtonNext");
    AddDataTypes({"Perimeter", "Center X", "Center Y"});
    ClickIn("pushButtonOK");
    const int listed = int(ObjectTally::GetInstance()->GetShowParResultList().size());
    ASSERT_GT(listed, 20) << Diagnose();
    TableRows(listed);
    Screenshot(QString("counting-camera-still-%1x%2").arg(UserScreen().width()).arg(UserScreen().height()));

    const QString report = QDir::homePath() + "/particles.xlsx";
    AnswerNextFileDialog(report);
    ClickIn("pushButtonExportReport");
    ASSERT_SOON(QFileInfo::exists(report), 20000) << "no report written";
    const ReaderResult check = RunPython(kParticleCheck, {report, still, QString::number(level),
                                                          QString::number(region.left()), QString::number(region.top()),
                                                          QString::number(region.right()),
                                                          QString::number(region.bottom())});
    ASSERT_EQ(0, check.exitCode) << check.err;
    const QJsonObject verdict = QJsonDocument::fromJson(check.out.toUtf8()).object();
    EXPECT_EQ(listed, verdict["listed"].toInt());
    EXPECT_GT(verdict["fits"].toInt(), listed / 2) << check.out;
    EXPECT_TRUE(verdict["faults"].toArray().isEmpty()) << check.out;
}
