// The value label: size from its lines, staying in view, dragging.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "CanvasTestSupport.h"
#include "DataGraphics.h"

namespace {

// Checks that a label's box is fitted to the lines it shows, stays inside the view and follows the
// mouse only in select mode. The tests put a label in a scene, feed it lines and a look, and
// compare its display rect with sizes worked out from font metrics. Setting lines refits the box
// at once, while a change of the name setting is noticed only by a paint, which queues the refit
// for the event loop. The settings singleton is shared by the tests, so the fixture resets it
// around each one.
struct Label : ::testing::Test
{
    void SetUp() override
    {
        // With names hidden the first entry of a data list, the name, takes no part in the box
        // size.
        config->SetGraphicsNameVisible(false);
        property.pen = QPen(Qt::white, 1);
        property.brush = QBrush(Qt::blue);
        property.font = QFont(QStringLiteral("DejaVu Sans"), 12);
        property.noBackground = false;
    }
    void TearDown() override
    {
        config->SetGraphicsNameVisible(false);
        // The modes live in a singleton that outlives the test, so a mode left on would reach the
        // next one.
        MeasureConfigManager::GetInstance()->SetGraphicsDrawChecked(false);
    }
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    GRAPHICS_DATA_DRAW_PROPERTY property;
    CURRENT_GRAPHICS_OPERATE operate;
};

} // namespace

TEST_F(Label, BoxSizeFollowsTheShownLines)
{
    TestView tv(2000, 2000);
    auto* label = new DataGraphics(nullptr);
    tv.scene->addItem(label);
    operate.pressPoint = QPointF(100, 100);
    label->SetCurrentGraphicsOperate(&operate);
    // Without lines the box has a starting size of 1000 x 1000, and its corner lies 5 units right
    // of and below the press point: 100 + 5 = 105.
    EXPECT_EQ(label->GetDisplayRect(), QRectF(105, 105, 1000, 1000));
    label->SetDataDrawProperty(property);
    label->SetDataList({QStringLiteral("Line1"), QStringLiteral("Length : 1.000"),
                        QStringLiteral("Angle : 45.000"), QStringLiteral("Slope : 1.000")});
    tv.Render();
    const QFontMetrics fm(property.font);
    // Text size follows the screen's resolution, so the metrics are scaled: 96 dpi gives 1, 120
    // dpi gives 1.25.
    const double s = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
    // The widest shown line decides the width. "Line1" is left out because names are hidden.
    int tw = 0;
    for (const char* line : {"Length : 1.000", "Angle : 45.000", "Slope : 1.000"})
        tw = std::max(tw, fm.horizontalAdvance(QString::fromLatin1(line)));
    // The conversion to int cuts off the fraction after the 2 extra units are added. With a line
    // spacing of 15 and s = 1 this would be 3 * 15 + 2 = 47.
    EXPECT_EQ(label->GetDisplayRect().height(), int(3 * fm.lineSpacing() * s + 2));
    EXPECT_EQ(label->GetDisplayRect().width(), int(tw * s + 2));
    EXPECT_EQ(label->GetDisplayRect().topLeft(), QPointF(105, 105));

    // Names shown: the box learns of it at its next paint and is refitted
    // right after it.
    config->SetGraphicsNameVisible(true);
    tv.Render();
    // No event loop runs in the test, so the queued refit has to be delivered by hand.
    QCoreApplication::processEvents();
    EXPECT_EQ(label->GetDisplayRect().height(), int(4 * fm.lineSpacing() * s + 2));
}

TEST_F(Label, PaintNeverChangesTheGeometryTheSetterChangesIt)
{
    TestView tv(2000, 2000);
    auto* label = new DataGraphics(nullptr);
    tv.scene->addItem(label);
    operate.pressPoint = QPointF(100, 100);
    label->SetCurrentGraphicsOperate(&operate);
    label->SetDataDrawProperty(property);
    // New lines refit the box at once, with the scene told beforehand, so
    // the scene finds the item at its new bounds without any paint.
    label->SetDataList({QStringLiteral("Line1"), QStringLiteral("Length : 1.000")});
    const QRectF fitted = label->GetDisplayRect();
    EXPECT_LT(fitted.width(), 1000);
    EXPECT_LT(fitted.height(), 1000);
    EXPECT_EQ(label->boundingRect(), fitted);
    EXPECT_TRUE(tv.scene->items(QRectF(fitted.center(), QSizeF(1, 1))).contains(label));
    // The starting box reached from 105 to 1105, so a scene that had missed the change would still
    // find the label at (900, 900).
    EXPECT_FALSE(tv.scene->items(QRectF(900, 900, 1, 1)).contains(label));

    // A change the label is not told of: paint keeps the bounds as they are.
    config->SetGraphicsNameVisible(true);
    QImage image(2000, 2000, QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        // Calling paint directly leaves out the scene, so nothing but the label's own paint could
        // alter the rect.
        label->paint(&painter, nullptr, nullptr);
    }
    EXPECT_EQ(label->GetDisplayRect(), fitted);
    QCoreApplication::processEvents();
    // The refit queued by that paint adds the name line, so the box grows in height.
    EXPECT_GT(label->GetDisplayRect().height(), fitted.height());
}

