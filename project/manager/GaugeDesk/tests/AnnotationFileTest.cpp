// Saving the layers and graphics of a scene to an annotation file and loading
// them into another scene: every tool, the layer structure, hidden layers,
// unknown tools, damaged files, and interaction with loaded graphics.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DataGraphics.h"
#include "DeskTestSupport.h"
#include "PythonCheck.h"

namespace {

// Draws graphics with simulated presses, writes them with SaveAllGraphics and reads the file back
// with LoadAllGraphics, mostly into another DeskView. DrawTool and DrawEveryTool build the scenes,
// and Records flattens a scene into values that can be compared without pointers. Other cases edit
// the saved file between the two calls to see what a load skips, refuses or appends. The tool, the
// select state, the calibration and the combine flag are shared by all views in the process, so
// what one case leaves set reaches the next.
struct AnnotationFile : DeskFileTest
{
    void TearDown() override
    {
        DeskFileTest::TearDown();
        // The flag sits in a singleton that outlives the fixture, and SaveAllGraphics writes
        // nothing while it is on, so a leftover true would break the saves of later cases.
        MeasureConfigManager::GetInstance()->SetCombineGraphics(false);
    }
};

// Draws one graphic of the tool with presses on a spread of points (and the
// finishing key for tools with a free number of points); returns it.
CanvasShapes* DrawTool(DeskView& v, int type, QPointF offset)
{
    GaugeDesk::SetCurrentGraphicsPlugin(-1);
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::GRAPHICS_TYPE(type));
    // Six points are enough for the tool with the largest fixed number, the six-point double
    // circle. A line stops after two, so offset (100, 100) gives it (100, 100) and (190, 110).
    const QPointF points[] = {{0, 0}, {90, 10}, {70, 80}, {-10, 60}, {40, -30}, {-40, 20}};
    for (const QPointF& p : points) {
        v.Press(p + offset);
        if (!v.desk->IsGraphicsDrawing())
            break;
    }
    // Still drawing after all six points means that the tool takes a free number of them, such as
    // a polyline, and has to be ended explicitly.
    if (v.desk->IsGraphicsDrawing())
        v.desk->KeyFinishGraphicsDraw();
    return v.desk->GetCurrentGraphics();
}

// What a reloaded graphic must keep.
struct GraphicRecord
{
    int layer = 0;
    int type = 0;
    QString name;
    QVector<QPointF> points;
    QList<QStringList> rows;
    QPen pen;
    QPen labelPen;
    QBrush labelBrush;
    QFont labelFont;
    bool labelNoBackground = false;
    QPointF labelTopLeft;
    QString text;
    // Every field takes part. One added to the struct must be added here and in Records, or its
    // loss in the file goes unnoticed.
    bool operator==(const GraphicRecord& o) const
    {
        return layer == o.layer && type == o.type && name == o.name && points == o.points && rows == o.rows
               && pen == o.pen && labelPen == o.labelPen && labelBrush == o.labelBrush && labelFont == o.labelFont
               && labelNoBackground == o.labelNoBackground && labelTopLeft == o.labelTopLeft && text == o.text;
    }
};

// GoogleTest finds this overload by argument-dependent lookup when a comparison fails. It prints a
// summary only, so two records can look alike and still differ in pen or font.
void PrintTo(const GraphicRecord& r, std::ostream* os)
{
    *os << "{layer " << r.layer << ", type " << r.type << ", " << r.name.toStdString() << ", "
        << r.points.size() << " points, " << r.rows.size() << " rows}";
}

