// Where the text editor opens next to a Text graphic in the main window.
#include <gtest/gtest.h>

#include <QVBoxLayout>

#include "DeskTestSupport.h"
#include "TextEditDialog.h"

TEST(EditorPlacement, AboveTheGraphicOrBelowItNearTheTopAndPulledLeftAtTheRightEdge)
{
    QWidget window;
    window.setGeometry(100, 100, 1000, 700);
    DeskView v(800, 600);
    v.view->setParent(&window);
    v.view->move(50, 40);
    window.show();
    QApplication::processEvents();
    GaugeDesk::SetParentWidget(&window);

    GaugeDesk::Init();
    GaugeDesk::SetGraphicsToolState(true);
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::TEXT);
    v.Press({300, 300});
    CanvasShapes* middle = v.desk->GetCurrentGraphics();
    TextEditDialog* editor = GraphicsDrawManager::TextEditor();
    ASSERT_TRUE(editor);
    const QRectF r = middle->GetRect();
    const QPoint g = window.mapToGlobal(QPoint(int(r.x()) + 50, int(r.y()) + 40));
    ASSERT_GE(g.y() - editor->height(), 0);
    EXPECT_EQ(editor->pos(), QPoint(g.x(), g.y() - editor->height()));

    v.Press({10, 2}); // near the top: goes below the graphic's top edge
    const QRectF top = v.desk->GetCurrentGraphics()->GetRect();
    const QPoint gt = window.mapToGlobal(QPoint(int(top.x()) + 50, int(top.y()) + 40));
    ASSERT_LT(gt.y() - editor->height(), 0);
    EXPECT_EQ(editor->y(), int(top.height() + gt.y()));

    v.Press({790, 300}); // at the right edge of the window: pulled left
    EXPECT_EQ(editor->x() + editor->width(), window.window()->geometry().right());
    GaugeDesk::SetGraphicsToolState(false);
    GaugeDesk::SetParentWidget(nullptr);
    v.desk.reset();
    v.view.release(); // the window owns the view now
}