TEST_F(Label, ARefitQueuedByAPaintIsDroppedWithTheLabel)
{
    TestView tv(500, 500);
    auto* label = new DataGraphics(&operate);
    tv.scene->addItem(label);
    label->SetDataDrawProperty(property);
    label->SetDataList({QStringLiteral("n"), QStringLiteral("value")});
    config->SetGraphicsNameVisible(true);
    tv.Render(); // queues a refit
    delete label;
    QCoreApplication::processEvents(); // under ASan a stale refit would touch freed memory
}

TEST_F(Label, NameOnlyWithNamesHiddenCollapsesTheBox)
{
    TestView tv(500, 500);
    auto* label = new DataGraphics(&operate);
    tv.scene->addItem(label);
    label->SetDataDrawProperty(property);
    // Starting from a box with a real size shows that the zero size below comes from the refit.
    label->SetDisplayRect(QRectF(10, 10, 100, 100));
    label->SetDataList({QStringLiteral("Line1")});
    tv.Render();
    // With no line left to show, even the 2 extra units are dropped.
    EXPECT_EQ(label->GetDisplayRect().size(), QSizeF(0, 0));
}

TEST_F(Label, BoxPastTheViewEdgeIsPulledBackKeepingItsSize)
{
    TestView tv(300, 200);
    auto* label = new DataGraphics(&operate);
    tv.scene->addItem(label);
    label->SetDataDrawProperty(property);
    label->SetDataList({QStringLiteral("n"), QStringLiteral("A rather long value line")});
    // From here only 20 units remain to the right edge and 10 to the bottom, too little for the
    // text.
    label->Move(QPointF(280, 190));
    tv.Render();
    const QRectF r = label->GetDisplayRect();
    EXPECT_DOUBLE_EQ(r.right(), 300);
    EXPECT_DOUBLE_EQ(r.bottom(), 200);
    // A width above the 20 units that were left shows that the box was shifted, not cut.
    EXPECT_GT(r.width(), 20);
}

TEST_F(Label, OnlySelectModeDragsTheLabelAndAPressActsOnItsGraphic)
{
    TestView tv(500, 500);
    auto* owner = new CanvasShapes(CanvasShapes::LINE);
    tv.scene->addItem(owner);
    auto* label = new DataGraphics(&operate, owner);
    label->SetDataDrawProperty(property);
    label->SetDisplayRect(QRectF(50, 50, 80, 30));
    NotificationLog log;

    config->SetGraphicsDeleteChecked(true);
    SendMouse(tv.scene, label, QEvent::GraphicsSceneMousePress, {60, 60});
    SendMouse(tv.scene, label, QEvent::GraphicsSceneMouseMove, {90, 90});
    EXPECT_EQ(label->GetDisplayRect(), QRectF(50, 50, 80, 30));
    EXPECT_EQ(log.ids, (QList<int>{4}));
    // A press on the label is reported with the graphic it belongs to, so receivers act on the
    // owner and not on the label.
    EXPECT_EQ(log.params.first(), static_cast<void*>(owner));

    config->SetGraphicsSelectChecked(true);
    log.ids.clear();
    SendMouse(tv.scene, label, QEvent::GraphicsSceneMousePress, {60, 60});
    EXPECT_EQ(log.ids, (QList<int>{4, 6}));
    SendMouse(tv.scene, label, QEvent::GraphicsSceneMouseMove, {90, 80});
    // The box moves by the mouse's distance since the press, (30, 20): (50, 50) becomes (80, 70)
    // and the size stays 80 x 30.
    EXPECT_EQ(label->GetDisplayRect(), QRectF(80, 70, 80, 30));
    SendMouse(tv.scene, label, QEvent::GraphicsSceneMouseMove, {2000, 80});
    EXPECT_EQ(label->GetDisplayRect().right(), 500); // limited to the view
    config->SetGraphicsSelectChecked(false);
}