// Walks layers by index and graphics in list order, so comparing two results by position also
// checks the order. The default start of 1 leaves out the background layer.
QList<GraphicRecord> Records(GaugeDesk& desk, int firstLayer = 1)
{
    QList<GraphicRecord> records;
    LayerManager* layers = desk.GetLayerManager();
    for (int i = firstLayer; i < layers->Count(); ++i) {
        for (CanvasShapes* g : layers->Layer(i)->graphics) {
            GraphicRecord r;
            // Counted from firstLayer, so scenes whose layers sit at different indexes can still
            // be compared: with firstLayer 3, a graphic in layer 4 gets 1.
            r.layer = g->GetLayerIndex() - firstLayer;
            r.type = g->GetGraphicsType();
            r.name = g->GetGraphicsName();
            r.points = g->GetControlPoints();
            r.rows = g->GetGraphicsDataList();
            r.pen = g->GetGraphicsDrawProperty().graphicsPen;
            const GRAPHICS_DATA_DRAW_PROPERTY label = g->GetDataDrawProperty();
            r.labelPen = label.pen;
            r.labelBrush = label.brush;
            r.labelFont = label.font;
            r.labelNoBackground = label.noBackground;
            r.labelTopLeft = g->GetDataGraphics()->GetDisplayRect().topLeft();
            r.text = g->GetText();
            records.append(r);
        }
    }
    return records;
}

// A scene with three drawn layers holding one graphic of every tool, a few
// of them in their own look.
void DrawEveryTool(DeskView& v)
{
    UseCalibration(0.25, QStringLiteral("um"));
    const QStringList layerNames{QStringLiteral("Cells"), QStringLiteral("Nuclei"), QStringLiteral("Notes")};
    // The calibration line last: starting any graphic removes a calibration line.
    for (int n = 1; n <= CanvasShapes::GRAPHICS_TYPE_COUNT; ++n) {
        // Runs through 1, 2 and so on, and the last n wraps to 0, which is the calibration line.
        const int type = n % CanvasShapes::GRAPHICS_TYPE_COUNT;
        const int layer = type % 3;
        if (v.desk->GetLayerCount() <= layer + 1)
            v.desk->CreateLayer(layerNames.at(layer));
        v.desk->SetCurrentLayer(layer + 1);
        const QPointF offset(60 + (type % 5) * 140, 60 + (type / 5) * 100);
        CanvasShapes* g = DrawTool(v, type, offset);
        ASSERT_TRUE(g) << "tool " << type;
        ASSERT_TRUE(g->IsGrahicsDrawFinished()) << "tool " << type;
        // Types 1, 5, 9 and so on get a look of their own and the rest keep their defaults, so the
        // file has to carry both. Type 5 gets a pen of width 6 and a label font of size 8.
        if (type % 4 == 1) {
            GRAPHICS_DRAW_PROPERTY look = g->GetGraphicsDrawProperty();
            look.graphicsPen = QPen(QColor(20 * type, 100, 200), type % 7 + 1, Qt::DashDotLine);
            GRAPHICS_DATA_DRAW_PROPERTY label = g->GetDataDrawProperty();
            label.pen = QPen(QColor(255, 0, 10 * type), 2);
            label.brush = QBrush(QColor(0, 80, 0, 100), Qt::SolidPattern);
            label.font = QFont(QStringLiteral("DejaVu Serif"), 8 + type % 5);
            // Flipped rather than set, so that it differs from the tool's default whichever that
            // is.
            label.noBackground = !label.noBackground;
            g->SetDrawProperty(look, label);
        }
        if (type == CanvasShapes::TEXT)
            g->SetText(QStringLiteral("dividing cell"));
        // The label's place depends on the type, so a load that merely put labels at a default
        // place would show. Type 5 has offset (60, 160) and moves its label to (75, 190).
        g->GetDataGraphics()->Move(offset + QPointF(15, 25 + type));
    }
}

} // namespace

