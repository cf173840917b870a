// The text editor of Text graphics, and a rendered picture of a measured
// image (line, rectangle, scale bar) checked by its pixels.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QTextEdit>

#include "DataGraphics.h"
#include "DeskTestSupport.h"
#include "ScaleGraphics.h"
#include "TextEditDialog.h"

namespace {

struct TextAndPicture : ::testing::Test
{
    static void SetUpTestSuite() { GaugeDesk::Init(); }
    void TearDown() override
    {
        GaugeDesk::SetGraphicsToolState(false);
        GaugeDesk::ShowMeasureScale(false);
        CalibrationManager::GetInstance()->SetCurrentCalibration(0);
    }
};

} // namespace

TEST_F(TextAndPicture, TextGraphicOpensTheEditorWhichEditsTextAndStyle)
{
    DeskView v;
    GaugeDesk::SetGraphicsToolState(true);
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::TEXT);
    PaneStandIn pane;
    v.Press({200, 300});
    CanvasShapes* text = v.desk->GetCurrentGraphics();
    ASSERT_TRUE(text);
    TextEditDialog* editor = GraphicsDrawManager::TextEditor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->GetGraphics(), text);

    editor->findChild<QTextEdit*>(QStringLiteral("textEdit"))->setPlainText(QStringLiteral("Nucleus"));
    EXPECT_EQ(text->GetText(), QStringLiteral("Nucleus"));

    auto* size = editor->findChild<QComboBox*>(QStringLiteral("comboBoxFontSize"));
    pane.ids.clear();
    size->setCurrentText(QStringLiteral("72"));
    EXPECT_EQ(text->GetDataDrawProperty().font.pointSize(), 72);
    EXPECT_EQ(GraphicsDataDrawPropertyManager::GetInstance()->GetGraphicsDataDrawProperty().font.pointSize(), 72);
    EXPECT_EQ(pane.ids, (QList<int>{13, 0}));
    size->setCurrentText(QStringLiteral("12"));
    EXPECT_EQ(pane.Count(13), 2);
    EXPECT_EQ(pane.Count(0), 2);

    // Drawing another tool hides the editor; destroying the graphic unbinds it.
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::DOT);
    v.Press({10, 10});
    EXPECT_FALSE(editor->isVisible());
    v.desk->DeleteAllLayers();
    EXPECT_EQ(editor->GetGraphics(), nullptr);
    GlobalNotifyObserver(1, nullptr); // nothing bound: nothing to reload
}

TEST_F(TextAndPicture, MeasuredImageShowsLabelsInsideTheViewAndTheScaleBarWhereStored)
{
    DeskView v(800, 600);
    UseCalibration(0.5, QStringLiteral("um"));
    CalibrationManager::GetInstance()->SetScalePosition(QPointF(520, 500));
    v.desk->AddMeasureToolItem();
    GaugeDesk::UpdateAllScalePosition();
    GaugeDesk::ShowMeasureScale(true);
    GraphicsDrawPropertyManager* shapes = GraphicsDrawPropertyManager::GetInstance();
    GRAPHICS_DRAW_PROPERTY look = shapes->GetGraphicsDrawProperty();
    look.graphicsPen = QPen(QColor(255, 0, 0), 3);
    shapes->SetGraphicsDrawProperty(look);

    GaugeDesk::SetGraphicsToolState(true);
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::LINE);
    v.Press({100, 100});
    v.Press({400, 100});
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::RECTANGLE);
    v.Press({600, 150});
    v.Press({790, 450}); // its label would start past the right edge
    GaugeDesk::SetGraphicsToolState(false);

    QImage image = v.view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString out = QDir::current().absoluteFilePath(QStringLiteral("GaugeDeskMeasuredImage.png"));
    image.save(out);

    // The red line and the rectangle's edge.
    EXPECT_EQ(QColor(image.pixel(250, 100)).red(), 255);
    EXPECT_EQ(QColor(image.pixel(600, 300)).red(), 255);
    // The rectangle's label is pulled back inside the view.
    const QRectF label = v.desk->GetCurrentGraphics()->GetDataGraphics()->GetDisplayRect();
    EXPECT_GT(label.width(), 0);
    EXPECT_LE(label.right(), 800);
    EXPECT_LE(label.bottom(), 600);
    // The scale bar at the stored position (kept inside the view), in its colour.
    ScaleGraphics* bar = v.desk->GetScaleGraphics();
    const QRectF line = bar->GetScaleLineDrawRect();
    ASSERT_TRUE(line.isValid());
    const QRectF box = bar->GetScaleRect();
    EXPECT_DOUBLE_EQ(box.left(), std::min(520.0, 800 - box.width()));
    EXPECT_DOUBLE_EQ(box.top(), std::min(500.0, 600 - box.height()));
    const QColor barColour = CalibrationManager::GetInstance()->GetScaleDrawProperty().ScaleColor;
    const QPoint mid = line.center().toPoint();
    EXPECT_EQ(QColor(image.pixel(mid)), barColour) << out.toStdString();
    // The automatic length: a twentieth of 800 px at 0.5 um is 20 um -> 30 um, 60 px.
    EXPECT_NEAR(line.width(), 60.0, 1e-9);
}