TEST_F(AnnotationFile, EveryToolInSeveralLayersComesBackWithItsValuesAndLook)
{
    const QString path = Path(QStringLiteral("all.ini"));
    DeskView saved(900, 700);
    DrawEveryTool(saved);
    ASSERT_EQ(saved.desk->GetLayerCount(), 4);
    const QList<GraphicRecord> before = Records(*saved.desk);
    ASSERT_EQ(before.size(), CanvasShapes::GRAPHICS_TYPE_COUNT);
    ASSERT_TRUE(saved.desk->SaveAllGraphics(path));

    DeskView loaded(900, 700);
    QStringList messages;
    ASSERT_TRUE(loaded.desk->LoadAllGraphics(path, &messages));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    ASSERT_EQ(loaded.desk->GetLayerCount(), 4);
    for (int i = 1; i < 4; ++i) {
        const LAYER_PROPERTY p = loaded.desk->GetLayerProperty(i);
        EXPECT_EQ(p.name, saved.desk->GetLayerName(i));
        EXPECT_EQ(p.index, i);
        EXPECT_TRUE(p.visible);
        EXPECT_FALSE(p.current);
    }
    EXPECT_TRUE(loaded.desk->GetLayerProperty(0).current); // the current layer stays
    const QList<GraphicRecord> after = Records(*loaded.desk);
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(after.at(i), before.at(i)) << "graphic " << i;
    // A loaded graphic has to be as usable as a drawn one: in the new view's scene, not selected,
    // and in the same operating mode as the manager it now belongs to.
    for (CanvasShapes* g : loaded.desk->GetLayerManager()->AllGraphics()) {
        EXPECT_EQ(g->scene(), loaded.scene);
        EXPECT_FALSE(g->IsControlPointsChecked());
        EXPECT_EQ(g->GetCurrentGraphicsOperate(), loaded.desk->GetDrawManager()->GetOperate());
    }
    QList<QStringList> savedRows, loadedRows;
    saved.desk->GetAllGraphicsDataInfo(savedRows);
    loaded.desk->GetAllGraphicsDataInfo(loadedRows);
    EXPECT_EQ(loadedRows, savedRows);
    EXPECT_EQ(loadedRows.size(), savedRows.size());
    // The calibration manager outlives this case, and 0.25 um per pixel would scale the lengths
    // measured in later ones.
    CalibrationManager::GetInstance()->SetCurrentCalibration(0);
}

// Python's configparser reads the file, so a mistake shared by the saving and the loading code
// can't hide here. The script turns off the parser's lower-casing of keys, and nested keys are
// joined with a backslash, as QSettings writes them.
TEST_F(AnnotationFile, AnIndependentIniReaderSeesThePlainKeys)
{
    const QString path = Path(QStringLiteral("plain.ini"));
    DeskView v;
    v.desk->CreateLayer(QStringLiteral("Cells"));
    DrawTool(v, CanvasShapes::LINE, {100, 100});
    DrawTool(v, CanvasShapes::RECTANGLE, {300, 100});
    v.desk->CreateLayer(QStringLiteral("Hidden"));
    DrawTool(v, CanvasShapes::DOT, {100, 300});
    v.desk->SetCurrentLayer(1);
    v.desk->SetLayerVisible(2, false);
    ASSERT_TRUE(v.desk->SaveAllGraphics(path));

    const char* script = R"(
import configparser, sys
ini = configparser.RawConfigParser()
ini.optionxform = str
ini.read(sys.argv[1], encoding='utf-8')
print(ini.get('layer', 'count'))
for s in ('layer1', 'layer2'):
    print(s, ini.get(s, 'name'), ini.get(s, 'index'), ini.get(s, 'number'))
print(ini.get('layer1', 'graphics0\\type'), ini.get('layer1', 'graphics1\\type'),
      ini.get('layer1', 'graphics1\\controlPointNumber'))
print(ini.has_option('layer2', 'graphics0\\type'))
)";
    // The count of 3 includes the background layer. Layer 1 holds a line (2) and a rectangle (6)
    // with two points; layer 2 is hidden, so it keeps its name and index but has number 0 and no
    // graphic entry.
    EXPECT_EQ(RunPython(script, {path}), QStringLiteral("3\nlayer1 Cells 1 2\nlayer2 Hidden 2 0\n2 6 2\nFalse\n"));
}

TEST_F(AnnotationFile, LoadedGraphicsCanBeSelectedAndDragged)
{
    const QString path = Path(QStringLiteral("drag.ini"));
    {
        DeskView v;
        CanvasShapes* rect = DrawTool(v, CanvasShapes::RECTANGLE, {100, 100});
        rect->GetDataGraphics()->Move(QPointF(600, 20));
        ASSERT_TRUE(v.desk->SaveAllGraphics(path));
    }
    DeskView v;
    ASSERT_TRUE(v.desk->LoadAllGraphics(path));
    CanvasShapes* rect = v.desk->GetLayerManager()->Layer(1)->graphics.value(0);
    ASSERT_TRUE(rect);
    const QVector<QPointF> points = rect->GetControlPoints(); // (100,100), (190,110)
    // Answers notification 4 by handing the clicked graphic to the manager, which is how the press
    // below makes it current.
    PaneStandIn pane(v.desk.get());
    GaugeDesk::SetGraphicsSelectState(true);
    // (190, 110) is the rectangle's second corner. Dragging it to (230, 150) must move that point
    // alone and leave (100, 100) where it was.
    v.ViewMouse(QEvent::MouseButtonPress, points.at(1).toPoint());
    EXPECT_EQ(v.desk->GetCurrentGraphics(), rect);
    EXPECT_TRUE(rect->IsControlPointsChecked());
    v.ViewMouse(QEvent::MouseMove, QPoint(230, 150));
    v.ViewMouse(QEvent::MouseButtonRelease, QPoint(230, 150), Qt::NoButton);
    EXPECT_EQ(rect->GetControlPoints(), (QVector<QPointF>{points.at(0), QPointF(230, 150)}));
    GaugeDesk::SetGraphicsSelectState(false);
}

TEST_F(AnnotationFile, AGraphicOfAToolThatIsNotLoadedIsSkippedWithAMessage)
{
    const QString path = Path(QStringLiteral("unknown.ini"));
    {
        DeskView v;
        v.desk->CreateLayer(QStringLiteral("Mixed"));
        DrawTool(v, CanvasShapes::LINE, {100, 100});
        DrawTool(v, CanvasShapes::DOT, {300, 300});
        ASSERT_TRUE(v.desk->SaveAllGraphics(path));
    }
    // The temporary QSettings writes the change to disk when it is destroyed at the end of this
    // statement, before the load opens the file.
    QSettings(path, QSettings::IniFormat).setValue("layer1/graphics0/type", 77);

    DeskView v;
    QStringList messages;
    // An unknown type does not make the file invalid: the load succeeds, reports the graphic once
    // and goes on with the next, so the dot still arrives.
    ASSERT_TRUE(v.desk->LoadAllGraphics(path, &messages));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("77"))) << messages.first().toStdString();
    ASSERT_EQ(v.desk->GetLayerCount(), 2);
    const QList<CanvasShapes*> graphics = v.desk->GetLayerManager()->Layer(1)->graphics;
    ASSERT_EQ(graphics.size(), 1);
    EXPECT_EQ(graphics.first()->GetGraphicsType(), CanvasShapes::DOT);
    EXPECT_EQ(graphics.first()->GetControlPoints(), QVector<QPointF>{QPointF(300, 300)});
}

// Each kind of damage is applied to a fresh copy of one good file. Some of it sits in the second
// layer, so this also checks that nothing from a sound first layer stays in the scene after a
// refused load.
TEST_F(AnnotationFile, ADamagedFileLoadsNothingAndTheSceneKeepsWhatItHad)
{
    const QString good = Path(QStringLiteral("good.ini"));
    {
        DeskView v;
        v.desk->CreateLayer(QStringLiteral("First"));
        DrawTool(v, CanvasShapes::LINE, {100, 100});
        DrawTool(v, CanvasShapes::POLYGON, {300, 100});
        v.desk->CreateLayer(QStringLiteral("Second"));
        DrawTool(v, CanvasShapes::DOT, {100, 300});
        ASSERT_TRUE(v.desk->SaveAllGraphics(good));
    }
    struct Damage
    {
        const char* what;
        std::function<void(const QString&)> apply;
    };
    // Returns a function holding copies of the key pointer and the value, since it runs after this
    // call has ended. The keys are literals, so the pointer stays valid.
    auto set = [](const char* key, const QVariant& value) {
        return [=](const QString& path) { QSettings(path, QSettings::IniFormat).setValue(key, value); };
    };
    auto remove = [](const char* key) {
        return [=](const QString& path) { QSettings(path, QSettings::IniFormat).remove(key); };
    };
    // Several values are nearly right: "2x" starts with the true number of graphics in layer 1,
    // and 9 points are claimed for a line that has 2 stored.
    const Damage damages[] = {
        {"missing file", [](const QString& path) { QFile::remove(path); }},
        {"not an INI file",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // The length is given because the data contains zero bytes; without it the array
             // would end at the first one, after 8 of the 18 bytes.
             file.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18));
         }},
        {"empty file",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
         }},
        {"layer count not a number", set("layer/count", "three")},
        {"negative layer count", set("layer/count", -2)},
        {"layer index missing", remove("layer2/index")},
        {"two layers share one index", set("layer2/index", 1)},
        {"graphics number not a number", set("layer1/number", "2x")},
        {"graphic type missing", remove("layer1/graphics1/type")},
        {"point count not a number", set("layer1/graphics0/controlPointNumber", "many")},
        {"point count beyond the stored points", set("layer1/graphics0/controlPointNumber", 9)},
        {"point not a point", set("layer2/graphics0/controlPoint0", "10, 20")},
        {"a stored list claiming two billion entries",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("\n[layer1]\nextra=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n");
         }},
    };

    DeskView v;
    v.desk->CreateLayer(QStringLiteral("Mine"));
    CanvasShapes* mine = DrawTool(v, CanvasShapes::RECTANGLE, {500, 400});
    const int itemsBefore = v.scene->items().size();
    int index = 0;
    for (const Damage& damage : damages) {
        // QFile::copy does not overwrite, so every damage needs a file name of its own.
        const QString path = Path(QStringLiteral("damaged%1.ini").arg(index++));
        ASSERT_TRUE(QFile::copy(good, path));
        damage.apply(path);
        QStringList messages;
        EXPECT_FALSE(v.desk->LoadAllGraphics(path, &messages)) << damage.what;
        EXPECT_EQ(messages.size(), 1) << damage.what;
        EXPECT_EQ(v.desk->GetLayerCount(), 2) << damage.what;
        EXPECT_EQ(v.desk->GetGraphicsCount(), 1) << damage.what;
        EXPECT_EQ(v.scene->items().size(), itemsBefore) << damage.what;
    }
    EXPECT_EQ(v.desk->GetLayerManager()->Layer(1)->graphics, QList<CanvasShapes*>{mine});
    // Two layers join the background and Mine, which gives 4, and shows that the refusals came
    // from the damage and not from the good file.
    EXPECT_TRUE(v.desk->LoadAllGraphics(good)); // the sound file still loads
    EXPECT_EQ(v.desk->GetLayerCount(), 4);
}

// Covers both ways of hiding: the line is hidden by itself, the second dot through its layer.
// Neither is written, but the hidden layer still is, as an empty one.
TEST_F(AnnotationFile, HiddenGraphicsAndLayersAreLeftOutAndCombiningWritesNothing)
{
    const QString path = Path(QStringLiteral("hidden.ini"));
    DeskView v;
    v.desk->CreateLayer(QStringLiteral("Shown"));
    CanvasShapes* hidden = DrawTool(v, CanvasShapes::LINE, {100, 100});
    DrawTool(v, CanvasShapes::DOT, {300, 100});
    hidden->setVisible(false);
    v.desk->CreateLayer(QStringLiteral("Hidden"));
    DrawTool(v, CanvasShapes::DOT, {100, 300});
    v.desk->SetCurrentLayer(1);
    v.desk->SetLayerVisible(2, false);

    MeasureConfigManager::GetInstance()->SetCombineGraphics(true);
    EXPECT_FALSE(v.desk->SaveAllGraphics(path));
    EXPECT_FALSE(QFile::exists(path));
    MeasureConfigManager::GetInstance()->SetCombineGraphics(false);
    ASSERT_TRUE(v.desk->SaveAllGraphics(path));

    DeskView w;
    ASSERT_TRUE(w.desk->LoadAllGraphics(path));
    ASSERT_EQ(w.desk->GetLayerCount(), 3);
    EXPECT_EQ(w.desk->GetLayerName(2), QStringLiteral("Hidden"));
    EXPECT_TRUE(w.desk->GetLayerManager()->Layer(2)->graphics.isEmpty());
    const QList<CanvasShapes*> shown = w.desk->GetLayerManager()->Layer(1)->graphics;
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->GetGraphicsType(), CanvasShapes::DOT);
}

TEST_F(AnnotationFile, LoadedLayersAreAppendedAtTheirNewPlaces)
{
    const QString path = Path(QStringLiteral("append.ini"));
    {
        DeskView v;
        v.desk->CreateLayer(QStringLiteral("A"));
        DrawTool(v, CanvasShapes::LINE, {100, 100});
        v.desk->CreateLayer(QStringLiteral("B"));
        DrawTool(v, CanvasShapes::DOT, {200, 200});
        ASSERT_TRUE(v.desk->SaveAllGraphics(path));
    }
    DeskView v;
    v.desk->CreateLayer(QStringLiteral("Own"));
    DrawTool(v, CanvasShapes::RECTANGLE, {400, 300});
    ASSERT_TRUE(v.desk->LoadAllGraphics(path));
    // Loading the same file twice must not merge layers by name: background, Own and two times A
    // and B make 6.
    ASSERT_TRUE(v.desk->LoadAllGraphics(path));
    ASSERT_EQ(v.desk->GetLayerCount(), 6);
    // The first name only fills index 0, so that names.at(i) matches layer i; the loop starts at
    // 1.
    const QStringList names{"Background", "Own", "A", "B", "A", "B"};
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(v.desk->GetLayerName(i), names.at(i));
        EXPECT_EQ(v.desk->GetLayerProperty(i).index, i);
        // A graphic's layer index has to follow the append: B is layer 2 in the file, but 3 after
        // the first load and 5 after the second.
        for (CanvasShapes* g : v.desk->GetLayerManager()->Layer(i)->graphics)
            EXPECT_EQ(g->GetLayerIndex(), i);
    }
    EXPECT_TRUE(v.desk->GetLayerProperty(1).current);
    EXPECT_EQ(v.desk->GetLayerManager()->Layer(4)->graphics.first()->GetGraphicsType(), CanvasShapes::LINE);

    // A loaded layer can be deleted and later layers follow.
    v.desk->DeleteLayer(2);
    // Deleting index 2 removes the first A and moves B to 2 and the second A from 4 to 3, so its
    // line has to report 3.
    EXPECT_EQ(v.desk->GetLayerManager()->Layer(3)->graphics.first()->GetLayerIndex(), 3);

    // Saved again with fewer layers: a load reads only the new count.
    v.desk->DeleteAllLayers();
    v.desk->CreateLayer(QStringLiteral("Only"));
    DrawTool(v, CanvasShapes::DOT, {50, 50});
    ASSERT_TRUE(v.desk->SaveAllGraphics(path));
    DeskView w;
    ASSERT_TRUE(w.desk->LoadAllGraphics(path));
    ASSERT_EQ(w.desk->GetLayerCount(), 2);
    EXPECT_EQ(w.desk->GetLayerName(1), QStringLiteral("Only"));
    ASSERT_EQ(w.desk->GetLayerManager()->Layer(1)->graphics.size(), 1);
}
